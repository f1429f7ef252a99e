// A departure is one transaction: the game killed right after the go
// button's first write to the save keeps all of the departure (the hearts
// paid, where he went, the moment, the wait and the outing to count) or none.
#include "dying_store.h"
#include "platform/scene/Game.h"
#include "tests/platform/StoreTestSupport.h"

namespace ll::test {
namespace {

TEST(DepartureDurability, KilledRightAfterTheGoButtonsWriteKeepsAllOfTheDepartureOrNone) {
  TempDir dir;
  const auto file = dir / "save.db";
  const int status = playUntilKilled(file, "Main2", [](HeadlessGame& g, bool& armed) {
    g.store().setInt(code(g) + "ht", 25);
    g.game().saveNow();
    g.tap("Room/FrontWall/Door/Touch");
    g.tap("RoomWindows/Outing/Go");
    g.advance(1);
    armed = true;
    g.tap("RoomWindows/WalkOut/Yes");
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the departure must have written";
  SettingsStore s(std::make_unique<SqliteStoreBackend>(file));
  const std::string code = s.getString("code");
  ASSERT_FALSE(code.empty());
  const bool gone = s.getInt("outtrip") == 1;
  EXPECT_TRUE(gone) << "the tap's one write holds the whole departure";
  EXPECT_EQ(s.getInt(code + "ht"), gone ? 5 : 25);
  EXPECT_EQ(s.getInt("outorhome"), gone ? 1 : 0);
  EXPECT_EQ(s.getInt("acgocheck"), gone ? 1 : 0);
  EXPECT_EQ(s.getInt("bouttime", 0), gone ? 14 : 0);
  EXPECT_EQ(!s.getString("outLastTime").empty(), gone);
  EXPECT_EQ(s.getInt("place"), 1) << "home, on coming back, is the lower room";
}

}  // namespace
}  // namespace ll::test
