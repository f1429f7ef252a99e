#pragma once
// The desktop's own ad provider and consent service. No network and no
// tracking: an "ad" is one of the game's in-house sponsor cards, played full
// screen with a countdown; its close button comes only once the countdown has
// run, so every closed card is a completed view. The consent form is a dialog
// of the game's own, and the answer is kept in a file of the platform's
// (never in the game's store).
//
// The cards and the dialog are drawn by two views, controllers of the part
// resources/scenes/parts/LocalAds.json (a persistent layer over every scene
// the player is in). Each view makes itself known to its provider when it
// wakes; without one, a show or a form fails with an error, as a network's
// would.

#include <filesystem>
#include <vector>

#include "platform/ads/Ads.h"
#include "platform/scene/Controller.h"
#include "platform/scene/Fields.h"
#include "platform/sequence/Sequence.h"

namespace ll {

class SponsorCard;
class ConsentDialog;

class LocalSponsorAds final : public RewardedAds {
 public:
  explicit LocalSponsorAds(GameThreadQueue& queue) : queue_(&queue) {}
  void initialize(std::function<void()> done) override;
  bool initialized() const override { return initialized_; }
  // Sponsor cards are always at hand once initialised: no network is asked.
  void load(const std::string& unitId, LoadDone done) override;
  void setMediationConsent(const MediationConsent& values) override { mediation_ = values; }

  void attach(SponsorCard* view) { view_ = view; }
  void detach(SponsorCard* view) {
    if (view_ == view) view_ = nullptr;
  }
  SponsorCard* view() const { return view_; }
  GameThreadQueue& queue() const { return *queue_; }

 private:
  class Ad;
  GameThreadQueue* queue_;
  SponsorCard* view_ = nullptr;
  bool initialized_ = false;
  MediationConsent mediation_;
};

class LocalConsent final : public Consent {
 public:
  // `file` holds the answer: "ads=allow" or "ads=refuse", one line.
  LocalConsent(GameThreadQueue& queue, std::filesystem::path file);
  void update(const ConsentRequest& request, Done done) override;
  void loadAndShowIfRequired(Done done) override;
  void showPrivacyOptions(Done done) override;
  bool canRequestAds() const override { return updated_ && answered_ && consented_; }
  // Once asked, the answer can always be changed.
  bool privacyOptionsRequired() const override { return updated_ && answered_; }
  // Nothing is ever sold: there is no one to sell to.
  ConsentAnswer answer() const override { return {answered_ && consented_, false}; }

  void attach(ConsentDialog* view) { view_ = view; }
  void detach(ConsentDialog* view) {
    if (view_ == view) view_ = nullptr;
  }
  const std::filesystem::path& file() const { return file_; }

 private:
  void ask(Done done);
  void read();
  std::string write(bool allow);

  GameThreadQueue* queue_;
  std::filesystem::path file_;
  ConsentDialog* view_ = nullptr;
  bool updated_ = false, answered_ = false, consented_ = false;
  std::string readError_;
};

// The full-screen card: a picture, the seconds left, and the close button
// once they have run out.
class SponsorCard : public Controller {
 public:
  void bind(Fields& f) override;
  void awake() override;
  void onDestroy() override;
  // Plays a card; the callbacks go through the queue.
  bool play(RewardedAdCallbacks callbacks, GameThreadQueue& queue);
  bool playing() const { return playing_; }
  // The close button, and the back key once the countdown has run.
  void closeCard();

 private:
  Task countdown();

  GameObject *card_ = nullptr, *picture_ = nullptr, *seconds_ = nullptr, *close_ = nullptr;
  std::vector<Sprite> cards_, cardsRu_;
  int length_ = 5;
  bool playing_ = false, done_ = false;
  RewardedAdCallbacks callbacks_;
  GameThreadQueue* queue_ = nullptr;
};

// The consent dialog: allow or refuse the sponsor cards.
class ConsentDialog : public Controller {
 public:
  void bind(Fields& f) override;
  void awake() override;
  void onDestroy() override;
  // Shows the dialog; `answered` gets the answer, or nothing when the player
  // backs out of it.
  bool ask(std::function<void(bool allow)> answered, std::function<void()> dismissed);
  void answer(bool allow);
  void dismiss();

 private:
  GameObject* dialog_ = nullptr;
  std::function<void(bool)> answered_;
  std::function<void()> dismissed_;
};

}  // namespace ll
