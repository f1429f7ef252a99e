#pragma once
#include <string>
#include <vector>

#include "_Script/CSVReader.h"
#include "_Script/Toast.h"
#include "platform/scene/Controller.h"

namespace ll {

// Cooking in the lower room: the icebox with the ingredients owned and a
// recipe page, the gas range listing the dishes whose ingredients are all
// owned (rows built from Rules/dishes), the confirmation, the cooking
// animation and the dish's picture, the dirty dish, the hour's cool-down, the
// cooking ending and the cooking achievements. It also puts out the storage's
// seasonal decorations and the season's dishes when the room opens.
//
// The room reaches it through secondRoomFunction::kitchen; "cooked" goes back
// to 0 only on the lower room's clock.
class GasrangeEvt : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;

  void OpenGasrange();
  void OpenIceBox();
  void CloseIceBox();
  void Closefood();
  // The dish buttons: the dish and the love points it gives.
  void indexNumber(int dish);
  void foodShow();
  void foodY();
  void closeIllust();
  void cleanDish();
  void infoShow();
  void RightButtonG();
  void LeftButtonG();
  void RightButtonI();
  void LeftButtonI();
  void RightIce();
  void LeftIce();
  void CheckIng();
  // The storage's decorations as the store has them (the room's redraw asks again).
  void showDecorations();

  bool cooking() const { return cooking_.running(); }

  int indexNumber_i = 0;
  int point_i = 0;
  int page_i = 0;
  int pageIce_i = 0;
  int a = 0;  // regular dishes available at the last opening
  int v = 0;  // regular ingredients owned at the last opening
  std::vector<int> ingredients;  // by icebox slot, as last read
  std::vector<std::string> cook_str;  // the dish names in the player's language
  std::vector<int> cookPrice_i;       // hearts, by dish

  static constexpr int kPages = 3, kIcePages = 2;

 private:
  Task cook();
  void checkach();
  void showPage();
  void showIcePage();
  void showRecipes(bool on);
  int dishFrame(int dish) const;
  void playSound(const char* effect);

  // The gas range.
  GameObject *gasrange_ = nullptr, *pageText_ = nullptr;
  std::vector<GameObject*> pages_, rangeParts_;
  std::vector<GameObject*> entries_;  // by dish, built at start
  // The confirmation.
  GameObject *confirm_ = nullptr, *confirmDish_ = nullptr, *confirmName_ = nullptr, *confirmPrice_ = nullptr,
             *confirmHave_ = nullptr;
  // Cooking and its picture.
  GameObject *blocker_ = nullptr, *pen_ = nullptr, *illust_ = nullptr, *illustPicture_ = nullptr,
             *illustName_ = nullptr, *dirtyDish_ = nullptr;
  std::vector<Sprite> pen_spr, dish_spr, illust_spr, ingredient_spr, season_spr;
  // The icebox.
  GameObject *icebox_ = nullptr, *iceFood_ = nullptr, *iceRecipes_ = nullptr, *infoHint_ = nullptr,
             *infoText_ = nullptr, *infoName_ = nullptr, *icePageText_ = nullptr, *recipeGrid_ = nullptr;
  std::vector<GameObject*> icePages_, iceParts_, slots_, recipes_, tabs_;
  std::vector<Sprite> tab_spr;
  std::vector<GameObject*> decorations_;  // the storage's: autumn leaf, winter scarf, wood flower, summer hat
  GameObject* cookTime_ = nullptr;
  Toast stillFull_, stillFullTime_, notEnough_;

  CsvTable material_;
  SequenceHandle cooking_;
  int cookedDish_ = 0;  // the dish on the range, then in its picture
};

}  // namespace ll
