#include "platform/sdl/TextEditing.h"

#include "platform/scene/TextLayout.h"

namespace ll {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t prevBoundary(const std::string& s, size_t i) {
  if (i == 0) return 0;
  --i;
  while (i > 0 && isContinuation(static_cast<unsigned char>(s[i]))) --i;
  return i;
}

size_t nextBoundary(const std::string& s, size_t i) {
  if (i >= s.size()) return s.size();
  ++i;
  while (i < s.size() && isContinuation(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

size_t boundaryAtOrBefore(const std::string& s, size_t i) {
  if (i >= s.size()) return s.size();
  while (i > 0 && isContinuation(static_cast<unsigned char>(s[i]))) --i;
  return i;
}

// Length of the UTF-8 sequence starting with lead byte c, 0 if c cannot start one.
int sequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::string sanitizeTyped(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = sequenceLength(c);
    if (n == 0 || i + size_t(n) > s.size()) {
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k < n; ++k) ok = ok && isContinuation(static_cast<unsigned char>(s[i + size_t(k)]));
    if (!ok) {
      ++i;
      continue;
    }
    if (n == 1) {
      if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
        ++i;
        continue;
      }
      if (c == '\n' || c == '\r' || c == '\t') out += ' ';
      else if (c >= 0x20 && c != 0x7F) out += char(c);
    } else {
      out.append(s.substr(i, size_t(n)));
    }
    i += size_t(n);
  }
  return out;
}

void TextEditing::selectAll(const std::string& text) {
  anchor_ = 0;
  caret_ = text.size();
}

void TextEditing::clamp(const std::string& text) {
  caret_ = boundaryAtOrBefore(text, caret_);
  anchor_ = boundaryAtOrBefore(text, anchor_);
}

void TextEditing::eraseSelection(std::string& text) {
  if (!hasSelection()) return;
  size_t a = selectionStart(), b = selectionEnd();
  text.erase(a, b - a);
  caret_ = anchor_ = a;
}

void TextEditing::insert(std::string& text, std::string_view typed, int limit) {
  clamp(text);
  std::string clean = sanitizeTyped(typed);
  if (clean.empty()) return;
  eraseSelection(text);
  if (limit > 0) {
    int room = limit - utf8Length(text);
    if (room <= 0) return;
    if (utf8Length(clean) > room) clean = utf8Prefix(clean, room);
  }
  text.insert(caret_, clean);
  caret_ += clean.size();
  anchor_ = caret_;
}

void TextEditing::backspace(std::string& text) {
  clamp(text);
  if (hasSelection()) return eraseSelection(text);
  size_t p = prevBoundary(text, caret_);
  text.erase(p, caret_ - p);
  caret_ = anchor_ = p;
}

void TextEditing::deleteForward(std::string& text) {
  clamp(text);
  if (hasSelection()) return eraseSelection(text);
  size_t n = nextBoundary(text, caret_);
  text.erase(caret_, n - caret_);
  anchor_ = caret_;
}

void TextEditing::left(const std::string& text, bool extend) {
  clamp(text);
  if (hasSelection() && !extend) caret_ = selectionStart();
  else caret_ = prevBoundary(text, caret_);
  if (!extend) anchor_ = caret_;
}

void TextEditing::right(const std::string& text, bool extend) {
  clamp(text);
  if (hasSelection() && !extend) caret_ = selectionEnd();
  else caret_ = nextBoundary(text, caret_);
  if (!extend) anchor_ = caret_;
}

void TextEditing::home(bool extend) {
  caret_ = 0;
  if (!extend) anchor_ = caret_;
}

void TextEditing::end(const std::string& text, bool extend) {
  caret_ = text.size();
  if (!extend) anchor_ = caret_;
}

}  // namespace ll
