/*
 * Keeps a map from effect name to clip and plays the named clip on the object's own audio source.
 * One macro list feeds both the map in bind and isEffect, which checks the name in a button's play
 * operation, so an accepted name has an entry in the map.
 */
#include "_Script/SoundEvt.h"

#include <set>

#include "_Script/Keys.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

void SoundEvt::bind(Fields& f) {
  if (!object().audio()) f.error("-", "the effect player needs its own audio source");
#define LL_BIND_EFFECT(name) clips_[#name] = f.clip(#name);
  LL_SOUND_EFFECTS(LL_BIND_EFFECT)
#undef LL_BIND_EFFECT
  BGS = f.object("BGS");
  if (BGS && !BGS->audio()) f.error("BGS", "needs an audio source");
}

void SoundEvt::start() {
  // The flag is cleared on use, so the next start leaves this volume alone unless it is 1 again.
  if (store().get(keys::titlesets) == 1) {
    BGS->audio()->volume = store().get(keys::bgs);
    store().set(keys::titlesets, 0);
  }
}

bool SoundEvt::isEffect(const std::string& name) {
#define LL_EFFECT_NAME(n) #n,
  static const std::set<std::string> names = {LL_SOUND_EFFECTS(LL_EFFECT_NAME)};
#undef LL_EFFECT_NAME
  return names.count(name) > 0;
}

void SoundEvt::play(const std::string& effect) {
  auto it = clips_.find(effect);
  // Direct calls such as TalkEvt's skip the operation's check, so an unknown name is reported here
  // and the current sound goes on.
  if (it == clips_.end()) {
    game().reportError("SoundEvt: no effect '" + effect + "'");
    return;
  }
  AudioSource& source = *object().audio();
  source.clip = it->second;
  source.loop = false;
  source.play(object());
}

LL_CONTROLLER(SoundEvt, LL_OP_CHECKED(SoundEvt, play, [](const std::vector<OpArg>& a) {
                 const std::string& name = std::get<std::string>(a[0]);
                 return SoundEvt::isEffect(name) ? std::string() : "'" + name + "' is no sound effect";
               }))

}  // namespace ll
