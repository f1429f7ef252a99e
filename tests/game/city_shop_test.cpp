// The city's shops as a player meets them in the street: the reform
// building's two floors of colours and the interior shop's furniture, each
// purchase one tap of the confirmation's yes, which reads the purse, the
// level and the requirements again then.
#include "_Script/SaveData.h"
#include "outing_fixture.h"

namespace ll::test {
namespace {

const std::string kStreet = "City/FrontThings/Street/";
const std::string kReform = "CityShop/Reform/Card/", kInterior = "CityShop/Interior/Card/";
const std::string kPaintConfirm = "CityShop/PaintConfirm/", kFabricConfirm = "CityShop/FabricConfirm/";
const std::string kInteriorConfirm = "CityShop/InteriorConfirm/";

class CityShopTest : public OutingPlaceTest {
 protected:
  // A returning visitor, the help read and the ending seen, with what `edit` adds.
  void visit(const std::function<void(SettingsStore&)>& edit = {}) {
    atHour(11);
    arrive(2, "city", [&](SettingsStore& s) {
      for (const char* k : {"cityfirst", "cityending"}) s.setInt(k, 1);
      if (edit) edit(s);
    });
  }
  // The shown list's rows, from the top.
  std::vector<std::string> rows(const std::string& card) {
    std::vector<std::string> out;
    for (const auto& c : g.require(card + "List/Rows").children())
      if (!c->destroyed()) out.push_back(c->path());
    return out;
  }
  // The row of the shown floor that sells `can`'s colours.
  std::string colourRow(int can) {
    for (const auto& r : rows(kReform))
      for (const auto& c : g.require(r + "/Chip0").button()->operations)
        if (c.name == "choose" && !c.args.empty() && std::get<int>(c.args[0]) == can) return r;
    ADD_FAILURE() << "no row sells can " << can;
    return {};
  }
  void openFloor(const char* floor) {
    if (!g.visible("CityShop/Reform")) g.tap(kStreet + "ReformShop");
    ASSERT_TRUE(g.visible("CityShop/Reform"));
    g.tap(kReform + "Floors/" + floor);
  }
  void openInterior() {
    g.tap(kStreet + "InteriorShop");
    ASSERT_TRUE(g.visible("CityShop/Interior"));
  }
  std::string interiorRow(size_t i) { return rows(kInterior).at(i); }
  bool refused() { return g.visible("OutingToasts/NotEnough"); }
  int money(const char* suffix) { return get(key(suffix)); }
  bool written(const std::string& k) { return g.store().all().count(k) > 0; }
  // An operation run as no button of the shop offers it: past a cover, out
  // of order, or as the city runs it.
  void run(const std::string& op) {
    ASSERT_TRUE(g.game().runOperation(g.require("CityShop/Logic"), op)) << op;
    g.frames(1);
  }
};

constexpr size_t kBed = 0, kIcebox = 1, kDesk = 2, kGasRange = 4;

// ------------------------------------------------------------------ colours

// The bed's colour 1 upstairs: 200 hot rain and 15 diamonds, the bed's can
// unlocked, the colour owned and shown, the reform slot opened at home; its
// chip cannot be chosen again, the others still can.
TEST_F(CityShopTest, TheBedsSecondColourIsBoughtOnTheFabricFloor) {
  visit([](SettingsStore& s) {
    s.setInt("bedmaxlv", 2);
    setMoney(s, "c", 900);
    setMoney(s, "h", 250);
    setMoney(s, "dm", 20);
  });
  openFloor("Fabric");
  EXPECT_EQ(g.picture(kReform + "Floors/Fabric"), "UI/CityShop/floor(280x96)#1");
  EXPECT_EQ(g.picture(kReform + "Floors/Paint"), "UI/CityShop/floor(280x96)#0");
  EXPECT_EQ(g.text(kReform + "Purse/Diamond"), "20");
  const std::string bed = colourRow(7);
  EXPECT_FALSE(g.visible(bed + "/Cover"));
  EXPECT_EQ(g.text(bed + "/Hot/Price"), "200");
  EXPECT_FALSE(g.visible(bed + "/Cold"));
  g.tap(bed + "/Chip1");
  ASSERT_TRUE(g.visible("CityShop/FabricConfirm"));
  EXPECT_EQ(g.picture(kFabricConfirm + "Chip"), "UI/Shop/chips(120x120)#44");
  EXPECT_EQ(g.text(kFabricConfirm + "Hot/Price"), "200");
  EXPECT_EQ(g.text(kFabricConfirm + "Diamond/Price"), "15");
  EXPECT_FALSE(g.visible(kFabricConfirm + "Cold"));
  g.tap(kFabricConfirm + "Yes");
  EXPECT_FALSE(g.visible("CityShop/FabricConfirm"));
  EXPECT_FALSE(refused());
  for (auto [k, v] : {std::pair{"shoppalette7", 1}, {"shoppalette71", 1}, {"setbedpalette", 2}, {"reformshop", 1},
                      {"shoppalette70", 0}, {"shoppalette72", 0}})
    EXPECT_EQ(get(k), v) << k;
  EXPECT_EQ(money("h"), 50);
  EXPECT_EQ(money("dm"), 5);
  EXPECT_EQ(money("c"), 900) << "upstairs takes hot rain only";
  EXPECT_EQ(g.text(kReform + "Purse/Hot"), "50");
  EXPECT_FALSE(g.require(bed + "/Chip1").button()->interactable) << "an owned colour is not sold twice";
  EXPECT_TRUE(g.visible(bed + "/Chip1/Owned"));
  EXPECT_TRUE(g.require(bed + "/Chip0").button()->interactable);
  // The owned chip stays owned on the next visit.
  visit([](SettingsStore& s) { setMoney(s, "dm", 20); });
  openFloor("Fabric");
  EXPECT_FALSE(g.require(colourRow(7) + "/Chip1").button()->interactable);
  EXPECT_TRUE(g.visible(colourRow(7) + "/Chip1/Owned"));
}

// The rug and the cabinet write their colour and its choice but never the
// plain "shoppalette" + number, which is another can's colour key (the home
// earns their cans from the colours).
TEST_F(CityShopTest, TheRugAndTheCabinetWriteNoPlainCanKey) {
  struct Case {
    const char* floor;
    int can, colour;
    const char* choiceKey;
    const char* rain;
  };
  for (const Case& c : {Case{"Fabric", 10, 2, "setrugpalette", "h"}, Case{"Paint", 11, 0, "setcabinetpalette", "c"}}) {
    SCOPED_TRACE(c.choiceKey);
    visit([](SettingsStore& s) {
      s.setInt("ruglv", 3);
      s.setInt("cabinetlv", 6);
      setMoney(s, "c", 500);
      setMoney(s, "h", 500);
      setMoney(s, "dm", 10);
    });
    openFloor(c.floor);
    g.tap(colourRow(c.can) + "/Chip" + std::to_string(c.colour));
    g.tap(std::string("CityShop/") + c.floor + "Confirm/Yes");
    const std::string can = std::to_string(c.can);
    EXPECT_EQ(get("shoppalette" + can + std::to_string(c.colour)), 1);
    EXPECT_EQ(get(c.choiceKey), c.colour + 1);
    EXPECT_EQ(get("reformshop"), 1);
    EXPECT_FALSE(written("shoppalette" + can)) << "would read as can 1's colour " << can.back();
    EXPECT_EQ(get("shoppalette_rug") + get("shoppalette_cab"), 0);
    EXPECT_EQ(money(c.rain), 500 - (c.can == 10 ? 60 : 200));
    EXPECT_EQ(money("dm"), 10 - (c.can == 10 ? 3 : 5));
  }
}

// A shortfall of the floor's rain or of diamonds shows the notice and
// changes nothing; the confirmation stays for a second try, which reads the
// purse anew.
TEST_F(CityShopTest, AColourShortOfRainOrDiamondsChangesNothing) {
  for (const auto& purse : {std::pair{399, 4}, {400, 3}}) {
    const int cold = purse.first, diamonds = purse.second;
    SCOPED_TRACE(std::to_string(cold) + " cold rain, " + std::to_string(diamonds) + " diamonds");
    visit([&](SettingsStore& s) {
      s.setInt("drawerlv", 4);
      for (const char* k : {"shoppalette5", "shoppalette50", "setdrawerpalette", "reformshop"}) s.setInt(k, 0);
      setMoney(s, "c", cold);
      setMoney(s, "h", 999);
      setMoney(s, "dm", diamonds);
    });
    openFloor("Paint");
    g.tap(colourRow(5) + "/Chip0");
    g.tap(kPaintConfirm + "Yes");
    EXPECT_TRUE(refused());
    EXPECT_TRUE(g.visible("CityShop/PaintConfirm"));
    EXPECT_EQ(money("c"), cold);
    EXPECT_EQ(money("dm"), diamonds);
    for (const char* k : {"shoppalette5", "shoppalette50", "setdrawerpalette", "reformshop"}) EXPECT_EQ(get(k), 0) << k;
    g.store().setInt(key("c"), 400);
    g.store().setInt(key("dm"), 4);
    g.tap(kPaintConfirm + "Yes");
    EXPECT_EQ(get("shoppalette50"), 1);
    EXPECT_EQ(money("c") + money("dm"), 0);
  }
}

// A cover stands over what the home is not ready for and takes its touch;
// and the yes refuses what the cover would, should the home have changed
// since the confirmation opened.
TEST_F(CityShopTest, ACoveredColourIsRefusedAtTheRowAndAtTheYes) {
  visit([](SettingsStore& s) {
    s.setInt("desklv", 5);
    s.setInt("drawerlv", 4);
    setMoney(s, "c", 5000);
    setMoney(s, "dm", 50);
  });
  openFloor("Paint");
  const std::string desk = colourRow(8), drawer = colourRow(5);
  ASSERT_TRUE(g.visible(desk + "/Cover"));
  EXPECT_EQ(g.text(desk + "/Cover/Text"), "Need Desk LV.6");
  EXPECT_FALSE(g.visible(desk + "/Chip0"));
  EXPECT_EQ(g.touch(desk + "/Picture"), desk + "/Cover");
  EXPECT_FALSE(g.visible("CityShop/PaintConfirm"));
  g.tap(drawer + "/Chip2");
  ASSERT_TRUE(g.visible("CityShop/PaintConfirm"));
  g.store().setInt("drawerlv", 3);
  g.tap(kPaintConfirm + "Yes");
  EXPECT_TRUE(refused());
  EXPECT_FALSE(written("shoppalette52"));
  EXPECT_EQ(money("c"), 5000);
  // Nothing chosen, or a can of the other floor: no confirmation opens.
  visit([](SettingsStore& s) { s.setInt("bedmaxlv", 2); });
  openFloor("Paint");
  run("CityShop.BuyPaint");
  EXPECT_FALSE(g.visible("CityShop/PaintConfirm"));
  openFloor("Fabric");
  g.tap(colourRow(7) + "/Chip0");
  g.tap(kFabricConfirm + "No");
  run("CityShop.SwitchPaint");
  run("CityShop.BuyPaint");
  EXPECT_FALSE(g.visible("CityShop/PaintConfirm")) << "the bed is sold upstairs";
}

// The back key puts away the confirmation and the window; the floor shown
// last is the one the building opens on again.
TEST_F(CityShopTest, TheBackKeyClosesTheConfirmationThenTheWindow) {
  visit([](SettingsStore& s) { s.setInt("bedmaxlv", 2); });
  openFloor("Fabric");
  g.tap(colourRow(7) + "/Chip0");
  ASSERT_TRUE(g.visible("CityShop/FabricConfirm"));
  g.back();
  EXPECT_FALSE(g.visible("CityShop/FabricConfirm"));
  EXPECT_FALSE(g.visible("CityShop/Reform"));
  EXPECT_EQ(g.sceneName(), "city");
  g.tap(kStreet + "ReformShop");
  EXPECT_EQ(g.picture(kReform + "Floors/Fabric"), "UI/CityShop/floor(280x96)#1");
  g.tap(colourRow(7) + "/Chip2");
  run("CityShop.allClose");
  EXPECT_FALSE(g.visible("CityShop/Reform"));
  EXPECT_FALSE(g.visible("CityShop/FabricConfirm"));
}

// ------------------------------------------------------------- furniture

// The desk at level 5 costs 4000 cold and 270 hot rain and goes to 6, its
// top: then it is sold out, and nothing can buy it past 6.
TEST_F(CityShopTest, TheDeskAtFiveGoesToSixThenIsSoldOut) {
  visit([](SettingsStore& s) {
    s.setInt("desklv", 5);
    setMoney(s, "c", 9000);
    setMoney(s, "h", 900);
  });
  openInterior();
  const std::string desk = interiorRow(kDesk);
  EXPECT_EQ(g.text(desk + "/Name"), "Complete desk");
  EXPECT_EQ(g.picture(desk + "/Picture"), "UI/CityShop/interior(140x112)#6");
  EXPECT_EQ(g.text(desk + "/Cold/Price"), "4000");
  g.tap(desk + "/Buy");
  ASSERT_TRUE(g.visible("CityShop/InteriorConfirm"));
  EXPECT_EQ(g.text(kInteriorConfirm + "Cold/Price"), "4000");
  EXPECT_EQ(g.text(kInteriorConfirm + "Hot/Price"), "270");
  EXPECT_FALSE(g.visible(kInteriorConfirm + "Diamond"));
  g.tap(kInteriorConfirm + "Yes");
  EXPECT_EQ(get("desklv"), 6);
  EXPECT_EQ(money("c"), 5000);
  EXPECT_EQ(money("h"), 630);
  EXPECT_EQ(g.text(kInterior + "Purse/Cold"), "5000");
  EXPECT_FALSE(g.visible("CityShop/InteriorConfirm"));
  EXPECT_TRUE(g.visible(desk + "/SoldOut"));
  EXPECT_FALSE(g.visible(desk + "/Buy"));
  // Past its cover: the operations themselves refuse.
  run("CityShop.interior('desk')");
  run("CityShop.BuyInterior");
  EXPECT_FALSE(g.visible("CityShop/InteriorConfirm"));
  run("CityShop.InteriorY");
  EXPECT_TRUE(refused());
  EXPECT_EQ(get("desklv"), 6);
  EXPECT_EQ(money("c"), 5000);
}

// The price is the level's the item stands at when the confirmation opens
// and again when it is accepted, never the level it stood at when chosen;
// buying one item twice charges each level its own price.
TEST_F(CityShopTest, EachPurchaseChargesItsOwnLevelsPrice) {
  visit([](SettingsStore& s) {
    s.setInt("bedlv", 5);
    setMoney(s, "c", 20000);
    setMoney(s, "h", 2000);
  });
  openInterior();
  const std::string bed = interiorRow(kBed);
  g.tap(bed + "/Buy");
  EXPECT_EQ(g.text(kInteriorConfirm + "Name"), "Old bed");
  g.tap(kInteriorConfirm + "Yes");
  EXPECT_EQ(get("bedmaxlv"), 1);
  EXPECT_EQ(g.text(bed + "/Name"), "Complete bed");
  g.tap(bed + "/Buy");
  EXPECT_EQ(g.text(kInteriorConfirm + "Cold/Price"), "8000");
  g.tap(kInteriorConfirm + "Yes");
  EXPECT_EQ(get("bedmaxlv"), 2);
  EXPECT_EQ(money("c"), 20000 - 6000 - 8000);
  EXPECT_EQ(money("h"), 2000 - 450 - 500);
  EXPECT_TRUE(g.visible(bed + "/SoldOut"));

  // The desk chosen at 3, raised to 4 before the confirmation and to 5 before the yes.
  visit([](SettingsStore& s) {
    s.setInt("desklv", 3);
    setMoney(s, "c", 9000);
    setMoney(s, "h", 900);
  });
  openInterior();
  run("CityShop.interior('desk')");
  g.store().setInt("desklv", 4);
  run("CityShop.BuyInterior");
  EXPECT_EQ(g.text(kInteriorConfirm + "Cold/Price"), "3000");
  EXPECT_EQ(g.text(kInteriorConfirm + "Name"), "Small desk");
  g.store().setInt("desklv", 5);
  g.tap(kInteriorConfirm + "Yes");
  EXPECT_EQ(get("desklv"), 6);
  EXPECT_EQ(money("c"), 5000);
  EXPECT_EQ(money("h"), 630);
}

// The gas range needs the small fridge at its levels 1 and 2 and the
// refrigerator from 3; without it, and at level 0, the yes answers as a
// shortfall does and nothing changes.
TEST_F(CityShopTest, TheGasRangeWaitsForItsFridge) {
  struct Case {
    int gasrange, icebox;
    bool sold;
    const char* note;
  };
  for (const Case& c : {Case{3, 3, false, "Need refrigerator"}, Case{3, 4, true, ""}, Case{1, 3, true, ""},
                        Case{2, 3, true, ""}, Case{2, 2, false, "Need small fridge"}, Case{4, 3, false, "Need refrigerator"},
                        Case{0, 4, false, ""}}) {
    SCOPED_TRACE("gas range " + std::to_string(c.gasrange) + ", icebox " + std::to_string(c.icebox));
    visit([&](SettingsStore& s) {
      s.setInt("gasrangelv", c.gasrange);
      s.setInt("iceboxlv", c.icebox);
      setMoney(s, "c", 9000);
      setMoney(s, "h", 900);
    });
    openInterior();
    const std::string gas = interiorRow(kGasRange);
    EXPECT_EQ(g.text(gas + "/Note"), c.note);
    run("CityShop.interior('gasrange')");
    run("CityShop.BuyInterior");
    if (c.gasrange == 0) {
      EXPECT_FALSE(g.visible("CityShop/InteriorConfirm")) << "not for sale before its box is opened at home";
      run("CityShop.InteriorY");
    } else {
      ASSERT_TRUE(g.visible("CityShop/InteriorConfirm"));
      EXPECT_EQ(g.visible(kInteriorConfirm + "Note"), !c.sold);
      g.tap(kInteriorConfirm + "Yes");
      EXPECT_FALSE(g.visible("CityShop/InteriorConfirm"));
    }
    EXPECT_EQ(refused(), !c.sold);
    EXPECT_EQ(get("gasrangelv"), c.gasrange + (c.sold ? 1 : 0));
    EXPECT_EQ(money("c") < 9000, c.sold);
  }
}

// An item the home is not ready for is covered and takes no touch; a
// shortfall keeps the confirmation and changes nothing; nothing chosen, the
// yes refuses.
TEST_F(CityShopTest, CoversShortfallsAndNothingChosenChangeNothing) {
  visit([](SettingsStore& s) {
    s.setInt("iceboxlv", 1);
    s.setInt("bedlv", 5);
    setMoney(s, "c", 5999);
    setMoney(s, "h", 900);
  });
  openInterior();
  run("CityShop.InteriorY");
  EXPECT_TRUE(refused()) << "nothing chosen";
  const std::string icebox = interiorRow(kIcebox);
  ASSERT_TRUE(g.visible(icebox + "/Cover"));
  EXPECT_EQ(g.text(icebox + "/Cover/Text"), "Need the Icebox upgrade");
  EXPECT_FALSE(g.visible(icebox + "/Buy"));
  EXPECT_EQ(g.touch(icebox + "/Picture"), icebox + "/Cover");
  run("CityShop.interior('icebox')");
  run("CityShop.BuyInterior");
  EXPECT_FALSE(g.visible("CityShop/InteriorConfirm")) << "no row below the icebox's first";
  g.tap(interiorRow(kBed) + "/Buy");
  g.tap(kInteriorConfirm + "Yes");
  EXPECT_TRUE(g.visible("CityShop/InteriorConfirm"));
  EXPECT_EQ(get("bedmaxlv"), 0);
  EXPECT_EQ(money("c"), 5999);
  EXPECT_EQ(money("h"), 900);
  // The cover's condition is the yes's too.
  g.store().setInt(key("c"), 6000);
  g.store().setInt("bedlv", 4);
  g.tap(kInteriorConfirm + "Yes");
  EXPECT_EQ(get("bedmaxlv"), 0);
  EXPECT_EQ(money("c"), 6000);
}

// The Russian shop's names, each its own: the good gas range is not the
// ordinary one, and the fridge is named right.
TEST_F(CityShopTest, TheRussianNamesAreEachTheirOwn) {
  struct Case {
    const char* key;
    int level;
    size_t row;
    const char* name;
  };
  for (const Case& c : {Case{"gasrangelv", 4, kGasRange, "Хорошая\nгазовая плита"},
                        Case{"gasrangelv", 2, kGasRange, "Обычная\nгазовая плита"},
                        Case{"iceboxlv", 2, kIcebox, "Маленький холодильник"}}) {
    visit([&](SettingsStore& s) {
      s.setInt("langfordata", 1);
      s.setInt(c.key, c.level);
    });
    openInterior();
    EXPECT_EQ(g.text(interiorRow(c.row) + "/Name"), c.name);
  }
  EXPECT_EQ(g.text(interiorRow(kGasRange) + "/Note"), "Нужен маленький холодильник");
}

// Before the way on, the interior shop's pictures are let go with the city's.
TEST_F(CityShopTest, TheWayOnLetsTheInteriorPicturesGo) {
  visit();
  openInterior();
  ASSERT_FALSE(g.picture(interiorRow(kBed) + "/Picture").empty());
  run("CityShop.OpenActInterior");
  ASSERT_TRUE(g.game().runOperation(g.require("CityGM"), "CityFunction.MemoryDestroy"));
  for (size_t i = 0; i < rows(kInterior).size(); ++i) EXPECT_EQ(g.picture(interiorRow(i) + "/Picture"), "");
}

}  // namespace
}  // namespace ll::test
