/*
 * Sets up a new save and keeps the currency balances, each stored under a key that starts with the
 * random code of that save. The code is part of the key, so ensureSaveInitialised has to run
 * before a currency is read or paid; an amount stored earlier would lie under the bare suffix and
 * no longer be found.
 */
#include "_Script/SaveData.h"

#include <algorithm>
#include <limits>

#include "_Script/GameRules.h"
#include "platform/random/Random.h"
#include "platform/store/SettingsStore.h"

namespace ll {

void ensureSaveInitialised(SettingsStore& store, Random& random) {
  if (store.getInt("first") != 0) return;
  store.setInt("putrug", 1);
  std::string code;
  for (int i = 0; i < 16; ++i) code += "0123456789abcdef"[random.range(0, 16)];
  store.setString("code", code);
  for (const char* box : {"bookbox", "deskbox", "bedbox", "cabinetbox", "drawerbox", "iceboxbox", "gasrangebox"})
    store.setInt(box, 10);
  store.setInt("seedbox", -10);
  // Set last, so a set-up that stops early is done again from the top.
  store.setInt("first", 1);
}

namespace currency {
std::string key(const SettingsStore& store, const char* suffix) { return store.getString("code", "") + suffix; }
int get(const SettingsStore& store, const char* suffix) { return store.getInt(key(store, suffix), 0); }
void set(SettingsStore& store, const char* suffix, int value) { store.setInt(key(store, suffix), value); }
// The sum is made in 64 bits, so 2147483647 plus 1 becomes 2147483648 and is then cut back to
// 2147483647.
void add(SettingsStore& store, const char* suffix, std::int64_t amount) {
  set(store, suffix, clampAmount(std::int64_t(get(store, suffix)) + amount));
}
int clampAmount(std::int64_t value) {
  return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
bool limit(const GameRules& rules, SettingsStore& store, const char* suffix) {
  const CurrencyInfo* c = rules.currency(suffix);
  if (!c || get(store, suffix) <= c->limit) return false;
  set(store, suffix, c->limit);
  return true;
}
}  // namespace currency

}  // namespace ll
