#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/scene/Controller.h"

// Every effect the game plays, by operation name.
#define LL_SOUND_EFFECTS(X)                                                                          \
  X(talkSound) X(turnSound) X(buttonSound) X(cancleSound) X(foodSound) X(cookSound) X(boxSound)       \
  X(waterSound) X(spiderSound) X(stickerSound) X(TVSound) X(bookSound) X(windowSound) X(catSound)     \
  X(lightSound) X(bedSound) X(starSound) X(switchSound) X(ballSound) X(airplaneSound) X(foodsSound)   \
  X(pencilSound)

namespace ll {

// Plays the scene's sound effects on its own audio source: one at a time, a
// new effect cuts off the one playing. A button plays one with
// "SoundEvt.play('bookSound')"; the names are the effects above.
class SoundEvt : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;

  void play(const std::string& effect);
  static bool isEffect(const std::string& name);

 private:
  std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
  GameObject* BGS = nullptr;
};

}  // namespace ll
