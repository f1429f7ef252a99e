// Cooking as a player meets it in the lower room: the icebox and its recipe
// page, the gas range's dishes from the ingredients owned, the price, the love
// points, the pan and the dish's picture, the dirty dish, the hour's
// cool-down, the cooking ending and the cooking achievements.
#include "_Script/GameRules.h"
#include "_Script/KitchenRules.h"
#include "dying_store.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"
#include "platform/scene/GameObject.h"
#include "tests/platform/StoreTestSupport.h"

namespace ll::test {
namespace {

// The scene paths are joined as plain strings, so each prefix ends in a slash and a child's name
// follows directly: kRange + "Close" is "KitchenWindows/GasRange/Close".
const std::string kWin = "KitchenWindows/";
const std::string kRange = kWin + "GasRange/";
const std::string kIce = kWin + "Icebox/";
const std::string kConfirm = kWin + "Confirm/";

// Hearts live under a key made of the stored "code" followed by "ht", so the code must already be
// in the store when this runs.
void setHearts(SettingsStore& s, int n) { s.setInt(s.getString("code") + "ht", n); }

// Every regular ingredient, as a player who has been everywhere.
void ownEverything(SettingsStore& s) {
  // The keys are spelled as the store spells them, "carot" included. The seasonal "subak2" and
  // "icebar2" are left out, so a case that wants them sets them itself.
  for (const char* k : {"egg", "carot", "milk", "cucumber", "bread", "paprika", "seaweed", "ham", "tofu", "mushroom"})
    s.setInt(k, 1);
}

// The cases share one pattern: open() prepares the store and restarts the room, taps on scene
// paths drive the kitchen, and the results are read back from the store, the texts, the pictures
// and the audio log.
class Cooking : public RoomTest {
 protected:
  Cooking() : RoomTest("Main2") {}
  // A returning player's lower room with the kitchen out of its boxes.
  void open(const std::function<void(SettingsStore&)>& edit) {
    // Only the first open() of a test needs a first start. Later calls go straight to the restart,
    // which lets a test call open() once per case in a loop.
    if (!g.running()) firstStart();
    restartWith([&](SettingsStore& s) {
      s.setInt("iceboxbox", 1);
      s.setInt("gasrangebox", 1);
      setHearts(s, 100);
      // Each case's kitchen from scratch: what it owns, its levels, no cool-down.
      for (const IceboxSlot& slot : KitchenRules(g.resources()).slots) s.setInt(slot.key, slot.key == "egg" ? 1 : 0);
      // Love points, "countfirstcookst" and the "cookendfoods" flags are not reset here. A case in
      // a loop that depends on them has to set them in its own edit.
      for (const char* k : {"iceboxlv", "gasrangelv", "cooked", "seasonCODE", "langfordata"}) s.setInt(k, 0);
      // The case's edit runs last so that its values win over the defaults above, such as 2 hearts
      // in place of 100.
      edit(s);
    });
    // The range and the icebox are touched under Room/BackFurniture, so the view has to be turned
    // before openRange() or openIcebox() is used.
    g.tap("GMtag/Menu/TopBar/ViewToggle");  // the kitchen is the back view
  }
  const KitchenRules& kitchen() { return g.game().shared<KitchenRules>(); }
  // Four dishes share a page, and the integer division finds it: dish 9 is on Page2, as
  // "Page2/Dish9". The dish number runs on across pages and does not restart at 0.
  std::string dish(int d) {
    return kRange + "Page" + std::to_string(d / 4) + "/Dish" + std::to_string(d);
  }
  void openRange() { g.tap("Room/BackFurniture/GasRange/Touch"); }
  void openIcebox() { g.tap("Room/BackFurniture/Icebox/Touch"); }
  // The gas range's page that holds the dish, then the dish.
  void choose(int d) {
    // The search for the page only goes right, and the last page stays put on a further tap, so
    // the range must open on the dish's page or on an earlier one. From the first page, dish 9
    // takes two taps.
    openRange();
    while (!g.visible(kRange + "Page" + std::to_string(d / 4))) g.tap(kRange + "Right");
    g.tap(dish(d));
  }
  // Cooks the dish and puts its picture away.
  void cook(int d) {
    choose(d);
    g.tap(kConfirm + "Yes");
    // The pan takes three seconds, so the extra tenth makes sure that the picture is up before it
    // is tapped.
    g.advance(3.1);
    g.tap(kWin + "Illust");
  }
  int love() { return g.store().getInt("lovepoint"); }
  // Matches a part of the clip's name anywhere in the log, so the caller needs no full path, but a
  // sound logged earlier in the same log counts as well.
  bool played(const std::string& effect) {
    for (const auto& e : g.audio().log())
      if (e.clip.find(effect) != std::string::npos) return true;
    return false;
  }
};

// ------------------------------------------------------------ the dishes

TEST_F(Cooking, TheGasRangeOffersOnlyTheDishesWhoseIngredientsAreAllThere) {
  // The offered list is complete: a dish that is not in it must be switched off.
  struct Case {
    const char* what;
    std::function<void(SettingsStore&)> owned;
    std::vector<int> offered;
  };
  // Each edit adds to the defaults of open(), which own the egg alone at icebox level 0. That is
  // why dish 0 is offered in every row.
  const std::vector<Case> cases = {
      {"an egg only", [](SettingsStore&) {}, {0}},
      {"egg and ham, no carrot", [](SettingsStore& s) { s.setInt("ham", 1); }, {0}},
      {"egg, ham, carrot", [](SettingsStore& s) { s.setInt("ham", 1), s.setInt("carot", 1); }, {0, 1}},
      {"a small icebox keeps no milk", [](SettingsStore& s) { s.setInt("iceboxlv", 2); }, {0}},
      {"a big icebox keeps milk: steamed eggs", [](SettingsStore& s) { s.setInt("iceboxlv", 3); }, {0, 6}},
      {"the season's watermelon", [](SettingsStore& s) { s.setInt("subak2", 1); }, {0, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.owned);
    openRange();
    for (int d = 0; d < 12; ++d) {
      const bool on = std::find(c.offered.begin(), c.offered.end(), d) != c.offered.end();
      // The dish's own active flag is read, not its visibility, because dishes on pages that are
      // not showing are hidden even when they are offered.
      EXPECT_EQ(g.object(dish(d))->activeSelf(), on) << "dish " << d;
    }
    // No case sets milk. open() resets it to 0, so a 1 at level 3 can only come from the game.
    EXPECT_EQ(g.store().getInt("milk"), g.store().getInt("iceboxlv") > 2 ? 1 : 0) << "the big icebox writes its milk";
    g.tap(kRange + "Close");
  }
}

// The operations are run directly, since the dish is not offered for a tap. This checks that
// cooking itself looks at the ingredients and does not rely on the page having hidden the dish.
TEST_F(Cooking, ADishWithAMissingIngredientIsRefusedEvenWhenAskedFor) {
  open([](SettingsStore& s) { s.setInt("ham", 1); });  // no carrot: no egg fried rice
  openRange();
  GameObject& range = g.require(kRange + "Close");
  // Selects dish 1, which needs egg, ham and carrot. The next operation is the confirmation that
  // the Yes button would give.
  g.game().runOperation(range, "GasrangeEvt.indexNumber(1)");
  g.game().runOperation(range, "GasrangeEvt.foodY");
  EXPECT_EQ(hearts(g), 100);
  EXPECT_EQ(g.store().getInt("cooked"), 0);
  // Hearts, the cool-down key and the cooking count are all checked, because a refusal must leave
  // each of them untouched.
  EXPECT_EQ(g.store().getInt("countfirstcookst"), 0);
}

TEST_F(Cooking, ADishCostsItsPriceExactlyAndGivesItsLovePoints) {
  // Indexed by dish number: dish 0 costs 3 and dish 9 costs 7. The numbers are written out here so
  // that they do not come from the rules under test.
  const std::vector<int> price = {3, 6, 7, 6, 3, 7, 4, 4, 7, 7, 5, 5};  // the scene's, per dish
  for (int d : {0, 9}) {
    SCOPED_TRACE("dish " + std::to_string(d));
    open([&](SettingsStore& s) {
      ownEverything(s);
      // Exactly the price is the edge of the comparison: a check that asked for more hearts than
      // the price would refuse the dish here.
      setHearts(s, price[size_t(d)]);
      // Starting from 4 and not from 0 tells adding apart from overwriting: dish 9 must end at 4 +
      // 13 = 17.
      s.setInt("lovepoint", 4);
    });
    choose(d);
    EXPECT_EQ(g.text(kConfirm + "Price"), std::to_string(price[size_t(d)]));
    EXPECT_EQ(g.text(kConfirm + "Have"), std::to_string(price[size_t(d)]));
    g.tap(kConfirm + "Yes");
    EXPECT_EQ(hearts(g), 0) << "hearts equal to the price leave none";
    // The dish's points are read after cooking. Had the sum been written back into the shared
    // dish, it would hold 17 for dish 9, and the expected total would become 21 against a stored
    // 17.
    EXPECT_EQ(love(), 4 + kitchen().dish(d)->love) << "the dish's points are added, the dish keeps its own";
    EXPECT_EQ(g.store().getInt("cooked"), 1);
    EXPECT_EQ(g.store().getString("cookLastTime"), momentAgo(g, 0s));
    EXPECT_TRUE(played("cookSound"));
  }
  // A literal check of the points, because the comparison in the loop takes them from the same
  // rules as the game and would agree with a wrong table too.
  EXPECT_EQ(kitchen().dish(9)->love, 13) << "the mushroom fried rice";
}

TEST_F(Cooking, TooFewHeartsSpendNothing) {
  open([](SettingsStore& s) {
    // One heart short, the closest case to the exact price that must still be refused.
    setHearts(s, 2);  // the fried egg costs 3
    s.setInt("lovepoint", 4);
  });
  choose(0);
  g.tap(kConfirm + "Yes");
  EXPECT_EQ(hearts(g), 2);
  EXPECT_EQ(love(), 4);
  EXPECT_EQ(g.store().getInt("cooked"), 0);
  EXPECT_EQ(g.store().getInt("countfirstcookst"), 0);
  EXPECT_TRUE(g.visible(kWin + "NotEnough"));
  EXPECT_TRUE(played("cancleSound"));
  // The notice goes away by itself, with no tap; four seconds are enough for it.
  g.advance(4);
  EXPECT_FALSE(g.visible(kWin + "NotEnough")) << "faded";
}

TEST_F(Cooking, ASecondConfirmationWhileTheFirstDishCooksCostsNothing) {
  open([](SettingsStore& s) { s.setInt("lovepoint", 0); });
  choose(0);
  // The first confirmation takes 3 of the 100 hearts and gives 5 love points, so the later checks
  // for 97 and 5 show that nothing was charged or added twice.
  g.tap(kConfirm + "Yes");
  // The same confirmation once more, before the pan is done.
  g.game().runOperation(g.require(kConfirm + "Yes"), "GasrangeEvt.foodY");
  EXPECT_EQ(hearts(g), 97);
  EXPECT_EQ(love(), 5);
  EXPECT_EQ(g.store().getInt("countfirstcookst"), 1);
  // And after the pan, while the cool-down runs.
  g.advance(3.1);
  // By now the confirmation is closed, so the same operation is run from the dish's picture. What
  // must stop it is the state of the cooking, not the window it comes from.
  g.game().runOperation(g.require(kWin + "Illust"), "GasrangeEvt.foodY");
  EXPECT_EQ(hearts(g), 97);
  EXPECT_EQ(g.store().getInt("countfirstcookst"), 1);
}

TEST_F(Cooking, ThePanTakesThreeSecondsUnderATouchBlockerThenTheDishIsServed) {
  // A season is running, yet dish 0 must keep its ordinary name and picture. Only dishes 10 and 11
  // change with the season.
  open([](SettingsStore& s) { s.setInt("seasonCODE", 10); });
  choose(0);
  g.tap(kConfirm + "Yes");
  EXPECT_FALSE(g.visible(kWin + "Confirm")) << "the confirmation closes at once";
  EXPECT_TRUE(g.visible("KitchenCooking/Cooking/Pen"));
  // The picture is remembered so that the later one only has to differ; the test does not fix
  // which frame the pan shows.
  const std::string first = g.picture("KitchenCooking/Cooking/Pen");
  g.advance(0.65);
  EXPECT_NE(g.picture("KitchenCooking/Cooking/Pen"), first) << "the pan tosses";
  // touch() tells which object receives a touch at that place. The view button lies there, but the
  // cooking screen answers in its stead.
  EXPECT_EQ(g.touch("GMtag/Menu/TopBar/ViewToggle"), "KitchenCooking/Cooking") << "touches wait";
  // The steps add up around the three seconds: 0.65 + 2.2 = 2.85 is still too early, and the next
  // 0.25 makes 3.1, when the dish must be there.
  g.advance(2.2);
  EXPECT_FALSE(g.visible(kWin + "Illust")) << "not before three seconds";
  g.advance(0.25);
  EXPECT_TRUE(g.visible(kWin + "Illust"));
  EXPECT_FALSE(g.visible("KitchenCooking/Cooking"));
  EXPECT_FALSE(g.visible(kWin + "GasRange")) << "the range closes under the picture";
  EXPECT_EQ(g.text(kWin + "Illust/Name"), "Fried egg");
  // The number after the # is the frame within the sheet, here 0 for dish 0.
  EXPECT_EQ(g.picture(kWin + "Illust/Picture"), "UI/Cook/illust(480x400)#0");
  EXPECT_TRUE(played("foodSound"));
  EXPECT_EQ(g.touch(kWin + "Illust/Picture"), kWin + "Illust") << "a touch on the dish puts it away";
  EXPECT_TRUE(g.visible("Room/BackFurniture/Kitchen/DirtyDish"));
  EXPECT_TRUE(g.visible("Room/BackFurniture/Kitchen/DirtyDish"));
  // This flag marks dish 0 as cooked at least once. The cooking ending is decided from these
  // flags, one for each dish.
  EXPECT_EQ(g.store().getInt("cookendfoods0"), 1);
}

TEST_F(Cooking, TheDirtyDishGivesTwentyRainWhereItStands) {
  open([](SettingsStore&) {});
  cook(0);
  // The rain is read after cooking, so the difference of 20 belongs to the dirty dish alone.
  const int cold = coldRain(g);
  const std::string path = "Room/BackFurniture/Kitchen/DirtyDish";
  // The position is taken before the tap, because the dish disappears with it.
  const Vec2 at = g.require(path).worldPosition();
  g.tap(path);
  EXPECT_EQ(coldRain(g), cold + 20);
  EXPECT_FALSE(g.visible(path));
  // World units, not the screen's pixels: the effect rises from the dish.
  EXPECT_FLOAT_EQ(g.store().getFloat("watposx"), at.x);
  EXPECT_FLOAT_EQ(g.store().getFloat("watposy"), at.y);
  // A bound on the value itself: if both sides of the comparisons above were in pixels they could
  // still agree, but would hardly stay below 9.
  EXPECT_LT(std::abs(at.x), 9.0f);
  EXPECT_EQ(g.picture("Effects/RainFade"), "UI/Effect/dish") << "the dish's picture rises, not a drop";
}

// ----------------------------------------------------------- the cool-down

TEST_F(Cooking, TheRangeStaysShutForTheHourWithItsCountdownOnTheNotice) {
  open([](SettingsStore&) {});
  cook(0);
  // Together with the 3.1 seconds inside cook(), a little more than half of the hour has passed,
  // which leaves about 29:56 on the countdown.
  g.advance(30 * 60);
  openRange();
  EXPECT_FALSE(g.visible(kWin + "GasRange"));
  EXPECT_TRUE(g.visible("KitchenNotices/StillFull"));
  EXPECT_TRUE(g.visible("LowerClockTime/CookTime"));
  // The last digit is copied from the text itself, so only "29:5" is fixed and the check holds for
  // any second from 29:50 to 29:59.
  EXPECT_EQ(g.text("LowerClockTime/CookTime"), "29:5" + g.text("LowerClockTime/CookTime").substr(4))
      << "half the hour left";
  g.advance(4);
  EXPECT_FALSE(g.visible("KitchenNotices/StillFull"));
  EXPECT_FALSE(g.visible("LowerClockTime/CookTime")) << "the countdown fades with the notice";
  // With the first half hour, the pan's 3.1 seconds and the notice's 4, the total is just over an
  // hour, enough for the cool-down to end.
  g.advance(30 * 60);
  EXPECT_EQ(g.store().getInt("cooked"), 0) << "the room's clock ends the cool-down";
  openRange();
  EXPECT_TRUE(g.visible(kWin + "GasRange"));
}

TEST_F(Cooking, ALockLeftFromBeforeHoldsUntilTheRoomsClockLiftsIt) {
  // The key alone decides: the range reads "cooked", the clock resets it.
  open([](SettingsStore& s) {
    s.setInt("cooked", 1);
    // A text that cannot be read as a time. Counted as two hours ago, it lies beyond the one-hour
    // cool-down, so the lock is lifted and cannot hold forever.
    s.setString("cookLastTime", "not a moment");
  });
  // The lock is not lifted by opening the range, so the room's clock is given a moment to run
  // first.
  g.advance(1.5);
  EXPECT_EQ(g.store().getInt("cooked"), 0) << "an unreadable moment counts as two hours ago";
  openRange();
  EXPECT_TRUE(g.visible(kWin + "GasRange"));
}

// ----------------------------------------------------- count and ending

TEST_F(Cooking, TheCookingCountGivesAtMostOneStageTheHighestReached) {
  struct Case {
    int countBefore, stageBefore, stageAfter, frame;  // frame of the popup's sticker, -1 none
  };
  // Cooking adds one before the stage is judged: 49 becomes 50 and gives stage 2. At 119 with
  // stage 0 the count of 120 leads straight to stage 3 with a single popup, skipping stages 1 and
  // 2. Counts of 11 and 201 reach nothing new, so no popup appears.
  for (const Case& c : {Case{0, 0, 1, 18}, Case{49, 1, 2, 19}, Case{99, 2, 3, 20}, Case{119, 0, 3, 20},
                        Case{10, 1, 1, -1}, Case{200, 3, 3, -1}}) {
    SCOPED_TRACE(std::to_string(c.countBefore) + " cooked, stage " + std::to_string(c.stageBefore));
    open([&](SettingsStore& s) {
      s.setInt("countfirstcookst", c.countBefore);
      s.setInt("firstcookst", c.stageBefore);
    });
    choose(0);
    g.tap(kConfirm + "Yes");
    // The count and the stage are already written by the tap on Yes, so there is no wait for the
    // pan here.
    EXPECT_EQ(g.store().getInt("countfirstcookst"), c.countBefore + 1);
    EXPECT_EQ(g.store().getInt("firstcookst"), c.stageAfter);
    EXPECT_EQ(g.visible("Popup/Panel"), c.frame >= 0);
    if (c.frame >= 0) {
      EXPECT_EQ(g.picture("Popup/Panel/Sticker"), "UI/Reward/achieve(180x180)#" + std::to_string(c.frame));
    }
  }
}

TEST_F(Cooking, TheTenthDifferentDishPlaysTheCookingEndingOnce) {
  struct Case {
    const char* what;
    int done;      // "cookendfoods" 0 .. done-1 already set
    int dish;      // then cooks this one
    bool played;   // the ending was played before
    bool ending;
  };
  // With done at 9, dishes 0 to 8 are cooked and dish 9 completes the ten. Cooking dish 3 again or
  // the seasonal dish 10 leaves the ten incomplete. In the last row all ten are there, but the
  // ending was played before.
  for (const Case& c : {Case{"the last of the ten", 9, 9, false, true}, Case{"a dish cooked before", 9, 3, false, false},
                        Case{"a seasonal dish", 9, 10, false, false}, Case{"played once already", 10, 9, true, false}}) {
    SCOPED_TRACE(c.what);
    open([&](SettingsStore& s) {
      // Every dish of the table must be on offer, or choose() could not tap it. Dish 10 needs the
      // seasonal ingredient set on the next line.
      ownEverything(s);
      s.setInt("subak2", 1);
      s.setInt("cookending", c.played ? 1 : 0);
      // All twelve flags are written, zeros included, so that a dish cooked in the previous case
      // does not count in this one.
      for (int d = 0; d < 12; ++d) s.setInt("cookendfoods" + std::to_string(d), d < c.done ? 1 : 0);
    });
    cook(c.dish);
    EXPECT_EQ(g.store().getInt("cookending"), c.ending || c.played ? 1 : 0);
    EXPECT_EQ(g.visible("EndingPlayer/Window"), c.ending);
    if (c.ending) {
      EXPECT_EQ(g.object("EndingPlayer/Window/Page")->animator()->currentState(), "endcook1");
      // The ending's window is closed through its operation before the next case restarts the
      // room.
      g.game().runOperation(g.require("EndingPlayer/Window"), "EndingBox.CloseEnding");
    }
  }
}

TEST_F(Cooking, AllTenDishesAndAllTenIngredientsGiveTheirAchievementsOnce) {
  open(ownEverything);  // the seasonal two are not needed
  openIcebox();
  // Opening the icebox is what gives this achievement, and opening the range gives the one for the
  // dishes. Neither needs any cooking.
  EXPECT_EQ(g.store().getInt("allingredient"), 1);
  EXPECT_EQ(g.picture("Popup/Panel/Sticker"), "UI/Reward/achieve(180x180)#27");
  g.tap(kIce + "Close");
  // Time for the first popup to pass, so that the sticker read next belongs to the range's
  // achievement.
  g.advance(6);
  openRange();
  EXPECT_EQ(g.store().getInt("allfood"), 1);
  EXPECT_EQ(g.picture("Popup/Panel/Sticker"), "UI/Reward/achieve(180x180)#26");
  g.tap(kRange + "Close");
  // The popup has to be gone before the icebox is opened again; otherwise the old panel would look
  // like a second award.
  g.advance(8);
  openIcebox();
  EXPECT_FALSE(g.visible("Popup/Panel")) << "given once";
}

TEST_F(Cooking, NineIngredientsGiveNoAchievement) {
  open([](SettingsStore& s) {
    ownEverything(s);
    // Nine of the regular ten remain, and the two seasonal ingredients raise the number owned to
    // eleven. Merely counting ingredients would therefore give the achievement wrongly.
    s.setInt("tofu", 0);
    s.setInt("subak2", 1);
    s.setInt("icebar2", 1);
  });
  openIcebox();
  g.tap(kIce + "Close");
  openRange();
  EXPECT_EQ(g.store().getInt("allingredient"), 0);
  EXPECT_EQ(g.store().getInt("allfood"), 0);
}

// ------------------------------------------------- the icebox and seasons

TEST_F(Cooking, ASeasonalDishsIngredientsThenAnOrdinaryDishKeepTheirOwnNamesAndPrices) {
  open([](SettingsStore& s) {
    s.setInt("seasonCODE", 20);
    s.setInt("subak2", 1);
  });
  openIcebox();
  g.tap(kIce + "RecipeTab");
  // A seasonal recipe is looked at first and an ordinary dish is cooked afterwards, so a selection
  // left over from the icebox would show up in the name, the price or the cooked flag.
  g.tap(kIce + "Recipes/Grid/Recipe10");
  EXPECT_EQ(g.text(kIce + "Recipes/Ingredients"), "Watermelon (summer)");
  EXPECT_EQ(g.text(kIce + "Recipes/Name"), "Watermelon punch");
  EXPECT_FALSE(g.visible(kIce + "Recipes/Hint"));
  g.tap(kIce + "Close");
  choose(0);
  EXPECT_EQ(g.text(kConfirm + "Name"), "Fried egg");
  EXPECT_EQ(g.text(kConfirm + "Price"), "3");
  g.tap(kConfirm + "Yes");
  g.advance(3.1);
  EXPECT_EQ(g.text(kWin + "Illust/Name"), "Fried egg");
  g.tap(kWin + "Illust");
  EXPECT_EQ(g.store().getInt("cookendfoods0"), 1);
  // The seasons' pictures use indexes 10 to 17, two for each of four seasons. None of them may end
  // up as a cooked flag when dish 0 was cooked.
  for (int row = 10; row < 18; ++row) EXPECT_EQ(g.store().getInt("cookendfoods" + std::to_string(row)), 0) << row;
}

TEST_F(Cooking, TheSeasonsDishesMarksAndNames) {
  struct Case {
    int season;
    const char* dish10;
    int frame;  // the dish's picture; the mark is season - 1
    bool ru;
  };
  // The frames go in pairs by season: 10 + 2 * (season / 10 - 1), so season 20 gives 12 for dish
  // 10 and 13 for dish 11. Season 0 has a general name, the first pair of pictures and no mark.
  for (const Case& c : {Case{10, "Stir-fried webfoot octopus", 10, false}, Case{20, "Watermelon punch", 12, false},
                        Case{30, "Roasted chestnuts", 14, false}, Case{40, "Паровые булочки", 16, true},
                        Case{0, "Seasonal dish", 10, false}}) {
    SCOPED_TRACE(c.dish10);
    open([&](SettingsStore& s) {
      s.setInt("seasonCODE", c.season);
      s.setInt("subak2", 1);
      s.setInt("icebar2", 1);
      s.setInt("langfordata", c.ru ? 1 : 0);
    });
    openRange();
    // Dishes 10 and 11 are on the third page, two steps from the first.
    g.tap(kRange + "Right");
    g.tap(kRange + "Right");
    EXPECT_EQ(g.text(dish(10) + "/Name"), c.dish10);
    EXPECT_EQ(g.picture(dish(10) + "/Picture"), "UI/Cook/dish(120x120)#" + std::to_string(c.frame));
    EXPECT_EQ(g.picture(dish(11) + "/Picture"), "UI/Cook/dish(120x120)#" + std::to_string(c.frame + 1));
    EXPECT_EQ(g.visible(dish(10) + "/Mark"), c.season != 0);
    if (c.season != 0) {
      EXPECT_EQ(g.picture(dish(11) + "/Mark"), "UI/Cook/season(48x48)#" + std::to_string(c.season / 10 - 1));
    }
    g.tap(kRange + "Close");
  }
}

TEST_F(Cooking, TheIceboxShowsWhatIsOwnedAndItsSecondCompartmentOnlyWhenBigEnough) {
  // Levels 2 and 3 lie on either side of the limit for the milk, the bottles and the second
  // compartment.
  for (int lv : {2, 3}) {
    SCOPED_TRACE("icebox level " + std::to_string(lv));
    open([&](SettingsStore& s) {
      s.setInt("iceboxlv", lv);
      // The tofu is owned at both levels, but its slot is in the second compartment, so at level 2
      // it cannot be reached.
      s.setInt("tofu", 1);
    });
    openIcebox();
    EXPECT_TRUE(g.visible(kIce + "Food/Page0/Slot0/Picture")) << "the egg";
    EXPECT_EQ(g.visible(kIce + "Food/Page0/Slot2/Picture"), lv >= 3) << "milk from the big icebox";
    EXPECT_FALSE(g.visible(kIce + "Food/Page0/Slot1/Picture")) << "no carrot";
    EXPECT_EQ(g.visible(kIce + "Food/Parts/Bottles"), lv > 2);
    g.tap(kIce + "Food/Right");
    EXPECT_EQ(g.visible(kIce + "Food/Page1"), lv >= 3);
    if (lv >= 3) {
      EXPECT_TRUE(g.visible(kIce + "Food/Page1/Slot8/Picture")) << "the tofu";
    }
    g.tap(kIce + "Close");
  }
}

TEST_F(Cooking, TheStoragesDecorationsStandInTheKitchen) {
  open([](SettingsStore& s) {
    s.setInt("putfallleaf", 1);
    s.setInt("putsummerhat", 1);
  });
  const std::string k = "Room/BackFurniture/Kitchen/";
  EXPECT_TRUE(g.visible(k + "FallLeaf"));
  EXPECT_TRUE(g.visible(k + "SummerHat"));
  EXPECT_FALSE(g.visible(k + "WinterScarf"));
  EXPECT_FALSE(g.visible(k + "WoodFlower"));
}

TEST_F(Cooking, ADecorationPutOutFromTheStorageStandsInTheKitchenAtOnce) {
  open([](SettingsStore& s) {
    // All four decorations start put away, so the flower seen at the end can only come from the
    // tap in the storage.
    for (const char* k : {"putfallleaf", "putwinterc", "putwoodflower", "putsummerhat"}) s.setInt(k, 0);
    s.setInt("unlockshop", 10);
    s.setInt("shophelpfirst", 1);
    s.setInt("storg", 1);
  });
  const std::string flower = "Room/BackFurniture/Kitchen/WoodFlower";
  EXPECT_FALSE(g.visible(flower));
  const std::string shop = "GMtag/Menu/Windows/Shop/Content/Shop/";
  g.tap("GMtag/Menu/TopBar/MenuBar/Buttons/Shop");
  g.tap(shop + "Tabs/Functions");
  g.tap(shop + "Functions/Slot4/Open");
  g.tap(shop + "Storage/Page/Right");
  g.tap(shop + "Storage/Page2/Slot7");
  EXPECT_EQ(g.store().getInt("putwoodflower"), 1);
  // There is no restart between the tap and this check: the kitchen must follow the stored value
  // while the room is running.
  EXPECT_TRUE(g.visible(flower));
}

TEST_F(Cooking, TheRangesPagesAndLevelsParts) {
  // Level 2 shows none of the parts, 3 adds the kettle and the ladle, and 5 adds the pepper as
  // well.
  for (int lv : {2, 3, 5}) {
    SCOPED_TRACE("gas range level " + std::to_string(lv));
    open([&](SettingsStore& s) { s.setInt("gasrangelv", lv); });
    openRange();
    EXPECT_EQ(g.visible(kRange + "Parts/Kettle"), lv > 2);
    EXPECT_EQ(g.visible(kRange + "Parts/Ladle"), lv > 2);
    EXPECT_EQ(g.visible(kRange + "Parts/Pepper"), lv > 4);
    g.tap(kRange + "Left");
    EXPECT_EQ(g.text(kRange + "PageText"), "1/3") << "the first page stays the first";
    g.tap(kRange + "Right");
    g.tap(kRange + "Right");
    // One tap more than there are pages: the third must leave the range at 3/3 and not wrap round
    // to the first.
    g.tap(kRange + "Right");
    EXPECT_EQ(g.text(kRange + "PageText"), "3/3");
    EXPECT_TRUE(g.visible(kRange + "Page2"));
    EXPECT_FALSE(g.visible(kRange + "Page0"));
    g.tap(kRange + "Left");
    g.tap(kRange + "Left");
    g.tap(kRange + "Close");
  }
}

TEST_F(Cooking, TheBackKeyClosesTheKitchensWindowsAndCooksNothing) {
  open([](SettingsStore&) {});
  choose(0);
  // One press closes the confirmation and the range under it together.
  g.back();
  EXPECT_FALSE(g.visible(kWin + "Confirm"));
  EXPECT_FALSE(g.visible(kWin + "GasRange"));
  EXPECT_EQ(hearts(g), 100);
  EXPECT_EQ(g.store().getInt("cooked"), 0);
  // The menu's windows put the kitchen's away as they open.
  choose(0);
  g.tap("GMtag/Menu/TopBar/MenuBar/Buttons/Info");
  EXPECT_FALSE(g.visible(kWin + "Confirm"));
  EXPECT_FALSE(g.visible(kWin + "GasRange"));
}

TEST_F(Cooking, EachKitchenWindowLeadsToTheCookingHelp) {
  open([](SettingsStore&) {});
  for (const char* window : {"GasRange", "Icebox"}) {
    SCOPED_TRACE(window);
    if (std::string(window) == "GasRange") openRange();
    else openIcebox();
    g.tap(kWin + window + "/Help");
    EXPECT_FALSE(g.visible(kWin + window));
    EXPECT_TRUE(g.visible("RoomWindows/HelpCook"));
    // The help closes by a touch on itself, which leaves the room free for the next window of the
    // loop.
    g.tap("RoomWindows/HelpCook");
    EXPECT_FALSE(g.visible("RoomWindows/HelpCook"));
  }
}

// ---------------------------------------------------------- durability

TEST(CookingDurability, KilledAfterTheCooksWriteKeepsAllOfItOrNone) {
  constexpr const char* kCode = "00c0ffee00c0ffee";
  TempDir dir;
  const auto file = dir / "save.db";
  // The returned status is that of a process which ends by a kill. Everything checked afterwards
  // must therefore come from the file, not from the game object.
  const int status = runUntilKilled(file, "Main2", [&](HeadlessGame& g, bool& armed) {
    g.editStore([&](SettingsStore& s) {
      s.setInt("first", 1);
      s.setInt("emergencyCODE5", 99);
      s.setString("code", kCode);
      // The same key that setHearts() builds, written out because this test does not use the
      // fixture and fills its store by hand.
      s.setInt(std::string(kCode) + "ht", 10);
      s.setInt("helpf", 1);
      s.setInt("place", 1);
      s.setInt("iceboxbox", 1);
      s.setInt("gasrangebox", 1);
      s.setInt("egg", 1);
      s.setInt("lovepoint", 2);
    });
    g.start();
    g.advance(1);
    g.tap("GMtag/Menu/TopBar/ViewToggle");
    g.tap("Room/BackFurniture/GasRange/Touch");
    g.tap(kRange + "Page0/Dish0");
    // Armed only now, so that writes from the start, the view change or the opening of the range
    // do not bring the kill too early.
    armed = true;
    g.tap(kConfirm + "Yes");
  });
  // An assertion, because after a normal exit the checks below would say nothing about an
  // interrupted write.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "cooking must have written";
  SettingsStore s(std::make_unique<SqliteStoreBackend>(file));
  const bool cooked = s.getInt("cooked") == 1;
  EXPECT_TRUE(cooked) << "the tap's one write holds the whole dish";
  // The values must all come from the same side of the write: 10 - 3 = 7 hearts go with 2 + 5 = 7
  // love points, a count of 1 and stage 1. A mixture would mean that a dish was paid for without
  // its reward, or the reverse.
  EXPECT_EQ(s.getInt(std::string(kCode) + "ht"), cooked ? 7 : 10);
  EXPECT_EQ(s.getInt("lovepoint"), cooked ? 7 : 2);
  EXPECT_EQ(s.getInt("countfirstcookst"), cooked ? 1 : 0);
  EXPECT_EQ(s.getInt("firstcookst"), cooked ? 1 : 0);
  EXPECT_EQ(s.getString("cookLastTime").empty(), !cooked);
}

}  // namespace
}  // namespace ll::test
