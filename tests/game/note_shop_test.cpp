// The note supplies as a player meets them at the park's market: the
// entrance opens the shop, the outing's grant pays spades at the opening,
// each purchase is one tap of the confirmation's yes, and the capped goods
// are refused by the shop itself, whatever is tapped.
#include "_Script/NoteShop.h"
#include "park_fixture.h"

namespace ll::test {
namespace {

const std::string kShop = "NoteShop/";
const std::string kRows = "NoteShop/Window/Card/List/Rows/";
const std::string kEntrance = "Park/BackThings/Market/NoteEntrance";

class NoteShopTest : public Park {
 protected:
  // At the market, with the store as `edit` leaves it.
  void atMarket(const std::function<void(SettingsStore&)>& edit) {
    arrive([&](SettingsStore& s) {
      s.setInt(kCode + "sd", 0);
      if (edit) edit(s);
    });
    toggleView();
  }
  void open() {
    g.tap(kEntrance);
    ASSERT_TRUE(g.visible(kShop + "Window"));
  }
  void close() {
    g.tap(kShop + "Window/Card/Close");
    ASSERT_FALSE(g.visible(kShop + "Window"));
  }
  std::string row(int i) { return kRows + "Good" + std::to_string(i); }
  int spades() { return cur(g, "sd"); }
  int owned(const char* key) { return g.store().getInt(key); }
};

// Rows in the table's order.
constexpr int kNotebook = 0, kEraser = 1, kPencil = 2, kLock = 3;

// The grant a first opening pays, by the state the outing arrived with:
// the park turns a state from home (2) into 1; a walk before the opening
// leaves 0 (two handfuls), a walk after the first handful -2 (one more).
// A handful is 1 to 3 spades; a second opening pays nothing.
TEST_F(NoteShopTest, TheOutingsGrantIsPaidOnceAtTheOpening) {
  struct Case {
    int arrivedWith, after, handfuls;
  } cases[] = {{2, -1, 1}, {1, -1, 1}, {0, -3, 2}, {-2, -3, 1}, {-1, -1, 0}, {-3, -3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("arrived with " + std::to_string(c.arrivedWith));
    atMarket([&](SettingsStore& s) { s.setInt("outspade", c.arrivedWith); });
    open();
    EXPECT_EQ(owned("outspade"), c.after);
    const int paid = spades();
    EXPECT_GE(paid, c.handfuls);
    EXPECT_LE(paid, 3 * c.handfuls);
    EXPECT_EQ(g.text(kShop + "Window/Card/Purse/Spades"), std::to_string(paid));
    close();
    open();
    EXPECT_EQ(spades(), paid) << "the second opening grants nothing";
    EXPECT_EQ(owned("outspade"), c.after);
  }
}

// Over many outings the handfuls keep to 1, 2 and 3, mostly 1; and a walk
// before the opening adds a second handful to the very same first one (the
// same draws, one more of them).
TEST_F(NoteShopTest, HandfulsAreMostlyOneSpade) {
  auto openedWith = [](int state, std::uint64_t seed) {
    HeadlessGame other(parkOptions(10, seed));
    other.editStore([&](SettingsStore& s) {
      returningToThePark(s);
      s.setInt("outspade", state);
    });
    other.start();
    other.advance(1.2);
    other.tap(kParkViewToggle);
    other.frames(1);
    other.tap(kEntrance);
    return cur(other, "sd");
  };
  int count[4] = {};
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    const int one = openedWith(2, seed);
    ASSERT_GE(one, 1);
    ASSERT_LE(one, 3);
    ++count[one];
    if (seed <= 10) {
      const int second = openedWith(0, seed) - one;
      EXPECT_GE(second, 1) << "seed " << seed;
      EXPECT_LE(second, 3) << "seed " << seed;
    }
  }
  EXPECT_GT(count[1], count[2]);
  EXPECT_GT(count[2], count[3]);
}

TEST_F(NoteShopTest, SpadesStopAt999) {
  atMarket([](SettingsStore& s) {
    s.setInt(kCode + "sd", 998);
    s.setInt("outspade", 0);
  });
  open();
  EXPECT_EQ(spades(), 999);
  EXPECT_EQ(owned("outspade"), -3);
}

// Ten spades buy a notebook and leave none; nine are refused with the
// notice, and nothing changes.
TEST_F(NoteShopTest, TenSpadesBuyANotebook) {
  atMarket([](SettingsStore& s) {
    s.setInt(kCode + "sd", 10);
    s.setInt("outspade", -3);
    s.setInt("havenotenum", 1);
  });
  open();
  EXPECT_EQ(g.text(row(kNotebook) + "/Name"), "Notebook");
  EXPECT_EQ(g.text(row(kNotebook) + "/Price/Text"), "10");
  EXPECT_EQ(g.picture(row(kNotebook) + "/Picture"), "UI/NoteShop/notebooks(140x112)#1");
  g.tap(row(kNotebook) + "/Buy");
  ASSERT_TRUE(g.visible(kShop + "Confirm"));
  EXPECT_EQ(g.text(kShop + "Confirm/Name"), "Notebook");
  g.tap(kShop + "Confirm/Yes");
  EXPECT_EQ(spades(), 0);
  EXPECT_EQ(owned("havenotenum"), 2);
  EXPECT_FALSE(g.visible(kShop + "Confirm"));
  EXPECT_EQ(g.picture(row(kNotebook) + "/Picture"), "UI/NoteShop/notebooks(140x112)#2");
  EXPECT_EQ(g.text(kShop + "Window/Card/Purse/Spades"), "0");

  g.store().setInt(kCode + "sd", 9);
  g.tap(row(kNotebook) + "/Buy");
  g.tap(kShop + "Confirm/Yes");
  EXPECT_TRUE(g.visible("OutingToasts/NotEnough"));
  EXPECT_EQ(spades(), 9);
  EXPECT_EQ(owned("havenotenum"), 2);
}

// Erasers and pencils have no cap; each costs two spades.
TEST_F(NoteShopTest, PencilsAndErasersAreAlwaysOnSale) {
  atMarket([](SettingsStore& s) {
    s.setInt(kCode + "sd", 8);
    s.setInt("outspade", -3);
    s.setInt("pencilnum", 250);
  });
  open();
  for (int r : {kPencil, kPencil, kEraser}) {
    g.tap(row(r) + "/Buy");
    g.tap(kShop + "Confirm/Yes");
  }
  EXPECT_EQ(owned("pencilnum"), 252);
  EXPECT_EQ(owned("erasernum"), 1);
  EXPECT_EQ(spades(), 2);
  EXPECT_TRUE(g.visible(row(kPencil) + "/Buy"));
}

// The third notebook or lock sells the row out; a fourth is refused by the
// shop's operations themselves, with the confirmation's yes reached as well.
TEST_F(NoteShopTest, AFourthNotebookOrLockIsRefused) {
  struct Case {
    int row;
    const char* key;
    int price;
    const char* soldOutPicture;
  } cases[] = {{kNotebook, "havenotenum", 10, "UI/NoteShop/notebooks(140x112)#3"},
               {kLock, "locknum", 5, "UI/NoteShop/locks(140x112)#3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    atMarket([&](SettingsStore& s) {
      s.setInt(kCode + "sd", 50);
      s.setInt("outspade", -3);
      s.setInt(c.key, 2);
    });
    open();
    g.tap(row(c.row) + "/Buy");
    g.tap(kShop + "Confirm/Yes");
    EXPECT_EQ(owned(c.key), 3);
    EXPECT_EQ(spades(), 50 - c.price);
    EXPECT_FALSE(g.visible(row(c.row) + "/Buy"));
    EXPECT_TRUE(g.visible(row(c.row) + "/SoldOut"));
    EXPECT_EQ(g.picture(row(c.row) + "/Picture"), c.soldOutPicture);

    // Asked directly, past the hidden button, the shop still says no.
    auto* shop = g.game().findController<NoteShop>();
    ASSERT_NE(shop, nullptr);
    shop->Buy(c.row);
    EXPECT_FALSE(g.visible(kShop + "Confirm"));
    // A confirmation opened before the cap was reached buys nothing after it.
    g.store().setInt(c.key, 2);
    shop->Buy(c.row);
    ASSERT_TRUE(g.visible(kShop + "Confirm"));
    g.store().setInt(c.key, 3);
    g.tap(kShop + "Confirm/Yes");
    EXPECT_EQ(owned(c.key), 3);
    EXPECT_EQ(spades(), 50 - c.price);
  }
}

// The back key puts the shop away with whatever stands over it, and the
// shop opens again on its list, nothing half bought.
TEST_F(NoteShopTest, TheBackKeyPutsTheShopAway) {
  atMarket([](SettingsStore& s) {
    s.setInt("outspade", -3);
    s.setInt(kCode + "sd", 5);
  });
  open();
  g.tap(row(kEraser) + "/Buy");
  ASSERT_TRUE(g.visible(kShop + "Confirm"));
  g.back();
  EXPECT_FALSE(g.visible(kShop + "Confirm"));
  EXPECT_FALSE(g.visible(kShop + "Window"));
  EXPECT_EQ(g.sceneName(), "park");
  open();
  g.tap(kShop + "Window/Card/Help");
  EXPECT_EQ(g.picture("NoteShopPages/Help/Page"), "UI/NoteShop/help");
  g.back();
  EXPECT_FALSE(g.visible("NoteShopPages/Help"));
  EXPECT_FALSE(g.visible(kShop + "Window"));
  open();
  EXPECT_FALSE(g.visible(kShop + "Confirm"));
  EXPECT_EQ(spades(), 5);
  EXPECT_EQ(owned("erasernum"), 0);
}

TEST_F(NoteShopTest, RussianNamesAndHelp) {
  atMarket([](SettingsStore& s) {
    s.setInt("langfordata", 1);
    s.setInt("outspade", -3);
  });
  open();
  const char* names[] = {"Тетрадь", "Ластик", "Карандаш", "Замок"};
  for (int r = 0; r < 4; ++r) EXPECT_EQ(g.text(row(r) + "/Name"), names[r]);
  g.tap(kShop + "Window/Card/Help");
  EXPECT_EQ(g.picture("NoteShopPages/Help/Page"), "UI/NoteShop/help_ru");
}

}  // namespace
}  // namespace ll::test
