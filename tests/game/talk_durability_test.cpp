// A talk is one transaction: the game killed right after the talk's first
// write to the save keeps all of the talk or none of it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game_fixture.h"
#include "platform/store/SqliteStoreBackend.h"
#include "tests/platform/StoreTestSupport.h"

namespace ll::test {
namespace {

// Passes writes on, and kills the process right after the first one that
// comes once it is armed.
class DyingBackend final : public StoreBackend {
 public:
  DyingBackend(std::unique_ptr<StoreBackend> inner, const bool* armed) : inner_(std::move(inner)), armed_(armed) {}
  std::map<std::string, StoreValue, std::less<>> loadAll() override { return inner_->loadAll(); }
  std::optional<StoreMessage> write(const std::vector<std::pair<std::string, StoreValue>>& changes) override {
    auto r = inner_->write(changes);
    if (*armed_) ::raise(SIGKILL);
    return r;
  }

 private:
  std::unique_ptr<StoreBackend> inner_;
  const bool* armed_;
};

TEST(TalkDurability, KilledAfterTheTalksFirstWriteKeepsAllOfItOrNone) {
  TempDir dir;
  const auto file = dir / "save.db";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    bool armed = false;
    HeadlessOptions o = sceneOptions("Main");
    o.openStore = [&](const std::filesystem::path&) {
      return std::make_unique<SettingsStore>(
          std::make_unique<DyingBackend>(std::make_unique<SqliteStoreBackend>(file), &armed));
    };
    HeadlessGame g(o);
    g.start();
    enterRoom(g);
    g.advance(1);
    armed = true;
    g.tap("Canvas/TalkButton");
    ::_exit(3);  // the talk wrote nothing at all
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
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
