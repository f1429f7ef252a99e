// The way between the rooms and out: the ladder both ways through "SubLoad"
// with the room-change achievement, the departure from the lower room with
// its price and wait, the outings' loading scene, the one transition
// curtain, and whole trips out and home again.
#include "_Script/GameRules.h"
#include "_Script/LoadRoom.h"
#include "game_fixture.h"
#include "menu_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

// The tests drive a headless game by tapping objects by path, then compare the scene name, the
// texts and the saved values. Flow supplies the moves between rooms, and its helpers build on each
// other: a ladder or outing helper leaves the game in a loading scene or passes it through
// arrive(), which lets the wait run out. The helpers rely on the view the room shows at that
// moment, so their order counts. State is prepared by editing the save between runs, and
// LowerRoomFlow differs only in the scene it begins with.
const std::string kWin = "RoomWindows/";
const std::string kOutWindow = "RoomWindows/Outing";
const std::string kOut = kOutWindow + "/";

// The key starts with the save's own code, so the code must be in the store already: with code
// "ab" the hearts are under "abht".
void setHearts(SettingsStore& s, int n) { s.setInt(s.getString("code") + "ht", n); }

class Flow : public RoomTest {
 protected:
  explicit Flow(const std::string& scene = "Main") : RoomTest(scene) {}
  // Can be called repeatedly in one test: the first start is made only when no game is running,
  // and later calls edit the save that is already there.
  void open(const std::function<void(SettingsStore&)>& edit) {
    if (!g.running()) firstStart();
    restartWith(edit);
  }
  void backView() { g.tap("GMtag/Menu/TopBar/ViewToggle"); }
  // Through a loading scene to where it leads.
  void arrive(const char* scene) {
    // The loading scene waits about a second: it still stands after 0.9 s and is gone after 1.2 s,
    // as the LoadRoom test checks. A failed ASSERT here leaves only this helper, and the calling
    // test goes on.
    g.advance(1.2);
    ASSERT_EQ(g.sceneName(), scene);
  }
  // Expects the attic's front view, since backView() is a toggle and a second call would turn away
  // from the hatch again.
  void downTheLadder() {
    backView();
    g.tap("Room/BackFurniture/Hatch");
    g.frames(1);
    ASSERT_EQ(g.sceneName(), "SubLoad");
    arrive("Main2");
  }
  void upTheLadder() {
    backView();
    g.tap("Room/BackWall/Ladder/Touch");
    g.frames(1);
    ASSERT_EQ(g.sceneName(), "SubLoad");
    arrive("Main");
  }
  // From the lower room's front view: the door, the destination, go.
  void depart(bool city = false) {
    // The window opens on the park, so a single step to the right selects the city. The last tap
    // is sent even when the hearts don't suffice; the caller checks what came of it.
    g.tap("Room/FrontWall/Door/Touch");
    ASSERT_TRUE(g.visible(kOutWindow));
    if (city) g.tap(kOut + "Right");
    g.tap(kOut + "Go");
    g.tap(kWin + "WalkOut/Yes");
  }
  // Stops in the loading scene, so the caller still has to call arrive("Main2").
  void goHome() {
    g.tap(kButtons + "Home");
    g.tap(kDialogs + "GoHome/Yes");
    g.frames(1);
    ASSERT_EQ(g.sceneName(), "SubLoadOut");
  }
  std::string now() { return moment::format(g.clock().nowUtc()); }
  // The clock on a whole second, so that "just now" is less than a second ago
  // for the frames that follow.
  void onTheSecond() { g.clock().set(std::chrono::floor<std::chrono::seconds>(g.clock().nowUtc())); }
  // Comes back into the room just after the store's edit, on a whole second.
  void openOnTheSecond(const std::function<void(SettingsStore&)>& edit) {
    firstStart();
    g.stop();
    // The clock is set before the edit because the edits call now(): the saved time and the
    // restarted game then begin from the same whole second.
    onTheSecond();
    g.editStore(edit);
    g.start();
    enterRoom(g);
  }
};

class LowerRoomFlow : public Flow {
 protected:
  LowerRoomFlow() : Flow("Main2") {}
};

// ------------------------------------------------------------- the ladder

TEST_F(Flow, TheLadderLeadsDownAndUpAndEachWayCounts) {
  open([](SettingsStore& s) {
    // 1 stands for a cleared box; at 0 the ladder refuses, as a later test shows.
    s.setInt("ladderbox", 1);
    s.setInt("ladderlv", 1);
  });
  downTheLadder();
  // The reference stays usable through the scene changes below, because the store belongs to the
  // game and not to a scene.
  SettingsStore& s = g.store();
  EXPECT_EQ(s.getInt("place"), 1);
  EXPECT_EQ(s.getInt("achievemove"), 0) << "the change is over";
  EXPECT_EQ(s.getInt("countladderst"), 1);
  EXPECT_EQ(s.getInt("downst"), 1);
  EXPECT_TRUE(g.visible("Popup/Panel")) << "the first room change";
  EXPECT_EQ(s.getInt("storg"), 1);
  EXPECT_EQ(s.getInt("unlockshop"), 10);
  EXPECT_EQ(s.getInt("waterpurifiershop"), 1) << "the purifier appears in the shop";
  upTheLadder();
  EXPECT_EQ(s.getInt("place"), 0);
  EXPECT_EQ(s.getInt("countladderst"), 2);
  EXPECT_FALSE(g.visible("Title")) << "back by the ladder, the title does not cover the room";
  EXPECT_EQ(g.require("scene").pixelPosition().x, -4000) << "the curtain aside";
  EXPECT_EQ(g.game().findAllWithTag("scene").size(), 1u) << "one curtain for the whole run";
}

TEST_F(Flow, ThePurifierOnceBoughtStaysBoughtOnTheWayDown) {
  open([](SettingsStore& s) {
    s.setInt("ladderbox", 1);
    // 2 is the bought state. The trip down raises 0 to 1 to put the purifier on sale, and must not
    // lower a 2 to that.
    s.setInt("waterpurifiershop", 2);
  });
  downTheLadder();
  EXPECT_EQ(g.store().getInt("waterpurifiershop"), 2);
}

TEST_F(Flow, TheLadderStaysShutWhileItsBoxStands) {
  open([](SettingsStore&) {});
  ASSERT_EQ(g.store().getInt("ladderbox"), 0);
  // The operation is run directly, so it is moveDown's own check that has to refuse, whatever the
  // room lets the player touch.
  g.game().runOperation(g.require("SceneMove"), "SceneMove.moveDown");
  g.frames(2);
  EXPECT_EQ(g.sceneName(), "Main");
  EXPECT_EQ(g.store().getInt("achievemove"), 0);
  ASSERT_TRUE(g.visible("SceneMove/NotYet"));
  g.tap("SceneMove/NotYet");
  EXPECT_FALSE(g.visible("SceneMove/NotYet"));
}

TEST_F(LowerRoomFlow, TheHundredthAndFiveHundredthRoomChangesGiveTheirStage) {
  struct Case {
    int before, stage;
    int stageAfter;
    int sticker;  // the popup's picture, or -1 for none
  };
  // The climb adds one to the count before the stage is judged: 99 becomes 100 and gives stage 2
  // with picture 7, 499 becomes 500 and gives stage 3, 0 becomes 1 and gives stage 1. The last
  // case reaches 6, which is no threshold, so the stage stays and no popup comes.
  for (const Case& c : {Case{99, 0, 2, 7}, Case{499, 2, 3, 8}, Case{0, 0, 1, 6}, Case{5, 1, 1, -1}}) {
    SCOPED_TRACE(c.before + 1);
    open([&](SettingsStore& s) {
      s.setInt("place", 1);
      s.setInt("countladderst", c.before);
      s.setInt("downst", c.stage);
    });
    upTheLadder();
    EXPECT_EQ(g.store().getInt("countladderst"), c.before + 1);
    EXPECT_EQ(g.store().getInt("downst"), c.stageAfter);
    EXPECT_EQ(g.visible("Popup/Panel"), c.sticker >= 0);
    if (c.sticker >= 0) {
      EXPECT_EQ(g.picture("Popup/Panel/Sticker"), "UI/Reward/achieve(180x180)#" + std::to_string(c.sticker));
    }
    g.stop();
    // The climb saved the attic as the place. It is set back to the lower room before the restart,
    // and the game is left running so that the next open() skips the first start.
    g.editStore([](SettingsStore& s) { s.setInt("place", 1); });
    g.start();
  }
}

// -------------------------------------------------------- loading scenes

TEST(LoadRoom, TheStoreSaysWhereTheLoadingSceneLeads) {
  struct Case {
    int outtrip, place, endbefore;
    const char* scene;
    int outtripAfter, placeAfter, endafter;
  };
  // An outing from 1 to 4 decides the scene whatever the place is; otherwise the place does.
  // Unknown values fall back to 0: outtrip 7 leads to Main2 by its place 1, and place 5 leads to
  // Main. With endbefore set, endafter becomes 1 for outings 1 and 2 but not for 3.
  const Case cases[] = {
      {0, 1, 0, "Main2", 0, 1, 0},        {0, 0, 0, "Main", 0, 0, 0},
      {1, 1, 0, "park", 1, 1, 0},         {2, 1, 0, "city", 2, 1, 0},
      {3, 1, 0, "parkMountain", 3, 1, 0}, {4, 1, 0, "citySea", 4, 1, 0},
      {1, 1, 1, "park", 1, 1, 1},         {2, 1, 1, "city", 2, 1, 1},
      {3, 1, 1, "parkMountain", 3, 1, 0}, {7, 1, 0, "Main2", 0, 1, 0},
      {-1, 0, 0, "Main", 0, 0, 0},        {0, 5, 0, "Main", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("outtrip " + std::to_string(c.outtrip) + ", place " + std::to_string(c.place));
    HeadlessGame g(sceneOptions("SubLoad"));
    g.editStore([&](SettingsStore& s) {
      s.setInt("helpf", 1);
      s.setInt("outtrip", c.outtrip);
      s.setInt("place", c.place);
      s.setInt("endbefore", c.endbefore);
    });
    g.start();
    EXPECT_EQ(g.require("scene").pixelPosition().x, 300) << "the curtain across the screen";
    // Checked on both sides of the wait: 0.9 s is too early, and 0.9 + 0.3 = 1.2 s is late enough.
    g.advance(0.9);
    EXPECT_EQ(g.sceneName(), "SubLoad") << "a second's wait";
    g.advance(0.3);
    EXPECT_EQ(g.sceneName(), c.scene);
    EXPECT_EQ(g.store().getInt("outtrip"), c.outtrip == -1 ? 0 : c.outtripAfter);
    EXPECT_EQ(g.store().getInt("place"), c.placeAfter);
    EXPECT_EQ(g.store().getInt("endafter"), c.endafter);
    EXPECT_EQ(g.require("scene").pixelPosition().x, -4000) << "pushed aside on arrival";
  }
}

// ----------------------------------------------------------- departures

TEST_F(LowerRoomFlow, RightAfterComingHomeTheWayOutIsShutAndFifteenMinutesLaterOpen) {
  openOnTheSecond([&](SettingsStore& s) {
    setHearts(s, 40);
    s.setString("outLastTime", now());  // the outing's last second, just now
  });
  g.tap("Room/FrontWall/Door/Touch");
  // A few frames have passed since the saved second, so slightly less than fifteen minutes remain
  // and the whole seconds read 14:59.
  EXPECT_EQ(g.text(kOut + "Count"), "14:59");
  EXPECT_FALSE(g.require(kOut + "Go").button()->interactable);
  EXPECT_LT(g.require(kOut + "Go").image()->color.a, 1.0f) << "it looks shut too";
  EXPECT_EQ(g.store().getInt("outtimeon"), 1);
  // A touch that reached the go button a moment before it shut: the wait holds.
  g.game().runOperation(g.require(kOut + "Go"), "secondRoomFunction.walkOut");
  g.frames(2);
  EXPECT_EQ(g.sceneName(), "Main2");
  EXPECT_EQ(hearts(g), 40);
  EXPECT_EQ(g.store().getInt("outtrip"), 0);
  g.advance(1.5);
  EXPECT_EQ(g.text(kOut + "Count"), "14:58") << "counting down";
  g.closeGameFor(15min);
  g.tap("Room/FrontWall/Door/Touch");
  EXPECT_EQ(g.text(kOut + "Count"), "00:00");
  EXPECT_TRUE(g.require(kOut + "Go").button()->interactable);
  EXPECT_EQ(g.require(kOut + "Go").image()->color.a, 1.0f);
  EXPECT_EQ(g.store().getInt("outtimeon"), 0);
  g.tap(kOut + "Go");
  g.tap(kWin + "WalkOut/Yes");
  // The park costs 20 of the 40 hearts; the refused attempt above took none.
  EXPECT_EQ(hearts(g), 20);
  arrive("park");
}

TEST_F(LowerRoomFlow, AClockSetBackCountsAsJustCameHome) {
  // The saved time lies 90 seconds ahead of the clock. Simply subtracting would show a wait of
  // about 16:30, but the count is held to the full fifteen minutes.
  open([&](SettingsStore& s) { s.setString("outLastTime", moment::format(g.clock().nowUtc() + 90s)); });
  g.tap("Room/FrontWall/Door/Touch");
  EXPECT_EQ(g.text(kOut + "Count"), "14:59");
  EXPECT_FALSE(g.require(kOut + "Go").button()->interactable);
}

TEST_F(LowerRoomFlow, AfterTheOutingAdItCostsHalfAndWaitsLessOnce) {
  openOnTheSecond([&](SettingsStore& s) {
    setHearts(s, 30);
    // The value is the minute the countdown starts from: 9 gives 09:59, the usual 14 gives 14:59.
    // At 9 the price is also 10 instead of 20.
    s.setInt("bouttime", 9);
    s.setString("outLastTime", now());
  });
  g.tap("Room/FrontWall/Door/Touch");
  EXPECT_EQ(g.text(kOut + "Price"), "10");
  EXPECT_EQ(g.text(kOut + "Count"), "09:59");
  EXPECT_FALSE(g.require(kOut + "Ad").button()->interactable) << "already rewarded";
  g.closeGameFor(10min);
  depart();
  EXPECT_EQ(hearts(g), 20);
  // Leaving uses up the reward: the value returns to 14, so the next wait and price are the full
  // ones.
  EXPECT_EQ(g.store().getInt("bouttime"), 14);
  arrive("park");
  goHome();
  arrive("Main2");
  // Sixteen minutes outlast the full wait of fifteen, so only the price is in question. The 20
  // hearts left match it exactly, and that is enough to go.
  g.closeGameFor(16min);
  g.tap("Room/FrontWall/Door/Touch");
  EXPECT_EQ(g.text(kOut + "Price"), "20") << "the next costs the full price";
  EXPECT_TRUE(g.require(kOut + "Ad").button()->interactable);
  g.tap(kOut + "Go");
  g.tap(kWin + "WalkOut/Yes");
  EXPECT_EQ(hearts(g), 0);
}

TEST_F(LowerRoomFlow, TooFewHeartsCloseTheWindowAndSpendNothing) {
  // One heart short of the price of 20, the nearest amount that must be refused.
  open([](SettingsStore& s) { setHearts(s, 19); });
  depart();
  EXPECT_TRUE(g.visible("RoomWindows/Toasts/NeedHeart"));
  EXPECT_FALSE(g.visible(kOutWindow));
  EXPECT_FALSE(g.visible(kWin + "WalkOut"));
  g.frames(2);
  EXPECT_EQ(g.sceneName(), "Main2");
  EXPECT_EQ(hearts(g), 19);
  EXPECT_EQ(g.store().getInt("outtrip"), 0);
  EXPECT_EQ(g.store().getInt("acgocheck"), 0);
}

TEST_F(LowerRoomFlow, TheDestinationIsNamedInThePlayersLanguage) {
  struct Case {
    int language;
    const char *park, *city, *question;
  };
  for (const Case& c : {Case{0, "Park", "City", "Shall we go out to the city?"},
                        Case{1, "Парк", "Город", "Погуляем в городе?"}}) {
    SCOPED_TRACE(c.language);
    open([&](SettingsStore& s) { s.setInt("langfordata", c.language); });
    g.tap("Room/FrontWall/Door/Touch");
    EXPECT_EQ(g.text(kOut + "Place"), c.park);
    EXPECT_EQ(g.picture(kOut + "Picture"), "UI/Lower/out_place(360x220)#0");
    g.tap(kOut + "Right");
    EXPECT_EQ(g.text(kOut + "Place"), c.city);
    EXPECT_EQ(g.picture(kOut + "Picture"), "UI/Lower/out_place(360x220)#1");
    g.tap(kOut + "Go");
    EXPECT_EQ(g.text(kWin + "WalkOut/Question"), c.question);
    // Declining closes the outing window along with the question, so the door has to be touched
    // again.
    g.tap(kWin + "WalkOut/No");
    EXPECT_FALSE(g.visible(kOutWindow));
    g.tap("Room/FrontWall/Door/Touch");
    EXPECT_EQ(g.text(kOut + "Place"), c.park) << "the window opens on the park";
  }
}

TEST_F(LowerRoomFlow, TheOutingWindowBringsBackTheMenuBarAndTheFoldedCurrencies) {
  open([](SettingsStore& s) { s.setInt("showmehave", 1); });
  g.tap(kBar + "Tab");
  g.advance(0.5);
  ASSERT_FALSE(g.visible(kButtonGroup));
  g.tap("Room/FrontWall/Door/Touch");
  EXPECT_TRUE(g.visible(kButtonGroup)) << "the bar slides back";
  g.tap(kOut + "Close");
  // The currencies unfolded cover the room; the window still folds them when it opens.
  g.tap(kBar + "Currency/Summary");
  g.advance(0.5);
  ASSERT_EQ(g.store().getInt("showhavec"), 0);
  // The operation is called directly because the unfolded currencies lie over the door.
  g.game().runOperation(g.require("GM2"), "secondRoomFunction.OpenGoOut");
  EXPECT_EQ(g.store().getInt("showhavec"), 1);
}

TEST_F(LowerRoomFlow, WithNoAdReadyTheOfferSaysSoAndCanBeShownAgain) {
  open([](SettingsStore&) {});
  g.tap("Room/FrontWall/Door/Touch");
  g.tap(kOut + "Ad");
  ASSERT_TRUE(g.visible(kWin + "OutAd"));
  g.tap(kWin + "OutAd/Watch");
  EXPECT_FALSE(g.visible(kWin + "OutAd"));
  EXPECT_TRUE(g.visible("RoomWindows/Toasts/AdNotReady"));
  EXPECT_EQ(g.store().getInt("wait"), 2);
  // The default of 14 also covers a save in which the value was never written.
  EXPECT_EQ(g.store().getInt("bouttime", 14), 14) << "no reward";
  g.game().runOperation(g.require("GM2"), "secondRoomFunction.WaitShow");
  EXPECT_TRUE(g.visible(kWin + "OutAd")) << "offered again";
}

// --------------------------------------------------------- whole trips

TEST_F(Flow, ARoundTripFromTheAtticToTheParkAndHome) {
  open([](SettingsStore& s) {
    s.setInt("ladderbox", 1);
    setHearts(s, 30);
  });
  downTheLadder();
  const auto& s = g.store();
  EXPECT_EQ(s.getInt("place"), 1);
  backView();  // the lower room opens on its front view
  backView();
  g.tap("Room/FrontWall/Door/Touch");
  EXPECT_EQ(g.text(kOut + "Count"), "00:00") << "the first run's outing was an hour ago";
  g.tap(kOut + "Go");
  // Taken before the tap, so it can be compared with the time the departure saves.
  const std::string leaving = now();
  g.tap(kWin + "WalkOut/Yes");
  EXPECT_EQ(hearts(g), 10);
  EXPECT_EQ(s.getInt("outtrip"), 1);
  EXPECT_EQ(s.getInt("outorhome"), 1);
  // Set on leaving and cleared on arrival, where the outing is counted. The counter therefore
  // moves only once the park is reached.
  EXPECT_EQ(s.getInt("acgocheck"), 1);
  EXPECT_EQ(s.getInt("bouttime"), 14);
  EXPECT_EQ(s.getString("outLastTime"), leaving);
  EXPECT_EQ(s.getInt("place"), 1) << "home stays the lower room";
  g.frames(1);
  EXPECT_EQ(g.sceneName(), "SubLoadOut");
  arrive("park");
  EXPECT_TRUE(g.visible(kButtons + "Home")) << "the menu's outing look";
  EXPECT_EQ(s.getInt("acgocheck"), 0);
  EXPECT_EQ(s.getInt("countgooutst"), 1) << "the outing counted once, on arrival";
  EXPECT_EQ(s.getInt("gooutst"), 1);
  EXPECT_TRUE(g.visible("Popup/Panel"));
  EXPECT_EQ(g.require("scene").pixelPosition().x, -4000);
  EXPECT_TRUE(g.visible("Park/FrontGround/Land"));
  goHome();
  arrive("Main2");
  EXPECT_EQ(s.getInt("outtrip"), 0);
  EXPECT_EQ(s.getInt("outorhome"), 0);
  EXPECT_EQ(s.getInt("countgooutst"), 1) << "coming home counts nothing";
  EXPECT_EQ(s.getInt("countladderst"), 1);
  g.tap("Room/FrontWall/Door/Touch");
  // Only the minutes are compared, since the seconds depend on how long the trip through the
  // loading scenes took.
  EXPECT_EQ(g.text(kOut + "Count").substr(0, 3), "14:");
  EXPECT_FALSE(g.require(kOut + "Go").button()->interactable);
}

TEST_F(Flow, TheCityOutingLeftByClosingTheGameIsOfferedAgainInTheAttic) {
  open([](SettingsStore& s) {
    s.setInt("ladderbox", 1);
    setHearts(s, 30);
  });
  downTheLadder();
  depart(true);
  EXPECT_EQ(g.store().getInt("outtrip"), 2);
  EXPECT_EQ(g.store().getInt("outorhome"), 2);
  arrive("city");
  EXPECT_EQ(g.store().getInt("countgooutst"), 1);
  // The outing is still in the save when the game closes, and that is what the attic's offer goes
  // by.
  g.closeGameFor(1h);  // the game starts in the attic
  ASSERT_EQ(g.sceneName(), "Main");
  passTitle(g);
  ASSERT_TRUE(g.visible("OutAgain/Window"));
  EXPECT_EQ(g.picture("OutAgain/Window/Frame"), "UI/Upper/again_city");
  g.tap("OutAgain/Window/Yes");
  g.frames(1);
  arrive("city");
  EXPECT_EQ(g.store().getInt("countgooutst"), 1) << "the same outing, not a new one";
  // The 30 hearts paid 20 at the first departure; going out again from the offer leaves the 10
  // untouched.
  EXPECT_EQ(hearts(g), 10) << "and not paid again";
}

TEST_F(LowerRoomFlow, TheOutingAfterEveryEndingOpensTheClosingStoryAtHome) {
  open([](SettingsStore& s) {
    for (const char* k : {"talkending", "parkending", "cityending", "milkending", "seaending", "leafending",
                          "pictureending", "cookending", "likeending"})
      s.setInt(k, 1);
    setHearts(s, 20);
  });
  // The edit set only the nine endings, so the game itself derived this value from them when it
  // started.
  ASSERT_EQ(g.store().getInt("endbefore"), 1);
  EXPECT_FALSE(g.visible(kWin + "Story"));
  depart();
  arrive("park");
  // Arriving at the outing turns endbefore into endafter, and the story waits for the return: it
  // is hidden before leaving and open once home.
  EXPECT_EQ(g.store().getInt("endafter"), 1);
  goHome();
  arrive("Main2");
  EXPECT_TRUE(g.visible(kWin + "Story"));
  EXPECT_TRUE(g.visible(kWin + "Story/Page0"));
}

}  // namespace
}  // namespace ll::test
