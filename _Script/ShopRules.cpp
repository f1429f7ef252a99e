/*
 * Loads the shop's tables into vectors and answers lookups over them. Both constructors go through
 * read(), which does not stop at a bad row: it notes the fault in problems, keeps the row and goes
 * on, so entries may be incomplete when problems is not empty. The lookups return pointers into
 * the vectors, or null when nothing matches, so those vectors must not change while such a pointer
 * is held. The paint can functions work on the settings store passed to them and keep no state of
 * their own.
 */
#include "_Script/ShopRules.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

#include "_Script/CSVReader.h"
#include "_Script/TableCells.h"
#include "platform/scene/Controller.h"
#include "platform/scene/Game.h"

namespace ll {

std::optional<ShopPrice> ShopItem::price(int level) const {
  if (level < 0 || size_t(level) >= prices.size()) return std::nullopt;
  const ShopPrice& p = prices[size_t(level)];
  // One currency at zero is still a sale. With the rows {5,0}, {0,3}, {0,0}, levels 0 and 1 have a
  // price and level 2 has none.
  if (p.cold == 0 && p.hot == 0) return std::nullopt;
  return p;
}

ShopRules::ShopRules(Game& game) {
  read(game.resources());
  for (const auto& p : problems) game.reportError("shop tables: " + p);
}

// Reports nothing by itself: the problems stay in the list for the caller to look at.
ShopRules::ShopRules(const Resources& resources) { read(resources); }

// The order of the blocks matters: the price tables come before the items that draw on them, and
// the items before the labels, whose check looks items up.
void ShopRules::read(const Resources& res) {
  const CsvTable cold = CSVReader::Read(res, "Price/f_coldrain");
  const CsvTable hot = CSVReader::Read(res, "Price/f_hotrain");
  {
    CsvTable t = CSVReader::Read(res, "Rules/shop_items");
    Cells c{t, "Rules/shop_items", problems};
    for (int i = 0; i < t.size(); ++i) {
      ShopItem it;
      it.index = c.integer(i, "index");
      it.key = c.text(i, "item");
      it.levelKey = it.key + "lv";
      it.tab = c.integer(i, "tab");
      it.rooms = c.text(i, "rooms");
      it.box = c.text(i, "box");
      it.achievement = c.integer(i, "achievement");
      // item(int) uses the index as a position in the vector, so a row out of order would be found
      // under the wrong number.
      if (it.index != i) problems.push_back(c.where(i) + ": the items must stand in index order");
      if (it.key.empty()) problems.push_back(c.where(i) + ": no item");
      if (it.tab != 0 && it.tab != 1) problems.push_back(c.where(i) + ": tab is 0 (upper list) or 1 (lower list)");
      if (it.rooms != "up" && it.rooms != "down" && it.rooms != "both")
        problems.push_back(c.where(i) + ": rooms is up, down or both");
      // A row for every level of the tables, up to the first that is missing.
      for (int level = 0; level < cold.size() && level < hot.size(); ++level) {
        const CsvValue* a = cold.cell(level, it.key);
        const CsvValue* b = hot.cell(level, it.key);
        // The list ends at the first gap because price() finds a level by position: a skipped row
        // would shift the later ones down. Bad cells at level 3 leave levels 0 to 2, and 3 then
        // counts as the top.
        if (!a || !b || !std::holds_alternative<std::int32_t>(*a) || !std::holds_alternative<std::int32_t>(*b)) {
          problems.push_back("Price/f_coldrain, f_hotrain: no prices of '" + it.key + "' at level " +
                             std::to_string(level));
          break;
        }
        it.prices.push_back({std::get<std::int32_t>(*a), std::get<std::int32_t>(*b)});
      }
      // Starts at 1, so a free row at level 0 does not make 0 the full level. With {0,0}, {10,0},
      // {20,0}, {0,0} it stops at 3; without the last row it also stops at 3.
      it.fullLevel = 1;
      while (it.price(it.fullLevel)) ++it.fullLevel;
      items.push_back(std::move(it));
    }
    if (items.empty()) problems.push_back("Rules/shop_items has no rows");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/shop_functions");
    Cells c{t, "Rules/shop_functions", problems};
    for (int i = 0; i < t.size(); ++i) {
      ShopFunction f;
      f.slot = c.integer(i, "slot");
      f.name = c.text(i, "name");
      f.key = c.text(i, "key");
      f.price = {c.integer(i, "cold"), c.integer(i, "hot")};
      f.sale = c.conditions(i, "sale");
      f.open = c.conditions(i, "open");
      f.panel = c.text(i, "panel");
      if (f.slot != i) problems.push_back(c.where(i) + ": the slots must stand in order");
      if (f.name.empty() || f.key.empty()) problems.push_back(c.where(i) + ": a slot needs its name and key");
      // sold() goes by the empty panel, so a slot meets just one of these two checks: a sold one
      // needs a price in either currency, a panel one a condition that opens it.
      if (f.sold() && f.price.cold == 0 && f.price.hot == 0) problems.push_back(c.where(i) + ": sold for nothing");
      if (!f.sold() && f.open.empty()) problems.push_back(c.where(i) + ": a panel needs what uncovers it");
      functions.push_back(std::move(f));
    }
    if (functions.empty()) problems.push_back("Rules/shop_functions has no rows");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/paint_cans");
    Cells c{t, "Rules/paint_cans", problems};
    for (int i = 0; i < t.size(); ++i) {
      PaintCan p;
      p.can = c.integer(i, "can");
      p.item = c.text(i, "item");
      p.canKey = c.text(i, "can_key");
      p.colourPrefix = c.text(i, "colours");
      p.choiceKey = c.text(i, "choice");
      p.room = c.text(i, "room");
      p.levelKey = c.text(i, "level");
      p.above = c.integer(i, "above");
      // Numbers parted by spaces: "0 1 4" gives {0, 1, 4}. Reading ends at the first piece that is
      // not a number.
      std::istringstream colours(c.text(i, "unlock"));
      for (int j; colours >> j;) p.unlock.push_back(j);
      if (p.can != i) problems.push_back(c.where(i) + ": the cans must stand in order");
      if (p.canKey.empty() || p.colourPrefix.empty() || p.choiceKey.empty())
        problems.push_back(c.where(i) + ": a can needs its key, colours and choice");
      // Both empty is allowed: such a can is not unlocked through canEarned().
      if (p.levelKey.empty() != p.unlock.empty())
        problems.push_back(c.where(i) + ": an unlock names both its level and its colours");
      cans.push_back(std::move(p));
    }
    if (cans.empty()) problems.push_back("Rules/paint_cans has no rows");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/shop_labels");
    Cells c{t, "Rules/shop_labels", problems};
    for (int i = 0; i < t.size(); ++i) {
      // front() may not be called on an empty list, so a blank condition stands in; the size check
      // below then reports the row.
      const auto when = c.conditions(i, "needs");
      ShopLabel l{c.text(i, "item"), when.empty() ? Condition{} : when.front(), c.text(i, "label"),
                  c.integer(i, "look")};
      if (!item(l.item) || when.size() != 1 || l.label.empty())
        problems.push_back(c.where(i) + ": a label names an item, one condition and its text");
      labels.push_back(std::move(l));
    }
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/wall_colours");
    Cells c{t, "Rules/wall_colours", problems};
    for (int i = 0; i < t.size(); ++i) {
      WallColour w{c.text(i, "room"), c.integer(i, "choice"), c.text(i, "first"), c.text(i, "second")};
      if ((w.room != "up" && w.room != "down") || w.choice < 1 || w.choice > 5 || w.first.empty() || w.second.empty())
        problems.push_back(c.where(i) + ": a wall colour names its room, a choice 1 to 5 and two pictures");
      wallColours.push_back(std::move(w));
    }
    // Checked once all rows are in, as the room looks a wall up by room and choice: two rooms by
    // five choices, ten lookups. A gap reads "no wall of choice 3 upstairs".
    for (const char* room : {"up", "down"})
      for (int choice = 1; choice <= 5; ++choice)
        if (!wallColour(room, choice))
          problems.push_back("Rules/wall_colours: no wall of choice " + std::to_string(choice) + " " + room + "stairs");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/pets");
    Cells c{t, "Rules/pets", problems};
    for (int i = 0; i < t.size(); ++i) {
      PetInfo p{c.text(i, "pet"), c.text(i, "owned"), c.text(i, "placed"), c.text(i, "colour"), c.text(i, "room")};
      // The size test must come first, or a fifth row would read past the end of kPetOrder.
      if (size_t(i) >= std::size(kPetOrder) || p.pet != kPetOrder[i])
        problems.push_back(c.where(i) + ": the pets stand in the hotel's order");
      if (p.owned.empty() || p.placed.empty() || p.colour.empty() || (p.room != "up" && p.room != "down"))
        problems.push_back(c.where(i) + ": a pet needs its keys and its room");
      pets.push_back(std::move(p));
    }
    // Missing rows at the end pass the check of each row, so the count is compared as well.
    if (pets.size() != std::size(kPetOrder)) problems.push_back("Rules/pets needs the four pets");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/storage");
    Cells c{t, "Rules/storage", problems};
    for (int i = 0; i < t.size(); ++i) {
      StorageSlot s{c.integer(i, "slot"), c.text(i, "name"), c.text(i, "key"), c.integer(i, "absent"),
                    c.conditions(i, "shown"), c.text(i, "room")};
      if (s.slot != i) problems.push_back(c.where(i) + ": the slots must stand in order");
      // StorageSlot::out() takes this as the key's default: with 1 the decoration counts as out
      // until the key is written.
      if (s.absent != 0 && s.absent != 1) problems.push_back(c.where(i) + ": a key reads 0 or 1 when absent");
      if (!s.room.empty() && s.room != "up" && s.room != "down" && s.room != "both")
        problems.push_back(c.where(i) + ": room is up, down, both or -");
      storage.push_back(std::move(s));
    }
    if (storage.empty()) problems.push_back("Rules/storage has no rows");
  }
}

bool canUsable(const PaintCan& can, const SettingsStore& store) {
  const std::string plain = "shoppalette" + std::to_string(can.can);
  // Where the can's own key is already the plain one, a second read would give the same answer and
  // is skipped.
  return store.getInt(can.canKey) == 1 || (plain != can.canKey && store.getInt(plain) == 1);
}

bool canEarned(const PaintCan& can, const SettingsStore& store) {
  // The level must be past the threshold, not on it: with above at 2, level 2 earns nothing and
  // level 3 does.
  if (can.levelKey.empty() || store.getInt(can.levelKey) <= can.above) return false;
  return std::any_of(can.unlock.begin(), can.unlock.end(), [&](int j) { return store.getInt(can.colourKey(j)) == 1; });
}

// An empty `only` goes through all the cans. Repeating the call changes nothing more, since it
// writes the same values again.
void ShopRules::earnCans(SettingsStore& store, std::string_view only) const {
  const ShopFunction* reform = function("reform");
  for (const auto& c : cans) {
    if ((!only.empty() && c.item != only) || !canEarned(c, store)) continue;
    store.setInt(c.canKey, 1);
    // Raised only from below 1, so a reform slot already bought (2) is not put back on sale (1).
    if (reform && store.getInt(reform->key) < 1) store.setInt(reform->key, 1);
  }
}

// The first can of the item wins if several name it.
const PaintCan* ShopRules::can(std::string_view item) const {
  for (const auto& c : cans)
    if (c.item == item) return &c;
  return nullptr;
}

const WallColour* ShopRules::wallColour(std::string_view room, int choice) const {
  for (const auto& w : wallColours)
    if (w.room == room && w.choice == choice) return &w;
  return nullptr;
}

const PetInfo* ShopRules::pet(std::string_view pet) const {
  for (const auto& p : pets)
    if (p.pet == pet) return &p;
  return nullptr;
}

const ShopItem* ShopRules::item(std::string_view key) const {
  for (const auto& i : items)
    if (i.key == key) return &i;
  return nullptr;
}

const ShopItem* ShopRules::item(int index) const {
  // With twelve items, 0 to 11 give an item; -1 and 12 give null.
  return index >= 0 && size_t(index) < items.size() ? &items[size_t(index)] : nullptr;
}

const ShopFunction* ShopRules::function(int slot) const {
  return slot >= 0 && size_t(slot) < functions.size() ? &functions[size_t(slot)] : nullptr;
}

const ShopFunction* ShopRules::function(std::string_view name) const {
  for (const auto& f : functions)
    if (f.name == name) return &f;
  return nullptr;
}

const PaintCan* ShopRules::can(int can) const {
  // The can's number is its position, which holds only while the rows pass read()'s order check.
  return can >= 0 && size_t(can) < cans.size() ? &cans[size_t(can)] : nullptr;
}

const ShopRules& shopRules(const Controller& c) { return c.game().shared<ShopRules>(); }

}  // namespace ll
