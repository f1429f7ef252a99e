// The sound synthesiser: its recipe language, the notes it expands, the
// finishing of clips (levels, loops) and the numbers its report relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "soundgen/Analysis.h"
#include "soundgen/Ogg.h"
#include "soundgen/Recipe.h"
#include "soundgen/Render.h"
#include "soundgen/Wav.h"

namespace fs = std::filesystem;
using namespace ll::sound;

namespace {

Recipe parse(const std::string& text) { return parseRecipe(text, "test.sound"); }

std::string parseError(const std::string& text, const fs::path& file = "bad.sound") {
  try {
    parseRecipe(text, file);
  } catch (const RecipeError& e) {
    return e.what();
  }
  return "(no error)";
}

const char* kMusicHead =
    "sound music\n"           // 1
    "tempo 120\n"             // 2
    "meter 4/4\n"             // 3
    "key C major\n"           // 4
    "instrument keys\n"       // 5
    "  osc sine\n"            // 6
    "end\n";                  // 7

Audio sine(double hz, double amp, double seconds) {
  Audio a;
  size_t n = size_t(seconds * kRate);
  for (size_t i = 0; i < n; ++i) {
    float v = float(amp * std::sin(2 * kPi * hz * double(i) / kRate));
    a.left.push_back(v);
    a.right.push_back(v);
  }
  return a;
}

}  // namespace

TEST(SoundRecipe, BadRecipesFailWithFileAndLine) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  const std::string head = kMusicHead;
  const std::vector<Case> cases = {
      {"no kind", "length 1\n", "bad.sound:1: a recipe starts with 'sound"},
      {"unknown statement", "sound effect\nlength 1\nwobble 3\n", "bad.sound:3: unknown statement 'wobble'"},
      {"unknown option", "sound effect\nlength 1\ninstrument a\n  osc sine colour=red\nend\n",
       "bad.sound:4: unknown option 'colour'"},
      {"unclosed block", "sound effect\nlength 1\ninstrument a\n  osc sine\n", "bad.sound:3: instrument has no 'end'"},
      {"bad note", "sound effect\nlength 1\ninstrument a\n  osc sine\nend\nnote a pitch=H4\n",
       "bad.sound:6: 'H4' is not a note"},
      {"unknown instrument", "sound effect\nlength 1\ninstrument a\n  osc sine\nend\nnote b at=0\n",
       "bad.sound:6: unknown instrument 'b'"},
      {"curve step without time", "sound effect\nlength 1\ninstrument a\n  osc sine filter=lp:4000>800\nend\n",
       "bad.sound:4: '800' needs a time"},
      {"effects do not loop", "sound effect\nlength 1\nloop wrap\n", "bad.sound:3: effects do not loop"},
      {"bar too long", head + "pattern p\n  | C4:4 D4:4 E4:2. |\nend\nsection s bars=1\n  play keys p\nend\nform s\n",
       "bad.sound:9: bar 1 of pattern 'p' holds 5/4, the meter is 4/4"},
      {"bad duration", head + "pattern p\n  | C4:3 r:2 |\nend\n", "bad.sound:9: '3' is not a duration"},
      {"unknown chord", head + "section s bars=1\n  chords | Cblah |\nend\nform s\n",
       "bad.sound:9: 'Cblah' is not a chord"},
      {"chords do not divide the section",
       head + "section s bars=3\n  chords | C | G |\nend\nform s\n", "bad.sound:8: section 's' has 3 bars"},
      {"chord tones without chords", head + "section s bars=1\n  play keys | 1:1 |\nend\nform s\n",
       "bad.sound:9: pattern 's:9' plays chord tones, but the section has no chords"},
      {"unknown section in form", head + "section s bars=1\n  play keys | C4:1 |\nend\nform s t\n",
       "bad.sound:11: unknown section 't'"},
      {"music needs a form", head, "bad.sound:1: music needs a form"},
      {"music needs a tempo", "sound music\nmeter 4/4\nkey C major\ninstrument k\n  osc sine\nend\n"
                              "section s bars=1\n  play k | C4:1 |\nend\nform s\n",
       "bad.sound:1: music needs a tempo"},
      {"missing include", "sound effect\nlength 1\ninclude nowhere.inst\n", "bad.sound:3: cannot read"},
  };
  for (const auto& c : cases) {
    std::string err = parseError(c.text);
    EXPECT_NE(err.find(c.expected), std::string::npos) << c.name << ": got \"" << err << "\"";
  }
}

TEST(SoundRecipe, ErrorsInAnIncludedFileNameThatFile) {
  fs::path dir = fs::temp_directory_path() / "soundgen_test_include";
  fs::create_directories(dir);
  std::ofstream(dir / "lib.inst") << "# a library\ninstrument a\n  osc sine gain=loud\nend\n";
  std::string err = parseError("sound effect\nlength 1\ninclude lib.inst\n", dir / "main.sound");
  EXPECT_NE(err.find((dir / "lib.inst").string() + ":3: 'loud' is not a number"), std::string::npos) << err;
  fs::remove_all(dir);
}

TEST(SoundRecipe, NoteNamesChordsAndVoicings) {
  const std::map<std::string, double> notes = {{"C4", 60}, {"A4", 69}, {"Bb3", 58}, {"F#5", 78}, {"Cb4", 59}, {"C-1", 0}};
  for (const auto& [name, midi] : notes) {
    double m = -1;
    EXPECT_TRUE(parseNoteName(name, m)) << name;
    EXPECT_EQ(m, midi) << name;
  }
  double m;
  for (const char* bad : {"H4", "C", "c4", "C4x", "C10"}) EXPECT_FALSE(parseNoteName(bad, m)) << bad;

  Chord c;
  ASSERT_TRUE(parseChord("Bbmaj7", c));
  EXPECT_EQ(c.root, 10);
  EXPECT_EQ(c.intervals, (std::vector<int>{0, 4, 7, 11}));
  ASSERT_TRUE(parseChord("C/E", c));
  EXPECT_EQ(c.bass, 4);
  EXPECT_FALSE(parseChord("Cmaj8", c));
  EXPECT_FALSE(parseChord("C/H", c));

  // Close voicings stay within an octave around the centre, so a change of
  // chord moves the hands only a little.
  ASSERT_TRUE(parseChord("Fmaj7", c));
  auto v = voiceChord(c, Voicing::Close, 64);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_LT(v.back() - v.front(), 12);
  EXPECT_LE(std::fabs((v.front() + v.back()) / 2 - 64), 6);
  // Root position starts on the root nearest the centre; a slash bass takes its place.
  EXPECT_EQ(voiceChord(c, Voicing::Root, 41), (std::vector<double>{41, 45, 48, 52}));
  ASSERT_TRUE(parseChord("C/E", c));
  EXPECT_EQ(voiceChord(c, Voicing::Root, 41), (std::vector<double>{40, 48, 52, 55}));
  // Open voicings spread a ninth chord over more than an octave, no seconds at the bottom.
  ASSERT_TRUE(parseChord("Em9", c));
  auto open = voiceChord(c, Voicing::Open, 60);
  ASSERT_EQ(open.size(), 5u);
  EXPECT_GT(open.back() - open.front(), 12);
  EXPECT_GE(open[1] - open[0], 3);
  // Rootless drops the root of a seventh chord.
  ASSERT_TRUE(parseChord("Dm7", c));
  for (double n : voiceChord(c, Voicing::Rootless, 64)) EXPECT_NE(int(n) % 12, 2);
}

TEST(SoundRecipe, PatternsExpandToTimedNotes) {
  // Tempo 120: a quarter note lasts 0.5 s, a 4/4 bar 2 s.
  Recipe r = parse(std::string(kMusicHead) +
                   "pattern tune\n"
                   "  | C4:4. D4:8 E4:4 _:4 |\n"
                   "  | [C4 E4 G4]:2 A4:8t B4 C5 r:4 |\n"
                   "end\n"
                   "section s bars=4\n"
                   "  chords | C | Am7 |\n"
                   "  play keys tune\n"
                   "  play keys transpose=12 from=2 bars=1 | 1:4 2:4 3:4 c:4 |\n"
                   "end\n"
                   "form s\n");
  std::vector<Voice> v = expandVoices(r);
  std::map<int, std::vector<std::pair<double, double>>> byPitch;  // pitch -> (time, dur)
  for (const Voice& x : v) byPitch[int(x.pitch)].push_back({x.time, x.dur});

  // The tune repeats to fill the four bars.
  ASSERT_EQ(byPitch[62].size(), 2u);
  EXPECT_DOUBLE_EQ(byPitch[62][0].first, 0.75);
  EXPECT_DOUBLE_EQ(byPitch[62][0].second, 0.25);
  EXPECT_DOUBLE_EQ(byPitch[62][1].first, 4.75);
  // The hold lengthens E4 to a half note.
  EXPECT_DOUBLE_EQ(byPitch[64][0].second, 1.0);
  // Triplet eighths: three in the time of a quarter.
  std::vector<double> triplets;
  for (const Voice& x : v)
    if (std::fabs(x.dur - 1.0 / 6) < 1e-9 && x.time < 4) triplets.push_back(x.time);
  ASSERT_EQ(triplets.size(), 3u);
  EXPECT_NEAR(triplets[0], 3.0, 1e-9);
  EXPECT_NEAR(triplets[2] - triplets[0], 2.0 / 6, 1e-9);

  // Chord tones of bar 2 (Am7 around C4), an octave up, and only in that bar.
  Chord am7;
  ASSERT_TRUE(parseChord("Am7", am7));
  auto voiced = voiceChord(am7, Voicing::Close, 60);
  ASSERT_EQ(voiced.size(), 4u);
  std::vector<double> expected = {voiced[0], voiced[1], voiced[2], voiced[0], voiced[1], voiced[2], voiced[3]};
  for (double& p : expected) p += 12;
  std::vector<double> tones;
  for (const Voice& x : v) {
    if (std::fabs(x.dur - 0.5) > 1e-9) continue;  // no note of the tune lasts a quarter
    EXPECT_GE(x.time, 2.0);
    EXPECT_LT(x.time, 4.0);
    tones.push_back(x.pitch);
  }
  std::sort(expected.begin(), expected.end());
  std::sort(tones.begin(), tones.end());
  EXPECT_EQ(tones, expected);
}

TEST(SoundRecipe, SwingDelaysOnlyTheOffBeats) {
  Recipe r = parse(std::string(kMusicHead) + "swing 0.65\nsection s bars=1\n  play keys | C4:8 D4 E4 F4 G4:2 |\nend\nform s\n");
  std::vector<Voice> v = expandVoices(r);
  ASSERT_EQ(v.size(), 5u);
  EXPECT_DOUBLE_EQ(v[0].time, 0.0);
  EXPECT_NEAR(v[1].time, 0.65 * 0.5, 1e-9);  // the "and" of one
  EXPECT_NEAR(v[2].time, 0.5, 1e-9);         // beat two stays
  EXPECT_NEAR(v[1].dur, 0.35 * 0.5, 1e-9);
}

TEST(SoundRender, EffectsPeakAtTheirLevelAndEndInSilence) {
  Recipe r = parse(
      "sound effect\nlength 0.4\n"
      "instrument hit\n  env perc:0.001,0.15\n  noise white filter=bp:2000,1\nend\n"
      "note hit at=0 dur=0.1\n");
  Audio a = render(r);
  EXPECT_NEAR(a.seconds(), 0.4, 1.0 / kRate);
  Analysis an = analyse(a, false);
  // Quiet enough that the peak, not the loudness cap, sets the level.
  ASSERT_LT(an.lufs, -14.0);
  EXPECT_NEAR(an.peakDb, -3.0, 0.01);
  EXPECT_LT(std::fabs(an.dc), 1e-3);
  // The last samples are faded out, so the clip cannot end in a click.
  EXPECT_LT(std::fabs(a.left.back()), 1e-3);
  EXPECT_LT(std::fabs(a.right.back()), 1e-3);

  // A long tone hits the loudness cap before its peak reaches -3 dBFS.
  Recipe loud = parse(
      "sound effect\nlength 1\ninstrument tone\n  osc saw\nend\nnote tone at=0 dur=1 pitch=A4\n");
  Analysis la = analyse(render(loud), false);
  EXPECT_NEAR(la.lufs, -14.0, 0.1);
  EXPECT_LT(la.peakDb, -3.0);
}

TEST(SoundRender, LoopsJoinWithoutAClick) {
  // A tone rings across the end of the loop; wrapped, its tail continues
  // at the start. Cut instead (no loop), the join is a hard step.
  const std::string body =
      "tempo 120\nmeter 4/4\nkey C major\n"
      "instrument pad\n  env adsr:0.3,0.5,0.8,1.5\n  osc triangle unison=3 spread=12\nend\n"
      "section s bars=2\n  play pad | r:2 C4:2 | E4:1 |\nend\nform s\n";
  Recipe wrapped = parse("sound music\n" + body);
  Recipe cut = parse("sound music\nloop none\n" + body);
  Analysis w = analyse(render(wrapped), true);
  // A clip that stops with the tone still sounding: looped, it steps.
  Audio cutAudio = render(cut);
  cutAudio.left.back() = cutAudio.right.back() = 0.3f;
  Analysis c = analyse(cutAudio, true);
  EXPECT_LT(w.seam, 1.0);
  EXPECT_GT(c.seam, 3.0);

  // Noise beds crossfade their ends.
  Recipe rain = parse(
      "sound ambience\nlength 4\nloop crossfade 1\n"
      "instrument bed\n  noise pink filter=lp:3000,0.7\n  width 1\nend\n"
      "instrument drop\n  env perc:0.001,0.05\n  osc sine\nend\n"
      "note bed at=0 dur=end\nscatter drop from=0 to=end rate=20 pitch=C6..C7\n");
  Audio ra = render(rain);
  EXPECT_NEAR(ra.seconds(), 4.0, 1.0 / kRate);
  EXPECT_LT(analyse(ra, true).seam, 1.0);
  // The drops run on into the crossfade, so the start is as dense as the rest.
  int early = 0, late = 0;
  for (const Voice& v : expandVoices(rain)) {
    if (v.instrument != 1) continue;
    if (v.time < 1) ++early;
    if (v.time >= 4) ++late;
  }
  EXPECT_GT(early, 5);
  EXPECT_GT(late, 5);
}

TEST(SoundRender, TheSameRecipeGivesTheSameClip) {
  const std::string text =
      "sound effect\nlength 0.5\nseed 4\n"
      "instrument n\n  env perc:0.001,0.01\n  noise white\nend\n"
      "scatter n from=0 to=0.4 rate=200 vel=0.1..1 pan=-1..1\n";
  Audio a = render(parse(text)), b = render(parse(text));
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.right, b.right);
  Audio c = render(parse(text + "seed 5\n"));
  EXPECT_NE(a.left, c.left);
}

TEST(SoundAnalysis, TellsToneFromNoiseAndMeasuresLoudness) {
  Audio tone = sine(1000, 0.1, 2.0);
  Analysis t = analyse(tone, false);
  EXPECT_NEAR(t.peakDb, -20.0, 0.01);
  EXPECT_NEAR(t.lufs, -20.0, 0.5);  // BS.1770: a 1 kHz tone in both channels reads its level
  EXPECT_NEAR(t.zcr, 2000, 20);
  EXPECT_LT(t.flatness, 0.05);
  EXPECT_NEAR(t.centroid, 1000, 100);

  Audio noise;
  Rng rng(9);
  for (int i = 0; i < kRate; ++i) {
    noise.left.push_back(0.2f * rng.white());
    noise.right.push_back(0.2f * rng.white());
  }
  Analysis n = analyse(noise, false);
  EXPECT_GT(n.flatness, 0.5);
  EXPECT_GT(n.width, 0.9);  // two independent sides
  EXPECT_LT(t.width, 1e-6);
}

TEST(SoundWav, WritesSixteenBitPcmThatReadsBack) {
  fs::path file = fs::temp_directory_path() / "soundgen_test.wav";
  std::vector<int16_t> pcm = {0, 1, -1, 32767, -32767, 1234, -4321, 7};
  writeWav(file, pcm, 2, kRate);
  WavData w = readWav(file);
  EXPECT_EQ(w.channels, 2);
  EXPECT_EQ(w.rate, kRate);
  EXPECT_EQ(w.samples, pcm);
  EXPECT_EQ(fs::file_size(file), 44u + pcm.size() * 2);
  EXPECT_FALSE(fs::exists(file.string() + ".part"));
  fs::remove(file);

  int clamped = 0;
  Audio a;
  a.left = {0.5f, 1.5f};
  a.right = {-2.0f, 0.0f};
  auto out = toPcm16(a, &clamped);
  EXPECT_EQ(clamped, 2);
  EXPECT_EQ(out[2], 32767);
  EXPECT_EQ(out[1], -32767);
}

// Music and ambience ship as Ogg Vorbis: the clip keeps its exact length
// (a loop of another length would drift against its beat and click), its
// seam and its level, and sounds like what was synthesised.
TEST(SoundOgg, LongClipsEncodeToTheSameLengthLoopAndLevel) {
  const std::string music =
      "tempo 120\nmeter 4/4\nkey C major\n"
      "instrument pad\n  env adsr:0.3,0.5,0.8,1.5\n  osc triangle unison=3 spread=12\nend\n"
      "section s bars=2\n  play pad | r:2 C4:2 | E4:1 |\nend\nform s\n";
  const std::string rain =
      "length 4\nloop crossfade 1\n"
      "instrument bed\n  noise pink filter=lp:3000,0.7\n  width 1\nend\n"
      "note bed at=0 dur=end\n";
  for (const std::string& text : {"sound music\n" + music, "sound ambience\n" + rain}) {
    SCOPED_TRACE(text.substr(0, 14));
    Audio in = render(parse(text));
    std::string bytes = encodeOgg(in);
    Audio out = decodeOgg(bytes);
    ASSERT_EQ(out.frames(), in.frames());
    EXPECT_LT(double(bytes.size()), double(in.frames()) * 4 / 8) << "at most an eighth of 16-bit PCM";
    EXPECT_LT(analyse(out, true).seam, 1.0);
    EXPECT_NEAR(loudness(out), loudness(in), 0.3);
    double err = 0, sig = 0;
    for (size_t i = 0; i < in.frames(); ++i) {
      err += std::pow(double(out.left[i] - in.left[i]), 2) + std::pow(double(out.right[i] - in.right[i]), 2);
      sig += std::pow(double(in.left[i]), 2) + std::pow(double(in.right[i]), 2);
    }
    // Noise is coded by its envelope, not its waveform: only the tone is compared sample by sample.
    if (text.rfind("sound music", 0) == 0) {
      EXPECT_GT(10 * std::log10(sig / err), 15.0) << "signal to error, dB";
    }
  }
  EXPECT_THROW(decodeOgg("RIFF....WAVE"), std::runtime_error);
}

// The clips the scenes name: every one has a recipe of the right kind.
TEST(SoundRecipes, EveryClipTheGameNamesHasAFittingRecipe) {
  const fs::path root = LL_SOUND_RECIPES;
  const std::vector<std::string> effects = {
      "talkSound", "turnSound", "buttonSound", "cancleSound", "foodSound", "cookSound", "boxSound", "waterSound",
      "spiderSound", "stickerSound", "TVSound", "bookSound", "windowSound", "catSound", "lightSound", "bedSound",
      "starSound", "switchSound", "ballSound", "airplaneSound", "foodsSound", "pencilSound"};
  for (const auto& e : effects) {
    SCOPED_TRACE(e);
    Recipe r = loadRecipe(root / "SE" / (e + ".sound"));
    EXPECT_EQ(r.kind, Kind::Effect);
    EXPECT_GE(r.seconds(), 0.1);
    EXPECT_LE(r.seconds(), 1.5);
  }
  Recipe rain = loadRecipe(root / "BGS" / "rain.sound");
  EXPECT_EQ(rain.kind, Kind::Ambience);
  EXPECT_GE(rain.seconds(), 30);  // the game starts it 5 s in
  EXPECT_EQ(rain.loop.mode, Looping::Mode::Crossfade);
  for (const char* m : {"title", "room_up", "room_down", "park", "city", "forest", "seaside", "loading"}) {
    SCOPED_TRACE(m);
    Recipe r = loadRecipe(root / "BGM" / (std::string(m) + ".sound"));
    EXPECT_EQ(r.kind, Kind::Music);
    EXPECT_NE(r.loop.mode, Looping::Mode::None);
    EXPECT_GE(r.seconds(), 40);
    EXPECT_LE(r.seconds(), 90);
  }
}
