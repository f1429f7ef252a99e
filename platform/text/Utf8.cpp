/*
 * Walks, measures, repairs and cleans UTF-8 text, and encodes single code points. The reading
 * functions rest on decode, which takes at least one byte at any offset inside the text, so their
 * loops end even on broken input. A broken sequence counts as one character. Offsets and sizes are
 * in bytes, while length and prefix count decoded characters.
 */
#include "platform/text/Utf8.h"

namespace ll::utf8 {

namespace {
bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
}  // namespace

// A valid character's text is a view into `s`, so `s` must outlive it. A broken sequence ends
// before the first byte that does not fit, which is then decoded afresh: E2 82 41 gives one
// replacement of size 2, then "A".
Character decode(std::string_view s, size_t offset) {
  Character c;
  c.offset = offset < s.size() ? offset : s.size();
  if (offset >= s.size()) return c;
  const auto at = [&](size_t k) { return static_cast<unsigned char>(s[offset + k]); };
  const unsigned char lead = at(0);
  auto broken = [&](size_t size) {
    c.codePoint = kReplacement;
    c.text = kReplacementText;
    c.size = size;
    c.valid = false;
    return c;
  };
  if (lead < 0x80) {
    c.codePoint = lead;
    c.text = s.substr(offset, 1);
    c.size = 1;
    c.valid = true;
    return c;
  }
  // The second byte's range excludes overlong forms, surrogates and code
  // points past U+10FFFF; the later ones are plain continuation bytes.
  size_t n;
  char32_t cp;
  unsigned char lo = 0x80, hi = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    cp = lead & 0x0F;
    // E0 80 fails here: 80 is below A0, so E0 alone is reported broken.
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    cp = lead & 0x07;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    // Stray continuation bytes, C0, C1 and F5 to FF can start no character.
    return broken(1);
  }
  for (size_t k = 1; k < n; ++k) {
    if (offset + k >= s.size()) return broken(k);
    const unsigned char b = at(k);
    if (b < lo || b > hi) return broken(k);
    lo = 0x80;
    hi = 0xBF;
    // Each byte adds six bits: E2 82 AC goes 2, 0x82, 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  c.codePoint = cp;
  c.text = s.substr(offset, n);
  c.size = n;
  c.valid = true;
  return c;
}

size_t firstInvalid(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    // Plain ASCII is most of every text the game holds.
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    const Character c = decode(s, i);
    if (!c.valid) return i;
    i += c.size;
  }
  return npos;
}

std::string repaired(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  for (const Character& c : Characters(s)) out += c.text;
  return out;
}

// Surrogates and values past U+10FFFF become the replacement text, so no invalid sequence is
// added.
void append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    out += kReplacementText;
  } else if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

size_t length(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++n) i += decode(s, i).size;
  return n;
}

// A count beyond the end returns all of `s`; the cut never splits a character.
std::string_view prefix(std::string_view s, size_t n) {
  size_t i = 0;
  for (size_t k = 0; k < n && i < s.size(); ++k) i += decode(s, i).size;
  return s.substr(0, i);
}

size_t next(std::string_view s, size_t at) {
  if (at >= s.size()) return s.size();
  return at + decode(s, at).size;
}

namespace {
// A character starts at `at`, or at one of the three bytes before it: a byte
// that is no continuation byte always starts one, and a sequence holds at
// most three continuation bytes. Decoding forward from there finds the
// boundaries around `at`.
size_t lastStartAtOrBefore(std::string_view s, size_t at) {
  for (size_t k = 0; k <= 3 && k <= at; ++k)
    if (!isContinuation(static_cast<unsigned char>(s[at - k]))) return at - k;
  // With four continuation bytes in a row, no lead can reach `at`, so it is a stray that stands
  // alone. Nearer the start, the strays are walked from 0.
  return at < 3 ? 0 : at;
}
}  // namespace

size_t boundaryAtOrBefore(std::string_view s, size_t at) {
  if (at >= s.size()) return s.size();
  size_t p = lastStartAtOrBefore(s, at);
  // Steps over strays after the start found: in 41 80 80 with `at` 2, p goes 0, 1, 2.
  for (size_t n; (n = p + decode(s, p).size) <= at;) p = n;
  return p;
}

size_t previous(std::string_view s, size_t at) {
  if (at == 0) return 0;
  if (at > s.size()) at = s.size();
  size_t p = lastStartAtOrBefore(s, at - 1);
  // Strictly less, unlike boundaryAtOrBefore, so the result always lies before `at`.
  for (size_t n; (n = p + decode(s, p).size) < at;) p = n;
  return p;
}

// Drops broken sequences instead of replacing them, along with control characters other than tabs
// and line breaks.
std::string plainText(std::string_view s, bool keepLineBreaks) {
  std::string out;
  out.reserve(s.size());
  for (const Character& ch : Characters(s)) {
    if (!ch.valid) continue;
    const char32_t c = ch.codePoint;
    // Skipping the CR of a CR LF pair leaves one break, not two; a lone CR still counts as a
    // break.
    if (c == '\r' && ch.offset + 1 < s.size() && s[ch.offset + 1] == '\n') continue;
    if (c == '\n' || c == '\r') out += keepLineBreaks ? '\n' : ' ';
    else if (c == '\t') out += ' ';
    else if (c >= 0x20 && c != 0x7F) out += ch.text;
  }
  return out;
}

}  // namespace ll::utf8
