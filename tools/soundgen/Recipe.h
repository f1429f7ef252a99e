#pragma once
// A parsed sound recipe: instruments, the notes they play, and how the clip
// is finished (loop, level). The language is described in docs/sound.md.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "soundgen/Dsp.h"

namespace ll::sound {

// "file:line: what is wrong"
class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value over the seconds since a note (or a scatter) began:
// "4000", or "4000>800@0.3>400@1" (to 800 in 0.3 s, then to 400 in 1 s).
struct Curve {
  struct Point {
    double time, value;
  };
  std::vector<Point> points{{0.0, 0.0}};
  bool exponential = false;  // frequencies glide evenly in pitch

  double at(double t) const;
  bool isConstant() const { return points.size() == 1; }
  double end() const { return points.back().time; }
  static Curve constant(double v) {
    Curve c;
    c.points[0].value = v;
    return c;
  }
};

enum class Wave { Sine, Triangle, Saw, Square, Fm, Noise, Pink, Brown, Pluck };

struct Envelope {
  enum class Kind { Adsr, Perc };
  Kind kind = Kind::Adsr;
  // Decay and release are times to fall by 60 dB.
  double attack = 0.005, decay = 0.3, sustain = 1.0, release = 0.08;
  bool releaseOnOff = true;  // a perc envelope without a release rings out
  double seconds(double noteSeconds) const;  // until it is below -80 dB
};

struct Filter {
  bool on = false;
  FilterMode mode = FilterMode::Low;
  Curve cutoff = Curve::constant(1000);
  bool relative = false;  // cutoff in multiples of the sounding frequency
  double q = 0.707;
};

struct Layer {
  Wave wave = Wave::Sine;
  double gain = 1.0;
  double ratio = 1.0;   // of the note's frequency
  double fixedHz = 0;   // > 0: ignores the note
  double semi = 0, detune = 0;  // semitones, cents
  int unison = 1;
  double spread = 0;  // cents between the outermost unison voices
  Curve pitch = Curve::constant(0);  // semitones over time
  bool ownEnv = false;
  Envelope env;
  Filter filter;
  double pw = 0.5;
  double mod = 1.0;                  // FM: modulator ratio to the carrier
  Curve index = Curve::constant(0);  // FM: modulation index over time
  double vibRate = 0, vibCents = 0, vibDelay = 0;
  double tremRate = 0, tremDepth = 0;
  double start = 0;
  Curve pan = Curve::constant(0);  // may sweep over the note
  double pluckDecay = 1.5, bright = 0.5;
  int line = 0;
};

struct Instrument {
  std::string name;
  std::vector<Layer> layers;
  Envelope env;
  Filter filter;
  double gain = 1.0, pan = 0, width = 0.5, spread = 0;
  double reverb = 0, delay = 0, drive = 0, velsens = 1.0;
  double humanTime = 0, humanVel = 0;
  double pitch = 60;  // what a hit "x" plays
  std::string file;
  int line = 0;
};

struct PatternNote {
  enum class Kind { Pitch, Tone, Chord, Hit };
  Kind kind = Kind::Pitch;
  double pitch = 0;  // Pitch: MIDI note number
  int tone = 1;      // Tone: 1-based index into the voiced chord
  int octave = 0;
};

// Times and lengths in whole notes.
struct PatternEvent {
  double time = 0, dur = 0, vel = 0.8;
  std::vector<PatternNote> notes;
  int line = 0;
};

struct Pattern {
  std::string name;
  std::vector<PatternEvent> events;
  double length = 0;
  std::string file;
  int line = 0;
};

struct Chord {
  std::string name;
  int root = 0;                 // pitch class
  std::vector<int> intervals;   // from the root, root first
  int bass = -1;                // pitch class after a slash
};

struct ChordSpan {
  double start = 0, length = 0;  // whole notes within the chord line
  Chord chord;
};

enum class Voicing { Close, Root, Rootless, Open };

struct Play {
  int instrument = -1, pattern = -1;
  double transpose = 0, vel = 1.0, center = 60, strum = 0, gate = 1.0, gain = 1.0, pan = 0;
  double swing = -1;  // < 0: the piece's swing
  Voicing voicing = Voicing::Close;
  int from = 1, bars = 0;  // bars 0: to the end of the section
  int line = 0;
};

struct Section {
  std::string name;
  int bars = 0;
  std::vector<ChordSpan> chords;
  double chordLength = 0;  // whole notes covered by the chord line
  std::vector<Play> plays;
  std::string file;
  int line = 0;
};

// A fixed value, a range lo..hi (uniform) or a list of choices.
struct Range {
  double lo = 0, hi = 0;
  std::vector<double> choices;
  double pick(Rng& rng) const;
};

struct NoteEvent {
  int instrument = -1;
  double at = 0, pitch = 60, dur = 0.1, vel = 0.8, pan = 0;  // dur < 0: to the end
  int line = 0;
};

struct Scatter {
  int instrument = -1;
  double from = 0, to = -1;  // to < 0: the end of the clip
  Curve rate = Curve::constant(1);  // events per second, over the time since from
  Curve amp = Curve::constant(1);   // velocity factor over the same time
  Range pitch, dur, vel, pan;
  uint64_t seed = 0;
  int line = 0;
};

enum class Kind { Effect, Music, Ambience };

struct Looping {
  enum class Mode { None, Wrap, Crossfade };
  Mode mode = Mode::None;
  double seconds = 0;  // crossfade length; wrap: the tail rendered past the end
};

// Effects peak at -3 dBFS unless that is louder than -14 LUFS; music and
// ambience are set by loudness (see "sound" in Recipe.cpp).
struct Level {
  double peakDb = -3;
  bool loudness = true;  // normalise to loudnessDb, never above peakDb
  double loudnessDb = -14;
};

struct ReverbSettings {
  double size = 0.7, damp = 0.5, width = 1.0, predelay = 0.012;
  double lowcut = 180, highcut = 7000;
};

struct DelaySettings {
  double whole = 0.375;    // in whole notes (music) when synced
  double seconds = 0;      // > 0: fixed time
  double feedback = 0.35, tone = 3500;
};

struct Recipe {
  std::string file;
  Kind kind = Kind::Effect;
  double length = 0;  // seconds (effects, ambience)
  double tempo = 90;  // quarter notes per minute
  int meterNum = 4, meterDen = 4;
  std::string key;
  double swing = 0.5;
  int swingUnit = 8;
  uint64_t seed = 1;
  Looping loop;
  Level level;
  ReverbSettings reverb;
  DelaySettings delay;
  double highpass = 25;
  std::vector<Instrument> instruments;
  std::vector<Pattern> patterns;
  std::vector<Section> sections;
  std::vector<int> form;
  std::vector<NoteEvent> notes;
  std::vector<Scatter> scatters;
  std::vector<std::filesystem::path> includes;

  double barWhole() const { return double(meterNum) / meterDen; }
  double wholeSeconds() const { return 4.0 * 60.0 / tempo; }
  int totalBars() const;
  double seconds() const;  // the clip's length
  // Where notes and scatters "to the end" stop: a crossfaded loop renders
  // on past its length so the end can fade into the start.
  double renderEnd() const;
};

// Parses recipe text; `file` names it in errors and anchors includes.
Recipe parseRecipe(std::string_view text, const std::filesystem::path& file);
Recipe loadRecipe(const std::filesystem::path& file);

// Note names ("C4" = 60, "A4" = 440 Hz, "Bb3", "F#5"); false if not one.
bool parseNoteName(std::string_view s, double& midi);
bool parseChord(std::string_view s, Chord& out);
// The chord's pitches for a voicing around a centre note, ascending.
std::vector<double> voiceChord(const Chord& chord, Voicing voicing, double center);

}  // namespace ll::sound
