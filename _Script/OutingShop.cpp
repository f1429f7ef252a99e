/*
 * Runs the window of an outing shop from the opening of a panel to a finished purchase, while the
 * derived shop supplies the tables and the currency. bindShop and then startShop must come first,
 * as they fill the fields and texts the rest works on. open picks a panel, builds its rows and
 * draws them; a row's button leads through choose and confirmGood to the confirmation, whose yes
 * is buyY, then the virtual buyRow, then buyGood. The purse members are working copies of the
 * store, read again before they are spent. A bought row is noted in sold_, which drawGood reads to
 * mark it.
 */
#include "_Script/OutingShop.h"

#include <algorithm>

#include "_Script/Keys.h"
#include "_Script/ObjectBits.h"
#include "_Script/Outing.h"
#include "_Script/SaveData.h"
#include "_Script/SoundEvt.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/scene/Operation.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {

using bits::setText;
using bits::show;

constexpr const char* kFridge = "icebox";  // the notice of a good whose `toast` fails

}  // namespace

std::string entryText(std::string s) {
  std::replace(s.begin(), s.end(), '|', '\n');
  return s;
}

void showPriceLines(std::initializer_list<std::pair<GameObject*, int>> prices, bool across) {
  std::vector<GameObject*> lines;
  for (auto [text, amount] : prices) {
    GameObject* l = text ? text->parent() : nullptr;
    if (!l) continue;
    setText(text, std::to_string(amount));
    // An amount of 0 hides its line and leaves it out of the centring, so the remaining lines
    // close the gap.
    show(l, amount > 0);
    if (amount > 0) lines.push_back(l);
  }
  const float apart = across ? 200.0f : 40.0f;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Vec2 at = lines[i]->localPosition();
    // Spreads the lines evenly around 0. Two lines across have steps 100 and -100, so x is -100,
    // then 100. Three stacked lines get y 40, 0 and -40, the first one on top. The other
    // coordinate stays as it was.
    const float step = apart * 0.5f * float(lines.size() - 1) - apart * float(i);
    lines[i]->setLocalPosition(across ? Vec2{-step, at.y} : Vec2{at.x, step});
  }
}

// ------------------------------------------------------------------ set-up

void OutingShop::bindShop(Fields& f, const char* talk, std::vector<std::pair<std::string, Toast*>> notices) {
  talk_ = talk;
  // Only pointers are kept here, so the toasts must live as long as the shop uses them.
  notices_ = std::move(notices);
  window_ = f.object("window");
  title_ = f.object("title");
  list_ = f.object("list");
  purseGem_ = f.object("purseGem");
  purseCold_ = f.object("purseCold");
  purseHot_ = f.object("purseHot");
  confirm_ = f.object("confirm");
  confirmTitle_ = f.object("confirmTitle");
  confirmPicture_ = f.object("confirmPicture");
  confirmName_ = f.object("confirmName");
  confirmNote_ = f.object("confirmNote");
  confirmGem_ = f.object("confirmGem");
  confirmCold_ = f.object("confirmCold");
  confirmHot_ = f.object("confirmHot");
  illust_ = f.object("illust");
  illustPicture_ = f.object("illustPicture");
  rowPart_ = f.getString("rowPart", "parts/OutingShopRow");
  sheets_ = f.getString("sheets", "");
  rowTop_ = f.getFloat("rowTop", 0);
  rowStep_ = f.getFloat("rowStep", 120);
  // The row's price in the place's currency: its name and icon.
  gemName_ = f.getString("gemName", "Gem");
  gemIcon_ = f.getString("gemIcon", "");
  if (!resources().sprite(gemIcon_)) f.error("gemIcon", "no picture '" + gemIcon_ + "'");

  for (GameObject* t : {title_, purseGem_, purseCold_, purseHot_, confirmTitle_, confirmName_, confirmNote_,
                        confirmGem_, confirmCold_, confirmHot_})
    if (t && !t->text()) f.error(t->name(), "needs a text");
  for (GameObject* o : {confirmPicture_, illustPicture_})
    if (o && !o->image()) f.error(o->name(), "needs an image");
  // The back key closes them.
  for (GameObject* o : {window_, confirm_, illust_})
    if (o && !o->panel()) f.error(o->name(), "must be a panel");
  // buildRows goes through the list's parent to find the scroll view it resets.
  if (list_ && !list_->parent()) f.error("list", "needs the scroll box it moves in");
  // sheetPath replaces the {0} without testing for it, and std::string::replace throws at npos, so
  // the sheets are tried only when the pattern holds it.
  if (sheets_.find("{0}") == std::string::npos) f.error("sheets", "names a panel's picture sheet with {0}");
  else
    for (const auto& p : tables().panels)
      if (!p.sheet.empty() && !resources().sprite(sheetPath(p.sheet)))
        f.error("sheets", "no picture '" + sheetPath(p.sheet) + "'");
  const bool fridge = std::any_of(tables().goods.begin(), tables().goods.end(),
                                  [](const ShopGood& g) { return !g.toast.empty(); });
  if (fridge && std::none_of(notices_.begin(), notices_.end(), [](const auto& n) { return n.first == kFridge; }))
    f.error("iceboxToast", "a good needs the fridge, and the shop has no notice to say so");
  // refuse looks a notice up by this name; without a match the player would hear the cancel sound
  // and see no reason.
  for (const auto& p : tables().panels)
    if (!p.refusal.empty() &&
        std::none_of(notices_.begin(), notices_.end(), [&](const auto& n) { return n.first == p.refusal; }))
      f.error(p.name, "its refusal '" + p.refusal + "' is no notice of the shop");
}

void OutingShop::twoLooks(Fields& f, const char* field, const char* what, Sprite& first, Sprite& second) {
  const auto looks = f.sprites(field);
  // With another count the error is reported and both sprites keep what they had.
  if (looks.size() != 2) return f.error(field, std::string("needs ") + what);
  first = looks[0];
  second = looks[1];
}

void OutingShop::startShop() {
  str = store().get(keys::code);
  // line() searches this table, so texts looked up before this point come out empty.
  lines_ = CSVReader::Read(resources(), localized(talk_));
  for (GameObject* o : {window_, confirm_, illust_}) show(o, false);
}

std::string OutingShop::sheetPath(const std::string& sheet) const {
  std::string path = sheets_;
  path.replace(path.find("{0}"), 3, sheet);
  return path;
}

// ------------------------------------------------------------------ panels

bool OutingShop::open(const std::string& name) {
  const ShopPanel* p = tables().panel(name);
  if (!p) return false;
  // The purse is refreshed before the opening conditions are tested, so a refused panel still
  // leaves current amounts on display, while panel_, shown_ and rows_ keep the previous list.
  readPurse();
  showPurse();
  if (!p->opensFor(store())) {
    refuse(p->refusal);
    return false;
  }
  // The order matters from here: opening, rowCount and drawRow are virtual and may read panel_,
  // shown_ and sheet_, so these are set before the rows are built, and the rows are built before
  // they are drawn.
  panel_ = name;
  show(confirm_, false);
  setText(title_, line(p->title));
  sheet_ = p->sheet.empty() ? Sprite{} : resources().sprite(sheetPath(p->sheet));
  shown_ = tables().goodsOf(panel_);
  opening(*p);
  buildRows();
  drawRows();
  show(window_, true);
  return true;
}

bool OutingShop::shown() const { return window_ && window_->activeSelf(); }

void OutingShop::buildRows() {
  for (const Row& r : rows_)
    if (r.root) r.root->destroy();
  rows_.clear();
  // Each list opens at its top, however far the last one was scrolled.
  if (GameObject* box = list_->parent(); box && box->scroll()) {
    ScrollView& view = *box->scroll();
    if (view.hasRest) list_->setLocalPosition(view.rest);
    view.offset = 0;
  }
  const size_t count = rowCount();
  for (size_t i = 0; i < count; ++i) {
    Row row;
    // The running number keeps the names apart: the first row built for a panel "pets" is
    // "pets0_1", and after three rows a rebuild starts with "pets0_4".
    row.root = instantiate(rowPart_, *list_, panel_ + std::to_string(i) + "_" + std::to_string(++built_),
                           {{"row", int(i)}, {"gem", gemName_}, {"gemIcon", gemIcon_}});
    if (row.root) {
      // With the default rowTop 0 and rowStep 120 the rows stand at y 0, -120, -240 and so on.
      row.root->setLocalPosition({0, rowTop_ - rowStep_ * float(i)});
      for (auto [field, name] :
           {std::pair{&row.picture, std::string("Picture")}, {&row.name, "Name"}, {&row.note, "Note"},
            {&row.gem, gemName_ + "/Price"}, {&row.cold, "Cold/Price"}, {&row.hot, "Hot/Price"}, {&row.buy, "Buy"},
            {&row.soldOut, "SoldOut"}, {&row.justSold, "JustSold"}, {&row.cover, "Cover"},
            {&row.coverText, "Cover/Text"}})
        *field = row.root->find(name);
      // The row's button is its shop's: one row part serves every shop.
      if (row.buy && row.buy->button())
        row.buy->button()->operations = {BoundOperation{typeName(), "choose", {std::int32_t(i)}}};
    }
    // Pushed even when the part could not be made, so that an index in rows_ stays the row number;
    // drawRows skips a Row whose root is null.
    rows_.push_back(row);
  }
}

void OutingShop::drawRows() {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].root) drawRow(i);
}

bool OutingShop::justSold(const std::string& panel, int row) const { return sold_.count({panel, row}) > 0; }

// Puts the row into one of four states: covered, owned, just sold or for sale. Covered wins over
// the rest, and owned gives way to just sold, since a purchase may write the very keys that
// isOwned tests.
void OutingShop::drawGood(size_t i, const ShopGood& g, bool needAsNote, const std::string& soldOutWord) {
  Row& r = rows_[i];
  if (r.picture && r.picture->image()) r.picture->image()->sprite = Sprite{sheet_.picture, g.frame};
  setText(r.name, entryText(line(g.name)));
  // A requirement on the row, or a cover saying what else is missing.
  const bool covered = !needAsNote && !g.needsMet(store());
  setText(r.note, needAsNote ? line(g.cover) : "");
  showPrices(r.gem, r.cold, r.hot, Price{g.gem, g.cold, g.hot}, false);
  const bool sold = justSold(panel_, int(i));
  const bool owned = g.isOwned(store()) && !sold;
  show(r.buy, !covered && !owned && !sold);
  show(r.soldOut, !covered && owned);
  setText(r.soldOut ? r.soldOut->find("Text") : nullptr, line(soldOutWord));
  show(r.justSold, !covered && sold);
  show(r.cover, covered);
  setText(r.coverText, covered ? line(g.cover) : "");
  // The cover says it all: the row's own words go while it stands.
  for (GameObject* o : {r.name, r.note}) show(o, !covered);
  // Has to follow showPrices, which shows each line that has an amount.
  if (covered)
    for (GameObject* price : {r.gem, r.cold, r.hot}) show(price ? price->parent() : nullptr, false);
}

// ---------------------------------------------------------------- buying

void OutingShop::choose(int row) {
  // Tested against both lists, because rowCount is virtual and rows_ may be longer than shown_.
  if (row < 0 || size_t(row) >= rows_.size() || size_t(row) >= shown_.size()) return;
  confirmGood(row, false, "", "confirm_buy");
}

// An owned or just sold row ends here without a word, and an unmet fridge condition shows its
// notice. With needAsNote an unmet need still reaches the confirmation, and buyGood turns it down
// at the yes.
void OutingShop::confirmGood(int row, bool needAsNote, const std::string& note, const std::string& title) {
  readPurse();
  buyPanel_ = panel_;
  buyRow_ = row;
  const ShopGood& g = *shown_[size_t(row)];
  shopNum = g.item;
  if (justSold(panel_, row) || g.isOwned(store())) return;
  if (!needAsNote && !g.needsMet(store())) return;
  if (!g.toastMet(store())) {
    refuse(kFridge);
    return;
  }
  confirmPicture_->image()->sprite = Sprite{sheet_.picture, g.frame};
  setText(confirmName_, entryText(line(g.name)));
  setText(confirmNote_, note);
  setText(confirmTitle_, line(title));
  showConfirm(Price{g.gem, g.cold, g.hot});
}

void OutingShop::showConfirm(const Price& p) {
  showPrices(confirmGem_, confirmCold_, confirmHot_, p, true);
  show(confirm_, true);
}

void OutingShop::buyY() {
  // A yes with no row chosen (-1), or for a panel that is no longer the shown one, just closes the
  // confirmation.
  if (buyRow_ < 0 || buyPanel_ != panel_ || size_t(buyRow_) >= rows_.size()) return buyN();
  // The purse and the requirements as they stand now, not as at the touch.
  readPurse();
  if (!buyRow()) return;
  // A dish can be had again at once; anything else stays sold for the visit.
  const bool again = size_t(buyRow_) < shown_.size() && shown_[size_t(buyRow_)]->owned.empty();
  // Must come before drawRows, which shows the row as just sold from this entry. A row with no
  // good behind it in shown_ is entered as well.
  if (!again) sold_.insert({panel_, buyRow_});
  showPurse();
  drawRows();
}

bool OutingShop::buyGood(const ShopGood& g) {
  show(confirm_, false);
  // A cover's condition and the fridge's are the purchase's own checks too.
  if (g.isOwned(store()) || !g.needsMet(store())) {
    notEnough();
    return false;
  }
  if (!g.toastMet(store())) {
    refuse(kFridge);
    return false;
  }
  const Price price{g.gem, g.cold, g.hot};
  if (!afford(price)) {
    notEnough();
    return false;
  }
  // The price and the writes come after the last check, so a refused purchase changes nothing in
  // the store.
  pay(price);
  for (const KeyWrite& w : g.writes) store().setInt(w.key, w.value);
  if (g.love != 0) store().set(keys::lovepoint, store().get(keys::lovepoint) + g.love);
  if (g.souvenir > 0) outing::countSouvenir(*this, g.souvenir);
  if (g.love != 0) {
    // A dish is eaten at once: the shop closes on its picture.
    show(window_, false);
    if (illustPicture_->image()) illustPicture_->image()->sprite = Sprite{sheet_.picture, g.frame};
    show(illust_, true);
    sound("foodSound");
  } else {
    sound("buttonSound");
  }
  return true;
}

void OutingShop::buyN() { show(confirm_, false); }

void OutingShop::CloseFoodIlust() {
  show(illust_, false);
  sound("buttonSound");
}

void OutingShop::allClose() {
  for (GameObject* o : {confirm_, illust_, window_}) show(o, false);
}

// ---------------------------------------------------------------- the purse

void OutingShop::readPurse() {
  gem_i = currency::get(store(), gemCurrency());
  coldRain_i = currency::get(store(), currency::kColdRain);
  hotRain_i = currency::get(store(), currency::kHotRain);
}

void OutingShop::showPurse() {
  setText(purseGem_, std::to_string(gem_i));
  setText(purseCold_, std::to_string(coldRain_i));
  setText(purseHot_, std::to_string(hotRain_i));
}

// An amount equal to the price is enough.
bool OutingShop::afford(const Price& p) const { return gem_i >= p.gem && coldRain_i >= p.cold && hotRain_i >= p.hot; }

// Works on the copies from readPurse and checks nothing itself, so afford must have passed first.
// A currency with price 0 is not written: with 10 gems, a price of 3, 0, 0 stores 7 and leaves
// both rain waters' keys alone.
void OutingShop::pay(const Price& p) {
  gem_i -= p.gem;
  coldRain_i -= p.cold;
  hotRain_i -= p.hot;
  if (p.gem) currency::set(store(), gemCurrency(), gem_i);
  if (p.cold) currency::set(store(), currency::kColdRain, coldRain_i);
  if (p.hot) currency::set(store(), currency::kHotRain, hotRain_i);
}

void OutingShop::showPrices(GameObject* gem, GameObject* cold, GameObject* hot, const Price& p, bool across) const {
  showPriceLines({{gem, p.gem}, {cold, p.cold}, {hot, p.hot}}, across);
}

// -------------------------------------------------------------- notices

void OutingShop::notEnough() {
  // One notice at a time.
  for (auto& n : notices_) n.second->hide();
  // The outing's own toast tells the player where there is one; otherwise the cancel sound is the
  // whole answer.
  if (auto* t = findController<OutingToast>()) t->needMoney();
  else sound("cancleSound");
}

void OutingShop::refuse(const std::string& why) {
  // A name that matches no notice leaves the toasts as they are, and the cancel sound still plays.
  for (auto& [refusal, toast] : notices_)
    if (refusal == why) notice(*toast);
  sound("cancleSound");
}

void OutingShop::notice(Toast& t) {
  for (auto& n : notices_)
    if (n.second != &t) n.second->hide();
  t.show(*this);
}

std::string OutingShop::line(const std::string& name) const {
  // The first matching row wins. An unknown name gives an empty text, so a missing entry blanks
  // its label instead of stopping the shop.
  for (int r = 0; r < lines_.size(); ++r)
    if (lines_.text(r, "name") == name) return lines_.text(r, "text");
  return {};
}

void OutingShop::sound(const char* effect) {
  if (auto* s = findController<SoundEvt>()) s->play(effect);
}

}  // namespace ll
