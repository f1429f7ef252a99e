/*
 * Draws the room from the saved keys and carries out what is done in it: opening boxes, ordering
 * food, using stamp cards, finding treasures, and showing or closing windows. start prepares the
 * save, draws everything once and leaves followTheClock running for the night look. The store is
 * the lasting state, so methods that change the furniture write their keys first and call drawRoom
 * after. Two dialogs carry a choice from call to call: box before boxOpen and boxYes, and
 * beadalType before BuyFood, OpenBeadalYN and BuyFoodYes. Paid and free deliveries meet in
 * placeOrder.
 */
#include "_Script/FirstRoomFunction.h"

#include <algorithm>
#include <functional>

#include "_Script/AchievementShow.h"
#include "_Script/EndingBox.h"
#include "_Script/Achievements.h"
#include "_Script/GameRules.h"
#include "_Script/GetFadeout.h"
#include "_Script/Keys.h"
#include "_Script/MainBtnEvt.h"
#include "_Script/MainInfo.h"
#include "_Script/MainPaint.h"
#include "_Script/MainTime.h"
#include "_Script/SaveData.h"
#include "_Script/SceneCalls.h"
#include "_Script/ShopRules.h"
#include "_Script/SoundEvt.h"
#include "_Script/StoredIndex.h"
#include "_Script/TalkEvt.h"
#include "_Script/TransitionBlocker.h"
#include "_Script/classLoad/LoadingData.h"
#include "platform/device/Device.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

namespace ll {

namespace {
// Both the number of stamp objects bind demands for each card and the count at which a card is
// full.
constexpr int kStampsPerCard = 10;
constexpr int kFreeDeliveryPoints = 3;
constexpr int kDishColdRain = 20;
constexpr int kBookcaseFromLevel = 15;  // from here the full bookcase stands instead of the shelf
// The highest wall level with its own picture. Levels start at 0, so each wall layer needs
// kTopWallLevel + 1, that is four, pictures.
constexpr int kTopWallLevel = 3;
constexpr int kPetColours = 4;  // 0 the pet's own look, 1 to 3 bought
// Replaces the first {0} only; a line without the mark comes back unchanged. "Level {0}" with 7
// gives "Level 7".
std::string withNumber(std::string line, int n) {
  const auto at = line.find("{0}");
  if (at != std::string::npos) line.replace(at, 3, std::to_string(n));
  return line;
}

// A null object is passed over, so this reports only an object that is there but lacks an image.
void requireImage(Fields& f, GameObject* o, const char* name) {
  if (o && !o->image()) f.error(name, "needs an image");
}
void requireText(Fields& f, GameObject* o, const char* name) {
  if (o && !o->text()) f.error(name, "needs a text");
}

// The check of an operation whose one argument numbers a thing of the room.
std::function<std::string(const std::vector<OpArg>&)> between(int lo, int hi, const char* what) {
  // The check runs after between has returned, so lo, hi and what are copied into it. Only the
  // pointer of what is copied, so its text must live on, as the literals at the end of this file
  // do.
  return [=](const std::vector<OpArg>& a) {
    const int n = std::get<std::int32_t>(a[0]);
    return n >= lo && n <= hi ? std::string() : std::string(what);
  };
}
}  // namespace

void FirstRoomFunction::bind(Fields& f) {
  character_ = f.object("character");
  wall_ = f.object("wall_img");
  wall2_ = f.object("wall2_img");
  book_ = f.object("book_img");
  bookFull_ = f.object("bookFull_img");
  bed_ = f.object("bed_img");
  bigBed_ = f.object("bigBed_img");
  desk_ = f.object("desk_img");
  cabinet_ = f.object("cabinet_img");
  ladder_ = f.object("ladder_img");
  night_ = f.object("night_obj");
  rugs_ = f.objects("rug_img");
  windowNights_ = f.objects("windowNight_obj");
  boxes_ = f.objects("box_obj");
  boxNames_ = f.strings("boxName_str");
  treasures_ = f.objects("tre_obj");
  marimo_ = f.object("marimo_obj");
  rabbit_ = f.object("rabbit_obj");
  scarf_ = f.object("scarf_obj");
  hat_ = f.object("hat_obj");
  map_ = f.object("map_obj");
  dish_ = f.object("dish_obj");
  wallLevels_ = f.sprites("wallLevel_spr");
  wall2Levels_ = f.sprites("wall2Level_spr");
  bookColours_ = f.sprites("bookColour_spr");
  bigBeds_ = f.sprites("bigBed_spr");
  bedColours_ = f.sprites("bedColour_spr");
  deskColours_ = f.sprites("deskColour_spr");
  rugColours_ = f.sprites("rugColour_spr");
  cabinetColours_ = f.sprites("cabinetColour_spr");
  marimos_ = f.sprites("marimo_spr");

  title_ = f.object("title_obj");
  titleLabel_ = f.object("titleLabel_obj");
  clickLabels_ = f.sprites("clickLabel_spr");
  if (titleLabel_ && !titleLabel_->image()) f.error("titleLabel_obj", "needs an image");
  if (clickLabels_.size() != 2) f.error("clickLabel_spr", "needs the words for a mouse in English, then in Russian");
  notice_ = f.object("notice_obj");
  outAgain_ = f.object("outAgain_obj");
  outAgainPicture_ = f.object("outAgain_img");
  outAgainSprites_ = f.sprites("outAgain_spr");
  boxDialog_ = f.object("boxDialog_obj");
  boxPrice_ = f.object("boxPrice_txt");
  boxHearts_ = f.object("boxHeart_txt");
  boxPicture_ = f.object("boxPicture_img");
  boxNeed_ = f.object("boxNeed_obj");
  boxNeedText_ = f.object("boxNeed_txt");
  boxLevel_ = f.object("boxLevel_img");
  beadal_ = f.object("beadal_obj");
  heartTexts_ = f.objects("beadalHeart_txt");
  foodPrices_ = f.objects("foodPrice_txt");
  foodPoints_ = f.objects("foodPoints_txt");
  menus_ = f.objects("menu_obj");
  beadalYN_ = f.object("beadalYN_obj");
  ynFood_ = f.object("beadalYNFood_img");
  ynFrame_ = f.object("beadalYNFrame_img");
  ynPrice_ = f.object("beadalYNPrice_txt");
  foods_ = f.sprites("food_spr");
  frames_ = f.sprites("frame_spr");
  illust_ = f.object("illust_obj");
  // Card 1 becomes stamps_[0] and card 2 stamps_[1], while their keys keep counting from 1.
  for (const char* card : {"stamps1_obj", "stamps2_obj"}) stamps_.push_back(f.objects(card));
  completes_ = f.objects("complete_obj");
  cards_ = f.objects("card_obj");
  freeButtons_ = f.objects("free_obj");
  couponPanel_ = f.object("coupon_obj");
  couponFood_ = f.object("couponFood_img");
  couponFoods_ = f.sprites("couponFood_spr");
  help_ = f.object("help_obj");
  mapWindow_ = f.object("mapWindow_obj");
  deliveryTime_ = f.object("beadalTime_obj");
  // showToast indexes this list with a Notice value, so the scene must list the toasts in the
  // order of that enumeration.
  for (GameObject* t : f.objects("toast_obj")) toasts_.emplace_back(t);
  // The one object here fetched as optional; AcBtnShowInfoBack tests it for null before use.
  infoWindow_ = f.optionalObject("infoWindow_obj");

  if (character_ && !character_->animator()) f.error("character", "needs an animator");
  for (auto [o, name] : {std::pair{wall_, "wall_img"}, {wall2_, "wall2_img"}, {book_, "book_img"},
                         {bookFull_, "bookFull_img"}, {bed_, "bed_img"}, {bigBed_, "bigBed_img"}, {desk_, "desk_img"},
                         {cabinet_, "cabinet_img"}, {ladder_, "ladder_img"}, {marimo_, "marimo_obj"},
                         {rabbit_, "rabbit_obj"}, {outAgainPicture_, "outAgain_img"}, {boxPicture_, "boxPicture_img"},
                         {boxLevel_, "boxLevel_img"}, {ynFood_, "beadalYNFood_img"}, {ynFrame_, "beadalYNFrame_img"},
                         {couponFood_, "couponFood_img"}})
    requireImage(f, o, name);
  for (auto* r : rugs_) requireImage(f, r, "rug_img");
  for (auto [o, name] : {std::pair{boxPrice_, "boxPrice_txt"}, {boxHearts_, "boxHeart_txt"},
                         {boxNeedText_, "boxNeed_txt"}, {ynPrice_, "beadalYNPrice_txt"}, {deliveryTime_, "beadalTime_obj"}})
    requireText(f, o, name);
  for (auto* t : heartTexts_) requireText(f, t, "beadalHeart_txt");
  for (auto* t : foodPrices_) requireText(f, t, "foodPrice_txt");
  for (auto* t : foodPoints_) requireText(f, t, "foodPoints_txt");
  if (rugs_.size() != 2) f.error("rug_img", "needs the two rug pictures");
  if (windowNights_.size() != 2) f.error("windowNight_obj", "needs the night look of both windows");
  if (boxes_.size() != boxNames_.size()) f.error("boxName_str", "needs one name for each box");
  if (treasures_.size() != 2) f.error("tre_obj", "needs the two treasures");
  if (wallLevels_.size() != kTopWallLevel + 1 || wall2Levels_.size() != kTopWallLevel + 1)
    f.error("wallLevel_spr", "needs both wall layers at the levels 0 to 3");
  // drawRoom and drawTinted index these lists up to 5 without looking at their size, so six
  // entries are a condition of drawing at all. Entry 0 is the own look.
  for (auto [list, name] : {std::pair{&bookColours_, "bookColour_spr"}, {&bedColours_, "bedColour_spr"},
                            {&deskColours_, "deskColour_spr"}, {&rugColours_, "rugColour_spr"},
                            {&cabinetColours_, "cabinetColour_spr"}})
    if (list->size() != 6) f.error(name, "needs the own look and the five colours");
  if (bigBeds_.size() != 2) f.error("bigBed_spr", "needs the large bed's two grades");
  if (marimos_.size() != kPetColours) f.error("marimo_spr", "needs the marimo's four colours");
  // The order matters to start, which adds 1 for the city and 2 for Russian.
  if (outAgainSprites_.size() != 4) f.error("outAgain_spr", "needs the park and the city, in English and Russian");
  if (menus_.size() != 2) f.error("menu_obj", "needs the two menus");
  if (foods_.size() != 8 || foodPrices_.size() != 8 || foodPoints_.size() != 8)
    f.error("food_spr", "needs the eight foods, with their prices and points");
  if (frames_.size() != 2 || couponFoods_.size() != 2) f.error("frame_spr", "needs a picture for each menu");
  for (const auto& card : stamps_)
    if (card.size() != kStampsPerCard) f.error("stamps1_obj", "needs ten stamps on each card");
  if (completes_.size() != 2 || freeButtons_.size() != 2 || cards_.size() != 2)
    f.error("complete_obj", "needs the two cards, each with its mark and its button");
  if (toasts_.size() != kToastCount) f.error("toast_obj", "needs the four toasts");
  // Wraps the countdown text as a toast of its own, so that it can be shown and hidden along with
  // the delivery notice.
  waitShown_ = Toast(deliveryTime_);
}

// May be null; loadWalls and drawRoom both check for that and then work from the room's own
// pictures.
LoadingData* FirstRoomFunction::holder() { return findController<LoadingData>("loadGM"); }

void FirstRoomFunction::playSound(const char* effect) {
  if (auto* sound = findController<SoundEvt>()) sound->play(effect);
}

// An object that is null or has no button is ignored, so callers need not check first.
void FirstRoomFunction::setButton(GameObject* o, bool on) {
  if (o && o->button()) o->button()->interactable = on;
}

void FirstRoomFunction::start() {
  SettingsStore& s = store();
  // Comes before the first key is read, since all that follows draws or decides from the save.
  ensureSaveInitialised(s, random());
  device().setVSync(false);
  device().setTargetFrameRate(40);
  s.set(keys::parkgock, 0);
  // The title asks for a click where there is a mouse.
  if (device().pointer() == Pointer::Mouse) titleLabel_->image()->sprite = clickLabels_[russian() ? 1 : 0];

  // Closed during an outing: offer to go back to the same area.
  const int away = s.get(keys::outorhome);
  outAgain_->setActive(away > 0);
  // The area adds 0 or 1 and the language 0 or 2: the city (2) in Russian is picture 1 + 2 = 3.
  // Other values above 0 count as the park.
  if (away > 0) outAgainPicture_->image()->sprite = outAgainSprites_[size_t((away == 2 ? 1 : 0) + (russian() ? 2 : 0))];

  // The notice opens only while the key is 0, and the value written here keeps it closed at later
  // starts.
  if (s.get(keys::noticeShown) == 0) {
    s.set(keys::noticeShown, 99);
    notice_->setActive(true);
  }

  // The trip is cleared but outorhome is kept, because OutAgainY still reads it to choose the
  // area. OutAgainN is what clears it.
  s.set(keys::outtrip, 0);
  s.set(keys::place, 0);
  transition::park(*this);
  // The menus show what the table asks and gives.
  const GameRules& r = rules(*this);
  // Foods are numbered from 1 and the lists from 0. A food missing from the table keeps the texts
  // the scene gave it.
  for (size_t i = 0; i < foodPrices_.size(); ++i)
    if (const FoodInfo* fd = r.food(int(i) + 1)) {
      foodPrices_[i]->text()->setText(std::to_string(fd->price));
      foodPoints_[i]->text()->setText("+" + std::to_string(fd->points));
    }
  loadWalls();
  drawRoom();
  timeOfDay();
  // The sequence waits before its first check, which is why timeOfDay is also called directly
  // above.
  nightCheck_ = startSequence(followTheClock());
}

// A room left open over dusk or dawn follows the clock.
Task FirstRoomFunction::followTheClock() {
  for (;;) {
    // A change from day to night can therefore show up to about half a minute late.
    co_await wait(30.0);
    timeOfDay();
  }
}

void FirstRoomFunction::loadWalls() {
  // The room fills the holder's wall lists, one slot a level; the shop swaps
  // a slot when it sells a level.
  LoadingData* data = holder();
  // With no holder there is nothing to fill; levelSprite then receives an empty list and takes the
  // wall pictures from its fallback.
  if (!data) return;
  data->wall_spr = wallLevels_;
  data->wall2_spr = wall2Levels_;
}

Sprite FirstRoomFunction::levelSprite(std::vector<Sprite>& list, int level, const char* what,
                                      const std::vector<Sprite>& fallback) {
  // The holder's list is used when it has entries, otherwise the fallback. If both are empty an
  // empty sprite is returned, and the caller decides what stays on screen.
  const std::vector<Sprite>& from = list.empty() ? fallback : list;
  if (from.empty()) return {};
  const size_t i = size_t(storedIndex(level, int(from.size()), what));
  // A slot the shop emptied is filled again from the room's own pictures.
  if (!from[i] && i < fallback.size() && fallback[i]) {
    // Written back into the holder's own list, which is why list is a plain reference: the next
    // draw finds the slot filled.
    if (&from == &list) list[i] = fallback[i];
    return fallback[i];
  }
  return from[i];
}

void FirstRoomFunction::drawTinted(GameObject& o, const std::string& item, int choice, const Sprite& own,
                                   const std::vector<Sprite>& colours) {
  Image& img = *o.image();
  const TintInfo* tint = rules(*this).furnitureTint(item, choice);
  // A tinted choice colours the picture at index 1, while 4 and 5 have finished pictures drawn in
  // white. Every branch sets the colour as well as the sprite; otherwise a rug tinted earlier
  // would keep its tint on an untinted picture.
  if (tint) {
    img.sprite = colours[1];
    img.color = Color{tint->r, tint->g, tint->b, 1};
  } else if (choice == 4 || choice == 5) {
    img.sprite = colours[size_t(choice)];
    img.color = Color{1, 1, 1, 1};
  } else {
    // The result is dropped, so an unexpected number still ends in the own look. A choice of 0 is
    // the ordinary case and skips the call.
    if (choice != 0) storedIndex(choice, 6, ("set" + item + "palette").c_str());
    img.sprite = own;
    img.color = Color{1, 1, 1, 1};
  }
}

void FirstRoomFunction::unlockColours() {
  // The room grants the cans of its rug and cabinet, by the shop's one rule.
  for (const char* item : {"rug", "cabinet"}) shopRules(*this).earnCans(store(), item);
}

void FirstRoomFunction::drawRoom() {
  SettingsStore& s = store();
  const GameRules& r = rules(*this);
  LoadingData* data = holder();
  const std::vector<Sprite> none;
  std::vector<Sprite> noHolder;
  // Returns a reference, not a copy, so that levelSprite can refill a slot in the holder. Without
  // a holder each item gets the same empty list.
  auto list = [&](std::vector<Sprite> LodingDataBase::*member) -> std::vector<Sprite>& {
    return data ? data->*member : noHolder;
  };
  // Without its sheets an item keeps the picture the scene gave it.
  auto put = [](GameObject* o, const Sprite& sprite) {
    if (sprite) o->image()->sprite = sprite;
  };

  book_i = s.get(keys::booklv);
  bed_i = s.get(keys::bedlv);
  desk_i = s.get(keys::desklv);
  cabinet_i = s.get(keys::cabinetlv);
  rug_i = s.get(keys::ruglv);
  wall_i = s.get(keys::walllv);

  // Boxes stand while their key holds the closed value; what stands in a box
  // cannot be touched.
  std::vector<std::string> closed;
  // A box the rules do not know is hidden and blocks nothing. The names gathered in closed decide
  // below whether the bookshelf and the ladder can be pressed.
  for (size_t i = 0; i < boxes_.size(); ++i) {
    const BoxInfo* b = r.box(boxNames_[i]);
    const bool shown = b && s.getInt(b->key) == b->closed;
    boxes_[i]->setActive(shown);
    if (shown) closed.push_back(b->name);
  }
  auto boxed = [&](const char* name) { return std::find(closed.begin(), closed.end(), name) != closed.end(); };

  // Must run before canRug and canCabinet are read further down, so that a can granted now already
  // counts in this draw.
  unlockColours();

  // The bookshelf, or from level 15 the full bookcase in its colour.
  const bool full = book_i >= kBookcaseFromLevel;
  // Exactly one of the two stands: level 14 shows the shelf, level 15 the full bookcase.
  book_->setActive(!full);
  bookFull_->setActive(full);
  if (full) {
    // The stored colour counts only once its can is owned; until then the bookcase takes entry 0,
    // its own look.
    bookFull_->image()->sprite =
        bookColours_[size_t(s.get(keys::canBook) > 0 ? storedIndex(s.get(keys::setbookpalette), 6, "setbookpalette") : 0)];
  } else {
    put(book_, levelSprite(list(&LodingDataBase::book_spr), book_i, "booklv", none));
  }
  setButton(book_, !boxed("book"));
  setButton(bookFull_, !boxed("book"));

  // The bed, or the large bed from the city in its grade and colour.
  const int bigBed = s.get(keys::bedmaxlv);
  // A bedmaxlv of 0 leaves the ordinary bed. Grades count from 1 and their pictures from 0, so
  // grade 2 uses bigBeds_[1]. Once the can is owned, the chosen colour replaces the picture of the
  // grade.
  bed_->setActive(bigBed <= 0);
  bigBed_->setActive(bigBed > 0);
  put(bed_, levelSprite(list(&LodingDataBase::bed_spr), bed_i, "bedlv", none));
  if (bigBed > 0) {
    bigBed_->image()->sprite = s.get(keys::canBigBed) > 0
                                   ? bedColours_[size_t(storedIndex(s.get(keys::setbedpalette), 6, "setbedpalette"))]
                                   : bigBeds_[size_t(storedIndex(bigBed - 1, 2, "bedmaxlv - 1"))];
  }

  put(desk_, s.get(keys::canDesk) > 0 ? deskColours_[size_t(storedIndex(s.get(keys::setdeskpalette), 6, "setdeskpalette"))]
                                      : levelSprite(list(&LodingDataBase::desk_spr), desk_i, "desklv", none));

  Sprite cabinet = levelSprite(list(&LodingDataBase::cabinet_spr), cabinet_i, "cabinetlv", none);
  // What follows assigns the sprite without the test put makes, so an empty one is replaced by the
  // picture already shown.
  if (!cabinet) cabinet = cabinet_->image()->sprite;
  if (s.get(keys::canCabinet) > 0) drawTinted(*cabinet_, "cabinet", s.get(keys::setcabinetpalette), cabinet, cabinetColours_);
  else {
    cabinet_->image()->sprite = cabinet;
    cabinet_->image()->color = Color{1, 1, 1, 1};
  }

  Sprite rug = levelSprite(list(&LodingDataBase::rug_spr), rug_i, "ruglv", none);
  // Settled once before the loop, so that both rugs get the same picture even when it comes from
  // the first rug.
  if (!rug) rug = rugs_[0]->image()->sprite;
  const bool rugOut = s.get(keys::putrug) == 1;
  for (GameObject* o : rugs_) {
    o->setActive(rugOut);
    if (s.get(keys::canRug) > 0) drawTinted(*o, "rug", s.get(keys::setrugpalette), rug, rugColours_);
    else {
      o->image()->sprite = rug;
      o->image()->color = Color{1, 1, 1, 1};
    }
  }

  // Walls: the level's pictures, or the colour chosen; a level above 3 has
  // no picture and shows the top one.
  const int wallChoice = s.get(keys::setwallpalette);
  // A paint choice's walls are loaded while shown (Rules/wall_colours) and
  // let go when another is chosen.
  const WallColour* paint = s.get(keys::canWall) > 0 && wallChoice != 0
                                ? shopRules(*this).wallColour("up", storedIndex(wallChoice - 1, 5, "setwallpalette - 1") + 1)
                                : nullptr;
  // Paint choices are stored from 1, so 3 is checked as index 2 of 5 and then asked for as 3
  // again. With no can, a choice of 0 or no colour found, paint is null and the level's pictures
  // below are used.
  wallPaint_ = {};
  if (paint) {
    wallPaint_ = {resources().sprite(paint->first), resources().sprite(paint->second)};
    wall_->image()->sprite = wallPaint_[0];
    wall2_->image()->sprite = wallPaint_[1];
  } else {
    put(wall_, levelSprite(list(&LodingDataBase::wall_spr), wall_i, "walllv", wallLevels_));
    put(wall2_, levelSprite(list(&LodingDataBase::wall2_spr), wall_i, "walllv", wall2Levels_));
  }

  // The hatch opens onto the ladder once its box is cleared.
  const bool ladderBoxed = boxed("ladder");
  // Keeps the same picture and changes only its frame: 0 while the box stands, 1 once it is
  // cleared.
  ladder_->image()->sprite = Sprite{ladder_->image()->sprite.picture, ladderBoxed ? 0 : 1};
  setButton(ladder_, !ladderBoxed);

  // Pets and their colours.
  marimo_->setActive(s.get(keys::setmarimo) == 1);
  marimo_->image()->sprite = marimos_[size_t(storedIndex(s.get(keys::setmarimocolor), kPetColours, "setmarimocolor"))];
  rabbit_->setActive(s.get(keys::setrabbit) == 1);
  const int rabbitColour = storedIndex(s.get(keys::setrabbitcolor), kPetColours, "setrabbitcolor");
  const TintInfo* tint = r.petColour("rabbit", rabbitColour);
  // White takes away a tint left from an earlier draw when the colour now chosen has none.
  rabbit_->image()->color = tint ? Color{tint->r, tint->g, tint->b, 1} : Color{1, 1, 1, 1};

  // Decorations and the treasures still hidden.
  scarf_->setActive(s.get(keys::putwinterc) == 1);
  hat_->setActive(s.get(keys::putsummerhat) == 1);
  map_->setActive(s.get(keys::putmap) == 1);
  // Only a stored 1, written by OpenTra, hides a treasure; a key never set leaves it in place.
  for (size_t i = 0; i < treasures_.size(); ++i) treasures_[i]->setActive(s.getInt("gettre" + std::to_string(i)) != 1);
  if (auto* paint = findController<MainPaint>()) paint->showFrame();
}

void FirstRoomFunction::timeOfDay() {
  const int hour = clock().localNow().hour;
  // Night runs from 18:00 to 5:59 by the device's local time: 17:59 is still day, and 6:00 is day
  // again.
  const bool night = hour < 6 || hour > 17;
  night_->setActive(night);
  for (GameObject* w : windowNights_) w->setActive(night);
  store().set(keys::dayday, night ? 1 : 0);
}

void FirstRoomFunction::ShowMap() { map_->setActive(true); }

// ---------------------------------------------------------------- windows

void FirstRoomFunction::closeTitle() { title_->setActive(false); }

void FirstRoomFunction::closeNotice() { notice_->setActive(false); }

// The page about the game: the same build setting the options open.
void FirstRoomFunction::showInfoLink() { device().openUrl(LL_INFO_URL); }

void FirstRoomFunction::OutAgainY() {
  SettingsStore& s = store();
  // Only a stored 2 leads to trip 2; other values lead to trip 1, matching the picture start
  // offered.
  s.set(keys::outtrip, s.get(keys::outorhome) == 2 ? 2 : 1);
  s.set(keys::front, 1);
  s.set(keys::place, 1);
  s.set(keys::outLastTime, moment::format(clock().nowUtc()));
  s.set(keys::bouttime, 14);
  outAgain_->setActive(false);
  if (auto* menu = findController<MainBtnEvt>()) menu->outingLook(true);
  // Requested last, after the trip's keys are stored, so the next scene starts with them in place.
  game().loadSceneAsync("SubLoadOut");
}

void FirstRoomFunction::OutAgainN() {
  // Clearing this key is what stops the next start from making the offer again.
  store().set(keys::outorhome, 0);
  store().set(keys::outtrip, 0);
  outAgain_->setActive(false);
}

// ------------------------------------------------------------------ boxes

const BoxInfo* FirstRoomFunction::chosenBox() const { return rules(*this).box(boxName_str); }

void FirstRoomFunction::box(const std::string& name) {
  const BoxInfo* b = rules(*this).box(name);
  // An unknown name leaves the earlier choice as it was. A known one fixes both the box and its
  // price, which boxOpen and boxYes then use.
  if (!b) return;
  boxName_str = b->name;
  boxs_i = b->price;
}

void FirstRoomFunction::boxOpen() {
  const BoxInfo* b = chosenBox();
  if (!b) return;
  heart_i = currency::get(store(), currency::kHeart);
  boxPrice_->text()->setText(std::to_string(boxs_i));
  boxHearts_->text()->setText(std::to_string(heart_i));
  for (size_t i = 0; i < boxes_.size(); ++i)
    if (boxNames_[i] == b->name && boxes_[i]->image()) boxPicture_->image()->sprite = boxes_[i]->image()->sprite;
  // The level a box needs, in words and on its badge.
  boxNeed_->setActive(b->loveLevel > 0);
  if (b->loveLevel > 0) {
    // The scene's wording is saved before it is first overwritten. Filling in a number removes the
    // {0}, so without the saved copy a second box would show the level of the first.
    if (needLine_.empty()) needLine_.push_back(boxNeedText_->text()->text());
    boxNeedText_->text()->setText(withNumber(needLine_[0], b->loveLevel));
    const auto& pic = boxLevel_->image()->sprite.picture;
    // The level serves as the frame number of the badge, brought into range by the picture's frame
    // count.
    if (pic) boxLevel_->image()->sprite = Sprite{pic, storedIndex(b->loveLevel, pic->frameCount, "the box's level")};
  }
  boxDialog_->setActive(true);
}

void FirstRoomFunction::boxYes() {
  SettingsStore& s = store();
  const BoxInfo* b = chosenBox();
  if (!b) return;
  // Read again rather than taken from the dialog, because hearts may have changed while it was
  // open.
  heart_i = currency::get(s, currency::kHeart);
  // The level is tested before the hearts. Failing it keeps the dialog open, while too few hearts
  // closes it; neither changes the store.
  if (s.get(keys::lovelv) < b->loveLevel) {
    showToast(kLadder);  // the dialog stays open
    return;
  }
  if (heart_i < boxs_i) {
    showToast(kNotEnough);
    playSound("cancleSound");
    boxNo();
    return;
  }
  currency::set(s, currency::kHeart, heart_i - boxs_i);
  // drawRoom compares this key with the box's closed value, so it must be written before the
  // redraw below. The level is raised to at least 1: 0 becomes 1, and 6 stays 6.
  s.setInt(b->key, 1);
  // A level bought before the box was opened stays.
  s.setInt(b->levelKey(), std::max(s.getInt(b->levelKey()), 1));
  playSound("boxSound");
  drawRoom();
  boxNo();
  // The event is counted in the condition itself, so it counts even when no popup is found. The
  // popup is told only when the count returns a stage.
  if (auto stage = achievement::countEvent(rules(*this), s, achievement::kBox, achievement::Room::Upper))
    if (auto* popup = findController<AchievementShow>()) popup->achievementCheck(achievement::kBox, *stage);
}

void FirstRoomFunction::boxNo() {
  boxDialog_->setActive(false);
  boxNeed_->setActive(false);
}

void FirstRoomFunction::closeNeed() {
  boxNeed_->setActive(false);
  toasts_[kDeliveryNotYet].hide();
  waitShown_.hide();
}

// --------------------------------------------------------------- delivery

void FirstRoomFunction::drawStampCards() {
  for (size_t card = 0; card < stamps_.size(); ++card) {
    const int k = store().getInt("coupon" + std::to_string(card + 1));
    // With 4 stamps, objects 0 to 3 show and the other six hide. The count is not capped here, so
    // 12 looks the same as 10.
    for (int i = 0; i < kStampsPerCard; ++i) stamps_[card][size_t(i)]->setActive(i < k);
    completes_[card]->setActive(k >= kStampsPerCard);
    freeButtons_[card]->setActive(k >= kStampsPerCard);
    setButton(cards_[card], k < kStampsPerCard);  // a card not yet full has nothing to give
  }
}

void FirstRoomFunction::refreshHearts() {
  heart_i = currency::get(store(), currency::kHeart);
  for (GameObject* t : heartTexts_) t->text()->setText(std::to_string(heart_i));
}

void FirstRoomFunction::openBeadal() {
  // Drawn before the delivery check, so the cards are up to date even when the window stays shut.
  drawStampCards();
  if (store().get(keys::beadal) != 0) {
    showToast(kDeliveryNotYet);
    return;
  }
  refreshHearts();
  // Works as a switch: a second call closes the window, and closeBeadal takes the menus and
  // dialogs above it along.
  const bool open = !beadal_->activeSelf();
  if (open) beadal_->setActive(true);
  else closeBeadal();
}

void FirstRoomFunction::beadalType(int type) {
  // The argument counts from 1 and the stored value from 0, which is why later checks compare a
  // food's menu with beadalType_i + 1.
  beadalType_i = type - 1;
  buyFood_i = 0;  // a food is chosen from the menu now open
  for (size_t i = 0; i < menus_.size(); ++i) menus_[i]->setActive(int(i) == beadalType_i);
  refreshHearts();
}

void FirstRoomFunction::BeadalTypeClose() {
  for (GameObject* m : menus_) m->setActive(false);
  buyFood_i = 0;
}

void FirstRoomFunction::BuyFood(int food) {
  const FoodInfo* fd = rules(*this).food(food);
  // The food must belong to the chosen menu, and that menu must be open. The match is tested
  // first, so menus_ is indexed only with a menu that a known food names. Nothing is paid here.
  if (!fd || fd->menu != beadalType_i + 1 || !menus_[size_t(beadalType_i)]->activeSelf()) return;
  buyFood_i = food;
  point_i = fd->points;
}

void FirstRoomFunction::OpenBeadalYN() {
  const FoodInfo* fd = rules(*this).food(buyFood_i);
  if (!fd) return;
  ynFood_->image()->sprite = foods_[size_t(storedIndex(buyFood_i - 1, int(foods_.size()), "the food"))];
  ynFrame_->image()->sprite = frames_[size_t(fd->menu - 1)];
  ynPrice_->text()->setText(std::to_string(fd->price));
  beadalYN_->setActive(true);
}

void FirstRoomFunction::BuyFoodYes() {
  // The question closes whatever the outcome. When hearts are short, buyFood_i is kept, so the
  // same food can be asked for again from the open menu.
  beadalYN_->setActive(false);
  const FoodInfo* fd = rules(*this).food(buyFood_i);
  if (!fd || fd->menu != beadalType_i + 1) return;  // nothing chosen on the open menu
  SettingsStore& s = store();
  heart_i = currency::get(s, currency::kHeart);
  if (heart_i >= fd->price) {
    currency::set(s, currency::kHeart, heart_i - fd->price);
    // placeOrder stores the number as it is, so the new total is passed: 40 points and a food
    // worth 3 give 43.
    placeOrder(s.get(keys::lovepoint) + fd->points);
    // The stamp goes to the card of the food's menu, so menu 2 adds to coupon2. A free delivery
    // does not pass through here and earns no stamp.
    const std::string card = "coupon" + std::to_string(fd->menu);
    s.setInt(card, s.getInt(card) + 1);
    buyFood_i = 0;
  } else {
    showToast(kNotEnough);
    playSound("cancleSound");
  }
  refreshHearts();
}

void FirstRoomFunction::placeOrder(int lovePoints) {
  SettingsStore& s = store();
  s.set(keys::beadal, 1);
  s.set(keys::lovepoint, lovePoints);
  // Closes the windows before the picture is shown. It also resets buyFood_i through
  // BeadalTypeClose, so a repeated confirmation finds no food chosen.
  hideDeliveryWindows();
  illust_->setActive(true);
  // The order's starting time, kept in UTC so that a change of time zone does not shift it.
  s.set(keys::foodLastTime, moment::format(clock().nowUtc()));
  playSound("foodSound");
}

void FirstRoomFunction::buyFoodNo() { beadalYN_->setActive(false); }

void FirstRoomFunction::hideDeliveryWindows() {
  beadal_->setActive(false);
  BeadalTypeClose();
  beadalYN_->setActive(false);
  couponPanel_->setActive(false);
  help_->setActive(false);
}

void FirstRoomFunction::closeBeadal() { hideDeliveryWindows(); }

void FirstRoomFunction::CloseBeadalIllust() {
  illust_->setActive(false);
  // The dish appears only after the picture is closed, and CleanDish later takes it away.
  dish_->setActive(true);
}

void FirstRoomFunction::CleanDish() {
  SettingsStore& s = store();
  // The position is read and stored before getRainFade is called, so the effect can find it in the
  // keys.
  const Vec2 at = dish_->worldPosition();
  s.set(keys::watposx, at.x);
  s.set(keys::watposy, at.y);
  s.set(keys::dishw, 1);
  if (auto* effect = findController<GetFadeout>()) effect->getRainFade();
  dish_->setActive(false);
  currency::add(s, currency::kColdRain, kDishColdRain);
  playSound("waterSound");
}

void FirstRoomFunction::OpenCoupon(int type) {
  // Only a full card gives a free delivery.
  if (store().getInt("coupon" + std::to_string(type)) < kStampsPerCard) return;
  if (couponPanel_->activeSelf()) {
    couponPanel_->setActive(false);
    return;
  }
  // Also remembers which card was opened: type 2 is kept as 1, and useCouponY turns it back into
  // coupon2.
  beadalType_i = type - 1;
  couponFood_->image()->sprite = couponFoods_[size_t(beadalType_i)];
  couponPanel_->setActive(true);
}

void FirstRoomFunction::useCouponY() {
  SettingsStore& s = store();
  const std::string card = "coupon" + std::to_string(beadalType_i + 1);
  couponPanel_->setActive(false);
  // The count is checked again because the panel may be confirmed more than once. The first use
  // sets the card to 0, so a second one stops here.
  if (s.getInt(card) < kStampsPerCard) return;
  playSound("foodSound");
  s.setInt(card, 0);
  drawStampCards();
  placeOrder(s.get(keys::lovepoint) + kFreeDeliveryPoints);
}

void FirstRoomFunction::useCouponN() { couponPanel_->setActive(false); }

void FirstRoomFunction::OpenHelpBeadal() { help_->setActive(true); }

void FirstRoomFunction::CloseHelp() { help_->setActive(false); }

// ------------------------------------------------- treasures, map, toasts

void FirstRoomFunction::OpenTra(int treasure) {
  if (treasure < 0 || size_t(treasure) >= treasures_.size()) return;
  treasures_[size_t(treasure)]->setActive(false);
  // Stored before CheckTre is called, so that check already sees this treasure as found.
  store().setInt("gettre" + std::to_string(treasure), 1);
  if (auto* menu = findController<MainBtnEvt>()) menu->CheckTre();
}

void FirstRoomFunction::OpenMap() { mapWindow_->setActive(true); }

void FirstRoomFunction::CloseMap() { mapWindow_->setActive(false); }

void FirstRoomFunction::AtoastShow() { showToast(kCannotCheck); }

void FirstRoomFunction::showToast(Notice n) {
  toasts_[n].show(*this);
  if (n == kDeliveryNotYet) {
    // The time left shows with it, up to the second.
    if (auto* clock = findController<MainTime>()) clock->deliveryCountdown();
    waitShown_.show(*this);
  }
}

void FirstRoomFunction::AcBtnShowInfoBack() {
  // The information card at its back, the sticker sheet.
  MainInfo* card = findController<MainInfo>();
  // With the card already on screen, one turn is enough. Otherwise it is opened and filled first
  // and only then turned, and the windows in front of it are closed.
  if (infoWindow_ && infoWindow_->activeInHierarchy()) {
    if (card) card->infoWindowTurn();
    return;
  }
  if (auto* menu = findController<MainBtnEvt>()) menu->openWindow(0);  // it fills the card
  if (card) card->infoWindowTurn();
  // What would stand in front of it closes.
  if (auto* talk = findController<TalkEvt>()) talk->closeTalkBoon();
  if (auto* box = findController<EndingBox>()) box->CloseEnding();
  scenecall::callIfPresent(*this, "WindowMiniGame.CloseMiniGame");
}

void FirstRoomFunction::useLadder() { scenecall::callIfPresent(*this, "SceneMove.moveDown"); }

LL_CONTROLLER(FirstRoomFunction, LL_OP(FirstRoomFunction, closeTitle), LL_OP(FirstRoomFunction, closeNotice),
              LL_OP(FirstRoomFunction, showInfoLink), LL_OP(FirstRoomFunction, OutAgainY),
              LL_OP(FirstRoomFunction, OutAgainN),
              LL_OP_CHECKED(FirstRoomFunction, box,
                            [](const std::vector<OpArg>& a) {
                              // The names are written out here, so a box added to the rules must
                              // be added to this list too before it can be passed to box.
                              const auto& n = std::get<std::string>(a[0]);
                              for (const char* b : {"bed", "cabinet", "book", "desk", "ladder"})
                                if (n == b) return std::string();
                              return "'" + n + "' is no box of this room (bed, cabinet, book, desk, ladder)";
                            }),
              LL_OP(FirstRoomFunction, boxOpen), LL_OP(FirstRoomFunction, boxYes), LL_OP(FirstRoomFunction, boxNo),
              LL_OP(FirstRoomFunction, closeNeed), LL_OP(FirstRoomFunction, openBeadal),
              LL_OP_CHECKED(FirstRoomFunction, beadalType, between(1, 2, "there are menus 1 and 2")),
              LL_OP(FirstRoomFunction, BeadalTypeClose),
              LL_OP_CHECKED(FirstRoomFunction, BuyFood, between(1, 8, "there are foods 1 to 8")),
              LL_OP(FirstRoomFunction, OpenBeadalYN), LL_OP(FirstRoomFunction, BuyFoodYes),
              LL_OP(FirstRoomFunction, buyFoodNo), LL_OP(FirstRoomFunction, closeBeadal),
              LL_OP(FirstRoomFunction, CloseBeadalIllust), LL_OP(FirstRoomFunction, CleanDish),
              LL_OP_CHECKED(FirstRoomFunction, OpenCoupon, between(1, 2, "there are cards 1 and 2")),
              LL_OP(FirstRoomFunction, useCouponY), LL_OP(FirstRoomFunction, useCouponN),
              LL_OP(FirstRoomFunction, OpenHelpBeadal), LL_OP(FirstRoomFunction, CloseHelp),
              LL_OP_CHECKED(FirstRoomFunction, OpenTra, between(0, 1, "this room hides the treasures 0 and 1")),
              LL_OP(FirstRoomFunction, OpenMap), LL_OP(FirstRoomFunction, CloseMap),
              LL_OP(FirstRoomFunction, AtoastShow), LL_OP(FirstRoomFunction, AcBtnShowInfoBack),
              LL_OP(FirstRoomFunction, useLadder),
              LL_OP(FirstRoomFunction, ShowMap))

}  // namespace ll
