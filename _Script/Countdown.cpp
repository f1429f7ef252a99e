/*
 * Works out the time left of a wait and formats it as clock text.
 */
#include "_Script/Countdown.h"

#include <algorithm>
#include <cstdio>

namespace ll {

Countdown countdown(TimePoint from, TimePoint now, int hours) {
  const std::int64_t elapsed = std::max<std::int64_t>(0, moment::elapsedMinutes(from, now));
  // A 6 hour wait with 61 minutes gone gives 6 - 1 - 1 = 4 and 59 - 1 = 58.
  const std::int64_t h = std::int64_t(hours) - 1 - elapsed / 60;
  const int m = int(59 - elapsed % 60);
  if (h < 0 || (h == 0 && m <= 0)) return {0, 0, true};
  return {int(h), m, false};
}

std::string Countdown::text() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", std::clamp(hours, 0, 99), std::clamp(minutes, 0, 59));
  return buf;
}

}  // namespace ll
