#pragma once
// The achievement catalogue and the one stage rule every counting event
// uses. An event raises its counter; then at most one stage is given: the
// highest whose count is reached and which the stored stage has not passed.
// A stage skipped over is never given later.

#include <array>
#include <optional>

namespace ll {

class SettingsStore;

struct TieredAchievement {
  int id;
  const char* stageKey;
  const char* counterKey;
  int bronze, silver, gold;
};

// Ids 0 to 7. The box achievement's gold count depends on the room; use
// `boxGoldInLowerRoom` there.
extern const std::array<TieredAchievement, 8> kTieredAchievements;
inline constexpr int kBoxGoldInLowerRoom = 10;

struct SingleAchievement {
  int id;
  const char* flagKey;
};
extern const std::array<SingleAchievement, 6> kSingleAchievements;  // ids 20 to 25

namespace achievement {
inline constexpr int kTalk = 0, kBox = 1, kRoomChange = 2, kAirplane = 3, kCat = 4, kSleep = 5, kCook = 6,
                     kOuting = 7;
inline constexpr int kAllWindow = 20, kAllBook = 21, kAllFood = 22, kAllIngredient = 23, kThankYou = 24,
                     kAllFlower = 25;

// The stage rule after the counter reached `count`: updates the stage key and
// returns the stage index to announce (0 bronze, 1 silver, 2 gold), or none.
std::optional<int> applyStage(SettingsStore& store, const char* stageKey, int count, int bronze, int silver,
                              int gold);
// Counts one event of a tiered achievement (raises its counter, then the rule).
std::optional<int> countEvent(SettingsStore& store, int id, int goldOverride = 0);
// A single achievement: 0 -> 1 once; true when it was given now.
bool giveSingle(SettingsStore& store, int id);
const TieredAchievement* tiered(int id);
const SingleAchievement* single(int id);
}  // namespace achievement

}  // namespace ll
