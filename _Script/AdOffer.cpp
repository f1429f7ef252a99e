#include "_Script/AdOffer.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "_Script/AdRules.h"
#include "_Script/Keys.h"
#include "_Script/SleepTime.h"
#include "_Script/WindowMiniGame.h"
#include "platform/scene/Fields.h"
#include "platform/random/Random.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {
constexpr int kFullTalks = 5;

void say(const std::string& line) { std::fprintf(stderr, "little-loft: ads: %s\n", line.c_str()); }

void show(GameObject* o, bool on) {
  if (o) o->setActive(on);
}

bool knownKind(std::string_view k) { return std::find(std::begin(kAdKinds), std::end(kAdKinds), k) != std::end(kAdKinds); }

// Every offer of the scene, in the order of the tree.
void eachOffer(const Game& game, const std::function<void(AdOffer&)>& fn) {
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (o.destroyed()) return;
    for (const auto& c : o.controllers())
      if (auto* offer = dynamic_cast<AdOffer*>(c.get())) fn(*offer);
    for (const auto& ch : o.children()) visit(*ch);
  };
  for (const auto& r : game.sceneRoots()) visit(*r);
}
}  // namespace

AdOffer* adOffer(const Controller& from, std::string_view kind) {
  AdOffer* found = nullptr;
  eachOffer(from.game(), [&](AdOffer& o) {
    if (!found && o.kind() == kind) found = &o;
  });
  return found;
}

AdOffer* startingOffer(const Controller& from) {
  AdOffer* found = nullptr;
  eachOffer(from.game(), [&](AdOffer& o) {
    if (!found && o.startsAds()) found = &o;
  });
  return found;
}

void AdOffer::bind(Fields& f) {
  kind_ = f.getString("kind", "talk");
  place_ = f.getString("place", "upper");
  initialize_ = f.getBool("initialize", false);
  loadDelay_ = f.getFloat("load_delay", kind_ == "outing" ? 2.0f : 1.0f);
  button_ = f.optionalObject("button");
  window_ = f.object("window");
  // "": a place without a dark cover of its own.
  if (!f.getString("overlay", "").empty()) overlay_ = f.object("overlay");
  // "": a place without an alarm button.
  if (!f.getString("alarm", "").empty()) alarm_ = f.object("alarm");
  maxToast_ = Toast(f.optionalObject("max_toast"));
  doneToast_ = Toast(f.optionalObject("done_toast"));
  notReadyToast_ = Toast(f.optionalObject("not_ready_toast"));
  toastSeconds_ = f.getFloat("toast_seconds", 3.5f);
  if (!knownKind(kind_)) f.error("kind", "is not one of talk, outing, milk, sleep");
  if (loadDelay_ < 0) f.error("load_delay", "cannot be negative");
}

void AdOffer::start() {
  rules_ = adRules(*this).place(place_);
  if (!rules_) {
    game().reportError("AdOffer: no row for the place '" + place_ + "' in Rules/ad_places");
    enabled = false;
    return;
  }
  if (initialize_) InitializeAds();
  if (kind_ == "talk") startSequence(cooldown());
}

void AdOffer::onDestroy() {
  lifeline_.cut();
  ad_.reset();
}

bool AdOffer::adsAllowed() const { return consent().canRequestAds() && ads().initialized(); }

void AdOffer::update() {
  if (kind_ == "talk" && store().getInt(rules_->cooldownKey, rules_->absent) < 0) followButtonRule();
  // A load a moment after the ads are ready, and after each show.
  if (!wantLoad_ || loading_ || !adsAllowed()) return;
  if (hasAd()) {  // a load under way when it was asked for brought one
    wantLoad_ = false;
    return;
  }
  if (loadAt_ < 0) loadAt_ = game().time() + loadDelay_;
  if (game().time() + 1e-9 >= loadAt_) LoadRewardedAd();
}

// ------------------------------------------------------------ the ad platform

void AdOffer::InitializeAds() {
  // Until the consent service allows it (the scene's start comes before its
  // answer), nothing is asked of the ad platform.
  if (!consent().canRequestAds()) return;
  // Before any ad is loaded the partners learn what the player answered.
  ads().setMediationConsent(mediationFor(consent().answer()));
  if (ads().initialized()) return;
  say("initialising");
  ads().initialize(lifeline_.guard([] { say("initialised"); }));
}

void AdOffer::LoadRewardedAd() {
  wantLoad_ = false;
  loadAt_ = -1;
  ad_.reset();  // the previous ad of this kind goes first
  if (!adsAllowed()) return;
  loading_ = true;
  ads().load(adUnit(kind_), lifeline_.guard([this](std::unique_ptr<RewardedAd> ad, const std::string& error) {
    loading_ = false;
    if (ad) ad_ = std::move(ad);
    else say("the " + kind_ + " ad did not load: " + error);
  }));
}

// ------------------------------------------------------------------- the offer

void AdOffer::adYN() {
  // The sleep shortcut shortens a sleep: there must be one.
  if (kind_ == "sleep" && store().get(keys::nowsleep) != 1) return;
  if (auto* w = findController<AdWaiting>()) w->WatingAdColse();
  show(window_, true);
}

void AdOffer::closeAdYN() { show(window_, false); }

void AdOffer::adYes() {
  closeAdYN();
  watch();
}

void AdOffer::watch() {
  if (kind_ == "talk" && store().get(keys::talk) >= kFullTalks) {
    maxToast_.show(*this, toastSeconds_);
    return;
  }
  if (kind_ == "sleep" && store().get(keys::nowsleep) != 1) return;
  store().set(keys::adwait, 1);
  // A player who withdrew consent is not shown the ad loaded before.
  if (hasAd() && consent().canRequestAds()) showAd();
  else notReady();
}

void AdOffer::notReady() {
  store().set(keys::adwait, 2);
  if (kind_ == "milk" || kind_ == "sleep") {
    store().set(keys::setmilkadc, 0);
    notReadyToast_.show(*this, toastSeconds_);
  } else if (auto* w = findController<AdWaiting>()) {
    w->showFor(this);
  }
  askAgain();
}

void AdOffer::askAgain() {
  wantLoad_ = true;
  loadAt_ = game().time();
}

void AdOffer::showAd() {
  showOverlay(true);
  RewardedAdCallbacks cb;
  cb.onRewarded = lifeline_.guard([this] { rewarded(); });
  cb.onClosed = lifeline_.guard([this] { closed(); });
  cb.onFailed = lifeline_.guard([this](const std::string& error) {
    say("the " + kind_ + " ad could not be shown: " + error);
    showOverlay(false);
    ad_.reset();
    notReady();
  });
  ad_->show(std::move(cb));
}

void AdOffer::rewarded() {
  if (kind_ == "talk") {
    store().set(keys::blad, 1);
  } else if (kind_ == "outing") {
    showOverlay(false);
  } else if (kind_ == "milk") {
    // The window takes the milk at once and pays it double; a box that is
    // not full takes nothing and is told nothing.
    auto* window = findController<WindowMiniGame>();
    if (window && window->doubleMilk()) doneToast_.show(*this, toastSeconds_);
    store().set(keys::blad, 1);
    showOverlay(false);
  } else if (kind_ == "sleep") {
    closeAdYN();
    store().set(keys::setmilkadc, 0);
    auto* sleep = findController<SleepTime>();
    if (sleep && sleep->shortenSleep()) doneToast_.show(*this, toastSeconds_);
    show(alarm_, false);
    store().set(keys::blad, 1);
  }
}

void AdOffer::closed() {
  // Closed is the end of every show, rewarded or not: the talk refill is paid
  // here, and the next ad of this kind is asked for.
  if (kind_ == "talk") giveMeReward();
  else if (kind_ == "outing") {
    store().setInt(rules_->outingKey, rules_->outingValue);
    doneToast_.show(*this, toastSeconds_);
  }
  showOverlay(false);
  ad_.reset();
  wantLoad_ = true;
  loadAt_ = game().time();
}

void AdOffer::giveMeReward() {
  store().set(keys::talk, kFullTalks);
  store().setInt(rules_->cooldownKey, rules_->refill);
  show(button_, false);
  doneToast_.show(*this, toastSeconds_);
}

void AdOffer::touchToastEvt() { doneToast_.hide(); }

void AdOffer::closeBlackImg() { showOverlay(false); }

void AdOffer::showOverlay(bool on) { show(overlay_, on); }

// ---------------------------------------------------------------- the cool-down

Task AdOffer::cooldown() {
  for (;;) {
    tick();
    co_await wait(1.0);
  }
}

void AdOffer::tick() {
  const int left = store().getInt(rules_->cooldownKey, rules_->absent);
  if (left >= 0) show(button_, false);
  store().setInt(rules_->cooldownKey, std::max(left - 1, -1));
  if (left - 1 < 0) followButtonRule();  // shown with the step that ends the wait, not a frame later
  if (auto* w = findController<AdWaiting>()) w->noise();
}

void AdOffer::followButtonRule() {
  if (!button_) return;
  const int outtrip = store().get(keys::outtrip);
  const bool front = store().get(keys::front) == 1;
  if (rules_->button == "always") show(button_, true);
  else if (rules_->button == "outing_or_front") show(button_, outtrip == 1 || front);
  else if (outtrip != 1) show(button_, front);  // front_at_home
}

// --------------------------------------------------------- the waiting screen

void AdWaiting::bind(Fields& f) {
  screen_ = f.object("screen");
  picture_ = f.object("picture");
  help_ = f.object("help");
  noise_ = f.objects("noise");
  pictures_ = f.sprites("pictures");
  if (picture_ && !picture_->image()) f.error("picture", "needs an image");
  if (pictures_.empty()) f.error("pictures", "needs at least one picture");
  if (noise_.size() != 2) f.error("noise", "needs its two noise pictures");
}

void AdWaiting::showFor(AdOffer* asker) {
  asker_ = asker ? &asker->object() : nullptr;
  picture_->image()->sprite = pictures_[size_t(random().range(0, int(pictures_.size())))];
  show(help_, false);
  screen_->setActive(true);
}

void AdWaiting::WatingAdColse() {
  show(help_, false);
  screen_->setActive(false);
}

void AdWaiting::WatingAdHelp() { show(help_, !help_->activeSelf()); }

void AdWaiting::noise() {
  noiseFrame_ = 1 - noiseFrame_;
  for (size_t i = 0; i < noise_.size(); ++i) show(noise_[i], int(i) == noiseFrame_);
}

void AdWaiting::WaitAdshow() {
  if (store().get(keys::adwait) != 2) return;
  GameObject* o = asker_.get();
  AdOffer* offer = nullptr;
  if (o)
    for (const auto& c : o->controllers())
      if (auto* a = dynamic_cast<AdOffer*>(c.get())) offer = a;
  if (offer) offer->adYN();
  else WatingAdColse();
}

bool AdWaiting::shown() const { return screen_->activeInHierarchy(); }

LL_CONTROLLER(AdOffer, LL_OP(AdOffer, adYN), LL_OP(AdOffer, closeAdYN), LL_OP(AdOffer, adYes),
              LL_OP(AdOffer, touchToastEvt), LL_OP(AdOffer, closeBlackImg), LL_OP(AdOffer, InitializeAds),
              LL_OP(AdOffer, LoadRewardedAd))
LL_CONTROLLER(AdWaiting, LL_OP(AdWaiting, Wating), LL_OP(AdWaiting, WatingAdColse), LL_OP(AdWaiting, WatingAdHelp),
              LL_OP(AdWaiting, noise), LL_OP(AdWaiting, WaitAdshow))

}  // namespace ll
