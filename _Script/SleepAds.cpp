/*
 * Forwards open and close calls to the AdOffer found under the bound object, looked up anew at
 * each call; without one, the call does nothing.
 */
#include "_Script/SleepAds.h"

#include "_Script/AdOffer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace ll {

void SleepAds::bind(Fields& f) { offer_ = f.object("offer"); }

AdOffer* SleepAds::offer() const { return offer_ ? offer_->controllerInChildren<AdOffer>() : nullptr; }

void SleepAds::openTimeADS() {
  if (AdOffer* o = offer()) o->adYN();
}

void SleepAds::closeTimeADS() {
  if (AdOffer* o = offer()) o->closeAdYN();
}

LL_CONTROLLER(SleepAds, LL_OP(SleepAds, openTimeADS), LL_OP(SleepAds, closeTimeADS))

}  // namespace ll
