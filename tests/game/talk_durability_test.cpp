// A talk is one transaction: the game killed right after the talk's first
// write to the save keeps all of the talk or none of it.
#include "dying_store.h"
#include "tests/platform/StoreTestSupport.h"

namespace ll::test {
namespace {

TEST(TalkDurability, KilledAfterTheTalksFirstWriteKeepsAllOfItOrNone) {
  TempDir dir;
  const auto file = dir / "save.db";
  const int status = playUntilKilled(file, "Main", [](HeadlessGame& g, bool& armed) {
    g.advance(1);
    armed = true;
    g.tap("Canvas/TalkButton");
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the talk must have written";
  SettingsStore s(std::make_unique<SqliteStoreBackend>(file));
  const std::string code = s.getString("code");
  ASSERT_FALSE(code.empty());
  // Everything one talk at level 0 changes, from a fresh start.
  const bool spent = s.getInt("talk", 5) == 4;
  EXPECT_TRUE(spent) << "the tap's one write holds the whole talk";
  EXPECT_EQ(s.getInt("counttalkst"), spent ? 1 : 0);
  EXPECT_EQ(s.getInt("talkst"), spent ? 1 : 0);
  EXPECT_EQ(s.getInt("talkendcnt"), spent ? 1 : 0);
  EXPECT_EQ(s.getInt("talkheartcount"), spent ? 1 : 0);
  EXPECT_EQ(s.getInt("lovepoint"), spent ? 1 : 0);
  EXPECT_EQ(s.getInt(code + "h"), spent ? 1 : 0);
}

}  // namespace
}  // namespace ll::test
