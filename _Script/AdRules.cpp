/*
 * Reads the ad place table into AdPlace rows, noting faults as text in problems instead of
 * stopping, and finds rows by place name. The constructor taking a Game also reports those
 * problems; the one taking Resources leaves them to its caller. Ad units come from build-time
 * macros, picked by kind.
 */
#include "_Script/AdRules.h"

#include "_Script/CSVReader.h"
#include "platform/scene/Controller.h"
#include "platform/scene/Game.h"

#if !defined(LL_AD_UNIT_TALK) || !defined(LL_AD_UNIT_OUTING) || !defined(LL_AD_UNIT_MILK) || !defined(LL_AD_UNIT_SLEEP)
#error "the ad units are build settings (see _Script/CMakeLists.txt)"
#endif

namespace ll {

AdRules::AdRules(Game& game) {
  read(game.resources());
  for (const auto& p : problems) game.reportError("ad tables: " + p);
}

AdRules::AdRules(const Resources& resources) { read(resources); }

void AdRules::read(const Resources& res) {
  const CsvTable t = CSVReader::Read(res, "Rules/ad_places");
  if (t.empty()) problems.push_back("Rules/ad_places has no rows");
  for (int r = 0; r < t.size(); ++r) {
    AdPlace p;
    p.place = t.text(r, "place");
    p.cooldownKey = t.text(r, "cooldown_key");
    p.absent = t.getInt(r, "absent", 0);
    // The default also applies when the cell is not a whole number: 90.5 gives 180.
    p.refill = t.getInt(r, "refill", 180);
    p.button = t.text(r, "button");
    p.outingKey = t.text(r, "outing_key");
    p.outingValue = t.getInt(r, "outing_value", 0);
    const std::string where = "Rules/ad_places row " + std::to_string(r + 1);
    if (p.cooldownKey.empty() || p.outingKey.empty()) problems.push_back(where + ": a key is missing");
    if (p.button != "always" && p.button != "outing_or_front" && p.button != "front_at_home")
      problems.push_back(where + ": unknown button rule '" + p.button + "'");
    if (p.refill < 0) problems.push_back(where + ": a refill must count down from 0 or more");
    // Looked up before the push, so a row cannot match itself. A repeated place is still added,
    // but place() returns the first.
    if (place(p.place)) problems.push_back(where + ": the place '" + p.place + "' comes twice");
    places.push_back(std::move(p));
  }
}

const AdPlace* AdRules::place(std::string_view name) const {
  // The pointer is into the vector and AdOffer keeps it, so places must not change after
  // construction.
  for (const auto& p : places)
    if (p.place == name) return &p;
  return nullptr;
}

const AdRules& adRules(const Controller& c) { return c.game().shared<AdRules>(); }

std::string adUnit(std::string_view kind) {
  if (kind == "talk") return LL_AD_UNIT_TALK;
  if (kind == "outing") return LL_AD_UNIT_OUTING;
  if (kind == "milk") return LL_AD_UNIT_MILK;
  if (kind == "sleep") return LL_AD_UNIT_SLEEP;
  return "";
}

}  // namespace ll
