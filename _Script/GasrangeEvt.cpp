/*
 * Runs the kitchen: the gas range where dishes are bought with hearts and cooked, and the icebox
 * that shows ingredients and recipes. bind takes the scene's objects and reports wrong counts,
 * then start builds the rows from the kitchen tables. A dish is chosen with indexNumber, shown by
 * foodShow and paid for by foodY, which starts the timed sequence cook; closeIllust then records
 * the dish and leaves a dirty one for cleanDish. Choice, page and icebox contents are held in
 * members, while levels, balances and the cooking lock live in the settings store. Actions that
 * open a panel or pay are refused during cooking.
 */
#include "_Script/GasrangeEvt.h"

#include <algorithm>

#include "_Script/AchievementShow.h"
#include "_Script/Achievements.h"
#include "_Script/EndingBox.h"
#include "_Script/GameRules.h"
#include "_Script/GetFadeout.h"
#include "_Script/Keys.h"
#include "_Script/ObjectBits.h"
#include "_Script/KitchenRules.h"
#include "_Script/SaveData.h"
#include "_Script/SoundEvt.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

namespace ll {

using bits::setPicture;
using bits::setText;
using bits::show;

namespace {

constexpr int kDishes = 12;
// Twelve dishes at four to a page fill three pages: dish 5 falls on page 5 / 4 = 1, in row 5 % 4 =
// 1.
constexpr int kDishesPerPage = 4;
constexpr int kSlotsPerPage = 6;
constexpr int kDishColdRain = 20;
constexpr double kPenStep = 0.6;  // five steps: three seconds at the pan
constexpr int kPenSteps = 5;
// The icebox level from which its second compartment (the second page of
// ingredients) is there.
constexpr int kIceboxSecondPage = 3;




// Passes a null object on as null, so a lookup on a missing parent does not dereference it.
GameObject* child(GameObject* o, const char* name) { return o ? o->child(name) : nullptr; }

}  // namespace

// ------------------------------------------------------------------ set-up

void GasrangeEvt::bind(Fields& f) {
  auto text = [&](const char* name) { return bits::textField(f, name); };
  auto image = [&](const char* name) { return bits::imageField(f, name); };
  // Reports a list of the wrong length under its field's name. Later code indexes these lists by
  // fixed positions, so the counts here and the indexes there must change together.
  auto count = [&](const char* name, size_t got, size_t want) {
    if (got != want) f.error(name, "needs " + std::to_string(want));
  };

  gasrange_ = f.object("gasrange_obj");
  pages_ = f.objects("pages");
  count("pages", pages_.size(), kPages);
  pageText_ = text("page_txt");
  rangeParts_ = f.objects("gasrangeParts");
  count("gasrangeParts", rangeParts_.size(), 6);
  confirm_ = f.object("confirm_obj");
  confirmDish_ = image("confirmDish_obj");
  confirmName_ = text("confirmName_txt");
  confirmPrice_ = text("confirmPrice_txt");
  confirmHave_ = text("confirmHave_txt");
  blocker_ = f.object("blocker_obj");
  pen_ = image("pen_obj");
  pen_spr = f.sprites("pen_spr");
  // cook alternates between pictures 0 and 1, so exactly two are needed.
  count("pen_spr", pen_spr.size(), 2);
  illust_ = f.object("illust_obj");
  illustPicture_ = image("illustPicture_obj");
  illustName_ = text("illustName_txt");
  dirtyDish_ = f.object("dish_obj");
  dish_spr = f.sprites("dish_spr");
  illust_spr = f.sprites("illust_spr");
  ingredient_spr = f.sprites("ingredient_spr");
  season_spr = f.sprites("season_spr");
  // One mark for each season, indexed by the season number 0 to 3 that start works out.
  count("season_spr", season_spr.size(), 4);
  // The regular pictures, then two for each season.
  count("dish_spr", dish_spr.size(), 18);
  count("illust_spr", illust_spr.size(), 18);
  count("ingredient_spr", ingredient_spr.size(), 18);
  cookPrice_i = f.ints("cookPrice_i");
  count("cookPrice_i", cookPrice_i.size(), kDishes);
  // foodY takes the price from the balance, so a negative price would add hearts instead.
  for (int p : cookPrice_i)
    if (p < 0) f.error("cookPrice_i", "a price is not negative");

  icebox_ = f.object("icebox_obj");
  iceFood_ = f.object("iceFood_obj");
  iceRecipes_ = f.object("iceRecipes_obj");
  icePages_ = f.objects("icePages");
  count("icePages", icePages_.size(), kIcePages);
  icePageText_ = text("icePage_txt");
  iceParts_ = f.objects("iceboxParts");
  count("iceboxParts", iceParts_.size(), 4);
  infoHint_ = f.object("infoHint_obj");
  infoText_ = text("info_txt");
  infoName_ = text("infoName_txt");
  recipeGrid_ = f.object("recipes_obj");
  tabs_ = f.objects("tabs");
  count("tabs", tabs_.size(), 2);
  // showRecipes swaps the tabs' pictures, which needs an image on each tab.
  for (GameObject* t : tabs_)
    if (t && !t->image()) f.error("tabs", t->name() + " needs an image");
  tab_spr = f.sprites("tab_spr");
  count("tab_spr", tab_spr.size(), 2);
  decorations_ = f.objects("decorations");
  count("decorations", decorations_.size(), 4);
  cookTime_ = f.object("cookTime_obj");
  stillFull_ = Toast(f.object("stillFull_obj"));
  // The remaining time is a toast of its own, so that OpenGasrange can show it beside the notice.
  stillFullTime_ = Toast(cookTime_);
  notEnough_ = Toast(f.object("notEnough_obj"));

  const KitchenRules& k = kitchenRules(*this);
  if (int(k.dishes.size()) != kDishes) f.error("cookPrice_i", "Rules/dishes needs the twelve dishes");
  if (k.slots.size() != k.dishes.size()) f.error("icePages", "Rules/icebox needs a slot for each dish's place");
}

void GasrangeEvt::start() {
  // Comes before the first read of the store, since the season and the icebox contents below are
  // taken from it.
  ensureSaveInitialised(store(), random());
  const KitchenRules& k = kitchenRules(*this);
  const int season = store().get(keys::seasonCODE);

  // The names, the season's two in place of the others.
  const CsvTable names = CSVReader::Read(resources(), localized("Talk/dishes"));
  // Emptied and refilled in the order of the dishes; other methods index it by dish number, so the
  // table's order has to match the numbers.
  cook_str.clear();
  for (const DishInfo& d : k.dishes) cook_str.push_back(names.text(k.nameRow(d.dish, season), "name"));
  CheckIng();
  material_ = CSVReader::Read(resources(), localized("material"));

  showDecorations();

  // The rows, once: the gas range's entries four to a page, the recipes, the
  // icebox's slots six to a compartment.
  const int s = KitchenRules::season(season);
  entries_.clear();
  recipes_.clear();
  slots_.clear();
  for (const DishInfo& d : k.dishes) {
    // The page is capped at the last one, so a higher dish number cannot index past pages_.
    GameObject* page = pages_[size_t(std::min(d.dish / kDishesPerPage, kPages - 1))];
    const std::string n = std::to_string(d.dish);
    GameObject* row = instantiate("parts/DishRow", *page, "Dish" + n, {{"dish", d.dish}});
    GameObject* recipe = instantiate("parts/RecipeRow", *recipeGrid_, "Recipe" + n, {{"dish", d.dish}});
    if (!row || !recipe) continue;
    // Rows go down in steps of 150 from 225: dish 6 is row 2 of its page, at 225 - 300 = -75.
    row->setLocalPosition({0, 225.0f - float(d.dish % kDishesPerPage) * 150.0f});
    // The recipes form a grid of four columns: dish 6 is column 2 of row 1, at x = -207 + 276 = 69
    // and y = -128.
    recipe->setLocalPosition({-207.0f + float(d.dish % 4) * 138.0f, 0.0f - float(d.dish / 4) * 128.0f});
    for (GameObject* o : {row, recipe}) {
      setPicture(child(o, "Picture"), dish_spr[size_t(dishFrame(d.dish))]);
      // The season's mark on its dishes; none outside the seasons.
      show(child(o, "Mark"), d.seasonal() && s >= 0);
      // A negative season number means no season, so it must be ruled out before it becomes an
      // index.
      if (d.seasonal() && s >= 0) setPicture(child(o, "Mark"), season_spr[size_t(s)]);
    }
    setText(child(row, "Name"), cook_str[size_t(d.dish)]);
    setText(child(row, "Price"), std::to_string(cookPrice_i[size_t(d.dish)]));
    // Hidden until OpenGasrange has checked which dishes are available. The recipe rows are not
    // hidden this way.
    row->setActive(false);
    entries_.push_back(row);
    recipes_.push_back(recipe);
  }
  for (const IceboxSlot& slot : k.slots) {
    GameObject* page = icePages_[size_t(std::min(slot.slot / kSlotsPerPage, kIcePages - 1))];
    GameObject* o = instantiate("parts/IceboxSlot", *page, "Slot" + std::to_string(slot.slot), {{"slot", slot.slot}});
    if (!o) continue;
    const int place = slot.slot % kSlotsPerPage;
    // Two rows of three: slot 10 has place 10 % 6 = 4, so it is column 1 of row 1, at x = 0 and y
    // = -105.
    o->setLocalPosition({-180.0f + float(place % 3) * 180.0f, 95.0f - float(place / 3) * 200.0f});
    // Each season's pair of pictures lies two further on: a seasonal slot 11 in season 2 takes
    // picture 11 + 4 = 15. Outside the seasons the offset is 0, the first season's pair.
    const int frame = slot.regular ? slot.slot : slot.slot + 2 * std::max(s, 0);
    setPicture(child(o, "Picture"), ingredient_spr[size_t(std::min(frame, int(ingredient_spr.size()) - 1))]);
    show(child(o, "Mark"), !slot.regular && s >= 0);
    if (!slot.regular && s >= 0) setPicture(child(o, "Mark"), season_spr[size_t(s)]);
    slots_.push_back(o);
  }
  showPage();
  showIcePage();
  showRecipes(false);
}

void GasrangeEvt::showDecorations() {
  // Keys and decorations pair up by position, so their order matters and there must be four of
  // each, as bind checks.
  const IntKey* put[] = {&keys::putfallleaf, &keys::putwinterc, &keys::putwoodflower, &keys::putsummerhat};
  for (size_t i = 0; i < decorations_.size(); ++i) show(decorations_[i], store().get(*put[i]) == 1);
}

// The picture of a dish: the season's for the seasonal ones (spring outside
// the seasons), as its ingredients' row.
int GasrangeEvt::dishFrame(int dish) const {
  // The season is read at each call, so the picture follows the stored season. The clamp in the
  // next step keeps an unexpected row inside the picture list.
  const int row = kitchenRules(*this).tableRow(dish, store().get(keys::seasonCODE));
  return std::clamp(row, 0, int(dish_spr.size()) - 1);
}

void GasrangeEvt::playSound(const char* effect) {
  if (auto* s = findController<SoundEvt>()) s->play(effect);
}

void GasrangeEvt::CheckIng() {
  SettingsStore& s = store();
  // Above level 2 the icebox grants milk at each check. It is stored before the loop below so that
  // a slot reading this key sees it.
  if (s.get(keys::iceboxlv) > 2) s.set(keys::milk, 1);
  ingredients.clear();
  // Refilled in the order of the slot table, because OpenIceBox matches ingredients and slots by
  // position.
  for (const IceboxSlot& slot : kitchenRules(*this).slots) ingredients.push_back(s.getInt(slot.key));
}

// ---------------------------------------------------------------- gas range

void GasrangeEvt::OpenGasrange() {
  // A running cooking sequence still uses these panels and closes the range itself at its end.
  if (cooking()) return;
  SettingsStore& s = store();
  if (s.get(keys::cooked) != 0) {
    // Still warm: the notice, with the cool-down the room's clock counts.
    stillFull_.show(*this);
    stillFullTime_.show(*this);
    return;
  }
  show(gasrange_, true);
  CheckIng();
  const int lv = s.get(keys::gasrangelv);
  // Levels 3 and 4 show the first two parts, level 5 and up shows all six, and lower levels show
  // none.
  for (size_t i = 0; i < rangeParts_.size(); ++i) show(rangeParts_[i], lv > 4 || (lv > 2 && i < 2));
  const KitchenRules& k = kitchenRules(*this);
  // Counted afresh at each opening, over the available dishes that count towards the ending.
  a = 0;
  for (const DishInfo& d : k.dishes) {
    const bool on = k.available(d, s);
    if (size_t(d.dish) < entries_.size()) show(entries_[size_t(d.dish)], on);
    if (on && d.ending) ++a;
  }
  showPage();
  // giveSingle is reached only when the count is full, and the popup only when it reports the
  // achievement as given.
  if (a == k.regularDishes() && achievement::giveSingle(rules(*this), s, achievement::kAllFood))
    if (auto* popup = findController<AchievementShow>()) popup->achievementCheck(achievement::kAllFood, 0);
}

void GasrangeEvt::showPage() {
  for (int i = 0; i < kPages; ++i) show(pages_[size_t(i)], i == page_i);
  setText(pageText_, std::to_string(page_i + 1) + "/" + std::to_string(kPages));
}

void GasrangeEvt::RightButtonG() {
  // Stops at the last page without wrapping round; the sound plays even when the page stays the
  // same.
  if (page_i < kPages - 1) ++page_i;
  showPage();
  playSound("buttonSound");
}

void GasrangeEvt::LeftButtonG() {
  if (page_i > 0) --page_i;
  showPage();
  playSound("buttonSound");
}

// Has to run before foodShow, foodY and infoShow, which work on the dish stored here. An unknown
// number leaves the earlier choice and its love points as they were.
void GasrangeEvt::indexNumber(int dish) {
  const DishInfo* d = kitchenRules(*this).dish(dish);
  if (!d) return;
  indexNumber_i = dish;
  point_i = d->love;
}

// Only fills and opens the confirmation; nothing is paid until foodY.
void GasrangeEvt::foodShow() {
  if (!kitchenRules(*this).dish(indexNumber_i)) return;
  const size_t i = size_t(indexNumber_i);
  setText(confirmName_, cook_str[i]);
  setText(confirmPrice_, std::to_string(cookPrice_i[i]));
  setText(confirmHave_, std::to_string(currency::get(store(), currency::kHeart)));
  setPicture(confirmDish_, dish_spr[size_t(dishFrame(indexNumber_i))]);
  show(confirm_, true);
}

void GasrangeEvt::Closefood() { show(confirm_, false); }

void GasrangeEvt::foodY() {
  // A second press during the sequence must not pay again or start another one.
  if (cooking()) return;
  SettingsStore& s = store();
  const KitchenRules& k = kitchenRules(*this);
  const DishInfo* d = k.dish(indexNumber_i);
  // One dish at a time: none while the last one's cool-down runs, and only
  // one whose ingredients are there.
  if (!d || s.get(keys::cooked) != 0 || !k.available(*d, s)) {
    playSound("cancleSound");
    return CloseIceBox();
  }
  const int price = cookPrice_i[size_t(indexNumber_i)];
  const int have = currency::get(s, currency::kHeart);
  // Too few hearts leaves the confirmation open and the save untouched. A balance equal to the
  // price is enough: 30 hearts buy a dish at 30 and leave 0.
  if (have < price) {
    playSound("cancleSound");
    notEnough_.show(*this);
    return;
  }
  notEnough_.hide();
  // All of it in this one action: the count, the price, the love points, the lock.
  checkach();
  currency::set(s, currency::kHeart, have - price);
  setText(confirmHave_, std::to_string(have - price));
  s.set(keys::lovepoint, s.get(keys::lovepoint) + point_i);
  // From here OpenGasrange shows the notice and foodY refuses, until the value is 0 again.
  s.set(keys::cooked, 1);
  s.set(keys::cookLastTime, moment::format(clock().nowUtc()));
  // Kept apart from indexNumber_i, which a later choice may change before closeIllust records the
  // dish.
  cookedDish_ = indexNumber_i;
  cooking_ = startSequence(cook());
  playSound("cookSound");
}

// The event is counted even when no popup is found; a popup needs a stage returned by the count.
void GasrangeEvt::checkach() {
  if (auto stage = achievement::countEvent(rules(*this), store(), achievement::kCook))
    if (auto* popup = findController<AchievementShow>()) popup->achievementCheck(achievement::kCook, *stage);
}

// Only the display happens here: foodY has already saved the price, points and lock, so an
// interrupted sequence loses none of them.
Task GasrangeEvt::cook() {
  const int dish = cookedDish_;
  // Covers the scene until the illustration is up.
  show(blocker_, true);
  show(confirm_, false);
  show(pen_, true);
  for (int pass = 1; pass <= kPenSteps; ++pass) {
    // Passes 1 to 5 show pictures 0, 1, 0, 1, 0.
    setPicture(pen_, pen_spr[pass % 2 == 1 ? 0 : 1]);
    co_await wait(kPenStep);
  }
  show(pen_, false);
  setPicture(illustPicture_, illust_spr[size_t(dishFrame(dish))]);
  setText(illustName_, cook_str[size_t(dish)]);
  show(illust_, true);
  show(gasrange_, false);
  show(blocker_, false);
  playSound("foodSound");
}

void GasrangeEvt::closeIllust() {
  // A repeated press finds the illustration hidden and stops, so the dish is not recorded twice.
  if (!illust_->activeSelf()) return;
  show(illust_, false);
  show(dirtyDish_, true);
  SettingsStore& s = store();
  // One flag for each dish, named by its number: dish 3 adds "3" to the key. Cooking the same dish
  // again leaves the count below unchanged.
  s.setInt(keys::cookendfoods + std::to_string(cookedDish_), 1);
  // Once the ending has been reached, later dishes are still recorded but do not play it again.
  if (s.get(keys::cookending) != 0) return;
  const KitchenRules& k = kitchenRules(*this);
  int cooked = 0;
  for (const DishInfo& d : k.dishes)
    if (d.ending) cooked += s.getInt(keys::cookendfoods + std::to_string(d.dish)) == 1 ? 1 : 0;
  if (cooked < k.regularDishes()) return;
  // Stored before the ending plays, so it counts as reached even if the playing is cut short or no
  // ending box is found.
  s.set(keys::cookending, 1);
  for (const EndingInfo& e : rules(*this).endings) {
    if (e.key != keys::cookending.name) continue;
    if (auto* box = findController<EndingBox>()) {
      box->shopNum = e.index;
      box->PlayEnd();
      // Pages are named by prefix and number, and the ending starts at page 1.
      box->playAnimation(e.prefix + "1");
    }
  }
}

void GasrangeEvt::cleanDish() {
  // Hiding the dish below makes this the guard against a second payment for the same one.
  if (!dirtyDish_->activeSelf()) return;
  SettingsStore& s = store();
  // The effect starts where the dish stood, in world units.
  const Vec2 at = dirtyDish_->worldPosition();
  s.set(keys::watposx, at.x);
  s.set(keys::watposy, at.y);
  s.set(keys::dishw, 1);
  currency::add(s, currency::kColdRain, kDishColdRain);
  show(dirtyDish_, false);
  playSound("waterSound");
  if (auto* fade = findController<GetFadeout>()) fade->getRainFade();
}

// ------------------------------------------------------------------ icebox

void GasrangeEvt::OpenIceBox() {
  // Only running cooking blocks the icebox; it still opens during the cool-down, unlike the gas
  // range.
  if (cooking()) return;
  SettingsStore& s = store();
  setText(infoText_, "");
  setText(infoName_, "");
  show(infoHint_, true);
  const int lv = s.get(keys::iceboxlv);
  // The parts do not appear in index order: level 2 shows part 0, level 3 adds parts 1 and 3, and
  // level 4 adds part 2.
  show(iceParts_[0], lv > 1);
  show(iceParts_[1], lv > 2);
  show(iceParts_[3], lv > 2);
  show(iceParts_[2], lv > 3);
  CheckIng();
  show(icebox_, true);
  const KitchenRules& k = kitchenRules(*this);
  v = 0;
  for (size_t i = 0; i < slots_.size() && i < ingredients.size(); ++i) {
    const bool owned = ingredients[i] == 1;
    show(child(slots_[i], "Picture"), owned);
    // Seasonal ingredients are shown when owned but left out of the achievement's count.
    if (owned && k.slots[i].regular) ++v;
  }
  showIcePage();
  if (v == k.regularSlots() && achievement::giveSingle(rules(*this), s, achievement::kAllIngredient))
    if (auto* popup = findController<AchievementShow>()) popup->achievementCheck(achievement::kAllIngredient, 0);
}

// Closes both panels and the confirmation, so foodY can also use it to leave the range after a
// refusal.
void GasrangeEvt::CloseIceBox() {
  show(confirm_, false);
  show(icebox_, false);
  show(gasrange_, false);
}

void GasrangeEvt::showIcePage() {
  // Without the second compartment the page goes back to the first, whatever was chosen before.
  if (store().get(keys::iceboxlv) < kIceboxSecondPage) pageIce_i = 0;
  for (int i = 0; i < kIcePages; ++i) show(icePages_[size_t(i)], i == pageIce_i);
  setText(icePageText_, std::to_string(pageIce_i + 1) + "/" + std::to_string(kIcePages));
}

void GasrangeEvt::RightButtonI() {
  if (store().get(keys::iceboxlv) >= kIceboxSecondPage && pageIce_i < kIcePages - 1) ++pageIce_i;
  showIcePage();
  playSound("buttonSound");
}

void GasrangeEvt::LeftButtonI() {
  if (store().get(keys::iceboxlv) >= kIceboxSecondPage && pageIce_i > 0) --pageIce_i;
  showIcePage();
  playSound("buttonSound");
}

// Food and recipes share the icebox, and exactly one of them is shown. Tab 0 belongs to the food,
// tab 1 to the recipes; picture 1 marks the chosen tab.
void GasrangeEvt::showRecipes(bool on) {
  show(iceFood_, !on);
  show(iceRecipes_, on);
  // The tab of the page shown stands out.
  setPicture(tabs_[0], tab_spr[on ? 0 : 1]);
  setPicture(tabs_[1], tab_spr[on ? 1 : 0]);
}

void GasrangeEvt::RightIce() {
  showRecipes(true);
  playSound("buttonSound");
}

void GasrangeEvt::LeftIce() {
  showRecipes(false);
  playSound("buttonSound");
}

void GasrangeEvt::infoShow() {
  show(infoHint_, false);
  // The seasonal dishes' rows follow the season; the dish itself stays chosen.
  const int row = kitchenRules(*this).tableRow(indexNumber_i, store().get(keys::seasonCODE));
  // The column is looked up by its Korean heading, so the text here must match the table's header
  // exactly.
  setText(infoText_, material_.text(row, "재료"));
  if (size_t(indexNumber_i) < cook_str.size()) setText(infoName_, cook_str[size_t(indexNumber_i)]);
}

namespace {
// Gives an empty text for a valid dish number, otherwise the words for what is expected: 11
// passes, 12 and -1 do not.
std::string aDish(const std::vector<OpArg>& a) {
  const int i = std::get<std::int32_t>(a[0]);
  return i >= 0 && i < kDishes ? "" : "a dish 0 to 11";
}
}  // namespace

// Lists the methods offered as operations by name; indexNumber is paired with aDish because its
// argument later serves as an index.
LL_CONTROLLER(GasrangeEvt, LL_OP(GasrangeEvt, showDecorations), LL_OP(GasrangeEvt, OpenGasrange), LL_OP(GasrangeEvt, OpenIceBox),
              LL_OP(GasrangeEvt, CloseIceBox), LL_OP(GasrangeEvt, Closefood),
              LL_OP_CHECKED(GasrangeEvt, indexNumber, aDish), LL_OP(GasrangeEvt, foodShow),
              LL_OP(GasrangeEvt, foodY), LL_OP(GasrangeEvt, closeIllust), LL_OP(GasrangeEvt, cleanDish),
              LL_OP(GasrangeEvt, infoShow), LL_OP(GasrangeEvt, RightButtonG), LL_OP(GasrangeEvt, LeftButtonG),
              LL_OP(GasrangeEvt, RightButtonI), LL_OP(GasrangeEvt, LeftButtonI), LL_OP(GasrangeEvt, RightIce),
              LL_OP(GasrangeEvt, LeftIce), LL_OP(GasrangeEvt, CheckIng))

}  // namespace ll
