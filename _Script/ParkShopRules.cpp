/*
 * Loads the goods, panels and painting slots in one pass; a faulty slot row is noted in problems
 * and still added, so the rows after it are checked too. Built from a Game it also reports what it
 * found; built from bare Resources it only reads.
 */
#include "_Script/ParkShopRules.h"

#include "_Script/CSVReader.h"
#include "_Script/TableCells.h"
#include "platform/scene/Controller.h"
#include "platform/scene/Game.h"

namespace ll {

ParkShopRules::ParkShopRules(Game& game) {
  read(game.resources());
  report(game, "park shop tables");
}

ParkShopRules::ParkShopRules(const Resources& resources) { read(resources); }

void ParkShopRules::read(const Resources& res) {
  readShop(res, "Rules/park_goods", "Rules/park_panels", "clovers");

  const CsvTable slotTable = CSVReader::Read(res, "Rules/park_paintings");
  Cells s{slotTable, "Rules/park_paintings", problems};
  for (int r = 0; r < slotTable.size(); ++r) {
    PaintingSlot slot{s.integer(r, "slot"), s.text(r, "letter"), s.integer(r, "paintings"), s.integer(r, "price"),
                      s.text(r, "priceKey"), s.integer(r, "step")};
    if (slot.slot != int(slots.size())) problems.push_back(s.where(r) + ": slots must run 0, 1, 2 in order");
    // Only slots without a priceKey have the upper limit: nine paintings number 0 to 8, which
    // leaves 9 free as the empty mark, while a tenth would be numbered 9.
    if (slot.paintings < 1 || (!slot.inOrder() && slot.paintings > 9))
      problems.push_back(s.where(r) + ": a drawn slot holds 1 to 9 paintings (its offer marks an empty place 9)");
    slots.push_back(std::move(slot));
  }
  if (slots.empty()) problems.push_back("Rules/park_paintings is missing or empty");
}

const ParkShopRules& parkShopRules(const Controller& c) { return c.game().shared<ParkShopRules>(); }

}  // namespace ll
