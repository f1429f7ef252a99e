/*
 * Keeps voices and their timing without making sound, measured against the time frame last set.
 * The list holds weak references, so a voice lives as long as the caller keeps the pointer that
 * play returned. The recording kind logs each start and leaves the timing to the silent one.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

namespace ll {

std::shared_ptr<void> SilentAudio::play(const AudioSource& s, const std::string& objectPath) {
  auto v = std::make_shared<Voice>();
  v->object = objectPath;
  v->start = now_;
  // Never negative: a 3 second clip started at 5 gives 0, so without looping it is over at once.
  v->length = s.clip ? std::max(0.0, s.clip->seconds - double(s.startTime())) : 0;
  v->loop = s.loop;
  v->volume = s.volume;
  // Forget voices no source holds any more, so the list stays small.
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](auto& w) { return w.expired(); }), voices_.end());
  voices_.push_back(v);
  return v;
}

void SilentAudio::stop(const std::shared_ptr<void>& voice) {
  // The cast needs a voice that play of this class made.
  if (voice) static_cast<Voice*>(voice.get())->stopped = true;
}

bool SilentAudio::isPlaying(const std::shared_ptr<void>& voice) const {
  if (!voice) return false;
  auto* v = static_cast<const Voice*>(voice.get());
  return !v->stopped && (v->loop || now_ - v->start < v->length);
}

void SilentAudio::update(const AudioSource& s) {
  if (!s.voice) return;
  auto* v = static_cast<Voice*>(s.voice.get());
  v->volume = s.volume;
  v->loop = s.loop;
}

std::shared_ptr<void> RecordingAudio::play(const AudioSource& s, const std::string& objectPath) {
  log_.push_back({now_, objectPath, s.clip ? s.clip->path : "", s.channel, s.volume, s.loop, s.startTime()});
  return SilentAudio::play(s, objectPath);
}

std::string RecordingAudio::lastClip(const std::string& objectPath) const {
  for (auto it = log_.rbegin(); it != log_.rend(); ++it)
    if (it->object == objectPath) return it->clip;
  return {};
}

float RecordingAudio::liveVolume(const std::string& objectPath) const {
  // Newest first, so the latest voice not stopped wins.
  for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
    if (auto v = it->lock(); v && v->object == objectPath && !v->stopped) return v->volume;
  return -1;
}

}  // namespace ll
