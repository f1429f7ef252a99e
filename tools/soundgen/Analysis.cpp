/*
 * Measures a finished clip without changing it. loudness filters both channels, squares them into
 * overlapping blocks and averages those that pass two gates. analyse makes one pass over the
 * samples for level, offset, crossings and width, calls peak and loudness, then runs fft on
 * windowed frames for flatness and centroid, and for loops also compares the join with the rest of
 * the clip. Silence comes out as minus infinity in the decibel figures.
 */
#include "soundgen/Analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

namespace ll::sound {

namespace {

double toDb(double v) { return v > 0 ? 20.0 * std::log10(v) : -std::numeric_limits<double>::infinity(); }

// In-place radix-2 transform, so the length must be a power of two. The first loop puts the input
// in bit-reversed order, which the butterflies below rely on.
void fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    // Swapping only when i is below j moves each pair once; for n = 8, index 1 trades with 4, and
    // 4 does not trade back.
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    double ang = -2 * kPi / double(len);
    std::complex<double> wl(std::cos(ang), std::sin(ang));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1);
      for (size_t j = 0; j < len / 2; ++j) {
        auto u = a[i + j], v = a[i + j + len / 2] * w;
        a[i + j] = u + v;
        a[i + j + len / 2] = u - v;
        w *= wl;
      }
    }
  }
}

}  // namespace

double peak(const Audio& a) {
  double p = 0;
  for (size_t i = 0; i < a.frames(); ++i) p = std::max({p, double(std::fabs(a.left[i])), double(std::fabs(a.right[i]))});
  return p;
}

double loudness(const Audio& a) {
  const size_t n = a.frames();
  if (n == 0) return -std::numeric_limits<double>::infinity();
  // K-weighting: the head's high shelf, then a low cut.
  std::vector<double> wl(n), wr(n);
  // Each channel gets new filters, so the left side's history cannot leak into the right.
  for (int ch = 0; ch < 2; ++ch) {
    Biquad shelf = Biquad::highShelf(1681.97, 3.99984, 0.7071752);
    Biquad hp = Biquad::highPass(38.1355, 0.5003270);
    const auto& src = ch ? a.right : a.left;
    auto& dst = ch ? wr : wl;
    for (size_t i = 0; i < n; ++i) dst[i] = hp.process(shelf.process(src[i]));
  }
  // At 44100 Hz a block is 17640 frames and a step 4410, so neighbouring blocks share three
  // quarters of their samples.
  const size_t block = size_t(0.4 * kRate), step = size_t(0.1 * kRate);
  std::vector<double> z;
  auto blockPower = [&](size_t s, size_t len) {
    double sl = 0, sr = 0;
    for (size_t i = s; i < s + len; ++i) {
      sl += wl[i] * wl[i];
      sr += wr[i] * wr[i];
    }
    return (sl + sr) / double(len);
  };
  // A clip shorter than one block is measured as a single block of its own length.
  if (n < block) {
    z.push_back(blockPower(0, n));
  } else {
    for (size_t s = 0; s + block <= n; s += step) z.push_back(blockPower(s, block));
  }
  auto lk = [](double p) { return -0.691 + 10.0 * std::log10(p); };
  // The inverse of lk at -70, so the gate compares plain powers and needs no logarithm per block.
  const double absGate = std::pow(10.0, (-70.0 + 0.691) / 10.0);
  double sum = 0;
  int cnt = 0;
  for (double p : z)
    if (p > absGate) sum += p, ++cnt;
  if (!cnt) return -std::numeric_limits<double>::infinity();
  // A tenth of the mean power lies 10 dB below it. The loudest block is at least the mean, so the
  // second pass keeps one or more and cnt cannot be zero.
  double relGate = sum / cnt * std::pow(10.0, -1.0);
  sum = 0;
  cnt = 0;
  for (double p : z)
    if (p > absGate && p > relGate) sum += p, ++cnt;
  return lk(sum / cnt);
}

Analysis analyse(const Audio& a, bool loop) {
  Analysis r;
  const size_t n = a.frames();
  r.seconds = a.seconds();
  // The seam test reads two samples at each end, and the averages divide by n; tiny clips keep the
  // defaults apart from seconds.
  if (n < 4) return r;
  double sq = 0, sumL = 0, sumR = 0, mid = 0, side = 0;
  size_t crossings = 0;
  float prev = a.left[0] + a.right[0];
  for (size_t i = 0; i < n; ++i) {
    double l = a.left[i], rr = a.right[i];
    sq += l * l + rr * rr;
    sumL += l;
    sumR += rr;
    mid += (l + rr) * (l + rr);
    side += (l - rr) * (l - rr);
    float m = a.left[i] + a.right[i];
    if ((m >= 0) != (prev >= 0)) ++crossings;
    prev = m;
  }
  r.peakDb = toDb(peak(a));
  r.rmsDb = toDb(std::sqrt(sq / (2.0 * double(n))));
  r.lufs = loudness(a);
  r.dc = std::max(std::fabs(sumL), std::fabs(sumR)) / double(n);
  r.zcr = double(crossings) / r.seconds;
  r.width = mid > 0 ? side / mid : 0;

  // Spectrum: frames spread over the clip; flatness per frame (tonal music is
  // low even when its average spectrum is broad), centroid of the average.
  const size_t fftN = 2048;
  std::vector<double> window(fftN), avg(fftN / 2, 0.0);
  for (size_t i = 0; i < fftN; ++i) window[i] = 0.5 - 0.5 * std::cos(2 * kPi * double(i) / double(fftN - 1));
  // Frames start about half a window apart, at most 256 of them: 44100 samples give 42. Below 2048
  // samples there are none, and flatness and centroid stay 0.
  const size_t frames = n >= fftN ? std::min<size_t>(256, (n - fftN) / (fftN / 2) + 1) : 0;
  const size_t lo = size_t(100.0 * fftN / kRate), hi = size_t(10000.0 * fftN / kRate);
  double flatSum = 0, flatWeight = 0;
  std::vector<std::complex<double>> buf(fftN);
  for (size_t f = 0; f < frames; ++f) {
    size_t start = frames > 1 ? (n - fftN) * f / (frames - 1) : 0;
    for (size_t i = 0; i < fftN; ++i)
      buf[i] = 0.5 * (double(a.left[start + i]) + double(a.right[start + i])) * window[i];
    fft(buf);
    double logSum = 0, linSum = 0;
    for (size_t k = 1; k < fftN / 2; ++k) {
      double p = std::norm(buf[k]);
      avg[k] += p;
      if (k >= lo && k < hi) {
        logSum += std::log(p + 1e-20);
        linSum += p;
      }
    }
    double bins = double(hi - lo);
    double energy = linSum / bins;
    // Near-silent frames are skipped, and the others count by their energy, so quiet tails barely
    // move the result.
    if (energy > 1e-10) {
      double flat = std::exp(logSum / bins) / energy;
      flatSum += flat * energy;
      flatWeight += energy;
    }
  }
  r.flatness = flatWeight > 0 ? flatSum / flatWeight : 0;
  double num = 0, den = 0;
  for (size_t k = 1; k < fftN / 2; ++k) {
    num += avg[k] * double(k) * kRate / double(fftN);
    den += avg[k];
  }
  r.centroid = den > 0 ? num / den : 0;

  if (loop) {
    // Curvature across the seam against the clip's own 99.9th percentile:
    // a click or a kink at the join stands far above it.
    double worstSeam = 0;
    std::vector<double> d2;
    d2.reserve(2 * n);
    for (const auto* ch : {&a.left, &a.right}) {
      const auto& x = *ch;
      for (size_t i = 1; i + 1 < n; ++i) d2.push_back(std::fabs(double(x[i + 1]) - 2.0 * x[i] + x[i - 1]));
      // The same second difference as above, taken as if x[0] followed x[n - 1].
      worstSeam = std::max(worstSeam, std::fabs(double(x[0]) - 2.0 * x[n - 1] + x[n - 2]));
      worstSeam = std::max(worstSeam, std::fabs(double(x[1]) - 2.0 * x[0] + x[n - 1]));
    }
    size_t k = size_t(double(d2.size()) * 0.999);
    std::nth_element(d2.begin(), d2.begin() + long(k), d2.end());
    double ref = d2[k];
    r.seam = ref > 0 ? worstSeam / ref : (worstSeam > 0 ? 1e9 : 0);
  }
  return r;
}

}  // namespace ll::sound
