#pragma once
// The kitchen's rules, read once for the run: the dishes with the
// ingredients each needs, the love points it gives and whether it counts
// towards the cooking ending (Rules/dishes), and the icebox's slots with the
// ingredient each shows (Rules/icebox). Names are Talk/dishes (by dish, then
// the seasonal dishes by season); controllers reach the rules through
// kitchenRules(*this), tests read the same tables.

#include <string>
#include <string_view>
#include <vector>

namespace ll {

class Controller;
class Game;
class Resources;
class SettingsStore;

struct DishInfo {
  int dish = 0;
  std::vector<std::string> ingredients;  // the int keys that must all be 1
  int love = 0;                          // love points it gives
  bool ending = false;                   // counts towards the cooking ending
  int picture = 0;                       // its frame in the dish pictures (seasonal: the spring one)
  bool seasonal() const { return !ending; }
};

struct IceboxSlot {
  int slot = 0;
  std::string key;
  bool regular = true;  // counts towards all the ingredients
};

class KitchenRules {
 public:
  explicit KitchenRules(Game& game);  // for Game::shared, which reports the problems
  explicit KitchenRules(const Resources& resources);

  std::vector<DishInfo> dishes;  // by dish
  std::vector<IceboxSlot> slots;  // by slot
  std::vector<std::string> problems;

  const DishInfo* dish(int dish) const;
  // Every ingredient of the dish is owned.
  bool available(const DishInfo& d, const SettingsStore& store) const;
  int regularDishes() const;
  int regularSlots() const;

  // The season's place, 0 spring to 3 winter, from "seasonCODE"; -1 for none.
  static int season(int seasonCode);
  // The seasonal dishes take two rows per season after the regular ones in
  // the names and ingredients tables; outside a season they keep the first
  // two (the ingredients) or the two after the seasons (the names).
  int tableRow(int dish, int seasonCode) const;
  int nameRow(int dish, int seasonCode) const;

 private:
  void read(const Resources& resources);
};

const KitchenRules& kitchenRules(const Controller& c);

}  // namespace ll
