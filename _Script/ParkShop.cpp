#include "_Script/ParkShop.h"

#include <algorithm>

#include "_Script/Keys.h"
#include "_Script/Outing.h"
#include "_Script/Paintings.h"
#include "_Script/ParkShopRules.h"
#include "_Script/SaveData.h"
#include "_Script/SoundEvt.h"
#include "platform/scene/Fields.h"
#include "platform/random/Random.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {

constexpr int kNone = 9;  // a painting slot's empty place, as the offer's work list marks it
constexpr const char* kPaintings = "paintings";
constexpr const char* kBasicTabs[] = {"reform", "ingredients", "flowers"};
constexpr const char* kPetTabs[] = {"pets", "petcolours"};

void show(GameObject* o, bool on) {
  if (o) o->setActive(on);
}

void setText(GameObject* o, const std::string& s) {
  if (o && o->text()) o->text()->setText(s);
}

std::string entryText(std::string s) {
  std::replace(s.begin(), s.end(), '|', '\n');
  return s;
}

}  // namespace

// ------------------------------------------------------------------ set-up

void ParkShop::bind(Fields& f) {
  window_ = f.object("window");
  title_ = f.object("title");
  list_ = f.object("list");
  basicTabs_ = f.object("basicTabs");
  petTabs_ = f.object("petTabs");
  basicTab_ = f.objects("basicTab");
  petTab_ = f.objects("petTab");
  if (basicTab_.size() != std::size(kBasicTabs)) f.error("basicTab", "needs the makeover, ingredient and flower tabs");
  if (petTab_.size() != std::size(kPetTabs)) f.error("petTab", "needs the pets' and the colours' tab");
  const auto looks = f.sprites("tabLooks");
  if (looks.size() == 2) {
    tabOff_ = looks[0];
    tabOn_ = looks[1];
  } else {
    f.error("tabLooks", "needs a tab's look not chosen, then chosen");
  }
  purseClover_ = f.object("purseClover");
  purseCold_ = f.object("purseCold");
  purseHot_ = f.object("purseHot");
  confirm_ = f.object("confirm");
  confirmTitle_ = f.object("confirmTitle");
  confirmPicture_ = f.object("confirmPicture");
  confirmName_ = f.object("confirmName");
  confirmNote_ = f.object("confirmNote");
  confirmClover_ = f.object("confirmClover");
  confirmCold_ = f.object("confirmCold");
  confirmHot_ = f.object("confirmHot");
  illust_ = f.object("illust");
  illustPicture_ = f.object("illustPicture");
  help_ = f.object("help");
  helpPage_ = f.object("helpPage");
  helpPages_ = f.strings(f.language() == Language::Russian ? "helpPagesRu" : "helpPages");
  paintingSheets_ = f.sprites("paintingSheets");
  rowPart_ = f.getString("rowPart", "parts/ParkShopRow");
  sheets_ = f.getString("sheets", "");
  rowTop_ = f.getFloat("rowTop", 0);
  rowStep_ = f.getFloat("rowStep", 120);
  flowerToast_ = Toast(f.object("flowerToast"));
  iceboxToast_ = Toast(f.object("iceboxToast"));

  for (GameObject* t : {title_, purseClover_, purseCold_, purseHot_, confirmTitle_, confirmName_, confirmNote_,
                        confirmClover_, confirmCold_, confirmHot_})
    if (t && !t->text()) f.error(t->name(), "needs a text");
  for (GameObject* o : {confirmPicture_, illustPicture_, helpPage_})
    if (o && !o->image()) f.error(o->name(), "needs an image");
  const ParkShopRules& r = parkShopRules(*this);
  if (paintingSheets_.size() != r.slots.size()) f.error("paintingSheets", "needs a picture sheet for every slot");
  for (size_t i = 0; i < paintingSheets_.size() && i < r.slots.size(); ++i)
    if (paintingSheets_[i].picture && paintingSheets_[i].picture->frameCount < r.slots[i].paintings)
      f.error("paintingSheets", "a sheet has fewer pictures than its slot has paintings");
  int pages = 0;
  for (const auto& p : r.panels) pages = std::max(pages, p.help + 1);
  if (int(helpPages_.size()) < pages) f.error("helpPages", "needs a page for every panel's help");
  if (sheets_.find("{0}") == std::string::npos) f.error("sheets", "names a panel's picture sheet with {0}");
  for (const auto& p : r.panels) {
    if (p.sheet.empty()) continue;
    std::string path = sheets_;
    path.replace(path.find("{0}"), 3, p.sheet);
    if (!resources().sprite(path)) f.error("sheets", "no picture '" + path + "'");
  }
}

void ParkShop::start() {
  str = store().get(keys::code);
  lines_ = CSVReader::Read(resources(), localized("Talk/parkshop"));
  paintings_ = PaintingCatalogue::read(resources(), russian(), parkShopRules(*this).slots);
  drawOffer();
  for (GameObject* o : {window_, confirm_, illust_, help_}) show(o, false);
}

// ----------------------------------------------------------- the paintings

// A slot's draw over its work list: every place first marked empty, then
// given its painting where that one is not owned; a place drawn empty is
// drawn again from ever fewer places, and the last painting left is the
// fallback, so owned paintings are never offered again.
int ParkShop::drawSlot(char letter, int paintings) {
  std::vector<int> work(size_t(paintings), kNone);
  for (int i = 0; i < paintings; ++i)
    if (store().getInt(std::string("paint") + letter + std::to_string(i)) == 0) work[size_t(i)] = i;
  int taken = work[size_t(random().range(0, paintings))];
  for (int m = 0; m < paintings && taken == kNone; ++m) taken = work[size_t(random().range(m, paintings))];
  if (taken == kNone)
    for (int v : work)
      if (v != kNone) taken = v;
  return taken;
}

void ParkShop::drawOffer() {
  const auto& slots = parkShopRules(*this).slots;
  for (const auto& s : slots) {
    if (s.inOrder()) story_i = std::clamp(store().get(keys::paints), 0, s.paintings);
    else (s.slot == 0 ? special_i : movie_i) = drawSlot(s.letter.empty() ? 'p' : s.letter[0], s.paintings);
  }
}

int ParkShop::offered(int slot) const {
  const auto& slots = parkShopRules(*this).slots;
  if (slot < 0 || size_t(slot) >= slots.size()) return -1;
  if (slots[size_t(slot)].inOrder()) return story_i < slots[size_t(slot)].paintings ? story_i : -1;
  const int p = slot == 0 ? special_i : movie_i;
  return p == kNone ? -1 : p;
}

int ParkShop::storyPrice() const { return store().get(keys::pra); }

std::string ParkShop::paintingName(int slot, int painting) const {
  return paintings_.title(paintings_.number(slot, painting));
}

Sprite ParkShop::paintingPicture(int slot, int painting) const {
  if (size_t(slot) >= paintingSheets_.size()) return {};
  return Sprite{paintingSheets_[size_t(slot)].picture, std::max(0, painting)};
}

// ------------------------------------------------------------------ panels

void ParkShop::OpenPaintShop() { open(kPaintings); }
void ParkShop::OpenPetShop() { open("pets"); }
void ParkShop::ActPetColor() { open("petcolours"); }
void ParkShop::OpenFoodShop() { open("food"); }
void ParkShop::OpenBasicShop() { open("reform"); }
void ParkShop::OpenRe() { open("reform"); }
void ParkShop::OpenIn() { open("ingredients"); }
void ParkShop::OpenActFlowerColor() { open("flowers"); }

void ParkShop::open(const std::string& name) {
  const ParkPanel* p = parkShopRules(*this).panel(name);
  if (!p) return;
  readPurse();
  showPurse();
  if (!std::all_of(p->opens.begin(), p->opens.end(), [&](const Condition& c) { return c.met(store()); })) {
    if (p->refusal == "flower") notice(flowerToast_);
    sound("cancleSound");
    return;
  }
  panel_ = name;
  numH(p->help);
  show(confirm_, false);
  setText(title_, line(p->title));
  const bool basic = std::find(std::begin(kBasicTabs), std::end(kBasicTabs), name) != std::end(kBasicTabs);
  const bool pets = std::find(std::begin(kPetTabs), std::end(kPetTabs), name) != std::end(kPetTabs);
  show(basicTabs_, basic);
  show(petTabs_, pets);
  for (size_t i = 0; i < basicTab_.size(); ++i)
    if (basicTab_[i] && basicTab_[i]->image()) basicTab_[i]->image()->sprite = name == kBasicTabs[i] ? tabOn_ : tabOff_;
  for (size_t i = 0; i < petTab_.size(); ++i)
    if (petTab_[i] && petTab_[i]->image()) petTab_[i]->image()->sprite = name == kPetTabs[i] ? tabOn_ : tabOff_;
  sheet_ = {};
  if (!p->sheet.empty()) {
    std::string path = sheets_;
    path.replace(path.find("{0}"), 3, p->sheet);
    sheet_ = resources().sprite(path);
  }
  buildRows();
  drawRows();
  show(window_, true);
}

void ParkShop::buildRows() {
  for (const Row& r : rows_)
    if (r.root) r.root->destroy();
  rows_.clear();
  shown_.clear();
  // Each list opens at its top, however far the last one was scrolled.
  if (GameObject* box = list_->parent(); box && box->scroll()) {
    ScrollView& view = *box->scroll();
    if (view.hasRest) list_->setLocalPosition(view.rest);
    view.offset = 0;
  }
  const ParkShopRules& rules = parkShopRules(*this);
  const size_t count = panel_ == kPaintings ? rules.slots.size() : rules.goodsOf(panel_).size();
  if (panel_ != kPaintings) shown_ = rules.goodsOf(panel_);
  for (size_t i = 0; i < count; ++i) {
    Row row;
    row.root = instantiate(rowPart_, *list_, panel_ + std::to_string(i) + "_" + std::to_string(++built_),
                           {{"row", int(i)}});
    if (row.root) {
      row.root->setLocalPosition({0, rowTop_ - rowStep_ * float(i)});
      for (auto [field, name] :
           {std::pair{&row.picture, "Picture"}, {&row.name, "Name"}, {&row.note, "Note"},
            {&row.clover, "Clover/Price"}, {&row.cold, "Cold/Price"}, {&row.hot, "Hot/Price"}, {&row.buy, "Buy"},
            {&row.soldOut, "SoldOut"}, {&row.justSold, "JustSold"}, {&row.cover, "Cover"},
            {&row.coverText, "Cover/Text"}})
        *field = row.root->find(name);
    }
    rows_.push_back(row);
  }
}

void ParkShop::drawRows() {
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (!rows_[i].root) continue;
    if (panel_ == kPaintings) drawPainting(i);
    else drawGood(i, *shown_[i]);
  }
}

bool ParkShop::justSold(const std::string& panel, int row) const { return sold_.count({panel, row}) > 0; }

void ParkShop::drawPainting(size_t i) {
  Row& r = rows_[i];
  const int slot = int(i);
  const int painting = offered(slot);
  const bool sold = justSold(kPaintings, slot);
  const auto& s = parkShopRules(*this).slots[i];
  if (r.picture && r.picture->image())
    r.picture->image()->sprite = paintingPicture(slot, painting < 0 ? 0 : painting);
  show(r.picture, painting >= 0 || sold);
  setText(r.name, painting >= 0 && !sold ? paintingName(slot, painting) : line(sold ? "just_sold" : "sold_out"));
  setText(r.note, line("slot_" + std::to_string(slot)));
  // A price only for what can be bought: the story slot's would already be the next one's.
  showPrices(r.clover, r.cold, r.hot, Price{painting >= 0 && !sold ? (s.inOrder() ? storyPrice() : s.price) : 0, 0, 0},
             false);
  show(r.buy, painting >= 0 && !sold);
  show(r.soldOut, painting < 0 && !sold);
  show(r.justSold, sold);
  show(r.cover, false);
}

void ParkShop::drawGood(size_t i, const ParkGood& g) {
  Row& r = rows_[i];
  if (r.picture && r.picture->image()) r.picture->image()->sprite = Sprite{sheet_.picture, g.frame};
  setText(r.name, entryText(line(g.name)));
  // A pet's requirement stands on its row; a cover says what else is missing.
  const bool met = g.needsMet(store());
  const bool covered = !met && panel_ != "pets";
  setText(r.note, panel_ == "pets" ? line(g.cover) : "");
  showPrices(r.clover, r.cold, r.hot, Price{g.clovers, g.cold, g.hot}, false);
  const bool sold = justSold(panel_, int(i));
  const bool owned = g.isOwned(store()) && !sold;
  show(r.buy, !covered && !owned && !sold);
  show(r.soldOut, !covered && owned);
  setText(r.soldOut ? r.soldOut->find("Text") : nullptr, line(panel_ == "pets" ? "adopted" : "sold_out"));
  show(r.justSold, !covered && sold);
  show(r.cover, covered);
  setText(r.coverText, covered ? line(g.cover) : "");
  // The cover says it all: the row's own words go while it stands.
  for (GameObject* o : {r.name, r.note}) show(o, !covered);
  if (covered)
    for (GameObject* price : {r.clover, r.cold, r.hot}) show(price ? price->parent() : nullptr, false);
}

// ---------------------------------------------------------------- buying

void ParkShop::choose(int row) {
  if (row < 0 || size_t(row) >= rows_.size()) return;
  readPurse();
  buyPanel_ = panel_;
  buyRow_ = row;
  Price price;
  if (panel_ == kPaintings) {
    const int painting = offered(row);
    if (painting < 0 || justSold(kPaintings, row)) return;
    const auto& s = parkShopRules(*this).slots[size_t(row)];
    shopNum = painting;
    price.clovers = s.inOrder() ? storyPrice() : s.price;
    confirmPicture_->image()->sprite = paintingPicture(row, painting);
    setText(confirmName_, paintingName(row, painting));
    setText(confirmNote_, line("slot_" + std::to_string(row)));
    setText(confirmTitle_, line("confirm_buy"));
  } else {
    const ParkGood& g = *shown_[size_t(row)];
    shopNum = g.item;
    if (justSold(panel_, row) || g.isOwned(store())) return;
    if (panel_ != "pets" && !g.needsMet(store())) return;
    if (!g.toastMet(store())) {
      notice(iceboxToast_);
      sound("cancleSound");
      return;
    }
    price = Price{g.clovers, g.cold, g.hot};
    confirmPicture_->image()->sprite = Sprite{sheet_.picture, g.frame};
    setText(confirmName_, entryText(line(g.name)));
    setText(confirmNote_, panel_ == "pets" ? line(g.cover) : "");
    setText(confirmTitle_, line(panel_ == "pets" ? "confirm_adopt" : "confirm_buy"));
  }
  showPrices(confirmClover_, confirmCold_, confirmHot_, price, true);
  show(confirm_, true);
}

void ParkShop::buyY() {
  if (buyRow_ < 0 || buyPanel_ != panel_ || size_t(buyRow_) >= rows_.size()) return buyN();
  // The purse and the requirements as they stand now, not as at the touch.
  readPurse();
  const bool bought = panel_ == kPaintings ? buyPainting() : buyGood(*shown_[size_t(buyRow_)]);
  if (!bought) return;
  sold_.insert({panel_, buyRow_});
  showPurse();
  drawRows();
}

bool ParkShop::buyPainting() {
  const int slot = buyRow_;
  const auto& s = parkShopRules(*this).slots[size_t(slot)];
  const int painting = offered(slot);
  const std::string key = "paint" + s.letter + std::to_string(painting);
  if (painting < 0 || justSold(kPaintings, slot) ||
      (s.inOrder() ? store().get(keys::paints) != story_i : store().getInt(key) != 0)) {
    buyN();
    return false;
  }
  const Price price{s.inOrder() ? storyPrice() : s.price, 0, 0};
  // Short of clovers, the confirmation stays open.
  if (!afford(price)) {
    notEnough();
    return false;
  }
  pay(price);
  if (s.inOrder()) {
    store().set(keys::paints, story_i + 1);
    store().set(keys::pra, storyPrice() + s.step);
  } else {
    store().setInt(key, 1);
  }
  store().set(keys::paintinroom, 1);
  show(confirm_, false);
  sound("buttonSound");
  return true;
}

bool ParkShop::buyGood(const ParkGood& g) {
  show(confirm_, false);
  // A cover's condition and the fridge's are the purchase's own checks too.
  if (g.isOwned(store()) || !g.needsMet(store())) {
    notEnough();
    return false;
  }
  if (!g.toastMet(store())) {
    notice(iceboxToast_);
    sound("cancleSound");
    return false;
  }
  const Price price{g.clovers, g.cold, g.hot};
  if (!afford(price)) {
    notEnough();
    return false;
  }
  pay(price);
  for (const KeyWrite& w : g.writes) store().setInt(w.key, w.value);
  if (g.love != 0) store().set(keys::lovepoint, store().get(keys::lovepoint) + g.love);
  if (g.souvenir > 0) outing::countSouvenir(*this, g.souvenir);
  if (g.love != 0) {
    // A dish is eaten at once: the market closes on its picture.
    show(window_, false);
    if (illustPicture_->image()) illustPicture_->image()->sprite = Sprite{sheet_.picture, g.frame};
    show(illust_, true);
    sound("foodSound");
  } else {
    sound("buttonSound");
  }
  return true;
}

void ParkShop::buyN() { show(confirm_, false); }

void ParkShop::CloseFoodIlust() {
  show(illust_, false);
  sound("buttonSound");
}

void ParkShop::readPurse() {
  clovers_i = currency::get(store(), currency::kClover);
  coldRain_i = currency::get(store(), currency::kColdRain);
  hotRain_i = currency::get(store(), currency::kHotRain);
}

void ParkShop::showPurse() {
  setText(purseClover_, std::to_string(clovers_i));
  setText(purseCold_, std::to_string(coldRain_i));
  setText(purseHot_, std::to_string(hotRain_i));
}

bool ParkShop::afford(const Price& p) const {
  return clovers_i >= p.clovers && coldRain_i >= p.cold && hotRain_i >= p.hot;
}

void ParkShop::pay(const Price& p) {
  clovers_i -= p.clovers;
  coldRain_i -= p.cold;
  hotRain_i -= p.hot;
  if (p.clovers) currency::set(store(), currency::kClover, clovers_i);
  if (p.cold) currency::set(store(), currency::kColdRain, coldRain_i);
  if (p.hot) currency::set(store(), currency::kHotRain, hotRain_i);
}

// Only the currencies a price asks for show, side by side in the middle.
void ParkShop::showPrices(GameObject* clover, GameObject* cold, GameObject* hot, const Price& p, bool across) const {
  std::vector<GameObject*> lines;
  for (auto [text, amount] : {std::pair{clover, p.clovers}, {cold, p.cold}, {hot, p.hot}}) {
    GameObject* l = text ? text->parent() : nullptr;
    if (!l) continue;
    setText(text, std::to_string(amount));
    show(l, amount > 0);
    if (amount > 0) lines.push_back(l);
  }
  const float apart = across ? 200.0f : 40.0f;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Vec2 at = lines[i]->localPosition();
    const float step = apart * 0.5f * float(lines.size() - 1) - apart * float(i);
    lines[i]->setLocalPosition(across ? Vec2{-step, at.y} : Vec2{at.x, step});
  }
}

// -------------------------------------------------------------- notices

void ParkShop::notEnough() {
  // One notice at a time.
  flowerToast_.hide();
  iceboxToast_.hide();
  if (auto* t = findController<OutingToast>()) t->needMoney();
  else sound("cancleSound");
}

void ParkShop::notice(Toast& t) {
  for (Toast* other : {&flowerToast_, &iceboxToast_})
    if (other != &t) other->hide();
  t.show(*this);
}

// ------------------------------------------------------------------ help

void ParkShop::numH(int page) {
  if (page >= 0 && size_t(page) < helpPages_.size()) helpNum = page;
}

void ParkShop::OpenHelp() {
  if (size_t(helpNum) >= helpPages_.size()) return;
  if (helpPage_->image()) helpPage_->image()->sprite = resources().sprite(helpPages_[size_t(helpNum)]);
  show(help_, true);
  sound("buttonSound");
}

void ParkShop::CloseHelp() {
  show(help_, false);
  // The page's picture is let go with the page.
  if (helpPage_->image()) helpPage_->image()->sprite = {};
}

void ParkShop::allClose() {
  CloseHelp();
  for (GameObject* o : {confirm_, illust_, window_}) show(o, false);
}

std::string ParkShop::line(const std::string& name) const {
  for (int r = 0; r < lines_.size(); ++r)
    if (lines_.text(r, "name") == name) return lines_.text(r, "text");
  return {};
}

void ParkShop::sound(const char* effect) {
  if (auto* s = findController<SoundEvt>()) s->play(effect);
}

LL_CONTROLLER(ParkShop, LL_OP(ParkShop, OpenPaintShop), LL_OP(ParkShop, OpenPetShop), LL_OP(ParkShop, ActPetColor),
              LL_OP(ParkShop, OpenFoodShop), LL_OP(ParkShop, OpenBasicShop), LL_OP(ParkShop, OpenRe),
              LL_OP(ParkShop, OpenIn), LL_OP(ParkShop, OpenActFlowerColor), LL_OP(ParkShop, choose),
              LL_OP(ParkShop, buyY), LL_OP(ParkShop, buyN), LL_OP(ParkShop, CloseFoodIlust),
              LL_OP(ParkShop, OpenHelp), LL_OP(ParkShop, numH), LL_OP(ParkShop, CloseHelp),
              LL_OP(ParkShop, allClose))

}  // namespace ll
