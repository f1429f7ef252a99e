#include "platform/scene/TextLayout.h"

#include <string>

namespace ll {

int utf8Length(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

std::string utf8Prefix(std::string_view s, int n) {
  size_t i = 0;
  int count = 0;
  while (i < s.size()) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (count == n) break;
      ++count;
    }
    ++i;
  }
  return std::string(s.substr(0, i));
}

TextMetrics EstimatedTextLayout::measure(const Text& text, Vec2 box) const {
  TextMetrics m;
  const std::string& s = text.text();
  m.characterCount = utf8Length(s);
  if (s.empty()) return m;
  const float em = float(text.size);
  const float avg = em * 0.55f;  // DejaVu's average advance is close to this
  const float width = box.x > 0 ? box.x : 1e9f;
  int lines = 1;
  float x = 0, word = 0;
  auto flushWord = [&] {
    if (text.wrap && x + word > width && x > 0) {
      ++lines;
      x = 0;
    }
    x += word;
    word = 0;
  };
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) == 0x80) continue;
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
