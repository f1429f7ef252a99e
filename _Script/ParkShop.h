#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "_Script/CSVReader.h"
#include "_Script/CommonDate.h"
#include "_Script/Paintings.h"
#include "_Script/Toast.h"

namespace ll {

struct ParkGood;
struct ParkPanel;

// Everything the park sells, in one window on the home shop's layout: the
// painting seller's three paintings, the pet seller's pets and their
// colours, the night market's dishes and the day stall's basic shop (its
// makeover, ingredient and flower colour tabs). Each list is built as rows
// from the tables (ParkShopRules); every row opens one confirmation, whose
// yes is the purchase: it reads the purse and the row's requirements again
// then, and writes everything of it for the engine's one save.
//
// The painting on offer in each slot is drawn when the park starts, from
// the paintings not owned yet; a slot bought out stays sold until the next
// visit.
class ParkShop : public CommonDate {
 public:
  void bind(Fields& f) override;
  void start() override;

  // The sellers, the stalls and the window's tabs.
  void OpenPaintShop();
  void OpenPetShop();
  void ActPetColor();
  void OpenFoodShop();
  void OpenBasicShop();
  void OpenRe();
  void OpenIn();
  void OpenActFlowerColor();
  // A row's button: its confirmation. The paintings' rows are the slots.
  void choose(int row);
  void buyY();
  void buyN();
  void CloseFoodIlust();
  // The shown panel's help page; and closed.
  void OpenHelp();
  void numH(int page);
  void CloseHelp();
  void allClose();

  // The painting on offer in each slot (9: none; the story slot's 10: all owned).
  int special_i = 9, movie_i = 9, story_i = 0;
  int shopNum = 0;
  int helpNum = 0;
  std::string str;  // the save code
  const std::string& panel() const { return panel_; }

 private:
  struct Row {
    GameObject *root = nullptr, *picture = nullptr, *name = nullptr, *note = nullptr;
    GameObject *clover = nullptr, *cold = nullptr, *hot = nullptr;
    GameObject *buy = nullptr, *soldOut = nullptr, *justSold = nullptr, *cover = nullptr, *coverText = nullptr;
  };
  struct Price {
    int clovers = 0, cold = 0, hot = 0;
  };

  void drawOffer();
  int drawSlot(char letter, int paintings);
  int offered(int slot) const;
  int storyPrice() const;
  void open(const std::string& panel);
  void buildRows();
  void drawRows();
  void drawPainting(size_t row);
  void drawGood(size_t row, const ParkGood& g);
  bool justSold(const std::string& panel, int row) const;
  void readPurse();
  void showPurse();
  bool afford(const Price& p) const;
  void pay(const Price& p);
  void showPrices(GameObject* clover, GameObject* cold, GameObject* hot, const Price& p, bool across) const;
  bool buyPainting();
  bool buyGood(const ParkGood& g);
  void notEnough();
  void notice(Toast& t);
  std::string line(const std::string& name) const;
  std::string paintingName(int slot, int painting) const;
  Sprite paintingPicture(int slot, int painting) const;
  void sound(const char* effect);

  GameObject *window_ = nullptr, *title_ = nullptr, *list_ = nullptr;
  GameObject *basicTabs_ = nullptr, *petTabs_ = nullptr;
  std::vector<GameObject*> basicTab_, petTab_;
  Sprite tabOn_, tabOff_;
  GameObject *purseClover_ = nullptr, *purseCold_ = nullptr, *purseHot_ = nullptr;
  GameObject *confirm_ = nullptr, *confirmTitle_ = nullptr, *confirmPicture_ = nullptr, *confirmName_ = nullptr;
  GameObject *confirmNote_ = nullptr, *confirmClover_ = nullptr, *confirmCold_ = nullptr, *confirmHot_ = nullptr;
  GameObject *illust_ = nullptr, *illustPicture_ = nullptr, *help_ = nullptr, *helpPage_ = nullptr;
  std::vector<std::string> helpPages_;
  std::vector<Sprite> paintingSheets_;  // by slot
  std::string rowPart_, sheets_;
  float rowTop_ = 0, rowStep_ = 120;
  Toast flowerToast_, iceboxToast_;
  CsvTable lines_;
  PaintingCatalogue paintings_;  // the paintings' names are their titles

  std::string panel_;  // the shown list
  std::vector<Row> rows_;
  std::vector<const ParkGood*> shown_;  // the goods of the shown list, by row
  Sprite sheet_;                        // their pictures
  std::set<std::pair<std::string, int>> sold_;  // rows bought on this visit
  int clovers_i = 0;
  int built_ = 0;  // rows built so far: a rebuilt row never meets the name of one going away
  // What the open confirmation offers: a row of the shown list.
  std::string buyPanel_;
  int buyRow_ = -1;
};

}  // namespace ll
