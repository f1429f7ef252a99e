/*
 * Serves reads from a map filled once at construction, and tracks by name the keys whose values
 * changed. The typed setters all go through the private set(), which updates the map and marks the
 * key; save() then looks up the current values of the marked keys and passes them to the backend.
 */
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {
// Reports success for a write it discards, so save() on a default-built store returns true and
// clears the pending keys.
class NullBackend final : public StoreBackend {
 public:
  std::map<std::string, StoreValue, std::less<>> loadAll() override { return {}; }
  std::optional<StoreMessage> write(const std::vector<std::pair<std::string, StoreValue>>&) override {
    return std::nullopt;
  }
};
}  // namespace

SettingsStore::SettingsStore() : SettingsStore(std::make_unique<NullBackend>()) {}

SettingsStore::SettingsStore(std::unique_ptr<StoreBackend> backend) : backend_(std::move(backend)) {
  // Must be called only once: SqliteStoreBackend moves its values out here.
  values_ = backend_->loadAll();
  notices_ = backend_->openNotices();
}

SettingsStore::~SettingsStore() = default;

std::int32_t SettingsStore::getInt(std::string_view key, std::int32_t def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
  return def;
}

float SettingsStore::getFloat(std::string_view key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return def;
}

std::string SettingsStore::getString(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(def);
}

void SettingsStore::set(std::string_view key, StoreValue value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    // A different type counts as a change, so int 1 over float 1.0 is stored. NaN never equals
    // itself and is marked again at each set.
    if (it->second == value) return;  // an unchanged value need not be written again
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  dirty_.emplace(key);
}

void SettingsStore::setInt(std::string_view key, std::int32_t value) { set(key, value); }
void SettingsStore::setFloat(std::string_view key, float value) { set(key, value); }
void SettingsStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

bool SettingsStore::save() {
  if (dirty_.empty()) return true;
  std::vector<std::pair<std::string, StoreValue>> changes;
  changes.reserve(dirty_.size());
  // The lookup cannot miss, as set() stores before it marks and nothing erases. Setting 1, then 2,
  // sends one pair holding 2.
  for (const auto& key : dirty_) changes.emplace_back(key, values_.find(key)->second);
  if (auto error = backend_->write(changes)) {
    lastError_ = wordStoreMessage(*error, language());
    return false;
  }
  lastError_.clear();
  dirty_.clear();
  return true;
}

std::vector<std::string> SettingsStore::takeNotices() {
  std::vector<std::string> worded;
  // The exchange empties notices_ first, so a second call returns nothing.
  for (const auto& n : std::exchange(notices_, {})) worded.push_back(wordStoreMessage(n, language()));
  return worded;
}

}  // namespace ll
