/*
 * Answers ad and consent requests from fields a script sets beforehand. Each request settles its
 * outcome at once and posts only the callback, with copied values, to the shared queue, so
 * changing a field later does not alter an answer already waiting. An ad comes only after
 * initialize, and the consent form only after an update without error.
 */
#include "platform/ads/ScriptedAds.h"

namespace ll {

// Keeps a plain pointer to its ScriptedAds for the queue and counters, so that object must outlive
// it.
class ScriptedAds::Ad final : public RewardedAd {
 public:
  Ad(ScriptedAds& owner, std::string unit) : owner_(&owner), unit_(std::move(unit)) {}
  const std::string& unit() const override { return unit_; }
  bool canShow() const override { return !used_; }
  void show(RewardedAdCallbacks cb) override {
    ++owner_->shows;
    if (used_) {
      owner_->queue_->post([cb] {
        if (cb.onFailed) cb.onFailed("this ad was already shown");
      });
      return;
    }
    // Set before the callbacks run, so a second show in the same frame fails instead of rewarding
    // twice.
    used_ = true;
    const bool rewarded = owner_->watchToEnd;
    owner_->queue_->post([cb, rewarded] {
      if (rewarded && cb.onRewarded) cb.onRewarded();
      if (cb.onPaid) cb.onPaid(0.0);
      if (cb.onClosed) cb.onClosed();
    });
  }

 private:
  ScriptedAds* owner_;
  std::string unit_;
  bool used_ = false;
};

void ScriptedAds::initialize(std::function<void()> done) {
  ++initializations;
  initialized_ = true;
  queue_->post([done] {
    if (done) done();
  });
}

void ScriptedAds::load(const std::string& unitId, LoadDone done) {
  loads.push_back(unitId);
  std::unique_ptr<RewardedAd> ad;
  std::string error;
  if (!initialized_) error = "the ads are not initialised";
  else if (fill == Fill::Ready) ad = std::make_unique<Ad>(*this, unitId);
  else if (fill == Fill::NotReady) error = "no fill";
  else error = "network error";
  // The queue holds copies: the ad travels in a shared box.
  auto box = std::make_shared<std::unique_ptr<RewardedAd>>(std::move(ad));
  queue_->post([done, box, error] {
    if (done) done(std::move(*box), error);
  });
}

void ScriptedAds::restart() {
  initialized_ = false;
  initializations = 0;
  shows = 0;
  mediationSets = 0;
  loads.clear();
}

void ScriptedConsent::update(const ConsentRequest& request, Done done) {
  ++updates;
  lastRequest = request;
  const std::string error = updateError;
  if (error.empty()) updated_ = true;
  queue_->post([done, error] {
    if (done) done(error);
  });
}

void ScriptedConsent::loadAndShowIfRequired(Done done) {
  std::string error;
  if (!updated_) error = "the consent information was not updated";
  else if (formRequired && !answered_) {
    // Failed forms count too, and leave answered_ false, so the next call shows the form again.
    ++formsShown;
    error = formError;
    if (error.empty()) {
      answer_ = player;
      answered_ = true;
    }
  }
  queue_->post([done, error] {
    if (done) done(error);
  });
}

void ScriptedConsent::showPrivacyOptions(Done done) {
  ++privacyShown;
  std::string error = formError;
  // Needs no earlier update, and replaces an answer already given.
  if (error.empty()) {
    answer_ = player;
    answered_ = true;
  }
  queue_->post([done, error] {
    if (done) done(error);
  });
}

}  // namespace ll
