#pragma once
#include "_Script/OutingShop.h"
#include "_Script/OutingShopRules.h"
#include "_Script/Toast.h"

namespace ll {

// The city's food truck goods, read once for the run (Rules/city_food and
// Rules/city_food_panels): the truck's dishes, paid in diamonds, and the
// vegetables of the crate beside it, paid in rain water. Tests read the same
// tables.
class CityFoodRules : public ShopTables {
 public:
  explicit CityFoodRules(Game& game);
  explicit CityFoodRules(const Resources& resources);
};

const CityFoodRules& cityFoodRules(const Controller& c);

// The food truck at the city's corner, in one window on the home shop's
// layout: its four dishes, which he eats at once for love points (and
// towards the truck's souvenir), and the vegetable crate beside it, whose
// carrot, cucumber and paprika go into the fridge at home, so the crate opens
// only once there is a fridge. A row's button opens the one confirmation;
// its yes is the purchase of the row it holds.
class CityFood : public OutingShop {
 public:
  void bind(Fields& f) override;
  void start() override;

  // Open or shut the vegetable crate and the truck.
  void OpenActTruckShop();
  void OpenActFoodShop();

 private:
  const ShopTables& tables() const override;
  const char* gemCurrency() const override;
  bool buyRow() override;
  void toggle(const char* panel);
  // The crate on the street stands empty once every vegetable is owned.
  void drawCrate();

  Toast iceboxToast_;
  GameObject* crate_ = nullptr;
  Sprite stocked_, empty_;
};

}  // namespace ll
