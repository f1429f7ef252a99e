#pragma once
// Sound on the desktop through SDL2_mixer. Music is streamed from its Ogg
// Vorbis file by the mixer's one music player, so a piece costs a file
// handle and a decoder, never its samples; one piece plays at a time, and a
// new one replaces it. Ambience (2 channels) and effects (20) are decoded
// once into samples kept with the clip (AudioClip::backendData) while it is
// held, and play on mixer channels of their kind, so all three kinds sound
// together and many effects overlap.
//
// With no audio device the game plays on in silence.

#include <SDL_thread.h>

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"

typedef struct _Mix_Music Mix_Music;

namespace ll {

// Opens the audio device and the mixer. When that fails it prints one warning
// line on stderr and returns a silent system instead.
std::unique_ptr<AudioSystem> openDesktopAudio();

class MixerAudio final : public AudioSystem {
 public:
  static constexpr int kAmbienceChannels = 2, kEffectChannels = 20;
  // The mixer must be open (Mix_OpenAudio succeeded).
  MixerAudio();
  ~MixerAudio() override;

  std::shared_ptr<void> play(const AudioSource& source, const std::string& objectPath) override;
  void stop(const std::shared_ptr<void>& voice) override;
  bool isPlaying(const std::shared_ptr<void>& voice) const override;
  void update(const AudioSource& source) override;
  void frame(double seconds) override;

  // The mixer channel a voice plays on, or -1 (for tests).
  int channelOf(const std::shared_ptr<void>& voice) const;
  // Whether a voice is the one on the music stream (for tests).
  bool streams(const std::shared_ptr<void>& voice) const;
  struct State;

 private:
  void endMusic();

  std::shared_ptr<State> state_;
  std::vector<std::uint64_t> owner_;  // the voice id playing on each channel
  std::uint64_t nextId_ = 0;
  // The music stream: the piece open, its voice, and when its last pass ends
  // (a looping piece told to stop looping finishes the pass under way).
  Mix_Music* music_ = nullptr;
  std::uint64_t musicOwner_ = 0;
  std::uint64_t musicEndsMs_ = 0;
};

// No device: voices "play" for their clip's length on the frame clock, so
// the game's checks of what is playing behave as with sound.

// The sound device opened on a thread of its own, so that the first frame
// does not wait for it (opening takes about 100 ms, longer when a sound
// server has to be found). Until it is open, voices play in silence on the
// frame clock; at the first frame after it opened, what is still playing
// carries on on the device from where it has got to, at its volume.
class LateAudio final : public AudioSystem {
 public:
  using Opener = std::function<std::unique_ptr<AudioSystem>()>;
  // Starts `open` on its own thread (openDesktopAudio by default).
  explicit LateAudio(Opener open = openDesktopAudio);
  ~LateAudio() override;  // waits for the opening to finish

  std::shared_ptr<void> play(const AudioSource& source, const std::string& objectPath) override;
  void stop(const std::shared_ptr<void>& voice) override;
  bool isPlaying(const std::shared_ptr<void>& voice) const override;
  void update(const AudioSource& source) override;
  void frame(double seconds) override;

  // The device, once it has been taken up; null before.
  AudioSystem* device() const { return device_.get(); }
  struct Voice;

 private:
  void takeUp(std::unique_ptr<AudioSystem> device);

  std::future<std::unique_ptr<AudioSystem>> opening_;
  SDL_Thread* thread_ = nullptr;
  SilentAudio silent_;
  std::unique_ptr<AudioSystem> device_;
  std::vector<std::weak_ptr<Voice>> voices_;  // those still held, until the device is taken up
  double now_ = 0;
};

}  // namespace ll
