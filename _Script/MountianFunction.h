#pragma once
#include "_Script/WalkGame.h"

namespace ll {

// The walk in the forest: signs along the path, the squirrel fed an acorn
// for 200 cold rain, boxes with clovers, the forest's colour or a mushroom;
// back to the park at its end.
class MountianFunction : public WalkGame {
 public:
  MountianFunction();
};

}  // namespace ll
