#pragma once
#include <vector>

#include "platform/scene/Controller.h"

namespace ll {

// The lower room's clock: the leaf plant grown by the time away, its harvest
// and its note, and a tick each second (the ad cover, the cooking cool-down,
// the dust bunnies of the back view). The dust's touch belongs to the room,
// which resets the state below; the dust moves in units of its floor layer
// (clockpiece::place, HomeClock.h).
class SecondRoomTime : public Controller {
 public:
  void bind(Fields& f) override;
  void awake() override;
  void start() override;
  void GetPlant();
  // The plant shown or put away (the storage), with its harvest.
  void showPlant();
  void OpenPlantMemo();

  int b = 0;  // the plant's stage, 0 to 4
  int randDust1_i = 0, randDust2_i = 0;  // 1 while a dust bunny moves; otherwise the last draw
  float moveX1 = -14, moveX2 = 14, moveY = -4;

  GameObject* plant_obj = nullptr;
  GameObject* plantBtn_obj = nullptr;
  GameObject* platMemo_obj = nullptr;
  GameObject* plantWin_obj = nullptr;
  GameObject* beadalTime_txt = nullptr;
  GameObject* dust1_obj = nullptr;
  GameObject* dust2_obj = nullptr;
  GameObject* blackAd_obj = nullptr;

 private:
  Task UpdateSec();
  void plant();
  void tick();
  Task goDust(int& moving, float& x, float dir, GameObject& dust);
  void showStage(int stage);

  std::vector<Sprite> plant_spr;
  GameObject* frontWall_obj = nullptr;  // the plant hangs on the front view's wall
  GameObject* backFloor_obj = nullptr;  // the dust crosses the back view's floor
  SequenceHandle dust1Move_, dust2Move_;
};

}  // namespace ll
