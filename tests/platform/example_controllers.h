#pragma once
// The worked example of docs/controllers.md: a counter scene driven end to end.
#include "platform/scene/Controller.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll::example {

class ExampleCounter : public Controller {
 public:
  void bind(Fields& f) override {
    countText_ = f.object("countText");
    notice_ = f.object("notice");
    steps_ = f.object("steps");
    label_ = f.getString("label", "");
    hold_ = f.getFloat("holdSeconds", 2.5f);
  }
  void start() override { show(); }

  void plus() {
    store().setInt("count", store().getInt("count") + 1);
    store().save();
    show();
    fade_.stop();  // showing the notice again restarts its fade
    fade_ = startSequence(noticeFade());
    steps_->animator()->play("steps");
  }
  void next() { game().loadSceneAsync("Example2"); }

 private:
  void show() { countText_->text()->setText(label_ + std::to_string(store().getInt("count"))); }
  Task noticeFade() {
    notice_->setActive(true);
    Image& img = *notice_->image();
    img.color.a = 1;
    co_await wait(hold_);
    while (img.color.a > 0) {
      img.color.a -= 0.05f;
      co_await nextFrame();
    }
    notice_->setActive(false);
  }

  GameObject *countText_ = nullptr, *notice_ = nullptr, *steps_ = nullptr;
  std::string label_;
  float hold_ = 2.5f;
  SequenceHandle fade_;
};

// Persistent: one instance for the whole run, counting its starts.
class ExampleKeeper : public Controller {
 public:
  void start() override { store().setInt("keeperStarts", store().getInt("keeperStarts") + 1); }
  void home() { game().loadSceneAsync("Example"); }
};

}  // namespace ll::example
