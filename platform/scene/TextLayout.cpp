/*
 * Estimates a text's line count by greedy word wrapping with one average glyph width, in a single
 * pass over its code points.
 */
#include "platform/scene/TextLayout.h"

#include <string>

#include "platform/text/Utf8.h"

namespace ll {

TextMetrics EstimatedTextLayout::measure(const Text& text, Vec2 box) const {
  TextMetrics m;
  const std::string& s = text.text();
  m.characterCount = int(utf8::length(s));
  if (s.empty()) return m;
  const float em = float(text.size);
  const float avg = em * 0.55f;  // DejaVu's average advance is close to this
  // A box with no width counts as unbounded, so only '\n' adds lines.
  const float width = box.x > 0 ? box.x : 1e9f;
  int lines = 1;
  float x = 0, word = 0;
  auto flushWord = [&] {
    // The x > 0 test keeps an overlong word from leaving an empty line before it.
    if (text.wrap && x + word > width && x > 0) {
      ++lines;
      x = 0;
    }
    x += word;
    word = 0;
  };
  for (const utf8::Character& ch : utf8::Characters(s)) {
    const char32_t c = ch.codePoint;
    if (c == '\n') {
      flushWord();
      ++lines;
      x = 0;
    } else if (c == ' ') {
      flushWord();
      x += avg * 0.6f;
    } else {
      word += avg;
    }
  }
  flushWord();
  m.lineCount = lines;
  return m;
}

}  // namespace ll
