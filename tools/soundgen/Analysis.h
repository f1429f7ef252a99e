#pragma once
// Numbers that stand in for listening: levels, offset, noisiness, brightness
// and how well a loop joins.

#include "soundgen/Render.h"

namespace ll::sound {

// Integrated loudness in LUFS (K-weighted, gated as in ITU BS.1770);
// -inf for silence.
double loudness(const Audio& a);
double peak(const Audio& a);

struct Analysis {
  double seconds = 0;
  double peakDb = 0, rmsDb = 0, lufs = 0;
  double dc = 0;          // mean sample value, largest of the two sides
  double zcr = 0;         // zero crossings a second (mono mix)
  double flatness = 0;    // spectral flatness 0 (tonal) .. 1 (white noise), 100 Hz to 10 kHz
  double centroid = 0;    // spectral centroid, Hz
  double seam = -1;       // loops: curvature across the seam / the clip's 99.9th percentile (< 1: no click)
  double width = 0;       // side / mid energy
};

Analysis analyse(const Audio& a, bool loop);

}  // namespace ll::sound
