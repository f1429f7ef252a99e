/*
 * Keeps outing progress in the settings store and turns it into popups, stories and notices. The
 * functions in the outing namespace hold no state of their own: they read and write the store
 * through the controller they are given, and look up the achievement popup, ending player or
 * OutingToast in its scene. Progress is stored before such a lookup, so it counts even where the
 * scene lacks that controller. A souvenir earned in countSouvenir passes on to OutingToast, which
 * shows one notice at a time.
 */
#include "_Script/Outing.h"

#include <cstdio>

#include "_Script/AchievementShow.h"
#include "_Script/Achievements.h"
#include "_Script/EndingBox.h"
#include "_Script/GameRules.h"
#include "_Script/HomeClock.h"
#include "_Script/Keys.h"
#include "_Script/SoundEvt.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {
namespace outing {

bool night(const Clock& clock) { return isNight(clock.localNow()); }

// A value below -1 stays as it is. From 2, a first forest arrival gives 0 and a second gives -2;
// the park leaves 0 and below untouched.
void moveSpade(SettingsStore& store, Place arrivedAt) {
  const int now = store.get(keys::outspade);
  if (arrivedAt == kPark || arrivedAt == kCity) {
    if (now > 0) store.set(keys::outspade, 1);
  } else if (now > 0) {
    store.set(keys::outspade, 0);
  } else if (now >= -1) {
    store.set(keys::outspade, -2);
  }
}

// The flag is cleared before counting, so a later arrival returns early even when no stage was
// reached.
void countOuting(Controller& place) {
  SettingsStore& s = place.store();
  if (s.get(keys::acgocheck) != 1) return;
  s.set(keys::acgocheck, 0);
  if (auto stage = achievement::countEvent(rules(place), s, achievement::kOuting))
    if (auto* popup = place.findController<AchievementShow>()) popup->achievementCheck(achievement::kOuting, *stage);
}

// With a threshold of 3, two calls raise the counter to 2 and the third sets the flag, leaving the
// counter at 2. An unknown number changes nothing.
bool countSouvenir(Controller& place, int number) {
  const OutingSouvenir* v = rules(place).outingSouvenir(number);
  SettingsStore& s = place.store();
  if (!v || s.getInt(v->flag) != 0) return false;
  const int count = s.getInt(v->counter);
  if (count < v->threshold - 1) {
    s.setInt(v->counter, count + 1);
    return false;
  }
  s.setInt(v->flag, 1);
  s.set(keys::setoutgoods, v->number);
  if (auto* toast = place.findController<OutingToast>()) toast->showSouvenir();
  return true;
}

// True means the key was newly set, even if no ending or player was found for it.
bool reachEnding(Controller& place, const std::string& key) {
  SettingsStore& s = place.store();
  if (key.empty() || s.getInt(key) != 0) return false;
  s.setInt(key, 1);
  if (const EndingInfo* e = rules(place).endingWithKey(key))
    if (auto* player = place.findController<EndingBox>()) {
      player->shopNum = e->index;
      player->PlayEnd();
      player->playAnimation(e->prefix + "1");
    }
  return true;
}

// For 5 minutes, 130 seconds in gives 3 left and 59 - 10, so "03:49". At 359 seconds the text is
// "00:00" but the wait is not over until 360.
SpotWait spotWait(TimePoint from, TimePoint now, int minutes) {
  auto seconds = moment::elapsedSeconds(from, now);
  auto whole = moment::elapsedMinutes(from, now);
  if (seconds < 0) seconds = whole = 0;
  const auto left = minutes - whole;
  if (left < 0) return {"00:00", true};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", int(left), int(59 - seconds % 60));
  return {buf, false};
}

// The hour-old fallback ends any wait of up to 59 minutes at once, so a lost start cannot hold the
// player.
TimePoint walkStarted(const SettingsStore& store, const StringKey& key, TimePoint now) {
  return moment::parseOr(store.get(key), now, 1);
}

Task loadOut(Game& game) {
  AsyncLoad load = game.loadSceneAsync(kLoadingScene);
  while (!load.isDone()) co_await nextFrame();
}

// The cover goes up first, so the emptied pictures are not seen.
void releasePictures(GameObject* cover, const std::vector<GameObject*>& pictures) {
  if (cover) cover->setActive(true);
  for (GameObject* p : pictures)
    if (p && p->image()) p->image()->sprite = {};
}

void dimAtNight(Controller& place, bool night) {
  constexpr Color kNight{0.68f, 0.72f, 0.82f, 1.0f};
  if (GameObject* him = place.findWithTag("character"))
    if (him->image()) him->image()->color = night ? kNight : Color{1, 1, 1, 1};
}

}  // namespace outing

void OutingToast::bind(Fields& f) {
  notEnough_ = Toast(f.object("notEnough"));
  souvenir_ = Toast(f.object("souvenir"));
  place_ = Toast(f.object("place"));
}

// The toast is told apart by address, so it must be one of the three members.
void OutingToast::showOnly(Toast& toast) {
  // They share one place: the newest says what just happened.
  for (Toast* t : {&notEnough_, &souvenir_, &place_})
    if (t != &toast) t->hide();
  toast.show(*this);
}

void OutingToast::needMoney() {
  if (auto* s = findController<SoundEvt>()) s->play("cancleSound");
  showOnly(notEnough_);
}

void OutingToast::showSouvenir() { showOnly(souvenir_); }

void OutingToast::showPlace() { showOnly(place_); }

void OutingToast::closeSouvenir() { souvenir_.hide(); }

LL_CONTROLLER(OutingToast, LL_OP(OutingToast, needMoney), LL_OP(OutingToast, closeSouvenir))

}  // namespace ll
