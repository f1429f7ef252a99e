// The walks' written things as the desktop lays them out: every sign of the
// forest path and every letter of a seaside bottle, in the real fonts, in
// each language, fits the board or the paper it stands on, and the Russian
// words are set about as large as the English ones.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>

#include "_Script/CSVReader.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/scene/Widgets.h"
#include "tests/desktop/desktop_fixture.h"

using namespace ll;

namespace {

struct Writing {
  const char* scene;
  int trip;
  const char* text;   // the object showing it
  const char* table;  // its rows, English (the Russian one adds "_ru")
  const char* column;
};

const Writing kWritings[] = {
    {"parkMountain", 3, "Forest/FrontThings/Path/Sign/Text", "Talk/sign_park", "sign"},
    {"citySea", 4, "Letter/Text", "Talk/bottle_sea", "bottle"},
};

struct Laid {
  float size = 0;
  int worstLines = 0;
  float worstHeight = 0, boxHeight = 0;
  std::string worst;
};

Laid layAll(lltest::Fonts& fonts, const Writing& w, int language) {
  HeadlessOptions o;
  o.firstScene = w.scene;
  o.textLayout = &fonts.layout;
  HeadlessGame g(o);
  g.editStore([&](SettingsStore& s) {
    s.setInt("langfordata", language);
    s.setInt("place", 1);
    s.setInt("outtrip", w.trip);
  });
  g.start();
  GameObject& o2 = g.require(w.text);
  Text& text = *o2.text();
  Laid laid;
  laid.size = float(text.size);
  laid.boxHeight = o2.size().y;
  TTF_Font* font = fonts.set.get(text.font, text.bold, int(text.size));
  const float step = float(TTF_FontLineSkip(font)) * text.lineSpacing;
  const CsvTable rows =
      CSVReader::Read(g.game().resources(), std::string(w.table) + (language == 1 ? "_ru" : ""));
  for (int r = 0; r < rows.size(); ++r) {
    // Shown as the walk shows it, after a space.
    text.setText(" " + rows.text(r, w.column));
    const int lines = text.metrics(o2).lineCount;
    const float height = float(lines) * step;
    if (height > laid.worstHeight) {
      laid.worstHeight = height;
      laid.worstLines = lines;
      laid.worst = text.text();
    }
  }
  return laid;
}

TEST(WalkWriting, EverySignAndLetterFitsInBothLanguagesAtTheirSizes) {
  lltest::Fonts fonts;
  ASSERT_TRUE(fonts.set.ok()) << fonts.set.error();
  for (const Writing& w : kWritings) {
    SCOPED_TRACE(w.text);
    const Laid english = layAll(fonts, w, 0);
    const Laid russian = layAll(fonts, w, 1);
    for (const Laid* l : {&english, &russian})
      EXPECT_LE(l->worstHeight, l->boxHeight) << l->worstLines << " lines: " << l->worst;
    // Longer Russian words are no reason for small print: the box has room.
    EXPECT_GE(russian.size, std::floor(english.size * 0.85f)) << "English " << english.size;
  }
}

}  // namespace
