// A sticker placed on an outing: the information card's sheet is in the
// menu everywhere, and the places with an ending player play its story as
// home does.
#include "outing_fixture.h"

namespace ll::test {
namespace {

constexpr const char* kSheet = "GMtag/Menu/Windows/Info/Card/InfoCard/Back/Sheet/StickerSheet";
constexpr const char* kStory = "StickerStory";

class OutingSticker : public OutingPlaceTest {};

TEST_F(OutingSticker, APlacedStickerPlaysItsStoryInThePlacesWithAnEnding) {
  const struct {
    int trip;
    const char* scene;
  } places[] = {{1, "park"}, {2, "city"}, {4, "citySea"}};
  for (const auto& p : places) {
    SCOPED_TRACE(p.scene);
    atHour(11);
    arrive(p.trip, p.scene, [](SettingsStore& s) {
      for (const char* seen : {"parkfirst", "parkending", "cityfirst", "cityending", "infohelpfirst"}) s.setInt(seen, 1);
      // The first sleep's sticker waits on the sheet, as yet unplaced.
      s.setInt("insleepst", 1);
      s.setInt("insleepstb", 0);
      s.setInt("insleepstplus", 0);
    });
    g.tapOperation("MainBtnEvt.openWindow(0)");
    g.tap("GMtag/Menu/Windows/Info/Card/InfoCard/Front/Flip");
    g.advance(1);
    ASSERT_TRUE(g.visible(kSheet));
    g.drag(std::string(kSheet) + "/Tray/New/b5", {0, 0});
    EXPECT_EQ(g.store().getInt("insleepstplus"), 1);
    ASSERT_TRUE(g.visible(kStory)) << "the story of the sticker placed";
    EXPECT_EQ(g.picture(std::string(kStory) + "/Picture"), "UI/Sticker/sticker_49");
    g.tap(std::string(kStory) + "/Picture");
    g.tap(std::string(kStory) + "/Picture");
    EXPECT_FALSE(g.visible(kStory)) << "two pictures, then it closes";
  }
}

}  // namespace
}  // namespace ll::test
