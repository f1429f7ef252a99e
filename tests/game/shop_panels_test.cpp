// The home shop's colour, pet hotel and storage panels as a player meets
// them in either room: what a can, a colour, a pet or a decoration stores,
// and that the open room shows it at once.
#include <algorithm>
#include <functional>
#include <set>

#include "_Script/GameRules.h"
#include "_Script/ShopRules.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

const std::string kShop = "GMtag/Menu/Windows/Shop/Content/Shop/";
const std::string kShopButton = "GMtag/Menu/TopBar/MenuBar/Buttons/Shop";
const std::string kPalette = kShop + "Palette/";
const std::string kHotel = kShop + "PetHotel/";
const std::string kStorage = kShop + "Storage/";
const char* kButtons[] = {"Own", "Colour1", "Colour2", "Colour3", "Colour4", "Colour5"};

using Edit = std::function<void(SettingsStore&)>;

// A returning player with every box cleared, the lower room seen, the
// windows' help read and the three panels uncovered, in `scene`.
void returning(HeadlessGame& g, const std::string& scene, const Edit& edit) {
  g.start();
  enterRoom(g);
  g.stop();
  g.editStore([&](SettingsStore& s) {
    for (const char* box : {"bookbox", "bedbox", "cabinetbox", "deskbox", "drawerbox"}) s.setInt(box, 1);
    s.setInt("unlockshop", 10);
    s.setInt("shophelpfirst", 1);
    s.setInt("reformshop", 1);
    s.setInt("storg", 1);
    s.setInt("shopfpethotel", 1);
    s.setInt("place", scene == "Main2" ? 1 : 0);
    edit(s);
  });
  g.start();
  enterRoom(g);
}

// The shop's function tab, then the panel of function slot `slot`.
void openPanel(HeadlessGame& g, int slot) {
  g.tap(kShopButton);
  g.tap(kShop + "Tabs/Functions");
  g.tap(kShop + "Functions/Slot" + std::to_string(slot) + "/Open");
}

Color tint(HeadlessGame& g, const std::string& path) { return g.require(path).image()->color; }

// The paint can's button, on the page it stands on.
void openCan(HeadlessGame& g, int can) {
  const std::string page = can < 6 ? "Page1" : "Page2";
  if (can >= 6) g.tap(kShop + "Reform/Right");
  g.tap(kShop + "Reform/" + page + "/Can" + std::to_string(can));
  ASSERT_TRUE(g.visible(kShop + "Palette"));
}

const GameRules& rules(HeadlessGame& g) { return g.game().shared<GameRules>(); }

Color tintOf(const TintInfo* t) { return t ? Color{t->r, t->g, t->b, 1} : Color{1, 1, 1, 1}; }

// ----------------------------------------------------------------- colours

struct Recolour {
  const char* scene;
  int can;
  int colourKey;  // the colour owned and chosen: choice colourKey + 1
  Edit setUp;     // what makes the can usable
  std::vector<std::pair<std::string, std::string>> pictures;  // what the room shows then
  const char* tinted = nullptr;  // the tint table's item, where the choice is a tint
};

TEST(ShopColours, AColourChosenShowsAtOnceInTheOpenRoomAndTheOwnLookComesBack) {
  const Recolour cases[] = {
      {"Main", 10, 4, [](SettingsStore& s) { s.setInt("shoppalette_rug", 1); },
       {{"Room/FrontFurniture/Rug", "UI/Roomup/rug_colour(300x110)#2"},
        {"Room/BackFurniture/Rug", "UI/Roomup/rug_colour(300x110)#2"}}},
      {"Main", 10, 0, [](SettingsStore& s) { s.setInt("shoppalette_rug", 1); },
       {{"Room/FrontFurniture/Rug", "UI/Roomup/rug_colour(300x110)#0"}}, "rug"},
      {"Main", 11, 1, [](SettingsStore& s) { s.setInt("shoppalette_cab", 1); },
       {{"Room/FrontFurniture/Cabinet", "UI/Roomup/shelf_colour(230x230)#0"}}, "cabinet"},
      {"Main2", 0, 0, [](SettingsStore& s) { s.setInt("shoppalette0", 1); },
       {{"Room/FrontFurniture/Mat", "UI/Roomdown/head_carpet_colour(230x200)#0"}}, "mat"},
      // The lower room's walls run back, then front: its forest wall loads
      // the second picture of the pair into its first wall.
      {"Main2", 9, 3, [](SettingsStore& s) { s.setInt("shoppalette9", 1); },
       {{"Room/BackWall/Wall", "UI/Roomdown/forest_wall2"}, {"Room/FrontWall/Wall", "UI/Roomdown/forest_wall1"}}},
      {"Main2", 9, 4, [](SettingsStore& s) { s.setInt("shoppalette9", 1); },
       {{"Room/BackWall/Wall", "UI/Roomdown/sea_wall"}, {"Room/FrontWall/Wall", "UI/Roomdown/sea_wall2"}}},
      {"Main", 9, 3, [](SettingsStore& s) { s.setInt("shoppalette9", 1); },
       {{"Room/FrontWall/Wall", "UI/Roomup/forest_wall1"}, {"Room/BackWall/Wall", "UI/Roomup/forest_wall2"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " can " + std::to_string(c.can) + " colour " + std::to_string(c.colourKey));
    HeadlessGame g(sceneOptions(c.scene));
    const ShopRules shop(g.resources());
    const PaintCan& can = *shop.can(c.can);
    returning(g, c.scene, [&](SettingsStore& s) {
      c.setUp(s);
      s.setInt(can.colourKey(c.colourKey), 1);
    });
    std::vector<std::string> own;
    for (const auto& [path, _] : c.pictures) own.push_back(g.picture(path));
    openPanel(g, 3);
    openCan(g, c.can);
    ASSERT_TRUE(g.visible(kPalette + "Colours/" + kButtons[c.colourKey + 1]));
    g.tap(kPalette + "Colours/" + kButtons[c.colourKey + 1]);
    EXPECT_EQ(g.store().getInt(can.choiceKey), c.colourKey + 1);
    for (const auto& [path, picture] : c.pictures) EXPECT_EQ(g.picture(path), picture) << path;
    if (c.tinted) {
      EXPECT_EQ(tint(g, c.pictures[0].first), tintOf(rules(g).furnitureTint(c.tinted, c.colourKey + 1)));
    }
    EXPECT_TRUE(g.visible(kPalette + "Colours/" + kButtons[c.colourKey + 1] + "/Mark"));
    // The rug's and the cabinet's cans have keys of their own: "shoppalette10"
    // and "11" are their colours' prefix, never written.
    for (const char* plain : {"shoppalette10", "shoppalette11"}) EXPECT_FALSE(g.store().all().count(plain)) << plain;
    g.tap(kPalette + "Colours/Own");
    EXPECT_EQ(g.store().getInt(can.choiceKey), 0);
    for (size_t i = 0; i < c.pictures.size(); ++i) EXPECT_EQ(g.picture(c.pictures[i].first), own[i]);
    if (c.tinted) {
      EXPECT_EQ(tint(g, c.pictures[0].first), (Color{1, 1, 1, 1}));
    }
  }
}

// A piece of the other room takes the choice when its room next opens.
TEST(ShopColours, AColourForTheOtherRoomWaitsForItsRoom) {
  HeadlessGame g(sceneOptions("Main"));
  returning(g, "Main", [](SettingsStore& s) {
    s.setInt("shoppalette5", 1);
    s.setInt("shoppalette52", 1);
  });
  openPanel(g, 3);
  openCan(g, 5);
  g.tap(kPalette + "Colours/Colour3");
  EXPECT_EQ(g.store().getInt("setdrawerpalette"), 3);
  g.store().setInt("place", 1);
  g.game().loadSceneAsync("Main2");
  g.advance(0.5);
  ASSERT_EQ(g.sceneName(), "Main2");
  EXPECT_EQ(tint(g, "Room/FrontFurniture/Drawer"), tintOf(rules(g).furnitureTint("drawer", 3)));
}

// Six buttons: the furniture's own look and its colours 0 to 4 owned; a
// colour key 5 has no choice to give. A can not usable opens nothing.
TEST(ShopColours, ThePaletteOffersTheOwnLookAndTheColoursOwnedOnly) {
  HeadlessGame g(sceneOptions("Main2"));
  returning(g, "Main2", [](SettingsStore& s) {
    s.setInt("shoppalette0", 1);
    for (const char* k : {"shoppalette00", "shoppalette02", "shoppalette05"}) s.setInt(k, 1);
    s.setInt("setmatpalette", 3);
  });
  openPanel(g, 3);
  EXPECT_NE(g.touch(kShop + "Reform/Page1/Can1"), kShop + "Reform/Page1/Can1") << "mat 2's can is grey, untouchable";
  EXPECT_FALSE(g.visible(kShop + "Palette"));
  openCan(g, 0);
  std::vector<std::string> shown, marked;
  for (const char* b : kButtons) {
    if (g.visible(kPalette + "Colours/" + b)) shown.push_back(b);
    if (g.visible(kPalette + "Colours/" + b + "/Mark")) marked.push_back(b);
  }
  EXPECT_THAT(shown, ::testing::ElementsAre("Own", "Colour1", "Colour3"));
  EXPECT_THAT(marked, ::testing::ElementsAre("Colour3"));
  EXPECT_EQ(g.require(kShop + "Palette/Colours").children().size(), 6u);
}

// An entry at its top with its can usable opens the palette straight from
// the list, in its top mark's place.
TEST(ShopColours, AnEntryAtItsTopLeadsToItsPalette) {
  HeadlessGame g(sceneOptions("Main2"));
  const ShopRules shop(g.resources());
  returning(g, "Main2", [&](SettingsStore& s) {
    s.setInt("mat1lv", shop.item("mat1")->fullLevel);
    s.setInt("mat2lv", shop.item("mat2")->fullLevel);
    s.setInt("shoppalette0", 1);
    s.setInt("shoppalette01", 1);
  });
  g.tap(kShopButton);
  EXPECT_TRUE(g.visible(kShop + "Lower/mat2/Max")) << "its can is not usable";
  EXPECT_FALSE(g.visible(kShop + "Lower/mat2/Colours"));
  EXPECT_FALSE(g.visible(kShop + "Lower/mat1/Max"));
  g.tap(kShop + "Lower/mat1/Colours");
  EXPECT_EQ(g.picture(kPalette + "Title"), "UI/Shop/palette_title(400x64)#0");
  g.tap(kPalette + "Colours/Colour2");
  EXPECT_EQ(g.store().getInt("setmatpalette"), 2);
  g.tap(kPalette + "Close");
  EXPECT_TRUE(g.visible(kShop + "Lower"));
}

// The upper room grants its rug's can with any of the rug's colours 0 to 4,
// as the shop does.
TEST(ShopColours, TheAtticGrantsTheRugsCanWithAnyOfItsFiveColours) {
  HeadlessGame g(sceneOptions("Main"));
  returning(g, "Main", [](SettingsStore& s) {
    s.setInt("reformshop", 0);
    s.setInt("ruglv", 3);
    s.setInt("shoppalette104", 1);
  });
  EXPECT_EQ(g.store().getInt("shoppalette_rug"), 1);
  EXPECT_EQ(g.store().getInt("reformshop"), 1);
  EXPECT_FALSE(g.store().all().count("shoppalette10"));
}

// ------------------------------------------------------------------- pets

TEST(ShopPets, APetsColourMovesToTheNextOwnedAndWrapsToItsOwnLook) {
  struct Case {
    std::set<int> owned;
    int from, to;
  };
  const Case cases[] = {{{1}, 1, 0}, {{3}, 0, 3}, {{1, 2, 3}, 3, 0}, {{1, 3}, 1, 3}, {{2}, 0, 2}, {{1, 2}, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from) + " to " + std::to_string(c.to));
    HeadlessGame g(sceneOptions("Main"));
    returning(g, "Main", [&](SettingsStore& s) {
      for (const char* k : {"rabbit", "setrabbit", "marimo", "setmarimo"}) s.setInt(k, 1);
      for (int n : c.owned) {
        s.setInt("setrabbitcolor" + std::to_string(n), 1);
        s.setInt("setmarimocolor" + std::to_string(n), 1);
      }
      s.setInt("setrabbitcolor", c.from);
      s.setInt("setmarimocolor", c.from);
    });
    openPanel(g, 5);
    g.tap(kHotel + "rabbit/Colour");
    EXPECT_EQ(g.store().getInt("setrabbitcolor"), c.to);
    // The room's rabbit and the hotel's mark wear it at once.
    EXPECT_EQ(tint(g, "Room/FrontFurniture/Rabbit"), tintOf(rules(g).petColour("rabbit", c.to)));
    EXPECT_EQ(tint(g, kHotel + "rabbit/InRoom/Pet"), tintOf(rules(g).petColour("rabbit", c.to)));
    g.tap(kHotel + "marimo/Colour");
    EXPECT_EQ(g.store().getInt("setmarimocolor"), c.to);
    EXPECT_EQ(g.picture("Room/FrontFurniture/Marimo"), "UI/Roomup/marimo(90x104)#" + std::to_string(c.to));
  }
}

TEST(ShopPets, APetGoesIntoItsOwnRoomAtOnceAndTheOtherRoomOnlyKeepsTheKey) {
  HeadlessGame g(sceneOptions("Main2"));
  returning(g, "Main2", [](SettingsStore& s) {
    for (const char* k : {"rabbit", "tutle"}) s.setInt(k, 1);
  });
  openPanel(g, 5);
  EXPECT_FALSE(g.visible(kHotel + "rabbit/Colour")) << "no colour of it owned";
  EXPECT_FALSE(g.visible(kHotel + "goldfish/Move")) << "not adopted: an empty cushion";
  EXPECT_TRUE(g.visible(kHotel + "goldfish/Away"));
  g.tap(kHotel + "tutle/Move");
  EXPECT_EQ(g.store().getInt("settutle"), 1);
  EXPECT_TRUE(g.visible("Room/FrontFurniture/Turtle"));
  EXPECT_TRUE(g.visible(kHotel + "tutle/InRoom"));
  EXPECT_EQ(g.text(kHotel + "tutle/Move/Text"), "To the hotel");
  g.tap(kHotel + "rabbit/Move");
  EXPECT_EQ(g.store().getInt("setrabbit"), 1);
  g.tap(kHotel + "tutle/Move");
  EXPECT_EQ(g.store().getInt("settutle"), 0);
  EXPECT_FALSE(g.visible("Room/FrontFurniture/Turtle"));
  // Up the ladder: the attic shows the rabbit it finds in the store.
  g.tap(kShop + "PetHotel/Back");
  g.tap("GMtag/Menu/Windows/CloseButton");
  g.store().setInt("place", 0);
  g.game().loadSceneAsync("Main");
  g.advance(0.5);
  ASSERT_EQ(g.sceneName(), "Main");
  EXPECT_TRUE(g.visible("Room/FrontFurniture/Rabbit"));
}

// ----------------------------------------------------------------- storage

// Each key is read with its own default, in the room of its decoration and
// in the other: a decoration that was never stored away is out, and the first
// touch stores it.
TEST(ShopStorage, TheFirstTouchTurnsEachDecorationFromItsOwnDefault) {
  struct Case {
    const char* scene;
    int slot;
    const char* key;
    int after;  // the key after the first touch of a fresh save
    Edit shown;  // what makes the slot show
    const char* object = nullptr;  // the room's object, changed at once
  };
  const Edit always = [](SettingsStore&) {};
  const Case cases[] = {
      {"Main2", 0, "putwatercan", 0, [](SettingsStore& s) { s.setInt("wateringcanshop", 2); },
       "Room/FrontFurniture/WaterCan"},
      {"Main", 0, "putwatercan", 0, [](SettingsStore& s) { s.setInt("wateringcanshop", 2); }},
      {"Main2", 1, "putleaf", 0, [](SettingsStore& s) { s.setInt("leafget", 2); }, "Room/FrontWall/LeafPlant"},
      {"Main", 2, "putframe", 0, [](SettingsStore& s) { s.setInt("paintinroom", 1); },
       "Room/FrontFurniture/Frame"},
      {"Main2", 4, "putfallleaf", 1, always},
      {"Main", 5, "putnote", 0, [](SettingsStore& s) { s.setInt("havenotenum", 1); }},
      {"Main", 6, "putwinterc", 1, always, "Room/FrontFurniture/Scarf"},
      {"Main", 8, "putsummerhat", 1, always, "Room/FrontFurniture/Hat"},
      {"Main", 10, "putrug", 0, always, "Room/FrontFurniture/Rug"},
      {"Main2", 10, "putrug", 0, always},
      {"Main", 11, "putribbon", 1, [](SettingsStore& s) { s.setInt("brightcoast7", 99); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.key);
    HeadlessGame g(sceneOptions(c.scene));
    returning(g, c.scene, c.shown);
    // Never written (the rug's is written by the first start, with its default).
    if (std::string(c.key) != "putrug") {
      EXPECT_FALSE(g.store().all().count(c.key));
    }
    if (c.object) {
      EXPECT_EQ(g.visible(c.object), c.after == 0) << "before";
    }
    openPanel(g, 4);
    const int page = c.slot / 4 + 1;
    for (int p = 1; p < page; ++p) g.tap(kStorage + "Page/Right");
    const std::string slot = kStorage + "Page" + std::to_string(page) + "/Slot" + std::to_string(c.slot);
    g.tap(slot);
    EXPECT_EQ(g.store().getInt(c.key, -1), c.after);
    if (c.object) {
      EXPECT_EQ(g.visible(c.object), c.after == 1) << "at once";
    }
    EXPECT_EQ(g.picture(slot + "/Picture"), "UI/Shop/storage(160x130)#" + std::to_string(c.slot * 2 + (c.after ? 0 : 1)));
    g.tap(slot);
    EXPECT_EQ(g.store().getInt(c.key, -1), 1 - c.after);
  }
}

TEST(ShopStorage, ASlotNotShownCannotBePutOutAndThePagesStopAtTheirEnds) {
  HeadlessGame g(sceneOptions("Main"));
  returning(g, "Main", [](SettingsStore&) {});
  openPanel(g, 4);
  EXPECT_EQ(g.text(kStorage + "Page/Text"), "1/3");
  EXPECT_FALSE(g.visible(kStorage + "Page1/Slot2")) << "no painting hangs in the attic yet";
  g.game().runOperation(g.require(kStorage + "Page1"), "MainShop.Put(2)");
  EXPECT_FALSE(g.store().all().count("putframe"));
  for (int i = 0; i < 3; ++i) g.tap(kStorage + "Page/Right");
  EXPECT_EQ(g.text(kStorage + "Page/Text"), "3/3");
  EXPECT_TRUE(g.visible(kStorage + "Page3"));
  // Closed and opened again in the same room: the last page shown.
  g.tap(kStorage + "Back");
  g.tap(kShop + "Functions/Slot4/Open");
  EXPECT_EQ(g.text(kStorage + "Page/Text"), "3/3");
  for (int i = 0; i < 3; ++i) g.tap(kStorage + "Page/Left");
  EXPECT_EQ(g.text(kStorage + "Page/Text"), "1/3");
  g.tap(kStorage + "Page/Right");
  // A room change opens it on the first page again.
  g.tap("GMtag/Menu/Windows/CloseButton");
  g.store().setInt("place", 1);
  g.game().loadSceneAsync("Main2");
  g.advance(0.5);
  ASSERT_EQ(g.sceneName(), "Main2");
  openPanel(g, 4);
  EXPECT_EQ(g.text(kStorage + "Page/Text"), "1/3");
}

// Each panel goes back to the shop as it was left; the window opens on the
// shop again whatever panel it was closed on.
TEST(ShopPanels, BackLeadsToTheShopAndTheWindowOpensOnIt) {
  HeadlessGame g(sceneOptions("Main"));
  returning(g, "Main", [](SettingsStore&) {});
  for (auto [slot, panel] : {std::pair{3, "Reform"}, {4, "Storage"}, {5, "PetHotel"}}) {
    SCOPED_TRACE(panel);
    openPanel(g, slot);
    EXPECT_TRUE(g.visible(kShop + panel));
    EXPECT_FALSE(g.visible(kShop + "Tabs"));
    g.tap(kShop + panel + "/Back");
    EXPECT_FALSE(g.visible(kShop + panel));
    EXPECT_TRUE(g.visible(kShop + "Functions"));
    g.tap(kShop + "Functions/Slot" + std::to_string(slot) + "/Open");
    g.tap("GMtag/Menu/Windows/CloseButton");
    g.tap(kShopButton);
    EXPECT_FALSE(g.visible(kShop + panel));
    EXPECT_TRUE(g.visible(kShop + "Tabs"));
    g.tap("GMtag/Menu/Windows/CloseButton");
  }
  // The back key over a palette closes it, the colours and the window.
  g.editStore([](SettingsStore& s) { s.setInt("shoppalette2", 1); });
  openPanel(g, 3);
  openCan(g, 2);
  g.back();
  g.advance(0.1);
  EXPECT_FALSE(g.visible("GMtag/Menu/Windows/Shop"));
  g.tap(kShopButton);
  EXPECT_FALSE(g.visible(kShop + "Palette"));
  EXPECT_TRUE(g.visible(kShop + "Tabs"));
}

}  // namespace
}  // namespace ll::test
