#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/scene/Controller.h"

namespace ll {

// The park's clock: a tick each second that lets a leaf fall on the
// playground now and then (only while the front view is stored as shown),
// fills the bucket with one unit of rain for every minute in the park and
// records the moment as the outing's last ("outLastTime"); the season's
// pictures at the start; the leaf picked up, with its rain, the leaf plant's
// count and the leaf ending.
class ParkTime : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;

  void touchLeaf();
  void updateSec();

  // Where the first leaf of all lies, in pixels of the leaves' layer.
  static constexpr float kFirstLeafX = 74, kFirstLeafY = -261;
  static constexpr int kLeavesForPlant = 100, kLeavesForEnding = 40;

 private:
  Task tick();
  void seasonPictures();
  void placeLeaf();

  int randLeaf_i = 0;
  float lx = 0, ly = 0;  // the leaf's place, in world units of the leaves' layer
  int bas_i = 0, rainBas_i = 0;
  std::string str;

  GameObject *leaf_ = nullptr, *bucket_ = nullptr, *adCover_ = nullptr;
  GameObject *frontBackground_ = nullptr, *backBackground_ = nullptr, *noteEntrance_ = nullptr;
  // By season (spring, summer, autumn, winter): the pictures of each.
  std::vector<std::string> fronts_, backs_, notes_;
};

}  // namespace ll
