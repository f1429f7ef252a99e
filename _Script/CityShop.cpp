/*
 * Sells furniture colours and interior upgrades in two windows that share one purse. A press
 * stores the choice (itemIndex_i with chip_i, or interior_str), a confirmation is filled from it,
 * and the yes works the choice out again from the store before taking money, so one that no longer
 * holds is refused. A purchase writes the store first and then redraws the rows and purse from it.
 * start() needs bind() done: it reads the words the rows show and builds the interior rows, while
 * the reform rows are rebuilt at each change of floor.
 */
#include "_Script/CityShop.h"

#include <algorithm>

#include "_Script/CityShopRules.h"
#include "_Script/Keys.h"
#include "_Script/ObjectBits.h"
#include "_Script/OutingShop.h"
#include "_Script/Outing.h"
#include "_Script/SaveData.h"
#include "_Script/ShopRules.h"
#include "_Script/SoundEvt.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {

using bits::setPicture;
using bits::setText;
using bits::show;

// A missing object counts as not shown.
bool shown(const GameObject* o) { return o && o->activeSelf(); }

// An owned chip stays in its place, faded under its mark.
constexpr Color kOwnedChip{1, 1, 1, 0.45f};

}  // namespace

// ------------------------------------------------------------------ set-up

void CityShop::bind(Fields& f) {
  reform_ = f.object("reform");
  reformList_ = f.object("reformList");
  interior_ = f.object("interior");
  interiorList_ = f.object("interiorList");
  floorButtons_ = f.objects("floorButtons");
  if (floorButtons_.size() != std::size(CityShopRules::kFloors)) f.error("floorButtons", "needs the paint and the fabric floor");
  const auto looks = f.sprites("floorLooks");
  if (looks.size() == 2) {
    floorPlain_ = looks[0];
    floorChosen_ = looks[1];
  } else {
    f.error("floorLooks", "needs a floor button's look not chosen, then chosen");
  }
  reformPurse_ = f.objects("reformPurse");
  if (reformPurse_.size() != 3) f.error("reformPurse", "needs the cold rain, hot rain and diamond texts");
  interiorPurse_ = f.objects("interiorPurse");
  if (interiorPurse_.size() != 2) f.error("interiorPurse", "needs the cold and hot rain texts");
  paintConfirm_ = findConfirm(f.object("paintConfirm"));
  fabricConfirm_ = findConfirm(f.object("fabricConfirm"));
  interiorConfirm_ = findConfirm(f.object("interiorConfirm"));
  rowPart_ = f.getString("rowPart", "parts/CityShopRow");
  interiorPart_ = f.getString("interiorPart", "parts/CityShopInterior");
  chipSheet_ = f.getString("chipSheet", "UI/Shop/chips(120x120)");
  interiorSheet_ = f.getString("interiorSheet", "UI/CityShop/interior(140x112)");
  rowTop_ = f.getFloat("rowTop", 0);
  rowStep_ = f.getFloat("rowStep", 120);

  for (GameObject* t : reformPurse_)
    if (t && !t->text()) f.error(t->name(), "needs a text");
  for (GameObject* t : interiorPurse_)
    if (t && !t->text()) f.error(t->name(), "needs a text");
  // Chip and Note are not demanded, as only the colour confirmations use the first and only the
  // interior one uses the second.
  for (const Confirm* c : {&paintConfirm_, &fabricConfirm_, &interiorConfirm_}) {
    if (!c->root) continue;
    if (!c->picture || !c->picture->image() || !c->name || !c->name->text() || !c->cold || !c->hot || !c->diamonds)
      f.error(c->root->name(), "needs a Picture, a Name and the Cold, Hot and Diamond prices");
  }
  const Sprite chips = resources().sprite(chipSheet_);
  const ShopRules& home = shopRules(*this);
  // Can n uses frames n * 6 to n * 6 + 5, so can 2 has 12 to 17 and three cans need at least 18
  // frames.
  if (!chips || chips.picture->frameCount < int(home.cans.size()) * 6)
    f.error("chipSheet", "needs six chips for every can");
  const CityShopRules& r = cityShopRules(*this);
  for (const auto& row : r.reform) {
    if (!home.can(row.can)) f.error("reform", "the city sells can " + std::to_string(row.can) + ", which the home lacks");
    const Sprite p = resources().sprite(row.picture);
    // Frames count from 0, so a row asking for frame 3 needs a picture of at least four.
    if (!p || p.picture->frameCount <= row.frame) f.error("reform", "no picture '" + row.picture + "' of that frame");
  }
  const Sprite sheet = resources().sprite(interiorSheet_);
  for (const auto& lv : r.levels)
    if (!sheet || sheet.picture->frameCount <= lv.frame) f.error("interiorSheet", "no frame for " + lv.name);
}

CityShop::Confirm CityShop::findConfirm(GameObject* root) const {
  Confirm c;
  c.root = root;
  if (!root) return c;
  c.picture = root->find("Picture");
  c.chip = root->find("Chip");
  c.name = root->find("Name");
  c.note = root->find("Note");
  c.cold = root->find("Cold/Price");
  c.hot = root->find("Hot/Price");
  c.diamonds = root->find("Diamond/Price");
  return c;
}

CityShop::Row CityShop::findRow(GameObject* root, bool chips) const {
  Row row;
  row.root = root;
  if (!root) return row;
  // Each field's address is paired with a child's path, so one loop fills the row. A new part
  // needs a field in Row and an entry here.
  for (auto [field, name] : {std::pair{&row.picture, "Picture"}, {&row.name, "Name"}, {&row.note, "Note"},
                             {&row.cold, "Cold/Price"}, {&row.hot, "Hot/Price"}, {&row.diamonds, "Diamond/Price"},
                             {&row.buy, "Buy"}, {&row.soldOut, "SoldOut"}, {&row.cover, "Cover"},
                             {&row.coverText, "Cover/Text"}})
    *field = root->find(name);
  // A colour whose object is missing still takes its place as null, so that the index stays the
  // colour's number; drawReform() passes over the nulls.
  if (chips)
    for (int c = 0; c < CityShopRules::kColours; ++c) row.chips.push_back(root->find("Chip" + std::to_string(c)));
  return row;
}

void CityShop::start() {
  str = store().get(keys::code);
  lines_ = CSVReader::Read(resources(), localized("Talk/cityshop"));
  for (GameObject* o : {reform_, interior_, paintConfirm_.root, fabricConfirm_.root, interiorConfirm_.root}) show(o, false);
  // Built once, because the list of furniture stays the same; later changes only redraw these
  // rows.
  buildInteriorRows();
}

// ------------------------------------------------------------- the purse

void CityShop::readPurse() {
  // These fields are copies of the store's amounts, and pay() writes the reduced copies back. They
  // must be read anew right before a purchase, or rain and diamonds gained elsewhere in the
  // meantime would be overwritten.
  coldRain_i = currency::get(store(), currency::kColdRain);
  hotRain_i = currency::get(store(), currency::kHotRain);
  diamond_i = currency::get(store(), currency::kDiamond);
}

void CityShop::showPurse() {
  // The order is that of the purse texts. The interior window has only two of them, so its loop
  // stops before the diamonds.
  const int amounts[] = {coldRain_i, hotRain_i, diamond_i};
  for (size_t i = 0; i < reformPurse_.size() && i < std::size(amounts); ++i)
    setText(reformPurse_[i], std::to_string(amounts[i]));
  for (size_t i = 0; i < interiorPurse_.size() && i < std::size(amounts); ++i)
    setText(interiorPurse_[i], std::to_string(amounts[i]));
}

bool CityShop::afford(const Price& p) const {
  // Each currency has to cover its own part, and an equal amount is enough: 30 cold rain pays a
  // price of 30.
  return coldRain_i >= p.cold && hotRain_i >= p.hot && diamond_i >= p.diamonds;
}

void CityShop::pay(const Price& p) {
  // Call this only after afford() has agreed, which is what keeps the amounts from falling below
  // zero. A currency with a price of 0 is not written at all.
  coldRain_i -= p.cold;
  hotRain_i -= p.hot;
  diamond_i -= p.diamonds;
  if (p.cold) currency::set(store(), currency::kColdRain, coldRain_i);
  if (p.hot) currency::set(store(), currency::kHotRain, hotRain_i);
  if (p.diamonds) currency::set(store(), currency::kDiamond, diamond_i);
}

void CityShop::showPrices(const Confirm& c, const Price& p) const {
  showPriceLines({{c.cold, p.cold}, {c.hot, p.hot}, {c.diamonds, p.diamonds}}, true);
}

// ------------------------------------------------------- the reform building

void CityShop::OpenActReform() {
  // Both confirmations are put away whether the window is about to open or to shut, so neither is
  // left standing without its list.
  show(paintConfirm_.root, false);
  show(fabricConfirm_.root, false);
  if (shown(reform_)) {
    show(reform_, false);
    return;
  }
  readPurse();
  showPurse();
  // Reopens on the floor shown last and rebuilds its rows, so covers and owned chips are up to
  // date before the window appears.
  showFloor(floor_);
  show(reform_, true);
}

void CityShop::SwitchPaint() { showFloor(CityShopRules::kFloors[0]); }
void CityShop::SwitchFabric() { showFloor(CityShopRules::kFloors[1]); }

void CityShop::showFloor(const std::string& floor) {
  floor_ = floor;
  // The buttons stand in the order of kFloors, which is why bind() asks for the same number of
  // both.
  for (size_t i = 0; i < floorButtons_.size(); ++i)
    setPicture(floorButtons_[i], floor == CityShopRules::kFloors[i] ? floorChosen_ : floorPlain_);
  // The order matters: drawReform() only fills rows that buildReformRows() has already made.
  buildReformRows();
  drawReform();
}

void CityShop::buildReformRows() {
  for (const Row& r : reformRows_)
    if (r.root) r.root->destroy();
  reformRows_.clear();
  shownColours_ = cityShopRules(*this).floor(floor_);
  // Each floor opens at its top, however far the other one was scrolled.
  if (GameObject* box = reformList_->parent(); box && box->scroll()) {
    ScrollView& view = *box->scroll();
    if (view.hasRest) reformList_->setLocalPosition(view.rest);
    view.offset = 0;
  }
  for (size_t i = 0; i < shownColours_.size(); ++i) {
    // built_ keeps counting across rebuilds, so a new row does not repeat the name of one
    // destroyed earlier.
    GameObject* root = instantiate(rowPart_, *reformList_, floor_ + std::to_string(i) + "_" + std::to_string(++built_),
                                   {{"can", shownColours_[i]->can}});
    // Rows run downward: with the default top 0 and step 120 they stand at 0, -120, -240 and so
    // on.
    if (root) root->setLocalPosition({0, rowTop_ - rowStep_ * float(i)});
    // A part that could not be made still adds an empty row, so that row i goes on matching
    // shownColours_[i].
    reformRows_.push_back(findRow(root, true));
  }
}

bool CityShop::ownsColour(int can, int colour) const {
  const PaintCan* c = shopRules(*this).can(can);
  // An unknown can counts as not owned, which is why buyColour() looks the can up itself before
  // paying.
  return c && store().getInt(c->colourKey(colour)) == 1;
}

// The covers of what the home is not ready for, and the owned chips marked.
void CityShop::drawReform() {
  const Sprite chips = resources().sprite(chipSheet_);
  for (size_t i = 0; i < reformRows_.size() && i < shownColours_.size(); ++i) {
    const Row& r = reformRows_[i];
    const ReformRow& c = *shownColours_[i];
    if (!r.root) continue;
    setPicture(r.picture, picture(c.picture, c.frame));
    setText(r.name, entryText(line(c.name)));
    const bool covered = !c.needsMet(store());
    const bool cold = c.rain == currency::kColdRain;
    GameObject* rain = cold ? r.cold : r.hot;
    GameObject* otherRain = cold ? r.hot : r.cold;
    setText(rain, std::to_string(c.price));
    setText(r.diamonds, std::to_string(c.diamonds));
    // A colour is priced in one rain only. The price text sits inside its box ("Cold/Price"), so
    // the box is hidden through the parent.
    show(otherRain ? otherRain->parent() : nullptr, false);
    // A cover says it all: the row's own words and chips go while it stands.
    for (GameObject* o : {rain, r.diamonds}) show(o ? o->parent() : nullptr, !covered);
    show(r.name, !covered);
    for (int k = 0; k < int(r.chips.size()); ++k) {
      GameObject* chip = r.chips[size_t(k)];
      if (!chip) continue;
      const bool owned = ownsColour(c.can, k);
      // The chips sheet: six a can, the furniture's own look first.
      setPicture(chip, Sprite{chips.picture, c.can * 6 + k + 1});
      if (chip->image()) chip->image()->color = owned ? kOwnedChip : Color{1, 1, 1, 1};
      if (chip->button()) chip->button()->interactable = !owned;
      show(chip->find("Owned"), owned);
      show(chip, !covered);
    }
    show(r.cover, covered);
    setText(r.coverText, covered ? line(c.cover) : "");
  }
}

void CityShop::choose(int can) {
  // A can the city does not sell leaves the earlier choice in place.
  if (cityShopRules(*this).reformRow(can)) itemIndex_i = can;
}

void CityShop::chip(int colour) {
  if (colour < 0 || colour >= CityShopRules::kColours) return;
  // choose() has to run before this, because the row it stored decides which floor's confirmation
  // opens.
  chip_i = colour;
  const ReformRow* row = cityShopRules(*this).reformRow(itemIndex_i);
  if (!row) return;
  if (row->floor == CityShopRules::kFloors[0]) BuyPaint();
  else BuyFabric();
}

// What the floor's confirmation offers: a colour of its own floor, not owned,
// for furniture the home is ready for.
const ReformRow* CityShop::chosenColour(const std::string& floor) const {
  const ReformRow* row = cityShopRules(*this).reformRow(itemIndex_i);
  // The floor test keeps one floor's confirmation from offering a colour still chosen on the
  // other.
  if (!row || row->floor != floor || chip_i < 0 || chip_i >= CityShopRules::kColours) return nullptr;
  if (!row->needsMet(store()) || ownsColour(row->can, chip_i)) return nullptr;
  return row;
}

void CityShop::BuyPaint() { toggleColourConfirm(CityShopRules::kFloors[0]); }
void CityShop::BuyFabric() { toggleColourConfirm(CityShopRules::kFloors[1]); }

const CityShop::Confirm& CityShop::confirmOf(const std::string& floor) const {
  return floor == CityShopRules::kFloors[0] ? paintConfirm_ : fabricConfirm_;
}

// A colour costs its floor's rain and diamonds.
CityShop::Price CityShop::colourPrice(const ReformRow& row) {
  const bool cold = row.rain == currency::kColdRain;
  // The order is cold, hot, diamonds: a hot rain row with price 40 and 2 diamonds becomes {0, 40,
  // 2}.
  return Price{cold ? row.price : 0, cold ? 0 : row.price, row.diamonds};
}

void CityShop::toggleColourConfirm(const std::string& floor) {
  const Confirm& c = confirmOf(floor);
  // A second press closes the confirmation without asking whether the choice still holds.
  if (shown(c.root)) {
    show(c.root, false);
    return;
  }
  const ReformRow* row = chosenColour(floor);
  if (!row) return;
  setPicture(c.picture, picture(row->picture, row->frame));
  // The added 1 steps over the furniture's own look: can 2 with colour 0 shows frame 13, not 12.
  setPicture(c.chip, Sprite{resources().sprite(chipSheet_).picture, row->can * 6 + chip_i + 1});
  show(c.chip, true);
  setText(c.name, entryText(line(row->name)));
  showPrices(c, colourPrice(*row));
  show(c.root, true);
}

void CityShop::PaintY() { buyColour(CityShopRules::kFloors[0]); }
void CityShop::FabricY() { buyColour(CityShopRules::kFloors[1]); }

void CityShop::buyColour(const std::string& floor) {
  const Confirm& c = confirmOf(floor);
  // The cover's condition and the owned colour are the purchase's own checks too.
  const ReformRow* row = chosenColour(floor);
  const PaintCan* can = row ? shopRules(*this).can(row->can) : nullptr;
  if (!row || !can) {
    // A choice that no longer holds closes the confirmation, while too little money below leaves
    // it open.
    show(c.root, false);
    refuse();
    return;
  }
  readPurse();
  const Price price = colourPrice(*row);
  if (!afford(price)) {
    refuse();
    return;
  }
  sound("buttonSound");
  pay(price);
  // The row's canKey only says whether to write; the can's canKey names the entry that is written.
  if (row->canKey) store().setInt(can->canKey, 1);
  store().setInt(can->colourKey(chip_i), 1);
  store().set(keys::reformshop, 1);
  // Saved one higher than the colour's number, in step with the chips sheet, where place 0 is the
  // furniture's own look: colour 2 is stored as 3.
  store().setInt(can->choiceKey, chip_i + 1);
  // Drawn after the writes, so that the colour just bought already shows as owned.
  drawReform();
  show(c.root, false);
  showPurse();
}

// ---------------------------------------------------------- the interior shop

void CityShop::buildInteriorRows() {
  const auto& items = cityShopRules(*this).furniture;
  for (size_t i = 0; i < items.size(); ++i) {
    GameObject* root = instantiate(interiorPart_, *interiorList_, "Item" + std::to_string(i), {{"item", items[i].item}});
    if (root) root->setLocalPosition({0, rowTop_ - rowStep_ * float(i)});
    interiorRows_.push_back(findRow(root, false));
  }
}

void CityShop::OpenActInterior() {
  // gas_i is 1 while the chosen item may not be bought; opening or shutting the window clears it.
  gas_i = 0;
  show(interiorConfirm_.root, false);
  if (shown(interior_)) {
    show(interior_, false);
    return;
  }
  readPurse();
  showPurse();
  drawInterior();
  show(interior_, true);
}

// Each item as it stands at home: on sale at its level's row and price, or
// covered while it needs more at home, or sold out above its last row.
void CityShop::drawInterior() {
  const CityShopRules& r = cityShopRules(*this);
  const Sprite sheet = resources().sprite(interiorSheet_);
  for (size_t i = 0; i < interiorRows_.size() && i < r.furniture.size(); ++i) {
    const Row& row = interiorRows_[i];
    const InteriorItem& item = r.furniture[i];
    if (!row.root) continue;
    // The stored level picks the row of the next purchase: an item at level 1 shows the row for
    // level 1, and buying it stores 2.
    const int level = store().getInt(item.key);
    const bool soldOut = r.soldOut(item.item, level);
    const bool covered = !soldOut && !item.needsMet(store());
    // Null when that level has no row; the words then stay blank and there is nothing to buy.
    const InteriorLevel* lv = r.level(item.item, level);
    // The item as the purchase makes it; sold out, as it stands.
    const InteriorLevel* look = lv;
    // When the level has no row, the item's first row lends its picture. When it is sold out the
    // highest one does: of levels 0, 1 and 2, the picture of 2.
    for (const auto& other : r.levels)
      if (other.item == item.item && (!look || (soldOut && other.level > look->level))) look = &other;
    if (look) setPicture(row.picture, Sprite{sheet.picture, look->frame});
    setText(row.name, lv ? entryText(line(lv->name)) : "");
    setText(row.note, lv && !lv->needsMet(store()) ? line(lv->note) : "");
    for (auto [text, amount] : {std::pair{row.cold, lv ? lv->cold : 0}, {row.hot, lv ? lv->hot : 0}}) {
      setText(text, std::to_string(amount));
      // A price of 0 hides its box, so an item sold for cold rain alone shows a single price.
      show(text ? text->parent() : nullptr, lv && !covered && !soldOut && amount > 0);
    }
    // The level's own condition does not hide this button. The row shows its note instead, and the
    // yes refuses the purchase.
    show(row.buy, lv && !covered && !soldOut);
    show(row.soldOut, soldOut);
    show(row.cover, covered);
    setText(row.coverText, covered ? line(item.cover) : "");
    // A cover says it all: the row's own words go while it stands.
    for (GameObject* o : {row.name, row.note}) show(o, !covered && !soldOut);
  }
}

std::string CityShop::chosenItem() const {
  // interior_str holds the store key and not the item's name, so the name is found back through
  // the furniture; a key that matches none gives an empty name.
  for (const auto& f : cityShopRules(*this).furniture)
    if (f.key == interior_str) return f.item;
  return {};
}

// The row of the chosen item's level as it stands now, or none.
const InteriorLevel* CityShop::chosenLevel() const {
  const std::string item = chosenItem();
  // The level is read from the store at each call, so after a purchase the same choice already
  // points to the next row.
  return item.empty() ? nullptr : cityShopRules(*this).level(item, store().getInt(interior_str));
}

bool CityShop::interiorBlocked(const InteriorLevel& lv) const {
  const InteriorItem* item = cityShopRules(*this).item(lv.item);
  // Both the level's and the item's own condition must be met, and an item missing from the
  // furniture counts as blocked.
  return !lv.needsMet(store()) || !item || !item->needsMet(store());
}

void CityShop::interior(const std::string& item) {
  const InteriorItem* f = cityShopRules(*this).item(item);
  show(interiorConfirm_.note, false);
  gas_i = 0;
  // An unknown item ends here: the note is hidden and the mark cleared, but the earlier choice
  // stays.
  if (!f) return;
  interior_str = f->key;
  const InteriorLevel* lv = chosenLevel();
  interiorC_i = lv ? lv->cold : 0;
  interiorH_i = lv ? lv->hot : 0;
  setText(interiorConfirm_.name, lv ? entryText(line(lv->name)) : "");
  // A blocked item can still have its confirmation opened and read; this mark makes InteriorY()
  // refuse it.
  if (!lv || interiorBlocked(*lv)) gas_i = 1;
}

void CityShop::BuyInterior() {
  if (shown(interiorConfirm_.root)) {
    show(interiorConfirm_.root, false);
    return;
  }
  // The price of the level the item stands at now, not at the last purchase.
  const InteriorLevel* lv = chosenLevel();
  // Nothing chosen, or no row for the level: there is no price to show, so only the sound answers.
  if (!lv) {
    sound("cancleSound");
    return;
  }
  interiorC_i = lv->cold;
  interiorH_i = lv->hot;
  setPicture(interiorConfirm_.picture, Sprite{resources().sprite(interiorSheet_).picture, lv->frame});
  setText(interiorConfirm_.name, entryText(line(lv->name)));
  // What it still needs at home: the gas range's fridge.
  setText(interiorConfirm_.note, line(lv->note));
  // The text is set either way, but it is shown only while the level's condition is unmet.
  show(interiorConfirm_.note, !lv->needsMet(store()));
  showPrices(interiorConfirm_, Price{interiorC_i, interiorH_i, 0});
  show(interiorConfirm_.root, true);
}

void CityShop::InteriorY() {
  const InteriorLevel* lv = chosenLevel();
  // Nothing chosen, the level sold out or not on sale, the item's own cover,
  // the gas range's fridge: refused at the yes as at the row.
  if (!lv || gas_i == 1 || interiorBlocked(*lv)) {
    refuse();
    show(interiorConfirm_.root, false);
    gas_i = 0;
    return;
  }
  readPurse();
  // Taken again from the current row, so the amount paid does not depend on what an earlier press
  // left in these fields.
  interiorC_i = lv->cold;
  interiorH_i = lv->hot;
  const Price price{interiorC_i, interiorH_i, 0};
  // Too little money keeps the confirmation open, unlike the refusal above.
  if (!afford(price)) {
    refuse();
  } else {
    sound("buttonSound");
    pay(price);
    // One level up: an item at 0 is stored as 1, and drawInterior() then shows the row for level
    // 1, or sold out if none is left.
    store().setInt(interior_str, store().getInt(interior_str) + 1);
    show(interiorConfirm_.root, false);
    showPurse();
    drawInterior();
  }
  gas_i = 0;
}

void CityShop::allClose() {
  for (GameObject* o : {reform_, paintConfirm_.root, fabricConfirm_.root, interior_, interiorConfirm_.root})
    show(o, false);
}

void CityShop::releasePictures() {
  // Only the interior's pictures are let go; drawInterior() and BuyInterior() set them again when
  // they are next needed.
  for (const Row& r : interiorRows_) setPicture(r.picture, {});
  setPicture(interiorConfirm_.picture, {});
}

// ------------------------------------------------------------------ words

void CityShop::refuse() {
  // The toast speaks for every refusal, not only for a lack of money; a scene without one gets the
  // sound.
  if (auto* t = findController<OutingToast>()) t->needMoney();
  else sound("cancleSound");
}

std::string CityShop::line(const std::string& name) const {
  // The first row of that name wins, and an unknown name gives empty text.
  for (int r = 0; r < lines_.size(); ++r)
    if (lines_.text(r, "name") == name) return lines_.text(r, "text");
  return {};
}

Sprite CityShop::picture(const std::string& path, int frame) const {
  // Keeps the picture found at the path and puts the wanted frame in place of its own.
  const Sprite s = resources().sprite(path);
  return Sprite{s.picture, frame};
}

void CityShop::sound(const char* effect) {
  // Without a sound controller in reach the effect is skipped and the purchase goes on.
  if (auto* s = findController<SoundEvt>()) s->play(effect);
}

LL_CONTROLLER(CityShop, LL_OP(CityShop, OpenActReform), LL_OP(CityShop, SwitchPaint), LL_OP(CityShop, SwitchFabric),
              LL_OP(CityShop, choose), LL_OP(CityShop, chip), LL_OP(CityShop, BuyPaint), LL_OP(CityShop, BuyFabric),
              LL_OP(CityShop, PaintY), LL_OP(CityShop, FabricY), LL_OP(CityShop, OpenActInterior),
              LL_OP(CityShop, interior), LL_OP(CityShop, BuyInterior), LL_OP(CityShop, InteriorY),
              LL_OP(CityShop, allClose), LL_OP(CityShop, releasePictures))

}  // namespace ll
