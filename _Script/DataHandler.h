#pragma once
#include "platform/scene/Controller.h"

namespace ll {

// Puts the scene's main canvas and the note canvas (tag "쪽지Canvas") on the
// camera: centred on the view at unit scale, so both draw in the reference
// layout whatever the scene moved.
class DataHandler : public Controller {
 public:
  void start() override;
};

}  // namespace ll
