#pragma once
#include <string>
#include <vector>

#include "_Script/CSVReader.h"
#include "_Script/Toast.h"
#include "platform/scene/Controller.h"

namespace ll {

class MainTime;

// The view out of the upper room's window: the sky by day or by night, the
// seasonal window with its view outside (or the plain one), the visitors the
// room's clock sends (the cat on the sill, two balloons and the airplane,
// which pay Rules/home_rewards and count for their achievements) and the
// milk box, refilled after the wait of Rules/waits. Taking the milk pays,
// shows the day's card from Talk/todaymilk, and the tenth delivery plays
// the milk ending through the ending player.
//
// The balloons and the airplane are the clock's own flights (MainTime), seen
// larger: the view follows the clock's positions and a touch resets the
// clock's state as the room's window would.
//
// The milk's doubling ad comes later: its controller ("MilkAds") is offered
// from the full box only in a scene that has it (the offer's yes asks it
// through "MilkAds.ShowRewardedAd"), and its reward takes the milk doubled
// through doubleMilk().
class WindowMiniGame : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;
  void update() override;

  void OpenMiniGame();
  // Also the menu's and the information button's way to close it.
  void CloseMiniGame();
  bool open() const;

  // The seasonal window or the plain one; the view outside by season
  // (0 spring, 1 summer, 2 autumn, 3 winter) or none (4).
  void showSeasonChange();
  void SetWindow(int season);

  // The visitors: balloon 1 or 2, the cat, the airplane.
  void TouchBallon(int balloon);
  void TouchCat();
  void TouchAirplane();

  // The milk box.
  void milk();       // full or empty, as the wait stands
  void toastMilk();  // the box touched: the milk if it is there, else the time left
  void MilkYesNo();  // the full box: the doubling offer where there is one, else the milk
  void MilkYes();
  void MilkNo();
  void MilkAd();
  void GetMilk();
  void CloseMlik();
  bool milkReady() const;
  // The doubling ad's reward: the milk taken at once, paying and telling
  // double. False (and nothing changes) when the box is empty.
  bool doubleMilk();

  static constexpr const char* kAdShow = "MilkAds.ShowRewardedAd";

 private:
  void dayOrNight();
  void showSeason();
  void pay(const char* event, GameObject& at, const char* sound);
  void count(int achievementId);
  void place(GameObject& o, float x);
  Task tickWhileOpen();
  Task followCovers();

  // The room's windows answer a touch unless the talk's balloons lie over them.
  std::vector<GameObject*> touches_, touchesHangOn_, coveredBy_;
  GameObject *view_ = nullptr, *sky_ = nullptr, *frame_ = nullptr, *area_ = nullptr, *outside_ = nullptr;
  GameObject* summerButton_ = nullptr;
  std::vector<GameObject*> nightObjects_;
  std::vector<Sprite> sky_spr, frame_spr, outside_spr;  // sky: night, day; frame: seasonal, plain; outside: by season
  GameObject *cat_ = nullptr, *airplane_ = nullptr;
  std::vector<GameObject*> balloons_;
  float skyScale_ = 1;  // the view's sky in units of the room window's sky
  GameObject *box_ = nullptr, *milkButton_ = nullptr, *offer_ = nullptr, *card_ = nullptr, *doubled_ = nullptr;
  std::vector<Sprite> box_spr;  // empty, full
  GameObject *date_ = nullptr, *name_ = nullptr, *line1_ = nullptr, *line2_ = nullptr;
  std::string text_str;  // the name line's pattern, "{0}" where the milk goes
  std::vector<std::string> Text_cut;  // the card's three texts as shown
  GameObject* toastTime_ = nullptr;
  Toast toast_;
  CsvTable milkTable_;
  bool adOffer_ = false;
  MainTime* clock_ = nullptr;
  SequenceHandle ticking_;
};

}  // namespace ll
