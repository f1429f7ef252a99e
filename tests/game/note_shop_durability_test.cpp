// The note supplies' grant and purchases are each one write: the game killed
// right after one keeps the spades with the state that says they were paid
// (never spades twice, nor the state spent without them), and a purchase's
// spades with its good.
#include "dying_store.h"
#include "park_fixture.h"
#include "tests/platform/StoreTestSupport.h"

namespace ll::test {
namespace {

void atTheMarket(HeadlessGame& g, const std::function<void(SettingsStore&)>& edit) {
  g.editStore([&](SettingsStore& s) {
    returningToThePark(s);
    edit(s);
  });
  g.start();
  g.advance(1.2);
  g.tap(kParkViewToggle);
}

TEST(NoteShopDurability, KilledAfterTheOpeningKeepsTheGrantWithItsState) {
  TempDir dir;
  const auto file = dir / "save.db";
  const int status = runUntilKilled(file, "park", [&](HeadlessGame& g, bool& armed) {
    atTheMarket(g, [](SettingsStore& s) {
      s.setInt("outspade", 0);
      s.setInt(kCode + "sd", 40);
    });
    armed = true;
    g.tap(kBack + "NoteEntrance");
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the opening must have written";
  SettingsStore s(std::make_unique<SqliteStoreBackend>(file));
  EXPECT_EQ(s.getInt("outspade"), -3);
  EXPECT_GE(s.getInt(kCode + "sd"), 42);
  EXPECT_LE(s.getInt(kCode + "sd"), 46);
}

TEST(NoteShopDurability, KilledAfterAPurchaseKeepsTheSpadesWithTheGood) {
  TempDir dir;
  const auto file = dir / "save.db";
  const int status = runUntilKilled(file, "park", [&](HeadlessGame& g, bool& armed) {
    atTheMarket(g, [](SettingsStore& s) {
      s.setInt("outspade", -3);
      s.setInt(kCode + "sd", 7);
      s.setInt("locknum", 1);
    });
    g.tap(kBack + "NoteEntrance");
    g.tap("NoteShop/Window/Card/List/Rows/Good3/Buy");
    armed = true;
    g.tap("NoteShop/Confirm/Yes");
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the purchase must have written";
  SettingsStore s(std::make_unique<SqliteStoreBackend>(file));
  EXPECT_EQ(s.getInt("locknum"), 2);
  EXPECT_EQ(s.getInt(kCode + "sd"), 2);
}

}  // namespace
}  // namespace ll::test
