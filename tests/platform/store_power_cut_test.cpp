// The power cut at a random write while the game opens, plays, saves, syncs
// and closes: the store then opens with every value that was synced before
// the cut, in a state that some run of the game really saved, and nothing
// torn. LL_POWER_CUTS sets how many cuts each case makes (a longer run than
// the suite's) and LL_POWER_CUT_SEED the seed.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/random/Random.h"
#include "platform/store/GameStore.h"
#include "tests/platform/PowerCutVfs.h"
#include "tests/platform/StoreTestSupport.h"

namespace fs = std::filesystem;

namespace ll {
namespace {

using test::PowerCutVfs;

constexpr int kCutExit = 42;

// What the child tells the parent, in memory they share.
struct Progress {
  std::int32_t inFlight = 0;        // the step being saved, or the last one saved
  std::int32_t committed = 0;       // the last step whose save returned
  std::int32_t durableAtLeast = 0;  // every step up to this one was synced
  bool saving = false;
};

// The sync interval is measured on a clock that moves a second a step.
std::chrono::steady_clock::time_point fakeNow;
std::chrono::steady_clock::time_point readFakeNow() { return fakeNow; }

long envOr(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

fs::path fastDisk() {
  std::error_code ec;
  return fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::path();
}

struct Case {
  const char* name;
  PowerCutVfs::Loss loss;
  bool syncEveryCommit;
  std::uint64_t seed;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class PowerCut : public ::testing::TestWithParam<Case> {};

[[noreturn]] void playUntilTheCut(const fs::path& dir, const Case& c, const PowerCutVfs::Plan& plan,
                                  Progress* progress) {
  const std::string file = (dir / GameStore::kFileName).string();
  PowerCutVfs::install(plan, [&](const std::string& path) {
    // The file itself is synced during a save only by a checkpoint, after the
    // commit and the log's own sync: that step is durable then. A sync of the
    // log during a save may come before the commit (a new log's header).
    if (path == file)
      progress->durableAtLeast = progress->saving ? progress->inFlight : progress->committed;
    else if (path == file + "-wal")
      progress->durableAtLeast = progress->committed;
  });
  SqliteStoreBackend::Options options;
  options.syncEveryCommit = c.syncEveryCommit;
  options.syncInterval = std::chrono::seconds(5);
  options.now = &readFakeNow;
  Random random(plan.seed);
  for (int opens = 0; opens < 200; ++opens) {
    auto opened = GameStore::openIn(dir, options);
    if (opened.alreadyRunning || !opened.notices.empty()) _exit(3);
    SettingsStore& store = *opened.store;
    std::int32_t n = store.getInt("counter");
    for (int steps = random.range(1, 40); steps > 0; --steps) {
      test::applyStep(store, ++n);
      progress->inFlight = n;
      progress->saving = true;
      if (!store.save()) _exit(4);
      progress->saving = false;
      progress->committed = n;
      if (c.syncEveryCommit) progress->durableAtLeast = n;
      fakeNow += std::chrono::seconds(1);
      store.maintain();
    }
  }
  _exit(5);  // the cut never came
}

TEST_P(PowerCut, KeepsEverySyncedValueAndTearsNothing) {
  const Case& c = GetParam();
  const long cuts = envOr("LL_POWER_CUTS", 250);
  Random random(std::uint64_t(envOr("LL_POWER_CUT_SEED", 20260307)) * 31 + c.seed);
  test::TempDir dir(fastDisk()), scratch(fastDisk());
  auto* progress = static_cast<Progress*>(
      ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(progress, MAP_FAILED);
  std::int32_t previous = 0, highestSaved = 0;
  int aheadOfSync = 0, lostSinceSync = 0;

  for (long round = 0; round < cuts; ++round) {
    *progress = {previous, previous, previous, false};
    PowerCutVfs::Plan plan;
    plan.cutAtWrite = random.range(1, 500);
    plan.loss = c.loss;
    plan.seed = std::uint64_t(random.range(0, 1 << 30));
    plan.exitCode = kCutExit;
    fflush(stdout);
    fflush(stderr);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) playUntilTheCut(dir.path(), c, plan, progress);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kCutExit)
        << "round " << round << ": the game stopped before the cut (exit "
        << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";

    // Opened from a copy, so that the next run recovers the original itself
    // (and may be cut while it does).
    const fs::path copy = scratch / "save";
    test::copyFolder(dir.path(), copy);
    auto opened = GameStore::openIn(copy);
    const auto notices = opened.store->takeNotices();
    ASSERT_TRUE(notices.empty()) << "round " << round << ": " << notices[0];
    const std::int32_t counter = opened.store->getInt("counter");
    const Progress seen = *progress;
    ASSERT_GE(counter, seen.durableAtLeast) << "round " << round << ": a synced step was lost";
    // A step the last run is said to have lost may come back: when this run
    // writes the same pages again, the log's chain of checksums runs on into
    // the frames of that step, still on the disk. It was a real save.
    ASSERT_LE(counter, std::max(seen.inFlight, highestSaved)) << "round " << round;
    if (c.loss == PowerCutVfs::Loss::SinceLastSync) {
      // Exactly the last synced state (with a sync at each commit, the commit
      // being synced when the power went may be it).
      if (!(c.syncEveryCommit && counter == seen.inFlight)) {
        ASSERT_EQ(counter, seen.durableAtLeast) << "round " << round << ": a save made after the last sync was kept";
      }
    }
    ASSERT_NO_FATAL_FAILURE(test::checkConsistent(*opened.store, counter)) << "round " << round;
    highestSaved = std::max(highestSaved, seen.inFlight);
    if (counter > seen.durableAtLeast) ++aheadOfSync;
    if (counter < seen.committed) ++lostSinceSync;
    previous = counter;
  }
  ::munmap(progress, sizeof(Progress));
  std::printf("%ld cuts: %d kept saves made after the last sync, %d lost some (as a power cut may); last step %d\n",
              cuts, aheadOfSync, lostSinceSync, previous);
  EXPECT_GT(previous, 100) << "the game hardly got to save between cuts";
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, PowerCut,
    ::testing::Values(Case{"LosesAllSinceTheSync", PowerCutVfs::Loss::SinceLastSync, false, 1},
                      Case{"LosesAllSinceTheSyncOfEachCommit", PowerCutVfs::Loss::SinceLastSync, true, 2},
                      Case{"KeepsARandomPartTorn", PowerCutVfs::Loss::RandomPart, false, 3},
                      Case{"KeepsARandomPartTornSyncingEachCommit", PowerCutVfs::Loss::RandomPart, true, 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ll
