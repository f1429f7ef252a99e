/*
 * Finds the font files, opens them at the sizes asked for and breaks text into lines. FontSet
 * reads each file once into memory and opens sizes from those bytes on demand, keeping a bounded
 * cache. TtfTextLayout gets its font there and passes it to breakLines(), which measures candidate
 * lines through textWidth(). measure() counts the lines that lines() produces, so both follow the
 * same breaks.
 */
#include "platform/sdl/Fonts.h"

#include <fstream>
#include <iterator>

#include "platform/text/Utf8.h"

namespace fs = std::filesystem;

#ifndef LL_FONT_BASIC
#define LL_FONT_BASIC "/usr/share/fonts/truetype/lato/Lato-Regular.ttf"
#endif
#ifndef LL_FONT_BASIC_BOLD
#define LL_FONT_BASIC_BOLD "/usr/share/fonts/truetype/lato/Lato-Bold.ttf"
#endif
#ifndef LL_FONT_SECOND
#define LL_FONT_SECOND "/usr/share/fonts/truetype/paratype/PTS55F.ttf"
#endif
#ifndef LL_FONT_SECOND_BOLD
#define LL_FONT_SECOND_BOLD "/usr/share/fonts/truetype/paratype/PTS75F.ttf"
#endif

namespace ll {

FontFiles findFonts(const std::vector<fs::path>& resourceRoots) {
  FontFiles f{LL_FONT_BASIC, LL_FONT_BASIC_BOLD, LL_FONT_SECOND, LL_FONT_SECOND_BOLD};
  for (const auto& root : resourceRoots) {
    // A root of share/little-loft/resources leads to share/little-loft/fonts.
    fs::path dir = root.parent_path() / "fonts";
    std::error_code ec;
    if (fs::is_regular_file(dir / f.basic.filename(), ec)) {
      // The regular basic face decides whether a folder is used. Another face that is absent there
      // keeps its compiled-in path.
      for (fs::path* p : {&f.basic, &f.basicBold, &f.second, &f.secondBold})
        if (fs::is_regular_file(dir / p->filename(), ec)) *p = dir / p->filename();
      break;
    }
  }
  return f;
}

FontSet::FontSet(const FontFiles& files) {
  const fs::path* paths[4] = {&files.basic, &files.basicBold, &files.second, &files.secondBold};
  for (int i = 0; i < 4; ++i) {
    std::ifstream in(*paths[i], std::ios::binary);
    // An unreadable file leaves its slot empty, and get() then returns null for that face alone.
    // Only the first failure is kept in error_.
    data_[i].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (data_[i].empty() && error_.empty()) error_ = "cannot read the font " + paths[i]->string();
  }
}

FontSet::~FontSet() {
  for (auto& [k, o] : open_) TTF_CloseFont(o.font);
}

TTF_Font* FontSet::get(Font face, bool bold, int px) {
  if (px < 1) px = 1;
  if (px > 2000) px = 2000;
  const int index = (face == Font::Second ? 2 : 0) + (bold ? 1 : 0);
  // The size is at most 2000 and fits in the low 16 bits, so keys cannot collide: second bold
  // (index 3) at 40 pixels gives 196648.
  const int key = index << 16 | px;
  ++uses_;
  if (auto it = open_.find(key); it != open_.end()) {
    it->second.lastUse = uses_;
    return it->second.font;
  }
  if (data_[index].empty()) return nullptr;
  // Sizes come and go with the window's scale; keep the recently used ones.
  if (open_.size() >= 48) {
    // The least recently used font is closed, which makes its pointer invalid. Callers must ask
    // get() again instead of storing a font for long.
    auto oldest = open_.begin();
    for (auto it = open_.begin(); it != open_.end(); ++it)
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    TTF_CloseFont(oldest->second.font);
    open_.erase(oldest);
  }
  // SDL reads from data_ without copying it, so the bytes must stay in place while the font is
  // open. The argument 1 below hands the stream to SDL_ttf to close, even if opening fails.
  SDL_RWops* rw = SDL_RWFromConstMem(data_[index].data(), int(data_[index].size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
  if (!f) return nullptr;
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  open_[key] = {f, uses_};
  return f;
}

int textWidth(TTF_Font* font, std::string_view text, size_t begin, size_t end, std::string& scratch) {
  if (!font || end <= begin) return 0;
  // SDL_ttf needs a terminated string, which a slice of a string_view is not.
  scratch.assign(text.data() + begin, end - begin);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, scratch.c_str(), &w, &h) != 0) return 0;
  return w;
}

void breakLines(TTF_Font* font, std::string_view text, float boxWidth, bool wrap, std::vector<LaidLine>& out,
                std::string& scratch) {
  out.clear();
  if (text.empty()) return;
  const bool limited = wrap && boxWidth > 0;
  auto width = [&](size_t a, size_t b) { return float(textWidth(font, text, a, b, scratch)); };
  size_t p0 = 0;
  while (true) {
    size_t p1 = text.find('\n', p0);
    if (p1 == std::string_view::npos) p1 = text.size();
    size_t lineStart = p0, lastFit = p0, pos = p0;
    while (limited && pos < p1) {
      // A word is measured with the spaces before it. At 10 pixels a character in a box of 50,
      // "one two" fits up to 3, then needs 70, so it gives lines [0, 3) and [4, 7).
      size_t wordEnd = pos;
      while (wordEnd < p1 && text[wordEnd] == ' ') ++wordEnd;
      while (wordEnd < p1 && text[wordEnd] != ' ') ++wordEnd;
      if (width(lineStart, wordEnd) <= boxWidth) {
        lastFit = pos = wordEnd;
        continue;
      }
      if (lastFit > lineStart) {
        // Break before this word; the spaces at the break belong to no line.
        out.push_back({lineStart, lastFit, width(lineStart, lastFit)});
        lineStart = pos;
        while (lineStart < p1 && text[lineStart] == ' ') ++lineStart;
        lastFit = pos = lineStart;
        continue;
      }
      // One word wider than the box: as many characters as fit, at least one.
      size_t fitEnd = utf8::next(text, lineStart);
      for (size_t next = utf8::next(text, fitEnd); fitEnd < wordEnd && width(lineStart, next) <= boxWidth;
           next = utf8::next(text, next))
        fitEnd = next;
      out.push_back({lineStart, fitEnd, width(lineStart, fitEnd)});
      lineStart = lastFit = pos = fitEnd;
    }
    // An empty paragraph still gets its line, so "a\n" counts two. Nothing is added when the last
    // break already used up the paragraph.
    if (lineStart < p1 || lineStart == p0 || !limited) out.push_back({lineStart, p1, width(lineStart, p1)});
    if (p1 >= text.size()) break;
    p0 = p1 + 1;
  }
}

void TtfTextLayout::lines(const Text& style, std::string_view text, Vec2 box, std::vector<LaidLine>& out) const {
  TTF_Font* f = fonts_.get(style.font, style.bold, style.size);
  breakLines(f, text, box.x, style.wrap, out, scratch_);
}

TextMetrics TtfTextLayout::measure(const Text& text, Vec2 box) const {
  TextMetrics m;
  m.characterCount = int(utf8::length(text.text()));
  lines(text, text.text(), box, lines_);
  m.lineCount = int(lines_.size());
  return m;
}

}  // namespace ll
