/*
 * Keeps the park's state moving through the settings store: start resets the bucket and begins the
 * tick, and each tick calls updateSec to place or draw a leaf, count rain and stamp the time.
 * randLeaf_i links the steps: 1 means a leaf is due or lying and freezes its place, while any
 * other value lets the next tick in the front view draw again. touchLeaf sets it back to 0 and
 * pays out the rain.
 */
#include "_Script/ParkTime.h"

#include "_Script/GetFadeout.h"
#include "_Script/HomeClock.h"
#include "_Script/Keys.h"
#include "_Script/Outing.h"
#include "_Script/SaveData.h"
#include "platform/random/Random.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

void ParkTime::bind(Fields& f) {
  leaf_ = f.object("leaf");
  bucket_ = f.object("bucket");
  adCover_ = f.object("adCover");
  frontBackground_ = f.object("frontBackground");
  backBackground_ = f.object("backBackground");
  noteEntrance_ = f.object("noteEntrance");
  fronts_ = f.strings("frontPictures");
  backs_ = f.strings("backPictures");
  notes_ = f.strings("notePictures");
  for (auto [list, name] : {std::pair{&fronts_, "frontPictures"}, {&backs_, "backPictures"}, {&notes_, "notePictures"}})
    if (list->size() != 4) f.error(name, "needs a picture for each season: spring, summer, autumn, winter");
  for (auto [o, name] : {std::pair{frontBackground_, "frontBackground"}, {backBackground_, "backBackground"},
                         {noteEntrance_, "noteEntrance"}})
    if (o && !o->image()) f.error(name, "needs an image");
  if (bucket_ && !(bucket_->image() && bucket_->image()->sprite && bucket_->image()->sprite.picture->frameCount >= 2))
    f.error("bucket", "needs a picture sheet: empty, with rain");
  if (leaf_ && !leaf_->parent()) f.error("leaf", "lies in a layer of the park's view");
}

void ParkTime::start() {
  SettingsStore& s = store();
  ensureSaveInitialised(s, random());
  str = s.get(keys::code);
  // Rain not taken from the bucket before leaving is lost.
  s.set(keys::basket, 0);
  s.set(keys::basketrain, 0);
  bucket_->image()->sprite.frame = 0;
  // The first leaf of all is there from the first moment.
  if (s.get(keys::positionleaffirst) == 0) {
    // With 1 here the ticks that follow treat the leaf as lying and draw no other.
    randLeaf_i = 1;
    placeLeaf();
  }
  startSequence(tick());
  seasonPictures();
}

void ParkTime::seasonPictures() {
  const int season = store().get(keys::seasonCODE);
  if (season != 10 && season != 20 && season != 30 && season != 40) return;  // the scene's own pictures stay
  // Codes run in tens: 10 gives index 0, spring, and 40 gives 3, winter.
  const size_t i = size_t(season / 10 - 1);
  for (auto [o, list] : {std::pair{frontBackground_, &fronts_}, {backBackground_, &backs_}, {noteEntrance_, &notes_}})
    o->image()->sprite = resources().sprite((*list)[i]);
}

Task ParkTime::tick() {
  for (;;) {
    co_await wait(1.0);
    updateSec();
  }
}

void ParkTime::placeLeaf() {
  leaf_->setActive(false);
  if (store().get(keys::positionleaffirst) == 0) {
    leaf_->setActive(true);
    leaf_->setLocalPosition({kFirstLeafX, kFirstLeafY});
    const Vec2 at = camera::pixelsToWorld(leaf_->localPosition());
    lx = at.x;
    ly = at.y;
  } else {
    clockpiece::place(*leaf_, lx, ly);
  }
  // The leaf was hidden at the top, so away from the front view a later leaf stays hidden, and it
  // appears at the same lx, ly on the first tick with front at 1.
  if (store().get(keys::front) == 1) leaf_->setActive(true);
}

void ParkTime::updateSec() {
  SettingsStore& s = store();
  if (s.get(keys::positionleaffirst) == 0) randLeaf_i = 1;
  if (s.get(keys::blad) == 1) {
    adCover_->setActive(false);
    s.set(keys::blad, 0);
  }
  if (randLeaf_i == 1) {
    placeLeaf();  // a leaf on the ground stays there until picked up
  } else if (s.get(keys::front) == 1) {
    // One chance in 15 a second that a leaf falls, on the next tick.
    randLeaf_i = random().range(0, 15);
    // The place is drawn anew with each roll but used only when the roll was 1; from then on this
    // branch is skipped, so the leaf keeps it.
    lx = float(random().range(-6, 3));
    ly = float(random().range(-4, -2));
  }

  // basket counts seconds: the 60th tick after start turns it back to 0 and adds one unit to
  // basketrain, so 150 seconds leave 2 units and 30 in basket.
  bas_i = s.get(keys::basket) + 1;
  if (bas_i >= 60) {
    s.set(keys::basketrain, s.get(keys::basketrain) + 1);
    bas_i = 0;
  }
  s.set(keys::basket, bas_i);
  rainBas_i = s.get(keys::basketrain);
  bucket_->image()->sprite.frame = rainBas_i >= 1 ? 1 : 0;
  s.set(keys::outLastTime, moment::format(clock().nowUtc()));
}

void ParkTime::touchLeaf() {
  SettingsStore& s = store();
  s.set(keys::positionleaffirst, 999);
  // The effect starts where the leaf lay, in the world's units.
  const Vec2 at = leaf_->worldPosition();
  s.set(keys::watposx, at.x);
  s.set(keys::watposy, at.y);
  if (auto* fade = findController<GetFadeout>()) fade->getRainFade();
  leaf_->setActive(false);
  randLeaf_i = 0;
  currency::add(s, currency::kColdRain, 5);
  currency::add(s, currency::kHotRain, 3);
  // The plant's count stops once leafget is set; the ending's count below runs separately.
  if (s.get(keys::leafget) == 0) s.set(keys::leafcount, s.get(keys::leafcount) + 1);
  if (s.get(keys::leafending) == 0) {
    const int count = s.get(keys::leafendcnt);
    // With 39 stored, the 40th leaf asks for the ending and the count stays at 39.
    if (count < kLeavesForEnding - 1) s.set(keys::leafendcnt, count + 1);
    else outing::reachEnding(*this, "leafending");
  }
}

LL_CONTROLLER(ParkTime, LL_OP(ParkTime, touchLeaf))

}  // namespace ll
