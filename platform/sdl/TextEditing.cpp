/*
 * Applies typing and editing keys to a string the caller owns, tracking two byte offsets, caret
 * and anchor, with the selection between them. Inserting, deleting and stepping clamp both offsets
 * first, since the string may have changed elsewhere, then move by whole code points. A move
 * without extend ends by putting the anchor on the caret, which drops the selection.
 */
#include "platform/sdl/TextEditing.h"

#include "platform/text/Utf8.h"

namespace ll {

void TextEditing::selectAll(const std::string& text) {
  anchor_ = 0;
  caret_ = text.size();
}

void TextEditing::clamp(const std::string& text) {
  caret_ = utf8::boundaryAtOrBefore(text, caret_);
  anchor_ = utf8::boundaryAtOrBefore(text, anchor_);
}

void TextEditing::eraseSelection(std::string& text) {
  if (!hasSelection()) return;
  size_t a = selectionStart(), b = selectionEnd();
  text.erase(a, b - a);
  caret_ = anchor_ = a;
}

void TextEditing::insert(std::string& text, std::string_view typed, int limit, bool multiline, const Fits& fits) {
  clamp(text);
  std::string clean = utf8::plainText(typed, multiline);
  if (clean.empty()) return;
  eraseSelection(text);
  if (limit > 0) {
    // Counted after the selection is gone, so its characters make room: with limit 10, 10 in the
    // field and 3 selected, 3 typed ones go in.
    const size_t used = utf8::length(text);
    if (used >= size_t(limit)) return;
    clean = std::string(utf8::prefix(clean, size_t(limit) - used));
  }
  if (fits) {
    // The longest start of what was typed that still fits (lines only grow
    // with the text, so a halving search finds it).
    auto with = [&](size_t n) {
      std::string t = text;
      t.insert(caret_, utf8::prefix(clean, n));
      return t;
    };
    size_t lo = 0, hi = utf8::length(clean);
    // The whole text is tried first, so input that fits costs a single call.
    if (!fits(with(hi))) {
      while (lo < hi) {
        // Rounding up keeps the search moving: with lo 3 and hi 4, mid is 4 and either bound
        // closes the gap, while a mid of 3 that fits would repeat forever.
        const size_t mid = (lo + hi + 1) / 2;
        if (fits(with(mid))) lo = mid;
        else hi = mid - 1;
      }
      clean = std::string(utf8::prefix(clean, lo));
    }
  }
  if (clean.empty()) return;
  text.insert(caret_, clean);
  caret_ += clean.size();
  anchor_ = caret_;
}

void TextEditing::backspace(std::string& text) {
  clamp(text);
  if (hasSelection()) return eraseSelection(text);
  size_t p = utf8::previous(text, caret_);
  text.erase(p, caret_ - p);
  caret_ = anchor_ = p;
}

void TextEditing::deleteForward(std::string& text) {
  clamp(text);
  if (hasSelection()) return eraseSelection(text);
  size_t n = utf8::next(text, caret_);
  text.erase(caret_, n - caret_);
  anchor_ = caret_;
}

void TextEditing::left(const std::string& text, bool extend) {
  clamp(text);
  // Only collapses the selection to its left edge; the caret does not also step past it.
  if (hasSelection() && !extend) caret_ = selectionStart();
  else caret_ = utf8::previous(text, caret_);
  if (!extend) anchor_ = caret_;
}

void TextEditing::right(const std::string& text, bool extend) {
  clamp(text);
  if (hasSelection() && !extend) caret_ = selectionEnd();
  else caret_ = utf8::next(text, caret_);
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
