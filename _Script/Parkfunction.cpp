/*
 * Sets the park up on arrival and answers its buttons. start decides day or night, draws a
 * visitor, then clears that draw when the player comes fresh from home, leaving the parasol as the
 * paid way to one. The forest window runs a countdown loop that shows the wait, while GoMountian
 * checks wait and price again before it charges hot rain and leaves. State passes through the
 * settings store, shared with ParkTime: that class fills basketrain and leafcount, and getBas and
 * leafPlant here empty them.
 */
#include "_Script/Parkfunction.h"

#include "_Script/AdOffer.h"
#include "_Script/GetFadeout.h"
#include "_Script/Keys.h"
#include "_Script/MainBtnEvt.h"
#include "_Script/Outing.h"
#include "_Script/ParkTime.h"
#include "_Script/SaveData.h"
#include "_Script/SoundEvt.h"
#include "platform/ads/Ads.h"
#include "platform/random/Random.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {
// What the night's overlay does to the colours beneath it, for him.
constexpr Color kNightTint{0.68f, 0.72f, 0.82f, 1.0f};

void interactable(GameObject* o, bool on) {
  if (o && o->button()) o->button()->interactable = on;
}
void setText(GameObject* o, const std::string& s) { o->text()->setText(s); }
}  // namespace

void Parkfunction::bind(Fields& f) {
  leafPlant_ = f.object("leafPlant");
  leafWindow_ = f.object("leafWindow");
  treasure_ = f.object("treasure");
  help_ = f.object("help");
  helpPage_ = f.object("helpPage");
  helpPages_ = f.strings(f.language() == Language::Russian ? "helpPagesRu" : "helpPages");
  nightVisitors_ = f.objects("nightVisitors");
  visitorSpot_ = f.object("visitorSpot");
  petSeller_ = f.object("petSeller");
  paintSeller_ = f.object("paintSeller");
  waitSpot_ = f.object("waitSpot");
  waitWindow_ = f.object("waitWindow");
  forestWindow_ = f.object("forestWindow");
  priceText_ = f.object("priceText");
  countText_ = f.object("countText");
  hotRainText_ = f.object("hotRainText");
  goButton_ = f.object("goButton");
  adButton_ = f.object("adButton");
  adOffer_ = f.object("adOffer");
  adWait_ = f.object("adWait");
  bucket_ = f.object("bucket");
  cover_ = f.object("cover");
  largePictures_ = f.objects("largePictures");

  if (helpPages_.size() != 2) f.error("helpPages", "needs the help's two pages, in each language");
  if (nightVisitors_.size() != 2) f.error("nightVisitors", "needs the two visitors of the night");
  for (auto [o, name] : {std::pair{priceText_, "priceText"}, {countText_, "countText"}, {hotRainText_, "hotRainText"}})
    if (o && !o->text()) f.error(name, "needs a text");
  if (visitorSpot_ && !(visitorSpot_->image() && visitorSpot_->image()->sprite &&
                        visitorSpot_->image()->sprite.picture->frameCount >= 3))
    f.error("visitorSpot", "needs a picture sheet: empty, the pet seller's, the painting seller's");
  if (bucket_ && !(bucket_->image() && bucket_->image()->sprite && bucket_->image()->sprite.picture->frameCount >= 2))
    f.error("bucket", "needs a picture sheet: empty, with rain");
  if (helpPage_ && !helpPage_->image()) f.error("helpPage", "needs an image");
  if (goButton_ && !goButton_->button()) f.error("goButton", "needs a button");
  if (adButton_ && !adButton_->button()) f.error("adButton", "needs a button");
  for (auto [o, name] : {std::pair{help_, "help"}, {leafWindow_, "leafWindow"}, {waitWindow_, "waitWindow"},
                         {forestWindow_, "forestWindow"}, {adOffer_, "adOffer"}, {adWait_, "adWait"}})
    if (o && !o->panel()) f.error(name, "must be a panel");
}

void Parkfunction::awake() {
  // The help's pages are loaded only while shown: each must be there.
  for (const auto& p : helpPages_)
    if (!resources().hasPicture(p)) game().reportError("Parkfunction on '" + object().path() + "': no help page '" + p + "'");
}

OutingToast* Parkfunction::toasts() { return findController<OutingToast>(); }

void Parkfunction::start() {
  SettingsStore& s = store();
  ensureSaveInitialised(s, random());
  str = s.get(keys::code);

  if (s.get(keys::leafcount) >= ParkTime::kLeavesForPlant) leafPlant_->setActive(true);
  // On the first visit the ending waits for the help to close, since hideHelp calls endg;
  // parkfirst is set as the help opens, so later visits skip it.
  if (s.get(keys::parkfirst) != 0) {
    endg();
  } else {
    showHelpPage(0);
    help_->setActive(true);
    s.set(keys::parkfirst, 1);
  }
  if (s.get(keys::gettre[5]) == 1) treasure_->setActive(false);

  interactable(goButton_, true);
  dayOrNight();
  drawVisitor();

  // Fresh from home nobody is about yet: a visitor drawn stays only when the
  // park is entered again from the forest.
  if (s.get(keys::parkgock) == 0 && s.get(keys::outorhome) == 1) {
    // The draw above is undone here. visitorSpot_ has to be switched on again because a night
    // visitor's draw turns it off, and waitSpot_ offers the wait under the parasol instead.
    waitSpot_->setActive(true);
    hideVisitors();
    visitorSpot_->setActive(true);
  }
  // Both flags were read above, so they are written only now. Left as they are, the next start
  // counts as fresh from home and clears its draw.
  s.set(keys::outorhome, 1);
  s.set(keys::parkgock, 0);
}

void Parkfunction::dayOrNight() {
  // The arrival (OutingScene) shows the night's looks and the stall of the
  // hour, and writes "dayday"; the park decides by the same clock.
  night_ = outing::night(clock());
  // He stands outside the views, under no overlay: the night dims him the same.
  if (GameObject* him = findWithTag("character"))
    if (him->image()) him->image()->color = night_ ? kNightTint : Color{1, 1, 1, 1};
}

void Parkfunction::hideVisitors() {
  petSeller_->setActive(false);
  paintSeller_->setActive(false);
  for (GameObject* o : nightVisitors_) o->setActive(false);
  visitorSpot_->image()->sprite.frame = 0;
}

void Parkfunction::showSeller(int draw) {
  const bool pets = draw <= 1;
  (pets ? petSeller_ : paintSeller_)->setActive(true);
  visitorSpot_->image()->sprite.frame = pets ? 1 : 2;
}

void Parkfunction::showNightVisitor(int draw) {
  visitorSpot_->setActive(false);
  nightVisitors_[draw <= 1 ? 0 : 1]->setActive(true);
}

void Parkfunction::drawVisitor() {
  // Draws run 0 to 4: 0 and 1 bring the first visitor of the pair, 2 and 3 the second, and 4
  // leaves the place empty with waitSpot_ shown.
  eventRand_i = random().range(0, 5);
  if (eventRand_i <= 3) {
    showSeller(eventRand_i);
  } else {
    visitorSpot_->image()->sprite.frame = 0;
    waitSpot_->setActive(true);
  }
  // The day's result is shown first and then taken back: a draw of 2 by night switches the
  // painting seller on, then off, and brings the second night visitor. After a draw of 4 only
  // waitSpot_ remains.
  if (night_) {
    // The sellers keep to the day; two others come by night.
    petSeller_->setActive(false);
    paintSeller_->setActive(false);
    visitorSpot_->image()->sprite.frame = 0;
    if (eventRand_i <= 3) showNightVisitor(eventRand_i);
  }
}

// ------------------------------------------------------------------ parasol

void Parkfunction::ParaWait() { waitWindow_->setActive(true); }

void Parkfunction::ParaWaitN() { waitWindow_->setActive(false); }

void Parkfunction::ParaWaitY() {
  SettingsStore& s = store();
  const int clovers = currency::get(s, currency::kClover);
  // Draws run 0 to 3 only, so whoever pays gets a visitor; there is no empty result as in
  // drawVisitor.
  const int draw = random().range(0, 4);
  if (clovers < kWaitPrice) {
    if (auto* t = toasts()) t->needMoney();
  } else {
    currency::set(s, currency::kClover, clovers - kWaitPrice);
    if (s.get(keys::dayday) == 1) showNightVisitor(draw);
    else showSeller(draw);
    // Hidden only after payment: a refused player can ask again, and a visitor already paid for
    // isn't bought a second time.
    waitSpot_->setActive(false);
  }
  waitWindow_->setActive(false);
}

// ------------------------------------------------------------ help, ending

void Parkfunction::showHelpPage(int page) {
  // Loaded while shown; closing lets it go.
  help = page;
  helpPage_->image()->sprite = resources().sprite(helpPages_[size_t(page)]);
}

void Parkfunction::CloseHelpP() {
  if (help == 0) showHelpPage(1);
  else hideHelp();
}

void Parkfunction::hideHelp() {
  help = 0;
  helpPage_->image()->sprite = {};
  help_->setActive(false);
  endg();
}

void Parkfunction::endg() { outing::reachEnding(*this, "parkending"); }

// ------------------------------------------------------------------ forest

int Parkfunction::forestPrice() const {
  // foresttime doubles as the mark of a watched ad: 4 gives 120 hot rain, any other value 240.
  return store().get(keys::foresttime) == kForestAdMinutes ? kForestPriceAd : kForestPrice;
}

void Parkfunction::GoMountainWindow() {
  // Acts as a switch: a call while the window is open closes it, takes the ad offer with it and
  // stops the loop.
  if (forestWindow_->activeSelf()) {
    forestWindow_->setActive(false);
    adOffer_->setActive(false);
    countdown_.stop();
    return;
  }
  setText(hotRainText_, std::to_string(currency::get(store(), currency::kHotRain)));
  if (store().get(keys::dayday) == 1) {
    if (auto* t = toasts()) t->showPlace();  // too dark for the forest
    return;
  }
  // Stops a loop still running, so that two never step the same window.
  countdown_.stop();
  countdown_ = startSequence(outTime());
  forestWindow_->setActive(true);
}

bool Parkfunction::forestWaitOver() {
  SettingsStore& s = store();
  const TimePoint now = clock().nowUtc();
  // The wait runs from the last walk's stamp for the length in foresttime, so lowering that value
  // shortens a wait already under way.
  const auto w = outing::spotWait(outing::walkStarted(s, keys::outlasttimepark, now), now, s.get(keys::foresttime));
  setText(countText_, w.text);
  interactable(goButton_, w.over);
  return w.over;
}

void Parkfunction::outTimeStep() {
  SettingsStore& s = store();
  if (s.get(keys::foresttime) == kForestAdMinutes) {
    interactable(adButton_, false);
    setText(priceText_, std::to_string(kForestPriceAd));
  }
  // outtimeonpark picks the source of the text. At 1 the clock is asked, and a finished wait sets
  // 0; at 0 the step shows "00:00", enables the button without asking and sets 1, so the next
  // step, half a second later, asks again.
  if (s.get(keys::outtimeonpark) != 0) {
    if (forestWaitOver()) s.set(keys::outtimeonpark, 0);
  } else {
    setText(countText_, "00:00");
    interactable(goButton_, true);
    s.set(keys::outtimeonpark, 1);
  }
}

// Has no end of its own: a path that closes the window or leaves the park must stop countdown_.
Task Parkfunction::outTime() {
  for (;;) {
    outTimeStep();
    co_await wait(0.5);
  }
}

void Parkfunction::GoMountian() {
  SettingsStore& s = store();
  // The window may still show the "00:00" of a wait that ended before the
  // last walk: the wait itself decides.
  if (!forestWaitOver()) {
    // Puts the countdown back on the clock, so its next step shows the time really left.
    s.set(keys::outtimeonpark, 1);
    return;
  }
  // Read before foresttime is overwritten below; afterwards the ad's 120 would already be 240.
  const int price = forestPrice();
  const int hot = currency::get(s, currency::kHotRain);
  if (hot < price) {
    if (auto* t = toasts()) t->needMoney();
    adOffer_->setActive(false);
    forestWindow_->setActive(false);
    countdown_.stop();
    return;
  }
  // This stamp starts the next wait, so it is written only after both the wait and the price have
  // passed.
  s.set(keys::outlasttimepark, moment::format(clock().nowUtc()));
  s.set(keys::outtrip, int(outing::kForest));
  currency::set(s, currency::kHotRain, hot - price);
  // Ends the ad's offer: with anything but 4 here forestPrice is 240 again, and spotWait takes
  // this value as the length of the next wait.
  s.set(keys::foresttime, 9);
  setText(hotRainText_, std::to_string(hot - price));
  countdown_.stop();
  MemoryDestroy();
  startSequence(outing::loadOut(game()));
  if (auto* sound = findController<SoundEvt>()) sound->play("buttonSound");
}

void Parkfunction::OpenMountainAD() { adOffer_->setActive(true); }

void Parkfunction::CloseMountainAD() { adOffer_->setActive(false); }

void Parkfunction::watchMountainAd() {
  adOffer_->setActive(false);
  // The park's outing offer holds the ad and lowers "foresttime" when it
  // closes; the window's next step shows the shorter wait and its price.
  AdOffer* offer = adOffer(*this, "outing");
  if (!offer || !offer->hasAd()) {
    // WaitShow opens the notice only while adwait is 2, so this has to come first.
    store().set(keys::adwait, 2);
    WaitShow();
    if (offer) offer->askAgain();
    return;
  }
  offer->adYes();
}

void Parkfunction::ADWindowYN() { adWait_->setActive(!adWait_->activeSelf()); }

void Parkfunction::WaitShow() {
  if (store().get(keys::adwait) == 2) adWait_->setActive(true);
}

// ------------------------------------------------ bucket, plant, treasure

void Parkfunction::getBas() {
  SettingsStore& s = store();
  int rain = s.get(keys::basketrain);
  if (rain == 0) return;
  if (auto* sound = findController<SoundEvt>()) sound->play("waterSound");
  // One emptying yields at most 100: 130 units pay 100, and the other 30 go when basketrain is
  // cleared. The seconds in basket are kept, so the minute under way still counts.
  if (rain >= 100) rain = 100;
  currency::add(s, currency::kColdRain, rain);
  s.set(keys::basketrain, 0);
  bucket_->image()->sprite.frame = 0;
  const Vec2 at = bucket_->worldPosition();
  s.set(keys::watposx, at.x);
  s.set(keys::watposy, at.y);
  if (auto* fade = findController<GetFadeout>()) fade->getRainFade();
}

void Parkfunction::leafPlant() {
  leafPlant_->setActive(false);
  leafWindow_->setActive(true);
  // Both writes keep the plant away: leafget stops touchLeaf from counting, and a count of 0 is
  // below the 100 that start asks for.
  store().set(keys::leafget, 1);
  store().set(keys::leafcount, 0);
}

void Parkfunction::CloseLeaf() { leafWindow_->setActive(false); }

void Parkfunction::OpenTra5() {
  treasure_->setActive(false);
  // start reads this 1 and keeps the treasure hidden on later visits.
  store().set(keys::gettre[5], 1);
  if (auto* menu = findController<MainBtnEvt>("GMtag")) menu->CheckTre();
}

void Parkfunction::MemoryDestroy() {
  // A copy, so that adding the bucket doesn't lengthen largePictures_ with each call.
  std::vector<GameObject*> pictures = largePictures_;
  pictures.push_back(bucket_);
  outing::releasePictures(cover_, pictures);
}

LL_CONTROLLER(Parkfunction, LL_OP(Parkfunction, ParaWait), LL_OP(Parkfunction, ParaWaitY),
              LL_OP(Parkfunction, ParaWaitN), LL_OP(Parkfunction, CloseHelpP), LL_OP(Parkfunction, hideHelp),
              LL_OP(Parkfunction, GoMountainWindow), LL_OP(Parkfunction, GoMountian),
              LL_OP(Parkfunction, OpenMountainAD), LL_OP(Parkfunction, CloseMountainAD), LL_OP(Parkfunction, watchMountainAd), LL_OP(Parkfunction, ADWindowYN), LL_OP(Parkfunction, WaitShow),
              LL_OP(Parkfunction, getBas), LL_OP(Parkfunction, leafPlant), LL_OP(Parkfunction, CloseLeaf),
              LL_OP(Parkfunction, OpenTra5), LL_OP(Parkfunction, MemoryDestroy))

}  // namespace ll
