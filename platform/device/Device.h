#pragma once
// What the game asks of the device besides drawing and sound.

#include <filesystem>
#include <string>
#include <vector>

namespace ll {

// How the player gives the back key, so that the game names it in the
// platform's own words: a phone's back button, a desktop's Esc key.
enum class BackControl { Button, Key };
// What the player points with, so that the game says "touch" or "click".
enum class Pointer { Touch, Mouse };

class Device {
 public:
  virtual ~Device() = default;
  virtual BackControl backControl() const { return BackControl::Button; }
  virtual Pointer pointer() const { return Pointer::Touch; }
  virtual void quit() = 0;
  // Opens a web page in the browser; false if it could not be started.
  virtual bool openUrl(const std::string& url) = 0;
  virtual bool networkReachable() const = 0;
  virtual std::filesystem::path dataDir() const = 0;
  virtual std::filesystem::path cacheDir() const = 0;
  virtual void keepScreenOn(bool on) = 0;
  virtual void setTargetFrameRate(int fps) = 0;
  virtual void setVSync(bool on) = 0;
  // A message from the platform itself (the save file's trouble), in words.
  virtual void showNotice(const std::string& text) = 0;
};

// A device with no window: remembers what it was asked.
class HeadlessDevice final : public Device {
 public:
  HeadlessDevice(std::filesystem::path data, std::filesystem::path cache)
      : data_(std::move(data)), cache_(std::move(cache)) {}
  void quit() override { quitRequested = true; }
  bool openUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return true;
  }
  bool networkReachable() const override { return network; }
  std::filesystem::path dataDir() const override { return data_; }
  std::filesystem::path cacheDir() const override { return cache_; }
  void keepScreenOn(bool on) override { screenKeptOn = on; }
  void setTargetFrameRate(int fps) override { targetFrameRate = fps; }
  void setVSync(bool on) override { vsync = on; }
  void showNotice(const std::string& text) override { notices.push_back(text); }
  BackControl backControl() const override { return back; }
  Pointer pointer() const override { return pointing; }

  BackControl back = BackControl::Button;  // a phone's, unless a test says otherwise
  Pointer pointing = Pointer::Touch;
  bool quitRequested = false;
  bool network = false;
  bool screenKeptOn = false;
  bool vsync = true;
  int targetFrameRate = 0;
  std::vector<std::string> openedUrls, notices;

 private:
  std::filesystem::path data_, cache_;
};

}  // namespace ll
