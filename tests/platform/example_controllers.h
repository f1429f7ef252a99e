#pragma once
// The worked example of docs/controllers.md: a counter scene driven end to end.
#include "platform/scene/Controller.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/resources/Resources.h"
#include "platform/store/SettingsStore.h"

#include <stdexcept>
#include <string>
#include <vector>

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

namespace ll::example {

// A list of table rows built at run time, two panels and a back-key handler
// standing for a room's quit dialogue.
class ListDemo : public Controller {
 public:
  void bind(Fields& f) override {
    rows_ = f.object("rows");
    picked_ = f.object("picked");
    quit_ = f.object("quit");
    panelA_ = f.object("panelA");
    panelB_ = f.object("panelB");
    table_ = f.getString("table", "");
  }
  void start() override;
  void update() override {
    if (input().backDown) quit_->setActive(true);
  }
  void pick(int row) {
    picks.push_back(row);
    picked_->text()->setText(names[size_t(row)]);
  }
  void open(const std::string& which) { (which == "A" ? panelA_ : panelB_)->setActive(true); }
  void close(const std::string& which) {
    closes.push_back(which);
    (which == "A" ? panelA_ : panelB_)->setActive(false);
  }

  std::vector<std::string> names, closes;
  std::vector<int> picks;

 private:
  GameObject *rows_ = nullptr, *picked_ = nullptr, *quit_ = nullptr, *panelA_ = nullptr, *panelB_ = nullptr;
  std::string table_;
};

// Counts its own taps and shows them under its own label.
class DemoCounter : public Controller {
 public:
  void bind(Fields& f) override {
    text_ = f.object("text");
    label_ = f.getString("label", "");
  }
  void start() override { show(); }
  void plus() {
    ++count_;
    show();
  }

 private:
  void show() { text_->text()->setText(label_ + std::to_string(count_)); }
  GameObject* text_ = nullptr;
  std::string label_;
  int count_ = 0;
};

// Throws from an operation: the game must go on without it.
class Thrower : public Controller {
 public:
  void boom() { throw std::runtime_error("boom"); }
  void loadNow() { game().loadScene("Example2"); }
  void twoLoads() {
    first = game().loadSceneAsync("Example2");
    second = game().loadSceneAsync("Example");
  }
  AsyncLoad first, second;
};

}  // namespace ll::example
