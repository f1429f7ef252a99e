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

std::optional<Duration> parseDuration(std::string_view s) {
  if (s.empty()) return std::nullopt;
  Duration total{};
  size_t i = 0;
  while (i < s.size()) {
    size_t start = i;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.')) ++i;
    if (i == start || i >= s.size()) return std::nullopt;
    double v;
    try {
      v = std::stod(std::string(s.substr(start, i - start)));
    } catch (...) {
      return std::nullopt;
    }
    double unit;
    switch (s[i]) {
      case 's': unit = 1; break;
      case 'm': unit = 60; break;
      case 'h': unit = 3600; break;
      case 'd': unit = 86400; break;
      default: return std::nullopt;
    }
    ++i;
    // Past what the clock's 64 bits of nanoseconds hold there is no duration.
    const double secs = v * unit;
    if (!(secs < double(std::chrono::duration_cast<std::chrono::seconds>(Duration::max()).count())))
      return std::nullopt;
    Duration::rep sum;
    const auto part = std::chrono::duration_cast<Duration>(std::chrono::duration<double>(secs));
    if (__builtin_add_overflow(total.count(), part.count(), &sum)) return std::nullopt;
    total = Duration(sum);
  }
  return total;
}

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
  return std::make_unique<SettingsStore>(std::make_unique<MemoryStoreBackend>(disk_));
}

void HeadlessGame::editStore(const std::function<void(SettingsStore&)>& edit) {
  if (game_) {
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
  store_ = openStore();
  device_->quitRequested = false;
  Services s;
  s.store = store_.get();
  s.clock = &clock_;
  s.random = &random_;
  s.resources = resources_.get();
  s.device = device_.get();
  s.audio = &audio_;
  s.ads = &ads_;
  s.consent = &consent_;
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
  game_->shutdown();
  game_.reset();
  store_.reset();
}

void HeadlessGame::checkErrors() {
  if (!game_ || game_->errors().empty()) return;
  std::string msg = "the game reported:";
  for (const auto& e : game_->errors()) msg += "\n  " + e;
  game_->clearErrors();
  throw DriverError(msg);
}

void HeadlessGame::step() {
  game_->frame();
  checkErrors();
  if (device_->quitRequested) stop();  // the game closed itself
}

void HeadlessGame::frames(int n) {
  if (!game_) throw DriverError("the game is not running");
  for (int i = 0; i < n && game_; ++i) {  // the game may close itself meanwhile
    clock_.advance(std::chrono::duration_cast<Duration>(std::chrono::duration<double>(kFrameSeconds)));
    step();
  }
}

void HeadlessGame::advance(double seconds) {
  if (seconds < 0) throw DriverError("cannot advance by a negative time");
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
    if (top && top != &o)
      throw DriverError("'" + std::string(path) + "' is covered by '" + top->path() + "'");
  }
  game().input().touchWorld = o.worldPosition();
  game().tap(o);
  checkErrors();
  if (game_) step();
}

void HeadlessGame::tapOperation(std::string_view op) {
  GameObject* found = nullptr;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (found || !o.activeInHierarchy()) return;
    if (o.button() && o.button()->interactable)
      for (const auto& b : o.button()->operations)
        if (b == op) found = &o;
    for (const auto& c : o.children()) visit(*c);
  };
  for (GameObject* r : game().roots()) visit(*r);
  if (!found) throw DriverError("no shown, interactable button runs '" + std::string(op) + "'");
  tap(found->path());
}

void HeadlessGame::back() {
  game().input().backDown = true;
  step();
}

void HeadlessGame::type(std::string_view text) {
  GameObject* field = nullptr;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    if (o.input() && o.input()->interactable && (!field || o.input()->focused)) field = &o;
    for (const auto& c : o.children()) visit(*c);
  };
  for (GameObject* r : game().roots()) visit(*r);
  if (!field) throw DriverError("no text field is shown");
  TextInput& in = *field->input();
  in.setText(std::string(text));
  auto handlers = in.onEndEdit;
  for (auto& h : handlers) h(in.text);
  checkErrors();
  if (game_) step();
}

void HeadlessGame::drag(std::string_view path, Vec2 to) {
  GameObject& o = require(path);
  if (!o.activeInHierarchy() || !o.draggable() || !o.draggable()->enabled || !o.draggable()->handler)
    throw DriverError("'" + std::string(path) + "' cannot be dragged");
  Vec2 from = o.worldPosition();
  auto handler = o.draggable()->handler;
  handler({DragEvent::Begin, from});
  step();
  const int steps = 8;
  for (int i = 1; i <= steps && game_; ++i) {
    Vec2 p = from + (to - from) * (float(i) / steps);
    game().input().touchWorld = p;
    handler({DragEvent::Move, p});
    step();
  }
  if (game_) {
    handler({DragEvent::End, to});
    step();
  }
}

void HeadlessGame::closeGameFor(Duration away) {
  stop();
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

std::string HeadlessGame::dump() const {
  nlohmann::ordered_json j;
  j["scene"] = game_ ? game_->sceneName() : "";
  j["clock"] = moment::format(clock_.nowUtc());
  nlohmann::ordered_json keys = nlohmann::ordered_json::object();
  if (store_) {
    for (const auto& [k, v] : store_->all()) {
      nlohmann::ordered_json e;
      if (auto* i = std::get_if<std::int32_t>(&v)) e = {{"type", "int"}, {"value", *i}};
      else if (auto* f = std::get_if<float>(&v)) e = {{"type", "float"}, {"value", *f}};
      else e = {{"type", "string"}, {"value", std::get<std::string>(v)}};
      keys[k] = e;
    }
  }
  j["store"] = keys;
  nlohmann::ordered_json texts = nlohmann::ordered_json::array();
  if (game_)
    for (const auto& [p, t] : shownTexts()) texts.push_back({{"path", p}, {"text", t}});
  j["texts"] = texts;
  return j.dump(2);
}

}  // namespace ll
