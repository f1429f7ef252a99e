#pragma once
// Shared set-up of the scenario tests: the real game on the headless driver.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/headless/HeadlessGame.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

namespace ll::test {

using namespace std::chrono_literals;

inline HeadlessOptions sceneOptions(const std::string& scene) {
  HeadlessOptions o;
  o.firstScene = scene;
  return o;
}

inline std::string code(const HeadlessGame& g) { return g.store().getString("code", ""); }
inline int coldRain(const HeadlessGame& g) { return g.store().getInt(code(g) + "c"); }
inline int hotRain(const HeadlessGame& g) { return g.store().getInt(code(g) + "h"); }
inline int hearts(const HeadlessGame& g) { return g.store().getInt(code(g) + "ht"); }

// The home help opens by itself on a first start: read it to the end, page by
// page, as a player does before anything else in the room can be touched.
inline void readHomeHelp(HeadlessGame& g) {
  for (int page = 0; page < 20 && g.visible("GMtag/Menu/Dialogs/FirstHelp"); ++page) g.tap("GMtag/Menu/Dialogs/FirstHelp");
}

inline std::string momentAgo(HeadlessGame& g, Duration d) { return moment::format(g.clock().nowUtc() - d); }

// He went to bed at `at`, as the sleep window leaves the store.
inline void sleeping(SettingsStore& s, TimePoint at) {
  s.setInt("nowsleep", 1);
  s.setInt("sleepTxt", 1);
  s.setInt("showdir", 1);
  s.setString("sleepLastTime", moment::format(at));
}

// The upper room opens under its title overlay, and on the first start with
// its one-time notice and the home help over the room. Tests that are about
// the room itself put the title and the notice away as the room change does,
// without a frame, so that the clocks keep the phase the tests count on (a tap
// runs a frame the device clock does not see); the help is read through.
inline void passTitle(HeadlessGame& g) {
  if (g.visible("Title")) g.game().runOperation(g.require("Title"), "FirstRoomFunction.closeTitle");
  if (g.visible("Notice/Window")) g.game().runOperation(g.require("Notice/Window"), "FirstRoomFunction.closeNotice");
}
inline void enterRoom(HeadlessGame& g) {
  passTitle(g);
  readHomeHelp(g);
}

// Starts in a room as a returning player would find it: the first-run set-up
// done once, then the store edited while the game is closed.
class RoomTest : public ::testing::Test {
 protected:
  explicit RoomTest(std::string scene = "Main") : g(sceneOptions(scene)) {}
  explicit RoomTest(HeadlessOptions options) : g(std::move(options)) {}
  // The very first start: past the title and the notice, the home help read through.
  void firstStart() {
    g.start();
    enterRoom(g);
  }
  // Closes the game, lets `edit` change the store, starts again.
  template <class Edit>
  void restartWith(Edit edit) {
    g.stop();
    g.editStore(edit);
    g.start();
    enterRoom(g);
  }
  // Closes the game for that long and comes back into the room.
  void awayFor(Duration d) {
    g.closeGameFor(d);
    enterRoom(g);
  }
  HeadlessGame g;
};

}  // namespace ll::test
