#pragma once
#include <string_view>
#include <vector>

#include "platform/resources/Resources.h"

// One picture list per furniture item, indexed by the item's level.
#define LL_FURNITURE_LISTS(X)                                                                          \
  X(window_spr) X(window2_spr) X(book_spr) X(bed_spr) X(desk_spr) X(flower_spr) X(icebox_spr) X(wall_spr) \
  X(wall2_spr) X(drawer_spr) X(poster_spr) X(rug_spr) X(clock_spr) X(stand_spr) X(tapestry_spr)         \
  X(umbrella_spr) X(mat_spr) X(mat2_spr) X(cabinet_spr) X(shelf_spr) X(drawing_spr) X(flowerpot_spr)     \
  X(gasrange_spr) X(waterPurifiler_spr) X(light_spr)

namespace ll {

struct LodingDataBase {
#define LL_MEMBER(n) std::vector<Sprite> n;
  LL_FURNITURE_LISTS(LL_MEMBER)
#undef LL_MEMBER
  // The list of that name ("bed_spr"), or null.
  std::vector<Sprite>* list(std::string_view name);
};

}  // namespace ll
