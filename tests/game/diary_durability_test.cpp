// Reading the diary is one transaction: the game killed right after the
// diary was closed has paid it once, and the diary is gone when it starts
// again, so nothing pays twice.
#include "dying_store.h"
#include "tests/platform/StoreTestSupport.h"

namespace ll::test {
namespace {

TEST(DiaryDurability, KilledRightAfterTheDiaryClosedItIsPaidOnce) {
  TempDir dir;
  const auto file = dir / "save.db";
  const int status = runUntilKilled(file, "Main", [](HeadlessGame& g, bool& armed) {
    g.start();
    enterRoom(g);
    g.stop();
    // He slept the night through while the game was closed.
    g.editStore([&](SettingsStore& s) {
      s.setInt("bedbox", 1);
      s.setInt("bedlv", 2);
      s.setInt("lovepoint", 3);
      sleeping(s, g.clock().nowUtc() - std::chrono::hours(7));
    });
    g.start();
    enterRoom(g);
    g.advance(0.5);
    g.tap("Room/FrontFurniture/SleepBed/Diary");
    g.advance(0.5);
    armed = true;
    g.tap("SleepWindows/Diary/Close");
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "closing the diary must have written";
  {
    SettingsStore s(std::make_unique<SqliteStoreBackend>(file));
    EXPECT_EQ(s.getInt("showdir"), 0) << "the tap's one write holds the whole reading";
    EXPECT_EQ(s.getInt("randdiary", -99), -99);
    EXPECT_EQ(s.getInt("lovepoint"), 3 + 10) << "paid, and once";
  }
  // Started again, the diary is read: there is nothing to pay a second time.
  HeadlessOptions o = sceneOptions("Main");
  o.openStore = [file](const std::filesystem::path&) {
    return std::make_unique<SettingsStore>(std::make_unique<SqliteStoreBackend>(file));
  };
  HeadlessGame again(o);
  again.start();
  enterRoom(again);
  again.advance(1);
  EXPECT_FALSE(again.visible("Room/FrontFurniture/SleepBed/Diary"));
  EXPECT_EQ(again.store().getInt("lovepoint"), 3 + 10);
}

}  // namespace
}  // namespace ll::test
