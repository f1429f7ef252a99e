#pragma once
// A named node of a scene's object tree.
//
// Positions are reference pixels relative to the parent's position, origin at
// the canvas centre and y up (see camera in Math.h); world positions are the
// same in world units. Scale multiplies down the tree. The only rotation is
// the half turn about the vertical axis, which draws a mirror image.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/Widgets.h"

namespace ll {

class Controller;
class Game;
class GameObject;

// A reference that becomes empty when its object is destroyed: for objects
// of another scene, which a scene change takes away.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* o);  // NOLINT: converts like a pointer
  GameObject* get() const;
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  bool operator==(const GameObject* o) const { return get() == o; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::weak_ptr<GameObject*> w_;
};

class GameObject {
 public:
  friend class Game;
  GameObject(std::string name, Game* game);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  std::string path() const;  // "Canvas/TalkBalloon/Text"

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool a) { active_ = a; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* child(std::string_view name) const;
  // A path relative to this object: "Balloon/Text".
  GameObject* find(std::string_view relativePath) const;
  GameObject& addChild(std::unique_ptr<GameObject> child);
  GameObject& createChild(std::string name);

  // Transform.
  Vec2 localPosition() const { return localPos_; }
  void setLocalPosition(Vec2 px) { localPos_ = px; }
  Vec2 localScale() const { return localScale_; }
  void setLocalScale(Vec2 s) { localScale_ = s; }
  bool mirrored() const { return mirrored_; }  // rotated 180 degrees about the vertical axis
  void setRotationY(float degrees);
  float rotationY() const { return mirrored_ ? 180.0f : 0.0f; }
  Vec2 size() const { return size_; }  // reference pixels, before scale
  void setSize(Vec2 s) { size_ = s; }
  // Canvas pixels (origin centre, y up) of this object's position.
  Vec2 pixelPosition() const;
  void setPixelPosition(Vec2 px);
  Vec2 worldPosition() const { return camera::pixelsToWorld(pixelPosition()); }
  void setWorldPosition(Vec2 w) { setPixelPosition(camera::worldToPixels(w)); }
  Vec2 worldScale() const;
  bool worldMirrored() const;
  // The drawn and touchable rectangle in canvas pixels (centre, half size).
  Vec2 halfExtent() const;
  bool contains(Vec2 px) const;

  // Widgets.
  Image* image() { return image_.get(); }
  const Image* image() const { return image_.get(); }
  Text* text() { return text_.get(); }
  const Text* text() const { return text_.get(); }
  Button* button() { return button_.get(); }
  const Button* button() const { return button_.get(); }
  Slider* slider() { return slider_.get(); }
  const Slider* slider() const { return slider_.get(); }
  TextInput* input() { return input_.get(); }
  const TextInput* input() const { return input_.get(); }
  Animator* animator() { return animator_.get(); }
  const Animator* animator() const { return animator_.get(); }
  AudioSource* audio() { return audio_.get(); }
  const AudioSource* audio() const { return audio_.get(); }
  Draggable* draggable() { return draggable_.get(); }
  const Draggable* draggable() const { return draggable_.get(); }
  Panel* panel() { return panel_.get(); }
  const Panel* panel() const { return panel_.get(); }
  ScrollView* scroll() { return scroll_.get(); }
  const ScrollView* scroll() const { return scroll_.get(); }
  Image& addImage();
  Text& addText();
  Button& addButton();
  Slider& addSlider();
  TextInput& addInput();
  Animator& addAnimator();
  AudioSource& addAudio();
  Draggable& addDraggable();
  Panel& addPanel();
  ScrollView& addScroll();

  // Controllers.
  const std::vector<std::unique_ptr<Controller>>& controllers() const { return controllers_; }
  Controller& addController(std::unique_ptr<Controller> c);
  template <class T>
  T* controller() const {
    for (const auto& c : controllers_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // A controller of type T here or in any descendant.
  template <class T>
  T* controllerInChildren() const;

  Game& game() const { return *game_; }
  // Destroyed at the end of the frame, with its children and their sequences.
  void destroy();
  bool destroyed() const { return destroyed_; }
  // An object without a button that still stops touches reaching what lies
  // beneath it (a dimmed backdrop, a notice).
  bool blocksTouch() const { return blocksTouch_; }
  void setBlocksTouch(bool b) { blocksTouch_ = b; }
  int sortOrder() const { return sortOrder_; }
  void setSortOrder(int s) { sortOrder_ = s; }
  bool persistent() const { return persistent_; }
  void setPersistent(bool p) { persistent_ = p; }

  // Used by the scene loader.
  std::unique_ptr<GameObject> detachChild(GameObject* child);
  void markDestroyedRecursive();

 private:
  friend class ObjectRef;
  std::string name_, tag_;
  Game* game_;
  std::shared_ptr<GameObject*> self_ = std::make_shared<GameObject*>(this);
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  int sortOrder_ = 0;
  bool blocksTouch_ = false;
  bool active_ = true, destroyed_ = false, persistent_ = false, mirrored_ = false;
  Vec2 localPos_, localScale_{1, 1}, size_;
  std::unique_ptr<Image> image_;
  std::unique_ptr<Text> text_;
  std::unique_ptr<Button> button_;
  std::unique_ptr<Slider> slider_;
  std::unique_ptr<TextInput> input_;
  std::unique_ptr<Animator> animator_;
  std::unique_ptr<AudioSource> audio_;
  std::unique_ptr<Draggable> draggable_;
  std::unique_ptr<Panel> panel_;
  std::unique_ptr<ScrollView> scroll_;
  std::vector<std::unique_ptr<Controller>> controllers_;
};

// "Root/Child/..." among these roots (destroyed ones skipped), or null.
GameObject* findPath(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view path);

// A path as scene files write them, from the object `from`: "Text" and
// "Balloon/Text" go down, ".." up ("../Sibling"; above a root object is the
// scene, so "../Other" from a root names another root), "." is `from`
// itself, and a leading "/" starts at the scene's roots. `roots` finds an
// absolute "Root/Child" path.
GameObject* resolvePath(const GameObject& from, std::string_view path,
                        const std::function<GameObject*(std::string_view)>& roots);

template <class T>
T* GameObject::controllerInChildren() const {
  if (auto* t = controller<T>()) return t;
  for (const auto& c : children_)
    if (auto* t = c->controllerInChildren<T>()) return t;
  return nullptr;
}

}  // namespace ll
