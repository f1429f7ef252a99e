#pragma once
#include <string>
#include <vector>

#include "platform/scene/Controller.h"

namespace ll {

// The city's clock: a tick each second that lets a flyer drift into the
// street now and then and, far more rarely, drops a coin (only while the
// front view is stored as shown), and records the moment as the outing's
// last ("outLastTime"); the season's pictures at the start; the flyer picked
// up for rain (with its souvenir), the coin for a diamond.
class CityTime : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;

  void touchPaper();
  void touchCoin();
  void updateSec();

  // Where the first flyer of all lies, in pixels of the street's layer.
  static constexpr float kFirstPaperX = 74, kFirstPaperY = -261;
  // Both lie on one line of the street; only their place along it is drawn.
  static constexpr int kStreetY = -3;
  static constexpr int kPaperChance = 17, kCoinChance = 999;  // one in so many seconds

 private:
  Task tick();
  void seasonPictures();
  void placePaper();
  void placeCoin();

  int randPaper_i = 0, randCoin_i = 0;
  float px = 0, py = 0, cx = 0, cy = 0;  // world units of the street's layer
  std::string str;
  SequenceHandle tick_;

  GameObject *paper_ = nullptr, *coin_ = nullptr, *adCover_ = nullptr;
  GameObject *frontBackground_ = nullptr, *backBackground_ = nullptr;
  // By season (spring, summer, autumn, winter).
  std::vector<std::string> fronts_, backs_;
};

}  // namespace ll
