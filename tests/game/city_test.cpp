// The city as a player meets it: the help of the first visit and the city's
// ending, flyers and coins in the street, the bus on to the seaside with its
// price and wait, the treasures, and the season's pictures.
#include <set>

#include "_Script/CityTime.h"
#include "platform/ads/ScriptedAds.h"
#include "outing_fixture.h"

namespace ll::test {
namespace {

// The paths are initialised in the order they are written, so kStreet has to stay above the two
// that are built from it.
const std::string kStreet = "City/FrontThings/Street/";
const std::string kPaper = kStreet + "Pickups/Paper", kCoin = kStreet + "Pickups/Coin";
const std::string kSea = "CityWindows/Sea";

// Tests of a returning visitor start with visit(). Those that need another hour, or a flag still
// unset, call atHour() and arrive() themselves.
class City : public OutingPlaceTest {
 protected:
  // A returning visitor by day, the help read and the ending seen, with what `edit` adds.
  void visit(const std::function<void(SettingsStore&)>& edit = {}) {
    atHour(11);
    arrive(2, "city", [&](SettingsStore& s) {
      // These two flags are what a first visit leaves behind once the help and the ending have
      // been shown. Without them the windows would cover the street and take the taps.
      s.setInt("cityfirst", 1);
      s.setInt("cityending", 1);
      // 999 is the value the first flyer leaves when it is taken, so no flyer is waiting at the
      // start of the visit.
      s.setInt("positionpaperfirst", 999);
      s.setInt("outorhome", 2);
      // The caller's edit runs last, so a test can override any of the values above.
      if (edit) edit(s);
    });
  }
  void openBus() {
    g.tap(kStreet + "BusStop");
    // ASSERT_TRUE leaves only this helper. The calling test goes on, and its later checks may fail
    // as well.
    ASSERT_TRUE(g.visible(kSea));
  }
};

// The parameter is the language stored in "langfordata": 0 expects the plain help pictures, 1
// those with "_ru" in their names.
class CityFirstVisit : public City, public ::testing::WithParamInterface<int> {};

TEST_P(CityFirstVisit, ShowsItsHelpThenPlaysTheWholeEndingOnce) {
  {
    const int language = GetParam();
    atHour(11);
    arrive(2, "city", [&](SettingsStore& s) {
      s.setInt("langfordata", language);
      s.setInt("acgocheck", 1);
      s.setInt("outspade", 3);
    });
    EXPECT_EQ(get("cityfirst"), 1);
    EXPECT_EQ(get("outorhome"), 2);
    // Arriving turns the stored 3 into 1. The note shop later turns that 1 into -1 when it pays
    // the grant.
    EXPECT_EQ(get("outspade"), 1);
    EXPECT_EQ(get("countgooutst"), 1) << "the outing counted once";
    EXPECT_EQ(get("acgocheck"), 0);
    ASSERT_TRUE(g.visible("CityWindows/Help"));
    const std::string ru = language ? "_ru" : "";
    EXPECT_EQ(g.picture("CityWindows/Help/Page"), "UI/city/cityhelp" + ru + " (1)");
    // The first tap only turns from page one to page two. The second closes the help, and that
    // starts the ending.
    g.tap("CityWindows/Help");
    EXPECT_EQ(g.picture("CityWindows/Help/Page"), "UI/city/cityhelp" + ru + " (2)");
    EXPECT_FALSE(g.visible("EndingPlayer/Window")) << "the ending waits for the help to be read";
    g.tap("CityWindows/Help");
    EXPECT_FALSE(g.visible("CityWindows/Help"));
    ASSERT_TRUE(g.visible("EndingPlayer/Window"));
    // The flag is checked before a page has been turned: it is set when the ending opens, not when
    // it has been read.
    EXPECT_EQ(get("cityending"), 1);
    EXPECT_EQ(page(), "endCity1");
    EXPECT_EQ(readStory(), 4) << "the city's story has four pages";
    // Back from the seaside: no help, no ending, no second count.
    g.stop();
    // No edit is passed, so this arrival depends on what the first one stored. The flags and the
    // count of 1 must survive the stop.
    arrive(2, "city");
    EXPECT_FALSE(g.visible("CityWindows/Help"));
    EXPECT_FALSE(g.visible("EndingPlayer/Window"));
    EXPECT_EQ(get("countgooutst"), 1);
  }
}
INSTANTIATE_TEST_SUITE_P(Languages, CityFirstVisit, ::testing::Values(0, 1));

TEST_F(City, TheBackKeyPutsTheHelpAwayAndTheEndingFollows) {
  atHour(11);
  arrive(2, "city");
  // One press closes the help from page one, where touching needs two taps. The ending must follow
  // on this way out too.
  g.back();
  EXPECT_FALSE(g.visible("CityWindows/Help"));
  EXPECT_TRUE(g.visible("EndingPlayer/Window"));
}

TEST_F(City, FlyersAndCoinsLieOnOneLineOfTheStreetOnlyWhileTheFrontIsShown) {
  visit();
  // The toggle stores the view in "front", where 2 is the back view. The 300 seconds that follow
  // must leave the flyer inactive.
  g.tap("GMtag/Menu/TopBar/ViewToggle");
  ASSERT_EQ(get("front"), 2);
  g.advance(300);
  EXPECT_FALSE(g.object(kPaper)->activeSelf()) << "nothing falls while the back view is stored";
  g.tap("GMtag/Menu/TopBar/ViewToggle");
  std::set<float> xs;
  int coins = 0;
  const int hot = hotRain(g);
  // At about one coin in 999 seconds, 4000 steps bring some four coins, enough for the check on
  // coins below.
  for (int second = 0; second < 4000; ++second) {
    g.advance(1);
    for (const auto& path : {kPaper, kCoin}) {
      if (!g.visible(path)) continue;
      // The local position is in pixels while the street's line and the limits -2 and 4 are in
      // world units, so it is converted first.
      const Vec2 at = camera::pixelsToWorld(g.require(path).localPosition());
      EXPECT_EQ(at.y, CityTime::kStreetY) << path;
      EXPECT_GE(at.x, -2);
      EXPECT_LE(at.x, 4);
      // The set keeps each place once, so its size tells how many different places were used, not
      // how many flyers fell.
      if (path == kPaper) xs.insert(at.x);
      if (path == kCoin) ++coins;
      // Taking the thing at once clears its place. Otherwise the same coin would be seen again in
      // the next second and counted twice.
      g.tap(path);
      EXPECT_FALSE(g.visible(path));
    }
  }
  EXPECT_GT(xs.size(), 5u) << "the flyers' places along the street vary";
  EXPECT_GT(coins, 0) << "a coin now and then, about one in 999 seconds";
  // Each coin adds exactly one, so the stored number must equal the coins tapped.
  EXPECT_EQ(get(key("dm")), coins);
  EXPECT_GT(hotRain(g), hot);
}

TEST_F(City, AFlyerPaysRainFromWhereItLayAndTheHundredthLeavesASouvenir) {
  atHour(11);
  // visit() would store 999 in "positionpaperfirst", and then the first flyer would not be lying
  // there at once.
  arrive(2, "city", [](SettingsStore& s) {
    s.setInt("cityfirst", 1);
    s.setInt("cityending", 1);
    // From 98 the first tap gives 99 and no souvenir, and the second is the hundredth. Both sides
    // of the limit are checked with two flyers.
    s.setInt("cpcount", 98);
  });
  ASSERT_TRUE(g.visible(kPaper)) << "the first flyer of all is there at once";
  // The place and both purses are read before the tap, because the tap takes the flyer away and
  // pays.
  const Vec2 world = g.require(kPaper).worldPosition();
  const int cold = coldRain(g), hot = hotRain(g);
  g.tap(kPaper);
  EXPECT_EQ(coldRain(g), cold + 5);
  EXPECT_EQ(hotRain(g), hot + 3);
  EXPECT_EQ(get("positionpaperfirst"), 999);
  EXPECT_FLOAT_EQ(g.store().getFloat("watposx", 0), world.x) << "the effect starts on screen, in world units";
  EXPECT_FLOAT_EQ(g.store().getFloat("watposy", 0), world.y);
  EXPECT_GT(world.y, -16.f);
  // ... where the rain it paid is seen rising.
  g.frames(5);
  const GameObject* rain = g.object("Effects/RainFade");
  ASSERT_NE(rain, nullptr) << "the city shows what a flyer pays";
  EXPECT_NEAR(rain->worldPosition().x, world.x, 0.01);
  // The rain is already rising after five frames, so its height gets a wider tolerance than its x.
  EXPECT_NEAR(rain->worldPosition().y, world.y, 0.2);
  EXPECT_GT(rain->image()->color.a, 0.f);
  EXPECT_EQ(get("cpcount"), 99);
  EXPECT_EQ(get("cpfin"), 0);
  // The next flyer comes at a random moment. The loop stops as soon as one lies there and gives up
  // after 600 seconds, and the assertion below then ends the test.
  for (int second = 0; second < 600 && !g.visible(kPaper); ++second) g.advance(1);
  ASSERT_TRUE(g.visible(kPaper));
  g.tap(kPaper);
  EXPECT_EQ(get("cpfin"), 1);
  EXPECT_EQ(get("setoutgoods"), 3);
  EXPECT_TRUE(g.visible("OutingToasts/Souvenir"));
}

TEST_F(City, TheBusCostsItsPriceOnceItsWaitIsOver) {
  // A case gives the purse, the stored wait, whether the bus leaves and the hot rain left. A
  // "seatime" of 9 goes with the price 240, and 4 with 120.
  struct Case {
    const char* what;
    int hot, seatime;
    bool leaves;
    int left;
  };
  for (const Case& c : {Case{"exactly the price", 240, 9, true, 0}, Case{"one short", 239, 9, false, 239},
                        Case{"the ad's price", 120, 4, true, 0}}) {
    SCOPED_TRACE(c.what);
    visit([&](SettingsStore& s) {
      setMoney(s, "h", c.hot);
      s.setInt("seatime", c.seatime);
      // One minute more than "seatime" is the whole wait: 9 gives ten minutes and 4 gives five.
      // The bus is therefore just due in each case.
      s.setString("outlasttimecity", momentAgo(g, std::chrono::minutes(c.seatime + 1)));
      s.setInt("outtimeoncity", 1);
    });
    openBus();
    g.advance(0.1);
    EXPECT_EQ(g.text(kSea + "/Card/HotRain"), std::to_string(c.hot));
    EXPECT_EQ(g.text(kSea + "/Card/Price"), c.seatime == 4 ? "120" : "240");
    g.tap(kSea + "/Card/Go");
    // 240 - 240 and 120 - 120 both leave 0, while 239 is one short of 240 and stays untouched.
    EXPECT_EQ(hotRain(g), c.left);
    if (c.leaves) {
      EXPECT_EQ(get("outtrip"), 4);
      // Leaving puts the wait back to 9 even when it was 4, so the video's lower price holds for
      // one trip.
      EXPECT_EQ(get("seatime"), 9);
      // The trip is stored at the tap, but the scene changes later, so the test waits before
      // asking for its name.
      g.advance(1.5);
      EXPECT_EQ(g.sceneName(), "citySea");
    } else {
      EXPECT_TRUE(g.visible("OutingToasts/NotEnough"));
      EXPECT_FALSE(g.visible(kSea));
      EXPECT_EQ(get("outtrip"), 2);
    }
  }
}

TEST_F(City, TheWaitCountsFromTheLastTripAndTheGoButtonChecksItWhenPressed) {
  visit([&](SettingsStore& s) {
    setMoney(s, "h", 1000);
    s.setInt("outtimeoncity", 1);
  });
  // The last trip is written after the arrival, so the time spent arriving does not shorten the
  // count.
  g.editStore([&](SettingsStore& s) { s.setString("outlasttimecity", momentAgo(g, std::chrono::seconds(0))); });
  openBus();
  EXPECT_EQ(g.text(kSea + "/Card/Countdown"), "09:59");
  EXPECT_FALSE(g.require(kSea + "/Card/Go").button()->interactable);
  // 590 seconds from 09:59 leave 00:09. Another 11 make 601, just past the ten minutes.
  g.advance(9 * 60 + 50);
  EXPECT_EQ(g.text(kSea + "/Card/Countdown"), "00:09");
  g.advance(11);
  EXPECT_EQ(g.text(kSea + "/Card/Countdown"), "00:00");
  EXPECT_TRUE(g.require(kSea + "/Card/Go").button()->interactable) << "ten minutes after the last trip";

  // An ended count shows "00:00" on the next opening until its next step;
  // a trip taken meanwhile keeps the bus waiting.
  g.tap(kSea + "/Card/Close");
  // The window is closed while the stored trip moves to two minutes ago, so the finished count and
  // the stored time now disagree.
  g.editStore([&](SettingsStore& s) { s.setString("outlasttimecity", momentAgo(g, std::chrono::minutes(2))); });
  ASSERT_EQ(get("outtimeoncity"), 0);
  openBus();
  EXPECT_EQ(g.text(kSea + "/Card/Countdown"), "00:00");
  // Go works from the stored time: two of ten minutes are gone, so the count restarts just under
  // eight, at 07 and some seconds.
  g.tap(kSea + "/Card/Go");
  EXPECT_EQ(hotRain(g), 1000) << "nothing paid";
  EXPECT_EQ(get("outtrip"), 2);
  EXPECT_EQ(g.text(kSea + "/Card/Countdown").substr(0, 3), "07:");
}

// The offer's video: none ready says so and changes nothing; one watched to
// its end brings the next bus in five minutes, at 120.
TEST_F(City, TheOffersVideoBringsTheNextBusSooner) {
  for (bool ready : {false, true}) {
    SCOPED_TRACE(ready ? "an ad ready" : "no ad ready");
    // The ad's state is set before the visit because the offer loads in the first seconds after
    // the arrival.
    g.ads().fill = ready ? ScriptedAds::Fill::Ready : ScriptedAds::Fill::NotReady;
    visit([&](SettingsStore& s) {
      setMoney(s, "h", 999);
      s.setInt("outtimeoncity", 1);
      s.setInt("seatime", 9);
    });
    g.advance(3.0);  // the consent's answer and the outing offer's load
    g.editStore([&](SettingsStore& s) { s.setString("outlasttimecity", momentAgo(g, std::chrono::seconds(0))); });
    openBus();
    g.tap(kSea + "/Card/Ad");
    g.tap("CityWindows/AdOffer/Watch");
    EXPECT_FALSE(g.visible("CityWindows/AdOffer"));
    EXPECT_EQ(g.visible("CityWindows/AdWait"), !ready);
    EXPECT_EQ(get("seatime"), ready ? 4 : 9);
    EXPECT_EQ(g.store().getInt("foresttime", 9), 9) << "the forest's wait is its own";
    g.advance(0.5);
    EXPECT_EQ(g.text(kSea + "/Card/Price"), ready ? "120" : "240");
    EXPECT_EQ(g.text(kSea + "/Card/Countdown").substr(0, 3), ready ? "04:" : "09:");
    // After a watched video the button is off, so the wait cannot be shortened twice. With no ad
    // ready it stays on for another try.
    EXPECT_EQ(g.object(kSea + "/Card/Ad")->button()->interactable, !ready);
  }
}

TEST_F(City, NoBusAtNight) {
  // visit() sets the hour to 11, so the night needs its own arrival.
  atHour(21);
  arrive(2, "city", [](SettingsStore& s) {
    s.setInt("cityfirst", 1);
    s.setInt("cityending", 1);
  });
  EXPECT_EQ(get("dayday"), 1);
  EXPECT_NE(g.require("Character").image()->color, (Color{1, 1, 1, 1})) << "dimmed with the street";
  EXPECT_EQ(g.picture("City/BackThings/River/NoteSign"), "UI/noteStore/cirt_note_enter(200x150)#1") << "lit";
  // openBus() would fail here, since it insists on the window. At night the tap must bring the
  // toast instead.
  g.tap(kStreet + "BusStop");
  EXPECT_FALSE(g.visible(kSea));
  EXPECT_TRUE(g.visible("OutingToasts/Place"));
}

TEST_F(City, TreasuresTakenStayTaken) {
  visit();
  g.tap(kStreet + "Treasure3");
  EXPECT_EQ(get("gettre3"), 1);
  g.back();  // the treasures found, shown by the menu
  g.tap("GMtag/Menu/TopBar/ViewToggle");
  g.tap("City/BackThings/River/Treasure4");
  EXPECT_EQ(get("gettre4"), 1);
  // The second visit stores neither treasure flag, so both must still be there from the first.
  visit();
  EXPECT_FALSE(g.object(kStreet + "Treasure3")->activeSelf());
  EXPECT_FALSE(g.object("City/BackThings/River/Treasure4")->activeSelf());
}

TEST_F(City, TheNoteStoresSignOpensTheNoteSuppliesWithTheOutingsGrant) {
  // 1 is the value an arrival leaves, meaning the grant is still to be paid. The shop marks it
  // paid with -1.
  visit([](SettingsStore& s) { s.setInt("outspade", 1); });
  g.tap("GMtag/Menu/TopBar/ViewToggle");
  g.tap("City/BackThings/River/NoteSign");
  ASSERT_TRUE(g.visible("NoteShop/Window"));
  EXPECT_EQ(get("outspade"), -1) << "the grant of this outing is paid";
  EXPECT_GE(g.store().getInt(g.store().getString("code") + "sd"), 1) << "spades in the purse";
}

TEST_F(City, EachSeasonHasItsPictures) {
  // The first element names its type, and the bare pairs after it take the same one. Codes 20 and
  // 30 share the pictures without a suffix.
  for (auto [code, suffix] : {std::pair{10, " (3)"}, {20, ""}, {30, ""}, {40, " (2)"}}) {
    SCOPED_TRACE(code);
    // Before C++20 a lambda may not capture a structured binding, so the code is copied to a plain
    // variable.
    const int season = code;
    visit([&](SettingsStore& s) { s.setInt("seasonCODE", season); });
    EXPECT_EQ(g.picture("City/FrontGround/Land"), std::string("UI/city/city_background") + suffix);
    EXPECT_EQ(g.picture("City/BackGround/Land"), std::string("UI/city/city_background2") + suffix);
  }
  visit([&](SettingsStore& s) { s.setInt("seasonCODE", 0); });
  EXPECT_EQ(g.picture("City/FrontGround/Land"), "UI/Outing/city_front") << "no season yet: the scene's own";
}

}  // namespace
}  // namespace ll::test
