#pragma once
#include <array>
#include <string>
#include <vector>

#include "_Script/CSVReader.h"
#include "platform/scene/Controller.h"

namespace ll {

class OutingToast;
struct WalkPlace;

// The short walk of the forest and of the seaside: five slots laid out as
// the walk begins (one sign or bottle, one or two boxes, at most one
// squirrel or shell spot, the rest empty), one step an arrow's tap, the box
// opened for clovers (diamonds), a colour of the place for a piece of home
// furniture or the place's rare ingredient, the squirrel fed (the shells
// searched) for a love point, and after the fifth step the walk's end: its
// winnings kept and the way back offered. The sign's and the bottle's text
// rows run on in one shared counter.
//
// MountianFunction and SeaFunction are this walk with their place's rules
// (Rules/walks).
class WalkGame : public Controller {
 public:
  void bind(Fields& f) override;
  void awake() override;
  void start() override;

  void GoLeft();
  void GoRight();
  void touchBox();
  void CloseBox();
  void OpenActFeed();
  void FeedY();
  void ClosePutToast();
  void FinishMini();

  static constexpr int kSlots = 5, kFeedPrice = 200, kRows = 99, kCans = 12;
  static constexpr int kNoColour = 88;
  enum Slot { kEmpty = 0, kBox = 1, kSign = 2, kSquirrel = 3 };

 protected:
  // The place's row of Rules/walks.
  explicit WalkGame(std::string scene) : scene_(std::move(scene)) {}
  // After a feeding's souvenir count: the seaside counts towards its ending.
  virtual void afterFeed() {}
  GameObject* textPanel() const { return signText_; }

 private:
  void layOut();
  void showSign();
  void MoveTo();
  void OpenResult();
  void giveCurrency();
  int offOwnedColours(int r);
  bool owned(int can) const;
  std::string paletteKey(int can) const;
  OutingToast* toasts();

  std::string scene_;
  const WalkPlace* place_ = nullptr;
  std::array<int, kSlots> tresureSet_i{};
  int moveCount_i = 0, randomGet_i = 0, tresureCount_i = 0, sign_i = 1, sq_i = 1;
  int haveClover_i = 0, clover_i = 0, nowArr = 1, ik = 0;
  bool ended_ = false, leaving_ = false;
  CsvTable data_sign;

  GameObject *squirrel_ = nullptr, *heart_ = nullptr, *sign_ = nullptr, *signText_ = nullptr, *box_ = nullptr;
  std::vector<GameObject*> boxPlaces_, walkBackgrounds_, largePictures_;
  std::vector<std::string> seasonPictures_;  // spring, summer, autumn, winter; "" keeps the scene's
  GameObject *steps_ = nullptr, *treasureWindow_ = nullptr, *amount_ = nullptr;
  GameObject *cloverPicture_ = nullptr, *colourPicture_ = nullptr, *ingredientPicture_ = nullptr;
  GameObject *cloverCaption_ = nullptr, *colourCaption_ = nullptr, *ingredientCaption_ = nullptr;
  std::vector<Sprite> colourPictures_;
  GameObject *feedWindow_ = nullptr, *resultWindow_ = nullptr, *cover_ = nullptr, *character_ = nullptr;
};

}  // namespace ll
