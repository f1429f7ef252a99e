#pragma once
// Parts that put something into a room (a box on the floor, a frame on the
// wall) carry it among their own objects, so that one include line brings
// all of it; at the start it is hung among the room's objects, where the
// view toggle and the night overlay reach it.

namespace ll {

class GameObject;

// Moves `piece` under `place`, keeping where it shows on the canvas. A piece
// that is already there, or a root, stays where it is.
void hangIn(GameObject& piece, GameObject& place);

}  // namespace ll
