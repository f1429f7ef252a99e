#include "platform/scene/SceneLoader.h"

#include <climits>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/resources/Resources.h"
#include "platform/scene/Controller.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"

namespace ll {

using json = nlohmann::json;

namespace {

std::string where(const std::string& file, const GameObject* o) {
  return file + ": object '" + (o ? o->path() : std::string("?")) + "'";
}

std::optional<Color> parseColor(const json& j) {
  if (j.is_string()) return Color::parse(j.get<std::string>());
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    Color c;
    c.r = j[0].get<float>();
    c.g = j[1].get<float>();
    c.b = j[2].get<float>();
    c.a = j.size() == 4 ? j[3].get<float>() : 1.0f;
    return c;
  }
  return std::nullopt;
}

std::optional<Vec2> parseVec(const json& j) {
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
    return Vec2{j[0].get<float>(), j[1].get<float>()};
  return std::nullopt;
}

}  // namespace

// What the loader keeps while building one scene.
struct SceneLoader::Context {
  Game& game;
  std::vector<std::string>& errors;
  std::string file;
  std::vector<std::unique_ptr<GameObject>>* roots = nullptr;
  struct PendingController {
    GameObject* object;
    Controller* controller;
    json fields;
  };
  std::vector<PendingController> controllers;
  struct PendingOp {
    GameObject* object;
    std::string op;
  };
  std::vector<PendingOp> ops;
  std::set<std::string> includeStack;

  void error(const GameObject* o, const std::string& msg) { errors.push_back(where(file, o) + ": " + msg); }

  // A path from the new scene's roots, then the persistent objects that live on.
  GameObject* resolve(std::string_view path) const {
    if (auto* o = findPath(*roots, path)) return o;
    return findPath(game.persistentRoots(), path);
  }

  bool controllerExists(std::string_view type) const {
    std::function<bool(const GameObject&)> has = [&](const GameObject& o) {
      for (const auto& c : o.controllers())
        if (c->typeName() == type) return true;
      for (const auto& ch : o.children())
        if (has(*ch)) return true;
      return false;
    };
    for (const auto& r : *roots)
      if (has(*r)) return true;
    for (const auto& r : game.persistentRoots())
      if (!r->destroyed() && has(*r)) return true;
    return false;
  }
};

struct Fields::Impl {
  SceneLoader::Context& ctx;
  GameObject* object;
  std::string controllerType;
  const json& fields;

  const json* get(std::string_view name) const {
    auto it = fields.find(std::string(name));
    return it == fields.end() ? nullptr : &*it;
  }
  void fail(std::string_view name, const std::string& msg) {
    ctx.error(object, "controller " + controllerType + ", field '" + std::string(name) + "': " + msg);
  }
  GameObject* objectAt(std::string_view name, const json& v) {
    if (!v.is_string()) {
      fail(name, "expected an object path");
      return nullptr;
    }
    auto* o = ctx.resolve(v.get<std::string>());
    if (!o) fail(name, "no object '" + v.get<std::string>() + "'");
    return o;
  }
  void spritesFrom(std::string_view name, const std::string& entry, std::vector<Sprite>& out) {
    auto hash = entry.rfind('#');
    std::string path = hash == std::string::npos ? entry : entry.substr(0, hash);
    auto pic = ctx.game.resources().picture(path);
    if (!pic) {
      fail(name, "no picture '" + path + "'");
      return;
    }
    if (hash == std::string::npos) {
      out.push_back(Sprite{pic, -1});
      return;
    }
    std::string sel = entry.substr(hash + 1);
    if (sel == "*") {
      for (int i = 0; i < pic->frameCount; ++i) out.push_back(Sprite{pic, i});
      return;
    }
    try {
      int f = std::stoi(sel);
      if (f < 0 || f >= pic->frameCount) throw std::out_of_range("frame");
      out.push_back(Sprite{pic, f});
    } catch (const std::exception&) {
      fail(name, "picture '" + path + "' has no frame " + sel);
    }
  }
};

Fields::Fields(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Fields::~Fields() = default;

bool Fields::has(std::string_view name) const { return impl_->get(name) != nullptr; }

GameObject* Fields::object(std::string_view name) {
  const json* v = impl_->get(name);
  if (!v) {
    impl_->fail(name, "missing");
    return nullptr;
  }
  return impl_->objectAt(name, *v);
}

GameObject* Fields::optionalObject(std::string_view name) {
  const json* v = impl_->get(name);
  return v ? impl_->objectAt(name, *v) : nullptr;
}

std::vector<GameObject*> Fields::objects(std::string_view name) {
  std::vector<GameObject*> out;
  const json* v = impl_->get(name);
  if (!v) return out;
  if (!v->is_array()) {
    impl_->fail(name, "expected a list of object paths");
    return out;
  }
  for (const auto& e : *v) out.push_back(impl_->objectAt(name, e));
  return out;
}

int Fields::getInt(std::string_view name, int def) {
  const json* v = impl_->get(name);
  if (!v) return def;
  if (!v->is_number_integer()) {
    impl_->fail(name, "expected an integer");
    return def;
  }
  return v->get<int>();
}

float Fields::getFloat(std::string_view name, float def) {
  const json* v = impl_->get(name);
  if (!v) return def;
  if (!v->is_number()) {
    impl_->fail(name, "expected a number");
    return def;
  }
  return v->get<float>();
}

bool Fields::getBool(std::string_view name, bool def) {
  const json* v = impl_->get(name);
  if (!v) return def;
  if (!v->is_boolean()) {
    impl_->fail(name, "expected true or false");
    return def;
  }
  return v->get<bool>();
}

std::string Fields::getString(std::string_view name, std::string_view def) {
  const json* v = impl_->get(name);
  if (!v) return std::string(def);
  if (!v->is_string()) {
    impl_->fail(name, "expected a text");
    return std::string(def);
  }
  return v->get<std::string>();
}

namespace {
template <class T, class Check>
std::vector<T> listOf(Fields::Impl& impl, std::string_view name, Check check, const char* what) {
  std::vector<T> out;
  const json* v = impl.get(name);
  if (!v) return out;
  if (!v->is_array()) {
    impl.fail(name, std::string("expected a list of ") + what);
    return out;
  }
  for (const auto& e : *v) {
    if (!check(e)) {
      impl.fail(name, std::string("expected a list of ") + what);
      return {};
    }
    out.push_back(e.get<T>());
  }
  return out;
}
}  // namespace

std::vector<int> Fields::ints(std::string_view name) {
  return listOf<int>(*impl_, name, [](const json& e) { return e.is_number_integer(); }, "integers");
}
std::vector<float> Fields::floats(std::string_view name) {
  return listOf<float>(*impl_, name, [](const json& e) { return e.is_number(); }, "numbers");
}
std::vector<std::string> Fields::strings(std::string_view name) {
  return listOf<std::string>(*impl_, name, [](const json& e) { return e.is_string(); }, "texts");
}

Sprite Fields::sprite(std::string_view name) {
  const json* v = impl_->get(name);
  if (!v || !v->is_string()) {
    impl_->fail(name, v ? "expected a picture path" : "missing");
    return {};
  }
  std::vector<Sprite> out;
  impl_->spritesFrom(name, v->get<std::string>(), out);
  return out.empty() ? Sprite{} : out.front();
}

std::vector<Sprite> Fields::sprites(std::string_view name) {
  std::vector<Sprite> out;
  for (const auto& entry : strings(name)) impl_->spritesFrom(name, entry, out);
  return out;
}

std::shared_ptr<const AudioClip> Fields::clip(std::string_view name) {
  const json* v = impl_->get(name);
  if (!v || !v->is_string()) {
    impl_->fail(name, v ? "expected a sound path" : "missing");
    return nullptr;
  }
  auto c = impl_->ctx.game.resources().audio(v->get<std::string>());
  if (!c) impl_->fail(name, "no sound '" + v->get<std::string>() + "'");
  return c;
}

std::vector<std::shared_ptr<const AudioClip>> Fields::clips(std::string_view name) {
  std::vector<std::shared_ptr<const AudioClip>> out;
  for (const auto& p : strings(name)) {
    auto c = impl_->ctx.game.resources().audio(p);
    if (!c) impl_->fail(name, "no sound '" + p + "'");
    out.push_back(std::move(c));
  }
  return out;
}

void Fields::error(std::string_view name, std::string_view message) { impl_->fail(name, std::string(message)); }

namespace {

const std::set<std::string>& objectKeys() {
  static const std::set<std::string> keys = {
      "name", "tag", "active", "pos", "size", "scale", "mirror", "sortOrder", "persistent", "image", "text",
      "button", "slider", "input", "animator", "audio", "draggable", "blocksTouch", "controllers", "children",
      "comment"};
  return keys;
}

void buildObject(SceneLoader::Context& ctx, const json& j, GameObject& o);

void buildList(SceneLoader::Context& ctx, const json& list, GameObject* parent,
               std::vector<std::unique_ptr<GameObject>>* roots, bool top);

// A number kept in an int: one past its range is reported, since converting
// it (4e54 as a text size) would be undefined, not merely wrong.
int intValue(SceneLoader::Context& ctx, const GameObject& o, const json& j, const char* key, int def) {
  if (!j.contains(key)) return def;
  const json& v = j[key];
  if (!v.is_number()) return v.get<int>();  // throws the type error that names it
  const double d = v.get<double>();
  if (d >= double(INT_MIN) && d <= double(INT_MAX)) return v.get<int>();
  ctx.error(&o, "'" + std::string(key) + "' is out of range");
  return def;
}

void buildObject(SceneLoader::Context& ctx, const json& j, GameObject& o) {
  Resources& res = ctx.game.resources();
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!objectKeys().count(it.key())) ctx.error(&o, "unknown key '" + it.key() + "'");
  if (j.contains("tag")) o.setTag(j["tag"].get<std::string>());
  if (j.contains("active")) o.setActive(j["active"].get<bool>());
  if (j.contains("pos")) {
    if (auto v = parseVec(j["pos"])) o.setLocalPosition(*v);
    else ctx.error(&o, "'pos' must be [x, y]");
  }
  if (j.contains("scale")) {
    if (auto v = parseVec(j["scale"])) o.setLocalScale(*v);
    else ctx.error(&o, "'scale' must be [sx, sy]");
  }
  if (j.value("mirror", false)) o.setRotationY(180);
  if (j.contains("sortOrder")) o.setSortOrder(intValue(ctx, o, j, "sortOrder", 0));

  if (j.contains("image")) {
    const json& im = j["image"];
    Image& img = o.addImage();
    if (im.contains("picture")) {
      std::string path = im["picture"].get<std::string>();
      img.sprite = res.sprite(path, im.value("frame", -1));
      if (!img.sprite) ctx.error(&o, "no picture '" + path + "'");
    }
    if (im.contains("color")) {
      if (auto c = parseColor(im["color"])) img.color = *c;
      else ctx.error(&o, "bad image colour");
    }
    img.preserveAspect = im.value("preserveAspect", false);
  }
  if (j.contains("size")) {
    if (auto v = parseVec(j["size"])) o.setSize(*v);
    else ctx.error(&o, "'size' must be [w, h]");
  } else if (o.image() && o.image()->sprite) {
    const Picture& p = *o.image()->sprite.picture;
    o.setSize(o.image()->sprite.frame >= 0 ? Vec2{p.frameWidth, p.frameHeight} : Vec2{p.width, p.height});
  }

  if (j.contains("text")) {
    const json& t = j["text"];
    Text& tx = o.addText();
    tx.setText(t.value("text", ""));
    std::string font = t.value("font", "basic");
    if (font == "second") tx.font = Font::Second;
    else if (font != "basic") ctx.error(&o, "font must be basic or second");
    tx.size = intValue(ctx, o, t, "size", tx.size);
    if (t.contains("color")) {
      if (auto c = parseColor(t["color"])) tx.color = *c;
      else ctx.error(&o, "bad text colour");
    }
    tx.lineSpacing = t.value("lineSpacing", 1.0f);
    std::string align = t.value("align", "center");
    tx.halign = align == "left" ? HAlign::Left : align == "right" ? HAlign::Right : HAlign::Center;
    std::string valign = t.value("valign", "middle");
    tx.valign = valign == "top" ? VAlign::Top : valign == "bottom" ? VAlign::Bottom : VAlign::Middle;
    tx.wrap = t.value("wrap", true);
    tx.bold = t.value("bold", false);
  }

  auto addOps = [&](const json& spec, std::vector<std::string>& into) {
    if (spec.contains("op")) into.push_back(spec["op"].get<std::string>());
    if (spec.contains("ops"))
      for (const auto& op : spec["ops"]) into.push_back(op.get<std::string>());
    for (const auto& op : into) ctx.ops.push_back({&o, op});
  };
  if (j.contains("button")) {
    const json& b = j["button"];
    Button& btn = o.addButton();
    btn.interactable = b.value("interactable", true);
    addOps(b, btn.operations);
  }
  if (j.contains("slider")) {
    const json& s = j["slider"];
    Slider& sl = o.addSlider();
    sl.minValue = s.value("min", 0.0f);
    sl.maxValue = s.value("max", 1.0f);
    sl.value = s.value("value", sl.minValue);
    std::vector<std::string> ops;
    addOps(s, ops);
    Game* game = &ctx.game;
    GameObject* self = &o;
    for (const auto& op : ops) sl.onChange.push_back([game, self, op](float) { game->runOperation(*self, op); });
  }
  if (j.contains("input")) {
    const json& in = j["input"];
    TextInput& ti = o.addInput();
    ti.characterLimit = intValue(ctx, o, in, "limit", 0);
    ti.setText(in.value("text", ""));
    std::vector<std::string> ops;
    addOps(in, ops);
    Game* game = &ctx.game;
    GameObject* self = &o;
    for (const auto& op : ops)
      ti.onEndEdit.push_back([game, self, op](const std::string&) { game->runOperation(*self, op); });
  }
  if (j.contains("animator")) {
    const json& a = j["animator"];
    Animator& an = o.addAnimator();
    if (a.contains("states"))
      for (auto it = a["states"].begin(); it != a["states"].end(); ++it) {
        std::string path = it.value().get<std::string>();
        auto clip = res.anim(path);
        if (!clip) ctx.error(&o, "animation state '" + it.key() + "': no clip '" + path + "'");
        an.states[it.key()] = clip;
      }
    if (a.contains("play")) {
      std::string state = a["play"].get<std::string>();
      if (!an.play(state)) ctx.error(&o, "animator has no state '" + state + "'");
      else an.applyFrame(o);
    }
    if (!o.image()) o.addImage();
  }
  if (j.contains("audio")) {
    const json& a = j["audio"];
    AudioSource& as = o.addAudio();
    if (a.contains("clip")) {
      std::string path = a["clip"].get<std::string>();
      as.clip = res.audio(path);
      if (!as.clip) ctx.error(&o, "no sound '" + path + "'");
    }
    std::string ch = a.value("channel", "effects");
    as.channel = ch == "music" ? AudioChannel::Music : ch == "ambience" ? AudioChannel::Ambience : AudioChannel::Effects;
    if (ch != "music" && ch != "ambience" && ch != "effects") ctx.error(&o, "audio channel must be music, ambience or effects");
    as.loop = a.value("loop", false);
    as.volume = a.value("volume", 1.0f);
    as.playOnStart = a.value("playOnStart", false);
  }
  if (j.value("draggable", false)) o.addDraggable();
  o.setBlocksTouch(j.value("blocksTouch", false));

  if (j.contains("controllers")) {
    for (const auto& c : j["controllers"]) {
      std::string type = c.value("type", "");
      const auto* entry = ControllerRegistry::instance().find(type);
      if (!entry) {
        ctx.error(&o, "unknown controller '" + type + "'");
        continue;
      }
      auto made = entry->make();
      made->setTypeName(type);
      Controller& added = o.addController(std::move(made));
      ctx.controllers.push_back({&o, &added, c.value("fields", json::object())});
    }
  }
  if (j.contains("children")) buildList(ctx, j["children"], &o, nullptr, false);
}

void buildList(SceneLoader::Context& ctx, const json& list, GameObject* parent,
               std::vector<std::unique_ptr<GameObject>>* roots, bool top) {
  if (!list.is_array()) {
    ctx.error(parent, "'objects'/'children' must be a list");
    return;
  }
  for (const auto& j : list) {
    if (!j.is_object()) {
      ctx.error(parent, "an object entry must be a JSON object");
      continue;
    }
    if (j.contains("include")) {
      std::string inc = j["include"].get<std::string>();
      if (ctx.includeStack.count(inc)) {
        ctx.error(parent, "include '" + inc + "' includes itself");
        continue;
      }
      auto text = ctx.game.resources().text("scenes/" + inc);
      if (!text) {
        ctx.error(parent, "no scene part '" + inc + "'");
        continue;
      }
      json part = json::parse(*text, nullptr, false);
      if (part.is_discarded() || !part.contains("objects")) {
        ctx.error(parent, "scene part '" + inc + "' is not a valid scene file");
        continue;
      }
      std::string outerFile = ctx.file;
      ctx.file = "scenes/" + inc + ".json";
      ctx.includeStack.insert(inc);
      buildList(ctx, part["objects"], parent, roots, top);
      ctx.includeStack.erase(inc);
      ctx.file = outerFile;
      continue;
    }
    std::string name = j.value("name", "");
    if (name.empty() || name.find('/') != std::string::npos) {
      ctx.error(parent, "an object needs a name without '/'");
      continue;
    }
    const bool persistent = j.value("persistent", false);
    if (persistent && !top) {
      ctx.error(parent, "'" + name + "' is persistent but not a root object");
      continue;
    }
    if (persistent) {
      std::string tag = j.value("tag", name);
      if (tag != name) {
        ctx.error(parent, "persistent object '" + name + "' must carry its own name as tag");
        continue;
      }
      // One instance per tag: a copy in a later scene is never created.
      bool exists = false;
      for (const auto& r : ctx.game.persistentRoots())
        if (!r->destroyed() && r->tag() == tag) exists = true;
      for (const auto& r : *roots)
        if (r->persistent() && r->tag() == tag) exists = true;
      if (exists) continue;
    }
    auto obj = std::make_unique<GameObject>(name, &ctx.game);
    GameObject* raw = obj.get();
    if (top) {
      for (const auto& r : *roots)
        if (r->name() == name) ctx.error(nullptr, "two root objects named '" + name + "'");
      raw->setPersistent(persistent);
      if (persistent) raw->setTag(name);
      roots->push_back(std::move(obj));
    } else {
      if (parent->child(name)) ctx.error(parent, "two children named '" + name + "'");
      parent->addChild(std::move(obj));
    }
    buildObject(ctx, j, *raw);
  }
}

}  // namespace

SceneLoader::SceneLoader(Game& game) : game_(game) {}
SceneLoader::~SceneLoader() = default;

std::optional<SceneLoader::Built> SceneLoader::build(std::string_view sceneName) {
  Built built;
  Context ctx{game_, errors_, "scenes/" + std::string(sceneName) + ".json", &built.roots, {}, {}, {}};
  auto text = game_.resources().text("scenes/" + std::string(sceneName));
  if (!text) {
    errors_.push_back(ctx.file + ": no such scene");
    return std::nullopt;
  }
  json doc = json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("objects")) {
    errors_.push_back(ctx.file + ": not a valid scene file (JSON with an 'objects' list)");
    return std::nullopt;
  }
  try {
    ctx.includeStack.insert(std::string(sceneName));
    buildList(ctx, doc["objects"], nullptr, &built.roots, true);
    for (auto& pc : ctx.controllers) {
      if (!pc.fields.is_object()) {
        ctx.error(pc.object, "controller " + pc.controller->typeName() + ": 'fields' must be an object");
        continue;
      }
      Fields fields(std::make_unique<Fields::Impl>(Fields::Impl{ctx, pc.object, pc.controller->typeName(), pc.fields}));
      pc.controller->bind(fields);
    }
    for (const auto& op : ctx.ops) {
      auto dot = op.op.find('.');
      std::string type = op.op.substr(0, dot == std::string::npos ? 0 : dot);
      const auto* entry = ControllerRegistry::instance().find(type);
      if (dot == std::string::npos || !entry) {
        ctx.error(op.object, "operation '" + op.op + "' names no known controller");
      } else if (!entry->operations.count(op.op.substr(dot + 1))) {
        ctx.error(op.object, "controller " + type + " has no operation '" + op.op.substr(dot + 1) + "'");
      } else if (!ctx.controllerExists(type)) {
        ctx.error(op.object, "operation '" + op.op + "': no " + type + " in this scene");
      }
    }
  } catch (const json::exception& e) {
    errors_.push_back(ctx.file + ": " + e.what());
  }
  if (!errors_.empty()) return std::nullopt;
  return built;
}

void SceneLoader::activate(Built built, std::vector<std::unique_ptr<GameObject>>& sceneRoots,
                           std::vector<std::unique_ptr<GameObject>>& persistentRoots) {
  std::vector<GameObject*> order;
  for (auto& r : built.roots) {
    order.push_back(r.get());
    if (r->persistent()) persistentRoots.push_back(std::move(r));
    else sceneRoots.push_back(std::move(r));
  }
  std::function<void(GameObject&)> wake = [&](GameObject& o) {
    for (auto& c : o.controllers()) {
      if (c->destroyed_) continue;
      c->awoken_ = true;
      c->awake();
    }
    for (size_t i = 0; i < o.children().size(); ++i) wake(*o.children()[i]);
  };
  for (auto* r : order)
    if (!r->destroyed()) wake(*r);
  std::function<void(GameObject&)> autoplay = [&](GameObject& o) {
    if (o.audio() && o.audio()->playOnStart && o.activeInHierarchy()) o.audio()->play(o);
    for (size_t i = 0; i < o.children().size(); ++i) autoplay(*o.children()[i]);
  };
  for (auto* r : order)
    if (!r->destroyed()) autoplay(*r);
}

}  // namespace ll
