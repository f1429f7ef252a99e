#pragma once
// Which SDL renderer the game's window gets. Apart from the rest of the
// renderer so that a bare SDL program (bench/) can open its window the same way.

#include <SDL.h>

namespace ll {

// A renderer for the game's window. A GPU when there is one; without one
// (the GL driver rasterises in software) SDL's own software renderer, which
// copies the game's pictures at a fraction of the CPU time. SDL_RENDER_DRIVER
// still picks one by name.
SDL_Renderer* createDesktopRenderer(SDL_Window* window);

}  // namespace ll
