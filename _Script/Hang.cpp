/*
 * Moves a piece between parents, reading its canvas position before the detach and writing it back
 * after the attach.
 */
#include "_Script/Hang.h"

#include "platform/scene/GameObject.h"

namespace ll {

void hangIn(GameObject& piece, GameObject& place) {
  GameObject* from = piece.parent();
  if (!from || from == &place) return;
  const Vec2 at = piece.pixelPosition();
  auto owned = from->detachChild(&piece);
  if (!owned) return;
  place.addChild(std::move(owned)).setPixelPosition(at);
}

}  // namespace ll
