/*
 * Converts between interleaved 16-bit samples and RIFF/WAVE files. Writing emits one fixed 44-byte
 * header followed by the samples, through helpers that fix the byte order whatever the host uses.
 * Reading loads the whole file and walks its chunks, skipping unknown ones, until the samples turn
 * up; the format chunk has to come before them. Failures to open, write or parse surface as
 * std::runtime_error carrying the path.
 */
#include "soundgen/Wav.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace ll::sound {

namespace {

void put32(std::ofstream& o, uint32_t v) {
  const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
  o.write(b, 4);
}
void put16(std::ofstream& o, uint16_t v) {
  const char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
  o.write(b, 2);
}
// The top byte is widened before its shift, since as a promoted int a value of 0x80 or more would
// reach the sign bit.
uint32_t get32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t get16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }

}  // namespace

void writeWav(const std::filesystem::path& file, const std::vector<int16_t>& pcm, int channels, int rate) {
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::path tmp = file;
  tmp += ".part";
  {
    // The enclosing block closes the stream before the rename below.
    std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
    if (!o) throw std::runtime_error(tmp.string() + ": cannot write");
    const uint32_t data = uint32_t(pcm.size() * 2);
    o.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
    // data header make 36. 100 samples give 200 data bytes and a size of 236.
    put32(o, 36 + data);
    o.write("WAVEfmt ", 8);
    put32(o, 16);
    put16(o, 1);  // PCM
    put16(o, uint16_t(channels));
    put32(o, uint32_t(rate));
    put32(o, uint32_t(rate * channels * 2));
    put16(o, uint16_t(channels * 2));
    put16(o, 16);
    o.write("data", 4);
    put32(o, data);
    for (int16_t s : pcm) put16(o, uint16_t(s));
    if (!o) throw std::runtime_error(tmp.string() + ": write failed");
  }
  std::filesystem::rename(tmp, file);
}

WavData readWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot read");
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto bad = [&](const char* why) { return std::runtime_error(file.string() + ": " + why); };
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
    throw bad("not a WAV file");
  WavData w;
  bool fmt = false;
  for (size_t pos = 12; pos + 8 <= b.size();) {
    uint32_t len = get32(&b[pos + 4]);
    const unsigned char* body = &b[pos + 8];
    if (pos + 8 + len > b.size()) throw bad("a chunk runs past the end");
    if (!std::memcmp(&b[pos], "fmt ", 4)) {
      // The length test comes first, so the fields are read only when the body holds them.
      if (len < 16 || get16(body) != 1 || get16(body + 14) != 16) throw bad("not 16-bit PCM");
      w.channels = get16(body + 2);
      w.rate = int(get32(body + 4));
      fmt = true;
    } else if (!std::memcmp(&b[pos], "data", 4)) {
      if (!fmt) throw bad("data before fmt");
      w.samples.resize(len / 2);
      for (size_t i = 0; i < w.samples.size(); ++i) w.samples[i] = int16_t(get16(body + 2 * i));
      return w;
    }
    // Chunks are padded to an even length that the size field omits: a 5-byte body advances by 8 +
    // 5 + 1.
    pos += 8 + len + (len & 1);
  }
  throw bad("no data chunk");
}

}  // namespace ll::sound
