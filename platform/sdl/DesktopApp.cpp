#include "platform/sdl/DesktopApp.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include "platform/sdl/Audio.h"
#include "platform/store/GameStore.h"

namespace fs = std::filesystem;

namespace ll {

namespace {

constexpr std::int64_t kFrameNs = 1'000'000'000 / kFramesPerSecond;

bool haveDisplay() {
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* s = std::getenv(v); s && *s) return true;
  return false;
}

int framesIn(double seconds) { return int(std::lround(std::max(0.0, seconds) * kFramesPerSecond)); }

fs::path iconFile() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path installed = exe.parent_path().parent_path() / "share/icons/hicolor/256x256/apps/little-loft.png";
    if (fs::is_regular_file(installed, ec)) return installed;
  }
#ifdef LL_APP_ICON
  return LL_APP_ICON;
#else
  return {};
#endif
}

// The pictures of active objects, in drawing order.
void shownPictures(GameObject& o, std::vector<std::shared_ptr<const Picture>>& out) {
  if (!o.activeSelf() || o.destroyed()) return;
  if (const Image* im = o.image(); im && im->sprite && im->color.a > 0.002f) out.push_back(im->sprite.picture);
  for (const auto& c : o.children()) shownPictures(*c, out);
}

}  // namespace

DesktopStore openDesktopStore(const std::optional<fs::path>& dataDir) {
  DesktopStore out;
  GameStore::Opened opened = GameStore::open(dataDir);
  out.store = std::move(opened.store);
  out.notices = std::move(opened.notices);
  out.alreadyRunning = opened.alreadyRunning;
  out.dataDir = opened.file.empty() ? GameStore::dataFolder(dataDir).path : opened.file.parent_path();
  return out;
}

DesktopApp::~DesktopApp() { close(); }

double DesktopApp::wallSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

int DesktopApp::open(const DesktopOptions& options) {
  options_ = options;
  started_ = std::chrono::steady_clock::now();
  if (!haveDisplay()) {
    std::fprintf(stderr, "little-loft: no display found (set DISPLAY, or use --headless)\n");
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // The game decides when the screen stays on (keepScreenOn).
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "little-loft: no display found (set DISPLAY, or use --headless): %s\n", SDL_GetError());
    return 1;
  }
  sdlStarted_ = true;
  // Before the window: a second copy of the game on this save must touch nothing.
  DesktopStore opened = openDesktopStore(options.dataDir);
  if (opened.alreadyRunning) {
    for (const auto& n : opened.notices) {
      std::fprintf(stderr, "little-loft: %s\n", n.c_str());
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, options.title.c_str(), n.c_str(), nullptr);
    }
    return 1;
  }
  // Beside the window and the first frame: the game plays on silent voices
  // until the device is open.
  audio_ = std::make_unique<LateAudio>();
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "little-loft: cannot start the text renderer: %s\n", TTF_GetError());
    return 1;
  }
  ttfStarted_ = true;

  std::vector<fs::path> roots = options.extraResources;
  for (auto& r : Resources::defaultRoots()) roots.push_back(r);
  resources_ = std::make_unique<Resources>(roots);
  fonts_ = std::make_unique<FontSet>(findFonts(roots));
  if (!fonts_->ok()) {
    std::fprintf(stderr, "little-loft: %s\n", fonts_->error().c_str());
    return 1;
  }
  layout_ = std::make_unique<TtfTextLayout>(*fonts_);

  int w = options.windowWidth, h = options.windowHeight;
  if (w <= 0 || h <= 0) {
    w = 450;
    h = 800;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
      // Leave room for the window's frame.
      int maxH = usable.h * 92 / 100;
      if (h > maxH) {
        h = maxH;
        w = h * 9 / 16;
      }
    }
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    std::fprintf(stderr, "little-loft: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetWindowMinimumSize(window_, 180, 320);
  if (fs::path icon = iconFile(); !icon.empty())
    if (SDL_Surface* s = IMG_Load(icon.c_str())) {
      SDL_SetWindowIcon(window_, s);
      SDL_FreeSurface(s);
    }
  // The first scene loads before the renderer is made: its pictures are
  // rasterised on their own thread while the renderer is being set up.
  store_ = std::move(opened.store);
  // Before the player ever chose a language, the game speaks the system's.
  if (store_->getInt(kLanguageKey, -1) == -1) store_->setInt(kLanguageKey, int(systemLanguage()));
  device_ = std::make_unique<DesktopDevice>(opened.dataDir, desktopCacheDir(), options.network);
  for (const auto& n : opened.notices) device_->showNotice(n);
  random_ = std::make_unique<Random>();

  Services s;
  s.store = store_.get();
  s.clock = &clock_;
  s.random = random_.get();
  s.resources = resources_.get();
  s.device = device_.get();
  s.audio = audio_.get();
  // The desktop's own sponsor cards and consent dialog; the answer is kept
  // beside the save, in the platform's own file.
  ads_ = std::make_unique<LocalSponsorAds>(callbacks_);
  consent_ = std::make_unique<LocalConsent>(callbacks_, opened.dataDir / "ads-consent.txt");
  s.ads = ads_.get();
  s.consent = consent_.get();
  s.callbacks = &callbacks_;
  s.textLayout = layout_.get();
  game_ = std::make_unique<Game>(s);
  input_ = std::make_unique<InputRouter>(*game_);
  SDL_StopTextInput();  // only while a text field is being edited
  if (!game_->loadScene(options.firstScene)) {
    std::fprintf(stderr, "little-loft: the scene '%s' did not load\n", options.firstScene.c_str());
    return 1;
  }
  game_->clearErrors();
  // The first frame runs now, so that what it shows is known: its
  // pictures, the front-most first.
  gameFrame();
  firstFrameRun_ = true;
  rasters_ = std::make_unique<PictureRasters>();
  {
    int pw = 0, ph = 0;
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    std::vector<std::shared_ptr<const Picture>> shown;
    for (GameObject* r : game_->roots()) shownPictures(*r, shown);
    std::reverse(shown.begin(), shown.end());
    const float scale = SceneRenderer::rasterScaleFor(Viewport::fit(std::max(1, pw), std::max(1, ph)));
    rasters_->prepare(shown, scale);
  }
  renderer_ = createDesktopRenderer(window_);
  if (!renderer_) {
    std::fprintf(stderr, "little-loft: cannot draw in the window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RenderSetVSync(renderer_, 0);
  scene_ = std::make_unique<SceneRenderer>(renderer_, *layout_);
  scene_->useRasters(rasters_.get());
  updateViewport();
  return 0;
}

Language systemLanguage() {
  // The variables in the order the C library reads them for messages; an
  // empty one does not count.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v) return languageOfLocale(v);
  return Language::English;
}

void DesktopApp::updateViewport() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) scene_->setViewport(Viewport::fit(w, h));
}

bool DesktopApp::handleEvents() {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const Viewport& vp = scene_->viewport();
  const Vec2 outPerWindow{float(vp.outW) / float(std::max(1, ww)), float(vp.outH) / float(std::max(1, wh))};
  const double now = wallSeconds();
  SDL_Event e;
  bool keepGoing = true;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        keepGoing = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateViewport();
        else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) scene_->invalidate();
        else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimized_ = true;
        else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                 e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
          minimized_ = false;
          scene_->invalidate();
        }
        input_->handle(e, vp, outPerWindow, now);
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11) {
          if (!e.key.repeat) {
            bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
            SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
          }
          break;
        }
        input_->handle(e, vp, outPerWindow, now);
        break;
      default:
        input_->handle(e, vp, outPerWindow, now);
        break;
    }
  }
  return keepGoing;
}

void DesktopApp::gameFrame() {
  game_->frame();
  if (options_.afterFrame) options_.afterFrame(*game_);
  game_->clearErrors();  // already reported on stderr
  input_->afterFrame(wallSeconds());
}

void DesktopApp::prepareAhead(float scale) {
  // A clip that has just begun has its pictures rasterised on their own
  // thread, in the order it shows them, before their turn comes.
  preparedClips_.erase(std::remove_if(preparedClips_.begin(), preparedClips_.end(),
                                      [](const auto& w) { return w.expired(); }),
                       preparedClips_.end());
  std::vector<std::shared_ptr<const Picture>> next;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (!o.activeSelf() || o.destroyed()) return;
    if (const Animator* a = o.animator(); a && !a->currentState().empty())
      if (auto it = a->states.find(a->currentState()); it != a->states.end() && it->second) {
        const std::shared_ptr<const AnimClip>& clip = it->second;
        if (std::none_of(preparedClips_.begin(), preparedClips_.end(),
                         [&](const auto& w) { return w.lock() == clip; })) {
          preparedClips_.push_back(clip);
          for (const auto& f : clip->frames)
            if (std::find(next.begin(), next.end(), f.sprite.picture) == next.end()) next.push_back(f.sprite.picture);
        }
      }
    for (const auto& c : o.children()) visit(*c);
  };
  for (GameObject* r : game_->roots()) visit(*r);
  if (!next.empty())
    rasters_->prepare(next, scale, [&](const Picture& p) { return scene_ && scene_->hasRaster(p, scale); });
}

bool DesktopApp::draw() {
  if (device_->vsync() != vsync_) {
    vsync_ = device_->vsync();
    SDL_RenderSetVSync(renderer_, vsync_ ? 1 : 0);
  }
  for (auto& n : device_->takeNotices()) scene_->showNotice(n);
  // Beyond the first frame, which has what it needs: a game that closes at
  // once does not wait for pictures it will never show.
  if (drawnFrames_++ > 0) prepareAhead(scene_->rasterScale());
  const double now = wallSeconds();
  return scene_->draw(*game_, input_->editView(now), now);
}

void DesktopApp::step() {
  if (!handleEvents()) device_->quit();
  if (!firstFrameRun_) gameFrame();
  firstFrameRun_ = false;
  if (draw()) SDL_RenderPresent(renderer_);
}

bool DesktopApp::saveScreenshot() {
  SDL_Surface* s = scene_->readCanvas();
  if (!s) {
    std::fprintf(stderr, "little-loft: cannot read the window back: %s\n", SDL_GetError());
    return false;
  }
  int rc = IMG_SavePNG(s, options_.screenshot.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    std::fprintf(stderr, "little-loft: cannot write %s: %s\n", options_.screenshot.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

int DesktopApp::run() {
  // A fault the game could not keep to one controller still ends the run
  // the proper way: everything is saved and the window closes.
  try {
    loop();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "little-loft: the game stopped on a fault: %s\n", e.what());
    exitCode_ = 1;
  } catch (...) {
    std::fprintf(stderr, "little-loft: the game stopped on a fault\n");
    exitCode_ = 1;
  }
  return close();
}

void DesktopApp::loop() {
  using clock = std::chrono::steady_clock;
  const int screenshotFrame = options_.screenshot.empty() ? -1 : framesIn(options_.screenshotAfter);
  const int quitFrame = options_.quitAfter >= 0 ? framesIn(options_.quitAfter) : -1;
  int frames = 0;
  std::int64_t owed = 0;  // game time the loop has run ahead of, in ns
  bool quitHurried = false;
  auto next = clock::now();
  while (true) {
    if (!handleEvents() || device_->quitRequested()) break;
    const std::int64_t period = 1'000'000'000 / device_->targetFrameRate();
    // The game's own clock is 40 frames a second whatever the loop's rate;
    // the first frame ran when the game opened.
    owed += firstFrameRun_ ? kFrameNs : period;
    for (int n = 0; owed >= kFrameNs && n < 4; ++n) {
      owed -= kFrameNs;
      if (!firstFrameRun_) gameFrame();
      firstFrameRun_ = false;
      ++frames;
      if (quitFrame >= 0 && frames >= quitFrame && !quitPushed_) {
        SDL_Event q{};
        q.type = SDL_QUIT;
        SDL_PushEvent(&q);
        quitPushed_ = true;
      }
      if (device_->quitRequested() || frames == screenshotFrame) break;
    }
    if (owed > 4 * kFrameNs) owed = 0;
    if (device_->quitRequested()) break;
    if (screenshotFrame >= 0 && frames >= screenshotFrame) {
      scene_->invalidate();
      draw();
      exitCode_ = saveScreenshot() ? 0 : 1;
      break;
    }
    if (!minimized_ && draw()) SDL_RenderPresent(renderer_);
    // A quit on its way is taken at once, not a frame later.
    if (quitPushed_ && !quitHurried) {
      quitHurried = true;
      continue;
    }
    // Sleep to the next frame's deadline; a loop that fell far behind starts afresh.
    next += std::chrono::nanoseconds(period);
    auto now = clock::now();
    if (now - next > std::chrono::milliseconds(250)) next = now;
    else std::this_thread::sleep_until(next);
  }
}

int DesktopApp::close() {
  if (closed_) return exitCode_;
  closed_ = true;
  if (game_) {
    game_->shutdown();
    if (store_ && store_->hasUnsavedChanges()) {
      std::fprintf(stderr, "little-loft: the game could not be saved: %s\n", store_->lastError().c_str());
      if (exitCode_ == 0) exitCode_ = 1;
    }
  }
  input_.reset();
  game_.reset();
  rasters_.reset();
  store_.reset();
  audio_.reset();
  device_.reset();
  scene_.reset();
  layout_.reset();
  fonts_.reset();
  resources_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (ttfStarted_) TTF_Quit();
  if (sdlStarted_) SDL_Quit();
  ttfStarted_ = sdlStarted_ = false;
  return exitCode_;
}

}  // namespace ll
