#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "_Script/CSVReader.h"
#include "_Script/Toast.h"
#include "platform/scene/Controller.h"

namespace ll {

// The lower room ("Main2", tag "GM2"): drawn from the store each time it
// opens, with its five boxes, the water purifier, the light switch, the
// souvenir desk, the departure on an outing with its price and wait, and the
// closing picture story once every ending has been seen and an outing made.
//
// redraw() puts every piece of furniture at its level, colour and box state;
// the room's start, the home shop and the colour choices all go through it,
// so a piece looks the same whichever of them changed it.
class secondRoomFunction : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;

  void redraw();

  // Souvenirs: select an entry, then its hint, or put it on the desk.
  void setIndex(int entry);
  void Opengoods();
  void GoodsHint();
  void SetGoods();
  void CloseGoods();

  void TurnOnSwitch();

  // The water purifier.
  void OpenWaterPurifiler();
  void ColdToHot();
  void HotToCold();
  void ColdToHotYes();
  void HotToColdYes();
  void CloseWaterYN();
  void closeCH();
  void needClose();

  // Boxes (Rules/boxes): the dialog for one, clearing it, closing.
  void boxOpen(const std::string& box);
  void boxYes();
  void boxClose();

  void AllClose();
  void OpenHelpCook();
  void CloseHelp();
  // The icebox and the gas range: cooking when the kitchen is there, else its help.
  void kitchen(const std::string& which);

  // The departure.
  void OpenGoOut();
  void CloseGoOut();
  void OutChange();
  void OpenWalkOut();
  void walkOut();
  void OpenOutAd();
  void CloseOutAd();
  void WaitShow();
  void watchOutAd();

  // The closing story.
  void checkEnd();
  void CloseEnd();
  void endR();
  void endL();

  void OpenTra2();
  void AcBtnShowInfoBack();
  void characterTurn();

  // State under the names other controllers and the saved keys use.
  int window_i = 0, gasrange_i = 0, icebox_i = 0, shelf_i = 0, wall_i = 0, mat_i = 0, mat2_i = 0;
  int flower_i = 0, light_i = 0, umbrella_i = 0, drawer_i = 0;
  std::string boxName_str;
  int boxs_i = 0;
  int changeOut_i = 1;  // 1 park, 2 city
  int itemIndex_i = 0;
  int end_i = 0;
  int coldRain_i = 0, hotRain_i = 0;

  static constexpr int kSouvenirs = 10;
  static constexpr int kStoryPages = 3;

 private:
  struct Furniture {
    GameObject* object = nullptr;
    const char* list = "";  // the holder's picture list
  };
  void showDestination();
  void showTimeOfDay();
  void drawWalls();
  void drawColours();
  void drawBoxes();
  void drawPets();
  void showSouvenirs();
  void showPage();
  void closeEverything();
  void refreshPurifier();
  // Trades `give` of one currency for `get` of another and shows `done`; false when too little.
  bool exchange(const char* from, int give, const char* to, int get, GameObject* done);
  void refreshDeparture();
  Task departureLoop();
  int departurePrice() const;
  bool souvenirEarned(int entry) const;
  void showLevel(GameObject* o, const char* list, int level);
  void showColour(GameObject* o, const std::vector<Sprite>& colours, const char* item, int choice);
  std::string line(const std::string& name) const;
  void playSound(const char* effect);

  // The room.
  std::array<GameObject*, 2> walls_{}, windows_{}, nightWindows_{}, lights_{};
  std::vector<std::string> wallLevels_[2];
  std::array<Sprite, 2> wallVariant_{};  // the variant shown, held while it is
  GameObject *drawer_ = nullptr, *gasrange_ = nullptr, *icebox_ = nullptr, *shelf_ = nullptr, *mat_ = nullptr,
             *mat2_ = nullptr, *flower_ = nullptr;
  GameObject *night_ = nullptr, *waterCan_ = nullptr, *purifier_ = nullptr, *switch_ = nullptr;
  std::vector<Sprite> night_spr, switch_spr;
  // What a cleared box lets the player touch or see.
  GameObject *iceboxButton_ = nullptr, *gasrangeButton_ = nullptr, *seedButton_ = nullptr, *umbrella_ = nullptr;
  std::vector<std::string> boxNames_;
  std::vector<GameObject*> boxes_;
  GameObject *turtle_ = nullptr, *goldfish_ = nullptr, *goldfishBowl_ = nullptr, *treasure_ = nullptr, *desk_ = nullptr;
  GameObject* character_ = nullptr;
  std::vector<Sprite> goods_spr;
  std::vector<Sprite> matColours_, mat2Colours_, shelfColours_, drawerColours_, lightColours_, windowColours_,
      window2Colours_, lightMax_;

  // The windows.
  GameObject *boxDialog_ = nullptr, *boxPrice_ = nullptr, *boxHearts_ = nullptr, *boxNeed_ = nullptr,
             *boxNeedLevel_ = nullptr;
  std::vector<Sprite> levelBadges_;
  GameObject *purifierWindow_ = nullptr, *coldText_ = nullptr, *hotText_ = nullptr;
  GameObject *coldToHot_ = nullptr, *hotToCold_ = nullptr, *hotResult_ = nullptr, *coldResult_ = nullptr,
             *hotNeed_ = nullptr;
  GameObject *goodsWindow_ = nullptr, *goodsText_ = nullptr;
  std::vector<GameObject*> goodsEntries_;
  GameObject* placePicture_ = nullptr;
  std::vector<Sprite> placePictures_;  // the park, the city
  GameObject *outWindow_ = nullptr, *placeText_ = nullptr, *priceText_ = nullptr, *countText_ = nullptr,
             *go_ = nullptr, *adButton_ = nullptr, *adPanel_ = nullptr, *walkPanel_ = nullptr, *walkText_ = nullptr,
             *walkPrice_ = nullptr;
  GameObject *endWindow_ = nullptr, *endLeft_ = nullptr, *endRight_ = nullptr, *endClose_ = nullptr,
             *music_ = nullptr;
  std::vector<GameObject*> endPages_;
  std::shared_ptr<const AudioClip> endMusic_, roomMusic_;
  GameObject *helpCook_ = nullptr, *cover_ = nullptr;
  std::string helpCookPicture_;
  Toast needHeart_, doorToast_, switchToast_, coldNeed_, adToast_;

  CsvTable lines_, souvenirLines_;
  SequenceHandle departure_;
};

}  // namespace ll
