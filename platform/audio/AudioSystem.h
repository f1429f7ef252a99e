#pragma once
// Plays the audio sources of the object tree. Music, ambience and effects are
// channels only in name: each source carries its own volume, which the game
// sets from the stored volume of its channel.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Widgets.h"

namespace ll {

class AudioSystem {
 public:
  virtual ~AudioSystem() = default;
  // Starts the source's clip from its start time (replacing what the source
  // played before) and returns the playing voice.
  virtual std::shared_ptr<void> play(const AudioSource& source, const std::string& objectPath) = 0;
  virtual void stop(const std::shared_ptr<void>& voice) = 0;
  virtual bool isPlaying(const std::shared_ptr<void>& voice) const = 0;
  // Called once a frame for every source with a voice: volume and loop follow the source.
  virtual void update(const AudioSource& source) = 0;
  // Called once a frame with the frame clock's time.
  virtual void frame(double /*seconds*/) {}
};

// Plays nothing but keeps time: a voice plays for its clip's length from its
// start time unless it loops. The fallback when there is no audio device.
class SilentAudio : public AudioSystem {
 public:
  std::shared_ptr<void> play(const AudioSource& source, const std::string& objectPath) override;
  void stop(const std::shared_ptr<void>& voice) override;
  bool isPlaying(const std::shared_ptr<void>& voice) const override;
  void update(const AudioSource& source) override;
  void frame(double seconds) override { now_ = seconds; }

 protected:
  struct Voice {
    std::string object;
    double start = 0, length = 0;
    bool loop = false, stopped = false;
    float volume = 1;
  };
  std::vector<std::weak_ptr<Voice>> voices_;  // the ones still held by a source
  double now_ = 0;
};

// Silent audio that also records what played, for tests and scripts.
class RecordingAudio final : public SilentAudio {
 public:
  struct Played {
    double time;
    std::string object, clip;
    AudioChannel channel;
    float volume;
    bool loop;
    float startAt;
  };
  std::shared_ptr<void> play(const AudioSource& source, const std::string& objectPath) override;

  const std::vector<Played>& log() const { return log_; }
  void clear() { log_.clear(); }
  // The clip last started on an object (by path), or "" if none.
  std::string lastClip(const std::string& objectPath) const;
  // Volume of the voice currently playing on an object, or -1.
  float liveVolume(const std::string& objectPath) const;

 private:
  std::vector<Played> log_;
};

}  // namespace ll
