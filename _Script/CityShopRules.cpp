/*
 * Loads the goods of two shops from three tables, checks them, and answers lookups by scanning the
 * loaded rows. A row that fails a check is still kept: the fault goes into problems as text, which
 * the constructor taking a Game reports and the one taking Resources leaves for its caller. The
 * lookups hand out pointers into the vectors, so adding or removing rows after loading could leave
 * those pointers dangling.
 */
#include "_Script/CityShopRules.h"

#include <algorithm>
#include <set>

#include "_Script/CSVReader.h"
#include "_Script/SaveData.h"
#include "_Script/TableCells.h"
#include "platform/scene/Controller.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {

// An empty list counts as met, since all_of is true for an empty range: goods with no need are
// open from the start.
bool all(const std::vector<Condition>& cs, const SettingsStore& s) {
  return std::all_of(cs.begin(), cs.end(), [&](const Condition& c) { return c.met(s); });
}

}  // namespace

bool ReformRow::needsMet(const SettingsStore& s) const { return all(need, s); }
bool InteriorItem::needsMet(const SettingsStore& s) const { return all(need, s); }
bool InteriorLevel::needsMet(const SettingsStore& s) const { return all(need, s); }

CityShopRules::CityShopRules(Game& game) {
  read(game.resources());
  for (const auto& p : problems) game.reportError("city shop tables: " + p);
}

CityShopRules::CityShopRules(const Resources& resources) { read(resources); }

void CityShopRules::read(const Resources& res) {
  const CsvTable reformTable = CSVReader::Read(res, "Rules/city_reform");
  Cells c{reformTable, "Rules/city_reform", problems};
  std::set<int> cans;
  for (int r = 0; r < reformTable.size(); ++r) {
    ReformRow row;
    row.floor = c.text(r, "floor");
    row.can = c.integer(r, "can");
    row.rain = c.text(r, "rain");
    row.price = c.integer(r, "price");
    row.diamonds = c.integer(r, "diamonds");
    row.name = c.text(r, "name");
    row.need = c.conditions(r, "need");
    row.cover = c.text(r, "cover");
    row.canKey = c.integer(r, "can_key") != 0;
    row.picture = c.text(r, "picture");
    row.frame = c.integer(r, "frame");
    if (std::find(std::begin(kFloors), std::end(kFloors), row.floor) == std::end(kFloors))
      problems.push_back(c.where(r) + ": no floor '" + row.floor + "'");
    if (row.rain != currency::kColdRain && row.rain != currency::kHotRain)
      problems.push_back(c.where(r) + ": rain is 'c' (cold) or 'h' (hot)");
    // insert reports false in second when the can is already in the set, so the later of two equal
    // cans is the one named.
    if (!cans.insert(row.can).second) problems.push_back(c.where(r) + ": can " + std::to_string(row.can) + " twice");
    if (row.price <= 0 || row.diamonds <= 0) problems.push_back(c.where(r) + ": a colour is sold for rain and diamonds");
    if (!row.need.empty() && row.cover.empty()) problems.push_back(c.where(r) + ": a need with no cover text");
    if (row.name.empty() || row.picture.empty()) problems.push_back(c.where(r) + ": no name or picture");
    // A floor is paid in one rain.
    for (const auto& other : reform)
      if (other.floor == row.floor && other.rain != row.rain)
        problems.push_back(c.where(r) + ": the " + row.floor + " floor is paid in one rain");
    // The row is moved from here, so checks that read it have to come before this line.
    reform.push_back(std::move(row));
  }

  const CsvTable itemTable = CSVReader::Read(res, "Rules/city_furniture");
  Cells i{itemTable, "Rules/city_furniture", problems};
  for (int r = 0; r < itemTable.size(); ++r) {
    // The braces fill the members in their declared order (item, key, need, cover); reordering the
    // struct would swap the texts without a compile error.
    InteriorItem item{i.text(r, "item"), i.text(r, "key"), i.conditions(r, "need"), i.text(r, "cover")};
    if (item.key.empty()) problems.push_back(i.where(r) + ": no level key");
    if (!item.need.empty() && item.cover.empty()) problems.push_back(i.where(r) + ": a need with no cover text");
    furniture.push_back(std::move(item));
  }

  const CsvTable levelTable = CSVReader::Read(res, "Rules/city_interior");
  Cells l{levelTable, "Rules/city_interior", problems};
  for (int r = 0; r < levelTable.size(); ++r) {
    InteriorLevel lv;
    lv.item = l.text(r, "item");
    lv.level = l.integer(r, "level");
    lv.name = l.text(r, "name");
    lv.frame = l.integer(r, "frame");
    lv.cold = l.integer(r, "cold");
    lv.hot = l.integer(r, "hot");
    lv.need = l.conditions(r, "need");
    lv.note = l.text(r, "note");
    // Looks the name up in furniture, which is why that table is loaded before the levels.
    if (!item(lv.item)) problems.push_back(l.where(r) + ": no furniture '" + lv.item + "'");
    // One of the two prices may be 0 but not both: cold 0 with hot 5 passes, 0 with 0 is reported.
    if (lv.cold < 0 || lv.hot < 0 || lv.cold + lv.hot == 0) problems.push_back(l.where(r) + ": no price");
    if (!lv.need.empty() && lv.note.empty()) problems.push_back(l.where(r) + ": a need with no note");
    // An item's levels follow each other, so that each purchase finds the next row.
    const InteriorLevel* before = nullptr;
    // The last match wins, so before is the item's latest row even with other items' rows between.
    // A level 4 after a level 2 is reported, as 2 + 1 is not 4.
    for (const auto& other : levels)
      if (other.item == lv.item) before = &other;
    if (before && before->level + 1 != lv.level)
      problems.push_back(l.where(r) + ": " + lv.item + "'s levels must follow each other");
    levels.push_back(std::move(lv));
  }
  for (const auto& f : furniture)
    if (std::none_of(levels.begin(), levels.end(), [&](const InteriorLevel& lv) { return lv.item == f.item; }))
      problems.push_back("Rules/city_interior: nothing sells " + f.item);
  if (reform.empty() || furniture.empty()) problems.push_back("a city shop table is missing or empty");
}

std::vector<const ReformRow*> CityShopRules::floor(std::string_view name) const {
  std::vector<const ReformRow*> out;
  for (const auto& r : reform)
    if (r.floor == name) out.push_back(&r);
  return out;
}

// Where a can stands twice, the first row in the table is the one found.
const ReformRow* CityShopRules::reformRow(int can) const {
  for (const auto& r : reform)
    if (r.can == can) return &r;
  return nullptr;
}

const InteriorItem* CityShopRules::item(std::string_view name) const {
  for (const auto& f : furniture)
    if (f.item == name) return &f;
  return nullptr;
}

// Null does not say whether the level lies below the first row or above the last; soldOut tells
// the two apart.
const InteriorLevel* CityShopRules::level(std::string_view item, int level) const {
  for (const auto& lv : levels)
    if (lv.item == item && lv.level == level) return &lv;
  return nullptr;
}

// With rows for levels 1 to 3, level 3 is still on sale and level 4 is sold out. The any flag
// keeps an item with no rows from counting as sold out, since level 0 would already be above the
// starting -1.
bool CityShopRules::soldOut(std::string_view item, int level) const {
  int last = -1;
  bool any = false;
  for (const auto& lv : levels)
    if (lv.item == item) {
      last = std::max(last, lv.level);
      any = true;
    }
  return any && level > last;
}

const CityShopRules& cityShopRules(const Controller& c) { return c.game().shared<CityShopRules>(); }

}  // namespace ll
