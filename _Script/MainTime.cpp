/*
 * Animates the view at the window and behind the room: cat, plane, balloons, snow, spider, night
 * star and rain, along with the delivery countdown. awake builds and parks the pieces, then start
 * launches two endless sequences, a tick each second and a faster one for the rain's frames. The
 * tick draws random numbers, and a hit raises a flag that starts a flight or a falling flake. That
 * sequence runs while its flag holds and clears it at the end, so later ticks can draw again. The
 * cat, the plane and the season also go through keys in the store.
 */
#include "_Script/MainTime.h"

#include <stdexcept>

#include "_Script/GameRules.h"
#include "_Script/GetFadeout.h"
#include "_Script/HomeClock.h"
#include "_Script/Keys.h"
#include "_Script/SaveData.h"
#include "platform/random/Random.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

namespace ll {

namespace {
constexpr float kSpiderY = 4.7f;
constexpr float kOffBelow = -15.4f;
}  // namespace

void MainTime::bind(Fields& f) {
  snow_obj = f.object("snow_obj");
  snowStart_obj = f.object("snowStart_obj");
  snowEnd_obj = f.object("snowEnd_obj");
  star_obj = f.object("star_obj");
  beadalTime_txt = f.object("beadalTime_txt");
  blackAd_obj = f.object("blackAd_obj");
  windowSky_obj = f.object("windowSky_obj");
  backWall_obj = f.object("backWall_obj");
  const char* sets[] = {"snow_spr", "snow_spr2", "snow_spr3", "snow_spr4"};
  std::vector<Sprite>* lists[] = {&snow_spr, &snow_spr2, &snow_spr3, &snow_spr4};
  for (int i = 0; i < 4; ++i) {
    *lists[i] = f.sprites(sets[i]);
    // fallSnow turns the frames modulo 8, so a shorter list would be indexed past its end.
    if (lists[i]->size() != 8) f.error(sets[i], "needs the 8 frames of a falling flake");
  }
  rainAni_obj = f.objects("rainAni_obj");
  rainAni_spr = f.sprites("rainAni_spr");
  // Rain object i uses the frames from 3 * i to 3 * i + 2, so object 2 owns frames 6 to 8.
  if (rainAni_spr.size() != 3 * rainAni_obj.size()) f.error("rainAni_spr", "needs three frames for each rain object");
  for (auto* o : rainAni_obj)
    if (o && !o->image()) f.error("rainAni_obj", "needs images");
  for (auto [o, name] : {std::pair{snow_obj, "snow_obj"}, {star_obj, "star_obj"}})
    if (o && !o->image()) f.error(name, "needs an image");
  if (beadalTime_txt && !beadalTime_txt->text()) f.error("beadalTime_txt", "needs a text");
}

void MainTime::awake() {
  // The flights and the cat are seen through the window, so they are built
  // on its sky, under the rain and the frame; the spider belongs to the back
  // view and hangs in it.
  GameObject& sky = clockpiece::build(*this, "parts/UpperClockSky", *windowSky_obj, "ClockSky");
  ball1_obj = &clockpiece::child(sky, "Sky/Flights/Balloon1");
  ball2_obj = &clockpiece::child(sky, "Sky/Flights/Balloon2");
  plane_obj = &clockpiece::child(sky, "Sky/Flights/Airplane");
  cat_obj = &clockpiece::child(sky, "Cat");
  // The markers are placed in pixels inside the part, while the flights step in world units, so
  // their positions are converted once here.
  ballStartX = camera::pixelsToWorld(clockpiece::child(sky, "Sky/Flights/BallStart", false).localPosition()).x;
  ballEndX = camera::pixelsToWorld(clockpiece::child(sky, "Sky/Flights/BallEnd", false).localPosition()).x;
  planeEndX = camera::pixelsToWorld(clockpiece::child(sky, "Sky/Flights/PlaneEnd", false).localPosition()).x;
  // The heights come from where the part puts the pieces, so they must be read before the place
  // calls below move them.
  moveY = camera::pixelsToWorld(ball1_obj->localPosition()).y;
  moveY2 = camera::pixelsToWorld(ball2_obj->localPosition()).y;
  planeY = camera::pixelsToWorld(plane_obj->localPosition()).y;
  spider_obj = &clockpiece::build(*this, "parts/UpperClockSpider", *backWall_obj, "Spider");
  if (!spider_obj->image()) throw std::runtime_error("the spider needs an image");

  clockpiece::place(*ball1_obj, moveX1, moveY);
  clockpiece::place(*ball2_obj, moveX2, moveY2);
  clockpiece::place(*plane_obj, pMoveX, planeY);
  spider_obj->setActive(false);
  star_obj->setActive(false);
  cat_obj->setActive(false);
  parkSnow();
}

void MainTime::start() {
  // Comes first because everything after it reads or writes the store.
  ensureSaveInitialised(store(), random());
  seasoncheck();
  str = store().get(keys::code);
  startSequence(updateSec());  // its first pass runs at once
  // rainani waits before its first change, so the first frames are set here.
  showRain();
  startSequence(rainani());
}

// December to February match no range and keep 40; July gives 20. The flake also gets the first
// frame of its season, which has to follow the stored code, as seasonFrames reads it.
void MainTime::seasoncheck() {
  const int month = clock().localNow().month;
  int code = 40;
  if (month >= 3 && month <= 5) code = 10;
  else if (month >= 6 && month <= 8) code = 20;
  else if (month >= 9 && month <= 11) code = 30;
  store().set(keys::seasonCODE, code);
  snow_obj->image()->sprite = seasonFrames()[0];
}

const std::vector<Sprite>& MainTime::seasonFrames() const {
  switch (store().get(keys::seasonCODE)) {
    case 10: return snow_spr;
    case 20: return snow_spr2;
    case 30: return snow_spr3;
    // Stands for 40 and for any unexpected code, so a list is always returned.
    default: return snow_spr4;
  }
}

Task MainTime::updateSec() {
  for (;;) {
    tick();
    co_await wait(1.0);
  }
}

void MainTime::tick() {
  if (store().get(keys::blad) == 1) {
    blackAd_obj->setActive(false);
    store().set(keys::blad, 0);
  }
  for (const char* c : {currency::kColdRain, currency::kHotRain, currency::kHeart})
    currency::limit(rules(*this), store(), c);

  // The window lets the cat out when it finds 10 or less; until then it
  // waits outside the pane.
  cat_i = store().get(keys::windowcatrand);
  int cat = cat_i;
  // 999 is left alone and keeps the cat in view. A number from 1 to 10 counts down once a tick,
  // and anything else is drawn anew. A draw of 5 shows the cat for six ticks, at 5, 4, 3, 2, 1 and
  // 0.
  if (cat != 999) cat = (cat >= 1 && cat <= 10) ? cat - 1 : random().range(0, 245);
  store().set(keys::windowcatrand, cat);
  cat_obj->setActive(cat == 999 || (cat >= 0 && cat <= 10));

  airplane_i = store().get(keys::windowairplane);
  // The stored 999 asks for a plane. Each tick then draws until plane_i is 4, and the tick after
  // that starts the flight and clears the request.
  if (airplane_i == 999) {
    if (plane_i == 4) {
      // A flight already under way keeps going: a second one would double its speed.
      if (!planeFlight_.running()) planeFlight_ = startSequence(goAirplane());
      store().set(keys::windowairplane, 0);
    } else {
      plane_i = random().range(0, 450);
    }
  }

  // The hit and the start fall in different ticks: the hit sets the balloon at its edge, the next
  // tick starts it. goBalloon gets the flag and the position by reference, so it clears this very
  // flag on arrival.
  if (randball1_i == 1) {
    if (!ball1Flight_.running())
      ball1Flight_ = startSequence(goBalloon(randball1_i, moveX1, 1, ballEndX, moveY, *ball1_obj));
  } else if ((randball1_i = random().range(0, 80)) == 1) {
    moveX1 = ballStartX;
    clockpiece::place(*ball1_obj, moveX1, moveY);
  }
  if (randball2_i == 1) {
    if (!ball2Flight_.running())
      ball2Flight_ = startSequence(goBalloon(randball2_i, moveX2, -1, ballStartX, moveY2, *ball2_obj));
  } else if ((randball2_i = random().range(0, 80)) == 1) {
    moveX2 = ballEndX;
    clockpiece::place(*ball2_obj, moveX2, moveY2);
  }

  deliveryCountdown();

  if (snow_i == 1) {
    // bg tells that the fall has started, so the ticks during it do not start a second one on the
    // same flake.
    if (!bg) {
      bg = true;
      snowFall_ = startSequence(fallSnow());
    }
  } else {
    snow_i = random().range(0, 35);
    // The column is drawn with each try, and the one drawn along with the hit is kept for the
    // whole fall.
    snowX_f = float(random().range(-2, 3));
    if (snow_i == 1) {
      snowY_f = camera::pixelsToWorld(snowStart_obj->pixelPosition()).y;
      clockpiece::place(*snow_obj, snowX_f, snowY_f);
      snow_obj->setActive(true);
    }
  }

  if (store().get(keys::front) == 2) {
    // After a hit no new number is drawn here, so the spider keeps the spiX of that draw and is
    // put back there at each tick.
    if (randSpider_i == 1) {
      clockpiece::place(*spider_obj, spiX, kSpiderY);
      spider_obj->setActive(true);
    } else {
      randSpider_i = random().range(0, 24);
      spiX = float(random().range(-5, 5));
    }
  }

  const bool asleep = store().get(keys::nowsleep) == 1;
  if (randStar_i == 1) {
    if (asleep) clockpiece::place(*star_obj, starX, starY);
    star_obj->setActive(asleep);  // a star seen in the night goes when he wakes
  } else if (asleep) {
    randStar_i = random().range(0, 15);
    starX = float(random().range(-5, 5));
    starY = float(random().range(-1, 3));
  }
  // The engine saves what the tick changed at the end of the frame.
}

// Worked out from the stored order time at each tick instead of being counted down, so time spent
// outside the game counts too. When the wait is over, the delivery key is cleared.
void MainTime::deliveryCountdown() {
  const TimePoint now = clock().nowUtc();
  const TimePoint ordered = moment::parseOr(store().get(keys::foodLastTime), now, 2);
  const HourWait w = hourWait(ordered, now);
  beadalTime_txt->text()->setText(w.text);
  if (w.over) store().set(keys::beadal, 0);
}

// Float steps never land on a marker exactly, so arrivals are tested with
// >= and <=.
Task MainTime::goAirplane() {
  while (plane_i == 4) {
    // A plane parked at 18.4 enters at ballEndX instead of flying in from there.
    if (pMoveX > 7) pMoveX = ballEndX;
    pMoveX -= 0.1f;
    if (pMoveX <= planeEndX) {
      store().set(keys::windowairplane, 0);
      pMoveX = 18.4f;
      // Ends the loop, but only after the place call below has moved the plane to its parking spot
      // at 18.4.
      plane_i = 0;
    }
    clockpiece::place(*plane_obj, pMoveX, planeY);
    co_await wait(0.1);
  }
}

// Balloon 1 flies right (dir 1) to the end marker, balloon 2 left (dir -1)
// to the start marker; either leaves the window at 15.4 on its side.
Task MainTime::goBalloon(int& flying, float& x, float dir, float endX, float y, GameObject& balloon) {
  while (flying == 1) {
    // Multiplying by dir lets one test serve both ways: balloon 2 parked at -15.4 gives 15.4 and
    // ends at once.
    if (x * dir >= 15) {
      flying = 0;
      break;
    }
    x += 0.05f * dir;
    // Flying left to an end at -3, a balloon at -3.1 gives (-3.1 + 3) * -1 = 0.1, so it has
    // arrived. It is then parked outside and its flag cleared.
    if ((x - endX) * dir >= 0) {
      x = 15.4f * dir;
      flying = 0;
    }
    clockpiece::place(balloon, x, y);
    co_await wait(0.1);
  }
}

Task MainTime::fallSnow() {
  const float endY = camera::pixelsToWorld(snowEnd_obj->pixelPosition()).y;
  while (snow_i == 1) {
    co_await wait(0.7);
    // The flag may have been cleared during the wait, and a parked flake must not be moved again.
    if (snow_i != 1) break;
    if (snowY_f <= -15) {
      parkSnow();
      break;
    }
    snowY_f -= 0.3f;
    if (snowY_f <= endY) {
      parkSnow();
      break;
    }
    clockpiece::place(*snow_obj, snowX_f, snowY_f);
    snowImg_i = (snowImg_i + 1) % 8;
    snow_obj->image()->sprite = seasonFrames()[size_t(snowImg_i)];
  }
  // Reached by every way out of the loop, so a later flake can start its own fall.
  bg = false;
}

// A landed or caught flake goes below the floor with its flags cleared, so
// the next tick can draw a new one.
void MainTime::parkSnow() {
  snow_i = 0;
  bg = false;
  snowY_f = kOffBelow;
  clockpiece::place(*snow_obj, snowX_f, snowY_f);
  snow_obj->setActive(false);
}

void MainTime::touchSnow() {
  // The position must be read before parkSnow, which moves the flake below the floor.
  const Vec2 at = snow_obj->worldPosition();
  store().set(keys::watposx, at.x);
  store().set(keys::watposy, at.y);
  store().set(keys::dishw, 1);
  currency::add(store(), currency::kColdRain, 1);
  // The fall is stopped before parking, because parkSnow clears bg; a sequence still waiting could
  // otherwise run on beside the next flake's.
  snowFall_.stop();
  parkSnow();
  if (auto* effect = findController<GetFadeout>()) effect->getRainFade();
}

Task MainTime::rainani() {
  for (;;) {
    co_await wait(0.2);
    ran = (ran + 1) % 3;
    showRain();
  }
}

void MainTime::showRain() {
  // One shared step turns all the rain: with ran at 1, object 0 shows frame 1 and object 2 shows
  // frame 7.
  for (size_t i = 0; i < rainAni_obj.size(); ++i) rainAni_obj[i]->image()->sprite = rainAni_spr[i * 3 + size_t(ran)];
}

LL_CONTROLLER(MainTime, LL_OP(MainTime, touchSnow))

}  // namespace ll
