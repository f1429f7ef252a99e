#include "_Script/Touchdust.h"

#include "_Script/GetFadeout.h"
#include "_Script/HomeClock.h"
#include "_Script/Keys.h"
#include "_Script/SaveData.h"
#include "_Script/SecondRoomTime.h"
#include "_Script/SoundEvt.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {
// Where the clock keeps a bunny that is not crossing: off the floor's ends.
constexpr float kRestX = 14, kRestY = -4;
}  // namespace

void Touchdust::OnMouseDown() {
  GameObject& ball = object();
  const Vec2 at = ball.worldPosition();
  store().set(keys::watposx, at.x);
  store().set(keys::watposy, at.y);
  if (auto* clock = findController<SecondRoomTime>()) {
    // Which bunny this is, the clock knows: the first is its dust1_obj.
    if (clock->dust1_obj == &ball) {
      clock->moveX1 = -kRestX;
      clock->randDust1_i = 0;
    } else {
      clock->moveX2 = kRestX;
      clock->randDust2_i = 0;
    }
    clockpiece::place(ball, clock->dust1_obj == &ball ? -kRestX : kRestX, kRestY);
  }
  if (auto* s = findController<SoundEvt>()) s->play("spiderSound");
  currency::add(store(), currency::kColdRain, kColdRain);
  currency::add(store(), currency::kHotRain, kHotRain);
  if (auto* fade = findController<GetFadeout>()) fade->getRainFade();
}

LL_CONTROLLER(Touchdust, LL_OP(Touchdust, OnMouseDown))

}  // namespace ll
