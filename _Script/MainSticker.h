#pragma once
#include <string>
#include <vector>

#include "platform/scene/Controller.h"

namespace ll {

struct AchievementInfo;
struct DragEvent;

// The sticker sheet on the back of the information card. Each achievement
// offers its stickers (bronze, silver and gold, or one): a new one waits in
// the tray below the album, the player drags it onto the album, and there it
// stays, in the metal of the stickers placed so far. Placing one plays its
// picture story and fills its slot of the frame on the upper room's wall.
//
// The 30 draggable stickers are named by stage letter and achievement
// ("b0", "s0", "g0", ... "g7", then "b20" to "b25"); each achievement has one
// placed sticker on the album.
class MainSticker : public Controller {
 public:
  static constexpr int kStickers = 30;

  void bind(Fields& f) override;
  void awake() override;
  void start() override;
  void update() override;

  // Offers the stickers the achievements have earned and shows the placed ones.
  void showSticker();

  int held() const { return held_; }

 private:
  struct Sticker {
    GameObject* object = nullptr;
    const AchievementInfo* achievement = nullptr;
    int stage = 0;  // 0 bronze, 1 silver, 2 gold
    char letter = 'b';
    std::string key() const;  // the stage key and the letter: "talkstb"
  };
  void onDrag(int sticker, const DragEvent& e);
  void place(int sticker);
  void layTray();
  bool inside(Vec2 world) const;

  std::vector<GameObject*> stickerObjects_;
  std::vector<Sticker> stickers_;
  std::vector<GameObject*> placed_;     // one per achievement, in the table's order
  std::vector<Sprite> placedPictures_;  // 24 tiered (stage + 3 x achievement), then 6 single
  GameObject *tray_ = nullptr, *noneWaiting_ = nullptr;
  std::vector<float> area_;  // world units: x from, x to, y from, y to (all exclusive)
  Vec2 trayStep_{100, -100};
  int trayColumns_ = 6, trayRows_ = 2;
  float maxStep_ = 0.9f;
  int held_ = -1;
};

}  // namespace ll
