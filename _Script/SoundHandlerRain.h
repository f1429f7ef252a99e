#pragma once
#include "platform/scene/Controller.h"

namespace ll {

// The rain outside: starts 5 s into its clip, and follows the ambience
// volume every frame so a slider change is heard at once.
class SoundHandlerRain : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;
  void update() override;

 private:
  GameObject* BGS = nullptr;
};

// An extra effect source that plays at the effect volume.
class MoveSound : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;

 private:
  GameObject* audio_obj = nullptr;
};

}  // namespace ll
