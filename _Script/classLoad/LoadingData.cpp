#include "_Script/classLoad/LoadingData.h"

#include "platform/scene/Game.h"

namespace ll {

const std::vector<std::pair<std::vector<Sprite> LodingDataBase::*, const char*>>& LoadingData::sheets() {
  static const std::vector<std::pair<std::vector<Sprite> LodingDataBase::*, const char*>> list = {
      {&LodingDataBase::window_spr, "UI/Roomdown/head_window(280x210)"},
      {&LodingDataBase::window2_spr, "UI/Roomdown/back_window(220x220)"},
      {&LodingDataBase::book_spr, "UI/Roomup/back_book(210x150)"},
      {&LodingDataBase::bed_spr, "UI/Roomup/head_bed(400x260)"},
      {&LodingDataBase::desk_spr, "UI/Roomup/back_desk(240x240)"},
      {&LodingDataBase::flower_spr, "UI/Roomdown/head_flowerseed(100x170)"},
      {&LodingDataBase::icebox_spr, "UI/Roomdown/back_ice(190x230)"},
      {&LodingDataBase::light_spr, "UI/Roomdown/light(150x130)"},
      {&LodingDataBase::shelf_spr, "UI/Roomdown/back_shelf(240x130)"},
      {&LodingDataBase::flowerpot_spr, "UI/Roomdown/head_flowerseed(100x170)"},
      {&LodingDataBase::gasrange_spr, "UI/Roomdown/back_gasrange(210x200)"},
      {&LodingDataBase::mat_spr, "UI/Roomdown/head_carpet(230x200)"},
      {&LodingDataBase::mat2_spr, "UI/Roomdown/back_carpet(200x80)"},
      {&LodingDataBase::cabinet_spr, "UI/Roomup/head_shelf(230x230)"},
      {&LodingDataBase::drawer_spr, "UI/Roomdown/head_tvdown(350x150)"},
  };
  return list;
}

void LoadingData::awake() {
  if (!window_spr.empty()) return;  // a holder that lives on keeps what it has
  for (const auto& [list, path] : sheets()) {
    Sprite sheet = resources().sprite(path);
    if (!sheet) {
      game().reportError(std::string("LoadingData: no picture sheet '") + path + "'");
      continue;
    }
    auto& frames = this->*list;
    frames.clear();
    for (int i = 0; i < sheet.picture->frameCount; ++i) frames.push_back(Sprite{sheet.picture, i});
  }
}

LL_CONTROLLER(LoadingData)

}  // namespace ll
