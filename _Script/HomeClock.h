#pragma once
// What the clocks of the two home rooms share: the hour-long waits they count
// down, the positions of their events, and the pieces they build into the
// room's own views.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/Math.h"
#include "platform/time/Clock.h"

namespace ll {

class Controller;
class GameObject;

// An hour's wait that began at `from`: "59:59" at the start down to "00:00",
// and over once a whole hour has passed. A start in the future (the device
// clock was set back) counts as just begun.
struct HourWait {
  std::string text;
  bool over = false;
};
HourWait hourWait(TimePoint from, TimePoint now);
// The same for a wait shown from `minutes`:59 down, over once `minutes` + 1
// whole minutes have passed (the next departure waits "bouttime").
HourWait minuteWait(TimePoint from, TimePoint now, std::int64_t minutes);

// Night, at home and out: a local hour before 6 or after 17.
inline bool isNight(const LocalTime& t) { return t.hour < 6 || t.hour > 17; }

namespace clockpiece {
// The clocks keep their events' positions in world units of the layer each
// event is drawn in (the sky behind a window, a view's floor).
void place(GameObject& o, float x, float y);
// Builds a piece of the clock (a part with one root) under an object of the
// room, or throws: a clock without its pieces cannot run.
GameObject& build(Controller& clock, std::string_view part, GameObject& parent, std::string name);
// A named object of a built piece, or throws naming what is missing.
GameObject& child(GameObject& piece, std::string_view path, bool needsImage = true);
}  // namespace clockpiece

}  // namespace ll
