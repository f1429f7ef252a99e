#pragma once
#include <cstdint>

#include "platform/scene/Controller.h"

namespace ll {

// The three volume sliders of the options: a slider the player moves sets
// its volume in the store and its sources at once (so it is heard while
// dragged); a volume changed elsewhere moves its slider. Every frame the
// stored volumes go to the sources, which are found by name in whatever
// scene is open, again after each scene change.
class SoundHandler : public Controller {
 public:
  void bind(Fields& f) override;
  void update() override;

 private:
  ObjectRef effects_, ambience_, music_;  // "AudioSound", "BackSound", "BackMusic"
  std::uint64_t scene_ = 0;                 // the scene they were found in
  GameObject* SE_2 = nullptr;
  GameObject *BGM_sld = nullptr, *BGS_sld = nullptr, *SE_sld = nullptr;
  float shown_[3] = {-1, -1, -1};  // each slider's value as last set or seen
};

}  // namespace ll
