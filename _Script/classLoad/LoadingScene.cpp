/*
 * Plays the opening and then loads the "Main" scene. start reads the stored logofirst: at 99 the
 * logo fades in and logoSequence loads Main after it; at another value the prologue animation
 * plays and update loads Main near its end. logoSequence runs in both cases and writes 99 when it
 * finishes.
 */
#include "_Script/classLoad/LoadingScene.h"

#include <algorithm>

#include "_Script/Keys.h"
#include "platform/device/Device.h"
#include "platform/scene/Fields.h"
#include "platform/store/SettingsStore.h"

namespace ll {

void LoadingScene::bind(Fields& f) {
  logoImg = f.object("logoImg");
  prolouge_obj = f.object("prolouge_obj");
  logocanvas = f.object("logocanvas");
  anim = f.object("anim");
  prologueState_ = f.getString("prologueState", "prologue");
  if (logoImg && !logoImg->image()) f.error("logoImg", "needs an image");
  if (anim && !anim->animator()) f.error("anim", "needs an animator");
  else if (anim && !anim->animator()->states.count(prologueState_)) f.error("anim", "has no state '" + prologueState_ + "'");
}

void LoadingScene::awake() { store().set(keys::titlesets, 1); }

void LoadingScene::start() {
  store().set(keys::lovemaxnotifi, 0);
  if (store().get(keys::logofirst) == 99) {
    prolouge_obj->setActive(false);
    prologueDone_ = true;  // nothing to watch
  } else {
    logocanvas->setActive(false);
    anim->animator()->play(prologueState_);
  }
  startSequence(logoSequence());
  device().keepScreenOn(true);
}

Task LoadingScene::logoSequence() {
  Image& img = *logoImg->image();
  color = img.color;
  color.a = 0;
  img.color = color;
  float counter = 0;
  for (;;) {
    co_await wait(0.025);
    counter += 0.05f;
    if (!(counter < 1.0f)) break;
    color.a = std::clamp(counter, 0.0f, 1.0f);
    img.color = color;
  }
  co_await wait(2.0);
  logocanvas->setActive(false);
  // On the first start the prologue's end opens the room instead.
  if (store().get(keys::logofirst) == 99) startSequence(loadMain());
  // Written after the check above: set earlier, a first start would load Main from here while the
  // prologue still plays.
  store().set(keys::logofirst, 99);
}

void LoadingScene::update() {
  if (prologueDone_ || !prolouge_obj->activeSelf()) return;
  const Animator& a = *anim->animator();
  if (a.currentState() == prologueState_ && a.normalizedTime() > 0.97f) {
    prologueDone_ = true;
    prolouge_obj->setActive(false);
    // The object comes in as a parameter, which the coroutine keeps in its own frame. A capture
    // would live in the temporary lambda, gone before nextFrame resumes the body.
    startSequence([](LoadingScene* self) -> Task {
      co_await nextFrame();
      co_await self->loadMain();
    }(this));
  }
}

Task LoadingScene::loadMain() {
  async = game().loadSceneAsync("Main");
  while (!async.isDone()) co_await nextFrame();
}

LL_CONTROLLER(LoadingScene)

}  // namespace ll
