// Music, rain and effects at the stored volumes; the three sliders.
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

// Reads the volume held by the object's audio source. Both pointers are followed unchecked, so the
// path must name an object with a source in the scene now open.
float volumeOf(HeadlessGame& g, const char* path) { return g.object(path)->audio()->volume; }

class Sound : public RoomTest {};

TEST_F(Sound, AFreshInstallPlaysEverythingAtFullVolume) {
  firstStart();
  g.frames(1);
  for (const char* path : {"BackMusic", "BackSound", "AudioSound"}) EXPECT_FLOAT_EQ(volumeOf(g, path), 1.0f) << path;
  EXPECT_EQ(g.audio().lastClip("BackMusic"), "Sound/BGM/room_up");
  EXPECT_TRUE(g.object("BackMusic")->audio()->isPlaying(*g.object("BackMusic")));
}

// Long clips are Ogg Vorbis, effects WAV; either way the game knows each
// clip's length, so a voice without a sound device ends when its clip would.
TEST(SoundClips, TheLengthOfEveryKindOfClipIsKnown) {
  Resources res(Resources::defaultRoots());
  const struct {
    const char* path;
    const char* ext;
    double seconds;  // as the recipe's form and tempo make it; 0: only known to be short
  } cases[] = {
      {"Sound/BGM/title", ".ogg", 78.0},     {"Sound/BGM/loading", ".ogg", 40.0},
      {"Sound/BGM/ending0", ".ogg", 60.0},   {"Sound/BGS/rain", ".ogg", 36.0},
      {"Sound/SE/talkSound", ".wav", 0.32},
  };
  for (const auto& c : cases) {
    auto clip = res.audio(c.path);
    // Asserted rather than expected, because the next two checks read through the clip.
    ASSERT_TRUE(clip) << c.path;
    EXPECT_EQ(clip->file.extension(), c.ext) << c.path;
    EXPECT_NEAR(clip->seconds, c.seconds, 0.001) << c.path;
  }
}

TEST_F(Sound, TheRainStartsFiveSecondsInAndFollowsItsVolumeAtOnce) {
  firstStart();
  const auto& log = g.audio().log();
  // Takes the first entry of the play log for this source, so the start offset checked below is
  // that of the first play after the start.
  auto rain = std::find_if(log.begin(), log.end(), [](auto& p) { return p.object == "BackSound"; });
  ASSERT_NE(rain, log.end());
  EXPECT_EQ(rain->clip, "Sound/BGS/rain");
  EXPECT_FLOAT_EQ(rain->startAt, 5.0f);
  EXPECT_TRUE(rain->loop);
  // Written straight to the store, with no slider involved: one frame must be enough for the
  // playing voice to pick up the new value.
  g.store().setFloat("bgs", 0.0f);
  g.frames(1);
  EXPECT_FLOAT_EQ(g.audio().liveVolume("BackSound"), 0.0f);
  g.closeGameFor(1min);
  EXPECT_FLOAT_EQ(volumeOf(g, "BackSound"), 0.0f) << "the silence persists";
}

TEST_F(Sound, StoredVolumesApplyToEveryChannel) {
  firstStart();
  // Three different values, so a source that reads another one's key fails: bgm goes to BackMusic,
  // se to AudioSound, bgs to BackSound.
  restartWith([](SettingsStore& s) {
    s.setFloat("bgm", 0.25f);
    s.setFloat("se", 0.5f);
    s.setFloat("bgs", 0.75f);
  });
  g.frames(1);
  EXPECT_FLOAT_EQ(volumeOf(g, "BackMusic"), 0.25f);
  EXPECT_FLOAT_EQ(volumeOf(g, "AudioSound"), 0.5f);
  EXPECT_FLOAT_EQ(volumeOf(g, "BackSound"), 0.75f);
}

TEST_F(Sound, EffectsShareOneSourceAndCutEachOther) {
  firstStart();
  g.audio().clear();  // the home help's page turns were heard before
  g.tap("Canvas/TalkButton");
  EXPECT_EQ(g.audio().lastClip("AudioSound"), "Sound/SE/talkSound");
  // Runs the effect operation on the source itself, so the second sound needs no button.
  g.game().runOperation(*g.object("AudioSound"), "SoundEvt.play('turnSound')");
  EXPECT_EQ(g.audio().lastClip("AudioSound"), "Sound/SE/turnSound");
  // The log was emptied above, so the count covers just the two effects started here; a third play
  // on this source would make it 3 and fail.
  int playing = 0;
  for (const auto& p : g.audio().log()) playing += p.object == "AudioSound";
  EXPECT_EQ(playing, 2);
}

TEST_F(Sound, TheTitlesAmbienceVolumeIsAppliedOnceByTheFirstEffectPlayer) {
  HeadlessGame t;
  // The store is filled before the first start, because titlesets is expected to be 1 as soon as
  // the game runs and to be back at 0 once Main is reached.
  t.editStore([](SettingsStore& s) {
    s.setInt("logofirst", 99);
    s.setFloat("bgs", 0.4f);
  });
  t.start();
  EXPECT_EQ(t.store().getInt("titlesets"), 1);
  t.advance(3);
  ASSERT_EQ(t.sceneName(), "Main");
  EXPECT_EQ(t.store().getInt("titlesets"), 0);
  EXPECT_FLOAT_EQ(t.object("BackSound")->audio()->volume, 0.4f);
}

// Runs on its own scene from the test resources, with the default roots added after them, so it
// does not use the room fixture.
TEST(SoundSliders, EachSliderSetsItsSourcesAndItsKey) {
  HeadlessOptions o;
  o.firstScene = "SoundOptions";
  o.resourceRoots = {LL_TEST_RESOURCES};
  for (const auto& r : Resources::defaultRoots()) o.resourceRoots.push_back(r);
  HeadlessGame g(o);
  // Only the music has a stored value. As 0.3 differs from a fresh install's 1, the slider and the
  // source must both have read it.
  g.editStore([](SettingsStore& s) { s.setFloat("bgm", 0.3f); });
  g.start();
  EXPECT_FLOAT_EQ(g.object("Options/Music")->slider()->value, 0.3f) << "sliders start at the stored volume";
  EXPECT_FLOAT_EQ(g.object("BackMusic")->audio()->volume, 0.3f);
  g.object("Options/Rain")->slider()->set(0.0f);
  g.object("Options/Effects")->slider()->set(0.6f);
  g.frames(1);
  // The fallback of 1 matches neither expected value, so a slider that never wrote its key fails
  // here.
  EXPECT_FLOAT_EQ(g.store().getFloat("bgs", 1), 0.0f);
  EXPECT_FLOAT_EQ(g.store().getFloat("se", 1), 0.6f);
  EXPECT_FLOAT_EQ(g.object("BackSound")->audio()->volume, 0.0f) << "silenced at once";
  EXPECT_FLOAT_EQ(g.object("AudioSound")->audio()->volume, 0.6f);
}

}  // namespace
}  // namespace ll::test
