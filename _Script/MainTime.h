#pragma once
#include <string>
#include <vector>

#include "platform/scene/Controller.h"

namespace ll {

// The upper room's clock: the season from the local month, a tick each
// second (the ad cover, the currency limits, the cat's countdown, the
// airplane, the balloons, the delivery countdown, the falling flake, the
// spider of the back view, the star while he sleeps) and the rain at the
// windows. The events' touches belong to the room and the window, which reset
// the state below; positions are in units of the layer each event is drawn
// in, so they move it with clockpiece::place (HomeClock.h).
class MainTime : public Controller {
 public:
  void bind(Fields& f) override;
  void awake() override;
  void start() override;
  void touchSnow();
  // Shows the time left until the next delivery, and ends the wait once the hour is full.
  void deliveryCountdown();

  // Flake.
  int snow_i = 0;  // 1 while a flake falls; otherwise the last draw
  bool bg = false;  // the fall is running
  float snowX_f = 0, snowY_f = -15.4f;
  int snowImg_i = 0;
  // Rain at the windows.
  int ran = 0;
  // Balloons (1 while flying) and the airplane (4 while flying), in units of
  // the window's sky, whose origin is the middle of the pane.
  int randball1_i = 0, randball2_i = 0;
  float moveX1 = 15.4f, moveX2 = -15.4f, moveY = 0, moveY2 = 0;
  int plane_i = 0;
  float pMoveX = 35.4f;
  int endBMove_i = 0;
  // "windowcatrand" and "windowairplane" as the tick last read them.
  int cat_i = 0, airplane_i = 0;
  // Spider (back view) and star (while asleep), in room units.
  int randSpider_i = 0;
  float spiX = -18;
  int randStar_i = 0;
  float starX = -18, starY = 0;
  std::string str;  // the save code

  GameObject* snow_obj = nullptr;
  GameObject* ball1_obj = nullptr;
  GameObject* ball2_obj = nullptr;
  GameObject* plane_obj = nullptr;
  GameObject* cat_obj = nullptr;
  GameObject* spider_obj = nullptr;
  GameObject* star_obj = nullptr;
  GameObject* beadalTime_txt = nullptr;
  GameObject* blackAd_obj = nullptr;

 private:
  void seasoncheck();
  Task updateSec();
  Task rainani();
  void tick();
  Task goAirplane();
  Task goBalloon(int& flying, float& x, float dir, float endX, float y, GameObject& balloon);
  Task fallSnow();
  void showRain();
  void parkSnow();
  const std::vector<Sprite>& seasonFrames() const;

  std::vector<Sprite> snow_spr, snow_spr2, snow_spr3, snow_spr4;
  std::vector<GameObject*> rainAni_obj;
  std::vector<Sprite> rainAni_spr;  // three frames for each rain object, in its order
  GameObject* windowSky_obj = nullptr;  // the sky behind the window: the flights are built on it
  GameObject* backWall_obj = nullptr;   // the back view's wall: the spider hangs there
  GameObject* snowStart_obj = nullptr;
  GameObject* snowEnd_obj = nullptr;
  // Markers of the window's sky: balloon 1 flies from the start to the end,
  // balloon 2 back; the airplane from the balloons' end to its own end.
  float ballStartX = 0, ballEndX = 0, planeEndX = 0, planeY = 0;
  SequenceHandle ball1Flight_, ball2Flight_, planeFlight_, snowFall_;
};

}  // namespace ll
