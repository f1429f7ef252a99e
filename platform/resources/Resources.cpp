/*
 * Turns resource paths without extensions into text, pictures, sounds and animation clips found
 * under an ordered list of roots. Single-file lookups go through locate(), which checks the path,
 * tries each root in turn and confirms that the file lies inside it. Pictures and sounds carry
 * only their path, file and measurements; clips are built from sprites that keep their pictures
 * alive. The caches hold weak pointers guarded by mutex_, so a resource is shared while some
 * caller holds it and loaded again after the last one lets go.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;

namespace ll {

namespace {

// An empty file gives an empty string; nullopt means it could not be opened.
std::optional<std::string> readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The start of a file up to the end of its root <svg ...> tag (SVG), or its
// first 24 bytes (PNG).
std::optional<std::string> readHead(const fs::path& p, bool svg) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::string head;
  char buf[2048];
  // A short last read fails but still leaves bytes, which gcount() reports: a 3000-byte file ends
  // with a failed read of 952 bytes that must be kept.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    head.append(buf, size_t(in.gcount()));
    if (!svg && head.size() >= 24) break;
    // Searches the whole of head again, not just the new block, so a tag split across two blocks
    // is still found.
    if (auto start = head.find("<svg"); svg && start != std::string::npos && head.find('>', start) != std::string::npos)
      break;
  }
  return head;
}

// A length attribute of the root <svg> element: "720", "720px".
std::optional<float> svgLength(const std::string& head, const char* attr) {
  // The leading space keeps "width" from matching inside "stroke-width".
  std::string key = std::string(" ") + attr + "=\"";
  auto pos = head.find(key);
  if (pos == std::string::npos) return std::nullopt;
  pos += key.size();
  char* end = nullptr;
  float v = std::strtof(head.c_str() + pos, &end);
  if (end == head.c_str() + pos) return std::nullopt;
  if (*end != '"' && std::strncmp(end, "px", 2) != 0) return std::nullopt;  // %, em: no natural size
  return v;
}

// Uses width and height only when both are plain lengths, otherwise the last two viewBox numbers:
// viewBox="0 0 64 32" gives 64 by 32. With neither, w and h stay as the caller set them.
void svgSize(const std::string& data, float& w, float& h) {
  auto start = data.find("<svg");
  if (start == std::string::npos) return;
  auto end = data.find('>', start);
  std::string head = data.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // svgLength() and the viewBox search expect a space before the attribute name, so attributes on
  // their own lines need this.
  std::replace(head.begin(), head.end(), '\n', ' ');
  std::replace(head.begin(), head.end(), '\t', ' ');
  auto ow = svgLength(head, "width"), oh = svgLength(head, "height");
  if (ow && oh) {
    w = *ow;
    h = *oh;
    return;
  }
  auto vb = head.find(" viewBox=\"");
  if (vb != std::string::npos) {
    float x, y;
    std::istringstream in(head.substr(vb + 10));
    in >> x;
    if (in.peek() == ',') in.get();
    in >> y;
    if (in.peek() == ',') in.get();
    in >> w;
    if (in.peek() == ',') in.get();
    in >> h;
    // Fewer than four readable numbers leave no half-set size.
    if (!in) w = h = 0;
  }
}

void pngSize(const std::string& data, float& w, float& h) {
  // The size sits in the first header chunk: width at byte 16 and height at byte 20, both
  // big-endian, so 24 bytes are enough.
  if (data.size() < 24 || data.compare(1, 3, "PNG") != 0) return;
  auto be32 = [&](size_t o) {
    // The step through uint8_t stops a signed char from widening with its sign, which would fill
    // the higher bytes with ones.
    return (std::uint32_t(std::uint8_t(data[o])) << 24) | (std::uint32_t(std::uint8_t(data[o + 1])) << 16) |
           (std::uint32_t(std::uint8_t(data[o + 2])) << 8) | std::uint32_t(std::uint8_t(data[o + 3]));
  };
  w = float(be32(16));
  h = float(be32(20));
}

// Walks the chunks up to the sample data and divides its size by the byte rate: 441000 bytes at
// 176400 a second last 2.5 s. The "fmt " chunk has to come first; without a rate the result is 0.
double wavSeconds(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char hdr[12];
  if (!in.read(hdr, 12) || std::memcmp(hdr, "RIFF", 4) != 0 || std::memcmp(hdr + 8, "WAVE", 4) != 0) return 0;
  std::uint32_t byteRate = 0;
  char chunk[8];
  while (in.read(chunk, 8)) {
    std::uint32_t size;
    std::memcpy(&size, chunk + 4, 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      char fmt[16];
      if (!in.read(fmt, 16)) return 0;
      std::memcpy(&byteRate, fmt + 8, 4);
      // 16 bytes of the chunk are already read, and chunks are padded to an even length: size 18
      // skips 2 more here, while an unknown chunk of size 5 skips 6 below.
      in.seekg(std::streamoff(size) - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      return byteRate ? double(size) / byteRate : 0;
    } else {
      in.seekg(std::streamoff(size) + (size & 1), std::ios::cur);
    }
  }
  return 0;
}

// An Ogg Vorbis file's length: the last page's granule position (the
// number of sample frames up to its end) over the rate of the first header.
double oggSeconds(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[64];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, "OggS", 4) != 0) return 0;
  // Byte 26 counts the segments, one table byte each: with one segment the packet starts at 28.
  // The check below keeps the rate, at packet + 12 to 15, within the 64 bytes read.
  const size_t packet = 27 + size_t(head[26]);  // after the page header and its segment table
  if (packet + 16 > sizeof head || head[packet] != 1 || std::memcmp(head + packet + 1, "vorbis", 6) != 0) return 0;
  std::uint32_t rate;
  std::memcpy(&rate, head + packet + 12, 4);  // little-endian in the file, as on our machines
  if (rate == 0) return 0;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // An Ogg page is at most 65307 bytes, so this much of the end holds the start of the last page.
  const std::streamoff tail = std::min<std::streamoff>(size, 65536);
  std::string end(size_t(tail), '\0');
  in.seekg(size - tail);
  if (!in.read(end.data(), tail)) return 0;
  const size_t last = end.rfind("OggS");
  // The granule position takes bytes 6 to 13 of the page, hence 14. At a rate of 48000, a granule
  // of 96000 gives 2 s.
  if (last == std::string::npos || last + 14 > end.size()) return 0;
  std::int64_t granule;
  std::memcpy(&granule, end.data() + last + 6, 8);
  return granule > 0 ? double(granule) / rate : 0;
}

// Compares resolved paths, so a link under the root that leads elsewhere is refused. The final '/'
// test keeps root "/a/res" from accepting "/a/res2/f". The file itself need not exist, which
// folder() relies on.
bool inside(const fs::path& root, const fs::path& file) {
  std::error_code ec;
  fs::path r = fs::weakly_canonical(root, ec);
  if (ec) return false;
  fs::path f = fs::weakly_canonical(file, ec);
  if (ec) return false;
  auto rs = r.native(), fsn = f.native();
  return fsn.size() > rs.size() && fsn.compare(0, rs.size(), rs) == 0 && fsn[rs.size()] == '/';
}

}  // namespace

std::string Sprite::name() const {
  if (!picture) return {};
  if (frame < 0) return picture->path;
  return picture->path + "#" + std::to_string(frame);
}

float AnimClip::length() const {
  float t = 0;
  for (const auto& f : frames) t += f.duration;
  return t;
}

// Reads the frame size from a name such as "walk(64x48)", giving 64 and 48. Each number has one to
// five digits and is above zero, so it cannot overflow an int. The outputs may be changed even
// when the result is false.
bool parseSheetName(std::string_view path, int& frameW, int& frameH) {
  if (path.empty() || path.back() != ')') return false;
  auto open = path.rfind('(');
  if (open == std::string_view::npos) return false;
  std::string_view inner = path.substr(open + 1, path.size() - open - 2);
  auto x = inner.find('x');
  if (x == std::string_view::npos || x == 0 || x + 1 >= inner.size()) return false;
  auto num = [](std::string_view s, int& out) {
    if (s.size() > 5) return false;
    out = 0;
    for (char c : s) {
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
    }
    return out > 0;
  };
  return num(inner.substr(0, x), frameW) && num(inner.substr(x + 1), frameH);
}

Resources::Resources(std::vector<fs::path> roots) : roots_(std::move(roots)) {}

// Order matters, since locate() takes the first match: the environment's root comes before the
// installed one. The built-in paths are used only when neither was added.
std::vector<fs::path> Resources::defaultRoots() {
  std::vector<fs::path> roots;
  if (const char* env = std::getenv("LITTLE_LOFT_RESOURCES"); env && *env) roots.emplace_back(env);
  std::error_code ec;
  // The executable's installed layout: bin/../share/little-loft/resources
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path installed = exe.parent_path().parent_path() / "share/little-loft/resources";
    if (fs::is_directory(installed, ec)) roots.push_back(installed);
  }
  if (roots.empty()) {
    if (fs::is_directory(LL_SOURCE_RESOURCES, ec)) {
      roots.emplace_back(LL_SOURCE_RESOURCES);
      roots.emplace_back(LL_GENERATED_RESOURCES);
    } else {
      roots.emplace_back(LL_INSTALL_RESOURCES);
    }
  }
  return roots;
}

bool Resources::isSafePath(std::string_view path) {
  if (path.empty() || path.size() > 512 || path.front() == '/') return false;
  for (char c : path)
    if (c == '\\' || c == '\0' || c == ':') return false;
  size_t start = 0;
  // The <= lets a trailing slash yield an empty last part: "a/" reaches start 2, equal to its
  // size, and is rejected.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

// Roots outrank extensions: a file in an earlier root wins even if its extension comes later in
// exts. The list must end with a null pointer.
std::optional<fs::path> Resources::locate(std::string_view path, const char* const* exts) const {
  if (!isSafePath(path)) return std::nullopt;
  for (const auto& root : roots_) {
    for (const char* const* e = exts; *e; ++e) {
      fs::path file = root / (std::string(path) + *e);
      std::error_code ec;
      if (fs::is_regular_file(file, ec) && inside(root, file)) return file;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::text(std::string_view path) const {
  auto file = locate(path, kTextExts);
  if (!file) return std::nullopt;
  return readFile(*file);
}

std::shared_ptr<const Picture> Resources::loadPicture(std::string_view path, const fs::path& file) {
  auto pic = std::make_shared<Picture>();
  pic->path = std::string(path);
  pic->file = file;
  pic->svg = file.extension() == ".svg";
  // Only the head, for the size: the pictures of a scene are read whole when
  // first drawn, so loading a scene stays quick.
  if (auto data = readHead(file, pic->svg)) {
    if (pic->svg) svgSize(*data, pic->width, pic->height);
    else pngSize(*data, pic->width, pic->height);
  }
  int fw, fh;
  if (parseSheetName(path, fw, fh) && pic->width >= float(fw)) {
    pic->frameWidth = float(fw);
    pic->frameHeight = float(fh);
    // Frames lie in one row. The 0.01 absorbs slight shortfalls in width: 191.9 / 64 is 2.998,
    // which would otherwise truncate to 2 instead of 3.
    pic->frameCount = std::max(1, int(pic->width / float(fw) + 0.01f));
  } else {
    pic->frameWidth = pic->width;
    pic->frameHeight = pic->height;
    pic->frameCount = 1;
  }
  return pic;
}

std::shared_ptr<const Picture> Resources::picture(std::string_view path) {
  // Held through the load, so simultaneous requests for one path get the same object. A failed
  // lookup is not stored and is tried again next time.
  std::lock_guard lock(mutex_);
  if (auto it = pictures_.find(path); it != pictures_.end())
    if (auto live = it->second.lock()) return live;
  auto file = locate(path, kPictureExts);
  if (!file) return nullptr;
  auto pic = loadPicture(path, *file);
  pictures_[std::string(path)] = pic;
  return pic;
}

// A frame past the end becomes the last one, so 5 on a four-frame sheet gives 3; a negative frame
// stays and means the whole picture.
Sprite Resources::sprite(std::string_view path, int frame) {
  Sprite s{picture(path), frame};
  if (s.picture && frame >= s.picture->frameCount) s.frame = s.picture->frameCount - 1;
  return s;
}

std::vector<std::shared_ptr<const Picture>> Resources::folder(std::string_view path) {
  std::vector<std::string> names;
  if (!isSafePath(path)) return {};
  for (const auto& root : roots_) {
    std::error_code ec;
    fs::path dir = root / std::string(path);
    // "x" is a made-up child: resolving it follows any link in dir and shows whether the folder's
    // contents lie under the root.
    if (!fs::is_directory(dir, ec) || !inside(root, dir / "x")) continue;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      auto ext = entry.path().extension().string();
      if (entry.is_regular_file() && (ext == ".svg" || ext == ".png"))
        names.push_back(entry.path().stem().string());
    }
  }
  // Directory order is unspecified, so sorting makes the result repeatable. The same name may come
  // from several roots or as both .svg and .png; picture() then chooses the file as for any other
  // path.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::vector<std::shared_ptr<const Picture>> out;
  for (const auto& n : names)
    if (auto p = picture(std::string(path) + "/" + n)) out.push_back(std::move(p));
  return out;
}

std::shared_ptr<const AudioClip> Resources::audio(std::string_view path) {
  std::lock_guard lock(mutex_);
  if (auto it = clips_.find(path); it != clips_.end())
    if (auto live = it->second.lock()) return live;
  auto file = locate(path, kAudioExts);
  if (!file) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->path = std::string(path);
  clip->file = *file;
  // Lengths come from headers and the file's end, without decoding sound; 0 means the length could
  // not be worked out.
  if (file->extension() == ".wav") clip->seconds = wavSeconds(*file);
  else if (file->extension() == ".ogg") clip->seconds = oggSeconds(*file);
  clips_[std::string(path)] = clip;
  return clip;
}

// Checks only that the file exists; anim() can still return null for its contents.
bool Resources::hasAnim(std::string_view path) const {
  static constexpr const char* exts[] = {".json", nullptr};
  return locate(path, exts).has_value();
}

std::shared_ptr<const AnimClip> Resources::anim(std::string_view path) {
  {
    // Released before building, because sprite() below locks the same mutex through picture().
    std::lock_guard lock(mutex_);
    if (auto it = anims_.find(path); it != anims_.end())
      if (auto live = it->second.lock()) return live;
  }
  static constexpr const char* exts[] = {".json", nullptr};
  auto file = locate(path, exts);
  if (!file) return nullptr;
  auto data = readFile(*file);
  if (!data) return nullptr;
  // With exceptions turned off, malformed JSON comes back as a discarded value.
  auto j = nlohmann::json::parse(*data, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return nullptr;
  auto clip = std::make_shared<AnimClip>();
  clip->path = std::string(path);
  clip->loop = j.value("loop", true);
  clip->captionObject = j.value("captionObject", "");
  if (j.contains("sheet")) {
    // Shorthand: every frame of one sheet (or the listed ones) at one rate.
    Sprite sheet = sprite(j["sheet"].get<std::string>());
    if (!sheet) return nullptr;
    float fps = j.value("fps", 8.0f);
    if (fps <= 0) fps = 8;
    std::vector<int> order;
    // The order may repeat or omit frames, such as 0, 1, 2, 1. An index outside the sheet rejects
    // the clip, whereas sprite() would clamp it.
    if (j.contains("order")) order = j["order"].get<std::vector<int>>();
    else
      for (int i = 0; i < sheet.picture->frameCount; ++i) order.push_back(i);
    for (int i : order) {
      if (i < 0 || i >= sheet.picture->frameCount) return nullptr;
      clip->frames.push_back({Sprite{sheet.picture, i}, 1.0f / fps, 1.0f, {}});
    }
  }
  // With both keys present, these frames follow those from the sheet.
  if (j.contains("frames")) {
    for (const auto& f : j["frames"]) {
      AnimFrame fr;
      fr.sprite = sprite(f.value("picture", ""), f.value("frame", -1));
      if (!fr.sprite) return nullptr;
      fr.duration = f.value("duration", 0.1f);
      fr.alpha = f.value("alpha", 1.0f);
      // Set by the key's presence, even when the value is 1.
      if (f.contains("alpha")) clip->animatesAlpha = true;
      fr.caption = f.value("caption", "");
      clip->frames.push_back(std::move(fr));
    }
  }
  if (clip->frames.empty()) return nullptr;
  // Two callers may have built the same clip meanwhile; the one stored last serves later requests.
  std::lock_guard lock(mutex_);
  anims_[std::string(path)] = clip;
  return clip;
}

// Language 1 selects the "_ru" variant if a file with any listed extension exists, so "title"
// becomes "title_ru"; otherwise the base path is returned unchanged.
std::string Resources::localized(std::string_view path, int language) const {
  std::string base(path);
  if (language != 1) return base;
  std::string ru = base + "_ru";
  static constexpr const char* all[] = {".svg", ".png", ".csv", ".txt", ".json", ".ogg", ".wav", nullptr};
  return locate(ru, all) ? ru : base;
}

size_t Resources::livePictures() const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  // Expired entries stay in the map until their path is loaded again, so its size would count too
  // many.
  for (const auto& [k, w] : pictures_) n += !w.expired();
  return n;
}

}  // namespace ll
