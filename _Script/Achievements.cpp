#include "_Script/Achievements.h"

#include "platform/store/SettingsStore.h"

namespace ll {

const std::array<TieredAchievement, 8> kTieredAchievements = {{
    {0, "talkst", "counttalkst", 1, 700, 1500},
    {1, "boxst", "countboxst", 1, 5, 9},
    {2, "downst", "countladderst", 1, 100, 500},
    {3, "airplanest", "countairplanest", 1, 10, 100},
    {4, "petcatst", "countpetcatst", 1, 100, 500},
    {5, "insleepst", "countinsleepst", 1, 25, 50},
    {6, "firstcookst", "countfirstcookst", 1, 50, 100},
    {7, "gooutst", "countgooutst", 1, 30, 100},
}};

const std::array<SingleAchievement, 6> kSingleAchievements = {{
    {20, "allwindow"},
    {21, "allbook"},
    {22, "allfood"},
    {23, "allingredient"},
    {24, "_thank_you_for_play"},
    {25, "allflower"},
}};

namespace achievement {

std::optional<int> applyStage(SettingsStore& store, const char* stageKey, int count, int bronze, int silver,
                              int gold) {
  const int stage = store.getInt(stageKey);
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

const TieredAchievement* tiered(int id) {
  for (const auto& a : kTieredAchievements)
    if (a.id == id) return &a;
  return nullptr;
}

const SingleAchievement* single(int id) {
  for (const auto& a : kSingleAchievements)
    if (a.id == id) return &a;
  return nullptr;
}

std::optional<int> countEvent(SettingsStore& store, int id, int goldOverride) {
  const TieredAchievement* a = tiered(id);
  if (!a) return std::nullopt;
  const int count = store.getInt(a->counterKey) + 1;
  store.setInt(a->counterKey, count);
  return applyStage(store, a->stageKey, count, a->bronze, a->silver, goldOverride > 0 ? goldOverride : a->gold);
}

bool giveSingle(SettingsStore& store, int id) {
  const SingleAchievement* a = single(id);
  if (!a || store.getInt(a->flagKey) != 0) return false;
  store.setInt(a->flagKey, 1);
  return true;
}

}  // namespace achievement
}  // namespace ll
