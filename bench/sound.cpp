// What the game's sound costs: the memory of playing every ending's music
// in turn, and the size of the sound the game installs. Run with a display
// (the sound plays on SDL's dummy driver, in real time):
//
//   xvfb-run -a build/bench/bench_sound
//
//   BM_EndingsInTurn   the upper room open, then each of the ten endings'
//                      music played in turn by the ending player for a
//                      second; the process's peak resident memory (RSS) and
//                      how far it rose above the room's own
//   BM_InstalledSound  bytes of the generated sound the game installs, by kind
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "_Script/EndingBox.h"
#include "platform/sdl/DesktopApp.h"

namespace fs = std::filesystem;

namespace {

// Resident memory, MiB: the current (VmRSS) or the peak (VmHWM).
double memoryMiB(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::strtod(line.c_str() + std::strlen(key) + 1, nullptr) / 1024.0;
  return 0;
}

// Starts the peak over from the current resident memory.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_EndingsInTurn(benchmark::State& state) {
  for (auto _ : state) {
    ll::DesktopApp app;
    ll::DesktopOptions o;
    o.firstScene = "Main";
    o.windowWidth = 360;
    o.windowHeight = 640;
    o.dataDir = fs::temp_directory_path() / ("ll-bench-sound-" + std::to_string(::getpid()));
    fs::remove_all(*o.dataDir);
    if (app.open(o) != 0) return state.SkipWithError("the game did not open: is there a display? (xvfb-run -a)");
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) {
        app.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
      }
    };
    frames(40);  // the room, its music and the rain, with the device open
    auto* box = app.game().findController<ll::EndingBox>();
    if (!box) return state.SkipWithError("the room has no ending player");
    const double room = memoryMiB("VmRSS:");
    resetPeak();
    for (int ending = 0; ending < 10; ++ending) {
      box->shopNum = ending;
      if (ending == 9) box->PlayEndLast();
      else box->PlayEnd();
      frames(40);
    }
    const double peak = memoryMiB("VmHWM:");
    state.counters["room_MiB"] = room;
    state.counters["peak_MiB"] = peak;
    state.counters["rise_MiB"] = peak - room;
    std::printf("ten endings in turn: peak resident %.1f MiB, %.1f MiB above the room's %.1f MiB\n", peak,
                peak - room, room);
    app.close();
    fs::remove_all(*o.dataDir);
  }
}

void BM_InstalledSound(benchmark::State& state) {
  std::uintmax_t music = 0, ambience = 0, effects = 0, files = 0;
  for (auto _ : state) {
    music = ambience = effects = files = 0;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(LL_GENERATED_RESOURCES) / "Sound", ec)) {
      if (!e.is_regular_file()) continue;
      const std::string kind = e.path().parent_path().filename().string();
      (kind == "BGM" ? music : kind == "BGS" ? ambience : effects) += e.file_size();
      ++files;
    }
  }
  const double mib = 1.0 / (1024 * 1024);
  state.counters["music_MiB"] = double(music) * mib;
  state.counters["ambience_MiB"] = double(ambience) * mib;
  state.counters["effects_MiB"] = double(effects) * mib;
  state.counters["files"] = double(files);
  std::printf("installed sound: %.1f MiB (music %.1f, ambience %.1f, effects %.1f) in %ju files\n",
              double(music + ambience + effects) * mib, double(music) * mib, double(ambience) * mib,
              double(effects) * mib, files);
}

BENCHMARK(BM_EndingsInTurn)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_InstalledSound)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // A device that is always there and plays in real time.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
