// A notebook page as the desktop lays it out: the real game, the real fonts,
// the page's own font, size and box in each language.
#include <gtest/gtest.h>

#include "_Script/NoteLock.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/scene/Widgets.h"
#include "platform/text/Utf8.h"
#include "tests/desktop/desktop_fixture.h"

using namespace ll;

namespace {

constexpr const char* kInput = "NoteWindows/Window/Book/Page/Input";

// The language is the number kept under "langfordata", 0 for English and 1 for Russian. The word
// is made of wide letters, so that a page fills by lines before it reaches its limit of letters.
struct PageCase {
  int language;
  std::string word;
};

class NotePage : public ::testing::TestWithParam<PageCase> {};

TEST_P(NotePage, HoldsTenLinesOfItsFontAndTheSavedPageShowsThem) {
  lltest::Fonts fonts;
  ASSERT_TRUE(fonts.set.ok()) << fonts.set.error();
  HeadlessGame g(lltest::upperRoomWith(fonts));
  g.editStore([&](SettingsStore& s) {
    s.setInt("logofirst", 99);
    s.setInt("langfordata", GetParam().language);
    s.setInt("havenotenum", 1);
    s.setInt("pencilnum", 1);
  });
  g.start();
  // In this order the operations bring up the page for writing, so the text typed next lands in
  // its field.
  g.game().runOperation(g.require("NoteWindows/Window"), "NoteStoreFunction.ActNote");
  g.game().runOperation(g.require("NoteWindows/Window"), "NoteStoreFunction.note(1)");
  g.game().runOperation(g.require("NoteWindows/Window"), "NoteStoreFunction.OpenCover");
  g.game().runOperation(g.require("NoteWindows/Window"), "NoteStoreFunction.WritePage");
  std::string typed;
  // 60 words of seven letters and a space are 480 letters, far over the limit of 150, so the field
  // has to cut.
  for (int i = 0; i < 60; ++i) typed += GetParam().word + " ";
  g.type(typed);
  g.advance(0.2);
  const GameObject& field = g.require(kInput);
  const std::string kept = field.input()->text;
  EXPECT_TRUE(utf8::isValid(kept));
  EXPECT_EQ(inputLines(field, kept), 10) << "wide words: the lines run out before the letters";
  EXPECT_LE(utf8::length(kept), 150u);
  // One letter more than was kept must break one of the two limits. If 80 letters were kept, the
  // first 81 typed must need an eleventh line; otherwise the cut came too early.
  const std::string more(utf8::prefix(typed, utf8::length(kept) + 1));
  EXPECT_TRUE(utf8::length(more) > 150 || inputLines(field, more) > 10) << "it is full: " << kept;
  EXPECT_EQ(field.text()->font, GetParam().language == 1 ? Font::Second : Font::Basic);
  g.game().runOperation(g.require("NoteWindows/Window"), "NoteStoreFunction.WriteYN");
  g.game().runOperation(g.require("NoteWindows/Window"), "NoteStoreFunction.saveWriteY");
  // The store is read after both operations, and holds the text exactly as the field cut it.
  EXPECT_EQ(g.store().getString("notewrite1p1"), kept);
  const GameObject& shown = g.require("NoteWindows/Window/Book/Page/Text");
  EXPECT_EQ(shown.text()->text(), kept);
  // The page's text is another object with its own box and wraps by itself, so equal text alone
  // does not prove equal lines.
  EXPECT_LE(shown.text()->metrics(shown).lineCount, 10) << "the page shows it in the lines it was written in";
}

INSTANTIATE_TEST_SUITE_P(Languages, NotePage,
                         ::testing::Values(PageCase{0, "WMWMWMW"}, PageCase{1, "ЖШЩЖШЩЖ"}),
                         [](const auto& info) { return info.param.language == 1 ? "Russian" : "English"; });

}  // namespace
