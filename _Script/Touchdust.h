#pragma once
#include "platform/scene/Controller.h"

namespace ll {

// A dust bunny of the lower room (one on each, parts/LowerClockDust): a touch
// sweeps it off the floor for a little rain water, and the room's clock sends
// it across again some time later.
class Touchdust : public Controller {
 public:
  void OnMouseDown();

  static constexpr int kColdRain = 5, kHotRain = 3;
};

}  // namespace ll
