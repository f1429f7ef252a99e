#pragma once
// Draws the game's object tree with an SDL_Renderer: the 720 x 1280 canvas
// scaled to fit the output, letterboxed, with pictures rasterised at the
// scale in use and texts rendered with the game's fonts.

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/Game.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/PictureRasters.h"
#include "platform/sdl/RendererChoice.h"

namespace ll {

// Where the canvas sits in the output (pixels of the renderer's output).
struct Viewport {
  int outW = 0, outH = 0;
  float scale = 1;  // output pixels per reference pixel
  float x = 0, y = 0;  // canvas top-left
  static Viewport fit(int outW, int outH);
  // Canvas pixels (origin centre, y up) of an output pixel.
  Vec2 toCanvasPixels(float ox, float oy) const;
  SDL_Rect canvasRect() const;
};

// The field being edited, for drawing its caret and selection.
struct EditView {
  const GameObject* field = nullptr;
  size_t caret = 0, anchor = 0;
  bool caretOn = true;
};

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, TtfTextLayout& layout);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Pictures follow a new scale after it has held for a few frames, so a
  // window being resized does not rasterise every picture at every step.
  void setViewport(const Viewport& vp);
  const Viewport& viewport() const { return vp_; }
  float rasterScale() const { return rasterScale_; }
  // The scale pictures are rasterised at for a viewport.
  static float rasterScaleFor(const Viewport& vp);
  // Whether a picture is rasterised at that scale already.
  bool hasRaster(const Picture& p, float scale) const;
  // Takes pictures from there when it first draws them (null: none).
  void useRasters(PictureRasters* rasters) { rasters_ = rasters; }

  // Draws one frame (without presenting it). `seconds`: a wall clock for the
  // caret blink and the notice banner. Returns false when nothing on the
  // canvas changed since the last frame: nothing was drawn, and the window
  // still shows that frame (no present is needed).
  bool draw(Game& game, const EditView& edit, double seconds);

  // A message shown as a banner over the game for a few seconds.
  void showNotice(const std::string& text);
  bool noticeShowing() const { return !notices_.empty(); }

  // The canvas part of what was drawn, read back (call before presenting).
  SDL_Surface* readCanvas() const;

  struct Stats {
    int liveTextures = 0;       // picture textures alive
    int rasterised = 0;         // picture rasterisations so far
    int textTextures = 0;       // text textures alive
    int textsRendered = 0;      // text renderings so far
    int drawCalls = 0;          // in the last frame
    float redrawn = 0;          // share of the canvas drawn anew in the last frame
  };
  Stats stats() const;

  struct Token;  // shared with textures that may outlive this renderer

  // Redraws the whole canvas on the next frame (it redraws only what
  // changed): after the window was uncovered, or before a screenshot.
  void invalidate() { fullRedraw_ = true; }

 private:
  PictureRasters* rasters_ = nullptr;
  struct TextEntry;
  // One thing to draw, in output pixels. A frame's list is compared with the
  // last one, and only the area where they differ is drawn again.
  struct Item {
    enum Kind : std::uint8_t { Texture, Fill, Round } kind;
    std::uint8_t flip = 0;
    bool opaque = false;  // a texture with no transparent pixel
    SDL_Color color{};
    SDL_Texture* tex = nullptr;
    std::uint64_t generation = 0;  // a texture's contents, even at a reused address
    SDL_Rect src{};
    SDL_FRect dst{};
    float radius = 0;
    bool operator==(const Item& o) const;
  };
  struct Xform {
    Vec2 pos;  // canvas pixels, origin centre, y up
    Vec2 scale;
    bool mirrored;
  };
  void drawObject(GameObject& o, const Xform& parent, const EditView& edit, double seconds);
  void drawImage(const GameObject& o, const Image& im, const Xform& x);
  void drawText(const void* key, const Text& style, const std::string& text, const Xform& x, Vec2 size,
                float alpha, const EditView* edit, double seconds);
  void drawSlider(GameObject& o, const Slider& s, const Xform& x);
  void drawNotice(double seconds);
  SDL_Texture* pictureTexture(const Picture& p, float& sx, float& sy, std::uint64_t& generation, bool& opaque);
  SDL_Texture* sizedTexture(const Picture& p, int w, int h, std::uint64_t& generation);
  TextEntry& textEntry(const void* key, const Text& style, const std::string& text, Vec2 box, int px);
  void sweepTexts();
  SDL_FRect toOutput(Vec2 centre, Vec2 halfSize) const;
  void addTexture(SDL_Texture* tex, std::uint64_t generation, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color c,
                  int flip = SDL_FLIP_NONE, bool opaque = false);
  void addFill(const SDL_FRect& r, SDL_Color c);
  void addRound(const SDL_FRect& r, float radius, SDL_Color c);
  void render(const Item& item, float dx, float dy);
  bool present();

  SDL_Renderer* renderer_;
  TtfTextLayout& layout_;
  std::shared_ptr<Token> token_;
  Viewport vp_;
  float rasterScale_ = 0, pendingScale_ = 0;
  int pendingFrames_ = 0;
  int maxTexture_ = 4096;
  std::uint64_t frame_ = 0;
  std::unordered_map<const void*, std::unique_ptr<TextEntry>> texts_;
  std::vector<GameObject*> roots_;
  std::vector<Item> items_, previous_;
  SDL_FRect clip_{};  // output pixels that the scroll views being drawn leave visible
  bool hasClip_ = false;
  SDL_Texture* canvas_ = nullptr;  // what is on the canvas, kept between frames
  int canvasW_ = 0, canvasH_ = 0;
  // How the canvas survives from one frame to the next.
  enum class Mode { Everything, Persistent, Target } mode_ = Mode::Everything;
  bool fullRedraw_ = true;
  float redrawn_ = 0;
  std::uint64_t generations_ = 0;
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
  std::vector<LaidLine> lines_;
  std::string scratch_;
  Text noticeStyle_;
  std::deque<std::string> notices_;
  double noticeStart_ = -1;
  int textsRendered_ = 0, drawCalls_ = 0;
};

}  // namespace ll
