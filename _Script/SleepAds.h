#pragma once
// The sleep's way to its rewarded offer: the alarm button of the sleeping
// view opens the upper room's sleep offer (an AdOffer of kind "sleep"),
// whose reward shortens the sleep under way (SleepTime::shortenSleep).

#include "platform/scene/Controller.h"

namespace ll {

class AdOffer;

class SleepAds : public Controller {
 public:
  void bind(Fields& f) override;
  void openTimeADS();
  void closeTimeADS();

 private:
  AdOffer* offer() const;
  GameObject* offer_ = nullptr;
};

}  // namespace ll
