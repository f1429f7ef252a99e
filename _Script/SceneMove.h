#pragma once
#include <vector>

#include "platform/scene/Controller.h"

namespace ll {

// The ladder between the two rooms (parts/SceneMove in both): leaving a room
// for the other through "SubLoad", and on arrival counting the room change.
// The upper room's ladder button binds moveDown, the lower room's moveUp.
class SceneMove : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;

  void moveDown();
  void moveUp();
  void closeMoreLv();

 private:
  void leave(int place);
  void countRoomChange();

  GameObject* moveBack_obj = nullptr;  // the backdrop shown while the room is left
  GameObject* title_obj = nullptr;     // the upper room's title overlay, if the room has one
  GameObject* moreLv_obj = nullptr;    // the notice that the way is not open yet
  std::vector<GameObject*> walls_;     // the room's two wall pictures, let go before leaving
};

}  // namespace ll
