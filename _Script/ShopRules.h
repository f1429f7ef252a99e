#pragma once
// The home shop's rules, read once for the run: the twelve items with their
// prices by level (Price/f_coldrain, Price/f_hotrain) and their places
// (Rules/shop_items), the household functions (Rules/shop_functions), the
// paint cans the shop unlocks (Rules/paint_cans, numbered as the colour
// panels number them) and the labels that replace an entry's text when an
// outing shop upgraded the item (Rules/shop_labels). Controllers reach them
// through shopRules(*this); tests read the same tables.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "_Script/GameRules.h"
#include "platform/store/SettingsStore.h"

namespace ll {

struct ShopPrice {
  int cold = 0, hot = 0;
};

struct ShopItem {
  int index = 0;         // its place in the shop (the buy button's argument)
  std::string key;       // the price tables' column; the level key is key + "lv"
  std::string levelKey;
  int tab = 0;           // 0 the upper room's list, 1 the lower room's
  std::string rooms;     // whose pictures show it: "up", "down" or "both"
  std::string box;       // the box key that holds it while closed (10), or ""
  int achievement = -1;  // the single achievement its full level gives, or -1
  std::vector<ShopPrice> prices;  // by level: the price of the next one
  int fullLevel = 0;     // the first level from 1 on that the shop sells nothing beyond

  // The price of the step from `level`, or none where nothing is for sale:
  // a free row, and any level the table has no row for (past its last row,
  // or a broken negative one) counts as the top.
  std::optional<ShopPrice> price(int level) const;
  bool shownIn(std::string_view room) const { return rooms == "both" || rooms == room; }
};

struct ShopFunction {
  int slot = 0;
  std::string name;            // "switch", "wateringcan", ...
  std::string key;             // its state: sold slots 0 locked, 1 for sale, 2 bought
  ShopPrice price;
  std::vector<Condition> sale; // the shop's own rules that put a locked slot on sale (any)
  std::vector<Condition> open; // for the panels: any of these uncovers the slot
  std::string panel;           // the shop's operation that opens its panel, or ""
  bool sold() const { return panel.empty(); }
};

struct PaintCan {
  int can = 0;               // the colour panels' number, not the shop's item order
  std::string item;
  std::string canKey;        // 1 = the can is usable
  std::string colourPrefix;  // colour j is colourPrefix + j
  std::string choiceKey;
  std::string room;          // "up", "down" or "both"
  std::string levelKey;      // the shop unlocks the can above this level, or ""
  int above = 0;
  std::vector<int> unlock;   // with one of these colours owned
  std::string colourKey(int j) const { return colourPrefix + std::to_string(j); }
};

// A furniture colour's can is usable by its own key; the rug's and the
// cabinet's cans also by the plain "shoppalette" + number, which older saves
// hold (read only: nothing writes it, it is the colours' prefix).
bool canUsable(const PaintCan& can, const SettingsStore& store);
// The level above its threshold and one of the colours it names owned
// (the rug and the cabinet: any of 0 to 4).
bool canEarned(const PaintCan& can, const SettingsStore& store);

// The wall pictures of a paint choice in one room, in the order the room
// loads them: `first` goes to its first wall picture (the attic's front
// wall, the kitchen's back wall), `second` to the other.
struct WallColour {
  std::string room;  // "up" or "down"
  int choice = 0;    // 1 to 5
  std::string first, second;
};

// The hotel lists the pets in this order (Rules/pets)...
inline constexpr std::string_view kPetOrder[] = {"marimo", "rabbit", "tutle", "goldfish"};
// ...and their colours are put on the pictures in this one.
inline constexpr std::string_view kPetColourRows[] = {"marimo", "tutle", "goldfish", "rabbit"};

struct PetInfo {
  std::string pet;     // as the pet colour table names it
  std::string owned;   // 1 once adopted on an outing
  std::string placed;  // 1 in its room, 0 in the hotel
  std::string colour;  // 0 its own look, 1 to 3; colour n is owned when colour + n is 1
  std::string room;    // "up" or "down"
  std::string ownedColour(int n) const { return colour + std::to_string(n); }
};

// A decoration the storage puts out (1) or away (0).
struct StorageSlot {
  int slot = 0;
  std::string name;
  std::string key;     // "" for the empty place
  int absent = 0;      // what the key reads before it was ever written
  std::vector<Condition> shown;  // the slot shows when all hold (none: always)
  std::string room;    // where its object stands: "up", "down", "both" or ""
  bool out(const SettingsStore& store) const { return !key.empty() && store.getInt(key, absent) >= 1; }
};

// An entry renamed (and perhaps shown in another look) once an outing shop
// upgraded its item.
struct ShopLabel {
  std::string item;
  Condition when;
  std::string label;  // a row of Talk/shop
  int look = -1;      // the frame of the item's look sheet the room shows then, or -1
};

class ShopRules {
 public:
  explicit ShopRules(Game& game);  // for Game::shared, which reports the problems
  explicit ShopRules(const Resources& resources);

  std::vector<ShopItem> items;  // by index
  std::vector<ShopFunction> functions;  // by slot
  std::vector<PaintCan> cans;  // by can
  std::vector<ShopLabel> labels;  // in order: a later one wins
  std::vector<WallColour> wallColours;
  std::vector<PetInfo> pets;  // in kPetOrder
  std::vector<StorageSlot> storage;  // by slot
  std::vector<std::string> problems;

  const ShopItem* item(std::string_view key) const;
  const ShopItem* item(int index) const;
  const ShopFunction* function(int slot) const;
  const ShopFunction* function(std::string_view name) const;
  const PaintCan* can(int can) const;
  const PaintCan* can(std::string_view item) const;
  const WallColour* wallColour(std::string_view room, int choice) const;
  const PetInfo* pet(std::string_view pet) const;
  // Unlocks every can earned (or only `item`'s) and with it the reform slot.
  void earnCans(SettingsStore& store, std::string_view item = {}) const;

 private:
  void read(const Resources& resources);
};

const ShopRules& shopRules(const Controller& c);

}  // namespace ll
