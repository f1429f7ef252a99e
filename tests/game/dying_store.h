#pragma once
// A store that kills its process right after its first write once armed:
// what a crash in the middle of a player's action leaves on disk.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game_fixture.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/SqliteStoreBackend.h"

namespace ll::test {

// Passes writes on, and kills the process right after the first one that
// comes once it is armed.
class DyingBackend final : public StoreBackend {
 public:
  DyingBackend(std::unique_ptr<StoreBackend> inner, const bool* armed) : inner_(std::move(inner)), armed_(armed) {}
  std::map<std::string, StoreValue, std::less<>> loadAll() override { return inner_->loadAll(); }
  std::optional<StoreMessage> write(const std::vector<std::pair<std::string, StoreValue>>& changes) override {
    auto r = inner_->write(changes);
    if (*armed_) ::raise(SIGKILL);
    return r;
  }

 private:
  std::unique_ptr<StoreBackend> inner_;
  const bool* armed_;
};

// Runs `body` in a child process on a game whose store is the file, before
// the game starts; `body` starts it, plays, and arms the store (sets the
// flag) just before the action under test, and the child dies at that
// action's first write. Returns the child's wait status: killed by SIGKILL
// when the action wrote.
template <class Body>
int runUntilKilled(const std::filesystem::path& file, const std::string& scene, Body body) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    bool armed = false;
    HeadlessOptions o = sceneOptions(scene);
    o.openStore = [&](const std::filesystem::path&) {
      return std::make_unique<SettingsStore>(
          std::make_unique<DyingBackend>(std::make_unique<SqliteStoreBackend>(file), &armed));
    };
    HeadlessGame g(o);
    body(g, armed);
    ::_exit(3);  // the action wrote nothing at all
  }
  int status = 0;
  return ::waitpid(child, &status, 0) == child ? status : -1;
}

// The same, for a game started and entered into its room before `play`.
template <class Play>
int playUntilKilled(const std::filesystem::path& file, const std::string& scene, Play play) {
  return runUntilKilled(file, scene, [&](HeadlessGame& g, bool& armed) {
    g.start();
    enterRoom(g);
    play(g, armed);
  });
}

}  // namespace ll::test
