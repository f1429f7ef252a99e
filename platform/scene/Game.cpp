#include "platform/scene/Game.h"

#include <algorithm>
#include <cstdio>

#include "platform/audio/AudioSystem.h"
#include "platform/scene/SceneLoader.h"
#include "platform/store/SettingsStore.h"

namespace ll {

Game::Game(Services services) : services_(services) {
  if (!services_.textLayout) {
    estimatedLayout_ = std::make_unique<EstimatedTextLayout>();
    services_.textLayout = estimatedLayout_.get();
  }
}

Game::~Game() { shutdown(); }

void Game::reportError(std::string message) {
  std::fprintf(stderr, "little-loft: %s\n", message.c_str());
  errors_.push_back(std::move(message));
}

void Game::registerController(Controller& c) { controllers_.push_back(&c); }

void Game::unregisterController(Controller& c) {
  auto it = std::find(controllers_.begin(), controllers_.end(), &c);
  if (it != controllers_.end()) *it = nullptr;  // compacted after the frame's loops
}

std::vector<GameObject*> Game::roots() const {
  std::vector<GameObject*> out;
  out.reserve(sceneRoots_.size() + persistentRoots_.size());
  for (auto& r : sceneRoots_) out.push_back(r.get());
  for (auto& r : persistentRoots_) out.push_back(r.get());
  std::stable_sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) { return a->sortOrder() < b->sortOrder(); });
  return out;
}

GameObject* Game::find(std::string_view path) const {
  if (auto* o = findPath(sceneRoots_, path)) return o;
  return findPath(persistentRoots_, path);
}

namespace {
GameObject* findTagIn(GameObject& o, std::string_view tag) {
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
  SceneLoader loader(*this);
  auto built = loader.build(name);
  if (!built) {
    for (auto& e : loader.errors()) reportError(e);
    return false;
  }
  // The old scene goes first, so its onDestroy sees the store as it left it.
  auto old = std::move(sceneRoots_);
  sceneRoots_.clear();
  for (auto& r : old) destroyTree(std::move(r));
  sceneName_ = std::string(name);
  loader.activate(std::move(*built), sceneRoots_, persistentRoots_);
  return true;
}

AsyncLoad Game::loadSceneAsync(std::string_view name) {
  pendingScene_ = std::string(name);
  pendingState_ = std::make_shared<AsyncLoad::State>();
  return AsyncLoad(pendingState_);
}

void Game::performLoad() {
  std::string name = std::move(pendingScene_);
  auto state = std::move(pendingState_);
  pendingScene_.clear();
  bool ok = loadScene(name);
  state->done = ok;
  state->failed = !ok;
}

bool Game::tap(GameObject& o) {
  if (!o.activeInHierarchy() || !o.button() || !o.button()->interactable) return false;
  Button& b = *o.button();
  // Copies: an operation may change the button (or destroy it).
  auto ops = b.operations;
  auto handlers = b.handlers;
  for (const auto& op : ops) runOperation(o, op);
  for (const auto& h : handlers) h();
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

bool Game::runOperation(GameObject& from, std::string_view operation) {
  auto dot = operation.find('.');
  if (dot == std::string_view::npos) {
    reportError("operation '" + std::string(operation) + "' has no controller name");
    return false;
  }
  std::string_view type = operation.substr(0, dot), opName = operation.substr(dot + 1);
  const auto* entry = ControllerRegistry::instance().find(type);
  if (!entry) {
    reportError("unknown controller in operation '" + std::string(operation) + "'");
    return false;
  }
  auto op = entry->operations.find(opName);
  if (op == entry->operations.end()) {
    reportError("unknown operation '" + std::string(operation) + "'");
    return false;
  }
  // The button's own root first (a persistent panel runs its own controllers),
  // then the scene, then the persistent objects.
  GameObject* root = &from;
  while (root->parent()) root = root->parent();
  Controller* target = findControllerOfType(*root, type);
  for (const auto* list : {&sceneRoots_, &persistentRoots_})
    for (const auto& r : *list)
      if (!target) target = findControllerOfType(*r, type);
  if (!target) {
    reportError("no " + std::string(type) + " in scene " + sceneName_ + " for '" + std::string(operation) + "'");
    return false;
  }
  op->second(*target);
  return true;
}

GameObject* Game::buttonAt(Vec2 pixel) const {
  return topmostAt(pixel, [](GameObject& o) {
    return o.blocksTouch() || (o.button() && o.button()->interactable) ||
           (o.slider() && o.slider()->interactable) || (o.input() && o.input()->interactable) ||
           (o.draggable() && o.draggable()->enabled);
  });
}

void Game::forEachObject(const std::function<void(GameObject&)>& fn) const {
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (o.destroyed()) return;
    fn(o);
    for (size_t i = 0; i < o.children().size(); ++i) visit(*o.children()[i]);
  };
  for (size_t i = 0; i < sceneRoots_.size(); ++i) visit(*sceneRoots_[i]);
  for (size_t i = 0; i < persistentRoots_.size(); ++i) visit(*persistentRoots_[i]);
}

void Game::frame() {
  if (shutDown_) return;
  ++frameCount_;
  sequences_.beginFrame(frameCount_);
  if (!pendingScene_.empty()) performLoad();

  // Controllers registered during a loop wait for the next pass.
  const size_t n = controllers_.size();
  for (size_t i = 0; i < n && i < controllers_.size(); ++i) {
    Controller* c = controllers_[i];
    if (!c || c->started_ || !c->awoken_ || !c->enabled || c->destroyed_) continue;
    if (!c->object().activeInHierarchy()) continue;
    c->started_ = true;
    c->start();
  }
  const size_t m = controllers_.size();
  for (size_t i = 0; i < m && i < controllers_.size(); ++i) {
    Controller* c = controllers_[i];
    if (!c || !c->started_ || !c->enabled || c->destroyed_) continue;
    if (!c->object().activeInHierarchy()) continue;
    c->update();
  }
  sequences_.tick(frameCount_);

  const float dt = float(kFrameSeconds);
  AudioSystem* audio = services_.audio;
  if (audio) audio->frame(time());
  forEachObject([&](GameObject& o) {
    if (o.animator() && o.activeInHierarchy()) o.animator()->advance(dt, o);
    if (audio && o.audio() && o.audio()->voice) audio->update(*o.audio());
  });

  destroyMarked();
  controllers_.erase(std::remove(controllers_.begin(), controllers_.end(), nullptr), controllers_.end());
  input_.backDown = false;
  if (services_.store) services_.store->maintain();
}

void Game::destroyTree(std::unique_ptr<GameObject> root) {
  // onDestroy children first, then the object itself, as the tree comes down.
  std::function<void(GameObject&)> down = [&](GameObject& o) {
    for (auto& ch : o.children()) down(*ch);
    for (auto& c : o.controllers()) {
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      sequences_.stopOwner(c.get());
      if (c->awoken_) c->onDestroy();
    }
    if (o.audio() && o.audio()->voice) o.audio()->stop(o);
  };
  root->markDestroyedRecursive();
  down(*root);
  root.reset();
}

void Game::destroyMarked() {
  if (!hasMarked_) return;
  hasMarked_ = false;
  // Detach every marked subtree from the live tree, then destroy them.
  std::vector<std::unique_ptr<GameObject>> doomed;
  std::function<void(GameObject&)> sweep = [&](GameObject& o) {
    for (size_t i = 0; i < o.children().size();) {
      GameObject* ch = o.children()[i].get();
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
  for (auto& d : doomed) destroyTree(std::move(d));
}

void Game::shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  auto scene = std::move(sceneRoots_);
  auto kept = std::move(persistentRoots_);
  sceneRoots_.clear();
  persistentRoots_.clear();
  for (auto& r : scene) destroyTree(std::move(r));
  for (auto& r : kept) destroyTree(std::move(r));
  sequences_.stopAll();
  if (services_.store) services_.store->save();
}

}  // namespace ll
