/*
 * Sells a walk from a stored start time, a wait in minutes and a counting flag, all reached
 * through keys_. After bind has found the window's pieces, show starts a sequence that runs step
 * every half second, and step rewrites the countdown text and the go button. Buying works the wait
 * out again instead of relying on the button, then stamps the new start, takes the hot rain and
 * stops the sequence.
 */
#include "_Script/WalkTicket.h"

#include "_Script/Outing.h"
#include "_Script/SaveData.h"
#include "platform/scene/Fields.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {
void interactable(GameObject* o, bool on) {
  if (o && o->button()) o->button()->interactable = on;
}
}  // namespace

void WalkTicket::bind(Fields& f) {
  window_ = f.object("walkWindow");
  priceText_ = f.object("priceText");
  countText_ = f.object("countText");
  hotRainText_ = f.object("hotRainText");
  goButton_ = f.object("goButton");
  adButton_ = f.object("adButton");
  adOffer_ = f.object("adOffer");
  adWait_ = f.object("adWait");
  for (auto [o, name] : {std::pair{priceText_, "priceText"}, {countText_, "countText"}, {hotRainText_, "hotRainText"}})
    if (o && !o->text()) f.error(name, "needs a text");
  for (auto [o, name] : {std::pair{goButton_, "goButton"}, {adButton_, "adButton"}})
    if (o && !o->button()) f.error(name, "needs a button");
  for (auto [o, name] : {std::pair{window_, "walkWindow"}, {adOffer_, "adOffer"}, {adWait_, "adWait"}})
    if (o && !o->panel()) f.error(name, "must be a panel");
}

bool WalkTicket::open() const { return window_->activeSelf(); }

void WalkTicket::show(Controller& owner) {
  hotRainText_->text()->setText(std::to_string(currency::get(owner.store(), currency::kHotRain)));
  // An earlier countdown is stopped first, so showing the window twice does not leave two
  // sequences writing to it.
  countdown_.stop();
  countdown_ = owner.startSequence(countdown(owner));
  window_->setActive(true);
}

void WalkTicket::close() {
  countdown_.stop();
  window_->setActive(false);
  adOffer_->setActive(false);
}

void WalkTicket::showAdOffer(bool on) { adOffer_->setActive(on); }

void WalkTicket::toggleAdWait() { adWait_->setActive(!adWait_->activeSelf()); }

void WalkTicket::showAdWait() { adWait_->setActive(true); }

int WalkTicket::price(const SettingsStore& store) const {
  return store.get(keys_.minutes) == kMinutesAd ? kPriceAd : kPrice;
}

bool WalkTicket::waitOver(Controller& owner) {
  SettingsStore& s = owner.store();
  const TimePoint now = owner.clock().nowUtc();
  const auto w = outing::spotWait(outing::walkStarted(s, keys_.lastTime, now), now, s.get(keys_.minutes));
  countText_->text()->setText(w.text);
  interactable(goButton_, w.over);
  return w.over;
}

// With the counting flag set, a finished wait clears it; the following step then shows "00:00",
// enables the button and sets the flag again, so the wait is looked at afresh on the step after.
void WalkTicket::step(Controller& owner) {
  SettingsStore& s = owner.store();
  if (s.get(keys_.minutes) == kMinutesAd) {
    interactable(adButton_, false);
    priceText_->text()->setText(std::to_string(kPriceAd));
  }
  if (s.get(keys_.counting) != 0) {
    if (waitOver(owner)) s.set(keys_.counting, 0);
  } else {
    countText_->text()->setText("00:00");
    interactable(goButton_, true);
    s.set(keys_.counting, 1);
  }
}

Task WalkTicket::countdown(Controller& owner) {
  for (;;) {
    step(owner);
    co_await wait(0.5);
  }
}

WalkTicket::Buy WalkTicket::buy(Controller& owner) {
  SettingsStore& s = owner.store();
  if (!waitOver(owner)) {
    s.set(keys_.counting, 1);
    return Buy::Waiting;
  }
  // The cost is read before the minutes are reset below, because price depends on them: with 4
  // minutes stored and 300 hot rain, 120 is charged, 180 remains, and the next walk waits 9
  // minutes.
  const int cost = price(s);
  const int hot = currency::get(s, currency::kHotRain);
  if (hot < cost) {
    close();
    return Buy::Short;
  }
  s.set(keys_.lastTime, moment::format(owner.clock().nowUtc()));
  currency::set(s, currency::kHotRain, hot - cost);
  s.set(keys_.minutes, kMinutes);
  hotRainText_->text()->setText(std::to_string(hot - cost));
  countdown_.stop();
  return Buy::Bought;
}

}  // namespace ll
