#include "platform/sdl/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

namespace ll {

struct MixerAudio::State {
  bool open = true;
  int bytesPerSecond = 44100 * 4, frameBytes = 4;
};

namespace {

// A decoded clip, kept in AudioClip::backendData.
struct ClipData {
  std::shared_ptr<MixerAudio::State> state;
  Mix_Chunk* chunk = nullptr;
  // The samples are held once. A clip whose first play loops from part-way
  // in (the rain, 5 s in) has them turned round in place to start there, so
  // the loop runs on without a gap and costs no second copy; `rotation` is
  // where the held samples begin in the clip, in bytes.
  Uint32 rotation = 0;
  bool used = false;
  // Other starts: a view into the held samples where one will do, else a
  // copy laid out as that start needs. By (offset, loops).
  std::map<std::pair<Uint32, bool>, Mix_Chunk*> starts;
  std::map<std::pair<Uint32, bool>, std::vector<Uint8>> copies;
  bool failed = false;
  ~ClipData() {
    if (!state->open) return;  // the mixer is gone, and every channel with it
    for (auto& [k, c] : starts) Mix_FreeChunk(c);
    if (chunk) Mix_FreeChunk(chunk);
  }
  // What to play from `offset` bytes into the clip, once or looping.
  Mix_Chunk* from(Uint32 offset, bool loop) {
    const Uint32 len = chunk->alen;
    if (!used && loop && offset > 0) {
      std::rotate(chunk->abuf, chunk->abuf + offset, chunk->abuf + len);
      rotation = offset;
    }
    used = true;
    if (offset == rotation && (loop || rotation == 0)) return chunk;
    Mix_Chunk*& c = starts[{offset, loop}];
    if (c) return c;
    const Uint32 at = (offset + len - rotation) % len;  // where the offset sits in the held samples
    const Uint32 n = loop ? len : len - offset;
    if (!loop && at + n <= len) {
      c = Mix_QuickLoad_RAW(chunk->abuf + at, n);
    } else {
      auto& buf = copies[{offset, loop}];
      buf.resize(n);
      const Uint32 first = std::min(n, len - at);
      std::memcpy(buf.data(), chunk->abuf + at, first);
      std::memcpy(buf.data() + first, chunk->abuf, n - first);
      c = Mix_QuickLoad_RAW(buf.data(), n);
    }
    return c ? c : chunk;
  }
};

struct MixVoice {
  std::uint64_t id = 0;
  int channel = -1;  // -1: the music stream
  double musicSeconds = 0;  // the piece's length, on the music stream
  std::shared_ptr<ClipData> clip;  // keeps the samples while the voice lives
  bool loop = false;
  Uint64 startedMs = 0;
  double periodSeconds = 0;  // length of one pass
};

}  // namespace

namespace {
// The sound libraries under SDL print their own complaints about a missing
// device; the player gets our one line instead. The device opens beside the
// game's first frames, so what the game itself prints meanwhile (its lines
// all begin with "little-loft:") is passed on afterwards.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(2);
    held_ = std::tmpfile();
    if (saved_ >= 0 && held_) dup2(fileno(held_), 2);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, 2);
    ::close(saved_);
    if (!held_) return;
    std::rewind(held_);
    char line[1024];
    bool ours = false, lineStart = true;
    while (std::fgets(line, sizeof line, held_)) {
      if (lineStart) ours = std::strncmp(line, "little-loft:", 12) == 0;
      if (ours) std::fputs(line, stderr);
      lineStart = std::strchr(line, '\n') != nullptr;
    }
    std::fclose(held_);
  }

 private:
  int saved_ = -1;
  std::FILE* held_ = nullptr;
};
}  // namespace

std::unique_ptr<AudioSystem> openDesktopAudio() {
  std::string why;
  {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = SDL_GetError();
    } else {
      Mix_Init(MIX_INIT_OGG);
      if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr,
                              SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    }
  }
  if (why.empty()) return std::make_unique<MixerAudio>();
  std::fprintf(stderr, "little-loft: no sound (%s); the game plays on in silence\n", why.c_str());
  return std::make_unique<SilentAudio>();
}

MixerAudio::MixerAudio() : state_(std::make_shared<State>()) {
  int freq = 44100, channels = 2;
  Uint16 format = AUDIO_S16SYS;
  if (Mix_QuerySpec(&freq, &format, &channels)) {
    state_->frameBytes = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    state_->bytesPerSecond = freq * state_->frameBytes;
  }
  const int total = kAmbienceChannels + kEffectChannels;
  Mix_AllocateChannels(total);
  Mix_ReserveChannels(total);  // nothing picks a channel behind our back
  owner_.assign(size_t(total), 0);
}

MixerAudio::~MixerAudio() {
  endMusic();
  Mix_HaltChannel(-1);
  state_->open = false;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::endMusic() {
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
  musicOwner_ = 0;
  musicEndsMs_ = 0;
}

std::shared_ptr<void> MixerAudio::play(const AudioSource& s, const std::string& objectPath) {
  if (!s.clip) return nullptr;
  const AudioClip& clip = *s.clip;
  if (s.channel == AudioChannel::Music) {
    // Streamed: the file is read and decoded as it plays.
    endMusic();
    music_ = Mix_LoadMUS(clip.file.c_str());
    if (!music_) {
      std::fprintf(stderr, "little-loft: cannot play %s (%s): %s\n", clip.path.c_str(), objectPath.c_str(),
                   Mix_GetError());
      return nullptr;
    }
    double length = clip.seconds > 0 ? clip.seconds : std::max(0.0, Mix_MusicDuration(music_));
    double at = std::max(0.0, double(s.startTime()));
    if (at >= length) at = s.loop && length > 0 ? std::fmod(at, length) : 0;
    Mix_VolumeMusic(int(std::lround(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // A looping piece runs on from its end into its start inside the decoder: no gap.
    if (Mix_FadeInMusicPos(music_, s.loop ? -1 : 1, 0, at) != 0) {
      std::fprintf(stderr, "little-loft: cannot play %s (%s): %s\n", clip.path.c_str(), objectPath.c_str(),
                   Mix_GetError());
      endMusic();
      return nullptr;
    }
    auto v = std::make_shared<MixVoice>();
    v->id = ++nextId_;
    v->loop = s.loop;
    v->startedMs = SDL_GetTicks64();
    v->musicSeconds = length;
    musicOwner_ = v->id;
    return v;
  }
  auto data = std::static_pointer_cast<ClipData>(clip.backendData);
  if (!data || data->state != state_) {
    data = std::make_shared<ClipData>();
    data->state = state_;
    data->chunk = Mix_LoadWAV(clip.file.c_str());
    if (!data->chunk) {
      data->failed = true;
      std::fprintf(stderr, "little-loft: cannot play %s (%s): %s\n", clip.path.c_str(), objectPath.c_str(),
                   Mix_GetError());
    }
    clip.backendData = data;
  }
  if (!data->chunk) return nullptr;

  Mix_Chunk* chunk = data->chunk;
  const Uint32 len = chunk->alen;
  Uint32 offset = 0;
  if (s.startTime() > 0) {
    double bytes = double(s.startTime()) * state_->bytesPerSecond;
    offset = bytes < double(len) ? Uint32(bytes) / Uint32(state_->frameBytes) * Uint32(state_->frameBytes) : 0;
  }
  chunk = data->from(offset, s.loop);

  // A free channel of the source's kind, else the one whose voice started first.
  int first = kAmbienceChannels, count = kEffectChannels;
  if (s.channel == AudioChannel::Ambience) first = 0, count = kAmbienceChannels;
  int ch = -1;
  for (int c = first; c < first + count && ch < 0; ++c)
    if (!Mix_Playing(c)) ch = c;
  if (ch < 0) {
    ch = first;
    for (int c = first + 1; c < first + count; ++c)
      if (owner_[size_t(c)] < owner_[size_t(ch)]) ch = c;
  }
  Mix_HaltChannel(ch);
  Mix_Volume(ch, int(std::lround(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(ch, chunk, s.loop ? -1 : 0) < 0) return nullptr;

  auto v = std::make_shared<MixVoice>();
  v->id = ++nextId_;
  v->channel = ch;
  v->clip = data;
  v->loop = s.loop;
  v->startedMs = SDL_GetTicks64();
  v->periodSeconds = double(chunk->alen) / state_->bytesPerSecond;
  owner_[size_t(ch)] = v->id;
  return v;
}

int MixerAudio::channelOf(const std::shared_ptr<void>& voice) const {
  if (!voice) return -1;
  auto* v = static_cast<const MixVoice*>(voice.get());
  return v->channel >= 0 && owner_[size_t(v->channel)] == v->id ? v->channel : -1;
}

bool MixerAudio::streams(const std::shared_ptr<void>& voice) const {
  return voice && musicOwner_ != 0 && static_cast<const MixVoice*>(voice.get())->id == musicOwner_;
}

void MixerAudio::stop(const std::shared_ptr<void>& voice) {
  if (streams(voice)) return endMusic();
  int ch = channelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  owner_[size_t(ch)] = 0;
}

bool MixerAudio::isPlaying(const std::shared_ptr<void>& voice) const {
  if (streams(voice)) return Mix_PlayingMusic() && (musicEndsMs_ == 0 || SDL_GetTicks64() < musicEndsMs_);
  int ch = channelOf(voice);
  return ch >= 0 && Mix_Playing(ch);
}

void MixerAudio::frame(double) {
  if (musicEndsMs_ != 0 && SDL_GetTicks64() >= musicEndsMs_) endMusic();
}

void MixerAudio::update(const AudioSource& s) {
  if (streams(s.voice)) {
    auto* v = static_cast<MixVoice*>(s.voice.get());
    Mix_VolumeMusic(int(std::lround(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (v->loop && !s.loop) {
      // Let the pass under way finish, then stop.
      double at = Mix_GetMusicPosition(music_);
      double left = v->musicSeconds > 0 && at >= 0 ? v->musicSeconds - std::fmod(at, v->musicSeconds) : 0;
      musicEndsMs_ = SDL_GetTicks64() + std::uint64_t(std::max(1.0, left * 1000));
      v->loop = false;
    }
    return;
  }
  int ch = channelOf(s.voice);
  if (ch < 0) return;
  auto* v = static_cast<MixVoice*>(s.voice.get());
  Mix_Volume(ch, int(std::lround(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (v->loop && !s.loop && v->periodSeconds > 0) {
    // Let the pass under way finish, then stop.
    double played = double(SDL_GetTicks64() - v->startedMs) / 1000.0;
    double left = v->periodSeconds - std::fmod(played, v->periodSeconds);
    Mix_ExpireChannel(ch, std::max(1, int(left * 1000)));
    v->loop = false;
  }
}

struct LateAudio::Voice {
  std::shared_ptr<void> inner;  // on the silent clock, or on the device
  bool onDevice = false;
  // What it takes to start it again on the device.
  std::string object;
  std::shared_ptr<const AudioClip> clip;
  AudioChannel channel = AudioChannel::Effects;
  bool loop = false;
  float volume = 1, startAt = 0;
  double startedAt = 0;
};

namespace {
// The opening runs on a thread SDL made, so that SDL's own per-thread state
// (its error text) goes when the thread ends.
struct OpenJob {
  LateAudio::Opener open;
  std::promise<std::unique_ptr<AudioSystem>> result;
};
int runOpenJob(void* data) {
  auto* job = static_cast<OpenJob*>(data);
  try {
    job->result.set_value(job->open());
  } catch (...) {
    job->result.set_exception(std::current_exception());
  }
  delete job;
  return 0;
}
}  // namespace

LateAudio::LateAudio(Opener open) {
  auto* job = new OpenJob{std::move(open), {}};
  opening_ = job->result.get_future();
  thread_ = SDL_CreateThread(runOpenJob, "little-loft audio", job);
  if (!thread_) runOpenJob(job);  // no thread to be had: open it here
}

LateAudio::~LateAudio() {
  if (thread_) SDL_WaitThread(thread_, nullptr);
}

std::shared_ptr<void> LateAudio::play(const AudioSource& s, const std::string& objectPath) {
  auto v = std::make_shared<Voice>();
  v->object = objectPath;
  v->clip = s.clip;
  v->channel = s.channel;
  v->loop = s.loop;
  v->volume = s.volume;
  v->startAt = s.startTime();
  v->startedAt = now_;
  if (device_) {
    v->onDevice = true;
    v->inner = device_->play(s, objectPath);
    if (!v->inner) return nullptr;
    return v;
  }
  v->inner = silent_.play(s, objectPath);
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](auto& w) { return w.expired(); }), voices_.end());
  voices_.push_back(v);
  return v;
}

void LateAudio::stop(const std::shared_ptr<void>& voice) {
  if (!voice) return;
  auto* v = static_cast<Voice*>(voice.get());
  (v->onDevice ? *device_ : static_cast<AudioSystem&>(silent_)).stop(v->inner);
}

bool LateAudio::isPlaying(const std::shared_ptr<void>& voice) const {
  if (!voice) return false;
  auto* v = static_cast<const Voice*>(voice.get());
  return v->onDevice ? device_->isPlaying(v->inner) : silent_.isPlaying(v->inner);
}

void LateAudio::update(const AudioSource& s) {
  if (!s.voice) return;
  auto* v = static_cast<Voice*>(s.voice.get());
  v->volume = s.volume;
  v->loop = s.loop;
  AudioSource inner = s;
  inner.voice = v->inner;
  (v->onDevice ? *device_ : static_cast<AudioSystem&>(silent_)).update(inner);
}

void LateAudio::frame(double seconds) {
  now_ = seconds;
  if (device_) return device_->frame(seconds);
  silent_.frame(seconds);
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    takeUp(opening_.get());
}

void LateAudio::takeUp(std::unique_ptr<AudioSystem> device) {
  if (!device) return;
  device_ = std::move(device);
  device_->frame(now_);
  for (auto& w : voices_) {
    auto v = w.lock();
    if (!v) continue;
    const bool playing = silent_.isPlaying(v->inner);
    v->onDevice = true;
    v->inner = nullptr;
    if (!playing) continue;  // ended or stopped in silence
    AudioSource s;
    s.clip = v->clip;
    s.channel = v->channel;
    s.loop = v->loop;
    s.volume = v->volume;
    double at = double(v->startAt) + (now_ - v->startedAt);
    if (v->loop && v->clip && v->clip->seconds > 0) at = std::fmod(at, v->clip->seconds);
    s.setTime(float(at));
    v->inner = device_->play(s, v->object);
  }
  voices_.clear();
}

}  // namespace ll
