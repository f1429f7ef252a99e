#pragma once
#include <string>

#include "platform/scene/Controller.h"

namespace ll {

// The time keeper of the home rooms: the first-run time stamps, the cold
// rain earned while away, and the talk refill with its countdown.
class MainTimeHandler : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;
  void collectRain();
  void closeWarring();

 private:
  Task talkTimeFlow();
  void talkPass();

  int getRain = 0;
  int talk = 5;
  GameObject* talkTTime_txtt = nullptr;
  GameObject* talkNum = nullptr;
  std::string lastTime;
  int coldRain_i = 0, hotRain_i = 0;
  GameObject* warring_obj = nullptr;  // the long-absence notice; its picture is in the player's language
};

}  // namespace ll
