/*
 * Turns elapsed time into countdown text with an over flag, and helps the clocks place, build and
 * look up their pieces; the last two throw when a piece is missing.
 */
#include "_Script/HomeClock.h"

#include <cstdio>
#include <stdexcept>

#include "platform/scene/Controller.h"

namespace ll {

HourWait hourWait(TimePoint from, TimePoint now) { return minuteWait(from, now, 59); }

HourWait minuteWait(TimePoint from, TimePoint now, std::int64_t minutes) {
  auto seconds = moment::elapsedSeconds(from, now);
  auto passed = moment::elapsedMinutes(from, now);
  // Without this, a start 5 seconds ahead would show 59 - (-5) = 64 seconds.
  if (seconds < 0) seconds = passed = 0;
  const std::int64_t left = minutes - passed;
  // With minutes at 59, 3599 seconds leave 0 and show "00:00", not yet over; at 3600 left is -1
  // and the wait ends.
  if (left < 0) return {"00:00", true};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02d", static_cast<long long>(left), int(59 - seconds % 60));
  return {buf, false};
}

namespace clockpiece {

void place(GameObject& o, float x, float y) { o.setLocalPosition(camera::worldToPixels({x, y})); }

GameObject& build(Controller& clock, std::string_view part, GameObject& parent, std::string name) {
  GameObject* made = clock.instantiate(part, parent, std::move(name));
  if (!made) throw std::runtime_error(std::string(part) + " could not be built under " + parent.path());
  return *made;
}

GameObject& child(GameObject& piece, std::string_view path, bool needsImage) {
  GameObject* o = piece.find(path);
  if (!o) throw std::runtime_error(piece.path() + " has no " + std::string(path));
  if (needsImage && !o->image()) throw std::runtime_error(o->path() + " needs an image");
  return *o;
}

}  // namespace clockpiece

}  // namespace ll
