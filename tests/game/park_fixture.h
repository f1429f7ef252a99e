#pragma once
// The park's tests: the game arriving in the real park as from home, through
// the outing loading scene, with the store as the test prepares it. The city
// is a stand-in (tests/resources/parkfixture) with the outing talk in it.
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {

inline const std::string kCode = "0123456789abcdef";
// Where the park keeps its things.
inline const std::string kFront = "Park/FrontThings/Playground/";
inline const std::string kBack = "Park/BackThings/Market/";
inline const std::string kParkWindows = "ParkWindows/";
inline const std::string kForest = "ParkWindows/Forest/Card/";
inline const std::string kParkViewToggle = "GMtag/Menu/TopBar/ViewToggle";

inline TimePoint utcHour(int hourUtc) {
  return *moment::parseIso("2026-03-07T" + std::string(hourUtc < 10 ? "0" : "") + std::to_string(hourUtc) +
                           ":00:00Z");
}

inline HeadlessOptions parkOptions(int hourUtc = 10, std::uint64_t seed = 1, const std::string& scene = "SubLoadOut") {
  HeadlessOptions o = sceneOptions(scene);
  o.start = utcHour(hourUtc);
  o.seed = seed;
  o.resourceRoots = {std::string(LL_TEST_RESOURCES) + "/parkfixture"};
  for (const auto& r : Resources::defaultRoots()) o.resourceRoots.push_back(r);
  return o;
}

inline int cur(const HeadlessGame& g, const char* suffix) { return g.store().getInt(kCode + suffix); }

// A player who has been out before arrives from home: the help read, the
// park's ending seen, the first leaf of all picked up long ago.
inline void returningToThePark(SettingsStore& s) {
  s.setString("code", kCode);
  s.setInt("first", 1);
  s.setInt("helpf", 1);
  s.setInt("parkfirst", 1);
  s.setInt("parkending", 1);
  s.setInt("positionleaffirst", 999);
  s.setInt("outtrip", 1);
  s.setInt("outorhome", 1);
  s.setInt("place", 1);
}

class Park : public ::testing::Test {
 protected:
  explicit Park(int hourUtc = 10, std::uint64_t seed = 1) : g(parkOptions(hourUtc, seed)) {}
  explicit Park(const HeadlessOptions& o) : g(o) {}
  // Arrives with the store as `edit` leaves it, after returningToThePark.
  void arrive(const std::function<void(SettingsStore&)>& edit = {}) {
    if (g.running()) g.stop();
    g.editStore([&](SettingsStore& s) {
      returningToThePark(s);
      if (edit) edit(s);
    });
    g.start();
    g.advance(1.2);
    ASSERT_EQ(g.sceneName(), "park");
  }
  void toggleView() {
    g.tap(kParkViewToggle);
    g.frames(1);
  }
  HeadlessGame g;
};

class ParkAtNight : public Park {
 protected:
  ParkAtNight() : Park(20) {}
};

}  // namespace ll::test
