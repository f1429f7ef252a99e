#pragma once
#include <vector>

#include "platform/scene/Controller.h"

namespace ll {

// The loading scenes' animation in the player's language.
class titleLoading : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;

 private:
  std::vector<GameObject*> anims_;  // 0 English, 1 Russian
};

}  // namespace ll
