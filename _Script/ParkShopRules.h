#pragma once
// The park shop's goods, read once for the run: every thing its panels sell
// (Rules/park_goods), the panels themselves (Rules/park_panels: their
// picture sheet, help page and what opens them) and the three painting slots
// (Rules/park_paintings). Controllers reach them through parkShopRules(*this);
// tests read the same tables.
//
// Two orders meet here (both named in ShopRules.h). The pet shop lists the
// pets as their numbers run, marimo 0, rabbit 1, turtle 2, goldfish 3
// (kPetOrder); the pet colour shop lists its rows marimo, turtle, goldfish,
// rabbit (kPetColourRows), each row's `item` being the colour 1 to 3 and its
// `need` the pet it colours.

#include <string>
#include <string_view>
#include <vector>

#include "_Script/GameRules.h"
#include "_Script/ShopRules.h"

namespace ll {

// A key written by a purchase: "marimo=1".
struct KeyWrite {
  std::string key;
  int value = 0;
};

struct ParkGood {
  std::string panel;  // "pets", "petcolours", "food", "reform", "ingredients", "flowers"
  int item = 0;       // the pet, colour, dish or item number of its panel
  std::string name;   // a row of Talk/parkshop
  int frame = 0;      // of the panel's picture sheet
  int clovers = 0, cold = 0, hot = 0;
  std::vector<Condition> need;   // all must hold; else a cover says `cover` over the row
  std::string cover;             // a row of Talk/parkshop
  std::vector<Condition> toast;  // all must hold; else the fridge notice refuses it
  std::vector<Condition> owned;  // any holds: sold out
  std::vector<KeyWrite> writes;
  int love = 0;      // love points it gives
  int souvenir = 0;  // the outing souvenir it counts towards, or 0

  bool needsMet(const SettingsStore& s) const;
  bool toastMet(const SettingsStore& s) const;
  bool isOwned(const SettingsStore& s) const;
};

struct ParkPanel {
  std::string name;
  std::string title;   // a row of Talk/parkshop
  std::string sheet;   // UI/ParkShop/<sheet>: its goods' pictures, or "" for the paintings
  int help = 0;        // its help page
  std::vector<Condition> opens;  // all must hold to open it
  std::string refusal;  // the notice shown otherwise
};

struct PaintingSlot {
  int slot = 0;
  std::string letter;   // "p", "m", "s": its owned keys are "paint" + letter (+ number)
  int paintings = 0;
  int price = 0;        // clovers; or the default of priceKey
  std::string priceKey; // the story slot's price, which rises by `step` a purchase
  int step = 0;
  bool inOrder() const { return !priceKey.empty(); }
};

class ParkShopRules {
 public:
  explicit ParkShopRules(Game& game);
  explicit ParkShopRules(const Resources& resources);

  std::vector<ParkGood> goods;  // in the order the panels list them
  std::vector<ParkPanel> panels;
  std::vector<PaintingSlot> slots;  // by slot
  std::vector<std::string> problems;

  const ParkPanel* panel(std::string_view name) const;
  std::vector<const ParkGood*> goodsOf(std::string_view panel) const;

 private:
  void read(const Resources& resources);
};

const ParkShopRules& parkShopRules(const Controller& c);

}  // namespace ll
