#pragma once
// The scene-transition blocker: one persistent curtain (tag "scene",
// parts/Blocker) that the loading scenes draw across the screen and every
// arriving room or outing pushes aside, so that nothing of a scene shows or
// takes a touch before it has set itself up. Positions are canvas pixels.

namespace ll {

class Controller;

namespace transition {
inline constexpr float kCoverX = 300;    // its 1440 px still cover the canvas from here
inline constexpr float kParkedX = -4000; // far off the canvas's left edge
// Moves the blocker, keeping its height; nothing when the game has none.
void cover(const Controller& from);
void park(const Controller& from);
}  // namespace transition

}  // namespace ll
