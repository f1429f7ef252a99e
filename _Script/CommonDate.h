#pragma once
#include "platform/scene/Controller.h"

namespace ll {

// Currency and affection fields that several controllers keep as they last
// read them.
class CommonDate : public Controller {
 protected:
  int coldRain_i = 0;
  int hotRain_i = 0;
  int talkNumber_i = 0;
  int favor_i = 0;
  int favorLevel_i = 0;
};

}  // namespace ll
