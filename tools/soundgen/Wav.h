#pragma once
// 16-bit PCM WAV files, stereo, at the synthesiser's rate.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ll::sound {

// Writes next to the target first and renames, so a half-written clip never
// stands under the clip's name.
void writeWav(const std::filesystem::path& file, const std::vector<int16_t>& interleaved, int channels, int rate);

struct WavData {
  int channels = 0, rate = 0;
  std::vector<int16_t> samples;  // interleaved
};
// Reads the files writeWav makes (16-bit PCM); throws std::runtime_error otherwise.
WavData readWav(const std::filesystem::path& file);

}  // namespace ll::sound
