/*
 * Implements a scene tree in which each parent owns its children and a child holds only a plain
 * pointer back up. World scale, mirroring, pixel position and activity are not cached: they are
 * worked out on request by walking the parents, so a change to an ancestor shows at once.
 * Destruction has two steps: destroy() marks a subtree, which lookups and ObjectRef then treat as
 * gone, while the memory stays until the owner releases it.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/Controller.h"
#include "platform/scene/Game.h"

namespace ll {

GameObject::GameObject(std::string name, Game* game) : name_(std::move(name)), game_(game) {}

// Holds the object's self_ cell weakly, so the reference neither keeps the object alive nor
// dangles once it is freed.
ObjectRef::ObjectRef(GameObject* o) {
  if (o) w_ = o->self_;
}

GameObject* ObjectRef::get() const {
  // The lock fails once the object is freed; the destroyed() test covers the time between marking
  // and freeing.
  auto s = w_.lock();
  return s && !(*s)->destroyed() ? *s : nullptr;
}

GameObject::~GameObject() {
  // The game keeps raw controller pointers, so they are withdrawn here, before controllers_ frees
  // them.
  for (auto& c : controllers_)
    if (game_) game_->unregisterController(*c);
}

std::string GameObject::path() const {
  if (!parent_) return name_;
  return parent_->path() + "/" + name_;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_ || o->destroyed_) return false;
  return true;
}

GameObject* GameObject::child(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name && !c->destroyed_) return c.get();
  return nullptr;
}

GameObject* GameObject::find(std::string_view path) const {
  const GameObject* o = this;
  size_t start = 0;
  // For "A/B" start goes 0, 2, 4 and stops past size 3. An empty path still makes one pass,
  // looking for a child with an empty name.
  while (o && start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    o = o->child(path.substr(start, end - start));
    start = end + 1;
  }
  return const_cast<GameObject*>(o);
}

GameObject* findPath(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view path) {
  auto slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (const auto& r : roots) {
    if (r->destroyed() || r->name() != rootName) continue;
    if (rest.empty()) return r.get();
    // A miss moves on to the next root, since several roots may share a name.
    if (auto* o = r->find(rest)) return o;
  }
  return nullptr;
}

GameObject* resolvePath(const GameObject& from, std::string_view path,
                        const std::function<GameObject*(std::string_view)>& roots) {
  if (!path.empty() && path.front() == '/') return roots(path.substr(1));
  const GameObject* at = &from;  // null: above the roots
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view seg = path.substr(start, end - start);
    if (seg == "..") {
      if (!at) return nullptr;
      // From a root this gives null, so "../Other" reaches the next segment with no object and
      // hands "Other" to roots.
      at = at->parent();
    } else if (!at) {
      return roots(path.substr(start));  // the rest names a root and goes down from it
    } else if (!seg.empty() && seg != ".") {
      at = at->child(seg);
      if (!at) return nullptr;
    }
    start = end + 1;
  }
  return at ? const_cast<GameObject*>(at) : nullptr;
}

GameObject& GameObject::addChild(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

GameObject& GameObject::createChild(std::string name) {
  return addChild(std::make_unique<GameObject>(std::move(name), game_));
}

std::unique_ptr<GameObject> GameObject::detachChild(GameObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  auto owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void GameObject::setRotationY(float degrees) {
  // The sign is dropped because a half turn either way looks the same: -180 and 540 both become
  // 180 and mirror.
  float d = std::fmod(std::fabs(degrees), 360.0f);
  mirrored_ = d > 90.0f && d < 270.0f;
}

Vec2 GameObject::worldScale() const {
  Vec2 s = localScale_;
  for (const GameObject* p = parent_; p; p = p->parent_) s = s * p->localScale_;
  return s;
}

bool GameObject::worldMirrored() const {
  bool m = mirrored_;
  // Two mirrored levels cancel out, hence the exclusive or.
  for (const GameObject* p = parent_; p; p = p->parent_) m ^= p->mirrored_;
  return m;
}

// Only the ancestors' scale and mirroring move an object, not its own. With a mirrored parent at
// (100, 0) of scale 2, local (10, 5) lands at (80, 10).
Vec2 GameObject::pixelPosition() const {
  if (!parent_) return localPos_;
  Vec2 ps = parent_->worldScale();
  Vec2 local = localPos_ * ps;
  if (parent_->worldMirrored()) local.x = -local.x;
  return parent_->pixelPosition() + local;
}

void GameObject::setPixelPosition(Vec2 px) {
  if (!parent_) {
    localPos_ = px;
    return;
  }
  Vec2 rel = px - parent_->pixelPosition();
  if (parent_->worldMirrored()) rel.x = -rel.x;
  Vec2 ps = parent_->worldScale();
  // Inverts pixelPosition(); an axis whose parent scale is zero cannot be inverted and gets 0.
  localPos_ = {ps.x != 0 ? rel.x / ps.x : 0, ps.y != 0 ? rel.y / ps.y : 0};
}

Vec2 GameObject::halfExtent() const {
  Vec2 s = worldScale();
  return {std::fabs(size_.x * s.x) / 2, std::fabs(size_.y * s.y) / 2};
}

bool GameObject::contains(Vec2 px) const {
  Vec2 c = pixelPosition(), h = halfExtent();
  // Edges count as inside, but an object without width or height contains nothing.
  return h.x > 0 && h.y > 0 && px.x >= c.x - h.x && px.x <= c.x + h.x && px.y >= c.y - h.y && px.y <= c.y + h.y;
}

// A repeated call returns the existing widget, so its settings and earlier pointers to it survive.
#define LL_ADD_WIDGET(Type, member, fn) \
  Type& GameObject::fn() {              \
    if (!member) member = std::make_unique<Type>(); \
    return *member;                     \
  }
LL_ADD_WIDGET(Image, image_, addImage)
LL_ADD_WIDGET(Text, text_, addText)
LL_ADD_WIDGET(Button, button_, addButton)
LL_ADD_WIDGET(Slider, slider_, addSlider)
LL_ADD_WIDGET(TextInput, input_, addInput)
LL_ADD_WIDGET(Animator, animator_, addAnimator)
LL_ADD_WIDGET(AudioSource, audio_, addAudio)
LL_ADD_WIDGET(Draggable, draggable_, addDraggable)
LL_ADD_WIDGET(Panel, panel_, addPanel)
LL_ADD_WIDGET(ScrollView, scroll_, addScroll)
#undef LL_ADD_WIDGET

Controller& GameObject::addController(std::unique_ptr<Controller> c) {
  // The owner is set before registration, so the game never receives a controller without its
  // object.
  c->object_ = this;
  controllers_.push_back(std::move(c));
  if (game_) game_->registerController(*controllers_.back());
  return *controllers_.back();
}

void GameObject::destroy() {
  if (destroyed_) return;
  markDestroyedRecursive();
  // Tells the game that there are marked objects to remove.
  if (game_) game_->hasMarked_ = true;
}

void GameObject::markDestroyedRecursive() {
  destroyed_ = true;
  for (auto& c : children_) c->markDestroyedRecursive();
}

}  // namespace ll
