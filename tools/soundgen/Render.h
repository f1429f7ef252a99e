#pragma once
// Turns a recipe into samples.

#include <cstdint>
#include <vector>

#include "soundgen/Recipe.h"

namespace ll::sound {

struct Audio {
  std::vector<float> left, right;
  size_t frames() const { return left.size(); }
  double seconds() const { return double(left.size()) / kRate; }
};

// One note to sound: seconds, MIDI pitch, velocity, pan offset.
struct Voice {
  int instrument = 0;
  double time = 0, pitch = 60, dur = 0.1, vel = 0.8, pan = 0, gain = 1;
  uint64_t seed = 0;
};

// Every note of the clip, from the patterns, notes and scatters, in time order.
std::vector<Voice> expandVoices(const Recipe& recipe);

struct RenderOptions {
  int solo = -1;           // >= 0: only this instrument sounds
  double fixedGain = 0;    // > 0: this gain instead of the recipe's level
};

// The finished clip: looped as the recipe says and brought to its level.
// `gain`, when given, receives the gain that the level applied.
Audio render(const Recipe& recipe, const RenderOptions& options = {}, double* gain = nullptr);

// Interleaved 16-bit samples; counts the samples that had to be clamped.
std::vector<int16_t> toPcm16(const Audio& audio, int* clamped = nullptr);
Audio fromPcm16(const std::vector<int16_t>& interleaved);

}  // namespace ll::sound
