/*
 * Turns a shop's two tables into panels and goods, and answers from the store whether their
 * conditions hold. readShop takes the panels first and checks each good against them; what it
 * finds wrong goes into problems, which report hands to the game, and the good is kept all the
 * same. panel and goodsOf give out pointers into the two vectors, so these must not grow or be
 * replaced while a shop holds such a pointer.
 */
#include "_Script/OutingShopRules.h"

#include <algorithm>

#include "_Script/CSVReader.h"
#include "_Script/TableCells.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {

// True for an empty list: a good without need or toast passes those tests, and a panel without
// opens is open to everyone.
bool all(const std::vector<Condition>& cs, const SettingsStore& s) {
  return std::all_of(cs.begin(), cs.end(), [&](const Condition& c) { return c.met(s); });
}

// The keys a purchase writes: "marimo=1 setmarimo=1".
std::vector<KeyWrite> writes(Cells& c, int row, const char* column) {
  std::vector<KeyWrite> out;
  for (const auto& w : c.words(row, column)) {
    // Borrows the condition parser but accepts its exact form alone. "marimo=1 setmarimo=1" gives
    // two writes of 1; a word of another form is reported and left out, and the others still
    // count.
    auto k = Condition::parse(w);
    if (k && k->exact) out.push_back({k->key, k->value});
    else c.problems.push_back(c.where(row) + ": '" + w + "' is no key=value");
  }
  return out;
}

}  // namespace

bool ShopGood::needsMet(const SettingsStore& s) const { return all(need, s); }
bool ShopGood::toastMet(const SettingsStore& s) const { return all(toast, s); }
bool ShopGood::isOwned(const SettingsStore& s) const {
  // False for an empty list, so a good without owned conditions is never sold out.
  return std::any_of(owned.begin(), owned.end(), [&](const Condition& c) { return c.met(s); });
}

bool ShopPanel::opensFor(const SettingsStore& s) const { return all(opens, s); }

void ShopTables::readShop(const Resources& res, const char* goodsName, const char* panelsName, const char* gem) {
  const CsvTable panelTable = CSVReader::Read(res, panelsName);
  Cells p{panelTable, panelsName, problems};
  for (int r = 0; r < panelTable.size(); ++r)
    panels.push_back({p.text(r, "panel"), p.text(r, "title"), p.text(r, "sheet"), p.integer(r, "help"),
                      p.conditions(r, "opens"), p.text(r, "refusal")});

  const CsvTable goodTable = CSVReader::Read(res, goodsName);
  Cells g{goodTable, goodsName, problems};
  for (int r = 0; r < goodTable.size(); ++r) {
    ShopGood good;
    good.panel = g.text(r, "panel");
    good.item = g.integer(r, "item");
    good.name = g.text(r, "name");
    good.frame = g.integer(r, "frame");
    good.gem = g.integer(r, gem);
    good.cold = g.integer(r, "cold");
    good.hot = g.integer(r, "hot");
    good.need = g.conditions(r, "need");
    good.cover = g.text(r, "cover");
    good.toast = g.conditions(r, "toast");
    good.owned = g.conditions(r, "owned");
    good.writes = writes(g, r, "writes");
    good.love = g.integer(r, "love");
    good.souvenir = g.integer(r, "souvenir");
    // Relies on panels having been filled above.
    if (!panel(good.panel)) problems.push_back(g.where(r) + ": no panel '" + good.panel + "'");
    if (good.gem < 0 || good.cold < 0 || good.hot < 0) problems.push_back(g.where(r) + ": a price below 0");
    if (good.gem + good.cold + good.hot == 0) problems.push_back(g.where(r) + ": no price");
    if (!good.need.empty() && good.cover.empty()) problems.push_back(g.where(r) + ": a need with no cover text");
    // OutingShop::buyY leaves a good without owned conditions on sale after a purchase, so such a
    // good must be a dish with love points.
    if (good.owned.empty() && good.love == 0)
      problems.push_back(g.where(r) + ": only a dish eaten at once may be bought again and again");
    goods.push_back(std::move(good));
  }
  if (panels.empty() || goods.empty())
    problems.push_back(std::string(goodsName) + " or " + panelsName + " is missing or empty");
}

void ShopTables::report(Game& game, const std::string& what) const {
  for (const auto& p : problems) game.reportError(what + ": " + p);
}

const ShopPanel* ShopTables::panel(std::string_view name) const {
  for (const auto& p : panels)
    if (p.name == name) return &p;
  return nullptr;
}

std::vector<const ShopGood*> ShopTables::goodsOf(std::string_view panel) const {
  std::vector<const ShopGood*> out;
  for (const auto& g : goods)
    if (g.panel == panel) out.push_back(&g);
  return out;
}

}  // namespace ll
