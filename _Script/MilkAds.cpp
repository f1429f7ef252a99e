#include "_Script/MilkAds.h"

#include "_Script/AdOffer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace ll {

void MilkAds::bind(Fields& f) { offer_ = f.object("offer"); }

void MilkAds::ShowRewardedAd() {
  // The window asked already: no window of the offer's own comes first.
  if (AdOffer* o = offer_ ? offer_->controllerInChildren<AdOffer>() : nullptr) o->adYes();
}

LL_CONTROLLER(MilkAds, LL_OP(MilkAds, ShowRewardedAd))

}  // namespace ll
