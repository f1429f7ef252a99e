#pragma once
// What the shops of the outing places share (the park shop, the city's food
// truck): one window on the home shop's layout whose list is built as rows
// (parts/OutingShopRow) from a shop's tables (OutingShopRules.h), the purse
// of the place's own currency and the two rain waters, one confirmation
// whose yes is the purchase, the dish eaten at once, and the shop's own
// notices beside the outing's (OutingToast).
//
// A purchase reads the purse and the row's requirements again at the yes:
// a cover or the fridge's notice is never its only check. It writes all it
// changes for the engine's one save.

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "_Script/CSVReader.h"
#include "_Script/CommonDate.h"
#include "_Script/OutingShopRules.h"
#include "_Script/Toast.h"

namespace ll {

class OutingShop : public CommonDate {
 public:
  // A row's button: its confirmation.
  virtual void choose(int row);
  void buyY();
  void buyN();
  void CloseFoodIlust();
  virtual void allClose();

  int shopNum = 0;  // the item of the row chosen last
  std::string str;  // the save code
  const std::string& panel() const { return panel_; }

 protected:
  struct Row {
    GameObject *root = nullptr, *picture = nullptr, *name = nullptr, *note = nullptr;
    GameObject *gem = nullptr, *cold = nullptr, *hot = nullptr;
    GameObject *buy = nullptr, *soldOut = nullptr, *justSold = nullptr, *cover = nullptr, *coverText = nullptr;
  };
  struct Price {
    int gem = 0, cold = 0, hot = 0;
  };

  // The shop's tables (read once for the run) and its place's currency.
  virtual const ShopTables& tables() const = 0;
  virtual const char* gemCurrency() const = 0;

  // The window's fields, the shop's words (`talk`, a Talk table) and its
  // own notices, which `refusal`s of its panels name.
  void bindShop(Fields& f, const char* talk, std::vector<std::pair<std::string, Toast*>> notices);
  // A field of two looks of one thing (a tab off and on, a crate stocked and empty).
  static void twoLooks(Fields& f, const char* field, const char* what, Sprite& first, Sprite& second);
  void startShop();
  // Shows the panel `name`; false when it stays shut (not in the tables, or
  // its opening conditions unmet: its refusal shown).
  bool open(const std::string& name);
  bool shown() const;
  // Called as a panel opens, before its rows are drawn.
  virtual void opening(const ShopPanel&) {}
  virtual size_t rowCount() const { return shown_.size(); }
  virtual void drawRow(size_t row) { drawGood(row, *shown_[row], false); }
  // The purchase of the confirmed row; true when it was bought.
  virtual bool buyRow() { return buyGood(*shown_[size_t(buyRow_)]); }

  void buildRows();
  void drawRows();
  // A good's row; `needAsNote`: its requirement stands on the row instead of
  // a cover, and the yes checks it (the pets).
  void drawGood(size_t row, const ShopGood& g, bool needAsNote, const std::string& soldOutWord = "sold_out");
  // The confirmation of a good's row, titled `title` with `note` under its name.
  void confirmGood(int row, bool needAsNote, const std::string& note, const std::string& title);
  bool buyGood(const ShopGood& g);
  bool justSold(const std::string& panel, int row) const;

  void readPurse();
  void showPurse();
  bool afford(const Price& p) const;
  void pay(const Price& p);
  void showPrices(GameObject* gem, GameObject* cold, GameObject* hot, const Price& p, bool across) const;
  void showConfirm(const Price& p);
  void notEnough();
  void notice(Toast& t);
  // The notice named `why` (a panel's refusal; "icebox" for a good's fridge) with the cancel sound.
  void refuse(const std::string& why);
  std::string line(const std::string& name) const;
  void sound(const char* effect);

  GameObject *window_ = nullptr, *title_ = nullptr, *list_ = nullptr;
  GameObject *purseGem_ = nullptr, *purseCold_ = nullptr, *purseHot_ = nullptr;
  GameObject *confirm_ = nullptr, *confirmTitle_ = nullptr, *confirmPicture_ = nullptr, *confirmName_ = nullptr;
  GameObject *confirmNote_ = nullptr, *confirmGem_ = nullptr, *confirmCold_ = nullptr, *confirmHot_ = nullptr;
  GameObject *illust_ = nullptr, *illustPicture_ = nullptr;
  Sprite sheet_;  // the shown panel's pictures
  std::vector<Row> rows_;
  std::vector<const ShopGood*> shown_;  // the goods of the shown list, by row
  std::set<std::pair<std::string, int>> sold_;  // rows bought on this visit
  std::string panel_;  // the shown list
  int gem_i = 0;
  // What the open confirmation offers: a row of the shown list.
  std::string buyPanel_;
  int buyRow_ = -1;

 private:
  std::string sheetPath(const std::string& sheet) const;

  std::string talk_, rowPart_, sheets_, gemName_, gemIcon_;
  float rowTop_ = 0, rowStep_ = 120;
  std::vector<std::pair<std::string, Toast*>> notices_;
  CsvTable lines_;
  int built_ = 0;  // rows built so far: a rebuilt row never meets the name of one going away
};

// A shop entry's words, "|" breaking the line.
std::string entryText(std::string s);
// The price lines of the amounts asked for (each line the parent of its
// text), the others hidden: side by side in the middle (`across`), else
// stacked around the middle.
void showPriceLines(std::initializer_list<std::pair<GameObject*, int>> prices, bool across);

// An operation of a shop that its base class declares (choose, buyY ...),
// bound under the shop's own name.
template <class T, class B, class... Args>
std::pair<std::string, ControllerRegistry::Operation> shopOperation(const char* name, void (B::*fn)(Args...)) {
  return makeOperation<T>(name, static_cast<void (T::*)(Args...)>(fn));
}
#define LL_SHOP_OP(Class, op) ::ll::shopOperation<Class>(#op, &Class::op)

}  // namespace ll
