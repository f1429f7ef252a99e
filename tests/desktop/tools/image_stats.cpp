// ll_image_stats FILE.png: prints "WIDTH HEIGHT DISTINCT_COLOURS LARGEST_SHARE"
// (the share of the pixels that the commonest colour covers, 0 to 1).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <unordered_map>

// Decodes the image, tallies how often each pixel value occurs, and prints one line for a calling
// script; the exit code is 2 for wrong usage and 1 when loading or converting fails.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ll_image_stats FILE.png\n");
    return 2;
  }
  SDL_Surface* loaded = IMG_Load(argv[1]);
  if (!loaded) {
    std::fprintf(stderr, "ll_image_stats: %s\n", IMG_GetError());
    return 1;
  }
  // One 32-bit value a pixel, so colours compare as integers; alpha counts too.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return 1;
  std::unordered_map<Uint32, long> counts;
  for (int y = 0; y < s->h; ++y) {
    // Pitch is in bytes and may include padding, so rows are stepped by bytes.
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) ++counts[row[x]];
  }
  long top = 0;
  for (const auto& [c, n] : counts) top = n > top ? n : top;
  std::printf("%d %d %zu %.4f\n", s->w, s->h, counts.size(), double(top) / double(long(s->w) * s->h));
  SDL_FreeSurface(s);
  return 0;
}
