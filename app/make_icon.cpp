// Rasterises the game's icon: ll_make_icon PICTURE.svg SIZE OUT.png
// The picture is fitted into a transparent SIZE x SIZE square, centred.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: ll_make_icon PICTURE.svg SIZE OUT.png\n");
    return 2;
  }
  // atoi() gives 0 for text that is no number, so the range check refuses that too.
  const int size = std::atoi(argv[2]);
  if (size < 16 || size > 1024) {
    std::fprintf(stderr, "ll_make_icon: SIZE must be 16 to 1024\n");
    return 2;
  }
  SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
  SDL_Surface* pic = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!pic) {
    std::fprintf(stderr, "ll_make_icon: cannot rasterise %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(icon, nullptr, SDL_MapRGBA(icon->format, 0, 0, 0, 0));
  // Copies the picture's pixels with their alpha as they are; blending would mix them with the
  // transparent ground.
  SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_NONE);
  // The picture keeps its proportions and may fill only one side: at SIZE 64, a 64 x 32 picture
  // lands at y = (64 - 32) / 2 = 16.
  SDL_Rect at{(size - pic->w) / 2, (size - pic->h) / 2, pic->w, pic->h};
  SDL_BlitSurface(pic, nullptr, icon, &at);
  int rc = IMG_SavePNG(icon, argv[3]);
  SDL_FreeSurface(pic);
  SDL_FreeSurface(icon);
  if (rc != 0) {
    std::fprintf(stderr, "ll_make_icon: cannot write %s: %s\n", argv[3], IMG_GetError());
    return 1;
  }
  return 0;
}
