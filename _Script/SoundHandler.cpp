/*
 * Carries volumes between sliders, store and audio sources on each update. The sources are looked
 * up again when the scene generation changes; then each bound slider either writes its value to
 * the store or takes the stored one, and last the stored volumes go out to the sources. That order
 * lets a drag be heard in the same update.
 */
#include "_Script/SoundHandler.h"

#include <functional>

#include "_Script/Keys.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {
GameObject* findNamed(const Game& game, std::string_view name) {
  GameObject* hit = nullptr;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    // A destroyed object is skipped with all its children, and after a hit the rest of the walk
    // does nothing.
    if (hit || o.destroyed()) return;
    if (o.name() == name && o.audio()) hit = &o;
    for (const auto& c : o.children()) visit(*c);
  };
  for (GameObject* r : game.roots()) visit(*r);
  return hit;
}

void apply(GameObject* o, float volume) {
  if (o && o->audio()) o->audio()->volume = volume;
}
}  // namespace

void SoundHandler::bind(Fields& f) {
  // Until a scene gives the sliders, the stored volumes apply as they are.
  BGM_sld = f.optionalObject("BGM_sld");
  BGS_sld = f.optionalObject("BGS_sld");
  SE_sld = f.optionalObject("SE_sld");
  SE_2 = f.optionalObject("SE_2");
  for (auto* s : {BGM_sld, BGS_sld, SE_sld})
    if (s && !s->slider()) f.error(s->name(), "needs a slider");
}

void SoundHandler::update() {
  // Each scene's sources are found once, when it is new.
  if (scene_ != game().sceneGeneration()) {
    scene_ = game().sceneGeneration();
    effects_ = findNamed(game(), "AudioSound");
    ambience_ = findNamed(game(), "BackSound");
    music_ = findNamed(game(), "BackMusic");
  }
  const std::pair<GameObject*, const FloatKey*> sliders[] = {{BGM_sld, &keys::bgm}, {BGS_sld, &keys::bgs},
                                                             {SE_sld, &keys::se}};
  for (size_t i = 0; i < 3; ++i) {
    auto [slider, key] = sliders[i];
    if (!slider) continue;
    Slider& sl = *slider->slider();
    // shown_ starts at -1, so on the first pass the store sets the slider. Later, with 0.5 shown,
    // a slider found at 0.7 writes 0.7 to the store, while an unmoved one follows the store.
    if (shown_[i] >= 0 && sl.value != shown_[i]) store().set(*key, sl.value);  // the player moved it
    else sl.value = store().get(*key);
    shown_[i] = sl.value;
  }
  const float se = store().get(keys::se);
  apply(music_.get(), store().get(keys::bgm));
  apply(ambience_.get(), store().get(keys::bgs));
  apply(effects_.get(), se);
  apply(SE_2, se);
}

LL_CONTROLLER(SoundHandler)

}  // namespace ll
