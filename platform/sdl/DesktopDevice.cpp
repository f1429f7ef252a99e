/*
 * Carries out the game's device requests on a desktop: checks and opens web addresses, picks a
 * cache folder and records display settings. openUrl() passes an address through isWebUrl(),
 * starts the opener program as a child process and keeps its id for reap() to collect later. The
 * screen saver setting goes straight to SDL, while frame rate and vsync are only stored here.
 */
#include "platform/sdl/DesktopDevice.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <cstdlib>

extern char** environ;

namespace fs = std::filesystem;

namespace ll {

bool isWebUrl(std::string_view url) {
  auto startsWith = [&](std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  size_t hostStart;
  if (startsWith("https://")) hostStart = 8;
  else if (startsWith("http://")) hostStart = 7;
  else return false;
  if (url.size() > 2048) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  // A host must follow: not empty, and not cut off by a path, query or fragment at once.
  return hostStart < url.size() && url[hostStart] != '/' && url[hostStart] != '?' && url[hostStart] != '#';
}

fs::path desktopCacheDir() {
  // A relative XDG_CACHE_HOME is ignored, since it would depend on the working directory.
  if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x == '/') return fs::path(x) / "little-loft";
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".cache" / "little-loft";
  return fs::temp_directory_path() / "little-loft-cache";
}

DesktopDevice::DesktopDevice(fs::path dataDir, fs::path cacheDir, bool network)
    : data_(std::move(dataDir)), cache_(std::move(cacheDir)), network_(network) {
  std::error_code ec;
  fs::create_directories(cache_, ec);
}

DesktopDevice::~DesktopDevice() {
  // Browsers launched for us go on; only collect those already done.
  reap();
}

void DesktopDevice::reap() {
  // With WNOHANG, waitpid() gives 0 only while the child still runs, so both finished children and
  // ids it reports an error for leave the list.
  children_.erase(std::remove_if(children_.begin(), children_.end(),
                                 [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; }),
                  children_.end());
}

bool DesktopDevice::openUrl(const std::string& url) {
  reap();
  if (!isWebUrl(url)) {
    std::fprintf(stderr, "little-loft: not opening '%s': only http and https pages open\n", url.c_str());
    return false;
  }
  // No shell: the address is one argument of the launcher, whatever it holds.
  std::string program = opener_;
  std::string arg = url;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  // The error number is the return value here, not errno. Success means that the launcher started,
  // not that a page opened.
  int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    std::fprintf(stderr, "little-loft: cannot start %s to open a web page\n", program.c_str());
    return false;
  }
  children_.push_back(pid);
  return true;
}

void DesktopDevice::keepScreenOn(bool on) {
  screenOn_ = on;
  if (on) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

// Zero or less selects 40; otherwise 5 becomes 10 and 500 becomes 240.
void DesktopDevice::setTargetFrameRate(int fps) { fps_ = fps > 0 ? std::clamp(fps, 10, 240) : 40; }

void DesktopDevice::setVSync(bool on) { vsync_ = on; }

}  // namespace ll
