#pragma once
#include "_Script/WalkGame.h"

namespace ll {

// The walk along the seaside: bottles washed up with letters in them, shells
// searched for 200 cold rain (the tenth search of all plays the seaside's
// ending), boxes with diamonds, the seaside's colour or seaweed; back to the
// city at its end.
class SeaFunction : public WalkGame {
 public:
  SeaFunction();
  void bind(Fields& f) override;
  // The bottle's letter, opened and closed.
  void ActSingText();

  static constexpr int kSearchesForEnding = 10;

 private:
  void afterFeed() override;
};

}  // namespace ll
