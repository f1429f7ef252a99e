#pragma once
// Signal building blocks of the synthesiser: random numbers, oscillators,
// filters, reverb and echo. Everything runs at one fixed rate.

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ll::sound {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

// splitmix64: small, fast and the same everywhere, so a recipe always gives
// the same clip.
class Rng {
 public:
  explicit Rng(uint64_t seed = 1) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  float white() { return float(uniform() * 2.0 - 1.0); }

 private:
  uint64_t state_;
};

uint64_t mixSeed(uint64_t a, uint64_t b);

// A sine table of kSineSize steps (plus a guard point), for linear lookup.
inline constexpr int kSineSize = 4096;
const float* sineTable();
// One cycle of a sine, phase in cycles within [0, 1).
inline float sineCycle(double phase) {
  static const float* const t = sineTable();
  double x = phase * kSineSize;
  int i = int(x);
  i = i < 0 ? 0 : (i >= kSineSize ? kSineSize - 1 : i);
  float f = float(x - i);
  return t[i] + f * (t[i + 1] - t[i]);
}
// Any phase (used by FM, where the phase can run outside one cycle).
inline float sineAny(double phase) { return sineCycle(phase - std::floor(phase)); }

inline double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Band-limited saw and pulse (PolyBLEP); the triangle's harmonics fall fast
// enough to leave it naive. Phases in [0, 1), dt = frequency / rate.
inline float sawWave(double ph, double dt) { return float(2.0 * ph - 1.0 - polyBlep(ph, dt)); }
inline float pulseWave(double ph, double dt, double width) {
  double v = ph < width ? 1.0 : -1.0;
  v += polyBlep(ph, dt);
  double t2 = ph + 1.0 - width;
  if (t2 >= 1.0) t2 -= 1.0;
  v -= polyBlep(t2, dt);
  return float(v);
}
// Starts at zero like the sine, so a fast attack does not click.
inline float triangleWave(double ph) {
  double p = ph + 0.25;
  if (p >= 1.0) p -= 1.0;
  return float(1.0 - 4.0 * std::fabs(p - 0.5));
}

enum class FilterMode { Low, High, Band, Notch };

// State-variable filter in the trapezoidal form: stays stable while its
// cutoff moves, which the filter sweeps of the effects rely on.
class Svf {
 public:
  void set(double cutoff, double q);
  float process(float v0, FilterMode mode) {
    float v3 = v0 - ic2_;
    float v1 = a1_ * ic1_ + a2_ * v3;
    float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (mode) {
      case FilterMode::Low: return v2;
      case FilterMode::Band: return v1;
      case FilterMode::High: return v0 - k_ * v1 - v2;
      case FilterMode::Notch: return v0 - k_ * v1;
    }
    return v2;
  }
  void reset() { ic1_ = ic2_ = 0; }

 private:
  float ic1_ = 0, ic2_ = 0;
  float k_ = 1.4142f, a1_ = 1, a2_ = 0, a3_ = 0;
};

class OnePole {
 public:
  void setCutoff(double hz) { a_ = float(1.0 - std::exp(-2.0 * kPi * hz / kRate)); }
  float lowpass(float x) { return z_ += a_ * (x - z_); }
  float highpass(float x) { return x - lowpass(x); }

 private:
  float a_ = 1, z_ = 0;
};

// Freeverb: eight damped combs and four allpasses per side, the right side
// detuned by a few samples for width.
class Freeverb {
 public:
  Freeverb(double size, double damp, double width);
  void process(float inL, float inR, float& outL, float& outR);

 private:
  struct Comb {
    std::vector<float> buf;
    size_t idx = 0;
    float store = 0;
  };
  struct Allpass {
    std::vector<float> buf;
    size_t idx = 0;
  };
  std::array<Comb, 8> combL_, combR_;
  std::array<Allpass, 4> apL_, apR_;
  float feedback_, damp1_, damp2_, wet1_, wet2_;
};

// Stereo echo whose repeats alternate sides and darken.
class PingPong {
 public:
  PingPong(double seconds, double feedback, double tone);
  void process(float inL, float inR, float& outL, float& outR);

 private:
  std::vector<float> bufL_, bufR_;
  size_t idx_ = 0;
  float feedback_;
  OnePole toneL_, toneR_;
};

// Biquad in direct form I, for the loudness weighting of the report.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double process(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
  static Biquad highShelf(double hz, double gainDb, double q);
  static Biquad highPass(double hz, double q);
};

}  // namespace ll::sound
