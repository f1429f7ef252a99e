/*
 * Runs the lower room: it draws the furniture from stored levels and colour choices and handles
 * the boxes, purifier, souvenirs, outings and closing story. The settings store is the shared
 * state: button operations write it, then redraw what depends on it. bind checks the scene's
 * wiring, and start prepares the save and the text tables before the first redraw. The box,
 * purifier, souvenir and outing windows call closeEverything before they open, so they replace
 * each other. Opening the outing window also starts a sequence that polls the countdown until
 * walkOut or a new opening stops it.
 */
#include "_Script/secondRoomFunction.h"

#include <algorithm>

#include "_Script/AchievementShow.h"
#include "_Script/AdOffer.h"
#include "_Script/Achievements.h"
#include "_Script/GameRules.h"
#include "_Script/HomeClock.h"
#include "_Script/Keys.h"
#include "_Script/MainBtnEvt.h"
#include "_Script/MainInfo.h"
#include "_Script/SaveData.h"
#include "_Script/SceneCalls.h"
#include "_Script/SceneMoveOut.h"
#include "_Script/SoundEvt.h"
#include "_Script/ShopRules.h"
#include "_Script/StoredIndex.h"
#include "_Script/TalkEvt.h"
#include "_Script/classLoad/LoadingData.h"
#include "platform/ads/Ads.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

namespace ll {

namespace {

// The purifier's exchange: cold rain for hot, and back.
constexpr int kColdForHot = 400, kHotGot = 10;
// The way back costs more than the way there: 800 cold rain gives 20 hot, and those 20 give only
// 200 cold.
constexpr int kHotForCold = 20, kColdGot = 200;
// A departure costs hearts; after the outing ad's reward it costs half and waits less.
constexpr int kOutingPrice = 20, kOutingPriceAfterAd = 10;
// The 9 is also the mark of the ad's reward: departurePrice and refreshDeparture recognise the
// reward by this value, so the two waits must stay different.
constexpr int kWaitAfterAd = 9, kWait = 14;  // "bouttime", in minutes

// A null object is skipped, here and in the three helpers below, so callers can pass an optional
// object or a child that was not found.
void show(GameObject* o, bool on) {
  if (o) o->setActive(on);
}

void setText(GameObject* o, const std::string& s) {
  if (o && o->text()) o->text()->setText(s);
}

void setPicture(GameObject* o, const Sprite& s) {
  if (!o || !o->image()) return;
  o->image()->sprite = s;
}

// Changes the colour channels only; the image keeps its alpha, so a tint does not undo a fade.
void setTint(GameObject* o, float r, float g, float b) {
  if (!o || !o->image()) return;
  Color& c = o->image()->color;
  c = Color{r, g, b, c.a};
}

// Fills the first "{0}" of a text line: "{0} hearts" with "20" gives "20 hearts". A line without
// the mark comes back unchanged.
std::string replaced(std::string s, const std::string& with) {
  const size_t at = s.find("{0}");
  if (at != std::string::npos) s.replace(at, 3, with);
  return s;
}

}  // namespace

// ------------------------------------------------------------------ set-up

void secondRoomFunction::bind(Fields& f) {
  // Takes exactly two objects, since the drawing code addresses them as [0] and [1]; with another
  // count it reports the field and leaves the array as it was.
  auto pair = [&](const char* name, std::array<GameObject*, 2>& into, bool image = true) {
    const auto list = f.objects(name);
    if (list.size() != 2) return f.error(name, "names the two of them");
    into = {list[0], list[1]};
    for (GameObject* o : list)
      if (o && image && !o->image()) f.error(name, o->name() + " needs an image");
  };
  // This check and the two after it report a missing component but still return the object, so
  // bind goes on and can report further fields too.
  auto image = [&](const char* name) {
    GameObject* o = f.object(name);
    if (o && !o->image()) f.error(name, "needs an image");
    return o;
  };
  auto text = [&](const char* name) {
    GameObject* o = f.object(name);
    if (o && !o->text()) f.error(name, "needs a text");
    return o;
  };
  auto button = [&](const char* name) {
    GameObject* o = f.object(name);
    if (o && !o->button()) f.error(name, "needs a button");
    return o;
  };
  // The exact count matters because the drawing code indexes these lists without a check of its
  // own. A colour choice runs from 1 to 5 and is used as the index, so the colour lists need six
  // pictures, with place 0 never drawn.
  auto pictures = [&](const char* name, size_t n) {
    auto list = f.sprites(name);
    if (list.size() != n) f.error(name, "needs " + std::to_string(n) + " pictures");
    return list;
  };
  auto paths = [&](const char* name, size_t n) {
    auto list = f.strings(name);
    if (list.size() != n) f.error(name, "needs " + std::to_string(n) + " pictures");
    // Loaded only while shown, so checked here.
    for (const auto& p : list)
      if (!resources().hasPicture(p)) f.error(name, "no picture '" + p + "'");
    return list;
  };

  pair("walls", walls_);
  pair("windows", windows_);
  // No image is asked for here: the night windows are only shown and hidden, never given a
  // picture.
  pair("nightWindows", nightWindows_, false);
  pair("lights", lights_);
  // Four paths for each wall layer, matching redraw, which clamps the wall level to 0 to 3 before
  // drawWalls uses it as an index.
  wallLevels_[0] = paths("wall1Levels", 4);
  wallLevels_[1] = paths("wall2Levels", 4);
  drawer_ = image("drawer_obj");
  gasrange_ = image("gasrange_obj");
  icebox_ = image("icebox_obj");
  shelf_ = image("shelf_obj");
  mat_ = image("mat_obj");
  mat2_ = image("mat2_obj");
  flower_ = image("flower_obj");
  night_ = image("night_obj");
  night_spr = pictures("night_spr", 2);
  waterCan_ = f.object("waterCan_obj");
  purifier_ = f.object("purifier_obj");
  switch_ = image("switch_obj");
  switch_spr = pictures("switch_spr", 2);
  iceboxButton_ = button("iceboxButton_obj");
  gasrangeButton_ = button("gasrangeButton_obj");
  seedButton_ = button("seedButton_obj");
  umbrella_ = f.object("umbrella_obj");
  // The two lists belong together by position: boxes_[i] is the object of the box named
  // boxNames_[i], and drawBoxes walks them side by side.
  boxNames_ = f.strings("boxNames");
  boxes_ = f.objects("boxes");
  if (boxNames_.size() != boxes_.size()) f.error("boxes", "one box object for each of boxNames");
  for (const auto& n : boxNames_) {
    const BoxInfo* b = rules(*this).box(n);
    if (!b || b->room != "down") f.error("boxNames", "'" + n + "' is no box of this room (Rules/boxes)");
  }
  // drawBoxes switches the seed, icebox and gasrange buttons and the umbrella only when it meets
  // these names. Without one of them, its object would stay as the scene left it.
  for (const char* needed : {"seed", "icebox", "gasrange", "door"})
    if (std::find(boxNames_.begin(), boxNames_.end(), needed) == boxNames_.end())
      f.error("boxNames", std::string("the room needs its '") + needed + "' box");
  turtle_ = image("turtle_obj");
  goldfish_ = image("goldfish_obj");
  goldfishBowl_ = f.object("goldfishBowl_obj");
  treasure_ = f.object("treasure_obj");
  desk_ = image("desk_obj");
  goods_spr = pictures("goods_spr", kSouvenirs);
  character_ = f.object("character_obj");
  matColours_ = pictures("matColours", 6);
  mat2Colours_ = pictures("mat2Colours", 6);
  shelfColours_ = pictures("shelfColours", 6);
  drawerColours_ = pictures("drawerColours", 6);
  lightColours_ = pictures("lightColours", 6);
  windowColours_ = pictures("windowColours", 6);
  window2Colours_ = pictures("window2Colours", 6);
  lightMax_ = pictures("lightMax", 2);

  boxDialog_ = f.object("boxDialog_obj");
  boxPrice_ = text("boxPrice_txt");
  boxHearts_ = text("boxHeart_txt");
  boxNeed_ = f.object("boxNeed_obj");
  boxNeedLevel_ = image("boxNeedLevel_obj");
  // One badge for each love level from 0 up to the top, because boxOpen uses a box's level
  // directly as the index.
  levelBadges_ = pictures("levelBadges", size_t(GameRules::kTopLevel + 1));
  purifierWindow_ = f.object("purifierWin_obj");
  coldText_ = text("cold_txt");
  hotText_ = text("hot_txt");
  coldToHot_ = f.object("coldToHot_obj");
  hotToCold_ = f.object("hotToCold_obj");
  hotResult_ = f.object("hotResult_obj");
  coldResult_ = f.object("coldResult_obj");
  hotNeed_ = f.object("hotNeed_obj");
  coldNeed_ = Toast(f.object("coldNeed_obj"));
  goodsWindow_ = f.object("goodsWin_obj");
  goodsText_ = text("goods_txt");
  goodsEntries_ = f.objects("goodsEntries");
  if (goodsEntries_.size() != size_t(kSouvenirs)) f.error("goodsEntries", "needs the ten entries");
  // Checked here because showSouvenirs finds these parts by name and show passes over a missing
  // one without a word.
  for (GameObject* e : goodsEntries_)
    for (const char* part : {"Picture", "Unknown", "Mark"})
      if (e && !e->child(part)) f.error("goodsEntries", e->name() + " needs a child " + part);
  outWindow_ = f.object("outWin_obj");
  placeText_ = text("place_txt");
  placePicture_ = image("placePicture_obj");
  placePictures_ = pictures("placePictures", 2);
  priceText_ = text("price_txt");
  countText_ = text("count_txt");
  go_ = button("go_obj");
  adButton_ = button("adBtn_obj");
  adPanel_ = f.object("adPanel_obj");
  walkPanel_ = f.object("walkOut_obj");
  walkText_ = text("walk_txt");
  walkPrice_ = text("walkPrice_txt");
  endWindow_ = f.object("endWin_obj");
  endPages_ = f.objects("endPages");
  if (endPages_.size() != size_t(kStoryPages)) f.error("endPages", "needs the story's three pages");
  endLeft_ = f.object("endLeft_obj");
  endRight_ = f.object("endRight_obj");
  endClose_ = f.object("endClose_obj");
  music_ = f.object("music_obj");
  if (music_ && !music_->audio()) f.error("music_obj", "needs an audio source");
  endMusic_ = f.clip("endMusic");
  roomMusic_ = f.clip("roomMusic");
  helpCook_ = image("helpCook_obj");
  helpCookPicture_ = f.getString("helpCook", "");
  // OpenHelpCook loads this picture only when the help opens, so a missing language version would
  // otherwise stay unnoticed until then.
  for (Language l : {Language::English, Language::Russian})
    if (!resources().hasPicture(localizedPath(helpCookPicture_, l)))
      f.error("helpCook", "no picture '" + localizedPath(helpCookPicture_, l) + "'");
  cover_ = f.object("cover_obj");
  needHeart_ = Toast(f.object("needHeart_obj"));
  doorToast_ = Toast(f.object("doorToast_obj"));
  switchToast_ = Toast(f.object("switchToast_obj"));
  adToast_ = Toast(f.object("adToast_obj"));
}

void secondRoomFunction::start() {
  // Comes before the reads below, so that the levels and choices are drawn from an initialised
  // save.
  ensureSaveInitialised(store(), random());
  lines_ = CSVReader::Read(resources(), localized("Talk/lower_room"));
  souvenirLines_ = CSVReader::Read(resources(), localized("Talk/souvenir"));
  go_->button()->interactable = true;
  store().set(keys::outspade, 2);
  store().set(keys::place, 1);  // home, from here on, is this room
  redraw();
  // Also stores whether it is night, which TurnOnSwitch reads, so it has to run before the switch
  // is used.
  showTimeOfDay();
  // OpenTra2 stores the 1 that keeps the treasure hidden on later visits.
  treasure_->setActive(store().get(keys::gettre[2]) != 1);
  checkEnd();
}

// Searches the table from the top and returns the text of the first row with that name. An unknown
// name gives an empty string, so the label goes blank.
std::string secondRoomFunction::line(const std::string& name) const {
  for (int r = 0; r < lines_.size(); ++r)
    if (lines_.text(r, "name") == name) return lines_.text(r, "text");
  return {};
}

void secondRoomFunction::playSound(const char* effect) {
  if (auto* s = findController<SoundEvt>()) s->play(effect);
}

// ------------------------------------------------------------------ redraw

void secondRoomFunction::showLevel(GameObject* o, const char* list, int level) {
  auto* holder = findController<LoadingData>("loadGM");
  const std::vector<Sprite>* frames = holder ? holder->list(list) : nullptr;
  // Without the holder, or with no pictures in its list, the object keeps the picture and the tint
  // it has.
  if (!frames || frames->empty()) return;
  // A level beyond the sheet (a damaged or later save) shows the nearest one.
  setPicture(o, (*frames)[size_t(storedIndex(level, int(frames->size()), list))]);
  // Back to white, or the tint of a colour that is no longer chosen would stay on the level's
  // picture. drawColours puts a current tint on afterwards.
  setTint(o, 1, 1, 1);
}

// The choice is used as the index unchecked, so the caller must keep it inside the list;
// drawColours passes only 1 to 5. A choice without a tint rule shows its picture in plain white.
void secondRoomFunction::showColour(GameObject* o, const std::vector<Sprite>& colours, const char* item, int choice) {
  setPicture(o, colours[size_t(choice)]);
  if (const TintInfo* t = rules(*this).furnitureTint(item, choice)) setTint(o, t->r, t->g, t->b);
  else setTint(o, 1, 1, 1);
}

// Draws the room from the store in layers: the level pictures first, then the chosen colours over
// them. drawColours must therefore stay behind the showLevel calls, which would otherwise paint
// over the colours and reset their tints. All levels are read again on each call, so a caller
// stores its change first and then redraws.
void secondRoomFunction::redraw() {
  const SettingsStore& s = store();
  window_i = s.get(keys::windowlv);
  gasrange_i = s.get(keys::gasrangelv);
  icebox_i = s.get(keys::iceboxlv);
  shelf_i = s.get(keys::shelflv);
  // Clamped here, unlike the other levels, because drawWalls indexes its four paths with it
  // directly; the others pass through storedIndex in showLevel. A stored 7 becomes 3.
  wall_i = std::clamp(s.get(keys::walllv), 0, 3);
  mat_i = s.get(keys::mat1lv);
  mat2_i = s.get(keys::mat2lv);
  flower_i = s.get(keys::seedlv);
  light_i = s.get(keys::lightlv);
  umbrella_i = s.get(keys::umbrellalv);
  drawer_i = s.get(keys::drawerlv);

  drawWalls();
  showLevel(drawer_, "drawer_spr", drawer_i);
  showLevel(windows_[0], "window_spr", window_i);
  showLevel(windows_[1], "window2_spr", window_i);
  showLevel(gasrange_, "gasrange_spr", gasrange_i);
  showLevel(icebox_, "icebox_spr", icebox_i);
  showLevel(shelf_, "shelf_spr", shelf_i);
  showLevel(mat_, "mat_spr", mat_i);
  showLevel(mat2_, "mat2_spr", mat2_i);
  // The seed still in its box: the pot with soil only.
  showLevel(flower_, "flower_spr", s.get(keys::seedbox) == -10 ? 0 : flower_i);
  for (GameObject* l : lights_) showLevel(l, "light_spr", light_i);

  show(waterCan_, s.get(keys::wateringcanshop) == 2 && s.get(keys::putwatercan) != 0);
  show(purifier_, s.get(keys::waterpurifiershop) == 2);
  show(switch_, s.get(keys::switchshop) == 2);
  setPicture(switch_, switch_spr[s.get(keys::lightover) == 1 ? 1 : 0]);
  drawBoxes();
  drawPets();
  drawColours();
  showSouvenirs();
  scenecall::callIfPresent(*this, "GasrangeEvt.showDecorations");  // the storage's, in the kitchen
}

void secondRoomFunction::drawWalls() {
  auto* holder = findController<LoadingData>("loadGM");
  // The stored paint counts only while canWall is above 0; otherwise 0 stands for the level's own
  // wall.
  const int c = store().get(keys::canWall) > 0 ? store().get(keys::setwallpalette) : 0;
  for (int layer = 0; layer < 2; ++layer) {
    Sprite base = resources().sprite(wallLevels_[layer][size_t(wall_i)]);
    if (holder) {
      // The room's wall sets live in the holder while the room is open; the
      // way out lets them go (SceneMove).
      auto& set = layer == 0 ? holder->wall_spr : holder->wall2_spr;
      // Makes room for level 3, the highest wall_i can be. Only the slot of the present level is
      // filled below; entries already there are kept.
      if (set.size() < 4) set.resize(4);
      set[size_t(wall_i)] = base;
    }
    // A paint choice loads its wall while it is shown; another one lets it go.
    const WallColour* paint = c >= 1 && c <= 5 ? shopRules(*this).wallColour("down", c) : nullptr;
    // The member keeps the paint's picture loaded. Assigning an empty Sprite for the own look
    // drops the earlier one, and the next line then falls back to the level's wall.
    wallVariant_[size_t(layer)] = paint ? resources().sprite(layer == 0 ? paint->first : paint->second) : Sprite{};
    setPicture(walls_[size_t(layer)], wallVariant_[size_t(layer)] ? wallVariant_[size_t(layer)] : base);
  }
}

void secondRoomFunction::drawColours() {
  const SettingsStore& s = store();
  // A stored palette outside 1 to 5 counts as 0, the own look. A stored 7 thus skips the colour
  // step and leaves what showLevel drew.
  const auto choice = [&](const IntKey& k) {
    const int c = s.get(k);
    return c >= 1 && c <= 5 ? c : 0;
  };
  if (int c = choice(keys::setmatpalette)) showColour(mat_, matColours_, "mat", c);
  if (int c = choice(keys::setmat2palette)) showColour(mat2_, mat2Colours_, "mat2", c);
  if (int c = choice(keys::setshelfpalette)) showColour(shelf_, shelfColours_, "shelf", c);
  // The drawer, lights, windows and walls follow their palette only while their own "can" value is
  // above 0, so a palette left in the store has no effect without it. The two mats and the shelf
  // have no such condition.
  if (s.get(keys::canDrawer) > 0) {
    if (int c = choice(keys::setdrawerpalette)) {
      // The first three colours tint the drawer as it stands at its level.
      if (const TintInfo* t = rules(*this).furnitureTint("drawer", c)) setTint(drawer_, t->r, t->g, t->b);
      else showColour(drawer_, drawerColours_, "drawer", c);
    }
  }
  const int upgrade = s.get(keys::lightmaxlv);
  // Upgrade 1 takes picture 0, and 2 or more takes picture 1: for 5, min(5, 2) - 1 is 1.
  if (upgrade > 0)
    for (GameObject* l : lights_) setPicture(l, lightMax_[size_t(std::min(upgrade, 2) - 1)]);
  // A colour wins over the upgrade; the own look keeps it.
  if (s.get(keys::canLight) > 0)
    if (int c = choice(keys::setlightpalette))
      for (GameObject* l : lights_) setPicture(l, lightColours_[size_t(c)]);
  if (s.get(keys::canWindow) > 0) {
    if (int c = choice(keys::setwindowpalette)) {
      setPicture(windows_[0], windowColours_[size_t(c)]);
      setPicture(windows_[1], window2Colours_[size_t(c)]);
    }
  }
}

void secondRoomFunction::drawBoxes() {
  const GameRules& r = rules(*this);
  for (size_t i = 0; i < boxes_.size() && i < boxNames_.size(); ++i) {
    const BoxInfo* b = r.box(boxNames_[i]);
    // A box is closed while its key still holds the rule's closed value. A name without a rule
    // counts as open, so its box is hidden.
    const bool closed = b && store().getInt(b->key) == b->closed;
    show(boxes_[i], closed);
    // What a box holds is shown exactly when the box is not, so the two never stand in the room
    // together. boxYes changes the key and calls redraw, which swaps them here.
    if (boxNames_[i] == "icebox") show(iceboxButton_, !closed);
    if (boxNames_[i] == "gasrange") show(gasrangeButton_, !closed);
    if (boxNames_[i] == "seed") show(seedButton_, !closed);
    if (boxNames_[i] == "door") show(umbrella_, !closed);
  }
}

void secondRoomFunction::drawPets() {
  const auto pet = [&](GameObject* o, const IntKey& placed, const char* name, const IntKey& colour) {
    show(o, store().get(placed) == 1);
    if (const TintInfo* c = rules(*this).petColour(name, store().get(colour))) setTint(o, c->r, c->g, c->b);
    else
      setTint(o, 1, 1, 1);  // colour 0: its own look
  };
  pet(turtle_, keys::settutle, "tutle", keys::settutlecolor);
  pet(goldfish_, keys::setgoldfish, "goldfish", keys::setfishcolor);
  // The bowl follows the fish, read from the state that the call above has just set, so this line
  // has to come after it.
  show(goldfishBowl_, goldfish_->activeSelf());
}

// Takes the player's local time, not UTC, to decide between day and night, and stores the answer
// for TurnOnSwitch. The lamp's stored state picks the night picture, so a light left on is still
// on when the room opens again.
void secondRoomFunction::showTimeOfDay() {
  const bool night = isNight(clock().localNow());
  show(night_, night);
  for (GameObject* w : nightWindows_) show(w, night);
  store().set(keys::dayday, night ? 1 : 0);
  const bool lit = store().get(keys::lightover) == 1;
  setPicture(night_, night_spr[lit ? 1 : 0]);
  setPicture(switch_, switch_spr[lit ? 1 : 0]);
}

// --------------------------------------------------------------- souvenirs

bool secondRoomFunction::souvenirEarned(int entry) const {
  const auto& all = rules(*this).souvenirs;
  // An entry outside the rules' list counts as not earned, which lets callers ask about an index
  // without checking it first.
  return entry >= 0 && size_t(entry) < all.size() && all[size_t(entry)].earned.met(store());
}

void secondRoomFunction::showSouvenirs() {
  // Stored one higher than the entry, so that 0 can mean an empty desk: a stored 3 checks entry 2
  // and shows goods_spr[2].
  const int on = store().get(keys::setoutgoods);
  // Only what was earned stands on the desk, whatever an old save says.
  const bool shown = on >= 1 && on <= kSouvenirs && souvenirEarned(on - 1);
  show(desk_, shown);
  if (shown) setPicture(desk_, goods_spr[size_t(on - 1)]);
  for (int i = 0; i < kSouvenirs && size_t(i) < goodsEntries_.size(); ++i) {
    const bool earned = souvenirEarned(i);
    show(goodsEntries_[size_t(i)]->child("Picture"), earned);
    show(goodsEntries_[size_t(i)]->child("Unknown"), !earned);
    show(goodsEntries_[size_t(i)]->child("Mark"), earned);
  }
}

// Only remembers the entry; GoodsHint and SetGoods act on it later. The clamp keeps it inside the
// ten entries, so 12 becomes 9.
void secondRoomFunction::setIndex(int entry) { itemIndex_i = std::clamp(entry, 0, kSouvenirs - 1); }

// The text is emptied because the hint or story of the entry looked at last time would still stand
// there.
void secondRoomFunction::Opengoods() {
  closeEverything();
  showSouvenirs();
  setText(goodsText_, "");
  show(goodsWindow_, true);
}

void secondRoomFunction::GoodsHint() { setText(goodsText_, souvenirLines_.text(itemIndex_i, "hint")); }

void secondRoomFunction::SetGoods() {
  // A souvenir not yet earned gives its hint in place of its text, and the one on the desk stays
  // as it was.
  if (!souvenirEarned(itemIndex_i)) {
    playSound("cancleSound");
    return GoodsHint();
  }
  setText(goodsText_, souvenirLines_.text(itemIndex_i, "text"));
  store().set(keys::setoutgoods, itemIndex_i + 1);
  showSouvenirs();
  playSound("buttonSound");
}

void secondRoomFunction::CloseGoods() { show(goodsWindow_, false); }

// ------------------------------------------------------------------ switch

void secondRoomFunction::TurnOnSwitch() {
  // The switch answers only at night, by the value that showTimeOfDay stored. By day there is just
  // the notice, and the stored light does not change.
  if (store().get(keys::dayday) != 1) {
    switchToast_.show(*this);
    return;
  }
  const bool lit = store().get(keys::lightover) != 1;
  store().set(keys::lightover, lit ? 1 : 0);
  setPicture(night_, night_spr[lit ? 1 : 0]);
  setPicture(switch_, switch_spr[lit ? 1 : 0]);
  playSound("switchSound");
}

// ---------------------------------------------------------------- purifier

void secondRoomFunction::refreshPurifier() {
  // These copies serve the display only; exchange reads the balances again before it takes
  // anything.
  coldRain_i = currency::get(store(), currency::kColdRain);
  hotRain_i = currency::get(store(), currency::kHotRain);
  setText(coldText_, std::to_string(coldRain_i));
  setText(hotText_, std::to_string(hotRain_i));
}

void secondRoomFunction::OpenWaterPurifiler() {
  // The same button opens and closes the window. Closing also takes away a question that is still
  // open, which would otherwise stand alone in the room.
  if (purifierWindow_->activeSelf()) {
    show(purifierWindow_, false);
    CloseWaterYN();
    return;
  }
  closeEverything();
  refreshPurifier();
  show(purifierWindow_, true);
}

void secondRoomFunction::ColdToHot() { show(coldToHot_, true); }
void secondRoomFunction::HotToCold() { show(hotToCold_, true); }

void secondRoomFunction::CloseWaterYN() {
  show(coldToHot_, false);
  show(hotToCold_, false);
}

// Moves rain from one kind to the other, or returns false with both balances untouched when there
// is too little. With 450 cold rain, an exchange of 400 for 10 leaves 50 cold and adds 10 hot. The
// caller chooses the notice for a refusal; the result panel is shown here.
bool secondRoomFunction::exchange(const char* from, int give, const char* to, int get, GameObject* done) {
  // The balance as it is now: a tick or a touch may have changed it since
  // the window opened.
  if (currency::get(store(), from) < give) {
    playSound("cancleSound");
    return false;
  }
  currency::add(store(), from, -give);
  currency::add(store(), to, get);
  refreshPurifier();
  playSound("waterSound");
  show(done, true);
  return true;
}

void secondRoomFunction::ColdToHotYes() {
  if (!exchange(currency::kColdRain, kColdForHot, currency::kHotRain, kHotGot, hotResult_)) coldNeed_.show(*this);
  show(coldToHot_, false);
}

void secondRoomFunction::HotToColdYes() {
  // Too little hot water: the notice stays until it is closed.
  if (!exchange(currency::kHotRain, kHotForCold, currency::kColdRain, kColdGot, coldResult_)) show(hotNeed_, true);
  show(hotToCold_, false);
}

void secondRoomFunction::closeCH() {
  show(hotResult_, false);
  show(coldResult_, false);
}

void secondRoomFunction::needClose() {
  coldNeed_.hide();
  show(hotNeed_, false);
}

// ------------------------------------------------------------------- boxes

void secondRoomFunction::boxOpen(const std::string& box) {
  const BoxInfo* b = rules(*this).box(box);
  // An unknown box, one of another room or one already open is ignored, so a late touch cannot
  // offer the same box twice.
  if (!b || b->room != "down" || store().getInt(b->key) != b->closed) return;
  closeEverything();
  // Must follow closeEverything, whose boxClose clears this name. boxYes looks the box up by it.
  boxName_str = b->name;
  boxs_i = b->price;
  // Only a box that waits for a love level says which.
  show(boxNeed_, b->loveLevel > 0);
  if (b->loveLevel > 0) setPicture(boxNeedLevel_, levelBadges_[size_t(b->loveLevel)]);
  setText(boxPrice_, std::to_string(boxs_i));
  setText(boxHearts_, std::to_string(currency::get(store(), currency::kHeart)));
  show(boxDialog_, true);
}

void secondRoomFunction::boxYes() {
  const BoxInfo* b = rules(*this).box(boxName_str);
  // After a purchase boxClose has hidden the dialog and cleared the name, so a second yes ends
  // here and pays nothing.
  if (!b || !boxDialog_->activeSelf()) return;
  SettingsStore& s = store();
  // Read anew, since the hearts may have changed while the dialog stood open; the label is brought
  // up to date along with the check.
  const int hearts = currency::get(s, currency::kHeart);
  setText(boxHearts_, std::to_string(hearts));
  setText(boxPrice_, std::to_string(b->price));
  // The love level is tested before the price. Too low a level leaves the dialog open, while too
  // few hearts close it.
  if (s.get(keys::lovelv) < b->loveLevel) {
    doorToast_.show(*this);  // not yet: the dialog stays
    return;
  }
  if (hearts < b->price) {
    playSound("cancleSound");
    needHeart_.show(*this);
    // Only the dialog closes. closeEverything would also hide the notice that was shown one line
    // earlier.
    boxClose();
    return;
  }
  playSound("boxSound");
  currency::set(s, currency::kHeart, hearts - b->price);
  s.setInt(b->key, 1);
  // The level's key is built from the box's name: the icebox writes "iceboxlv". The piece starts
  // at level 1, and redraw below reads the new levels.
  s.setInt(b->name + "lv", 1);
  if (b->name == "icebox") s.set(keys::egg, 1);
  // The event is counted for each opened box, but the popup appears only when the count returns a
  // stage and the scene has an AchievementShow.
  if (const auto stage = achievement::countEvent(rules(*this), s, achievement::kBox, achievement::Room::Lower))
    if (auto* popup = findController<AchievementShow>()) popup->achievementCheck(achievement::kBox, *stage);
  redraw();
  boxClose();
}

// Clearing the name matters as much as hiding the dialog: it leaves boxYes without a box to sell.
void secondRoomFunction::boxClose() {
  show(boxDialog_, false);
  boxName_str.clear();
}

// ----------------------------------------------------------------- windows

void secondRoomFunction::AllClose() {
  show(purifierWindow_, false);
  CloseWaterYN();
  CloseGoOut();
  CloseGoods();
}

// Clears the room before another window opens. AllClose covers the purifier, outing and souvenir
// windows; the box dialog, the exchange results, the notices and the help picture are added here.
// A caller that sets up state for its window has to do so after this call.
void secondRoomFunction::closeEverything() {
  AllClose();
  boxClose();
  closeCH();
  needClose();
  CloseHelp();
  // A refusal's notice belongs to what was refused, not to the next window.
  for (Toast* t : {&needHeart_, &doorToast_, &switchToast_, &adToast_}) t->hide();
}

void secondRoomFunction::OpenHelpCook() {
  setPicture(helpCook_, resources().sprite(localized(helpCookPicture_)));
  show(helpCook_, true);
}

// closeEverything runs this even when the help is not open; hiding and emptying it once more
// changes nothing.
void secondRoomFunction::CloseHelp() {
  show(helpCook_, false);
  setPicture(helpCook_, Sprite{});  // loaded while shown
}

// Tries the kitchen's own window first and shows the help picture when the scene has nothing to
// take the call. A name other than "icebox" goes to the gasrange, so the argument check on this
// operation keeps out the rest.
void secondRoomFunction::kitchen(const std::string& which) {
  if (scenecall::callIfPresent(*this, which == "icebox" ? "GasrangeEvt.OpenIceBox" : "GasrangeEvt.OpenGasrange"))
    return;
  OpenHelpCook();
}

// --------------------------------------------------------------- departure

int secondRoomFunction::departurePrice() const {
  // The reward is not stored apart from the wait: a "bouttime" of 9 means 10 hearts, and another
  // value means 20. walkOut has to ask for the price before it sets the wait back.
  return store().get(keys::bouttime) == kWaitAfterAd ? kOutingPriceAfterAd : kOutingPrice;
}

void secondRoomFunction::OpenGoOut() {
  closeEverything();
  // Each opening starts at the park, whatever was chosen before; OutChange moves on to the city.
  changeOut_i = 1;
  showDestination();
  // CloseGoOut leaves the loop running, so the old one is stopped here. Otherwise every opening
  // would add another loop.
  departure_.stop();
  departure_ = startSequence(departureLoop());  // its first pass runs at once
  setText(priceText_, std::to_string(departurePrice()));
  show(outWindow_, true);
  if (auto* menu = findController<MainBtnEvt>()) {
    if (!menu->buttonsShown()) menu->showButtons();
    if (store().get(keys::showhavec) == 0) menu->closeShow();
  }
}

// Has no end of its own: it repeats twice a second until departure_ is stopped. That is how the
// countdown moves and how a wait lowered by the ad reaches the window without a call from there.
Task secondRoomFunction::departureLoop() {
  for (;;) {
    refreshDeparture();
    co_await wait(0.5);
  }
}

void secondRoomFunction::refreshDeparture() {
  SettingsStore& s = store();
  // With the reward in place the ad button goes dead, so a second ad cannot be watched for the
  // same outing, and the price label drops to 10.
  if (s.get(keys::bouttime) == kWaitAfterAd) {
    adButton_->button()->interactable = false;
    setText(priceText_, std::to_string(kOutingPriceAfterAd));
  }
  const TimePoint now = clock().nowUtc();
  // Counted from the last moment out; a moment in the future (the clock set
  // back) counts as just left.
  const HourWait w = minuteWait(moment::parseOr(s.get(keys::outLastTime), now, 1), now, s.get(keys::bouttime));
  setText(countText_, w.text);
  go_->button()->interactable = w.over;
  // Faded while the wait runs, so the button says it cannot go yet.
  const float alpha = w.over ? 1.0f : 0.45f;
  if (go_->image()) go_->image()->color.a = alpha;
  if (GameObject* label = go_->child("Label"); label && label->text()) label->text()->color.a = alpha;
  s.set(keys::outtimeon, w.over ? 0 : 1);
}

// The destination in the player's language, with its picture.
void secondRoomFunction::showDestination() {
  setText(placeText_, line(changeOut_i == 1 ? "place_park" : "place_city"));
  setPicture(placePicture_, placePictures_[changeOut_i == 1 ? 0 : 1]);
}

// The walk and ad panels belong to this window, so they go with it and do not reappear when it
// opens again.
void secondRoomFunction::CloseGoOut() {
  show(outWindow_, false);
  show(walkPanel_, false);
  show(adPanel_, false);
}

void secondRoomFunction::OutChange() {
  // Swaps 1 and 2, the park and the city. walkOut stores this number as the destination, so its
  // meaning must match showDestination and OpenWalkOut.
  changeOut_i = changeOut_i == 1 ? 2 : 1;
  showDestination();
  playSound("turnSound");
}

void secondRoomFunction::OpenWalkOut() {
  setText(walkText_, line(changeOut_i == 1 ? "walk_park" : "walk_city"));
  // The price is written into the text once, when the panel opens; walkOut works it out again when
  // it takes the hearts.
  setText(walkPrice_, replaced(line("price"), std::to_string(departurePrice())));
  show(walkPanel_, true);
}

// Leaves for the chosen outing. Its checks for a departure under way, the wait and the hearts come
// before the first write, so a refusal costs nothing and leaves the timer alone. After them the
// time and destination are stored, the room's pictures are let go, the hearts are paid and the
// next scene loads.
void secondRoomFunction::walkOut() {
  SettingsStore& s = store();
  auto* out = findController<SceneMoveOut>();
  // A second touch while the scene is already leaving would otherwise pay again.
  if (out && out->leaving()) return;
  // The wait is checked here, whatever the button looked like a moment ago.
  const TimePoint now = clock().nowUtc();
  if (!minuteWait(moment::parseOr(s.get(keys::outLastTime), now, 1), now, s.get(keys::bouttime)).over) {
    playSound("cancleSound");
    show(walkPanel_, false);
    return;
  }
  // Kept in a local because "bouttime" is set to 14 further down: after the ad's reward this gives
  // 10, while asking again after that write would give 20.
  const int price = departurePrice();
  const int hearts = currency::get(s, currency::kHeart);
  if (hearts < price) {
    playSound("cancleSound");
    needHeart_.show(*this);
    // Closes only the outing's own panels; closeEverything would hide the needHeart_ notice just
    // shown.
    CloseGoOut();
    return;
  }
  s.set(keys::outLastTime, moment::format(now));
  s.set(keys::outtrip, changeOut_i);
  s.set(keys::outorhome, changeOut_i);
  // The cover goes up first, so the player does not see the walls and the night picture being
  // emptied behind it.
  show(cover_, true);
  // The big pictures go before the outing's come.
  setPicture(night_, Sprite{});
  // The wall pictures are held in three places: the images, wallVariant_ and the holder's two
  // sets. All of them are emptied, since one left over would keep its picture loaded.
  for (GameObject* w : walls_) setPicture(w, Sprite{});
  wallVariant_ = {};
  if (auto* holder = findController<LoadingData>("loadGM"))
    for (auto* set : {&holder->wall_spr, &holder->wall2_spr})
      for (auto& p : *set) p = Sprite{};
  currency::set(s, currency::kHeart, hearts - price);
  // Back to the full wait for the next outing, which also uses up the ad's reward.
  s.set(keys::bouttime, kWait);
  s.set(keys::acgocheck, 1);
  // Stopped before the scene changes, so no further pass works on the window's button and labels.
  departure_.stop();
  if (auto* menu = findController<MainBtnEvt>()) {
    menu->allClose();
    menu->outingLook(true);
  }
  // Goes through SceneMoveOut when the scene has one; without it the loading scene is started
  // directly.
  if (out) out->LoadOut();
  else game().loadSceneAsync("SubLoadOut");
}

void secondRoomFunction::OpenOutAd() { show(adPanel_, true); }
void secondRoomFunction::CloseOutAd() { show(adPanel_, false); }

void secondRoomFunction::WaitShow() {
  // The 2 is what watchOutAd stores when it had no ad to show, so the panel comes back only after
  // such a try.
  if (store().get(keys::adwait) == 2) show(adPanel_, true);
}

void secondRoomFunction::watchOutAd() {
  show(adPanel_, false);
  // The room's outing offer holds the ad and lowers "bouttime" when it closes.
  AdOffer* offer = adOffer(*this, "outing");
  // No offer and an offer without an ad end alike for the player: the try is remembered and a
  // notice appears. An offer that exists is also asked to fetch an ad for the next time.
  if (!offer || !offer->hasAd()) {
    store().set(keys::adwait, 2);
    adToast_.show(*this, 3.5);
    if (offer) offer->askAgain();
    return;
  }
  offer->adYes();
}

// ----------------------------------------------------------- closing story

void secondRoomFunction::checkEnd() {
  SettingsStore& s = store();
  bool all = true;
  // Entries without a key are passed over; one keyed ending whose value is not 1 is enough to hold
  // the story back.
  for (const auto& e : rules(*this).endings)
    if (!e.key.empty() && s.getInt(e.key) != 1) all = false;
  if (s.get(keys::endbefore) == 0) {
    if (all) s.set(keys::endbefore, 1);  // the story waits for the next outing
    return;
  }
  // Reached only once endbefore has been set on an earlier check, so completing the last ending
  // never starts the story in the same call. It also needs endafter at 1, which is not set in this
  // function.
  if (s.get(keys::endafter) != 1) return;
  end_i = 0;  // every showing starts at its first page
  showPage();
  music_->audio()->clip = endMusic_;
  music_->audio()->play(*music_);
  show(endWindow_, true);
}

// Draws the page and its buttons from end_i alone: page 0 has no way left, and page 2, the last of
// three, has the close button in place of the way right.
void secondRoomFunction::showPage() {
  for (int i = 0; i < int(endPages_.size()); ++i) show(endPages_[size_t(i)], i == end_i);
  show(endLeft_, end_i > 0);
  show(endRight_, end_i < kStoryPages - 1);
  show(endClose_, end_i == kStoryPages - 1);
}

void secondRoomFunction::endR() {
  playSound("turnSound");
  // Stops at the last page, so a touch too many turns nothing and end_i stays a valid page; endL
  // does the same at the first.
  if (end_i < kStoryPages - 1) ++end_i;
  showPage();
}

void secondRoomFunction::endL() {
  playSound("turnSound");
  if (end_i > 0) --end_i;
  showPage();
}

void secondRoomFunction::CloseEnd() {
  // Without this check a second close would start the room's music from the beginning again.
  if (!endWindow_->activeSelf()) return;
  show(endWindow_, false);
  playSound("cancleSound");
  end_i = 0;
  music_->audio()->clip = roomMusic_;
  music_->audio()->play(*music_);
}

// ------------------------------------------------------------------- other

void secondRoomFunction::OpenTra2() {
  show(treasure_, false);
  // Stored before CheckTre is called, so that the menu finds the treasure already taken. start
  // reads the same value to keep it hidden.
  store().set(keys::gettre[2], 1);
  if (auto* menu = findController<MainBtnEvt>()) menu->CheckTre();
}

void secondRoomFunction::AcBtnShowInfoBack() {
  // The information card at its back, the sticker sheet.
  MainInfo* card = findController<MainInfo>();
  auto* menu = findController<MainBtnEvt>();
  // When the menu's window 0 is already open, only the card is turned. Otherwise the room is
  // cleared and the window opened first, so that the card has its content before it turns.
  if (menu && menu->openedWindow() == 0) {
    if (card) card->infoWindowTurn();
    return;
  }
  closeEverything();
  if (menu) menu->openWindow(0);  // it fills the card
  if (card) card->infoWindowTurn();
  // What would stand in front of it closes.
  scenecall::callIfPresent(*this, "GasrangeEvt.CloseIceBox");
  if (auto* talk = findController<TalkEvt>()) talk->closeTalkBoon();
}

void secondRoomFunction::characterTurn() {
  // Turns between 0 and 180 degrees; an angle other than exactly 0 goes back to 0.
  if (character_) character_->setRotationY(character_->rotationY() == 0 ? 180.0f : 0.0f);
}

namespace {
// These checks return an empty string for a good argument, or else a text that says what is
// accepted. They read the first argument by its type, so the operation must be declared with that
// same type.
std::string aLowerRoomBox(const std::vector<OpArg>& a) {
  const auto& n = std::get<std::string>(a[0]);
  for (const char* b : {"seed", "drawer", "gasrange", "icebox", "door"})
    if (n == b) return "";
  return "one of 'seed', 'drawer', 'gasrange', 'icebox', 'door'";
}
std::string aSouvenir(const std::vector<OpArg>& a) {
  // The raw entry is refused here before the call; the clamp in setIndex still guards calls made
  // directly from code.
  const int i = std::get<std::int32_t>(a[0]);
  return i >= 0 && i < secondRoomFunction::kSouvenirs ? "" : "a souvenir entry 0 to 9";
}
std::string aKitchenPiece(const std::vector<OpArg>& a) {
  const auto& n = std::get<std::string>(a[0]);
  return n == "icebox" || n == "gasrange" ? "" : "'icebox' or 'gasrange'";
}
}  // namespace

// setIndex, boxOpen and kitchen are the operations with an argument, so each is paired with its
// check from above. The others take none.
LL_CONTROLLER(secondRoomFunction, LL_OP(secondRoomFunction, redraw),
              LL_OP_CHECKED(secondRoomFunction, setIndex, aSouvenir), LL_OP(secondRoomFunction, Opengoods),
              LL_OP(secondRoomFunction, GoodsHint), LL_OP(secondRoomFunction, SetGoods),
              LL_OP(secondRoomFunction, CloseGoods), LL_OP(secondRoomFunction, TurnOnSwitch),
              LL_OP(secondRoomFunction, OpenWaterPurifiler), LL_OP(secondRoomFunction, ColdToHot),
              LL_OP(secondRoomFunction, HotToCold), LL_OP(secondRoomFunction, ColdToHotYes),
              LL_OP(secondRoomFunction, HotToColdYes), LL_OP(secondRoomFunction, CloseWaterYN),
              LL_OP(secondRoomFunction, closeCH), LL_OP(secondRoomFunction, needClose),
              LL_OP_CHECKED(secondRoomFunction, boxOpen, aLowerRoomBox), LL_OP(secondRoomFunction, boxYes),
              LL_OP(secondRoomFunction, boxClose), LL_OP(secondRoomFunction, AllClose),
              LL_OP(secondRoomFunction, OpenHelpCook), LL_OP(secondRoomFunction, CloseHelp),
              LL_OP_CHECKED(secondRoomFunction, kitchen, aKitchenPiece), LL_OP(secondRoomFunction, OpenGoOut),
              LL_OP(secondRoomFunction, CloseGoOut), LL_OP(secondRoomFunction, OutChange),
              LL_OP(secondRoomFunction, OpenWalkOut), LL_OP(secondRoomFunction, walkOut),
              LL_OP(secondRoomFunction, OpenOutAd), LL_OP(secondRoomFunction, CloseOutAd),
              LL_OP(secondRoomFunction, WaitShow), LL_OP(secondRoomFunction, watchOutAd),
              LL_OP(secondRoomFunction, CloseEnd), LL_OP(secondRoomFunction, endR), LL_OP(secondRoomFunction, endL),
              LL_OP(secondRoomFunction, OpenTra2), LL_OP(secondRoomFunction, AcBtnShowInfoBack),
              LL_OP(secondRoomFunction, characterTurn))

}  // namespace ll
