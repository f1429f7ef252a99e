#pragma once
// Rewarded video ads and the privacy consent, as the game sees them.
//
// An ad network hands out one ad object per load of an ad unit; a room that
// offers two kinds of ads holds two of them. Networks and consent services
// call back on threads of their own: every callback the game receives is
// posted to the GameThreadQueue and runs on the game thread at the start of a
// later frame, never inside the call that asked for it. The store writes a
// callback makes are saved with the rest of that frame.
//
// Providers: ScriptedAds.h (tests and scripts say what the network does) and
// LocalAds.h (the desktop's own sponsor cards and consent dialog). A phone
// build puts its network's provider behind the same interfaces.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ll {

class GameThreadQueue {
 public:
  // Safe from any thread.
  void post(std::function<void()> fn);
  // Runs, on the game thread, what was posted before the call; what those
  // callbacks post waits for the next drain. Returns what failed, in words.
  std::vector<std::string> drain();
  // Forgets what is waiting (a new start of the game).
  void clear();
  bool empty() const;

 private:
  mutable std::mutex m_;
  std::vector<std::function<void()>> waiting_;
};

// Keeps a callback from reaching an owner that has gone: the owner holds the
// Lifeline and hands out guard()ed callbacks; once it is cut (or destroyed)
// they do nothing.
class Lifeline {
 public:
  Lifeline() : token_(std::make_shared<char>()) {}
  Lifeline(const Lifeline&) = delete;
  Lifeline& operator=(const Lifeline&) = delete;
  void cut() { token_ = std::make_shared<char>(); }

  template <class Fn>
  auto guard(Fn fn) const {
    return [alive = std::weak_ptr<char>(token_), fn = std::move(fn)](auto&&... args) {
      if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<char> token_;
};

struct RewardedAdCallbacks {
  std::function<void()> onRewarded;            // the player watched it to the end
  std::function<void()> onClosed;              // the full-screen ad went away
  std::function<void(double value)> onPaid;    // what the view earned (not the game's business)
  std::function<void(const std::string& error)> onFailed;  // could not be shown: no close follows
};

// One loaded ad of one unit. Destroying the object destroys the network's ad;
// a shown ad cannot be shown again (load a new one).
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual const std::string& unit() const = 0;
  virtual bool canShow() const = 0;
  virtual void show(RewardedAdCallbacks callbacks) = 0;
};

// What the mediation partners are told, from the player's consent answer.
struct MediationConsent {
  bool doNotSell = true;  // passed as the text "true" or "false" under "do_not_sell"
  bool gdprConsent = false;
  bool privacyConsent = false;
};

class RewardedAds {
 public:
  // The new ad, or null and an error.
  using LoadDone = std::function<void(std::unique_ptr<RewardedAd> ad, const std::string& error)>;

  virtual ~RewardedAds() = default;
  virtual void initialize(std::function<void()> done) = 0;
  virtual bool initialized() const = 0;
  // A provider that needs the network checks it here and fails the load.
  virtual void load(const std::string& unitId, LoadDone done) = 0;
  virtual void setMediationConsent(const MediationConsent& values) = 0;
};

// Set by the build, not answered by the player.
struct ConsentRequest {
  bool tagUnderAgeOfConsent = false;
};

// What the player answered in the consent form.
struct ConsentAnswer {
  bool consented = false;    // ads may be shown
  bool saleAllowed = false;  // data may be passed on for sale
};

class Consent {
 public:
  // "" or an error, in words.
  using Done = std::function<void(const std::string& error)>;

  virtual ~Consent() = default;
  virtual void update(const ConsentRequest& request, Done done) = 0;
  // Shows the form when the service requires it; `done` when it was
  // dismissed (or at once when it was not required).
  virtual void loadAndShowIfRequired(Done done) = 0;
  virtual void showPrivacyOptions(Done done) = 0;
  virtual bool canRequestAds() const = 0;
  virtual bool privacyOptionsRequired() const = 0;
  virtual ConsentAnswer answer() const = 0;
};

// The partners' values for an answer: nothing is sold unless the player
// allowed it.
inline MediationConsent mediationFor(const ConsentAnswer& a) {
  return MediationConsent{!a.saleAllowed, a.consented, a.consented};
}

}  // namespace ll
