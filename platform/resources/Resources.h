#pragma once
// Resources by path: "Talk/talk_room", "UI/Roomup/head_bed(400x260)".
// A path never has an extension; the loader tries the known ones. A path can
// never leave the resource roots: "..", absolute paths, backslashes and links
// that point outside are refused.
//
// Pictures and clips are shared: every holder keeps a shared_ptr, and what no
// one holds any more is released (a backend keeps its texture or sample in
// `backendData`, which goes with it).

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

struct Picture {
  std::string path;            // resource path, e.g. "UI/Roomup/head_bed(400x260)"
  std::filesystem::path file;  // where it was found
  bool svg = false;
  float width = 0, height = 0;             // natural size in reference pixels
  float frameWidth = 0, frameHeight = 0;   // a sheet's frame; the whole picture otherwise
  int frameCount = 1;                      // frames left to right
  mutable std::shared_ptr<void> backendData;
};

// One picture, or one frame of a sheet.
struct Sprite {
  std::shared_ptr<const Picture> picture;
  int frame = -1;  // -1: the whole picture
  explicit operator bool() const { return picture != nullptr; }
  bool operator==(const Sprite& o) const { return picture == o.picture && frame == o.frame; }
  // The resource path, with "#n" for a sheet frame; "" for none.
  std::string name() const;
};

struct AudioClip {
  std::string path;
  std::filesystem::path file;
  double seconds = 0;  // length, when the file says it
  mutable std::shared_ptr<void> backendData;
};

// A frame sequence played by an Animator: Anim/<name>.json.
struct AnimFrame {
  Sprite sprite;
  float duration = 0.1f;  // seconds
  float alpha = 1.0f;
  std::string caption;   // shown on the clip's caption object, when it has one
};
struct AnimClip {
  std::string path;
  std::vector<AnimFrame> frames;
  bool loop = true;
  bool animatesAlpha = false;  // some frame sets an alpha
  std::string captionObject;  // child object whose text shows the frame captions
  float length() const;
};

class Resources {
 public:
  explicit Resources(std::vector<std::filesystem::path> roots);
  // The roots of a build tree or an installed game: the source resources,
  // the generated ones (synthesised sound), or the installed copy.
  static std::vector<std::filesystem::path> defaultRoots();

  static bool isSafePath(std::string_view path);

  // Text resources (.csv, .txt, .json). nullopt when missing or unsafe.
  std::optional<std::string> text(std::string_view path) const;
  std::shared_ptr<const Picture> picture(std::string_view path);
  Sprite sprite(std::string_view path, int frame = -1);
  // Every picture directly in a folder, in name order.
  std::vector<std::shared_ptr<const Picture>> folder(std::string_view path);
  std::shared_ptr<const AudioClip> audio(std::string_view path);
  std::shared_ptr<const AnimClip> anim(std::string_view path);
  // path + "_ru" for language 1 when that variant exists, else path.
  std::string localized(std::string_view path, int language) const;

  bool hasPicture(std::string_view path) const { return locate(path, kPictureExts).has_value(); }
  bool hasAudio(std::string_view path) const { return locate(path, kAudioExts).has_value(); }
  bool hasText(std::string_view path) const { return locate(path, kTextExts).has_value(); }
  bool hasAnim(std::string_view path) const;

  // Pictures currently held by someone (for tests of release).
  size_t livePictures() const;
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  static constexpr const char* kPictureExts[] = {".svg", ".png", nullptr};
  static constexpr const char* kAudioExts[] = {".ogg", ".wav", nullptr};
  static constexpr const char* kTextExts[] = {".csv", ".txt", ".json", nullptr};

  std::optional<std::filesystem::path> locate(std::string_view path, const char* const* exts) const;

 private:
  std::shared_ptr<const Picture> loadPicture(std::string_view path, const std::filesystem::path& file);

  std::vector<std::filesystem::path> roots_;
  mutable std::mutex mutex_;
  std::map<std::string, std::weak_ptr<const Picture>, std::less<>> pictures_;
  std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> clips_;
  std::map<std::string, std::weak_ptr<const AnimClip>, std::less<>> anims_;
};

// "name(WxH)" at the end of a path gives a sheet's frame size.
bool parseSheetName(std::string_view path, int& frameW, int& frameH);

}  // namespace ll
