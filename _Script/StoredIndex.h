#pragma once
// A stored number that picks a row of a table or a picture of a list (a
// level, a food, a colour) is checked against what it picks from: out of
// range it takes the nearest valid entry and the log says so, so a damaged
// or future save never reads past the end.

#include <string_view>

namespace ll {

// `value` within 0..count-1, or the nearest end (logged). count must be above 0.
int storedIndex(int value, int count, std::string_view what);

}  // namespace ll
