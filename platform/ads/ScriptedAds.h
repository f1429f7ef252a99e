#pragma once
// An ad network and a consent service that a test or a headless script
// controls: it says whether an ad is ready, whether the player agrees, and
// where things go wrong. Like a real network, every answer comes through the
// game thread's queue at the next frame. What the game asked is recorded.

#include <string>
#include <vector>

#include "platform/ads/Ads.h"

namespace ll {

class ScriptedAds final : public RewardedAds {
 public:
  enum class Fill { Ready, NotReady, Error };

  explicit ScriptedAds(GameThreadQueue& queue) : queue_(&queue) {}

  void initialize(std::function<void()> done) override;
  bool initialized() const override { return initialized_; }
  void load(const std::string& unitId, LoadDone done) override;
  void setMediationConsent(const MediationConsent& values) override {
    mediation = values;
    ++mediationSets;
  }
  // A new start of the game: a fresh network, the same script.
  void restart();

  // What the network does.
  Fill fill = Fill::Ready;
  bool watchToEnd = true;  // false: the player closes the ad before its reward

  // What the game asked.
  int initializations = 0;
  std::vector<std::string> loads;  // the ad units, in order
  int shows = 0;
  int mediationSets = 0;
  MediationConsent mediation;

 private:
  class Ad;
  GameThreadQueue* queue_;
  bool initialized_ = false;
};

class ScriptedConsent final : public Consent {
 public:
  explicit ScriptedConsent(GameThreadQueue& queue) : queue_(&queue) {}

  void update(const ConsentRequest& request, Done done) override;
  void loadAndShowIfRequired(Done done) override;
  void showPrivacyOptions(Done done) override;
  // Where no form is required (the player's region), ads may be requested.
  bool canRequestAds() const override { return updated_ && (answered_ ? answer_.consented : !formRequired); }
  bool privacyOptionsRequired() const override { return updated_ && privacyRequired; }
  ConsentAnswer answer() const override { return answer_; }
  void restart() {
    updated_ = false;
    updates = formsShown = privacyShown = 0;
  }

  // What the service does and the player answers.
  std::string updateError;   // non-empty: the update fails with it
  std::string formError;     // non-empty: the form fails with it
  bool formRequired = true;  // the form is shown at the first update
  bool privacyRequired = true;
  ConsentAnswer player{true, false};  // what the player answers in a form

  // What the game asked.
  int updates = 0, formsShown = 0, privacyShown = 0;
  ConsentRequest lastRequest;

 private:
  GameThreadQueue* queue_;
  bool updated_ = false, answered_ = false;
  ConsentAnswer answer_;
};

}  // namespace ll
