/*
 * Two halves meet here: the calls a controller makes on the game around it, and the registry that
 * maps controller type names to factories and operations. The service calls go from the
 * controller's object to its Game and hold no state of their own. The registry is filled through
 * add, normally by the static variables that LL_CONTROLLER defines, and is then read by name. A
 * binding should pass check before it is invoked, because check also converts its arguments to the
 * types the operation reads.
 */
#include "platform/scene/Controller.h"

#include <cstdio>
#include <cstdlib>

#include "platform/scene/Game.h"

namespace ll {

Controller::~Controller() = default;

// object_ starts out null, so neither this nor any accessor built on it can be used in a
// controller's constructor; bind and awake are the earliest places.
Game& Controller::game() const { return object_->game(); }
SettingsStore& Controller::store() const { return game().store(); }
const Clock& Controller::clock() const { return game().clock(); }
Random& Controller::random() const { return game().random(); }
Resources& Controller::resources() const { return game().resources(); }
Device& Controller::device() const { return game().device(); }
AudioSystem& Controller::audioSystem() const { return game().audio(); }
RewardedAds& Controller::ads() const { return game().ads(); }
Consent& Controller::consent() const { return game().consent(); }
const Input& Controller::input() const { return game().input(); }

SequenceHandle Controller::startSequence(Task task) {
  // Game::destroyTree sets destroyed_ and stops the controller's sequences before it calls
  // onDestroy. A sequence started from onDestroy would miss that stop and outlive its owner, so
  // the caller gets an empty handle instead.
  if (destroyed_) return {};
  return game().sequences().start(std::move(task), this);
}

GameObject* Controller::instantiate(std::string_view part, GameObject& parent, std::string name,
                                    const std::map<std::string, OpArg, std::less<>>& args) {
  return game().instantiate(part, parent, std::move(name), args);
}

void Controller::stopSequences() { game().sequences().stopOwner(this); }

Language Controller::language() const { return game().language(); }

GameObject* Controller::find(std::string_view path) const { return game().resolve(object(), path); }
GameObject* Controller::findWithTag(std::string_view tag) const { return game().findWithTag(tag); }

ControllerRegistry& ControllerRegistry::instance() {
  // Built on the first call, so registrations made by static initialisers work whatever order the
  // source files are initialised in.
  static ControllerRegistry registry;
  return registry;
}

bool ControllerRegistry::add(std::string name, Factory make, std::vector<std::pair<std::string, Operation>> ops,
                             const char* sourceFile) {
  if (auto it = entries_.find(name); it != entries_.end()) {
    std::fprintf(stderr, "little-loft: two controllers are registered as '%s': in %s and in %s\n", name.c_str(),
                 it->second.registeredIn.c_str(), sourceFile);
    std::abort();
  }
  Entry e{std::move(make), {}, sourceFile};
  for (auto& [opName, op] : ops) e.operations.emplace(std::move(opName), std::move(op));
  entries_.emplace(std::move(name), std::move(e));
  // The result carries no news; it gives LL_CONTROLLER a value to initialise its static variable
  // with, which is what makes the call run.
  return true;
}

const ControllerRegistry::Entry* ControllerRegistry::find(std::string_view name) const {
  auto it = entries_.find(name);
  // The pointer stays good while other types are added, since a map doesn't move its entries.
  return it == entries_.end() ? nullptr : &it->second;
}

const ControllerRegistry::Operation* ControllerRegistry::operation(std::string_view controller,
                                                                  std::string_view name) const {
  const Entry* e = find(controller);
  if (!e) return nullptr;
  auto it = e->operations.find(name);
  return it == e->operations.end() ? nullptr : &it->second;
}

std::string ControllerRegistry::check(BoundOperation& op, std::optional<OpParam> trailing) const {
  const Entry* e = find(op.controller);
  if (!e) return "operation '" + op.text() + "' names no known controller";
  auto it = e->operations.find(op.name);
  if (it == e->operations.end()) return "controller " + op.controller + " has no operation '" + op.name + "'";
  const Operation& decl = it->second;
  // The widget's value counts as one more argument: a slider bound with one scene argument gives
  // 2, which fits an operation with two parameters.
  const size_t given = op.args.size() + (trailing ? 1 : 0);
  auto signature = [&] {
    std::string s = op.controller + "." + op.name + "(";
    for (size_t i = 0; i < decl.params.size(); ++i) s += std::string(i ? ", " : "") + paramName(decl.params[i]);
    return s + ")";
  };
  if (given != decl.params.size())
    return "operation '" + op.text() + "' is given " + std::to_string(op.args.size()) + " argument(s)" +
           (trailing ? " and its widget's value" : "") + "; it takes " + signature();
  // back() is valid here: the counts match and the trailing value is one of them, so params has at
  // least one element.
  if (trailing && decl.params.back() != *trailing)
    return "operation '" + op.text() + "' must take " + paramName(*trailing) + " last, its widget's value; it takes " +
           signature();
  for (size_t i = 0; i < op.args.size(); ++i) {
    OpArg& a = op.args[i];
    const OpParam want = decl.params[i];
    // Converted in place, because ParamOf<float>::get throws on an argument that still holds an
    // integer. A 3 becomes 3.0f; a 2.5 given for an Int is not rounded but refused below.
    if (want == OpParam::Float && std::holds_alternative<std::int32_t>(a)) a = float(std::get<std::int32_t>(a));
    const bool fits = (want == OpParam::Int && std::holds_alternative<std::int32_t>(a)) ||
                      (want == OpParam::Float && std::holds_alternative<float>(a)) ||
                      (want == OpParam::Bool && std::holds_alternative<bool>(a)) ||
                      (want == OpParam::Text && std::holds_alternative<std::string>(a));
    if (!fits)
      return "operation '" + op.text() + "': argument " + std::to_string(i + 1) + " must be " + paramName(want) +
             "; it takes " + signature();
  }
  // Runs last, so it can rely on the count and types of the scene's arguments. The widget's value
  // is not among them.
  if (decl.check)
    if (std::string problem = decl.check(op.args); !problem.empty()) return "operation '" + op.text() + "': " + problem;
  return "";
}

std::vector<std::string> ControllerRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : entries_) out.push_back(k);
  return out;
}

}  // namespace ll
