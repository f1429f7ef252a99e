/*
 * Looks for an enabled controller by type name through the trees of scene and persistent objects,
 * and runs an operation given as text only when that search and the registry both succeed.
 */
#include "_Script/SceneCalls.h"

#include <functional>

#include "platform/scene/Controller.h"
#include "platform/scene/Game.h"

namespace ll::scenecall {

namespace {
bool holds(const GameObject& o, std::string_view type) {
  // A destroyed object rules out its children too, as the search does not go below it.
  if (o.destroyed()) return false;
  for (const auto& c : o.controllers())
    if (c->typeName() == type && c->enabled) return true;
  for (const auto& child : o.children())
    if (holds(*child, type)) return true;
  return false;
}
}  // namespace

bool present(const Controller& from, std::string_view type) {
  const Game& game = from.game();
  for (const auto* roots : {&game.sceneRoots(), &game.persistentRoots()})
    for (const auto& r : *roots)
      if (holds(*r, type)) return true;
  return false;
}

bool callIfPresent(Controller& from, std::string_view operation) {
  const size_t dot = operation.find('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view type = operation.substr(0, dot);
  std::string_view name = operation.substr(dot + 1);
  // Without a bracket, find gives npos and the whole name stays; "A.b(3)" gives type "A" and name
  // "b".
  name = name.substr(0, name.find('('));
  if (!ControllerRegistry::instance().operation(type, name) || !present(from, type)) return false;
  // The full text goes on, since the arguments were cut only from the name looked up.
  return from.game().runOperation(from.object(), operation);
}

}  // namespace ll::scenecall
