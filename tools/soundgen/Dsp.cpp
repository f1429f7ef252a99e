/*
 * Holds the set-up and the heavier per-sample code of the signal blocks. Coefficients are worked
 * out in double when an object is built or set, and the process methods then advance their delay
 * lines by one sample a call. Each object therefore belongs to one signal and must be fed in
 * order, without gaps. Reverb and echo return only the wet signal; the caller mixes in the dry
 * one.
 */
#include "soundgen/Dsp.h"

#include <algorithm>

namespace ll::sound {

uint64_t mixSeed(uint64_t a, uint64_t b) {
  Rng r(a ^ (b * 0xD6E8FEB86659FD93ull));
  return r.next();
}

// Built on the first call and shared afterwards. The extra last entry lets sineCycle read t[i + 1]
// at i = 4095.
const float* sineTable() {
  static const std::array<float, kSineSize + 1> table = [] {
    std::array<float, kSineSize + 1> t{};
    for (int i = 0; i <= kSineSize; ++i) t[size_t(i)] = float(std::sin(2.0 * kPi * i / kSineSize));
    return t;
  }();
  return table.data();
}

// Only coefficients change here, not the filter's state, so it can be called in mid-signal. The
// cutoff stops at 19845 Hz because the tangent grows without bound towards half the rate.
void Svf::set(double cutoff, double q) {
  cutoff = std::clamp(cutoff, 10.0, kRate * 0.45);
  q = std::max(q, 0.1);
  double g = std::tan(kPi * cutoff / kRate);
  double k = 1.0 / q;
  double a1 = 1.0 / (1.0 + g * (g + k));
  k_ = float(k);
  a1_ = float(a1);
  a2_ = float(g * a1);
  a3_ = float(g * g * a1);
}

namespace {
constexpr int kCombTuning[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassTuning[4] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
}  // namespace

Freeverb::Freeverb(double size, double damp, double width) {
  for (int i = 0; i < 8; ++i) {
    combL_[size_t(i)].buf.assign(size_t(kCombTuning[i]), 0.0f);
    combR_[size_t(i)].buf.assign(size_t(kCombTuning[i] + kStereoSpread), 0.0f);
  }
  for (int i = 0; i < 4; ++i) {
    apL_[size_t(i)].buf.assign(size_t(kAllpassTuning[i]), 0.0f);
    apR_[size_t(i)].buf.assign(size_t(kAllpassTuning[i] + kStereoSpread), 0.0f);
  }
  // Feedback runs from 0.28 to 0.98, always below 1, so the tail dies away. damp1_ and damp2_ add
  // up to 1, which keeps the damping filter from adding gain to the loop.
  feedback_ = float(0.28 + 0.7 * std::clamp(size, 0.0, 1.0));
  damp1_ = float(0.4 * std::clamp(damp, 0.0, 1.0));
  damp2_ = 1.0f - damp1_;
  width = std::clamp(width, 0.0, 1.0);
  // Width 1 gives weights 1 and 0, fully separate sides; width 0 gives 0.5 and 0.5, the same
  // signal on both.
  wet1_ = float(width / 2 + 0.5);
  wet2_ = float((1 - width) / 2);
}

void Freeverb::process(float inL, float inR, float& outL, float& outR) {
  // Freeverb's fixed input gain keeps the comb sums in range.
  float input = (inL + inR) * 0.015f;
  float l = 0, r = 0;
  auto comb = [&](Comb& c) {
    float out = c.buf[c.idx];
    c.store = out * damp2_ + c.store * damp1_;
    c.buf[c.idx] = input + c.store * feedback_;
    if (++c.idx == c.buf.size()) c.idx = 0;
    return out;
  };
  auto allpass = [](Allpass& a, float in) {
    float b = a.buf[a.idx];
    float out = b - in;
    a.buf[a.idx] = in + b * 0.5f;
    if (++a.idx == a.buf.size()) a.idx = 0;
    return out;
  };
  for (auto& c : combL_) l += comb(c);
  for (auto& c : combR_) r += comb(c);
  for (auto& a : apL_) l = allpass(a, l);
  for (auto& a : apR_) r = allpass(a, r);
  outL = l * wet1_ + r * wet2_;
  outR = r * wet1_ + l * wet2_;
}

PingPong::PingPong(double seconds, double feedback, double tone) {
  // At least one sample, so that idx_ has a valid slot even for a time of 0.
  size_t n = std::max<size_t>(1, size_t(seconds * kRate));
  bufL_.assign(n, 0.0f);
  bufR_.assign(n, 0.0f);
  feedback_ = float(std::clamp(feedback, 0.0, 0.95));
  toneL_.setCutoff(tone);
  toneR_.setCutoff(tone);
}

void PingPong::process(float inL, float inR, float& outL, float& outR) {
  float dl = bufL_[idx_], dr = bufR_[idx_];
  // The input enters on the left; each repeat crosses to the other side.
  bufL_[idx_] = toneL_.lowpass((inL + inR) * 0.5f + dr * feedback_);
  // Takes the left value read before the write above. With a buffer of n samples the echo sounds
  // left after n, right after 2n and left again, scaled by the feedback, after 3n.
  bufR_[idx_] = toneR_.lowpass(dl);
  if (++idx_ == bufL_.size()) idx_ = 0;
  outL = dl;
  outR = dr;
}

// RBJ cookbook forms.
Biquad Biquad::highShelf(double hz, double gainDb, double q) {
  // The divisor is 40, not 20: a is the square root of the linear gain, as the formulas below
  // expect. All terms are divided by a0, so process needs no sixth coefficient.
  double a = std::pow(10.0, gainDb / 40.0);
  double w = 2 * kPi * hz / kRate;
  double cw = std::cos(w), alpha = std::sin(w) / (2 * q);
  double sa = 2 * std::sqrt(a) * alpha;
  double a0 = (a + 1) - (a - 1) * cw + sa;
  Biquad f;
  f.b0 = a * ((a + 1) + (a - 1) * cw + sa) / a0;
  f.b1 = -2 * a * ((a - 1) + (a + 1) * cw) / a0;
  f.b2 = a * ((a + 1) + (a - 1) * cw - sa) / a0;
  f.a1 = 2 * ((a - 1) - (a + 1) * cw) / a0;
  f.a2 = ((a + 1) - (a - 1) * cw - sa) / a0;
  return f;
}

Biquad Biquad::highPass(double hz, double q) {
  double w = 2 * kPi * hz / kRate;
  double cw = std::cos(w), alpha = std::sin(w) / (2 * q);
  double a0 = 1 + alpha;
  Biquad f;
  f.b0 = (1 + cw) / 2 / a0;
  f.b1 = -(1 + cw) / a0;
  f.b2 = (1 + cw) / 2 / a0;
  f.a1 = -2 * cw / a0;
  f.a2 = (1 - alpha) / a0;
  return f;
}

}  // namespace ll::sound
