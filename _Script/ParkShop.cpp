/*
 * Adds to the shared outing shop what the park needs: a paintings panel, pets whose needs stand on
 * the row, tabs and help pages. start draws which paintings are on offer, and the offer then stays
 * put while justSold tells a bought one from one still for sale. The Open and Act methods name a
 * panel for OutingShop::open, which calls back into opening, rowCount and drawRow. On the
 * paintings panel a row number is a slot number, and choose and buyRow take their own path there;
 * other panels go through the goods of the base class.
 */
#include "_Script/ParkShop.h"

#include <algorithm>

#include "_Script/Keys.h"
#include "_Script/ObjectBits.h"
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

using bits::setText;
using bits::show;

// Must not be a valid index: a slot that is drawn from can hold at most nine paintings, 0 to 8.
constexpr int kNone = 9;  // a painting slot's empty place, as the offer's work list marks it
constexpr const char* kPaintings = "paintings";
constexpr const char* kPets = "pets";
constexpr const char* kBasicTabs[] = {"reform", "ingredients", "flowers"};
constexpr const char* kPetTabs[] = {"pets", "petcolours"};

}  // namespace

// ------------------------------------------------------------------ set-up

void ParkShop::bind(Fields& f) {
  // Both toasts are made before bindShop, which keeps their addresses. Their names there must
  // match the refusals in the panels table and the base's "icebox".
  flowerToast_ = Toast(f.object("flowerToast"));
  iceboxToast_ = Toast(f.object("iceboxToast"));
  bindShop(f, "Talk/parkshop", {{"flower", &flowerToast_}, {"icebox", &iceboxToast_}});
  basicTabs_ = f.object("basicTabs");
  petTabs_ = f.object("petTabs");
  basicTab_ = f.objects("basicTab");
  petTab_ = f.objects("petTab");
  if (basicTab_.size() != std::size(kBasicTabs)) f.error("basicTab", "needs the makeover, ingredient and flower tabs");
  if (petTab_.size() != std::size(kPetTabs)) f.error("petTab", "needs the pets' and the colours' tab");
  twoLooks(f, "tabLooks", "a tab's look not chosen, then chosen", tabOff_, tabOn_);
  help_ = f.object("help");
  helpPage_ = f.object("helpPage");
  helpPages_ = f.strings(f.language() == Language::Russian ? "helpPagesRu" : "helpPages");
  paintingSheets_ = f.sprites("paintingSheets");
  if (helpPage_ && !helpPage_->image()) f.error(helpPage_->name(), "needs an image");
  const ParkShopRules& r = parkShopRules(*this);
  if (paintingSheets_.size() != r.slots.size()) f.error("paintingSheets", "needs a picture sheet for every slot");
  for (size_t i = 0; i < paintingSheets_.size() && i < r.slots.size(); ++i)
    if (paintingSheets_[i].picture && paintingSheets_[i].picture->frameCount < r.slots[i].paintings)
      f.error("paintingSheets", "a sheet has fewer pictures than its slot has paintings");
  // A panel's help is an index, so the highest one plus 1 is the number of pages needed: help
  // values 0, 2 and 3 ask for 4.
  int pages = 0;
  for (const auto& p : r.panels) pages = std::max(pages, p.help + 1);
  if (int(helpPages_.size()) < pages) f.error("helpPages", "needs a page for every panel's help");
}

void ParkShop::start() {
  startShop();
  paintings_ = PaintingCatalogue::read(resources(), russian(), parkShopRules(*this).slots);
  drawOffer();
  show(help_, false);
}

// shown_ holds pointers into these tables, so each call has to give the same lasting object.
const ShopTables& ParkShop::tables() const { return parkShopRules(*this); }
const char* ParkShop::gemCurrency() const { return currency::kClover; }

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
  // With paintings 0 and 2 of four owned, work is 9, 1, 9, 3. After a first miss the draws cover
  // places 0-3, 1-3, 2-3 and at last 3 alone, which gives painting 3. Were 3 owned too, that last
  // draw could miss as well, and the loop below would find 1.
  for (int m = 0; m < paintings && taken == kNone; ++m) taken = work[size_t(random().range(m, paintings))];
  if (taken == kNone)
    for (int v : work)
      if (v != kNone) taken = v;
  // Still kNone when the whole slot is owned; offered turns that into -1.
  return taken;
}

void ParkShop::drawOffer() {
  const auto& slots = parkShopRules(*this).slots;
  for (const auto& s : slots) {
    // Equal to s.paintings once the whole series is owned, which offered reads as nothing to sell.
    if (s.inOrder()) story_i = std::clamp(store().get(keys::paints), 0, s.paintings);
    else (s.slot == 0 ? special_i : movie_i) = drawSlot(s.letter.empty() ? 'p' : s.letter[0], s.paintings);
  }
}

// Gives the painting on offer in a slot, or -1 for none. It goes by the draw made at the start, so
// a painting bought since is still returned; callers ask justSold as well.
int ParkShop::offered(int slot) const {
  const auto& slots = parkShopRules(*this).slots;
  if (slot < 0 || size_t(slot) >= slots.size()) return -1;
  if (slots[size_t(slot)].inOrder()) return story_i < slots[size_t(slot)].paintings ? story_i : -1;
  const int p = slot == 0 ? special_i : movie_i;
  return p == kNone ? -1 : p;
}

int ParkShop::storyPrice() const { return store().get(keys::pra); }

std::string ParkShop::paintingName(int slot, int painting) const {
  // With no such painting number() gives -1, and title() answers that with an empty text.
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

void ParkShop::opening(const ShopPanel& p) {
  numH(p.help);
  const bool basic = std::find(std::begin(kBasicTabs), std::end(kBasicTabs), p.name) != std::end(kBasicTabs);
  const bool pets = std::find(std::begin(kPetTabs), std::end(kPetTabs), p.name) != std::end(kPetTabs);
  show(basicTabs_, basic);
  show(petTabs_, pets);
  // Tabs are matched by position, so the objects in the field must follow the order of kBasicTabs;
  // the same goes for kPetTabs below.
  for (size_t i = 0; i < basicTab_.size(); ++i)
    if (basicTab_[i] && basicTab_[i]->image()) basicTab_[i]->image()->sprite = p.name == kBasicTabs[i] ? tabOn_ : tabOff_;
  for (size_t i = 0; i < petTab_.size(); ++i)
    if (petTab_[i] && petTab_[i]->image()) petTab_[i]->image()->sprite = p.name == kPetTabs[i] ? tabOn_ : tabOff_;
}

size_t ParkShop::rowCount() const {
  // The paintings panel has one row for each slot, whatever goods the tables hold.
  return panel_ == kPaintings ? parkShopRules(*this).slots.size() : OutingShop::rowCount();
}

void ParkShop::drawRow(size_t i) {
  if (panel_ == kPaintings) drawPainting(i);
  // A pet's requirement stands on its row.
  else drawGood(i, *shown_[i], panel_ == kPets, panel_ == kPets ? "adopted" : "sold_out");
}

// A row is for sale, sold out (nothing on offer) or just sold. A just sold row keeps its picture,
// since offered still returns the bought painting, while its name gives way to the words for it.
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
  showPrices(r.gem, r.cold, r.hot, Price{painting >= 0 && !sold ? (s.inOrder() ? storyPrice() : s.price) : 0, 0, 0},
             false);
  show(r.buy, painting >= 0 && !sold);
  show(r.soldOut, painting < 0 && !sold);
  show(r.justSold, sold);
  show(r.cover, false);
}

// ---------------------------------------------------------------- buying

void ParkShop::choose(int row) {
  if (panel_ != kPaintings) {
    if (panel_ != kPets) return OutingShop::choose(row);
    // The cover text becomes the confirmation's note. A pet whose need is unmet can be confirmed
    // too; buyGood refuses it at the yes.
    if (row >= 0 && size_t(row) < shown_.size()) confirmGood(row, true, line(shown_[size_t(row)]->cover), "confirm_adopt");
    return;
  }
  if (row < 0 || size_t(row) >= rows_.size()) return;
  readPurse();
  // Noted for buyY, which compares the panel and hands the row on to buyPainting as its slot.
  buyPanel_ = panel_;
  buyRow_ = row;
  const int painting = offered(row);
  if (painting < 0 || justSold(kPaintings, row)) return;
  const auto& s = parkShopRules(*this).slots[size_t(row)];
  shopNum = painting;
  confirmPicture_->image()->sprite = paintingPicture(row, painting);
  setText(confirmName_, paintingName(row, painting));
  setText(confirmNote_, line("slot_" + std::to_string(row)));
  setText(confirmTitle_, line("confirm_buy"));
  showConfirm(Price{s.inOrder() ? storyPrice() : s.price, 0, 0});
}

bool ParkShop::buyRow() { return panel_ == kPaintings ? buyPainting() : OutingShop::buyRow(); }

bool ParkShop::buyPainting() {
  const int slot = buyRow_;
  const auto& s = parkShopRules(*this).slots[size_t(slot)];
  const int painting = offered(slot);
  const std::string key = "paint" + s.letter + std::to_string(painting);
  // Looks at the store again: the story count must still be the one the offer was drawn from, and
  // another painting's key must still be 0. A slot with nothing on offer stops at the first test,
  // before its key is read.
  if (painting < 0 || justSold(kPaintings, slot) ||
      (s.inOrder() ? store().get(keys::paints) != story_i : store().getInt(key) != 0)) {
    buyN();
    return false;
  }
  // Taken before pra is raised below, so this purchase costs the price that was shown.
  const Price price{s.inOrder() ? storyPrice() : s.price, 0, 0};
  // Short of clovers, the confirmation stays open.
  if (!afford(price)) {
    notEnough();
    return false;
  }
  pay(price);
  if (s.inOrder()) {
    // With story_i 3 the count becomes 4, which makes index 3 owned for PaintingCatalogue. story_i
    // itself stays, so the row shows as just sold and the next painting waits for a new draw. The
    // next price grows by the step: 50 with a step of 10 becomes 60.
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

// ------------------------------------------------------------------ help

void ParkShop::numH(int page) {
  // A page out of range is ignored and the last valid one stays. opening calls this with the
  // panel's help, so OpenHelp shows the page of the panel opened last.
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
  // The base closes its own three windows and knows nothing of the help page.
  CloseHelp();
  OutingShop::allClose();
}

// buildRows binds each row's button to "choose" by name, so that entry must stay. buyY, buyN and
// CloseFoodIlust are declared in OutingShop and not overridden, so their pointers have the base's
// type and need LL_SHOP_OP to convert them.
LL_CONTROLLER(ParkShop, LL_OP(ParkShop, OpenPaintShop), LL_OP(ParkShop, OpenPetShop), LL_OP(ParkShop, ActPetColor),
              LL_OP(ParkShop, OpenFoodShop), LL_OP(ParkShop, OpenBasicShop), LL_OP(ParkShop, OpenRe),
              LL_OP(ParkShop, OpenIn), LL_OP(ParkShop, OpenActFlowerColor), LL_OP(ParkShop, choose),
              LL_SHOP_OP(ParkShop, buyY), LL_SHOP_OP(ParkShop, buyN), LL_SHOP_OP(ParkShop, CloseFoodIlust),
              LL_OP(ParkShop, OpenHelp), LL_OP(ParkShop, numH), LL_OP(ParkShop, CloseHelp),
              LL_OP(ParkShop, allClose))

}  // namespace ll
