/*
 * Rewards a touch on one of the clock's visitors and resets what the clock holds about it.
 * getSpider and getStar look the visitor up through MainTime and leave if it is not active; pay
 * then moves it, hides it and adds the rain.
 */
#include "_Script/TouchSpider.h"

#include "_Script/GetFadeout.h"
#include "_Script/HomeClock.h"
#include "_Script/Keys.h"
#include "_Script/MainTime.h"
#include "_Script/SaveData.h"
#include "_Script/SoundEvt.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {
constexpr float kAway = -18;  // off the screen, where the clock parks its visitors
constexpr int kColdRain = 5, kHotRain = 3;
}  // namespace

void TouchSpider::getSpider() {
  MainTime* clock = findController<MainTime>();
  if (!clock || !clock->spider_obj || !clock->spider_obj->activeInHierarchy()) return;
  clock->randSpider_i = 0;
  pay(*clock->spider_obj, "spiderSound");
  // pay moves the object; the clock's own copy of its x has to follow.
  clock->spiX = kAway;
}

void TouchSpider::getStar() {
  MainTime* clock = findController<MainTime>();
  if (!clock || !clock->star_obj || !clock->star_obj->activeInHierarchy()) return;
  clock->randStar_i = 0;
  pay(*clock->star_obj, "starSound");
  clock->starX = kAway;
}

void TouchSpider::pay(GameObject& visitor, const char* sound) {
  SettingsStore& s = store();
  ensureSaveInitialised(s, random());
  // Read before the visitor is moved, or the stored position would be the one off the screen.
  const Vec2 at = visitor.worldPosition();
  s.set(keys::watposx, at.x);
  s.set(keys::watposy, at.y);
  // Away along its own layer, keeping its height there.
  clockpiece::place(visitor, kAway, camera::pixelsToWorld(visitor.localPosition()).y);
  // Once hidden, it fails the active check above, so a second touch pays nothing.
  visitor.setActive(false);
  currency::add(s, currency::kColdRain, kColdRain);
  currency::add(s, currency::kHotRain, kHotRain);
  if (auto* effect = findController<GetFadeout>()) effect->getRainFade();
  if (auto* effects = findController<SoundEvt>()) effects->play(sound);
}

LL_CONTROLLER(TouchSpider, LL_OP(TouchSpider, getSpider), LL_OP(TouchSpider, getStar))

}  // namespace ll
