/*
 * Sells the goods of a rules table for spades, with the counts owned and the spades kept in the
 * settings store. start() builds one row for each good, and rows_ and goods_ share their index,
 * which is also the number Buy takes. A purchase runs in two steps: Buy remembers the row and
 * opens the confirmation, and NoteShopBuyY checks stock and spades again before it pays. Opening
 * the window also collects the spades still due, before the rows are drawn.
 */
#include "_Script/NoteShop.h"

#include <algorithm>

#include "_Script/CSVReader.h"
#include "_Script/GameRules.h"
#include "_Script/Keys.h"
#include "_Script/Outing.h"
#include "_Script/SaveData.h"
#include "_Script/SoundEvt.h"
#include "platform/random/Random.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {

void show(GameObject* o, bool on) {
  if (o) o->setActive(on);
}

void setText(GameObject* o, const std::string& s) {
  if (o && o->text()) o->text()->setText(s);
}

}  // namespace

void NoteShop::bind(Fields& f) {
  window_ = f.object("window");
  list_ = f.object("list");
  spades_ = f.object("spades");
  confirm_ = f.object("confirm");
  confirmName_ = f.object("confirmName");
  confirmPrice_ = f.object("confirmPrice");
  confirmPicture_ = f.object("confirmPicture");
  help_ = f.object("help");
  helpPage_ = f.object("helpPage");
  // The language picks the field at bind time, so the help page needs no choice of its own later.
  helpPicture_ = f.getString(f.language() == Language::Russian ? "helpPictureRu" : "helpPicture", "");
  rowPart_ = f.getString("rowPart", "parts/NoteShopRow");
  rowTop_ = f.getFloat("rowTop", 0);
  rowStep_ = f.getFloat("rowStep", 150);
  toast_ = Toast(f.object("toast"));
  for (GameObject* t : {spades_, confirmName_, confirmPrice_})
    if (t && !t->text()) f.error(t->name(), "needs a text");
  for (GameObject* o : {confirmPicture_, helpPage_})
    if (o && !o->image()) f.error(o->name(), "needs an image");
  // The picture is fetched when the help opens; checking the name here reports a wrong one at
  // load.
  if (!resources().sprite(helpPicture_)) f.error("helpPicture", "no picture '" + helpPicture_ + "'");
}

void NoteShop::start() {
  str = store().get(keys::code);
  goods_.clear();
  const CsvTable t = CSVReader::Read(resources(), "Rules/note_shop");
  for (int r = 0; r < t.size(); ++r)
    goods_.push_back({t.text(r, "item"), t.text(r, "key"), t.text(r, russian() ? "name_ru" : "name"),
                      t.text(r, "picture"), t.getInt(r, "price"), t.getInt(r, "cap")});
  for (size_t i = 0; i < goods_.size(); ++i) {
    Row row;
    // The part is told its index, which matches the good's place in goods_.
    row.root = instantiate(rowPart_, *list_, "Good" + std::to_string(i), {{"row", int(i)}});
    if (row.root) {
      row.root->setLocalPosition({0, rowTop_ - rowStep_ * float(i)});
      row.picture = row.root->find("Picture");
      row.name = row.root->find("Name");
      row.price = row.root->find("Price/Text");
      row.buy = row.root->find("Buy");
      row.soldOut = row.root->find("SoldOut");
      setText(row.name, goods_[i].name);
      setText(row.price, std::to_string(goods_[i].price));
    }
    // A row that could not be built is added too, with null members, so that rows_[i] still
    // belongs to goods_[i]; show and setText pass over the nulls.
    rows_.push_back(row);
  }
  for (GameObject* o : {window_, confirm_, help_}) show(o, false);
}

// ------------------------------------------------------------- the window

void NoteShop::ActNoteShop() {
  // The grant comes first, so the count drawn by CheckNoteNum includes it. Both also run on the
  // press that closes the window.
  GetSpade();
  CheckNoteNum();
  if (window_->activeSelf()) CloseNoteShop();
  else show(window_, true);
}

// Closed from outside (the back key) as well as by the toggle: never opens.
void NoteShop::CloseNoteShop() {
  // Dropping the confirmation here also resets the chosen row, so nothing half bought is waiting
  // at the next opening.
  NoteShopBuyN();
  CloseHelp();
  show(window_, false);
}

// The outing's grant: the first opening takes one handful, a walk taken
// before it a second; whatever is granted is granted once.
void NoteShop::GetSpade() {
  SettingsStore& s = store();
  // 1 pays one handful and becomes -1, 0 pays two and becomes -3, -2 pays one and becomes -3.
  // Other values pay nothing, which is why pressing again grants no more.
  const int state = s.get(keys::outspade);
  int handfuls = 0;
  if (state == 1) {
    s.set(keys::outspade, -1);
    handfuls = 1;
  } else if (state == 0) {
    s.set(keys::outspade, -3);
    handfuls = 2;
  } else if (state == -2) {
    s.set(keys::outspade, -3);
    handfuls = 1;
  }
  const CurrencyInfo* info = rules(*this).currency(currency::kSpade);
  // Without a rule for spades the limit is 999.
  const int cap = info ? info->limit : 999;
  for (int i = 0; i < handfuls; ++i) {
    const int spades = currency::get(s, currency::kSpade);
    // The sum is made in 64 bits and then cut to the limit: 998 spades and a handful of 3 give 999
    // under a limit of 999.
    currency::set(s, currency::kSpade, std::min(currency::clampAmount(std::int64_t(spades) + GetSpadeNum()), cap));
  }
}

// 1 spade two times in three, 2 most of the rest, 3 one time in twenty.
int NoteShop::GetSpadeNum() {
  // The second draw happens in the other 95 of 100 cases, so 1 comes at 66.5 percent and 2 at 28.5
  // percent.
  if (random().range(0, 100) < 5) return 3;
  return random().range(0, 10) < 7 ? 1 : 2;
}

// A cap of 0 ends the test before the store is read, so such a good stays on sale.
bool NoteShop::soldOut(const Good& g) const { return g.cap > 0 && store().getInt(g.key, 0) >= g.cap; }

// The capped goods show how many are owned (their pictures 0 to 2) and,
// once all are, their sold-out look (picture 3) instead of a buy button.
void NoteShop::CheckNoteNum() {
  for (size_t i = 0; i < goods_.size() && i < rows_.size(); ++i) {
    const Good& g = goods_[i];
    const Row& r = rows_[i];
    const bool out = soldOut(g);
    show(r.buy, !out);
    show(r.soldOut, out);
    if (r.picture && r.picture->image()) {
      Sprite pic = resources().sprite(g.picture);
      // The count owned is the frame number: with a cap of 3, two owned show frame 2 and three
      // show frame 3. The clamp keeps a stored count outside 0 to cap on an existing step.
      if (g.cap > 0) pic.frame = std::clamp(store().getInt(g.key, 0), 0, g.cap);
      r.picture->image()->sprite = pic;
    }
  }
  setText(spades_, std::to_string(currency::get(store(), currency::kSpade)));
}

// ------------------------------------------------------------- buying

void NoteShop::Buy(int row) {
  // Nothing is paid here, and too few spades do not stop the confirmation; that is decided on yes.
  if (row < 0 || row >= int(goods_.size())) return;
  const Good& g = goods_[size_t(row)];
  if (soldOut(g)) {
    sound("cancleSound");
    return;
  }
  sound("buttonSound");
  noteShopNum_i = row;
  priceShop_i = g.price;
  note_str = g.key;
  setText(confirmName_, g.name);
  setText(confirmPrice_, std::to_string(g.price));
  if (confirmPicture_->image()) {
    Sprite pic = resources().sprite(g.picture);
    if (g.cap > 0) pic.frame = std::clamp(store().getInt(g.key, 0), 0, g.cap);
    confirmPicture_->image()->sprite = pic;
  }
  show(confirm_, true);
}

void NoteShop::NoteShopBuyY() {
  // The confirmation must still be showing. It is hidden at the end of this method, so a second
  // press on yes buys nothing.
  if (noteShopNum_i < 0 || noteShopNum_i >= int(goods_.size()) || !confirm_->activeSelf()) return;
  const Good& g = goods_[size_t(noteShopNum_i)];
  SettingsStore& s = store();
  const int spades = currency::get(s, currency::kSpade);
  // Stock is tested before the price, so a sold-out good gives the refusal sound and not the money
  // notice.
  if (soldOut(g)) {
    sound("cancleSound");
  } else if (spades < g.price) {
    notEnough();
  } else {
    currency::set(s, currency::kSpade, spades - g.price);
    s.setInt(g.key, s.getInt(g.key, 0) + 1);
    sound("buttonSound");
  }
  // Reached after a refusal as well: the rows and the spade count are drawn from the store again
  // and the confirmation closes.
  CheckNoteNum();
  NoteShopBuyN();
}

void NoteShop::NoteShopBuyN() {
  show(confirm_, false);
  // -1 is no row, which NoteShopBuyY refuses.
  noteShopNum_i = -1;
}

// ------------------------------------------------------------- help

void NoteShop::ShowHelp() {
  sound("buttonSound");
  if (helpPage_->image()) helpPage_->image()->sprite = resources().sprite(helpPicture_);
  show(help_, true);
}

void NoteShop::CloseHelp() {
  show(help_, false);
  // The page's picture is let go with the page.
  if (helpPage_->image()) helpPage_->image()->sprite = {};
}

// The outing's own notice when the shop stands on one, else the shop's.
void NoteShop::notEnough() {
  if (auto* t = findController<OutingToast>()) {
    // Returns before the shop's own toast and sound, so one notice shows.
    t->needMoney();
    return;
  }
  toast_.show(*this);
  sound("cancleSound");
}

void NoteShop::sound(const char* effect) {
  if (auto* s = findController<SoundEvt>()) s->play(effect);
}

LL_CONTROLLER(NoteShop, LL_OP(NoteShop, ActNoteShop), LL_OP(NoteShop, CloseNoteShop), LL_OP(NoteShop, Buy), LL_OP(NoteShop, NoteShopBuyY),
              LL_OP(NoteShop, NoteShopBuyN), LL_OP(NoteShop, ShowHelp), LL_OP(NoteShop, CloseHelp))

}  // namespace ll
