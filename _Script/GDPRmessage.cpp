/*
 * Runs the consent steps as a chain of callbacks: a new scene with a starting offer triggers an
 * update, a successful update leads to the form, and a form without error leads to the ads. An
 * error ends the chain at its step, and the next such scene begins it anew. Each answer also
 * refreshes the privacy button, whether it succeeded or not.
 */
#include "_Script/GDPRmessage.h"

#include <cstdio>

#include "_Script/AdOffer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"

#ifndef LL_CONSENT_UNDER_AGE
#error "LL_CONSENT_UNDER_AGE is a build setting (see _Script/CMakeLists.txt)"
#endif

namespace ll {

namespace {
void say(const std::string& line) { std::fprintf(stderr, "little-loft: consent: %s\n", line.c_str()); }

}  // namespace

void GDPRmessage::bind(Fields& f) {
  privacy_ = f.object("privacy");
  if (privacy_ && !privacy_->button()) f.error("privacy", "needs a button");
}

void GDPRmessage::start() { setPrivacyButton(); }

void GDPRmessage::onDestroy() { lifeline_.cut(); }

void GDPRmessage::update() {
  // Persistent with the interface layer: each scene's start is seen here,
  // and the scenes whose offer starts the ads ask (the home rooms).
  if (game().sceneGeneration() == scene_) return;
  scene_ = game().sceneGeneration();
  if (startingOffer(*this)) requestUpdate();
}

void GDPRmessage::requestUpdate() {
  ConsentRequest request;
  request.tagUnderAgeOfConsent = LL_CONSENT_UNDER_AGE != 0;
  // The callbacks capture this and may answer late, so they go through the lifeline that onDestroy
  // cuts.
  consent().update(request, lifeline_.guard([this](const std::string& error) {
    setPrivacyButton();
    if (!error.empty()) {
      say("the consent information could not be updated: " + error);
      return;
    }
    consent().loadAndShowIfRequired(lifeline_.guard([this](const std::string& e) { formDone(e); }));
  }));
}

void GDPRmessage::formDone(const std::string& error) {
  setPrivacyButton();
  if (!error.empty()) {
    say("the consent form failed: " + error);
    return;
  }
  startAds();
}

void GDPRmessage::startAds() {
  if (!consent().canRequestAds()) return;
  // The offer is looked up again because the scene may have changed while the service was
  // answering.
  if (AdOffer* offer = startingOffer(*this)) offer->InitializeAds();
}

void GDPRmessage::ShowPrivacyOptionsForm() {
  say("Showing privacy options form.");
  consent().showPrivacyOptions(lifeline_.guard([this](const std::string& error) {
    if (!error.empty()) say("Error showing privacy options form with error: " + error);
    setPrivacyButton();
    if (error.empty()) startAds();
  }));
}

void GDPRmessage::setPrivacyButton() {
  if (privacy_ && privacy_->button()) privacy_->button()->interactable = consent().privacyOptionsRequired();
}

LL_CONTROLLER(GDPRmessage, LL_OP(GDPRmessage, ShowPrivacyOptionsForm))

}  // namespace ll
