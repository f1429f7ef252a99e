#pragma once
// Builds a scene's objects from resources/scenes/<Name>.json and checks every
// binding before anything of it becomes live: an unknown controller or
// operation, a missing object, picture, clip or animation fails the load with
// messages that name the file and the object.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"

namespace ll {

class Game;

class SceneLoader {
 public:
  explicit SceneLoader(Game& game);
  ~SceneLoader();

  struct Built {
    std::vector<std::unique_ptr<GameObject>> roots;
  };
  std::optional<Built> build(std::string_view sceneName);
  // Moves the built roots into the game's lists and wakes their controllers.
  void activate(Built built, std::vector<std::unique_ptr<GameObject>>& sceneRoots,
                std::vector<std::unique_ptr<GameObject>>& persistentRoots);
  const std::vector<std::string>& errors() const { return errors_; }

  struct Context;

 private:
  Game& game_;
  std::vector<std::string> errors_;
};

}  // namespace ll
