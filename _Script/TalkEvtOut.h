#pragma once
#include <string>
#include <vector>

#include "_Script/CSVReader.h"
#include "_Script/TalkDisplay.h"
#include "platform/scene/Controller.h"

namespace ll {

// The conversation on an outing (the park and the city). A talk needs a
// talk left but does not spend it; it pays hot rain by level and a clover
// (park) or a diamond (city) every fifth time, counts towards the talk
// achievement and the place's talk souvenir, and adds love points up to the
// level's full mark, never a level: levels are reached at home. Touching the
// playground's pieces gives their free lines. The back key cannot quit the
// game away from home: it opens a balloon that says so.
//
// The lines show in the talk balloon every conversation shares (TalkDisplay).
class TalkEvtOut : public Controller {
 public:
  void bind(Fields& f) override;
  void awake() override;
  void start() override;
  void update() override;

  void talkA();
  // The playground: "bench", "sand", "seesaw", "swing", "slide".
  void talkPlay(const std::string& piece);
  void itemEff();
  void closeTalkBoon();
  void closeExitBoon();

  static const std::vector<std::string> kPieces;

 private:
  void setCharAni(bool talking);
  void openQuit();
  bool frontShown() const;
  std::string quitLine(const std::string& name) const;
  void showTalks();

  CsvTable data_out, data_park, quit_;
  std::string column_;  // "park" or "city": the table's column for the place
  int allArr = 150;     // rows the talk lines are shuffled over
  talkline::ShuffledRows order_;
  int etcNum = 0;
  int talkClover_i = 0;
  int loveLv = 1, loveExp = 0, loveMax = 10, countTalkNum = 0;
  float speedF = 0.03f;
  bool ihaveitem = false;
  std::string text_str;
  int exit_int = 0, cnt_exit = 0;
  bool quitFront_ = true;  // the view the quit balloon opened on

  std::string idlePose_, talkPose_;
  GameObject *displayObject_ = nullptr, *talkButton_ = nullptr, *talkCount_ = nullptr, *itemButton_ = nullptr;
  GameObject *character_ = nullptr, *quitBalloon_ = nullptr, *quitText_ = nullptr;
  std::vector<Sprite> quitSprites_;
  TalkDisplay* display_ = nullptr;
};

}  // namespace ll
