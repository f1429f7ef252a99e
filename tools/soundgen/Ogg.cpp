/*
 * Turns clips into Ogg Vorbis bytes in memory and back, and writes bytes to disk. Encoding feeds
 * the samples in chunks through libvorbis, whose packets go into an Ogg stream and leave it as
 * pages appended to one string. Decoding runs vorbisfile on a string through callbacks that
 * imitate a file. Errors are thrown as std::runtime_error, after the library state that was set up
 * has been cleared.
 */
#include "soundgen/Ogg.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace ll::sound {

namespace {

// Copies the page at once, because header and body point into memory of the Ogg stream that later
// calls reuse.
void append(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
}

// A read position over a borrowed string, which must outlive the decoder. at stays between 0 and
// the size, so the subtraction in readCb cannot wrap.
struct Reader {
  const std::string* bytes;
  size_t at = 0;
};

// Follows fread: it returns whole items, fewer near the end and 0 at the end.
size_t readCb(void* dst, size_t size, size_t count, void* src) {
  auto* r = static_cast<Reader*>(src);
  size_t n = std::min(size * count, r->bytes->size() - r->at);
  std::memcpy(dst, r->bytes->data() + r->at, n);
  r->at += n;
  return size ? n / size : 0;
}

int seekCb(void* src, ogg_int64_t offset, int whence) {
  auto* r = static_cast<Reader*>(src);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(r->at) : ogg_int64_t(r->bytes->size());
  ogg_int64_t to = base + offset;
  // The end itself is a valid target, since vorbisfile seeks there to learn the size. A refused
  // seek leaves the position as it was.
  if (to < 0 || to > ogg_int64_t(r->bytes->size())) return -1;
  r->at = size_t(to);
  return 0;
}

long tellCb(void* src) { return long(static_cast<Reader*>(src)->at); }

}  // namespace

std::string encodeOgg(const Audio& audio, float quality) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, kRate, quality) != 0) {
    vorbis_info_clear(&vi);
    throw std::runtime_error("the Vorbis encoder refused its settings");
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "soundgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x4c4c);  // any serial: one stream a file

  std::string out;
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  ogg_page page;
  // The headers stand on pages of their own, as decoders expect.
  while (ogg_stream_flush(&os, &page)) append(out, page);

  // Moves everything that is ready from the encoder into out. It runs after each chunk and once
  // more after the end mark, when the last blocks come loose.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet p;
      while (vorbis_bitrate_flushpacket(&vd, &p)) {
        ogg_stream_packetin(&os, &p);
        while (ogg_stream_pageout(&os, &page)) append(out, page);
      }
    }
  };
  constexpr size_t kChunk = 4096;
  for (size_t at = 0; at < audio.frames(); at += kChunk) {
    const size_t n = std::min(kChunk, audio.frames() - at);
    // The buffer is asked for again for each chunk, as the pointers hold only until
    // vorbis_analysis_wrote takes the samples.
    float** buf = vorbis_analysis_buffer(&vd, int(n));
    std::copy_n(audio.left.begin() + long(at), n, buf[0]);
    std::copy_n(audio.right.begin() + long(at), n, buf[1]);
    vorbis_analysis_wrote(&vd, int(n));
    drain();
  }
  vorbis_analysis_wrote(&vd, 0);  // the end: the last page's granule trims the length exactly
  drain();
  while (ogg_stream_flush(&os, &page)) append(out, page);

  // Torn down in reverse order of set-up; the block and the DSP state refer to vi, so it goes
  // last.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::path tmp = file;
  // Appends to the name, so music.ogg becomes music.ogg.part in the same folder and the rename
  // stays within one file system. The stream's own scope closes it before that rename.
  tmp += ".part";
  {
    std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
    if (!o) throw std::runtime_error(tmp.string() + ": cannot write");
    o.write(bytes.data(), std::streamsize(bytes.size()));
    if (!o) throw std::runtime_error(tmp.string() + ": write failed");
  }
  std::filesystem::rename(tmp, file);
}

Audio decodeOgg(const std::string& bytes) {
  Reader r{&bytes};
  OggVorbis_File vf;
  // No close callback: the string belongs to the caller.
  ov_callbacks cb{readCb, seekCb, nullptr, tellCb};
  if (ov_open_callbacks(&r, &vf, nullptr, 0, cb) != 0) throw std::runtime_error("not an Ogg Vorbis stream");
  const vorbis_info* vi = ov_info(&vf, -1);
  if (!vi || vi->channels != 2 || vi->rate != kRate) {
    ov_clear(&vf);
    throw std::runtime_error("not stereo at the synthesiser's rate");
  }
  Audio a;
  if (ogg_int64_t total = ov_pcm_total(&vf, -1); total > 0) {
    a.left.reserve(size_t(total));
    a.right.reserve(size_t(total));
  }
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    // Returns up to 4096 frames: 0 means the end and a negative value a gap or damage. pcm points
    // to the decoder's memory, so the frames are copied before the next read.
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      ov_clear(&vf);
      throw std::runtime_error("a damaged Ogg Vorbis stream");
    }
    a.left.insert(a.left.end(), pcm[0], pcm[0] + n);
    a.right.insert(a.right.end(), pcm[1], pcm[1] + n);
  }
  ov_clear(&vf);
  return a;
}

}  // namespace ll::sound
