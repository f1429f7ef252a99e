/*
 * Drives a whole Game from code, one frame at a time, as a player and a clock would. start opens
 * the store, wires the long-lived services into a new Game and runs a frame; stop destroys the
 * game and its store, while the clock, the memory disk and the consent answer live on to the next
 * start. Actions look an object up by path, check that a player could reach it, pass the event on
 * and then run a frame through step. That frame may close the game, so code after it must look at
 * game_ again.
 */
#include "platform/headless/HeadlessGame.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <functional>

namespace fs = std::filesystem;

namespace ll {

namespace {
TimePoint defaultStart() { return *moment::parseIso("2026-03-07T18:05:09Z"); }

fs::path makeTempDir() {
  std::string templ = (fs::temp_directory_path() / "little-loft-XXXXXX").string();
  if (!mkdtemp(templ.data())) throw DriverError("cannot create a temporary folder");
  return templ;
}
}  // namespace

// Fields are initialised in the order the class declares them, so options_ must stay declared
// before the clock and the random source that read it. No game runs until start.
HeadlessGame::HeadlessGame(HeadlessOptions options)
    : options_(std::move(options)),
      clock_(options_.start.value_or(defaultStart())),
      random_(options_.seed),
      disk_(std::make_shared<MemoryDisk>()) {
  clock_.setUtcOffset(options_.utcOffset);
  resources_ = std::make_unique<Resources>(options_.resourceRoots.empty() ? Resources::defaultRoots()
                                                                          : options_.resourceRoots);
  tempDir_ = makeTempDir();
  fs::path data = options_.dataDir.empty() ? tempDir_ / "data" : options_.dataDir;
  fs::create_directories(data);
  fs::create_directories(tempDir_ / "cache");
  device_ = std::make_unique<HeadlessDevice>(data, tempDir_ / "cache");
}

HeadlessGame::~HeadlessGame() {
  // An exception leaving a destructor would end the process, and the temporary folder still has to
  // go.
  try {
    if (game_) stop();
  } catch (...) {
  }
  std::error_code ec;
  fs::remove_all(tempDir_, ec);
}

SettingsStore& HeadlessGame::store() const {
  if (!store_) throw DriverError("the game is not running: use editStore to change its store");
  return *store_;
}

Game& HeadlessGame::game() const {
  if (!game_) throw DriverError("the game is not running");
  return *game_;
}

std::unique_ptr<SettingsStore> HeadlessGame::openStore() {
  if (options_.openStore) return options_.openStore(device_->dataDir());
  // Each backend gets the same disk_, which carries saved keys from one store object to the next.
  return std::make_unique<SettingsStore>(std::make_unique<MemoryStoreBackend>(disk_));
}

void HeadlessGame::editStore(const std::function<void(SettingsStore&)>& edit) {
  if (game_) {
    // Uses the live store, since a second one opened beside it would leave the running game with
    // the old values. If edit throws, the save is skipped.
    edit(*store_);
    store_->save();
    return;
  }
  auto s = openStore();
  edit(*s);
  s->save();
}

void HeadlessGame::start() {
  if (game_) throw DriverError("the game is already running");
  // Opened before the Game, which gets a raw pointer to it; stop lets them go in the opposite
  // order.
  store_ = openStore();
  // Left set by the last run, this would make the first step close the new game.
  device_->quitRequested = false;
  Services s;
  s.store = store_.get();
  s.clock = &clock_;
  s.random = &random_;
  s.resources = resources_.get();
  s.device = device_.get();
  s.audio = &audio_;
  // Each start is a new process to the ad network: nothing initialised,
  // nothing waiting; the consent answer is kept, as a device keeps it.
  callbacks_.clear();
  ads_.restart();
  consent_.restart();
  localAds_ = std::make_unique<LocalSponsorAds>(callbacks_);
  if (!localConsent_) localConsent_ = std::make_unique<LocalConsent>(callbacks_, device_->dataDir() / "ads-consent.txt");
  s.ads = options_.localAds ? static_cast<RewardedAds*>(localAds_.get()) : &ads_;
  s.consent = options_.localAds ? static_cast<Consent*>(localConsent_.get()) : &consent_;
  s.callbacks = &callbacks_;
  s.textLayout = options_.textLayout;
  game_ = std::make_unique<Game>(s);
  ++starts_;
  for (const auto& n : store_->takeNotices()) device_->showNotice(n);
  if (!game_->loadScene(options_.firstScene)) {
    std::string msg = "the first scene did not load:";
    for (const auto& e : game_->errors()) msg += "\n  " + e;
    game_.reset();
    throw DriverError(msg);
  }
  step();
}

void HeadlessGame::stop() {
  if (!game_) return;
  // The store is still open here, so shutdown can write to it.
  game_->shutdown();
  game_.reset();
  store_.reset();
}

void HeadlessGame::checkErrors() {
  if (!game_ || game_->errors().empty()) return;
  std::string msg = "the game reported:";
  for (const auto& e : game_->errors()) msg += "\n  " + e;
  // Cleared before the throw, so a caller that catches it does not get the same errors again at
  // the next frame.
  game_->clearErrors();
  throw DriverError(msg);
}

void HeadlessGame::step() {
  // Needs a running game. Errors are checked before the quit request, because stop destroys the
  // game that holds them.
  game_->frame();
  checkErrors();
  if (device_->quitRequested) stop();  // the game closed itself
}

void HeadlessGame::frames(int n) {
  if (!game_) throw DriverError("the game is not running");
  for (int i = 0; i < n && game_; ++i) {  // the game may close itself meanwhile
    // Time moves before the frame, so the frame sees the new time. The cast drops any fraction of
    // a clock tick.
    clock_.advance(std::chrono::duration_cast<Duration>(std::chrono::duration<double>(kFrameSeconds)));
    step();
  }
}

void HeadlessGame::advance(double seconds) {
  if (seconds < 0) throw DriverError("cannot advance by a negative time");
  // Rounds to whole frames: less than half a frame runs none, exactly half runs one. The count has
  // to fit an int.
  frames(int(std::lround(seconds * kFramesPerSecond)));
}

GameObject* HeadlessGame::object(std::string_view path) const { return game().find(path); }

GameObject& HeadlessGame::require(std::string_view path) const {
  auto* o = object(path);
  if (!o) throw DriverError("no object '" + std::string(path) + "' in scene " + game().sceneName());
  return *o;
}

void HeadlessGame::tap(std::string_view path) {
  GameObject& o = require(path);
  if (!o.button()) throw DriverError("'" + std::string(path) + "' is not a button");
  if (!o.activeInHierarchy()) throw DriverError("'" + std::string(path) + "' is not shown");
  if (!o.button()->interactable) throw DriverError("'" + std::string(path) + "' is not interactable");
  // Something drawn over the button takes the touch instead.
  if (o.halfExtent().x > 0) {
    GameObject* top = game().buttonAt(o.pixelPosition());
    // Null means the touch point shows no button, as when it is scrolled out of its box. A button
    // with no width skips this test, having no area to hit.
    if (top != &o) {
      if (top) throw DriverError("'" + std::string(path) + "' is covered by '" + top->path() + "'");
      throw DriverError("'" + std::string(path) + "' is outside the box that shows it");
    }
  }
  game().input().touchWorld = o.worldPosition();
  game().tap(o);
  checkErrors();
  if (game_) step();
}

std::string HeadlessGame::touch(std::string_view path) {
  GameObject& o = require(path);
  if (!o.activeInHierarchy()) throw DriverError("'" + std::string(path) + "' is not shown");
  const Vec2 at = o.pixelPosition();
  game().input().touchWorld = o.worldPosition();
  GameObject* top = game().buttonAt(at);
  // Copied before the tap, which may change the scene and destroy the object.
  std::string landed = top ? top->path() : std::string();
  if (top && top->button()) game().tap(*top);
  checkErrors();
  if (game_) step();
  return landed;
}

void HeadlessGame::tapOperation(std::string_view op) {
  std::string error;
  auto wanted = parseOperation(op, error);
  if (!wanted) throw DriverError(error);
  GameObject* found = nullptr;
  // Walks parents before children and keeps the first match. An object that is not active ends its
  // branch, and tap then makes its own checks, so a covered button still fails.
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (found || !o.activeInHierarchy()) return;
    if (o.button() && o.button()->interactable && game().insideClip(o, o.pixelPosition()))
      for (const auto& b : o.button()->operations)
        if (b == *wanted) found = &o;
    for (const auto& c : o.children()) visit(*c);
  };
  for (GameObject* r : game().roots()) visit(*r);
  if (!found) throw DriverError("no shown, interactable button runs '" + wanted->text() + "'");
  tap(found->path());
}

void HeadlessGame::back() {
  game().pressBack();
  step();
}

void HeadlessGame::type(std::string_view text) {
  GameObject* field = nullptr;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    // The first field found is taken, and a focused one replaces it: with A and B shown and B
    // focused, A gives way to B.
    if (o.input() && o.input()->interactable && (!field || o.input()->focused)) field = &o;
    for (const auto& c : o.children()) visit(*c);
  };
  for (GameObject* r : game().roots()) visit(*r);
  if (!field) throw DriverError("no text field is shown");
  field->input()->setText(fittedInput(*field, text));
  game().endEdit(*field);
  checkErrors();
  if (game_) step();
}

void HeadlessGame::drag(std::string_view path, Vec2 to) {
  GameObject& o = require(path);
  if (!o.activeInHierarchy() || !o.draggable() || !o.draggable()->enabled || !o.draggable()->handler)
    throw DriverError("'" + std::string(path) + "' cannot be dragged");
  // Frames run between the phases and may destroy the object, so it is looked up again each time;
  // once gone, the frames still run but no event is sent.
  ObjectRef ref(&o);
  Vec2 from = o.worldPosition();
  auto send = [&](DragEvent::Phase phase, Vec2 p) {
    if (!game_) return;
    if (GameObject* d = ref.get()) game().drag(*d, {phase, p});
    checkErrors();
    step();
  };
  send(DragEvent::Begin, from);
  const int steps = 8;
  // Each move has its own frame: from x 0 to 80 the points are 10, 20 and on to 80. With Begin and
  // End the drag takes ten frames.
  for (int i = 1; i <= steps; ++i) send(DragEvent::Move, from + (to - from) * (float(i) / steps));
  send(DragEvent::End, to);
}

void HeadlessGame::scroll(std::string_view path, float dy) {
  GameObject& o = require(path);
  if (!o.scroll()) throw DriverError("'" + std::string(path) + "' is not a scroll view");
  if (!o.activeInHierarchy()) throw DriverError("'" + std::string(path) + "' is not shown");
  game().scrollBy(o, dy);
  checkErrors();
  if (game_) step();
}

void HeadlessGame::closeGameFor(Duration away) {
  stop();
  // Moves while no game runs, so the new start meets the whole time as one jump.
  clock_.advance(away);
  start();
}

void HeadlessGame::setClockBack(Duration d) { clock_.advance(-d); }

std::string HeadlessGame::text(std::string_view path) const {
  GameObject& o = require(path);
  if (!o.text()) throw DriverError("'" + std::string(path) + "' shows no text");
  return o.text()->text();
}

bool HeadlessGame::visible(std::string_view path) const {
  auto* o = object(path);
  return o && o->activeInHierarchy();
}

std::string HeadlessGame::picture(std::string_view path) const {
  GameObject& o = require(path);
  return o.image() ? o.image()->sprite.name() : std::string();
}

std::string HeadlessGame::sceneName() const { return game().sceneName(); }

std::vector<std::pair<std::string, std::string>> HeadlessGame::shownTexts() const {
  std::vector<std::pair<std::string, std::string>> out;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    if (o.text() && !o.text()->text().empty()) out.emplace_back(o.path(), o.text()->text());
    if (o.input() && !o.input()->text.empty()) out.emplace_back(o.path(), o.input()->text);
    for (const auto& c : o.children()) visit(*c);
  };
  for (GameObject* r : game().roots()) visit(*r);
  return out;
}

namespace {
// Length of the valid UTF-8 sequence at s[i], or 0 (overlong forms,
// surrogates and code points past U+10FFFF are not valid).
size_t utf8SequenceAt(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return 1;
  size_t n;
  // Range of the second byte, narrowed after four lead bytes. For example ed a0 80 would be the
  // surrogate U+D800, and a0 is above 9f, so it gives 0.
  unsigned char lo = 0x80, hi = 0xbf;
  if (c >= 0xc2 && c <= 0xdf) n = 2;
  else if (c >= 0xe0 && c <= 0xef) {
    n = 3;
    if (c == 0xe0) lo = 0xa0;
    if (c == 0xed) hi = 0x9f;
  } else if (c >= 0xf0 && c <= 0xf4) {
    n = 4;
    if (c == 0xf0) lo = 0x90;
    if (c == 0xf4) hi = 0x8f;
  } else {
    return 0;
  }
  // A character cut off by the end is not valid; this also keeps the reads below in range.
  if (i + n > s.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (size_t k = 2; k < n; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xbf) return 0;
  return n;
}

// A stored string as JSON text. One that is not valid UTF-8 keeps every byte:
// a byte that is not part of a character becomes the four characters \xNN,
// and a backslash becomes two, so the original can be read back exactly.
std::string dumpText(std::string_view s, bool& escaped) {
  std::string out;
  bool valid = true;
  for (size_t i = 0; i < s.size() && valid;) {
    const size_t n = utf8SequenceAt(s, i);
    valid = n > 0;
    i += n;
  }
  // Returned as it is, with single backslashes, so a reader must look at escaped to know whether
  // to undo anything.
  if (valid) return std::string(s);
  escaped = true;
  static const char* hex = "0123456789abcdef";
  // The bytes 61 ff 5c become a\xff\\, where only the ff was not a character.
  for (size_t i = 0; i < s.size();) {
    const size_t n = utf8SequenceAt(s, i);
    if (n == 0) {
      const auto c = static_cast<unsigned char>(s[i++]);
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else if (s[i] == '\\') {
      out += "\\\\";
      ++i;
    } else {
      out.append(s.substr(i, n));
      i += n;
    }
  }
  return out;
}
}  // namespace

std::string HeadlessGame::dump() const {
  nlohmann::ordered_json j;
  bool ignored = false;
  j["scene"] = game_ ? dumpText(game_->sceneName(), ignored) : "";
  j["clock"] = moment::format(clock_.nowUtc());
  // An explicit object, since an empty store would otherwise come out as null.
  nlohmann::ordered_json keys = nlohmann::ordered_json::object();
  if (store_) {
    for (const auto& [k, v] : store_->all()) {
      nlohmann::ordered_json e;
      bool escaped = false;
      // Key and value share the flag, which dumpText only ever sets, so either one marks the
      // entry.
      const std::string key = dumpText(k, escaped);
      if (auto* i = std::get_if<std::int32_t>(&v)) e = {{"type", "int"}, {"value", *i}};
      else if (auto* f = std::get_if<float>(&v)) e = {{"type", "float"}, {"value", *f}};
      else e = {{"type", "string"}, {"value", dumpText(std::get<std::string>(v), escaped)}};
      if (escaped) e["escaped"] = true;
      keys[key] = e;
    }
  }
  j["store"] = keys;
  nlohmann::ordered_json texts = nlohmann::ordered_json::array();
  if (game_)
    for (const auto& [p, t] : shownTexts()) {
      bool escaped = false;
      nlohmann::ordered_json e = {{"path", dumpText(p, escaped)}, {"text", dumpText(t, escaped)}};
      if (escaped) e["escaped"] = true;
      texts.push_back(e);
    }
  j["texts"] = texts;
  // Everything is valid UTF-8 by now; replacing is only the last guard.
  return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace ll
