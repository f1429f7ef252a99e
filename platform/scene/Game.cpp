/*
 * Runs the game one frame at a time over two sets of object trees: the current scene's and the
 * persistent ones, with the scene searched first. A frame performs a waiting scene load, handles
 * the back key, starts and updates controllers, ticks sequences, advances animation and sound, and
 * only then frees destroyed objects and saves. Taps, drags and edits come in through their own
 * methods, which run the bound operations or handlers and save afterwards. Controller code is
 * called through guarded, and errors are collected by reportError.
 */
#include "platform/scene/Game.h"

#include <algorithm>
#include <cstdio>

#include "platform/ads/Ads.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneLoader.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {
// A failed save is tried again this often while nothing else asks for one.
constexpr std::int64_t kSaveRetryFrames = 80;

// Indexed by language as in saveNow: 0 for English, 1 for Russian.
const char* const kSaveRecovered[2] = {"Your progress is saved again.", "Игра снова сохраняется."};
}  // namespace

Game::Game(Services services) : services_(services) {
  if (!services_.textLayout) {
    estimatedLayout_ = std::make_unique<EstimatedTextLayout>();
    services_.textLayout = estimatedLayout_.get();
  }
  // The owner arrives as a bare address, so it is looked up among the registered controllers
  // before it is treated as one. With no match, the error is only reported.
  sequences_.onError = [this](const void* owner, const std::string& what) {
    for (Controller* c : controllers_)
      if (c == owner) return disable(*c, "a sequence threw: " + what);
    reportError("a sequence threw: " + what);
  };
}

Game::~Game() { shutdown(); }

void Game::reportError(std::string message) {
  std::fprintf(stderr, "little-loft: %s\n", message.c_str());
  errors_.push_back(std::move(message));
}

void Game::disable(Controller& c, const std::string& why) {
  // The frame loops, runOperation and destroyTree all test enabled, so a stopped controller gets
  // no further start, update, operation or onDestroy.
  c.enabled = false;
  sequences_.stopOwner(&c);
  reportError("controller " + c.typeName() + " on '" + c.object().path() + "' was stopped: " + why);
}

void Game::registerController(Controller& c) { controllers_.push_back(&c); }

void Game::unregisterController(Controller& c) {
  auto it = std::find(controllers_.begin(), controllers_.end(), &c);
  // Erasing here would shift later entries under the index loops in frame(), and one controller
  // would miss its turn.
  if (it != controllers_.end()) *it = nullptr;  // compacted after the frame's loops
}

Language Game::language() const {
  return services_.store && services_.store->getInt(kLanguageKey) == 1 ? Language::Russian : Language::English;
}

std::vector<GameObject*> Game::roots() const {
  std::vector<GameObject*> out;
  out.reserve(sceneRoots_.size() + persistentRoots_.size());
  for (auto& r : sceneRoots_) out.push_back(r.get());
  for (auto& r : persistentRoots_) out.push_back(r.get());
  // A stable sort, so roots with equal sortOrder keep their list order, scene roots ahead of
  // persistent ones.
  std::stable_sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) { return a->sortOrder() < b->sortOrder(); });
  return out;
}

GameObject* Game::find(std::string_view path) const {
  if (auto* o = findPath(sceneRoots_, path)) return o;
  return findPath(persistentRoots_, path);
}

GameObject* Game::resolve(const GameObject& from, std::string_view path) const {
  return resolvePath(from, path, [this](std::string_view p) { return find(p); });
}

namespace {
GameObject* findTagIn(GameObject& o, std::string_view tag) {
  // An object marked for destruction stays in the tree until destroyMarked runs, so lookups have
  // to pass over it and everything below it.
  if (o.destroyed()) return nullptr;
  if (o.tag() == tag) return &o;
  for (const auto& c : o.children())
    if (auto* hit = findTagIn(*c, tag)) return hit;
  return nullptr;
}
void collectTag(GameObject& o, std::string_view tag, std::vector<GameObject*>& out) {
  if (o.destroyed()) return;
  if (o.tag() == tag) out.push_back(&o);
  for (const auto& c : o.children()) collectTag(*c, tag, out);
}
}  // namespace

GameObject* Game::findWithTag(std::string_view tag) const {
  for (const auto* list : {&sceneRoots_, &persistentRoots_})
    for (const auto& r : *list)
      if (auto* hit = findTagIn(*r, tag)) return hit;
  return nullptr;
}

std::vector<GameObject*> Game::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto* list : {&sceneRoots_, &persistentRoots_})
    for (const auto& r : *list) collectTag(*r, tag, out);
  return out;
}

bool Game::loadScene(std::string_view name) {
  // Loading now would destroy the controllers whose code is still running further up the stack. In
  // this case true means only that the load is queued; it may still fail on the next frame.
  if (inFrame_ || callDepth_ > 0) {
    reportError("scene '" + std::string(name) +
                "' was loaded at once from inside the game; it loads on the next frame instead");
    loadSceneAsync(name);
    return true;
  }
  return loadNow(name);
}

bool Game::loadNow(std::string_view name) {
  SceneLoader loader(*this);
  // The new scene is built in full before the old one is touched, so a scene with errors leaves
  // the current one running.
  auto built = loader.build(name);
  if (!built) {
    for (auto& e : loader.errors()) reportError(e);
    return false;
  }
  // The old scene goes first, so its onDestroy sees the store as it left it.
  auto old = std::move(sceneRoots_);
  // Emptied before the trees come down, so an onDestroy that looks up a path or tag finds
  // persistent objects but nothing of the old scene.
  sceneRoots_.clear();
  for (auto& r : old) destroyTree(std::move(r));
  sceneName_ = std::string(name);
  ++sceneGeneration_;
  loader.activate(std::move(*built), sceneRoots_, persistentRoots_);
  return true;
}

AsyncLoad Game::loadSceneAsync(std::string_view name) {
  if (pendingState_) {
    reportError("scene '" + pendingScene_ + "' was asked for and replaced by '" + std::string(name) +
                "' before it could load");
    // Only one load can wait. The replaced one is settled as failed, so that code waiting on its
    // handle doesn't wait forever.
    pendingState_->done = true;
    pendingState_->failed = true;
  }
  pendingScene_ = std::string(name);
  pendingState_ = std::make_shared<AsyncLoad::State>();
  return AsyncLoad(pendingState_);
}

void Game::performLoad() {
  // The request is taken out of the members before loading, because an onDestroy of the old scene
  // may ask for another scene. Clearing them afterwards would drop that new request.
  std::string name = std::move(pendingScene_);
  auto state = std::move(pendingState_);
  pendingScene_.clear();
  pendingState_.reset();
  const bool ok = loadNow(name);
  state->done = true;
  state->failed = !ok;
}

GameObject* Game::instantiate(std::string_view part, GameObject& parent, std::string name, const PartArgs& args) {
  SceneLoader loader(*this);
  GameObject* made = loader.instantiate(part, parent, std::move(name), args);
  for (auto& e : loader.errors()) reportError(e);
  return made;
}

// Each player action ends with its own save. Unlike the save in frame(), this one doesn't wait for
// the retry time after a failure.
void Game::afterAction() {
  if (services_.store && services_.store->hasUnsavedChanges()) saveNow();
}

bool Game::saveNow() {
  if (!services_.store) return true;
  const bool ok = services_.store->save();
  const int lang = language() == Language::Russian ? 1 : 0;
  if (!ok) {
    // A save that fails in frame 100 is tried again by frame() from frame 180 on, if changes are
    // still unsaved.
    saveRetryAt_ = frameCount_ + kSaveRetryFrames;
    // saveFailing_ limits the notices to one when saving starts to fail and one when it works
    // again, however many attempts fail in between.
    if (!saveFailing_) {
      saveFailing_ = true;
      // The store words it in the player's language; its diagnostics went to the log.
      if (services_.device) services_.device->showNotice(services_.store->lastError());
    }
  } else if (saveFailing_) {
    saveFailing_ = false;
    if (services_.device) services_.device->showNotice(kSaveRecovered[lang]);
  }
  return ok;
}

bool Game::tap(GameObject& o) {
  if (!o.activeInHierarchy() || !o.button() || !o.button()->interactable) return false;
  Button& b = *o.button();
  // Copies: an operation may change the button (or destroy it).
  auto ops = b.operations;
  auto handlers = b.handlers;
  // Operations bound by the scene run before handlers added in code, and one save covers them all.
  for (const auto& op : ops) runOperation(o, op);
  for (const auto& h : handlers) h();
  afterAction();
  return true;
}

void Game::drag(GameObject& o, const DragEvent& e) {
  if (!o.draggable() || !o.draggable()->handler) return;
  auto handler = o.draggable()->handler;  // the handler may replace itself
  // Set before the handler runs, so that code reading input() there sees the position of this
  // drag.
  input_.touchWorld = e.world;
  handler(e);
  afterAction();
}

void Game::setSliderValue(GameObject& o, float v) {
  if (!o.slider()) return;
  o.slider()->set(v);
  afterAction();
}

void Game::endEdit(GameObject& field) {
  if (!field.input()) return;
  // Copies: a handler may change the field's handlers or hide it.
  auto handlers = field.input()->onEndEdit;
  // The text is copied too: every handler gets what the player entered, even if an earlier one
  // clears the field.
  const std::string text = field.input()->text;
  for (auto& h : handlers) h(text);
  afterAction();
}

namespace {
// The lowest point of an object's drawn subtree, in canvas pixels.
float lowestPoint(const GameObject& o) {
  // Stands for "nothing drawn". Since y grows upwards, any real point is lower, and in scrollBy
  // this value makes the range 0, so empty content can't scroll.
  float low = 1e9f;
  if (o.activeSelf()) {
    if (o.halfExtent().y > 0) low = o.pixelPosition().y - o.halfExtent().y;
    for (const auto& c : o.children()) low = std::min(low, lowestPoint(*c));
  }
  return low;
}
}  // namespace

bool Game::scrollBy(GameObject& view, float dy) {
  ScrollView* s = view.scroll();
  if (!s) return false;
  // Without a named content object, the view's first child is what scrolls.
  GameObject* content = s->content.empty() ? (view.children().empty() ? nullptr : view.children().front().get())
                                           : view.child(s->content);
  if (!content) return false;
  // The rest position is recorded once, on the first scroll. The offset is always applied to it
  // and not to the current position, so repeated scrolling adds up no drift.
  if (!s->hasRest) {
    s->rest = content->localPosition();
    s->hasRest = true;
  }
  // The range, measured with the content at rest.
  content->setLocalPosition(s->rest);
  const float bottom = view.pixelPosition().y - view.halfExtent().y;
  // The range is how far the content hangs below the view. With the view's bottom at 200 and the
  // lowest point at 50 it is 150, so an offset of 140 scrolled by 30 stops at 150. Content that
  // fits gives 0.
  const float maxOffset = std::max(0.0f, bottom - lowestPoint(*content));
  const float before = s->offset;
  s->offset = std::clamp(s->offset + dy, 0.0f, maxOffset);
  // The offset is in canvas pixels and the position in the view's own units: at a scale of 2, 150
  // pixels are 75 units. The lower bound avoids dividing by zero.
  content->setLocalPosition({s->rest.x, s->rest.y + s->offset / std::max(1e-6f, view.worldScale().y)});
  return s->offset != before;
}

GameObject* Game::scrollViewAt(Vec2 px) const {
  return topmostAt(px, [](GameObject& o) { return o.scroll() != nullptr; });
}

bool Game::insideClip(const GameObject& o, Vec2 px) const {
  // Starts at the parent, as a view doesn't clip itself. With nested views, the point must lie
  // inside every one of them.
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (p->scroll() && !p->contains(px)) return false;
  return true;
}

namespace {
Controller* findControllerOfType(GameObject& o, std::string_view type) {
  if (o.destroyed()) return nullptr;
  for (const auto& c : o.controllers())
    if (c->typeName() == type) return c.get();
  for (const auto& ch : o.children())
    if (auto* hit = findControllerOfType(*ch, type)) return hit;
  return nullptr;
}
}  // namespace

bool Game::runOperation(GameObject& from, std::string_view text) {
  std::string error;
  auto op = parseOperation(text, error);
  // check may convert arguments inside op, so the binding run below is the converted one.
  if (op) error = ControllerRegistry::instance().check(*op);
  if (!op || !error.empty()) {
    reportError(error);
    return false;
  }
  return runOperation(from, *op);
}

// Argument counts and types are not tested again here, so the binding must already have passed
// ControllerRegistry::check, with the trailing value's type if there is one.
bool Game::runOperation(GameObject& from, const BoundOperation& op, const OpArg* trailing) {
  const auto* decl = ControllerRegistry::instance().operation(op.controller, op.name);
  if (!decl) {
    reportError("unknown operation '" + op.text() + "'");
    return false;
  }
  // The nearest controller of the type: in the button's own part first (its
  // ancestors' subtrees, nearest first), then the scene, then the persistent
  // objects.
  Controller* target = nullptr;
  // With two copies of a part in the scene, a button in one copy thus reaches the controller in
  // its own copy and not the first in the scene.
  for (GameObject* a = &from; a && !target; a = a->parent()) target = findControllerOfType(*a, op.controller);
  for (const auto* list : {&sceneRoots_, &persistentRoots_})
    for (const auto& r : *list)
      if (!target) target = findControllerOfType(*r, op.controller);
  if (!target) {
    reportError("no " + op.controller + " in scene " + sceneName_ + " for '" + op.text() + "'");
    return false;
  }
  // The search stops at the nearest controller even when it is disabled: the call is dropped
  // without a report and no other one is tried.
  if (!target->enabled) return false;
  const std::vector<OpArg>* args = &op.args;
  std::vector<OpArg> withValue;
  // The binding is const and reused for later calls, so the widget's value goes onto a copy: {2}
  // with a trailing 0.5 is invoked as {2, 0.5}.
  if (trailing) {
    withValue = op.args;
    withValue.push_back(*trailing);
    args = &withValue;
  }
  guarded(*target, ("operation " + op.text()).c_str(), [&] { decl->invoke(*target, *args); });
  return true;
}

GameObject* Game::buttonAt(Vec2 pixel) const {
  // Objects that merely block touches count as well. They hide the buttons beneath them, and tap()
  // then returns false if they have no button of their own.
  return topmostAt(pixel, [](GameObject& o) {
    return o.blocksTouch() || (o.button() && o.button()->interactable) ||
           (o.slider() && o.slider()->interactable) || (o.input() && o.input()->interactable) ||
           (o.draggable() && o.draggable()->enabled);
  });
}

std::vector<GameObject*> Game::openPanels() const {
  std::vector<GameObject*> out;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    // Descending only through active objects means that a panel inside a hidden parent isn't
    // counted as open.
    if (!o.activeSelf() || o.destroyed()) return;
    if (o.panel()) out.push_back(&o);
    for (const auto& c : o.children()) visit(*c);
  };
  for (GameObject* r : roots()) visit(*r);
  return out;
}

bool Game::closeOpenPanels() {
  auto open = openPanels();
  if (open.empty()) return false;
  // Held as ObjectRef because a close operation can destroy other panels in this list.
  std::vector<ObjectRef> refs(open.rbegin(), open.rend());  // topmost first
  for (auto& ref : refs) {
    GameObject* p = ref.get();
    if (!p || !p->activeInHierarchy()) continue;  // an earlier close took it along
    if (p->panel()->close) runOperation(*p, *p->panel()->close);
    else p->setActive(false);
  }
  // True even if a close operation left its panel open: the back press has been used up and must
  // not reach the scene too.
  return true;
}

void Game::forEachObject(const std::function<void(GameObject&)>& fn) const {
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (o.destroyed()) return;
    fn(o);
    // Loops by index because fn may add children, which would invalidate iterators. Children
    // appended during the walk are visited in the same pass.
    for (size_t i = 0; i < o.children().size(); ++i) visit(*o.children()[i]);
  };
  for (size_t i = 0; i < sceneRoots_.size(); ++i) visit(*sceneRoots_[i]);
  for (size_t i = 0; i < persistentRoots_.size(); ++i) visit(*persistentRoots_[i]);
}

void Game::frame() {
  if (shutDown_) return;
  inFrame_ = true;
  ++frameCount_;
  sequences_.beginFrame(frameCount_);
  // Done before the controller loops, so the new scene's controllers can start and update in this
  // same frame. It goes past the inFrame_ test in loadScene, as no controller code is running yet.
  if (pendingState_) performLoad();

  // The back key goes to the open panels first; the scene sees it only when
  // there are none.
  input_.backDown = false;
  if (backPressed_) {
    backPressed_ = false;
    // With a panel open, the press closes it and update() sees backDown as false; with none open,
    // update() sees true for this one frame.
    input_.backDown = !closeOpenPanels();
  }

  // Controllers registered during a loop wait for the next pass.
  const size_t n = controllers_.size();
  for (size_t i = 0; i < n && i < controllers_.size(); ++i) {
    Controller* c = controllers_[i];
    if (!c || c->started_ || !c->awoken_ || !c->enabled || c->destroyed_) continue;
    if (!c->object().activeInHierarchy()) continue;
    c->started_ = true;
    guarded(*c, "start", [c] { c->start(); });
  }
  // Counted afresh after the start loop, so a controller that has just started also gets its first
  // update in this frame.
  const size_t m = controllers_.size();
  for (size_t i = 0; i < m && i < controllers_.size(); ++i) {
    Controller* c = controllers_[i];
    if (!c || !c->started_ || !c->enabled || c->destroyed_) continue;
    if (!c->object().activeInHierarchy()) continue;
    guarded(*c, "update", [c] { c->update(); });
  }
  if (services_.callbacks)
    for (auto& e : services_.callbacks->drain()) reportError(std::move(e));
  sequences_.tick(frameCount_);

  // Animators move by a fixed step each frame, whatever time has really passed.
  const float dt = float(kFrameSeconds);
  AudioSystem* audio = services_.audio;
  if (audio) audio->frame(time());
  forEachObject([&](GameObject& o) {
    if (o.animator() && o.activeInHierarchy()) o.animator()->advance(dt, o);
    // Unlike animators, sounds are updated on inactive objects too.
    if (audio && o.audio() && o.audio()->voice) audio->update(*o.audio());
  });

  // Objects are freed only here, after the loops and the sequences, so pointers to something
  // destroyed earlier in the frame held until now.
  destroyMarked();
  controllers_.erase(std::remove(controllers_.begin(), controllers_.end(), nullptr), controllers_.end());
  input_.backDown = false;
  // What timed code changed this frame is one transaction.
  if (services_.store && services_.store->hasUnsavedChanges() && (!saveFailing_ || frameCount_ >= saveRetryAt_))
    saveNow();
  if (services_.store) services_.store->maintain();
  inFrame_ = false;
}

void Game::destroyTree(std::unique_ptr<GameObject> root) {
  // onDestroy children first, then the object itself, as the tree comes down.
  std::function<void(GameObject&)> down = [&](GameObject& o) {
    for (auto& ch : o.children()) down(*ch);
    for (auto& c : o.controllers()) {
      if (c->destroyed_) continue;
      // Set before onDestroy, so that the hook can't run twice and startSequence refuses new work
      // from inside it.
      c->destroyed_ = true;
      sequences_.stopOwner(c.get());
      // A controller that never awoke has nothing to undo, and one that was stopped by an error is
      // not called again.
      if (c->awoken_ && c->enabled) guarded(*c, "onDestroy", [&c] { c->onDestroy(); });
    }
    if (o.audio() && o.audio()->voice) o.audio()->stop(o);
  };
  root->markDestroyedRecursive();
  down(*root);
  // Memory is released after the last onDestroy, so during these calls a controller can still
  // reach the other objects in its tree.
  root.reset();
}

void Game::destroyMarked() {
  if (!hasMarked_) return;
  // Lowered before the onDestroy calls below, so that a mark made by one of them isn't wiped out
  // and is handled in the next pass.
  hasMarked_ = false;
  // Detach every marked subtree from the live tree, then destroy them.
  std::vector<std::unique_ptr<GameObject>> doomed;
  std::function<void(GameObject&)> sweep = [&](GameObject& o) {
    for (size_t i = 0; i < o.children().size();) {
      GameObject* ch = o.children()[i].get();
      // Detaching moves the next child into position i, so i advances only when a child stays. A
      // marked child leaves with its whole subtree.
      if (ch->destroyed()) doomed.push_back(o.detachChild(ch));
      else {
        sweep(*ch);
        ++i;
      }
    }
  };
  for (auto* list : {&sceneRoots_, &persistentRoots_}) {
    for (size_t i = 0; i < list->size();) {
      if ((*list)[i]->destroyed()) {
        doomed.push_back(std::move((*list)[i]));
        list->erase(list->begin() + long(i));
      } else {
        sweep(*(*list)[i]);
        ++i;
      }
    }
  }
  // Destroying starts only when the sweep is over, so an onDestroy can change the live tree
  // without upsetting the loops above.
  for (auto& d : doomed) destroyTree(std::move(d));
}

void Game::shutdown() {
  if (shutDown_) return;
  // Set first: a second call, such as the destructor's after an explicit shutdown, does nothing,
  // and frame() no longer runs.
  shutDown_ = true;
  auto scene = std::move(sceneRoots_);
  auto kept = std::move(persistentRoots_);
  // Both lists are emptied before any tree comes down, so lookups made from onDestroy find nothing
  // during shutdown.
  sceneRoots_.clear();
  persistentRoots_.clear();
  for (auto& r : scene) destroyTree(std::move(r));
  for (auto& r : kept) destroyTree(std::move(r));
  sequences_.stopAll();
  if (pendingState_) {
    pendingState_->done = true;
    pendingState_->failed = true;
    pendingState_.reset();
  }
  // Last, so that what the onDestroy calls stored is written too. It goes straight to the store
  // and not through saveNow, so no notice is shown on failure.
  if (services_.store) services_.store->save();
}

}  // namespace ll
