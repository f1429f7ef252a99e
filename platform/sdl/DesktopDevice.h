#pragma once
// The device services of a desktop: quitting ends the frame loop, web pages
// open in the desktop's browser, the screen saver follows keepScreenOn, and
// notices from the platform go to a banner over the game.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Device.h"

namespace ll {

// http:// or https:// with a host, and nothing a browser launcher could take
// for something else (no spaces, no control characters).
bool isWebUrl(std::string_view url);

// $XDG_CACHE_HOME/little-loft, else ~/.cache/little-loft.
std::filesystem::path desktopCacheDir();

class DesktopDevice final : public Device {
 public:
  // `network`: what networkReachable() answers (the desktop cannot tell
  // whether the ad network would answer, so it is a setting).
  DesktopDevice(std::filesystem::path dataDir, std::filesystem::path cacheDir, bool network);
  ~DesktopDevice() override;

  void quit() override { quitRequested_ = true; }
  bool openUrl(const std::string& url) override;
  bool networkReachable() const override { return network_; }
  std::filesystem::path dataDir() const override { return data_; }
  std::filesystem::path cacheDir() const override { return cache_; }
  void keepScreenOn(bool on) override;
  void setTargetFrameRate(int fps) override;
  void setVSync(bool on) override;
  void showNotice(const std::string& text) override { notices_.push_back(text); }
  BackControl backControl() const override { return BackControl::Key; }  // Esc (or Backspace)
  Pointer pointer() const override { return Pointer::Mouse; }

  bool quitRequested() const { return quitRequested_; }
  int targetFrameRate() const { return fps_; }
  bool vsync() const { return vsync_; }
  bool screenKeptOn() const { return screenOn_; }
  // Notices not yet handed to the banner.
  std::vector<std::string> takeNotices() { return std::move(notices_); }
  // The program that opens web pages ("xdg-open"); tests point it elsewhere.
  void setOpener(std::string program) { opener_ = std::move(program); }

 private:
  void reap();
  std::filesystem::path data_, cache_;
  bool network_;
  bool quitRequested_ = false, vsync_ = false, screenOn_ = false;
  int fps_ = 40;
  std::vector<std::string> notices_;
  std::vector<pid_t> children_;
  std::string opener_ = "xdg-open";
};

}  // namespace ll
