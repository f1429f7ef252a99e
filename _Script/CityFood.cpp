/*
 * Runs one shop window with two panels, the truck and the vegetables, on top of the shared outing
 * shop. The shop base asks for its tables through tables(), which returns the instance the game
 * shares. Two buttons toggle the panels, and the crate picture is redrawn at the start and after
 * each purchase from what the store says is owned.
 */
#include "_Script/CityFood.h"

#include <algorithm>

#include "_Script/SaveData.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"

namespace ll {

namespace {
constexpr const char* kTruck = "truck";
constexpr const char* kVegetables = "vegetables";
}  // namespace

CityFoodRules::CityFoodRules(Game& game) : CityFoodRules(game.resources()) { report(game, "food truck tables"); }

// The Game constructor delegates here first and calls report() afterwards, so problems is already
// filled by then.
CityFoodRules::CityFoodRules(const Resources& resources) {
  readShop(resources, "Rules/city_food", "Rules/city_food_panels", "diamonds");
  for (const char* p : {kTruck, kVegetables})
    if (!panel(p)) problems.push_back(std::string("Rules/city_food_panels has no panel '") + p + "'");
}

const CityFoodRules& cityFoodRules(const Controller& c) { return c.game().shared<CityFoodRules>(); }

void CityFood::bind(Fields& f) {
  iceboxToast_ = Toast(f.object("iceboxToast"));
  bindShop(f, "Talk/cityfood", {{"icebox", &iceboxToast_}});
  crate_ = f.object("crate");
  if (crate_ && !crate_->image()) f.error("crate", "needs an image");
  twoLooks(f, "crateLooks", "the crate stocked, then empty", stocked_, empty_);
}

void CityFood::start() {
  startShop();
  drawCrate();
}

bool CityFood::buyRow() {
  const bool bought = OutingShop::buyRow();
  drawCrate();
  return bought;
}

void CityFood::drawCrate() {
  const auto vegetables = cityFoodRules(*this).goodsOf(kVegetables);
  // An empty list gives false, so a vegetables panel without goods also shows the empty crate.
  const bool left = std::any_of(vegetables.begin(), vegetables.end(), [&](const ShopGood* g) { return !g->isOwned(store()); });
  if (crate_ && crate_->image()) crate_->image()->sprite = left ? stocked_ : empty_;
}

const ShopTables& CityFood::tables() const { return cityFoodRules(*this); }
const char* CityFood::gemCurrency() const { return currency::kDiamond; }

void CityFood::OpenActTruckShop() { toggle(kVegetables); }
void CityFood::OpenActFoodShop() { toggle(kTruck); }

void CityFood::toggle(const char* panel) {
  // The button of the panel on show shuts the window; the other button goes straight to its own
  // panel without closing first.
  if (shown() && panel_ == panel) allClose();
  else open(panel);
}

LL_CONTROLLER(CityFood, LL_OP(CityFood, OpenActTruckShop), LL_OP(CityFood, OpenActFoodShop),
              LL_SHOP_OP(CityFood, choose), LL_SHOP_OP(CityFood, buyY), LL_SHOP_OP(CityFood, buyN),
              LL_SHOP_OP(CityFood, CloseFoodIlust), LL_SHOP_OP(CityFood, allClose))

}  // namespace ll
