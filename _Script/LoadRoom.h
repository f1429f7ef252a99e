#pragma once
#include <string>

#include "platform/scene/Controller.h"
#include "platform/scene/Game.h"

namespace ll {

class SettingsStore;

// The loading scenes between rooms and outings: draw the curtain, read where
// the player is going ("outtrip", else "place") and load it.
class LoadRoom : public Controller {
 public:
  void start() override;

  // The scene the store sends the player to: an outing for "outtrip" 1 to 4,
  // otherwise the home room of "place" (the upper room for anything but 1).
  // Going to the park or the city after every ending was seen marks
  // "endafter"; a place the store cannot mean is set right.
  static std::string target(SettingsStore& store);

 private:
  Task load();
  static constexpr const char* kSafeScene = "Main";
  AsyncLoad async;
};

}  // namespace ll
