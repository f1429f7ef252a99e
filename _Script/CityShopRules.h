#pragma once
// The city shops' goods, read once for the run: the reform building's two
// floors of colours (Rules/city_reform: a row a piece of furniture, in the
// floor's order from the top, with the furniture's can of Rules/paint_cans),
// and the interior shop's furniture (Rules/city_furniture: its level key and
// what it needs before the shop sells it) with a row a level it can be
// bought at (Rules/city_interior). Controllers reach them through
// cityShopRules(*this); tests read the same tables.

#include <string>
#include <string_view>
#include <vector>

#include "_Script/GameRules.h"

namespace ll {

class Controller;
class Game;
class Resources;

struct ReformRow {
  std::string floor;  // "paint" or "fabric"
  int can = 0;        // the furniture's can (Rules/paint_cans)
  std::string rain;   // the currency its rain is paid in ("c" cold, "h" hot)
  int price = 0, diamonds = 0;
  std::string name;             // a row of Talk/cityshop
  std::vector<Condition> need;  // all must hold; else `cover` stands over the row
  std::string cover;            // a row of Talk/cityshop
  // The purchase also unlocks the can by its own key. The rug's and the
  // cabinet's cans are earned at home from their colours instead: their
  // plain key would read as another can's colour.
  bool canKey = true;
  std::string picture;
  int frame = 0;
  bool needsMet(const SettingsStore& s) const;
};

struct InteriorItem {
  std::string item;  // "bed", "icebox", "desk", "light", "gasrange"
  std::string key;   // its level
  std::vector<Condition> need;  // else `cover` stands over it
  std::string cover;
  bool needsMet(const SettingsStore& s) const;
};

// What the interior shop sells an item at: its level before the purchase
// selects the row.
struct InteriorLevel {
  std::string item;
  int level = 0;
  std::string name;  // a row of Talk/cityshop
  int frame = 0;     // of UI/CityShop/interior: the item as it will be
  int cold = 0, hot = 0;
  std::vector<Condition> need;  // all must hold to buy it; `note` says what is missing
  std::string note;
  bool needsMet(const SettingsStore& s) const;
};

class CityShopRules {
 public:
  // The colours each piece of furniture is sold in: the outings' others
  // (3 and 4) are found on the walks.
  static constexpr int kColours = 3;
  static constexpr const char* kFloors[] = {"paint", "fabric"};

  explicit CityShopRules(Game& game);
  explicit CityShopRules(const Resources& resources);

  std::vector<ReformRow> reform;  // the paint floor's rows, then the fabric floor's
  std::vector<InteriorItem> furniture;
  std::vector<InteriorLevel> levels;
  std::vector<std::string> problems;

  std::vector<const ReformRow*> floor(std::string_view name) const;
  const ReformRow* reformRow(int can) const;
  const InteriorItem* item(std::string_view item) const;
  // The row for the item's level now, or none (below the first: not sold
  // yet; above the last: sold out).
  const InteriorLevel* level(std::string_view item, int level) const;
  // The item's level above its last row.
  bool soldOut(std::string_view item, int level) const;

 private:
  void read(const Resources& resources);
};

const CityShopRules& cityShopRules(const Controller& c);

}  // namespace ll
