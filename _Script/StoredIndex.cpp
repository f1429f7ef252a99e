/*
 * Clamps a number into a list's range: with count 5, 7 gives 4 and -2 gives 0, both logged.
 */
#include "_Script/StoredIndex.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace ll {

int storedIndex(int value, int count, std::string_view what) {
  // std::clamp needs an upper bound not below the lower one, so an empty list leaves here with 0,
  // unlogged.
  if (count <= 0) return 0;
  const int picked = std::clamp(value, 0, count - 1);
  if (picked != value)
    std::fprintf(stderr, "little-loft: %s is %d, outside 0 to %d; %d is shown\n", std::string(what).c_str(), value,
                 count - 1, picked);
  return picked;
}

}  // namespace ll
