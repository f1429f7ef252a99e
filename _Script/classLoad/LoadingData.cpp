/*
 * Cuts each furniture sheet named in the rules into one sprite per frame and puts them in the list
 * of that name, skipping the work when window_spr is already filled.
 */
#include "_Script/classLoad/LoadingData.h"

#include "_Script/GameRules.h"
#include "platform/scene/Game.h"

namespace ll {

std::vector<Sprite>* LodingDataBase::list(std::string_view name) {
// Expands to one comparison per list, so an unknown name reaches the null return.
#define LL_LIST(n) \
  if (name == #n) return &n;
  LL_FURNITURE_LISTS(LL_LIST)
#undef LL_LIST
  return nullptr;
}

void LoadingData::awake() {
  if (!window_spr.empty()) return;  // a holder that lives on keeps what it has
  for (const auto& [name, path] : rules(*this).furnitureSheets) {
    Sprite sheet = resources().sprite(path);
    std::vector<Sprite>* into = list(name);
    if (!sheet || !into) {
      game().reportError("LoadingData: no picture sheet '" + path + "' or no list '" + name + "'");
      continue;
    }
    auto& frames = *into;
    frames.clear();
    for (int i = 0; i < sheet.picture->frameCount; ++i) frames.push_back(Sprite{sheet.picture, i});
  }
}

LL_CONTROLLER(LoadingData)

}  // namespace ll
