#pragma once
// Editing a text field's UTF-8 text: a caret and a selection kept at code
// point boundaries, typing that replaces the selection, and the field's
// character limit counted in code points. No SDL here, so it is easy to test.

#include <cstddef>
#include <functional>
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

  // Whether a whole text would fit the field (its laid-out lines).
  using Fits = std::function<bool(const std::string&)>;
  // Inserts typed or pasted text in place of the selection, cut to what the
  // limit (code points, 0 = none) and `fits` leave room for. Line breaks are
  // kept in a multi-line field and become spaces elsewhere; other control
  // characters go, and so does broken UTF-8.
  void insert(std::string& text, std::string_view typed, int limit, bool multiline = false, const Fits& fits = {});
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

}  // namespace ll
