#pragma once
#include <string>
#include <vector>

#include "_Script/CSVReader.h"
#include "_Script/TalkDisplay.h"
#include "_Script/Toast.h"
#include "platform/scene/Controller.h"

namespace ll {

// The home conversation: talks that spend the day's talks, the character's
// lines by love level, love points and level-ups, free lines about the
// furniture and pets, and the back key's quit dialogue.
//
// Its lines show in the talk balloon every conversation shares
// (TalkDisplay): one typing sequence for a talk, a question, an answer and
// an item or pet line.
class TalkEvt : public Controller {
 public:
  void bind(Fields& f) override;
  void awake() override;
  void start() override;
  void update() override;

  void talkA();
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
  void checkList();
  void levelUp();
  void showLevelUpNotice();
  void likeEndingCheck();
  void talkEndingCheck();
  void playEnding(int index, const char* animation);
  void etcTalk(const CsvTable& table, const std::string& column);
  void openQuit();
  std::string quitText(const std::string& name) const;
  Task quitGame();
  std::string farewell() const;

  // Tables.
  CsvTable data, data_evt_spring, data_pet, quit_, farewell_;
  std::vector<CsvTable> itemTables_;  // by kItems

  talkline::ShuffledRows order_;
  int loveLv = 1, loveExp = 0, loveMax = 10, countTalkNum = 0;
  float speedF = 0.03f;
  bool ihaveitem = false;
  int itemAllArr = 3, itemNowArr = 0;
  int etcNum = 0;
  std::string text_str;
  int talkHeart_i = 0;
  int exit_int = 0, cnt_exit = 0;

  GameObject *displayObject_ = nullptr, *talkButton_ = nullptr;
  GameObject *character_ = nullptr, *levelUp_ = nullptr;
  GameObject *quitBalloon_ = nullptr, *quitText_ = nullptr, *itemButton_ = nullptr;
  std::vector<Sprite> quitSprites_;
  TalkDisplay* display_ = nullptr;
  Toast levelUpToast_;
};

}  // namespace ll
