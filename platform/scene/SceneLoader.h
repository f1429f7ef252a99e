#pragma once
// Builds a scene's objects from resources/scenes/<Name>.json, or a part under
// a live object, and checks every binding before anything of it becomes
// live: an unknown key or a bad value in any widget, an unknown controller or
// operation, arguments the operation does not take, a missing object,
// picture, clip or animation. Every problem of the file is collected, each
// naming the file, the object and the key's path in it, and the load fails.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Game.h"
#include "platform/scene/GameObject.h"

namespace ll {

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
  // Builds a part (a file with one root object) under a live parent and wakes
  // it; null, with errors(), when it is bad (nothing of it stays).
  GameObject* instantiate(std::string_view part, GameObject& parent, std::string name, const PartArgs& args);
  const std::vector<std::string>& errors() const { return errors_; }

  struct Context;

 private:
  static void wake(GameObject& o);
  Game& game_;
  std::vector<std::string> errors_;
};

}  // namespace ll
