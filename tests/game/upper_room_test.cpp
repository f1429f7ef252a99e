// The upper room as a player meets it: what it shows from the store when it
// opens, the boxes cleared with hearts, the food delivery and its stamp
// cards, the dish, the night, the prompt to go back out, the treasures, the
// visitors of the clock, and what a damaged or future save shows.
#include "_Script/CSVReader.h"
#include "_Script/FirstRoomFunction.h"
#include "_Script/GameRules.h"
#include "_Script/MainTime.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

using ::testing::HasSubstr;

constexpr const char* kDialog = "BoxDialog/Window";
constexpr const char* kDelivery = "Delivery/Window";

// Hearts are kept under the save's code plus "ht", so the code has to exist: use this on a save
// that has had its first start. On a fresh one the hearts would go to the bare key.
void setHearts(SettingsStore& s, int n) { s.setInt(s.getString("code") + "ht", n); }

// An English line as the balloon shows it: its pieces without the marks between them.
std::string typed(const std::string& line) {
  std::string out;
  for (char c : line)
    if (c != '/') out += c;
  return out;
}

// Drives the room by tapping object paths as a player does. rules() and room() look their object
// up anew on every call, so tests need not hold one across a restart.
class UpperRoom : public RoomTest {
 protected:
  UpperRoom() : RoomTest("Main") {}
  const GameRules& rules() { return g.game().shared<GameRules>(); }
  FirstRoomFunction& room() { return *g.game().findController<FirstRoomFunction>(); }
  void back() { g.tap("GMtag/Menu/TopBar/ViewToggle"); }
  // Opens a box's dialog as the player does: its touch, in the view it stands in.
  void openBox(const std::string& path) {
    // A failed ASSERT here ends this helper and not the test that called it; the test then goes on
    // with its taps against a closed dialog.
    g.tap(path);
    ASSERT_TRUE(g.visible(kDialog)) << path;
  }
  // Orders a food from its menu; the hour's wait is passed by the store.
  void order(int food) {
    // The menu number comes from the rules, so a food moved to another menu is still found. beadal
    // must be 0 beforehand: with a delivery on its way the bar's button shows a notice and the
    // window stays shut. Whether the order was paid is left to the caller to check.
    const int menu = rules().food(food)->menu;
    g.tap("Canvas/RoomBar/Delivery");
    g.tap("Delivery/Window/Menu" + std::to_string(menu));
    g.tap("Delivery/Menu" + std::to_string(menu) + "/Food" + std::to_string(food));
    g.tap("Delivery/Confirm/Yes");
  }
  void deliveryArrived() {
    // The picture opens after a paid order and is put away by a touch; beadal set to 0 then stands
    // for the hour having passed.
    if (g.visible("Delivery/Illust")) g.tap("Delivery/Illust/Touch");
    g.store().setInt("beadal", 0);
  }
};

TEST_F(UpperRoom, TheFirstStartShowsEveryBoxAndTheNoticeOnce) {
  g.start();
  EXPECT_TRUE(g.visible("Title")) << "the room opens under its title";
  EXPECT_TRUE(g.visible("Notice/Window"));
  EXPECT_EQ(g.store().getInt("noticefor260520"), 99);
  g.tap("Title");
  EXPECT_FALSE(g.visible("Title"));
  g.tap("Notice/Window/Link");
  ASSERT_EQ(g.device().openedUrls.size(), 1u) << "the notice's link opens the page about the game";
  EXPECT_THAT(g.device().openedUrls[0], ::testing::StartsWith("https://"));
  g.tap("Notice/Window/Close");
  EXPECT_FALSE(g.visible("Notice/Window"));
  readHomeHelp(g);
  for (const char* box : {"Room/FrontBoxes/BedBox", "Room/FrontBoxes/CabinetBox"}) EXPECT_TRUE(g.visible(box)) << box;
  back();
  for (const char* box : {"Room/BackBoxes/DeskBox", "Room/BackBoxes/BookBox", "Room/BackBoxes/LadderBox"})
    EXPECT_TRUE(g.visible(box)) << box;
  EXPECT_EQ(g.picture("Room/BackFurniture/Hatch"), "UI/Roomup/ladder(220x300)#0") << "the hatch is shut under its box";
  EXPECT_FALSE(g.require("Room/BackFurniture/Hatch").button()->interactable) << "the box blocks the ladder";
  EXPECT_EQ(g.touch("Room/BackFurniture/Books"), "Room/BackBoxes/BookBox") << "the box takes the shelf's touch";
  g.closeGameFor(1min);
  EXPECT_TRUE(g.visible("Title"));
  EXPECT_FALSE(g.visible("Notice/Window")) << "the notice comes once";
  g.back();
  EXPECT_FALSE(g.visible("Title")) << "the back key puts the title away";
}

TEST_F(UpperRoom, TheTitleAsksForATouchOrAClickInThePlayersLanguage) {
  struct Case {
    Pointer pointer;
    int language;
    const char* label;
  } cases[] = {
      {Pointer::Touch, 0, "UI/Upper/touch_start"},
      {Pointer::Mouse, 0, "UI/Upper/click_start"},
      {Pointer::Touch, 1, "UI/Upper/touch_start_ru"},
      {Pointer::Mouse, 1, "UI/Upper/click_start_ru"},
  };
  firstStart();
  for (auto c : cases) {
    g.stop();
    g.editStore([&](SettingsStore& s) { s.setInt("langfordata", c.language); });
    g.device().pointing = c.pointer;
    g.start();
    ASSERT_TRUE(g.visible("Title"));
    EXPECT_EQ(g.picture("Title/Label"), c.label);
  }
}

TEST_F(UpperRoom, ABoxTakesItsPriceAndOpensOnItsFurniture) {
  firstStart();
  // Exactly the bed's price, so the purse has to end at 0.
  restartWith([](SettingsStore& s) { setHearts(s, 10); });
  openBox("Room/FrontBoxes/BedBox/Touch");
  EXPECT_EQ(g.text("BoxDialog/Window/Price"), "10");
  EXPECT_EQ(g.text("BoxDialog/Window/Hearts"), "10");
  EXPECT_FALSE(g.visible("BoxDialog/Window/Need")) << "the bed needs no level";
  g.tap("BoxDialog/Window/Yes");
  EXPECT_FALSE(g.visible(kDialog));
  EXPECT_EQ(hearts(g), 0);
  // Opening the box stores 1 and brings the bed to level 1, which picks picture #1 of its sheet.
  EXPECT_EQ(g.store().getInt("bedbox"), 1);
  EXPECT_EQ(g.store().getInt("bedlv"), 1);
  EXPECT_FALSE(g.visible("Room/FrontBoxes/BedBox"));
  EXPECT_EQ(g.picture("Room/FrontFurniture/Bed"), "UI/Roomup/head_bed(400x260)#1");
  EXPECT_EQ(g.audio().log().back().clip, "Sound/SE/boxSound");

  // Nine hearts short of the cabinet's one: nothing is spent, the notice says why.
  openBox("Room/FrontBoxes/CabinetBox");
  g.tap("BoxDialog/Window/Yes");
  EXPECT_FALSE(g.visible(kDialog));
  EXPECT_TRUE(g.visible("Toasts/NotEnough"));
  // 10 is what the cabinet's box holds while it is closed; a refused purchase must leave it there.
  EXPECT_EQ(g.store().getInt("cabinetbox"), 10);
  EXPECT_EQ(g.audio().log().back().clip, "Sound/SE/cancleSound");
  // 2.4 seconds fall within the hold. The next second passes its end at 2.5 and the fade of 20
  // frames, half a second at 40 frames a second, so the notice is gone by about 3.0.
  g.advance(2.4);
  EXPECT_TRUE(g.visible("Toasts/NotEnough"));
  g.advance(1.0);
  EXPECT_FALSE(g.visible("Toasts/NotEnough")) << "held 2.5 s, then faded in 20 frames";

  // A level bought before the box was opened stays.
  restartWith([](SettingsStore& s) {
    setHearts(s, 5);
    s.setInt("cabinetlv", 3);
  });
  // The refused purchase left the box closed, so it can be opened now. Its price is 1, hence 4 of
  // the 5 hearts remain, and the stored level 3 picks picture #3 instead of dropping to 1.
  openBox("Room/FrontBoxes/CabinetBox");
  g.tap("BoxDialog/Window/Yes");
  EXPECT_EQ(g.store().getInt("cabinetlv"), 3);
  EXPECT_EQ(g.picture("Room/FrontFurniture/Cabinet"), "UI/Roomup/head_shelf(230x230)#3");
  EXPECT_EQ(hearts(g), 4);
}

// 50 hearts cover the price of 10 at both levels, so the level alone decides. At level 2 the
// dialog stays and No has to close it; at level 3 the purse drops to 40 and the hatch gets picture
// #1.
TEST_F(UpperRoom, TheLadderWaitsForLoveLevelThree) {
  firstStart();
  for (int level : {2, 3}) {
    restartWith([&](SettingsStore& s) {
      setHearts(s, 50);
      s.setInt("lovelv", level);
    });
    back();
    openBox("Room/BackBoxes/LadderBox");
    EXPECT_TRUE(g.visible("BoxDialog/Window/Need"));
    EXPECT_EQ(g.text("BoxDialog/Window/Need/Text"), "Needs love Lv. 3");
    EXPECT_EQ(g.picture("BoxDialog/Window/Need/Level"), "UI/Upper/level(100x100)#3");
    g.tap("BoxDialog/Window/Yes");
    if (level == 2) {
      EXPECT_TRUE(g.visible("Toasts/Ladder"));
      EXPECT_TRUE(g.visible(kDialog)) << "the dialog stays open";
      EXPECT_EQ(hearts(g), 50);
      EXPECT_EQ(g.store().getInt("ladderbox"), 0);
      g.tap("BoxDialog/Window/No");
    } else {
      EXPECT_EQ(hearts(g), 40);
      EXPECT_EQ(g.store().getInt("ladderbox"), 1);
      EXPECT_EQ(g.store().getInt("ladderlv"), 1);
      EXPECT_FALSE(g.visible("Room/BackBoxes/LadderBox"));
      EXPECT_EQ(g.picture("Room/BackFurniture/Hatch"), "UI/Roomup/ladder(220x300)#1");
      EXPECT_TRUE(g.require("Room/BackFurniture/Hatch").button()->interactable);
    }
  }
}

TEST_F(UpperRoom, TheRussianLadderLineNamesTheLevelItNeeds) {
  firstStart();
  restartWith([](SettingsStore& s) { s.setInt("langfordata", 1); });
  back();
  openBox("Room/BackBoxes/LadderBox");
  EXPECT_EQ(g.text("BoxDialog/Window/Need/Text"), "Требуется ур. 3");
  EXPECT_EQ(g.require("BoxDialog/Window/Need/Text").text()->font, Font::Second);
  g.tap("BoxDialog/Window/Yes");
  EXPECT_EQ(g.text("Toasts/Ladder/Text"), "Пока нельзя спуститься.");
}

// Stages are reached at 1, 5 and 9 opened boxes. The row {4, 1, 2} opens the fifth, so stage 1
// becomes 2 with a popup; the row {9, 3, 3} counts on to 10 but stays at stage 3 and shows
// nothing.
TEST_F(UpperRoom, EachBoxCountsOnceTowardsTheBoxesAchievement) {
  const struct {
    int countBefore, stageBefore, stage;
    bool popup;
  } cases[] = {
      {0, 0, 1, true},   // the first box: bronze
      {4, 1, 2, true},   // the fifth: silver
      {8, 2, 3, true},   // the ninth, cleared here: gold
      {9, 3, 3, false},  // gold is given once
  };
  firstStart();
  for (const auto& c : cases) {
    restartWith([&](SettingsStore& s) {
      setHearts(s, 1);
      // Closes the cabinet's box again so that it can be opened in all four rows; the 1 heart
      // given is exactly its price.
      s.setInt("cabinetbox", 10);
      s.setInt("countboxst", c.countBefore);
      s.setInt("boxst", c.stageBefore);
    });
    openBox("Room/FrontBoxes/CabinetBox");
    g.tap("BoxDialog/Window/Yes");
    EXPECT_EQ(g.store().getInt("countboxst"), c.countBefore + 1);
    EXPECT_EQ(g.store().getInt("boxst"), c.stage) << c.countBefore;
    EXPECT_EQ(g.visible("Popup/Panel"), c.popup) << c.countBefore;
  }
}

// Food 8 costs 10 hearts, gives 13 points and stamps the second card. With 9 hearts the order is
// refused as a whole: purse, card and delivery state must stay as they were, or a card would be
// stamped for food that was not paid for.
TEST_F(UpperRoom, FoodIsPaidInHeartsAndStampsItsCard) {
  firstStart();
  restartWith([](SettingsStore& s) { setHearts(s, 9); });
  order(8);
  EXPECT_TRUE(g.visible("Toasts/NotEnough"));
  EXPECT_EQ(hearts(g), 9);
  EXPECT_EQ(g.store().getInt("coupon2"), 0);
  EXPECT_EQ(g.store().getInt("beadal"), 0);
  EXPECT_EQ(g.text("Delivery/Menu2/Food8/Price"), "10") << "the menu shows the table's price";
  EXPECT_EQ(g.text("Delivery/Menu2/Food8/Points"), "+13");

  restartWith([](SettingsStore& s) {
    setHearts(s, 10);
    s.setInt("lovepoint", 5);
  });
  order(8);
  EXPECT_EQ(hearts(g), 0);
  EXPECT_EQ(g.store().getInt("lovepoint"), 18);
  EXPECT_EQ(g.store().getInt("coupon2"), 1);
  EXPECT_EQ(g.store().getInt("beadal"), 1);
  // This moment starts the hour's wait that the countdown and the delivery button below go by.
  EXPECT_EQ(g.store().getString("foodLastTime"), momentAgo(g, 0s));
  EXPECT_FALSE(g.visible(kDelivery)) << "every delivery window closes";
  EXPECT_TRUE(g.visible("Delivery/Illust"));
  EXPECT_EQ(g.audio().log().back().clip, "Sound/SE/foodSound");

  // A second order while this one is on its way: the notice with the wait.
  g.tap("Delivery/Illust/Touch");
  g.tap("Canvas/RoomBar/Delivery");
  EXPECT_FALSE(g.visible(kDelivery));
  EXPECT_TRUE(g.visible("Toasts/DeliveryNotYet"));
  EXPECT_TRUE(g.visible("UpperClockTime/DeliveryTime"));
  EXPECT_EQ(g.text("UpperClockTime/DeliveryTime"), "59:59");
  g.advance(3.5);
  EXPECT_FALSE(g.visible("UpperClockTime/DeliveryTime")) << "the wait goes with its notice";
  g.advance(60 * 60);
  g.tap("Canvas/RoomBar/Delivery");
  EXPECT_TRUE(g.visible(kDelivery)) << "an hour later the window opens again";
}

TEST_F(UpperRoom, ConfirmingDoesNothingUntilAFoodOfTheOpenMenuIsChosen) {
  firstStart();
  // More than enough for food 2, which costs 6, so an unchanged purse shows that the order was
  // refused and not that the hearts ran out.
  restartWith([](SettingsStore& s) { setHearts(s, 30); });
  g.tap("Canvas/RoomBar/Delivery");
  g.tap("Delivery/Window/Menu1");
  room().BuyFood(6);  // not on this menu: a player cannot reach it, a damaged binding could
  // With no food of this menu chosen, asking for the confirmation must leave it closed, and saying
  // yes without it must spend nothing.
  room().OpenBeadalYN();
  EXPECT_FALSE(g.visible("Delivery/Confirm"));
  room().BuyFoodYes();
  EXPECT_EQ(hearts(g), 30);
  EXPECT_EQ(g.store().getInt("beadal"), 0);
  g.tap("Delivery/Menu1/Food2");
  EXPECT_TRUE(g.visible("Delivery/Confirm"));
  EXPECT_EQ(g.picture("Delivery/Confirm/Food"), "UI/Delivery/food(150x150)#1");
  EXPECT_EQ(g.picture("Delivery/Confirm/Tray"), "UI/Delivery/frame(300x300)#0");
  g.tap("Delivery/Confirm/No");
  g.tap("Delivery/Menu1/Back");
  g.tap("Delivery/Window/Menu2");
  room().BuyFoodYes();  // the choice went with the menu it was made on
  EXPECT_EQ(hearts(g), 30);
}

TEST_F(UpperRoom, ElevenOrdersFillTheCardAndAFullCardGivesOneFreeDelivery) {
  firstStart();
  restartWith([](SettingsStore& s) { setHearts(s, 200); });
  // Foods 1 to 4 cost 4, 6, 7 and 8 hearts. Eleven orders go round them twice and then through 1,
  // 2 and 3: 2 * 25 + 17 = 67 hearts, which leaves 133. deliveryArrived after each order lifts the
  // hour's wait, or the next one would get the notice.
  for (int i = 0; i < 11; ++i) {
    order(1 + i % 4);
    deliveryArrived();
  }
  EXPECT_EQ(g.store().getInt("coupon1"), 11);
  EXPECT_EQ(hearts(g), 200 - 2 * (4 + 6 + 7 + 8) - (4 + 6 + 7));
  g.tap("Canvas/RoomBar/Delivery");
  // The card has ten stamps, numbered 0 to 9; the eleventh order shows as the complete mark and
  // the free delivery.
  for (int k = 0; k < 10; ++k) EXPECT_TRUE(g.visible("Delivery/Window/Card1/Stamp" + std::to_string(k))) << k;
  EXPECT_TRUE(g.visible("Delivery/Window/Card1/Complete"));
  EXPECT_TRUE(g.visible("Delivery/Window/Card1/Free"));
  EXPECT_FALSE(g.visible("Delivery/Window/Card2/Free")) << "an empty card gives nothing";
  g.tap("Delivery/Window/Card2");
  EXPECT_TRUE(g.visible("Toasts/CannotCheck")) << "and cannot be checked yet";
  EXPECT_FALSE(g.require("Delivery/Window/Card1").button()->interactable);

  // Read after the eleven paid orders, which have added points of their own, so the 3 below are
  // those of the free food.
  const int heartsBefore = hearts(g);
  const int points = g.store().getInt("lovepoint");
  g.tap("Delivery/Window/Card1/Free");
  EXPECT_TRUE(g.visible("Delivery/Free"));
  EXPECT_EQ(g.picture("Delivery/Free/Food"), "UI/Delivery/free_food(260x200)#0");
  g.tap("Delivery/Free/Yes");
  EXPECT_EQ(g.store().getInt("coupon1"), 0);
  EXPECT_EQ(hearts(g), heartsBefore);
  EXPECT_EQ(g.store().getInt("lovepoint"), points + 3);
  EXPECT_EQ(g.store().getInt("beadal"), 1);
  EXPECT_TRUE(g.visible("Delivery/Illust"));
  deliveryArrived();
  g.tap("Canvas/RoomBar/Delivery");
  EXPECT_FALSE(g.visible("Delivery/Window/Card1/Stamp0")) << "the card starts again";
  EXPECT_FALSE(g.visible("Delivery/Window/Card1/Complete"));
}

TEST_F(UpperRoom, TheDishIsWashedForTwentyColdRain) {
  firstStart();
  // Four hearts are exactly the price of food 1. The dish is looked for once the delivery's
  // picture is put away, and washing it pays in cold rain, not in hearts.
  restartWith([](SettingsStore& s) { setHearts(s, 4); });
  order(1);
  g.tap("Delivery/Illust/Touch");
  EXPECT_FALSE(g.visible("Delivery/Illust"));
  ASSERT_TRUE(g.visible("Room/Dish"));
  const int rain = coldRain(g);
  g.tap("Room/Dish");
  EXPECT_FALSE(g.visible("Room/Dish"));
  EXPECT_EQ(coldRain(g), rain + 20);
  EXPECT_EQ(g.picture("Effects/RainFade"), "UI/Effect/dish") << "the effect shows the washed dish";
  back();
  EXPECT_FALSE(g.visible("Room/Dish"));
}

// Night runs from 18:00 inclusive to 06:00 exclusive in local time. 14:59Z plus three hours is
// 17:59 and still day, 15:00Z is 18:00 and night; 02:59Z is 05:59 and night, 03:00Z is 06:00 and
// day.
TEST_F(UpperRoom, NightFallsAtSixAndEndsAtSixLocalTime) {
  const struct {
    const char* utc;
    int night;
  } cases[] = {{"2026-03-07T14:59:00Z", 0}, {"2026-03-07T15:00:00Z", 1},
               {"2026-03-07T02:59:00Z", 1}, {"2026-03-07T03:00:00Z", 0}};
  for (const auto& c : cases) {
    HeadlessOptions o = sceneOptions("Main");
    o.start = moment::parseIso(c.utc);
    o.utcOffset = 3h;  // 17:59, 18:00, 05:59, 06:00 where the player is
    // Start time and offset are options given when a game is made, so every row makes its own. The
    // name hides the fixture's room() inside this test.
    HeadlessGame room(o);
    room.start();
    EXPECT_EQ(room.visible("Room/Night"), c.night == 1) << c.utc;
    EXPECT_EQ(room.visible("Room/FrontWall/Outside/Night"), c.night == 1) << c.utc;
    EXPECT_EQ(room.store().getInt("dayday"), c.night) << c.utc;
  }
  // A room left open over dusk follows the clock.
  HeadlessOptions o = sceneOptions("Main");
  o.start = moment::parseIso("2026-03-07T14:59:30Z");
  o.utcOffset = 3h;
  HeadlessGame room(o);
  room.start();
  EXPECT_FALSE(room.visible("Room/Night"));
  // From 17:59:30, 31 seconds lead to 18:00:01, just past dusk.
  room.advance(31);
  EXPECT_TRUE(room.visible("Room/Night"));
}

// outorhome remembers the outing, while outtrip is put back to 0 when the room opens. The prompt
// depends on outorhome: Yes stores the area in outtrip again, and No clears outorhome so that the
// next start asks nothing.
TEST_F(UpperRoom, AnOutingLeftUnfinishedOffersToGoBack) {
  firstStart();
  for (int area : {1, 2}) {
    restartWith([&](SettingsStore& s) {
      setHearts(s, 7);
      s.setInt("outorhome", area);
      s.setInt("outtrip", area);
      s.setInt("langfordata", area == 2 ? 1 : 0);
    });
    ASSERT_TRUE(g.visible("OutAgain/Window"));
    EXPECT_EQ(g.picture("OutAgain/Window/Frame"), area == 2 ? "UI/Upper/again_city_ru" : "UI/Upper/again_park");
    EXPECT_EQ(g.store().getInt("outtrip"), 0) << "the room starts at home";
  }
  // The loop ended with area 2, so this Yes leads to the city and outtrip becomes 2.
  g.tap("OutAgain/Window/Yes");
  EXPECT_EQ(g.store().getInt("outtrip"), 2);
  EXPECT_EQ(g.store().getInt("place"), 1);
  EXPECT_EQ(g.store().getInt("front"), 1);
  EXPECT_EQ(g.store().getInt("bouttime"), 14);
  EXPECT_EQ(g.store().getString("outLastTime"), momentAgo(g, 0s));
  EXPECT_EQ(hearts(g), 7) << "going back costs nothing";
  g.frames(2);
  EXPECT_EQ(g.sceneName(), "SubLoadOut");

  // Declined: the outing is over.
  g.stop();
  g.editStore([](SettingsStore& s) {
    s.setInt("outorhome", 1);
    s.setInt("langfordata", 0);
  });
  g.start();
  enterRoom(g);
  g.tap("OutAgain/Window/No");
  EXPECT_FALSE(g.visible("OutAgain/Window"));
  EXPECT_EQ(g.store().getInt("outorhome"), 0);
  EXPECT_EQ(g.store().getInt("outtrip"), 0);
  g.closeGameFor(1min);
  EXPECT_FALSE(g.visible("OutAgain/Window"));
}

// Two lines want the same balloon. The talk has typed for about 0.2 seconds when the view is
// turned and the shelf touched; if its typing went on, characters of both lines would end up
// mixed. The 8 seconds give the second line time to finish.
TEST_F(UpperRoom, AFurnitureTouchWhileATalkTypesReplacesTheLine) {
  firstStart();
  restartWith([](SettingsStore& s) {
    s.setInt("booklv", 3);
    s.setInt("bookbox", 1);
  });
  g.tap("Canvas/TalkButton");
  g.advance(0.2);
  back();
  g.tap("Room/BackFurniture/Books");
  g.advance(8);
  const std::string line = g.text("Canvas/TalkBalloon/Text");
  EXPECT_FALSE(line.empty());
  EXPECT_EQ(line.find('/'), std::string::npos);
  // The book's line at level 3 (column book2), and nothing of the talk's.
  const CsvTable book = CSVReader::Read(g.resources(), "Talk/talk_book");
  EXPECT_EQ(line, typed(book.text(1, "book2")));
  EXPECT_TRUE(g.visible("Canvas/TalkButton"));
}

// The two pets get their colours in different ways: the marimo's number picks a picture of its
// sheet, here #2, while the rabbit's is a tint from the rules' table laid on its image. Each line
// is compared 8 seconds after the touch, when it has been typed to the end.
TEST_F(UpperRoom, ThePetsAndTheWallTalkAndThePetsWearTheirColours) {
  firstStart();
  restartWith([](SettingsStore& s) {
    s.setInt("setmarimo", 1);
    s.setInt("setmarimocolor", 2);
    s.setInt("setrabbit", 1);
    s.setInt("setrabbitcolor", 1);
  });
  EXPECT_EQ(g.picture("Room/FrontFurniture/Marimo"), "UI/Roomup/marimo(90x104)#2");
  const TintInfo* brown = rules().petColour("rabbit", 1);
  ASSERT_NE(brown, nullptr);
  EXPECT_EQ(g.require("Room/FrontFurniture/Rabbit").image()->color, (Color{brown->r, brown->g, brown->b, 1}));
  const CsvTable pets = CSVReader::Read(g.resources(), "Talk/talk_pet");
  g.tap("Room/FrontFurniture/Rabbit");
  g.advance(8);
  EXPECT_EQ(g.text("Canvas/TalkBalloon/Text"), typed(pets.text(0, "rabbit")));
  g.tap("Room/FrontFurniture/Marimo");
  g.advance(8);
  EXPECT_EQ(g.text("Canvas/TalkBalloon/Text"), typed(pets.text(1, "marimo")));
  const CsvTable wall = CSVReader::Read(g.resources(), "Talk/talk_wall");
  g.tap("Room/FrontWall/Touch");
  g.advance(8);
  EXPECT_EQ(g.text("Canvas/TalkBalloon/Text"), typed(wall.text(1, "wall0")));
}

TEST_F(UpperRoom, TreasuresStayFoundAndTheSixthPutsTheMapOnTheWall) {
  const std::string window = "GMtag/Menu/Dialogs/Treasures";
  firstStart();
  g.tap("Room/FrontFurniture/Treasure0");
  EXPECT_EQ(g.store().getInt("gettre0"), 1);
  EXPECT_FALSE(g.visible("Room/FrontFurniture/Treasure0"));
  EXPECT_TRUE(g.visible(window)) << "the menu shows what was found";
  EXPECT_TRUE(g.visible(window + "/T0"));
  g.tap(window + "/Close");
  back();
  g.tap("Room/BackFurniture/Treasure1");
  EXPECT_EQ(g.store().getInt("gettre1"), 1);
  g.tap(window + "/Close");
  awayFor(1min);
  // activeSelf asks about the object itself. visible would be false for the two objects of the
  // back view whatever their state, because the room has just opened on the front.
  EXPECT_FALSE(g.require("Room/FrontFurniture/Treasure0").activeSelf());
  EXPECT_FALSE(g.require("Room/BackFurniture/Treasure1").activeSelf());
  EXPECT_FALSE(g.require("Room/BackFurniture/Map").activeSelf());

  // The sixth found here: the map goes up at once.
  restartWith([](SettingsStore& s) {
    // gettre0 is still 1 from the first part. With 2 to 5 set and 1 cleared, five are found, and
    // the touch of Treasure1 makes six.
    s.setInt("gettre1", 0);
    for (const char* k : {"gettre2", "gettre3", "gettre4", "gettre5"}) s.setInt(k, 1);
  });
  back();
  g.tap("Room/BackFurniture/Treasure1");
  EXPECT_TRUE(g.visible(window + "/Done"));
  EXPECT_EQ(g.store().getInt("putmap"), 1);
  EXPECT_EQ(g.store().getInt("setputmap"), 1);
  g.tap(window + "/Close");
  ASSERT_TRUE(g.visible("Room/BackFurniture/Map"));
  g.tap("Room/BackFurniture/Map");
  EXPECT_TRUE(g.visible("MapWindow/Window"));
  g.back();
  EXPECT_FALSE(g.visible("MapWindow/Window"));
}

TEST_F(UpperRoom, TheStickersButtonOpensTheInformationCardOverTheTalk) {
  firstStart();
  g.tap("Canvas/TalkButton");
  ASSERT_TRUE(g.visible("Canvas/TalkBalloon"));
  // The button does two things: it hides the balloon of the running talk, and it opens the card
  // already on its way to the sticker side, which half a second is enough to reach.
  g.tap("Canvas/RoomBar/Stickers");
  EXPECT_TRUE(g.visible("GMtag/Menu/Windows/Info"));
  EXPECT_FALSE(g.visible("Canvas/TalkBalloon")) << "the balloon makes way for the card";
  g.advance(0.5);
  EXPECT_TRUE(g.visible("GMtag/Menu/Windows/Info/Card/InfoCard/Back/Sheet")) << "turned to the stickers at once";
  g.back();
  g.advance(0.1);
  EXPECT_FALSE(g.visible("GMtag/Menu/Windows/Info"));
}

// The spider and the star pay 5 cold and 3 hot rain each. The amounts are measured from before the
// first touch, so after the star they stand at 10 and 6.
TEST_F(UpperRoom, TheSpiderAndTheStarPayAndGoAway) {
  firstStart();
  restartWith([&](SettingsStore& s) {
    s.setInt("front", 2);
    sleeping(s, g.clock().nowUtc());
  });
  back();
  // Taken after the restart, so that it is the controller of the room now running. Setting its
  // fields brings both visitors without waiting for them to turn up, and the second that follows
  // lets the clock show them.
  MainTime& clock = *g.game().findController<MainTime>();
  clock.randSpider_i = 1;
  clock.randStar_i = 1;
  clock.starX = 2;
  g.advance(1);
  ASSERT_TRUE(g.visible("Room/BackWall/Spider"));
  ASSERT_TRUE(g.visible("UpperClock/Star"));
  const int cold = coldRain(g), hot = hotRain(g);
  g.tap("Room/BackWall/Spider");
  EXPECT_EQ(clock.randSpider_i, 0);
  EXPECT_FALSE(g.visible("Room/BackWall/Spider"));
  EXPECT_EQ(coldRain(g), cold + 5);
  EXPECT_EQ(hotRain(g), hot + 3);
  // Going away means being moved out to x = -18 as well as hidden. The spider's place is a local
  // one in pixels and is converted first; the star's is read in world units.
  EXPECT_FLOAT_EQ(camera::pixelsToWorld(g.require("Room/BackWall/Spider").localPosition()).x, -18);
  g.tap("UpperClock/Star");
  EXPECT_EQ(clock.randStar_i, 0);
  EXPECT_FALSE(g.visible("UpperClock/Star"));
  EXPECT_EQ(coldRain(g), cold + 10);
  EXPECT_EQ(hotRain(g), hot + 6);
  EXPECT_FLOAT_EQ(g.require("UpperClock/Star").worldPosition().x, -18);
}

TEST_F(UpperRoom, TheBackKeyClosesTheRoomsWindows) {
  firstStart();
  restartWith([](SettingsStore& s) { setHearts(s, 20); });
  g.tap("Canvas/RoomBar/Delivery");
  g.tap("Delivery/Window/Menu1");
  g.tap("Delivery/Menu1/Food1");
  ASSERT_TRUE(g.visible("Delivery/Confirm"));
  EXPECT_THAT(g.touch("Canvas/TalkButton"), ::testing::StartsWith("Delivery/Confirm/"))
      << "a window keeps the room out of reach";
  // One press closes the confirmation, the menu and the delivery window together, and nothing is
  // ordered: the 20 hearts stay.
  g.back();
  for (const char* w : {"Delivery/Confirm", "Delivery/Menu1", kDelivery}) EXPECT_FALSE(g.visible(w)) << w;
  EXPECT_EQ(hearts(g), 20);
  EXPECT_FALSE(g.visible("Canvas/QuitBalloon")) << "the back key went to the windows";
  openBox("Room/FrontBoxes/CabinetBox");
  g.back();
  EXPECT_FALSE(g.visible(kDialog));
  EXPECT_EQ(g.store().getInt("cabinetbox"), 10);
}

// Every stored look of the furniture shows as stored, whoever stored it.
TEST_F(UpperRoom, TheFurnitureShowsItsStoredLevelsAndColours) {
  // An empty picture demands that the object be switched off. That covers pairs such as Books and
  // FullBookcase, where one takes the other's place.
  struct Look {
    const char* what;
    std::function<void(SettingsStore&)> store;
    std::vector<std::pair<const char*, const char*>> pictures;  // object, picture ("" hidden)
  };
  const std::vector<Look> looks = {
      {"book level 14", [](SettingsStore& s) { s.setInt("booklv", 14); },
       {{"Room/BackFurniture/Books", "UI/Roomup/back_book(210x150)#14"}, {"Room/BackFurniture/FullBookcase", ""}}},
      {"book level 15", [](SettingsStore& s) { s.setInt("booklv", 15); },
       {{"Room/BackFurniture/Books", ""}, {"Room/BackFurniture/FullBookcase", "UI/Roomup/full_book(270x166)#0"}}},
      {"the bookcase painted", [](SettingsStore& s) {
         // The painted looks set three values together: the level of the piece, the paint as owned
         // and the number of the chosen colour.
         s.setInt("booklv", 15);
         s.setInt("shoppalette6", 1);
         s.setInt("setbookpalette", 5);
       }, {{"Room/BackFurniture/FullBookcase", "UI/Roomup/full_book(270x166)#5"}}},
      {"the old bed", [](SettingsStore& s) { s.setInt("bedmaxlv", 1); },
       {{"Room/FrontFurniture/Bed", ""}, {"Room/FrontFurniture/BigBed", "UI/Roomup/big_bed(420x300)#0"}}},
      {"the complete bed painted", [](SettingsStore& s) {
         s.setInt("bedmaxlv", 2);
         s.setInt("shoppalette7", 1);
         s.setInt("setbedpalette", 4);
       }, {{"Room/FrontFurniture/BigBed", "UI/Roomup/big_bed_colour(420x300)#4"}}},
      {"the desk painted", [](SettingsStore& s) {
         s.setInt("desklv", 6);
         s.setInt("shoppalette8", 1);
         s.setInt("setdeskpalette", 2);
       }, {{"Room/BackFurniture/Desk", "UI/Roomup/desk_colour(240x240)#2"}}},
      {"the wall at level 2", [](SettingsStore& s) { s.setInt("walllv", 2); },
       {{"Room/FrontWall/Wall", "UI/Roomup/head_wall02"}, {"Room/BackWall/Wall", "UI/Roomup/back_wall02"}}},
      {"the sea wall", [](SettingsStore& s) {
         s.setInt("walllv", 3);
         s.setInt("shoppalette9", 1);
         s.setInt("setwallpalette", 5);
       }, {{"Room/FrontWall/Wall", "UI/Roomup/sea_wall1"}, {"Room/BackWall/Wall", "UI/Roomup/sea_wall2"}}},
      {"the rug put away", [](SettingsStore& s) { s.setInt("putrug", 0); },
       {{"Room/FrontFurniture/Rug", ""}, {"Room/BackFurniture/Rug", ""}}},
      {"the forest rug", [](SettingsStore& s) {
         // A colour's number need not be its picture's: the rug's colour 4 shows picture #1 of the
         // sheet, and colour 1 further down shows #0 under a tint.
         s.setInt("ruglv", 3);
         s.setInt("shoppalette_rug", 1);
         s.setInt("setrugpalette", 4);
       }, {{"Room/FrontFurniture/Rug", "UI/Roomup/rug_colour(300x110)#1"}, {"Room/BackFurniture/Rug", "UI/Roomup/rug_colour(300x110)#1"}}},
      {"scarf, hat and map", [](SettingsStore& s) {
         s.setInt("putwinterc", 1);
         s.setInt("putsummerhat", 1);
         s.setInt("putmap", 1);
       }, {{"Room/FrontFurniture/Scarf", "UI/Roomup/scarf"}, {"Room/FrontFurniture/Hat", "UI/Roomup/summer_hat"},
           {"Room/BackFurniture/Map", "UI/Roomup/map"}}},
  };
  firstStart();
  for (const auto& look : looks) {
    restartWith([&](SettingsStore& s) {
      // These defaults come before look.store so that a look can overrule them, as the rug put
      // away does with putrug. Everything else carries over from the look before, so a new entry
      // has to set each value an earlier one may have left in its way.
      s.setInt("bookbox", 1);
      s.setInt("putrug", 1);
      look.store(s);
    });
    for (const auto& [path, picture] : look.pictures) {
      GameObject& o = g.require(path);
      // The path tells the view: "/Back" in it means the object is seen after a turn, and the
      // second toggle brings the front back for the next path.
      const bool front = std::string(path).find("/Back") == std::string::npos;
      if (!front) g.tap("GMtag/Menu/TopBar/ViewToggle");
      if (*picture) {
        EXPECT_TRUE(g.visible(path)) << look.what << ": " << path;
        EXPECT_EQ(g.picture(path), picture) << look.what;
      } else {
        // activeSelf and not visible: a hidden parent would make visible false as well, and the
        // check would prove nothing about the object.
        EXPECT_FALSE(o.activeSelf()) << look.what << ": " << path;
      }
      if (!front) g.tap("GMtag/Menu/TopBar/ViewToggle");
    }
  }
  // A tinted colour: the rug's white picture under the table's tint.
  restartWith([](SettingsStore& s) {
    s.setInt("ruglv", 3);
    s.setInt("shoppalette100", 1);
    s.setInt("setrugpalette", 1);
  });
  EXPECT_EQ(g.store().getInt("shoppalette_rug"), 1) << "a colour owned at the top level opens the paint can";
  EXPECT_EQ(g.store().getInt("reformshop"), 1);
  const TintInfo* blue = rules().furnitureTint("rug", 1);
  EXPECT_EQ(g.picture("Room/FrontFurniture/Rug"), "UI/Roomup/rug_colour(300x110)#0");
  EXPECT_EQ(g.require("Room/FrontFurniture/Rug").image()->color, (Color{blue->r, blue->g, blue->b, 1}));
  restartWith([](SettingsStore& s) {
    s.setInt("cabinetlv", 5);
    s.setInt("shoppalette110", 1);
  });
  EXPECT_EQ(g.store().getInt("shoppalette_cab"), 0) << "below the top level the can stays shut";
}

// What a damaged save or one from a later version holds picks the nearest
// entry that exists, says so in the log, and reads past no end.
TEST_F(UpperRoom, StoredNumbersOutOfRangeShowTheNearestEntry) {
  firstStart();
  // Capturing starts before the restart and ends after it, because the messages come while the
  // room opens and reads the save.
  testing::internal::CaptureStderr();
  restartWith([](SettingsStore& s) {
    // Wrong numbers end at the near end of their range: 99 shows the desk's picture #6, -4 the
    // cabinet's #0, 12 the marimo's #3. bedmaxlv 5 becomes index 4 and shows #1. The wall's paint
    // is owned, so colour -2 counts there and not the level 7.
    s.setInt("desklv", 99);
    s.setInt("cabinetlv", -4);
    s.setInt("walllv", 7);
    s.setInt("setmarimocolor", 12);
    s.setInt("setmarimo", 1);
    s.setInt("coupon1", 40);
    s.setInt("bedmaxlv", 5);
    s.setInt("shoppalette9", 1);
    s.setInt("setwallpalette", -2);
  });
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(g.picture("Room/FrontFurniture/Cabinet"), "UI/Roomup/head_shelf(230x230)#0");
  EXPECT_EQ(g.picture("Room/FrontFurniture/Marimo"), "UI/Roomup/marimo(90x104)#3");
  EXPECT_EQ(g.picture("Room/FrontFurniture/BigBed"), "UI/Roomup/big_bed(420x300)#1");
  EXPECT_EQ(g.picture("Room/FrontWall/Wall"), "UI/Roomup/head_wallre_01");
  back();
  EXPECT_EQ(g.picture("Room/BackFurniture/Desk"), "UI/Roomup/back_desk(240x240)#6");
  // The log names the value used as the index, hence "bedmaxlv - 1 is 4" for a stored 5.
  for (const char* what : {"desklv is 99", "cabinetlv is -4", "setmarimocolor is 12", "bedmaxlv - 1 is 4"})
    EXPECT_THAT(log, HasSubstr(what));
  g.store().setInt("beadal", 0);
  g.tap("Canvas/RoomBar/Delivery");
  EXPECT_TRUE(g.visible("Delivery/Window/Card1/Stamp9"));
  EXPECT_TRUE(g.visible("Delivery/Window/Card1/Complete"));

  // A wall level beyond the top one shows the top wall.
  restartWith([](SettingsStore& s) {
    // With the paint no longer owned, the wall goes by its level again, and 7 shows the picture of
    // level 3.
    s.setInt("shoppalette9", 0);
    s.setInt("walllv", 7);
  });
  EXPECT_EQ(g.picture("Room/FrontWall/Wall"), "UI/Roomup/head_wall03");
}

}  // namespace
}  // namespace ll::test
