// The lower room as a player meets it: what it shows from the store (levels,
// colours, boxes, pets, the night), the five boxes cleared with hearts, the
// water purifier, the light switch, the souvenir shelf, the dust, the
// treasure and the closing story.
#include "_Script/CSVReader.h"
#include "_Script/GameRules.h"
#include "_Script/SecondRoomTime.h"
#include "_Script/secondRoomFunction.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

// Both prefixes end in a slash so that a window's name can be joined straight on. The toasts sit
// below the windows: kWin + "Toasts/ColdNeed" in the purifier's table names the same object as
// kToast + "ColdNeed".
const std::string kWin = "RoomWindows/";
const std::string kToast = "RoomWindows/Toasts/";

// The balances have no fixed keys. A key is the store's own "code" string followed by "ht" for
// hearts, "c" for cold rain or "h" for hot rain. The code is read at the moment of the call, so a
// code changed afterwards would leave the balance under the old key.
void setHearts(SettingsStore& s, int n) { s.setInt(s.getString("code") + "ht", n); }
void setCold(SettingsStore& s, int n) { s.setInt(s.getString("code") + "c", n); }
void setHot(SettingsStore& s, int n) { s.setInt(s.getString("code") + "h", n); }

// Tests prepare the store through open(), act by tapping object paths, then compare the store with
// what the room shows. Boxes and furniture of the back view are tapped after backView(), while
// their pictures and tints are also read without turning round.
class LowerRoom : public RoomTest {
 protected:
  LowerRoom() : RoomTest("Main2") {}
  // Takes ready options for a room that must start under other conditions, as LowerRoomByDay does
  // with its shifted clock.
  explicit LowerRoom(HeadlessOptions o) : RoomTest(std::move(o)) {}
  // A returning player's room: the first start done, then the store as `edit` leaves it.
  void open(const std::function<void(SettingsStore&)>& edit) {
    // The first start runs once per test. A table test calls open() for each case, and the later
    // calls go straight to the restart, so a case has to write again what an earlier one may have
    // changed.
    if (!g.running()) firstStart();
    restartWith(edit);
  }
  // The button toggles, so a second call in the same start would turn back to the front. A restart
  // opens at the front again, which is why the treasure test calls this anew after closing the
  // game.
  void backView() { g.tap("GMtag/Menu/TopBar/ViewToggle"); }
  const GameRules& rules() { return g.game().shared<GameRules>(); }
  Color tint(const std::string& path) { return g.require(path).image()->color; }
  bool played(const std::string& effect) {
    // The log is searched from its beginning for a part of the clip's name, so true means the
    // sound was played at some time so far, not necessarily by the last tap.
    for (const auto& e : g.audio().log())
      if (e.clip.find(effect) != std::string::npos) return true;
    return false;
  }
};

void expectTint(Color c, float r, float g, float b, const std::string& what) {
  // Colours are compared channel by channel with a small tolerance, because values such as 152 /
  // 255 have no exact float. Alpha is left out.
  EXPECT_NEAR(c.r, r, 1e-4) << what;
  EXPECT_NEAR(c.g, g, 1e-4) << what;
  EXPECT_NEAR(c.b, b, 1e-4) << what;
}

// ----------------------------------------------------------- the purifier

TEST_F(LowerRoom, ThePurifierTradesAtItsRatesAndNotBelowThem) {
  // Two rates, each tried at its exact price and at one below: 400 cold buy 10 hot, and 20 hot buy
  // 200 cold. With 399 or 19 the balances must stay as they were and a notice appears instead of a
  // result. The notice for cold is a toast, the one for hot a window of its own.
  struct Case {
    int cold, hot;
    bool warm;  // cold into hot, else hot into cold
    int coldAfter, hotAfter;
    const char* shown;
  };
  for (const Case& c : {Case{400, 0, true, 0, 10, "HotResult"}, Case{399, 0, true, 399, 0, "Toasts/ColdNeed"},
                        Case{0, 20, false, 200, 0, "ColdResult"}, Case{0, 19, false, 0, 19, "HotNeed"}}) {
    SCOPED_TRACE(std::to_string(c.cold) + " cold, " + std::to_string(c.hot) + " hot");
    open([&](SettingsStore& s) {
      // 2 means bought. A value of 1 means merely seen in the shop and leaves the purifier out of
      // the room.
      s.setInt("waterpurifiershop", 2);
      setCold(s, c.cold);
      setHot(s, c.hot);
    });
    backView();
    g.tap("Room/BackWall/Purifier/Touch");
    EXPECT_EQ(g.text(kWin + "Purifier/Cold"), std::to_string(c.cold));
    EXPECT_EQ(g.text(kWin + "Purifier/Hot"), std::to_string(c.hot));
    g.tap(kWin + (c.warm ? "Purifier/ColdToHot" : "Purifier/HotToCold"));
    // The first tap opens just the question and the trade happens on Yes. The question must close
    // after a refusal as well, which the two checks on the YN windows cover for all four cases.
    g.tap(kWin + (c.warm ? "ColdToHotYN/Yes" : "HotToColdYN/Yes"));
    EXPECT_EQ(coldRain(g), c.coldAfter);
    EXPECT_EQ(hotRain(g), c.hotAfter);
    EXPECT_TRUE(g.visible(kWin + c.shown));
    EXPECT_FALSE(g.visible(kWin + "ColdToHotYN"));
    EXPECT_FALSE(g.visible(kWin + "HotToColdYN"));
    EXPECT_EQ(g.text(kWin + "Purifier/Cold"), std::to_string(c.coldAfter)) << "the balances drawn again";
  }
}

TEST_F(LowerRoom, ThePurifierReadsTheBalanceAtTheConfirmation) {
  open([](SettingsStore& s) { s.setInt("waterpurifiershop", 2); });
  backView();
  g.tap("Room/BackWall/Purifier/Touch");
  g.tap(kWin + "Purifier/ColdToHot");
  // Written to the store after the question is already open. A trade that used the balance read
  // when the window opened would refuse here. The result of 0 cold and 10 hot shows that Yes reads
  // the store afresh.
  setCold(g.store(), 400);  // rain collected while the window stood open
  g.tap(kWin + "ColdToHotYN/Yes");
  EXPECT_EQ(coldRain(g), 0);
  EXPECT_EQ(hotRain(g), 10);
}

TEST_F(LowerRoom, TheHotNoticeStaysWhileTheColdOneFadesAndAShowAgainStartsItsWaitAgain) {
  open([](SettingsStore& s) {
    // With both balances at 0 each trade is refused, so both notices can be brought up side by
    // side.
    s.setInt("waterpurifiershop", 2);
    setCold(s, 0);
    setHot(s, 0);
  });
  backView();
  g.tap("Room/BackWall/Purifier/Touch");
  g.tap(kWin + "Purifier/HotToCold");
  g.tap(kWin + "HotToColdYN/Yes");
  ASSERT_TRUE(g.visible(kWin + "HotNeed"));
  // Runs the confirmation's operation by name rather than through the buttons, so HotNeed, which
  // closes on a tap, is left alone while the cold toast appears.
  g.game().runOperation(g.require(kWin + "Purifier"), "secondRoomFunction.ColdToHotYes");
  ASSERT_TRUE(g.visible(kToast + "ColdNeed"));
  g.advance(2.0);
  g.game().runOperation(g.require(kWin + "Purifier"), "secondRoomFunction.ColdToHotYes");
  // The toast was first shown at 0 s and again at 2 s. Now, at 4 s, the first wait would have run
  // out at 2.5 s, but the second lasts until 4.5 s. Full alpha shows that no fade from the first
  // showing is still running on it.
  g.advance(2.0);
  EXPECT_TRUE(g.visible(kToast + "ColdNeed")) << "shown again, it waits its 2.5 s again";
  EXPECT_FLOAT_EQ(g.require(kToast + "ColdNeed").image()->color.a, 1.0f) << "one fade at a time";
  g.advance(2.0);
  EXPECT_FALSE(g.visible(kToast + "ColdNeed")) << "faded";
  EXPECT_TRUE(g.visible(kWin + "HotNeed")) << "the hot notice waits to be closed";
  g.tap(kWin + "HotNeed");
  EXPECT_FALSE(g.visible(kWin + "HotNeed"));
}

TEST_F(LowerRoom, ThePurifiersNoticesReadWellInRussian) {
  open([](SettingsStore& s) {
    s.setInt("waterpurifiershop", 2);
    // 1 selects Russian, here and in the other tests that compare Russian text.
    s.setInt("langfordata", 1);
  });
  // The notices are switched on directly, so their wording can be read without playing through a
  // refusal for each one.
  g.require(kToast + "ColdNeed").setActive(true);
  g.require(kWin + "HotNeed").setActive(true);
  EXPECT_EQ(g.text(kToast + "ColdNeed/Text"), "Недостаточно дождевой воды.");
  EXPECT_EQ(g.text(kWin + "HotNeed/Text"), "Недостаточно горячей воды.");
  g.require(kToast + "NeedHeart").setActive(true);
  EXPECT_EQ(g.text(kToast + "NeedHeart/Text"), "Недостаточно сердец.");
}

// ------------------------------------------------------------------ boxes

TEST_F(LowerRoom, TheDoorBoxWaitsForLoveLevelSixAndSaysSo) {
  open([](SettingsStore& s) {
    // One level short, with hearts well above the price of 10, so the level alone can be the
    // reason for the refusal.
    s.setInt("lovelv", 5);
    setHearts(s, 50);
  });
  g.tap("Room/FrontBoxes/DoorBox");
  ASSERT_TRUE(g.visible(kWin + "BoxDialog"));
  EXPECT_TRUE(g.visible(kWin + "BoxDialog/Need"));
  // A picture is named by its sheet and, after the #, its index in that sheet. On the level sheet
  // the index is the level itself, so #6 reads as level six.
  EXPECT_EQ(g.picture(kWin + "BoxDialog/Need/Level"), "UI/Lower/level(72x72)#6") << "the level it needs";
  EXPECT_EQ(g.text(kWin + "BoxDialog/Price"), "10");
  EXPECT_EQ(g.text(kWin + "BoxDialog/Have"), "50");
  g.tap(kWin + "BoxDialog/Yes");
  EXPECT_TRUE(g.visible(kToast + "DoorNotYet"));
  EXPECT_TRUE(g.visible(kWin + "BoxDialog")) << "the dialog stays";
  EXPECT_EQ(hearts(g), 50);
  EXPECT_EQ(g.store().getInt("doorbox"), 0);
  g.tap(kWin + "BoxDialog/No");
  // A box that waits for nothing says nothing of a level.
  g.tap("Room/FrontBoxes/SeedBox");
  // The boxes share one dialog, and the door box has just shown its level line there. Opening the
  // dialog for another box has to hide that line again.
  EXPECT_FALSE(g.visible(kWin + "BoxDialog/Need"));
}

TEST_F(LowerRoom, TheDoorBoxsLevelLineInRussianNamesTheLevelItNeeds) {
  open([](SettingsStore& s) {
    s.setInt("langfordata", 1);
    // A level other than the 5 used above: the picture must still be #6, since it shows the level
    // required and not the one reached. The number comes from the picture, so the translated text
    // carries none.
    s.setInt("lovelv", 2);
  });
  g.tap("Room/FrontBoxes/DoorBox");
  EXPECT_EQ(g.text(kWin + "BoxDialog/Need/Text"), "Требуется ур.");
  EXPECT_EQ(g.picture(kWin + "BoxDialog/Need/Level"), "UI/Lower/level(72x72)#6");
  g.tap(kWin + "BoxDialog/Yes");
  EXPECT_EQ(g.text(kToast + "DoorNotYet/Text"), "Ещё нельзя убрать.");
}

TEST_F(LowerRoom, ClearingTheDoorBoxAtLevelSixShowsTheUmbrella) {
  struct Case {
    int hearts;
    bool cleared;
  };
  // The level is met, so hearts decide: 10 is the exact price and leaves 0, while 9 is one short
  // and stays 9.
  for (const Case& c : {Case{10, true}, Case{9, false}}) {
    SCOPED_TRACE(c.hearts);
    open([&](SettingsStore& s) {
      s.setInt("lovelv", 6);
      // The first case clears the box, so the second has to put it back before trying with too few
      // hearts.
      s.setInt("doorbox", 0);
      setHearts(s, c.hearts);
    });
    g.tap("Room/FrontBoxes/DoorBox");
    g.tap(kWin + "BoxDialog/Yes");
    // Unlike the refusal for a low level, which keeps the dialog open, too few hearts closes it
    // and leaves the toast to explain.
    EXPECT_FALSE(g.visible(kWin + "BoxDialog")) << "the dialog closes either way";
    EXPECT_EQ(hearts(g), c.cleared ? 0 : c.hearts);
    EXPECT_EQ(g.store().getInt("doorbox"), c.cleared ? 1 : 0);
    EXPECT_EQ(g.visible("Room/FrontBoxes/DoorBox"), !c.cleared);
    EXPECT_EQ(g.visible("Room/FrontFurniture/Umbrella"), c.cleared);
    EXPECT_EQ(g.visible(kToast + "NeedHeart"), !c.cleared);
    // A restart builds the room again from the store, so the umbrella's state has to come from
    // what was saved and not from objects switched during the tap.
    g.closeGameFor(1min);
    EXPECT_EQ(g.visible("Room/FrontFurniture/Umbrella"), c.cleared) << "as it was left";
  }
}

TEST_F(LowerRoom, TheIceboxBoxGivesAnEggAndOpensTheIcebox) {
  // Four hearts are exactly this box's price, so the balance ends at 0.
  open([](SettingsStore& s) { setHearts(s, 4); });
  backView();
  EXPECT_FALSE(g.visible("Room/BackFurniture/Icebox/Touch")) << "the box stands in front of it";
  g.tap("Room/BackBoxes/IceboxBox/Touch");
  g.tap(kWin + "BoxDialog/Yes");
  EXPECT_EQ(hearts(g), 0);
  EXPECT_EQ(g.store().getInt("egg"), 1);
  EXPECT_EQ(g.store().getInt("iceboxbox"), 1);
  // Clearing the box also raises the icebox to level 1, which is why its picture below is #1.
  EXPECT_EQ(g.store().getInt("iceboxlv"), 1);
  EXPECT_FALSE(g.visible("Room/BackBoxes/IceboxBox"));
  EXPECT_TRUE(g.visible("Room/BackFurniture/Icebox/Touch"));
  EXPECT_EQ(g.picture("Room/BackFurniture/Icebox"), "UI/Roomdown/back_ice(190x230)#1");
  // The kitchen takes it from here: the icebox opens with the egg inside.
  g.tap("Room/BackFurniture/Icebox/Touch");
  EXPECT_TRUE(g.visible("KitchenWindows/Icebox"));
  EXPECT_TRUE(g.visible("KitchenWindows/Icebox/Food/Page0/Slot0/Picture"));
  EXPECT_FALSE(g.visible(kWin + "HelpCook"));
}

TEST_F(LowerRoom, TheCookingHelpShowsItsPictureWhileOpenAndLetsItGo) {
  open([](SettingsStore&) {});
  GameObject& room = g.require("GM2");
  // The help is opened through its operation, so this test needs neither the kitchen nor a cleared
  // box.
  g.game().runOperation(room, "secondRoomFunction.OpenHelpCook");
  EXPECT_TRUE(g.visible(kWin + "HelpCook"));
  EXPECT_EQ(g.picture(kWin + "HelpCook"), "UI/menu/help08");
  g.tap(kWin + "HelpCook");
  EXPECT_EQ(g.picture(kWin + "HelpCook"), "") << "let go when closed";
}

TEST_F(LowerRoom, TheTenthBoxClearedHereIsGoldTheNinthNothing) {
  // The count before the tap decides the stage. From 9 the tap makes ten boxes and stage 2 becomes
  // 3; from 8 it makes nine and stage 2 stays; from 0 the first box takes stage 0 to 1. The panel
  // pops up exactly when the stage changes.
  struct Case {
    int counted, stage;
    int stageAfter;
  };
  for (const Case& c : {Case{9, 2, 3}, Case{8, 2, 2}, Case{0, 0, 1}}) {
    SCOPED_TRACE(c.counted);
    open([&](SettingsStore& s) {
      setHearts(s, 4);
      // Written for each case, because the case before has cleared this box.
      s.setInt("gasrangebox", 10);
      s.setInt("countboxst", c.counted);
      s.setInt("boxst", c.stage);
    });
    backView();
    g.tap("Room/BackBoxes/GasRangeBox/Touch");
    g.tap(kWin + "BoxDialog/Yes");
    EXPECT_EQ(g.store().getInt("countboxst"), c.counted + 1);
    EXPECT_EQ(g.store().getInt("boxst"), c.stageAfter);
    EXPECT_EQ(g.visible("Popup/Panel"), c.stageAfter != c.stage);
    if (c.stageAfter == 3) {
      EXPECT_EQ(g.picture("Popup/Panel/Sticker"), "UI/Reward/achieve(180x180)#5") << "gold boxes";
    }
    EXPECT_TRUE(g.visible("Room/BackFurniture/GasRange/Touch"));
  }
}

TEST_F(LowerRoom, TooFewHeartsForABoxSpendNothing) {
  open([](SettingsStore& s) { setHearts(s, 3); });
  g.tap("Room/FrontBoxes/SeedBox");
  g.tap(kWin + "BoxDialog/Yes");
  EXPECT_TRUE(g.visible(kToast + "NeedHeart"));
  EXPECT_TRUE(played("cancleSound"));
  EXPECT_EQ(hearts(g), 3);
  // An uncleared seed box holds -10 here, not 0 as the door box does, so this checks that the
  // refused attempt wrote nothing over it.
  EXPECT_EQ(g.store().getInt("seedbox"), -10);
  EXPECT_TRUE(g.visible("Room/FrontBoxes/SeedBox"));
}

// ------------------------------------------------------------ the drawing

TEST_F(LowerRoom, TheRoomIsDrawnFromItsLevelsAndColours) {
  // A row gives a store edit, the object to look at, and the picture and tint it must have.
  // Picture and tint are checked together because some colours change the sheet, some tint the
  // picture, and some do both.
  struct Case {
    const char* what;
    std::function<void(SettingsStore&)> edit;
    const char* path;
    const char* picture;
    Color tint;
  };
  // White multiplies a picture by one, so it stands for untinted.
  const Color white{1, 1, 1, 1};
  const Case cases[] = {
      {"levels", [](SettingsStore& s) { s.setInt("windowlv", 3); }, "Room/FrontWall/Window",
       "UI/Roomdown/head_window(280x210)#3", white},
      {"a level past the sheet", [](SettingsStore& s) { s.setInt("drawerlv", 99); }, "Room/FrontFurniture/Drawer",
       "UI/Roomdown/head_tvdown(350x150)#4", white},
      {"the seed still boxed", [](SettingsStore& s) { s.setInt("seedlv", 5); }, "Room/FrontFurniture/Flower",
       "UI/Roomdown/head_flowerseed(100x170)#0", white},
      {"a tinted mat", [](SettingsStore& s) { s.setInt("setmatpalette", 2); }, "Room/FrontFurniture/Mat",
       "UI/Roomdown/head_carpet_colour(230x200)#0", Color{0.8f, 0.9f, 0.99f, 1}},
      {"the sea's mat", [](SettingsStore& s) { s.setInt("setmatpalette", 5); }, "Room/FrontFurniture/Mat",
       "UI/Roomdown/head_carpet_colour(230x200)#2", white},
      {"a tinted drawer at its level", [](SettingsStore& s) {
         // The drawer's colour counts only with shoppalette5 at 1. It keeps the level's picture,
         // #2 for level 2, and tints it; the row after this one leaves the can out and gets the
         // plain drawer.
         s.setInt("shoppalette5", 1);
         s.setInt("setdrawerpalette", 1);
         s.setInt("drawerlv", 2);
       }, "Room/FrontFurniture/Drawer", "UI/Roomdown/head_tvdown(350x150)#2", Color{0.75f, 0.95f, 0.99f, 1}},
      {"a drawer colour without its can", [](SettingsStore& s) { s.setInt("setdrawerpalette", 1); },
       "Room/FrontFurniture/Drawer", "UI/Roomdown/head_tvdown(350x150)#0", white},
      {"the city's lamp", [](SettingsStore& s) { s.setInt("lightmaxlv", 2); }, "Room/BackFurniture/Light",
       "UI/Roomdown/light_up(150x130)#1", white},
      {"a lamp colour wins over the city's lamp", [](SettingsStore& s) {
         // The maximum level is set as in the row before, where it gives light_up #1. The chosen
         // colour takes precedence, and setting 3 becomes index 2 of the colour sheet, because a
         // setting of 0 is kept for the lamp's own look.
         s.setInt("lightmaxlv", 2);
         s.setInt("shoppalette3", 1);
         s.setInt("setlightpalette", 3);
       }, "Room/FrontFurniture/Light", "UI/Roomdown/light_colour(150x130)#2", white},
      {"the window's own look keeps its level", [](SettingsStore& s) {
         // Owning the colours changes nothing while setwindowpalette is 0, so the level still
         // picks the picture. In the next row setting 4 picks #3 from the colour sheet.
         s.setInt("shoppalette4", 1);
         s.setInt("windowlv", 5);
       }, "Room/BackWall/Window", "UI/Roomdown/back_window(220x220)#5", white},
      {"a window colour", [](SettingsStore& s) {
         s.setInt("shoppalette4", 1);
         s.setInt("setwindowpalette", 4);
       }, "Room/BackWall/Window", "UI/Roomdown/back_window_colour(220x220)#3", white},
      {"the forest's wall, layer 1", [](SettingsStore& s) {
         s.setInt("shoppalette9", 1);
         s.setInt("setwallpalette", 4);
       }, "Room/BackWall/Wall", "UI/Roomdown/forest_wall2", white},
      {"the forest's wall, layer 2", [](SettingsStore& s) {
         s.setInt("shoppalette9", 1);
         s.setInt("setwallpalette", 4);
         s.setInt("walllv", 2);
       }, "Room/FrontWall/Wall", "UI/Roomdown/forest_wall1", white},
      {"a wall colour without its can", [](SettingsStore& s) {
         // The same wall setting as above but without shoppalette9: it is ignored, and the wall
         // falls back to the picture of level 2.
         s.setInt("setwallpalette", 4);
         s.setInt("walllv", 2);
       }, "Room/FrontWall/Wall", "UI/Roomdown/head_wall02", white},
      {"a coloured turtle", [](SettingsStore& s) {
         s.setInt("settutle", 1);
         s.setInt("settutlecolor", 2);
       }, "Room/FrontFurniture/Turtle", "UI/Roomdown/turtle", Color{1, 152 / 255.0f, 129 / 255.0f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open([&](SettingsStore& s) {
      // The store carries over between rows, so the keys the rows use are zeroed before the row's
      // own edit. Otherwise walllv 2 from one row would still choose the wall in a later one. A
      // new row that uses another key must add it to this list.
      for (const char* k : {"windowlv", "drawerlv", "seedlv", "walllv", "setmatpalette", "shoppalette5",
                            "setdrawerpalette", "lightmaxlv", "shoppalette3", "setlightpalette", "shoppalette4",
                            "setwindowpalette", "shoppalette9", "setwallpalette", "settutle", "settutlecolor"})
        s.setInt(k, 0);
      c.edit(s);
    });
    EXPECT_EQ(g.picture(c.path), c.picture);
    expectTint(tint(c.path), c.tint.r, c.tint.g, c.tint.b, c.what);
  }
}

TEST_F(LowerRoom, TheShopsRedrawShowsAChangeAtOnce) {
  open([](SettingsStore& s) { s.setInt("mat2lv", 4); });
  EXPECT_EQ(g.picture("Room/BackFurniture/Mat"), "UI/Roomdown/back_carpet(200x80)#4");
  // The store changes while the room is running, and redraw has to bring the picture into line
  // without a restart.
  g.store().setInt("setmat2palette", 1);
  g.game().runOperation(g.require("GM2"), "secondRoomFunction.redraw");
  EXPECT_EQ(g.picture("Room/BackFurniture/Mat"), "UI/Roomdown/back_carpet_colour(200x80)#0");
  expectTint(tint("Room/BackFurniture/Mat"), 0.99f, 0.81f, 0.8f, "the first colour");
  // Going back to 0 must restore two things: the level's picture #4 and a white tint. Were only
  // the picture swapped, the first colour would remain on the plain mat.
  g.store().setInt("setmat2palette", 0);
  g.game().runOperation(g.require("GM2"), "secondRoomFunction.redraw");
  EXPECT_EQ(g.picture("Room/BackFurniture/Mat"), "UI/Roomdown/back_carpet(200x80)#4") << "its own look";
  expectTint(tint("Room/BackFurniture/Mat"), 1, 1, 1, "untinted");
}

TEST_F(LowerRoom, WhatWasBoughtAndPutOutStandsInTheRoom) {
  open([](SettingsStore& s) {
    s.setInt("wateringcanshop", 2);
    s.setInt("waterpurifiershop", 1);  // seen in the shop, not bought
    s.setInt("switchshop", 2);
    s.setInt("setgoldfish", 1);
  });
  EXPECT_TRUE(g.visible("Room/FrontFurniture/WaterCan"));
  EXPECT_TRUE(g.visible("Room/FrontWall/Switch"));
  EXPECT_TRUE(g.visible("Room/FrontFurniture/Goldfish"));
  EXPECT_TRUE(g.visible("Room/FrontFurniture/GoldfishBowl")) << "with its bowl";
  EXPECT_FALSE(g.visible("Room/FrontFurniture/Turtle"));
  backView();
  EXPECT_FALSE(g.visible("Room/BackWall/Purifier"));
  // The can is still bought at this point. Being owned is not enough; it must also be put out.
  restartWith([](SettingsStore& s) { s.setInt("putwatercan", 0); });
  EXPECT_FALSE(g.visible("Room/FrontFurniture/WaterCan")) << "put away in the storage";
}

// ---------------------------------------------------------- night and day

TEST_F(LowerRoom, TheSwitchTurnsTheNightLookAndOnlyAtNight) {
  open([](SettingsStore& s) { s.setInt("switchshop", 2); });  // 18:05: night
  // dayday is 1 at night and 0 by day. It is asserted first because the checks that follow make
  // sense only with the night look on.
  ASSERT_EQ(g.store().getInt("dayday"), 1);
  EXPECT_TRUE(g.visible("Room/Night"));
  EXPECT_TRUE(g.visible("Room/FrontWall/OutsideNight"));
  EXPECT_EQ(g.picture("Room/Night"), "UI/Roomdown/night01");
  g.tap("Room/FrontWall/Switch");
  // lightover holds the switch: 0 gives night01 and switch picture #0, 1 gives night02 and #1. The
  // restart below shows that it is read back from the store.
  EXPECT_EQ(g.store().getInt("lightover"), 1);
  EXPECT_EQ(g.picture("Room/Night"), "UI/Roomdown/night02");
  EXPECT_EQ(g.picture("Room/FrontWall/Switch"), "UI/Roomdown/switch(60x90)#1");
  g.closeGameFor(1min);
  EXPECT_EQ(g.picture("Room/Night"), "UI/Roomdown/night02") << "left on";
  g.tap("Room/FrontWall/Switch");
  EXPECT_EQ(g.store().getInt("lightover"), 0);
  EXPECT_EQ(g.picture("Room/Night"), "UI/Roomdown/night01");
  EXPECT_EQ(g.picture("Room/FrontWall/Switch"), "UI/Roomdown/switch(60x90)#0");
}

// The same room ten hours earlier: 18:05 becomes 08:05. The offset is part of the options handed
// to the constructor, so the clock is already shifted when the first start runs.
class LowerRoomByDay : public LowerRoom {
 protected:
  static HeadlessOptions day() {
    HeadlessOptions o = sceneOptions("Main2");
    o.utcOffset = std::chrono::hours(-10);  // 08:05
    return o;
  }
  LowerRoomByDay() : LowerRoom(day()) {}
};

TEST_F(LowerRoomByDay, TheSwitchByDayOnlySaysWhenItIsUsed) {
  open([](SettingsStore& s) {
    s.setInt("switchshop", 2);
    s.setInt("langfordata", 1);
  });
  EXPECT_EQ(g.store().getInt("dayday"), 0);
  EXPECT_FALSE(g.visible("Room/Night"));
  g.tap("Room/FrontWall/Switch");
  EXPECT_TRUE(g.visible(kToast + "SwitchNight"));
  EXPECT_EQ(g.text(kToast + "SwitchNight/Text"), "Используется ночью.");
  // By day the tap gives the toast and must leave lightover alone, or the light would already be
  // on at nightfall.
  EXPECT_EQ(g.store().getInt("lightover"), 0);
  g.advance(4);
  EXPECT_FALSE(g.visible(kToast + "SwitchNight"));
}

// -------------------------------------------------------------- souvenirs

TEST_F(LowerRoom, AnEarnedSouvenirGoesOnTheShelfAndOneNotEarnedGivesItsHint) {
  // cffin earns the fourth souvenir, which is Entry3 because entries count from 0.
  open([](SettingsStore& s) { s.setInt("cffin", 1); });
  // The expected lines come from the game's own table, where the row number is the entry's number,
  // so rewording the text does not break the comparisons below.
  const CsvTable lines = CSVReader::Read(g.resources(), "Talk/souvenir");
  EXPECT_FALSE(g.visible("Room/FrontWall/GoodsShelf/Goods"));
  g.tap("Room/FrontWall/GoodsShelf/Touch");
  ASSERT_TRUE(g.visible(kWin + "Goods"));
  EXPECT_EQ(g.text(kWin + "Goods/Text"), "");
  EXPECT_TRUE(g.visible(kWin + "Goods/Entries/Entry3/Mark"));
  EXPECT_FALSE(g.visible(kWin + "Goods/Entries/Entry0/Mark"));
  EXPECT_TRUE(g.visible(kWin + "Goods/Entries/Entry0/Unknown"));
  g.tap(kWin + "Goods/Entries/Entry0");
  EXPECT_EQ(g.text(kWin + "Goods/Text"), lines.text(0, "hint"));
  EXPECT_EQ(g.store().getInt("setoutgoods"), 0) << "not earned: not put out";
  g.tap(kWin + "Goods/Entries/Entry3");
  EXPECT_EQ(g.text(kWin + "Goods/Text"), lines.text(3, "text"));
  // The store keeps the entry's number plus one, since 0 means nothing is put out: Entry3 is
  // stored as 4 and drawn as picture #3.
  EXPECT_EQ(g.store().getInt("setoutgoods"), 4);
  EXPECT_TRUE(g.visible("Room/FrontWall/GoodsShelf/Goods"));
  EXPECT_EQ(g.picture("Room/FrontWall/GoodsShelf/Goods"), "UI/Roomdown/desk_goods(100x100)#3");
  EXPECT_THAT(lines.text(4, "text"), ::testing::HasSubstr("frequently"));
}

TEST_F(LowerRoom, TheShelfShowsTheTenthSouvenirAndNothingUnearned) {
  open([](SettingsStore& s) {
    s.setInt("setoutgoods", 10);
    // This is what earns the tenth souvenir. Stored as 10, it is drawn as #9.
    s.setInt("countgooutst", 1);  // the first outing made
  });
  EXPECT_EQ(g.picture("Room/FrontWall/GoodsShelf/Goods"), "UI/Roomdown/desk_goods(100x100)#9");
  restartWith([](SettingsStore& s) { s.setInt("setoutgoods", 7); });  // a bottle never found
  EXPECT_FALSE(g.visible("Room/FrontWall/GoodsShelf/Goods"));
  // A number past the tenth leaves the shelf empty instead of drawing a wrong picture.
  restartWith([](SettingsStore& s) { s.setInt("setoutgoods", 11); });
  EXPECT_FALSE(g.visible("Room/FrontWall/GoodsShelf/Goods"));
}

// ------------------------------------------------------------------ dust

TEST_F(LowerRoom, SweepingADustBunnyPaysFiveColdAndThreeHotAndPutsItBack) {
  open([](SettingsStore& s) {
    setCold(s, 100);
    setHot(s, 10);
  });
  backView();  // dust crosses the back view only
  auto& clock = *g.game().findController<SecondRoomTime>();
  for (int first : {1, 0}) {
    SCOPED_TRACE(first ? "the first" : "the second");
    (first ? clock.randDust1_i : clock.randDust2_i) = 1;
    // Setting the flag to 1 sends the bunny off at once, without waiting for chance, and a second
    // and a half brings it far enough to be tapped.
    g.advance(1.5);
    GameObject* dust = first ? clock.dust1_obj : clock.dust2_obj;
    ASSERT_TRUE(dust->activeInHierarchy()) << "on its way across";
    // Position and balances are taken just before the tap: the sweep moves the bunny back, and the
    // saved watposx and watposy must be the place where it was caught.
    const Vec2 at = dust->worldPosition();
    const int cold = coldRain(g), hot = hotRain(g);
    g.tap(dust->path());
    EXPECT_EQ(coldRain(g), cold + 5);
    EXPECT_EQ(hotRain(g), hot + 3);
    EXPECT_NEAR(g.store().getFloat("watposx"), at.x, 1e-3);
    EXPECT_NEAR(g.store().getFloat("watposy"), at.y, 1e-3);
    // The two bunnies mirror each other. The first goes back to x -560 with a step of -14, the
    // second to 560 with 14.
    EXPECT_EQ(first ? clock.moveX1 : clock.moveX2, first ? -14.0f : 14.0f);
    EXPECT_EQ(first ? clock.randDust1_i : clock.randDust2_i, 0) << "it stops";
    EXPECT_EQ(dust->localPosition(), (Vec2{first ? -560.0f : 560.0f, -160.0f}));
    EXPECT_TRUE(played("spiderSound"));
    const Vec2 rest = dust->localPosition();
    // Time passes once more to show that the cleared flag really halts the movement, not just that
    // the position was reset for one frame.
    g.advance(0.5);
    EXPECT_EQ(dust->localPosition(), rest) << "it stays swept";
  }
}

TEST_F(LowerRoom, TheBackKeyClosesTheRoomsWindowsTopmostFirst) {
  open([](SettingsStore&) {});
  g.tap("Room/FrontWall/Door/Touch");
  g.tap(kWin + "Outing/Go");
  // The walk's confirmation lies over the Outing window, and a single back key takes both away.
  ASSERT_TRUE(g.visible(kWin + "WalkOut"));
  g.back();
  EXPECT_FALSE(g.visible(kWin + "WalkOut"));
  EXPECT_FALSE(g.visible(kWin + "Outing")) << "the confirmation's close closes its window too";
  g.tap("Room/FrontWall/GoodsShelf/Touch");
  g.back();
  EXPECT_FALSE(g.visible(kWin + "Goods"));
  g.tap("Room/FrontBoxes/SeedBox");
  g.back();
  EXPECT_FALSE(g.visible(kWin + "BoxDialog"));
  g.back();
  EXPECT_TRUE(g.visible("Canvas/QuitBalloon")) << "with nothing open, the room's own back key: the quit dialogue";
}

// ------------------------------------------------------------- treasure

TEST_F(LowerRoom, TheMarbleByTheLadderIsTheRoomsTreasure) {
  open([](SettingsStore&) {});
  backView();
  g.tap("Room/BackFurniture/Treasure");
  EXPECT_EQ(g.store().getInt("gettre2"), 1);
  EXPECT_FALSE(g.visible("Room/BackFurniture/Treasure"));
  EXPECT_TRUE(g.visible("GMtag/Menu/Dialogs/Treasures")) << "the menu shows what was found";
  g.closeGameFor(1min);
  backView();
  EXPECT_FALSE(g.visible("Room/BackFurniture/Treasure")) << "found once";
}

TEST_F(LowerRoom, TheStickersButtonOpensTheCardAtItsStickers) {
  open([](SettingsStore&) {});
  g.tap("Canvas/RoomBar/Stickers");
  EXPECT_TRUE(g.visible("GMtag/Menu/Windows/Info"));
  // Gives the card time to turn, since its back is the side with the stickers.
  g.advance(1);
  EXPECT_TRUE(g.visible("GMtag/Menu/Windows/Info/Card/InfoCard/Back")) << "turned to its stickers";
}

// -------------------------------------------------------- closing story

void allEndings(SettingsStore& s) {
  // All nine keys must be 1 before the closing story is considered.
  for (const char* k : {"talkending", "parkending", "cityending", "milkending", "seaending", "leafending",
                        "pictureending", "cookending", "likeending"})
    s.setInt(k, 1);
}

TEST_F(LowerRoom, TheClosingStoryWaitsForAnOutingAfterEveryEndingAndOpensAtItsStart) {
  // Two flags lead to the story. A start with all endings sets endbefore, and endafter is 1 once
  // an outing has followed. The story opens with both set, so neither this start nor the plain
  // restart below shows it.
  open(allEndings);
  EXPECT_EQ(g.store().getInt("endbefore"), 1) << "the first check only marks it";
  EXPECT_FALSE(g.visible(kWin + "Story"));
  g.closeGameFor(1min);
  EXPECT_FALSE(g.visible(kWin + "Story")) << "not before an outing";
  restartWith([](SettingsStore& s) { s.setInt("endafter", 1); });  // the park was loaded since
  ASSERT_TRUE(g.visible(kWin + "Story"));
  EXPECT_TRUE(g.visible(kWin + "Story/Page0"));
  EXPECT_FALSE(g.visible(kWin + "Story/Left"));
  EXPECT_TRUE(g.visible(kWin + "Story/Right"));
  EXPECT_FALSE(g.visible(kWin + "Story/Close"));
  EXPECT_THAT(g.audio().lastClip("BackMusic"), ::testing::HasSubstr("ending9")) << "the end music plays";
  g.tap(kWin + "Story/Right");
  g.tap(kWin + "Story/Left");
  EXPECT_TRUE(g.visible(kWin + "Story/Page0"));
  EXPECT_FALSE(g.visible(kWin + "Story/Left")) << "back on the first page";
  // From the first of three pages, two taps reach the last. Left is missing on the first page,
  // Right on the last, and Close appears on the last alone, so the story has to be paged through.
  g.tap(kWin + "Story/Right");
  g.tap(kWin + "Story/Right");
  EXPECT_TRUE(g.visible(kWin + "Story/Page2"));
  EXPECT_FALSE(g.visible(kWin + "Story/Right"));
  ASSERT_TRUE(g.visible(kWin + "Story/Close"));
  g.tap(kWin + "Story/Close");
  EXPECT_FALSE(g.visible(kWin + "Story"));
  // Closing hands the music back from the ending's clip to the room's own.
  EXPECT_THAT(g.audio().lastClip("BackMusic"), ::testing::HasSubstr("room_down"));
  g.closeGameFor(1min);
  ASSERT_TRUE(g.visible(kWin + "Story")) << "shown again at every start";
  // The last session ended on Page2. The page must start over, or the story would open with no
  // Right button and nothing left to turn to.
  EXPECT_TRUE(g.visible(kWin + "Story/Page0")) << "from its first page, not past its last";
  EXPECT_TRUE(g.visible(kWin + "Story/Right"));
  EXPECT_FALSE(g.visible(kWin + "Story/Close"));
}

TEST_F(LowerRoom, EightEndingsAreNotAll) {
  open([](SettingsStore& s) {
    allEndings(s);
    // Written after allEndings(), which would otherwise set it back to 1. With endafter already 1,
    // the one missing ending is all that holds the story back, and endbefore stays unmarked.
    s.setInt("likeending", 0);
    s.setInt("endafter", 1);
  });
  EXPECT_EQ(g.store().getInt("endbefore"), 0);
  EXPECT_FALSE(g.visible(kWin + "Story"));
}

}  // namespace
}  // namespace ll::test
