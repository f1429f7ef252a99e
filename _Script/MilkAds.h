#pragma once
// The milk window's way to its rewarded offer: the window's own doubling
// offer asks for the ad here (ShowRewardedAd), and the upper room's milk
// offer (an AdOffer of kind "milk") takes the milk doubled when it is earned
// (WindowMiniGame::doubleMilk).

#include "platform/scene/Controller.h"

namespace ll {

class AdOffer;

class MilkAds : public Controller {
 public:
  void bind(Fields& f) override;
  void ShowRewardedAd();

 private:
  GameObject* offer_ = nullptr;
};

}  // namespace ll
