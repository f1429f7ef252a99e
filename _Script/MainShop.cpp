/*
 * Sells furniture levels and household functions for two currencies, drawing its lists from the
 * rule tables and the store. The scene's parts are bound first, then rows and slots are built
 * once, by whichever of the first frame, the first opening or a buy button comes first. A buy
 * button fills a confirmation, and its yes reads the purse and the state again, pays, writes the
 * result and redraws the shop and the rooms. The store holds the truth: purse, level and price
 * members are copies, read again before they are used to pay. Cans and sales are worked out from
 * stored values, so they follow the writes they depend on.
 */
#include "_Script/MainShop.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "_Script/AchievementShow.h"
#include "_Script/Achievements.h"
#include "_Script/FirstRoomFunction.h"
#include "_Script/GameRules.h"
#include "_Script/Keys.h"
#include "_Script/SaveData.h"
#include "_Script/SceneCalls.h"
#include "_Script/ShopRules.h"
#include "_Script/SoundEvt.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {
constexpr int kBoxClosed = 10;      // a box key while the box still stands in its room
constexpr int kShopUnlocked = 10;   // "unlockshop" once the lower room was seen
// A sold function's stored state climbs 0, 1, 2: taped over, on sale, bought. OpenfunctionItem
// compares these by size, so the order of the numbers matters.
constexpr int kOnSale = 1, kBought = 2;
constexpr float kFaded = 0.45f;  // a button that cannot be used yet

// Null is accepted, so a part that a row, slot or scene leaves out is skipped.
void show(GameObject* o, bool on) {
  if (o) o->setActive(on);
}

// The checks of operations whose argument numbers a thing of the panels.
std::function<std::string(const std::vector<OpArg>&)> between(int lo, int hi, const char* what) {
  // An empty string accepts the argument and any other text is the complaint. The lambda outlives
  // this call, so it copies the bounds and the pointer; the text itself is not copied and must
  // live as long, as a literal does.
  return [=](const std::vector<OpArg>& a) {
    const int n = std::get<std::int32_t>(a[0]);
    return n >= lo && n <= hi ? std::string() : std::string(what);
  };
}
// Accepts just the names in kPetOrder, matched exactly, so the pet operations are not run with a
// name that has no entry.
std::string aPet(const std::vector<OpArg>& a) {
  const std::string& pet = std::get<std::string>(a[0]);
  return std::find(std::begin(kPetOrder), std::end(kPetOrder), pet) != std::end(kPetOrder)
             ? std::string()
             : "no pet '" + pet + "'";
}

// The tables write a line break inside an entry as '|', which keeps each entry on one line of its
// file.
std::string entryText(std::string s) {
  std::replace(s.begin(), s.end(), '|', '\n');
  return s;
}

}  // namespace

// ------------------------------------------------------------------ set-up

void MainShop::bind(Fields& f) {
  // The arrays hold exactly three, so a list of another length is reported and not copied, which
  // leaves the entries null.
  const auto tabs = f.objects("tabs"), pages = f.objects("pages");
  if (tabs.size() == 3) std::copy(tabs.begin(), tabs.end(), tabs_.begin());
  else f.error("tabs", "needs the upper list's, the lower list's and the functions' tab");
  if (pages.size() == 3) std::copy(pages.begin(), pages.end(), pages_.begin());
  else f.error("pages", "needs the upper list, the lower list and the functions");
  const auto looks = f.sprites("tabLooks");
  if (looks.size() == 2) {
    tabOff_ = looks[0];
    tabOn_ = looks[1];
  } else {
    f.error("tabLooks", "needs a tab's look not chosen, then chosen");
  }
  rowPart_ = f.getString("rowPart", "parts/ShopRow");
  slotPart_ = f.getString("slotPart", "parts/ShopFunction");
  rowTop_ = f.getFloat("rowTop", 0);
  rowStep_ = f.getFloat("rowStep", 120);
  slotTop_ = f.getFloat("slotTop", 0);
  slotStep_ = f.getFloat("slotStep", 260);
  slotX_ = f.floats("slotX");
  cold_ = f.object("coldText");
  hot_ = f.object("hotText");
  confirm_ = f.object("confirm");
  confirmPicture_ = f.object("confirmPicture");
  confirmName_ = f.object("confirmName");
  confirmLevel_ = f.object("confirmLevel");
  confirmCold_ = f.object("confirmCold");
  confirmHot_ = f.object("confirmHot");
  functionConfirm_ = f.object("functionConfirm");
  functionPicture_ = f.object("functionPicture");
  functionCaptions_ = f.objects("functionCaptions");
  functionCold_ = f.object("functionCold");
  functionHot_ = f.object("functionHot");
  functionPictures_ = f.sprites("functionPictures");
  toastCold_ = Toast(f.object("toastCold"));
  toastHot_ = Toast(f.object("toastHot"));
  bindPanels(f);

  for (GameObject* t : {cold_, hot_, confirmName_, confirmLevel_, confirmCold_, confirmHot_, functionCold_, functionHot_})
    if (t && !t->text()) f.error(t->name(), "needs a text");
  for (GameObject* o : {confirmPicture_, functionPicture_})
    if (o && !o->image()) f.error(o->name(), "needs an image");
  for (GameObject* o : tabs_)
    if (o && !o->image()) f.error("tabs", o->name() + " needs an image");
  const ShopRules& r = shopRules(*this);
  // Only functions that are sold have a caption. FuctionBuy matches a caption's position with the
  // slot number, so the sold functions need the lowest slots, in the captions' order.
  size_t sold = 0;
  for (const auto& fn : r.functions) sold += fn.sold() ? 1 : 0;
  if (functionCaptions_.size() != sold) f.error("functionCaptions", "needs a caption for every function sold");
  // Pictures are looked up by slot, so the panel slots count here too, although they have no
  // confirmation.
  if (functionPictures_.size() != r.functions.size()) f.error("functionPictures", "needs a picture for every slot");
  if (slotX_.empty()) f.error("slotX", "needs the slots' columns");
  // Each item's pictures by its key: "UI/Shop/item_{0}(140x112)".
  const std::string sheets = f.getString("itemPictures", ""), boxes = f.getString("boxPictures", "");
  const std::string upgrades = f.getString("lookPictures", "");
  for (auto [field, pattern] :
       {std::pair{"itemPictures", &sheets}, {"boxPictures", &boxes}, {"lookPictures", &upgrades}})
    if (pattern->find("{0}") == std::string::npos) f.error(field, "names the item's picture with {0}");
  // The path is taken by value, so filling in the key leaves the shared pattern whole for the next
  // item. A pattern without {0} was reported above and gives an empty sprite here without a second
  // error for each item.
  auto picture = [&](const char* field, std::string path, const ShopItem& it) {
    const size_t at = path.find("{0}");
    if (at == std::string::npos) return Sprite{};
    path.replace(at, 3, it.key);
    Sprite sprite = resources().sprite(path);
    if (!sprite) f.error(field, "no picture '" + path + "'");
    return sprite;
  };
  // The three lists grow together and are read by item.index later, so the items must stand in
  // index order. An item without a box or an upgraded look gets an empty sprite to keep the
  // positions matching.
  for (const auto& it : r.items) {
    itemSheets_.push_back(picture("itemPictures", sheets, it));
    boxPictures_.push_back(it.box.empty() ? Sprite{} : picture("boxPictures", boxes, it));
    // A picture of upgraded looks is asked for only when a label of this item names one, since a
    // missing file would be reported as an error.
    const bool looked = std::any_of(r.labels.begin(), r.labels.end(),
                                    [&](const ShopLabel& l) { return l.item == it.key && l.look >= 0; });
    lookPictures_.push_back(looked ? picture("lookPictures", upgrades, it) : Sprite{});
  }
}

// The window is hidden until the menu opens it, so the shop's first
// opening may come before its first frame: it sets itself up on whichever
// comes first.
void MainShop::start() { setUp(); }

// Rows and slots are appended, so a second run would double them; ready_ makes later calls return
// at once. Every entry point that may be the first to run calls this before it touches a row or a
// slot.
void MainShop::setUp() {
  if (ready_) return;
  ready_ = true;
  names_ = CSVReader::Read(resources(), localized("Price/f_itemname"));
  lines_ = CSVReader::Read(resources(), localized("Talk/shop"));
  const ShopRules& r = shopRules(*this);
  // One row a table line, in its room's list.
  int inTab[2] = {0, 0};
  // inTab counts the rows placed so far in the two lists separately, so both start at the top.
  // With a top of 0 and a step of 120, the third row of a list stands at -240. An item's tab must
  // be 0 or 1.
  for (const auto& it : r.items) {
    Row row;
    GameObject* page = pages_[size_t(it.tab)];
    const PaintCan* can = r.can(it.key);
    // The can number is 0 both for can 0 and for an item without a can, so it does not tell the
    // two apart.
    row.root = instantiate(rowPart_, *page, it.key,
                           {{"index", it.index}, {"can", can ? can->can : 0},
                            {"picture", itemSheets_[size_t(it.index)].picture
                                                                ? itemSheets_[size_t(it.index)].picture->path
                                                                : std::string()}});
    if (row.root) {
      row.root->setLocalPosition({0, rowTop_ - rowStep_ * float(inTab[it.tab]++)});
      // Pairs each pointer of the row with the path of its child under the root. These paths must
      // match the names in the row part; the prices and the box sit one level deeper.
      for (auto [field, name] : {std::pair{&row.picture, "Picture"}, {&row.name, "Name"}, {&row.level, "Level"},
                                 {&row.cold, "Cold"}, {&row.hot, "Hot"}, {&row.coldPrice, "Cold/Price"},
                                 {&row.hotPrice, "Hot/Price"}, {&row.buy, "Buy"}, {&row.max, "Max"},
                                 {&row.cover, "Cover"}, {&row.box, "Cover/Box"}, {&row.colours, "Colours"}})
        *field = row.root->find(name);
      if (row.box && row.box->image()) row.box->image()->sprite = boxPictures_[size_t(it.index)];
    }
    // Pushed even when the part could not be made, so that later rows keep their index. drawRow
    // skips a row without a root.
    shopItems_btn.push_back(row.root);
    rows_.push_back(row);
  }
  const size_t columns = std::max<size_t>(1, slotX_.size());
  for (const auto& fn : r.functions) {
    Slot slot;
    slot.root = instantiate(slotPart_, *pages_[2], "Slot" + std::to_string(fn.slot), {{"slot", fn.slot}});
    if (slot.root) {
      const size_t i = size_t(fn.slot);
      // Slots fill a line from left to right, then go down. With two columns and a step of 260,
      // slot 3 has 3 % 2 = 1 and 3 / 2 = 1: second column, 260 below the top.
      slot.root->setLocalPosition({slotX_[i % columns], slotTop_ - slotStep_ * float(i / columns)});
      for (auto [field, name] : {std::pair{&slot.name, "Name"}, {&slot.price, "Price"},
                                 {&slot.coldPrice, "Price/Cold/Price"}, {&slot.hotPrice, "Price/Hot/Price"},
                                 {&slot.buy, "Buy"}, {&slot.open, "Open"}, {&slot.bought, "Bought"},
                                 {&slot.tape, "Tape"}})
        *field = slot.root->find(name);
      // A function's name and price do not depend on its state, so they are written once here;
      // OpenfunctionItem only shows and hides.
      if (slot.name && slot.name->text()) slot.name->text()->setText(entryText(line(fn.name)));
      showPrices(slot.coldPrice, slot.hotPrice, fn.price.cold, fn.price.hot);
    }
    slots_.push_back(slot);
  }
  // The panels are set up before both confirmations are hidden and the upper list is chosen, so
  // the window starts in a known state.
  setUpPanels();
  confirm_->setActive(false);
  functionConfirm_->setActive(false);
  showTab(0);
}

// ---------------------------------------------------------------- opening

void MainShop::ShopCoinLoad() {
  setUp();
  CloseShopBuy();
  // The window opens on the shop, whatever panel it was closed on.
  closePanels();
  for (GameObject* o : face_) show(o, true);
  checkMaxtresure();
  // Until the lower room was seen, its list and the functions tab are hidden and the shop falls
  // back to the upper list.
  const bool open = store().get(keys::unlockshop) == kShopUnlocked;
  show(tabs_[1], open);
  show(tabs_[2], open);
  readPurse();
  showPurse();
  LvChange();
  OpenfunctionItem();
  // The list of the room he is in.
  showTab(open && store().get(keys::place) == 1 ? 1 : 0);
}

void MainShop::showTab(int tab) {
  tab_ = tab;
  for (int i = 0; i < 3; ++i) {
    show(pages_[size_t(i)], i == tab);
    if (tabs_[size_t(i)]) tabs_[size_t(i)]->image()->sprite = i == tab ? tabOn_ : tabOff_;
  }
  // Keeps the last furniture list chosen; going to the functions tab (2) leaves it as it was.
  if (tab < 2) upDownCheck_i = tab;
}

void MainShop::Upshop() { showTab(0); }

void MainShop::DownShop() {
  // The operation can be called while its tab is hidden, so the lock is checked here again.
  if (store().get(keys::unlockshop) == kShopUnlocked) showTab(1);
}

void MainShop::functionShop() {
  if (store().get(keys::unlockshop) != kShopUnlocked) return;
  // The hotel's pets in their stored colours (the rooms draw theirs from the store).
  for (std::string_view pet : kPetColourRows)
    if (const PetInfo* p = shopRules(*this).pet(pet)) drawPet(*p);
  // Cans first: an unlock uncovers the colour panel's slot in the same look.
  checkMaxtresure();
  OpenfunctionItem();
  showTab(2);
}

// Rain can change outside the shop, so the copies are refreshed from the store before a price is
// compared with them.
void MainShop::readPurse() {
  str = store().get(keys::code);
  coldRain_i = currency::get(store(), currency::kColdRain);
  hotRain_i = currency::get(store(), currency::kHotRain);
}

// Draws the copies, not the store: call readPurse first, or update them along with the store as
// the purchases do.
void MainShop::showPurse() {
  cold_->text()->setText(std::to_string(coldRain_i));
  hot_->text()->setText(std::to_string(hotRain_i));
}

// ------------------------------------------------------------------ items

int MainShop::level(const ShopItem& item) const { return std::max(0, store().getInt(item.levelKey)); }

// The box's key must hold exactly 10; with any other value, or with no box named, the item is free
// to be bought.
bool MainShop::boxed(const ShopItem& item) const {
  return !item.box.empty() && store().getInt(item.box) == kBoxClosed;
}

// Gives the text of the first row with this name, or an empty string when there is none.
std::string MainShop::line(std::string_view name) const {
  for (int r = 0; r < lines_.size(); ++r)
    if (lines_.text(r, "name") == name) return lines_.text(r, "text");
  return {};
}

// Puts the number in place of the first {0} of the "level" text; a text without it is returned
// unchanged.
std::string MainShop::levelText(int level) const {
  std::string s = line("level");
  if (const size_t at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, std::to_string(level));
  return s;
}

void MainShop::showPrice(GameObject* text, int amount) const {
  if (text && text->text()) text->text()->setText(std::to_string(amount));
}

// A price in one currency shows only that one, in the middle.
void MainShop::showPrices(GameObject* cold, GameObject* hot, int coldPrice, int hotPrice) const {
  // The amount is a child of its currency's line, so the parent is what gets shown or hidden. When
  // both prices are 0, both lines stay and read 0.
  for (auto [text, amount] : {std::pair{cold, coldPrice}, {hot, hotPrice}}) {
    GameObject* line = text ? text->parent() : nullptr;
    if (!line) continue;
    showPrice(text, amount);
    show(line, amount > 0 || (coldPrice == 0 && hotPrice == 0));
  }
  if (cold && hot && cold->parent() && hot->parent()) {
    // The two stand at -x and x; the one left alone moves to the middle (x is
    // kept by whichever was not moved).
    GameObject *a = cold->parent(), *b = hot->parent();
    // With lines at -40 and 40 and a price in cold rain alone, cold moves to 0 and hot stays at
    // 40. The next call takes max(0, 40) = 40, so a price in both puts them back at -40 and 40.
    // Moving both to the middle would lose x for good.
    const float x = std::max(std::abs(a->localPosition().x), std::abs(b->localPosition().x));
    a->setLocalPosition({hotPrice == 0 && coldPrice > 0 ? 0 : -x, a->localPosition().y});
    b->setLocalPosition({coldPrice == 0 && hotPrice > 0 ? 0 : x, b->localPosition().y});
  }
}

void MainShop::LvChange() {
  for (const auto& it : shopRules(*this).items) drawRow(it);
}

void MainShop::drawRow(const ShopItem& item) {
  // A negative index turns into a huge size_t, so this one comparison rejects it as well.
  if (size_t(item.index) >= rows_.size() || !rows_[size_t(item.index)].root) return;
  Row& r = rows_[size_t(item.index)];
  const int L = level(item);
  const bool covered = boxed(item);
  // A box still standing in either room covers its entry: a level bought
  // now would be set back when the box is cleared.
  show(r.cover, covered);
  for (GameObject* o : {r.name, r.level, r.cold, r.hot}) show(o, !covered);
  // A level past the table's last row shows the last row, as the top.
  const int row = std::clamp(L, 0, std::max(0, names_.size() - 1));
  std::string text = entryText(names_.text(row, item.key));
  int look = -1;
  // The loop does not stop at a match: when several labels of the item are met, the last in the
  // table gives both text and look.
  for (const auto& l : shopRules(*this).labels)
    if (l.item == item.key && l.when.met(store())) {
      text = line(l.label);
      look = l.look;
    }
  r.name->text()->setText(text);
  // The picture the room shows: the level's, or the upgrade's look.
  const Sprite& looks = lookPictures_[size_t(item.index)];
  // A look counts frames in the upgrade's sheet and a level in the item's own, so the sheet and
  // the number are chosen by the same test. Either is held to the last frame: level 7 on a sheet
  // of 5 shows frame 4.
  const Sprite& sheet = look >= 0 && looks ? looks : itemSheets_[size_t(item.index)];
  if (r.picture && r.picture->image() && sheet.picture)
    r.picture->image()->sprite = Sprite{sheet.picture, std::clamp(look >= 0 && looks ? look : L, 0,
                                                                  std::max(0, sheet.picture->frameCount - 1))};
  // The price for leaving level L; no price means that L is the top.
  const auto price = item.price(L);
  r.level->text()->setText(price ? levelText(L) : line("top"));
  if (price) {
    showPrice(r.coldPrice, price->cold);
    showPrice(r.hotPrice, price->hot);
  } else {
    r.coldPrice->text()->setText(line("no_price"));
    r.hotPrice->text()->setText(line("no_price"));
  }
  show(r.buy, !covered && price.has_value());
  // At its top with its can usable, the entry leads to the can's palette.
  const PaintCan* can = shopRules(*this).can(item.key);
  // An uncovered row shows exactly one of three: buy while there is a price, colours at the top
  // with a usable can, otherwise the top mark. A covered row shows none of them.
  const bool colours = !covered && !price && can && canUsable(*can, store());
  show(r.colours, colours);
  show(r.max, !covered && !price && !colours);
}

void MainShop::ShopChageImage(int index) {
  setUp();
  readPurse();
  const ShopItem* item = shopRules(*this).item(index);
  if (!item) return;
  setIndex(index);
  itemName_str = item->key;
  itemLevel_i = level(*item);
  const auto price = item->price(itemLevel_i);
  coldRainPrice_i = price ? price->cold : 0;
  hotRainPrice_i = price ? price->hot : 0;
  // Nothing beyond the top, and nothing for what still stands in its box.
  if (!price || boxed(*item)) return;
  // The confirmation shows what is being bought, not what is owned: at level 3 it has the picture,
  // name and number of level 4, with the price for leaving level 3.
  const int next = itemLevel_i + 1;
  const Sprite& sheet = itemSheets_[size_t(index)];
  confirmPicture_->image()->sprite =
      Sprite{sheet.picture, sheet.picture ? std::clamp(next, 0, sheet.picture->frameCount - 1) : 0};
  confirmName_->text()->setText(entryText(names_.text(std::clamp(next, 0, std::max(0, names_.size() - 1)), item->key)));
  confirmLevel_->text()->setText(levelText(next));
  showPrices(confirmCold_, confirmHot_, coldRainPrice_i, hotRainPrice_i);
  // The two confirmations exclude each other; FuctionBuy hides the other one in the same way.
  functionConfirm_->setActive(false);
  confirm_->setActive(true);
}

// Works on the item last chosen through itemIndex_i and does not rely on what the confirmation
// displayed, so a repeated or late yes is judged by the present level, price and box.
void MainShop::ShopBuyYes() {
  const ShopItem* item = shopRules(*this).item(itemIndex_i);
  if (!item) return CloseShopBuy();
  // What the purse and the item hold now, not what they held at the touch.
  readPurse();
  itemLevel_i = level(*item);
  const auto price = item->price(itemLevel_i);
  if (!price || boxed(*item)) {
    CloseShopBuy();
    LvChange();
    return;
  }
  coldRainPrice_i = price->cold;
  hotRainPrice_i = price->hot;
  // Both currencies are checked before either is touched, so a refused purchase writes nothing.
  // With 500 cold and 10 hot against a price of 300 and 20, the hot notice appears and the cold
  // rain stays at 500.
  if (coldRain_i < coldRainPrice_i || hotRain_i < hotRainPrice_i) {
    // Cold rain is checked first: its notice tells of it even when both are short.
    Toast& shown = coldRain_i < coldRainPrice_i ? toastCold_ : toastHot_;
    (&shown == &toastCold_ ? toastHot_ : toastCold_).hide();
    shown.show(*this);
    CloseShopBuy();
    sound("cancleSound");
    return;
  }
  coldRain_i -= coldRainPrice_i;
  currency::set(store(), currency::kColdRain, coldRain_i);
  hotRain_i -= hotRainPrice_i;
  currency::set(store(), currency::kHotRain, hotRain_i);
  itemLevel_i += 1;
  // The level must be in the store before the steps below, which read their conditions from there
  // and not from itemLevel_i.
  store().setInt(item->levelKey, itemLevel_i);
  achvcheck(*item, itemLevel_i);
  // What the new level opens is written with it.
  putOnSale();
  // Comes before LvChange, because a can earned by this level decides whether the row shows its
  // colours button or the top mark.
  checkMaxtresure();
  SwitchByIndex(item);
  showPurse();
  LvChange();
  OpenfunctionItem();
  CloseShopBuy();
  sound("buttonSound");
}

void MainShop::CloseShopBuy() {
  show(confirm_, false);
  show(functionConfirm_, false);
}

void MainShop::closeRain() {
  toastCold_.hide();
  toastHot_.hide();
}

void MainShop::achvcheck(const ShopItem& item, int level) {
  // A negative number means the item has no achievement. With a full level of 10, reaching 9 stops
  // here and reaching 10 goes on.
  if (item.achievement < 0 || level < item.fullLevel) return;
  // A false result ends it here, so the popup appears only when the achievement was given by this
  // call.
  if (!achievement::giveSingle(rules(*this), store(), item.achievement)) return;
  // The popup of the room the shop is open in.
  if (auto* popup = findController<AchievementShow>()) popup->achievementCheck(item.achievement, 0);
}

// ------------------------------------------------------------ the rooms

void MainShop::SwitchByIndex(const ShopItem* item) {
  // Each room draws everything it shows from the store through its one
  // helper; the other room shows the change when it next opens.
  redrawRooms(item ? std::string_view(item->rooms) : std::string_view("both"));
}

// -------------------------------------------------------------- functions

int MainShop::functionState(const ShopFunction& f) const { return store().getInt(f.key); }

// The panel's name from the rules must match an operation registered for MainShop at the end of
// the code; that registration is what makes the slot's button usable.
bool MainShop::panelAvailable(const ShopFunction& f) const {
  return !f.panel.empty() && ControllerRegistry::instance().operation("MainShop", f.panel) != nullptr;
}

// One condition met is enough, and a panel with no conditions stays closed.
bool MainShop::panelOpen(const ShopFunction& f) const {
  return std::any_of(f.open.begin(), f.open.end(), [&](const Condition& c) { return c.met(store()); });
}

void MainShop::putOnSale() {
  // Only state 0 is raised, so a bought function is not put back to 1, and one already on sale
  // stays so even if its condition no longer holds.
  for (const auto& f : shopRules(*this).functions)
    if (f.sold() && functionState(f) == 0 &&
        std::any_of(f.sale.begin(), f.sale.end(), [&](const Condition& c) { return c.met(store()); }))
      store().setInt(f.key, kOnSale);
}

void MainShop::checkMaxtresure() { shopRules(*this).earnCans(store()); }

// Puts functions on sale before reading any state, so a slot whose condition has just been met is
// drawn with its buy button at once.
void MainShop::OpenfunctionItem() {
  putOnSale();
  const ShopRules& r = shopRules(*this);
  // A function the rules do not list counts as 0, the same as one not yet on sale.
  auto state = [&](const char* name) {
    const ShopFunction* f = r.function(name);
    return f ? functionState(*f) : 0;
  };
  switch_i = state("switch");
  waterCan_i = state("wateringcan");
  waterpurifier_i = state("purifier");
  reform_i = state("reform");
  for (const auto& f : r.functions) {
    if (size_t(f.slot) >= slots_.size() || !slots_[size_t(f.slot)].root) continue;
    Slot& s = slots_[size_t(f.slot)];
    if (f.sold()) {
      // State 0 shows the tape and the price, 1 the buy button and the price, 2 the bought mark
      // alone.
      const int st = functionState(f);
      show(s.tape, st < kOnSale);
      show(s.buy, st == kOnSale);
      show(s.bought, st >= kBought);
      show(s.price, st < kBought);
      show(s.open, false);
    } else {
      const bool open = panelOpen(f);
      show(s.tape, !open);
      show(s.open, open);
      // A panel the game does not have yet is shown uncovered, faded, and cannot be opened.
      if (s.open && s.open->button()) {
        const bool can = panelAvailable(f);
        s.open->button()->interactable = can;
        if (s.open->image()) s.open->image()->color.a = can ? 1.0f : kFaded;
        if (GameObject* t = s.open->child("Text"); t && t->text()) t->text()->color.a = can ? 1.0f : kFaded;
      }
      show(s.buy, false);
      show(s.bought, false);
      show(s.price, false);
    }
  }
}

void MainShop::FuctionBuy(int slot) {
  setUp();
  const ShopFunction* f = shopRules(*this).function(slot);
  if (!f || !f->sold()) return;
  // Remembered for FunctionYes, which has no argument of its own. It is set even if the function
  // is not on sale, which is why the yes checks the state again.
  func_i = slot;
  if (functionState(*f) != kOnSale) return;
  if (size_t(slot) < functionPictures_.size()) functionPicture_->image()->sprite = functionPictures_[size_t(slot)];
  for (size_t i = 0; i < functionCaptions_.size(); ++i) show(functionCaptions_[i], int(i) == slot);
  showPrices(functionCold_, functionHot_, f->price.cold, f->price.hot);
  confirm_->setActive(false);
  functionConfirm_->setActive(true);
}

void MainShop::FunctionYes() {
  const ShopFunction* f = shopRules(*this).function(func_i);
  // After a purchase the state is 2, so a second yes just closes the confirmation and does not
  // charge again.
  if (!f || !f->sold() || functionState(*f) != kOnSale) return Needfalse();
  readPurse();
  coldRainPrice_i = f->price.cold;
  hotRainPrice_i = f->price.hot;
  if (coldRain_i < coldRainPrice_i || hotRain_i < hotRainPrice_i) {
    Toast& shown = coldRain_i < coldRainPrice_i ? toastCold_ : toastHot_;
    (&shown == &toastCold_ ? toastHot_ : toastCold_).hide();
    shown.show(*this);
    CloseShopBuy();
    return;
  }
  coldRain_i -= coldRainPrice_i;
  currency::set(store(), currency::kColdRain, coldRain_i);
  hotRain_i -= hotRainPrice_i;
  currency::set(store(), currency::kHotRain, hotRain_i);
  // Stored before OpenfunctionItem and the rooms' redraw, since both take the new state from the
  // store.
  store().setInt(f->key, kBought);
  showPurse();
  Needfalse();
  OpenfunctionItem();
  // The lower room shows what was bought at once.
  SwitchByIndex(nullptr);
  sound("buttonSound");
}

void MainShop::Needfalse() { show(functionConfirm_, false); }

// Functions that are sold have no panel to open, and a panel whose conditions are not met is
// refused even if the call did not come from its button.
void MainShop::OpenFunction(int slot) {
  const ShopFunction* f = shopRules(*this).function(slot);
  if (!f || f->sold() || !panelOpen(*f)) return;
  scenecall::callIfPresent(*this, "MainShop." + f->panel);
}

// Without a SoundEvt controller the shop carries on silently.
void MainShop::sound(const char* effect) {
  if (auto* s = findController<SoundEvt>()) s->play(effect);
}

// Operations are found by these names, so renaming a method here also breaks the scenes and rules
// that call it. The checked ones refuse an argument outside the panels' numbers: cans and storage
// slots run from 0 to 11, choices from 0 to 5.
LL_CONTROLLER(MainShop, LL_OP(MainShop, ShopCoinLoad), LL_OP(MainShop, Upshop), LL_OP(MainShop, DownShop),
              LL_OP(MainShop, functionShop), LL_OP(MainShop, ShopChageImage),
              LL_OP(MainShop, ShopBuyYes), LL_OP(MainShop, CloseShopBuy), LL_OP(MainShop, closeRain),
              LL_OP(MainShop, FuctionBuy), LL_OP(MainShop, FunctionYes),
              LL_OP(MainShop, Needfalse), LL_OP(MainShop, OpenFunction), LL_OP(MainShop, OpenReform),
              LL_OP(MainShop, reformRight), LL_OP(MainShop, reformLeft),
              LL_OP_CHECKED(MainShop, OpenSetPalette, between(0, 11, "a paint can is 0 to 11")),
              LL_OP_CHECKED(MainShop, SetPalette, between(0, 5, "a colour choice is 0 (its own look) to 5")),
              LL_OP(MainShop, selectAllFalse), LL_OP(MainShop, ClosePalette), LL_OP(MainShop, CloseReform),
              LL_OP(MainShop, OpenPetHotel), LL_OP(MainShop, ClosePetHotel),
              LL_OP_CHECKED(MainShop, movePet, aPet), LL_OP_CHECKED(MainShop, PetColor, aPet),
              LL_OP_CHECKED(MainShop, PetColo, aPet), LL_OP(MainShop, petColorChange),
              LL_OP(MainShop, OpenFuncCabinet), LL_OP(MainShop, CloseFuncCabinet),
              LL_OP_CHECKED(MainShop, Put, between(0, 11, "a storage slot is 0 to 11")),
              LL_OP(MainShop, putPageSet1), LL_OP(MainShop, putPageSet2), LL_OP(MainShop, BackMenuC))

}  // namespace ll
