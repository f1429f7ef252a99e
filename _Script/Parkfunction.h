#pragma once
#include <string>
#include <vector>

#include "_Script/CommonDate.h"

namespace ll {

class OutingToast;

// The park: what its arrival sets up beside the outing's own (OutingScene:
// the outing counted, the spade grant, day or night): the help of the first
// visit and the park's ending, the visitors of the market (a seller drawn on
// each arrival back from the forest, or one waited for under the parasol for
// clovers), the walk on into
// the forest with its price and wait, the bucket that fills with rain while
// the player stays, the leaf plant and the treasure.
//
// Its tick (falling leaves, the bucket, the season's pictures) is ParkTime.
class Parkfunction : public CommonDate {
 public:
  void bind(Fields& f) override;
  void awake() override;
  void start() override;

  // The parasol: a visitor waited for, 4 clovers.
  void ParaWait();
  void ParaWaitY();
  void ParaWaitN();
  // The help of the first visit: the next page, or closed after the last.
  void CloseHelpP();
  void hideHelp();
  // The forest.
  void GoMountainWindow();
  void GoMountian();
  void OpenMountainAD();
  void CloseMountainAD();
  // The offer's video: a shorter wait and a lower price for the next walk, or
  // the notice that none is ready.
  void watchMountainAd();
  void ADWindowYN();
  void WaitShow();
  // The bucket, the leaf plant, the treasure.
  void getBas();
  void leafPlant();
  void CloseLeaf();
  void OpenTra5();
  // Before the way on to the forest or home: the cover, and the large pictures let go.
  void MemoryDestroy();

  static constexpr int kWaitPrice = 4;  // clovers
  static constexpr int kForestPrice = 240, kForestPriceAd = 120;  // hot rain
  static constexpr int kForestAdMinutes = 4;

 private:
  void endg();
  void showHelpPage(int page);
  void dayOrNight();
  void drawVisitor();
  void showSeller(int draw);
  void showNightVisitor(int draw);
  void hideVisitors();
  int forestPrice() const;
  // One step of the forest window's countdown; and its loop, every 0.5 s.
  void outTimeStep();
  Task outTime();
  // The forest's wait as it stands now, shown (the go button with it).
  bool forestWaitOver();
  OutingToast* toasts();

  int eventRand_i = 0;
  bool night_ = false;  // as the arrival found the hour
  int help = 0;
  std::string str;  // the save code

  GameObject *leafPlant_ = nullptr, *leafWindow_ = nullptr, *treasure_ = nullptr;
  GameObject *help_ = nullptr, *helpPage_ = nullptr;
  std::vector<std::string> helpPages_;
  std::vector<GameObject*> nightVisitors_;
  GameObject *visitorSpot_ = nullptr, *petSeller_ = nullptr, *paintSeller_ = nullptr;
  GameObject *waitSpot_ = nullptr, *waitWindow_ = nullptr;
  GameObject *forestWindow_ = nullptr, *priceText_ = nullptr, *countText_ = nullptr, *hotRainText_ = nullptr;
  GameObject *goButton_ = nullptr, *adButton_ = nullptr, *adOffer_ = nullptr, *adWait_ = nullptr;
  GameObject *bucket_ = nullptr, *cover_ = nullptr;
  std::vector<GameObject*> largePictures_;  // the two backgrounds and the note-store entrance
  SequenceHandle countdown_;
};

}  // namespace ll
