// Drawing the object tree into a surface with SDL's software renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <set>
#include <thread>

#include "platform/sdl/Renderer.h"
#include "tests/desktop/desktop_fixture.h"

using namespace ll;

namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
// gtest prints a failed comparison with this, as a colour instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

// SetUp makes the surface and the renderers but no game: each test loads its own scene before it
// draws.
class RendererTest : public ::testing::Test {
 protected:
  // 800 x 1280: the canvas at scale 1 with 40-pixel bars left and right.
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    renderer = std::make_unique<SceneRenderer>(sdl, fonts.layout);
  }
  void TearDown() override {
    // Each goes before what it was built on. SDL_DestroyRenderer frees the textures of its
    // renderer, so whatever still holds one has to be gone by then, and the surface must outlast
    // the renderer that draws into it.
    game.reset();
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  void draw() {
    renderer->draw(*game->game, EditView{}, 0);
    // SDL may hold drawing commands back in a batch; without the flush the pixels read next could
    // be those of an earlier frame.
    SDL_RenderFlush(sdl);
  }
  Rgb at(int x, int y) const {
    // The pitch is in bytes and a pixel takes four, so pitch / 4 is the step from one row to the
    // next. The coordinates are not checked against the surface.
    Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    Uint8 r, g, b;
    SDL_GetRGB(p, surface->format, &r, &g, &b);
    return {r, g, b};
  }
  // Output pixel of a canvas pixel (origin centre, y up) at scale 1.
  Rgb atCanvas(float x, float y) const { return at(int(40 + 360 + x), int(640 - y)); }

  // Declared first, so it is destroyed last: the renderer and the games are given its layout.
  lltest::Fonts fonts;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<SceneRenderer> renderer;
  std::unique_ptr<lltest::SceneGame> game;
};

}  // namespace

TEST_F(RendererTest, DrawsPicturesFramesTintsMirrorsAndLetterbox) {
  game = std::make_unique<lltest::SceneGame>("DeskDraw", &fonts.layout);
  draw();
  const Rgb red{255, 0, 0}, blue{0, 0, 255}, black{0, 0, 0};
  struct Probe {
    const char* what;
    float x, y;
    Rgb expected;
  } probes[] = {
      {"left half of a picture", -250, 400, red},
      {"right half of a picture", -150, 400, blue},
      {"mirrored: left shows the right half", 150, 400, blue},
      {"mirrored: right shows the left half", 250, 400, red},
      {"white tinted green", -200, 0, {0, 255, 0}},
      {"frame 1 of a sheet", 200, 0, {255, 0, 255}},
      {"a panel with no picture in its colour", -200, -400, {255, 255, 0}},
      {"alpha 0 draws nothing", 200, -400, black},
      {"an inactive object draws nothing", 0, -400, black},
      {"outside every object: the canvas", 0, -600, black},
      {"a scroll box shows its content inside", 0, -250, red},
      {"and cuts it below", 0, -330, black},
      {"and above", 0, -170, black},
  };
  // The first probe, canvas (-250, 400), reads surface pixel (40 + 360 - 250, 640 - 400) = (150,
  // 240).
  for (const auto& p : probes) EXPECT_EQ(atCanvas(p.x, p.y), p.expected) << p.what;
  // The bars cover x 0 to 39 and 760 to 799, so 20 and 780 lie in the left and the right one.
  EXPECT_EQ(at(20, 640), (Rgb{0x4A, 0x3B, 0x3B})) << "letterbox bars in ink";
  EXPECT_EQ(at(780, 100), (Rgb{0x4A, 0x3B, 0x3B}));

  // The label's text is drawn in white inside its box.
  int bright = 0;
  for (int y = 440 - 60; y < 440 + 60; ++y)
    for (int x = 100; x < 700; ++x) bright += at(x, y).r > 200;
  // A count, not single pixels, since the shapes of the letters depend on the font.
  EXPECT_GT(bright, 300);
}

TEST_F(RendererTest, TexturesGoWithTheLastHolderOfThePicture) {
  game = std::make_unique<lltest::SceneGame>("DeskDraw", &fonts.layout);
  draw();
  EXPECT_EQ(renderer->stats().rasterised, 3) << "halves, white, pair: each rasterised once";
  EXPECT_GE(renderer->stats().liveTextures, 3);
  // Another object showing a picture already drawn makes no new texture.
  game->at("Frame").image()->sprite = game->at("Halves").image()->sprite;
  draw();
  EXPECT_EQ(renderer->stats().rasterised, 3);
  // The scene lets go of its pictures while the renderer is still alive, so its count can be seen
  // to fall to zero.
  game->game->shutdown();
  game.reset();
  EXPECT_EQ(renderer->stats().liveTextures, 0);
}

TEST_F(RendererTest, PicturesFollowANewScaleOnceItHolds) {
  game = std::make_unique<lltest::SceneGame>("DeskDraw", &fonts.layout);
  draw();
  const int before = renderer->stats().rasterised;
  // The scale is the smaller of 400 / 720 and 640 / 1280, so 0.5; the canvas is then 360 wide,
  // with bars of 20.
  renderer->setViewport(Viewport::fit(400, 640));
  for (int i = 0; i < 7; ++i) draw();
  EXPECT_EQ(renderer->stats().rasterised, before) << "no rasterising while the window is being resized";
  draw();
  draw();
  // The counter runs on from the first draw. Seven draws at the new scale keep the old rasters; by
  // the ninth each picture has been made once more, which doubles it.
  EXPECT_EQ(renderer->stats().rasterised, 2 * before);
  EXPECT_FLOAT_EQ(renderer->rasterScale(), 0.5f);
  // Still right at the new scale: the canvas is 360 x 640 at x = 20.
  Uint32 p = static_cast<const Uint32*>(surface->pixels)[(320 - 200) * (surface->pitch / 4) + 20 + 180 - 125];
  Uint8 r, g, b;
  SDL_GetRGB(p, surface->format, &r, &g, &b);
  // This is canvas point (-250, 400) again, the red half: halved it is (-125, 200), so surface
  // pixel (20 + 180 - 125, 320 - 200) = (75, 120).
  EXPECT_EQ((Rgb{r, g, b}), (Rgb{255, 0, 0}));
}

TEST_F(RendererTest, TextTexturesAreReusedAndFreedWhenUnused) {
  game = std::make_unique<lltest::SceneGame>("DeskDraw", &fonts.layout);
  draw();
  const int rendered = renderer->stats().textsRendered;
  EXPECT_EQ(rendered, 1);
  for (int i = 0; i < 5; ++i) draw();
  EXPECT_EQ(renderer->stats().textsRendered, rendered) << "an unchanged text is not rendered again";
  // A texture made anew for each colour would raise the count while a text fades.
  game->at("Label").text()->color = {1, 0, 0, 0.5f};
  draw();
  EXPECT_EQ(renderer->stats().textsRendered, rendered) << "colour and alpha are applied when drawing";
  game->at("Label").text()->setText("Another line");
  draw();
  EXPECT_EQ(renderer->stats().textsRendered, rendered + 1);
  game->at("Label").setActive(false);
  // A hidden label's texture may be kept for a while; 90 draws without use are enough to free it.
  for (int i = 0; i < 90; ++i) draw();
  EXPECT_EQ(renderer->stats().textTextures, 0);
}

TEST(Viewport, FitsTheCanvasAndMapsBack) {
  struct Case {
    int w, h;
    float scale, x, y;
  } cases[] = {{450, 800, 0.625f, 0, 0}, {1000, 800, 0.625f, 275, 0}, {720, 2000, 1, 0, 360}};
  // The canvas is 720 x 1280 and the smaller ratio wins. For 1000 x 800 that is 800 / 1280 =
  // 0.625, so the canvas is 450 wide and x is (1000 - 450) / 2 = 275. For 720 x 2000 the scale is
  // 1 and y is (2000 - 1280) / 2 = 360.
  for (const auto& c : cases) {
    Viewport v = Viewport::fit(c.w, c.h);
    EXPECT_FLOAT_EQ(v.scale, c.scale);
    EXPECT_FLOAT_EQ(v.x, c.x);
    EXPECT_FLOAT_EQ(v.y, c.y);
    Vec2 centre = v.toCanvasPixels(float(c.w) / 2, float(c.h) / 2);
    EXPECT_NEAR(centre.x, 0, 1);
    EXPECT_NEAR(centre.y, 0, 1);
    // The canvas's origin is its centre with y up, so its top left corner is (-360, 640).
    Vec2 topLeft = v.toCanvasPixels(v.x, v.y);
    EXPECT_NEAR(topLeft.x, -360, 0.01);
    EXPECT_NEAR(topLeft.y, 640, 0.01);
  }
}

TEST_F(RendererTest, RedrawingOnlyWhatChangedGivesTheSameFrameAsDrawingAll) {
  game = std::make_unique<lltest::SceneGame>("DeskShowcase", &fonts.layout);
  draw();
  // Copies the pixels, as the next draw goes into the same surface.
  auto snapshot = [&] {
    const auto* p = static_cast<const Uint8*>(surface->pixels);
    return std::vector<Uint8>(p, p + surface->pitch * surface->h);
  };
  // One label changing colour: a little of the canvas is drawn again.
  game->at("Canvas/Label9").text()->color = {1, 0, 0, 1};
  draw();
  EXPECT_GT(renderer->stats().redrawn, 0.0f);
  EXPECT_LT(renderer->stats().redrawn, 0.02f) << "only the changed part is drawn again";
  // Changes of position, picture frame, tint, text and slider value.
  game->at("Rain/Drop3").setLocalPosition({10, 20});
  // Several kinds of change go into one draw. A drop that moved needs its old place drawn again as
  // well as its new one.
  game->at("Tiles/Tile2_2").image()->sprite.frame = 3;
  game->at("Room/Cushion4").image()->color = {0.5f, 0.7f, 1, 0.8f};
  game->at("Canvas/Label4").text()->setText("Дождь");
  game->at("Canvas/Volume").slider()->value = 0.1f;
  draw();
  EXPECT_LT(renderer->stats().redrawn, 1.0f);
  // Taken before invalidate(), which makes the next draw cover the whole canvas.
  auto partial = snapshot();
  renderer->invalidate();
  draw();
  EXPECT_EQ(renderer->stats().redrawn, 1.0f);
  auto whole = snapshot();
  // The corners start inside out, so the first differing pixel sets all four. They only tell in
  // the message where the frames differ.
  int differ = 0, x0 = 9999, y0 = 9999, x1 = -1, y1 = -1;
  for (size_t i = 0; i < whole.size(); i += 4)
    if (std::memcmp(&whole[i], &partial[i], 4) != 0) {
      ++differ;
      // i counts bytes: the remainder by the pitch is the place in the row, and a quarter of it is
      // the pixel's x.
      int x = int(i % size_t(surface->pitch)) / 4, y = int(i / size_t(surface->pitch));
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  EXPECT_EQ(differ, 0) << "a partial redraw differs from drawing everything in " << x0 << "," << y0 << " - " << x1
                       << "," << y1;
  // Nothing changed: nothing drawn, and draw() says the window needs no present.
  EXPECT_FALSE(renderer->draw(*game->game, EditView{}, 0));
}

TEST_F(RendererTest, AFocusedFieldShowsItsCaretAndSelection) {
  game = std::make_unique<lltest::SceneGame>("DeskShowcase", &fonts.layout);
  GameObject& field = game->at("Canvas/Name");
  // Counts the pixels of the selection's colour in a box of 420 x 60 around canvas point (0, 220),
  // where the field is.
  auto countMist = [&] {
    // The selection is drawn in mist blue over the field's paper colour.
    int n = 0;
    for (int y = 640 - 220 - 30; y < 640 - 220 + 30; ++y)
      for (int x = 40 + 360 - 210; x < 40 + 360 + 210; ++x) {
        Rgb c = at(x, y);
        n += c.b > 200 && c.r < 215 && c.r > 150;
      }
    return n;
  };
  draw();
  EXPECT_EQ(countMist(), 0);
  // Two different ends make a selection, here from the text's last byte to its first; equal ends,
  // as below, make a plain caret.
  EditView all{&field, field.input()->text.size(), 0, true};
  // Called directly, since the fixture's draw() passes an empty EditView.
  renderer->draw(*game->game, all, 0);
  SDL_RenderFlush(sdl);
  EXPECT_GT(countMist(), 200) << "the whole text selected";
  EditView caret{&field, 2, 2, true};
  renderer->draw(*game->game, caret, 0);
  SDL_RenderFlush(sdl);
  EXPECT_EQ(countMist(), 0);
  // The caret: a dark bar after "Mi", left of the text's end.
  int dark = 0;
  for (int y = 640 - 220 - 15; y < 640 - 220 + 15; ++y)
    for (int x = 40 + 360 - 210; x < 40 + 360 + 210; ++x) dark += at(x, y).r < 90 && at(x, y).g < 70;
  EXPECT_GT(dark, 20);
}

// At a scale like 0.625 a picture that reaches the canvas's edge still meets
// it: no seam of what lies beneath shows along the bottom of a room.
TEST(RendererEdges, APictureAtTheCanvasEdgeLeavesNoSeam) {
  lltest::Fonts fonts;
  // The fitted canvas need not be whole pixels high: for 577 x 1026 the scale is 577 / 720, about
  // 0.8014, and the height about 1025.8. The last row must still be covered in full.
  for (auto [w, h] : {std::pair{450, 800}, {405, 720}, {577, 1026}}) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
      // The inner block ends the game and the scene renderer before the SDL renderer and the
      // surface are freed below.
      lltest::SceneGame game("DeskEdge", &fonts.layout);
      SceneRenderer renderer(sdl, fonts.layout);
      renderer.setViewport(Viewport::fit(w, h));
      renderer.draw(*game.game, EditView{}, 0);
      SDL_RenderFlush(sdl);
      const SDL_Rect canvas = renderer.viewport().canvasRect();
      const int bottom = canvas.y + canvas.h - 1;
      // Near both sides and in the middle, two pixels in, so that the side edges do not count.
      for (int x : {canvas.x + 2, canvas.x + canvas.w / 2, canvas.x + canvas.w - 3}) {
        Uint32 p = static_cast<const Uint32*>(surface->pixels)[bottom * (surface->pitch / 4) + x];
        Uint8 r, g, b;
        SDL_GetRGB(p, surface->format, &r, &g, &b);
        // Exact values: a last row blended with the black beneath would have less red than 255.
        EXPECT_EQ(r, 255) << w << "x" << h << " at x " << x;
        EXPECT_EQ(g, 0) << w << "x" << h << " at x " << x;
      }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
}

// Pictures rasterised ahead on their own thread draw exactly as those
// rasterised when drawn; what is no longer wanted is dropped.
TEST_F(RendererTest, PicturesRasterisedAheadDrawTheSameAndOnlyWhileWanted) {
  game = std::make_unique<lltest::SceneGame>("DeskShowcase", &fonts.layout);
  draw();
  const auto* px = static_cast<const Uint8*>(surface->pixels);
  // A copy, because the second drawing goes into the same surface.
  const std::vector<Uint8> drawnWhenNeeded(px, px + surface->pitch * surface->h);

  // Again in a new game, with every picture rasterised ahead at the scale in use.
  game.reset();
  // A new renderer and a new game, so no raster of the first drawing can be used again. The old
  // game was let go before its renderer.
  renderer = std::make_unique<SceneRenderer>(sdl, fonts.layout);
  game = std::make_unique<lltest::SceneGame>("DeskShowcase", &fonts.layout);
  PictureRasters rasters;
  std::vector<std::shared_ptr<const Picture>> all;
  // A std::function, because the walk calls itself for the children. A picture shown by several
  // objects enters the list several times.
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (o.image() && o.image()->sprite) all.push_back(o.image()->sprite.picture);
    for (const auto& c : o.children()) visit(*c);
  };
  for (GameObject* r : game->game->roots()) visit(*r);
  ASSERT_GT(all.size(), 3u);
  rasters.prepare(all, renderer->rasterScale());
  std::set<const Picture*> svgs;
  // Pictures with an SVG are the ones to rasterise, and the set counts each once however many
  // objects show it.
  for (const auto& p : all)
    if (p->svg) svgs.insert(p.get());
  EXPECT_EQ(rasters.queued(), svgs.size()) << "each picture once";
  // The rasters are made on another thread: wait up to 400 x 5 ms, 2 seconds, for the last one.
  // Drawing earlier could leave the renderer to rasterise some itself, and the comparison would
  // prove less.
  for (int i = 0; i < 400 && rasters.made() < svgs.size(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(rasters.made(), svgs.size());
  renderer->useRasters(&rasters);
  // Clears the old frame, which would otherwise match even if nothing were drawn.
  SDL_FillRect(surface, nullptr, 0);
  draw();
  EXPECT_EQ(std::memcmp(surface->pixels, drawnWhenNeeded.data(), drawnWhenNeeded.size()), 0)
      << "rasterised ahead, the frame is the same";
  EXPECT_EQ(rasters.queued(), 0u) << "every one taken by the renderer";

  // Drawn at this scale already: nothing to do. At another scale: a raster
  // that no drawing takes at this one.
  const float scale = renderer->rasterScale();
  // The callback tells which pictures the renderer has at this scale already; those are not
  // queued.
  rasters.prepare(all, scale, [&](const Picture& p) { return renderer->hasRaster(p, scale); });
  EXPECT_EQ(rasters.queued(), 0u);
  const auto& pic = *all.front();
  rasters.prepare({all.front()}, 0.5f);
  EXPECT_EQ(rasters.queued(), 1u);
  // A take at the wrong scale gives null and still drops the entry, so an outdated raster does not
  // stay in the queue.
  EXPECT_EQ(rasters.take(pic, renderer->rasterScale()), nullptr) << "made at another scale";
  EXPECT_EQ(rasters.queued(), 0u);
  // A picture no one holds any more is not rasterised for nobody.
  {
    // A copy that no scene object holds, with its backendData cleared so that it shares none with
    // the original. The block's end drops the test's own hold on it.
    auto lone = std::make_shared<Picture>(pic);
    lone->backendData.reset();
    rasters.prepare({lone}, 0.5f);
    EXPECT_EQ(rasters.queued(), 1u);
  }
  rasters.prepare({}, 0.5f);
  // The thread may have the picture in hand at that moment, so the empty request is repeated for
  // up to 200 x 5 ms, 1 second, until the entry is gone.
  for (int i = 0; i < 200 && rasters.queued() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    rasters.prepare({}, 0.5f);
  }
  EXPECT_EQ(rasters.queued(), 0u);
  // The rasters are local and end with this test, but the renderer lives until TearDown and must
  // not keep a pointer to them.
  renderer->useRasters(nullptr);
}
