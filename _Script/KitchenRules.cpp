/*
 * Loads the dish and icebox tables into vectors and answers questions about them by position. Both
 * constructors go through read, which carries on past a bad cell or row and gathers a message for
 * it in problems. The Game constructor also reports those messages, while the Resources one leaves
 * them for its caller to look at. Lookups rely on a dish's number being its place in the vector,
 * and the row methods turn a dish and a season code into a row of the text tables.
 */
#include "_Script/KitchenRules.h"

#include <sstream>

#include "_Script/CSVReader.h"
#include "platform/scene/Controller.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

KitchenRules::KitchenRules(Game& game) {
  read(game.resources());
  for (const auto& p : problems) game.reportError("kitchen tables: " + p);
}

KitchenRules::KitchenRules(const Resources& resources) { read(resources); }

namespace {
// A missing cell or one of another type counts as 0 and adds a problem, so one pass can gather all
// the bad cells. Rows are named from 1: index 0 is reported as row 1.
int integer(const CsvTable& t, int row, const char* column, const std::string& table,
            std::vector<std::string>& problems) {
  const CsvValue* v = t.cell(row, column);
  if (!v || !std::holds_alternative<std::int32_t>(*v)) {
    problems.push_back(table + " row " + std::to_string(row + 1) + ": '" + column + "' must be an integer");
    return 0;
  }
  return std::get<std::int32_t>(*v);
}
}  // namespace

void KitchenRules::read(const Resources& res) {
  {
    const std::string name = "Rules/dishes";
    const CsvTable t = CSVReader::Read(res, name);
    for (int i = 0; i < t.size(); ++i) {
      DishInfo d;
      d.dish = integer(t, i, "dish", name, problems);
      std::istringstream words(t.text(i, "ingredients"));
      for (std::string w; words >> w;) d.ingredients.push_back(w);
      d.love = integer(t, i, "love", name, problems);
      d.ending = integer(t, i, "ending", name, problems) == 1;
      d.picture = integer(t, i, "picture", name, problems);
      const std::string where = name + " row " + std::to_string(i + 1);
      // dish() indexes the vector by dish number, so number and place must agree. A misplaced row
      // is still added, which keeps later rows at their own index.
      if (d.dish != i) problems.push_back(where + ": the dishes must stand in order");
      if (d.ingredients.empty()) problems.push_back(where + ": a dish needs an ingredient");
      if (d.love < 0) problems.push_back(where + ": love points are not negative");
      dishes.push_back(std::move(d));
    }
    if (dishes.empty()) problems.push_back(name + ": no dishes");
  }
  {
    const std::string name = "Rules/icebox";
    const CsvTable t = CSVReader::Read(res, name);
    for (int i = 0; i < t.size(); ++i) {
      IceboxSlot s{integer(t, i, "slot", name, problems), t.text(i, "key"),
                   integer(t, i, "regular", name, problems) == 1};
      if (s.slot != i) problems.push_back(name + " row " + std::to_string(i + 1) + ": the slots must stand in order");
      slots.push_back(std::move(s));
    }
  }
}

// Gives null for a number outside the table; the pointer goes straight into dishes, so it holds
// only while that vector is unchanged.
const DishInfo* KitchenRules::dish(int dish) const {
  return dish >= 0 && size_t(dish) < dishes.size() ? &dishes[size_t(dish)] : nullptr;
}

bool KitchenRules::available(const DishInfo& d, const SettingsStore& store) const {
  int owned = 0;
  for (const auto& k : d.ingredients) owned += store.getInt(k);
  // The keys add up to the number of ingredients (a key is 1 when owned).
  return owned == int(d.ingredients.size());
}

int KitchenRules::regularDishes() const {
  int n = 0;
  for (const auto& d : dishes) n += d.ending ? 1 : 0;
  return n;
}

int KitchenRules::regularSlots() const {
  int n = 0;
  for (const auto& s : slots) n += s.regular ? 1 : 0;
  return n;
}

int KitchenRules::season(int seasonCode) {
  switch (seasonCode) {
    case 10: return 0;
    case 20: return 1;
    case 30: return 2;
    case 40: return 3;
    default: return -1;
  }
}

int KitchenRules::tableRow(int dish, int seasonCode) const {
  const DishInfo* d = this->dish(dish);
  // Regular and unknown dishes keep their own number as the row.
  if (!d || !d->seasonal()) return dish;
  const int s = season(seasonCode);
  // With dish 10 and code 30 the season is 2, so the row is 10 + 2 * 2 = 14. No season counts as
  // spring: row 10.
  return dish + 2 * (s < 0 ? 0 : s);
}

int KitchenRules::nameRow(int dish, int seasonCode) const {
  const DishInfo* d = this->dish(dish);
  if (!d || !d->seasonal()) return dish;
  const int s = season(seasonCode);
  // Outside the four seasons: the two names after them.
  return dish + 2 * (s < 0 ? 4 : s);
}

const KitchenRules& kitchenRules(const Controller& c) { return c.game().shared<KitchenRules>(); }

}  // namespace ll
