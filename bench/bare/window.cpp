// The bare SDL programs the benchmarks measure the game against.
//
//   bare_window [WxH]   opens the window the game opens (same size, flags
//                       and renderer choice), clears it in the game's
//                       letterbox colour, presents once and exits: what the
//                       game's first frame costs at the least.
#include <SDL.h>

#include <cstdio>

#include "art/Palette.h"
#include "platform/sdl/RendererChoice.h"

int main(int argc, char** argv) {
  int w = 450, h = 800;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &w, &h) != 2) {
    std::fprintf(stderr, "usage: bare_window [WxH]\n");
    return 2;
  }
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Little Loft", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? ll::createDesktopRenderer(window) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  SDL_SetRenderDrawColor(renderer, ll::palette::ink.r, ll::palette::ink.g, ll::palette::ink.b, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
