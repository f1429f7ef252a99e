#pragma once
// The long waits of the home on the real clock (the sleep, the milk): a wait
// of N hours counts down from (N - 1):59 in whole hours and minutes and is
// over at 00:00, one minute before the last hour is full. A start in the
// future (the device clock was set back) counts as just begun.

#include <string>

#include "platform/time/Clock.h"

namespace ll {

struct Countdown {
  int hours = 0, minutes = 0;  // left; 0 and 0 once over
  bool over = false;
  std::string text() const;  // "05:59"
};

Countdown countdown(TimePoint from, TimePoint now, int hours);

}  // namespace ll
