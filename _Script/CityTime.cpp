/*
 * Runs a loop that, once a second, places or draws for a flyer and a coin and stamps the time in
 * the store. randPaper_i and randCoin_i hold the last draw: 1 means the thing lies in the street,
 * and no new draw is made until picking it up sets the field back to 0. The place along the street
 * is drawn together with the chance, then applied on the following ticks.
 */
#include "_Script/CityTime.h"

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

void CityTime::bind(Fields& f) {
  paper_ = f.object("paper");
  coin_ = f.object("coin");
  adCover_ = f.object("adCover");
  frontBackground_ = f.object("frontBackground");
  backBackground_ = f.object("backBackground");
  fronts_ = f.strings("frontPictures");
  backs_ = f.strings("backPictures");
  for (auto [list, name] : {std::pair{&fronts_, "frontPictures"}, {&backs_, "backPictures"}})
    if (list->size() != 4) f.error(name, "needs a picture for each season: spring, summer, autumn, winter");
  for (auto [o, name] : {std::pair{frontBackground_, "frontBackground"}, {backBackground_, "backBackground"}})
    if (o && !o->image()) f.error(name, "needs an image");
  if (paper_ && coin_ && (!paper_->parent() || paper_->parent() != coin_->parent()))
    f.error("coin", "lies in the street's layer, with the flyer");
}

void CityTime::start() {
  SettingsStore& s = store();
  ensureSaveInitialised(s, random());
  str = s.get(keys::code);
  // The first flyer of all is there from the first moment.
  if (s.get(keys::positionpaperfirst) == 0) {
    randPaper_i = 1;
    placePaper();
  }
  // Stopping the old sequence first keeps a second start from leaving two loops running.
  tick_.stop();
  tick_ = startSequence(tick());
  seasonPictures();
}

void CityTime::seasonPictures() {
  const int season = store().get(keys::seasonCODE);
  if (season != 10 && season != 20 && season != 30 && season != 40) return;  // the scene's own pictures stay
  // Season 10 gives picture 0 and season 40 gives picture 3.
  const size_t i = size_t(season / 10 - 1);
  frontBackground_->image()->sprite = resources().sprite(fronts_[i]);
  backBackground_->image()->sprite = resources().sprite(backs_[i]);
}

Task CityTime::tick() {
  for (;;) {
    co_await wait(1.0);
    updateSec();
  }
}

// The first flyer is shown whatever the view; a later one only while the front view is stored. As
// updateSec repeats this each tick, a change of view takes effect within about a second.
void CityTime::placePaper() {
  paper_->setActive(false);
  if (store().get(keys::positionpaperfirst) == 0) {
    paper_->setActive(true);
    paper_->setLocalPosition({kFirstPaperX, kFirstPaperY});
    // Kept in the layer's world units, as every later flyer is.
    const Vec2 at = camera::pixelsToWorld(paper_->localPosition());
    px = at.x;
    py = at.y;
  } else {
    clockpiece::place(*paper_, px, py);
  }
  if (store().get(keys::front) == 1) paper_->setActive(true);
}

void CityTime::placeCoin() {
  coin_->setActive(false);
  clockpiece::place(*coin_, cx, cy);
  if (store().get(keys::front) == 1) coin_->setActive(true);
}

void CityTime::updateSec() {
  SettingsStore& s = store();
  if (s.get(keys::positionpaperfirst) == 0) randPaper_i = 1;
  // The flag is a one-time message: clearing it keeps the cover from being hidden again on later
  // ticks.
  if (s.get(keys::blad) == 1) {
    adCover_->setActive(false);
    s.set(keys::blad, 0);
  }
  const bool front = s.get(keys::front) == 1;
  if (randPaper_i == 1) {
    placePaper();  // a flyer in the street stays there until picked up
  } else if (front) {
    // A draw of 1 shows nothing yet; the next tick takes the branch above and places the flyer at
    // the px and py drawn here.
    randPaper_i = random().range(0, kPaperChance);
    px = float(random().range(-2, 5));
    py = float(random().range(kStreetY, kStreetY + 1));
  }
  if (randCoin_i == 1) {
    placeCoin();
  } else if (front) {
    randCoin_i = random().range(0, kCoinChance);
    cx = float(random().range(-2, 5));
    cy = float(kStreetY);
  }
  s.set(keys::outLastTime, moment::format(clock().nowUtc()));
}

void CityTime::touchPaper() {
  SettingsStore& s = store();
  outing::countSouvenir(*this, 3);
  // The effect starts where the flyer lay, in the world's units.
  const Vec2 at = paper_->worldPosition();
  s.set(keys::watposy, at.y);
  s.set(keys::watposx, at.x);
  if (auto* fade = findController<GetFadeout>()) fade->getRainFade();
  paper_->setActive(false);
  // Lets updateSec draw again; left at 1, the flyer would be placed back on the next tick.
  randPaper_i = 0;
  currency::add(s, currency::kColdRain, 5);
  currency::add(s, currency::kHotRain, 3);
  // A value other than 0 ends the first flyer's special case. With 0 still stored, updateSec would
  // set randPaper_i to 1 again and the flyer could be collected over and over.
  s.set(keys::positionpaperfirst, 999);
}

void CityTime::touchCoin() {
  coin_->setActive(false);
  randCoin_i = 0;
  currency::add(store(), currency::kDiamond, 1);
}

LL_CONTROLLER(CityTime, LL_OP(CityTime, touchPaper), LL_OP(CityTime, touchCoin))

}  // namespace ll
