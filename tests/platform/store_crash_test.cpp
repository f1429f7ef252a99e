// The game killed at any moment: while it opens (recovering the log of the
// last kill, checking the file, refreshing its copies), while it saves and
// syncs, and while it recovers from a damaged file. Every completed save is
// kept, related keys never disagree, and no damaged file is ever lost.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

#include "platform/random/Random.h"
#include "platform/store/GameStore.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/SqliteStoreBackend.h"
#include "tests/platform/StoreTestSupport.h"

namespace fs = std::filesystem;

namespace ll {
namespace {

using test::applyStep;
using test::checkConsistent;

// Starts the game again and again, a random stretch of play each time.
[[noreturn]] void playUntilKilled(const fs::path& dir, int reportFd, SqliteStoreBackend::Options options,
                                  std::uint64_t seed) {
  Random random(seed);
  for (;;) {
    auto opened = GameStore::openIn(dir, options);
    if (opened.alreadyRunning) _exit(5);
    SettingsStore& store = *opened.store;
    std::int32_t n = store.getInt("counter");
    for (int steps = random.range(1, 150); steps > 0; --steps) {
      applyStep(store, ++n);
      if (!store.save()) _exit(3);
      store.maintain();
      // Tell the parent that step n is saved; a write this small is atomic.
      if (::write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
    }
  }
}

std::int32_t goodCopyCounter(const fs::path& file) {
  for (const auto& copy : SqliteStoreBackend::goodCopiesOf(file)) {
    auto i = SqliteStoreBackend::inspect(copy);
    if (i.ok && !i.values.empty()) return std::get<std::int32_t>(i.values.at("counter"));
  }
  return 0;
}

TEST(StoreCrash, KilledAtRandomMomentsLosesNoSavedStepAndTearsNothing) {
  test::TempDir dir, scratch;
  const fs::path file = dir / "save.db";
  const std::string garbage = "not a save at all, " + std::string(3000, 'g');
  Random random(20240307);
  std::int32_t previous = 0;
  int roundsWithProgress = 0, damagedOnPurpose = 0, killedWhileOpening = 0;
  int openingUs = 10000;  // how long a start takes to its first save, as last seen

  constexpr int kRounds = 120;
  for (int round = 0; round < kRounds; ++round) {
    // Now and then the file is damaged before the game starts, so that kills
    // land in setting it aside and restoring its good copy.
    const bool damage = round % 10 == 9 && fs::exists(file);
    // Where the game may go on from: the last state, and for a damaged file
    // its good copy (unless the log of the last kill still holds every page,
    // and so the whole save).
    const std::int32_t beforeDamage = previous;
    if (damage) {
      previous = goodCopyCounter(file);
      test::writeBytes(file, garbage);
      ++damagedOnPurpose;
    }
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
      playUntilKilled(dir.path(), fds[1], options, 1000 + std::uint64_t(round));
    }
    ::close(fds[1]);

    std::int32_t lastReported = previous;
    bool reported = false;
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
          reported = true;
          pending = 0;
        }
      }
      return true;
    };

    // A third of the kills come within the time an opening takes here; the
    // others a while after the first save.
    const bool early = random.range(0, 3) == 0;
    auto waitUntil = [&](std::chrono::steady_clock::time_point at, bool untilReported) {
      while (std::chrono::steady_clock::now() < at && !(untilReported && reported)) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(at - std::chrono::steady_clock::now());
        readReports(int(std::clamp<std::int64_t>(left.count(), 0, untilReported ? 1 : 1000)));
      }
    };
    const auto started = std::chrono::steady_clock::now();
    if (early) {
      waitUntil(started + std::chrono::microseconds(random.range(0, openingUs + 1)), false);
    } else {
      waitUntil(started + std::chrono::seconds(10), true);
      if (reported) {
        const auto took = std::chrono::steady_clock::now() - started;
        openingUs = int(
            std::clamp<std::int64_t>(std::chrono::duration_cast<std::chrono::microseconds>(took).count(), 500, 200000));
      }
      waitUntil(std::chrono::steady_clock::now() + std::chrono::microseconds(random.range(0, 50000)), false);
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    while (readReports(0)) {
    }
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the player stopped by itself (exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";
    if (!reported) ++killedWhileOpening;

    // What the kill left is opened from a copy, so that the next round's
    // game recovers the original itself.
    const fs::path copy = scratch / "save";
    test::copyFolder(dir.path(), copy);
    auto opened = GameStore::openIn(copy);
    const auto notices = opened.store->takeNotices();
    if (damage && !reported) {
      // Killed before it got past the damaged file: this start may be the
      // one that sets it aside.
      EXPECT_LE(notices.size(), 1u) << "round " << round;
    } else {
      EXPECT_TRUE(notices.empty()) << "round " << round << ": a killed game must not leave a damaged file: "
                                   << (notices.empty() ? "" : notices[0]);
    }
    const std::int32_t counter = opened.store->getInt("counter");
    // The step being saved when the kill came may or may not have made it.
    ASSERT_GE(counter, lastReported) << "round " << round << ": a completed save was lost";
    ASSERT_LE(counter, std::max(lastReported, reported ? 0 : beforeDamage) + 1) << "round " << round;
    ASSERT_NO_FATAL_FAILURE(checkConsistent(*opened.store, counter)) << "round " << round;
    if (counter > previous) ++roundsWithProgress;
    previous = counter;
  }
  // A damaged file was set aside at most once, as it was (or the log held
  // all of the save and put it right).
  int aside = 0;
  for (const auto& p : test::damagedFilesIn(dir.path())) {
    ++aside;
    EXPECT_TRUE(test::readBytes(p) == garbage) << p.filename() << " was changed";
  }
  EXPECT_LE(aside, damagedOnPurpose);
  EXPECT_GE(aside, 1);
  // Under a heavy load a late kill may still find a start before its first
  // save; a quarter of the rounds saving is enough for the test to mean something.
  EXPECT_GE(roundsWithProgress, kRounds / 4) << "too few rounds got to save anything";
  EXPECT_GE(killedWhileOpening, kRounds / 10) << "too few kills landed before the first save";
  std::printf("%d rounds: %d saved more, %d killed before their first save, %d on a damaged file\n", kRounds,
              roundsWithProgress, killedWhileOpening, damagedOnPurpose);
}

}  // namespace
}  // namespace ll
