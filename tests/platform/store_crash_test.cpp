// The game killed at any moment while it saves: every completed save is kept
// and related keys never disagree.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>

#include "platform/random/Random.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/SqliteStoreBackend.h"
#include "tests/platform/StoreTestSupport.h"

namespace fs = std::filesystem;

namespace ll {
namespace {

constexpr int kSlots = 16;

// One step of play: a counter and keys whose values follow from it.
void applyStep(SettingsStore& store, std::int32_t n) {
  store.setInt("counter", n);
  store.setInt("triple", 3 * n);
  store.setString("text", "step " + std::to_string(n));
  store.setFloat("half", float(n) / 2.0f);
  store.setInt("slot" + std::to_string(n % kSlots), n);
  if (n % 7 == 0) {
    // Now and then a larger value, so that pages split and the log is checkpointed.
    store.setString("blob", std::string(size_t(500 + n % 4000), char('a' + n % 26)));
    store.setInt("blobAt", n);
  }
}

void checkConsistent(const SettingsStore& store, std::int32_t n) {
  ASSERT_EQ(store.getInt("triple"), 3 * n);
  ASSERT_EQ(store.getString("text"), n ? "step " + std::to_string(n) : "");
  ASSERT_EQ(store.getFloat("half"), float(n) / 2.0f);
  for (int j = 0; j < kSlots; ++j) {
    // The latest step m <= n with m % kSlots == j.
    std::int32_t m = n - ((n - j) % kSlots + kSlots) % kSlots;
    ASSERT_EQ(store.getInt("slot" + std::to_string(j)), m >= 1 ? m : 0) << "slot " << j << " at step " << n;
  }
  const std::int32_t blobAt = (n / 7) * 7;
  ASSERT_EQ(store.getInt("blobAt"), blobAt);
  if (blobAt > 0) {
    ASSERT_EQ(store.getString("blob"), std::string(size_t(500 + blobAt % 4000), char('a' + blobAt % 26)));
  }
}

[[noreturn]] void playUntilKilled(const fs::path& file, int reportFd, SqliteStoreBackend::Options options) {
  SettingsStore store(std::make_unique<SqliteStoreBackend>(file, options));
  std::int32_t n = store.getInt("counter");
  for (;;) {
    applyStep(store, ++n);
    if (!store.save()) _exit(3);
    // Tell the parent that step n is saved; a write this small is atomic.
    if (::write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
  }
}

TEST(StoreCrash, KilledAtRandomMomentsLosesNoSavedStepAndTearsNothing) {
  test::TempDir dir;
  const fs::path file = dir / "save.db";
  Random random(20240307);
  std::int32_t previous = 0;
  int roundsWithProgress = 0;

  for (int round = 0; round < 30; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    fflush(stdout);
    fflush(stderr);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      // Every third round syncs each commit; the others sync often, so that
      // kills also land in the middle of a sync.
      SqliteStoreBackend::Options options;
      options.syncEveryCommit = round % 3 == 0;
      options.syncInterval = std::chrono::milliseconds(15);
      playUntilKilled(file, fds[1], options);
    }
    ::close(fds[1]);

    std::int32_t lastReported = previous;
    std::int32_t buffer[1024];
    size_t pending = 0;  // bytes of a partly read report
    char partial[sizeof(std::int32_t)];
    auto readReports = [&](int timeoutMs) {
      pollfd p{fds[0], POLLIN, 0};
      if (::poll(&p, 1, timeoutMs) <= 0) return false;
      ssize_t got = ::read(fds[0], buffer, sizeof buffer);
      if (got <= 0) return false;
      const char* bytes = reinterpret_cast<const char*>(buffer);
      for (ssize_t i = 0; i < got; ++i) {
        partial[pending++] = bytes[i];
        if (pending == sizeof partial) {
          std::memcpy(&lastReported, partial, sizeof partial);
          pending = 0;
        }
      }
      return true;
    };

    const auto killAt = std::chrono::steady_clock::now() + std::chrono::microseconds(random.range(2000, 120000));
    while (std::chrono::steady_clock::now() < killAt) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - std::chrono::steady_clock::now());
      readReports(int(std::max<std::int64_t>(0, left.count())));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    while (readReports(0)) {
    }
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the player stopped by itself (exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";

    SettingsStore store(std::make_unique<SqliteStoreBackend>(file));
    EXPECT_TRUE(store.takeNotices().empty()) << "a killed game must not leave a damaged file";
    const std::int32_t counter = store.getInt("counter");
    // The step being saved when the kill came may or may not have made it.
    ASSERT_GE(counter, lastReported) << "round " << round << ": a completed save was lost";
    ASSERT_LE(counter, lastReported + 1) << "round " << round;
    ASSERT_NO_FATAL_FAILURE(checkConsistent(store, counter)) << "round " << round;
    if (counter > previous) ++roundsWithProgress;
    previous = counter;
  }
  EXPECT_TRUE(test::filesStartingWith(dir.path(), "save.db.damaged-").empty());
  EXPECT_GE(roundsWithProgress, 20) << "too few rounds got to save anything";
}

}  // namespace
}  // namespace ll
