// little-loft: the game in a window, or scripted play with no window.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "_Script/EndingBox.h"
#include "_Script/GameInfo.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/Script.h"
#include "platform/sdl/DesktopApp.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Renderer.h"
#include "platform/store/GameStore.h"

namespace fs = std::filesystem;

namespace {

// Printed as it stands by --help, so a new option needs its line here as well as its branch in
// main(). --quit-after is left out, being for tests.
constexpr const char* kUsage = R"(Usage: little-loft [OPTION]...
Little Loft: keep company with a young man in a rainy attic.

Window:
  --window WxH          window size in pixels (default 450x800, or what fits)
  --fullscreen          start full screen (F11 toggles it while playing)
  --data-dir DIR        keep the save in DIR (default $XDG_DATA_HOME/little-loft,
                        else ~/.local/share/little-loft)
  --network             report the network as reachable (also LITTLE_LOFT_NETWORK=1)
  --scene NAME          start at scene NAME instead of "Title" (for development)
  --resources DIR       look for resources in DIR before the game's own
  --screenshot FILE     run the game, write a PNG of the canvas to FILE, quit
                        (on a save of its own unless --data-dir is given)
  --after SECONDS       with --screenshot: how long the game runs first (default 0)
  --play-ending N       play ending N's story (0 to 9) once a room with the ending
                        player is open, and page to its page P with --page P
                        (for looking at the stories)

Scripted play with no window (see docs/headless-scripts.md):
  --headless --script FILE [--clock 2026-03-07T18:05:09Z] [--tz +09:00]
             [--seed N] [--data-dir DIR] [--scene NAME] [--resources DIR]
             [--window WxH]  (the size of the script's screenshots)
             [--local-ads]   (the desktop's sponsor cards and consent dialog
                              instead of the scripted ad network)
  --script -            read the script from standard input, a line at a time

  --help                show this help
  --version             show the version

Keys: Escape or Backspace is the back key; F11 toggles full screen.
)";

// Options as typed. Values stay text until main() or runHeadless() parses them, and an empty
// optional means the option was not given, which the checks on combinations rely on.
struct Args {
  bool help = false, version = false, headless = false, fullscreen = false, network = false, localAds = false;
  std::optional<fs::path> dataDir, script, screenshot, resources;
  std::optional<std::string> scene, clock, tz, seed, window, after, quitAfter, playEnding, page;
};

// Returns 2 so that callers can return the call itself; failures while running give 1 instead.
int usageError(const std::string& msg) {
  std::fprintf(stderr, "little-loft: %s (see --help)\n", msg.c_str());
  return 2;
}

// The whole text must be a number: "2.5" passes, while "4s" leaves end at the 's' and fails. The
// comparisons also turn away NaN and infinity, and the upper bound keeps the casts to int in
// main() within range. out is written even when the result is false.
bool parseNumber(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end && *end == '\0' && out >= 0 && out < 1e7;
}

// "+09:00", "-05:30", "+0900", "+9"; minutes east of UTC.
std::optional<std::chrono::minutes> parseOffset(std::string_view s) {
  if (s == "Z" || s == "UTC") return std::chrono::minutes(0);
  if (s.size() < 2 || (s[0] != '+' && s[0] != '-')) return std::nullopt;
  // Kept apart from the hours because "-00:30" has h = 0, which could not carry the minus: -1 * (0
  // * 60 + 30) gives -30.
  int sign = s[0] == '-' ? -1 : 1;
  std::string digits;
  for (char c : s.substr(1))
    if (c != ':') digits += c;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  int h = 0, m = 0;
  // One or two digits are hours alone, so "+9" gives 540 minutes. "-0530" splits into 5 and 30 and
  // gives -330. Three digits could be split either way and are refused.
  if (digits.size() <= 2) h = std::atoi(digits.c_str());
  else if (digits.size() == 4) {
    h = std::atoi(digits.substr(0, 2).c_str());
    m = std::atoi(digits.substr(2).c_str());
  } else {
    return std::nullopt;
  }
  // The last test refuses a colon with no minutes after it, as in "+09:", which would otherwise
  // pass as plain hours.
  if (h > 14 || m > 59 || (s.find(':') != std::string_view::npos && digits.size() != 4)) return std::nullopt;
  return std::chrono::minutes(sign * (h * 60 + m));
}

// "450x800", at least 90 x 160.
bool parseSize(const std::string& text, int& w, int& h) {
  // The fourth conversion is there to catch trailing text: "450x800" converts three items,
  // "450x800px" a fourth, and so fails. w and h may already be overwritten when this returns
  // false.
  char x = 0, extra = 0;
  return std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) == 3 && x == 'x' && w >= 90 && h >= 160 &&
         w <= 16384 && h <= 16384;
}

// Turns the options into HeadlessOptions, then opens the script and the fonts, and only then
// builds the game. Returns 2 for a bad option, 1 when something cannot be opened or throws, and
// otherwise what runScript() returns.
int runHeadless(const Args& a) {
  if (!a.script) return usageError("--headless needs --script FILE");
  ll::HeadlessOptions o;
  o.localAds = a.localAds;
  if (a.scene) o.firstScene = *a.scene;
  // --clock wins over the real time. With neither --clock nor --data-dir, o.start keeps its
  // default.
  if (a.clock) {
    o.start = ll::moment::parseIso(*a.clock);
    if (!o.start) return usageError("--clock wants a UTC time like 2026-03-07T18:05:09Z");
  } else if (a.dataDir) {
    // A save kept across runs must never see its clock go back.
    o.start = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
  }
  if (a.tz) {
    auto off = parseOffset(*a.tz);
    if (!off) return usageError("--tz wants an offset like +09:00");
    o.utcOffset = *off;
  }
  if (a.seed) {
    char* end = nullptr;
    unsigned long long v = std::strtoull(a.seed->c_str(), &end, 10);
    // strtoull accepts a minus sign and wraps the value round, so "-1" would become a huge seed;
    // it is refused by its first character. Text left at end, as in "12a", is refused too.
    if (a.seed->empty() || *end || (*a.seed)[0] == '-') return usageError("--seed wants a whole number");
    o.seed = v;
  }
  if (a.resources) {
    // The given folder goes in first to be searched first. The defaults are appended because a
    // list that is not empty replaces them, as in the font search below.
    o.resourceRoots.push_back(*a.resources);
    for (auto& r : ll::Resources::defaultRoots()) o.resourceRoots.push_back(r);
  }
  if (a.dataDir) {
    // The real store file in that folder, as the windowed game keeps it.
    auto folder = ll::GameStore::dataFolder(*a.dataDir);
    if (!folder.ok()) {
      std::fprintf(stderr, "little-loft: %s\n", folder.error.c_str());
      return 1;
    }
    o.dataDir = folder.path;
    o.openStore = [](const fs::path& dir) {
      auto opened = ll::GameStore::openIn(dir);
      // Thrown because the callback can only return a store; the catch around the game below
      // reports it and exits with 1.
      if (opened.alreadyRunning) throw std::runtime_error(opened.notices.front());
      for (const auto& n : opened.notices) std::fprintf(stderr, "little-loft: %s\n", n.c_str());
      // A member of a local object is not moved implicitly on return, so the move is spelled out.
      return std::move(opened.store);
    };
  }
  // Declared out here because in may point to it until runScript() has finished.
  std::ifstream file;
  std::istream* in = &std::cin;
  if (*a.script != "-") {
    std::error_code ec;
    // On Linux a folder can be opened for reading and fails only at the first read, so it is
    // caught beforehand. If the check itself fails, the result is false and the open below reports
    // the problem.
    if (fs::is_directory(*a.script, ec)) {
      std::fprintf(stderr, "little-loft: the script %s is a folder, not a file\n", a.script->c_str());
      return 1;
    }
    // Cleared so that an old error is not reported as this one; the stream need not set errno,
    // hence the fallback text.
    errno = 0;
    file.open(*a.script);
    if (!file) {
      std::fprintf(stderr, "little-loft: cannot read the script %s: %s\n", a.script->c_str(),
                   errno ? std::strerror(errno) : "cannot open it");
      return 1;
    }
    in = &file;
  }
  // Lines are laid out with the real fonts, as in the window.
  std::unique_ptr<ll::FontSet> fonts;
  std::unique_ptr<ll::TtfTextLayout> layout;
  // Missing fonts do not stop the script: o.textLayout is then left unset here, and only a
  // screenshot request reports the lack.
  const bool ttf = TTF_Init() == 0;
  if (ttf) {
    fonts = std::make_unique<ll::FontSet>(
        ll::findFonts(o.resourceRoots.empty() ? ll::Resources::defaultRoots() : o.resourceRoots));
    if (fonts->ok()) {
      layout = std::make_unique<ll::TtfTextLayout>(*fonts);
      o.textLayout = layout.get();
    }
  }
  // The script's `screenshot FILE` draws what is shown as the window would,
  // at the --window size (the canvas's own size by default).
  int shotW = 720, shotH = 1280;
  if (a.window && !parseSize(*a.window, shotW, shotH))
    return usageError("--window wants a size like 450x800 (at least 90x160)");
  // Returns an empty string on success, otherwise the problem in words. It draws in software onto
  // a surface in memory, so no window or display is needed.
  auto picture = [&](ll::HeadlessGame& g, const std::string& file) -> std::string {
    if (!layout) return "no fonts to draw texts with";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, shotW, shotH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::string problem;
    if (!sdl) {
      problem = std::string("cannot draw: ") + SDL_GetError();
    } else {
      {
        // The inner block ends the SceneRenderer while the SDL renderer it was given still exists.
        ll::SceneRenderer renderer(sdl, *layout);
        renderer.setViewport(ll::Viewport::fit(shotW, shotH));
        renderer.draw(g.game(), ll::EditView{}, 0);
        // SDL queues drawing commands, so they must be carried out before the surface is read for
        // the PNG.
        SDL_RenderFlush(sdl);
      }
      if (IMG_SavePNG(surface, file.c_str()) != 0) problem = "cannot write " + file + ": " + IMG_GetError();
      SDL_DestroyRenderer(sdl);
    }
    if (surface) SDL_FreeSurface(surface);
    return problem;
  };
  int rc;
  try {
    // Built inside the try block so that it is gone before the layout that o.textLayout points to
    // is freed below.
    ll::HeadlessGame game(o);
    rc = ll::runScript(*in, game, std::cout, std::cerr, picture);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "little-loft: %s\n", e.what());
    rc = 1;
  }
  // The order matters: the layout refers to the fonts, and SDL_ttf's fonts must be closed before
  // TTF_Quit().
  layout.reset();
  fonts.reset();
  if (ttf) TTF_Quit();
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  Args a;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i], value;
    bool inlineValue = false;
    // Splits at the first '=' only, so "--data-dir=a=b" gives the value "a=b".
    if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = flag.substr(eq + 1);
      flag = flag.substr(0, eq);
      inlineValue = true;
    }
    // Generic because the slots hold either a string or a path. It steps i past a separate value
    // and takes that value whatever it begins with, so "--tz -05:00" and "--script -" work. It
    // returns false when the line ends first.
    auto take = [&](auto& slot) -> bool {
      if (!inlineValue) {
        if (i + 1 >= args.size()) return false;
        value = args[++i];
      }
      slot = value;
      return true;
    };
    bool ok = true;
    if (flag == "--help" || flag == "-h") a.help = true;
    else if (flag == "--version") a.version = true;
    else if (flag == "--headless") a.headless = true;
    else if (flag == "--fullscreen") a.fullscreen = true;
    else if (flag == "--network") a.network = true;
    else if (flag == "--local-ads") a.localAds = true;
    else if (flag == "--data-dir") ok = take(a.dataDir);
    else if (flag == "--script") ok = take(a.script);
    else if (flag == "--screenshot") ok = take(a.screenshot);
    else if (flag == "--resources") ok = take(a.resources);
    else if (flag == "--scene") ok = take(a.scene);
    else if (flag == "--clock") ok = take(a.clock);
    else if (flag == "--tz") ok = take(a.tz);
    else if (flag == "--seed") ok = take(a.seed);
    else if (flag == "--window") ok = take(a.window);
    else if (flag == "--after") ok = take(a.after);
    else if (flag == "--quit-after") ok = take(a.quitAfter);  // for tests: a quit event after that long
    else if (flag == "--play-ending") ok = take(a.playEnding);
    else if (flag == "--page") ok = take(a.page);
    else return usageError("unknown option '" + args[i] + "'");
    if (!ok) return usageError(flag + " needs a value");
  }
  if (a.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (a.version) {
    std::printf("%s %s\n", ll::gameTitle(), LL_VERSION);
    return 0;
  }
  if (a.headless) return runHeadless(a);
  if (a.script || a.clock || a.tz || a.seed) return usageError("--script, --clock, --tz and --seed go with --headless");

  ll::DesktopOptions o;
  o.title = ll::gameTitle();
  if (a.scene) o.firstScene = *a.scene;
  o.dataDir = a.dataDir;
  if (a.resources) o.extraResources.push_back(*a.resources);
  o.fullscreen = a.fullscreen;
  const char* net = std::getenv("LITTLE_LOFT_NETWORK");
  // Only the exact value "1" switches it on from the environment.
  o.network = a.network || (net && std::strcmp(net, "1") == 0);
  if (a.window) {
    int w = 0, h = 0;
    if (!parseSize(*a.window, w, h)) return usageError("--window wants a size like 450x800 (at least 90x160)");
    o.windowWidth = w;
    o.windowHeight = h;
  }
  if (a.after && !a.screenshot) return usageError("--after goes with --screenshot");
  if (a.screenshot) {
    o.screenshot = *a.screenshot;
    if (a.after && !parseNumber(*a.after, o.screenshotAfter)) return usageError("--after wants seconds");
  }
  if (a.quitAfter && !parseNumber(*a.quitAfter, o.quitAfter)) return usageError("--quit-after wants seconds");
  if (a.page && !a.playEnding) return usageError("--page goes with --play-ending");
  if (a.playEnding) {
    double ending = -1, page = 1;
    // The comparison with int(ending) refuses fractions: 2.5 differs from 2.
    if (!parseNumber(*a.playEnding, ending) || ending < 0 || ending > 9 || ending != int(ending))
      return usageError("--play-ending wants an ending number from 0 to 9");
    if (a.page && (!parseNumber(*a.page, page) || page < 1 || page != int(page)))
      return usageError("--page wants a page number from 1");
    // Captures by value, as these locals are gone when the app calls the hook. It does nothing
    // until an EndingBox exists and two frames have been counted, and done then limits it to one
    // start.
    o.afterFrame = [ending = int(ending), page = int(page), done = false](ll::Game& game) mutable {
      auto* box = game.findController<ll::EndingBox>();
      if (done || !box || game.frameCount() < 2) return;
      done = true;
      box->shopNum = ending;
      if (ending == 9) box->PlayEndLast();
      else box->PlayEnd();
      // Page 3 takes two endR() calls and page 1 none. A page past the story's end stops after
      // SumPage() + 1 calls.
      for (int p = 1; p < page && p <= box->SumPage() + 1; ++p) box->endR();
    };
  }

  // A screenshot is for looking, not playing: it never touches the player's save.
  std::optional<fs::path> ownSave;
  if (a.screenshot && !a.dataDir) {
    std::string templ = (fs::temp_directory_path() / "little-loft-shot-XXXXXX").string();
    // mkdtemp() replaces the X's in templ itself, so templ holds the real folder name afterwards.
    if (!mkdtemp(templ.data())) {
      std::fprintf(stderr, "little-loft: cannot make a save for the screenshot in %s: %s\n",
                   fs::temp_directory_path().c_str(), std::strerror(errno));
      return 1;
    }
    // Set only for a folder made here, since whatever it names is deleted at the end; a --data-dir
    // is left alone.
    ownSave = templ;
    o.dataDir = ownSave;
  }
  int rc;
  try {
    // Whatever ends the run, the app's end saves the game.
    ll::DesktopApp app;
    rc = app.open(o);
    if (rc == 0) rc = app.run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "little-loft: the game stopped on a fault: %s\n", e.what());
    rc = 1;
  }
  if (ownSave) {
    std::error_code ec;
    // Runs after the app has gone out of scope, because its end still saves into this folder. With
    // ec a failed removal does not throw and leaves the exit status as it was.
    fs::remove_all(*ownSave, ec);
  }
  return rc;
}
