// Typing into text fields, and laying out text with the real fonts.
#include <gtest/gtest.h>

#include "platform/sdl/Fonts.h"
#include "platform/sdl/TextEditing.h"
#include "platform/text/Utf8.h"
#include "tests/desktop/desktop_fixture.h"

using namespace ll;

namespace {

// Editing scripts are replayed on a plain string and the result is compared with the expected
// text, byte for byte. The string belongs to the caller, while TextEditing keeps the caret and the
// selection, so one editor has to be used with one string and told when that string changes from
// outside. Later tests fill a page object under a limit of letters and lines, then check the line
// breaking itself, all measured with the fonts that lltest::Fonts loads.
struct Step {
  enum Kind { Type, Back, Del, Left, Right, ShiftLeft, Home, End, SelectAll } kind;
  std::string text;
};

struct EditCase {
  // Shown when a case fails, since every case runs inside the same test.
  const char* name;
  std::string start;
  // Counted in code points, and 0 means no limit: six-letter "Привет" goes in whole with 0 but is
  // cut to "Приве" with 5.
  int limit;
  std::vector<Step> steps;
  std::string expected;
};

// Replays the steps on a copy of the start text. Because everything is selected first, a leading
// Type replaces the start text and a leading Left drops the selection with the caret at its start.
// The limit matters only to Type; the other steps cannot lengthen the text.
std::string run(const EditCase& c, TextEditing& e) {
  std::string t = c.start;
  e.selectAll(t);  // as a field does when it gets the focus
  for (const auto& s : c.steps) {
    switch (s.kind) {
      case Step::Type: e.insert(t, s.text, c.limit); break;
      case Step::Back: e.backspace(t); break;
      case Step::Del: e.deleteForward(t); break;
      case Step::Left: e.left(t, false); break;
      case Step::Right: e.right(t, false); break;
      case Step::ShiftLeft: e.left(t, true); break;
      case Step::Home: e.home(false); break;
      case Step::End: e.end(t, false); break;
      case Step::SelectAll: e.selectAll(t); break;
    }
  }
  return t;
}

}  // namespace

TEST(TextEditing, EditsKeepWholeCodePointsAndTheLimit) {
  using S = Step;
  // Steps other than Type leave their text empty, as run() does not read it. In the broken UTF-8
  // case 0xD0 opens a two-byte letter but "y" cannot continue it, so the byte goes and "y" stays.
  // In the line break case "\r\n" gives one space, not two.
  const std::vector<EditCase> cases = {
      {"focus selects all, typing replaces", "Bob", 0, {{S::Type, "Мила"}}, "Мила"},
      {"backspace takes one Cyrillic letter", "Bob", 0, {{S::Type, "Привет"}, {S::Back, ""}}, "Приве"},
      {"limit counts code points, not bytes", "", 5, {{S::Type, "Привет"}}, "Приве"},
      {"a full field takes no more", "", 3, {{S::Type, "абв"}, {S::Type, "г"}}, "абв"},
      {"typing over a selection frees its room", "абв", 3, {{S::Type, "xyz"}}, "xyz"},
      {"caret moves by letters", "", 0,
       {{S::Type, "ёжик"}, {S::Left, ""}, {S::Left, ""}, {S::Type, "-"}}, "ёж-ик"},
      {"home and delete", "", 0, {{S::Type, "дом"}, {S::Home, ""}, {S::Del, ""}}, "ом"},
      {"shift selects, typing replaces it", "", 0,
       {{S::Type, "rain"}, {S::ShiftLeft, ""}, {S::ShiftLeft, ""}, {S::Type, "ce"}}, "race"},
      {"left collapses a selection to its start", "cat", 0, {{S::Left, ""}, {S::Type, "a "}}, "a cat"},
      {"line breaks become spaces, control bytes go", "", 0, {{S::Type, "a\r\nb\tc\x01"}}, "a b c"},
      {"broken UTF-8 is dropped", "", 0, {{S::Type, "x\xD0y\xFFz"}}, "xyz"},
      {"backspace at the start does nothing", "", 0, {{S::Type, "a"}, {S::Home, ""}, {S::Back, ""}}, "a"},
  };
  for (const auto& c : cases) {
    // A new editor for each case, so no caret or selection carries over from the last one.
    TextEditing e;
    EXPECT_EQ(run(c, e), c.expected) << c.name;
  }
}

// A page of four lines in each language's font, measured as the desktop
// draws it: whatever is put in keeps whole letters and at most four lines.
TEST(TextEditing, APageKeepsItsLinesInEachFontAndCutsByLetter) {
  // Declared before the scene because the scene is given a pointer to its layout; locals are
  // destroyed in reverse order, so the fonts outlive the game.
  lltest::Fonts fonts;
  ASSERT_TRUE(fonts.set.ok()) << fonts.set.error();
  lltest::SceneGame g("DeskInput", &fonts.layout);
  GameObject& page = g.at("Canvas/Page");
  const std::string russian =
      "Сегодня шёл дождь, и мы пили чай с вареньем у окна, слушая, как капли стучат по крыше.";
  struct Case {
    Font font;
    int size;
    std::string text;
  } cases[] = {
      {Font::Basic, 30, "one\ntwo\nthree\nfour\nfive\nsix"},
      {Font::Basic, 30, "Rain all day; we drank tea by the window and listened to the roof sing along."},
      {Font::Second, 27, russian},
      {Font::Second, 27, "раз\r\nдва\rтри\nчетыре\nпять"},
  };
  for (const auto& c : cases) {
    // Font and size come first, since the line count that fittedInput works to depends on both.
    page.text()->setFont(c.font);
    page.text()->setSize(c.size);
    const std::string kept = fittedInput(page, c.text);
    EXPECT_TRUE(utf8::isValid(kept)) << c.text;
    EXPECT_LE(utf8::length(kept), 60u) << c.text;
    EXPECT_LE(inputLines(page, kept), 4) << c.text;
    // The kept text is compared with the cleaned input, not the raw one: "раз\r\nдва\rтри" has its
    // line ends made uniform, so a raw comparison would fail at the first "\r".
    const std::string plain = utf8::plainText(c.text, true);
    ASSERT_EQ(plain.compare(0, kept.size(), kept), 0) << "a start of what was put in: " << kept;
    if (kept.size() < plain.size()) {
      // Nothing more would have fitted.
      const std::string more(utf8::prefix(plain, utf8::length(kept) + 1));
      // One letter more must break a limit, 60 code points or four lines. Without this check an
      // empty result would pass all the others.
      EXPECT_TRUE(utf8::length(more) > 60 || inputLines(page, more) > 4) << kept;
    }
  }
  // Pasting into the middle of a full-ish page keeps what fits of the paste.
  page.text()->setFont(Font::Second);
  page.text()->setSize(27);
  TextEditing e;
  std::string t = "раз\nдва";
  e.selectAll(t);
  // Drops the selection made above; otherwise the paste would replace the whole text.
  e.end(t, false);
  e.left(t, false);
  e.left(t, false);
  e.left(t, false);  // before "два"
  // The page holds 7 code points and the paste adds at most 10, so the limit of 60 is never
  // reached and the line check alone does the cutting. After "в" there are four lines, and the
  // next break would open a fifth.
  e.insert(t, "а\nб\nв\nг\nд\n", 60, true, [&](const std::string& s) { return inputFitsLines(page, s); });
  EXPECT_EQ(t, "раз\nа\nб\nвдва") << "up to the fourth line's first letter";
  // The caret is a byte offset, here 15: six two-byte letters and three line breaks.
  EXPECT_EQ(e.caret(), std::string("раз\nа\nб\nв").size());
}

TEST(TextEditing, CaretStaysOnABoundaryWhenTheGameCutsTheText) {
  TextEditing e;
  std::string t;
  e.insert(t, "Привет", 0);  // caret after 12 bytes
  t = std::string(utf8::prefix(t, 4));  // the game cuts the field to 8 bytes
  // Brings the caret back from 12 to 8, the new end. Backspace then removes the two bytes of "в"
  // and leaves "При".
  e.clamp(t);
  EXPECT_EQ(e.caret(), t.size());
  e.backspace(t);
  EXPECT_EQ(t, "При");
}

class TextLayoutTest : public ::testing::Test {
 protected:
  lltest::Fonts fonts;
  Text style(int size = 32, bool wrap = true) {
    Text t;
    t.size = size;
    t.wrap = wrap;
    return t;
  }
  // Lays out at size 32 in a box 100 high. Each LaidLine holds its width and a byte range of s.
  std::vector<LaidLine> lines(const std::string& s, float width, bool wrap = true) {
    std::vector<LaidLine> out;
    Text t = style(32, wrap);
    fonts.layout.lines(t, s, {width, 100}, out);
    return out;
  }
};

TEST_F(TextLayoutTest, CountsLinesAndCodePoints) {
  ASSERT_TRUE(fonts.set.ok()) << fonts.set.error();
  struct Case {
    std::string text;
    float width;
    bool wrap;
    int lines, chars;
  } cases[] = {
      {"", 400, true, 0, 0},
      {"Hello", 400, true, 1, 5},
      {"Привет, мир", 1000, true, 1, 11},
      {"a\nb\n", 400, true, 3, 4},
      {"one two three four five six seven", 1e5f, false, 1, 33},
      {"one two three four five six seven", 120, false, 1, 33},
  };
  for (const auto& c : cases) {
    Text t = style(32, c.wrap);
    t.setText(c.text);
    TextMetrics m = fonts.layout.measure(t, {c.width, 100});
    EXPECT_EQ(m.lineCount, c.lines) << c.text;
    EXPECT_EQ(m.characterCount, c.chars) << c.text;
  }
}

TEST_F(TextLayoutTest, WrapsWithinTheBoxAndLosesNothing) {
  const std::string s = "Дождь шёл с самого утра, and the kettle sang a long Supercalifragilisticexpialidocious song";
  for (float width : {90.0f, 200.0f, 400.0f}) {
    auto ls = lines(s, width);
    // A single line would have no breaks to check.
    ASSERT_GT(ls.size(), 1u) << width;
    std::string joined;
    // End of the previous line in bytes; the bytes from here to the next line's begin were left
    // out by the wrapping.
    size_t at = 0;
    for (const auto& l : ls) {
      EXPECT_LE(l.width, width) << "line wider than the box at " << width;
      EXPECT_GE(l.begin, at);
      // Only the spaces at a break are left out.
      for (size_t i = at; i < l.begin; ++i) EXPECT_EQ(s[i], ' ');
      joined += s.substr(l.begin, l.end - l.begin);
      at = l.end;
    }
    EXPECT_EQ(at, s.size());
    std::string noSpaces = s, joinedNoSpaces = joined;
    // Spaces are taken from both sides, because those at the breaks are absent from the joined
    // lines.
    std::erase(noSpaces, ' ');
    std::erase(joinedNoSpaces, ' ');
    EXPECT_EQ(joinedNoSpaces, noSpaces) << width;
  }
}

TEST_F(TextLayoutTest, TheGameCountsWhatTheFontsLayOut) {
  lltest::SceneGame g("DeskDraw", &fonts.layout);
  GameObject& label = g.at("Label");
  label.setSize({150, 120});
  label.text()->setText("Мила and the rain");
  std::vector<LaidLine> ls;
  fonts.layout.lines(*label.text(), label.text()->text(), label.size(), ls);
  // Wrapping must really happen here, or the two counts could agree without the box width being
  // used.
  EXPECT_GT(ls.size(), 1u);
  EXPECT_EQ(label.text()->metrics(label).lineCount, int(ls.size()));
}
