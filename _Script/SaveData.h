#pragma once
// The save code and the currency keys built on it.
#include <cstdint>
#include <string>

namespace ll {

class GameRules;
class SettingsStore;
class Random;

// The first-run set-up of the save: the save code (16 lowercase hex digits
// under "code"), the rug and the furniture boxes. Does nothing once "first"
// is set, so every controller that is about to touch a currency can call it
// first and nothing is ever paid to a key without the code.
void ensureSaveInitialised(SettingsStore& store, Random& random);

// Currency keys: the save code followed by the currency's suffix. Amounts
// are stored in 32 bits; arithmetic on them stops at either end instead of
// wrapping round.
namespace currency {
inline constexpr const char* kColdRain = "c";
inline constexpr const char* kHotRain = "h";
inline constexpr const char* kHeart = "ht";
inline constexpr const char* kDiamond = "dm";
inline constexpr const char* kClover = "cv";
inline constexpr const char* kSpade = "sd";
std::string key(const SettingsStore& store, const char* suffix);
int get(const SettingsStore& store, const char* suffix);
void set(SettingsStore& store, const char* suffix, int value);
void add(SettingsStore& store, const char* suffix, std::int64_t amount);
// The nearest amount a currency can hold.
int clampAmount(std::int64_t value);
// Brings a balance above its limit (Rules/currencies) down to the limit;
// true when it changed. The ticks call it; nothing limits at adding time but
// the currencies the table marks so.
bool limit(const GameRules& rules, SettingsStore& store, const char* suffix);
}  // namespace currency

}  // namespace ll
