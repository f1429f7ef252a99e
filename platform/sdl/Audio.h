#pragma once
// Sound on the desktop through SDL2_mixer. Every source plays on a mixer
// channel of its kind: 2 for music, 2 for ambience, 20 for effects, so all
// three kinds sound together and many effects overlap. Clips are decoded
// once and kept with the clip (AudioClip::backendData) while it is held.
//
// With no audio device the game plays on in silence.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace ll {

// Opens the audio device and the mixer. When that fails it prints one warning
// line on stderr and returns a silent system instead.
std::unique_ptr<AudioSystem> openDesktopAudio();

class MixerAudio final : public AudioSystem {
 public:
  static constexpr int kMusicChannels = 2, kAmbienceChannels = 2, kEffectChannels = 20;
  // The mixer must be open (Mix_OpenAudio succeeded).
  MixerAudio();
  ~MixerAudio() override;

  std::shared_ptr<void> play(const AudioSource& source, const std::string& objectPath) override;
  void stop(const std::shared_ptr<void>& voice) override;
  bool isPlaying(const std::shared_ptr<void>& voice) const override;
  void update(const AudioSource& source) override;

  // The mixer channel a voice plays on, or -1 (for tests).
  int channelOf(const std::shared_ptr<void>& voice) const;
  struct State;

 private:
  std::shared_ptr<State> state_;
  std::vector<std::uint64_t> owner_;  // the voice id playing on each channel
  std::uint64_t nextId_ = 0;
};

// No device: voices "play" for their clip's length on the frame clock, so
// the game's checks of what is playing behave as with sound.

}  // namespace ll
