#pragma once
#include <string>

#include "platform/scene/Controller.h"
#include "platform/store/StoreKey.h"

namespace ll {

class Fields;

// The ticket window of a walk on from an outing place (the bus from the city
// to the seaside): the player's hot rain, the price (halved while the ad's
// shorter wait is on), the wait since the last walk counted down every
// 0.5 s, and the go button usable once it is over. The walk's keys are the
// place's: its last start, its wait in minutes, whether the count runs.
class WalkTicket {
 public:
  struct Keys {
    StringKey lastTime;
    IntKey minutes;
    IntKey counting;
  };
  static constexpr int kPrice = 240, kPriceAd = 120;  // hot rain
  static constexpr int kMinutes = 9, kMinutesAd = 4;

  WalkTicket() = default;
  explicit WalkTicket(Keys keys) : keys_(keys) {}
  // The window's pieces, from the owner's fields named after them.
  void bind(Fields& f);

  bool open() const;
  // Shows the window counting down (the owner's sequence), or closes it with its ad offer.
  void show(Controller& owner);
  void close();
  void showAdOffer(bool on);
  void toggleAdWait();
  void showAdWait();

  int price(const SettingsStore& store) const;
  // Pays for the walk and starts its wait, true; or false with nothing
  // changed when the wait is not over (the "00:00" a window may still show
  // from an earlier wait: the wait itself decides) or the rain is short.
  enum class Buy { Bought, Waiting, Short };
  Buy buy(Controller& owner);

 private:
  Task countdown(Controller& owner);
  void step(Controller& owner);
  bool waitOver(Controller& owner);

  Keys keys_{};
  GameObject *window_ = nullptr, *priceText_ = nullptr, *countText_ = nullptr, *hotRainText_ = nullptr;
  GameObject *goButton_ = nullptr, *adButton_ = nullptr, *adOffer_ = nullptr, *adWait_ = nullptr;
  SequenceHandle countdown_;
};

}  // namespace ll
