#include "_Script/SecondRoomTime.h"

#include <algorithm>
#include <stdexcept>

#include "_Script/HomeClock.h"
#include "_Script/Keys.h"
#include "_Script/SaveData.h"
#include "platform/random/Random.h"
#include "platform/scene/Fields.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

namespace ll {

void SecondRoomTime::bind(Fields& f) {
  plant_spr = f.sprites("plant_spr");
  if (plant_spr.size() != 5) f.error("plant_spr", "needs the plant's five stages");
  plantWin_obj = f.object("plantWin_obj");
  beadalTime_txt = f.object("beadalTime_txt");
  blackAd_obj = f.object("blackAd_obj");
  frontWall_obj = f.object("frontWall_obj");
  backFloor_obj = f.object("backFloor_obj");
  if (beadalTime_txt && !beadalTime_txt->text()) f.error("beadalTime_txt", "needs a text");
}

void SecondRoomTime::awake() {
  // The plant hangs under the front window and the dust crosses the back
  // view's floor: each is built into its view, so it is seen only there and
  // under the room's night.
  plant_obj = &clockpiece::build(*this, "parts/LowerClockPlant", *frontWall_obj, "LeafPlant");
  if (!plant_obj->image()) throw std::runtime_error("the plant needs an image");
  plantBtn_obj = &clockpiece::child(*plant_obj, "Harvest");
  platMemo_obj = &clockpiece::child(*plant_obj, "Label/Unread");
  GameObject& dust = clockpiece::build(*this, "parts/LowerClockDust", *backFloor_obj, "DustBunnies");
  dust1_obj = &clockpiece::child(dust, "Dust1");
  dust2_obj = &clockpiece::child(dust, "Dust2");
  plant_obj->setActive(false);
  plantBtn_obj->setActive(false);
  platMemo_obj->setActive(false);
  dust1_obj->setActive(false);
  dust2_obj->setActive(false);
}

void SecondRoomTime::start() {
  ensureSaveInitialised(store(), random());
  store().set(keys::adrunout, 0);
  moveX1 = -14;
  moveX2 = 14;
  clockpiece::place(*dust1_obj, moveX1, moveY);
  clockpiece::place(*dust2_obj, moveX2, moveY);
  const int leaf = store().get(keys::leafget);
  if (leaf > 0) {
    store().set(keys::storg, 1);
    plant_obj->setActive(true);
  }
  platMemo_obj->setActive(leaf == 1);
  if (store().get(keys::putleaf) == 0) plant_obj->setActive(false);
  startSequence(UpdateSec());  // its first pass runs at once
}

Task SecondRoomTime::UpdateSec() {
  if (store().get(keys::leafget) > 0) plant();
  for (;;) {
    tick();
    co_await wait(1.0);
  }
}

// The stage is read once, when the room opens.
void SecondRoomTime::plant() {
  const TimePoint now = clock().nowUtc();
  const TimePoint last = moment::parseOr(store().get(keys::plantLastTime), now, 0);
  const auto minutes = moment::elapsedMinutes(last, now);
  showStage(minutes < 5 ? 0 : int(std::min<std::int64_t>(minutes / 5, 4)));
}

void SecondRoomTime::showStage(int stage) {
  b = stage;
  plant_obj->image()->sprite = plant_spr[size_t(b)];
  // A plant that was put away offers no harvest.
  plantBtn_obj->setActive(b > 0 && store().get(keys::leafget) > 0 && store().get(keys::putleaf) != 0);
}

void SecondRoomTime::showPlant() {
  plant_obj->setActive(store().get(keys::leafget) > 0 && store().get(keys::putleaf) != 0);
  showStage(b);
}

void SecondRoomTime::GetPlant() {
  currency::add(store(), currency::kHotRain, b);
  store().set(keys::plantLastTime, moment::format(clock().nowUtc()));
  showStage(0);
}

void SecondRoomTime::OpenPlantMemo() {
  // Reading the note starts the plant over, grown or not.
  store().set(keys::plantLastTime, moment::format(clock().nowUtc()));
  store().set(keys::leafget, 2);
  showStage(0);
  plantWin_obj->setActive(!plantWin_obj->activeSelf());
  platMemo_obj->setActive(false);
}

void SecondRoomTime::tick() {
  if (store().get(keys::blad) == 1) {
    blackAd_obj->setActive(false);
    store().set(keys::blad, 0);
  }
  const TimePoint now = clock().nowUtc();
  const HourWait w = hourWait(moment::parseOr(store().get(keys::cookLastTime), now, 2), now);
  beadalTime_txt->text()->setText(w.text);
  if (w.over) store().set(keys::cooked, 0);

  // A movement already under way keeps going: a second one would double its speed.
  if (randDust1_i == 1) {
    if (!dust1Move_.running()) dust1Move_ = startSequence(goDust(randDust1_i, moveX1, 1, *dust1_obj));
  } else {
    randDust1_i = random().range(0, 44);
  }
  if (randDust2_i == 1) {
    if (!dust2Move_.running()) dust2Move_ = startSequence(goDust(randDust2_i, moveX2, -1, *dust2_obj));
  } else {
    randDust2_i = random().range(0, 44);
  }
}

// Dust 1 drifts right (dir 1), dust 2 left (dir -1); past 14.4 it waits
// off the floor at 16 on the far side.
Task SecondRoomTime::goDust(int& moving, float& x, float dir, GameObject& dust) {
  while (moving == 1) {
    dust.setActive(store().get(keys::front) == 2);
    x += 0.05f * dir;
    if (x * dir >= 14.4f) {
      x = -16 * dir;
      moving = 0;
    }
    clockpiece::place(dust, x, moveY);
    co_await wait(0.1);
  }
}

LL_CONTROLLER(SecondRoomTime, LL_OP(SecondRoomTime, GetPlant), LL_OP(SecondRoomTime, showPlant), LL_OP(SecondRoomTime, OpenPlantMemo))

}  // namespace ll
