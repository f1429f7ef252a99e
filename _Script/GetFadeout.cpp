/*
 * Shows a picture at the stored watposx and watposy, lifting it while its alpha falls to zero.
 * getRainFade picks the sprite and starts the fade sequence, which parks the picture at (15, 15)
 * when done.
 */
#include "_Script/GetFadeout.h"

#include "_Script/Keys.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

void GetFadeout::bind(Fields& f) {
  fade_obj = f.object("fade_obj");
  rain_spr = f.sprites("rain_spr");
  if (rain_spr.size() != 2) f.error("rain_spr", "needs the raindrop and the second image");
  if (fade_obj && !fade_obj->image()) f.error("fade_obj", "needs an image");
  else if (fade_obj) color = fade_obj->image()->color;
}

void GetFadeout::getRainFade() {
  running_.stop();  // a new pick-up restarts the effect
  Image& img = *fade_obj->image();
  fade_obj->setWorldPosition(input().touchWorld);
  const bool second = store().get(keys::dishw) == 1;
  img.sprite = rain_spr[second ? 1 : 0];
  // Cleared once read, so the next pick-up shows the raindrop unless dishw is set again.
  store().set(keys::dishw, 0);
  moveX = store().get(keys::watposx);
  moveY = store().get(keys::watposy);
  color.a = 1;
  img.color = color;
  running_ = startSequence(fade(moveX, moveY));
}

Task GetFadeout::fade(float x, float y) {
  Image& img = *fade_obj->image();
  for (int frame = 1; frame <= 20; ++frame) {
    co_await nextFrame();
    // Twenty steps of 0.05 use up the alpha of 1; the last sets exactly 0, so no rounding
    // remainder stays.
    color.a = frame == 20 ? 0.0f : color.a - 0.05f;
    img.color = color;
    fade_obj->setWorldPosition({x, y + 0.02f * float(frame)});
  }
  fade_obj->setWorldPosition({15, 15});
  if (store().get(keys::dishw) == 1) {
    store().set(keys::dishw, 0);
    img.sprite = rain_spr[0];
  }
}

LL_CONTROLLER(GetFadeout)

}  // namespace ll
