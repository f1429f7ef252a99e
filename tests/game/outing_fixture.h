#pragma once
// Games that arrive at an outing place the way a player does: through the
// outing loading scene, which opens the place "outtrip" names.
#include <functional>

#include "_Script/SaveData.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {

class OutingPlaceTest : public ::testing::Test {
 protected:
  OutingPlaceTest() : g(sceneOptions("SubLoadOut")) {}
  // Arrives at `scene` (outtrip `trip`) on a store that `edit` left; a
  // returning player who has read the home help, by day unless told.
  void arrive(int trip, const char* scene, const std::function<void(SettingsStore&)>& edit = {}) {
    if (g.running()) g.stop();
    g.editStore([&](SettingsStore& s) {
      ensureSaveInitialised(s, g.random());
      s.setInt("helpf", 1);
      s.setInt("place", 1);
      s.setInt("outtrip", trip);
      if (edit) edit(s);
    });
    g.start();
    g.advance(1.5);
    ASSERT_EQ(g.sceneName(), scene);
  }
  // The device clock at this local hour, on a day of spring.
  void atHour(int hour) { g.clock().set(*moment::parse("04/10/2026 " + two(hour) + ":00:00")); }
  static std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
  std::string key(const char* suffix) { return code(g) + suffix; }
  // A currency in a store being edited (its save code made).
  static void setMoney(SettingsStore& s, const char* suffix, int amount) {
    s.setInt(s.getString("code", "") + suffix, amount);
  }
  int get(const std::string& k) { return g.store().getInt(k); }
  // The ending player's page now (its animation).
  std::string page() { return g.object("EndingPlayer/Window/Page")->animator()->currentState(); }
  // Turns through a story to its close button; the pages seen.
  int readStory() {
    int pages = 1;
    while (!g.visible("EndingPlayer/Window/Close") && pages < 10) {
      g.tap("EndingPlayer/Window/Right");
      ++pages;
    }
    g.tap("EndingPlayer/Window/Close");
    return pages;
  }
  HeadlessGame g;
};

}  // namespace ll::test
