#include "_Script/ParkShopRules.h"

#include <algorithm>

#include "_Script/CSVReader.h"
#include "_Script/TableCells.h"
#include "platform/scene/Controller.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {

bool all(const std::vector<Condition>& cs, const SettingsStore& s) {
  return std::all_of(cs.begin(), cs.end(), [&](const Condition& c) { return c.met(s); });
}

// The keys a purchase writes: "marimo=1 setmarimo=1".
std::vector<KeyWrite> writes(Cells& c, int row, const char* column) {
  std::vector<KeyWrite> out;
  for (const auto& w : c.words(row, column)) {
    auto k = Condition::parse(w);
    if (k && k->exact) out.push_back({k->key, k->value});
    else c.problems.push_back(c.where(row) + ": '" + w + "' is no key=value");
  }
  return out;
}

}  // namespace

bool ParkGood::needsMet(const SettingsStore& s) const { return all(need, s); }
bool ParkGood::toastMet(const SettingsStore& s) const { return all(toast, s); }
bool ParkGood::isOwned(const SettingsStore& s) const {
  return std::any_of(owned.begin(), owned.end(), [&](const Condition& c) { return c.met(s); });
}

ParkShopRules::ParkShopRules(Game& game) {
  read(game.resources());
  for (const auto& p : problems) game.reportError("park shop tables: " + p);
}

ParkShopRules::ParkShopRules(const Resources& resources) { read(resources); }

void ParkShopRules::read(const Resources& res) {
  const CsvTable panelTable = CSVReader::Read(res, "Rules/park_panels");
  Cells p{panelTable, "Rules/park_panels", problems};
  for (int r = 0; r < panelTable.size(); ++r)
    panels.push_back({p.text(r, "panel"), p.text(r, "title"), p.text(r, "sheet"), p.integer(r, "help"),
                      p.conditions(r, "opens"), p.text(r, "refusal")});

  const CsvTable goodTable = CSVReader::Read(res, "Rules/park_goods");
  Cells g{goodTable, "Rules/park_goods", problems};
  for (int r = 0; r < goodTable.size(); ++r) {
    ParkGood good;
    good.panel = g.text(r, "panel");
    good.item = g.integer(r, "item");
    good.name = g.text(r, "name");
    good.frame = g.integer(r, "frame");
    good.clovers = g.integer(r, "clovers");
    good.cold = g.integer(r, "cold");
    good.hot = g.integer(r, "hot");
    good.need = g.conditions(r, "need");
    good.cover = g.text(r, "cover");
    good.toast = g.conditions(r, "toast");
    good.owned = g.conditions(r, "owned");
    good.writes = writes(g, r, "writes");
    good.love = g.integer(r, "love");
    good.souvenir = g.integer(r, "souvenir");
    if (!panel(good.panel)) problems.push_back(g.where(r) + ": no panel '" + good.panel + "'");
    if (good.clovers < 0 || good.cold < 0 || good.hot < 0) problems.push_back(g.where(r) + ": a price below 0");
    if (!good.need.empty() && good.cover.empty()) problems.push_back(g.where(r) + ": a need with no cover text");
    goods.push_back(std::move(good));
  }

  const CsvTable slotTable = CSVReader::Read(res, "Rules/park_paintings");
  Cells s{slotTable, "Rules/park_paintings", problems};
  for (int r = 0; r < slotTable.size(); ++r) {
    PaintingSlot slot{s.integer(r, "slot"), s.text(r, "letter"), s.integer(r, "paintings"), s.integer(r, "price"),
                      s.text(r, "priceKey"), s.integer(r, "step")};
    if (slot.slot != int(slots.size())) problems.push_back(s.where(r) + ": slots must run 0, 1, 2 in order");
    if (slot.paintings < 1 || (!slot.inOrder() && slot.paintings > 9))
      problems.push_back(s.where(r) + ": a drawn slot holds 1 to 9 paintings (its offer marks an empty place 9)");
    slots.push_back(std::move(slot));
  }
  if (panels.empty() || goods.empty() || slots.empty()) problems.push_back("a park shop table is missing or empty");
}

const ParkPanel* ParkShopRules::panel(std::string_view name) const {
  for (const auto& p : panels)
    if (p.name == name) return &p;
  return nullptr;
}

std::vector<const ParkGood*> ParkShopRules::goodsOf(std::string_view panel) const {
  std::vector<const ParkGood*> out;
  for (const auto& g : goods)
    if (g.panel == panel) out.push_back(&g);
  return out;
}

const ParkShopRules& parkShopRules(const Controller& c) { return c.game().shared<ParkShopRules>(); }

}  // namespace ll
