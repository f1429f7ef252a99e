// Reading UTF-8, broken or not: every ill-formed sequence is one U+FFFD.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Widgets.h"
#include "platform/text/Utf8.h"

namespace ll {
namespace {

// Runs one table of valid and broken texts through the UTF-8 functions and checks that validation,
// repair, counting, iteration and caret moves agree with each other. The first two tests both loop
// over cases(), so a new row is checked by both. The third test encodes single code points and
// decodes them again, and the last one sets broken text on widgets.
const std::string R(utf8::kReplacementText);

struct Case {
  const char* name;
  std::string text;
  std::string repaired;
  size_t length;
  // A byte offset, while length counts characters. In "д\xD0" the broken byte is at offset 2
  // because д takes two bytes, and the length is 2.
  size_t firstInvalid;
};

const std::vector<Case>& cases() {
  // Bytes that could still begin a valid sequence are replaced together: E2 82 gives one U+FFFD.
  // 80 can never follow E0, so E0 80 AF gives three. The literal before "b" is split because b is
  // a hex digit and would be read into the escape.
  static const std::vector<Case> all = {
      {"empty", "", "", 0, utf8::npos},
      {"ASCII", "rain", "rain", 4, utf8::npos},
      {"Cyrillic", "дождь", "дождь", 5, utf8::npos},
      {"three and four bytes", "a€😀b", "a€😀b", 4, utf8::npos},
      {"a lone continuation byte", "a\x80z", "a" + R + "z", 3, 1},
      {"a lead byte at the end", "д\xD0", "д" + R, 2, 2},
      {"a lead byte before ASCII", "\xD0z", R + "z", 2, 0},
      {"a cut three-byte sequence is one character", "x\xE2\x82y", "x" + R + "y", 3, 1},
      {"a cut four-byte sequence at the end", "\xF0\x9F\x98", R, 1, 0},
      {"an overlong slash", "\xC0\xAF", R + R, 2, 0},
      {"an overlong three-byte form", "\xE0\x80\xAF", R + R + R, 3, 0},
      {"a surrogate", "\xED\xA0\x80", R + R + R, 3, 0},
      {"past U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R, 4, 0},
      {"bytes that never occur", "\xFE\xFF", R + R, 2, 0},
      {"many continuation bytes", "a\x80\x80\x80\x80\x80" "b", "a" + R + R + R + R + R + "b", 7, 1},
      {"Latin-1 text", "caf\xE9 au lait", "caf" + R + " au lait", 12, 3},
  };
  return all;
}

TEST(Utf8, ValidatesRepairsAndCountsEveryBrokenSequenceAsOneCharacter) {
  for (const auto& c : cases()) {
    EXPECT_EQ(utf8::firstInvalid(c.text), c.firstInvalid) << c.name;
    EXPECT_EQ(utf8::isValid(c.text), c.firstInvalid == utf8::npos) << c.name;
    EXPECT_EQ(utf8::repaired(c.text), c.repaired) << c.name;
    EXPECT_TRUE(utf8::isValid(utf8::repaired(c.text))) << c.name;
    EXPECT_EQ(utf8::length(c.text), c.length) << c.name;
    EXPECT_EQ(utf8::length(c.repaired), c.length) << c.name << ": repairing keeps the characters";
  }
}

TEST(Utf8, IteratingCuttingAndCaretMovesAgreeOnTheBoundaries) {
  for (const auto& c : cases()) {
    std::vector<size_t> starts;
    std::string shown;
    for (const auto& ch : utf8::Characters(c.text)) {
      starts.push_back(ch.offset);
      shown += ch.text;
      // No row contains a real U+FFFD, so here that code point has to come with an invalid mark.
      EXPECT_EQ(ch.text == utf8::kReplacementText && !ch.valid, ch.codePoint == utf8::kReplacement) << c.name;
    }
    EXPECT_EQ(shown, c.repaired) << c.name;
    // An ASSERT, because the loop below indexes starts by c.length and would run past the end on a
    // mismatch.
    ASSERT_EQ(starts.size(), c.length) << c.name;
    // The end of the text closes the last character: "д\xD0" gives 0, 2, 3, so next(2) must be 3.
    starts.push_back(c.text.size());
    for (size_t k = 0; k < c.length; ++k) {
      EXPECT_EQ(utf8::next(c.text, starts[k]), starts[k + 1]) << c.name << " character " << k;
      EXPECT_EQ(utf8::previous(c.text, starts[k + 1]), starts[k]) << c.name << " character " << k;
      EXPECT_EQ(utf8::prefix(c.text, k).size(), starts[k]) << c.name;
      // Every byte of a character leads back to its start.
      for (size_t b = starts[k]; b < starts[k + 1]; ++b)
        EXPECT_EQ(utf8::boundaryAtOrBefore(c.text, b), starts[k]) << c.name << " byte " << b;
    }
    // Asking for more characters than there are returns the text whole, with its broken bytes
    // unrepaired.
    EXPECT_EQ(utf8::prefix(c.text, c.length + 3), c.text) << c.name;
    EXPECT_EQ(utf8::previous(c.text, 0), 0u);
    EXPECT_EQ(utf8::next(c.text, c.text.size()), c.text.size());
    EXPECT_EQ(utf8::boundaryAtOrBefore(c.text, c.text.size() + 5), c.text.size());
  }
}

TEST(Utf8, EncodesWhatItDecodes) {
  // Values on both sides of the steps from one byte to four: 7F and 80, 7FF and 800, FFFF and
  // 10000, then the last code point.
  for (char32_t cp : {U'\0', U'A', U'\x7F', U'\x80', U'ж', U'\x7FF', U'\x800', U'€', U'\xFFFF', U'\x10000',
                      U'😀', U'\x10FFFF'}) {
    std::string s;
    utf8::append(s, cp);
    const utf8::Character c = utf8::decode(s, 0);
    EXPECT_TRUE(c.valid) << std::hex << unsigned(cp);
    EXPECT_EQ(c.codePoint, cp);
    EXPECT_EQ(c.size, s.size());
  }
  // The first and last surrogate and the first value past U+10FFFF have no encoding, so append
  // writes the replacement.
  for (char32_t bad : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000)}) {
    std::string s;
    utf8::append(s, bad);
    EXPECT_EQ(s, utf8::kReplacementText) << std::hex << unsigned(bad);
  }
}

// What a table or a save holds is shown: broken bytes as U+FFFD, counted
// and cut as one character.
TEST(Utf8, TextsAndFieldsHoldValidUtf8) {
  Text t;
  t.setText("caf\xE9");
  EXPECT_EQ(t.text(), "caf" + R);
  // A lead byte that "!" cannot complete, so it becomes a U+FFFD of its own.
  t.append("\xD0");
  t.append("!");
  EXPECT_EQ(t.text(), "caf" + R + R + "!");
  TextInput field;
  field.characterLimit = 4;
  // The limit of 4 counts characters after repair: the U+FFFD uses one place and leaves three
  // letters.
  field.setText("\xFFМила");
  EXPECT_EQ(field.text, R + "Мил");
  field.setText("Мила и Боб");
  EXPECT_EQ(field.text, "Мила");
}

}  // namespace
}  // namespace ll
