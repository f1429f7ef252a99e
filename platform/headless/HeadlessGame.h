#pragma once
// The whole game with no window, for tests and scripted play: a manual clock,
// a seeded random source and a store that survives closing and reopening the
// game. It acts as a player does (taps, the back key, typing, dragging,
// waiting) and reads what a player sees.
//
// Every action fails loudly (DriverError) when it cannot be carried out, and
// after every frame the game's own errors (a bad scene file, an operation
// that found no controller) fail the run too.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ads/Ads.h"
#include "platform/ads/LocalAds.h"
#include "platform/ads/ScriptedAds.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Device.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Game.h"
#include "platform/store/MemoryStoreBackend.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

namespace ll {

class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HeadlessOptions {
  std::string firstScene = "Title";
  // 2026-03-07 18:05:09 UTC unless set.
  std::optional<TimePoint> start;
  std::chrono::minutes utcOffset{0};
  std::uint64_t seed = 1;
  // Empty: a store kept in memory (it still survives closeGameFor). Set: the
  // game's real store file in that folder.
  std::filesystem::path dataDir;
  std::vector<std::filesystem::path> resourceRoots;  // empty: the game's own
  const TextLayout* textLayout = nullptr;
  // Opens the store for a start; the driver's default is the memory disk.
  std::function<std::unique_ptr<SettingsStore>(const std::filesystem::path& dataDir)> openStore;
  // The desktop's own sponsor cards and consent dialog instead of the
  // scripted network (whose answers a test sets through ads() and consent()).
  bool localAds = false;
};

class HeadlessGame {
 public:
  explicit HeadlessGame(HeadlessOptions options = {});
  ~HeadlessGame();

  // Starts the game (loads the first scene and runs its first frame).
  void start();
  // Closes the game as the player does: everything is destroyed, the store saved.
  void stop();
  bool running() const { return game_ != nullptr; }
  // Changes the store and saves it; before a start, without starting the game
  // (a test or script preparing the state the first start finds).
  void editStore(const std::function<void(SettingsStore&)>& edit);

  // Acting.
  void advance(double seconds);  // frames and device clock together
  void frames(int n);
  // Taps a button, failing when it is hidden, covered or scrolled out of view.
  void tap(std::string_view path);
  // Touches the screen where the object is, as a player's finger would: the
  // topmost thing there takes it (a button is tapped). Returns the path of
  // what took the touch ("" for nothing).
  std::string touch(std::string_view path);
  // Taps the shown button bound to this operation, arguments and all:
  // "TalkEvt.talkA", "TalkEvt.choiceBtn(2)".
  void tapOperation(std::string_view operation);
  // Scrolls a scroll view's content up by dy pixels, as a drag would.
  void scroll(std::string_view path, float dy);
  void back();
  void type(std::string_view text);
  void drag(std::string_view path, Vec2 toWorld);
  void closeGameFor(Duration away);
  void setClockBack(Duration d);

  // Reading.
  GameObject* object(std::string_view path) const;  // null if absent
  GameObject& require(std::string_view path) const;
  std::string text(std::string_view path) const;
  bool visible(std::string_view path) const;
  std::string picture(std::string_view path) const;  // "path" or "path#frame"
  std::string sceneName() const;
  // Every text on screen: (object path, text), in drawing order.
  std::vector<std::pair<std::string, std::string>> shownTexts() const;
  // One JSON object: the scene, every store key with type and value, the shown texts.
  std::string dump() const;

  Game& game() const;
  SettingsStore& store() const;  // the running game's store
  ManualClock& clock() { return clock_; }
  Random& random() { return random_; }
  Resources& resources() { return *resources_; }
  RecordingAudio& audio() { return audio_; }
  HeadlessDevice& device() { return *device_; }
  // The scripted network and consent service: what they answer, what they were asked.
  ScriptedAds& ads() { return ads_; }
  ScriptedConsent& consent() { return consent_; }
  // The desktop's providers, used with HeadlessOptions::localAds.
  LocalSponsorAds& localAds() { return *localAds_; }
  LocalConsent& localConsent() { return *localConsent_; }
  GameThreadQueue& callbacks() { return callbacks_; }
  const std::shared_ptr<MemoryDisk>& disk() const { return disk_; }
  int starts() const { return starts_; }

 private:
  void step();
  void checkErrors();
  std::unique_ptr<SettingsStore> openStore();

  HeadlessOptions options_;
  ManualClock clock_;
  Random random_;
  std::unique_ptr<Resources> resources_;
  RecordingAudio audio_;
  std::unique_ptr<HeadlessDevice> device_;
  GameThreadQueue callbacks_;
  ScriptedAds ads_{callbacks_};
  ScriptedConsent consent_{callbacks_};
  std::unique_ptr<LocalSponsorAds> localAds_;
  std::unique_ptr<LocalConsent> localConsent_;
  std::shared_ptr<MemoryDisk> disk_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<Game> game_;
  std::filesystem::path tempDir_;
  int starts_ = 0;
};

}  // namespace ll
