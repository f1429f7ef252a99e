#pragma once
// The goods and panels of a shop on an outing (the park's, the city's food
// truck), as their tables hold them: one row a thing on sale, one row a
// panel listing them. Each shop reads its own tables once for the run and
// keeps them in a ShopTables of its own (ParkShopRules, CityFoodRules).
//
// A goods table's columns: panel, item, name (a row of the shop's Talk
// table), frame (of the panel's picture sheet), the price in the place's
// own currency (its column named by the shop: "clovers", "diamonds"), cold,
// hot, need (conditions, all to hold, else a cover says `cover`), toast
// (conditions, else the fridge's notice refuses it), owned (any holds: sold
// out), writes ("key=value" a purchase sets), love (points it gives, eaten
// at once) and souvenir (the outing souvenir it counts towards, or 0).
// A panels table's: panel, title, sheet, help, opens (conditions) and
// refusal (the notice shown when they fail).

#include <string>
#include <string_view>
#include <vector>

#include "_Script/GameRules.h"

namespace ll {

class Game;
class Resources;
class SettingsStore;

// A key written by a purchase: "marimo=1".
struct KeyWrite {
  std::string key;
  int value = 0;
};

struct ShopGood {
  std::string panel;
  int item = 0;       // the pet, colour, dish or item number of its panel
  std::string name;   // a row of the shop's Talk table
  int frame = 0;      // of the panel's picture sheet
  int gem = 0;        // the place's own currency: clovers in the park, diamonds in the city
  int cold = 0, hot = 0;
  std::vector<Condition> need;
  std::string cover;
  std::vector<Condition> toast;
  std::vector<Condition> owned;
  std::vector<KeyWrite> writes;
  int love = 0;
  int souvenir = 0;

  bool needsMet(const SettingsStore& s) const;
  bool toastMet(const SettingsStore& s) const;
  bool isOwned(const SettingsStore& s) const;
};

struct ShopPanel {
  std::string name;
  std::string title;  // a row of the shop's Talk table
  std::string sheet;  // its goods' picture sheet, or ""
  int help = 0;       // its help page
  std::vector<Condition> opens;
  std::string refusal;

  bool opensFor(const SettingsStore& s) const;
};

class ShopTables {
 public:
  std::vector<ShopGood> goods;  // in the order the panels list them
  std::vector<ShopPanel> panels;
  std::vector<std::string> problems;

  const ShopPanel* panel(std::string_view name) const;
  std::vector<const ShopGood*> goodsOf(std::string_view panel) const;

 protected:
  // Reads both tables, the place's currency from the column `gem`.
  void readShop(const Resources& resources, const char* goodsTable, const char* panelsTable, const char* gem);
  // Hands the problems to the game's error report, each after `what`.
  void report(Game& game, const std::string& what) const;
};

}  // namespace ll
