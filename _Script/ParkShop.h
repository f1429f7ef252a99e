#pragma once
#include <string>
#include <vector>

#include "_Script/OutingShop.h"
#include "_Script/Paintings.h"
#include "_Script/Toast.h"

namespace ll {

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
class ParkShop : public OutingShop {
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
  void choose(int row) override;
  // The shown panel's help page; and closed.
  void OpenHelp();
  void numH(int page);
  void CloseHelp();
  void allClose() override;

  // The painting on offer in each slot (9: none; the story slot's 10: all owned).
  int special_i = 9, movie_i = 9, story_i = 0;
  int helpNum = 0;

 private:
  const ShopTables& tables() const override;
  const char* gemCurrency() const override;
  void opening(const ShopPanel& p) override;
  size_t rowCount() const override;
  void drawRow(size_t row) override;
  bool buyRow() override;

  void drawOffer();
  int drawSlot(char letter, int paintings);
  int offered(int slot) const;
  int storyPrice() const;
  void drawPainting(size_t row);
  bool buyPainting();
  std::string paintingName(int slot, int painting) const;
  Sprite paintingPicture(int slot, int painting) const;

  GameObject *basicTabs_ = nullptr, *petTabs_ = nullptr;
  std::vector<GameObject*> basicTab_, petTab_;
  Sprite tabOn_, tabOff_;
  GameObject *help_ = nullptr, *helpPage_ = nullptr;
  std::vector<std::string> helpPages_;
  std::vector<Sprite> paintingSheets_;  // by slot
  Toast flowerToast_, iceboxToast_;
  PaintingCatalogue paintings_;  // the paintings' names are their titles
};

}  // namespace ll
