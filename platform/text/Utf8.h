#pragma once
// UTF-8, the one encoding of every text the game keeps, shows or reads.
//
// Texts from outside (tables, saves, typing, scripts) may be broken. Reading
// never fails on them: each ill-formed sequence decodes as one U+FFFD, taking
// the bytes of its longest valid start (at least one), as Unicode recommends.
// So a broken byte is one character everywhere (counting, cutting, caret
// moves, drawing), and what is drawn for it is the replacement character.

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace ll::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;
inline constexpr std::string_view kReplacementText = "\xEF\xBF\xBD";
inline constexpr size_t npos = std::string_view::npos;

// One character of a text.
struct Character {
  char32_t codePoint = 0;  // kReplacement for an ill-formed sequence
  std::string_view text;   // its UTF-8: the text's own bytes, or kReplacementText
  size_t offset = 0;       // where its bytes lie in the text
  size_t size = 0;
  bool valid = false;
};

// The character whose bytes start at `offset` (size 0 at or past the end).
Character decode(std::string_view s, size_t offset);

// Validating.
size_t firstInvalid(std::string_view s);  // byte offset of the first ill-formed sequence, or npos
inline bool isValid(std::string_view s) { return firstInvalid(s) == npos; }
// `s` with every ill-formed sequence replaced by U+FFFD.
std::string repaired(std::string_view s);
// Appends the UTF-8 of a code point (U+FFFD for a surrogate or one past U+10FFFF).
void append(std::string& out, char32_t codePoint);

// Counting and cutting, in characters.
size_t length(std::string_view s);
// The first n characters of s.
std::string_view prefix(std::string_view s, size_t n);

// What a player typed or pasted, as a text field keeps it: valid UTF-8 only
// (broken sequences go), tabs as spaces, other control characters dropped.
// Line breaks ("\r\n", "\r", "\n") become "\n" when kept, else spaces.
std::string plainText(std::string_view s, bool keepLineBreaks);

// Boundaries, as byte offsets. `next` expects a boundary; the others find
// one from any offset.
size_t next(std::string_view s, size_t at);
size_t previous(std::string_view s, size_t at);  // the start of the character before `at`
size_t boundaryAtOrBefore(std::string_view s, size_t at);

// Iterating: for (const utf8::Character& c : utf8::Characters(s)).
class Characters {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Character;
    using difference_type = std::ptrdiff_t;
    using pointer = const Character*;
    using reference = const Character&;

    iterator() = default;
    iterator(std::string_view s, size_t at) : s_(s), c_(decode(s, at)) {}
    reference operator*() const { return c_; }
    pointer operator->() const { return &c_; }
    iterator& operator++() {
      *this = iterator(s_, c_.offset + c_.size);
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const iterator& o) const { return c_.offset == o.c_.offset; }

   private:
    std::string_view s_;
    Character c_;
  };

  explicit Characters(std::string_view s) : s_(s) {}
  iterator begin() const { return iterator(s_, 0); }
  iterator end() const { return iterator(s_, s_.size()); }

 private:
  std::string_view s_;
};

}  // namespace ll::utf8
