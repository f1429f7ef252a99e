#pragma once
// Ogg Vorbis for the long clips (music and ambience): a tenth of the size of
// 16-bit WAV, and what the game streams instead of holding every sample.

#include <filesystem>
#include <string>

#include "soundgen/Render.h"

namespace ll::sound {

// Quality on libvorbis's scale (-0.1 .. 1; 0.4 is about 128 kbit/s in stereo).
constexpr float kOggQuality = 0.4f;

// Encodes stereo at the synthesiser's rate. Exactly as many frames come back
// out as went in, so a loop keeps its length.
std::string encodeOgg(const Audio& audio, float quality = kOggQuality);
// Writes the bytes next to the target first and renames, like writeWav.
void writeFile(const std::filesystem::path& file, const std::string& bytes);
// Decodes what encodeOgg made; throws std::runtime_error on anything else.
Audio decodeOgg(const std::string& bytes);

}  // namespace ll::sound
