/*
 * Runs a plant's growth from two stored numbers, the stage reached and the waterings given, plus
 * the moment of the last watering. Equal numbers mean the plant can be watered; waterings one
 * ahead mean a stage is still growing. SeedYes takes the price, stores the moment and raises the
 * waterings; SeedTimeFlow raises the stage once the time has passed. A touch runs that step first,
 * so it decides on fresh values. The colour window works on a draft that reaches the store only
 * through closeColor.
 */
#include "_Script/SeedTime.h"

#include <algorithm>
#include <cstdio>

#include "_Script/Keys.h"
#include "_Script/ObjectBits.h"
#include "_Script/SaveData.h"
#include "_Script/SoundEvt.h"
#include "_Script/classLoad/LoadingData.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

namespace ll {

using bits::setPicture;
using bits::setText;
using bits::show;

namespace {

constexpr double kClockStep = 2.0;
// A watering's growth: 11 hours 59 minutes.
constexpr int kGrowHours = 11, kGrowMinutes = 59;
// An unreadable or absent moment of the last watering: long enough ago.
constexpr int kNoWateringHours = 13;
// The same -10 that ensureSaveInitialised stores under "seedbox".
constexpr int kSeedBoxClosed = -10;
constexpr int kLocked = 5;  // the colour pictures' locked one
// The can's pictures: the first look empty and full, the new look empty and full.
constexpr int kCanPictures = 4;




std::string twoDigits(int a, int b) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", a, b);
  return buf;
}

}  // namespace

void SeedTime::bind(Fields& f) {
  auto image = [&](const char* name) { return bits::imageField(f, name); };
  auto text = [&](const char* name) { return bits::textField(f, name); };
  pot_ = image("pot_obj");
  bloom_ = image("bloom_obj");
  colourPot_ = image("colourPot_obj");
  can_ = image("can_obj");
  colourButton_ = f.object("colourButton_obj");
  can_spr = f.sprites("can_spr");
  if (can_spr.size() != size_t(kCanPictures)) f.error("can_spr", "needs the two looks, empty and full");
  flower_spr = f.sprites("flower_spr");
  pot_spr = f.sprites("pot_spr");
  // Six pictures are needed because kLocked is used as an index, 5, behind colours 0 to 4.
  for (const auto* l : {&flower_spr, &pot_spr})
    if (l->size() != size_t(kColours + 1)) f.error(l == &flower_spr ? "flower_spr" : "pot_spr", "needs five colours and the locked one");
  seedCPrice_i = f.ints("seedCPrice_i");
  seedHtPrice_i = f.ints("seedHtPrice_i");
  // A watering for each stage from 1 to 9.
  for (const auto* l : {&seedCPrice_i, &seedHtPrice_i}) {
    const char* name = l == &seedCPrice_i ? "seedCPrice_i" : "seedHtPrice_i";
    // Stage s reads entry s - 1, so stages 1 to 9 need entries 0 to 8; a longer list is accepted.
    if (l->size() < size_t(kTopStage - 1)) f.error(name, "needs a price for each stage from 1 to 9");
    for (int p : *l)
      if (p < 0) f.error(name, "a price is not negative");
  }
  waterWin_ = f.object("waterWin_obj");
  coldPrice_ = text("coldPrice_txt");
  heartPrice_ = text("heartPrice_txt");
  stageText_ = text("stage_txt");
  time_ = text("time_txt");
  colourWin_ = f.object("colourWin_obj");
  flowerPick_ = image("flowerPick_obj");
  potPick_ = image("potPick_obj");
  stillWet_ = Toast(f.object("stillWet_obj"));
  notEnough_ = Toast(f.object("notEnough_obj"));
  needColour_ = Toast(f.object("needColour_obj"));
}

void SeedTime::start() {
  ensureSaveInitialised(store(), random());
  flower_i = 0;
  pot_i = 0;
  showColours();
  if (store().get(keys::seedbox) != kSeedBoxClosed) {
    // The can is shown full before the clock starts, because the first step may empty it and no
    // step fills it again.
    showCan(true);
    clock_ = startSequence(growthClock());  // its first step runs at once
  }
}

// Each step works from the stored moment and counts nothing itself, so late or missed steps lose
// no growth.
Task SeedTime::growthClock() {
  for (;;) {
    SeedTimeFlow();
    co_await wait(kClockStep);
  }
}

void SeedTime::playSound(const char* effect) {
  if (auto* s = findController<SoundEvt>()) s->play(effect);
}

// ------------------------------------------------------------- the growth

void SeedTime::SeedTimeFlow() {
  SettingsStore& s = store();
  seed_i = s.get(keys::seedlv);
  seedWater_i = s.get(keys::seedWater);
  const TimePoint now = clock().nowUtc();
  // The 13-hour fallback lies beyond the growth time, so a plant without a readable moment counts
  // as done.
  const TimePoint last = moment::parseOr(s.get(keys::seedLastTime), now, kNoWateringHours);
  const std::int64_t minutes = moment::elapsedMinutes(last, now);
  // Time left is 11:59 less the time passed: after 125 minutes, 11 - 2 and 59 - 5 give 09:54. The
  // clamp keeps a huge gap within int.
  hours = kGrowHours - int(std::clamp<std::int64_t>(minutes / 60, -1000000, 1000000));
  minute = kGrowMinutes - int(minutes % 60);
  // At 719 minutes both parts are 0. From 720 on the minutes start again at 59, so the negative
  // hours have to mark the end.
  complete = (minute <= 0 && hours == 0) || hours < 0;
  if (!complete) {
    setText(time_, twoDigits(hours, minute));
    showStage();
    return;
  }
  setText(time_, "00:00");
  // One watering gives one stage however long the absence: stage 3 with 4 waterings becomes 4, and
  // the next step finds them equal and changes nothing.
  if (seed_i < seedWater_i && seed_i < kTopStage) {
    s.set(keys::seedlv, seed_i + 1);
    seed_i = seed_i + 1;  // what the touch that ran this step goes on with
  }
  showCan(false);
  showStage();
}

void SeedTime::showStage() {
  auto* holder = findController<LoadingData>("loadGM");
  const std::vector<Sprite>* frames = holder ? holder->list("flowerpot_spr") : nullptr;
  if (!frames || frames->empty()) return;
  // A stage beyond the list shows its last picture.
  setPicture(pot_, (*frames)[size_t(std::clamp(seed_i, 0, int(frames->size()) - 1))]);
}

void SeedTime::showCan(bool full) {
  const bool newLook = store().get(keys::getflowerpalette) > 0;
  // Full in the new look is 2 + 1, picture 3; empty in the first look is 0.
  setPicture(can_, can_spr[size_t((newLook ? 2 : 0) + (full ? 1 : 0))]);
}

void SeedTime::TouchSeed() {
  if (store().get(keys::seedbox) == kSeedBoxClosed) return;
  if (store().get(keys::seedlv) >= kTopStage) return;  // fully grown
  // A box cleared while the room stood open: its clock starts with the first touch.
  if (!clock_.running()) {
    showCan(true);
    clock_ = startSequence(growthClock());
  }
  // The clock's values can be up to a step old, so the touch brings the stage and complete up to
  // date before deciding.
  SeedTimeFlow();
  if (!complete) {
    stillWet_.show(*this);  // with the time still to wait
    return;
  }
  // Stage 10 has no price: going on with 10 stages and 10 waterings would read entry 9, past the
  // nine that bind requires.
  if (seed_i >= kTopStage) return;  // this very step made it bloom
  if (seed_i == seedWater_i && seed_i >= 1) {
    setText(coldPrice_, std::to_string(seedCPrice_i[size_t(seed_i - 1)]));
    setText(heartPrice_, std::to_string(seedHtPrice_i[size_t(seed_i - 1)]));
    setText(stageText_, std::to_string(seed_i) + " / " + std::to_string(kTopStage));
    show(waterWin_, true);
  } else {
    stillWet_.show(*this);
  }
  playSound("buttonSound");
}

void SeedTime::SeedYes() {
  SettingsStore& s = store();
  // Read again: the window may stand open from before this watering.
  seed_i = s.get(keys::seedlv);
  seedWater_i = s.get(keys::seedWater);
  // After a payment the waterings are one ahead of the stage, so a second yes closes the window
  // without paying again. The range check also keeps the price index within 0 to 8.
  if (seed_i >= kTopStage || seed_i < 1 || seedWater_i != seed_i) {
    show(waterWin_, false);
    return;
  }
  const int cold = seedCPrice_i[size_t(seed_i - 1)], hearts = seedHtPrice_i[size_t(seed_i - 1)];
  const int haveCold = currency::get(s, currency::kColdRain), haveHearts = currency::get(s, currency::kHeart);
  // Both balances are checked before either is touched, so a refusal takes nothing; the window
  // stays open.
  if (haveCold < cold || haveHearts < hearts) {
    notEnough_.show(*this);
    playSound("cancleSound");
    return;
  }
  showCan(true);
  currency::set(s, currency::kColdRain, haveCold - cold);
  currency::set(s, currency::kHeart, haveHearts - hearts);
  s.set(keys::seedLastTime, moment::format(clock().nowUtc()));
  // At stage 3 this goes from 3 to 4, which is what lets SeedTimeFlow raise the stage once the new
  // moment is old enough.
  s.set(keys::seedWater, seedWater_i + 1);
  seedWater_i += 1;
  complete = false;
  show(waterWin_, false);
  playSound("waterSound");
}

void SeedTime::CloseSeed() {
  show(waterWin_, false);
  stillWet_.hide();
}

// ------------------------------------------------------------- the colours

void SeedTime::showColours() {
  const SettingsStore& s = store();
  // The grown flower in its colours instead of the plain one; a pot still in
  // its box shows neither.
  const bool coloured = s.get(keys::getflowerpalette) > 0 && s.get(keys::seedbox) != kSeedBoxClosed;
  // Only the plain picture's alpha changes; the object's active state is left as it is.
  if (pot_ && pot_->image()) pot_->image()->color.a = coloured ? 0.0f : 1.0f;
  show(bloom_, coloured);
  show(colourPot_, coloured);
  show(colourButton_, coloured);
  // The clamp ends at 4, so a stored value out of range cannot show the locked picture.
  setPicture(bloom_, flower_spr[size_t(std::clamp(s.get(keys::setflower), 0, kColours - 1))]);
  setPicture(colourPot_, pot_spr[size_t(std::clamp(s.get(keys::setflowerpot), 0, kColours - 1))]);
}

void SeedTime::showPick(GameObject* o, const std::vector<Sprite>& pictures, int colour, bool owned) {
  setPicture(o, pictures[size_t(owned ? colour : kLocked)]);
}

void SeedTime::OpenActflowerColor() {
  // Closing by this toggle stores nothing; the next opening reads the stored colours again.
  if (colourWin_->activeSelf()) {
    show(colourWin_, false);
    return;
  }
  flower_i = std::clamp(store().get(keys::setflower), 0, kColours - 1);
  pot_i = std::clamp(store().get(keys::setflowerpot), 0, kColours - 1);
  showPick(flowerPick_, flower_spr, flower_i, true);
  showPick(potPick_, pot_spr, pot_i, true);
  show(colourWin_, true);
}

void SeedTime::stepColour(int& colour, int& allowed, int by, const char* ownedPrefix, GameObject* pick,
                          const std::vector<Sprite>& pictures) {
  const int next = colour + by;
  // The row ends at 0 and 4 without wrapping, and a step past either end leaves colour and
  // permission as they were.
  if (next < 0 || next >= kColours) return;
  colour = next;
  // The first colour is always there; the others once bought.
  const bool owned = colour == 0 || store().getInt(ownedPrefix + std::to_string(colour)) == 1;
  allowed = owned ? 1 : 0;
  showPick(pick, pictures, colour, owned);
}

void SeedTime::flowerRight() { stepColour(flower_i, fn, 1, keys::flowerpalette, flowerPick_, flower_spr); }
void SeedTime::flowerLeft() { stepColour(flower_i, fn, -1, keys::flowerpalette, flowerPick_, flower_spr); }
void SeedTime::potRight() { stepColour(pot_i, pn, 1, keys::flowerpotpalette, potPick_, pot_spr); }
void SeedTime::potLeft() { stepColour(pot_i, pn, -1, keys::flowerpotpalette, potPick_, pot_spr); }

void SeedTime::closeColor() {
  // Flower and pot are accepted together: if either is locked, neither is stored and the window
  // stays open.
  if (fn != 1 || pn != 1) {
    needColour_.show(*this);
    playSound("cancleSound");
    return;
  }
  show(colourWin_, false);
  store().set(keys::setflower, flower_i);
  store().set(keys::setflowerpot, pot_i);
  // Comes after both writes, because showColours reads the choice from the store.
  showColours();
  playSound("buttonSound");
}

// SeedTimeFlow can be called by name as well; an extra step does no harm, since growth never
// passes the waterings given.
LL_CONTROLLER(SeedTime, LL_OP(SeedTime, TouchSeed), LL_OP(SeedTime, SeedYes), LL_OP(SeedTime, CloseSeed),
              LL_OP(SeedTime, OpenActflowerColor), LL_OP(SeedTime, flowerLeft), LL_OP(SeedTime, flowerRight),
              LL_OP(SeedTime, potLeft), LL_OP(SeedTime, potRight), LL_OP(SeedTime, closeColor),
              LL_OP(SeedTime, SeedTimeFlow))

}  // namespace ll
