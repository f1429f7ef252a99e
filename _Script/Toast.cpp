/*
 * Fades a notice by scaling the recorded alpha of its images and texts with one shared opacity.
 * show starts a coroutine that holds and then steps the opacity down; hide cuts it short.
 */
#include "_Script/Toast.h"

#include <algorithm>
#include <functional>

namespace ll {

Toast::Toast(GameObject* notice) : notice_(notice) {
  if (!notice_) return;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    // Keeps pointers into the scene's own colours, so the notice must outlive its use here.
    if (o.image()) parts_.push_back({&o.image()->color, o.image()->color.a});
    if (o.text()) parts_.push_back({&o.text()->color, o.text()->color.a});
    for (const auto& c : o.children()) collect(*c);
  };
  collect(*notice_);
}

void Toast::setOpacity(float k) {
  opacity_ = std::clamp(k, 0.0f, 1.0f);
  if (opacity_ < 1e-4f) opacity_ = 0;  // twenty steps of 0.05 end at 0, not a rounding above it
  for (auto& p : parts_) p.color->a = p.alpha * opacity_;
}

void Toast::show(Controller& owner, double holdSeconds) {
  if (!notice_) return;
  fade_.stop();
  setOpacity(1);
  notice_->setActive(true);
  fade_ = owner.startSequence(fade(holdSeconds));
}

void Toast::hide() {
  fade_.stop();
  if (!notice_) return;
  notice_->setActive(false);
  // Restores the recorded alphas while the notice is hidden.
  setOpacity(1);
}

bool Toast::shown() const { return notice_ && notice_->activeSelf(); }

Task Toast::fade(double holdSeconds) {
  co_await wait(holdSeconds);
  while (opacity_ > 0) {
    setOpacity(opacity_ - kFadePerFrame);
    co_await nextFrame();
  }
  notice_->setActive(false);
  setOpacity(1);
}

}  // namespace ll
