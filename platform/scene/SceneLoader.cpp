/*
 * Builds GameObject trees from JSON scene files and from reusable parts, either a whole scene or
 * one object added to a running one. Objects, widgets and controllers are created first, while
 * controller fields and operation bindings are queued in a Context; bindAndCheck then works
 * through the queues, when the objects they may name exist. Problems are gathered as texts that
 * name file and object, and a single one makes the load fail. build() only constructs, activate()
 * hands the roots to the game and wakes them, and instantiate() does the whole sequence for a
 * part.
 */
#include "platform/scene/SceneLoader.h"

#include <cctype>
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

// Starts a message with the file and the object's path, or '?' when `o` is null, as it is for an
// entry at the root of a file.
std::string where(const std::string& file, const GameObject* o) {
  return file + ": object '" + (o ? o->path() : std::string("?")) + "'";
}

// Keeps a quoted value within 40 bytes: a longer one is cut to its first 37 and three dots.
std::string describe(const json& j) {
  std::string s = j.dump();
  return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// A whole number that an int holds; one past its range is reported, since
// converting it (4e54 as a text size) would be undefined, not merely wrong.
std::string intOf(const json& v, int& out) {
  // The range is tested before the kind, so 4e54, which JSON reads as a floating number, is called
  // out of range. 30.0 is within range but still refused, being written with a point. `out` is
  // left alone on failure, which lets Block::integer keep its default.
  if (!v.is_number()) return "expected an integer, not " + describe(v);
  const double d = v.get<double>();
  if (!(d >= double(INT_MIN) && d <= double(INT_MAX))) return describe(v) + " is out of range";
  if (!v.is_number_integer()) return "expected an integer, not " + describe(v);
  out = v.get<int>();
  return "";
}

// The keys each part of a scene file may have. "ru" and "en" blocks hold the
// same keys for one language.
const std::set<std::string>& objectKeys() {
  // buildObject reports a key outside this set, so a new key has to be entered here as well as
  // read there.
  static const std::set<std::string> keys = {
      "name", "tag", "active", "pos", "size", "scale", "mirror", "sortOrder", "persistent", "image", "text",
      "button", "slider", "input", "animator", "audio", "draggable", "blocksTouch", "panel", "scroll",
      "controllers", "children", "comment"};
  return keys;
}
// The widget sets below are handed to Block, which lets "ru" and "en" through by itself at the
// block's outer level, so those two are not listed.
const std::set<std::string> kImageKeys = {"picture", "frame", "color", "preserveAspect"};
const std::set<std::string> kTextKeys = {"text", "font", "size", "color", "lineSpacing", "align",
                                         "valign", "wrap", "bold"};
const std::set<std::string> kButtonKeys = {"op", "ops", "interactable"};
const std::set<std::string> kSliderKeys = {"value", "min", "max", "op", "ops", "interactable"};
const std::set<std::string> kInputKeys = {"text", "limit", "multiline", "lines", "op", "ops", "interactable"};
const std::set<std::string> kAnimatorKeys = {"states", "play"};
const std::set<std::string> kAudioKeys = {"clip", "channel", "loop", "volume", "playOnStart"};
const std::set<std::string> kPanelKeys = {"close", "modal"};
const std::set<std::string> kScrollKeys = {"content"};
const std::set<std::string> kControllerKeys = {"type", "fields", "comment"};

bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

// What the loader keeps while building one scene or part.
struct SceneLoader::Context {
  Context(Game& g, std::vector<std::string>& e, std::string f, std::vector<std::unique_ptr<GameObject>>* r)
      : game(g), errors(e), file(std::move(f)), roots(r) {}
  Game& game;
  // Refers to the loader's own list: an entry added here is what makes build() or instantiate()
  // fail.
  std::vector<std::string>& errors;
  // The file being read now. buildList swaps it while inside an include, so work queued for later
  // has to take a copy.
  std::string file;
  // The roots absolute paths start from: the new scene's (while it is built)
  // or the live scene's (for a part).
  std::vector<std::unique_ptr<GameObject>>* roots = nullptr;
  bool building = true;  // a new scene, not a part in the live one
  Language language = Language::English;
  // A controller whose bind() waits until the whole tree stands, since a field may name an object
  // built after it. `fields` and `file` are copies, because the parsed part they come from is gone
  // by then.
  struct PendingController {
    GameObject* object;
    Controller* controller;
    json fields;
    std::string file;
  };
  std::vector<PendingController> controllers;
  // An operation to check at the end. `op` points into storage held for the widget, so that
  // storage must not grow or move before bindAndCheck has run. `trailing` is the kind of value the
  // widget adds after the written arguments, such as a slider's Float.
  struct PendingOp {
    GameObject* object;
    BoundOperation* op;
    std::optional<OpParam> trailing;
    std::string key;  // "button.op", for the message
    std::string file;
  };
  std::vector<PendingOp> ops;
  // The scene and the parts that are open now. A part is taken out once it is built, so using it
  // twice side by side is fine and only nesting it within itself is refused.
  std::set<std::string> includeStack;

  void error(const GameObject* o, const std::string& msg) { errors.push_back(where(file, o) + ": " + msg); }

  // While a scene is built its own roots come first and the persistent objects second. Ordinary
  // objects of the scene still running are not looked at, as they do not belong to the new one.
  GameObject* absolute(std::string_view path) const {
    if (auto* o = findPath(*roots, path)) return o;
    if (!building) return nullptr;
    return findPath(game.persistentRoots(), path);
  }
  // A part is attached to the live tree before it is bound, so the game's own lookup serves it.
  // The roots of a scene under construction are not yet in the game's lists and need absolute()
  // above.
  GameObject* resolve(const GameObject& from, std::string_view path) const {
    if (!building) return game.resolve(from, path);
    return resolvePath(from, path, [this](std::string_view p) { return absolute(p); });
  }

  // Searches depth first, through `roots` and then the persistent objects. Inactive objects count,
  // while a destroyed one is left out with everything below it. The lambda sits in a std::function
  // because it has to call itself by name.
  bool controllerExists(std::string_view type) const {
    std::function<bool(const GameObject&)> has = [&](const GameObject& o) {
      if (o.destroyed()) return false;
      for (const auto& c : o.controllers())
        if (c->typeName() == type) return true;
      for (const auto& ch : o.children())
        if (has(*ch)) return true;
      return false;
    };
    for (const auto& r : *roots)
      if (has(*r)) return true;
    for (const auto& r : game.persistentRoots())
      if (has(*r)) return true;
    return false;
  }
};

// What a Fields reads from while one controller binds. It only refers to the context and the
// queued JSON, which end with the load, so a controller must not keep its Fields after bind().
struct Fields::Impl {
  SceneLoader::Context& ctx;
  GameObject* object;
  std::string controllerType;
  const json& fields;
  // The file the controller was written in; ctx.file has moved on by the time of binding.
  std::string file;

  const json* get(std::string_view name) const {
    auto it = fields.find(std::string(name));
    return it == fields.end() ? nullptr : &*it;
  }
  void fail(std::string_view name, const std::string& msg) {
    ctx.errors.push_back(where(file, object) + ": controller " + controllerType + ", field '" + std::string(name) +
                         "': " + msg);
  }
  // A null result comes with an error already recorded. Nothing is thrown, so bind() runs on and
  // has to tolerate the null.
  GameObject* objectAt(std::string_view name, const json& v) {
    if (!v.is_string()) {
      fail(name, "expected an object path");
      return nullptr;
    }
    auto* o = ctx.resolve(*object, v.get<std::string>());
    if (!o) fail(name, "no object '" + v.get<std::string>() + "'");
    return o;
  }
  // An entry is a path with an optional selector after its last '#'. "Talk/face" gives the whole
  // picture (frame -1), "Talk/face#2" its third frame and "Talk/face#*" one sprite for each frame
  // in order. Nothing is appended when the picture or frame is missing, so the list can be shorter
  // than the entries given.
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
      // std::stoi throws for a selector that starts with no number and for one too large. Throwing
      // for an index past the last frame as well gives these cases the one message below.
      int f = std::stoi(sel);
      if (f < 0 || f >= pic->frameCount) throw std::out_of_range("frame");
      out.push_back(Sprite{pic, f});
    } catch (const std::exception&) {
      fail(name, "picture '" + path + "' has no frame " + sel);
    }
  }
};

Fields::Fields(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, because the unique_ptr's destructor needs the full type.
Fields::~Fields() = default;

bool Fields::has(std::string_view name) const { return impl_->get(name) != nullptr; }

// For a required field: absence is an error here, whereas optionalObject() lets it pass. Both
// report a path that leads nowhere.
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

// A path that is not found leaves a null in its place, so the other entries keep their positions;
// the recorded error stops the load in the end. An absent field is an empty list without an error.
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

// The scalar getters share one rule: an absent field quietly takes `def`, and a value of the wrong
// kind is reported and takes `def` too. bind() can then carry on, and further errors are found in
// the same load.
int Fields::getInt(std::string_view name, int def) {
  const json* v = impl_->get(name);
  if (!v) return def;
  if (!v->is_number_integer()) {
    impl_->fail(name, "expected an integer");
    return def;
  }
  return v->get<int>();
}

// A whole number such as 3 is accepted as well, since is_number is true for both kinds.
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
// Reads a whole list or nothing: the first entry of the wrong kind is reported once and the result
// is empty, so [1, "a", 3] read as integers gives no values, not two. An absent field is empty
// without an error.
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

// Takes the first sprite of the entry, so a "#*" selector gives frame 0. An absent field is an
// error here, while sprites() treats it as an empty list.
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

// The sound is looked up during the load, so a wrong path fails the scene and not the moment the
// sound is wanted.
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
    // A sound that was not found is kept as null, so that positions match the list in the file.
    out.push_back(std::move(c));
  }
  return out;
}

Language Fields::language() const { return impl_->ctx.language; }

// Lets a controller's bind() refuse a value by a rule of its own; this fails the load just as the
// errors found here do.
void Fields::error(std::string_view name, std::string_view message) { impl_->fail(name, std::string(message)); }

namespace {

// Reads one widget's block with its path in the file, reporting every key it
// does not know and every value of the wrong kind.
struct Block {
  SceneLoader::Context& ctx;
  GameObject& o;
  std::string path;  // "text", "image"
  json j;            // the block with the player's language merged in

  // The base values come first and the player's language is laid over them. With {"text": "Hi",
  // "size": 30, "ru": {"text": "Da"}} a Russian player gets "Da" at size 30 and an English one
  // "Hi" at 30. merge_patch goes into nested objects, replaces lists whole and removes a key given
  // as null, which brings back that key's default.
  Block(SceneLoader::Context& c, GameObject& obj, std::string p, const json& raw, const std::set<std::string>& keys)
      : ctx(c), o(obj), path(std::move(p)) {
    if (!raw.is_object()) {
      fail("", "must be an object, not " + describe(raw));
      // An empty object stands in for the bad block, so the reads that follow find nothing and
      // take their defaults.
      j = json::object();
      return;
    }
    checkKeys(raw, keys, "");
    j = raw;
    j.erase("ru");
    j.erase("en");
    for (const char* lang : {"en", "ru"}) {
      auto it = raw.find(lang);
      if (it == raw.end()) continue;
      if (!it->is_object()) {
        fail(lang, "must be an object");
        continue;
      }
      // The keys of both language blocks are checked whichever is in use, so a misspelt Russian
      // key shows up in an English run too. Values are only checked when read, and that happens
      // for the player's language alone.
      checkKeys(*it, keys, std::string(lang) + ".");
      const bool mine = (ctx.language == Language::Russian) == (std::string(lang) == "ru");
      if (mine) j.merge_patch(*it);
    }
  }
  void checkKeys(const json& b, const std::set<std::string>& keys, const std::string& prefix) {
    for (auto it = b.begin(); it != b.end(); ++it) {
      // Language blocks are accepted at the outer level only; a "ru" inside "en" is an unknown
      // key.
      const bool langBlock = prefix.empty() && (it.key() == "ru" || it.key() == "en");
      if (!keys.count(it.key()) && !langBlock) fail(prefix + it.key(), "unknown key");
    }
  }
  void fail(const std::string& key, const std::string& msg) {
    ctx.error(&o, path + (key.empty() ? "" : "." + key) + ": " + msg);
  }
  bool has(const char* k) const { return j.contains(k); }
  std::string str(const char* k, std::string def) {
    auto it = j.find(k);
    if (it == j.end()) return def;
    if (!it->is_string()) {
      fail(k, "expected a text, not " + describe(*it));
      return def;
    }
    return it->get<std::string>();
  }
  // A value of the wrong kind is reported once, not twice: str() then returns `def`, which the
  // callers choose from `allowed`, so the search succeeds.
  std::string oneOf(const char* k, std::string def, std::initializer_list<const char*> allowed) {
    std::string v = str(k, def);
    std::string list;
    for (const char* a : allowed) {
      if (v == a) return v;
      list += std::string(list.empty() ? "" : ", ") + a;
    }
    fail(k, "\"" + v + "\" is not one of " + list);
    return def;
  }
  float num(const char* k, float def) {
    auto it = j.find(k);
    if (it == j.end()) return def;
    if (!it->is_number()) {
      fail(k, "expected a number, not " + describe(*it));
      return def;
    }
    return it->get<float>();
  }
  int integer(const char* k, int def) {
    auto it = j.find(k);
    if (it == j.end()) return def;
    // Starts as the default; intOf writes to it only on success, so a refused number falls back to
    // `def`.
    int v = def;
    if (std::string problem = intOf(*it, v); !problem.empty()) fail(k, problem);
    return v;
  }
  bool flag(const char* k, bool def) {
    auto it = j.find(k);
    if (it == j.end()) return def;
    if (!it->is_boolean()) {
      fail(k, "expected true or false, not " + describe(*it));
      return def;
    }
    return it->get<bool>();
  }
  // Hex pairs are divided by 255 while list numbers are used as they stand, so "#ff0000" and [1,
  // 0, 0] are the same opaque red. A text that does not parse falls through to the error at the
  // end. On nullopt the callers leave the widget's own colour in place.
  std::optional<Color> color(const char* k) {
    auto it = j.find(k);
    if (it == j.end()) return std::nullopt;
    if (it->is_string())
      if (auto c = Color::parse(it->get<std::string>())) return c;
    if (it->is_array() && (it->size() == 3 || it->size() == 4)) {
      bool numbers = true;
      for (const auto& e : *it) numbers &= e.is_number();
      if (numbers)
        return Color{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                     it->size() == 4 ? (*it)[3].get<float>() : 1.0f};
    }
    fail(k, "expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)], not " + describe(*it));
    return std::nullopt;
  }
  // "op" and "ops": bound operations, checked once the whole file is built.
  void operations(std::vector<BoundOperation>& into, std::optional<OpParam> trailing) {
    // "op" goes ahead of the entries of "ops", as both are gathered here in that order. A text
    // that does not parse is reported under its own key, such as "ops[1]", and left out.
    std::vector<std::pair<std::string, std::string>> texts;  // key, text
    if (auto it = j.find("op"); it != j.end()) {
      if (it->is_string()) texts.emplace_back("op", it->get<std::string>());
      else fail("op", "expected an operation, not " + describe(*it));
    }
    if (auto it = j.find("ops"); it != j.end()) {
      if (!it->is_array()) fail("ops", "expected a list of operations");
      else
        for (size_t i = 0; i < it->size(); ++i) {
          if ((*it)[i].is_string()) texts.emplace_back("ops[" + std::to_string(i) + "]", (*it)[i].get<std::string>());
          else fail("ops[" + std::to_string(i) + "]", "expected an operation");
        }
    }
    into.reserve(texts.size());  // the pending checks point into it
    for (auto& [key, text] : texts) {
      std::string err;
      auto op = parseOperation(text, err);
      if (!op) {
        fail(key, err);
        continue;
      }
      into.push_back(std::move(*op));
    }
    // Addresses are taken only after the last push_back, when the vector has its final size.
    // `trailing` is the same for the whole list, because it depends on the widget and not on the
    // operation.
    for (auto& op : into) ctx.ops.push_back({&o, &op, trailing, path + ".op", ctx.file});
  }
};

// An absent key gives nullopt without an error, so the callers leave the object as it was.
std::optional<Vec2> vec2(SceneLoader::Context& ctx, GameObject& o, const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) return std::nullopt;
  if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
    return Vec2{(*it)[0].get<float>(), (*it)[1].get<float>()};
  ctx.error(&o, std::string(key) + ": expected [x, y], not " + describe(*it));
  return std::nullopt;
}

// The value of a part's parameter as its file writes it where a text is.
std::string textOf(const OpArg& a) {
  // A text goes in bare, without the quotes and backslashes literal() would add.
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  return literal(a);
}

json jsonOf(const OpArg& a) {
  return std::visit([](const auto& v) { return json(v); }, a);
}

// Replaces "$name" in a part's file by the values it is built with: a string
// that is exactly "$name" takes the value itself (a number stays a number);
// inside a longer string, the value's text; inside an operation, its literal.
struct Substitution {
  const PartArgs& args;
  // Names that had no value, repeated if used twice. The caller reports them, since it knows the
  // file and the object to blame.
  std::vector<std::string> unknown;

  // With n = 2, "page_$n.x" becomes "page_2.x". In an operation a text it's is written 'it\'s', so
  // it parses back to the same text. A name runs as far as letters, digits and underscores go, so
  // "$n_a" asks for "n_a", not "n". A '$' before anything but a letter or underscore is kept, and
  // inserted values are not searched again.
  std::string replaceIn(const std::string& s, bool operation) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] != '$' || i + 1 >= s.size() || !(std::isalpha(static_cast<unsigned char>(s[i + 1])) || s[i + 1] == '_')) {
        out += s[i];
        continue;
      }
      size_t e = i + 1;
      while (e < s.size() && isIdentChar(s[e])) ++e;
      const std::string name = s.substr(i + 1, e - i - 1);
      auto it = args.find(name);
      if (it == args.end()) {
        unknown.push_back(name);
        out += s.substr(i, e - i);
      } else {
        out += operation ? literal(it->second) : textOf(it->second);
      }
      // One short of the end of the name, because the loop's ++i follows.
      i = e - 1;
    }
    return out;
  }
  // `operation` is switched on by the way into "op" or "ops" and holds for everything below, list
  // entries included. Only values are replaced; the keys of an object stay as written.
  void walk(json& j, bool operation) {
    if (j.is_string()) {
      const std::string& s = j.get_ref<const std::string&>();
      if (s.find('$') == std::string::npos) return;
      // A whole-string match keeps its type, so "size": "$s" with s = 24 becomes the number 24
      // that integer() asks for. Operations are kept out, as there the value has to be written as
      // a literal. A name that is not found goes on to replaceIn, which also splits up cases like
      // "$a$b".
      if (!operation && s.size() > 1 && s[0] == '$') {
        auto it = args.find(std::string_view(s).substr(1));
        if (it != args.end()) {
          j = jsonOf(it->second);
          return;
        }
      }
      j = replaceIn(s, operation);
    } else if (j.is_array()) {
      for (auto& e : j) walk(e, operation);
    } else if (j.is_object()) {
      for (auto it = j.begin(); it != j.end(); ++it) walk(it.value(), operation || it.key() == "op" || it.key() == "ops");
    }
  }
};

// A part file's declared parameters merged with what its user gives.
bool partArgs(SceneLoader::Context& ctx, const GameObject* at, const std::string& part, const json& doc,
              const PartArgs& given, PartArgs& out) {
  // With params {"n": 1, "title": null} and a title of "A" given, `out` holds n = 1 and title =
  // "A"; without the title it fails, as null means required. A given name that the part does not
  // declare is an error too, which catches misspellings. The loops run on after a problem, so one
  // run reports them together.
  bool ok = true;
  json declared = doc.value("params", json::object());
  if (!declared.is_object()) {
    ctx.error(at, "part '" + part + "': 'params' must be an object of names and defaults (null: required)");
    return false;
  }
  for (auto it = declared.begin(); it != declared.end(); ++it) {
    if (auto g = given.find(it.key()); g != given.end()) out[it.key()] = g->second;
    else if (it->is_null()) {
      ctx.error(at, "part '" + part + "' needs '" + it.key() + "'");
      ok = false;
    } else if (it->is_number_integer()) out[it.key()] = it->get<std::int32_t>();
    else if (it->is_number()) out[it.key()] = it->get<float>();
    else if (it->is_boolean()) out[it.key()] = it->get<bool>();
    else if (it->is_string()) out[it.key()] = it->get<std::string>();
    else {
      ctx.error(at, "part '" + part + "': the default of '" + it.key() + "' must be a number, a text or true/false");
      ok = false;
    }
  }
  for (const auto& [k, v] : given)
    if (!declared.contains(k)) {
      ctx.error(at, "part '" + part + "' has no parameter '" + k + "'");
      ok = false;
    }
  return ok;
}

std::optional<json> readPart(SceneLoader::Context& ctx, const GameObject* at, const std::string& part) {
  auto text = ctx.game.resources().text("scenes/" + part);
  if (!text) {
    ctx.error(at, "no scene part '" + part + "'");
    return std::nullopt;
  }
  // Exceptions are turned off for this parse, so broken JSON comes back as a discarded value and
  // is reported below.
  json doc = json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    ctx.error(at, "scene part '" + part + "' is not a valid scene file (JSON with an 'objects' list)");
    return std::nullopt;
  }
  // An unknown key is recorded but the part is still returned, so errors inside its objects are
  // found in the same run.
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "objects" && it.key() != "params" && it.key() != "comment")
      ctx.error(at, "scene part '" + part + "': unknown key '" + it.key() + "'");
  return doc;
}

// Declared ahead because the builders call each other in a circle: buildObject, buildList,
// buildEntry and back again.
void buildObject(SceneLoader::Context& ctx, const json& j, GameObject& o);

void buildList(SceneLoader::Context& ctx, const json& list, GameObject* parent,
               std::vector<std::unique_ptr<GameObject>>* roots, bool top);

// Fills an object that buildEntry has already placed in the tree. Most errors are noted while
// building goes on with defaults, so one run finds many of them. The image has to come before
// "size", which may be derived from it, and children come after the object's own controllers,
// which are therefore queued ahead of theirs.
void buildObject(SceneLoader::Context& ctx, const json& j, GameObject& o) {
  Resources& res = ctx.game.resources();
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!objectKeys().count(it.key())) ctx.error(&o, "unknown key '" + it.key() + "'");
  auto readBool = [&](const char* k, bool def) {
    auto it = j.find(k);
    if (it == j.end()) return def;
    if (!it->is_boolean()) {
      ctx.error(&o, std::string(k) + ": expected true or false, not " + describe(*it));
      return def;
    }
    return it->get<bool>();
  };
  if (auto it = j.find("tag"); it != j.end()) {
    if (it->is_string()) o.setTag(it->get<std::string>());
    else ctx.error(&o, "tag: expected a text");
  }
  o.setActive(readBool("active", true));
  if (auto v = vec2(ctx, o, j, "pos")) o.setLocalPosition(*v);
  if (auto v = vec2(ctx, o, j, "scale")) o.setLocalScale(*v);
  if (readBool("mirror", false)) o.setRotationY(180);
  if (auto it = j.find("sortOrder"); it != j.end()) {
    int v = 0;
    if (std::string problem = intOf(*it, v); !problem.empty()) ctx.error(&o, "sortOrder: " + problem);
    else o.setSortOrder(v);
  }

  if (j.contains("image")) {
    Block b(ctx, o, "image", j["image"], kImageKeys);
    Image& img = o.addImage();
    if (b.has("picture")) {
      std::string path = b.str("picture", "");
      // -1 stands for the whole picture; lower numbers are refused together with those past the
      // last frame.
      const int frame = b.integer("frame", -1);
      auto pic = res.picture(path);
      if (!pic) b.fail("picture", "no picture '" + path + "'");
      else if (frame >= pic->frameCount || frame < -1) b.fail("frame", "'" + path + "' has no frame " + std::to_string(frame));
      else img.sprite = Sprite{pic, frame};
    } else if (b.has("frame")) {
      b.fail("frame", "a frame needs a picture");
    }
    if (auto c = b.color("color")) img.color = *c;
    img.preserveAspect = b.flag("preserveAspect", false);
  }
  // Without a usable "size" the object takes that of its sprite. A picture of 200 x 100 in frames
  // of 50 x 100 gives 50 x 100 when a frame is chosen and 200 x 100 when none is.
  if (auto v = vec2(ctx, o, j, "size")) {
    o.setSize(*v);
  } else if (o.image() && o.image()->sprite) {
    const Picture& p = *o.image()->sprite.picture;
    o.setSize(o.image()->sprite.frame >= 0 ? Vec2{p.frameWidth, p.frameHeight} : Vec2{p.width, p.height});
  }

  if (j.contains("text")) {
    Block b(ctx, o, "text", j["text"], kTextKeys);
    Text& tx = o.addText();
    tx.setText(b.str("text", ""));
    tx.font = b.oneOf("font", "basic", {"basic", "second"}) == "second" ? Font::Second : Font::Basic;
    tx.size = b.integer("size", tx.size);
    if (tx.size <= 0) b.fail("size", "must be above 0");
    if (auto c = b.color("color")) tx.color = *c;
    tx.lineSpacing = b.num("lineSpacing", 1.0f);
    const std::string align = b.oneOf("align", "center", {"left", "center", "right"});
    tx.halign = align == "left" ? HAlign::Left : align == "right" ? HAlign::Right : HAlign::Center;
    const std::string valign = b.oneOf("valign", "middle", {"top", "middle", "bottom"});
    tx.valign = valign == "top" ? VAlign::Top : valign == "bottom" ? VAlign::Bottom : VAlign::Middle;
    tx.wrap = b.flag("wrap", true);
    tx.bold = b.flag("bold", false);
  }

  // Plain pointers for the callbacks below. The callbacks are stored in this object's own widgets,
  // so `self` is the object that holds them.
  Game* game = &ctx.game;
  GameObject* self = &o;
  if (j.contains("button")) {
    Block b(ctx, o, "button", j["button"], kButtonKeys);
    Button& btn = o.addButton();
    btn.interactable = b.flag("interactable", true);
    // A button adds no value of its own, so the arguments have to be complete as written.
    b.operations(btn.operations, std::nullopt);
  }
  if (j.contains("slider")) {
    Block b(ctx, o, "slider", j["slider"], kSliderKeys);
    Slider& sl = o.addSlider();
    sl.minValue = b.num("min", 0.0f);
    sl.maxValue = b.num("max", 1.0f);
    // Without a value the slider starts at its minimum: with min 2 and max 8 it stands at 2.
    sl.value = b.num("value", sl.minValue);
    sl.interactable = b.flag("interactable", true);
    // Held on the heap and shared with the callback, which keeps the list alive after this block
    // ends. The pending checks point into it, so it has to stay at one address until they have
    // run.
    auto ops = std::make_shared<std::vector<BoundOperation>>();
    b.operations(*ops, OpParam::Float);
    // The slider's new value travels beside the written arguments: "Shop.setVolume('bgm')" at 0.5
    // is run with 'bgm' and 0.5 after it.
    sl.onChange.push_back([game, self, ops](float v) {
      const OpArg value = v;
      for (const auto& op : *ops) game->runOperation(*self, op, &value);
    });
  }
  if (j.contains("input")) {
    Block b(ctx, o, "input", j["input"], kInputKeys);
    TextInput& ti = o.addInput();
    ti.characterLimit = b.integer("limit", 0);
    ti.multiline = b.flag("multiline", false);
    ti.lineLimit = b.integer("lines", 0);
    if (ti.lineLimit > 1 && !ti.multiline) b.fail("lines", "a field of several lines needs \"multiline\": true");
    // The starting text is set before the callback is added, so it cannot set off the bound
    // operations.
    ti.setText(b.str("text", ""));
    ti.interactable = b.flag("interactable", true);
    auto ops = std::make_shared<std::vector<BoundOperation>>();
    b.operations(*ops, OpParam::Text);
    ti.onEndEdit.push_back([game, self, ops](const std::string& text) {
      const OpArg value = text;
      for (const auto& op : *ops) game->runOperation(*self, op, &value);
    });
  }
  if (j.contains("animator")) {
    Block b(ctx, o, "animator", j["animator"], kAnimatorKeys);
    Animator& an = o.addAnimator();
    if (b.has("states")) {
      const json& states = b.j["states"];
      if (!states.is_object()) b.fail("states", "expected an object of state names and clips");
      else
        for (auto it = states.begin(); it != states.end(); ++it) {
          if (!it.value().is_string()) {
            b.fail("states." + it.key(), "expected a clip path");
            continue;
          }
          std::string path = it.value().get<std::string>();
          auto clip = res.anim(path);
          if (!clip) {
            // hasAnim tells a clip that exists but cannot be used from a path with nothing behind
            // it, so the message sends the reader to the right mistake.
            b.fail("states." + it.key(),
                   res.hasAnim(path) ? "clip '" + path + "' is not a valid clip (a bad frame or picture)"
                                     : "no clip '" + path + "'");
            continue;
          }
          an.states[it.key()] = clip;
        }
    }
    if (b.has("play")) {
      std::string state = b.str("play", "");
      if (!an.play(state)) b.fail("play", "the animator has no state '" + state + "'");
      else an.applyFrame(o);
    }
    if (!o.image()) o.addImage();
  }
  if (j.contains("audio")) {
    Block b(ctx, o, "audio", j["audio"], kAudioKeys);
    AudioSource& as = o.addAudio();
    if (b.has("clip")) {
      std::string path = b.str("clip", "");
      as.clip = res.audio(path);
      if (!as.clip) b.fail("clip", "no sound '" + path + "'");
    }
    const std::string ch = b.oneOf("channel", "effects", {"music", "ambience", "effects"});
    as.channel = ch == "music" ? AudioChannel::Music : ch == "ambience" ? AudioChannel::Ambience : AudioChannel::Effects;
    as.loop = b.flag("loop", false);
    as.volume = b.num("volume", 1.0f);
    as.playOnStart = b.flag("playOnStart", false);
  }
  if (readBool("draggable", false)) o.addDraggable();
  o.setBlocksTouch(readBool("blocksTouch", false));
  if (j.contains("panel")) {
    Block b(ctx, o, "panel", j["panel"], kPanelKeys);
    Panel& p = o.addPanel();
    p.modal = b.flag("modal", true);
    if (b.has("close")) {
      std::vector<BoundOperation> close;
      std::string text = b.str("close", "");
      std::string err;
      if (auto op = parseOperation(text, err)) p.close = std::move(*op);
      else b.fail("close", err);
      // Points into the panel's own optional, so `p.close` must not be reset before the checks
      // have run.
      if (p.close) ctx.ops.push_back({&o, &*p.close, std::nullopt, "panel.close", ctx.file});
    }
  }
  if (j.contains("scroll")) {
    Block b(ctx, o, "scroll", j["scroll"], kScrollKeys);
    // The content path is stored as text only; the loader does not look the object up.
    o.addScroll().content = b.str("content", "");
  }

  if (auto it = j.find("controllers"); it != j.end()) {
    if (!it->is_array()) ctx.error(&o, "controllers: expected a list");
    else
      for (size_t i = 0; i < it->size(); ++i) {
        const json& c = (*it)[i];
        const std::string at = "controllers[" + std::to_string(i) + "]";
        if (!c.is_object()) {
          ctx.error(&o, at + ": expected an object with 'type' and 'fields'");
          continue;
        }
        for (auto k = c.begin(); k != c.end(); ++k)
          if (!kControllerKeys.count(k.key())) ctx.error(&o, at + "." + k.key() + ": unknown key");
        std::string type = c.value("type", "");
        const auto* entry = ControllerRegistry::instance().find(type);
        if (!entry) {
          ctx.error(&o, "unknown controller '" + type + "'");
          continue;
        }
        auto made = entry->make();
        // Operations are matched by this name: controllerExists() compares it with the controller
        // part of each binding.
        made->setTypeName(type);
        Controller& added = o.addController(std::move(made));
        ctx.controllers.push_back({&o, &added, c.value("fields", json::object()), ctx.file});
      }
  }
  if (j.contains("children")) buildList(ctx, j["children"], &o, nullptr, false);
}

// Builds `j` (one object of a list) under `parent` or into `roots`.
GameObject* buildEntry(SceneLoader::Context& ctx, const json& j, GameObject* parent,
                       std::vector<std::unique_ptr<GameObject>>* roots, bool top, const std::string* rename) {
  // `rename` overrides the name in the file, which lets instantiate() build one part several times
  // under the same parent. The refused names would be mistaken for steps of a path.
  std::string name = rename ? *rename : (j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "");
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
    ctx.error(parent, "an object needs a name without '/'");
    return nullptr;
  }
  // Only roots can persist, because activate() decides root by root which list takes an object
  // with everything below it.
  const bool persistent = j.value("persistent", false);
  if (persistent && !top) {
    ctx.error(parent, "'" + name + "' is persistent but not a root object");
    return nullptr;
  }
  if (persistent) {
    // The tag is what identifies a persistent object from scene to scene. It defaults to the name
    // and may not differ from it.
    std::string tag = j.value("tag", name);
    if (tag != name) {
      ctx.error(parent, "persistent object '" + name + "' must carry its own name as tag");
      return nullptr;
    }
    // One instance per tag: a copy in a later scene is never created.
    for (const auto& r : ctx.game.persistentRoots())
      if (!r->destroyed() && r->tag() == tag) return nullptr;
    // This second look covers the scene being built, where two includes may bring in the same
    // object. Null is no error here: the entry is skipped with its children, and absolute paths to
    // it find the instance that was kept.
    for (const auto& r : *roots)
      if (r->persistent() && r->tag() == tag) return nullptr;
  }
  auto obj = std::make_unique<GameObject>(name, &ctx.game);
  // Stays valid after the move below, since only the owning unique_ptr changes hands and not the
  // object.
  GameObject* raw = obj.get();
  if (top) {
    // A duplicate name is recorded as an error, yet the object is still built, so that mistakes
    // inside it are reported in the same run. Children are treated alike below.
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
  return raw;
}

// Entries go under `parent`, or into `roots` when `top` is set. An include puts the part's objects
// straight into this list, with no object of its own around them, and passes `top` on, so a part
// included at the root may hold persistent objects.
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
      for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "include" && it.key() != "with" && it.key() != "comment")
          ctx.error(parent, "include: unknown key '" + it.key() + "'");
      if (!j["include"].is_string()) {
        ctx.error(parent, "include: expected the path of a part");
        continue;
      }
      std::string inc = j["include"].get<std::string>();
      // If part a includes b and b includes a, the second a is found here and refused; without
      // this the recursion would not end.
      if (ctx.includeStack.count(inc)) {
        ctx.error(parent, "include '" + inc + "' includes itself");
        continue;
      }
      auto part = readPart(ctx, parent, inc);
      if (!part) continue;
      PartArgs given, args;
      if (auto w = j.find("with"); w != j.end()) {
        if (!w->is_object()) ctx.error(parent, "include '" + inc + "': 'with' must be an object");
        else
          for (auto it = w->begin(); it != w->end(); ++it) {
            // Integers are asked for first, since is_number is true for them as well and would
            // turn 2 into the float 2.0.
            if (it->is_number_integer()) given[it.key()] = it->get<std::int32_t>();
            else if (it->is_number()) given[it.key()] = it->get<float>();
            else if (it->is_boolean()) given[it.key()] = it->get<bool>();
            else if (it->is_string()) given[it.key()] = it->get<std::string>();
            else ctx.error(parent, "include '" + inc + "': '" + it.key() + "' must be a number, a text or true/false");
          }
      }
      if (!partArgs(ctx, parent, inc, *part, given, args)) continue;
      // The walk covers nested includes too, so a part can hand its own parameters on through
      // "with", or use one in the path of an "include".
      json objects = (*part)["objects"];
      Substitution sub{args, {}};
      sub.walk(objects, false);
      std::string outerFile = ctx.file;
      // From here on, errors and queued work carry the part's file. It is set before the unknown
      // names are reported, as those stand in the part, and put back below for the rest of the
      // outer list.
      ctx.file = "scenes/" + inc + ".json";
      for (const auto& u : sub.unknown) ctx.error(parent, "'$" + u + "' is no parameter of this part");
      ctx.includeStack.insert(inc);
      buildList(ctx, objects, parent, roots, top);
      ctx.includeStack.erase(inc);
      ctx.file = outerFile;
      continue;
    }
    buildEntry(ctx, j, parent, roots, top, nullptr);
  }
}

// Binds the controllers and checks the operations of what was built.
void bindAndCheck(SceneLoader::Context& ctx) {
  // Controllers are bound in the order they were built, a parent's ahead of its children's, and
  // before their awake(). A bind() can therefore look up objects but cannot count on the
  // controllers of a later one being bound.
  for (auto& pc : ctx.controllers) {
    if (!pc.fields.is_object()) {
      ctx.errors.push_back(where(pc.file, pc.object) + ": controller " + pc.controller->typeName() +
                           ": 'fields' must be an object");
      continue;
    }
    Fields fields(std::make_unique<Fields::Impl>(
        Fields::Impl{ctx, pc.object, pc.controller->typeName(), pc.fields, pc.file}));
    pc.controller->bind(fields);
  }
  for (const auto& op : ctx.ops) {
    // The registry is asked first, about the operation and its arguments with the trailing one.
    // Only if it has no complaint does the scene have to hold a controller of that type, so an
    // operation yields at most one message here.
    std::string problem = ControllerRegistry::instance().check(*op.op, op.trailing);
    if (problem.empty() && !ctx.controllerExists(op.op->controller))
      problem = "operation '" + op.op->text() + "': no " + op.op->controller + " in this scene";
    if (!problem.empty()) ctx.errors.push_back(where(op.file, op.object) + ": " + op.key + ": " + problem);
  }
}

// Goes through the tree parent first, after the awake() calls, so an object that one of them
// switched off stays silent. An object under an inactive parent is passed over as well.
void autoplay(GameObject& o) {
  if (o.audio() && o.audio()->playOnStart && o.activeInHierarchy()) o.audio()->play(o);
  for (size_t i = 0; i < o.children().size(); ++i) autoplay(*o.children()[i]);
}

}  // namespace

// Wakes an object's controllers in their order and then its children, so a child's awake() finds
// its parent's already done. A controller destroyed by an earlier awake() is passed over, and
// awoken_ is already true while awake() runs.
void SceneLoader::wake(GameObject& o) {
  for (auto& c : o.controllers()) {
    if (c->destroyed_) continue;
    c->awoken_ = true;
    o.game().guarded(*c, "awake", [&c] { c->awake(); });
  }
  for (size_t i = 0; i < o.children().size(); ++i) wake(*o.children()[i]);
}

SceneLoader::SceneLoader(Game& game) : game_(game) {}
SceneLoader::~SceneLoader() = default;

// The new roots stay in `built` until activate() takes them, so a failed load drops them without
// having woken one.
std::optional<SceneLoader::Built> SceneLoader::build(std::string_view sceneName) {
  Built built;
  Context ctx{game_, errors_, "scenes/" + std::string(sceneName) + ".json", &built.roots};
  ctx.language = game_.language();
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
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "objects" && it.key() != "comment") errors_.push_back(ctx.file + ": unknown key '" + it.key() + "'");
  try {
    // The scene's own name goes in first, so that neither it nor a part of it can include the
    // scene again.
    ctx.includeStack.insert(std::string(sceneName));
    buildList(ctx, doc["objects"], nullptr, &built.roots, true);
    bindAndCheck(ctx);
  } catch (const std::exception& e) {
    // json's value() throws when a key holds the wrong kind, such as "persistent": 1, and that
    // ends the build at once. The message then names the part being read, because ctx.file is not
    // put back on the way out.
    errors_.push_back(ctx.file + ": " + e.what());
  }
  // Looked at only now, so that one load reports as many errors as it can and returns either a
  // complete scene or none.
  if (!errors_.empty()) return std::nullopt;
  return built;
}

void SceneLoader::activate(Built built, std::vector<std::unique_ptr<GameObject>>& sceneRoots,
                           std::vector<std::unique_ptr<GameObject>>& persistentRoots) {
  // Keeps the file's order, which is lost when the roots are moved into two lists. The roots are
  // in those lists before the first awake(), so a controller can reach one further down the file,
  // and the awake() calls are over before the first sound starts. Roots that an awake() destroyed
  // are skipped.
  std::vector<GameObject*> order;
  for (auto& r : built.roots) {
    order.push_back(r.get());
    if (r->persistent()) persistentRoots.push_back(std::move(r));
    else sceneRoots.push_back(std::move(r));
  }
  for (auto* r : order)
    if (!r->destroyed()) wake(*r);
  for (auto* r : order)
    if (!r->destroyed()) autoplay(*r);
}

// Does for one part what build() and activate() do for a scene, in a single call. `parent` owns
// the result; null means failure, with the reasons in errors_.
GameObject* SceneLoader::instantiate(std::string_view partName, GameObject& parent, std::string name,
                                     const PartArgs& given) {
  const std::string part(partName);
  // Absolute paths in the part name the live scene's objects.
  auto& live = const_cast<std::vector<std::unique_ptr<GameObject>>&>(game_.sceneRoots());
  Context ctx{game_, errors_, "scenes/" + part + ".json", &live};
  // Sends resolve() through the game, as this object joins a scene that already runs.
  ctx.building = false;
  ctx.language = game_.language();
  ctx.includeStack.insert(part);
  auto doc = readPart(ctx, &parent, part);
  if (!doc) return nullptr;
  PartArgs args;
  if (!partArgs(ctx, &parent, part, *doc, given, args)) return nullptr;
  json objects = (*doc)["objects"];
  // There is one `name` and one pointer to return, so the part must have one root. It cannot be an
  // include, because buildEntry takes a plain object and does not expand one; includes among its
  // children still work.
  if (objects.size() != 1 || !objects[0].is_object() || objects[0].contains("include")) {
    ctx.error(&parent, "part '" + part + "' must have exactly one root object to be built at run time");
    return nullptr;
  }
  Substitution sub{args, {}};
  sub.walk(objects, false);
  for (const auto& u : sub.unknown) ctx.error(&parent, "'$" + u + "' is no parameter of this part");
  if (objects[0].value("persistent", false)) ctx.error(&parent, "a part built at run time cannot be persistent");
  if (parent.child(name)) ctx.error(&parent, "already has a child named '" + name + "'");
  // What can be known from the file, the arguments and the parent is settled here, before the live
  // tree is changed.
  if (!errors_.empty()) return nullptr;
  GameObject* made = nullptr;
  try {
    made = buildEntry(ctx, objects[0], &parent, nullptr, false, &name);
    // Comes after buildEntry has attached the object, so its fields can lead from it into the live
    // scene, and its operations can name controllers the part itself brings.
    if (made) bindAndCheck(ctx);
  } catch (const std::exception& e) {
    errors_.push_back(ctx.file + ": " + e.what());
  }
  if (!errors_.empty() || !made) {
    if (made) {
      // Never woken, so nothing of it ran: it can go at once.
      made->markDestroyedRecursive();
      parent.detachChild(made);
    }
    return nullptr;
  }
  // The same two passes as for a scene: the whole part is awake before its sounds start.
  wake(*made);
  autoplay(*made);
  return made;
}

}  // namespace ll
