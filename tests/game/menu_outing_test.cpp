// The interface layer on an outing: the place's currency, going home from
// each place, the back key, a treasure found out there, the view toggle.
// The outings are stand-ins (tests/resources/menufixture) that hold what the
// menu looks for: the layer, a place controller under its tag, the views.
#include "_Script/Keys.h"
#include "_Script/MainBtnEvt.h"
#include "menu_fixture.h"

namespace ll::test {
namespace {

// The stand-in outing's own controller: it counts the back presses that
// reach the place, and takes the treasure hidden there as the park will.
class TestOuting : public Controller {
 public:
  // Runs once a frame and counts a press only if the input still shows it by then, so backs stays
  // 0 whenever the menu has taken the key.
  void update() override {
    if (input().backDown) ++backs;
  }
  // The flag is stored before CheckTre is called, so the menu's look at the treasures already
  // includes this one. n indexes keys::gettre unchecked, so it must be a valid index. Taking a
  // treasure already held writes the same 1 again.
  void take(int n) {
    store().set(keys::gettre[n], 1);
    if (auto* menu = findController<MainBtnEvt>("GMtag")) menu->CheckTre();
  }
  int backs = 0;
};
// Naming take here lets a test run it from text, as "TestOuting.take(3)" below.
LL_CONTROLLER(TestOuting, LL_OP(TestOuting, take))

// Each test arrives at its place as a player does: through the outing's
// loading scene, which opens the place "outtrip" names.
class Outing : public MenuTest {
 protected:
  Outing() : MenuTest("SubLoadOut") {}
  // Stops the game first because the looping tests call this again on the same g. The caller's
  // edit runs last and so can replace a value set here, as the going-home test does with "place".
  void startAt(const Place& p, const std::function<void(SettingsStore&)>& edit = {}) {
    g.stop();
    startWith([&](SettingsStore& s) {
      s.setInt("outtrip", p.outtrip);
      // The city places, outtrip 2 and 4, store 2; the park places, 1 and 3, store 1.
      s.setInt("outorhome", p.outtrip == 2 || p.outtrip == 4 ? 2 : 1);
      s.setInt("place", 1);
      // Without this the currency panel stays hidden and the checks on its groups would find
      // nothing.
      s.setInt("showmehave", 1);
      // The default is an empty function, and calling one throws.
      if (edit) edit(s);
    });
    g.advance(1.2);
    // A fatal failure here leaves startAt but not the test that called it, which runs on in the
    // wrong scene.
    ASSERT_EQ(g.sceneName(), p.scene);
  }
  // Dereferences what it finds without a check, so call it only once the place's scene is loaded,
  // and don't keep the reference across a scene change.
  TestOuting& place() { return *g.game().findController<TestOuting>(); }
};

// In the order of Place::area, so index i is the group to show when i == p.area: for the park,
// area 1, that is Clovers alone.
const char* kGroups[] = {"Hearts", "Clovers", "Diamonds"};

TEST_F(Outing, EachPlaceShowsWhatItPaysAndItsHelp) {
  for (const Place& p : kOutings) {
    SCOPED_TRACE(p.scene);
    startAt(p);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(g.visible(kBar + "Currency/Summary/" + kGroups[i]), i == p.area) << kGroups[i];
    EXPECT_TRUE(g.visible(kButtons + "Home")) << "out, the house button instead of the shop's";
    EXPECT_FALSE(g.visible(kButtons + "Shop"));
    g.tap(kButtons + "Info");
    g.tap(kWindows + "Info/Help");
    EXPECT_EQ(g.picture(kDialogs + "WindowHelp/Page"), "UI/menu/help04");
    g.tap(kDialogs + "WindowHelp");
    EXPECT_EQ(g.picture(kDialogs + "WindowHelp/Page"), p.area == 1 ? "UI/menu/help04_2" : "UI/menu/help04_3")
        << "the information help's second page is the place's currency";
    g.tap(kDialogs + "WindowHelp");
    EXPECT_FALSE(g.visible(kDialogs + "WindowHelp"));
    g.tap(kButtons + "Options");
    g.tap(kOptions + "HowToPlay");
    EXPECT_EQ(g.picture(kDialogs + "FirstHelp/Page"), p.area == 1 ? "UI/menu/help_park0" : "UI/menu/help_city0");
    const size_t pages = p.area == 1 ? 3 : 4;
    // Page 0 is already up, so with three pages two taps turn and the third closes.
    for (size_t i = 0; i < pages; ++i) g.tap(kDialogs + "FirstHelp");
    EXPECT_FALSE(g.visible(kDialogs + "FirstHelp")) << pages << " pages";
  }
}

TEST_F(Outing, HeartsAbove999ComeDownOnAnOutingToo) {
  startAt(kOutings[0]);
  // Edits the running game's balances, stored under the save's code plus a suffix. Clovers are
  // checked on screen because they are what the park shows.
  g.editStore([&](SettingsStore& s) {
    s.setInt(code(g) + "ht", 1000);
    s.setInt(code(g) + "cv", 1000);
  });
  g.advance(0.2);
  EXPECT_EQ(hearts(g), 999);
  EXPECT_EQ(g.store().getInt(code(g) + "cv"), 999);
  EXPECT_EQ(g.text(kBar + "Currency/Summary/Clovers/Number"), "999");
}

TEST_F(Outing, GoingHomeFromEveryPlaceEndsTheOutingAndArrivesInTheRoomLeft) {
  for (const Place& p : kOutings) {
    for (int room : {0, 1}) {
      SCOPED_TRACE(std::string(p.scene) + (room ? " to the lower room" : " to the attic"));
      // Replaces the 1 that startAt stores: place 0 leads back to Main, 1 to Main2.
      startAt(p, [&](SettingsStore& s) { s.setInt("place", room); });
      g.tap(kButtons + "Home");
      EXPECT_TRUE(g.visible(kDialogs + "GoHome"));
      g.tap(kDialogs + "GoHome/No");
      EXPECT_FALSE(g.visible(kDialogs + "GoHome"));
      EXPECT_EQ(g.store().getInt("outtrip"), p.outtrip) << "no changes nothing";
      g.tap(kButtons + "Home");
      g.tap(kDialogs + "GoHome/Yes");
      EXPECT_EQ(g.store().getInt("outtrip"), 0);
      EXPECT_EQ(g.store().getInt("outorhome"), 0);
      // 2 is also what the view toggle at home stores when it shows the back wall.
      EXPECT_EQ(g.store().getInt("front"), 2);
      // Long enough to be in the loading scene but not yet through it; the 1.5 s below covers the
      // rest.
      g.advance(0.1);
      EXPECT_EQ(g.sceneName(), "SubLoadOut");
      EXPECT_FALSE(g.visible("GMtag/Menu")) << "the layer keeps out of the loading scene";
      g.advance(1.5);
      EXPECT_EQ(g.sceneName(), room ? "Main2" : "Main");
      EXPECT_TRUE(g.visible("GMtag/Menu"));
      EXPECT_TRUE(g.visible(kButtons + "Shop"));
      EXPECT_FALSE(g.visible(kButtons + "Home"));
      EXPECT_TRUE(g.visible(kBar + "Currency/Summary/Hearts"));
    }
  }
}

TEST_F(Outing, TheBackKeyClosesTheMenusWindowsTopmostFirstAndNothingOfThePlace) {
  startAt(kOutings[1], [](SettingsStore& s) {
    // All six are already held, so take(3) adds nothing new, yet the treasures open and their
    // close has its notice to give.
    for (int i = 0; i < 6; ++i) s.setInt(std::string("gettre") + char('0' + i), 1);
    s.setInt("putmap", 1);
  });
  g.tap(kButtons + "Options");
  g.tap(kOptions + "Coupon");
  g.game().runOperation(g.require("Place"), "TestOuting.take(3)");  // a find opens the treasures over all
  ASSERT_TRUE(g.visible(kDialogs + "Treasures"));
  g.back();
  // The treasures close on the press itself; the coupon and the options need this further frame.
  g.frames(1);
  EXPECT_FALSE(g.visible(kDialogs + "Treasures"));
  EXPECT_TRUE(g.visible(kMenu + "Notices/Toast")) << "the treasures closed through their own close, with its notice";
  EXPECT_FALSE(g.visible(kDialogs + "Coupon"));
  EXPECT_FALSE(g.visible(kWindows + "Options"));
  EXPECT_TRUE(g.visible("Place/Stall")) << "what the place shows is its own";
  EXPECT_EQ(place().backs, 0) << "the place's own back handler saw no key while the menu had windows";
  g.back();
  EXPECT_EQ(place().backs, 1) << "with nothing of the menu open it does";
}

TEST_F(Outing, TheSixthTreasureFoundOutSetsTheMapAndSaysSoOnClosing) {
  startAt(kOutings[0], [](SettingsStore& s) {
    // Sets 0 to 4, leaving number 5, the one Place/Treasure gives. The key is built from a single
    // digit, so this works up to 9.
    for (int i = 0; i < 5; ++i) s.setInt(std::string("gettre") + char('0' + i), 1);
  });
  g.tap("Place/Treasure");
  ASSERT_TRUE(g.visible(kDialogs + "Treasures"));
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(g.visible(kDialogs + "Treasures/T" + std::to_string(i))) << i;
  EXPECT_TRUE(g.visible(kDialogs + "Treasures/Done"));
  // Both flags are stored while the window is still open; the toast waits for the close.
  EXPECT_EQ(g.store().getInt("putmap"), 1);
  EXPECT_EQ(g.store().getInt("setputmap"), 1);
  EXPECT_FALSE(g.visible(kMenu + "Notices/Toast"));
  g.tap(kDialogs + "Treasures/Close");
  ASSERT_TRUE(g.visible(kMenu + "Notices/Toast"));
  EXPECT_EQ(g.text(kMenu + "Notices/Toast/Text"), "Something appeared on the attic wall.");
  // The toast holds 2.5 s and fades for 0.5 s, so 3.1 s is just past its end.
  g.advance(3.1);
  EXPECT_FALSE(g.visible(kMenu + "Notices/Toast"));
  // Looked at again from the information window: the notice comes on every close.
  g.tap(kButtons + "Info");
  g.tap(kWindows + "InfoSide/Treasures");
  g.tap(kDialogs + "Treasures/Close");
  EXPECT_TRUE(g.visible(kMenu + "Notices/Toast"));
}

TEST_F(Outing, FewerThanSixShowWhatWasFoundAndNoMap) {
  startAt(kOutings[0]);
  g.tap("Place/Treasure");
  EXPECT_TRUE(g.visible(kDialogs + "Treasures/T5"));
  EXPECT_FALSE(g.visible(kDialogs + "Treasures/T0"));
  EXPECT_FALSE(g.visible(kDialogs + "Treasures/Done"));
  g.tap(kDialogs + "Treasures/Close");
  EXPECT_EQ(g.store().getInt("putmap"), 0);
  EXPECT_FALSE(g.visible(kMenu + "Notices/Toast"));
}

TEST_F(Outing, TheViewToggleTurnsTheParkAndTheCityWithoutTurningHim) {
  startAt(kOutings[0]);
  g.tap(kBar + "ViewToggle");
  EXPECT_TRUE(g.visible("Place/BackSky"));
  EXPECT_FALSE(g.visible("Place/FrontSky"));
  EXPECT_EQ(g.store().getInt("frontpark"), 2);
  startAt(kOutings[2]);
  EXPECT_FALSE(g.visible(kBar + "ViewToggle")) << "a place without two views has no toggle";
}

}  // namespace
}  // namespace ll::test
