// The home shop as a player meets it in either room: the lists of the two
// rooms and their prices, what a purchase spends and changes, the notices of
// a purse too light, the top levels and the boxes, the achievements of the
// full levels, the household functions and the paint cans the shop unlocks.
#include "_Script/CSVReader.h"
#include "_Script/GameRules.h"
#include "_Script/ShopRules.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

// Ends in a slash so that the name of a child can be appended to it directly. The confirmation and
// notice paths below carry no slash, because tests ask for those objects themselves and add "/Yes"
// or "/Text" when they want a part.
const std::string kShop = "GMtag/Menu/Windows/Shop/Content/Shop/";
const std::string kShopButton = "GMtag/Menu/TopBar/MenuBar/Buttons/Shop";
const std::string kConfirm = kShop + "Confirm";
const std::string kFunctionConfirm = kShop + "FunctionConfirm";
const std::string kToastCold = kShop + "ToastCold", kToastHot = kShop + "ToastHot";

// The two amounts are stored under keys built from the save's own code: with a code of "ab12" they
// are "ab12c" and "ab12h". The code therefore has to be in the store before this runs, or the
// amounts end up under keys that the game does not read later.
void setPurse(SettingsStore& s, int cold, int hot) {
  s.setInt(s.getString("code") + "c", cold);
  s.setInt(s.getString("code") + "h", hot);
}

// A returning player: every box cleared, the lower room seen, the windows' help read.
void returning(SettingsStore& s) {
  // A box reads 1 once cleared, and the tests of covered entries write 10 for one still standing.
  // The furniture that comes out of the boxes gets level 1 to match, so tests of the bed, desk,
  // cabinet and book start from level 1 unless their edit says otherwise.
  for (const char* box : {"bookbox", "bedbox", "cabinetbox", "deskbox", "drawerbox"}) s.setInt(box, 1);
  for (const char* item : {"booklv", "bedlv", "cabinetlv", "desklv", "drawerlv"}) s.setInt(item, 1);
  // This opens the lower list and the functions tab. With 0 here the shop shows the upper list
  // alone.
  s.setInt("unlockshop", 10);
  s.setInt("shophelpfirst", 1);
}

// Common ground for the shop tests. A test usually works out a price from the tables, starts the
// player with a purse measured against it, opens the shop, buys, and then compares the store, the
// entry's texts and the room's pictures. Taking prices from the tables means a change of price
// needs no new numbers in the tests.
class Shop : public RoomTest {
 protected:
  explicit Shop(const std::string& scene = "Main") : RoomTest(scene) {}
  // The same tables the shop reads, also before the game starts.
  const ShopRules& shop() {
    // Built at the first request, because tests ask for prices before startWith has run and there
    // is no started game to take the rules from. It is then kept for the whole test, since item()
    // hands out references obtained through it.
    if (!rules_) rules_ = std::make_unique<ShopRules>(g.resources());
    return *rules_;
  }
  // The result of the lookup is dereferenced unchecked, so the key must be one the tables hold.
  const ShopItem& item(const std::string& key) { return *shop().item(key); }
  // The level is the one owned now, not the one being bought: price("bed", 1) is the cost of going
  // from 1 to 2, and the last step is priced at fullLevel - 1. Ask for levels below the top, since
  // this result too is dereferenced unchecked.
  ShopPrice price(const std::string& key, int level) { return *item(key).price(level); }
  // Tab 0 is the upper room's list, so the bed gives a path ending in "Upper/bed"; any other tab
  // value leads to the lower list.
  std::string row(const std::string& key) { return kShop + (item(key).tab == 0 ? "Upper/" : "Lower/") + key; }
  // A returning player with this purse and `edit` on top, in the room.
  // (Again for each case of a table: the edit sets what the case is about.)
  template <class Edit>
  void startWith(int cold, int hot, Edit edit) {
    // The first start happens once per test. Later calls restart on the same store, so whatever an
    // earlier case wrote is still there unless returning(), the purse or the edit overwrites it.
    // Table tests have to reset their own keys for that reason.
    if (g.starts() == 0) firstStart();
    restartWith([&](SettingsStore& s) {
      returning(s);
      setPurse(s, cold, hot);
      // Comes last so that a test can override the defaults above, for instance by putting a box
      // back or setting a level to 0.
      edit(s);
    });
  }
  void startWith(int cold, int hot) {
    startWith(cold, hot, [](SettingsStore&) {});
  }
  void openShop() {
    g.tap(kShopButton);
    // A failed ASSERT in a helper leaves the helper and not the test, so the steps after the call
    // still run and may report further failures that follow from this one.
    ASSERT_TRUE(g.visible(kShop + "Tabs"));
  }
  // The tab an item is listed on.
  void showList(const std::string& key) { g.tap(kShop + (item(key).tab == 0 ? "Tabs/Up" : "Tabs/Down")); }
  // Touches the item's buy button and says yes.
  void buy(const std::string& key) {
    // Switching to the item's list first lets a test buy from either tab without knowing which one
    // is showing. It also means the functions tab has to be tapped again after a purchase. The
    // outcome is left unchecked here, so the same helper serves purchases that go through and ones
    // that are refused.
    showList(key);
    g.tap(row(key) + "/Buy");
    ASSERT_TRUE(g.visible(kConfirm)) << key;
    g.tap(kConfirm + "/Yes");
  }
  // An empty string means nothing has been played on this source since the audio was last cleared,
  // which is how a test can check for silence.
  std::string lastEffect() { return g.audio().lastClip("AudioSound"); }

 private:
  std::unique_ptr<ShopRules> rules_;
};

// Changes just the scene the fixture starts in. The store's "place" is not set along with it, so
// each test here writes place 1 in its edit to agree with the scene.
class LowerShop : public Shop {
 protected:
  LowerShop() : Shop("Main2") {}
};

TEST_F(Shop, APurchaseSpendsBothCurrenciesRaisesTheLevelAndTheRoomShowsItAtOnce) {
  // The bed is at level 1 from returning(). The surplus differs between the currencies, 100 cold
  // and 7 hot, so an exchange of the two or a wrong amount shows in what is left.
  const ShopPrice p = price("bed", 1);
  startWith(p.cold + 100, p.hot + 7);
  // The number after # follows the level here: #1 for level 1 and #2 once level 2 is bought, in
  // the room as well as in the shop's list.
  EXPECT_EQ(g.picture("Room/FrontFurniture/Bed"), "UI/Roomup/head_bed(400x260)#1");
  openShop();
  EXPECT_EQ(g.text(row("bed") + "/Level"), "LV. 1");
  EXPECT_EQ(g.text(row("bed") + "/Cold/Price"), std::to_string(p.cold));
  EXPECT_EQ(g.text(row("bed") + "/Hot/Price"), std::to_string(p.hot));
  EXPECT_EQ(g.picture(row("bed") + "/Picture"), "UI/Shop/item_bed(140x112)#1");
  g.tap(row("bed") + "/Buy");
  EXPECT_EQ(g.picture(kConfirm + "/Picture"), "UI/Shop/item_bed(140x112)#2") << "the confirmation shows what it buys";
  EXPECT_EQ(g.text(kConfirm + "/Level"), "LV. 2");
  g.tap(kConfirm + "/Yes");
  EXPECT_FALSE(g.visible(kConfirm));
  EXPECT_EQ(coldRain(g), 100);
  EXPECT_EQ(hotRain(g), 7);
  EXPECT_EQ(g.store().getInt("bedlv"), 2);
  EXPECT_EQ(lastEffect(), "Sound/SE/buttonSound");
  EXPECT_EQ(g.text(kShop + "Purse/Cold"), "100");
  EXPECT_EQ(g.text(row("bed") + "/Level"), "LV. 2");
  EXPECT_EQ(g.text(row("bed") + "/Cold/Price"), std::to_string(price("bed", 2).cold)) << "the next level's price";
  EXPECT_EQ(g.picture(row("bed") + "/Picture"), "UI/Shop/item_bed(140x112)#2");
  EXPECT_EQ(g.picture("Room/FrontFurniture/Bed"), "UI/Roomup/head_bed(400x260)#2") << "the room changed at once";
}

TEST_F(Shop, TheExactPriceLeavesNothing) {
  // returning() does not touch the rug's level, so this is the step from 0 to 1. The purse equals
  // the price in both currencies, which pins the boundary: having exactly enough must count as
  // enough.
  const ShopPrice p = price("rug", 0);
  startWith(p.cold, p.hot);
  openShop();
  buy("rug");
  EXPECT_EQ(coldRain(g), 0);
  EXPECT_EQ(hotRain(g), 0);
  EXPECT_EQ(g.store().getInt("ruglv"), 1);
  EXPECT_EQ(g.picture("Room/FrontFurniture/Rug"), "UI/Roomup/rug(300x110)#1");
}

// Cold rain is checked first; nothing is spent when either is short.
TEST_F(Shop, APurseTooLightChangesNothingAndItsNoticeSaysWhichRainIsShort) {
  // Each case is short by a single unit: in cold, in hot, then in both. The third case settles the
  // order of the checks, as either notice would be true there and the cold one has to win.
  const ShopPrice p = price("desk", 1);
  struct Case {
    int cold, hot;
    const std::string* notice;
  } cases[] = {{p.cold - 1, p.hot, &kToastCold}, {p.cold, p.hot - 1, &kToastHot}, {p.cold - 1, p.hot - 1, &kToastCold}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cold) + " cold, " + std::to_string(c.hot) + " hot");
    startWith(c.cold, c.hot);
    openShop();
    // The buy button and the confirmation work with too small a purse; the refusal comes after
    // Yes. That is why buy() can be used here as it is.
    buy("desk");
    EXPECT_EQ(coldRain(g), c.cold);
    EXPECT_EQ(hotRain(g), c.hot);
    EXPECT_EQ(g.store().getInt("desklv"), 1);
    EXPECT_FALSE(g.visible(kConfirm)) << "the confirmation closes";
    EXPECT_TRUE(g.visible(*c.notice));
    // The case holds a pointer to one of the two path constants, and the comparison is by text, so
    // this picks the other notice and makes sure it stayed away.
    EXPECT_FALSE(g.visible(*c.notice == kToastCold ? kToastHot : kToastCold));
    EXPECT_EQ(lastEffect(), "Sound/SE/cancleSound");
    // Held 2.5 s, then faded a twentieth a frame.
    g.advance(2.5);
    EXPECT_TRUE(g.visible(*c.notice));
    // Twenty steps of a twentieth take the notice from full to nothing; the two frames more are
    // slack for the step that ends the hold and the one that hides it.
    g.frames(22);
    EXPECT_FALSE(g.visible(*c.notice));
  }
}

TEST_F(Shop, ANoticeShownAgainStartsItsHoldOverWithOneFade) {
  startWith(0, 0);
  openShop();
  buy("desk");
  g.advance(2.4);
  buy("desk");
  const GameObject& notice = g.require(kToastCold);
  g.advance(2.4);
  ASSERT_TRUE(g.visible(kToastCold)) << "the first hold would have ended by now";
  EXPECT_FLOAT_EQ(notice.image()->color.a, 1.0f) << "no earlier fade runs on under the new one";
  // The eight frames carry the notice over the last tenth of a second of its hold and into the
  // fade, so it is visible but already paler. Twenty more complete the fade.
  g.frames(8);
  EXPECT_TRUE(g.visible(kToastCold));
  EXPECT_LT(notice.image()->color.a, 1.0f);
  g.frames(20);
  EXPECT_FALSE(g.visible(kToastCold));
  // A touch on a notice puts it away.
  buy("desk");
  g.tap(kToastCold);
  EXPECT_FALSE(g.visible(kToastCold));
}

TEST_F(Shop, TheConfirmationPaysWithThePurseAsItIsWhenItIsAccepted) {
  // The purse matches the price when the question opens, so a shop that remembered that amount
  // would accept both times. The steps are tapped one by one instead of through buy(), because the
  // store has to change between the question and the answer.
  const ShopPrice p = price("cabinet", 1);
  startWith(p.cold, p.hot);
  openShop();
  g.tap(row("cabinet") + "/Buy");
  // Rain spent elsewhere while the question is open (an outing shop, the purifier).
  g.store().setInt(code(g) + "c", p.cold - 1);
  // One cold short at this moment, so it is refused. The hot rain must come through untouched: it
  // is not refilled, and the second attempt below pays with it.
  g.tap(kConfirm + "/Yes");
  EXPECT_TRUE(g.visible(kToastCold));
  EXPECT_EQ(coldRain(g), p.cold - 1);
  EXPECT_EQ(g.store().getInt("cabinetlv"), 1);
  // And rain come in while it is open is there to pay with.
  g.tap(row("cabinet") + "/Buy");
  g.store().setInt(code(g) + "c", p.cold + 5);
  g.tap(kConfirm + "/Yes");
  EXPECT_EQ(g.store().getInt("cabinetlv"), 2);
  EXPECT_EQ(coldRain(g), 5);
}

TEST_F(Shop, TheLastBookLevelBringsTheFullBookcaseAndTheBookAchievementOnce) {
  // One below the top, so a single purchase reaches it. The price at this level is the last one
  // the entry can show; beyond it come "LV.MAX" and a dash.
  const int last = item("book").fullLevel - 1;
  const ShopPrice p = price("book", last);
  const CsvTable names = CSVReader::Read(g.resources(), "rewardname");
  startWith(p.cold * 2, p.hot * 2, [&](SettingsStore& s) { s.setInt("booklv", last); });
  openShop();
  buy("book");
  EXPECT_EQ(g.store().getInt("booklv"), item("book").fullLevel);
  EXPECT_EQ(g.store().getInt("allbook"), 1);
  ASSERT_TRUE(g.visible("Popup/Panel"));
  EXPECT_EQ(g.text("Popup/Panel/Title"), names.text(21, "lv1"));
  EXPECT_EQ(g.text(row("book") + "/Level"), "LV.MAX");
  EXPECT_EQ(g.text(row("book") + "/Cold/Price"), "-");
  EXPECT_FALSE(g.visible(row("book") + "/Buy"));
  EXPECT_TRUE(g.visible(row("book") + "/Max"));
  // The two objects change places: the full bookcase is switched on and the ordinary books are
  // switched off, so both sides are checked.
  EXPECT_TRUE(g.require("Room/BackFurniture/FullBookcase").activeSelf()) << "the room's full bookcase stands";
  EXPECT_FALSE(g.require("Room/BackFurniture/Books").activeSelf());
  // The level again from below (a save from before), the flag kept: no second report.
  g.advance(8);
  // Only the level and the purse are put back. "allbook" stays 1 in the store from the first
  // purchase, and reaching the top a second time has to find it and stay quiet.
  restartWith([&](SettingsStore& s) {
    s.setInt("booklv", last);
    setPurse(s, p.cold, p.hot);
  });
  openShop();
  buy("book");
  EXPECT_EQ(g.store().getInt("booklv"), item("book").fullLevel);
  EXPECT_EQ(g.store().getInt("allbook"), 1);
  EXPECT_FALSE(g.visible("Popup/Panel")) << "the achievement is given once";
}

TEST_F(LowerShop, TheLastWindowLevelGivesTheWindowAchievement) {
  const int last = item("window").fullLevel - 1;
  const ShopPrice p = price("window", last);
  const CsvTable names = CSVReader::Read(g.resources(), "rewardname");
  startWith(p.cold, p.hot, [&](SettingsStore& s) {
    s.setInt("place", 1);
    // Two below the top, so the first purchase can reach `last` at most and must not set the
    // achievement.
    s.setInt("windowlv", last - 1);
  });
  openShop();
  EXPECT_TRUE(g.visible(kShop + "Lower")) << "the shop opens on the list of the room he is in";
  buy("window");
  EXPECT_EQ(g.store().getInt("allwindow"), 0) << "not yet at its top";
  // Level and purse are written afresh, so the second half starts from known values whatever the
  // first purchase spent.
  g.store().setInt("windowlv", last);
  setPurse(g.store(), p.cold, p.hot);
  // The window is still open, so the button is tapped twice, here and inside openShop, to come out
  // with the shop showing again after the store was edited behind it.
  g.tap(kShopButton);
  openShop();
  buy("window");
  EXPECT_EQ(g.store().getInt("windowlv"), item("window").fullLevel);
  EXPECT_EQ(g.store().getInt("allwindow"), 1);
  ASSERT_TRUE(g.visible("Popup/Panel")) << "the popup of the room the shop is open in";
  EXPECT_EQ(g.text("Popup/Panel/Title"), names.text(20, "lv1"));
}

TEST_F(LowerShop, TheLightsTopLevelPutsTheSwitchOnSaleInTheSamePurchase) {
  const int last = item("light").fullLevel - 1;
  const ShopPrice p = price("light", last);
  const ShopFunction& sw = *shop().function("switch");
  // Enough for the light and then the switch, with nothing over. The light takes all the cold rain
  // and leaves exactly the switch's hot price, so the zeros at the end also show that the switch
  // costs no cold rain.
  startWith(p.cold, p.hot + sw.price.hot, [&](SettingsStore& s) {
    s.setInt("place", 1);
    s.setInt("lightlv", last);
  });
  openShop();
  g.tap(kShop + "Tabs/Functions");
  EXPECT_TRUE(g.visible(kShop + "Functions/Slot0/Tape")) << "locked while the light is below its top";
  EXPECT_FALSE(g.visible(kShop + "Functions/Slot0/Buy"));
  buy("light");
  EXPECT_EQ(g.store().getInt("lightlv"), item("light").fullLevel);
  // The key moves through three states: below 1 the slot is taped over, 1 puts it on sale, and 2
  // means bought, when both its button and its price go away. The watering can's key uses 1 and 2
  // in the same way.
  EXPECT_EQ(g.store().getInt("switchshop"), 1) << "written with the level, not at a later look";
  g.tap(kShop + "Tabs/Functions");
  EXPECT_FALSE(g.visible(kShop + "Functions/Slot0/Tape"));
  g.tap(kShop + "Functions/Slot0/Buy");
  ASSERT_TRUE(g.visible(kFunctionConfirm));
  EXPECT_TRUE(g.visible(kFunctionConfirm + "/Captions/Switch"));
  EXPECT_EQ(g.text(kFunctionConfirm + "/Hot/Price"), std::to_string(sw.price.hot));
  g.tap(kFunctionConfirm + "/Yes");
  EXPECT_EQ(g.store().getInt("switchshop"), 2);
  EXPECT_EQ(coldRain(g), 0);
  EXPECT_EQ(hotRain(g), 0);
  EXPECT_TRUE(g.visible(kShop + "Functions/Slot0/Bought"));
  EXPECT_FALSE(g.visible(kShop + "Functions/Slot0/Buy"));
  EXPECT_FALSE(g.visible(kShop + "Functions/Slot0/Price"));
}

TEST_F(LowerShop, TheWateringCanGoesOnSaleWithTheSeedBoxAndOpensTheStorage) {
  // The purse is one cold short at first and holds no hot rain at any point, so the purchase that
  // succeeds later proves that cold rain alone pays for it.
  const ShopFunction& can = *shop().function("wateringcan");
  startWith(can.price.cold - 1, 0, [](SettingsStore& s) {
    s.setInt("place", 1);
    s.setInt("seedbox", 1);
  });
  openShop();
  EXPECT_EQ(g.store().getInt("wateringcanshop"), 1) << "opening the shop puts it on sale";
  g.tap(kShop + "Tabs/Functions");
  const std::string slot = kShop + "Functions/Slot1", storage = kShop + "Functions/Slot4";
  EXPECT_TRUE(g.visible(slot + "/Buy"));
  EXPECT_FALSE(g.visible(slot + "/Price/Hot")) << "it costs cold rain only";
  EXPECT_TRUE(g.visible(storage + "/Tape"));
  // Too little: its notice, nothing spent, no sound.
  g.audio().clear();
  g.tap(slot + "/Buy");
  g.tap(kFunctionConfirm + "/Yes");
  EXPECT_TRUE(g.visible(kToastCold));
  EXPECT_FALSE(g.visible(kFunctionConfirm));
  EXPECT_EQ(g.store().getInt("wateringcanshop"), 1);
  EXPECT_EQ(coldRain(g), can.price.cold - 1);
  // The audio was cleared just before the tap, so an empty name means silence. This differs from a
  // refused piece of furniture, which plays the cancel sound.
  EXPECT_EQ(lastEffect(), "");
  g.store().setInt(code(g) + "c", can.price.cold);
  g.tap(slot + "/Buy");
  g.tap(kFunctionConfirm + "/Yes");
  EXPECT_EQ(g.store().getInt("wateringcanshop"), 2);
  EXPECT_EQ(coldRain(g), 0);
  EXPECT_FALSE(g.visible(storage + "/Tape")) << "the storage opens with the watering can";
  EXPECT_TRUE(g.visible(storage + "/Open"));
}

TEST_F(Shop, TheStorageAndThePetHotelOpenWithTheirKeys) {
  // Slot 4 answers to "storg" and slot 5 to "shopfpethotel". Neither the watering can nor a paint
  // can is set up here, so the two keys are enough by themselves, while slot 3 stays taped.
  startWith(0, 0, [](SettingsStore& s) {
    s.setInt("storg", 1);
    s.setInt("shopfpethotel", 1);
  });
  openShop();
  g.tap(kShop + "Tabs/Functions");
  for (int slot : {4, 5}) {
    const std::string path = kShop + "Functions/Slot" + std::to_string(slot);
    EXPECT_FALSE(g.visible(path + "/Tape")) << slot;
    EXPECT_TRUE(g.visible(path + "/Open")) << slot;
  }
  EXPECT_TRUE(g.visible(kShop + "Functions/Slot3/Tape")) << "the colours wait for a paint can";
}

TEST_F(Shop, TheLowerListAndTheFunctionsWaitForTheFirstVisitDownstairs) {
  startWith(0, 0, [](SettingsStore& s) { s.setInt("unlockshop", 0); });
  openShop();
  EXPECT_TRUE(g.visible(kShop + "Tabs/Up"));
  EXPECT_FALSE(g.visible(kShop + "Tabs/Down"));
  EXPECT_FALSE(g.visible(kShop + "Tabs/Functions"));
  EXPECT_TRUE(g.visible(kShop + "Upper"));
  // The window is closed before the key changes, because the tabs are decided when the shop opens.
  // The game itself is not restarted, so the new value has to be read from the running store.
  g.tap("GMtag/Menu/Windows/CloseButton");
  g.store().setInt("unlockshop", 10);
  openShop();
  EXPECT_TRUE(g.visible(kShop + "Tabs/Down"));
  EXPECT_TRUE(g.visible(kShop + "Tabs/Functions"));
  g.tap(kShop + "Tabs/Down");
  EXPECT_TRUE(g.visible(row("shelf")));
  EXPECT_FALSE(g.visible(kShop + "Upper"));
}

TEST_F(Shop, AnEntryAtItsTopOpensNothing) {
  // An ample purse, so that a refusal can only come from the level and not from the price.
  startWith(99999, 9999, [&](SettingsStore& s) {
    s.setInt("ruglv", item("rug").fullLevel);
    s.setInt("booklv", 40);  // past the table's last row: the top, never a row beyond it
  });
  openShop();
  for (const char* key : {"rug", "book"}) {
    EXPECT_EQ(g.text(row(key) + "/Level"), "LV.MAX") << key;
    EXPECT_EQ(g.text(row(key) + "/Hot/Price"), "-") << key;
    EXPECT_FALSE(g.visible(row(key) + "/Buy")) << key;
    EXPECT_TRUE(g.visible(row(key) + "/Max")) << key;
    EXPECT_EQ(g.touch(row(key) + "/Max"), "GMtag/Menu/Windows/Shop") << key << ": nothing there but the window";
    EXPECT_FALSE(g.visible(kConfirm)) << key;
  }
  // Level 40 is drawn as the top one: the name of the full bookcase and picture #15, not a picture
  // numbered 40.
  EXPECT_EQ(g.text(row("book") + "/Name"), "Full bookcase");
  EXPECT_EQ(g.picture(row("book") + "/Picture"), "UI/Shop/item_book(140x112)#15");
  // The operation itself refuses too: no confirmation, nothing spent.
  g.game().runOperation(g.require(row("rug")), "MainShop.ShopChageImage(3)");
  EXPECT_FALSE(g.visible(kConfirm));
  EXPECT_EQ(coldRain(g), 99999);
}

// A box still standing covers its entry in either room: a level bought now
// would be set back to 1 when the box is cleared.
TEST_F(Shop, ABoxedItemIsCoveredUpstairs) {
  startWith(99999, 9999, [](SettingsStore& s) {
    // These replace the cleared boxes and level 1 that returning() has just written, one item from
    // each list, so both lists are tried from the upper room.
    s.setInt("deskbox", 10);
    s.setInt("desklv", 0);
    s.setInt("drawerbox", 10);
    s.setInt("drawerlv", 0);
  });
  openShop();
  EXPECT_TRUE(g.visible(row("desk") + "/Cover"));
  EXPECT_EQ(g.picture(row("desk") + "/Cover/Box"), "UI/Shop/box_desk");
  EXPECT_FALSE(g.visible(row("desk") + "/Buy"));
  EXPECT_EQ(g.touch(row("desk") + "/Picture"), row("desk") + "/Cover") << "the cover takes the touch";
  g.tap(kShop + "Tabs/Down");
  EXPECT_TRUE(g.visible(row("drawer") + "/Cover"));
  // Run by name, the operation goes round the cover that blocks touches, so it must refuse a boxed
  // item on its own account.
  g.game().runOperation(g.require(row("drawer")), "MainShop.ShopChageImage(10)");
  EXPECT_FALSE(g.visible(kConfirm));
}

TEST_F(LowerShop, ABoxedUpperRoomItemIsCoveredDownstairsToo) {
  startWith(99999, 9999, [](SettingsStore& s) {
    s.setInt("place", 1);
    s.setInt("bookbox", 10);
    s.setInt("booklv", 0);
  });
  openShop();
  g.tap(kShop + "Tabs/Up");
  EXPECT_TRUE(g.visible(row("book") + "/Cover"));
  EXPECT_FALSE(g.visible(row("book") + "/Buy"));
  // Looking at a covered entry must not write its level; it stays 0 until the box is cleared.
  EXPECT_EQ(g.store().getInt("booklv"), 0);
}

// The kitchen is redrawn through its own helper as the attic is.
TEST_F(LowerShop, AMatBoughtDownstairsShowsAtOnce) {
  // The mat has no level from returning(), so the purchase goes from 0 to 1 and the room's picture
  // moves from #0 to #1 without a scene change.
  const ShopPrice p = price("mat1", 0);
  startWith(p.cold, p.hot, [](SettingsStore& s) { s.setInt("place", 1); });
  EXPECT_EQ(g.picture("Room/FrontFurniture/Mat"), "UI/Roomdown/head_carpet(230x200)#0");
  openShop();
  buy("mat1");
  EXPECT_EQ(g.store().getInt("mat1lv"), 1);
  EXPECT_EQ(g.picture("Room/FrontFurniture/Mat"), "UI/Roomdown/head_carpet(230x200)#1");
}

TEST_F(LowerShop, AWallBoughtDownstairsIsTheAtticsWallWhenItOpens) {
  const ShopPrice p = price("wall", 0);
  startWith(p.cold, p.hot, [](SettingsStore& s) { s.setInt("place", 1); });
  openShop();
  buy("wall");
  EXPECT_EQ(g.store().getInt("walllv"), 1);
  EXPECT_EQ(g.text(row("wall") + "/Level"), "LV. 1");
  // Up the ladder: the attic draws the level it finds.
  g.game().loadSceneAsync("Main");
  // The scene loads asynchronously, so time must pass before the room is read. The scene's name is
  // asserted first because both rooms have objects at these wall paths, and a check against the
  // wrong room would mislead.
  g.advance(0.5);
  ASSERT_EQ(g.sceneName(), "Main");
  EXPECT_EQ(g.picture("Room/FrontWall/Wall"), "UI/Roomup/head_wall01");
  EXPECT_EQ(g.picture("Room/BackWall/Wall"), "UI/Roomup/back_wall01");
}

// The shop lives on through the room changes: each purchase redraws the room
// that is open then and shows that room's popup.
TEST_F(Shop, AfterARoomChangeTheShopServesTheRoomThatIsOpen) {
  // The window is one step below its top so that its purchase brings a popup, and the bed's redraw
  // can be seen in the attic. The purse is the sum of both prices: after the window exactly the
  // bed's price remains, so an overcharge in the first room would show as a refusal in the second.
  const ShopPrice window = price("window", item("window").fullLevel - 1);
  const ShopPrice bed = price("bed", 1);
  startWith(window.cold + bed.cold, window.hot + bed.hot,
            [&](SettingsStore& s) { s.setInt("windowlv", item("window").fullLevel - 1); });
  openShop();
  g.tap("GMtag/Menu/Windows/CloseButton");
  g.store().setInt("place", 1);
  g.game().loadSceneAsync("Main2");
  g.advance(0.5);
  ASSERT_EQ(g.sceneName(), "Main2");
  openShop();
  buy("window");
  EXPECT_TRUE(g.visible("Popup/Panel")) << "the lower room's popup";
  g.tap("GMtag/Menu/Windows/CloseButton");
  g.store().setInt("place", 0);
  g.game().loadSceneAsync("Main");
  g.advance(0.5);
  passTitle(g);
  openShop();
  buy("bed");
  EXPECT_EQ(g.store().getInt("bedlv"), 2);
  EXPECT_EQ(g.picture("Room/FrontFurniture/Bed"), "UI/Roomup/head_bed(400x260)#2") << "the attic, open again, redrawn";
}

// The paint cans the shop opens: a furniture past its level with one of the
// colours that unlock it owned; the can numbers are the colour panels'.
TEST_F(Shop, AFurnitureAtItsTopWithASpecialColourOpensItsPaintCan) {
  struct Case {
    const char* level;
    int value;
    const char* colour;
    const char* can;
    bool opens;
  } cases[] = {{"bedmaxlv", 2, "shoppalette73", "shoppalette7", true},
               {"bedmaxlv", 1, "shoppalette73", "shoppalette7", false},
               {"bedmaxlv", 2, "shoppalette72", "shoppalette7", false},
               {"walllv", 3, "shoppalette94", "shoppalette9", true},
               {"ruglv", 3, "shoppalette100", "shoppalette_rug", true},
               {"cabinetlv", 6, "shoppalette114", "shoppalette_cab", true},
               {"booklv", 15, "shoppalette63", "shoppalette6", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.value) + ", " + c.colour);
    startWith(0, 0, [&](SettingsStore& s) {
      // Colours and cans from earlier cases survive the restart and could open a can by
      // themselves, so all of them are zeroed and the levels lowered. The case's own level and
      // colour must be written after that, or the reset would wipe them.
      for (const Case& other : cases) {
        s.setInt(other.colour, 0);
        s.setInt(other.can, 0);
      }
      for (const char* level : {"bedmaxlv", "walllv", "ruglv", "cabinetlv", "booklv"}) s.setInt(level, 1);
      s.setInt("reformshop", 0);
      s.setInt(c.level, c.value);
      s.setInt(c.colour, 1);
    });
    openShop();
    EXPECT_EQ(g.store().getInt(c.can), c.opens ? 1 : 0);
    EXPECT_EQ(g.store().getInt("reformshop"), c.opens ? 1 : 0);
    // Colour keys are a can's prefix plus a digit: the rug's colour 0 is "shoppalette10" and 0,
    // giving "shoppalette100". The bare prefix "shoppalette10" reads as prefix "shoppalette1" and
    // colour 0, which belongs to the second mat. Writing it as the rug's can would hand out that
    // colour, hence the separate "shoppalette_rug" and "shoppalette_cab".
    EXPECT_EQ(g.store().getInt("shoppalette10"), 0) << "never the second mat's colour key";
    EXPECT_EQ(g.store().getInt("shoppalette11"), 0);
    g.tap(kShop + "Tabs/Functions");
    EXPECT_EQ(g.visible(kShop + "Functions/Slot3/Tape"), !c.opens);
  }
}

TEST_F(Shop, UpgradesFromTheOutingShopsRenameTheirEntries) {
  struct Case {
    int language;
    const char* key;
    int value;
    const char* item;
    const char* name;
    // Null where the picture is not checked. For the bed the index is one less than the upgrade:
    // "bedmaxlv" 1 gives #0 and 2 gives #1, from a set of pictures apart from the one used for its
    // levels.
    const char* picture;  // what the entry shows: the room's look of it
  } cases[] = {{0, "bedmaxlv", 1, "bed", "Old bed", "UI/Shop/look_bed(140x112)#0"},
               {0, "bedmaxlv", 2, "bed", "Complete bed", "UI/Shop/look_bed(140x112)#1"},
               {0, "lightmaxlv", 2, "light", "Complete light", nullptr},
               {0, "shoppalette1", 1, "mat2", "Complete mat", "UI/Shop/item_mat2(140x112)#0"},
               {1, "bedmaxlv", 1, "bed", "Старая кровать", "UI/Shop/look_bed(140x112)#0"},
               {1, "lightmaxlv", 1, "light", "Хорошая лампа", nullptr},
               {1, "shoppalette2", 1, "shelf", "Максимальная полка", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
    startWith(0, 0, [&](SettingsStore& s) {
      // One upgrade at a time: a key left over from an earlier case would rename its entry too, so
      // every key in the table is zeroed before this case's own is set.
      for (const Case& other : cases) s.setInt(other.key, 0);
      s.setInt("langfordata", c.language);
      s.setInt(c.key, c.value);
    });
    openShop();
    showList(c.item);
    EXPECT_EQ(g.text(row(c.item) + "/Name"), c.name);
    if (c.picture) {
      EXPECT_EQ(g.picture(row(c.item) + "/Picture"), c.picture);
    }
  }
  // Without the upgrade, the bed's own level again.
  startWith(0, 0, [&](SettingsStore& s) {
    for (const Case& other : cases) s.setInt(other.key, 0);
    s.setInt("langfordata", 0);
  });
  openShop();
  EXPECT_EQ(g.picture(row("bed") + "/Picture"), "UI/Shop/item_bed(140x112)#1");
  EXPECT_EQ(g.text(row("bed") + "/Level"), "LV. 1");
}

TEST_F(Shop, RussianEntriesAndNoticesComeFromTheRussianTexts) {
  startWith(0, 0, [](SettingsStore& s) { s.setInt("langfordata", 1); });
  const CsvTable names = CSVReader::Read(g.resources(), "Price/f_itemname_ru");
  openShop();
  std::string cabinet = names.text(1, "cabinet");
  // The table writes a line break inside a name as "|", and the shop shows a real one, so the
  // expected text is converted before the comparison.
  std::replace(cabinet.begin(), cabinet.end(), '|', '\n');
  EXPECT_EQ(g.text(row("cabinet") + "/Name"), cabinet);
  EXPECT_EQ(g.require(row("cabinet") + "/Name").text()->font, Font::Second);
  buy("cabinet");
  EXPECT_EQ(g.text(kToastCold + "/Text"), "Не хватает холодной воды.");
  // With an empty purse it is the cold notice that comes up, as cold rain is checked first. The
  // hot one stays hidden, but its text can be read all the same and must be in Russian too.
  EXPECT_EQ(g.text(kToastHot + "/Text"), "Не хватает горячей воды.");
  g.tap(kShop + "Tabs/Functions");
  EXPECT_EQ(g.text(kShop + "Functions/Slot2/Name"), "Очиститель воды");
}

TEST_F(Shop, TheBackKeyClosesTheConfirmationAndTheWindow) {
  // The purse could pay for the bed, so a level still at 1 afterwards shows that the back key did
  // not count as a yes.
  startWith(99999, 9999);
  openShop();
  g.tap(row("bed") + "/Buy");
  ASSERT_TRUE(g.visible(kConfirm));
  g.back();
  g.frames(2);
  EXPECT_FALSE(g.visible("GMtag/Menu/Windows/Shop"));
  EXPECT_EQ(g.store().getInt("bedlv"), 1) << "nothing bought";
  openShop();
  // The question left open must not survive the closing of the window, or the next visit would
  // begin with an old purchase waiting to be accepted.
  EXPECT_FALSE(g.visible(kConfirm)) << "the shop opens on its list";
}

}  // namespace
}  // namespace ll::test
