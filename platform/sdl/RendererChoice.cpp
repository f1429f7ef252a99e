/*
 * Creates an accelerated renderer first and asks the GL driver behind it for its name. When that
 * name belongs to a CPU rasteriser, or when creation failed, SDL's software renderer takes its
 * place, so null comes back only if that fails too.
 */
#include "platform/sdl/RendererChoice.h"

#include <cstring>
#include <initializer_list>

namespace ll {

namespace {
bool rasterisesInSoftware(SDL_Renderer* r) {
  SDL_RendererInfo info;
  // The prefix takes in "opengl", "opengles" and "opengles2"; other backends have no GL string to
  // ask for.
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  const char* n = reinterpret_cast<const char*>(name);
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SWR"})
    if (std::strstr(n, soft)) return true;
  return false;
}
}  // namespace

SDL_Renderer* createDesktopRenderer(SDL_Window* window) {
  const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  // A driver named in the hint is kept even if it rasterises on the CPU; an empty hint counts as
  // none.
  if (r && !(forced && *forced) && rasterisesInSoftware(r)) {
    // SDL allows one renderer per window, so this one must go before the next is created.
    SDL_DestroyRenderer(r);
    r = nullptr;
  }
  if (!r) {
    // Straight to the window system: through GL again would undo the gain.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  return r;
}

}  // namespace ll
