// The top bar's folded currency row as the desktop draws it: the real game,
// the real fonts, every balance at its limit, in each language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessGame.h"
#include "platform/scene/Widgets.h"
#include "tests/desktop/desktop_fixture.h"

using namespace ll;

namespace {

constexpr const char* kSummary = "GMtag/Menu/TopBar/Currency/Summary/";

// The paper fields of UI/Menu/currency_panel's folded row (tools/art/menu/pieces.py
// CURRENCY_FIELDS, taken from the picture's centre), inside their 3 px outline.
struct Field {
  const char* number;
  float left, right;
};
constexpr Field kFields[] = {{"Cold", -160 + 1.5f, -32 - 1.5f},
                             {"Hot", -30 + 1.5f, 80 - 1.5f},
                             {"Hearts/Number", 82 + 1.5f, 160 - 1.5f},
                             {"Clovers/Number", 82 + 1.5f, 160 - 1.5f},
                             {"Diamonds/Number", 82 + 1.5f, 160 - 1.5f}};

// A little paper is left between the digits and the outline.
constexpr float kMargin = 3;

// The place's own field (hearts at home, clovers or diamonds out) keeps one box for all three.
class CurrencyRow : public ::testing::TestWithParam<int> {};

TEST_P(CurrencyRow, BalancesAtTheirLimitsStayInsideTheirFields) {
  lltest::Fonts fonts;
  ASSERT_TRUE(fonts.set.ok()) << fonts.set.error();
  HeadlessGame g(lltest::upperRoomWith(fonts));
  g.editStore([&](SettingsStore& s) {
    s.setInt("logofirst", 99);
    s.setInt("helpf", 1);
    s.setInt("langfordata", GetParam());
    s.setInt("showmehave", 1);
  });
  g.start();
  // Past the first start, which makes the save's code.
  g.stop();
  g.editStore([&](SettingsStore& s) {
    const std::string code = s.getString("code");
    for (const char* suffix : {"c", "h", "ht", "dm", "cv", "sd"}) s.setInt(code + suffix, 9999999);
  });
  g.start();
  g.advance(0.5);
  int shown = 0;
  for (const Field& f : kFields) {
    const std::string path = std::string(kSummary) + f.number;
    if (!g.visible(path)) continue;
    ++shown;
    const GameObject& number = g.require(path);
    const Text& t = *number.text();
    ASSERT_GE(t.text().size(), 3u) << path << " shows its limit, not " << t.text();
    std::vector<LaidLine> lines;
    fonts.layout.lines(t, t.text(), {1e5f, 100}, lines);
    ASSERT_EQ(lines.size(), 1u) << path;
    const float width = lines[0].width;
    EXPECT_LE(width, number.size().x) << path << ": " << t.text() << " is wider than its box";
    // The row's numbers are centred in their boxes.
    const float centre = number.localPosition().x;
    EXPECT_GE(centre - width / 2, f.left + kMargin) << path << ": " << t.text() << " runs into its field's left edge";
    EXPECT_LE(centre + width / 2, f.right - kMargin) << path << ": " << t.text() << " runs over its field's right edge";
  }
  EXPECT_EQ(shown, 3) << "the row shows cold rain, hot rain and the place's own";
}

INSTANTIATE_TEST_SUITE_P(Languages, CurrencyRow, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 1 ? "Russian" : "English"; });

}  // namespace
