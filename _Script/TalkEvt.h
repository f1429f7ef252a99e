#pragma once
#include <string>
#include <vector>

#include "_Script/CSVReader.h"
#include "_Script/TalkLine.h"
#include "_Script/Toast.h"
#include "platform/scene/Controller.h"

namespace ll {

// The home conversation: talks that spend the day's talks, the character's
// lines by love level, love points and level-ups, free lines about the
// furniture and pets, and the back key's quit dialogue.
//
// Every line typed into the balloon (a talk, a question, an answer, an item
// or pet line) runs on one typing sequence: a new line, closing the balloon
// or the back key stops the one running.
class TalkEvt : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;
  void update() override;

  void talkA();
  void choiceBtn(int n);                    // the answer buttons, 1 and 2
  void talkItem(const std::string& item);   // "book", "wall", "light", "window", "seed"
  void talkPet(const std::string& pet);     // "turtle", "rabbit", "fish", "marimo"
  void talkEvtSpring();
  void itemEff();
  void closeTalkBoon();
  void closeExitBoon();
  void closeLeveUP();

  // The furnishings with item lines, and the pets with lines.
  static const std::vector<std::string> kItems, kPets;

 private:
  void setCharAni(bool talking);
  std::vector<int> GetRandomInt(int n);
  void showLine(const std::string& line, bool isTalk);
  void type(Task typing);
  void stopLine();
  Task typePieces(std::vector<std::string> pieces);
  // Types a question piece by piece, then offers its two answers.
  Task typeQuestion(std::vector<std::string> pieces, std::string label1, std::string label2);
  Task choiceTextRun(int n);
  void checkList();
  void levelUp();
  void showLevelUpNotice();
  void likeEndingCheck();
  void talkEndingCheck();
  void playEnding(int index, const char* animation);
  void etcTalk(const CsvTable& table, const std::string& column);
  void beginTyping();
  void endTyping();
  void openQuit();
  std::string quitText(const std::string& name) const;
  Task quitGame();
  std::string farewell() const;

  // Tables.
  CsvTable data, data_evt_spring, data_pet, quit_, farewell_;
  std::vector<CsvTable> itemTables_;  // by kItems

  std::vector<int> randArr;
  int nowArr = 0;
  int loveLv = 1, loveExp = 0, loveMax = 10, countTalkNum = 0;
  float speedF = 0.03f;
  bool ihaveitem = false;
  int itemAllArr = 3, itemNowArr = 0;
  int etcNum = 0;
  std::string text_str;
  std::vector<std::string> testText_cut;
  int choiceNum = 0;
  int talkHeart_i = 0;
  int exit_int = 0, cnt_exit = 0;
  talkline::EnglishQuestion question_;
  talkline::RussianQuestion questionRu_;

  GameObject *talkButton_ = nullptr, *balloon_ = nullptr, *balloonText_ = nullptr, *balloonClose_ = nullptr;
  GameObject *questionBack_ = nullptr, *answerArea_ = nullptr, *answer1Text_ = nullptr, *answer2Text_ = nullptr;
  GameObject *character_ = nullptr, *levelUp_ = nullptr;
  GameObject *quitBalloon_ = nullptr, *quitText_ = nullptr, *itemButton_ = nullptr;
  std::vector<Sprite> quitSprites_;
  SequenceHandle typing_;
  Toast levelUpToast_;
};

}  // namespace ll
