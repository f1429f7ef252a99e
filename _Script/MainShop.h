#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "_Script/CSVReader.h"
#include "_Script/ShopHandler.h"
#include "_Script/Toast.h"

namespace ll {

struct ShopItem;
struct ShopFunction;
struct ShopPrice;
struct PetInfo;
struct StorageSlot;

// The home shop in the interface layer's shop window: one shop for both
// rooms, which redraws whichever room is open. Its upper-room and lower-room
// lists sell the twelve furniture levels for cold and hot rain at the price
// tables' prices, one row per item of Rules/shop_items; its function tab
// sells the household functions and leads to the colour, storage and pet
// panels once they are open (Rules/shop_functions). Opening it unlocks the
// paint cans of furniture at its top with a special colour owned
// (Rules/paint_cans).
//
// A purchase is one tap of the confirmation's yes: both currencies, the
// level, the achievement and what the level puts on sale are written
// together, and the engine saves them as one transaction.
class MainShop : public ShopHandler {
 public:
  void bind(Fields& f) override;
  void start() override;

  // The menu opens the shop window: everything is read again.
  void ShopCoinLoad();
  // The three tabs.
  void Upshop();
  void DownShop();
  void functionShop();
  // A row's buy button: opens the confirmation of that item's next level.
  void ShopChageImage(int index);
  void ShopBuyYes();
  void CloseShopBuy();
  void closeRain();
  // A function slot's buy button, its confirmation and its close.
  void FuctionBuy(int slot);
  void FunctionYes();
  void Needfalse();
  // A panel slot's button (colours, storage, pets), once uncovered.
  void OpenFunction(int slot);

  // Furniture colours. A can chosen opens its palette; a colour button
  // stores its choice (0 the furniture's own look, 1 to 5 colour keys 0 to
  // 4) and the open room shows it at once.
  void OpenReform();
  void reformRight();
  void reformLeft();
  void OpenSetPalette(int can);
  void SetPalette(int choice);
  void selectAllFalse();
  void ClosePalette();
  void CloseReform();
  // The pet hotel: a pet into its room or back, its next colour owned, and
  // the stored colour on the hotel's pictures.
  void OpenPetHotel();
  void ClosePetHotel();
  void movePet(const std::string& pet);
  void PetColor(const std::string& pet);
  void PetColo(const std::string& pet);
  void petColorChange();
  // The storage: a decoration put out or away, three pages.
  void OpenFuncCabinet();
  void CloseFuncCabinet();
  void Put(int slot);
  void putPageSet1();
  void putPageSet2();
  // Back from any of the three panels to the shop.
  void BackMenuC();

  // The shown tab: 0 upper list, 1 lower list, 2 functions.
  int tab() const { return tab_; }

  // State under the names other controllers and the saved keys use.
  std::string str;  // the save code
  int func_i = 0;
  int switch_i = 0, waterCan_i = 0, waterpurifier_i = 0, reform_i = 0;
  int upDownCheck_i = 0;
  int pageBox_i = 1;  // the storage's page, 1 to 3

 private:
  struct Row {
    GameObject *root = nullptr, *picture = nullptr, *name = nullptr, *level = nullptr;
    GameObject *cold = nullptr, *hot = nullptr, *coldPrice = nullptr, *hotPrice = nullptr;
    GameObject *buy = nullptr, *max = nullptr, *cover = nullptr, *box = nullptr, *colours = nullptr;
  };
  struct Slot {
    GameObject *root = nullptr, *name = nullptr, *price = nullptr, *coldPrice = nullptr, *hotPrice = nullptr;
    GameObject *buy = nullptr, *open = nullptr, *bought = nullptr, *tape = nullptr;
  };

  void setUp();
  void showTab(int tab);
  void readPurse();
  void showPurse();
  void LvChange();
  void drawRow(const ShopItem& item);
  void OpenfunctionItem();
  void putOnSale();
  void checkMaxtresure();
  void achvcheck(const ShopItem& item, int level);
  bool boxed(const ShopItem& item) const;
  int level(const ShopItem& item) const;
  // Redraws the open room when it shows the item (or, with no item, always).
  void SwitchByIndex(const ShopItem* item);
  bool panelAvailable(const ShopFunction& f) const;
  bool panelOpen(const ShopFunction& f) const;
  int functionState(const ShopFunction& f) const;
  std::string line(std::string_view name) const;
  std::string levelText(int level) const;
  void showPrice(GameObject* text, int amount) const;
  void showPrices(GameObject* cold, GameObject* hot, int coldPrice, int hotPrice) const;
  void sound(const char* effect);
  // The colour, pet and storage panels (MainShopPanels.cpp).
  void bindPanels(Fields& f);
  void setUpPanels();
  void hideShop();
  void closePanels();
  void redrawRooms(std::string_view room);
  void markChoice(int choice);
  void drawPet(const PetInfo& pet);
  void drawSlot(int slot);
  bool slotShown(const StorageSlot& slot) const;
  void showStoragePage();

  std::array<GameObject*, 3> tabs_{}, pages_{};
  Sprite tabOn_, tabOff_;
  std::string rowPart_, slotPart_;
  float rowTop_ = 0, rowStep_ = 120, slotTop_ = 0, slotStep_ = 260;
  std::vector<float> slotX_;
  GameObject *cold_ = nullptr, *hot_ = nullptr;
  GameObject *confirm_ = nullptr, *confirmPicture_ = nullptr, *confirmName_ = nullptr, *confirmLevel_ = nullptr;
  GameObject *confirmCold_ = nullptr, *confirmHot_ = nullptr;
  GameObject *functionConfirm_ = nullptr, *functionPicture_ = nullptr;
  GameObject *functionCold_ = nullptr, *functionHot_ = nullptr;
  std::vector<GameObject*> functionCaptions_;
  std::vector<Sprite> functionPictures_;
  Toast toastCold_, toastHot_;

  std::vector<Row> rows_;    // by item index
  std::vector<Slot> slots_;  // by slot
  std::vector<Sprite> itemSheets_;  // by item index: a picture of every level
  std::vector<Sprite> boxPictures_;  // by item index: the box it waits in, if it has one
  std::vector<Sprite> lookPictures_;  // by item index: its upgraded looks, if a label shows one
  // The colour panel: the cans by number on two pages, the palette.
  std::array<GameObject*, 2> canPages_{};
  std::string canPart_;
  std::vector<float> canX_, canY_;
  Sprite cans_, greyCans_;
  std::vector<GameObject*> canButtons_;
  GameObject *reform_ = nullptr, *palette_ = nullptr, *paletteTitle_ = nullptr, *paletteFurniture_ = nullptr;
  std::vector<GameObject*> colourButtons_, colourMarks_;  // by choice
  Sprite chips_;  // can * 6 + choice
  int paletteCan_ = -1;
  // The pet hotel: one entry a pet.
  struct PetEntry {
    GameObject *root = nullptr, *picture = nullptr, *inRoom = nullptr, *move = nullptr, *colour = nullptr,
               *away = nullptr;
  };
  std::string petPart_;
  std::vector<float> petX_, petY_;
  std::vector<std::string> petPictures_;  // in the hotel's order
  GameObject* petHotel_ = nullptr;
  std::vector<PetEntry> petEntries_;  // in kPetOrder
  // The storage: a slot a decoration, a page of four.
  std::string slotPartStorage_;
  std::vector<float> storageX_, storageY_;
  GameObject *storage_ = nullptr, *pageLabel_ = nullptr;
  std::vector<GameObject*> storagePages_, storageSlots_;
  Sprite storagePictures_;  // slot * 2: put out, + 1: stored
  std::uint64_t storageScene_ = 0;
  std::array<GameObject*, 2> face_{};  // the tabs and the purse, hidden under a panel
  CsvTable names_, lines_;   // the entries' texts by level, the shop's words
  int tab_ = 0;
  bool ready_ = false;
};

}  // namespace ll
