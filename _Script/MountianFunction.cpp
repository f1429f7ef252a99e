#include "_Script/MountianFunction.h"

namespace ll {

MountianFunction::MountianFunction() : WalkGame("parkMountain") {}

// The walk's operations are the shared walk's, under this place's name.
LL_CONTROLLER(MountianFunction, LL_OP(WalkGame, GoLeft), LL_OP(WalkGame, GoRight),
              LL_OP(WalkGame, touchBox), LL_OP(WalkGame, CloseBox),
              LL_OP(WalkGame, OpenActFeed), LL_OP(WalkGame, FeedY),
              LL_OP(WalkGame, ClosePutToast), LL_OP(WalkGame, FinishMini))

}  // namespace ll
