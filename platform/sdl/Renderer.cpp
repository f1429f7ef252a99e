/*
 * Turns a tree of game objects into pixels through SDL, on a canvas of fixed proportions fitted
 * into the output. Each draw() walks the tree from back to front into a flat list of items in
 * output pixels; present() compares that list with the one of the frame before and repaints only
 * the area where they differ, by the way the current mode allows. Textures are made on first use:
 * those of pictures live in the picture's own backend data, those of texts in a cache swept now
 * and then. A generation number goes with each texture, so that new content is noticed even at an
 * old address. SceneRenderer must be destroyed before the SDL renderer it draws with.
 */
#include "platform/sdl/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "art/Palette.h"
#include "platform/sdl/PictureRasters.h"

namespace ll {

namespace {

constexpr SDL_Color solid(palette::Rgb c) { return {c.r, c.g, c.b, 0xFF}; }
constexpr SDL_Color kInk = solid(palette::ink), kPaper = solid(palette::paper), kMist = solid(palette::mist),
                    kRainDeep = solid(palette::rainDeep);
constexpr double kNoticeSeconds = 5.0, kNoticeFade = 0.5;

// Clamps before scaling, so values outside 0..1 cannot wrap round in the byte: 1.2 gives 255, and
// 0.5 gives 127.5, rounded to 128.
Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Scales are kept to 1/64 so that float noise never counts as a new scale.
float quantize(float s) { return std::max(1.0f / 64, std::round(s * 64.0f) / 64.0f); }

// Whether every pixel is fully opaque: such pictures are copied, not blended.
bool isOpaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  // Blending draws an opaque picture correctly too, only slower, so false is the answer whenever
  // the pixels cannot be examined.
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  const Uint32 amask = s->format->Amask;
  for (int y = 0; y < s->h && opaque; ++y) {
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    if (s->format->BytesPerPixel != 4) {
      opaque = false;
      break;
    }
    for (int x = 0; x < s->w; ++x) {
      Uint32 px;
      // Copied rather than read through a cast pointer, which would break the aliasing rules; the
      // value is in native byte order, as the mask expects.
      std::memcpy(&px, row + x * 4, 4);
      if ((px & amask) != amask) {
        opaque = false;
        break;
      }
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return opaque;
}

}  // namespace

// Shared by a SceneRenderer and the textures it made for pictures, so it outlives the renderer as
// long as one such picture does. A null renderer means the SceneRenderer is gone and textures must
// no longer be destroyed through SDL.
struct SceneRenderer::Token {
  SDL_Renderer* renderer = nullptr;
  // Picture textures and their sized copies; text blocks are not counted.
  int liveTextures = 0;
  int rasterised = 0;
};

namespace {

// Kept in Picture::backendData: goes when the last holder drops the picture.
struct PictureTexture {
  // Also tells whose texture this is: one whose token is not the asking renderer's own cannot be
  // used there and is made again.
  std::shared_ptr<SceneRenderer::Token> token;
  SDL_Texture* tex = nullptr;
  float madeFor = 0;     // the raster scale it was made at (PNG: any)
  // Taken from a rising counter. SDL may place a new texture where a freed one was, so the pointer
  // alone does not prove that the content is the same.
  std::uint64_t generation = 0;
  float sx = 1, sy = 1;  // texture pixels per reference pixel
  bool failed = false;
  bool opaque = false;
  // Drawing without a GPU: the pixels, and copies made at the sizes the
  // picture is shown at, so that every copy is pixel for pixel.
  SDL_Surface* pixels = nullptr;
  struct Sized {
    int w, h;
    SDL_Texture* tex;
    std::uint64_t generation, lastUse;
  };
  std::vector<Sized> sized;
  // The count goes down in both cases; only the SDL call depends on the renderer still being
  // there.
  void drop(SDL_Texture* t) const {
    --token->liveTextures;
    if (token->renderer) SDL_DestroyTexture(t);  // else it went with the renderer
  }
  // The surface belongs to no renderer and is freed whatever the token says.
  ~PictureTexture() {
    if (pixels) SDL_FreeSurface(pixels);
    for (auto& s : sized) drop(s.tex);
    if (tex) drop(tex);
  }
};

}  // namespace

// The result compares equal to the scale that setViewport() aims for. A scale of 0.7 gives 44.8,
// rounded to 45/64, or 0.703125.
float SceneRenderer::rasterScaleFor(const Viewport& vp) { return quantize(vp.scale); }

// Exact comparison of floats works because both sides are multiples of 1/64, provided the caller
// takes the scale from rasterScaleFor(). A picture that failed to load counts as made, since
// trying again would not help.
bool SceneRenderer::hasRaster(const Picture& p, float scale) const {
  auto* made = static_cast<const PictureTexture*>(p.backendData.get());
  return made && made->token == token_ && made->madeFor == scale;
}

// One laid out and rendered text, reused for as long as matches() holds. It owns its texture and
// destroys it directly, without a token, so entries must go while the SDL renderer still exists.
struct SceneRenderer::TextEntry {
  // What it was made for.
  std::string text;
  Font font = Font::Basic;
  bool bold = false;
  // px is the glyph size in output pixels, refSize the style's size before scaling. Both count:
  // the lines are broken with the style, the glyphs drawn at px.
  int px = 0, refSize = 0;
  float boxW = 0, spacing = 1;
  bool wrap = true;
  HAlign halign = HAlign::Center;
  // What was made: the block of lines, white, tinted when drawn.
  SDL_Texture* tex = nullptr;
  std::uint64_t generation = 0;
  int w = 0, h = 0, lineHeight = 0;
  TTF_Font* displayFont = nullptr;
  // begin and end are byte offsets into text, end not included; x and y count from the block's top
  // left corner, in output pixels.
  struct Line {
    size_t begin, end;
    int x, y, w;
  };
  std::vector<Line> lines;
  std::uint64_t lastUsed = 0;
  ~TextEntry() {
    if (tex) SDL_DestroyTexture(tex);
  }
  // Colour and vertical alignment are left out on purpose: the block is white and tinted when
  // drawn, and drawText() places it anew each time. A fading text thus costs no new rendering.
  bool matches(const Text& s, const std::string& t, Vec2 box, int dpx) const {
    return px == dpx && refSize == s.size && font == s.font && bold == s.bold && boxW == box.x && wrap == s.wrap &&
           halign == s.halign && spacing == s.lineSpacing && text == t;
  }
};

Viewport Viewport::fit(int outW, int outH) {
  Viewport v;
  v.outW = outW;
  v.outH = outH;
  // The smaller ratio lets the whole canvas fit. A canvas of 1000 by 500 in an output of 1200 by
  // 1000 would get min(1.2, 2) = 1.2, with x = 0 and y = (1000 - 600) / 2 = 200. The lower limit
  // keeps the scale above zero, as toCanvasPixels() divides by it.
  v.scale = std::max(0.01f, std::min(float(outW) / camera::kCanvasWidth, float(outH) / camera::kCanvasHeight));
  // Whole offsets, so that canvasRect() loses nothing when it turns them into ints and the canvas
  // starts on a pixel boundary.
  v.x = std::floor((float(outW) - camera::kCanvasWidth * v.scale) / 2);
  v.y = std::floor((float(outH) - camera::kCanvasHeight * v.scale) / 2);
  return v;
}

// The reverse of toOutput() for a point: takes off the offset and the scale, then lets the camera
// convert from canvas units.
Vec2 Viewport::toCanvasPixels(float ox, float oy) const {
  return camera::canvasToPixels({(ox - x) / scale, (oy - y) / scale});
}

SDL_Rect Viewport::canvasRect() const {
  return {int(x), int(y), int(std::lround(camera::kCanvasWidth * scale)),
          int(std::lround(camera::kCanvasHeight * scale))};
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, TtfTextLayout& layout)
    : renderer_(renderer), layout_(layout), token_(std::make_shared<Token>()) {
  token_->renderer = renderer;
  SDL_RendererInfo info;
  // The smaller limit serves for both sides. A driver that reports 0 states no limit, and the
  // member keeps its initial value.
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
    maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
  noticeStyle_.size = 28;
  noticeStyle_.color = {kPaper.r / 255.0f, kPaper.g / 255.0f, kPaper.b / 255.0f, 1};
  noticeStyle_.halign = HAlign::Center;
  noticeStyle_.lineSpacing = 1.1f;
  // SDL's own software renderer draws into the window's surface, which keeps
  // its pixels between frames; other renderers keep the canvas in a texture.
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0)
    mode_ = Mode::Persistent;
  else if (SDL_RenderTargetSupported(renderer) == SDL_TRUE)
    mode_ = Mode::Target;
  else
    mode_ = Mode::Everything;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0) setViewport(Viewport::fit(w, h));
}

// Text textures and the canvas are destroyed here by plain SDL calls, which need a living SDL
// renderer.
SceneRenderer::~SceneRenderer() {
  texts_.clear();
  if (canvas_) SDL_DestroyTexture(canvas_);
  // Pictures that outlive us keep their texture until the SDL renderer goes.
  token_->renderer = nullptr;
}

// Item positions and the canvas offset all depend on the viewport, so a change makes the
// comparison with the last frame worthless. The raster scale does not follow at once: it is only
// noted as pending, and draw() adopts it once it has settled.
void SceneRenderer::setViewport(const Viewport& vp) {
  if (vp.outW != vp_.outW || vp.outH != vp_.outH || vp.scale != vp_.scale || vp.x != vp_.x || vp.y != vp_.y)
    fullRedraw_ = true;
  vp_ = vp;
  float s = quantize(vp.scale);
  // The first viewport has nothing to wait for and sets the raster scale directly.
  if (rasterScale_ == 0) rasterScale_ = s;
  if (s != pendingScale_) {
    pendingScale_ = s;
    // Each new scale starts the wait again, so a window being dragged does not rasterise every
    // picture at each step.
    pendingFrames_ = 0;
  }
}

SceneRenderer::Stats SceneRenderer::stats() const {
  return {token_->liveTextures, token_->rasterised, int(texts_.size()), textsRendered_, drawCalls_, redrawn_};
}

// The centre c is in scene pixels and goes through the camera; half is already in canvas units and
// is only scaled. With scale 2, offset 10, a centre at 50 and half 5, the left edge is 10 + 45 * 2
// = 100 and the width 20.
SDL_FRect SceneRenderer::toOutput(Vec2 c, Vec2 half) const {
  Vec2 cv = camera::pixelsToCanvas(c);
  return {vp_.x + (cv.x - half.x) * vp_.scale, vp_.y + (cv.y - half.y) * vp_.scale, 2 * half.x * vp_.scale,
          2 * half.y * vp_.scale};
}

// Returns the picture's texture at the current raster scale, making and storing it if there is
// none that fits, and null if it cannot be made. The picture owns the result; callers only borrow
// the pointer. sx and sy give the texture pixels per reference pixel, which are needed to find the
// frames of a sheet.
SDL_Texture* SceneRenderer::pictureTexture(const Picture& p, float& sx, float& sy, std::uint64_t& generation,
                                           bool& opaque) {
  auto* pt = static_cast<PictureTexture*>(p.backendData.get());
  // Only an SVG gains from being made again at another scale; other files have fixed pixels, so
  // one texture serves all scales.
  if (pt && pt->token == token_ && (pt->madeFor == rasterScale_ || !p.svg)) {
    sx = pt->sx;
    sy = pt->sy;
    generation = pt->generation;
    opaque = pt->opaque;
    return pt->tex;
  }
  auto made = std::make_shared<PictureTexture>();
  made->token = token_;
  made->madeFor = rasterScale_;
  made->generation = ++generations_;
  SDL_Surface* surface = nullptr;
  if (p.svg && p.width > 0 && p.height > 0) {
    // Lowers the scale when the raster would exceed the texture limit. With a limit of 4096, a
    // picture 3000 wide and 1000 high at scale 2 gets min(2, 1.365, 4.096) = 1.365.
    const float s = std::min({rasterScale_, float(maxTexture_) / p.width, float(maxTexture_) / p.height});
    // A surface handed over by take() is owned here from now on; without one the SVG is rasterised
    // on the spot, which holds up this frame.
    if (rasters_) surface = rasters_->take(p, s);
    if (!surface) surface = rasteriseSvg(p, s);
  } else if (SDL_RWops* rw = SDL_RWFromFile(p.file.c_str(), "rb")) {
    // The 1 makes SDL_image close the stream, also when loading fails.
    surface = IMG_Load_RW(rw, 1);
  }
  if (surface) {
    made->opaque = isOpaque(surface);
    made->tex = SDL_CreateTextureFromSurface(renderer_, surface);
    if (made->tex) {
      ++token_->liveTextures;
      ++token_->rasterised;
      SDL_SetTextureBlendMode(made->tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(made->tex, SDL_ScaleModeLinear);
      // Measured from the surface rather than taken from the scale, since the raster has whole
      // pixels and may have been limited: 63 pixels for a width of 100 give 0.63.
      made->sx = p.width > 0 ? float(surface->w) / p.width : 1;
      made->sy = p.height > 0 ? float(surface->h) / p.height : 1;
    }
    // The texture has its own copy of the pixels. The surface is kept only for sizedTexture(),
    // which needs it in Persistent mode; sheets of several frames are left out because a sized
    // copy holds the whole picture.
    if (mode_ == Mode::Persistent && made->tex && p.frameCount == 1) made->pixels = surface;
    else SDL_FreeSurface(surface);
  }
  if (!made->tex) {
    made->failed = true;
    std::fprintf(stderr, "little-loft: cannot draw the picture %s: %s\n", p.path.c_str(), SDL_GetError());
  }
  // Stored even after a failure, so that a broken file is tried and reported once and not in every
  // frame. Whatever was stored before is released here, its sized copies included.
  p.backendData = made;
  sx = made->sx;
  sy = made->sy;
  generation = made->generation;
  opaque = made->opaque;
  return made->tex;
}

// Equal must mean that both draw the same pixels, because present() skips items that compare
// equal. A new field that affects the drawing has to be added here as well.
bool SceneRenderer::Item::operator==(const Item& o) const {
  return kind == o.kind && flip == o.flip && opaque == o.opaque && color.r == o.color.r && color.g == o.color.g && color.b == o.color.b &&
         color.a == o.color.a && tex == o.tex && generation == o.generation && src.x == o.src.x && src.y == o.src.y &&
         src.w == o.src.w && src.h == o.src.h && dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w &&
         dst.h == o.dst.h && radius == o.radius;
}

namespace {
// The part of `r` inside `clip`; false when nothing is left.
bool clipRect(const SDL_FRect& clip, SDL_FRect& r) {
  // For a clip of 0..100, a rectangle from 80 to 130 becomes 80 to 100. Touching edges count as
  // nothing left, and then r stays as it was, which drawObject() relies on.
  const float l = std::max(r.x, clip.x), t = std::max(r.y, clip.y);
  const float rr = std::min(r.x + r.w, clip.x + clip.w), b = std::min(r.y + r.h, clip.y + clip.h);
  if (rr <= l || b <= t) return false;
  r = {l, t, rr - l, b - t};
  return true;
}
}  // namespace

// Queues a texture for present(). A null src means the whole texture; dst is in output pixels.
// With nothing left inside the clip no item is added, and the changed length of the list then
// leads to a full redraw.
void SceneRenderer::addTexture(SDL_Texture* tex, std::uint64_t generation, const SDL_Rect* src, const SDL_FRect& dst,
                               SDL_Color c, int flip, bool opaque) {
  Item it{Item::Texture};
  // An opaque picture drawn with a lower alpha still has to be blended.
  it.opaque = opaque && c.a == 255;
  it.tex = tex;
  it.generation = generation;
  if (src) it.src = *src;
  else SDL_QueryTexture(tex, nullptr, nullptr, &it.src.w, &it.src.h);
  it.dst = dst;
  if (hasClip_) {
    // Cut the picture at the scroll view's edges, and its source with it.
    SDL_FRect cut = dst;
    if (!clipRect(clip_, cut)) return;
    if (cut.w != dst.w || cut.h != dst.h) {
      const float kx = float(it.src.w) / dst.w, ky = float(it.src.h) / dst.h;
      // A flipped picture shows its right side on the left, so the part cut away is measured from
      // the other edge. With dst 0..100, a source 200 wide and 0..60 visible, the source starts at
      // 0 unflipped, but at (100 - 60) * 2 = 80 when flipped, 120 wide in both cases.
      const float left = (flip & SDL_FLIP_HORIZONTAL) ? dst.x + dst.w - (cut.x + cut.w) : cut.x - dst.x;
      const float top = (flip & SDL_FLIP_VERTICAL) ? dst.y + dst.h - (cut.y + cut.h) : cut.y - dst.y;
      it.src = {it.src.x + int(std::lround(left * kx)), it.src.y + int(std::lround(top * ky)),
                std::max(1, int(std::lround(cut.w * kx))), std::max(1, int(std::lround(cut.h * ky)))};
      it.dst = cut;
    }
  }
  // Drawn at its own size, a texture is copied pixel for pixel: sharper, and
  // far cheaper for a renderer without a GPU than filtering.
  if (std::fabs(it.dst.w - float(it.src.w)) < 0.01f && std::fabs(it.dst.h - float(it.src.h)) < 0.01f) {
    // render() takes the nearest-pixel path only for positions on whole pixels.
    it.dst.x = std::round(it.dst.x);
    it.dst.y = std::round(it.dst.y);
  }
  it.color = c;
  it.flip = std::uint8_t(flip);
  items_.push_back(it);
}

void SceneRenderer::addFill(const SDL_FRect& r, SDL_Color c) {
  Item it{Item::Fill};
  it.dst = r;
  if (hasClip_ && !clipRect(clip_, it.dst)) return;
  it.color = c;
  items_.push_back(it);
}

void SceneRenderer::addRound(const SDL_FRect& r, float radius, SDL_Color c) {
  Item it{Item::Round};
  it.dst = r;
  if (hasClip_) {
    SDL_FRect cut = r;
    if (!clipRect(clip_, cut)) return;
    // The size alone tells whether something was cut, since clipping can only shrink the
    // rectangle.
    if (cut.w != r.w || cut.h != r.h) return addFill(cut, c);  // a cut corner is no longer round
  }
  it.radius = radius;
  it.color = c;
  items_.push_back(it);
}

// dx and dy are subtracted to turn output positions into those of the target drawn to: zero for
// the window, the viewport's offset for the canvas texture, which starts at its own corner.
void SceneRenderer::render(const Item& it, float dx, float dy) {
  ++drawCalls_;
  SDL_FRect d{it.dst.x - dx, it.dst.y - dy, it.dst.w, it.dst.h};
  const SDL_Color c = it.color;
  if (it.kind == Item::Texture) {
    // Tint, alpha, blend and scale mode are stored in the texture, and several items may share
    // one, so they are set before every copy.
    SDL_SetTextureColorMod(it.tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(it.tex, c.a);
    SDL_SetTextureBlendMode(it.tex, it.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const bool exact = d.w == float(it.src.w) && d.h == float(it.src.h) && d.x == std::round(d.x) &&
                       d.y == std::round(d.y);
    SDL_SetTextureScaleMode(it.tex, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // Without a flip the plain copy: renderers have a faster path for it.
    if (it.flip) SDL_RenderCopyExF(renderer_, it.tex, &it.src, &d, 0, nullptr, SDL_RendererFlip(it.flip));
    else SDL_RenderCopyF(renderer_, it.tex, &it.src, &d);
    return;
  }
  if (it.kind == Item::Fill) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &d);
    return;
  }
  // A radius beyond half the shorter side would make the corners overlap; at exactly half, the
  // ends are round and a square becomes a disc.
  const float radius = std::clamp(it.radius, 0.0f, std::min(d.w, d.h) / 2);
  constexpr int kSeg = 6;
  verts_.clear();
  indices_.clear();
  // The centre is vertex 0, and the rim follows with 7 points for each of 4 corners: 28 rim
  // points, 29 vertices and 28 triangles.
  verts_.push_back({{d.x + d.w / 2, d.y + d.h / 2}, c, {0, 0}});
  // The centre of each corner's arc and the angle it starts at. As y grows downwards, 0 to 90
  // degrees is the bottom right corner, and this order makes the rim run round without crossing
  // itself.
  const float corners[4][3] = {{d.x + d.w - radius, d.y + d.h - radius, 0},
                               {d.x + radius, d.y + d.h - radius, 90},
                               {d.x + radius, d.y + radius, 180},
                               {d.x + d.w - radius, d.y + radius, 270}};
  for (const auto& k : corners)
    for (int i = 0; i <= kSeg; ++i) {
      float a = (k[2] + 90.0f * float(i) / kSeg) * float(M_PI) / 180.0f;
      verts_.push_back({{k[0] + radius * std::cos(a), k[1] + radius * std::sin(a)}, c, {0, 0}});
    }
  const int n = int(verts_.size()) - 1;
  for (int i = 0; i < n; ++i) {
    indices_.push_back(0);
    indices_.push_back(1 + i);
    // The remainder closes the fan: for the last rim point, i = 27, the next index is 1 + 28 % 28
    // = 1.
    indices_.push_back(1 + (i + 1) % n);
  }
  SDL_RenderGeometry(renderer_, nullptr, verts_.data(), int(verts_.size()), indices_.data(), int(indices_.size()));
}

// Brings the output up to date with items_ and returns whether anything was drawn. It needs the
// complete list of this frame in items_ and that of the last one in previous_.
bool SceneRenderer::present() {
  const SDL_Rect canvas = vp_.canvasRect();
  if (mode_ == Mode::Target && (!canvas_ || canvasW_ != canvas.w || canvasH_ != canvas.h)) {
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, canvas.w, canvas.h);
    canvasW_ = canvas.w;
    canvasH_ = canvas.h;
    if (canvas_) {
      SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
    } else {
      // Without a canvas texture nothing survives between frames, so from here on each frame is
      // drawn whole.
      mode_ = Mode::Everything;
    }
    // A new canvas texture holds no earlier frame to build on.
    fullRedraw_ = true;
  }
  auto clearOutput = [&] {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, kInk.r, kInk.g, kInk.b, 255);
    SDL_RenderClear(renderer_);
  };

  // Where this frame's list differs from the last one.
  const bool full = fullRedraw_ || mode_ == Mode::Everything || items_.size() != previous_.size();
  SDL_Rect dirty{0, 0, canvas.w, canvas.h};  // in canvas pixels
  if (!full) {
    // Starts inside out, so that the first rectangle united sets all four edges and an area
    // nothing was added to can be recognised.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    auto unite = [&](const SDL_FRect& r) {
      x0 = std::min(x0, r.x);
      y0 = std::min(y0, r.y);
      x1 = std::max(x1, r.x + r.w);
      y1 = std::max(y1, r.y + r.h);
    };
    for (size_t i = 0; i < items_.size(); ++i)
      if (!(items_[i] == previous_[i])) {
        // Both places are needed: the old one to erase what was there, the new one to show what is
        // there now.
        unite(items_[i].dst);
        unite(previous_[i].dst);
      }
    // A scaled picture cut by the area would be sampled at other points than
    // when drawn whole (by SDL's software renderer, which clips by moving the
    // source): the area takes in the whole picture instead.
    for (bool grew = x1 > x0 && mode_ == Mode::Persistent; grew;) {
      // Repeated until a pass adds nothing, because a grown area may touch further scaled
      // pictures. It ends, as the area only grows and a picture once taken in stays inside.
      grew = false;
      for (const auto& it : items_) {
        if (it.kind != Item::Texture || (it.dst.w == float(it.src.w) && it.dst.h == float(it.src.h))) continue;
        const SDL_FRect& d = it.dst;
        // The margin of one pixel matches the extra pixel added to the area below.
        const bool meets = d.x < x1 + 1 && d.y < y1 + 1 && d.x + d.w > x0 - 1 && d.y + d.h > y0 - 1;
        const bool inside = d.x >= x0 - 1 && d.y >= y0 - 1 && d.x + d.w <= x1 + 1 && d.y + d.h <= y1 + 1;
        if (meets && !inside) {
          unite(d);
          grew = true;
        }
      }
    }
    // Whole pixels, and one more for what linear filtering reaches.
    int l = std::max(0, int(std::floor(x0 - vp_.x)) - 1), t = std::max(0, int(std::floor(y0 - vp_.y)) - 1);
    // A right edge at 110.3 with an offset of 10 gives 100.3, rounded up to 101, plus 1 = 102, but
    // no further than the canvas.
    int r = std::min(canvas.w, int(std::ceil(x1 - vp_.x)) + 1), b = std::min(canvas.h, int(std::ceil(y1 - vp_.y)) + 1);
    // If no item differed, the starting values give a left edge near 1e9 and a right edge near
    // -1e9; the width is then limited to 0 and present() stops below. Their difference still fits
    // an int, which larger starting values would not ensure.
    dirty = {l, t, std::max(0, r - l), std::max(0, b - t)};
  }
  redrawn_ = float(dirty.w) * float(dirty.h) / std::max(1.0f, float(canvas.w) * float(canvas.h));
  if (dirty.w <= 0 || dirty.h <= 0) return false;  // the window still shows this frame
  // Cleared only once something is sure to be drawn, so that a request made while the canvas has
  // no area is not lost.
  fullRedraw_ = false;

  // Draws the items that reach the dirty area, clipped to it, on a black canvas.
  auto drawDirty = [&](float ox, float oy, const SDL_Rect& clip) {
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Old pixels must go first, otherwise translucent items would be blended on top of their own
    // earlier drawing.
    SDL_RenderFillRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The dirty area counts from the canvas corner, the items from the output corner, so the
    // offset is added before they are compared.
    const float dl = float(dirty.x) + vp_.x, dt = float(dirty.y) + vp_.y;
    const float dr = dl + float(dirty.w), db = dt + float(dirty.h);
    // Unchanged items that reach the area are drawn as well, in list order, since what lay above
    // or below a changed one was erased with it.
    for (const auto& it : items_)
      if (it.dst.x < dr && it.dst.y < db && it.dst.x + it.dst.w > dl && it.dst.y + it.dst.h > dt) render(it, ox, oy);
    SDL_RenderSetClipRect(renderer_, nullptr);
  };
  const SDL_Rect onOutput{dirty.x + canvas.x, dirty.y + canvas.y, dirty.w, dirty.h};
  switch (mode_) {
    case Mode::Everything:
      clearOutput();
      drawDirty(0, 0, onOutput);
      break;
    case Mode::Persistent:
      // The output keeps what was drawn: only the dirty area is drawn again.
      if (full) clearOutput();
      drawDirty(0, 0, onOutput);
      break;
    case Mode::Target:
      // Only the canvas texture is kept up to date in parts. The window's back buffer cannot be
      // relied on after it has been shown, so it is cleared and given the whole canvas each time.
      SDL_SetRenderTarget(renderer_, canvas_);
      drawDirty(vp_.x, vp_.y, dirty);
      SDL_SetRenderTarget(renderer_, nullptr);
      clearOutput();
      SDL_RenderCopy(renderer_, canvas_, nullptr, &canvas);
      break;
  }
  return true;
}

// Draws one frame and returns false when the output already shows it, in which case there is
// nothing new to present.
bool SceneRenderer::draw(Game& game, const EditView& edit, double seconds) {
  ++frame_;
  drawCalls_ = 0;
  // A new raster scale is taken over at the eighth draw after it last changed; until then pictures
  // are stretched from the old rasters. Going back to the old scale in the meantime costs nothing.
  if (pendingScale_ != rasterScale_ && ++pendingFrames_ >= 8) {
    rasterScale_ = pendingScale_;
    fullRedraw_ = true;
  }
  // Swapping keeps the memory of both lists. The texture pointers in previous_ may be stale by
  // now, so they may be compared but not drawn.
  std::swap(items_, previous_);
  items_.clear();
  // Game::roots() order, without a new vector every frame.
  roots_.clear();
  for (const auto& r : game.sceneRoots()) roots_.push_back(r.get());
  for (const auto& r : game.persistentRoots()) roots_.push_back(r.get());
  // Stable, so that roots of equal order keep their place, scene roots before persistent ones, and
  // overlapping ones do not flicker between frames.
  std::stable_sort(roots_.begin(), roots_.end(),
                   [](GameObject* a, GameObject* b) { return a->sortOrder() < b->sortOrder(); });
  const Xform top{{0, 0}, {1, 1}, false};
  for (GameObject* r : roots_) drawObject(*r, top, edit, seconds);
  drawNotice(seconds);
  const bool drawn = present();
  if (frame_ % 40 == 0) sweepTexts();
  return drawn;
}

// Draws the object first and then its children on top of it, handing down the combined transform.
// An inactive or destroyed object hides everything below it.
void SceneRenderer::drawObject(GameObject& o, const Xform& parent, const EditView& edit, double seconds) {
  if (!o.activeSelf() || o.destroyed()) return;
  // The same transform as GameObject::pixelPosition(), computed top-down.
  Vec2 local = o.localPosition() * parent.scale;
  if (parent.mirrored) local.x = -local.x;
  // Two mirrorings cancel out, hence the comparison instead of an or.
  const Xform x{parent.pos + local, parent.scale * o.localScale(), parent.mirrored != o.mirrored()};

  if (const Image* im = o.image()) drawImage(o, *im, x);
  if (const TextInput* in = o.input()) {
    // Stands in for the style when an input field has no Text beside it.
    static const Text kDefaultStyle = [] {
      Text t;
      t.halign = HAlign::Left;
      return t;
    }();
    const Text& style = o.text() ? *o.text() : kDefaultStyle;
    const bool editing = edit.field == &o;
    // With an input field, the object's Text supplies the style and the placeholder. The
    // placeholder is cached under the Text and the typed words under the input, so switching
    // between them finds each block still there.
    if (in->text.empty() && !editing && o.text() && !o.text()->text().empty())
      drawText(o.text(), style, style.text(), x, o.size(), 0.5f, nullptr, seconds);  // the placeholder
    else
      drawText(in, style, in->text, x, o.size(), 1.0f, editing ? &edit : nullptr, seconds);
  } else if (const Text* t = o.text()) {
    if (!t->text().empty()) drawText(t, *t, t->text(), x, o.size(), 1.0f, nullptr, seconds);
  }
  if (const Slider* s = o.slider()) drawSlider(o, *s, x);
  // A scroll view cuts what it holds at its edges.
  const bool clips = o.scroll() != nullptr;
  // Put back after the children, so that siblings drawn later are not cut by this scroll view.
  const SDL_FRect outerClip = clip_;
  const bool outerHas = hasClip_;
  if (clips) {
    SDL_FRect box = toOutput(x.pos, {std::fabs(o.size().x * x.scale.x) / 2, std::fabs(o.size().y * x.scale.y) / 2});
    // Nested views are cut to the part they share. Without one the box gets no size but stays in
    // force, so that every clipRect() inside it fails and nothing is drawn.
    if (hasClip_ && !clipRect(clip_, box)) box = {box.x, box.y, 0, 0};
    clip_ = box;
    hasClip_ = true;
  }
  for (size_t i = 0; i < o.children().size(); ++i) drawObject(*o.children()[i], x, edit, seconds);
  if (clips) {
    clip_ = outerClip;
    hasClip_ = outerHas;
  }
}

// Works out where the image goes, then which texture and which part of it, and queues the result.
void SceneRenderer::drawImage(const GameObject& o, const Image& im, const Xform& x) {
  if (im.color.a <= 0.002f) return;
  Vec2 size = o.size();
  const Picture* p = im.sprite.picture.get();
  const bool sheetFrame = p && im.sprite.frame >= 0 && p->frameWidth > 0;
  // A size of zero in either direction stands for the picture's or frame's own size, in both
  // directions.
  if (p && (size.x == 0 || size.y == 0))
    size = sheetFrame ? Vec2{p->frameWidth, p->frameHeight} : Vec2{p->width, p->height};
  // A negative scale mirrors the picture but must not give a negative extent; the sign is looked
  // at again when the flips are chosen.
  Vec2 half{std::fabs(size.x * x.scale.x) / 2, std::fabs(size.y * x.scale.y) / 2};
  if (half.x <= 0 || half.y <= 0) return;
  if (p && im.preserveAspect) {
    float fw = sheetFrame ? p->frameWidth : p->width, fh = sheetFrame ? p->frameHeight : p->height;
    if (fw > 0 && fh > 0) {
      // Only the proportion of k matters. A half box of 100 by 50 with a picture of 200 by 200
      // gives k = min(0.5, 0.25) = 0.25, hence a half size of 50 by 50, centred in the box.
      float k = std::min(half.x / fw, half.y / fh);
      half = {fw * k, fh * k};
    }
  }
  SDL_FRect dst = toOutput(x.pos, half);
  // A picture that reaches an edge of the canvas reaches past it by a
  // pixel or two (the canvas cuts it there): at a scale like 0.625 its
  // rasterised edge is a partly transparent row, which would show a seam of
  // what lies beneath. The other side keeps to whole pixels.
  const SDL_Rect canvas = vp_.canvasRect();
  auto meetEdges = [](float& lo, float& len, float edgeLo, float edgeHi) {
    // With the canvas from 0 to 800, a picture from 0.4 to 200.7 meets only the low edge: it
    // becomes -2 to 201, with a length of 203.
    float hi = lo + len;
    const bool low = std::fabs(lo - edgeLo) < 1.5f, high = std::fabs(hi - edgeHi) < 1.5f;
    if (!low && !high) return;
    lo = low ? edgeLo - 2 : std::round(lo);
    hi = high ? edgeHi + 2 : std::round(hi);
    len = hi - lo;
  };
  meetEdges(dst.x, dst.w, float(canvas.x), float(canvas.x + canvas.w));
  meetEdges(dst.y, dst.h, float(canvas.y), float(canvas.y + canvas.h));
  // Comes before the texture is asked for, so that a picture outside the output is not loaded or
  // rasterised for nothing.
  if (dst.x > float(vp_.outW) || dst.y > float(vp_.outH) || dst.x + dst.w < 0 || dst.y + dst.h < 0) return;

  const SDL_Color c{channel(im.color.r), channel(im.color.g), channel(im.color.b), channel(im.color.a)};
  if (!p) {  // a plain panel in its colour
    addFill(dst, c);
    return;
  }
  float sx = 1, sy = 1;
  std::uint64_t generation = 0;
  bool opaque = false;
  SDL_Texture* tex = pictureTexture(*p, sx, sy, generation, opaque);
  if (!tex) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  SDL_Rect src{0, 0, tw, th};
  if (sheetFrame && p->frameCount > 1) {
    int f = std::min(im.sprite.frame, p->frameCount - 1);
    // Both edges are rounded separately, so that neighbouring frames meet without a gap or
    // overlap. At a frame width of 33 and sx 0.625 the edges are 0, 21 and 41, making the first
    // frame 21 pixels wide and the second 20.
    int x0 = int(std::lround(float(f) * p->frameWidth * sx));
    int x1 = std::min(tw, int(std::lround(float(f + 1) * p->frameWidth * sx)));
    src = {x0, 0, std::max(1, x1 - x0), std::min(th, int(std::lround(p->frameHeight * sy)))};
  }
  int flip = SDL_FLIP_NONE;
  // A mirrored object with a negative horizontal scale is turned twice and so shows unflipped.
  if (x.mirrored != (x.scale.x < 0)) flip |= SDL_FLIP_HORIZONTAL;
  if (x.scale.y < 0) flip |= SDL_FLIP_VERTICAL;
  const int w = int(std::lround(dst.w)), h = int(std::lround(dst.h));
  // When no copy of this size is to be had, the texture found above is used and the renderer
  // scales it.
  if ((w != src.w || h != src.h) && w > 0 && h > 0)
    if (SDL_Texture* t = sizedTexture(*p, w, h, generation)) {
      tex = t;
      src = {0, 0, w, h};
      // The whole size lets addTexture() recognise the copy as one to be drawn pixel for pixel.
      dst.w = float(w);
      dst.h = float(h);
    }
  addTexture(tex, generation, &src, dst, c, flip, opaque);
}

// Gives a copy of the picture at exactly w by h and its generation, or null with generation
// untouched. Kept pixels are the condition, so it does nothing outside Persistent mode.
SDL_Texture* SceneRenderer::sizedTexture(const Picture& p, int w, int h, std::uint64_t& generation) {
  auto* pt = static_cast<PictureTexture*>(p.backendData.get());
  if (!pt || !pt->pixels || w > maxTexture_ || h > maxTexture_) return nullptr;
  for (auto& s : pt->sized)
    if (s.w == w && s.h == h) {
      s.lastUse = frame_;
      generation = s.generation;
      return s.tex;
    }
  // A few sizes a picture: an object whose size changes every frame gets
  // its copy made anew, at the cost of the scaled drawing it replaces.
  if (pt->sized.size() >= 4) {
    auto oldest = std::min_element(pt->sized.begin(), pt->sized.end(),
                                   [](const auto& a, const auto& b) { return a.lastUse < b.lastUse; });
    pt->drop(oldest->tex);
    pt->sized.erase(oldest);
  }
  SDL_Surface* scaled = nullptr;
  // Compares the proportions: 64 by 32 suits a raster of 100 by 50, both being 2.0, while 64 by 40
  // is 1.6 and has to be stretched from the pixels, as an SVG loaded at a size keeps its
  // proportions.
  const bool uniform = std::fabs(float(w) / float(h) - float(pt->pixels->w) / float(pt->pixels->h)) < 0.01f;
  if (p.svg && uniform)  // sharper drawn at that size than scaled
    if (SDL_RWops* rw = SDL_RWFromFile(p.file.c_str(), "rb")) {
      scaled = IMG_LoadSizedSVG_RW(rw, w, h);
      // Unlike the loading call in pictureTexture(), this one leaves the stream open.
      SDL_RWclose(rw);
      if (scaled && (scaled->w != w || scaled->h != h)) {
        SDL_FreeSurface(scaled);
        scaled = nullptr;
      }
    }
  if (!scaled) {
    // SDL's linear stretch needs source and target in the same format.
    scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, pt->pixels->format->format);
    if (scaled && SDL_SoftStretchLinear(pt->pixels, nullptr, scaled, nullptr) != 0) {
      SDL_FreeSurface(scaled);
      scaled = nullptr;
    }
  }
  if (!scaled) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, scaled);
  SDL_FreeSurface(scaled);
  if (!t) return nullptr;
  ++token_->liveTextures;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // Each copy has a generation of its own, so a change from one size to another counts as a change
  // of the item.
  generation = ++generations_;
  pt->sized.push_back({w, h, t, generation, frame_});
  return t;
}

// Finds the block for a key or renders it anew in the same entry. The key is only an address to
// look up and is not followed; matches() decides whether the content still fits. The entry may
// come back without a texture, for an empty text or after a failure, so callers must check tex.
SceneRenderer::TextEntry& SceneRenderer::textEntry(const void* key, const Text& s, const std::string& text, Vec2 box,
                                                   int px) {
  auto& slot = texts_[key];
  if (slot && slot->matches(s, text, box, px)) {
    slot->lastUsed = frame_;
    return *slot;
  }
  if (!slot) slot = std::make_unique<TextEntry>();
  TextEntry& e = *slot;
  e.text = text;
  e.font = s.font;
  e.bold = s.bold;
  e.px = px;
  e.refSize = s.size;
  e.boxW = box.x;
  e.wrap = s.wrap;
  e.halign = s.halign;
  e.spacing = s.lineSpacing;
  e.lastUsed = frame_;
  if (e.tex) SDL_DestroyTexture(e.tex);
  e.tex = nullptr;
  e.lines.clear();
  e.w = e.h = 0;
  ++textsRendered_;

  // Lines are broken from the style and the box, not from px, so that a text does not wrap
  // differently when the window changes size.
  layout_.lines(s, text, box, lines_);
  TTF_Font* df = layout_.fonts().get(s.font, s.bold, px);
  e.displayFont = df;
  if (!df) return e;
  e.lineHeight = TTF_FontHeight(df);
  // The distance between line tops: a line skip of 40 with spacing 1.1 gives 44. It is kept from
  // going negative, so that lines are not stacked upwards out of the block.
  const int step = std::max(0, int(std::lround(float(TTF_FontLineSkip(df)) * s.lineSpacing)));
  for (size_t i = 0; i < lines_.size(); ++i) {
    int w = textWidth(df, text, lines_[i].begin, lines_[i].end, scratch_);
    e.lines.push_back({lines_[i].begin, lines_[i].end, 0, int(i) * step, w});
    e.w = std::max(e.w, w);
  }
  if (e.lines.empty()) return e;
  // The last line counts with its full height: three lines with a step of 44 and a height of 42
  // make 88 + 42 = 130.
  e.h = e.lines.back().y + e.lineHeight;
  // Lines are aligned within the widest one, not within the box. In a block 300 wide, a line of
  // 200 starts at 0, 50 or 100 for left, centre or right; drawText() then aligns the block itself.
  for (auto& l : e.lines)
    l.x = s.halign == HAlign::Left ? 0 : s.halign == HAlign::Right ? e.w - l.w : (e.w - l.w) / 2;
  if (e.w <= 0) return e;

  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, e.w, e.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return e;
  // White with no alpha underneath, so blended glyph edges stay white.
  SDL_FillRect(block, nullptr, 0x00FFFFFF);
  for (const auto& l : e.lines) {
    // An empty line has nothing to render but stays in the list, where the caret needs its
    // position.
    if (l.end <= l.begin) continue;
    // SDL_ttf wants a terminated string, and a line is only a range within the text.
    scratch_.assign(text.data() + l.begin, l.end - l.begin);
    SDL_Surface* ls = TTF_RenderUTF8_Blended(df, scratch_.c_str(), SDL_Color{255, 255, 255, 255});
    if (!ls) continue;
    SDL_SetSurfaceBlendMode(ls, SDL_BLENDMODE_BLEND);
    SDL_Rect at{l.x, l.y, ls->w, ls->h};
    SDL_BlitSurface(ls, nullptr, block, &at);
    SDL_FreeSurface(ls);
  }
  e.tex = SDL_CreateTextureFromSurface(renderer_, block);
  e.generation = ++generations_;
  SDL_FreeSurface(block);
  if (e.tex) {
    SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeLinear);
  }
  return e;
}

void SceneRenderer::drawText(const void* key, const Text& style, const std::string& text, const Xform& x, Vec2 size,
                             float alpha, const EditView* edit, double seconds) {
  const float a = style.color.a * alpha;
  // A field being edited goes on even when its text is invisible, because the selection and the
  // caret still have to show.
  if (a <= 0.002f && !edit) return;
  // Size 28 at object scale 1 and viewport scale 0.625 gives 17.5, rounded to 18 pixels.
  const int px = int(std::lround(float(style.size) * std::fabs(x.scale.y) * vp_.scale));
  if (px < 2) return;
  TextEntry& e = textEntry(key, style, text, size, px);

  const Vec2 half{std::fabs(size.x * x.scale.x) / 2, std::fabs(size.y * x.scale.y) / 2};
  const SDL_FRect box = toOutput(x.pos, half);
  const float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
  // Without lines, the height of one line is used, so that the caret of an empty field stands
  // where the first letter will appear.
  const float w = float(e.w), h = float(e.lines.empty() ? e.lineHeight : e.h);
  float bx = style.halign == HAlign::Left ? box.x : style.halign == HAlign::Right ? box.x + box.w - w : cx - w / 2;
  float by = style.valign == VAlign::Top ? box.y : style.valign == VAlign::Bottom ? box.y + box.h - h : cy - h / 2;
  // On whole pixels the block is copied without filtering, which keeps the letters sharp.
  bx = std::round(bx);
  by = std::round(by);
  if (bx > float(vp_.outW) || by > float(vp_.outH) || bx + w < 0 || by + h < 0) return;
  const SDL_Color c{channel(style.color.r), channel(style.color.g), channel(style.color.b), channel(a)};

  if (edit && edit->caret != edit->anchor && !e.lines.empty()) {
    // The caret may lie before or after the anchor, depending on which way the selection was made.
    size_t s0 = std::min(edit->caret, edit->anchor), s1 = std::max(edit->caret, edit->anchor);
    for (const auto& l : e.lines) {
      size_t a0 = std::max(l.begin, s0), a1 = std::min(l.end, s1);
      if (a0 >= a1) continue;
      // Measured from the start of the line each time, so that the edges agree with how the whole
      // line was rendered.
      float x0 = float(textWidth(e.displayFont, text, l.begin, a0, scratch_));
      float x1 = float(textWidth(e.displayFont, text, l.begin, a1, scratch_));
      addFill({bx + float(l.x) + x0, by + float(l.y), x1 - x0, float(e.lineHeight)},
              SDL_Color{kMist.r, kMist.g, kMist.b, 200});
    }
  }
  if (e.tex) addTexture(e.tex, e.generation, nullptr, {bx, by, float(e.w), float(e.h)}, c);
  if (edit && edit->caretOn) {
    float caretX = bx, caretY = by;
    for (const auto& l : e.lines) {
      if (edit->caret < l.begin) break;
      caretX = bx + float(l.x) + float(textWidth(e.displayFont, text, l.begin, std::min(edit->caret, l.end), scratch_));
      caretY = by + float(l.y);
    }
    if (e.lines.empty()) caretX = style.halign == HAlign::Left ? box.x : style.halign == HAlign::Right ? box.x + box.w : cx;
    const float cw = std::max(2.0f, std::round(2 * vp_.scale));
    // Full alpha whatever the text has, so the caret stays visible in a faded field.
    addFill({std::round(caretX - cw / 2), caretY, cw, float(e.lineHeight)}, SDL_Color{c.r, c.g, c.b, 255});
  }
  (void)seconds;
}

// Either moves a child called Handle or, without one, draws a plain slider itself. drawObject()
// calls it before going on to the children, so a moved handle already shows in this frame.
void SceneRenderer::drawSlider(GameObject& o, const Slider& s, const Xform& x) {
  const float range = s.maxValue - s.minValue;
  // A range that is empty or reversed puts the slider at its start instead of dividing by zero.
  // With 0 to 10 and a value of 2.5, t is 0.25; on a width of 400 the handle goes to -200 + 100 =
  // -100 from the centre.
  const float t = range > 0 ? std::clamp((s.value - s.minValue) / range, 0.0f, 1.0f) : 0.0f;
  Vec2 size = o.size();
  if (GameObject* handle = o.child("Handle")) {
    // The scene drew the slider: its handle follows the value.
    handle->setLocalPosition({-size.x / 2 + t * size.x, handle->localPosition().y});
    return;
  }
  Vec2 half{std::fabs(size.x * x.scale.x) / 2, std::fabs(size.y * x.scale.y) / 2};
  if (half.x <= 0 || half.y <= 0) return;
  SDL_FRect box = toOutput(x.pos, half);
  const float trackH = std::min(box.h, 12 * vp_.scale);
  SDL_FRect track{box.x, box.y + (box.h - trackH) / 2, box.w, trackH};
  addRound(track, trackH / 2, kMist);
  SDL_FRect fill{track.x, track.y, track.w * t, track.h};
  // Less than a pixel of filling would only leave a smear at the start of the track.
  if (fill.w > 1) addRound(fill, trackH / 2, kRainDeep);
  const float r = std::min(box.h / 2, 22 * vp_.scale);
  // The knob's centre runs from one end of the box to the other, so at both ends half of it hangs
  // over the edge.
  const float kx = box.x + box.w * t, ky = box.y + box.h / 2;
  addRound({kx - r, ky - r, 2 * r, 2 * r}, r, kInk);
  const float in = std::max(1.0f, 3 * vp_.scale);
  // A smaller disc on top of the ink one leaves a ring of 3 canvas units, at least one pixel.
  addRound({kx - r + in, ky - r + in, 2 * (r - in), 2 * (r - in)}, r - in, kPaper);
}

// Notices queue up and are shown one after another, in the order they came.
void SceneRenderer::showNotice(const std::string& text) {
  if (text.empty()) return;
  notices_.push_back(text);
}

// Called after the tree has been walked, so the banner lies above the scene and is not cut by a
// scroll view.
void SceneRenderer::drawNotice(double seconds) {
  if (notices_.empty()) return;
  // A negative start means that the front notice has not been shown yet: its time runs from the
  // first frame that draws it, not from when it was queued.
  if (noticeStart_ < 0) noticeStart_ = seconds;
  double shown = seconds - noticeStart_;
  if (shown >= kNoticeSeconds) {
    notices_.pop_front();
    // The style's address is the cache key for all notices; erasing the entry frees the block at
    // once when no other notice follows.
    texts_.erase(&noticeStyle_);
    noticeStart_ = notices_.empty() ? -1 : seconds;
    if (notices_.empty()) return;
    shown = 0;
  }
  // Full strength until 4.5 seconds, then down to nothing at 5: at 4.75 the fade is 0.25 / 0.5 =
  // 0.5.
  const float fade = shown > kNoticeSeconds - kNoticeFade ? float((kNoticeSeconds - shown) / kNoticeFade) : 1.0f;
  // The width of 620 is the banner's 660 less the padding of 20 on each side.
  const Vec2 box{620, 0};
  const int px = int(std::lround(float(noticeStyle_.size) * vp_.scale));
  TextEntry& e = textEntry(&noticeStyle_, noticeStyle_, notices_.front(), box, px);
  const float pad = 20 * vp_.scale;
  const float w = 660 * vp_.scale, h = float(e.h) + 2 * pad;
  SDL_FRect banner{vp_.x + (camera::kCanvasWidth * vp_.scale - w) / 2, vp_.y + 28 * vp_.scale, w, h};
  addRound(banner, 18 * vp_.scale, SDL_Color{kInk.r, kInk.g, kInk.b, channel(0.92f * fade)});
  if (e.tex)
    addTexture(e.tex, e.generation, nullptr,
               {std::round(banner.x + (w - float(e.w)) / 2), std::round(banner.y + pad), float(e.w), float(e.h)},
               SDL_Color{kPaper.r, kPaper.g, kPaper.b, channel(fade)});
}

// Also clears out the blocks of objects that no longer exist, as nothing else removes them. It
// runs every 40 frames and spares what was used in the last 40: a text last drawn in frame 39 goes
// at frame 80, one from frame 41 only at frame 120.
void SceneRenderer::sweepTexts() {
  for (auto it = texts_.begin(); it != texts_.end();)
    if (frame_ - it->second->lastUsed > 40) it = texts_.erase(it);
    else ++it;
}

// Copies the canvas area out of the SDL renderer, without the bars around it. The caller owns the
// surface and frees it; null means that it could not be made or read.
SDL_Surface* SceneRenderer::readCanvas() const {
  SDL_Rect r = vp_.canvasRect();
  // The canvas size is rounded and its scale has a lower limit, so the rectangle could reach past
  // the output; it is cut to what exists.
  r.w = std::min(r.w, vp_.outW - r.x);
  r.h = std::min(r.h, vp_.outH - r.y);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) return nullptr;
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

}  // namespace ll
