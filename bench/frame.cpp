// What a frame of ours costs next to a bare SDL frame, and what the game
// idling costs next to a bare loop at 40 frames a second. Run by hand, with a
// display (xvfb-run -a build/bench/bench_frame):
//
//   BM_BareFrame / BM_GameFrame*  one frame at 720 x 1280: clear and present,
//                                 against events + game frame + drawing the
//                                 busiest scene + present, with nothing, one
//                                 small picture or everything changed
//   BM_BareDrawing                a bare SDL frame drawing the same pictures
//                                 (and panels; not the texts) at the same
//                                 places from textures made beforehand: what BM_GameFrameAllNew is
//                                 measured against, so that its ratio is the
//                                 renderer's own cost and not the X server's
//   BM_BareIdle / BM_GameIdle     CPU seconds per second of a 40 fps loop that
//                                 sleeps to its deadlines
//   BM_UpperRoomHour              an hour of play in the upper room with its
//                                 clock running, against the idle budget
//
// The busiest scene is the game scene that shows the most pictures and texts
// (or LL_BENCH_SCENE); when the game's scenes are thin, a test scene of 150
// pictures and 17 texts stands in. Ratios against the targets are printed at
// the end.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "_Script/CavasData.h"
#include "_Script/MainTime.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/sdl/DesktopApp.h"
#include "platform/store/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

const fs::path kTestResources = fs::path(__FILE__).parent_path().parent_path() / "tests/desktop/resources";
constexpr double kIdleSeconds = 3.0;

struct Results {
  double bareFrame = 0, bareDrawing = 0, gameFrame = 0, gameFrameMoving = 0, gameFrameAll = 0;  // seconds a frame
  double bareFrameCpu = 0, roomHourFrameCpu = 0;  // CPU seconds a frame
  double bareIdle = 0, gameIdle = 0, gameBusy = 0;  // CPU seconds per second
} results;

struct BenchScene {
  std::string name;
  bool testScene = false;
  int drawn = 0;
};

int countDrawn(ll::Game& g) {
  int n = 0;
  std::function<void(ll::GameObject&)> visit = [&](ll::GameObject& o) {
    if (!o.activeSelf()) return;
    n += (o.image() && (o.image()->sprite || o.image()->color.a > 0)) + (o.text() && !o.text()->text().empty());
    for (const auto& c : o.children()) visit(*c);
  };
  for (auto* r : g.roots()) visit(*r);
  return n;
}

BenchScene busiestScene() {
  if (const char* s = std::getenv("LL_BENCH_SCENE"); s && *s) return {s, false, 0};
  BenchScene best{"DeskShowcase", true, 0};
  int bestGame = 0;
  BenchScene game;
  fs::path scenes = ll::Resources::defaultRoots().front() / "scenes";
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(scenes, ec)) {
    if (e.path().extension() != ".json") continue;
    ll::HeadlessOptions o;
    o.firstScene = e.path().stem().string();
    try {
      ll::HeadlessGame g(o);
      g.start();
      g.advance(1);
      int n = countDrawn(g.game());
      if (n > bestGame) {
        bestGame = n;
        game = {o.firstScene, false, n};
      }
    } catch (const std::exception&) {
    }
  }
  // The game's own scene once it is about as busy as the stand-in.
  if (bestGame >= 100) return game;
  best.drawn = 167;
  return best;
}

const BenchScene& scene() {
  static BenchScene s = busiestScene();
  return s;
}

ll::DesktopOptions appOptions() {
  ll::DesktopOptions o;
  o.firstScene = scene().name;
  if (scene().testScene) o.extraResources.push_back(kTestResources);
  o.windowWidth = 720;
  o.windowHeight = 1280;
  o.dataDir = fs::temp_directory_path() / "ll-bench-data";
  return o;
}

double cpuSeconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct BareWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  BareWindow() {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The renderer the game would choose here, so both draw the same way.
    if (window) renderer = ll::createDesktopRenderer(window);
  }
  ~BareWindow() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
  void frame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 0x4A, 0x3B, 0x3B, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
};

void BM_BareFrame(benchmark::State& state) {
  BareWindow w;
  if (!w.renderer) return state.SkipWithError("no display: run under xvfb-run -a");
  for (int i = 0; i < 10; ++i) w.frame();
  auto t0 = std::chrono::steady_clock::now();
  const double c0 = cpuSeconds();
  for (auto _ : state) w.frame();
  results.bareFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                      double(state.iterations());
  results.bareFrameCpu = (cpuSeconds() - c0) / double(state.iterations());
}

// What the game draws on the busiest scene, picture by picture, in its
// drawing order: enough for a bare program to draw the same.
struct Drawn {
  std::filesystem::path file;
  bool svg = false;
  float picW = 0, picH = 0;  // the whole picture, reference pixels
  float frameX = 0, frameW = 0, frameH = 0;  // the part shown (a sheet's frame)
  SDL_FRect dst{};  // on the 720 x 1280 canvas
  SDL_Color color{255, 255, 255, 255};
  bool panel = false;  // no picture: a plain fill
};

std::vector<Drawn> drawnPictures(ll::Game& g) {
  std::vector<Drawn> out;
  std::function<void(ll::GameObject&)> visit = [&](ll::GameObject& o) {
    if (!o.activeSelf() || o.destroyed()) return;
    if (const ll::Image* im = o.image(); im && im->color.a > 0.002f) {
      Drawn d;
      const ll::Picture* p = im->sprite.picture.get();
      const bool frame = p && im->sprite.frame >= 0 && p->frameCount > 1;
      ll::Vec2 size = o.size();
      if (p && (size.x == 0 || size.y == 0)) size = frame ? ll::Vec2{p->frameWidth, p->frameHeight} : ll::Vec2{p->width, p->height};
      const ll::Vec2 scale = o.worldScale();
      const float w = std::fabs(size.x * scale.x), h = std::fabs(size.y * scale.y);
      const ll::Vec2 c = ll::camera::pixelsToCanvas(o.pixelPosition());
      d.dst = {c.x - w / 2, c.y - h / 2, w, h};
      auto ch = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      d.color = {ch(im->color.r), ch(im->color.g), ch(im->color.b), ch(im->color.a)};
      if (!p) {
        d.panel = true;
      } else {
        d.file = p->file;
        d.svg = p->svg;
        d.picW = p->width;
        d.picH = p->height;
        d.frameW = frame ? p->frameWidth : p->width;
        d.frameH = frame ? p->frameHeight : p->height;
        d.frameX = frame ? float(im->sprite.frame) * p->frameWidth : 0;
      }
      if (w > 0 && h > 0) out.push_back(d);
    }
    for (const auto& k : o.children()) visit(*k);
  };
  std::vector<ll::GameObject*> roots = g.roots();
  for (auto* r : roots) visit(*r);
  return out;
}

// What changes between frames: nothing (the scene idles), one small picture
// moving (a drop of rain, a blink), or everything (every pixel drawn anew).
enum class Change { Nothing, OnePicture, Everything };

ll::GameObject* smallPicture(ll::Game& g) {
  ll::GameObject* best = nullptr;
  std::function<void(ll::GameObject&)> visit = [&](ll::GameObject& o) {
    if (!o.activeSelf()) return;
    if (o.image() && o.image()->sprite && o.size().x * o.size().y > 0 &&
        (!best || o.size().x * o.size().y < best->size().x * best->size().y))
      best = &o;
    for (const auto& c : o.children()) visit(*c);
  };
  for (auto* r : g.roots()) visit(*r);
  return best;
}

void gameFrames(benchmark::State& state, Change change, double& result) {
  ll::DesktopApp app;
  if (app.open(appOptions()) != 0) return state.SkipWithError("the game did not open");
  // Past the first frames, which rasterise every picture once.
  for (int i = 0; i < 20; ++i) app.step();
  ll::GameObject* mover = smallPicture(app.game());
  float redrawn = 0;
  int n = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (change == Change::Everything) app.renderer().invalidate();
    if (change == Change::OnePicture && mover) {
      ll::Vec2 p = mover->localPosition();
      mover->setLocalPosition({p.x, p.y + ((++n & 1) ? 3.0f : -3.0f)});
    }
    app.step();
    redrawn += app.renderer().stats().redrawn;
  }
  result = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / double(state.iterations());
  state.counters["redrawn_share"] = redrawn / float(state.iterations());
  state.counters["draw_calls"] = app.renderer().stats().drawCalls;
  state.counters["drawn_objects"] = scene().drawn;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(app.sdlRenderer(), &info);
  state.SetLabel(scene().name + " on " + (info.name ? info.name : "?"));
}

void BM_GameFrame(benchmark::State& state) { gameFrames(state, Change::Nothing, results.gameFrame); }
void BM_GameFrameOneMoving(benchmark::State& state) { gameFrames(state, Change::OnePicture, results.gameFrameMoving); }
void BM_GameFrameAllNew(benchmark::State& state) { gameFrames(state, Change::Everything, results.gameFrameAll); }

// The same pictures from ready textures: each rasterised once at the size
// it is shown, then copied pixel for pixel every frame, as the game's
// renderer does with its own copies.
void BM_BareDrawing(benchmark::State& state) {
  std::vector<Drawn> drawn;
  {
    ll::DesktopApp app;
    if (app.open(appOptions()) != 0) return state.SkipWithError("the game did not open");
    for (int i = 0; i < 20; ++i) app.step();
    drawn = drawnPictures(app.game());
  }
  BareWindow w;
  if (!w.renderer) return state.SkipWithError("no display: run under xvfb-run -a");
  struct Ready {
    SDL_Texture* tex = nullptr;
    SDL_FRect dst;
    SDL_Color color;
  };
  std::vector<Ready> ready;
  for (const Drawn& d : drawn) {
    Ready r{nullptr, d.dst, d.color};
    if (!d.panel) {
      // The whole picture at the scale it is shown, then the shown part cut out.
      const float kx = d.dst.w / d.frameW, ky = d.dst.h / d.frameH;
      const int pw = std::max(1, int(std::lround(d.picW * kx))), ph = std::max(1, int(std::lround(d.picH * ky)));
      SDL_Surface* whole = nullptr;
      if (SDL_RWops* rw = SDL_RWFromFile(d.file.c_str(), "rb")) {
        whole = d.svg ? IMG_LoadSizedSVG_RW(rw, pw, ph) : IMG_Load_RW(rw, 0);
        SDL_RWclose(rw);
      }
      if (!whole) continue;
      SDL_Rect part{int(std::lround(d.frameX * kx)), 0, int(std::lround(d.dst.w)), int(std::lround(d.dst.h))};
      SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, part.w), std::max(1, part.h), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
      SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
      SDL_BlitScaled(whole, &part, cut, nullptr);
      // Opaque pictures are copied without blending, as any careful drawing would.
      bool opaque = d.color.a == 255;
      for (int y = 0; y < cut->h && opaque; ++y)
        for (int x = 0; x < cut->w && opaque; ++x)
          opaque = (static_cast<const Uint32*>(cut->pixels)[y * cut->pitch / 4 + x] >> 24) == 0xFF;
      r.tex = SDL_CreateTextureFromSurface(w.renderer, cut);
      SDL_FreeSurface(cut);
      SDL_FreeSurface(whole);
      if (!r.tex) continue;
      SDL_SetTextureBlendMode(r.tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(r.tex, d.color.r, d.color.g, d.color.b);
      SDL_SetTextureAlphaMod(r.tex, d.color.a);
      r.dst.x = std::round(r.dst.x);
      r.dst.y = std::round(r.dst.y);
      r.dst.w = float(std::max(1, part.w));
      r.dst.h = float(std::max(1, part.h));
    }
    ready.push_back(r);
  }
  auto frame = [&] {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawBlendMode(w.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(w.renderer, 0x4A, 0x3B, 0x3B, 255);
    SDL_RenderClear(w.renderer);
    for (const Ready& r : ready) {
      if (r.tex) {
        SDL_RenderCopyF(w.renderer, r.tex, nullptr, &r.dst);
      } else {
        SDL_SetRenderDrawColor(w.renderer, r.color.r, r.color.g, r.color.b, r.color.a);
        SDL_RenderFillRectF(w.renderer, &r.dst);
      }
    }
    SDL_RenderPresent(w.renderer);
  };
  for (int i = 0; i < 10; ++i) frame();
  auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) frame();
  results.bareDrawing = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                        double(state.iterations());
  state.counters["pictures"] = double(ready.size());
  for (const Ready& r : ready)
    if (r.tex) SDL_DestroyTexture(r.tex);
}

void BM_BareIdle(benchmark::State& state) {
  BareWindow w;
  if (!w.renderer) return state.SkipWithError("no display: run under xvfb-run -a");
  for (auto _ : state) {
    double c0 = cpuSeconds();
    auto start = std::chrono::steady_clock::now(), next = start;
    while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(kIdleSeconds)) {
      w.frame();
      next += std::chrono::nanoseconds(25'000'000);
      std::this_thread::sleep_until(next);
    }
    results.bareIdle = (cpuSeconds() - c0) / kIdleSeconds;
  }
  state.counters["cpu_ms_per_s"] = results.bareIdle * 1000;
}

void BM_GameIdle(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ll::DesktopApp app;
    ll::DesktopOptions o = appOptions();
    o.quitAfter = kIdleSeconds;
    if (app.open(o) != 0) return state.SkipWithError("the game did not open");
    // The first second rasterises the scene; measure the idling after it.
    for (int i = 0; i < 40; ++i) app.step();
    state.ResumeTiming();
    double c0 = cpuSeconds();
    auto t0 = std::chrono::steady_clock::now();
    app.run();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    results.gameIdle = (cpuSeconds() - c0) / wall;
  }
  state.counters["cpu_ms_per_s"] = results.gameIdle * 1000;
  state.SetLabel(scene().name);
}

// The game on a scene where a small picture moves every frame (a drop of
// rain, a blink), paced at 40 frames a second like the game's own loop.
void BM_GameBusy(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ll::DesktopApp app;
    if (app.open(appOptions()) != 0) return state.SkipWithError("the game did not open");
    for (int i = 0; i < 40; ++i) app.step();
    ll::GameObject* mover = smallPicture(app.game());
    state.ResumeTiming();
    double c0 = cpuSeconds();
    auto start = std::chrono::steady_clock::now(), next = start;
    int n = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(kIdleSeconds)) {
      if (mover) {
        ll::Vec2 p = mover->localPosition();
        mover->setLocalPosition({p.x, p.y + ((++n & 1) ? 3.0f : -3.0f)});
      }
      app.step();
      next += std::chrono::nanoseconds(25'000'000);
      std::this_thread::sleep_until(next);
    }
    results.gameBusy = (cpuSeconds() - c0) / kIdleSeconds;
  }
  state.counters["cpu_ms_per_s"] = results.gameBusy * 1000;
}

// An hour of play in the upper room with its clock: the rain stepping at both
// windows every 0.2 s, balloons, airplanes (the window is opened every five
// minutes), flakes, the cat, the spider in the back view and the star while he
// sleeps, each quarter of the hour in another view and state, and the store
// saved after every tick. The frames run back to back, so the hour takes a
// minute or so, and its CPU a frame is set against a bare frame's, measured
// the same way. A paced loop adds the same sleeping to both, which can only
// bring the ratio nearer 1: this ratio bounds the paced one from above. The
// paced estimate adds the bare loop's own sleeping cost to the hour's frames.
void BM_UpperRoomHour(benchmark::State& state) {
  constexpr int kFrames = 3600 * 40;
  for (auto _ : state) {
    state.PauseTiming();
    ll::DesktopApp app;
    ll::DesktopOptions o = appOptions();
    o.firstScene = "Main";
    o.extraResources.clear();
    if (app.open(o) != 0) return state.SkipWithError("the game did not open");
    for (int i = 0; i < 40; ++i) app.step();
    ll::Game& g = app.game();
    auto* clock = g.findController<ll::MainTime>();
    auto* views = g.findController<ll::CavasData>();
    if (!clock || !views) return state.SkipWithError("the upper room has no clock");
    struct Seen {
      const char* name;
      std::function<bool()> out;
      bool was = false;
      int times = 0;
    } seen[] = {
        {"flakes", [&] { return clock->snow_obj->activeInHierarchy(); }},
        {"balloons", [&] { return clock->randball1_i == 1 || clock->randball2_i == 1; }},
        {"airplanes", [&] { return clock->plane_i == 4; }},
        {"cats", [&] { return clock->cat_obj->activeSelf(); }},
        {"spiders", [&] { return clock->spider_obj->activeInHierarchy(); }},
        {"stars", [&] { return clock->star_obj->activeInHierarchy(); }},
    };
    state.ResumeTiming();
    const double c0 = cpuSeconds();
    for (int f = 0; f < kFrames; ++f) {
      if (f % (5 * 60 * 40) == 0) g.store().setInt("windowairplane", 999);
      if (f % (15 * 60 * 40) == 0 && f > 0) {
        views->changeSight();
        g.store().setInt("nowsleep", f >= 30 * 60 * 40 ? 1 : 0);
      }
      app.step();
      for (auto& s : seen) {
        const bool now = s.out();
        s.times += now && !s.was;
        s.was = now;
      }
    }
    results.roomHourFrameCpu = (cpuSeconds() - c0) / kFrames;
    for (const auto& s : seen) state.counters[s.name] = s.times;
  }
  state.counters["cpu_ms_per_s"] = results.roomHourFrameCpu * 40 * 1000;
}

BENCHMARK(BM_BareFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GameFrameOneMoving)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GameFrameAllNew)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BareDrawing)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BareIdle)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GameIdle)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GameBusy)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UpperRoomHour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::printf("scene: %s (%d pictures and texts shown)\n", scene().name.c_str(), scene().drawn);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  auto frameRatio = [](const char* what, double ours) {
    if (results.bareFrame > 0 && ours > 0)
      std::printf("frame, %s: ours %.3f ms, bare %.3f ms, ratio %.2f (target at most 3)\n", what, ours * 1e3,
                  results.bareFrame * 1e3, ours / results.bareFrame);
  };
  frameRatio("nothing changed", results.gameFrame);
  frameRatio("one picture moving", results.gameFrameMoving);
  if (results.bareDrawing > 0 && results.gameFrameAll > 0)
    std::printf("frame, all drawn anew: ours %.3f ms, bare drawing of the same pictures %.3f ms, ratio %.2f\n",
                results.gameFrameAll * 1e3, results.bareDrawing * 1e3, results.gameFrameAll / results.bareDrawing);
  auto idleRatio = [](const char* what, double ours) {
    if (results.bareIdle > 0 && ours > 0)
      std::printf("CPU, %s: ours %.1f ms/s, bare loop %.1f ms/s, ratio %.2f (target at most 1.5)\n", what, ours * 1e3,
                  results.bareIdle * 1e3, ours / results.bareIdle);
  };
  idleRatio("idling", results.gameIdle);
  idleRatio("one picture moving", results.gameBusy);
  if (results.bareFrameCpu > 0 && results.roomHourFrameCpu > 0) {
    std::printf("CPU, an hour in the upper room, frames back to back: ours %.3f ms a frame, bare %.3f ms, "
                "ratio %.2f (target at most 1.5)\n",
                results.roomHourFrameCpu * 1e3, results.bareFrameCpu * 1e3,
                results.roomHourFrameCpu / results.bareFrameCpu);
    if (results.bareIdle > 0) {
      const double sleeping = std::max(0.0, results.bareIdle - 40 * results.bareFrameCpu);
      const double paced = 40 * results.roomHourFrameCpu + sleeping;
      std::printf("CPU, an hour in the upper room, paced at 40 fps (estimate): ours %.1f ms/s, bare loop %.1f ms/s, "
                  "ratio %.2f (target at most 1.5)\n",
                  paced * 1e3, results.bareIdle * 1e3, paced / results.bareIdle);
    }
  }
  return 0;
}
