/*
 * Resets the position and scale of two canvases at start, skipping any not found.
 */
#include "_Script/DataHandler.h"

namespace ll {

void DataHandler::start() {
  for (GameObject* canvas : {find("/MainCanvas"), findWithTag("쪽지Canvas")}) {
    if (!canvas) continue;
    canvas->setPixelPosition({0, 0});
    canvas->setLocalScale({1, 1});
  }
}

LL_CONTROLLER(DataHandler)

}  // namespace ll
