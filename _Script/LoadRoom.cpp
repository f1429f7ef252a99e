#include "_Script/LoadRoom.h"

#include "_Script/Keys.h"
#include "_Script/TransitionBlocker.h"
#include "platform/device/Device.h"
#include "platform/store/SettingsStore.h"

namespace ll {

void LoadRoom::start() {
  transition::cover(*this);
  startSequence(load());
}

std::string LoadRoom::target(SettingsStore& s) {
  switch (s.get(keys::outtrip)) {
    case 1:
    case 2:
      if (s.get(keys::endbefore) == 1) s.set(keys::endafter, 1);
      return s.get(keys::outtrip) == 1 ? "park" : "city";
    case 3: return "parkMountain";
    case 4: return "citySea";
    case 0: break;
    default: s.set(keys::outtrip, 0);  // no such outing: the player is at home
  }
  if (s.get(keys::place) == 1) return "Main2";
  // Anything but the lower room is the upper room, where every start begins.
  if (s.get(keys::place) != 0) s.set(keys::place, 0);
  return kSafeScene;
}

Task LoadRoom::load() {
  co_await wait(1.0);
  const std::string scene = target(store());
  async = game().loadSceneAsync(scene);
  while (!async.isDone()) co_await nextFrame();
  if (async.succeeded() || scene == kSafeScene) co_return;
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
