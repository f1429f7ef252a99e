#pragma once
#include <array>
#include <string>
#include <vector>

#include "_Script/Toast.h"
#include "platform/scene/Controller.h"

namespace ll {

class LoadingData;
struct BoxInfo;

// The upper room: everything it shows is drawn from the store when it opens
// (furniture by level and colour, the boxes, the night, pets, decorations,
// the one-time notice, the prompt to go back out after an unfinished outing),
// and it runs the title overlay, the boxes cleared with hearts, the food
// delivery with its stamp cards, the dish, the two treasures and the wall map,
// and the achievement button.
class FirstRoomFunction : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;

  // Draws the room from the store: furniture by level and colour, boxes, the
  // ladder, pets, decorations, treasures. The room's start, the home shop and
  // the colour operations all redraw through it, so every stored state shows
  // the same way whoever changed it.
  void drawRoom();
  // Night (before 6 or after 17 local time) or day; writes "dayday".
  void timeOfDay();
  // The wall map, shown when the six treasures are found while the room is open.
  void ShowMap();

  // The title overlay and the one-time notice.
  void closeTitle();
  void closeNotice();
  void showInfoLink();
  // Back out after an outing that was left unfinished.
  void OutAgainY();
  void OutAgainN();
  // Boxes: box('bed') chooses the box and its price, boxOpen shows the dialog.
  void box(const std::string& name);
  void boxOpen();
  void boxYes();
  void boxNo();
  void closeNeed();
  // The food delivery.
  void openBeadal();
  void beadalType(int type);  // 1 or 2: opens that menu
  void BeadalTypeClose();
  void BuyFood(int food);     // 1 to 8: chooses a food of the open menu
  void OpenBeadalYN();
  void BuyFoodYes();
  void buyFoodNo();
  void closeBeadal();
  void CloseBeadalIllust();
  void CleanDish();
  void OpenCoupon(int type);  // the free delivery of a complete card, 1 or 2
  void useCouponY();
  void useCouponN();
  void OpenHelpBeadal();
  void CloseHelp();
  // Treasures, the map, the toasts, the achievement button, the ladder.
  void OpenTra(int treasure);  // 0 or 1
  void OpenMap();
  void CloseMap();
  void AtoastShow();
  void AcBtnShowInfoBack();
  void useLadder();

  // Read at start and at each redraw.
  int book_i = 0, bed_i = 0, desk_i = 0, cabinet_i = 0, rug_i = 0, wall_i = 0;
  int heart_i = 0;
  std::string boxName_str;
  int boxs_i = 0;
  int buyFood_i = 0;     // 0 = none chosen
  int beadalType_i = 0;  // 0 menu 1, 1 menu 2
  int point_i = 0;

 private:
  enum Notice { kNotEnough, kDeliveryNotYet, kLadder, kCannotCheck, kToastCount };
  void showToast(Notice n);
  Task followTheClock();
  void drawStampCards();
  void placeOrder(int lovePoints);
  void refreshHearts();
  void hideDeliveryWindows();
  void loadWalls();
  Sprite levelSprite(std::vector<Sprite>& list, int level, const char* what, const std::vector<Sprite>& fallback);
  void drawTinted(GameObject& o, const std::string& item, int choice, const Sprite& own,
                  const std::vector<Sprite>& colours);
  void unlockColours();
  LoadingData* holder();
  const BoxInfo* chosenBox() const;
  void playSound(const char* effect);
  void setButton(GameObject* o, bool on);

  // The room.
  GameObject *character_ = nullptr, *wall_ = nullptr, *wall2_ = nullptr;
  GameObject *book_ = nullptr, *bookFull_ = nullptr, *bed_ = nullptr, *bigBed_ = nullptr;
  GameObject *desk_ = nullptr, *cabinet_ = nullptr, *ladder_ = nullptr, *night_ = nullptr;
  std::vector<GameObject*> rugs_, windowNights_, boxes_, treasures_;
  std::vector<std::string> boxNames_;
  GameObject *marimo_ = nullptr, *rabbit_ = nullptr, *scarf_ = nullptr, *hat_ = nullptr, *map_ = nullptr;
  GameObject* dish_ = nullptr;
  // Pictures: walls by level (layer 1 the front, 2 the back),
  // the furniture's colour choices (0 its own look), the large bed's two
  // grades, the marimo's colours.
  std::vector<Sprite> wallLevels_, wall2Levels_;
  std::array<Sprite, 2> wallPaint_{};  // a paint choice's front and back walls, held while shown
  std::vector<Sprite> bookColours_, bigBeds_, bedColours_, deskColours_, rugColours_, cabinetColours_;
  std::vector<Sprite> marimos_;
  // Windows over the room.
  GameObject *title_ = nullptr, *notice_ = nullptr, *outAgain_ = nullptr, *outAgainPicture_ = nullptr;
  GameObject* titleLabel_ = nullptr;
  std::vector<Sprite> clickLabels_;  // the title's words for a mouse, English then Russian
  std::vector<Sprite> outAgainSprites_;  // park, city, park (Russian), city (Russian)
  GameObject *boxDialog_ = nullptr, *boxPrice_ = nullptr, *boxHearts_ = nullptr, *boxPicture_ = nullptr;
  GameObject *boxNeed_ = nullptr, *boxNeedText_ = nullptr, *boxLevel_ = nullptr;
  std::vector<std::string> needLine_;  // before and after the level number
  GameObject *beadal_ = nullptr, *beadalYN_ = nullptr, *ynFood_ = nullptr, *ynFrame_ = nullptr, *ynPrice_ = nullptr;
  GameObject *illust_ = nullptr, *couponPanel_ = nullptr, *couponFood_ = nullptr, *help_ = nullptr;
  GameObject *mapWindow_ = nullptr, *deliveryTime_ = nullptr;
  GameObject* infoWindow_ = nullptr;  // the menu's information window, when the interface is there
  std::vector<GameObject*> heartTexts_, foodPrices_, foodPoints_, menus_, cards_, completes_, freeButtons_;
  std::vector<std::vector<GameObject*>> stamps_;
  std::vector<Sprite> foods_, frames_, couponFoods_;
  std::vector<Toast> toasts_;  // by Notice
  Toast waitShown_;            // the clock's delivery time, shown with its notice
  SequenceHandle nightCheck_;
};

}  // namespace ll
