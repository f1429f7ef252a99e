#pragma once
#include "platform/scene/Controller.h"
#include "platform/scene/Game.h"

namespace ll {

// The loading scenes between rooms and outings: read where the player is
// going ("outtrip", then "place") and load it.
class LoadRoom : public Controller {
 public:
  void start() override;

 private:
  Task load();
  static constexpr const char* kSafeScene = "Main";
  GameObject* menuBlock_obj = nullptr;
  AsyncLoad async;
};

}  // namespace ll
