#pragma once
// The interface layer's tests: paths into the menu, and games that start in a
// room or on a stand-in outing (tests/resources/menufixture) with the home
// help already read.
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {

inline const std::string kMenu = "GMtag/Menu/";
inline const std::string kBar = kMenu + "TopBar/";
inline const std::string kButtonGroup = kBar + "MenuBar/Buttons";
inline const std::string kButtons = kButtonGroup + "/";
inline const std::string kWindows = kMenu + "Windows/";
inline const std::string kOptions = kWindows + "Options/";
inline const std::string kDialogs = kMenu + "Dialogs/";

inline HeadlessOptions menuOptions(const std::string& scene) {
  HeadlessOptions o = sceneOptions(scene);
  o.resourceRoots = {std::string(LL_TEST_RESOURCES) + "/menufixture"};
  for (const auto& r : Resources::defaultRoots()) o.resourceRoots.push_back(r);
  return o;
}

// The outing places: "outtrip", the scene, the area whose currency it pays.
struct Place {
  int outtrip;
  const char* scene;
  int area;  // 0 hearts, 1 clovers, 2 diamonds
};
inline constexpr Place kOutings[] = {{1, "park", 1}, {2, "city", 2}, {3, "parkMountain", 1}, {4, "citySea", 2}};

class MenuTest : public ::testing::Test {
 protected:
  explicit MenuTest(const std::string& scene = "Main") : g(menuOptions(scene)) {}
  // Starts with the home help read and the store as `edit` leaves it.
  template <class Edit>
  void startWith(Edit edit) {
    g.editStore([&](SettingsStore& s) {
      s.setInt("helpf", 1);
      edit(s);
    });
    g.start();
    enterRoom(g);
    g.frames(2);
  }
  void start() {
    startWith([](SettingsStore&) {});
  }
  // Moves a slider as a finger does, failing when something covers it.
  void slide(const std::string& path, float value) {
    ASSERT_EQ(g.touch(path), path) << "the slider takes the touch";
    g.game().setSliderValue(g.require(path), value);
    g.frames(1);
  }
  HeadlessGame g;
};

}  // namespace ll::test
