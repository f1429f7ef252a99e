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
// stop with it. An exception thrown from any of them (or from an operation
// or a sequence) disables the controller and is reported; the game goes on.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Language.h"
#include "platform/scene/Operation.h"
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
class GameThreadQueue;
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

  // Builds a part (resources/scenes/<part>.json, one root object) under
  // `parent`, named `name`, with "$key" in the part standing for args; null
  // when it is bad (reported). See Game::instantiate.
  GameObject* instantiate(std::string_view part, GameObject& parent, std::string name,
                          const std::map<std::string, OpArg, std::less<>>& args = {});
  void stopSequences();

  // The player's language, and a resource path in it ("Talk/talk_room" ->
  // "Talk/talk_room_ru" in Russian).
  Language language() const;
  bool russian() const { return language() == Language::Russian; }
  std::string localized(std::string_view path) const { return localizedPath(path, language()); }

  // Lookups in the active scene and the persistent objects. `find` takes a
  // path as scene files write them, from this controller's object.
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
  struct Operation {
    std::vector<OpParam> params;
    std::function<void(Controller&, const std::vector<OpArg>&)> invoke;
    // Checks arguments beyond their types (a name from a fixed list); "" when
    // they are fine.
    std::function<std::string(const std::vector<OpArg>&)> check;
  };
  struct Entry {
    Factory make;
    std::map<std::string, Operation, std::less<>> operations;
    std::string registeredIn;  // the source file, for a clash's message
  };
  static ControllerRegistry& instance();
  // A second type under a name already taken stops the program: two
  // controllers answering to one name would make every binding ambiguous.
  bool add(std::string name, Factory make, std::vector<std::pair<std::string, Operation>> ops,
           const char* sourceFile = "");
  const Entry* find(std::string_view name) const;
  const Operation* operation(std::string_view controller, std::string_view name) const;
  std::vector<std::string> names() const;

  // Checks a binding against the operation's declaration and converts its
  // arguments (an integer given for a number). `trailing` is the value the
  // widget adds after the scene's arguments (a slider's value, a field's
  // text), if any. "" when it fits, else the problem in words.
  std::string check(BoundOperation& op, std::optional<OpParam> trailing = std::nullopt) const;

 private:
  std::map<std::string, Entry, std::less<>> entries_;
};

namespace detail {
template <class A>
struct ParamOf;
template <>
struct ParamOf<int> {
  static constexpr OpParam kind = OpParam::Int;
  static int get(const OpArg& a) { return std::get<std::int32_t>(a); }
};
template <>
struct ParamOf<float> {
  static constexpr OpParam kind = OpParam::Float;
  static float get(const OpArg& a) { return std::get<float>(a); }
};
template <>
struct ParamOf<bool> {
  static constexpr OpParam kind = OpParam::Bool;
  static bool get(const OpArg& a) { return std::get<bool>(a); }
};
template <>
struct ParamOf<std::string> {
  static constexpr OpParam kind = OpParam::Text;
  static const std::string& get(const OpArg& a) { return std::get<std::string>(a); }
};
template <>
struct ParamOf<std::string_view> : ParamOf<std::string> {};

template <class T, class... Args, size_t... I>
void call(Controller& c, void (T::*fn)(Args...), const std::vector<OpArg>& a, std::index_sequence<I...>) {
  (static_cast<T&>(c).*fn)(ParamOf<std::remove_cvref_t<Args>>::get(a[I])...);
}
}  // namespace detail

template <class T, class... Args>
std::pair<std::string, ControllerRegistry::Operation> makeOperation(const char* name, void (T::*fn)(Args...)) {
  ControllerRegistry::Operation op;
  op.params = {detail::ParamOf<std::remove_cvref_t<Args>>::kind...};
  op.invoke = [fn](Controller& c, const std::vector<OpArg>& a) {
    detail::call(c, fn, a, std::index_sequence_for<Args...>{});
  };
  return {name, std::move(op)};
}

template <class T, class Fn, class Check>
std::pair<std::string, ControllerRegistry::Operation> makeCheckedOperation(const char* name, Fn fn, Check check) {
  auto op = makeOperation<T>(name, fn);
  op.second.check = check;
  return op;
}

}  // namespace ll

// An operation a scene file can bind: a member function returning void whose
// parameters are int, float, bool or std::string (by value or const&).
#define LL_OP(Class, op) ::ll::makeOperation<Class>(#op, &Class::op)
// The same with a check of its arguments' values: `check` takes the
// arguments and returns "" or the problem in words.
#define LL_OP_CHECKED(Class, op, check) ::ll::makeCheckedOperation<Class>(#op, &Class::op, check)
#define LL_CONTROLLER(Class, ...)                                                              \
  static const bool ll_registered_##Class = ::ll::ControllerRegistry::instance().add(           \
      #Class, [] { return std::unique_ptr<::ll::Controller>(new Class()); }, {__VA_ARGS__}, __FILE__);
