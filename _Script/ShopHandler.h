#pragma once
#include <string>
#include <vector>

#include "_Script/CommonDate.h"

namespace ll {

// What a shop knows of the item in hand: which one was chosen last, its
// level and the price of its next level, as they were last read.
class ShopHandler : public CommonDate {
 public:
  void setIndex(int index) { itemIndex_i = index; }

 protected:
  std::vector<GameObject*> shopItems_btn;  // the entries in item order, each named by its item key
  int itemIndex_i = 0;
  int itemLevel_i = 0;
  int coldRainPrice_i = 0;
  int hotRainPrice_i = 0;
  std::string itemName_str;
};

}  // namespace ll
