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
#include <vector>

#include "_Script/OutingShopRules.h"
#include "_Script/ShopRules.h"

namespace ll {

// Panels "pets", "petcolours", "food", "reform", "ingredients", "flowers";
// the place's currency is clovers.
using ParkGood = ShopGood;
using ParkPanel = ShopPanel;

struct PaintingSlot {
  int slot = 0;
  std::string letter;   // "p", "m", "s": its owned keys are "paint" + letter (+ number)
  int paintings = 0;
  int price = 0;        // clovers; or the default of priceKey
  std::string priceKey; // the story slot's price, which rises by `step` a purchase
  int step = 0;
  bool inOrder() const { return !priceKey.empty(); }
};

class ParkShopRules : public ShopTables {
 public:
  explicit ParkShopRules(Game& game);
  explicit ParkShopRules(const Resources& resources);

  std::vector<PaintingSlot> slots;  // by slot

 private:
  void read(const Resources& resources);
};

const ParkShopRules& parkShopRules(const Controller& c);

}  // namespace ll
