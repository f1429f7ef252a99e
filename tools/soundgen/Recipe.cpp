/*
 * Reads the text language that describes a sound and turns it into a Recipe. Text is split into
 * lines of tokens, and Parser walks them statement by statement, following includes, while
 * references between notes, plays, patterns and sections are kept as names. Once all text is read,
 * finish calls compile, which resolves the names to indices and works out pattern and chord times
 * in whole notes, since these depend on the final meter. Mistakes in a recipe end in a RecipeError
 * with file and line. The methods at the top answer questions about a finished Recipe, and
 * voiceChord turns a chord into actual notes.
 */
#include "soundgen/Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <functional>
#include <memory>
#include <numeric>
#include <set>
#include <sstream>

namespace ll::sound {

// ---------------------------------------------------------------- values

double Curve::at(double t) const {
  // Needs at least one point. Before the first point and after the last the curve holds their
  // values.
  if (t <= points.front().time) return points.front().value;
  for (size_t i = 1; i < points.size(); ++i) {
    const Point& b = points[i];
    // Earlier points were passed, so t lies between a and b and the division has a positive
    // divisor as long as the times rise, which parseCurve ensures.
    if (t < b.time) {
      const Point& a = points[i - 1];
      double f = (t - a.time) / (b.time - a.time);
      // Exponential steps move by equal ratios: halfway from 200 to 800 is 400, where a straight
      // line gives 500. An end at or below zero has no ratio, so such a step is drawn straight.
      if (exponential && a.value > 0 && b.value > 0) return a.value * std::pow(b.value / a.value, f);
      return a.value + (b.value - a.value) * f;
    }
  }
  return points.back().value;
}

// How long a note sounds, tail included. Decay and release count for four thirds of their written
// time, so a decay of 0.3 rings for 0.4 s. A percussive envelope ignores the note's length unless
// it has a release, which can only shorten it.
double Envelope::seconds(double noteSeconds) const {
  constexpr double k80 = 80.0 / 60.0;
  if (kind == Kind::Perc) {
    double ring = attack + decay * k80;
    if (releaseOnOff) ring = std::min(ring, noteSeconds + release * k80);
    return ring;
  }
  // A note shorter than its attack still lasts for the whole attack before the release starts.
  return std::max(noteSeconds, attack) + release * k80;
}

double Range::pick(Rng& rng) const {
  // A list of choices takes precedence over lo and hi. The remainder keeps the index inside the
  // list should rounding ever reach its size.
  if (!choices.empty()) return choices[size_t(rng.uniform() * double(choices.size())) % choices.size()];
  // A fixed value draws no random number, so turning a range into a single value shifts all later
  // draws from the same generator.
  if (hi == lo) return lo;
  return rng.range(lo, hi);
}

// A section counts each time the form names it. form must already hold valid indices, as it does
// after compile.
int Recipe::totalBars() const {
  int n = 0;
  for (int s : form) n += sections[size_t(s)].bars;
  return n;
}

// A crossfaded loop needs sound beyond its end to blend into its start: an ambience of 20 s with a
// crossfade of 3 s is rendered to 23 s.
double Recipe::renderEnd() const {
  return seconds() + (kind != Kind::Effect && loop.mode == Looping::Mode::Crossfade ? loop.seconds : 0);
}

double Recipe::seconds() const {
  // Music ignores length and follows its form, so the answer is right only once form, meter and
  // tempo are known.
  if (kind == Kind::Music) return totalBars() * barWhole() * wholeSeconds();
  return length;
}

// ---------------------------------------------------------- note names

bool parseNoteName(std::string_view s, double& midi) {
  static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  // Each failure returns false and leaves midi untouched, so callers can try another reading of
  // the same text.
  if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return false;
  // Semitones above C. Accidentals may stack and are not wrapped, so Cb4 falls below C4 to 59 and
  // B#4 rises to 72.
  int pc = kSteps[s[0] - 'A'];
  size_t i = 1;
  while (i < s.size() && (s[i] == '#' || s[i] == 'b')) pc += s[i++] == '#' ? 1 : -1;
  if (i >= s.size()) return false;
  int octave = 0;
  auto [p, ec] = std::from_chars(s.data() + i, s.data() + s.size(), octave);
  // The octave must use up the rest of the text; C4x is refused.
  if (ec != std::errc() || p != s.data() + s.size() || octave < -1 || octave > 9) return false;
  // Octave -1 starts at 0, so C4 is 5 * 12 + 0 = 60 and A4 is 69.
  midi = double((octave + 1) * 12 + pc);
  return true;
}

namespace {

// A chord type as semitones above the root. The order matters: voiceChord treats the first entry
// as the root and stacks the others as listed.
struct Quality {
  const char* name;
  std::vector<int> intervals;
};

const std::vector<Quality>& qualities() {
  static const std::vector<Quality> q = {
      {"", {0, 4, 7}},           {"m", {0, 3, 7}},          {"dim", {0, 3, 6}},
      {"dim7", {0, 3, 6, 9}},    {"m7b5", {0, 3, 6, 10}},   {"aug", {0, 4, 8}},
      {"sus2", {0, 2, 7}},       {"sus4", {0, 5, 7}},       {"6", {0, 4, 7, 9}},
      {"m6", {0, 3, 7, 9}},      {"69", {0, 4, 7, 9, 14}},  {"7", {0, 4, 7, 10}},
      {"maj7", {0, 4, 7, 11}},   {"m7", {0, 3, 7, 10}},     {"mmaj7", {0, 3, 7, 11}},
      {"7sus4", {0, 5, 7, 10}},  {"9", {0, 4, 7, 10, 14}},  {"maj9", {0, 4, 7, 11, 14}},
      {"m9", {0, 3, 7, 10, 14}}, {"add9", {0, 4, 7, 14}},   {"madd9", {0, 3, 7, 14}},
      {"11", {0, 7, 10, 14, 17}}, {"m11", {0, 3, 7, 10, 14, 17}}, {"13", {0, 4, 10, 14, 21}},
      {"maj13", {0, 4, 11, 14, 21}}, {"7b9", {0, 4, 7, 10, 13}}, {"9sus4", {0, 5, 7, 10, 14}},
      {"6add9", {0, 4, 7, 9, 14}},
  };
  return q;
}

// Reads a letter and at most one accidental at s[i] and moves i past them. Text may follow, so
// callers that want nothing after it compare i with the size.
bool parsePitchClass(std::string_view s, size_t& i, int& pc) {
  static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};
  if (i >= s.size() || s[i] < 'A' || s[i] > 'G') return false;
  pc = kSteps[s[i++] - 'A'];
  if (i < s.size() && (s[i] == '#' || s[i] == 'b')) pc += s[i++] == '#' ? 1 : -1;
  // Adding 12 first keeps the remainder from going negative: Cb is -1 and becomes 11, B# is 12 and
  // becomes 0.
  pc = (pc + 12) % 12;
  return true;
}

}  // namespace

// Splits root, quality and optional bass: Bbmaj7/D gives root 10, quality maj7 and bass 2. The
// result is built in a local Chord, so out changes only on success.
bool parseChord(std::string_view s, Chord& out) {
  size_t i = 0;
  Chord c;
  c.name = std::string(s);
  if (!parsePitchClass(s, i, c.root)) return false;
  std::string_view rest = s.substr(i);
  size_t slash = rest.find('/');
  std::string_view quality = rest.substr(0, slash);
  if (slash != std::string_view::npos) {
    std::string_view bass = rest.substr(slash + 1);
    size_t j = 0;
    // The bass must be a bare note name; both C/ and C/G7 are refused.
    if (!parsePitchClass(bass, j, c.bass) || j != bass.size()) return false;
  }
  for (const Quality& q : qualities()) {
    // The whole quality must match, so the order of the table does not matter and m never catches
    // m7.
    if (quality == q.name) {
      c.intervals = q.intervals;
      out = c;
      return true;
    }
  }
  return false;
}

// Returns MIDI note numbers around center. Root voicing stacks the chord as written; the other
// voicings share the search for the closest inversion, and Open then spreads the result.
std::vector<double> voiceChord(const Chord& chord, Voicing voicing, double center) {
  std::vector<int> pcs;
  for (size_t i = 0; i < chord.intervals.size(); ++i) {
    // The root is dropped only from chords of four or more notes; a triad would be left with too
    // little to be recognised.
    if (voicing == Voicing::Rootless && i == 0 && chord.intervals.size() > 3) continue;
    pcs.push_back(chord.intervals[i]);
  }
  std::vector<double> notes;
  if (voicing == Voicing::Root) {
    // Stacked as written from the root nearest the centre; a slash bass takes
    // the root's place there, with the chord stacked above it.
    auto nearCenter = [&](int pc) {
      // Gives the octave of a pitch class that lies from center - 6 up to, but not including,
      // center + 6. With center 60, G (7) lands on 55.
      double n = pc;
      while (n < center - 6) n += 12;
      while (n >= center + 6) n -= 12;
      return n;
    };
    double root = nearCenter(chord.root);
    if (chord.bass >= 0) {
      double b = nearCenter(chord.bass);
      notes.push_back(b);
      // Places the root above the bass by the distance between their pitch classes. For G/B around
      // 60 the bass is 59, the root 59 + 8 = 67, and the chord 59, 67, 71, 74.
      root = b + ((chord.root - chord.bass + 24) % 12);
      // When bass and root share a pitch class the distance is 0, so the root moves up an octave
      // to avoid doubling the bass note.
      if (root <= b) root += 12;
    }
    for (int iv : pcs) notes.push_back(root + iv);
    return notes;
  }
  // Close position: every inversion within one octave; keep the one whose
  // middle is nearest the centre, so chord changes move by small steps.
  std::vector<int> classes;
  for (int iv : pcs) {
    // Folds everything into one octave: the 14 of a ninth chord becomes a second above the root.
    // Pitch classes that coincide are kept once.
    int pc = (chord.root + iv) % 12;
    if (std::find(classes.begin(), classes.end(), pc) == classes.end()) classes.push_back(pc);
  }
  std::sort(classes.begin(), classes.end());
  double best = 1e9;
  for (size_t inv = 0; inv < classes.size(); ++inv) {
    std::vector<double> v;
    // Starting at -1 lets pitch class 0 stand as the first note. Each later note is raised by
    // octaves until it is above the one before.
    int prev = -1;
    for (size_t k = 0; k < classes.size(); ++k) {
      int pc = classes[(inv + k) % classes.size()];
      int n = pc;
      while (n <= prev) n += 12;
      v.push_back(n);
      prev = n;
    }
    double mid = (v.front() + v.back()) / 2;
    // Moves the inversion as a whole by octaves, which keeps its shape. For C major around 60 the
    // candidates are 60 64 67, 52 55 60 and 55 60 64, with middles 3.5, 4 and 0.5 away, so the
    // last one wins.
    double shift = std::round((center - mid) / 12.0) * 12.0;
    for (double& n : v) n += shift;
    double d = std::fabs((v.front() + v.back()) / 2 - center);
    // The small margin makes equal distances keep the earlier inversion instead of letting
    // rounding decide.
    if (d < best - 1e-9) {
      best = d;
      notes = v;
    }
  }
  if (voicing == Voicing::Open && notes.size() >= 3) {
    // Drop-2: the second note from the top goes down an octave; with five
    // or more notes the fourth goes too, so ninths do not huddle in seconds.
    const size_t n = notes.size();
    // 55 60 64 becomes 48 55 64. The lowered note can pass those below it, so the list is sorted
    // again to stay in rising order.
    notes[n - 2] -= 12;
    if (n >= 5) notes[n - 4] -= 12;
    std::sort(notes.begin(), notes.end());
  }
  return notes;
}

// --------------------------------------------------------------- parser

namespace {

// One source line that holds at least one token. Parsed data and error messages point back to it,
// so it must live as long as the parsing.
struct Line {
  std::string file;
  int number = 0;
  std::vector<std::string> tokens;
};

// Throws and never returns, which is why functions that return a value may end in a call to it.
[[noreturn]] void fail(const Line& l, const std::string& msg) {
  throw RecipeError(l.file + ":" + std::to_string(l.number) + ": " + msg);
}

// Splits at white space and around bar lines, so C4:8|D4 gives C4:8, | and D4. A line with only a
// comment gives no tokens and disappears.
std::vector<std::string> tokenize(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string t;
  while (in >> t) {
    if (t[0] == '#') break;  // a comment; '#' inside a token is a sharp
    // Bar lines stand alone even when written against a note.
    size_t start = 0;
    // Runs one step past the end so that the last piece is stored too. Empty pieces are dropped,
    // so || yields just two bar lines.
    for (size_t i = 0; i <= t.size(); ++i) {
      if (i == t.size() || t[i] == '|') {
        if (i > start) out.push_back(t.substr(start, i - start));
        if (i < t.size()) out.push_back("|");
        start = i + 1;
      }
    }
  }
  return out;
}

// Accepts only text that is a finite number from start to end. from_chars does not depend on the
// locale but refuses a leading plus, so that is taken off first.
bool number(std::string_view s, double& v) {
  if (s.empty()) return false;
  if (s[0] == '+') s.remove_prefix(1);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}

bool endsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Options written key=value after the positional words of a line.
struct Args {
  const Line* line = nullptr;
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;
  // Filled by get, although get is const, so that done can tell which options nobody asked for.
  mutable std::set<std::string> used;

  Args(const Line& l, size_t first) : line(&l) {
    for (size_t i = first; i < l.tokens.size(); ++i) {
      const std::string& t = l.tokens[i];
      // Splits at the first equals sign, so a value may itself contain one.
      size_t eq = t.find('=');
      if (eq == std::string::npos) {
        if (!options.empty()) fail(l, "'" + t + "' must come before the key=value options");
        positional.push_back(t);
      } else {
        std::string k = t.substr(0, eq);
        if (k.empty() || eq + 1 == t.size()) fail(l, "'" + t + "' needs a key and a value");
        if (!options.emplace(k, t.substr(eq + 1)).second) fail(l, "'" + k + "' is given twice");
      }
    }
  }
  // Returns null when the option is absent. A key counts as known because it was asked for here,
  // so every option a statement supports has to be read through get before done is called.
  const std::string* get(const std::string& k) const {
    auto it = options.find(k);
    if (it == options.end()) return nullptr;
    used.insert(k);
    return &it->second;
  }
  void expectPositional(size_t n, const char* what) const {
    if (positional.size() != n) fail(*line, std::string("expected ") + what);
  }
  // Turns options that were not read into errors, which catches misspelt keys. Call it after the
  // last get.
  void done() const {
    for (const auto& [k, v] : options)
      if (!used.count(k)) fail(*line, "unknown option '" + k + "'");
  }
};

double parseNumber(const Line& l, std::string_view s, const char* what) {
  double v;
  if (!number(s, v)) fail(l, std::string("'") + std::string(s) + "' is not a number (" + what + ")");
  return v;
}

// Seconds: "0.3", "300ms", "0.3s".
double parseTime(const Line& l, std::string_view s) {
  double scale = 1;
  // ms is tested first, because 300ms also ends in s and would leave the unreadable 300m.
  if (endsWith(s, "ms")) {
    s.remove_suffix(2);
    scale = 0.001;
  } else if (endsWith(s, "s")) {
    s.remove_suffix(1);
  }
  double v = parseNumber(l, s, "a time in seconds") * scale;
  if (v < 0) fail(l, "a time cannot be negative");
  return v;
}

// A gain: linear "0.5" or decibels "-6db".
double parseGain(const Line& l, std::string_view s) {
  // Decibels become a linear factor: -6db is 10 to the power -0.3, about 0.5. The sign is free
  // here, while a linear gain below 0 is refused.
  if (endsWith(s, "db")) {
    s.remove_suffix(2);
    return std::pow(10.0, parseNumber(l, s, "decibels") / 20.0);
  }
  double v = parseNumber(l, s, "a gain");
  if (v < 0) fail(l, "a gain cannot be negative");
  return v;
}

// Unlike parseGain this keeps the value in decibels; the suffix is optional and changes nothing.
double parseDb(const Line& l, std::string_view s) {
  if (endsWith(s, "db")) s.remove_suffix(2);
  return parseNumber(l, s, "decibels");
}

// Hertz: "440", "2.5k", "440hz"; "3x" is three times the sounding frequency.
double parseFreq(const Line& l, std::string_view s, bool& relative, bool allowRelative) {
  relative = false;
  double scale = 1;
  if (endsWith(s, "hz")) {
    s.remove_suffix(2);
  } else if (endsWith(s, "k")) {
    s.remove_suffix(1);
    scale = 1000;
  } else if (endsWith(s, "x")) {
    // Only filter cutoffs pass allowRelative; elsewhere there is no code path that would carry the
    // flag on.
    if (!allowRelative) fail(l, "a relative frequency ('x') is not allowed here");
    s.remove_suffix(1);
    relative = true;
  }
  double v = parseNumber(l, s, "a frequency") * scale;
  if (v <= 0) fail(l, "a frequency must be above 0");
  return v;
}

enum class Unit { Plain, Gain, Freq, Time, Semis };

// A null relative means that the caller cannot handle multiples of the note's frequency, so
// parseFreq then rejects the x suffix.
double parseUnit(const Line& l, std::string_view s, Unit u, bool* relative = nullptr) {
  switch (u) {
    case Unit::Gain: return parseGain(l, s);
    case Unit::Time: return parseTime(l, s);
    case Unit::Freq: {
      bool rel = false;
      double v = parseFreq(l, s, rel, relative != nullptr);
      if (relative) *relative = rel;
      return v;
    }
    case Unit::Semis:
    case Unit::Plain: return parseNumber(l, s, "a value");
  }
  return 0;
}

Curve parseCurve(const Line& l, std::string_view s, Unit u, bool* relative = nullptr) {
  Curve c;
  c.exponential = u == Unit::Freq;
  c.points.clear();
  double t = 0;
  bool first = true, rel0 = false;
  size_t start = 0;
  // The test includes the end of the text, so an empty value or a trailing > reaches the check for
  // an empty step instead of being passed over.
  while (start <= s.size()) {
    size_t gt = s.find('>', start);
    std::string_view part = s.substr(start, gt == std::string_view::npos ? std::string_view::npos : gt - start);
    if (part.empty()) fail(l, "'" + std::string(s) + "' has an empty step");
    std::string_view value = part;
    if (!first) {
      size_t at = part.find('@');
      if (at == std::string_view::npos)
        fail(l, "'" + std::string(part) + "' needs a time: value@seconds");
      value = part.substr(0, at);
      double dt = parseTime(l, part.substr(at + 1));
      // Steps of no length would give two points the same time and make Curve::at divide by zero.
      if (dt <= 0) fail(l, "a curve step needs a time above 0");
      t += dt;
    } else if (part.find('@') != std::string_view::npos) {
      fail(l, "the first value of '" + std::string(s) + "' takes no time");
    }
    bool rel = false;
    double v = parseUnit(l, value, u, relative ? &rel : nullptr);
    if (first) rel0 = rel;
    else if (rel != rel0) fail(l, "'" + std::string(s) + "' mixes relative and absolute frequencies");
    c.points.push_back({t, v});
    first = false;
    if (gt == std::string_view::npos) break;
    start = gt + 1;
  }
  if (relative) *relative = rel0;
  return c;
}

// Returns at least one piece and keeps empty ones. Callers may read the first without a check, and
// the number parsers reject an empty piece with a message.
std::vector<std::string_view> splitComma(std::string_view s) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    size_t c = s.find(',', start);
    out.push_back(s.substr(start, c == std::string_view::npos ? std::string_view::npos : c - start));
    if (c == std::string_view::npos) break;
    start = c + 1;
  }
  return out;
}

// adsr takes times around a sustain gain; perc takes attack and decay only. A third perc value
// makes the end of the note matter: perc:0.001,0.5,0.1 is cut short by a 0.1 s release,
// perc:0.001,0.5 rings on.
Envelope parseEnvelope(const Line& l, std::string_view s) {
  size_t colon = s.find(':');
  if (colon == std::string_view::npos) fail(l, "an envelope is adsr:A,D,S,R or perc:A,D[,R]");
  std::string_view kind = s.substr(0, colon);
  auto parts = splitComma(s.substr(colon + 1));
  Envelope e;
  if (kind == "adsr") {
    if (parts.size() != 4) fail(l, "adsr takes four values: attack,decay,sustain,release");
    e.kind = Envelope::Kind::Adsr;
    e.attack = parseTime(l, parts[0]);
    e.decay = parseTime(l, parts[1]);
    e.sustain = parseGain(l, parts[2]);
    e.release = parseTime(l, parts[3]);
    if (e.sustain > 1) fail(l, "a sustain level above 1");
  } else if (kind == "perc") {
    if (parts.size() != 2 && parts.size() != 3) fail(l, "perc takes attack,decay[,release]");
    e.kind = Envelope::Kind::Perc;
    e.attack = parseTime(l, parts[0]);
    e.decay = parseTime(l, parts[1]);
    e.sustain = 0;
    e.releaseOnOff = parts.size() == 3;
    if (e.releaseOnOff) e.release = parseTime(l, parts[2]);
  } else {
    fail(l, "unknown envelope '" + std::string(kind) + "' (adsr or perc)");
  }
  if (e.decay <= 0 && e.kind == Envelope::Kind::Perc) fail(l, "a perc decay must be above 0");
  // Keeps the release from being zero, whatever was written, so a note never stops within a single
  // sample.
  e.release = std::max(e.release, 0.002);
  return e;
}

Filter parseFilter(const Line& l, std::string_view s) {
  size_t colon = s.find(':');
  if (colon == std::string_view::npos) fail(l, "a filter is lp|hp|bp|notch:cutoff[,q]");
  std::string_view mode = s.substr(0, colon);
  Filter f;
  f.on = true;
  if (mode == "lp") f.mode = FilterMode::Low;
  else if (mode == "hp") f.mode = FilterMode::High;
  else if (mode == "bp") f.mode = FilterMode::Band;
  else if (mode == "notch") f.mode = FilterMode::Notch;
  else fail(l, "unknown filter '" + std::string(mode) + "' (lp, hp, bp, notch)");
  auto parts = splitComma(s.substr(colon + 1));
  if (parts.size() > 2) fail(l, "a filter takes a cutoff and a q");
  f.cutoff = parseCurve(l, parts[0], Unit::Freq, &f.relative);
  if (parts.size() == 2) {
    f.q = parseNumber(l, parts[1], "a filter q");
    if (f.q < 0.1 || f.q > 40) fail(l, "a filter q between 0.1 and 40");
  }
  return f;
}

double parseNote(const Line& l, std::string_view s) {
  double m;
  // Names are tried first, then a frequency, which may fall between keys: 440hz gives 69 and 880hz
  // gives 81.
  if (parseNoteName(s, m)) return m;
  if (endsWith(s, "hz")) {
    bool rel;
    double hz = parseFreq(l, s, rel, false);
    return 69 + 12 * std::log2(hz / 440.0);
  }
  fail(l, "'" + std::string(s) + "' is not a note (C4, F#3, Bb5 or 440hz)");
}

// A Range of notes, times or plain numbers: "a", "a..b" or "a,b,c".
Range parseRange(const Line& l, std::string_view s, const std::function<double(std::string_view)>& one) {
  Range r;
  // Two dots are looked for before commas, so 0.1..0.5 is a span although both ends contain a dot
  // of their own.
  size_t dots = s.find("..");
  if (dots != std::string_view::npos) {
    r.lo = one(s.substr(0, dots));
    r.hi = one(s.substr(dots + 2));
    if (r.hi < r.lo) fail(l, "a range must go from low to high");
  } else if (s.find(',') != std::string_view::npos) {
    // Repeats are kept, and Range::pick chooses by position, so C4,C4,G4 picks C4 two times out of
    // three.
    for (auto part : splitComma(s)) r.choices.push_back(one(part));
  } else {
    r.lo = r.hi = one(s);
  }
  return r;
}

// Both parts may be any positive number; 3/16 gives 0.1875, which callers read as a share of a
// whole note.
double parseFraction(const Line& l, std::string_view s) {
  size_t slash = s.find('/');
  if (slash == std::string_view::npos) fail(l, "'" + std::string(s) + "' is not a fraction like 3/16");
  double a = parseNumber(l, s.substr(0, slash), "a numerator");
  double b = parseNumber(l, s.substr(slash + 1), "a denominator");
  if (a <= 0 || b <= 0) fail(l, "a fraction must be above 0");
  return a / b;
}

// Steps per whole note of a step pattern.
int parseGrid(const Line& l, std::string_view s) {
  double n = parseNumber(l, s, "steps per whole note");
  if (n != 4 && n != 8 && n != 12 && n != 16 && n != 24 && n != 32) fail(l, "grid is 4, 8, 12, 16, 24 or 32");
  return int(n);
}

// ------------------------------------------------------------ builder

struct RawPattern {
  Pattern pattern;
  // 0 means that the tokens are notes with durations; any other value means rows of equal steps,
  // this many to a whole note.
  int grid = 0;
  // The raw tokens wait here until compilePattern knows the meter, each with its line for
  // messages.
  std::vector<std::pair<const Line*, std::string>> tokens;
};

// A play whose instrument and pattern are still names, because either may be defined further down
// or in another file.
struct RawPlay {
  Play play;
  std::string instrument, pattern;
  const Line* line = nullptr;
};

struct RawSection {
  Section section;
  // Chord names and bar lines in the order written, across all chords lines of the section.
  std::vector<std::pair<const Line*, std::string>> chordTokens;
  std::vector<RawPlay> plays;
  const Line* line = nullptr;
};

// The instrument name of a note or scatter. Entries run parallel to the notes or scatters of the
// Recipe, so both lists must grow together.
struct RawRef {
  std::string instrument;
  const Line* line = nullptr;
};

// Works in two phases: readFile and readText collect statements, and finish then checks and links
// them. One Parser fills one Recipe, which it borrows.
class Parser {
 public:
  explicit Parser(Recipe& r) : r_(r) {}

  // from is the include line that asked for this file, so an unreadable include is reported where
  // it was written.
  void readFile(const std::filesystem::path& path, int depth, const Line* from) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      if (from) fail(*from, "cannot read '" + path.string() + "'");
      throw RecipeError(path.string() + ": cannot read the file");
    }
    std::stringstream ss;
    ss << in.rdbuf();
    readText(ss.str(), path, depth);
  }

  void readText(std::string_view text, const std::filesystem::path& path, int depth) {
    // Only the lines of this text. Includes append to lines_ as well, but a block has to close in
    // the file that opened it.
    std::vector<const Line*> mine;
    int n = 0;
    size_t start = 0;
    while (start <= text.size()) {
      size_t nl = text.find('\n', start);
      std::string raw(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
      // Blank and comment lines count too, so numbers in messages match an editor's.
      ++n;
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      auto tokens = tokenize(raw);
      if (!tokens.empty()) {
        // Each line has its own allocation, because pointers to it are kept while lines_ grows,
        // also during nested includes.
        lines_.push_back(std::make_unique<Line>(Line{path.string(), n, std::move(tokens)}));
        mine.push_back(lines_.back().get());
      }
      if (nl == std::string_view::npos) break;
      start = nl + 1;
    }
    // The whole text is split before any statement runs, as blocks look ahead for their end.
    // statement returns the last line it used and the loop steps past it.
    for (size_t i = 0; i < mine.size(); ++i) i = statement(mine, i, path, depth);
  }

  // Call once, after all text is read; only then can names be looked up and missing parts be
  // noticed.
  void finish(const std::string& file) {
    if (!sawKind_) throw RecipeError(file + ":1: a recipe starts with 'sound effect|music|ambience'");
    compile(file);
  }

 private:
  Recipe& r_;
  // Owns all lines of all files for the life of the parser; the pointers in the lists below lead
  // here.
  std::vector<std::unique_ptr<Line>> lines_;
  bool sawKind_ = false;
  std::vector<RawPattern> patterns_;
  std::vector<RawSection> sections_;
  std::vector<std::pair<std::string, const Line*>> formNames_;
  std::vector<RawRef> noteRefs_, scatterRefs_;
  // The sound line of a music recipe, blamed for things that are missing and so have no line of
  // their own.
  const Line* musicLine_ = nullptr;
  bool sawTempo_ = false, sawKey_ = false;

  // Parses the statement at lines[i]; returns the index of its last line.
  size_t statement(const std::vector<const Line*>& lines, size_t i, const std::filesystem::path& path, int depth) {
    const Line& l = *lines[i];
    const std::string& word = l.tokens[0];
    if (word == "sound") {
      if (depth > 0) fail(l, "an included file cannot say what the sound is");
      if (sawKind_) fail(l, "'sound' is given twice");
      Args a(l, 1);
      a.expectPositional(1, "sound effect|music|ambience");
      a.done();
      const std::string& k = a.positional[0];
      if (k == "effect") r_.kind = Kind::Effect;
      else if (k == "music") r_.kind = Kind::Music;
      else if (k == "ambience") r_.kind = Kind::Ambience;
      else fail(l, "unknown sound kind '" + k + "' (effect, music, ambience)");
      // The kind brings its own level and loop. Since the sound line comes first, later level and
      // loop lines override these values.
      if (r_.kind == Kind::Music) {
        r_.level = Level{-1, true, -20};
        r_.loop = {Looping::Mode::Wrap, 0};
        musicLine_ = &l;
      } else if (r_.kind == Kind::Ambience) {
        r_.level = Level{-3, true, -26};
        r_.loop = {Looping::Mode::Crossfade, 3};
      }
      sawKind_ = true;
      return i;
    }
    // Checked at the top level only: an included file is reached through an include line that has
    // already passed this test.
    if (!sawKind_ && depth == 0) fail(l, "a recipe starts with 'sound effect|music|ambience'");
    if (word == "include") {
      Args a(l, 1);
      a.expectPositional(1, "include PATH");
      a.done();
      // This limit also ends a file that includes itself, directly or in a circle.
      if (depth > 8) fail(l, "includes nest too deeply");
      // Paths count from the folder of the including file, not from the working directory.
      std::filesystem::path inc = path.parent_path() / a.positional[0];
      r_.includes.push_back(inc);
      readFile(inc, depth + 1, &l);
      return i;
    }
    if (word == "instrument") return instrument(lines, i);
    if (word == "pattern") return pattern(lines, i);
    if (word == "section") return section(lines, i);
    if (word == "end") fail(l, "'end' without a block to close");
    // Whatever is not a block or an include is taken as a one-line statement, and header reports
    // unknown words.
    header(l);
    return i;
  }

  // Hands each line after the opening one to the callback and returns the index of the closing
  // end. Blocks do not nest: the first end closes, and a block opened inside reaches the callback
  // as an unknown line.
  template <typename F>
  size_t block(const std::vector<const Line*>& lines, size_t i, const char* what, F&& each) {
    for (size_t j = i + 1; j < lines.size(); ++j) {
      const Line& l = *lines[j];
      if (l.tokens[0] == "end") {
        if (l.tokens.size() > 1) fail(l, "'end' stands alone");
        return j;
      }
      each(l);
    }
    fail(*lines[i], std::string(what) + " has no 'end'");
  }

  void requireMusic(const Line& l) {
    if (r_.kind != Kind::Music) fail(l, "'" + l.tokens[0] + "' belongs to music only");
  }

  // Handles the statements that fit on one line. Each branch stores its values directly in the
  // Recipe, so a repeated setting replaces the earlier one, and the shared done at the bottom
  // rejects options the branch did not read.
  void header(const Line& l) {
    const std::string& w = l.tokens[0];
    Args a(l, 1);
    if (w == "length") {
      if (r_.kind == Kind::Music) fail(l, "music takes its length from its form");
      a.expectPositional(1, "length SECONDS");
      r_.length = parseTime(l, a.positional[0]);
      if (r_.length <= 0 || r_.length > 600) fail(l, "a length between 0 and 600 seconds");
    } else if (w == "tempo") {
      requireMusic(l);
      a.expectPositional(1, "tempo BPM");
      r_.tempo = parseNumber(l, a.positional[0], "quarter notes a minute");
      if (r_.tempo < 20 || r_.tempo > 300) fail(l, "a tempo between 20 and 300");
      sawTempo_ = true;
    } else if (w == "meter") {
      requireMusic(l);
      a.expectPositional(1, "meter N/D");
      const std::string& m = a.positional[0];
      size_t slash = m.find('/');
      if (slash == std::string::npos) fail(l, "a meter is written like 4/4 or 6/8");
      double n = parseNumber(l, m.substr(0, slash), "beats"), d = parseNumber(l, m.substr(slash + 1), "beat");
      // The lower number must be a power of two from 2 to 16, the upper a whole number from 1 to
      // 16.
      if (n < 1 || n > 16 || n != std::floor(n) || (d != 2 && d != 4 && d != 8 && d != 16))
        fail(l, "a meter like 3/4, 4/4 or 6/8");
      r_.meterNum = int(n);
      r_.meterDen = int(d);
    } else if (w == "key") {
      requireMusic(l);
      a.expectPositional(2, "key ROOT MODE (e.g. key F major)");
      static const std::set<std::string> modes = {"major", "minor", "dorian", "mixolydian", "lydian", "phrygian"};
      size_t idx = 0;
      int pc;
      // parsePitchClass stops after the note, so comparing idx with the size rejects names like
      // Fx.
      if (!parsePitchClass(a.positional[0], idx, pc) || idx != a.positional[0].size())
        fail(l, "'" + a.positional[0] + "' is not a key note");
      if (!modes.count(a.positional[1])) fail(l, "unknown mode '" + a.positional[1] + "'");
      // Kept as text; nothing in this parser checks notes or chords against the key.
      r_.key = a.positional[0] + " " + a.positional[1];
      sawKey_ = true;
    } else if (w == "swing") {
      requireMusic(l);
      a.expectPositional(1, "swing RATIO [unit=8|16]");
      r_.swing = parseNumber(l, a.positional[0], "a swing ratio");
      if (r_.swing < 0.5 || r_.swing > 0.75) fail(l, "a swing ratio between 0.5 (straight) and 0.75");
      if (auto u = a.get("unit")) {
        if (*u == "8") r_.swingUnit = 8;
        else if (*u == "16") r_.swingUnit = 16;
        else fail(l, "a swing unit is 8 or 16");
      }
    } else if (w == "seed") {
      a.expectPositional(1, "seed N");
      double s = parseNumber(l, a.positional[0], "a seed");
      if (s < 0 || s != std::floor(s)) fail(l, "a seed is a whole number");
      r_.seed = uint64_t(s);
    } else if (w == "level") {
      a.expectPositional(0, "level peak=DB [loudness=DB]");
      if (auto p = a.get("peak")) r_.level.peakDb = parseDb(l, *p);
      // A level line without loudness= drops the loudness target that the kind had set: music with
      // only level peak=-3 is no longer matched to -20.
      r_.level.loudness = false;
      if (auto p = a.get("loudness")) {
        r_.level.loudness = true;
        r_.level.loudnessDb = parseDb(l, *p);
      }
      if (r_.level.peakDb > 0) fail(l, "a peak above 0 dB would clip");
    } else if (w == "loop") {
      if (r_.kind == Kind::Effect) fail(l, "effects do not loop");
      if (a.positional.empty()) fail(l, "loop wrap [tail=S] | loop crossfade SECONDS | loop none");
      const std::string& m = a.positional[0];
      if (m == "wrap") {
        a.expectPositional(1, "loop wrap [tail=S]");
        r_.loop = {Looping::Mode::Wrap, 0};
        if (auto t = a.get("tail")) r_.loop.seconds = parseTime(l, *t);
      } else if (m == "crossfade") {
        a.expectPositional(2, "loop crossfade SECONDS");
        r_.loop = {Looping::Mode::Crossfade, parseTime(l, a.positional[1])};
        if (r_.loop.seconds < 0.05) fail(l, "a crossfade of at least 0.05 s");
      } else if (m == "none") {
        a.expectPositional(1, "loop none");
        r_.loop = {Looping::Mode::None, 0};
      } else {
        fail(l, "unknown loop '" + m + "' (wrap, crossfade, none)");
      }
    } else if (w == "reverb") {
      a.expectPositional(0, "reverb size= damp= width= predelay= lowcut= highcut=");
      // These frequencies have no note to relate to, so the x suffix is refused and rel is not
      // looked at.
      bool rel;
      if (auto v = a.get("size")) r_.reverb.size = parseNumber(l, *v, "a room size 0..1");
      if (auto v = a.get("damp")) r_.reverb.damp = parseNumber(l, *v, "a damping 0..1");
      if (auto v = a.get("width")) r_.reverb.width = parseNumber(l, *v, "a width 0..1");
      if (auto v = a.get("predelay")) r_.reverb.predelay = parseTime(l, *v);
      if (auto v = a.get("lowcut")) r_.reverb.lowcut = parseFreq(l, *v, rel, false);
      if (auto v = a.get("highcut")) r_.reverb.highcut = parseFreq(l, *v, rel, false);
      for (double v : {r_.reverb.size, r_.reverb.damp, r_.reverb.width})
        if (v < 0 || v > 1) fail(l, "size, damp and width lie between 0 and 1");
      if (r_.reverb.predelay > 0.5) fail(l, "a predelay of at most 0.5 s");
    } else if (w == "delay") {
      a.expectPositional(0, "delay time=3/16|0.3s feedback= tone=");
      if (auto v = a.get("time")) {
        if (v->find('/') != std::string::npos) {
          // A note value needs a tempo, so only music may use it: time=3/16 is stored as 0.1875 of
          // a whole note, and the time in seconds is cleared.
          requireMusic(l);
          r_.delay.whole = parseFraction(l, *v);
          r_.delay.seconds = 0;
        } else {
          r_.delay.seconds = parseTime(l, *v);
          if (r_.delay.seconds <= 0 || r_.delay.seconds > 4) fail(l, "a delay time of at most 4 s");
        }
      }
      bool rel;
      if (auto v = a.get("feedback")) r_.delay.feedback = parseNumber(l, *v, "a feedback 0..0.95");
      if (auto v = a.get("tone")) r_.delay.tone = parseFreq(l, *v, rel, false);
      if (r_.delay.feedback < 0 || r_.delay.feedback > 0.95) fail(l, "a feedback between 0 and 0.95");
    } else if (w == "highpass") {
      a.expectPositional(1, "highpass HZ");
      bool rel;
      r_.highpass = parseFreq(l, a.positional[0], rel, false);
    } else if (w == "form") {
      requireMusic(l);
      if (a.positional.empty()) fail(l, "form SECTION...");
      // Several form lines add up to one order. The names are looked up in compile, so sections
      // may follow the form.
      for (const auto& s : a.positional) formNames_.push_back({s, &l});
    } else if (w == "note") {
      a.expectPositional(1, "note INSTRUMENT at= pitch= dur= vel= pan=");
      NoteEvent e;
      e.line = l.number;
      if (auto v = a.get("at")) e.at = parseTime(l, *v);
      if (auto v = a.get("pitch")) e.pitch = parseNote(l, *v);
      // -1 stands for a note that lasts to the end of the sound; written times cannot be negative,
      // so the two do not clash.
      if (auto v = a.get("dur")) e.dur = *v == "end" ? -1 : parseTime(l, *v);
      if (auto v = a.get("vel")) e.vel = parseNumber(l, *v, "a velocity 0..1");
      if (auto v = a.get("pan")) e.pan = parseNumber(l, *v, "a pan -1..1");
      if (e.vel < 0 || e.vel > 1.5) fail(l, "a velocity between 0 and 1.5");
      if (e.pan < -1 || e.pan > 1) fail(l, "a pan between -1 and 1");
      r_.notes.push_back(e);
      // Pushed together with the note itself, because compile matches the two lists by index.
      noteRefs_.push_back({a.positional[0], &l});
    } else if (w == "scatter") {
      a.expectPositional(1, "scatter INSTRUMENT from= to= rate= pitch= dur= vel= pan= amp= seed=");
      Scatter s;
      s.line = l.number;
      // Equal ends make each of these a fixed value until an option replaces it.
      s.pitch.lo = s.pitch.hi = 60;
      s.dur.lo = s.dur.hi = 0.1;
      s.vel.lo = s.vel.hi = 0.8;
      if (auto v = a.get("from")) s.from = parseTime(l, *v);
      if (auto v = a.get("to")) s.to = *v == "end" ? -1 : parseTime(l, *v);
      if (auto v = a.get("rate")) s.rate = parseCurve(l, *v, Unit::Plain);
      else fail(l, "a scatter needs a rate (events per second)");
      if (auto v = a.get("amp")) s.amp = parseCurve(l, *v, Unit::Plain);
      auto note = [&](std::string_view x) { return parseNote(l, x); };
      auto time = [&](std::string_view x) { return parseTime(l, x); };
      auto plain = [&](std::string_view x) { return parseNumber(l, x, "a value"); };
      if (auto v = a.get("pitch")) s.pitch = parseRange(l, *v, note);
      if (auto v = a.get("dur")) s.dur = parseRange(l, *v, time);
      if (auto v = a.get("vel")) s.vel = parseRange(l, *v, plain);
      if (auto v = a.get("pan")) s.pan = parseRange(l, *v, plain);
      if (auto v = a.get("seed")) s.seed = uint64_t(std::max(0.0, parseNumber(l, *v, "a seed")));
      // Checking the points is enough: between two of them the curve never leaves their range.
      for (const auto& p : s.rate.points)
        if (p.value < 0 || p.value > 5000) fail(l, "a rate between 0 and 5000 events a second");
      if (s.to >= 0 && s.to <= s.from) fail(l, "a scatter must end after it starts");
      // The position among the scatters is mixed in, so two scatters with the same seed do not
      // fire in step. Reordering scatter lines therefore changes how they sound.
      s.seed = mixSeed(s.seed, uint64_t(r_.scatters.size()) + 1);
      r_.scatters.push_back(s);
      scatterRefs_.push_back({a.positional[0], &l});
    } else {
      fail(l, "unknown statement '" + w + "'");
    }
    a.done();
  }

  // ---- instruments

  size_t instrument(const std::vector<const Line*>& lines, size_t i) {
    const Line& head = *lines[i];
    Args ha(head, 1);
    ha.expectPositional(1, "instrument NAME");
    ha.done();
    Instrument ins;
    ins.name = ha.positional[0];
    ins.file = head.file;
    ins.line = head.number;
    // The list is shared by all files, so a name from an include clashes as well.
    for (const auto& other : r_.instruments)
      if (other.name == ins.name) fail(head, "instrument '" + ins.name + "' is defined twice");
    size_t end = block(lines, i, "instrument", [&](const Line& l) { instrumentLine(ins, l); });
    // Settings alone make no sound; at least one osc, noise or pluck line is required.
    if (ins.layers.empty()) fail(head, "instrument '" + ins.name + "' has no sound (osc, noise or pluck)");
    r_.instruments.push_back(std::move(ins));
    return end;
  }

  void instrumentLine(Instrument& ins, const Line& l) {
    const std::string& w = l.tokens[0];
    // These lines add up, each giving the instrument one more layer, while the settings below
    // replace their earlier value.
    if (w == "osc" || w == "noise" || w == "pluck") {
      ins.layers.push_back(layer(l));
      return;
    }
    Args a(l, 1);
    // Checks that exactly one word follows and returns it; the reference points into a and is used
    // within the same line.
    auto one = [&](const char* what) -> const std::string& {
      a.expectPositional(1, what);
      return a.positional[0];
    };
    if (w == "env") ins.env = parseEnvelope(l, one("env adsr:...|perc:..."));
    else if (w == "filter") ins.filter = parseFilter(l, one("filter lp:CUTOFF[,Q]"));
    else if (w == "gain") ins.gain = parseGain(l, one("gain G"));
    else if (w == "pan") ins.pan = parseNumber(l, one("pan -1..1"), "a pan");
    else if (w == "width") ins.width = parseNumber(l, one("width 0..1"), "a width");
    else if (w == "spread") ins.spread = parseNumber(l, one("spread 0..1"), "a random pan");
    else if (w == "reverb") ins.reverb = parseGain(l, one("reverb SEND"));
    else if (w == "delay") ins.delay = parseGain(l, one("delay SEND"));
    else if (w == "drive") ins.drive = parseNumber(l, one("drive AMOUNT"), "a drive");
    else if (w == "velsens") ins.velsens = parseNumber(l, one("velsens 0..1"), "a velocity sensitivity");
    else if (w == "pitch") ins.pitch = parseNote(l, one("pitch NOTE"));
    else if (w == "humanize") {
      a.expectPositional(0, "humanize time=S vel=V");
      if (auto v = a.get("time")) ins.humanTime = parseTime(l, *v);
      if (auto v = a.get("vel")) ins.humanVel = parseNumber(l, *v, "a velocity spread");
      if (ins.humanTime > 0.05) fail(l, "a timing spread of at most 0.05 s");
    } else {
      fail(l, "unknown instrument line '" + w + "'");
    }
    a.done();
    // Tests the whole instrument after each line, so the message always points to the line that
    // brought the bad value.
    if (ins.pan < -1 || ins.pan > 1 || ins.width < 0 || ins.width > 1 || ins.spread < 0 || ins.spread > 1 ||
        ins.velsens < 0 || ins.velsens > 1 || ins.drive < 0 || ins.drive > 20)
      fail(l, "pan -1..1, width, spread and velsens 0..1, drive 0..20");
  }

  // Reads one sound source with its options. All options are read for all sources first, and those
  // that do not fit the chosen one are rejected afterwards.
  Layer layer(const Line& l) {
    const std::string& w = l.tokens[0];
    Args a(l, 1);
    Layer ly;
    ly.line = l.number;
    if (w == "osc") {
      a.expectPositional(1, "osc sine|triangle|saw|square|pulse|fm");
      const std::string& k = a.positional[0];
      if (k == "sine") ly.wave = Wave::Sine;
      else if (k == "triangle") ly.wave = Wave::Triangle;
      else if (k == "saw") ly.wave = Wave::Saw;
      else if (k == "square") ly.wave = Wave::Square;
      else if (k == "pulse") { ly.wave = Wave::Square; ly.pw = 0.25; }
      else if (k == "fm") ly.wave = Wave::Fm;
      else fail(l, "unknown oscillator '" + k + "'");
    } else if (w == "noise") {
      a.expectPositional(1, "noise white|pink|brown");
      const std::string& k = a.positional[0];
      if (k == "white") ly.wave = Wave::Noise;
      else if (k == "pink") ly.wave = Wave::Pink;
      else if (k == "brown") ly.wave = Wave::Brown;
      else fail(l, "unknown noise '" + k + "' (white, pink, brown)");
    } else {
      a.expectPositional(0, "pluck [options]");
      ly.wave = Wave::Pluck;
    }
    bool rel;
    if (auto v = a.get("gain")) ly.gain = parseGain(l, *v);
    if (auto v = a.get("ratio")) ly.ratio = parseNumber(l, *v, "a frequency ratio");
    if (auto v = a.get("freq")) ly.fixedHz = parseFreq(l, *v, rel, false);
    if (auto v = a.get("semi")) ly.semi = parseNumber(l, *v, "semitones");
    if (auto v = a.get("detune")) ly.detune = parseNumber(l, *v, "cents");
    if (auto v = a.get("unison")) {
      double u = parseNumber(l, *v, "a voice count");
      if (u < 1 || u > 8 || u != std::floor(u)) fail(l, "unison takes 1 to 8 voices");
      ly.unison = int(u);
    }
    if (auto v = a.get("spread")) ly.spread = parseNumber(l, *v, "cents");
    if (auto v = a.get("pitch")) ly.pitch = parseCurve(l, *v, Unit::Semis);
    if (auto v = a.get("env")) {
      ly.env = parseEnvelope(l, *v);
      // Records that the layer brought an envelope, which its values alone could not tell from the
      // defaults.
      ly.ownEnv = true;
    }
    if (auto v = a.get("filter")) ly.filter = parseFilter(l, *v);
    if (auto v = a.get("pw")) ly.pw = parseNumber(l, *v, "a pulse width");
    if (auto v = a.get("mod")) ly.mod = parseNumber(l, *v, "a modulator ratio");
    if (auto v = a.get("index")) ly.index = parseCurve(l, *v, Unit::Plain);
    if (auto v = a.get("vibrato")) {
      // 5,20,0.3 means 5 Hz, 20 cents and a delay of 0.3 s; without the third value the default
      // delay stays.
      auto p = splitComma(*v);
      if (p.size() < 2 || p.size() > 3) fail(l, "vibrato=RATE,CENTS[,DELAY]");
      ly.vibRate = parseNumber(l, p[0], "a rate in Hz");
      ly.vibCents = parseNumber(l, p[1], "cents");
      if (p.size() == 3) ly.vibDelay = parseTime(l, p[2]);
    }
    if (auto v = a.get("tremolo")) {
      auto p = splitComma(*v);
      if (p.size() != 2) fail(l, "tremolo=RATE,DEPTH");
      ly.tremRate = parseNumber(l, p[0], "a rate in Hz");
      ly.tremDepth = parseNumber(l, p[1], "a depth 0..1");
      if (ly.tremDepth < 0 || ly.tremDepth > 1) fail(l, "a tremolo depth between 0 and 1");
    }
    if (auto v = a.get("start")) ly.start = parseTime(l, *v);
    if (auto v = a.get("pan")) ly.pan = parseCurve(l, *v, Unit::Plain);
    if (auto v = a.get("decay")) ly.pluckDecay = parseTime(l, *v);
    if (auto v = a.get("bright")) ly.bright = parseNumber(l, *v, "a brightness 0..1");
    a.done();
    // done cannot catch these, because get was called for them whatever the source, so they are
    // looked for by name.
    if (w != "pluck" && (a.options.count("decay") || a.options.count("bright")))
      fail(l, "decay= and bright= belong to pluck");
    if (ly.wave != Wave::Fm && (a.options.count("mod") || a.options.count("index")))
      fail(l, "mod= and index= belong to osc fm");
    if (ly.ratio <= 0 || ly.ratio > 64) fail(l, "a ratio between 0 and 64");
    if (ly.pw <= 0.01 || ly.pw >= 0.99) fail(l, "a pulse width between 0.01 and 0.99");
    for (const auto& p : ly.pan.points)
      if (p.value < -1 || p.value > 1) fail(l, "a pan between -1 and 1");
    if (ly.bright < 0 || ly.bright > 1) fail(l, "a brightness between 0 and 1");
    if (ly.wave == Wave::Pluck && ly.pluckDecay <= 0) fail(l, "a pluck decay above 0");
    return ly;
  }

  // ---- patterns and sections (compiled once the meter is known)

  size_t pattern(const std::vector<const Line*>& lines, size_t i) {
    const Line& head = *lines[i];
    requireMusic(head);
    Args a(head, 1);
    a.expectPositional(1, "pattern NAME [grid=16]");
    RawPattern p;
    p.pattern.name = a.positional[0];
    p.pattern.file = head.file;
    p.pattern.line = head.number;
    if (auto g = a.get("grid")) p.grid = parseGrid(head, *g);
    a.done();
    for (const auto& o : patterns_)
      if (o.pattern.name == p.pattern.name) fail(head, "pattern '" + p.pattern.name + "' is defined twice");
    // Lines are joined into one stream of tokens, so line ends mean nothing and a bar or a group
    // may run over several lines.
    size_t end = block(lines, i, "pattern", [&](const Line& l) {
      for (const auto& t : l.tokens) p.tokens.push_back({&l, t});
    });
    if (p.tokens.empty()) fail(head, "pattern '" + p.pattern.name + "' is empty");
    patterns_.push_back(std::move(p));
    return end;
  }

  size_t section(const std::vector<const Line*>& lines, size_t i) {
    const Line& head = *lines[i];
    requireMusic(head);
    Args a(head, 1);
    a.expectPositional(1, "section NAME bars=N");
    RawSection s;
    s.line = &head;
    s.section.name = a.positional[0];
    s.section.file = head.file;
    s.section.line = head.number;
    if (auto b = a.get("bars")) {
      double n = parseNumber(head, *b, "bars");
      if (n < 1 || n > 256 || n != std::floor(n)) fail(head, "a section has 1 to 256 bars");
      s.section.bars = int(n);
    } else {
      fail(head, "a section needs bars=N");
    }
    a.done();
    for (const auto& o : sections_)
      if (o.section.name == s.section.name) fail(head, "section '" + s.section.name + "' is defined twice");
    size_t end = block(lines, i, "section", [&](const Line& l) {
      const std::string& w = l.tokens[0];
      if (w == "chords") {
        // Each token keeps its line, so a wrong chord is reported where it stands even when the
        // section has several chords lines.
        for (size_t k = 1; k < l.tokens.size(); ++k) s.chordTokens.push_back({&l, l.tokens[k]});
      } else if (w == "play") {
        s.plays.push_back(play(l, s.section.name));
      } else {
        fail(l, "a section holds 'chords' and 'play' lines, not '" + w + "'");
      }
    });
    sections_.push_back(std::move(s));
    return end;
  }

  RawPlay play(const Line& l, const std::string& sectionName) {
    // An inline pattern starts at the first bar line.
    size_t bar = std::find(l.tokens.begin(), l.tokens.end(), "|") - l.tokens.begin();
    // A copy that stops before the notes, so Args sees only words and options. It lives just for
    // this call; anything kept for later points to l instead.
    Line head{l.file, l.number, std::vector<std::string>(l.tokens.begin(), l.tokens.begin() + long(bar))};
    Args a(head, 1);
    RawPlay p;
    p.line = &l;
    p.play.line = l.number;
    if (bar < l.tokens.size()) {
      a.expectPositional(1, "play INSTRUMENT [options] | inline pattern |");
      RawPattern inl;
      // Made from section and line, such as verse:12. Section names are unique and a section lies
      // in one file, so two inline patterns do not share a name.
      inl.pattern.name = sectionName + ":" + std::to_string(l.number);
      inl.pattern.file = l.file;
      inl.pattern.line = l.number;
      // Starts with the bar line itself, which is harmless because checkBar ignores a bar with
      // nothing in it.
      for (size_t k = bar; k < l.tokens.size(); ++k) inl.tokens.push_back({&l, l.tokens[k]});
      if (auto g = a.get("grid")) inl.grid = parseGrid(l, *g);
      p.pattern = inl.pattern.name;
      patterns_.push_back(std::move(inl));
    } else {
      a.expectPositional(2, "play INSTRUMENT PATTERN [options]");
      p.pattern = a.positional[1];
    }
    p.instrument = a.positional[0];
    Play& pl = p.play;
    if (auto v = a.get("transpose")) pl.transpose = parseNumber(l, *v, "semitones");
    if (auto v = a.get("vel")) pl.vel = parseNumber(l, *v, "a velocity factor");
    if (auto v = a.get("center")) pl.center = parseNote(l, *v);
    if (auto v = a.get("strum")) pl.strum = parseNumber(l, *v, "seconds between chord notes");
    if (auto v = a.get("gate")) pl.gate = parseNumber(l, *v, "a length factor");
    if (auto v = a.get("gain")) pl.gain = parseGain(l, *v);
    if (auto v = a.get("pan")) pl.pan = parseNumber(l, *v, "a pan");
    if (auto v = a.get("swing")) pl.swing = parseNumber(l, *v, "a swing ratio");
    if (auto v = a.get("voicing")) {
      if (*v == "close") pl.voicing = Voicing::Close;
      else if (*v == "root") pl.voicing = Voicing::Root;
      else if (*v == "rootless") pl.voicing = Voicing::Rootless;
      else if (*v == "open") pl.voicing = Voicing::Open;
      else fail(l, "a voicing is close, root, rootless or open");
    }
    if (auto v = a.get("from")) pl.from = int(parseNumber(l, *v, "a bar"));
    if (auto v = a.get("bars")) pl.bars = int(parseNumber(l, *v, "bars"));
    a.done();
    if (pl.vel <= 0 || pl.vel > 2) fail(l, "a velocity factor between 0 and 2");
    if (pl.gate <= 0 || pl.gate > 4) fail(l, "a gate between 0 and 4");
    if (pl.pan < -1 || pl.pan > 1) fail(l, "a pan between -1 and 1");
    // The sign is free, so a strum may be negative; only its size is limited.
    if (std::fabs(pl.strum) > 0.2) fail(l, "a strum of at most 0.2 s");
    if (pl.swing >= 0 && (pl.swing < 0.5 || pl.swing > 0.75)) fail(l, "a swing ratio between 0.5 and 0.75");
    if (pl.from < 1 || pl.bars < 0) fail(l, "from= counts bars from 1; bars= is not negative");
    return p;
  }

  // Duration suffix: 1 2 4 8 16 32 64, then '.' or '..', then 't'.
  double parseDuration(const Line& l, std::string_view s) {
    // Returns a share of a whole note: 4 is 0.25, 4. is 0.375, 4.. is 0.4375 and 8t is one
    // twelfth.
    size_t i = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    double d = 0;
    if (i == 0 || !number(s.substr(0, i), d) || (d != 1 && d != 2 && d != 4 && d != 8 && d != 16 && d != 32 && d != 64))
      fail(l, "'" + std::string(s) + "' is not a duration (1, 2, 4, 8, 16, 32, with . or t)");
    double v = 1.0 / d;
    std::string_view rest = s.substr(i);
    // Two dots are tested before one, otherwise the second dot would be left over and refused.
    if (rest.rfind("..", 0) == 0) {
      v *= 1.75;
      rest.remove_prefix(2);
    } else if (rest.rfind(".", 0) == 0) {
      v *= 1.5;
      rest.remove_prefix(1);
    }
    if (rest == "t") {
      v *= 2.0 / 3.0;
      rest.remove_prefix(1);
    }
    if (!rest.empty()) fail(l, "'" + std::string(s) + "' is not a duration");
    return v;
  }

  // Reads one note without duration or velocity: c is the whole chord, x a hit, 1 to 9 a chord
  // tone and anything else a note name. Each apostrophe after a tone raises it an octave and each
  // comma lowers it, so 3,, is tone 3 two octaves down.
  PatternNote patternAtom(const Line& l, std::string_view s) {
    PatternNote n;
    if (s == "c") {
      n.kind = PatternNote::Kind::Chord;
      return n;
    }
    if (s == "x") {
      n.kind = PatternNote::Kind::Hit;
      return n;
    }
    if (!s.empty() && s[0] >= '1' && s[0] <= '9') {
      n.kind = PatternNote::Kind::Tone;
      n.tone = s[0] - '0';
      for (size_t i = 1; i < s.size(); ++i) {
        if (s[i] == '\'') ++n.octave;
        else if (s[i] == ',') --n.octave;
        else fail(l, "'" + std::string(s) + "' is not a chord tone (1..9 with ' or ,)");
      }
      return n;
    }
    double m;
    if (parseNoteName(s, m)) {
      n.kind = PatternNote::Kind::Pitch;
      n.pitch = m;
      return n;
    }
    fail(l, "'" + std::string(s) + "' is not a note, a chord tone, c, x, r or _");
  }

  // Walks the tokens with pos as the clock, in whole notes, and checks the length at each bar
  // line. Steps and written notes end in the same events.
  void compilePattern(RawPattern& raw) {
    Pattern& p = raw.pattern;
    const double bar = r_.barWhole();
    // dur carries over from note to note, so in C4:8 D4 E4 all three are eighths; before any
    // duration is given it is a quarter.
    double pos = 0, barStart = 0, dur = 0.25;
    int barNo = 1;
    auto checkBar = [&](const Line& l) {
      double len = pos - barStart;
      // A bar line with nothing since the last one, as at the start or after a line break, is
      // neither counted nor an error.
      if (len < 1e-9) return;
      // Triplets are not exact in binary, so a small difference is allowed. In 4/4 three quarters
      // give the message 3/4 against 4/4.
      if (std::fabs(len - bar) > 1e-6) {
        std::ostringstream m;
        m << "bar " << barNo << " of pattern '" << p.name << "' holds " << len * r_.meterDen << "/" << r_.meterDen
          << ", the meter is " << r_.meterNum << "/" << r_.meterDen;
        fail(l, m.str());
      }
      ++barNo;
      barStart = pos;
    };
    const Line* last = raw.tokens.front().first;
    for (size_t k = 0; k < raw.tokens.size(); ++k) {
      const Line& l = *raw.tokens[k].first;
      std::string tok = raw.tokens[k].second;
      // Remembered for the check after the loop, when the final bar may lack a closing line.
      last = &l;
      if (tok == "|") {
        checkBar(l);
        continue;
      }
      if (raw.grid) {
        const double step = 1.0 / raw.grid;
        // A token may hold any number of steps, and each character moves the clock by one. With
        // grid=16, x-.. is a hit of two sixteenths and two silent steps.
        for (char c : tok) {
          if (c == '.') {
          } else if (c == '-') {
            // The last hit must end exactly here, so a hold after a silent step is refused. A bar
            // line in between does no harm, as it does not move the clock.
            if (p.events.empty() || p.events.back().time + p.events.back().dur < pos - 1e-9)
              fail(l, "'-' holds a step, but no hit comes right before it");
            p.events.back().dur += step;
          } else if (c == 'x' || c == 'X' || c == 'o') {
            PatternEvent e;
            e.time = pos;
            e.dur = step;
            e.vel = c == 'X' ? 1.0 : c == 'x' ? 0.8 : 0.45;
            e.line = l.number;
            e.notes.push_back({PatternNote::Kind::Hit, 0, 1, 0});
            p.events.push_back(e);
          } else {
            fail(l, std::string("'") + c + "' is not a step (x X o . -)");
          }
          pos += step;
        }
        continue;
      }
      // A group [a b c] may span tokens.
      std::vector<std::string> atoms;
      std::string suffix;
      if (tok[0] == '[') {
        std::string body = tok.substr(1);
        // Takes further tokens until one contains the closing bracket; a bar line or the end of
        // the pattern comes first only by mistake. From [C4 E4 G4]:2! this gathers three notes and
        // the suffix :2!.
        while (body.find(']') == std::string::npos) {
          if (!body.empty()) atoms.push_back(body);
          if (++k >= raw.tokens.size() || raw.tokens[k].second == "|") fail(l, "a '[' group has no ']'");
          body = raw.tokens[k].second;
        }
        size_t close = body.find(']');
        if (close > 0) atoms.push_back(body.substr(0, close));
        suffix = body.substr(close + 1);
        if (atoms.empty()) fail(l, "an empty '[ ]' group");
      } else {
        size_t cut = tok.find_first_of(":!?@");
        atoms.push_back(tok.substr(0, cut));
        if (cut != std::string::npos) suffix = tok.substr(cut);
      }
      // Velocity starts afresh for each note, unlike the duration, so an accent does not spread to
      // what follows.
      double vel = 0.8;
      size_t vcut = suffix.find_first_of("!?@");
      std::string velPart = vcut == std::string::npos ? "" : suffix.substr(vcut);
      std::string durPart = suffix.substr(0, vcut);
      if (!durPart.empty()) {
        // Reached by text right after a closing bracket, as in ]8, where the colon is missing.
        if (durPart[0] != ':') fail(l, "'" + tok + "': a duration follows a ':'");
        dur = parseDuration(l, durPart.substr(1));
      }
      if (velPart == "!") vel = 1.0;
      else if (velPart == "?") vel = 0.5;
      else if (!velPart.empty() && velPart[0] == '@') {
        vel = parseNumber(l, velPart.substr(1), "a velocity");
        if (vel < 0 || vel > 1.5) fail(l, "a velocity between 0 and 1.5");
      } else if (!velPart.empty()) {
        fail(l, "'" + tok + "' has a stray '" + velPart + "'");
      }
      if (atoms.size() == 1 && atoms[0] == "r") {
        // A rest only moves the clock. A duration written on it was stored in dur above and so
        // applies to the next notes too.
        pos += dur;
        continue;
      }
      if (atoms.size() == 1 && atoms[0] == "_") {
        if (p.events.empty() || p.events.back().time + p.events.back().dur < pos - 1e-9)
          fail(l, "'_' holds a note, but no note comes right before it");
        // Lengthens the last event instead of adding one, so it is not struck again; this is how a
        // note is tied over a bar line.
        p.events.back().dur += dur;
        pos += dur;
        continue;
      }
      PatternEvent e;
      e.time = pos;
      e.dur = dur;
      e.vel = vel;
      e.line = l.number;
      for (const auto& atom : atoms) {
        // Alone these two act on the clock; within a group they would have no meaning of their
        // own.
        if (atom == "r" || atom == "_") fail(l, "a rest or hold cannot stand in a group");
        e.notes.push_back(patternAtom(l, atom));
      }
      p.events.push_back(e);
      pos += dur;
    }
    // Also checks a final bar without a closing line; if it was closed, nothing has been added
    // since and the call does nothing.
    checkBar(*last);
    p.length = pos;
    if (p.length < 1e-9) fail(*raw.tokens.front().first, "pattern '" + p.name + "' lasts no time");
  }

  // Sorts the tokens into bars, then gives each chord a start and a length in whole notes. The
  // chords may cover fewer bars than the section, as long as they fit into it a whole number of
  // times.
  void compileChords(RawSection& rs) {
    Section& s = rs.section;
    const double bar = r_.barWhole();
    std::vector<std::vector<std::pair<const Line*, std::string>>> bars(1);
    for (auto& t : rs.chordTokens) {
      if (t.second == "|") {
        // A new bar opens only when the current one holds something, so leading and doubled bar
        // lines add no empty bars.
        if (!bars.back().empty()) bars.emplace_back();
      } else {
        bars.back().push_back(t);
      }
    }
    if (bars.back().empty()) bars.pop_back();
    double pos = 0;
    const Chord* prev = nullptr;
    for (const auto& b : bars) {
      double fixed = 0;
      int open = 0;
      std::vector<std::pair<Chord, double>> items;
      for (const auto& [lp, tok] : b) {
        size_t colon = tok.find(':');
        std::string name = tok.substr(0, colon);
        Chord c;
        if (name == "%") {
          if (!prev && items.empty()) fail(*lp, "'%' repeats a chord, but none comes before it");
          // Repeats the chord just before it in this bar, or the last one of the bar before.
          c = items.empty() ? *prev : items.back().first;
        } else if (!parseChord(name, c)) {
          fail(*lp, "'" + name + "' is not a chord (like F, Dm7, Bbmaj7, C7sus4, G/B)");
        }
        // -1 marks a chord without a written length; such chords share what the bar has left.
        double d = -1;
        if (colon != std::string::npos) {
          d = parseDuration(*lp, tok.substr(colon + 1));
          fixed += d;
        } else {
          ++open;
        }
        items.push_back({c, d});
      }
      // In 4/4, C:2 F G leaves half a bar for two chords, so F and G get a quarter of a whole note
      // each.
      double share = open ? (bar - fixed) / open : 0;
      // Without open chords the lengths must add up to the bar; with open ones there must be time
      // left for them to share.
      if (share < -1e-9 || (open == 0 && std::fabs(fixed - bar) > 1e-6) || (open && share < 1e-9))
        fail(*b.front().first, "the chords of a bar must fill exactly one bar");
      for (auto& [c, d] : items) {
        double len = d < 0 ? share : d;
        s.chords.push_back({pos, len, c});
        pos += len;
      }
      // Points into s.chords, which may move as it grows. It is read only while the next bar's
      // names are parsed, before anything is added, and is then set again.
      prev = &s.chords.back().chord;
    }
    s.chordLength = pos;
    if (!s.chords.empty()) {
      double chordBars = pos / bar;
      // Four bars of chords suit a section of 8 bars, but not one of 6, where the last round would
      // break off after two.
      if (std::fmod(double(s.bars), chordBars) > 1e-6)
        fail(*rs.line, "section '" + s.name + "' has " + std::to_string(s.bars) + " bars; its chords cover " +
                           std::to_string(int(std::round(chordBars))) + ", which does not divide them");
    }
  }

  // Returns the position in r_.instruments, which stays valid because all instruments are in place
  // before compile starts.
  int findInstrument(const std::string& name, const Line& l) {
    for (size_t i = 0; i < r_.instruments.size(); ++i)
      if (r_.instruments[i].name == name) return int(i);
    fail(l, "unknown instrument '" + name + "'");
  }

  // Order matters here: patterns come first, then sections, whose plays need pattern indices, then
  // the form, which needs section indices, and last the total length, which needs the form.
  void compile(const std::string& file) {
    if (r_.kind != Kind::Music && r_.length <= 0) throw RecipeError(file + ":1: effects and ambience need a length");
    // notes and noteRefs_ were filled side by side, so one index serves both.
    for (size_t i = 0; i < r_.notes.size(); ++i)
      r_.notes[i].instrument = findInstrument(noteRefs_[i].instrument, *noteRefs_[i].line);
    for (size_t i = 0; i < r_.scatters.size(); ++i)
      r_.scatters[i].instrument = findInstrument(scatterRefs_[i].instrument, *scatterRefs_[i].line);
    if (r_.kind != Kind::Music) {
      for (const auto& n : r_.notes)
        if (n.at >= r_.length) throw RecipeError(file + ":" + std::to_string(n.line) + ": the note starts after the end");
      // Sounds other than music cannot hold patterns, sections or a form, as those statements were
      // refused while reading.
      return;
    }
    if (!sawTempo_) fail(*musicLine_, "music needs a tempo");
    if (!sawKey_) fail(*musicLine_, "music needs a key");
    for (auto& p : patterns_) compilePattern(p);
    // Copied in the same order and complete before any play is linked, so indices and the
    // reference to a pattern below stay valid.
    for (auto& p : patterns_) r_.patterns.push_back(p.pattern);
    for (auto& rs : sections_) {
      compileChords(rs);
      for (auto& rp : rs.plays) {
        Play pl = rp.play;
        pl.instrument = findInstrument(rp.instrument, *rp.line);
        pl.pattern = -1;
        for (size_t k = 0; k < r_.patterns.size(); ++k)
          if (r_.patterns[k].name == rp.pattern) pl.pattern = int(k);
        if (pl.pattern < 0) fail(*rp.line, "unknown pattern '" + rp.pattern + "'");
        const Pattern& pat = r_.patterns[size_t(pl.pattern)];
        if (pl.from > rs.section.bars) fail(*rp.line, "from= lies past the end of the section");
        // from counts from 1: from=3 with bars=4 ends with bar 3 - 1 + 4 = 6. When bars is 0 there
        // is no end to check.
        if (pl.bars && pl.from - 1 + pl.bars > rs.section.bars) fail(*rp.line, "bars= runs past the end of the section");
        bool usesChords = false;
        for (const auto& e : pat.events)
          for (const auto& n : e.notes)
            usesChords |= n.kind == PatternNote::Kind::Tone || n.kind == PatternNote::Kind::Chord;
        // Chord tones and whole chords take their pitch from the section, so they need one with
        // chords; hits and named notes do not.
        if (usesChords && rs.section.chords.empty())
          fail(*rp.line, "pattern '" + pat.name + "' plays chord tones, but the section has no chords");
        rs.section.plays.push_back(pl);
      }
      r_.sections.push_back(rs.section);
    }
    if (formNames_.empty()) fail(*musicLine_, "music needs a form (the order of its sections)");
    for (const auto& [name, l] : formNames_) {
      int idx = -1;
      for (size_t k = 0; k < r_.sections.size(); ++k)
        if (r_.sections[k].name == name) idx = int(k);
      if (idx < 0) fail(*l, "unknown section '" + name + "'");
      // A name may come up any number of times; each use adds its index again.
      r_.form.push_back(idx);
    }
    // Can be asked only now, because seconds adds up the bars of the finished form.
    if (r_.seconds() > 600) fail(*musicLine_, "the piece is longer than 600 seconds");
  }
};

}  // namespace

// file need not exist: it serves for messages and as the starting point for include paths.
Recipe parseRecipe(std::string_view text, const std::filesystem::path& file) {
  Recipe r;
  r.file = file.string();
  Parser p(r);
  p.readText(text, file, 0);
  p.finish(file.string());
  return r;
}

// The file is read in binary so that the bytes arrive unchanged; readText removes carriage returns
// itself.
Recipe loadRecipe(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RecipeError(file.string() + ": cannot read the file");
  std::stringstream ss;
  ss << in.rdbuf();
  return parseRecipe(ss.str(), file);
}

}  // namespace ll::sound
