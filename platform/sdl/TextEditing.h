#pragma once
// Editing a text field's UTF-8 text: a caret and a selection kept at code
// point boundaries, typing that replaces the selection, and the field's
// character limit counted in code points. No SDL here, so it is easy to test.

#include <cstddef>
#include <string>
#include <string_view>

namespace ll {

class TextEditing {
 public:
  // Byte offsets into the text, always at code point boundaries.
  size_t caret() const { return caret_; }
  size_t anchor() const { return anchor_; }
  bool hasSelection() const { return caret_ != anchor_; }
  size_t selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }

  void selectAll(const std::string& text);
  // Keeps caret and anchor valid after the text changed under them.
  void clamp(const std::string& text);

  // Inserts typed or pasted text in place of the selection, cut to what the
  // limit (code points, 0 = none) leaves room for. Line breaks and other
  // control characters become spaces or go; broken UTF-8 is dropped.
  void insert(std::string& text, std::string_view typed, int limit);
  void backspace(std::string& text);
  void deleteForward(std::string& text);
  void left(const std::string& text, bool extend);
  void right(const std::string& text, bool extend);
  void home(bool extend);
  void end(const std::string& text, bool extend);

 private:
  void eraseSelection(std::string& text);
  size_t caret_ = 0, anchor_ = 0;
};

// The valid UTF-8 of `s`, with line breaks and tabs as spaces and other
// control characters dropped.
std::string sanitizeTyped(std::string_view s);

}  // namespace ll
