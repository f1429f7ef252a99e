#pragma once
#include <array>
#include <string>
#include <vector>

#include "_Script/CSVReader.h"
#include "_Script/TalkLine.h"
#include "platform/scene/Controller.h"

namespace ll {

// The home conversation: talks that spend the day's talks, the character's
// lines by love level, love points and level-ups, free lines about the
// furniture and pets, and the back key's quit dialogue.
class TalkEvt : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;
  void update() override;

  void talkA();
  void choiceBtn1() { choice(1); }
  void choiceBtn2() { choice(2); }
  void talkBook() { itemTalk(0); }
  void talkWall() { itemTalk(1); }
  void talkLight() { itemTalk(2); }
  void talkWindow() { itemTalk(3); }
  void talkSeed() { itemTalk(4); }
  void talkTurtle() { etcTalk(data_pet, "turtle"); }
  void talkRabbit() { etcTalk(data_pet, "rabbit"); }
  void talkFish() { etcTalk(data_pet, "fish"); }
  void talkMmarimo() { etcTalk(data_pet, "marimo"); }
  void talkEvtSpring();
  void itemEff();
  void closeTalkBoon();
  void closeExitBoon();
  void closeLeveUP();

  // Love level conditions: true when the level's furnishing goals are met.
  static bool levelConditionsMet(const SettingsStore& store, int level);
  static int pointsNeededAfter(int level);  // "lovemax" at level + 1
  static const std::array<int, 10> kLinesPerLevel;

 private:
  void setCharAni(bool talking);
  void readItemLevels();
  std::vector<int> GetRandomInt(int n);
  void showLine(const std::string& line, bool isTalk);
  Task typePieces(std::vector<std::string> pieces);
  // Types a question piece by piece, then offers its two answers.
  Task typeQuestion(std::vector<std::string> pieces, std::string label1, std::string label2);
  void choice(int n);
  Task choiceTextRun(int n);
  void checkList();
  void levelUp();
  void showLevelUpNotice();
  Task levelUpFade();
  void likeEndingCheck();
  void talkEndingCheck();
  void playEnding(int index, const char* animation);
  void itemTalk(int item);
  void etcTalk(const CsvTable& table, const std::string& column);
  void beginTyping();
  void endTyping();
  bool anyPanelOpen() const;
  void openQuit();
  Task quitGame();
  std::string farewell() const;

  // Tables.
  CsvTable data, data_book, data_light, data_seed, data_wall, data_window, data_evt_spring, data_pet;

  std::array<int, 10> allArr{};
  std::vector<int> randArr;
  int nowArr = 0;
  int loveLv = 1, loveExp = 0, loveMax = 10, countTalkNum = 0;
  float speedF = 0.03f;
  bool ihaveitem = false;
  std::array<int, 5> itemLv{};
  int itemAllArr = 3, itemNowArr = 0;
  int etcNum = 0;
  std::string text_str;
  std::vector<std::string> testText_cut;
  int choiceNum = 0;
  int talkHeart_i = 0;
  int exit_int = 0, cnt_exit = 0;
  bool russian_ = false;
  talkline::EnglishQuestion question_;
  talkline::RussianQuestion questionRu_;

  GameObject *talkButton_ = nullptr, *balloon_ = nullptr, *balloonText_ = nullptr, *balloonClose_ = nullptr;
  GameObject *questionBack_ = nullptr, *answerArea_ = nullptr, *answer1Text_ = nullptr, *answer2Text_ = nullptr;
  GameObject *character_ = nullptr, *levelUp_ = nullptr, *levelUpText_ = nullptr;
  GameObject *quitBalloon_ = nullptr, *quitText_ = nullptr, *itemButton_ = nullptr;
  std::vector<Sprite> quitSprites_;
  std::vector<ObjectRef> blockingPanels_;
  SequenceHandle itemTyping_, levelUpFade_;
};

}  // namespace ll
