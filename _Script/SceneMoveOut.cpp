/*
 * Starts the load of "SubLoadOut" and keeps its handle for leaving().
 */
#include "_Script/SceneMoveOut.h"

namespace ll {

void SceneMoveOut::LoadOut() {
  if (leaving()) return;
  started_ = true;
  async = game().loadSceneAsync("SubLoadOut");
}

LL_CONTROLLER(SceneMoveOut, LL_OP(SceneMoveOut, LoadOut))

}  // namespace ll
