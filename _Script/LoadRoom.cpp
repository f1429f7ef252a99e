#include "_Script/LoadRoom.h"

#include "_Script/Keys.h"
#include "platform/device/Device.h"
#include "platform/store/SettingsStore.h"

namespace ll {

void LoadRoom::start() {
  menuBlock_obj = findWithTag("scene");
  if (menuBlock_obj) {
    Vec2 p = menuBlock_obj->worldPosition();
    menuBlock_obj->setWorldPosition({300, p.y});
  }
  startSequence(load());
}

Task LoadRoom::load() {
  co_await wait(1.0);
  std::string target;
  const int outtrip = store().get(keys::outtrip);
  if (outtrip == 1 || outtrip == 2) {
    target = outtrip == 1 ? "park" : "city";
    if (store().get(keys::endbefore) == 1) store().set(keys::endafter, 1);
  } else if (outtrip == 3) {
    target = "parkMountain";
  } else if (outtrip == 4) {
    target = "citySea";
  } else if (outtrip == 0) {
    const int place = store().get(keys::place);
    if (place == 1) target = "Main2";
    else if (place == 0) target = "Main";
  }
  if (target.empty()) co_return;  // no such place: stay here
  async = game().loadSceneAsync(target);
  while (!async.isDone()) co_await nextFrame();
  if (async.succeeded() || target == kSafeScene) co_return;
  // A place that cannot be loaded must not hold the player here for ever.
  device().showNotice(russian() ? "Это место сейчас не открывается. Ты снова дома."
                                : "That place could not be opened. You are back home.");
  store().set(keys::outtrip, 0);
  store().set(keys::place, 0);
  async = game().loadSceneAsync(kSafeScene);
  while (!async.isDone()) co_await nextFrame();
}

LL_CONTROLLER(LoadRoom)

}  // namespace ll
