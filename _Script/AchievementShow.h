#pragma once
#include <vector>

#include "_Script/CSVReader.h"
#include "platform/scene/Controller.h"

namespace ll {

// The popup that slides down to announce an achievement: its sticker
// picture, title and description, held 5 s, then slid back up.
class AchievementShow : public Controller {
 public:
  void bind(Fields& f) override;
  void awake() override;
  // id 0 to 7 (stage index 0 bronze, 1 silver, 2 gold) or 20 to 25 (stage 0).
  void achievementCheck(int id, int stageIndex);

 private:
  Task slide();

  GameObject *popup_ = nullptr, *sticker_ = nullptr, *title_ = nullptr, *info_ = nullptr;
  std::vector<Sprite> pictures_;  // 24 tiered (stage + 3 x id), then 6 single (id - 20)
  float startHeight_ = 0;
  CsvTable names_, infos_;
  SequenceHandle running_;
};

}  // namespace ll
