#pragma once
#include <vector>

#include "platform/resources/Resources.h"

namespace ll {

// One picture list per furniture item, indexed by the item's level.
struct LodingDataBase {
  std::vector<Sprite> window_spr, window2_spr, book_spr, bed_spr, desk_spr, flower_spr, icebox_spr, wall_spr,
      wall2_spr, drawer_spr, poster_spr, rug_spr, clock_spr, stand_spr, tapestry_spr, umbrella_spr, mat_spr,
      mat2_spr, cabinet_spr, shelf_spr, drawing_spr, flowerpot_spr, gasrange_spr, waterPurifiler_spr, light_spr;
};

}  // namespace ll
