#pragma once
// The running game: the active scene, the persistent objects, the frame loop
// and the services every controller reaches through it.
//
// One frame, at a fixed 40 a second:
//   1. a requested scene load completes (old scene destroyed, new one awake)
//   2. start() of controllers that have not started and are active
//   3. update() of active controllers (touches were delivered just before)
//   4. sequences whose wait ends now resume
//   5. animators advance, audio follows its sources
//   6. objects destroyed during the frame go, with their sequences

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Controller.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TextLayout.h"
#include "platform/sequence/FrameClock.h"
#include "platform/sequence/Sequence.h"

namespace ll {

// The services are declared with Controller.

struct Input {
  bool backDown = false;  // the device back key went down this frame
  Vec2 touchWorld;        // where the last touch was, in world units
};

struct Services {
  SettingsStore* store = nullptr;
  Clock* clock = nullptr;
  Random* random = nullptr;
  Resources* resources = nullptr;
  Device* device = nullptr;
  AudioSystem* audio = nullptr;
  RewardedAds* ads = nullptr;
  Consent* consent = nullptr;
  const TextLayout* textLayout = nullptr;  // an estimate when null
};

// A scene load under way; done once the new scene has replaced the old one.
class AsyncLoad {
 public:
  struct State {
    bool done = false;
    bool failed = false;
  };
  AsyncLoad() = default;
  explicit AsyncLoad(std::shared_ptr<State> s) : s_(std::move(s)) {}
  bool isDone() const { return s_ && s_->done; }
  bool failed() const { return s_ && s_->failed; }

 private:
  std::shared_ptr<State> s_;
};

class Game {
 public:
  explicit Game(Services services);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Scenes.
  // Loads at once (the first scene). False, with errors(), if the file is bad.
  bool loadScene(std::string_view name);
  AsyncLoad loadSceneAsync(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }
  // Roots in drawing order: by sortOrder, scene objects before persistent ones.
  std::vector<GameObject*> roots() const;
  const std::vector<std::unique_ptr<GameObject>>& sceneRoots() const { return sceneRoots_; }
  const std::vector<std::unique_ptr<GameObject>>& persistentRoots() const { return persistentRoots_; }
  // "Root/Child/..." in the scene, then among the persistent objects.
  GameObject* find(std::string_view path) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // The first controller of type T in the scene, then among the persistent objects.
  template <class T>
  T* findController() const {
    for (const auto* list : {&sceneRoots_, &persistentRoots_})
      for (const auto& r : *list)
        if (!r->destroyed())
          if (auto* c = r->template controllerInChildren<T>()) return c;
    return nullptr;
  }

  // The frame loop.
  void frame();
  std::int64_t frameCount() const { return frameCount_; }
  double time() const { return double(frameCount_) * kFrameSeconds; }
  SequenceRunner& sequences() { return sequences_; }

  // Input, delivered by the backend (or the test driver) between frames.
  Input& input() { return input_; }
  // Runs a button's operations if it is active and interactable.
  bool tap(GameObject& button);
  // Runs one operation ("TalkEvt.talkA") as a touch on `from` would.
  bool runOperation(GameObject& from, std::string_view operation);
  // The topmost active, interactable button (or slider, text field, draggable,
  // or an object that blocks touches) under a canvas pixel position (origin
  // centre, y up), or null. Tap it only if it is a button.
  GameObject* buttonAt(Vec2 pixel) const;
  template <class Pred>
  GameObject* topmostAt(Vec2 pixel, Pred pred) const;

  // Services.
  SettingsStore& store() const { return *services_.store; }
  Clock& clock() const { return *services_.clock; }
  Random& random() const { return *services_.random; }
  Resources& resources() const { return *services_.resources; }
  Device& device() const { return *services_.device; }
  AudioSystem& audio() const { return *services_.audio; }
  RewardedAds& ads() const { return *services_.ads; }
  Consent& consent() const { return *services_.consent; }
  const TextLayout& textLayout() const { return *services_.textLayout; }

  // Ends the run: every object is destroyed (so controllers' onDestroy runs)
  // and the store is saved. Safe to call twice.
  void shutdown();
  bool isShutDown() const { return shutDown_; }

  // Problems found while loading scenes or running operations, in words.
  const std::vector<std::string>& errors() const { return errors_; }
  void clearErrors() { errors_.clear(); }
  void reportError(std::string message);

  // Used by controllers and the loader.
  void registerController(Controller& c);
  void unregisterController(Controller& c);

 private:
  void performLoad();
  void destroyMarked();
  void destroyTree(std::unique_ptr<GameObject> root);
  void forEachObject(const std::function<void(GameObject&)>& fn) const;

  Services services_;
  std::unique_ptr<EstimatedTextLayout> estimatedLayout_;
  std::vector<std::unique_ptr<GameObject>> sceneRoots_, persistentRoots_;
  std::string sceneName_;
  std::string pendingScene_;
  std::shared_ptr<AsyncLoad::State> pendingState_;
  std::vector<Controller*> controllers_;
  SequenceRunner sequences_;
  Input input_;
  std::int64_t frameCount_ = 0;
  bool shutDown_ = false;
  bool hasMarked_ = false;
  std::vector<std::string> errors_;
  friend class GameObject;
};

template <class Pred>
GameObject* Game::topmostAt(Vec2 pixel, Pred pred) const {
  GameObject* hit = nullptr;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (!o.activeSelf() || o.destroyed()) return;
    if (pred(o) && o.contains(pixel)) hit = &o;  // later in drawing order wins
    for (const auto& c : o.children()) visit(*c);
  };
  for (GameObject* r : roots()) visit(*r);
  return hit;
}

template <class T>
T* Controller::findController() const {
  return game().findController<T>();
}

}  // namespace ll
