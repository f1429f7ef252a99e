#pragma once
#include <vector>

#include "platform/scene/Controller.h"

namespace ll {

// The little picture that rises and fades where rain water was gained.
class GetFadeout : public Controller {
 public:
  void bind(Fields& f) override;
  // The paying controller writes "watposx", "watposy" (and "dishw" for the
  // second image) first.
  void getRainFade();

 private:
  Task fade(float x, float y);

  GameObject* fade_obj = nullptr;
  std::vector<Sprite> rain_spr;  // 0 the raindrop, 1 the dish / snowflake
  Color color;
  float moveX = 0, moveY = 0;
  SequenceHandle running_;
};

}  // namespace ll
