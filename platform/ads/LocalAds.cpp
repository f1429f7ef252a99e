/*
 * Plays in-house cards as rewarded ads and asks for consent with a dialog, reporting to callers
 * through the game thread queue. A loaded ad borrows whichever card view is attached when it is
 * shown; the view's countdown posts the reward and only then lets the card be closed. On the
 * consent side, update() must have read the answer file before ads are allowed or a required form
 * is shown. A choice made in the dialog goes to that file first and into memory after.
 */
#include "platform/ads/LocalAds.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"

namespace ll {

namespace {
void say(const std::string& line) { std::fprintf(stderr, "little-loft: %s\n", line.c_str()); }
}  // namespace

// ------------------------------------------------------------ sponsor cards

class LocalSponsorAds::Ad final : public RewardedAd {
 public:
  // The ad keeps a plain pointer to its provider, so the provider must outlive every ad it hands
  // out.
  Ad(LocalSponsorAds& owner, std::string unit) : owner_(&owner), unit_(std::move(unit)) {}
  const std::string& unit() const override { return unit_; }
  bool canShow() const override { return !used_ && owner_->view() && !owner_->view()->playing(); }
  void show(RewardedAdCallbacks cb) override {
    SponsorCard* view = owner_->view();
    // The callbacks are passed as a copy, so that they are still here to report the failure when
    // the view turns the card down.
    if (used_ || !view || !view->play(cb, owner_->queue())) {
      owner_->queue().post([cb] {
        if (cb.onFailed) cb.onFailed("no sponsor card can be shown now");
      });
      return;
    }
    // Set only once the view has accepted the card: an ad refused because another card was playing
    // can be shown later.
    used_ = true;
  }

 private:
  LocalSponsorAds* owner_;
  std::string unit_;
  bool used_ = false;
};

void LocalSponsorAds::initialize(std::function<void()> done) {
  initialized_ = true;
  queue_->post([done] {
    if (done) done();
  });
}

void LocalSponsorAds::load(const std::string& unitId, LoadDone done) {
  // std::function needs a copyable callable and a unique_ptr is move-only, so a shared box carries
  // the ad. If the queue is cleared first, the ad is destroyed with the box.
  auto box = std::make_shared<std::unique_ptr<RewardedAd>>();
  std::string error;
  if (initialized_) *box = std::make_unique<Ad>(*this, unitId);
  else error = "the ads are not initialised";
  queue_->post([done, box, error] {
    if (done) done(std::move(*box), error);
  });
}

void SponsorCard::bind(Fields& f) {
  card_ = f.object("card");
  picture_ = f.object("picture");
  seconds_ = f.object("seconds");
  close_ = f.object("close");
  cards_ = f.sprites("cards");
  cardsRu_ = f.sprites("cards_ru");
  length_ = f.getInt("seconds_shown", 5);
  if (seconds_ && !seconds_->text()) f.error("seconds", "needs a text");
  if (picture_ && !picture_->image()) f.error("picture", "needs an image");
  if (cards_.empty() || cards_.size() != cardsRu_.size()) f.error("cards", "needs as many cards in each language");
  if (length_ < 1) f.error("seconds_shown", "must be at least 1");
}

void SponsorCard::awake() {
  if (auto* p = dynamic_cast<LocalSponsorAds*>(&ads())) p->attach(this);
}

void SponsorCard::onDestroy() {
  if (auto* p = dynamic_cast<LocalSponsorAds*>(&ads())) p->detach(this);
  // A card cut short by the end of the game still tells its owner it went.
  if (playing_ && queue_ && callbacks_.onClosed) queue_->post(callbacks_.onClosed);
}

bool SponsorCard::play(RewardedAdCallbacks callbacks, GameThreadQueue& queue) {
  if (playing_) return false;
  callbacks_ = std::move(callbacks);
  queue_ = &queue;
  playing_ = true;
  done_ = false;
  const auto& set = russian() ? cardsRu_ : cards_;
  picture_->image()->sprite = set[size_t(random().range(0, int(set.size())))];
  close_->setActive(false);
  seconds_->setActive(true);
  card_->setActive(true);
  startSequence(countdown());
  return true;
}

Task SponsorCard::countdown() {
  // With a length of 5 the text shows 5, 4, 3, 2, 1 for a second each, and the close button
  // appears after the fifth wait.
  for (int left = length_; left > 0; --left) {
    seconds_->text()->setText(std::to_string(left));
    co_await wait(1.0);
  }
  done_ = true;
  seconds_->setActive(false);
  close_->setActive(true);
  // Posted before closeCard() can get past its done_ check, so the reward reaches the owner ahead
  // of the close.
  if (callbacks_.onRewarded) queue_->post(callbacks_.onRewarded);
  if (callbacks_.onPaid) queue_->post([paid = callbacks_.onPaid] { paid(0.0); });
}

void SponsorCard::closeCard() {
  // Before the countdown has run the card cannot be closed, by the back key either.
  if (!playing_ || !done_) return;
  playing_ = false;
  card_->setActive(false);
  if (callbacks_.onClosed) queue_->post(callbacks_.onClosed);
  // The queue holds its own copy of onClosed, so clearing these only releases what the callbacks
  // captured.
  callbacks_ = {};
}

// ------------------------------------------------------------------ consent

LocalConsent::LocalConsent(GameThreadQueue& queue, std::filesystem::path file)
    : queue_(&queue), file_(std::move(file)) {}

void LocalConsent::read() {
  // Forgotten before reading, so a failed read cannot leave an earlier answer standing. A missing
  // file is no error, just no answer yet; an empty one is an error, because getline fails.
  answered_ = consented_ = false;
  readError_.clear();
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  std::ifstream in(file_);
  std::string line;
  if (!in || !std::getline(in, line)) {
    readError_ = "cannot read " + file_.string();
    return;
  }
  if (line == "ads=allow" || line == "ads=refuse") {
    answered_ = true;
    consented_ = line == "ads=allow";
  }
  // Anything else is no answer: the player is asked again.
}

std::string LocalConsent::write(bool allow) {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  // Written beside the real file and renamed over it, so a failed write leaves the previous answer
  // whole.
  const auto tmp = file_.string() + ".new";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << (allow ? "ads=allow" : "ads=refuse") << "\n";
    // Pushes the buffered text out now, so that a full disk shows in the stream's state before the
    // rename.
    out.flush();
    if (!out) return "cannot write " + tmp;
  }
  std::filesystem::rename(tmp, file_, ec);
  if (ec) return "cannot keep the consent answer in " + file_.string() + ": " + ec.message();
  return "";
}

void LocalConsent::update(const ConsentRequest& request, Done done) {
  read();
  // Sponsor cards are never chosen for the player, so the under-age tag
  // changes nothing here; a network's consent service passes it on.
  (void)request;
  // After a failed read canRequestAds() is false and loadAndShowIfRequired() reports an error
  // instead of asking.
  updated_ = readError_.empty();
  const std::string error = readError_;
  queue_->post([done, error] {
    if (done) done(error);
  });
}

void LocalConsent::ask(Done done) {
  auto posted = [this, done](const std::string& error) {
    queue_->post([done, error] {
      if (done) done(error);
    });
  };
  if (!view_) {
    posted("the consent dialog is not there");
    return;
  }
  // One of three paths reports to done: an answer, a dismissal, or a refusal because the dialog is
  // open. In the last case the callbacks of the earlier ask stay in place.
  const bool shown = view_->ask(
      [this, posted](bool allow) {
        const std::string error = write(allow);
        // Memory follows the file: when the write fails, the earlier answer still counts and the
        // caller gets the error.
        if (error.empty()) {
          answered_ = true;
          consented_ = allow;
        }
        posted(error);
      },
      [posted] { posted(""); });
  if (!shown) posted("the consent dialog is already open");
}

void LocalConsent::loadAndShowIfRequired(Done done) {
  if (!updated_) {
    queue_->post([done] {
      if (done) done("the consent information was not updated");
    });
    return;
  }
  if (answered_) {
    queue_->post([done] {
      if (done) done("");
    });
    return;
  }
  ask(std::move(done));
}

void LocalConsent::showPrivacyOptions(Done done) { ask(std::move(done)); }

void ConsentDialog::bind(Fields& f) { dialog_ = f.object("dialog"); }

void ConsentDialog::awake() {
  if (auto* p = dynamic_cast<LocalConsent*>(&consent())) p->attach(this);
}

void ConsentDialog::onDestroy() {
  if (auto* p = dynamic_cast<LocalConsent*>(&consent())) p->detach(this);
}

bool ConsentDialog::ask(std::function<void(bool)> answered, std::function<void()> dismissed) {
  if (dialog_->activeSelf()) return false;
  answered_ = std::move(answered);
  dismissed_ = std::move(dismissed);
  dialog_->setActive(true);
  return true;
}

void ConsentDialog::answer(bool allow) {
  if (!dialog_->activeSelf()) return;
  dialog_->setActive(false);
  // Taken out and cleared before the call, with the dialog already hidden, so the callback may
  // call ask() again without its new callbacks being wiped.
  auto fn = std::move(answered_);
  answered_ = {};
  dismissed_ = {};
  if (fn) fn(allow);
  say(std::string("consent: sponsor cards ") + (allow ? "allowed" : "refused"));
}

void ConsentDialog::dismiss() {
  if (!dialog_->activeSelf()) return;
  dialog_->setActive(false);
  // Same order as in answer(): hide, take, clear, then call.
  auto fn = std::move(dismissed_);
  answered_ = {};
  dismissed_ = {};
  if (fn) fn();
}

LL_CONTROLLER(SponsorCard, LL_OP(SponsorCard, closeCard))
LL_CONTROLLER(ConsentDialog, LL_OP(ConsentDialog, answer), LL_OP(ConsentDialog, dismiss))

}  // namespace ll
