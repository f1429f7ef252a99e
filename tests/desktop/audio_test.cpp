// Sound through SDL2_mixer on SDL's dummy audio driver, silence without a
// device, and the device opened beside the first frames.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <future>
#include <thread>

#include "platform/resources/Resources.h"
#include "platform/sdl/Audio.h"
#include "soundgen/Ogg.h"

using namespace ll;
namespace fs = std::filesystem;

namespace {

// Writes a 440 Hz sine as a 16-bit stereo PCM WAV, so the tests need no sound files of their own.
// One frame is 4 bytes (two channels of 2 bytes): 2.0 s gives n = 88200 frames and 352800 bytes of
// samples.
void writeTone(const fs::path& file, double seconds) {
  const int rate = 44100, n = int(seconds * rate);
  std::ofstream out(file, std::ios::binary);
  // Both helpers write the value's bytes as they lie in memory. WAV fields are little-endian, so
  // the header comes out right on a little-endian host.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the fmt chunk and 8 of
  // the data header make 36, then the samples.
  u32(36 + n * 4);
  out.write("WAVEfmt ", 8);
  // The fmt chunk in its fixed order: 16 bytes long, PCM, two channels, frame rate, bytes per
  // second, bytes per frame, bits per sample.
  u32(16);
  u16(1);
  u16(2);
  u32(rate);
  u32(rate * 4);
  u16(4);
  u16(16);
  out.write("data", 4);
  u32(n * 4);
  for (int i = 0; i < n; ++i) {
    auto s = std::int16_t(8000 * std::sin(i * 2 * M_PI * 440 / rate));
    u16(std::uint16_t(s));
    u16(std::uint16_t(s));
  }
}

// Gives each test a real mixer on the dummy driver, over a scratch folder of freshly written
// clips. Tests make sources with source(), start them with play() and look at the result through
// audio, through mixer or in SDL_mixer itself.
class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's files.
    dir = fs::temp_directory_path() / ("ll-audio-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Sound");
    writeTone(dir / "Sound/long.wav", 2.0);
    writeTone(dir / "Sound/blip.wav", 0.05);
    // Music as the game ships it: Ogg Vorbis, 2 s.
    ll::sound::Audio song;
    // Both channels get the same samples and so stay equally long; 2 * kRate frames make the two
    // seconds the position checks count on.
    for (int i = 0; i < 2 * ll::sound::kRate; ++i) {
      song.left.push_back(0.2f * float(std::sin(i * 2 * M_PI * 330 / ll::sound::kRate)));
      song.right.push_back(song.left.back());
    }
    ll::sound::writeFile(dir / "Sound/song.ogg", ll::sound::encodeOgg(song));
    resources = std::make_unique<Resources>(std::vector<fs::path>{dir});
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The driver name must be in the environment before this call, because SDL reads it when it
    // opens audio.
    audio = openDesktopAudio();
    // The cast fails if opening fell back to another kind of AudioSystem; the assertion then ends
    // the test before its body can use a null mixer.
    mixer = dynamic_cast<MixerAudio*>(audio.get());
    ASSERT_NE(mixer, nullptr) << "the dummy driver should open";
  }
  // Undoes SetUp from the users down: sources, which hold clips, go while the audio system and
  // resources still exist, and the files go last.
  void TearDown() override {
    sources.clear();
    audio.reset();
    resources.reset();
    fs::remove_all(dir);
  }
  // The source stays owned by the fixture. Each sits behind its own unique_ptr, so the returned
  // reference stays good when the vector grows with later calls.
  AudioSource& source(const char* clip, AudioChannel ch, bool loop = false, float volume = 1) {
    auto s = std::make_unique<AudioSource>();
    s->clip = resources->audio(clip);
    s->channel = ch;
    s->loop = loop;
    s->volume = volume;
    sources.push_back(std::move(s));
    return *sources.back();
  }
  // The voice has to be stored back in the source, since the checks ask about s.voice.
  void play(AudioSource& s) { s.voice = audio->play(s, "Obj"); }
  // The dummy driver plays in real time.
  void waitFor(double seconds) {
    // Sleeping lets the device get on with playing. The frame call afterwards passes 0 again, so
    // any progress comes from the device and not from the clock argument.
    std::this_thread::sleep_for(std::chrono::milliseconds(int(seconds * 1000)));
    audio->frame(0);
  }

  fs::path dir;
  std::unique_ptr<Resources> resources;
  std::unique_ptr<AudioSystem> audio;
  // The same object as audio, seen as its concrete type for channelOf() and streams(); it owns
  // nothing and is valid only as long as audio is.
  MixerAudio* mixer = nullptr;
  std::vector<std::unique_ptr<AudioSource>> sources;
};

}  // namespace

TEST_F(MixerTest, MusicStreamsWhileAmbienceAndEffectsPlayOnTheirOwnChannels) {
  AudioSource& music = source("Sound/song", AudioChannel::Music, true, 0.5f);
  AudioSource& rain = source("Sound/long", AudioChannel::Ambience, true);
  rain.setTime(1.5f);  // the rain starts part-way in
  std::vector<AudioSource*> effects;
  for (int i = 0; i < 4; ++i) effects.push_back(&source("Sound/long", AudioChannel::Effects));
  play(music);
  play(rain);
  for (auto* e : effects) play(*e);
  EXPECT_TRUE(audio->isPlaying(music.voice));
  EXPECT_TRUE(audio->isPlaying(rain.voice));
  EXPECT_TRUE(mixer->streams(music.voice));
  EXPECT_EQ(mixer->channelOf(music.voice), -1) << "music is on no channel";
  EXPECT_EQ(music.clip->backendData, nullptr) << "music keeps no decoded samples";
  const int a = mixer->channelOf(rain.voice);
  EXPECT_GE(a, 0);
  EXPECT_LT(a, MixerAudio::kAmbienceChannels);
  // A set drops repeats, so four entries mean four different channels. Its first entry is the
  // lowest, so one comparison shows that no effect took an ambience channel, nor got -1.
  std::set<int> fx;
  for (auto* e : effects) {
    EXPECT_TRUE(audio->isPlaying(e->voice));
    fx.insert(mixer->channelOf(e->voice));
  }
  EXPECT_EQ(fx.size(), 4u) << "several effects at once";
  EXPECT_GE(*fx.begin(), MixerAudio::kAmbienceChannels);
  // Passing -1 asks for the volume without changing it. MIX_MAX_VOLUME is 128, so a source volume
  // of 0.5 reads 64, and 0.25 further down reads 32.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

  music.volume = 0.25f;
  // Changing the field alone does not reach the mixer; update() carries it to the voice already
  // playing.
  audio->update(music);
  EXPECT_EQ(Mix_VolumeMusic(-1), 32);
  audio->stop(music.voice);
  EXPECT_FALSE(audio->isPlaying(music.voice));
  EXPECT_TRUE(audio->isPlaying(rain.voice));
}

TEST_F(MixerTest, MusicStartsWhereAskedLoopsWithoutEndAndStopsAfterItsPassWhenTold) {
  AudioSource& song = source("Sound/song", AudioChannel::Music, true);
  song.setTime(1.5f);
  play(song);
  EXPECT_NEAR(Mix_GetMusicPosition(nullptr), 1.5, 0.05) << "from its start time";
  // Past the end of the 2 s piece it goes on from its start.
  waitFor(0.8);
  EXPECT_TRUE(audio->isPlaying(song.voice));
  // 1.5 s plus the 0.8 s wait is 2.3 s, so in a 2 s piece the position should be near 0.3. The
  // bound of 1.0 leaves room for a slow machine.
  EXPECT_LT(Mix_GetMusicPosition(nullptr), 1.0);
  // No longer looping: this pass ends, and with it the voice.
  song.loop = false;
  audio->update(song);
  EXPECT_TRUE(audio->isPlaying(song.voice));
  bool ended = false;
  // Polls for up to about 3 s, more than one whole 2 s pass, and leaves as soon as the voice has
  // ended.
  for (int i = 0; i < 300 && !ended; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    audio->frame(0);
    ended = !audio->isPlaying(song.voice);
  }
  EXPECT_TRUE(ended);

  // A piece that does not loop plays once; a new piece replaces the one playing.
  AudioSource& once = source("Sound/blip", AudioChannel::Music);
  play(once);
  EXPECT_TRUE(audio->isPlaying(once.voice));
  waitFor(0.5);
  EXPECT_FALSE(audio->isPlaying(once.voice));
  AudioSource& a = source("Sound/song", AudioChannel::Music, true);
  AudioSource& b = source("Sound/long", AudioChannel::Music, true);
  play(a);
  // There is one music stream, so starting b must end a's voice even though a loops. This clip is
  // a WAV, which streams as music just as the Ogg does.
  play(b);
  EXPECT_FALSE(audio->isPlaying(a.voice));
  EXPECT_TRUE(audio->isPlaying(b.voice));
  EXPECT_TRUE(mixer->streams(b.voice));
}

TEST_F(MixerTest, AVoiceEndsWithItsClipAndAReusedChannelIsNotItsVoice) {
  AudioSource& blip = source("Sound/blip", AudioChannel::Ambience);
  play(blip);
  // Keeps the handle by itself, to ask about it again once other voices have used the channels.
  auto first = blip.voice;
  bool ended = false;
  for (int i = 0; i < 300 && !ended; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // No frame() call here: the end of the voice must show through isPlaying() alone.
    ended = !audio->isPlaying(first);
  }
  EXPECT_TRUE(ended);
  // Three more ambience voices on two channels: the oldest gives way.
  AudioSource& a = source("Sound/long", AudioChannel::Ambience);
  AudioSource& b = source("Sound/long", AudioChannel::Ambience);
  AudioSource& c = source("Sound/long", AudioChannel::Ambience);
  play(a);
  play(b);
  play(c);
  EXPECT_FALSE(audio->isPlaying(a.voice));
  EXPECT_TRUE(audio->isPlaying(b.voice));
  EXPECT_TRUE(audio->isPlaying(c.voice));
  // The channel that first ran on is busy again by now, so a handle that meant only a channel
  // number would wrongly report it as playing.
  EXPECT_FALSE(audio->isPlaying(first));
}

// Each start plays the right samples: a view into the one held copy where
// one will do, the rain's loop from 5 s in without a second copy.
TEST_F(MixerTest, EveryStartPlaysFromItsOwnSampleOnwards) {
  {
    // One second whose every frame says which it is: left its low 15 bits, right the rest.
    std::ofstream out(dir / "Sound/ramp.wav", std::ios::binary);
    // 44100 frames do not fit in 15 bits, hence the split over two channels. Frame 33075 is
    // written as left 307 and right 1, since 32768 + 307 = 33075.
    const std::uint32_t n = 44100;
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + n * 4);
    out.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(2), u32(44100), u32(44100 * 4), u16(4), u16(16);
    out.write("data", 4);
    u32(n * 4);
    for (std::uint32_t i = 0; i < n; ++i) u16(std::uint16_t(i & 0x7FFF)), u16(std::uint16_t(i >> 15));
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // Asks what the device really runs at. With another rate, format or channel count the samples
  // would be converted, and their values would no longer be frame numbers.
  Mix_QuerySpec(&freq, &format, &channels);
  if (freq != 44100 || format != AUDIO_S16SYS || channels != 2) GTEST_SKIP() << "the dummy device converts";
  // Puts a frame number together again from its two samples: 307 | 1 << 15 gives 33075. The index
  // counts frames, hence the step of 4 bytes.
  auto frameAt = [](const Mix_Chunk* c, Uint32 index) {
    std::uint16_t lr[2];
    std::memcpy(lr, c->abuf + index * 4, 4);
    return int(lr[0]) | int(lr[1]) << 15;
  };
  // The first frame is start * 44100. A looping play covers the whole clip, while a single one has
  // only the rest: from 0.75 s that is 44100 - 33075 = 11025 frames.
  const struct {
    float start;
    bool loop;
    int first;     // the clip frame it begins with
    Uint32 length; // frames
  } cases[] = {
      {0.5f, true, 22050, 44100},   // the first play loops part-way in: the samples turn round in place
      {0.75f, false, 33075, 11025}, // a view
      {0.25f, false, 11025, 33075}, // before the turn: a copy
      {0.0f, true, 0, 44100},
      {0.5f, true, 22050, 44100},
  };
  // The order of the cases matters, as they share one clip. Once the first has turned the samples
  // to begin at 22050, the frames from 33075 to the end still lie in one piece, but those from
  // 11025 run across the seam and need a copy.
  for (const auto& c : cases) {
    AudioSource& s = source("Sound/ramp", AudioChannel::Ambience, c.loop);
    s.setTime(c.start);
    play(s);
    const int ch = mixer->channelOf(s.voice);
    ASSERT_GE(ch, 0);
    const Mix_Chunk* playing = Mix_GetChunk(ch);
    ASSERT_NE(playing, nullptr);
    SCOPED_TRACE(testing::Message() << "from " << c.start << (c.loop ? " looping" : " once"));
    EXPECT_EQ(playing->alen, c.length * 4);
    // Looks at both ends and the middle. For the loop from 22050 the middle is the seam, (22050 +
    // 22050) % 44100 = 0, and the last frame is 22049, just before the start.
    for (Uint32 k : {0u, 1u, c.length / 2, c.length - 1})
      EXPECT_EQ(frameAt(playing, k), int((Uint32(c.first) + k) % 44100)) << "frame " << k;
    audio->stop(s.voice);
  }
}

TEST_F(MixerTest, ClipsAreDecodedOncePerClipAndReleasedWithIt) {
  AudioSource& a = source("Sound/long", AudioChannel::Effects);
  AudioSource& b = source("Sound/long", AudioChannel::Effects);
  play(a);
  play(b);
  EXPECT_EQ(a.clip->backendData, b.clip->backendData);
  // A weak pointer watches the decoded samples without keeping them alive.
  std::weak_ptr<void> decoded = a.clip->backendData;
  // a and b dangle from here on, so only decoded is looked at. The resources object still exists,
  // so this also shows that it does not hold on to the samples.
  sources.clear();  // the holders and their voices go
  EXPECT_TRUE(decoded.expired());
}

TEST(DesktopAudio, NoDeviceMeansSilenceAndOneWarning) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // Captures only what opening prints, so the newline count below is the number of warning lines.
  testing::internal::CaptureStderr();
  auto audio = openDesktopAudio();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(dynamic_cast<MixerAudio*>(audio.get()), nullptr);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("no sound"), std::string::npos) << err;
  // Playing in silence still tells what would be heard.
  AudioSource s;
  auto clip = std::make_shared<AudioClip>();
  // The length is set by hand, as no file is behind this clip. Started at time 0, it is still on
  // at 0.5 and over at 1.5.
  clip->seconds = 1.0;
  s.clip = clip;
  audio->frame(0);
  s.voice = audio->play(s, "Obj");
  audio->frame(0.5);
  EXPECT_TRUE(audio->isPlaying(s.voice));
  audio->frame(1.5);
  EXPECT_FALSE(audio->isPlaying(s.voice));
}

TEST(LateAudio, WhatPlaysBeforeTheDeviceOpensCarriesOnOnItFromWhereItHasGot) {
  // The opener waits on this gate, so the test decides when the device appears and can check the
  // silent stretch first. These locals are declared before audio because the opener refers to
  // them, and so they outlive it.
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  // A plain view of the device that LateAudio owns, set by the opener. It is read only after
  // audio.device() has returned non-null.
  RecordingAudio* device = nullptr;
  LateAudio audio([&]() -> std::unique_ptr<AudioSystem> {
    open.wait();
    auto d = std::make_unique<RecordingAudio>();
    device = d.get();
    return d;
  });
  auto clip = [](double seconds) {
    auto c = std::make_shared<AudioClip>();
    c->path = "Sound/x" + std::to_string(seconds);
    c->seconds = seconds;
    return c;
  };
  struct Case {
    const char* object;
    double length;
    AudioChannel channel;
    bool loop;
    float startAt;
    bool stop;
    float volume;
    double expectAt;  // where it goes on on the device; < 0: not at all
  };
  // Every source starts at 0 and the device comes at 7.5. Rain started 5 s in, so 5 + 7.5 = 12.5
  // wraps to 2.5 in its 10 s clip; Long reaches 2 + 7.5 = 9.5; the 1 s Blip has run out.
  const Case cases[] = {
      {"Music", 10, AudioChannel::Music, true, 0, false, 0.5f, 7.5},
      {"Rain", 10, AudioChannel::Ambience, true, 5, false, 1, 2.5},  // turned round past its end
      {"Blip", 1, AudioChannel::Effects, false, 0, false, 1, -1},    // over in silence
      {"Long", 20, AudioChannel::Effects, false, 2, false, 1, 9.5},
      {"Stopped", 20, AudioChannel::Effects, false, 0, true, 1, -1},
  };
  std::vector<AudioSource> sources(std::size(cases));
  audio.frame(0);
  for (size_t i = 0; i < sources.size(); ++i) {
    AudioSource& s = sources[i];
    s.clip = clip(cases[i].length);
    s.channel = cases[i].channel;
    s.loop = cases[i].loop;
    s.volume = cases[i].volume;
    s.setTime(cases[i].startAt);
    s.voice = audio.play(s, cases[i].object);
    if (cases[i].stop) audio.stop(s.voice);
  }
  audio.frame(7.5);
  for (size_t i = 0; i < sources.size(); ++i)
    EXPECT_EQ(audio.isPlaying(sources[i].voice), cases[i].expectAt >= 0) << cases[i].object << ", in silence";

  gate.set_value();
  // Waits up to about a second for the device. The clock stays at 7.5 on every turn, so the
  // expected positions hold however long opening takes.
  for (int i = 0; i < 500 && !audio.device(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    audio.frame(7.5);
  }
  ASSERT_NE(audio.device(), nullptr);
  for (size_t i = 0; i < sources.size(); ++i) {
    const Case& c = cases[i];
    // Finds the first start logged under the object's name, which is why the cases have different
    // names.
    auto played = std::find_if(device->log().begin(), device->log().end(),
                                [&](const auto& p) { return p.object == c.object; });
    EXPECT_EQ(audio.isPlaying(sources[i].voice), c.expectAt >= 0) << c.object << ", on the device";
    if (c.expectAt < 0) {
      EXPECT_EQ(played, device->log().end()) << c.object << " should not start again";
      continue;
    }
    ASSERT_NE(played, device->log().end()) << c.object;
    EXPECT_NEAR(played->startAt, c.expectAt, 1e-4) << c.object;
    EXPECT_EQ(played->loop, c.loop) << c.object;
    EXPECT_EQ(played->channel, c.channel) << c.object;
    EXPECT_EQ(played->volume, c.volume) << c.object;
  }
  // From now on the game talks to the device.
  sources[0].volume = 0.25f;
  audio.update(sources[0]);
  EXPECT_EQ(device->liveVolume("Music"), 0.25f);
  audio.stop(sources[0].voice);
  EXPECT_FALSE(audio.isPlaying(sources[0].voice));
  // Blip never started on the device before, so finding its clip there shows that a new play goes
  // straight to it.
  sources[2].voice = audio.play(sources[2], "Blip");
  EXPECT_EQ(device->lastClip("Blip"), sources[2].clip->path);
  EXPECT_TRUE(audio.isPlaying(sources[2].voice));
}
