#pragma once
#include <string>
#include <vector>

#include "_Script/CSVReader.h"
#include "_Script/CommonDate.h"

namespace ll {

struct ReformRow;
struct InteriorLevel;

// The city's two shops on the home shop's layout. The reform building sells
// furniture colours on two floors, paint downstairs for cold rain and fabric
// upstairs for hot rain, diamonds on both: a row a piece of furniture, with
// its three colour chips (an owned one cannot be chosen again) and a cover
// while the furniture at home is not ready for it. The interior shop raises
// five pieces of home furniture a level each purchase, a row an item, its
// price that of the level it stands at.
//
// Every confirmation's yes is the purchase: it reads the purse, the level
// and the requirements again then (the item may have been bought meanwhile),
// and writes everything of it for the engine's one save. The rows are built
// from the tables (CityShopRules).
class CityShop : public CommonDate {
 public:
  void bind(Fields& f) override;
  void start() override;

  // The reform building: opened and closed; its floors.
  void OpenActReform();
  void SwitchPaint();
  void SwitchFabric();
  // A row's chip: the furniture (its can), then the colour, which opens the
  // floor's confirmation.
  void choose(int can);
  void chip(int colour);
  // The floors' confirmations, opened and closed; their yes.
  void BuyPaint();
  void BuyFabric();
  void PaintY();
  void FabricY();
  // The interior shop: opened and closed; a row's item; its confirmation and yes.
  void OpenActInterior();
  void interior(const std::string& item);
  void BuyInterior();
  void InteriorY();
  void allClose();
  // Before the way on: the interior shop's item pictures let go.
  void releasePictures();

  int itemIndex_i = -1;  // the can chosen
  int chip_i = -1;       // its colour, 0 to 2
  std::string interior_str;  // the level key of the item chosen
  int interiorC_i = 0, interiorH_i = 0;  // its prices at its level now
  int gas_i = 0;  // 1 while the item chosen may not be bought (the gas range without its fridge)
  int diamond_i = 0;
  std::string str;  // the save code

 private:
  struct Row {
    GameObject *root = nullptr, *picture = nullptr, *name = nullptr, *note = nullptr;
    GameObject *cold = nullptr, *hot = nullptr, *diamonds = nullptr;
    GameObject *buy = nullptr, *soldOut = nullptr, *cover = nullptr, *coverText = nullptr;
    std::vector<GameObject*> chips;
  };
  struct Confirm {
    GameObject *root = nullptr, *picture = nullptr, *chip = nullptr, *name = nullptr, *note = nullptr;
    GameObject *cold = nullptr, *hot = nullptr, *diamonds = nullptr;
  };
  struct Price {
    int cold = 0, hot = 0, diamonds = 0;
  };

  Row findRow(GameObject* root, bool chips) const;
  Confirm findConfirm(GameObject* root) const;
  void showFloor(const std::string& floor);
  void buildReformRows();
  void drawReform();
  bool ownsColour(int can, int colour) const;
  const Confirm& confirmOf(const std::string& floor) const;
  static Price colourPrice(const ReformRow& row);
  void toggleColourConfirm(const std::string& floor);
  void buyColour(const std::string& floor);
  const ReformRow* chosenColour(const std::string& floor) const;
  void buildInteriorRows();
  void drawInterior();
  const InteriorLevel* chosenLevel() const;
  std::string chosenItem() const;
  bool interiorBlocked(const InteriorLevel& lv) const;
  void readPurse();
  void showPurse();
  bool afford(const Price& p) const;
  void pay(const Price& p);
  void showPrices(const Confirm& c, const Price& p) const;
  void refuse();
  std::string line(const std::string& name) const;
  Sprite picture(const std::string& path, int frame) const;
  void sound(const char* effect);

  GameObject *reform_ = nullptr, *reformList_ = nullptr, *interior_ = nullptr, *interiorList_ = nullptr;
  std::vector<GameObject*> floorButtons_;  // paint, fabric
  Sprite floorPlain_, floorChosen_;
  std::vector<GameObject*> reformPurse_, interiorPurse_;  // cold, hot (, diamonds) texts
  Confirm paintConfirm_, fabricConfirm_, interiorConfirm_;
  std::string rowPart_, interiorPart_, chipSheet_, interiorSheet_;
  float rowTop_ = 0, rowStep_ = 120;
  CsvTable lines_;

  std::string floor_ = "paint";  // the floor shown
  std::vector<Row> reformRows_, interiorRows_;
  std::vector<const ReformRow*> shownColours_;  // the shown floor's rows
  int built_ = 0;  // rows built so far: a rebuilt row never meets the name of one going away
};

}  // namespace ll
