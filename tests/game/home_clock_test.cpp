// The clocks of the home rooms, played with the manual clock and a fixed time
// zone: the season, the window events, the delivery countdown and the rain
// of the upper room; the plant, the cooking countdown and the dust of the
// lower room. The random draws that start an event are the one thing a
// player cannot reach, so those tests set the clock's event state directly.
#include <functional>

#include "_Script/MainTime.h"
#include "_Script/SecondRoomTime.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

// Drives the two home-room clocks by changing the store or a controller's fields, letting time
// run, and comparing texts, pictures, positions and store values with results worked out by hand.
// Timer tests follow one path: the game is closed, a flag and a past moment are written, and the
// room is opened again, so the opening itself has to work out the elapsed time. Event tests need a
// running room first, because they write into the live controller and the next tick picks the
// values up. Tests that need another date, offset or scene build their own HeadlessGame instead of
// using the fixtures.
constexpr const char* kFlake = "UpperClock/Flake";
constexpr const char* kDelivery = "UpperClockTime/DeliveryTime";
constexpr const char* kBalloon1 = "Room/FrontWall/Outside/ClockSky/Sky/Flights/Balloon1";
constexpr const char* kBalloon2 = "Room/FrontWall/Outside/ClockSky/Sky/Flights/Balloon2";
constexpr const char* kAirplane = "Room/FrontWall/Outside/ClockSky/Sky/Flights/Airplane";
constexpr const char* kCat = "Room/FrontWall/Outside/ClockSky/Cat";
constexpr const char* kSpider = "Room/BackWall/Spider";
constexpr const char* kStar = "UpperClock/Star";
constexpr const char* kPlant = "Room/FrontWall/LeafPlant";
constexpr const char* kHarvest = "Room/FrontWall/LeafPlant/Harvest";
constexpr const char* kTag = "Room/FrontWall/LeafPlant/Label";
constexpr const char* kUnread = "Room/FrontWall/LeafPlant/Label/Unread";
constexpr const char* kNote = "LowerClockNote/Note";
constexpr const char* kCooking = "LowerClockTime/CookTime";
constexpr const char* kDust1 = "Room/BackFurniture/DustBunnies/Dust1";

HeadlessOptions roomAt(const char* scene, const char* utc, std::chrono::minutes offset = 0min) {
  HeadlessOptions o = sceneOptions(scene);
  // The start moment is given in UTC and the offset is kept apart from it, so a case can put the
  // local date on the other side of midnight without changing the instant.
  o.start = moment::parseIso(utc);
  o.utcOffset = offset;
  return o;
}

// World units of an object's position in its own layer.
Vec2 units(HeadlessGame& g, const char* path) { return camera::pixelsToWorld(g.require(path).localPosition()); }

// Runs frames until `done` holds or `limit` seconds pass; returns the seconds.
double secondsUntil(HeadlessGame& g, const std::function<bool()>& done, double limit) {
  // One frame is counted as 1/40 s, so a limit of 30 allows 1200 frames. The condition is tested
  // before each frame, which gives 0 when it already holds. A wait that runs out returns the limit
  // itself, so callers check that the result is below it.
  int frames = 0;
  while (!done() && frames < limit * 40) {
    g.frames(1);
    ++frames;
  }
  return frames / 40.0;
}

// Opens the scene "Main". The controller is looked up at each call of clock() and not kept, so a
// test asks again after a restart instead of holding on to an earlier reference.
class UpperClock : public RoomTest {
 protected:
  UpperClock() : RoomTest("Main") {}
  MainTime& clock() { return *g.game().findController<MainTime>(); }
};

// The counterpart for the scene "Main2", with the same lookup at each call.
class LowerClock : public RoomTest {
 protected:
  LowerClock() : RoomTest("Main2") {}
  SecondRoomTime& clock() { return *g.game().findController<SecondRoomTime>(); }
};

// The offsets decide the last three cases: 22:30 UTC on 28 February is 01:30 on 1 March at +3, so
// spring; 02:00 on 1 March is still 21:00 on 28 February at -5, so winter; 20:00 on 30 November is
// already 1 December at +9.
TEST(HomeClockSeason, TheLocalMonthChoosesTheSeasonAndItsFlakes) {
  struct Case {
    const char* utc;
    int offsetHours;
    int season;
    const char* flakes;
  } cases[] = {
      {"2026-12-10T12:00:00Z", 0, 40, "UI/Clock/flake_winter(72x72)"},
      {"2026-03-10T12:00:00Z", 0, 10, "UI/Clock/flake_spring(72x72)"},
      {"2026-07-01T12:00:00Z", 0, 20, "UI/Clock/flake_summer(72x72)"},
      {"2026-10-31T12:00:00Z", 0, 30, "UI/Clock/flake_autumn(72x72)"},
      // The player's month, not the UTC one, on both sides of midnight.
      {"2026-02-28T22:30:00Z", 3, 10, "UI/Clock/flake_spring(72x72)"},
      {"2026-03-01T02:00:00Z", -5, 40, "UI/Clock/flake_winter(72x72)"},
      {"2026-11-30T20:00:00Z", 9, 40, "UI/Clock/flake_winter(72x72)"},
  };
  for (const auto& c : cases) {
    // A new game for each case, because the start moment and the offset are options given at
    // construction.
    HeadlessGame g(roomAt("Main", c.utc, std::chrono::hours(c.offsetHours)));
    g.start();
    EXPECT_EQ(g.store().getInt("seasonCODE"), c.season) << c.utc << " at UTC" << c.offsetHours;
    // The suffix is the frame of the sheet: before any flake falls, the first one is set.
    EXPECT_EQ(g.picture(kFlake), std::string(c.flakes) + "#0") << c.utc;
  }
}

// The text is 59:59 less the time since the order: 20:01 ago gives 39:58, and 59:30 ago gives
// 00:29. At a full hour the text stays at 00:00 and beadal drops to 0. Nothing is advanced before
// the checks, so opening the room must already bring both up to date.
TEST_F(UpperClock, TheDeliveryCountdownRunsAnHourAndEndsTheDelivery) {
  struct Case {
    Duration ago;
    const char* shown;
    int beadal;
  } cases[] = {
      {59min + 30s, "00:29", 1},
      {60min, "00:00", 0},
      {0s, "59:59", 1},
      {20min + 1s, "39:58", 1},
      // The device clock was set back: the order lies ahead and counts as just made.
      {-10min, "59:59", 1},
      {-30s, "59:59", 1},
  };
  firstStart();
  for (const auto& c : cases) {
    restartWith([&](SettingsStore& s) {
      s.setInt("beadal", 1);
      s.setString("foodLastTime", momentAgo(g, c.ago));
    });
    EXPECT_EQ(g.text(kDelivery), c.shown);
    EXPECT_EQ(g.store().getInt("beadal"), c.beadal) << c.shown;
  }
  // An unreadable moment must end the delivery rather than leave it running; at two hours the hour
  // is long over.
  restartWith([&](SettingsStore& s) {
    s.setInt("beadal", 1);
    s.setString("foodLastTime", "not a moment");  // counts as two hours ago
  });
  EXPECT_EQ(g.text(kDelivery), "00:00");
  EXPECT_EQ(g.store().getInt("beadal"), 0);
}

TEST_F(UpperClock, TheDeliveryEndsWhenTheHourIsFull) {
  firstStart();
  restartWith([&](SettingsStore& s) {
    s.setInt("beadal", 1);
    s.setString("foodLastTime", momentAgo(g, 59min + 30s));
  });
  // 59:30 plus 29 s makes 59:59, where the text already reads 00:00 but beadal must still be 1.
  // The text and the end of the delivery are one second apart.
  g.advance(29);
  EXPECT_EQ(g.text(kDelivery), "00:00");
  EXPECT_EQ(g.store().getInt("beadal"), 1) << "59:59 have passed, not the hour";
  g.advance(1);
  EXPECT_EQ(g.store().getInt("beadal"), 0);

  // The clock goes back while the room is open: the countdown starts again
  // from the top instead of showing minutes past 59.
  g.store().setString("foodLastTime", momentAgo(g, 0s));
  // The order now lies five minutes ahead, and still 4:59 ahead after the tick. Without a lower
  // bound of zero on the elapsed time the text would pass 60 minutes. Nothing sets beadal back to
  // 1 here, so the text has to follow foodLastTime alone.
  g.setClockBack(5min);
  g.advance(1);
  EXPECT_EQ(g.text(kDelivery), "59:59");
}

TEST_F(UpperClock, TheCatCountsDownAtTheWindowThenIsDrawnAgain) {
  firstStart();
  // Opening the room counts as the first tick, so a stored 3 reads 2 before any time is advanced.
  restartWith([](SettingsStore& s) { s.setInt("windowcatrand", 3); });
  EXPECT_EQ(g.store().getInt("windowcatrand"), 2);
  EXPECT_TRUE(g.visible(kCat)) << "the cat waits outside the window while it counts down";
  g.advance(1);
  EXPECT_EQ(g.store().getInt("windowcatrand"), 1);
  g.advance(1);
  EXPECT_EQ(g.store().getInt("windowcatrand"), 0);
  EXPECT_TRUE(g.visible(kCat));
  // The tick after 0 draws a new value from 0 to 244. The draw is random, so the test checks the
  // range and then ties the cat to the value: it shows at 10 or less.
  g.advance(1);
  const int drawn = g.store().getInt("windowcatrand");
  EXPECT_GE(drawn, 0);
  EXPECT_LT(drawn, 245);
  EXPECT_EQ(g.visible(kCat), drawn <= 10);

  // 500 and -4 lie outside the drawn range and must be replaced by a value inside it. For 999 the
  // only demand is that it does not outlive the restart.
  for (int start : {999, 500, -4}) {
    restartWith([&](SettingsStore& s) { s.setInt("windowcatrand", start); });
    g.advance(2);
    const int now = g.store().getInt("windowcatrand");
    if (start == 999) {
      EXPECT_NE(now, 999) << "a cat the window let out before the game closed is gone";
    } else {
      EXPECT_GE(now, 0) << start;
      EXPECT_LT(now, 245) << start;
    }
  }
}

// Each case sets the state and start position a draw would set, then follows the flight from its
// first step to its parking place. The airplane also needs windowairplane at 999, which is why its
// launch captures the fixture.
TEST_F(UpperClock, EachFlightFliesAtItsSpeedAndEndsAtItsMarker) {
  struct Case {
    const char* path;
    std::function<void(MainTime&)> launch;
    std::function<bool(MainTime&)> flying;
    float speed;  // units a second, signed
    Vec2 from;    // units of the window's sky
    float distance;
    float parked;
  } cases[] = {
      {kBalloon1, [](MainTime& t) { t.randball1_i = 1; t.moveX1 = -3.25f; },
       [](MainTime& t) { return t.randball1_i == 1; }, 0.5f, {-3.25f, -0.1f}, 6.5f, 15.4f},
      {kBalloon2, [](MainTime& t) { t.randball2_i = 1; t.moveX2 = 3.25f; },
       [](MainTime& t) { return t.randball2_i == 1; }, -0.5f, {3.25f, -0.45f}, 6.5f, -15.4f},
      {kAirplane, [this](MainTime& t) { g.store().setInt("windowairplane", 999); t.plane_i = 4; },
       [](MainTime& t) { return t.plane_i == 4; }, -1.0f, {3.25f, 0.85f}, 6.7f, 18.4f},
  };
  firstStart();
  for (const auto& c : cases) {
    // The empty edit only closes and reopens the game, so each flight begins in a freshly opened
    // room.
    restartWith([](SettingsStore&) {});
    MainTime& t = clock();
    c.launch(t);
    g.advance(1);  // the next tick starts the flight, and every tick after it tries again
    ASSERT_TRUE(c.flying(t)) << c.path;
    const float x0 = units(g, c.path).x;
    // The tick that starts the flight also makes its first step of 0.1 s: balloon 1 goes from
    // -3.25 to -3.2, the airplane from 3.25 to 3.15.
    EXPECT_NEAR(x0, c.from.x + c.speed * 0.1f, 0.02f) << c.path;
    EXPECT_NEAR(units(g, c.path).y, c.from.y, 0.01f) << c.path;
    g.advance(3);
    // In three seconds balloon 1 covers 1.5 units. If later ticks started a second movement beside
    // the first, it would cover about twice that. The tolerance is just over one step of the
    // airplane, 0.1.
    EXPECT_NEAR(units(g, c.path).x - x0, 3 * c.speed, 0.11f) << c.path << ": one flight at a time";
    // Float steps never land on a marker: the flight still ends there.
    const double rest = secondsUntil(g, [&] { return !c.flying(t); }, 30);
    // A step every 0.1 s, the first at the start.
    EXPECT_NEAR(3 + rest, c.distance / std::abs(c.speed) - 0.1, 0.15) << c.path;
    // After its last step the object is put at a fixed place far beyond its path, on the side it
    // was flying towards.
    EXPECT_FLOAT_EQ(units(g, c.path).x, c.parked) << c.path;
  }
  EXPECT_EQ(g.store().getInt("windowairplane"), 0) << "the airplane comes once for each opening of the window";
}

TEST_F(UpperClock, FlakesFallOneAfterAnotherAndTumbleThroughTheirFrames) {
  HeadlessGame& game = g;
  firstStart();
  auto shown = [&] { return game.visible(kFlake); };
  // The flake comes by a random draw, so the test waits up to 900 s for it instead of setting the
  // state.
  ASSERT_LT(secondsUntil(g, shown, 900), 900) << "a flake comes within minutes";
  const std::string sheet = "UI/Clock/flake_spring(72x72)";  // March, the driver's month
  EXPECT_EQ(units(g, kFlake).y, 5.0f) << "it comes in at the window";
  const float x = units(g, kFlake).x;
  EXPECT_TRUE(x >= -2 && x <= 2 && x == float(int(x))) << x;
  // The first step comes 1.7 s after the flake appears, the next ones 0.7 s apart. At 3.15 s three
  // steps are done: frame 3, and 0.9 below the start. The extra 0.05 s keeps the check clear of
  // the step at 3.1 s.
  g.advance(1.0 + 0.7 * 3 + 0.05);
  EXPECT_EQ(g.picture(kFlake), sheet + "#3");
  EXPECT_NEAR(units(g, kFlake).y, 5.0f - 0.9f, 0.01f);
  // The 16 units take 54 steps, since 53 reach only 15.9. The whole fall lasts 1.0 + 54 * 0.7 =
  // 38.8 s, of which 3.15 s have passed, so about 35.65 s remain.
  const double fall = secondsUntil(g, [&] { return !shown(); }, 120);
  // From the window (5) to the floor (-11) in steps of 0.3 every 0.7 s,
  // from the tick after it came.
  EXPECT_NEAR(fall, 1.0 + std::ceil(16 / 0.3) * 0.7 - 3.15, 0.05) << "it lands on the floor";
  EXPECT_EQ(clock().snow_i, 0);
  // The landed flake cleared its state: another one comes.
  EXPECT_LT(secondsUntil(g, shown, 900), 900);
}

TEST_F(UpperClock, CatchingTheFlakePaysOneColdRainWithTheSecondEffect) {
  firstStart();
  ASSERT_LT(secondsUntil(g, [&] { return g.visible(kFlake); }, 900), 900);
  g.advance(3);
  const int before = coldRain(g);
  // Read before the tap, because the tap takes the flake away and the store must hold the place
  // where it was caught.
  const Vec2 at = g.require(kFlake).worldPosition();
  g.tap(kFlake);
  EXPECT_EQ(coldRain(g), before + 1);
  EXPECT_FALSE(g.visible(kFlake));
  EXPECT_EQ(clock().snow_i, 0);
  EXPECT_FLOAT_EQ(g.store().getFloat("watposx"), at.x);
  EXPECT_FLOAT_EQ(g.store().getFloat("watposy"), at.y);
  EXPECT_EQ(g.picture("Effects/RainFade"), "UI/Effect/dish") << "a caught flake shows the effect's second image";
  EXPECT_EQ(g.store().getInt("dishw"), 0);
  // A further second shows that the running fall does not bring the caught flake back.
  g.advance(1);
  EXPECT_FALSE(g.visible(kFlake)) << "a caught flake does not fall on";
}

TEST_F(UpperClock, TheSpiderShowsOnlyInTheBackView) {
  firstStart();
  // The spider's state is set while the front view is up. The tick there must leave that state in
  // place, since the same spider is expected after the view is turned.
  clock().randSpider_i = 1;
  clock().spiX = -3;
  g.advance(1);
  EXPECT_FALSE(g.visible(kSpider)) << "the front view is shown";
  g.tap("GMtag/Menu/TopBar/ViewToggle");
  g.advance(1);
  EXPECT_TRUE(g.visible(kSpider));
  EXPECT_EQ(units(g, kSpider).x, -3.0f);
  EXPECT_FLOAT_EQ(units(g, kSpider).y, 4.7f);
  g.tap("GMtag/Menu/TopBar/ViewToggle");
  g.advance(1);
  EXPECT_FALSE(g.visible(kSpider));
}

TEST_F(UpperClock, TheStarShinesWhileHeSleepsAndGoesWhenHeWakes) {
  firstStart();
  restartWith([&](SettingsStore& s) { sleeping(s, g.clock().nowUtc()); });
  // The star's state and place are set by hand, so only the rule about sleep is under test: shown
  // on the tick with nowsleep at 1, gone on the first tick after it becomes 0.
  clock().randStar_i = 1;
  clock().starX = 3;
  clock().starY = -1;
  g.advance(1);
  EXPECT_TRUE(g.visible(kStar));
  EXPECT_EQ(units(g, kStar), (Vec2{3, -1}));
  g.store().setInt("nowsleep", 0);
  g.advance(1);
  EXPECT_FALSE(g.visible(kStar));
}

TEST_F(UpperClock, TheTickKeepsTheLimitsAndClearsTheAdCover) {
  firstStart();
  // The save code prefixes the currency keys. It is read before the restart, while the game can
  // still be asked for it, and the edit then writes values one above each limit.
  const std::string save = code(g);
  restartWith([&](SettingsStore& s) {
    s.setInt(save + "c", 1000000);
    s.setInt(save + "h", 100000);
    s.setInt(save + "ht", 1000);
    s.setInt("blad", 1);
  });
  EXPECT_EQ(coldRain(g), 999999);
  EXPECT_EQ(hotRain(g), 99999);
  EXPECT_EQ(hearts(g), 999);
  EXPECT_EQ(g.store().getInt("blad"), 0);

  // The cover is switched on by hand, so its going away can only come from the next tick. The
  // checks above covered blad at the room's opening; this one covers it while the room is open.
  g.require("UpperClockAdCover").setActive(true);
  g.store().setInt("blad", 1);
  g.advance(1);
  EXPECT_FALSE(g.visible("UpperClockAdCover"));
  EXPECT_EQ(g.store().getInt("blad"), 0);
}

// The checks fall at 0, 0.2, 0.4 and 0.6 s and expect frames 0, 1, 2 and 0. The fourth one proves
// that the three frames wrap round, and both windows must stay in step.
TEST_F(UpperClock, TheRainStepsEveryFifthOfASecondInBothWindows) {
  firstStart();
  for (int step = 0; step < 4; ++step) {
    const std::string frame = "#" + std::to_string(step % 3);
    EXPECT_EQ(g.picture("Room/FrontWall/Rain"), "UI/Roomup/head_rain(184x184)" + frame);
    EXPECT_EQ(g.picture("Room/BackWall/Rain"), "UI/Roomup/back_rain(140x180)" + frame);
    g.advance(0.2);
  }
}

// The stage is the number of full five-minute spans, held between 0 and 4: 19 minutes give 3,
// three hours give 4 instead of 36, and a moment in the future gives 0. The harvest appears from
// stage 1.
TEST_F(LowerClock, ThePlantGrowsAStageEveryFiveMinutesUpToFour) {
  struct Case {
    Duration ago;
    int stage;
  } cases[] = {{4min + 59s, 0}, {5min, 1}, {19min, 3}, {20min, 4}, {3h, 4}, {-30min, 0}};
  firstStart();
  for (const auto& c : cases) {
    restartWith([&](SettingsStore& s) {
      s.setInt("leafget", 2);
      s.setString("plantLastTime", momentAgo(g, c.ago));
    });
    EXPECT_TRUE(g.visible(kPlant));
    EXPECT_EQ(g.picture(kPlant), "UI/Clock/leafplant(150x180)#" + std::to_string(c.stage));
    EXPECT_EQ(g.visible(kHarvest), c.stage > 0) << c.stage;
    EXPECT_EQ(clock().b, c.stage);
  }
  // Fourteen minutes after planting would be stage 2, but the open room keeps the stage 0 it read
  // at its start. leafget is still 2 from the loop, because a restart keeps the store.
  restartWith([&](SettingsStore& s) { s.setString("plantLastTime", momentAgo(g, 4min)); });
  g.advance(10 * 60);
  EXPECT_EQ(clock().b, 0) << "the stage is read when the room opens";
}

TEST_F(LowerClock, APlantLeftForThreeHoursPaysFourHotRain) {
  firstStart();
  restartWith([&](SettingsStore& s) {
    s.setInt("leafget", 2);
    s.setString("plantLastTime", momentAgo(g, 3h));
  });
  EXPECT_EQ(g.store().getInt("storg"), 1);
  const int before = hotRain(g);
  g.tap(kHarvest);
  EXPECT_EQ(hotRain(g), before + 4);
  // The harvest moves the planting moment to now. The two texts can match because the tap does not
  // move the device clock.
  EXPECT_EQ(g.store().getString("plantLastTime"), momentAgo(g, 0s));
  EXPECT_EQ(g.picture(kPlant), "UI/Clock/leafplant(150x180)#0");
  EXPECT_FALSE(g.visible(kHarvest));
  g.closeGameFor(5min);
  EXPECT_EQ(g.picture(kPlant), "UI/Clock/leafplant(150x180)#1");
}

TEST_F(LowerClock, ReadingThePlantsNoteStartsItOver) {
  firstStart();
  restartWith([&](SettingsStore& s) {
    // With leafget at 1 the note counts as unread and its mark shows; reading it sets 2. The plant
    // is fully grown at first, so the reset to stage 0 can be seen.
    s.setInt("leafget", 1);
    s.setString("plantLastTime", momentAgo(g, 3h));
  });
  EXPECT_TRUE(g.visible(kUnread));
  EXPECT_TRUE(g.visible(kHarvest));
  g.tap(kTag);
  EXPECT_TRUE(g.visible(kNote));
  EXPECT_FALSE(g.visible(kUnread));
  EXPECT_EQ(g.store().getInt("leafget"), 2);
  EXPECT_EQ(g.store().getString("plantLastTime"), momentAgo(g, 0s));
  EXPECT_EQ(g.picture(kPlant), "UI/Clock/leafplant(150x180)#0") << "grown, and started over";
  EXPECT_FALSE(g.visible(kHarvest));
  // The note has two ways to close, the back key and its own button, and it must open again in
  // between.
  g.back();
  EXPECT_FALSE(g.visible(kNote));
  g.tap(kTag);
  g.tap("LowerClockNote/Note/Close");
  EXPECT_FALSE(g.visible(kNote));
  g.closeGameFor(10min);
  EXPECT_FALSE(g.visible(kUnread));
  EXPECT_EQ(clock().b, 2);
}

TEST_F(LowerClock, APlantPutAwayOrNeverBroughtShowsNoHarvest) {
  firstStart();
  EXPECT_FALSE(g.visible(kPlant));
  EXPECT_EQ(g.store().getInt("storg"), 0);
  restartWith([&](SettingsStore& s) {
    s.setInt("leafget", 2);
    s.setInt("putleaf", 0);
    s.setString("plantLastTime", momentAgo(g, 3h));
    s.setInt("adrunout", 1);
  });
  EXPECT_FALSE(g.visible(kPlant));
  // Asks for the harvest's own switch. The plant above it is hidden, so a check of what is on
  // screen would pass even with the harvest left on.
  EXPECT_FALSE(g.require(kHarvest).activeSelf());
  EXPECT_EQ(g.store().getInt("storg"), 1);
  EXPECT_EQ(g.store().getInt("adrunout"), 0);
}

// Works like the delivery: 30 minutes ago reads 29:59, a full hour ends it, and a moment in the
// future counts as just now. The last part starts at 59:58 and reaches the hour after two ticks in
// the open room.
TEST_F(LowerClock, TheCookingCoolDownCountsDownAnHour) {
  struct Case {
    Duration ago;
    const char* shown;
    int cooked;
  } cases[] = {{30min, "29:59", 1}, {60min, "00:00", 0}, {-2min, "59:59", 1}};
  firstStart();
  for (const auto& c : cases) {
    restartWith([&](SettingsStore& s) {
      s.setInt("cooked", 1);
      s.setString("cookLastTime", momentAgo(g, c.ago));
    });
    EXPECT_EQ(g.text(kCooking), c.shown);
    EXPECT_EQ(g.store().getInt("cooked"), c.cooked) << c.shown;
  }
  restartWith([&](SettingsStore& s) {
    s.setInt("cooked", 1);
    s.setString("cookLastTime", momentAgo(g, 59min + 58s));
  });
  g.advance(2);
  EXPECT_EQ(g.store().getInt("cooked"), 0);
}

TEST_F(LowerClock, DustCrossesTheBackViewsFloorOnly) {
  firstStart();
  // The back view is opened first, since the dust would not be seen from the front.
  g.tap("GMtag/Menu/TopBar/ViewToggle");
  clock().randDust1_i = 1;
  clock().moveX1 = -2;
  g.advance(1);
  EXPECT_TRUE(g.visible(kDust1));
  const float x0 = units(g, kDust1).x;
  EXPECT_FLOAT_EQ(units(g, kDust1).y, -4.0f);
  g.advance(2);
  // The dust moves half a unit a second, so two seconds make 1.0; a second movement started by a
  // later tick would double it.
  EXPECT_NEAR(units(g, kDust1).x - x0, 1.0f, 0.06f) << "one movement at a time";
  g.tap("GMtag/Menu/TopBar/ViewToggle");
  // Turning the view hides the dust at once, without waiting for a tick. Its movement still runs
  // on unseen until randDust1_i leaves 1 and the dust is parked at -16.
  EXPECT_FALSE(g.visible(kDust1));
  EXPECT_LT(secondsUntil(g, [&] { return clock().randDust1_i != 1; }, 40), 40);
  EXPECT_FLOAT_EQ(units(g, kDust1).x, -16.0f);
}

TEST(HomeClockTimeZone, AnotherTimeZoneMovesNoTimer) {
  HeadlessGame g(roomAt("Main", "2026-06-20T10:00:00Z", 9h));
  g.start();
  auto prepare = [&](SettingsStore& s) {
    s.setInt("beadal", 1);
    s.setString("foodLastTime", momentAgo(g, 20min));
    s.setInt("cooked", 1);
    s.setString("cookLastTime", momentAgo(g, 30min));
    s.setInt("leafget", 2);
    s.setString("plantLastTime", momentAgo(g, 12min));
  };
  g.stop();
  g.editStore(prepare);
  g.start();
  // The text at +9 hours becomes the expected value at -5. The manual clock is not advanced
  // between the two starts, so only the offset differs.
  const std::string delivery = g.text(kDelivery);
  g.stop();
  g.clock().setUtcOffset(-5h);
  g.start();
  EXPECT_EQ(g.text(kDelivery), delivery);
  EXPECT_EQ(g.store().getInt("beadal"), 1);
  EXPECT_EQ(g.store().getInt("seasonCODE"), 20);

  HeadlessGame down(roomAt("Main2", "2026-06-20T10:00:00Z", 9h));
  down.start();  // the first run sets every moment; ours come after it
  down.stop();
  down.editStore([&](SettingsStore& s) {
    s.setString("cookLastTime", moment::format(down.clock().nowUtc() - 30min));
    s.setString("plantLastTime", moment::format(down.clock().nowUtc() - 12min));
    s.setInt("leafget", 2);
  });
  // The same stored moments are read under three offsets. Twelve minutes are two full spans, so
  // stage 2, and thirty minutes leave 29:59, whatever the local hour is.
  for (auto offset : {9h, -5h, 0h}) {
    down.clock().setUtcOffset(offset);
    down.start();
    EXPECT_EQ(down.text(kCooking), "29:59");
    EXPECT_EQ(down.picture(kPlant), "UI/Clock/leafplant(150x180)#2");
    down.stop();
  }
}

}  // namespace
}  // namespace ll::test
