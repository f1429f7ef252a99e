// The city's food truck as a player meets it on the street: the truck's
// dishes, eaten at once for love points and towards the truck's souvenir,
// and the vegetable crate beside it, which sells only to a home with a
// fridge. Each purchase is one tap of the confirmation's yes, which reads the
// purse and the fridge again then.
#include "dying_store.h"
#include "outing_fixture.h"
#include "tests/platform/StoreTestSupport.h"

namespace ll::test {
namespace {

const std::string kStreet = "City/FrontThings/Street/";
const std::string kShop = "CityFood/";
const std::string kRows = "CityFood/Window/Card/List/Rows";
const std::string kDish = "CityFoodPages/Dish";

// A returning visitor by day, the city's help read and its ending seen.
void returning(SettingsStore& s) {
  s.setInt("cityfirst", 1);
  s.setInt("cityending", 1);
  s.setInt("positionpaperfirst", 999);
  s.setInt("outorhome", 2);
}

class CityFoodTruck : public OutingPlaceTest {
 protected:
  void visit(const std::function<void(SettingsStore&)>& edit) {
    atHour(11);
    arrive(2, "city", [&](SettingsStore& s) {
      returning(s);
      edit(s);
    });
  }
  std::vector<GameObject*> rows() {
    std::vector<GameObject*> out;
    for (const auto& c : g.require(kRows).children())
      if (!c->destroyed()) out.push_back(c.get());
    return out;
  }
  std::string row(size_t i) { return rows().at(i)->path(); }
  // The row's own button, as the player taps it, then yes.
  void buy(size_t i) {
    g.tap(row(i) + "/Buy");
    ASSERT_TRUE(g.visible(kShop + "Confirm"));
    g.tap(kShop + "Confirm/Yes");
  }
  bool refused() { return g.visible("OutingToasts/NotEnough"); }
  int diamonds() { return get(key("dm")); }
};

// ---------------------------------------------------------------- the truck

// Every dish at exactly its price: all the diamonds go, its love points come,
// he eats it at once (the truck closes on its picture); one diamond short,
// nothing changes at all.
TEST_F(CityFoodTruck, EachDishCostsItsDiamondsAndGivesItsLovePoints) {
  struct Case {
    size_t row;
    int diamonds, love;
  };
  for (const Case& c : {Case{0, 7, 7}, {1, 8, 10}, {2, 11, 11}, {3, 13, 15}}) {
    SCOPED_TRACE("dish " + std::to_string(c.row));
    visit([&](SettingsStore& s) {
      setMoney(s, "dm", c.diamonds - 1);
      s.setInt("lovepoint", 40);
      s.setInt("cfcount", 0);
    });
    g.tap(kStreet + "FoodTruck");
    ASSERT_TRUE(g.visible(kShop + "Window"));
    EXPECT_EQ(g.text(kShop + "Window/Card/Purse/Diamond"), std::to_string(c.diamonds - 1));
    EXPECT_EQ(g.text(row(c.row) + "/Diamond/Price"), std::to_string(c.diamonds));
    buy(c.row);
    EXPECT_TRUE(refused());
    EXPECT_FALSE(g.visible(kShop + "Confirm")) << "the confirmation closes in every case";
    EXPECT_EQ(diamonds(), c.diamonds - 1);
    EXPECT_EQ(get("lovepoint"), 40);
    EXPECT_EQ(get("cfcount"), 0);

    g.store().setInt(key("dm"), c.diamonds);
    buy(c.row);
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(get("lovepoint"), 40 + c.love);
    EXPECT_EQ(get("cfcount"), 1);
    EXPECT_FALSE(g.visible(kShop + "Window"));
    ASSERT_TRUE(g.visible(kDish));
    EXPECT_EQ(g.audio().lastClip("AudioSound"), "Sound/SE/foodSound");
    EXPECT_EQ(g.picture(kDish + "/Picture"), "UI/CityFood/dishes(140x112)#" + std::to_string(c.row));
    g.tap(kDish + "/Tray");
    EXPECT_FALSE(g.visible(kDish));
  }
}

// The 20th dish ever bought places the truck's souvenir and says so; the
// back key closes the dish, and a dish is never sold out.
TEST_F(CityFoodTruck, TheTwentiethDishPlacesTheTrucksSouvenir) {
  visit([](SettingsStore& s) {
    s.setInt("cfcount", 18);
    setMoney(s, "dm", 20);
  });
  g.tap(kStreet + "FoodTruck");
  buy(0);
  EXPECT_EQ(get("cfcount"), 19);
  EXPECT_EQ(get("cffin"), 0);
  EXPECT_FALSE(g.visible("OutingToasts/Souvenir"));
  g.back();
  EXPECT_FALSE(g.visible(kDish));
  g.tap(kStreet + "FoodTruck");
  EXPECT_TRUE(g.visible(row(0) + "/Buy")) << "the same dish again";
  buy(0);
  EXPECT_EQ(get("cffin"), 1);
  EXPECT_EQ(get("setoutgoods"), 4);
  EXPECT_EQ(diamonds(), 6);
  EXPECT_TRUE(g.visible("OutingToasts/Souvenir"));
  // The dish put away, the notice waits to be tapped away.
  g.tap(kDish + "/Tray");
  g.tap("OutingToasts/Souvenir");
  EXPECT_FALSE(g.visible("OutingToasts/Souvenir"));
}

// The back key shuts the confirmation and the truck with it; nothing is bought.
TEST_F(CityFoodTruck, TheBackKeyShutsTheTruck) {
  visit([](SettingsStore& s) { setMoney(s, "dm", 50); });
  g.tap(kStreet + "FoodTruck");
  g.tap(row(2) + "/Buy");
  ASSERT_TRUE(g.visible(kShop + "Confirm"));
  g.back();
  EXPECT_FALSE(g.visible(kShop + "Confirm"));
  EXPECT_FALSE(g.visible(kShop + "Window"));
  EXPECT_EQ(diamonds(), 50);
  EXPECT_EQ(get("lovepoint"), 0);
  g.tap(kStreet + "FoodTruck");
  EXPECT_TRUE(g.visible(kShop + "Window")) << "the street is free again";
}

// ---------------------------------------------------------------- the crate

// The crate sells only to a home with a fridge: with the small icebox its
// notice says so (in Russian, a word of Cyrillic letters only), with the
// small fridge it opens.
TEST_F(CityFoodTruck, TheCrateOpensOnlyWithAFridge) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language ? "in Russian" : "in English");
    visit([&](SettingsStore& s) {
      s.setInt("langfordata", language);
      s.setInt("iceboxlv", 2);
    });
    g.tap(kStreet + "VegetableCrate");
    EXPECT_FALSE(g.visible(kShop + "Window"));
    ASSERT_TRUE(g.visible(kShop + "IceboxToast"));
    EXPECT_EQ(g.audio().lastClip("AudioSound"), "Sound/SE/cancleSound");
    EXPECT_EQ(g.text(kShop + "IceboxToast/Text"),
              language ? "Мне нужен холодильник, чтобы это купить." : "I need a fridge to buy this.");
    g.store().setInt("iceboxlv", 3);
    g.tap(kStreet + "VegetableCrate");
    ASSERT_TRUE(g.visible(kShop + "Window"));
    EXPECT_EQ(rows().size(), 3u);
  }
}

// Each vegetable takes both its rain waters, or nothing: one hot rain short
// is refused; with both it is owned, sold out on the next visit, and once
// all three are owned the crate on the street stands empty.
TEST_F(CityFoodTruck, AVegetableIsBoughtOnceWithBothRainWaters) {
  struct Case {
    size_t row;
    const char* key;
    int cold, hot;
  };
  const Case cases[] = {{0, "carot", 1200, 100}, {1, "cucumber", 1100, 110}, {2, "paprika", 1500, 170}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    visit([&](SettingsStore& s) {
      s.setInt("iceboxlv", 3);
      for (const Case& other : cases)
        if (other.row < c.row) s.setInt(other.key, 1);
      setMoney(s, "c", c.cold);
      setMoney(s, "h", c.hot - 1);
    });
    EXPECT_EQ(g.picture(kStreet + "VegetableCrate"), "UI/CityFood/crate");
    g.tap(kStreet + "VegetableCrate");
    for (size_t i = 0; i < c.row; ++i) EXPECT_TRUE(g.visible(row(i) + "/SoldOut")) << "row " << i;
    buy(c.row);
    EXPECT_TRUE(refused());
    EXPECT_EQ(get(c.key), 0);
    EXPECT_EQ(get(key("c")), c.cold);
    EXPECT_EQ(get(key("h")), c.hot - 1);

    g.store().setInt(key("h"), c.hot);
    buy(c.row);
    EXPECT_EQ(get(c.key), 1);
    EXPECT_EQ(get(key("c")), 0);
    EXPECT_EQ(get(key("h")), 0);
    EXPECT_TRUE(g.visible(row(c.row) + "/JustSold"));
    EXPECT_EQ(g.text(kShop + "Window/Card/Purse/Cold"), "0");
    g.game().runOperation(g.require(kShop + "Window"), "CityFood.choose(" + std::to_string(c.row) + ")");
    EXPECT_FALSE(g.visible(kShop + "Confirm")) << "bought is bought, whatever calls for it";
  }
  EXPECT_EQ(g.picture(kStreet + "VegetableCrate"), "UI/CityFood/crate_empty");
}

// The yes checks the fridge again: a fridge gone while the confirmation was
// open refuses the purchase with the fridge's notice.
TEST_F(CityFoodTruck, TheYesChecksTheFridgeAgain) {
  visit([](SettingsStore& s) {
    s.setInt("iceboxlv", 3);
    setMoney(s, "c", 5000);
    setMoney(s, "h", 500);
  });
  g.tap(kStreet + "VegetableCrate");
  g.tap(row(1) + "/Buy");
  g.store().setInt("iceboxlv", 2);
  g.tap(kShop + "Confirm/Yes");
  EXPECT_TRUE(g.visible(kShop + "IceboxToast"));
  EXPECT_EQ(get("cucumber"), 0);
  EXPECT_EQ(get(key("c")), 5000);
}

// ---------------------------------------------------------------- durability

// A vegetable bought is one transaction: killed right after the tap's first
// write, the store already holds both payments and the vegetable.
TEST(CityFoodDurability, KilledAfterAVegetablesPurchaseKeepsAllOfItOrNone) {
  TempDir dir;
  const auto file = dir / "save.db";
  const int status = runUntilKilled(file, "SubLoadOut", [&](HeadlessGame& g, bool& armed) {
    g.editStore([&](SettingsStore& s) {
      ensureSaveInitialised(s, g.random());
      s.setInt("helpf", 1);
      s.setInt("place", 1);
      s.setInt("outtrip", 2);
      returning(s);
      s.setInt("iceboxlv", 3);
      s.setInt(s.getString("code", "") + "c", 1500);
      s.setInt(s.getString("code", "") + "h", 170);
    });
    g.start();
    g.advance(1.5);
    g.tap(kStreet + "VegetableCrate");
    g.tapOperation("CityFood.choose(2)");
    armed = true;
    g.tap(kShop + "Confirm/Yes");
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the purchase must have written";
  SettingsStore s(std::make_unique<SqliteStoreBackend>(file));
  const std::string code = s.getString("code", "");
  EXPECT_EQ(s.getInt("paprika"), 1) << "the tap's one write holds the whole purchase";
  EXPECT_EQ(s.getInt(code + "c"), 0);
  EXPECT_EQ(s.getInt(code + "h"), 0);
}

}  // namespace
}  // namespace ll::test
