// How long the game takes to show its first frame, next to a bare SDL
// program that opens the same window and presents once (bench/bare/window.cpp).
// Both are timed as whole processes, in turn, so that a drift in the
// machine's speed touches both alike. Run with a display:
//
//   xvfb-run -a build/bench/bench_first_frame
//
//   BM_FirstFrame/0   the very first start: a new save, the prologue
//   BM_FirstFrame/1   a returning player: the save exists, the logo
//
// The game runs with --quit-after 0: it presents its first title frame and
// closes (saving) at once. Target: at most 1.5 times the bare program.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;
namespace fs = std::filesystem;

namespace {

// Wall seconds of one run, or -1 when it could not start or failed.
double timeProcess(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid = -1;
  int rc = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&io);
  if (rc != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void BM_FirstFrame(benchmark::State& state) {
  const bool returning = state.range(0) == 1;
  const fs::path home = fs::temp_directory_path() / ("ll-bench-first-" + std::to_string(::getpid()));
  const fs::path data = home / "data";
  // Never the player's own folders.
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", (home / "xdg-data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home / "xdg-cache").c_str(), 1);
  fs::create_directories(home);
  const std::vector<std::string> bare{LL_BARE_WINDOW, "450x800"};
  const std::vector<std::string> game{LL_GAME, "--window", "450x800", "--data-dir", data.string(), "--quit-after", "0"};
  if (returning) {
    // Past the logo sequence once, so that every start after it is a return.
    if (timeProcess({LL_GAME, "--window", "450x800", "--data-dir", data.string(), "--quit-after", "4"}) < 0)
      return state.SkipWithError("the game did not run: is there a display? (xvfb-run -a)");
  }
  std::vector<double> bareTimes, gameTimes, ratios;
  for (auto _ : state) {
    if (!returning) fs::remove_all(data);
    const double b = timeProcess(bare), g = timeProcess(game);
    if (b < 0 || g < 0) return state.SkipWithError("a program failed: is there a display? (xvfb-run -a)");
    bareTimes.push_back(b);
    gameTimes.push_back(g);
    ratios.push_back(g / b);
  }
  fs::remove_all(home);
  state.counters["bare_ms"] = median(bareTimes) * 1e3;
  state.counters["game_ms"] = median(gameTimes) * 1e3;
  state.counters["ratio"] = median(ratios);
  state.SetLabel(returning ? "returning player (logo)" : "first start (prologue)");
  std::printf("first frame, %s: game %.0f ms, bare window %.0f ms, ratio %.2f (median of pairs; target at most 1.5)\n",
              returning ? "returning player" : "first start", median(gameTimes) * 1e3, median(bareTimes) * 1e3,
              median(ratios));
}

BENCHMARK(BM_FirstFrame)->Arg(0)->Arg(1)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
