#pragma once
// The game in a desktop window: SDL set-up, the services, the frame loop
// paced to the target frame rate by sleeping, input, drawing, the banner for
// notices, screenshots, and an orderly end that saves the store.

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/Ads.h"
#include "platform/ads/LocalAds.h"
#include "platform/audio/AudioSystem.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Game.h"
#include "platform/sdl/DesktopDevice.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Input.h"
#include "platform/sdl/Renderer.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

namespace ll {

struct DesktopOptions {
  std::string firstScene = "Title";
  std::optional<std::filesystem::path> dataDir;        // --data-dir
  std::vector<std::filesystem::path> extraResources;   // --resources, searched first
  int windowWidth = 0, windowHeight = 0;               // 0: 450 x 800, or what fits the display
  bool fullscreen = false;
  std::filesystem::path screenshot;                    // --screenshot FILE
  double screenshotAfter = 0;                          // --after SECONDS of frames
  double quitAfter = -1;                               // --quit-after: a quit event after that long
  bool network = false;                                // what networkReachable() says
  std::string title = "Little Loft";
  // Called after every game frame (development hooks of the app).
  std::function<void(Game&)> afterFrame;
};

// The resolved data folder and the store opened in it.
struct DesktopStore {
  std::unique_ptr<SettingsStore> store;
  std::vector<std::string> notices;
  std::filesystem::path dataDir;
  bool alreadyRunning = false;  // another copy of the game plays on this save
};
DesktopStore openDesktopStore(const std::optional<std::filesystem::path>& dataDir);

// The language of the system's locale (LC_ALL, LC_MESSAGES, LANG): the
// first start's language before the player chooses one in the options.
Language systemLanguage();

class DesktopApp {
 public:
  DesktopApp() = default;
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Opens the window and loads the first scene. Returns 0, or the exit code
  // after printing one line on what went wrong (no display, a bad scene).
  int open(const DesktopOptions& options);
  // Runs until the window closes or the game quits; saves and returns the exit code.
  int run();
  // One iteration with no pacing: events, one game frame, drawing, presenting.
  void step();
  // Ends the game: every object destroyed, the store saved. Returns the exit code.
  int close();

  Game& game() { return *game_; }
  SceneRenderer& renderer() { return *scene_; }
  DesktopDevice& device() { return *device_; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }

 private:
  void loop();
  bool handleEvents();  // false once a quit was asked for
  void updateViewport();
  bool draw();  // false when the window still shows this frame
  void gameFrame();  // one frame of the game, with the hooks after it
  void prepareAhead(float scale);
  bool saveScreenshot();
  double wallSeconds() const;

  DesktopOptions options_;
  bool sdlStarted_ = false, ttfStarted_ = false, closed_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FontSet> fonts_;
  std::unique_ptr<TtfTextLayout> layout_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<PictureRasters> rasters_;
  std::vector<std::weak_ptr<const AnimClip>> preparedClips_;  // whose pictures are prepared
  std::unique_ptr<Resources> resources_;
  SystemClock clock_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<DesktopDevice> device_;
  GameThreadQueue callbacks_;
  std::unique_ptr<LocalSponsorAds> ads_;
  std::unique_ptr<LocalConsent> consent_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<InputRouter> input_;
  std::chrono::steady_clock::time_point started_;
  bool vsync_ = false, minimized_ = false, quitPushed_ = false;
  bool firstFrameRun_ = false;  // open() ran the first frame, not yet drawn
  std::uint64_t drawnFrames_ = 0;
  int exitCode_ = 0;
};

}  // namespace ll
