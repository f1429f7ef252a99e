#pragma once
// The game's two fonts (Lato as "basic", PT Sans, drawn for Cyrillic, as
// "second", each with its bold face) through SDL2_ttf, and the text layout
// that both the renderer and the game's line counts use.
//
// Layout happens once, in reference pixels at the text's own size; the
// renderer draws those same lines with a font at the display size, so what a
// player sees always has the line breaks that the game counted.

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/TextLayout.h"

namespace ll {

struct FontFiles {
  std::filesystem::path basic, basicBold, second, secondBold;
};

// An installed game keeps its fonts in share/little-loft/fonts beside its
// resources; a build uses the system's copies that CMake found.
FontFiles findFonts(const std::vector<std::filesystem::path>& resourceRoots);

class FontSet {
 public:
  // TTF_Init must have succeeded. Reads the four files into memory.
  explicit FontSet(const FontFiles& files);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // The face at a pixel size (at least 1), opened once and kept while used.
  TTF_Font* get(Font face, bool bold, int px);

 private:
  struct Open {
    TTF_Font* font;
    std::uint64_t lastUse;
  };
  std::vector<char> data_[4];
  std::map<int, Open> open_;
  std::uint64_t uses_ = 0;
  std::string error_;
};

// One laid-out line: bytes [begin, end) of the text, and its width in the
// layout font's pixels.
struct LaidLine {
  size_t begin = 0, end = 0;
  float width = 0;
};

// Greedy word wrap in `boxWidth` pixels (none when `wrap` is off or the width
// is not positive). '\n' always breaks. A word wider than the box breaks
// between characters. An empty text has no lines.
void breakLines(TTF_Font* font, std::string_view text, float boxWidth, bool wrap, std::vector<LaidLine>& out,
                std::string& scratch);

// Width in pixels of bytes [begin, end) of `text` in `font`.
int textWidth(TTF_Font* font, std::string_view text, size_t begin, size_t end, std::string& scratch);

class TtfTextLayout final : public TextLayout {
 public:
  explicit TtfTextLayout(FontSet& fonts) : fonts_(fonts) {}
  TextMetrics measure(const Text& text, Vec2 boxSize) const override;
  // The lines measure() counts, for a text of `text`'s style.
  void lines(const Text& style, std::string_view text, Vec2 boxSize, std::vector<LaidLine>& out) const;
  FontSet& fonts() const { return fonts_; }

 private:
  FontSet& fonts_;
  mutable std::vector<LaidLine> lines_;
  mutable std::string scratch_;
};

}  // namespace ll
