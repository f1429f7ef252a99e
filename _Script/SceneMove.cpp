#include "_Script/SceneMove.h"

#include "_Script/AchievementShow.h"
#include "_Script/Achievements.h"
#include "_Script/GameRules.h"
#include "_Script/Keys.h"
#include "_Script/MainBtnEvt.h"
#include "_Script/TransitionBlocker.h"
#include "_Script/classLoad/LoadingData.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

void SceneMove::bind(Fields& f) {
  moveBack_obj = f.object("moveBack_obj");
  if (!f.getString("title_obj", "").empty()) title_obj = f.object("title_obj");
  moreLv_obj = f.object("moreLv_obj");
  walls_ = f.objects("walls");
  for (GameObject* w : walls_)
    if (w && !w->image()) f.error("walls", w->name() + " needs an image");
}

void SceneMove::start() {
  // Whichever way the player came, the curtain goes once the room is here.
  transition::park(*this);
  if (store().get(keys::achievemove) != 1) return;
  countRoomChange();
  store().set(keys::achievemove, 0);
  if (store().get(keys::place) == 0 && title_obj) title_obj->setActive(false);
}

void SceneMove::countRoomChange() {
  const auto stage = achievement::countEvent(rules(*this), store(), achievement::kRoomChange);
  if (!stage) return;
  if (auto* popup = findController<AchievementShow>()) popup->achievementCheck(achievement::kRoomChange, *stage);
}

void SceneMove::moveDown() {
  // The ladder is usable once its box is cleared: until then the way stays shut.
  if (store().get(keys::ladderbox) != 1) {
    moreLv_obj->setActive(true);
    return;
  }
  leave(1);
}

void SceneMove::moveUp() { leave(0); }

void SceneMove::closeMoreLv() { moreLv_obj->setActive(false); }

void SceneMove::leave(int place) {
  if (store().get(keys::achievemove) == 1) return;  // already on the way
  SettingsStore& s = store();
  moveBack_obj->setActive(true);
  // The holder outlives the room: its wall pictures would keep this room's
  // walls loaded beside the next room's.
  if (auto* holder = findController<LoadingData>("loadGM"))
    for (auto* list : {&holder->wall_spr, &holder->wall2_spr})
      for (size_t i = 0; i < list->size() && i < 4; ++i) (*list)[i] = Sprite{};
  for (GameObject* w : walls_) w->image()->sprite = Sprite{};
  if (place == 1) {
    s.set(keys::storg, 1);
    s.set(keys::unlockshop, 10);
    if (s.get(keys::waterpurifiershop) == 0) s.set(keys::waterpurifiershop, 1);
  }
  if (auto* menu = findController<MainBtnEvt>()) menu->allClose();
  s.set(keys::achievemove, 1);
  s.set(keys::place, place);
  game().loadSceneAsync("SubLoad");
}

LL_CONTROLLER(SceneMove, LL_OP(SceneMove, moveDown), LL_OP(SceneMove, moveUp), LL_OP(SceneMove, closeMoreLv))

}  // namespace ll
