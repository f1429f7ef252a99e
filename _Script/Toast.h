#pragma once
// A notice shown at full opacity, held, then faded by 0.05 of opacity a
// frame and hidden when nothing is left of it: every toast and every
// "...FadeOut" of the game. Showing it again stops the fade under way first,
// so two quick shows never fight over one notice.
//
//   Toast toast_;                            // a member of the controller
//   toast_ = Toast(f.object("toast"));       // in bind
//   toast_.show(*this);                      // 2.5 s, then the fade
//   toast_.show(*this, 3.5);                 // the ad notices hold longer

#include <vector>

#include "platform/scene/Controller.h"

namespace ll {

class Toast {
 public:
  static constexpr double kHoldSeconds = 2.5;
  static constexpr float kFadePerFrame = 0.05f;

  Toast() = default;
  // Fades the notice's image and every image and text beneath it, each from
  // the opacity the scene gave it.
  explicit Toast(GameObject* notice);

  // Runs on `owner`'s sequences, so the fade ends with its controller.
  void show(Controller& owner, double holdSeconds = kHoldSeconds);
  // Stops the fade and hides the notice at once.
  void hide();
  bool shown() const;
  GameObject* object() const { return notice_; }

 private:
  Task fade(double holdSeconds);
  void setOpacity(float k);

  struct Part {
    Color* color;
    float alpha;
  };
  GameObject* notice_ = nullptr;
  std::vector<Part> parts_;
  float opacity_ = 0;
  SequenceHandle fade_;
};

}  // namespace ll
