#pragma once
// Rewarded video ads and the privacy consent, as the game sees them. The
// desktop and the tests have no ad network: the local implementations below
// stand in for it.

#include <functional>
#include <string>

namespace ll {

struct RewardedAdCallbacks {
  std::function<void()> onRewarded;  // the player watched to the end
  std::function<void()> onClosed;
  std::function<void(double value)> onPaid;
  std::function<void(const std::string& error)> onFailed;
};

class RewardedAds {
 public:
  virtual ~RewardedAds() = default;
  virtual void initialize(std::function<void()> done) = 0;
  virtual void load(const std::string& unitId, std::function<void(bool loaded)> done) = 0;
  virtual bool canShow() const = 0;
  virtual void show(RewardedAdCallbacks callbacks) = 0;
  virtual void destroy() = 0;
};

class Consent {
 public:
  virtual ~Consent() = default;
  // Refreshes what the player agreed to; `done` gets "" or an error.
  virtual void update(std::function<void(const std::string& error)> done) = 0;
  virtual void loadAndShowIfRequired(std::function<void(const std::string& error)> done) = 0;
  virtual void showPrivacyOptions(std::function<void(const std::string& error)> done) = 0;
  virtual bool canRequestAds() const = 0;
  virtual bool privacyOptionsRequired() const = 0;
  virtual void setMediationConsent(bool granted) = 0;
};

// Ads that a test (or a script) controls: loads succeed when `fill` is set,
// and a shown ad ends at once, rewarded unless `skip` is set.
class LocalRewardedAds final : public RewardedAds {
 public:
  void initialize(std::function<void()> done) override {
    initialized = true;
    if (done) done();
  }
  void load(const std::string& unitId, std::function<void(bool)> done) override {
    lastUnit = unitId;
    loaded = fill;
    if (done) done(loaded);
  }
  bool canShow() const override { return loaded; }
  void show(RewardedAdCallbacks cb) override {
    ++shown;
    if (!loaded) {
      if (cb.onFailed) cb.onFailed("no ad loaded");
      return;
    }
    loaded = false;
    if (!skip && cb.onRewarded) cb.onRewarded();
    if (cb.onPaid) cb.onPaid(0.0);
    if (cb.onClosed) cb.onClosed();
  }
  void destroy() override { loaded = false; }

  bool fill = true, skip = false, initialized = false, loaded = false;
  int shown = 0;
  std::string lastUnit;
};

class LocalConsent final : public Consent {
 public:
  void update(std::function<void(const std::string&)> done) override {
    if (done) done("");
  }
  void loadAndShowIfRequired(std::function<void(const std::string&)> done) override {
    if (done) done("");
  }
  void showPrivacyOptions(std::function<void(const std::string&)> done) override {
    ++privacyShown;
    if (done) done("");
  }
  bool canRequestAds() const override { return granted; }
  bool privacyOptionsRequired() const override { return required; }
  void setMediationConsent(bool g) override { mediation = g; }

  bool granted = true, required = false, mediation = false;
  int privacyShown = 0;
};

}  // namespace ll
