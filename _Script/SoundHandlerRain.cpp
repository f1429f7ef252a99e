/*
 * Feeds stored volumes to two bound audio sources: the rain source is started here and gets its
 * volume on each update, while MoveSound reads its volume once, in start.
 */
#include "_Script/SoundHandlerRain.h"

#include "_Script/Keys.h"
#include "platform/scene/Fields.h"
#include "platform/store/SettingsStore.h"

namespace ll {

void SoundHandlerRain::bind(Fields& f) {
  BGS = f.object("BGS");
  if (BGS && !BGS->audio()) f.error("BGS", "needs an audio source");
}

void SoundHandlerRain::start() {
  AudioSource& a = *BGS->audio();
  // Volume and position are set before play, so the rain does not begin at another level.
  a.volume = store().get(keys::bgs);
  a.setTime(5.0f);
  a.play(*BGS);
}

void SoundHandlerRain::update() { BGS->audio()->volume = store().get(keys::bgs); }

void MoveSound::bind(Fields& f) {
  audio_obj = f.object("audio_obj");
  if (audio_obj && !audio_obj->audio()) f.error("audio_obj", "needs an audio source");
}

void MoveSound::start() { audio_obj->audio()->volume = store().get(keys::se); }

LL_CONTROLLER(SoundHandlerRain)
LL_CONTROLLER(MoveSound)

}  // namespace ll
