// A park purchase is one transaction: the game killed right after its first
// write keeps all of it (the currencies and every key the purchase writes)
// or none of it.
#include "dying_store.h"
#include "park_fixture.h"
#include "tests/platform/StoreTestSupport.h"

namespace ll::test {
namespace {

// Whichever stall the hour opens: by day a flower colour (hot rain, clovers,
// the colour, the colour shown, the flag), by night a dish (clovers, love
// points, the souvenir's count).
TEST(ParkShopDurability, KilledAfterAPurchasesWriteKeepsAllOfItOrNone) {
  TempDir dir;
  const auto file = dir / "save.db";
  const int status = runUntilKilled(file, "park", [&](HeadlessGame& g, bool& armed) {
    g.editStore([](SettingsStore& s) {
      returningToThePark(s);
      s.setInt("seedlv", 10);
      s.setInt(kCode + "h", 230);
      s.setInt(kCode + "cv", 20);
      s.setInt("lovepoint", 5);
    });
    g.start();
    g.advance(1.2);
    g.tap(kParkViewToggle);
    if (g.visible(kBack + "NightStall")) {
      g.tap(kBack + "NightStall");
    } else {
      g.tap(kBack + "DayStall");
      g.tap("ParkShop/Window/Card/BasicTabs/Flowers");
    }
    g.tapOperation("ParkShop.choose(0)");
    armed = true;
    g.tap("ParkShop/Confirm/Yes");
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the purchase must have written";
  SettingsStore s(std::make_unique<SqliteStoreBackend>(file));
  const bool nightBought = s.getInt("pfcount") == 1, dayBought = s.getInt("flowerpalette1") == 1;
  EXPECT_TRUE(nightBought || dayBought) << "the tap's one write holds the whole purchase";
  if (nightBought) {
    EXPECT_EQ(s.getInt(kCode + "cv"), 14);
    EXPECT_EQ(s.getInt("lovepoint"), 12);
  } else {
    EXPECT_EQ(s.getInt(kCode + "cv"), dayBought ? 12 : 20);
    EXPECT_EQ(s.getInt(kCode + "h"), dayBought ? 30 : 230);
    EXPECT_EQ(s.getInt("setflower"), dayBought ? 1 : 0);
    EXPECT_EQ(s.getInt("getflowerpalette"), dayBought ? 1 : 0);
  }
}

}  // namespace
}  // namespace ll::test
