#pragma once
// One rewarded offer: its button, its window, its notices and its ad. The
// same component serves every kind (the talk refill, the outing shortcut,
// the double milk, the sleep shortcut) in every place; the place's rules are
// a row of Rules/ad_places (adRules). Each offer holds its own ad object, so
// a room with two offers holds two ads.
//
// The ads are requested only once the consent service allows it, and the ad
// platform is initialised once for the run (InitializeAds, by the home
// rooms' talk offer, marked "initialize", and by the consent step). An offer
// loads its ad a moment after they are ready and again after each show; a
// failed load waits for the next show attempt.

#include <memory>
#include <string>

#include "_Script/Toast.h"
#include "platform/ads/Ads.h"
#include "platform/scene/Controller.h"

namespace ll {

struct AdPlace;
class AdWaiting;

class AdOffer : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // Operations.
  void adYN();        // opens the offer window
  void closeAdYN();   // closes it
  void adYes();       // the window's yes: closes it and asks for the ad
  void touchToastEvt();  // hides the confirmation notice
  void closeBlackImg();  // hides the dark overlay
  void InitializeAds();
  void LoadRewardedAd();

  const std::string& kind() const { return kind_; }
  // Marked to start the ads when its scene starts (the home rooms' talk
  // refill, the park's outing shortcut).
  bool startsAds() const { return initialize_; }
  bool hasAd() const { return ad_ && ad_->canShow(); }
  // A place's own window found no ad: the next one is asked for now.
  void askAgain();

 private:
  bool adsAllowed() const;
  void watch();  // asks for the ad: shows it if one is ready, else the waiting screen
  void notReady();
  void showAd();
  void giveMeReward();  // the talk refill, when the ad closes
  void rewarded();
  void closed();
  Task cooldown();
  void tick();
  void followButtonRule();
  void showOverlay(bool on);
  void hideAll();

  std::string kind_, place_;
  const AdPlace* rules_ = nullptr;
  bool initialize_ = false;
  float loadDelay_ = 1.0f;
  GameObject *button_ = nullptr, *window_ = nullptr, *overlay_ = nullptr,
             *alarm_ = nullptr;  // the sleep view's alarm button, hidden by the sleep shortcut
  Toast maxToast_, doneToast_, notReadyToast_;
  double toastSeconds_ = 3.5;

  std::unique_ptr<RewardedAd> ad_;
  bool loading_ = false, wantLoad_ = true;
  double loadAt_ = -1;
  Lifeline lifeline_;
};

// The offer of that kind in the scene (null when there is none).
AdOffer* adOffer(const Controller& from, std::string_view kind);
// The scene's offer marked to start the ads (null when there is none).
AdOffer* startingOffer(const Controller& from);

// The waiting screen of the place: shown when no ad is ready.
class AdWaiting : public Controller {
 public:
  void bind(Fields& f) override;
  void Wating() { showFor(nullptr); }
  // Shown for an offer: its window comes back through WaitAdshow.
  void showFor(AdOffer* asker);
  void WatingAdColse();
  void WatingAdHelp();
  void noise();
  void WaitAdshow();
  bool shown() const;

 private:
  GameObject *screen_ = nullptr, *picture_ = nullptr, *help_ = nullptr;
  std::vector<GameObject*> noise_;
  std::vector<Sprite> pictures_;
  int noiseFrame_ = 0;
  ObjectRef asker_;
};

}  // namespace ll
