#pragma once
// Game logic lives in controllers: classes attached to scene objects by the
// scene file, with operations that buttons run by name ("TalkEvt.talkA").
//
//   class TalkEvt : public ll::Controller {
//    public:
//     void bind(ll::Fields& f) override { balloon_ = f.object("balloon"); }
//     void start() override { ... }
//     void talkA() { ... }
//   };
//   LL_CONTROLLER(TalkEvt, LL_OP(TalkEvt, talkA))
//
// Lifecycle: bind (scene-supplied fields, checked at load), awake (at load,
// in file order), start (before the first frame it is active), update (every
// frame while active), onDestroy (scene change or destroy()). Its sequences
// stop with it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/sequence/Sequence.h"

namespace ll {

class Fields;
class Game;
class SettingsStore;
class Clock;
class Random;
class Resources;
class Device;
class AudioSystem;
class RewardedAds;
class Consent;
struct Input;

class Controller {
 public:
  virtual ~Controller();
  virtual void bind(Fields&) {}
  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDestroy() {}

  GameObject& object() const { return *object_; }
  Game& game() const;
  const std::string& typeName() const { return typeName_; }

  // Services.
  SettingsStore& store() const;
  const Clock& clock() const;
  Random& random() const;
  Resources& resources() const;
  Device& device() const;
  AudioSystem& audioSystem() const;
  RewardedAds& ads() const;
  Consent& consent() const;
  const Input& input() const;

  SequenceHandle startSequence(Task task);
  void stopSequences();

  // Lookups in the active scene and the persistent objects.
  GameObject* find(std::string_view path) const;
  GameObject* findWithTag(std::string_view tag) const;
  template <class T>
  T* findController() const;  // in the scene, then the persistent objects
  template <class T>
  T* findController(std::string_view tag) const {
    auto* o = findWithTag(tag);
    return o ? o->controllerInChildren<T>() : nullptr;
  }

  bool enabled = true;
  // Set once by whoever creates the controller (the scene loader).
  void setTypeName(std::string name) { typeName_ = std::move(name); }

 private:
  friend class Game;
  friend class GameObject;
  friend class SceneLoader;
  GameObject* object_ = nullptr;
  std::string typeName_;
  bool awoken_ = false, started_ = false, destroyed_ = false;
};

// The registry of controller types and their operations.
class ControllerRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Controller>()>;
  using Operation = std::function<void(Controller&)>;
  struct Entry {
    Factory make;
    std::map<std::string, Operation, std::less<>> operations;
  };
  static ControllerRegistry& instance();
  bool add(std::string name, Factory make, std::map<std::string, Operation, std::less<>> ops);
  const Entry* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Entry, std::less<>> entries_;
};

template <class T>
std::pair<std::string, ControllerRegistry::Operation> makeOperation(const char* name, void (T::*fn)()) {
  return {name, [fn](Controller& c) { (static_cast<T&>(c).*fn)(); }};
}

}  // namespace ll

#define LL_OP(Class, op) ::ll::makeOperation<Class>(#op, &Class::op)
#define LL_CONTROLLER(Class, ...)                                                              \
  static const bool ll_registered_##Class = ::ll::ControllerRegistry::instance().add(           \
      #Class, [] { return std::unique_ptr<::ll::Controller>(new Class()); }, {__VA_ARGS__});
