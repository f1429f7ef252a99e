#pragma once
// The one stage rule every counting event uses. An event raises its
// counter; then at most one stage is given: the highest whose count is
// reached and which the stored stage has not passed. A stage skipped over is
// never given later. The catalogue (keys and counts) is Rules/achievements.

#include <optional>

namespace ll {

class GameRules;
class SettingsStore;

namespace achievement {
inline constexpr int kTalk = 0, kBox = 1, kRoomChange = 2, kAirplane = 3, kCat = 4, kSleep = 5, kCook = 6,
                     kOuting = 7;
inline constexpr int kAllWindow = 20, kAllBook = 21, kAllFood = 22, kAllIngredient = 23, kThankYou = 24,
                     kAllFlower = 25;

enum class Room { Upper, Lower };

// The stage rule after the counter reached `count`: updates the stage key and
// returns the stage index to announce (0 bronze, 1 silver, 2 gold), or none.
std::optional<int> applyStage(SettingsStore& store, const char* stageKey, int count, int bronze, int silver,
                              int gold);
// Counts one event of a tiered achievement (raises its counter, then the
// rule); the lower room has its own gold count where the table gives one.
std::optional<int> countEvent(const GameRules& rules, SettingsStore& store, int id, Room room = Room::Upper);
// A single achievement: 0 -> 1 once; true when it was given now.
bool giveSingle(const GameRules& rules, SettingsStore& store, int id);
}  // namespace achievement

}  // namespace ll
