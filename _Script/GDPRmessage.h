#pragma once
// The privacy consent: at the start of each home room it asks the consent
// service for an update, shows its form when the service requires one, and
// starts the ads (through the room's talk offer) once they may be requested.
// The privacy button in the options reopens the privacy options; it can be
// touched exactly when the service says they are required. The answer is
// the service's to keep: the game's store holds none of it.

#include <cstdint>

#include "platform/ads/Ads.h"
#include "platform/scene/Controller.h"

namespace ll {

class GDPRmessage : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;
  void update() override;
  void onDestroy() override;
  void ShowPrivacyOptionsForm();

 private:
  void requestUpdate();
  void formDone(const std::string& error);
  void setPrivacyButton();
  void startAds();

  GameObject* privacy_ = nullptr;
  std::uint64_t scene_ = 0;
  Lifeline lifeline_;
};

}  // namespace ll
