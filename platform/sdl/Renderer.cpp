#include "platform/sdl/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ll {

namespace {

constexpr SDL_Color kInk{0x4A, 0x3B, 0x3B, 0xFF};
constexpr SDL_Color kPaper{0xFB, 0xF5, 0xEA, 0xFF};
constexpr SDL_Color kMist{0xB9, 0xD1, 0xEA, 0xFF};
constexpr SDL_Color kRainDeep{0x4E, 0x6E, 0x9E, 0xFF};
constexpr double kNoticeSeconds = 5.0, kNoticeFade = 0.5;

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Scales are kept to 1/64 so that float noise never counts as a new scale.
float quantize(float s) { return std::max(1.0f / 64, std::round(s * 64.0f) / 64.0f); }

}  // namespace

struct SceneRenderer::Token {
  SDL_Renderer* renderer = nullptr;
  int liveTextures = 0;
  int rasterised = 0;
};

namespace {

// Kept in Picture::backendData: goes when the last holder drops the picture.
struct PictureTexture {
  std::shared_ptr<SceneRenderer::Token> token;
  SDL_Texture* tex = nullptr;
  float madeFor = 0;     // the raster scale it was made at (PNG: any)
  float sx = 1, sy = 1;  // texture pixels per reference pixel
  bool failed = false;
  ~PictureTexture() {
    if (!tex) return;
    --token->liveTextures;
    if (token->renderer) SDL_DestroyTexture(tex);  // else it went with the renderer
  }
};

}  // namespace

struct SceneRenderer::TextEntry {
  // What it was made for.
  std::string text;
  Font font = Font::Basic;
  bool bold = false;
  int px = 0, refSize = 0;
  float boxW = 0, spacing = 1;
  bool wrap = true;
  HAlign halign = HAlign::Center;
  // What was made: the block of lines, white, tinted when drawn.
  SDL_Texture* tex = nullptr;
  int w = 0, h = 0, lineHeight = 0;
  TTF_Font* displayFont = nullptr;
  struct Line {
    size_t begin, end;
    int x, y, w;
  };
  std::vector<Line> lines;
  std::uint64_t lastUsed = 0;
  ~TextEntry() {
    if (tex) SDL_DestroyTexture(tex);
  }
  bool matches(const Text& s, const std::string& t, Vec2 box, int dpx) const {
    return px == dpx && refSize == s.size && font == s.font && bold == s.bold && boxW == box.x && wrap == s.wrap &&
           halign == s.halign && spacing == s.lineSpacing && text == t;
  }
};

Viewport Viewport::fit(int outW, int outH) {
  Viewport v;
  v.outW = outW;
  v.outH = outH;
  v.scale = std::max(0.01f, std::min(float(outW) / camera::kCanvasWidth, float(outH) / camera::kCanvasHeight));
  v.x = std::floor((float(outW) - camera::kCanvasWidth * v.scale) / 2);
  v.y = std::floor((float(outH) - camera::kCanvasHeight * v.scale) / 2);
  return v;
}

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
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
    maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
  noticeStyle_.size = 28;
  noticeStyle_.color = {kPaper.r / 255.0f, kPaper.g / 255.0f, kPaper.b / 255.0f, 1};
  noticeStyle_.halign = HAlign::Center;
  noticeStyle_.lineSpacing = 1.1f;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0) setViewport(Viewport::fit(w, h));
}

SceneRenderer::~SceneRenderer() {
  texts_.clear();
  // Pictures that outlive us keep their texture until the SDL renderer goes.
  token_->renderer = nullptr;
}

void SceneRenderer::setViewport(const Viewport& vp) {
  vp_ = vp;
  float s = quantize(vp.scale);
  if (rasterScale_ == 0) rasterScale_ = s;
  if (s != pendingScale_) {
    pendingScale_ = s;
    pendingFrames_ = 0;
  }
}

SceneRenderer::Stats SceneRenderer::stats() const {
  return {token_->liveTextures, token_->rasterised, int(texts_.size()), textsRendered_, drawCalls_};
}

SDL_FRect SceneRenderer::toOutput(Vec2 c, Vec2 half) const {
  Vec2 cv = camera::pixelsToCanvas(c);
  return {vp_.x + (cv.x - half.x) * vp_.scale, vp_.y + (cv.y - half.y) * vp_.scale, 2 * half.x * vp_.scale,
          2 * half.y * vp_.scale};
}

SDL_Texture* SceneRenderer::pictureTexture(const Picture& p, float& sx, float& sy) {
  auto* pt = static_cast<PictureTexture*>(p.backendData.get());
  if (pt && pt->token == token_ && (pt->madeFor == rasterScale_ || !p.svg)) {
    sx = pt->sx;
    sy = pt->sy;
    return pt->tex;
  }
  auto made = std::make_shared<PictureTexture>();
  made->token = token_;
  made->madeFor = rasterScale_;
  SDL_Surface* surface = nullptr;
  if (SDL_RWops* rw = SDL_RWFromFile(p.file.c_str(), "rb")) {
    if (p.svg && p.width > 0 && p.height > 0) {
      float s = std::min({rasterScale_, float(maxTexture_) / p.width, float(maxTexture_) / p.height});
      surface = IMG_LoadSizedSVG_RW(rw, std::max(1, int(std::ceil(p.width * s))),
                                    std::max(1, int(std::ceil(p.height * s))));
      SDL_RWclose(rw);
    } else {
      surface = IMG_Load_RW(rw, 1);
    }
  }
  if (surface) {
    made->tex = SDL_CreateTextureFromSurface(renderer_, surface);
    if (made->tex) {
      ++token_->liveTextures;
      ++token_->rasterised;
      SDL_SetTextureBlendMode(made->tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(made->tex, SDL_ScaleModeLinear);
      made->sx = p.width > 0 ? float(surface->w) / p.width : 1;
      made->sy = p.height > 0 ? float(surface->h) / p.height : 1;
    }
    SDL_FreeSurface(surface);
  }
  if (!made->tex) {
    made->failed = true;
    std::fprintf(stderr, "little-loft: cannot draw the picture %s: %s\n", p.path.c_str(), SDL_GetError());
  }
  p.backendData = made;
  sx = made->sx;
  sy = made->sy;
  return made->tex;
}

void SceneRenderer::fillRoundRect(const SDL_FRect& r, float radius, SDL_Color c) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  constexpr int kSeg = 6;
  verts_.clear();
  indices_.clear();
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  verts_.push_back({{cx, cy}, c, {0, 0}});
  const float corners[4][3] = {{r.x + r.w - radius, r.y + r.h - radius, 0},
                               {r.x + radius, r.y + r.h - radius, 90},
                               {r.x + radius, r.y + radius, 180},
                               {r.x + r.w - radius, r.y + radius, 270}};
  for (const auto& k : corners)
    for (int i = 0; i <= kSeg; ++i) {
      float a = (k[2] + 90.0f * float(i) / kSeg) * float(M_PI) / 180.0f;
      verts_.push_back({{k[0] + radius * std::cos(a), k[1] + radius * std::sin(a)}, c, {0, 0}});
    }
  const int n = int(verts_.size()) - 1;
  for (int i = 0; i < n; ++i) {
    indices_.push_back(0);
    indices_.push_back(1 + i);
    indices_.push_back(1 + (i + 1) % n);
  }
  SDL_RenderGeometry(renderer_, nullptr, verts_.data(), int(verts_.size()), indices_.data(), int(indices_.size()));
  ++drawCalls_;
}

void SceneRenderer::draw(Game& game, const EditView& edit, double seconds) {
  ++frame_;
  drawCalls_ = 0;
  if (pendingScale_ != rasterScale_ && ++pendingFrames_ >= 8) rasterScale_ = pendingScale_;

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, kInk.r, kInk.g, kInk.b, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect canvas = vp_.canvasRect();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer_, &canvas);
  SDL_RenderSetClipRect(renderer_, &canvas);

  // Game::roots() order, without a new vector every frame.
  roots_.clear();
  for (const auto& r : game.sceneRoots()) roots_.push_back(r.get());
  for (const auto& r : game.persistentRoots()) roots_.push_back(r.get());
  std::stable_sort(roots_.begin(), roots_.end(),
                   [](GameObject* a, GameObject* b) { return a->sortOrder() < b->sortOrder(); });
  const Xform top{{0, 0}, {1, 1}, false};
  for (GameObject* r : roots_) drawObject(*r, top, edit, seconds);

  drawNotice(seconds);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (frame_ % 40 == 0) sweepTexts();
}

void SceneRenderer::drawObject(GameObject& o, const Xform& parent, const EditView& edit, double seconds) {
  if (!o.activeSelf() || o.destroyed()) return;
  // The same transform as GameObject::pixelPosition(), computed top-down.
  Vec2 local = o.localPosition() * parent.scale;
  if (parent.mirrored) local.x = -local.x;
  const Xform x{parent.pos + local, parent.scale * o.localScale(), parent.mirrored != o.mirrored()};

  if (const Image* im = o.image()) drawImage(o, *im, x);
  if (const TextInput* in = o.input()) {
    static const Text kDefaultStyle = [] {
      Text t;
      t.halign = HAlign::Left;
      return t;
    }();
    const Text& style = o.text() ? *o.text() : kDefaultStyle;
    const bool editing = edit.field == &o;
    if (in->text.empty() && !editing && o.text() && !o.text()->text().empty())
      drawText(o.text(), style, style.text(), x, o.size(), 0.5f, nullptr, seconds);  // the placeholder
    else
      drawText(in, style, in->text, x, o.size(), 1.0f, editing ? &edit : nullptr, seconds);
  } else if (const Text* t = o.text()) {
    if (!t->text().empty()) drawText(t, *t, t->text(), x, o.size(), 1.0f, nullptr, seconds);
  }
  if (const Slider* s = o.slider()) drawSlider(o, *s, x);
  for (size_t i = 0; i < o.children().size(); ++i) drawObject(*o.children()[i], x, edit, seconds);
}

void SceneRenderer::drawImage(const GameObject& o, const Image& im, const Xform& x) {
  if (im.color.a <= 0.002f) return;
  Vec2 size = o.size();
  const Picture* p = im.sprite.picture.get();
  const bool sheetFrame = p && im.sprite.frame >= 0 && p->frameWidth > 0;
  if (p && (size.x == 0 || size.y == 0))
    size = sheetFrame ? Vec2{p->frameWidth, p->frameHeight} : Vec2{p->width, p->height};
  Vec2 half{std::fabs(size.x * x.scale.x) / 2, std::fabs(size.y * x.scale.y) / 2};
  if (half.x <= 0 || half.y <= 0) return;
  if (p && im.preserveAspect) {
    float fw = sheetFrame ? p->frameWidth : p->width, fh = sheetFrame ? p->frameHeight : p->height;
    if (fw > 0 && fh > 0) {
      float k = std::min(half.x / fw, half.y / fh);
      half = {fw * k, fh * k};
    }
  }
  SDL_FRect dst = toOutput(x.pos, half);
  if (dst.x > float(vp_.outW) || dst.y > float(vp_.outH) || dst.x + dst.w < 0 || dst.y + dst.h < 0) return;

  if (!p) {  // a plain panel in its colour
    SDL_SetRenderDrawColor(renderer_, channel(im.color.r), channel(im.color.g), channel(im.color.b),
                           channel(im.color.a));
    SDL_RenderFillRectF(renderer_, &dst);
    ++drawCalls_;
    return;
  }
  float sx = 1, sy = 1;
  SDL_Texture* tex = pictureTexture(*p, sx, sy);
  if (!tex) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  SDL_Rect src{0, 0, tw, th};
  if (sheetFrame && p->frameCount > 1) {
    int f = std::min(im.sprite.frame, p->frameCount - 1);
    int x0 = int(std::lround(float(f) * p->frameWidth * sx));
    int x1 = std::min(tw, int(std::lround(float(f + 1) * p->frameWidth * sx)));
    src = {x0, 0, std::max(1, x1 - x0), std::min(th, int(std::lround(p->frameHeight * sy)))};
  }
  int flip = SDL_FLIP_NONE;
  if (x.mirrored != (x.scale.x < 0)) flip |= SDL_FLIP_HORIZONTAL;
  if (x.scale.y < 0) flip |= SDL_FLIP_VERTICAL;
  SDL_SetTextureColorMod(tex, channel(im.color.r), channel(im.color.g), channel(im.color.b));
  SDL_SetTextureAlphaMod(tex, channel(im.color.a));
  SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
  ++drawCalls_;
}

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

  layout_.lines(s, text, box, lines_);
  TTF_Font* df = layout_.fonts().get(s.font, s.bold, px);
  e.displayFont = df;
  if (!df) return e;
  e.lineHeight = TTF_FontHeight(df);
  const int step = std::max(0, int(std::lround(float(TTF_FontLineSkip(df)) * s.lineSpacing)));
  for (size_t i = 0; i < lines_.size(); ++i) {
    int w = textWidth(df, text, lines_[i].begin, lines_[i].end, scratch_);
    e.lines.push_back({lines_[i].begin, lines_[i].end, 0, int(i) * step, w});
    e.w = std::max(e.w, w);
  }
  if (e.lines.empty()) return e;
  e.h = e.lines.back().y + e.lineHeight;
  for (auto& l : e.lines)
    l.x = s.halign == HAlign::Left ? 0 : s.halign == HAlign::Right ? e.w - l.w : (e.w - l.w) / 2;
  if (e.w <= 0) return e;

  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, e.w, e.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return e;
  // White with no alpha underneath, so blended glyph edges stay white.
  SDL_FillRect(block, nullptr, 0x00FFFFFF);
  for (const auto& l : e.lines) {
    if (l.end <= l.begin) continue;
    scratch_.assign(text.data() + l.begin, l.end - l.begin);
    SDL_Surface* ls = TTF_RenderUTF8_Blended(df, scratch_.c_str(), SDL_Color{255, 255, 255, 255});
    if (!ls) continue;
    SDL_SetSurfaceBlendMode(ls, SDL_BLENDMODE_BLEND);
    SDL_Rect at{l.x, l.y, ls->w, ls->h};
    SDL_BlitSurface(ls, nullptr, block, &at);
    SDL_FreeSurface(ls);
  }
  e.tex = SDL_CreateTextureFromSurface(renderer_, block);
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
  if (a <= 0.002f && !edit) return;
  const int px = int(std::lround(float(style.size) * std::fabs(x.scale.y) * vp_.scale));
  if (px < 2) return;
  TextEntry& e = textEntry(key, style, text, size, px);

  const Vec2 half{std::fabs(size.x * x.scale.x) / 2, std::fabs(size.y * x.scale.y) / 2};
  const SDL_FRect box = toOutput(x.pos, half);
  const float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
  const float w = float(e.w), h = float(e.lines.empty() ? e.lineHeight : e.h);
  float bx = style.halign == HAlign::Left ? box.x : style.halign == HAlign::Right ? box.x + box.w - w : cx - w / 2;
  float by = style.valign == VAlign::Top ? box.y : style.valign == VAlign::Bottom ? box.y + box.h - h : cy - h / 2;
  bx = std::round(bx);
  by = std::round(by);
  if (bx > float(vp_.outW) || by > float(vp_.outH) || bx + w < 0 || by + h < 0) return;
  const SDL_Color c{channel(style.color.r), channel(style.color.g), channel(style.color.b), channel(a)};

  if (edit && edit->caret != edit->anchor && !e.lines.empty()) {
    size_t s0 = std::min(edit->caret, edit->anchor), s1 = std::max(edit->caret, edit->anchor);
    SDL_SetRenderDrawColor(renderer_, kMist.r, kMist.g, kMist.b, 200);
    for (const auto& l : e.lines) {
      size_t a0 = std::max(l.begin, s0), a1 = std::min(l.end, s1);
      if (a0 >= a1) continue;
      float x0 = float(textWidth(e.displayFont, text, l.begin, a0, scratch_));
      float x1 = float(textWidth(e.displayFont, text, l.begin, a1, scratch_));
      SDL_FRect r{bx + float(l.x) + x0, by + float(l.y), x1 - x0, float(e.lineHeight)};
      SDL_RenderFillRectF(renderer_, &r);
      ++drawCalls_;
    }
  }
  if (e.tex) {
    SDL_SetTextureColorMod(e.tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(e.tex, c.a);
    SDL_FRect dst{bx, by, float(e.w), float(e.h)};
    SDL_RenderCopyF(renderer_, e.tex, nullptr, &dst);
    ++drawCalls_;
  }
  if (edit && edit->caretOn) {
    float caretX = bx, caretY = by;
    for (const auto& l : e.lines) {
      if (edit->caret < l.begin) break;
      caretX = bx + float(l.x) + float(textWidth(e.displayFont, text, l.begin, std::min(edit->caret, l.end), scratch_));
      caretY = by + float(l.y);
    }
    if (e.lines.empty()) caretX = style.halign == HAlign::Left ? box.x : style.halign == HAlign::Right ? box.x + box.w : cx;
    const float cw = std::max(2.0f, std::round(2 * vp_.scale));
    SDL_FRect r{std::round(caretX - cw / 2), caretY, cw, float(e.lineHeight)};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRectF(renderer_, &r);
    ++drawCalls_;
  }
  (void)seconds;
}

void SceneRenderer::drawSlider(GameObject& o, const Slider& s, const Xform& x) {
  const float range = s.maxValue - s.minValue;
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
  fillRoundRect(track, trackH / 2, kMist);
  SDL_FRect fill{track.x, track.y, track.w * t, track.h};
  if (fill.w > 1) fillRoundRect(fill, trackH / 2, kRainDeep);
  const float r = std::min(box.h / 2, 22 * vp_.scale);
  const float kx = box.x + box.w * t, ky = box.y + box.h / 2;
  fillRoundRect({kx - r, ky - r, 2 * r, 2 * r}, r, kInk);
  const float in = std::max(1.0f, 3 * vp_.scale);
  fillRoundRect({kx - r + in, ky - r + in, 2 * (r - in), 2 * (r - in)}, r - in, kPaper);
}

void SceneRenderer::showNotice(const std::string& text) {
  if (text.empty()) return;
  notices_.push_back(text);
}

void SceneRenderer::drawNotice(double seconds) {
  if (notices_.empty()) return;
  if (noticeStart_ < 0) noticeStart_ = seconds;
  double shown = seconds - noticeStart_;
  if (shown >= kNoticeSeconds) {
    notices_.pop_front();
    texts_.erase(&noticeStyle_);
    noticeStart_ = notices_.empty() ? -1 : seconds;
    if (notices_.empty()) return;
    shown = 0;
  }
  const float fade = shown > kNoticeSeconds - kNoticeFade ? float((kNoticeSeconds - shown) / kNoticeFade) : 1.0f;
  const Vec2 box{620, 0};
  const int px = int(std::lround(float(noticeStyle_.size) * vp_.scale));
  TextEntry& e = textEntry(&noticeStyle_, noticeStyle_, notices_.front(), box, px);
  const float pad = 20 * vp_.scale;
  const float w = 660 * vp_.scale, h = float(e.h) + 2 * pad;
  SDL_FRect banner{vp_.x + (camera::kCanvasWidth * vp_.scale - w) / 2, vp_.y + 28 * vp_.scale, w, h};
  fillRoundRect(banner, 18 * vp_.scale, SDL_Color{kInk.r, kInk.g, kInk.b, channel(0.92f * fade)});
  if (e.tex) {
    SDL_SetTextureColorMod(e.tex, kPaper.r, kPaper.g, kPaper.b);
    SDL_SetTextureAlphaMod(e.tex, channel(fade));
    SDL_FRect dst{std::round(banner.x + (w - float(e.w)) / 2), std::round(banner.y + pad), float(e.w), float(e.h)};
    SDL_RenderCopyF(renderer_, e.tex, nullptr, &dst);
    ++drawCalls_;
  }
}

void SceneRenderer::sweepTexts() {
  for (auto it = texts_.begin(); it != texts_.end();)
    if (frame_ - it->second->lastUsed > 40) it = texts_.erase(it);
    else ++it;
}

SDL_Surface* SceneRenderer::readCanvas() const {
  SDL_Rect r = vp_.canvasRect();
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
