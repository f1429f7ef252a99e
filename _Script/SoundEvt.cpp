#include "_Script/SoundEvt.h"

#include "platform/scene/Fields.h"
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
  if (store().getInt("titlesets") == 1) {
    BGS->audio()->volume = store().getFloat("bgs", 1.0f);
    store().setInt("titlesets", 0);
  }
}

void SoundEvt::play(const std::string& effect) {
  AudioSource& source = *object().audio();
  source.clip = clips_[effect];
  source.loop = false;
  source.play(object());
}

#define LL_EFFECT_OP(name) LL_OP(SoundEvt, name),
LL_CONTROLLER(SoundEvt, LL_SOUND_EFFECTS(LL_EFFECT_OP))
#undef LL_EFFECT_OP

}  // namespace ll
