#pragma once
#include <string>
#include <vector>

#include "_Script/CSVReader.h"
#include "_Script/Toast.h"
#include "platform/scene/Controller.h"

namespace ll {

// The information card in the interface layer's information window: his
// love level, the love points towards the next one, his face for the level,
// the nickname the player gave him, the currencies of the place, and the
// goals the next level still needs (the same table as the conversation's
// level-up, Rules/love_levels); a notice once per start and level when the
// points are full and goals are missing. Its back is the sticker sheet.
class MainInfo : public Controller {
 public:
  static constexpr int kNameLength = 12;  // characters, whatever their bytes
  static constexpr int kRenameLevel = 4;
  static constexpr int kRenameHearts = 10;

  void bind(Fields& f) override;
  void start() override;

  void infoShow();
  void InfoCheckList();
  void LoveNotiClose();
  void infoWindowTurn();
  void infoBackWindowTurn();
  void MakeNickname();
  void OpenNickYN();
  void Setname();
  void closeNick();
  void Rename();

  bool flipping() const { return flip_.running(); }

 private:
  void setUp();
  void sound(const char* effect);
  Task turn(GameObject* from, GameObject* to, bool toBack);
  void showNamePanel(bool rename);
  void showName();
  std::string goalLabel(const std::string& key, int level, int value) const;

  GameObject *front_ = nullptr, *back_ = nullptr, *flip_btn_ = nullptr, *flipBack_ = nullptr, *help_ = nullptr;
  GameObject *level_ = nullptr, *smile_ = nullptr, *endMark_ = nullptr;
  GameObject *barFill_ = nullptr, *barHeart_ = nullptr, *points_ = nullptr;
  GameObject *face_ = nullptr, *nickname_ = nullptr, *nameButton_ = nullptr, *renameButton_ = nullptr;
  GameObject *hearts_ = nullptr, *clovers_ = nullptr, *diamonds_ = nullptr;
  GameObject *goals_ = nullptr, *goalsHeading_ = nullptr, *extra_ = nullptr, *notice_ = nullptr;
  GameObject *naming_ = nullptr, *field_ = nullptr, *yesNo_ = nullptr, *yesNoName_ = nullptr;
  GameObject *toastText_ = nullptr, *toastLevel_ = nullptr;
  std::vector<Sprite> faces_;
  std::string goalPart_;
  float goalStep_ = 66;
  std::string topLevelMark_;
  std::vector<GameObject*> goalRows_;  // by the goal's row
  float barLeft_ = 0, barWidth_ = 0;
  int love_i = 0, loveLv_i = 0, s_i = 0;
  CsvTable add_str, labels_;
  Toast nameToast_;
  SequenceHandle flip_;
  bool ready_ = false;
};

}  // namespace ll
