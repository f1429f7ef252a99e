#pragma once
#include <string>
#include <vector>

#include "_Script/Toast.h"
#include "platform/scene/Controller.h"

namespace ll {

// The flower pot of the lower room: once its box is cleared, each watering
// (cold rain and hearts, by stage) makes the flower grow one stage 11 h 59 min
// later, up to stage 10; the next watering waits until that growth is done.
// The clock runs every 2 s while the room is open, and growth that completed
// while the game was closed comes at its first step. Once a colour has been
// bought the grown flower shows in the flower and pot colours chosen here.
class SeedTime : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;

  void TouchSeed();
  void SeedYes();
  void CloseSeed();
  void OpenActflowerColor();
  void flowerLeft();
  void flowerRight();
  void potLeft();
  void potRight();
  void closeColor();
  void SeedTimeFlow();

  static constexpr int kTopStage = 10;
  static constexpr int kColours = 5;  // 0 to 4; the pictures' sixth is the locked one

  int seed_i = 0, seedWater_i = 1;
  int hours = 0, minute = 0;
  bool complete = true;  // the last watering's growth is done
  int flower_i = 0, pot_i = 0;
  int fn = 1, pn = 1;  // the shown flower and pot colour may be chosen
  std::vector<int> seedCPrice_i, seedHtPrice_i;  // by stage - 1

 private:
  Task growthClock();
  void showStage();
  void showCan(bool full);
  void showColours();
  // Steps a colour of the window by one, within 0 to 4; `allowed` says
  // whether the one reached may be chosen, and it shows (or its lock).
  void stepColour(int& colour, int& allowed, int by, const char* ownedPrefix, GameObject* pick,
                  const std::vector<Sprite>& pictures);
  void showPick(GameObject* o, const std::vector<Sprite>& pictures, int colour, bool owned);
  void playSound(const char* effect);

  GameObject *pot_ = nullptr, *bloom_ = nullptr, *colourPot_ = nullptr, *can_ = nullptr, *colourButton_ = nullptr;
  std::vector<Sprite> can_spr, flower_spr, pot_spr;
  GameObject *waterWin_ = nullptr, *coldPrice_ = nullptr, *heartPrice_ = nullptr, *stageText_ = nullptr;
  GameObject *time_ = nullptr;
  GameObject *colourWin_ = nullptr, *flowerPick_ = nullptr, *potPick_ = nullptr;
  Toast stillWet_, notEnough_, needColour_;
  SequenceHandle clock_;
};

}  // namespace ll
