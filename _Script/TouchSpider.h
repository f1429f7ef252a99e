#pragma once
#include "platform/scene/Controller.h"

namespace ll {

// The touches on the spider of the back view and the star of the night: each
// gives a little rain and sends the visitor away until the clock brings it
// back.
class TouchSpider : public Controller {
 public:
  void getSpider();
  void getStar();

 private:
  void pay(GameObject& visitor, const char* sound);
};

}  // namespace ll
