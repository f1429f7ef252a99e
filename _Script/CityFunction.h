#pragma once
#include <string>
#include <vector>

#include "_Script/CommonDate.h"
#include "_Script/Keys.h"
#include "_Script/WalkTicket.h"

namespace ll {

class OutingToast;

// The city: what its arrival sets up (the note store's sign by night, the
// help of the first visit and the city's ending), the
// help of its shops, the bus on to the seaside with its price and wait, and
// the two treasures hidden in its streets. Day and night, the spade grant
// and the outing's count are the arrival's (OutingScene).
//
// Its tick (flyers, the rare coin, the season's pictures) is CityTime.
class CityFunction : public CommonDate {
 public:
  void bind(Fields& f) override;
  void awake() override;
  void start() override;

  // The help of the first visit: the next page, then closed; once read it stays closed.
  void OpenActHelpF();
  void closeHelp();  // the back key: put away at once
  // The shops' helps, each a panel toggled by its sign.
  void OpenActHelpI();
  void OpenActHelpR();
  void OpenActHelpT();
  void OpenActHelpFood();
  // The bus.
  void GoSeaWindow();
  void ActbusGo();
  void OpenSeaAD();
  void CloseSeaAD();
  // The offer's yes: the city's outing ad, which shortens the wait when it closes.
  void watchSeaAd();
  void ADWindowYN();
  void WaitShow();
  // The treasures.
  void OpenTr3();
  void OpenTra4();
  // Before the way on to the seaside or home: the cover, and the large pictures let go.
  void MemoryDestroy();

 private:
  void endCheck();
  void showHelpPage(int picture);
  void toggleShopHelp(size_t which);
  void takeTreasure(int n, GameObject* treasure);
  OutingToast* toasts();

  int help = 0;  // 0 the help not turned yet, 1 its second page, 2 read
  std::string str;

  WalkTicket bus_{{keys::outlasttimecity, keys::seatime, keys::outtimeoncity}};

  GameObject *help_ = nullptr, *helpPage_ = nullptr, *noteSign_ = nullptr, *cover_ = nullptr;
  std::vector<std::string> helpPages_;  // English first page, second; Russian first, second
  std::vector<GameObject*> shopHelps_;  // interior, reform, the bus, food
  std::vector<GameObject*> shopHelpPages_;
  std::vector<std::string> shopHelpPicturesRu_;  // reform, interior, the bus, food
  std::vector<GameObject*> treasures_, largePictures_;
  std::string shopPictures_;  // the shops' own pictures let go with the large ones: "Type.op"
};

}  // namespace ll
