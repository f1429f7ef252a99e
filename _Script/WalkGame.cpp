/*
 * Plays a walk whose slots are filled before the first step. start clears the last run and calls
 * layOut, then each tap on an arrow makes MoveTo reveal the next slot: a box, the sign, the
 * squirrel or nothing. What the boxes give waits in the store under bufcolor, bufcolor2, bufmus
 * and parkminiclover until OpenResult moves it to the purse and the owned items, while FeedY takes
 * its price at once. place_, the rules row found in awake, supplies the place's keys, texts and
 * currency.
 */
#include "_Script/WalkGame.h"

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
void sound(Controller& c, const char* name) {
  if (auto* s = c.findController<SoundEvt>()) s->play(name);
}
}  // namespace

void WalkGame::bind(Fields& f) {
  squirrel_ = f.object("squirrel");
  heart_ = f.object("heart");
  sign_ = f.object("sign");
  signText_ = f.object("text");
  box_ = f.object("box");
  boxPlaces_ = f.objects("boxPlaces");
  walkBackgrounds_ = f.objects("walkBackgrounds");
  largePictures_ = f.objects("largePictures");
  seasonPictures_ = f.strings("seasonPictures");
  steps_ = f.object("steps");
  treasureWindow_ = f.object("treasureWindow");
  amount_ = f.object("amount");
  cloverPicture_ = f.object("cloverPicture");
  colourPicture_ = f.object("colourPicture");
  ingredientPicture_ = f.object("ingredientPicture");
  cloverCaption_ = f.object("cloverCaption");
  colourCaption_ = f.object("colourCaption");
  ingredientCaption_ = f.object("ingredientCaption");
  colourPictures_ = f.sprites("colourPictures");
  feedWindow_ = f.object("feedWindow");
  resultWindow_ = f.object("resultWindow");
  cover_ = f.object("cover");
  character_ = f.object("character");

  if (boxPlaces_.size() != 2) f.error("boxPlaces", "needs the box's left and right places");
  if (walkBackgrounds_.size() != 2) f.error("walkBackgrounds", "needs the two backgrounds the steps swap");
  if (seasonPictures_.size() != 4) f.error("seasonPictures", "needs a picture for each season: spring, summer, autumn, winter");
  if (colourPictures_.size() != size_t(kCans)) f.error("colourPictures", "needs a picture for each of the twelve paint cans");
  for (auto [o, name] : {std::pair{signText_, "text"}, {steps_, "steps"}, {amount_, "amount"}})
    if (o && !o->text()) f.error(name, "needs a text");
  for (GameObject* o : walkBackgrounds_)
    if (o && !o->image()) f.error("walkBackgrounds", "each needs an image");
  if (colourPicture_ && !colourPicture_->image()) f.error("colourPicture", "needs an image");
  if (character_ && !character_->animator()) f.error("character", "needs an animator with the walk's \"mountain\"");
  for (auto [o, name] : {std::pair{treasureWindow_, "treasureWindow"}, {feedWindow_, "feedWindow"},
                         {resultWindow_, "resultWindow"}})
    if (o && !o->panel()) f.error(name, "must be a panel");
}

void WalkGame::awake() {
  // Without a row there is no currency, text or key to work with, so the controller is switched
  // off and start leaves at once.
  place_ = rules(*this).walk(scene_);
  if (!place_) {
    game().reportError(typeName() + " on '" + object().path() + "': Rules/walks has no row for '" + scene_ + "'");
    enabled = false;
  }
}

OutingToast* WalkGame::toasts() { return findController<OutingToast>(); }

std::string WalkGame::paletteKey(int can) const {
  // Can number first, then the place's colour number: can 11 with colour 2 gives "shoppalette112".
  return "shoppalette" + std::to_string(can) + std::to_string(place_->colour);
}

bool WalkGame::owned(int can) const { return store().getInt(paletteKey(can)) == 1; }

void WalkGame::start() {
  if (!place_) return;
  SettingsStore& s = store();
  ensureSaveInitialised(s, random());
  // Back in the park, the forest's arrival keeps the visitor drawn before.
  if (place_->place == outing::kForest) s.set(keys::parkgock, 1);
  outing::dimAtNight(*this, outing::night(clock()));
  // The wait for the next walk begins now, whatever the ad had shortened.
  s.setString(place_->lastTime, moment::format(clock().nowUtc()));
  s.setInt(place_->waitMinutes, 9);

  data_sign = CSVReader::Read(resources(), localized(place_->texts));
  showSign();

  const int season = s.get(keys::seasonCODE);
  if (season == 10 || season == 20 || season == 30 || season == 40) {
    // Codes 10 to 40 become indexes 0 to 3, so 30 picks the third picture, autumn. An empty name
    // leaves the backgrounds as the scene set them.
    const std::string& picture = seasonPictures_[size_t(season / 10 - 1)];
    if (!picture.empty())
      for (GameObject* o : walkBackgrounds_) o->image()->sprite = resources().sprite(picture);
  }

  // For sq_i and sign_i, 1 means still to be placed; layOut sets them to 0, so they must be reset
  // before it runs.
  sq_i = 1;
  moveCount_i = 0;
  randomGet_i = 0;
  tresureCount_i = 0;
  sign_i = 1;
  ended_ = false;
  // Drops whatever a walk left before its result had gathered, so that it is not paid out with
  // this one.
  s.set(keys::parkminiclover, 0);
  s.set(keys::bufcolor, kNoColour);
  s.set(keys::bufcolor2, kNoColour);
  s.set(keys::bufmus, 0);
  haveClover_i = currency::get(s, place_->currency.c_str());
  layOut();
}

void WalkGame::showSign() {
  SettingsStore& s = store();
  // The row is 1-based and shared by both places' tables; a stored row the
  // table does not hold starts again from the first.
  nowArr = s.get(keys::nowarrsign);
  if (nowArr < 1 || nowArr > kRows || nowArr > data_sign.size()) nowArr = 1;
  signText_->text()->setText(" " + data_sign.text(nowArr - 1, place_->column));
  // Stores the row for the next walk now, at the start, before the sign has been reached.
  nowArr = nowArr >= kRows ? 1 : nowArr + 1;
  s.set(keys::nowarrsign, nowArr);
}

// Fills the slots in order of importance: one or two boxes, then the sign and the squirrel by
// chance, then the sign for certain if a slot is free.
void WalkGame::layOut() {
  Random& r = random();
  tresureSet_i.fill(kEmpty);
  tresureCount_i = r.range(0, 3) == 1 ? 2 : 1;
  for (int i = 0; i < tresureCount_i; ++i) {
    int b = r.range(0, kSlots);
    // A second box drawn onto the first moves to the neighbouring slot: 3 drawn twice gives 3 and
    // 2, and 0 drawn twice gives 0 and 1.
    if (tresureSet_i[size_t(b)] == kBox) b = b == 0 ? 1 : b - 1;
    tresureSet_i[size_t(b)] = kBox;
  }
  for (int& slot : tresureSet_i) {
    if (slot != kEmpty) continue;
    // An empty slot tries for the sign at one in three, then for the squirrel at one in five;
    // neither is placed twice.
    if (r.range(0, 3) == 0 && sign_i == 1) {
      slot = kSign;
      sign_i = 0;
    } else if (r.range(0, 5) == 0 && sq_i == 1) {
      slot = kSquirrel;
      sq_i = 0;
    }
  }
  if (sign_i == 1)
    for (int& slot : tresureSet_i)
      if (slot == kEmpty) {
        // No roll placed the sign, so the first slot still empty takes it. The squirrel has no
        // such fallback and may be missing from a walk.
        slot = kSign;
        sign_i = 0;
        break;
      }
}

// ------------------------------------------------------------------- steps

void WalkGame::GoLeft() { MoveTo(); }
void WalkGame::GoRight() { MoveTo(); }

// Both arrows come here, so the side chosen does not change what is found.
void WalkGame::MoveTo() {
  heart_->setActive(false);
  box_->setActive(false);
  squirrel_->setActive(false);
  sign_->setActive(false);
  // Tested before the slot is read. The count stays at kSlots from then on, so further taps open
  // the result again.
  if (moveCount_i >= kSlots) {
    OpenResult();
    return;
  }
  character_->animator()->play("mountain");
  // The two backgrounds take turns, so that every step shows ground going by.
  const bool first = walkBackgrounds_[0]->activeSelf();
  walkBackgrounds_[0]->setActive(!first);
  walkBackgrounds_[1]->setActive(first);

  switch (tresureSet_i[size_t(moveCount_i)]) {
    case kSquirrel:
      squirrel_->setActive(true);
      break;
    case kSign:
      sign_->setActive(true);
      outing::countSouvenir(*this, place_->textSouvenir);
      break;
    case kBox:
      box_->setActive(true);
      box_->setLocalPosition(boxPlaces_[size_t(random().range(0, 2))]->localPosition());
      break;
    default:
      break;
  }
  // Shows the steps left: "4/5" after the first and "0/5" after the fifth.
  steps_->text()->setText(std::to_string(4 - moveCount_i) + "/5");
  ++moveCount_i;
}

// --------------------------------------------------------------------- box

void WalkGame::touchBox() {
  sound(*this, "boxSound");
  for (GameObject* o : {cloverPicture_, colourPicture_, ingredientPicture_, cloverCaption_, colourCaption_,
                        ingredientCaption_, amount_})
    o->setActive(false);
  treasureWindow_->setActive(true);
  // Hidden as soon as it is opened, so that one box pays once.
  box_->setActive(false);
  Random& r = random();
  // Nine boxes in ten give currency; the tenth may hold a paint can or the ingredient.
  if (r.range(0, 10) != 0) {
    giveCurrency();
    return;
  }
  SettingsStore& s = store();
  const bool haveIngredient = s.getInt(place_->ingredient) == 1;
  randomGet_i = r.range(0, 13);
  // 0 to 11 are paint cans and 12 is the ingredient. While the ingredient is missing, a draw that
  // misses it is repeated over 2 to 12, which raises its chance from 1 in 13 to about 1 in 6.
  if (!haveIngredient && randomGet_i != 12) randomGet_i = r.range(2, 13);
  if (randomGet_i == 12) {
    if (haveIngredient) {
      giveCurrency();
    } else {
      ingredientPicture_->setActive(true);
      ingredientCaption_->setActive(true);
      s.set(keys::bufmus, 1);
    }
    return;
  }
  randomGet_i = offOwnedColours(randomGet_i);
  // The draw may still be an owned can, or the one an earlier box of this walk gave. A walk has
  // two boxes at most, so bufcolor is the one pending can to compare.
  if (randomGet_i == s.get(keys::bufcolor) || owned(randomGet_i)) {
    giveCurrency();
    return;
  }
  colourPicture_->image()->sprite = colourPictures_[size_t(randomGet_i)];
  colourPicture_->setActive(true);
  colourCaption_->setActive(true);
  s.set(s.get(keys::bufcolor) == kNoColour ? keys::bufcolor : keys::bufcolor2, randomGet_i);
}

int WalkGame::offOwnedColours(int r) {
  ik = 0;
  for (int can = 0; can < kCans; ++can)
    if (owned(can)) ++ik;
  // The more of the place's colours are owned, the further a draw may move on.
  const int moves = ik >= 10 ? 6 : ik >= 8 ? 5 : ik >= 6 ? 4 : ik >= 5 ? 3 : ik >= 4 ? 2 : 0;
  // Steps past owned cans, wrapping after the last. With four owned, among them 11 and 0, a draw
  // of 11 goes to 0 and then to 1. A longer run of owned cans can use up the moves, and touchBox
  // then gives currency.
  for (int i = 0; i < moves; ++i)
    if (owned(r)) r = (r + 1) % kCans;
  return r;
}

void WalkGame::giveCurrency() {
  cloverPicture_->setActive(true);
  cloverCaption_->setActive(true);
  Random& r = random();
  // 95 in 100 pay 1 or, three times in ten, 2. The rest pay 3 or 4, or 5 once in eleven.
  if (r.range(0, 100) >= 5) {
    clover_i = r.range(0, 10) >= 7 ? 2 : 1;
  } else {
    clover_i = r.range(0, 11) == 1 ? 5 : r.range(3, 5);
  }
  amount_->text()->setText("+" + std::to_string(clover_i));
  amount_->setActive(true);
  // Added to the walk's winnings and not to the purse, which OpenResult fills.
  store().set(keys::parkminiclover, store().get(keys::parkminiclover) + clover_i);
}

void WalkGame::CloseBox() { treasureWindow_->setActive(false); }

// ---------------------------------------------------------------- squirrel

void WalkGame::OpenActFeed() {
  // The same call opens and closes the window.
  const bool open = !feedWindow_->activeSelf();
  feedWindow_->setActive(open);
  if (open) sound(*this, "buttonSound");
}

void WalkGame::FeedY() {
  SettingsStore& s = store();
  const int cold = currency::get(s, currency::kColdRain);
  // Too little rain leaves the window open and the save untouched.
  if (cold < kFeedPrice) {
    if (auto* t = toasts()) t->needMoney();
    return;
  }
  // One action: what it pays and all it earns go into the tap's one save.
  feedWindow_->setActive(false);
  currency::set(s, currency::kColdRain, cold - kFeedPrice);
  heart_->setActive(true);
  sound(*this, place_->feedSound.c_str());
  s.set(keys::lovepoint, s.get(keys::lovepoint) + 1);
  outing::countSouvenir(*this, place_->feedSouvenir);
  afterFeed();
}

void WalkGame::ClosePutToast() {
  if (auto* t = toasts()) t->closeSouvenir();
}

// --------------------------------------------------------------------- end

void WalkGame::OpenResult() {
  resultWindow_->setActive(true);
  if (ended_) return;  // the winnings are kept once, however often the arrow is tapped after
  ended_ = true;
  SettingsStore& s = store();
  // The cans become owned here, through the same key that owned reads.
  for (const IntKey& k : {keys::bufcolor, keys::bufcolor2})
    if (const int can = s.get(k); can != kNoColour) s.setInt(paletteKey(can), 1);
  if (s.get(keys::bufmus) == 1) s.setInt(place_->ingredient, 1);
  // The purse as it is now: the talks and boxes of the walk may have changed it.
  haveClover_i = currency::get(s, place_->currency.c_str()) + s.get(keys::parkminiclover);
  currency::set(s, place_->currency.c_str(), haveClover_i);
  s.set(keys::bufcolor, kNoColour);
  s.set(keys::bufcolor2, kNoColour);
  s.set(keys::bufmus, 0);
  s.set(keys::parkminiclover, 0);
}

void WalkGame::FinishMini() {
  if (leaving_) return;
  // Set before the loading sequence starts, so that a second tap cannot start another.
  leaving_ = true;
  store().set(keys::outtrip, place_->backTo);
  std::vector<GameObject*> pictures = largePictures_;
  pictures.insert(pictures.end(), walkBackgrounds_.begin(), walkBackgrounds_.end());
  outing::releasePictures(cover_, pictures);
  startSequence(outing::loadOut(game()));
}

}  // namespace ll
