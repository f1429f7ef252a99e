#pragma once
// The one persistent key-value store that holds all game state.
//
// Every value lives in memory; reads never touch the disk. save() hands the
// keys changed since the last save to the backend as one batch, so a save with
// nothing changed costs nothing and a crash loses at most the unsaved sets.
//
// A read with a type other than the stored one returns the caller's default:
// the game always reads a key with the type it was written with, so a
// mismatch means a wrong default was passed, and the default is the only
// answer that cannot corrupt the caller's arithmetic.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/store/StoreMessages.h"
#include "platform/store/StoreKey.h"

namespace ll {

using StoreValue = std::variant<std::int32_t, float, std::string>;

// Where the values go when saved. Implementations: SqliteStoreBackend (the
// game's file) and MemoryStoreBackend (tests, and the fallback when no file
// can be opened).
class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  // Every stored key, read once when the store opens.
  virtual std::map<std::string, StoreValue, std::less<>> loadAll() = 0;
  // Writes these keys atomically: all of them or none. Returns nothing on
  // success, else what went wrong, for the player.
  virtual std::optional<StoreMessage> write(const std::vector<std::pair<std::string, StoreValue>>& changes) = 0;
  // What the player should know about the file found at open (a damaged file
  // moved aside, the last good copy used): to be shown once.
  virtual std::vector<StoreMessage> openNotices() { return {}; }
  // Called every frame; keeps the backend's promises that depend on time
  // (syncing what was saved a while ago). Must be cheap when there is nothing to do.
  virtual void maintain() {}
};

class SettingsStore {
 public:
  explicit SettingsStore(std::unique_ptr<StoreBackend> backend);
  SettingsStore();  // in memory only
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  std::int32_t getInt(std::string_view key, std::int32_t def = 0) const;
  float getFloat(std::string_view key, float def = 0.0f) const;
  std::string getString(std::string_view key, std::string_view def = {}) const;

  void setInt(std::string_view key, std::int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  // The same through typed keys that carry their defaults (StoreKey.h).
  std::int32_t get(const IntKey& k) const { return getInt(k.name, k.def); }
  float get(const FloatKey& k) const { return getFloat(k.name, k.def); }
  std::string get(const StringKey& k) const { return getString(k.name, k.def); }
  void set(const IntKey& k, std::int32_t v) { setInt(k.name, v); }
  void set(const FloatKey& k, float v) { setFloat(k.name, v); }
  void set(const StringKey& k, std::string_view v) { setString(k.name, v); }

  // Makes every set so far durable. Returns true on success. On failure the
  // changes stay pending (a later save retries them), what was saved before
  // stays intact, and lastError() says why in the player's words.
  bool save();
  const std::string& lastError() const { return lastError_; }
  bool hasUnsavedChanges() const { return !dirty_.empty(); }
  // Once a frame: lets the backend sync saves that have waited long enough.
  void maintain() { backend_->maintain(); }

  // Not for game logic (which never enumerates): the script dump and tests.
  const std::map<std::string, StoreValue, std::less<>>& all() const { return values_; }
  // Notices from opening the backend, taken once by whoever shows them, in
  // the language the store now holds.
  std::vector<std::string> takeNotices();
  Language language() const { return languageFromKey(getInt(kLanguageKey)); }

 private:
  void set(std::string_view key, StoreValue value);

  std::unique_ptr<StoreBackend> backend_;
  std::map<std::string, StoreValue, std::less<>> values_;
  std::set<std::string, std::less<>> dirty_;
  std::vector<StoreMessage> notices_;
  std::string lastError_;
};

}  // namespace ll
