/*
 * Raises an event's stored counter and derives from it at most one stage to announce, keeping both
 * in the settings store; single achievements have no counter step and set their stage key once.
 */
#include "_Script/Achievements.h"

#include <cstdint>

#include "_Script/GameRules.h"
#include "platform/store/SettingsStore.h"

namespace ll::achievement {

std::optional<int> applyStage(SettingsStore& store, const char* stageKey, int count, int bronze, int silver,
                              int gold) {
  const int stage = store.getInt(stageKey);
  // The stored stage is one above the returned index. Gold is tested first: a count that reaches
  // it from stage 0 stores 3 and returns 2, and at 3 no test passes again.
  if (count >= gold && stage <= 2) {
    store.setInt(stageKey, 3);
    return 2;
  }
  if (count >= silver && stage < 2) {
    store.setInt(stageKey, 2);
    return 1;
  }
  if (count >= bronze && stage < 1) {
    store.setInt(stageKey, 1);
    return 0;
  }
  return std::nullopt;
}

std::optional<int> countEvent(const GameRules& rules, SettingsStore& store, int id, Room room) {
  const AchievementInfo* a = rules.achievement(id);
  if (!a || !a->tiered()) return std::nullopt;
  const int before = store.getInt(a->counter);
  // Stops at INT32_MAX, as adding 1 there would overflow.
  const int count = before < INT32_MAX ? before + 1 : before;
  store.setInt(a->counter, count);
  const int gold = room == Room::Lower && a->goldLowerRoom > 0 ? a->goldLowerRoom : a->gold;
  return applyStage(store, a->stage.c_str(), count, a->bronze, a->silver, gold);
}

bool giveSingle(const GameRules& rules, SettingsStore& store, int id) {
  const AchievementInfo* a = rules.achievement(id);
  if (!a || a->tiered() || store.getInt(a->stage) != 0) return false;
  store.setInt(a->stage, 1);
  return true;
}

}  // namespace ll::achievement
