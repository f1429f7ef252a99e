#pragma once
#include <vector>

#include "platform/scene/Controller.h"

namespace ll {

// What every outing scene does as it opens, beside the place's own
// controllers: the transition curtain goes aside, the place shows its day or
// its night look, the note supplies' spade grant moves as an arrival moves
// it, and an outing that has just left home ("acgocheck") is counted once for
// the outing achievement. The park and the city count it;
// the forest and the seaside are walks within an outing (countsOuting false).
// The places' own controllers leave these to it.
class OutingScene : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;

 private:
  std::vector<GameObject*> day_, night_;
  bool countsOuting_ = false;
};

}  // namespace ll
