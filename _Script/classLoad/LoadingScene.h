#pragma once
#include "platform/scene/Controller.h"
#include "platform/scene/Game.h"

namespace ll {

// The title scene: the logo on every start after the first, the prologue on
// the very first, then the upper room.
class LoadingScene : public Controller {
 public:
  void bind(Fields& f) override;
  void awake() override;
  void start() override;
  void update() override;

 private:
  Task logoSequence();
  Task loadMain();

  AsyncLoad async;
  Color color;
  GameObject* logoImg = nullptr;
  GameObject* prolouge_obj = nullptr;
  GameObject* logocanvas = nullptr;
  GameObject* anim = nullptr;
  std::string prologueState_;
  bool prologueDone_ = false;
};

}  // namespace ll
