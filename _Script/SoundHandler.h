#pragma once
#include <cstdint>

#include "platform/scene/Controller.h"

namespace ll {

// The three volume sliders of the options: every frame each slider's value
// goes to its sources and into the store. The sources are found by name in
// whatever scene is open, again after each scene change.
class SoundHandler : public Controller {
 public:
  void bind(Fields& f) override;
  void update() override;

 private:
  ObjectRef effects_, ambience_, music_;  // "AudioSound", "BackSound", "BackMusic"
  std::uint64_t scene_ = 0;                 // the scene they were found in
  GameObject* SE_2 = nullptr;
  GameObject *BGM_sld = nullptr, *BGS_sld = nullptr, *SE_sld = nullptr;
};

}  // namespace ll
