#include "_Script/MountianFunction.h"

#include "_Script/Keys.h"
#include "_Script/Outing.h"
#include "_Script/SaveData.h"

namespace ll {

MountianFunction::MountianFunction()
    : WalkGame({.place = outing::kForest, .backTo = outing::kPark, .currency = currency::kClover,
                .ingredient = keys::mushroom, .colour = 3, .texts = "Talk/sign_park", .column = "sign",
                .textSouvenir = 9, .feedSouvenir = 8, .feedSound = "foodSound",
                .lastTime = keys::outlasttimepark, .waitMinutes = keys::foresttime}) {}

// The walk's operations are the shared walk's, under this place's name.
LL_CONTROLLER(MountianFunction, LL_OP(WalkGame, GoLeft), LL_OP(WalkGame, GoRight),
              LL_OP(WalkGame, touchBox), LL_OP(WalkGame, CloseBox),
              LL_OP(WalkGame, OpenActFeed), LL_OP(WalkGame, FeedY),
              LL_OP(WalkGame, ClosePutToast), LL_OP(WalkGame, FinishMini))

}  // namespace ll
