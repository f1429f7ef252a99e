#pragma once
#include "platform/scene/Controller.h"
#include "platform/scene/Game.h"

namespace ll {

// Leaving a room for an outing: the store already says where to
// ("outtrip"); this loads the outings' loading scene, which goes there. One
// departure at a time: a second call while one is on its way does nothing.
class SceneMoveOut : public Controller {
 public:
  void LoadOut();
  bool leaving() const { return started_ && !async.isDone(); }

 private:
  AsyncLoad async;
  bool started_ = false;
};

}  // namespace ll
