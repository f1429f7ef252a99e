/*
 * Sets up an outing place once, as its scene starts, from the local hour and the stored progress.
 */
#include "_Script/OutingScene.h"

#include "_Script/Keys.h"
#include "_Script/Outing.h"
#include "_Script/TransitionBlocker.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

namespace ll {

// Both looks are optional: a missing list stays empty and start() passes over it.
void OutingScene::bind(Fields& f) {
  if (f.has("day")) day_ = f.objects("day");
  if (f.has("night")) night_ = f.objects("night");
  countsOuting_ = f.getBool("countsOuting", false);
}

// The forest stands in for the seaside too, since moveSpade treats the two alike.
void OutingScene::start() {
  transition::park(*this);
  const bool night = outing::night(clock());
  for (GameObject* o : day_) o->setActive(!night);
  for (GameObject* o : night_) o->setActive(night);
  store().set(keys::dayday, night ? 1 : 0);
  // The park and the city are outings; the forest and the seaside walks within one.
  outing::moveSpade(store(), countsOuting_ ? outing::kPark : outing::kForest);
  if (countsOuting_) outing::countOuting(*this);
}

LL_CONTROLLER(OutingScene)

}  // namespace ll
