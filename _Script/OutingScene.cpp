#include "_Script/OutingScene.h"

#include "_Script/AchievementShow.h"
#include "_Script/Achievements.h"
#include "_Script/GameRules.h"
#include "_Script/HomeClock.h"
#include "_Script/Keys.h"
#include "_Script/TransitionBlocker.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

namespace ll {

void OutingScene::bind(Fields& f) {
  if (f.has("day")) day_ = f.objects("day");
  if (f.has("night")) night_ = f.objects("night");
  countsOuting_ = f.getBool("countsOuting", false);
}

void OutingScene::start() {
  transition::park(*this);
  const bool night = isNight(clock().localNow());
  for (GameObject* o : day_) o->setActive(!night);
  for (GameObject* o : night_) o->setActive(night);
  store().set(keys::dayday, night ? 1 : 0);
  if (!countsOuting_ || store().get(keys::acgocheck) != 1) return;
  // Once per departure, however the player comes and goes within it.
  store().set(keys::acgocheck, 0);
  if (const auto stage = achievement::countEvent(rules(*this), store(), achievement::kOuting))
    if (auto* popup = findController<AchievementShow>()) popup->achievementCheck(achievement::kOuting, *stage);
}

LL_CONTROLLER(OutingScene)

}  // namespace ll
