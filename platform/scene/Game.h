#pragma once
// The running game: the active scene, the persistent objects, the frame loop
// and the services every controller reaches through it.
//
// One frame, at a fixed 40 a second:
//   1. a requested scene load completes (old scene destroyed, new one awake)
//   2. the back key: closes the open panels, if any; else the scene sees it
//   3. start() of controllers that have not started and are active
//   4. update() of active controllers (touches were delivered just before),
//      then what the ads and consent services answered since the last frame
//   5. sequences whose wait ends now resume
//   6. animators advance, audio follows its sources
//   7. objects destroyed during the frame go, with their sequences
//   8. what the frame changed in the store is saved
//
// A player's action (a tap, a drag, a slider's move, an edit) is saved as
// one transaction as soon as it has run: controllers do not save.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/scene/Controller.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TextLayout.h"
#include "platform/sequence/FrameClock.h"
#include "platform/sequence/Sequence.h"

namespace ll {

// The services are declared with Controller.

struct Input {
  bool backDown = false;  // the device back key went down this frame and no panel took it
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
  GameThreadQueue* callbacks = nullptr;  // what the ads and consent services answered, run each frame
  const TextLayout* textLayout = nullptr;  // an estimate when null
};

// A scene load under way. Done once it settled: loaded, failed (a bad file)
// or replaced by a later request before it could start.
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
  bool succeeded() const { return isDone() && !failed(); }

 private:
  std::shared_ptr<State> s_;
};

// The values a part is built with: "$name" in the part's file stands for them.
using PartArgs = std::map<std::string, OpArg, std::less<>>;

class Game {
 public:
  explicit Game(Services services);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Scenes.
  // Loads the first scene at once. False, with errors(), if the file is bad.
  // Called while the game runs (from a controller), the load is deferred to
  // the next frame and reported: a synchronous load would destroy its caller.
  bool loadScene(std::string_view name);
  // The one way to change scenes while the game runs. A second request before
  // the first could start replaces it; the replaced one settles as failed and
  // is reported.
  AsyncLoad loadSceneAsync(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }
  // Counts the scenes loaded: a new number for every scene, the same one
  // loaded again included.
  std::uint64_t sceneGeneration() const { return sceneGeneration_; }
  // Roots in drawing order: by sortOrder, scene objects before persistent ones.
  std::vector<GameObject*> roots() const;
  const std::vector<std::unique_ptr<GameObject>>& sceneRoots() const { return sceneRoots_; }
  const std::vector<std::unique_ptr<GameObject>>& persistentRoots() const { return persistentRoots_; }
  // "Root/Child/..." in the scene, then among the persistent objects.
  GameObject* find(std::string_view path) const;
  // A path as scene files write them (see resolvePath), from `from`.
  GameObject* resolve(const GameObject& from, std::string_view path) const;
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

  // Builds resources/scenes/<part>.json (one root object) under `parent`,
  // named `name`, with the same checks as a scene's load; its controllers
  // wake at once and start on the next frame. Null, with the problems
  // reported, when the part is bad. Destroy it with GameObject::destroy().
  GameObject* instantiate(std::string_view part, GameObject& parent, std::string name, const PartArgs& args = {});

  // The frame loop.
  void frame();
  std::int64_t frameCount() const { return frameCount_; }
  double time() const { return double(frameCount_) * kFrameSeconds; }
  SequenceRunner& sequences() { return sequences_; }

  // Input, delivered by the backend (or the test driver) between frames.
  // Each of these is one player action, saved once it has run.
  Input& input() { return input_; }
  // Runs a button's operations if it is active and interactable.
  bool tap(GameObject& button);
  void drag(GameObject& draggable, const DragEvent& event);
  void setSliderValue(GameObject& slider, float value);
  // Ends a text field's edit: its operations run with its text.
  void endEdit(GameObject& field);
  // Scrolls a scroll view's content up by `dy` pixels (down when negative),
  // within its range. False when it could not move.
  bool scrollBy(GameObject& view, float dy);
  // The back key, as the device gives it: seen at the start of the next frame.
  void pressBack() { backPressed_ = true; }
  bool backPending() const { return backPressed_; }

  // Runs one operation as a touch on `from` would: on the controller of its
  // type nearest to `from` (in its own part, then further up, then the
  // scene, then the persistent objects). `trailing` is a widget's value.
  bool runOperation(GameObject& from, const BoundOperation& op, const OpArg* trailing = nullptr);
  bool runOperation(GameObject& from, std::string_view operation);  // parsed and checked first

  // The topmost active, interactable button (or slider, text field, draggable,
  // or an object that blocks touches, or a modal panel) under a canvas pixel
  // position (origin centre, y up), or null. Tap it only if it is a button.
  GameObject* buttonAt(Vec2 pixel) const;
  // The innermost scroll view under a pixel, or null.
  GameObject* scrollViewAt(Vec2 pixel) const;
  template <class Pred>
  GameObject* topmostAt(Vec2 pixel, Pred pred) const;
  // Whether a pixel is inside every scroll view that holds `o` (a row
  // scrolled out of its box cannot be touched).
  bool insideClip(const GameObject& o, Vec2 pixel) const;

  // Panels (see Panel): the shown ones in drawing order, topmost last.
  std::vector<GameObject*> openPanels() const;
  // Closes every open panel, topmost first. False when none was open.
  bool closeOpenPanels();

  // The player's language, from the store key "langfordata" (1 Russian).
  Language language() const;

  // Data read once for the run and shared by every controller (tables of
  // rules): T is built from the game on first use and kept.
  template <class T>
  const T& shared() {
    auto it = shared_.find(std::type_index(typeid(T)));
    if (it == shared_.end())
      it = shared_.emplace(std::type_index(typeid(T)), std::shared_ptr<void>(std::make_shared<T>(*this))).first;
    return *static_cast<const T*>(it->second.get());
  }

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

  // Saves the store now; a failure is shown to the player once, and the
  // changes stay pending for the next try.
  bool saveNow();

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
  // Runs a controller's callback; an exception disables that controller,
  // is reported with where it happened, and the game goes on.
  template <class Fn>
  void guarded(Controller& c, const char* what, Fn&& fn);

 private:
  void performLoad();
  bool loadNow(std::string_view name);
  void destroyMarked();
  void destroyTree(std::unique_ptr<GameObject> root);
  void forEachObject(const std::function<void(GameObject&)>& fn) const;
  void disable(Controller& c, const std::string& why);
  void afterAction();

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
  std::uint64_t sceneGeneration_ = 0;
  std::int64_t saveRetryAt_ = 0;
  bool saveFailing_ = false;
  bool backPressed_ = false;
  bool inFrame_ = false;
  int callDepth_ = 0;  // controller code running (a load must not destroy it)
  bool shutDown_ = false;
  bool hasMarked_ = false;
  std::vector<std::string> errors_;
  std::map<std::type_index, std::shared_ptr<void>> shared_;
  friend class GameObject;
};

template <class Pred>
GameObject* Game::topmostAt(Vec2 pixel, Pred pred) const {
  GameObject* hit = nullptr;
  // `clipped`: the pixel lies outside a scroll view above, so nothing here
  // can be touched.
  std::function<void(GameObject&, bool)> visit = [&](GameObject& o, bool clipped) {
    if (!o.activeSelf() || o.destroyed()) return;
    // An open modal panel covers everything drawn before it.
    if (o.panel() && o.panel()->modal) hit = &o;
    if (!clipped && pred(o) && o.contains(pixel)) hit = &o;  // later in drawing order wins
    const bool clipsChildren = clipped || (o.scroll() && !o.contains(pixel));
    for (const auto& c : o.children()) visit(*c, clipsChildren);
  };
  for (GameObject* r : roots()) visit(*r, false);
  return hit;
}

template <class Fn>
void Game::guarded(Controller& c, const char* what, Fn&& fn) {
  ++callDepth_;
  try {
    fn();
  } catch (const std::exception& e) {
    disable(c, std::string(what) + " threw: " + e.what());
  } catch (...) {
    disable(c, std::string(what) + " threw");
  }
  --callDepth_;
}

template <class T>
T* Controller::findController() const {
  return game().findController<T>();
}

}  // namespace ll
