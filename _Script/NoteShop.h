#pragma once
#include <string>
#include <vector>

#include "_Script/CommonDate.h"
#include "_Script/Toast.h"

namespace ll {

// The note supplies shop behind the outing's note-store entrance: notebooks,
// erasers, pencils and locks for spades. Its rows come from Rules/note_shop;
// a capped good (three notebooks, three locks) is refused by the operations
// themselves, whatever the buttons show. Spades are only earned here: the
// first opening after a departure, and again after a walk, grants a handful
// as the outing's grant state ("outspade") allows.
class NoteShop : public CommonDate {
 public:
  struct Good {
    std::string item, key, name, picture;
    int price = 0, cap = 0;  // cap 0: no limit
  };

  void bind(Fields& f) override;
  void start() override;

  void ActNoteShop();
  void CloseNoteShop();
  // A row's buy button: the confirmation of that good.
  void Buy(int row);
  void NoteShopBuyY();
  void NoteShopBuyN();
  void ShowHelp();
  void CloseHelp();

  int priceShop_i = 0;
  int noteShopNum_i = -1;
  std::string note_str;
  std::string str;  // the save code
  const std::vector<Good>& goods() const { return goods_; }

 private:
  struct Row {
    GameObject *root = nullptr, *picture = nullptr, *name = nullptr, *price = nullptr, *buy = nullptr,
               *soldOut = nullptr;
  };
  void GetSpade();
  int GetSpadeNum();
  void CheckNoteNum();
  bool soldOut(const Good& g) const;
  void notEnough();
  void sound(const char* effect);

  GameObject *window_ = nullptr, *list_ = nullptr, *spades_ = nullptr;
  GameObject *confirm_ = nullptr, *confirmName_ = nullptr, *confirmPrice_ = nullptr, *confirmPicture_ = nullptr;
  GameObject *help_ = nullptr, *helpPage_ = nullptr;
  std::string helpPicture_;
  std::string rowPart_;
  float rowTop_ = 0, rowStep_ = 150;
  Toast toast_;
  std::vector<Good> goods_;
  std::vector<Row> rows_;
};

}  // namespace ll
