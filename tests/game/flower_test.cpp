// The flower pot of the lower room as a player meets it: watering with cold
// rain and hearts, the 11 h 59 min growth with the clock running or the game
// closed, one watering per growth, the tenth stage, and the colours of the
// grown flower and its pot.
#include "_Script/SeedTime.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"
#include "platform/scene/GameObject.h"

namespace ll::test {
namespace {

const std::string kWin = "FlowerWindows/";
const std::string kPot = "Room/FrontFurniture/Flower";
// The scene's watering prices, by stage - 1.
const int kCold[] = {100, 150, 200, 250, 300, 350, 400, 450, 500};
const int kHearts[] = {1, 1, 2, 2, 3, 3, 4, 4, 5};

void setCold(SettingsStore& s, int n) { s.setInt(s.getString("code") + "c", n); }
void setHearts(SettingsStore& s, int n) { s.setInt(s.getString("code") + "ht", n); }

class Flower : public RoomTest {
 protected:
  Flower() : RoomTest("Main2") {}
  // A returning player's room, its seed box cleared, the stage and the last
  // watering as given (an empty moment: never watered).
  void open(int stage, int water, Duration sinceWatering, const std::function<void(SettingsStore&)>& more = {}) {
    if (!g.running()) firstStart();
    restartWith([&](SettingsStore& s) {
      s.setInt("seedbox", 1);
      s.setInt("seedlv", stage);
      s.setInt("seedWater", water);
      s.setString("seedLastTime", momentAgo(g, sinceWatering));
      setCold(s, 1000);
      setHearts(s, 20);
      for (const char* k : {"getflowerpalette", "setflower", "setflowerpot"}) s.setInt(k, 0);
      if (more) more(s);
    });
  }
  void touchPot() { g.tap(kPot + "/Touch"); }
  int stage() { return g.store().getInt("seedlv"); }
  int water() { return g.store().getInt("seedWater", 1); }
  std::string time() { return g.text(kWin + "StillWet/Time"); }
};

// ---------------------------------------------------------- the growth

TEST_F(Flower, AWateringGrowsOneStageAfterElevenHoursFiftyNineWithTheGameClosedOrOpen) {
  open(3, 3, 13h);
  touchPot();
  ASSERT_TRUE(g.visible(kWin + "Water"));
  EXPECT_EQ(g.text(kWin + "Water/Cold"), std::to_string(kCold[2]));
  EXPECT_EQ(g.text(kWin + "Water/Hearts"), std::to_string(kHearts[2]));
  g.tap(kWin + "Water/Yes");
  EXPECT_FALSE(g.visible(kWin + "Water")) << "the window closes on watering";
  EXPECT_EQ(coldRain(g), 1000 - kCold[2]);
  EXPECT_EQ(hearts(g), 20 - kHearts[2]);
  EXPECT_EQ(water(), 4);
  EXPECT_EQ(g.store().getString("seedLastTime"), momentAgo(g, 0s));
  EXPECT_EQ(g.picture("Room/FrontFurniture/WaterCan"), "UI/Seed/can(72x60)#1") << "full";

  // Away for 11 h 58 min: one minute still to go, the stage as it was.
  awayFor(11h + 58min);
  g.advance(2.1);
  EXPECT_EQ(stage(), 3);
  touchPot();
  EXPECT_TRUE(g.visible(kWin + "StillWet"));
  EXPECT_EQ(time(), "00:01");
  EXPECT_FALSE(g.visible(kWin + "Water"));
  // The last minute passes while the room is open: the clock's next step grows it.
  g.advance(60);
  EXPECT_EQ(stage(), 4);
  EXPECT_EQ(time(), "00:00");
  EXPECT_EQ(g.picture(kPot), "UI/Roomdown/head_flowerseed(100x170)#4");
  EXPECT_EQ(g.picture("Room/FrontFurniture/WaterCan"), "UI/Seed/can(72x60)#0") << "empty: it wants water";
  g.advance(60);
  EXPECT_EQ(stage(), 4) << "one watering, one stage";
}

TEST_F(Flower, TheTouchThatFindsTheGrowthDoneOffersTheNewStagesWatering) {
  // Done one second from now, between two steps of the clock.
  open(3, 4, 11h + 59min - 1s);
  EXPECT_EQ(stage(), 3);
  g.advance(1.0);
  touchPot();
  EXPECT_EQ(stage(), 4);
  ASSERT_TRUE(g.visible(kWin + "Water")) << "not the still-wet notice of the stage before";
  EXPECT_FALSE(g.visible(kWin + "StillWet"));
  EXPECT_EQ(g.text(kWin + "Water/Cold"), std::to_string(kCold[3]));
  EXPECT_EQ(g.text(kWin + "Water/Stage"), "4 / 10");
}

TEST_F(Flower, ADoublePressOfTheWateringPaysOnceAndGrowsOnce) {
  open(5, 5, 20h);
  touchPot();
  g.tap(kWin + "Water/Yes");
  // The same confirmation again, as a second press would send it.
  g.game().runOperation(g.require(kPot), "SeedTime.SeedYes");
  EXPECT_EQ(coldRain(g), 1000 - kCold[4]);
  EXPECT_EQ(hearts(g), 20 - kHearts[4]);
  EXPECT_EQ(water(), 6);
  awayFor(12h);
  g.advance(2.1);
  EXPECT_EQ(stage(), 6) << "one wait, one stage";
}

TEST_F(Flower, WhileItGrowsATouchOnlySaysSoWithTheTimeLeft) {
  open(2, 3, 2h + 30min);
  touchPot();
  EXPECT_TRUE(g.visible(kWin + "StillWet"));
  EXPECT_EQ(time(), "09:29");
  EXPECT_FALSE(g.visible(kWin + "Water"));
  EXPECT_EQ(coldRain(g), 1000);
  g.advance(4);
  EXPECT_FALSE(g.visible(kWin + "StillWet")) << "faded with its time";
}

TEST_F(Flower, WithoutEnoughRainOrHeartsNothingIsSpent) {
  struct Case {
    const char* what;
    int cold, hearts;
  };
  for (const Case& c : {Case{"a drop of rain short", kCold[0] - 1, 20}, Case{"a heart short", 1000, kHearts[0] - 1}}) {
    SCOPED_TRACE(c.what);
    open(1, 1, 13h, [&](SettingsStore& s) {
      setCold(s, c.cold);
      setHearts(s, c.hearts);
    });
    touchPot();
    g.tap(kWin + "Water/Yes");
    EXPECT_TRUE(g.visible(kWin + "NotEnough"));
    EXPECT_EQ(coldRain(g), c.cold);
    EXPECT_EQ(hearts(g), c.hearts);
    EXPECT_EQ(water(), 1);
    g.back();
  }
}

TEST_F(Flower, TheFirstStepsAfterTheBox) {
  struct Case {
    const char* what;
    int box, stage, water;
    int stageAfter;
  };
  // Clearing the box leaves it at stage 1 waiting for water, not at 2; an
  // older save at 0 with the box cleared comes to 1; a closed box runs no clock.
  for (const Case& c : {Case{"just cleared", 1, 1, 1, 1}, Case{"cleared at stage 0", 1, 0, 1, 1},
                        Case{"still boxed", -10, 0, 1, 0}}) {
    SCOPED_TRACE(c.what);
    if (!g.running()) firstStart();
    restartWith([&](SettingsStore& s) {
      s.setInt("seedbox", c.box);
      s.setInt("seedlv", c.stage);
      s.setInt("seedWater", c.water);
      s.setString("seedLastTime", "");
    });
    g.advance(2.1);
    EXPECT_EQ(stage(), c.stageAfter);
    // The pot cannot be touched while boxed; asked anyway, it does nothing.
    g.game().runOperation(g.require(kPot), "SeedTime.TouchSeed");
    EXPECT_EQ(g.visible(kWin + "Water"), c.box != -10);
    g.back();
  }
}

TEST_F(Flower, ABoxClearedWithTheRoomOpenGrowsFromItsFirstWatering) {
  if (!g.running()) firstStart();
  restartWith([](SettingsStore& s) {
    s.setInt("seedbox", -10);
    s.setInt("seedlv", 0);
    setCold(s, 1000);
    setHearts(s, 20);
  });
  g.tap("Room/FrontBoxes/SeedBox");
  g.tap("RoomWindows/BoxDialog/Yes");
  ASSERT_EQ(stage(), 1);
  touchPot();
  ASSERT_TRUE(g.visible(kWin + "Water"));
  g.tap(kWin + "Water/Yes");
  EXPECT_EQ(water(), 2);
  // Half a day later by the watering's moment: the clock, started by the
  // touch, grows it without another touch.
  g.store().setString("seedLastTime", momentAgo(g, 12h));
  g.advance(2.1);
  EXPECT_EQ(stage(), 2);
}

TEST_F(Flower, TheTenthStageIgnoresTouchesAndItsTalkGivesTheFlowersAchievement) {
  open(9, 10, 12h);
  EXPECT_EQ(stage(), 10) << "grown while the game was closed";
  EXPECT_EQ(g.picture(kPot), "UI/Roomdown/head_flowerseed(100x170)#10");
  touchPot();
  EXPECT_FALSE(g.visible(kWin + "Water"));
  EXPECT_FALSE(g.visible(kWin + "StillWet"));
  EXPECT_EQ(g.store().getInt("allflower"), 1) << "the touch's talk about the grown flower";
  EXPECT_EQ(coldRain(g), 1000);
}

// ---------------------------------------------------------- the colours

TEST_F(Flower, TheGrownFlowerShowsItsColoursOnlyOnceAColourWasBought) {
  for (int bought : {0, 1}) {
    SCOPED_TRACE(bought ? "a colour bought" : "none bought");
    open(10, 10, 13h, [&](SettingsStore& s) {
      s.setInt("getflowerpalette", bought);
      s.setInt("setflower", 2);
      s.setInt("setflowerpot", 1);
    });
    EXPECT_EQ(g.visible(kPot + "/Bloom"), bought == 1);
    EXPECT_EQ(g.visible(kPot + "/ColourPot"), bought == 1);
    EXPECT_EQ(g.visible(kPot + "/Colours"), bought == 1);
    EXPECT_FLOAT_EQ(g.require(kPot).image()->color.a, bought ? 0.0f : 1.0f) << "the plain flower gives way";
    if (bought) {
      EXPECT_EQ(g.picture(kPot + "/Bloom"), "UI/Seed/flower_colour(100x170)#2");
      EXPECT_EQ(g.picture(kPot + "/ColourPot"), "UI/Seed/pot_colour(100x170)#1");
      EXPECT_EQ(g.picture("Room/FrontFurniture/WaterCan"), "UI/Seed/can(72x60)#2") << "the new can";
    }
  }
}

TEST_F(Flower, AColourNotOwnedIsShownLockedAndCannotBeChosenEvenAfterReopening) {
  open(10, 10, 13h, [](SettingsStore& s) {
    s.setInt("getflowerpalette", 1);
    s.setInt("flowerpalette1", 1);
    s.setInt("flowerpotpalette1", 1);
  });
  g.tap(kPot + "/Colours");
  ASSERT_TRUE(g.visible(kWin + "Colour"));
  const std::string flower = kWin + "Colour/Flower", pot = kWin + "Colour/Pot";
  g.tap(kWin + "Colour/FlowerRight");
  EXPECT_EQ(g.picture(flower), "UI/Seed/flower_colour(100x170)#1");
  g.tap(kWin + "Colour/FlowerRight");
  EXPECT_EQ(g.picture(flower), "UI/Seed/flower_colour(100x170)#5") << "colour 2 not bought: locked";
  // Away through the toggle and back: still refused.
  g.tap(kWin + "Colour/Close");
  g.tap(kPot + "/Colours");
  g.tap(kWin + "Colour/Ok");
  EXPECT_TRUE(g.visible(kWin + "Colour"));
  EXPECT_TRUE(g.visible(kWin + "NeedColour"));
  EXPECT_EQ(g.store().getInt("setflower"), 0);
  // An owned colour again, and a pot colour: chosen and shown in the room.
  g.tap(kWin + "Colour/FlowerRight");
  g.tap(kWin + "Colour/PotRight");
  EXPECT_EQ(g.picture(pot), "UI/Seed/pot_colour(100x170)#1");
  g.tap(kWin + "Colour/Ok");
  EXPECT_FALSE(g.visible(kWin + "Colour"));
  EXPECT_EQ(g.store().getInt("setflower"), 1);
  EXPECT_EQ(g.store().getInt("setflowerpot"), 1);
  EXPECT_EQ(g.picture(kPot + "/Bloom"), "UI/Seed/flower_colour(100x170)#1");
  EXPECT_EQ(g.picture(kPot + "/ColourPot"), "UI/Seed/pot_colour(100x170)#1");
  // Back to the first colours, which are always allowed.
  g.tap(kPot + "/Colours");
  g.tap(kWin + "Colour/FlowerLeft");
  g.tap(kWin + "Colour/PotLeft");
  g.tap(kWin + "Colour/Ok");
  EXPECT_EQ(g.store().getInt("setflower"), 0);
  EXPECT_EQ(g.store().getInt("setflowerpot"), 0);
}

TEST_F(Flower, AnUnreadableLastWateringCountsAsLongAgo) {
  open(4, 5, 0s, [](SettingsStore& s) { s.setString("seedLastTime", "yesterday-ish"); });
  EXPECT_EQ(stage(), 5);
}

}  // namespace
}  // namespace ll::test
