/*
 * Turns a parsed recipe into finished stereo audio. expandVoices flattens the patterns, single
 * notes and scatters into one list of voices sorted by time, and render synthesises them one by
 * one into scratch buffers that it sums into a dry mix plus reverb and delay sends. The effects
 * then run over the whole mix, the end is faded or folded into the start, and the level is set
 * last. Music positions stay in whole notes until expandMusic turns them into seconds. Random
 * choices draw on seeds derived from the recipe's seed and running numbers, so the order of draws
 * is part of the sound.
 */
#include "soundgen/Render.h"

#include <algorithm>
#include <cmath>

#include "soundgen/Analysis.h"

namespace ll::sound {

namespace {

constexpr int kBlock = 32;             // control rate: curves and filters move every 32 samples
constexpr double kMaxRingSeconds = 20;  // past the note's end
constexpr double kMinAttack = 0.0005;  // a hard start of 0.5 ms still reads as a hit, not a click

// Equal temperament around A4: 69 gives 440 Hz, 81 gives 880 Hz.
double midiToHz(double m) { return 440.0 * std::pow(2.0, (m - 69.0) / 12.0); }

// ------------------------------------------------------------ expansion

double swingMap(double whole, double ratio, int unit) {
  // A ratio of a half or less means straight time.
  if (ratio <= 0.5) return whole;
  const double pair = 2.0 / unit;  // two swung notes share this many whole notes
  // The tolerance keeps a time that rounding left just under a pair boundary from falling into the
  // pair before; f then comes out slightly negative and is set to 0 below.
  double k = std::floor(whole / pair + 1e-9);
  double f = whole / pair - k;
  if (f < 0) f = 0;
  // Stretches the first half of the pair to `ratio` of its length and squeezes the second into the
  // rest, so pair boundaries stay put. With unit 8 and ratio 2/3 a pair is 0.25: the off-beat at
  // 0.125 has f = 0.5, g = 0.667 and lands at 0.167.
  double g = f < 0.5 ? f / 0.5 * ratio : ratio + (f - 0.5) / 0.5 * (1 - ratio);
  return (k + g) * pair;
}

// The chord line repeats for as long as the section lasts; t counts whole notes from the section's
// start. Needs at least one chord and a positive chordLength.
const ChordSpan& chordAt(const Section& s, double t) {
  double tt = std::fmod(t, s.chordLength);
  // Takes the first span that ends after tt, so the spans must be in ascending order. The
  // tolerance gives a note on a chord change the new chord.
  for (const auto& c : s.chords)
    if (tt < c.start + c.length - 1e-9) return c;
  return s.chords.back();
}

// Walks the form section by section and writes out every repeat of each play's pattern. Times stay
// in whole notes up to the swing mapping and become seconds where the voice is filled in.
void expandMusic(const Recipe& r, std::vector<Voice>& out) {
  const double bar = r.barWhole(), ws = r.wholeSeconds();
  double sectionStart = 0;
  uint64_t playSerial = 0;
  for (int si : r.form) {
    const Section& s = r.sections[size_t(si)];
    for (const Play& p : s.plays) {
      const Pattern& pat = r.patterns[size_t(p.pattern)];
      const Instrument& ins = r.instruments[size_t(p.instrument)];
      // One random stream per play and pass through the form, so a section that comes back is
      // humanised differently. Adding a play shifts the seeds of those after it.
      Rng human(mixSeed(r.seed, ++playSerial));
      const double spanStart = (p.from - 1) * bar;
      // `from` counts from 1: in an 8-bar section, from = 3 with bars = 0 covers 8 - 3 + 1 = 6
      // bars.
      const double spanLen = (p.bars ? p.bars : s.bars - p.from + 1) * bar;
      const double swing = p.swing >= 0 ? p.swing : r.swing;
      // The pattern must have a positive length, or this loop would not end. The last repeat may
      // be cut short by the check below.
      for (int rep = 0; rep * pat.length < spanLen - 1e-9; ++rep) {
        for (const PatternEvent& e : pat.events) {
          double t = rep * pat.length + e.time;
          // Leaving the loop here relies on the events being sorted by time.
          if (t >= spanLen - 1e-9) break;
          t += spanStart;
          std::vector<double> pitches;
          std::vector<double> voiced;
          bool haveVoicing = false;
          for (const PatternNote& n : e.notes) {
            if (n.kind == PatternNote::Kind::Pitch) {
              pitches.push_back(n.pitch);
            } else if (n.kind == PatternNote::Kind::Hit) {
              pitches.push_back(ins.pitch);
            } else {
              // The chord is voiced at most once per event, and looked up at the unswung time, so
              // swing can't push a note into the next chord.
              if (!haveVoicing) {
                voiced = voiceChord(chordAt(s, t).chord, p.voicing, p.center);
                haveVoicing = true;
              }
              if (n.kind == PatternNote::Kind::Chord) {
                pitches.insert(pitches.end(), voiced.begin(), voiced.end());
              } else {
                // Tones beyond the chord's size carry on in the next octave: tone 5 of a
                // three-note chord has idx 4, which gives the second note (4 % 3 = 1) raised by 12
                // semitones (4 / 3 = 1). The tone must be at least 1 for the index to be valid.
                int idx = n.tone - 1, k = int(voiced.size());
                pitches.push_back(voiced[size_t(idx % k)] + 12.0 * (idx / k + n.octave));
              }
            }
          }
          // Start and end are both swung, on positions counted from the start of the piece, so the
          // length follows the swing too: at 2/3 the first eighth of a pair lasts twice as long as
          // the second.
          double start = swingMap(sectionStart + t, swing, r.swingUnit);
          double end = swingMap(sectionStart + t + e.dur, swing, r.swingUnit);
          // Drawn once per event, so the notes of a chord shift together.
          double jitter = ins.humanTime > 0 ? human.range(-ins.humanTime, ins.humanTime) : 0;
          double velJitter = ins.humanVel > 0 ? 1 + human.range(-ins.humanVel, ins.humanVel) : 1;
          // Strumming goes by pitch: upwards from the lowest note, or downwards from the highest
          // when strum is negative.
          std::sort(pitches.begin(), pitches.end());
          if (p.strum < 0) std::reverse(pitches.begin(), pitches.end());
          for (size_t i = 0; i < pitches.size(); ++i) {
            Voice v;
            v.instrument = p.instrument;
            // Jitter could move the first notes before zero, and render turns this time into an
            // unsigned sample index.
            v.time = std::max(0.0, start * ws + jitter + double(i) * std::fabs(p.strum));
            // Each strummed note loses as much length as it starts late, so the chord ends
            // together: at 0.02 s per note the third starts 0.04 s later and is 0.04 s shorter.
            // Very short results are held at 10 ms.
            v.dur = std::max(0.01, (end - start) * ws * p.gate - double(i) * std::fabs(p.strum));
            v.pitch = pitches[i] + p.transpose;
            v.vel = std::clamp(e.vel * p.vel * velJitter, 0.0, 1.5);
            v.gain = p.gain;
            v.pan = p.pan;
            v.seed = human.next();
            out.push_back(v);
          }
        }
      }
    }
    sectionStart += s.bars * bar;
  }
}

void expandScatter(const Recipe& r, const Scatter& s, double clipEnd, std::vector<Voice>& out) {
  Rng rng(mixSeed(r.seed, s.seed));
  const double end = s.to < 0 ? clipEnd : s.to;
  // The thinning below needs an upper bound for the rate, taken from the curve's points; it holds
  // as long as the curve doesn't rise above them in between.
  double rmax = 0;
  for (const auto& p : s.rate.points) rmax = std::max(rmax, p.value);
  // Without a positive rate there are no events, and the division below would fail.
  if (rmax <= 0) return;
  // Poisson arrivals at the highest rate, thinned where the rate is lower.
  double t = s.from;
  while (true) {
    // Exponentially distributed gaps, 1 / rmax seconds on average.
    t += -std::log(1.0 - rng.uniform()) / rmax;
    if (t >= end) break;
    double rate = s.rate.at(t - s.from);
    // Keeps a candidate with probability rate / rmax: where the rate is 1 and the highest is 4,
    // about one in four survives.
    if (rng.uniform() * rmax > rate) continue;
    Voice v;
    v.instrument = s.instrument;
    v.time = t;
    // The draws below share one stream, so reordering them or adding one changes every later event
    // of the scatter.
    v.pitch = s.pitch.pick(rng);
    v.dur = s.dur.pick(rng);
    v.vel = std::clamp(s.vel.pick(rng) * s.amp.at(t - s.from), 0.0, 1.5);
    v.pan = std::clamp(s.pan.pick(rng), -1.0, 1.0);
    v.seed = rng.next();
    out.push_back(v);
  }
}

// --------------------------------------------------------------- voices

class EnvGen {
 public:
  // Converts the envelope's times into sample counts and per-sample factors. The attack takes at
  // least one sample, which keeps the division in next() valid.
  EnvGen(const Envelope& e, double noteSeconds) {
    attack_ = std::max(1.0, std::max(e.attack, kMinAttack) * kRate);
    // A perc envelope that rings out gets a note-off too far away to be reached.
    off_ = (e.kind == Envelope::Kind::Perc && !e.releaseOnOff) ? 1e18 : std::max(noteSeconds, 0.0) * kRate;
    // The factor that, applied once per sample, brings the level to 0.001 (-60 dB) after t60
    // seconds. Times under one sample count as one.
    auto coef = [](double t60) { return std::exp(std::log(0.001) / std::max(t60 * kRate, 1.0)); };
    dcoef_ = e.decay > 0 ? coef(e.decay) : 0.0;
    rcoef_ = coef(e.release);
    sustain_ = e.kind == Envelope::Kind::Perc ? 0.0 : e.sustain;
  }
  // Note-off is tested first, so a note shorter than its attack releases from the level it has
  // reached, without a jump. A note-off at sample 0 leaves the envelope silent.
  float next() {
    double i = double(n_++);
    if (i >= off_) {
      level_ *= rcoef_;
    } else if (i < attack_) {
      level_ = (i + 1) / attack_;
    } else {
      level_ = sustain_ + (level_ - sustain_) * dcoef_;
    }
    return float(level_);
  }

 private:
  double attack_, off_, dcoef_, rcoef_, sustain_;
  double level_ = 0;
  size_t n_ = 0;
};

// Approximates a 3 dB per octave fall by summing three one-pole lowpasses with staggered corners
// and a little of the white input. The state runs from sample to sample, so each channel needs its
// own.
struct Pink {
  float b0 = 0, b1 = 0, b2 = 0;
  float next(float w) {
    b0 = 0.99765f * b0 + w * 0.0990460f;
    b1 = 0.96300f * b1 + w * 0.2965164f;
    b2 = 0.57000f * b2 + w * 1.0526913f;
    return (b0 + b1 + b2 + w * 0.1848f) * 0.2f;
  }
};

// A leaky running sum of white noise. The division by 1.02 lets old input fade, so z can't drift
// away: with input within ±1 it stays within ±1. The factor 3.5 makes up for the low level.
struct Brown {
  float z = 0;
  float next(float w) {
    z = (z + 0.02f * w) / 1.02f;
    return z * 3.5f;
  }
};

// Karplus-Strong string: a noise burst circulating through a damped delay,
// tuned to the fraction of a sample by a first-order allpass.
class Pluck {
 public:
  // Tunes the loop, then fills it with the noise burst. Brightness sets both the damping on each
  // trip and the colour of the burst.
  Pluck(double hz, double t60, double bright, Rng& rng) {
    s_ = float(0.5 - 0.45 * std::clamp(bright, 0.0, 1.0));
    // The averaging filter in next() delays low frequencies by about s_ samples, so the buffer and
    // the allpass make up the rest of the period. The 20 Hz floor bounds the buffer's size.
    double d = kRate / std::max(hz, 20.0) - s_;
    size_t n = size_t(std::floor(d));
    double frac = d - double(n);
    // Borrows a sample so that the allpass has at least 0.1 to delay, since c_ would approach 1
    // near zero and ring for long. A delay of 100.05 becomes n = 99 and frac = 1.05, with c_ about
    // -0.02.
    if (frac < 0.1 && n > 2) {
      --n;
      frac += 1;
    }
    n = std::max<size_t>(n, 2);
    c_ = float((1 - frac) / (1 + frac));
    // Loss per trip round the loop, which is passed hz times a second: 200 Hz with a t60 of 1.5 s
    // makes 300 trips of 0.2 dB each, 60 dB in all.
    g_ = float(std::pow(10.0, -3.0 / (std::max(hz, 20.0) * std::max(t60, 0.01))));
    buf_.resize(n);
    OnePole tone;
    tone.setCutoff(800 + bright * 9000);
    double mean = 0;
    for (auto& x : buf_) {
      x = tone.lowpass(rng.white());
      mean += x;
    }
    // The mean is taken out because the averaging filter doesn't damp a constant offset. The burst
    // is then scaled to a peak of 1; the small floor on mx avoids dividing by zero.
    mean /= double(n);
    float mx = 1e-6f;
    for (auto& x : buf_) {
      x -= float(mean);
      mx = std::max(mx, std::fabs(x));
    }
    for (auto& x : buf_) x /= mx;
  }
  // The slot just read is overwritten with the damped and tuned sample, so it comes back after one
  // trip round the buffer.
  float next() {
    float x = buf_[idx_];
    float avg = (1 - s_) * x + s_ * last_;
    last_ = x;
    float ap = c_ * avg + apIn_ - c_ * apOut_;
    apIn_ = avg;
    apOut_ = ap;
    buf_[idx_] = g_ * ap;
    if (++idx_ == buf_.size()) idx_ = 0;
    return x;
  }

 private:
  std::vector<float> buf_;
  size_t idx_ = 0;
  float s_, c_, g_, last_ = 0, apIn_ = 0, apOut_ = 0;
};

// Constant-power pan scaled so that the centre gives 1 on both sides; hard left gives 1.41 and 0.
void panGains(double pan, float& gl, float& gr) {
  double p = std::clamp(pan, -1.0, 1.0);
  double a = (p + 1) * kPi / 4;
  gl = float(std::cos(a) * std::sqrt(2.0));
  gr = float(std::sin(a) * std::sqrt(2.0));
}

// How long the layer sounds, counted from the note's start. A plucked string loses 60 dB in
// pluckDecay, so it is 80 dB down after 80/60 of that: 1.5 s gives 2.0 s plus a small margin.
double layerSeconds(const Instrument& ins, const Layer& ly, double noteSeconds) {
  const Envelope& env = ly.ownEnv ? ly.env : ins.env;
  double s = env.seconds(noteSeconds);
  if (ly.wave == Wave::Pluck) s = std::min(s, ly.pluckDecay * 80.0 / 60.0 + 0.01);
  return ly.start + std::min(s, std::max(noteSeconds, 0.0) + kMaxRingSeconds);
}

// What one unison voice carries from block to block. Phases are in cycles, from 0 up to 1.
struct Sub {
  double phase = 0, modPhase = 0, detune = 1;
  float gl = 1, gr = 1;
};

// One block of one waveform, summed over the unison voices into bl (and br
// unless the layer is mono).
template <Wave W>
void oscBlock(std::vector<Sub>& subs, double hz, double pw, double index, double mod, std::vector<Pluck>& plucks,
              float* bl, float* br, size_t count, bool mono) {
  // The waveform is a template argument, so the choice costs nothing per sample. Output is added
  // to the buffers, which the caller must clear first.
  for (size_t u = 0; u < subs.size(); ++u) {
    Sub& s = subs[u];
    // Cycles per sample, held below half the sample rate. It also means that one subtraction is
    // enough to wrap ph, while the modulator's larger steps need floor.
    const double dt = std::min(hz * s.detune / kRate, 0.49);
    double ph = s.phase, mp = s.modPhase;
    const float gl = s.gl, gr = s.gr;
    for (size_t i = 0; i < count; ++i) {
      float x;
      if constexpr (W == Wave::Sine) x = sineCycle(ph);
      else if constexpr (W == Wave::Triangle) x = triangleWave(ph);
      else if constexpr (W == Wave::Saw) x = sawWave(ph, dt);
      else if constexpr (W == Wave::Square) x = pulseWave(ph, dt, pw);
      else if constexpr (W == Wave::Fm) {
        x = sineAny(ph + index * sineCycle(mp));
        mp += dt * mod;
        if (mp >= 1) mp -= std::floor(mp);
      } else {
        // Strings were tuned when they were built, so hz has no effect on them.
        x = plucks[u].next();
      }
      ph += dt;
      if (ph >= 1) ph -= 1;
      if (mono) {
        bl[i] += x;
      } else {
        bl[i] += x * gl;
        br[i] += x * gr;
      }
    }
    s.phase = ph;
    s.modPhase = mp;
  }
}

// Renders one layer, adding it into the voice buffers.
void renderLayer(const Instrument& ins, const Layer& ly, const Voice& v, double baseHz, double velFactor,
                 uint64_t seed, std::vector<float>& outL, std::vector<float>& outR) {
  const Envelope& env = ly.ownEnv ? ly.env : ins.env;
  const size_t offset = size_t(ly.start * kRate);
  const size_t total = outL.size();
  if (offset >= total) return;
  // layerSeconds includes the layer's start, so taking the offset away leaves the layer's own
  // length.
  const size_t n = std::min(total - offset, size_t(layerSeconds(ins, ly, v.dur) * kRate) - offset);
  Rng rng(seed);
  // The envelope begins with the layer, so a late start is taken off the note length and the
  // release still falls at the note's end.
  EnvGen eg(env, v.dur - ly.start);

  const bool noise = ly.wave == Wave::Noise || ly.wave == Wave::Pink || ly.wave == Wave::Brown;
  const int uni = noise ? 1 : ly.wave == Wave::Pluck ? std::min(ly.unison, 2) : ly.unison;
  std::vector<Sub> subs(static_cast<size_t>(uni));
  for (int u = 0; u < uni; ++u) {
    Sub& s = subs[size_t(u)];
    // Spaces the voices evenly around the pitch: a spread of 20 cents over three voices gives -10,
    // 0 and +10.
    double off = uni > 1 ? ly.spread * (double(u) / (uni - 1) - 0.5) : 0;
    s.detune = std::pow(2.0, off / 1200.0);
    // Random phases keep the unison voices from starting in step; a single oscillator starts at
    // phase 0.
    if (uni > 1) {
      s.phase = rng.uniform();
      s.modPhase = rng.uniform();
      panGains(ins.width * (2.0 * u / (uni - 1) - 1.0), s.gl, s.gr);
    }
  }
  // A single oscillator (or noise with no width) is the same on both sides.
  const bool mono = noise ? ins.width <= 0 : (uni == 1 || ins.width <= 0);
  // Voices out of step add in power, not amplitude, so four of them are scaled by a half.
  const float uniNorm = float(1.0 / std::sqrt(double(uni)));
  float lgl, lgr;
  panGains(ly.pan.at(0), lgl, lgr);
  const float gain = float(ly.gain * velFactor) * uniNorm;

  // Noise spreads by mixing two independent sources.
  const float wMid = float(std::sqrt(1 - ins.width / 2)), wSide = float(std::sqrt(ins.width / 2));
  Pink pinkL, pinkR;
  Brown brownL, brownR;
  std::vector<Pluck> plucks;
  const double staticHz = ly.fixedHz > 0 ? ly.fixedHz : baseHz * ly.ratio;
  if (ly.wave == Wave::Pluck)
    for (int u = 0; u < uni; ++u)
      plucks.emplace_back(staticHz * std::pow(2.0, (ly.semi + ly.detune / 100.0) / 12.0) * subs[size_t(u)].detune,
                          ly.pluckDecay, ly.bright, rng);

  Svf fl, fr;
  // Harder notes get more modulation and so sound brighter: velocity 0.5 scales the index by 0.8,
  // and the growth stops at velocity 1.2.
  const double indexScale = 0.6 + 0.4 * std::min(v.vel, 1.2);
  float bl[kBlock], br[kBlock];
  // Pitch, filter, pan and tremolo are worked out once per block, with t counted from the layer's
  // start; the envelope still moves every sample.
  for (size_t b0 = 0; b0 < n; b0 += kBlock) {
    const size_t count = std::min(n - b0, size_t(kBlock));
    const double t = double(b0) / kRate;
    double semis = ly.semi + ly.detune / 100.0 + ly.pitch.at(t);
    if (ly.vibCents != 0) {
      // vibDelay is the time over which the vibrato grows to full depth, not a silent wait.
      double ramp = ly.vibDelay > 0 ? std::min(1.0, t / ly.vibDelay) : 1.0;
      semis += ly.vibCents / 100.0 * ramp * std::sin(2 * kPi * ly.vibRate * t);
    }
    const double hz = staticHz * std::pow(2.0, semis / 12.0);
    if (ly.filter.on) {
      double c = ly.filter.cutoff.at(t) * (ly.filter.relative ? hz : 1.0);
      fl.set(c, ly.filter.q);
      if (!mono) fr.set(c, ly.filter.q);
    }
    if (!ly.pan.isConstant()) panGains(ly.pan.at(t), lgl, lgr);
    float trem = 1;
    // Swings between 1 and 1 - tremDepth, starting at 1.
    if (ly.tremDepth > 0) trem = float(1 - ly.tremDepth * 0.5 * (1 - std::cos(2 * kPi * ly.tremRate * t)));
    // The index is in radians, while oscBlock adds it to a phase in cycles.
    const double index = ly.wave == Wave::Fm ? ly.index.at(t) * indexScale / (2 * kPi) : 0;

    std::fill(bl, bl + count, 0.0f);
    if (!mono) std::fill(br, br + count, 0.0f);
    switch (ly.wave) {
      case Wave::Sine: oscBlock<Wave::Sine>(subs, hz, ly.pw, index, ly.mod, plucks, bl, br, count, mono); break;
      case Wave::Triangle:
        oscBlock<Wave::Triangle>(subs, hz, ly.pw, index, ly.mod, plucks, bl, br, count, mono);
        break;
      case Wave::Saw: oscBlock<Wave::Saw>(subs, hz, ly.pw, index, ly.mod, plucks, bl, br, count, mono); break;
      case Wave::Square: oscBlock<Wave::Square>(subs, hz, ly.pw, index, ly.mod, plucks, bl, br, count, mono); break;
      case Wave::Fm: oscBlock<Wave::Fm>(subs, hz, ly.pw, index, ly.mod, plucks, bl, br, count, mono); break;
      case Wave::Pluck: oscBlock<Wave::Pluck>(subs, hz, ly.pw, index, ly.mod, plucks, bl, br, count, mono); break;
      case Wave::Noise:
      case Wave::Pink:
      case Wave::Brown:
        for (size_t i = 0; i < count; ++i) {
          float a = rng.white(), c = mono ? 0.0f : rng.white();
          if (ly.wave == Wave::Pink) {
            a = pinkL.next(a);
            if (!mono) c = pinkR.next(c);
          } else if (ly.wave == Wave::Brown) {
            a = brownL.next(a);
            if (!mono) c = brownR.next(c);
          }
          if (mono) {
            bl[i] = a;
          } else {
            // The squares of the two weights add up to 1, so the level doesn't change with the
            // width. At width 1 both are 0.71 and the sides are uncorrelated.
            bl[i] = wMid * a + wSide * c;
            br[i] = wMid * a - wSide * c;
          }
        }
        break;
    }
    float* L = outL.data() + offset + b0;
    float* R = outR.data() + offset + b0;
    for (size_t i = 0; i < count; ++i) {
      const float e = eg.next() * gain * trem;
      float sl = bl[i];
      if (ly.filter.on) sl = fl.process(sl, ly.filter.mode);
      if (mono) {
        L[i] += sl * e * lgl;
        R[i] += sl * e * lgr;
      } else {
        float sr = br[i];
        if (ly.filter.on) sr = fr.process(sr, ly.filter.mode);
        L[i] += sl * e * lgl;
        R[i] += sr * e * lgr;
      }
    }
  }
}

// L and R are scratch buffers: they are resized to the longest layer and overwritten on every
// call.
void renderVoice(const Recipe& r, const Voice& v, std::vector<float>& L, std::vector<float>& R) {
  const Instrument& ins = r.instruments[size_t(v.instrument)];
  double seconds = 0;
  for (const Layer& ly : ins.layers) seconds = std::max(seconds, layerSeconds(ins, ly, v.dur));
  const size_t n = size_t(std::ceil(seconds * kRate)) + 1;
  L.assign(n, 0.0f);
  R.assign(n, 0.0f);
  const double baseHz = midiToHz(v.pitch);
  const double vel = std::max(v.vel, 0.0);
  // Blends between a fixed level (velsens 0) and a full velocity curve (velsens 1), where velocity
  // 0.5 gives about 0.33.
  const double velFactor = (1 - ins.velsens) + ins.velsens * std::pow(vel, 1.6);
  for (size_t k = 0; k < ins.layers.size(); ++k)
    renderLayer(ins, ins.layers[k], v, baseHz, velFactor, mixSeed(v.seed, k + 1), L, R);

  if (ins.filter.on) {
    Svf fl, fr;
    for (size_t b0 = 0; b0 < n; b0 += kBlock) {
      double c = ins.filter.cutoff.at(double(b0) / kRate) * (ins.filter.relative ? baseHz : 1.0);
      fl.set(c, ins.filter.q);
      fr.set(c, ins.filter.q);
      for (size_t i = b0; i < std::min(n, b0 + kBlock); ++i) {
        L[i] = fl.process(L[i], ins.filter.mode);
        R[i] = fr.process(R[i], ins.filter.mode);
      }
    }
  }
  if (ins.drive > 0) {
    // Dividing by tanh(d) maps an input of 1 back to 1. The drive comes before pan and gain, so
    // these don't change the amount of distortion.
    const float d = float(ins.drive), norm = 1.0f / std::tanh(d);
    for (size_t i = 0; i < n; ++i) {
      L[i] = std::tanh(d * L[i]) * norm;
      R[i] = std::tanh(d * R[i]) * norm;
    }
  }
  double pan = ins.pan + v.pan;
  if (ins.spread > 0) {
    // A stream of its own, so turning spread on leaves the layers' random phases and noise as they
    // were.
    Rng pr(mixSeed(v.seed, 0xA11));
    pan += pr.range(-ins.spread, ins.spread);
  }
  float gl, gr;
  panGains(pan, gl, gr);
  gl *= float(ins.gain * v.gain);
  gr *= float(ins.gain * v.gain);
  for (size_t i = 0; i < n; ++i) {
    L[i] *= gl;
    R[i] *= gr;
  }
}

double voiceSeconds(const Recipe& r, const Voice& v) {
  const Instrument& ins = r.instruments[size_t(v.instrument)];
  double s = 0;
  for (const Layer& ly : ins.layers) s = std::max(s, layerSeconds(ins, ly, v.dur));
  return s;
}

void fadeEnd(Audio& a, double seconds) {
  size_t n = std::min(a.frames(), size_t(seconds * kRate));
  for (size_t i = 0; i < n; ++i) {
    // Half a cosine that reaches exactly 0 on the last frame.
    float g = float(0.5 + 0.5 * std::cos(kPi * double(i + 1) / double(n)));
    size_t k = a.frames() - n + i;
    a.left[k] *= g;
    a.right[k] *= g;
  }
}

}  // namespace

std::vector<Voice> expandVoices(const Recipe& r) {
  std::vector<Voice> out;
  if (r.kind == Kind::Music) expandMusic(r, out);
  uint64_t serial = 0;
  for (const NoteEvent& n : r.notes) {
    Voice v;
    v.instrument = n.instrument;
    v.time = n.at;
    v.pitch = n.pitch;
    // The extra 0.05 s puts the release of a held note after the last rendered sample.
    v.dur = n.dur < 0 ? r.renderEnd() - n.at + 0.05 : n.dur;
    v.vel = n.vel;
    v.pan = n.pan;
    // The changed base keeps these seeds apart from those of expandMusic, whose serial also counts
    // from 1.
    v.seed = mixSeed(r.seed ^ 0x5EED, ++serial);
    out.push_back(v);
  }
  for (const Scatter& s : r.scatters) expandScatter(r, s, r.renderEnd(), out);
  // Stable, so voices at the same time keep their order and are summed in the same sequence on
  // each run.
  std::stable_sort(out.begin(), out.end(), [](const Voice& a, const Voice& b) { return a.time < b.time; });
  return out;
}

Audio render(const Recipe& r, const RenderOptions& options, double* appliedGain) {
  std::vector<Voice> voices = expandVoices(r);
  // Filtering after the expansion leaves the remaining voices with the seeds they have in the full
  // mix.
  if (options.solo >= 0)
    voices.erase(std::remove_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.instrument != options.solo; }),
                 voices.end());
  const double clip = r.seconds();
  const size_t clipN = size_t(std::llround(clip * kRate));
  const double delaySeconds = r.delay.seconds > 0 ? r.delay.seconds : r.delay.whole * r.wholeSeconds();

  bool anyReverb = false, anyDelay = false;
  for (const auto& ins : r.instruments) {
    anyReverb |= ins.reverb > 0;
    anyDelay |= ins.delay > 0;
  }
  // How far past the end to render: what a loop folds back onto its start.
  double tail = 0;
  if (r.kind != Kind::Effect) {
    if (r.loop.mode == Looping::Mode::Crossfade) {
      tail = r.loop.seconds;
    } else if (r.loop.mode == Looping::Mode::Wrap && r.loop.seconds > 0) {
      tail = r.loop.seconds;
    } else {
      // Without a given tail length, renders until the last voice has rung out, plus an allowance
      // for reverb and for echoes to fall by 60 dB: a 0.5 s delay with feedback 0.5 needs about 5
      // s. The sum is capped at 30 s.
      for (const Voice& v : voices) tail = std::max(tail, v.time + voiceSeconds(r, v) - clip);
      if (anyReverb) tail += 0.5 + 4.0 * r.reverb.size;
      if (anyDelay && r.delay.feedback > 0)
        tail += std::min(10.0, delaySeconds * std::log(0.001) / std::log(r.delay.feedback));
      tail = std::min(tail, 30.0);
    }
  }
  const size_t total = clipN + size_t(std::ceil(std::max(0.0, tail) * kRate));

  Audio dry;
  dry.left.assign(total, 0.0f);
  dry.right.assign(total, 0.0f);
  std::vector<float> revL, revR, delL, delR;
  if (anyReverb) revL.assign(total, 0.0f), revR.assign(total, 0.0f);
  if (anyDelay) delL.assign(total, 0.0f), delR.assign(total, 0.0f);

  std::vector<float> vl, vr;
  for (const Voice& v : voices) {
    size_t start = size_t(std::llround(v.time * kRate));
    if (start >= total) continue;
    renderVoice(r, v, vl, vr);
    const Instrument& ins = r.instruments[size_t(v.instrument)];
    const size_t n = std::min(vl.size(), total - start);
    // The sends are taken after the instrument's gain and pan, so turning an instrument down turns
    // down its effects too.
    const float rs = float(ins.reverb), ds = float(ins.delay);
    for (size_t i = 0; i < n; ++i) {
      dry.left[start + i] += vl[i];
      dry.right[start + i] += vr[i];
    }
    if (rs > 0)
      for (size_t i = 0; i < n; ++i) {
        revL[start + i] += vl[i] * rs;
        revR[start + i] += vr[i] * rs;
      }
    if (ds > 0)
      for (size_t i = 0; i < n; ++i) {
        delL[start + i] += vl[i] * ds;
        delR[start + i] += vr[i] * ds;
      }
  }

  if (anyDelay) {
    // The delay must run before the reverb, because it adds its echoes to the reverb's input.
    PingPong echo(delaySeconds, r.delay.feedback, r.delay.tone);
    for (size_t i = 0; i < total; ++i) {
      float ol, orr;
      echo.process(delL[i], delR[i], ol, orr);
      dry.left[i] += ol;
      dry.right[i] += orr;
      // The echoes sit in the same room as the notes.
      if (anyReverb) {
        revL[i] += ol * 0.5f;
        revR[i] += orr * 0.5f;
      }
    }
  }
  if (anyReverb) {
    Freeverb verb(r.reverb.size, r.reverb.damp, r.reverb.width);
    OnePole lcL, lcR, hcL, hcR;
    lcL.setCutoff(r.reverb.lowcut);
    lcR.setCutoff(r.reverb.lowcut);
    hcL.setCutoff(r.reverb.highcut);
    hcR.setCutoff(r.reverb.highcut);
    const size_t pre = size_t(r.reverb.predelay * kRate);
    // Freeverb's usual wet gain (1/3 scaled by 3): a send of 1 gives a full wet signal.
    const float wet = 1.0f;
    for (size_t i = 0; i < total; ++i) {
      // Predelay: the reverb hears silence for the first `pre` samples and the send that much
      // later from then on.
      float il = 0, ir = 0;
      if (i >= pre) {
        il = hcL.lowpass(lcL.highpass(revL[i - pre]));
        ir = hcR.lowpass(lcR.highpass(revR[i - pre]));
      }
      float ol, orr;
      verb.process(il, ir, ol, orr);
      dry.left[i] += ol * wet;
      dry.right[i] += orr * wet;
    }
  }
  {
    Svf hl, hr;
    hl.set(r.highpass, 0.707);
    hr.set(r.highpass, 0.707);
    for (size_t i = 0; i < total; ++i) {
      dry.left[i] = hl.process(dry.left[i], FilterMode::High);
      dry.right[i] = hr.process(dry.right[i], FilterMode::High);
    }
  }

  Audio out;
  out.left.assign(dry.left.begin(), dry.left.begin() + long(clipN));
  out.right.assign(dry.right.begin(), dry.right.begin() + long(clipN));
  if (r.kind == Kind::Effect || r.loop.mode == Looping::Mode::None) {
    // 12 ms, or a quarter of the clip when that is shorter than 48 ms.
    fadeEnd(out, std::min(0.012, clip / 4));
  } else if (r.loop.mode == Looping::Mode::Wrap) {
    // Looped playback is the sum of every pass, so whatever rings past the
    // end is heard over the start: add it there.
    for (size_t i = clipN; i < total; ++i) {
      // The modulo lets a tail longer than the clip fold over the start several times.
      out.left[i % clipN] += dry.left[i];
      out.right[i % clipN] += dry.right[i];
    }
  } else {
    // Equal-power crossfade: the start fades in under the continuation of
    // the end, so the last sample runs on into the first.
    const size_t x = std::min(total - clipN, clipN);
    // At i = 0 the output is purely the sample that follows the clip's last one. The squares of
    // the two gains add up to 1 throughout.
    for (size_t i = 0; i < x; ++i) {
      double a = kPi / 2 * double(i) / double(x);
      float gin = float(std::sin(a)), gout = float(std::cos(a));
      out.left[i] = out.left[i] * gin + dry.left[clipN + i] * gout;
      out.right[i] = out.right[i] * gin + dry.right[clipN + i] * gout;
    }
  }

  // Level: the loudness asked for, but never above the peak.
  double pk = peak(out);
  // A silent clip can't be normalised; it is returned as it is and appliedGain is left unwritten,
  // so the caller should set it beforehand.
  if (pk <= 0 && options.fixedGain <= 0) return out;
  double g = options.fixedGain > 0 ? options.fixedGain : std::pow(10.0, r.level.peakDb / 20.0) / pk;
  if (r.level.loudness && options.fixedGain <= 0) {
    double lu = loudness(out);
    // The smaller gain wins. With a peak of 0.5 and a limit of -3 dB, g starts at 1.42; raising
    // -20 to -14 would ask for 2.0, so 1.42 stays. If the loudness isn't finite, the peak alone
    // decides.
    if (std::isfinite(lu)) g = std::min(g, std::pow(10.0, (r.level.loudnessDb - lu) / 20.0));
  }
  for (size_t i = 0; i < out.frames(); ++i) {
    out.left[i] *= float(g);
    out.right[i] *= float(g);
  }
  // Passing this value back as fixedGain gives another render the same gain.
  if (appliedGain) *appliedGain = g;
  return out;
}

// Interleaves left and right. Full scale is 32767 both ways, so -32768 doesn't occur, and
// `clamped` counts single samples, not frames, that were out of range after rounding.
std::vector<int16_t> toPcm16(const Audio& a, int* clamped) {
  std::vector<int16_t> pcm(a.frames() * 2);
  int c = 0;
  auto conv = [&](float x) {
    double v = std::round(double(x) * 32767.0);
    if (v > 32767 || v < -32767) {
      ++c;
      v = std::clamp(v, -32767.0, 32767.0);
    }
    return int16_t(v);
  };
  for (size_t i = 0; i < a.frames(); ++i) {
    pcm[2 * i] = conv(a.left[i]);
    pcm[2 * i + 1] = conv(a.right[i]);
  }
  if (clamped) *clamped = c;
  return pcm;
}

// Undoes toPcm16 with the same scale, apart from rounding and clamping. An odd last sample is
// dropped.
Audio fromPcm16(const std::vector<int16_t>& pcm) {
  Audio a;
  a.left.resize(pcm.size() / 2);
  a.right.resize(pcm.size() / 2);
  for (size_t i = 0; i < a.left.size(); ++i) {
    a.left[i] = float(pcm[2 * i]) / 32767.0f;
    a.right[i] = float(pcm[2 * i + 1]) / 32767.0f;
  }
  return a;
}

}  // namespace ll::sound
