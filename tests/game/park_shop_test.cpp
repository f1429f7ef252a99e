// The park shop as a player meets it at the market: the sellers' and the
// stalls' panels, each purchase one tap of the confirmation's yes, which
// reads the purse and the requirements again then.
#include <set>

#include "_Script/ParkShop.h"
#include "park_fixture.h"

namespace ll::test {
namespace {

const std::string kShop = "ParkShop/";
const std::string kRows = "ParkShop/Window/Card/List/Rows";

class ParkShopTest : public ::testing::Test {
 protected:
  // Arrives at the park's market (its back view) as from home, with the
  // store as `edit` leaves it.
  void arrive(const std::function<void(SettingsStore&)>& edit, int hourUtc = 10, std::uint64_t seed = 1) {
    game = std::make_unique<HeadlessGame>(parkOptions(hourUtc, seed));
    game->editStore([&](SettingsStore& s) {
      returningToThePark(s);
      if (edit) edit(s);
    });
    game->start();
    game->advance(1.2);
    ASSERT_EQ(game->sceneName(), "park");
    game->tap(kParkViewToggle);
    game->frames(1);
  }
  // Back from the forest, on the first visit whose draw brought `who`.
  void arriveWithSeller(const std::string& who, const std::function<void(SettingsStore&)>& edit) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      arrive(
          [&](SettingsStore& s) {
            s.setInt("parkgock", 1);
            if (edit) edit(s);
          },
          10, seed);
      if (game->visible(kBack + who)) return;
    }
    FAIL() << "no " << who << " came in forty visits";
  }
  HeadlessGame& g() { return *game; }
  // The shown list's rows, from the top.
  std::vector<GameObject*> rows() {
    std::vector<GameObject*> out;
    for (const auto& c : g().require(kRows).children())
      if (!c->destroyed()) out.push_back(c.get());
    return out;
  }
  std::string rowPath(size_t i) { return rows().at(i)->path(); }
  bool buyable(size_t i) { return g().visible(rowPath(i) + "/Buy"); }
  void buy(int row) {
    g().tapOperation("ParkShop.choose(" + std::to_string(row) + ")");
    ASSERT_TRUE(g().visible(kShop + "Confirm"));
    g().tap(kShop + "Confirm/Yes");
  }
  bool refused() { return g().visible("OutingToasts/NotEnough"); }
  int clovers() { return cur(g(), "cv"); }
  std::unique_ptr<HeadlessGame> game;
};

// ---------------------------------------------------------------- paintings

// Owned special and movie paintings are never offered again, whatever the
// draw: with three of four owned the fourth is the offer on every visit,
// and with all four the slot is sold out at once.
TEST_F(ParkShopTest, OwnedPaintingsAreNeverOfferedAgain) {
  auto owned = [](SettingsStore& s) {
    for (int i : {0, 1, 3}) s.setInt("paintp" + std::to_string(i), 1);
    for (int i : {0, 1, 2, 3}) s.setInt("paintm" + std::to_string(i), 1);
  };
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    arrive(owned, 10, seed);
    auto* shop = g().game().findController<ParkShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->special_i, 2) << "seed " << seed;
    EXPECT_EQ(shop->movie_i, 9) << "seed " << seed;
  }
  arriveWithSeller("PaintSeller", [&](SettingsStore& s) {
    owned(s);
    s.setInt(kCode + "cv", 30);
  });
  g().tap(kBack + "PaintSeller");
  ASSERT_TRUE(g().visible(kShop + "Window"));
  EXPECT_EQ(g().picture(rowPath(0) + "/Picture"), "UI/ParkShop/paintings_special(140x112)#2");
  EXPECT_FALSE(buyable(1)) << "the movie slot is sold out";
  EXPECT_TRUE(g().visible(rowPath(1) + "/SoldOut"));
  buy(0);
  EXPECT_EQ(g().store().getInt("paintp2"), 1);
  EXPECT_EQ(g().store().getInt("paintinroom"), 1);
  EXPECT_EQ(clovers(), 15);
  EXPECT_TRUE(g().visible(rowPath(0) + "/JustSold"));
}

// Story paintings are sold in order at 4, 8 ... 40 clovers: the tenth costs
// 40 and after it the slot stays sold out. Short of the price the
// confirmation stays open and nothing is taken.
TEST_F(ParkShopTest, TheTenthStoryPaintingCostsFortyAndIsTheLast) {
  arriveWithSeller("PaintSeller", [](SettingsStore& s) {
    s.setInt("paints", 9);
    s.setInt("pra", 40);
    s.setInt(kCode + "cv", 39);
  });
  g().tap(kBack + "PaintSeller");
  EXPECT_EQ(g().text(rowPath(2) + "/Clover/Price"), "40");
  buy(2);
  EXPECT_TRUE(refused());
  EXPECT_TRUE(g().visible(kShop + "Confirm")) << "short of clovers, the confirmation stays";
  EXPECT_EQ(g().store().getInt("paints"), 9);
  EXPECT_EQ(clovers(), 39);
  // One more clover found, and yes again: the purse is read at the yes.
  g().store().setInt(kCode + "cv", 40);
  g().tap(kShop + "Confirm/Yes");
  EXPECT_EQ(clovers(), 0);
  EXPECT_EQ(g().store().getInt("paints"), 10);
  EXPECT_EQ(g().store().getInt("pra"), 44);
  EXPECT_FALSE(g().visible(kShop + "Confirm"));
  EXPECT_TRUE(g().visible(rowPath(2) + "/JustSold"));
  // The next visit: all ten owned.
  arriveWithSeller("PaintSeller", [](SettingsStore& s) {
    s.setInt("paints", 10);
    s.setInt(kCode + "cv", 99);
  });
  g().tap(kBack + "PaintSeller");
  EXPECT_TRUE(g().visible(rowPath(2) + "/SoldOut"));
  EXPECT_FALSE(buyable(2));
}

// ---------------------------------------------------------------- pets

// The pets' requirements and prices, checked by the yes itself: the marimo
// needs the desk at 5 (which only the city sells) and 10 clovers.
TEST_F(ParkShopTest, APetIsAdoptedOnlyWithItsHomeAndItsPrice) {
  struct Case {
    const char* what;
    int row;
    int clovers;
    std::function<void(SettingsStore&)> home;
    bool adopted;
  };
  const std::vector<Case> cases = {
      {"the marimo with 9 clovers", 0, 9, [](SettingsStore& s) { s.setInt("desklv", 5); }, false},
      {"the marimo with 10 clovers", 0, 10, [](SettingsStore& s) { s.setInt("desklv", 5); }, true},
      {"the marimo with the desk at 4", 0, 10, [](SettingsStore& s) { s.setInt("desklv", 4); }, false},
      {"the rabbit without the clean duvet", 1, 20, [](SettingsStore& s) { s.setInt("bedlv", 4); }, false},
      {"the rabbit with it", 1, 20, [](SettingsStore& s) { s.setInt("bedlv", 5); }, true},
      {"the turtle, which needs nothing", 2, 10, [](SettingsStore&) {}, true},
      {"the goldfish without the purifier", 3, 15, [](SettingsStore&) {}, false},
      {"the goldfish with it", 3, 15, [](SettingsStore& s) { s.setInt("waterpurifiershop", 2); }, true},
      {"the turtle again", 2, 10, [](SettingsStore& s) { s.setInt("tutle", 1); }, false},
  };
  const char* keys[] = {"marimo", "rabbit", "tutle", "goldfish"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    arriveWithSeller("PetSeller", [&](SettingsStore& s) {
      s.setInt(kCode + "cv", c.clovers);
      c.home(s);
    });
    ASSERT_TRUE(g().visible(kBack + "PetSeller"));
    g().tap(kBack + "PetSeller");
    const bool before = g().store().getInt(keys[c.row]) == 1;
    if (before) {
      EXPECT_FALSE(buyable(size_t(c.row)));
      EXPECT_TRUE(g().visible(rowPath(size_t(c.row)) + "/SoldOut")) << "an owned pet shows as adopted";
      EXPECT_EQ(g().text(rowPath(size_t(c.row)) + "/SoldOut/Text"), "Adopted");
      continue;
    }
    buy(c.row);
    EXPECT_FALSE(g().visible(kShop + "Confirm")) << "the confirmation closes in every case";
    const std::string key = keys[c.row];
    EXPECT_EQ(g().store().getInt(key), c.adopted ? 1 : 0);
    EXPECT_EQ(g().store().getInt("set" + key), c.adopted ? 1 : 0);
    EXPECT_EQ(g().store().getInt("shopfpethotel"), c.adopted ? 1 : 0);
    EXPECT_EQ(clovers(), c.adopted ? 0 : c.clovers);
    EXPECT_EQ(refused(), !c.adopted);
  }
}

// The colour rows run marimo, turtle, goldfish, rabbit, though the pets run
// marimo, rabbit, turtle, goldfish: each row colours its own pet, the rows of
// a pet not adopted stay covered, and the last row group (the rabbit's)
// wraps round to the second pet.
TEST_F(ParkShopTest, EachPetColourRowColoursItsOwnPet) {
  arriveWithSeller("PetSeller", [](SettingsStore& s) {
    s.setInt("rabbit", 1);
    s.setInt("tutle", 1);
    s.setInt(kCode + "cv", 100);
  });
  g().tap(kBack + "PetSeller");
  g().tap(kShop + "Window/Card/PetTabs/Colours");
  ASSERT_EQ(rows().size(), 12u);
  for (size_t i : {0u, 1u, 2u, 6u, 7u, 8u}) EXPECT_TRUE(g().visible(rowPath(i) + "/Cover")) << "row " << i;
  for (size_t i : {3u, 4u, 5u, 9u, 10u, 11u}) EXPECT_TRUE(buyable(i)) << "row " << i;
  g().scroll("ParkShop/Window/Card/List", 800);
  buy(11);  // the rabbit's third colour
  EXPECT_EQ(g().store().getInt("setrabbitcolor3"), 1);
  EXPECT_EQ(g().store().getInt("setrabbitcolor"), 3);
  EXPECT_EQ(g().store().getInt("setfishcolor3"), 0);
  EXPECT_EQ(clovers(), 85);
  g().scroll("ParkShop/Window/Card/List", -800);
  buy(4);  // the turtle's second
  EXPECT_EQ(g().store().getInt("settutlecolor2"), 1);
  EXPECT_EQ(g().store().getInt("settutlecolor"), 2);
  EXPECT_EQ(clovers(), 77);
  EXPECT_TRUE(g().visible(rowPath(4) + "/JustSold"));
  // Scrolled down the colours, the pets' list opens at its top.
  g().scroll("ParkShop/Window/Card/List", 800);
  g().tap(kShop + "Window/Card/PetTabs/Pets");
  EXPECT_EQ(g().touch(rowPath(0) + "/Buy"), rowPath(0) + "/Buy");
}

// A colour bought in the park is the one the pet wears at home, and the pet
// hotel's colour button goes on from it: past the last colour owned it wraps
// to the pet's own look, then comes round to the park's colour again.
TEST_F(ParkShopTest, AColourBoughtInTheParkWrapsRoundInThePetHotel) {
  arriveWithSeller("PetSeller", [](SettingsStore& s) {
    for (const char* box : {"bookbox", "bedbox", "cabinetbox", "deskbox", "drawerbox"}) s.setInt(box, 1);
    for (const char* k : {"rabbit", "setrabbit", "shopfpethotel", "shophelpfirst"}) s.setInt(k, 1);
    s.setInt("unlockshop", 10);
    s.setInt("place", 0);
    s.setInt(kCode + "cv", 15);
  });
  g().tap(kBack + "PetSeller");
  g().tap(kShop + "Window/Card/PetTabs/Colours");
  g().scroll("ParkShop/Window/Card/List", 800);
  buy(10);  // the rabbit's second colour
  ASSERT_EQ(g().store().getInt("setrabbitcolor"), 2);
  g().tap(kShop + "Window/Card/Close");
  g().tap("GMtag/Menu/TopBar/MenuBar/Buttons/Home");
  g().tap("GMtag/Menu/Dialogs/GoHome/Yes");
  g().advance(1.6);
  ASSERT_EQ(g().sceneName(), "Main");
  enterRoom(g());
  const std::string shop = "GMtag/Menu/Windows/Shop/Content/Shop/";
  g().tap("GMtag/Menu/TopBar/MenuBar/Buttons/Shop");
  g().tap(shop + "Tabs/Functions");
  g().tap(shop + "Functions/Slot5/Open");
  for (int shown : {0, 2, 0}) {
    g().tap(shop + "PetHotel/rabbit/Colour");
    EXPECT_EQ(g().store().getInt("setrabbitcolor"), shown);
  }
}

// ---------------------------------------------------------------- the night market

// The 20th dish places the night market's souvenir; a dish bought with
// exactly its price leaves no clovers and still gives its love points.
TEST_F(ParkShopTest, TheTwentiethDishPlacesItsSouvenir) {
  arrive(
      [](SettingsStore& s) {
        s.setInt("pfcount", 18);
        s.setInt("lovepoint", 3);
        s.setInt(kCode + "cv", 6 + 12);
      },
      20);
  g().tap(kBack + "NightStall");
  buy(2);
  EXPECT_EQ(g().store().getInt("lovepoint"), 17);
  EXPECT_EQ(g().store().getInt("pfcount"), 19);
  EXPECT_EQ(g().store().getInt("pffin"), 0);
  EXPECT_TRUE(g().visible("ParkShopPages/Dish/Plate")) << "he eats it at once";
  EXPECT_FALSE(g().visible(kShop + "Window"));
  g().tap("ParkShopPages/Dish/Plate");
  g().tap(kBack + "NightStall");
  EXPECT_TRUE(buyable(2)) << "a dish eaten can be had again";
  buy(0);
  EXPECT_EQ(clovers(), 0);
  EXPECT_EQ(g().store().getInt("lovepoint"), 24);
  EXPECT_EQ(g().store().getInt("pffin"), 1);
  EXPECT_EQ(g().store().getInt("setoutgoods"), 5);
  EXPECT_TRUE(g().visible("OutingToasts/Souvenir"));
  // No clovers left: refused, nothing changes.
  g().tap("ParkShopPages/Dish/Plate");
  g().tap(kBack + "NightStall");
  buy(1);
  EXPECT_TRUE(refused());
  EXPECT_EQ(g().store().getInt("lovepoint"), 24);
}

// ---------------------------------------------------------------- the basic shop

// A requirement cover stops the row, and the yes checks the cover's
// condition again: a level that fell while the confirmation was open, or a
// purse emptied meanwhile, refuses the purchase.
TEST_F(ParkShopTest, TheYesChecksTheCoverAndThePurseAgain) {
  arrive([](SettingsStore& s) {
    s.setInt("mat1lv", 4);
    s.setInt("shelflv", 2);
    s.setInt(kCode + "c", 2000);
    s.setInt(kCode + "h", 300);
  });
  g().tap(kBack + "DayStall");
  EXPECT_TRUE(buyable(0));
  EXPECT_TRUE(g().visible(rowPath(2) + "/Cover")) << "the shelf is not strong enough yet";
  EXPECT_EQ(g().touch(rowPath(2)), rowPath(2) + "/Cover") << "the cover takes the touch";
  g().tapOperation("ParkShop.choose(0)");
  g().store().setInt("mat1lv", 3);
  g().tap(kShop + "Confirm/Yes");
  EXPECT_TRUE(refused());
  EXPECT_EQ(g().store().getInt("shoppalette0"), 0);
  EXPECT_EQ(cur(g(), "c"), 2000);

  g().store().setInt("mat1lv", 4);
  g().tapOperation("ParkShop.OpenRe");
  g().tapOperation("ParkShop.choose(0)");
  g().store().setInt(kCode + "h", 99);
  g().tap(kShop + "Confirm/Yes");
  EXPECT_EQ(g().store().getInt("shoppalette0"), 0) << "the hot rain went meanwhile";

  g().store().setInt(kCode + "h", 100);
  buy(0);
  for (const char* k : {"shoppalette0", "shoppalette00", "reformshop", "setmatpalette"})
    EXPECT_EQ(g().store().getInt(k), 1) << k;
  EXPECT_EQ(cur(g(), "c"), 1100);
  EXPECT_EQ(cur(g(), "h"), 0);
  EXPECT_FALSE(buyable(0));
}

// The icebox upgrade opens the ingredients; tofu wants the fridge and says so.
TEST_F(ParkShopTest, TheIceboxUpgradeOpensTheIngredientsAndTofuWantsAFridge) {
  arrive([](SettingsStore& s) {
    s.setInt("iceboxlv", 1);
    s.setInt(kCode + "c", 9000);
    s.setInt(kCode + "h", 900);
  });
  g().tap(kBack + "DayStall");
  g().tapOperation("ParkShop.OpenIn");
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(g().visible(rowPath(i) + "/Cover"));
  g().tapOperation("ParkShop.OpenRe");
  buy(3);
  EXPECT_EQ(g().store().getInt("iceboxlv"), 2);
  EXPECT_TRUE(g().visible(rowPath(3) + "/JustSold"));
  g().tapOperation("ParkShop.OpenIn");
  buy(1);
  EXPECT_EQ(g().store().getInt("ham"), 1);
  g().tapOperation("ParkShop.choose(2)");
  EXPECT_FALSE(g().visible(kShop + "Confirm"));
  EXPECT_TRUE(g().visible(kShop + "IceboxToast"));
  EXPECT_EQ(g().store().getInt("tofu"), 0);
}

// Flower colours open once the flower at home is grown; one costs 200 hot
// rain and 8 clovers: 199 is not enough.
TEST_F(ParkShopTest, AFlowerColourCostsTwoHundredHotRainAndEightClovers) {
  arrive([](SettingsStore& s) {
    s.setInt("seedlv", 9);
    s.setInt(kCode + "h", 199);
    s.setInt(kCode + "cv", 8);
  });
  g().tap(kBack + "DayStall");
  g().tap(kShop + "Window/Card/BasicTabs/Flowers");
  EXPECT_TRUE(g().visible(kShop + "FlowerToast"));
  EXPECT_EQ(rows().size(), 4u) << "still the makeover tab";
  g().store().setInt("seedlv", 10);
  g().tap(kShop + "Window/Card/BasicTabs/Flowers");
  buy(1);
  EXPECT_TRUE(refused());
  EXPECT_EQ(g().store().getInt("flowerpalette2"), 0);
  g().store().setInt(kCode + "h", 200);
  buy(1);
  EXPECT_EQ(cur(g(), "h"), 0);
  EXPECT_EQ(clovers(), 0);
  EXPECT_EQ(g().store().getInt("flowerpalette2"), 1);
  EXPECT_EQ(g().store().getInt("setflower"), 2);
  EXPECT_EQ(g().store().getInt("getflowerpalette"), 1);
}

// ---------------------------------------------------------------- help

TEST_F(ParkShopTest, EachPanelOpensItsOwnHelpPageInEitherLanguage) {
  for (int language : {0, 1}) {
    arrive([&](SettingsStore& s) { s.setInt("langfordata", language); });
    g().tap(kBack + "DayStall");
    g().tap(kShop + "Window/Card/Help");
    EXPECT_EQ(g().picture("ParkShopPages/Help/Page"),
              language ? "UI/park_playground/park_help_ru(5)" : "UI/park_playground/park_help04");
    g().tap("ParkShopPages/Help");
    EXPECT_FALSE(g().visible("ParkShopPages/Help"));
    EXPECT_TRUE(g().visible(kShop + "Window")) << "the page closes alone";
    g().back();
    EXPECT_FALSE(g().visible(kShop + "Window"));
  }
}

}  // namespace
}  // namespace ll::test
