/*
 * Shows the view behind the room's windows and pays for what the player touches there. Opening it
 * refreshes the milk box, sky and season, may let the cat out, and starts a one-second tick that
 * stops on closing; each frame, update copies the balloon and airplane flights from MainTime while
 * the view is open. Touches pay through one shared routine and write back to MainTime or the
 * store, so that the visitor is gone there too. Milk has its own path: every way of taking it ends
 * in GetMilk, which checks the wait again before it pays, restarts the wait and fills the card.
 */
#include "_Script/WindowMiniGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "_Script/AchievementShow.h"
#include "_Script/Achievements.h"
#include "_Script/Countdown.h"
#include "_Script/EndingBox.h"
#include "_Script/GameRules.h"
#include "_Script/GetFadeout.h"
#include "_Script/Hang.h"
#include "_Script/HomeClock.h"
#include "_Script/Keys.h"
#include "_Script/MainTime.h"
#include "_Script/SaveData.h"
#include "_Script/SceneCalls.h"
#include "_Script/SoundEvt.h"
#include "_Script/StoredIndex.h"
#include "_Script/TalkEvt.h"
#include "platform/random/Random.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

namespace ll {

namespace {
// These are values of the stored windowcatrand. A draw of 10 or less lets the cat out on opening,
// so a stored 7 brings it and becomes 999, while the 19 left after a touch or a close is too high
// to bring it back by itself.
constexpr int kCatOut = 999, kCatGone = 19, kCatReady = 10;
constexpr int kPlaneMayCome = 999, kPlaneFlying = 4;
// Both parking positions lie beyond kFlightShown, so a flight put there is also out of the range
// that update shows.
constexpr float kOffView = 15.4f, kPlaneAway = 17.4f;
constexpr float kFlightShown = 7;  // the clock's sky units within which a flight is on its way across
constexpr int kSeasons = 4, kNoView = 4;

// Accepts null and acts only on a real change, which matters because update calls it every frame.
void show(GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

// Replaces the first "{0}" only; a pattern without one gets the value added at its end.
std::string withText(std::string pattern, const std::string& value) {
  const auto at = pattern.find("{0}");
  if (at == std::string::npos) return pattern + value;
  pattern.replace(at, 3, value);
  return pattern;
}
}  // namespace

void WindowMiniGame::bind(Fields& f) {
  touches_ = f.objects("windowTouches");
  touchesHangOn_ = f.objects("touchesHangOn");
  coveredBy_ = f.objects("coveredBy");
  view_ = f.object("view");
  sky_ = f.object("sky");
  sky_spr = f.sprites("sky_spr");
  nightObjects_ = f.objects("night_obj");
  frame_ = f.object("frame");
  frame_spr = f.sprites("frame_spr");
  area_ = f.object("seasonArea");
  outside_ = f.object("outside");
  outside_spr = f.sprites("outside_spr");
  summerButton_ = f.object("summerButton");
  cat_ = f.object("cat");
  balloons_ = f.objects("balloons");
  airplane_ = f.object("airplane");
  skyScale_ = f.getFloat("skyScale", 1);
  box_ = f.object("milkBox");
  box_spr = f.sprites("box_spr");
  milkButton_ = f.object("milkButton");
  offer_ = f.object("offer");
  card_ = f.object("card");
  doubled_ = f.object("doubled");
  date_ = f.object("cardDate");
  name_ = f.object("cardName");
  line1_ = f.object("cardLine1");
  line2_ = f.object("cardLine2");
  toast_ = Toast(f.object("toast"));
  toastTime_ = f.object("toastTime");

  for (auto [o, name] : {std::pair{sky_, "sky"}, {frame_, "frame"}, {outside_, "outside"}, {box_, "milkBox"}})
    if (o && !o->image()) f.error(name, "needs an image");
  for (auto [o, name] : {std::pair{date_, "cardDate"}, {name_, "cardName"}, {line1_, "cardLine1"},
                         {line2_, "cardLine2"}, {toastTime_, "toastTime"}})
    if (o && !o->text()) f.error(name, "needs a text");
  for (auto [o, name] : {std::pair{view_, "view"}, {offer_, "offer"}, {card_, "card"}})
    if (o && !o->panel()) f.error(name, "must be a panel");
  // The list sizes are checked here because later code indexes these pictures directly, for
  // example 1 for day or for a full box.
  if (sky_spr.size() != 2) f.error("sky_spr", "needs the sky by night and by day");
  if (frame_spr.size() != 2) f.error("frame_spr", "needs the seasonal window and the plain one");
  if (outside_spr.size() != kSeasons) f.error("outside_spr", "needs the view of each of the four seasons");
  if (box_spr.size() != 2) f.error("box_spr", "needs the milk box empty and full");
  if (balloons_.size() != 2) f.error("balloons", "needs the two balloons");
  if (skyScale_ <= 0) f.error("skyScale", "must be above 0");
  // The two lists are paired by index when start hangs each touch in its place.
  if (touches_.size() != touchesHangOn_.size()) f.error("touchesHangOn", "needs a place in the room for each touch");
  for (GameObject* t : touches_)
    if (t && !t->button()) f.error("windowTouches", "needs buttons");
  // The pattern is taken from the scene's text now, because GetMilk later writes the finished name
  // over it and the "{0}" would be lost for the next card.
  if (name_ && name_->text()) text_str = name_->text()->text();
}

void WindowMiniGame::start() {
  SettingsStore& s = store();
  // Comes before the first read of a key, so the checks below work on an initialised save.
  ensureSaveInitialised(s, random());
  for (size_t i = 0; i < touches_.size(); ++i) hangIn(*touches_[i], *touchesHangOn_[i]);
  // A cat the view let out when the game last closed is gone: the clock may send another.
  if (s.get(keys::windowcatrand) == kCatOut) s.set(keys::windowcatrand, kCatGone);
  milkTable_ = CSVReader::Read(resources(), localized("Talk/todaymilk"));
  adOffer_ = scenecall::present(*this, "MilkAds");
  clock_ = findController<MainTime>();
  showSeason();
  show(cat_, false);
  milk();
  startSequence(followCovers());
}

// A balloon of the talk over a window takes its place, so a touch on the
// balloon is no look outside; checked after every frame's updates.
Task WindowMiniGame::followCovers() {
  for (;;) {
    // With no covering objects listed this is false, and the touches stay usable.
    const bool covered =
        std::any_of(coveredBy_.begin(), coveredBy_.end(), [](GameObject* o) { return o->activeInHierarchy(); });
    for (GameObject* t : touches_) t->button()->interactable = !covered;
    co_await nextFrame();
  }
}

bool WindowMiniGame::open() const { return view_->activeSelf(); }

// --------------------------------------------------------------- the view

void WindowMiniGame::OpenMiniGame() {
  // A second call while the view is up would move a cat that is out or restart the tick, so it
  // ends here.
  if (open()) return;
  SettingsStore& s = store();
  if (auto* talk = findController<TalkEvt>()) talk->closeTalkBoon();
  milk();
  dayOrNight();
  // The summer view is kept once the player has looked out in a summer.
  const int month = clock().localNow().month;
  if (month >= 6 && month <= 8) s.set(keys::windowsum21, 1);
  // Follows the storing of the summer flag, since the summer button is shown from it, and precedes
  // the view's activation, so the view appears with its pictures already set.
  showSeason();
  view_->setActive(true);
  // The stored value changes to kCatOut at once, which keeps this draw from letting out a second
  // cat; start and CloseMiniGame turn it into kCatGone.
  if (s.get(keys::windowcatrand) <= kCatReady) {
    s.set(keys::windowcatrand, kCatOut);
    place(*cat_, float(random().range(-2, 2)));
    cat_->setActive(true);
  }
  s.set(keys::windowairplane, kPlaneMayCome);
  ticking_.stop();
  ticking_ = startSequence(tickWhileOpen());
  if (auto* sound = findController<SoundEvt>()) sound->play("windowSound");
}

void WindowMiniGame::CloseMiniGame() {
  // Must be read before the view is hidden, because open() looks at the view's own active state.
  const bool wasOpen = open();
  show(card_, false);
  show(offer_, false);
  show(view_, false);
  show(cat_, false);
  toast_.hide();
  ticking_.stop();
  // A cat let out goes, and the clock may send another; a closed view had none out.
  if (wasOpen) store().set(keys::windowcatrand, kCatGone);
}

// The box fills on the real clock while the player looks at it.
Task WindowMiniGame::tickWhileOpen() {
  for (;;) {
    // Waiting comes first because OpenMiniGame has just refreshed the box.
    co_await wait(1.0);
    milk();
  }
}

void WindowMiniGame::dayOrNight() {
  const int hour = clock().localNow().hour;
  // Both ends count as day: 17:59 is still day and 18:00 is night. The stored dayday runs opposite
  // to the picture index, 0 by day and 1 by night.
  const bool day = hour >= 6 && hour <= 17;
  sky_->image()->sprite = sky_spr[day ? 1 : 0];
  for (GameObject* o : nightObjects_) show(o, !day);
  store().set(keys::dayday, day ? 0 : 1);
}

void WindowMiniGame::showSeason() {
  const SettingsStore& s = store();
  // A stored 0 means the seasonal window, and its picture is also at index 0.
  const bool seasonal = s.get(keys::windowLeafCK) == 0;
  frame_->image()->sprite = frame_spr[seasonal ? 0 : 1];
  show(area_, seasonal);
  show(summerButton_, s.get(keys::windowsum21) == 1);
  // The count is one more than the seasons so that 4, no view, is a valid stored value. It must
  // not reach outside_spr, which has only indices 0 to 3, hence the test before the picture is
  // set.
  const int back = storedIndex(s.get(keys::windowbackset), kSeasons + 1, "windowbackset");
  show(outside_, seasonal && back != kNoView);
  if (back != kNoView) outside_->image()->sprite = outside_spr[size_t(back)];
}

void WindowMiniGame::showSeasonChange() {
  SettingsStore& s = store();
  s.set(keys::windowLeafCK, s.get(keys::windowLeafCK) == 0 ? 1 : 0);
  showSeason();
}

void WindowMiniGame::SetWindow(int season) {
  // Out-of-range numbers leave both the store and the picture as they were; 4 is accepted and
  // hides the outside.
  if (season < 0 || season > kNoView) return;
  if (season == 1 && store().get(keys::windowsum21) != 1) return;  // not yet seen in a summer
  store().set(keys::windowbackset, season);
  showSeason();
}

// ----------------------------------------------------------- the visitors

void WindowMiniGame::place(GameObject& o, float x) {
  // Only x is new: the object's present local position is converted from pixels to world units to
  // keep its height.
  clockpiece::place(o, x, camera::pixelsToWorld(o.localPosition()).y);
}

void WindowMiniGame::update() {
  if (!open() || !clock_) return;
  // The balloons and the airplane follow the clock's flights, on a larger sky.
  const struct {
    bool flying;
    float x;
  } flights[] = {{clock_->randball1_i == 1, clock_->moveX1}, {clock_->randball2_i == 1, clock_->moveX2}};
  for (size_t i = 0; i < balloons_.size(); ++i) {
    // The range test uses the clock's own units, before scaling. With a skyScale_ of 2, a balloon
    // at -3 is placed at -6, and one at 7 or beyond on either side is hidden. The index into
    // flights relies on bind's demand for exactly two balloons.
    const bool shown = flights[i].flying && std::abs(flights[i].x) < kFlightShown;
    show(balloons_[i], shown);
    if (shown) place(*balloons_[i], flights[i].x * skyScale_);
  }
  // The airplane needs plane_i to be exactly kPlaneFlying; other values keep it hidden wherever
  // pMoveX stands.
  const bool plane = clock_->plane_i == kPlaneFlying && std::abs(clock_->pMoveX) < kFlightShown;
  show(airplane_, plane);
  if (plane) place(*airplane_, clock_->pMoveX * skyScale_);
}

// The touched object's world position is stored and the reward added before the rain effect
// starts. An event with no reward row pays nothing, but the effect and sound still play.
void WindowMiniGame::pay(const char* event, GameObject& at, const char* sound) {
  SettingsStore& s = store();
  const Vec2 p = at.worldPosition();
  s.set(keys::watposx, p.x);
  s.set(keys::watposy, p.y);
  s.set(keys::dishw, 0);
  if (const RewardInfo* w = rules(*this).reward(event)) {
    currency::add(s, currency::kColdRain, w->coldRain);
    currency::add(s, currency::kHotRain, w->hotRain);
  }
  if (auto* effect = findController<GetFadeout>()) effect->getRainFade();
  if (auto* effects = findController<SoundEvt>()) effects->play(sound);
}

void WindowMiniGame::count(int id) {
  // The popup appears only when countEvent returns a stage; otherwise the event passes without
  // notice.
  if (auto stage = achievement::countEvent(rules(*this), store(), id))
    if (auto* popup = findController<AchievementShow>()) popup->achievementCheck(id, *stage);
}

void WindowMiniGame::TouchBallon(int balloon) {
  // The number is checked before it is used as an index, and the balloon must be visible, so a
  // second touch on one already taken pays nothing.
  if (balloon < 1 || balloon > 2 || !clock_ || !balloons_[size_t(balloon - 1)]->activeInHierarchy()) return;
  GameObject& seen = *balloons_[size_t(balloon - 1)];
  pay("balloon", seen, "ballSound");
  // The clock's flight is over: off the window, its draw begins again.
  clock_->endBMove_i = 0;
  // These are references, so the assignments below change MainTime's own members and update sees
  // the flight as ended.
  int& flying = balloon == 1 ? clock_->randball1_i : clock_->randball2_i;
  float& x = balloon == 1 ? clock_->moveX1 : clock_->moveX2;
  flying = 0;
  x = kOffView;
  // The room's balloon is placed in the clock's units, without the view's skyScale_.
  if (GameObject* inRoom = balloon == 1 ? clock_->ball1_obj : clock_->ball2_obj) place(*inRoom, x);
  seen.setActive(false);
}

void WindowMiniGame::TouchCat() {
  if (!cat_->activeInHierarchy()) return;
  // Hidden before paying, so another touch stops at the check above.
  cat_->setActive(false);
  pay("cat", *cat_, "catSound");
  count(achievement::kCat);
  store().set(keys::windowcatrand, kCatGone);
  if (clock_ && clock_->cat_obj) clock_->cat_obj->setActive(false);
}

void WindowMiniGame::TouchAirplane() {
  if (!airplane_->activeInHierarchy() || !clock_) return;
  pay("airplane", *airplane_, "airplaneSound");
  count(achievement::kAirplane);
  // The clock's position and state are both reset; with plane_i at 0, update does not show the
  // airplane again on the next frame.
  clock_->pMoveX = kPlaneAway;
  clock_->plane_i = 0;
  if (clock_->plane_obj) place(*clock_->plane_obj, kPlaneAway);
  airplane_->setActive(false);
  store().set(keys::windowairplane, kPlaneMayCome);
}

// ---------------------------------------------------------------- the milk

bool WindowMiniGame::milkReady() const {
  const TimePoint now = clock().nowUtc();
  // Without a milk rule the wait is zero hours; toastMilk uses the same fallback, so the time it
  // shows agrees with this check.
  const WaitInfo* w = rules(*this).wait("milk");
  const int hours = w ? w->hours : 0;
  // A moment that cannot be read counts as a whole wait ago: the milk is there.
  return countdown(moment::parseOr(store().get(keys::milktime), now, hours), now, hours).over;
}

void WindowMiniGame::milk() {
  const bool ready = milkReady();
  box_->image()->sprite = box_spr[ready ? 1 : 0];
  show(milkButton_, ready);
}

void WindowMiniGame::toastMilk() {
  // The box may have filled since the view last looked.
  milk();
  if (milkReady()) {
    MilkYesNo();
    return;
  }
  const TimePoint now = clock().nowUtc();
  const WaitInfo* w = rules(*this).wait("milk");
  const int hours = w ? w->hours : 0;
  toastTime_->text()->setText(countdown(moment::parseOr(store().get(keys::milktime), now, hours), now, hours).text());
  toast_.show(*this);
}

void WindowMiniGame::MilkYesNo() {
  // This and toastMilk hand over to each other on opposite answers from milkReady, so a box that
  // fills or empties between touch and call still ends in the right branch.
  if (!milkReady()) return toastMilk();
  // The offer appears only if start found "MilkAds" in the scene; otherwise the milk is taken
  // directly.
  if (adOffer_) show(offer_, true);
  else MilkYes();
}

void WindowMiniGame::MilkYes() {
  show(offer_, false);
  GetMilk();
}

void WindowMiniGame::MilkNo() {
  show(offer_, false);
  GetMilk();
}

void WindowMiniGame::MilkAd() {
  show(offer_, false);
  // Only marks the request and asks for the ad. The milk stays in the box until doubleMilk takes
  // it.
  store().set(keys::setmilkadc, 1);
  scenecall::callIfPresent(*this, kAdShow);
}

bool WindowMiniGame::doubleMilk() {
  // Checked before milkadc is set, so an empty box leaves no doubling behind for a later milk.
  if (!milkReady()) return false;
  store().set(keys::milkadc, 1);
  store().set(keys::setmilkadc, 0);
  show(offer_, false);
  GetMilk();
  return true;
}

void WindowMiniGame::GetMilk() {
  // Also the reward's way in: an empty box neither pays nor starts the wait again.
  if (!milkReady()) {
    milk();
    return;
  }
  SettingsStore& s = store();
  const GameRules& r = rules(*this);
  // The flag is copied and then cleared, so it doubles one milk only; the copy still picks the
  // reward row and the card's doubled mark further down.
  const bool doubled = s.get(keys::milkadc) == 1;
  if (doubled) {
    s.set(keys::milkadc, 0);
    s.set(keys::setmilkadc, 0);
  }
  if (const RewardInfo* w = r.reward(doubled ? "milk_doubled" : "milk")) {
    currency::add(s, currency::kColdRain, w->coldRain);
    currency::add(s, currency::kHotRain, w->hotRain);
    currency::add(s, currency::kHeart, w->hearts);
  }
  // Stamped before the box is redrawn: milk() reads this time and would otherwise still show it
  // full.
  s.set(keys::milktime, moment::format(clock().nowUtc()));
  milk();
  toast_.hide();  // a not-yet notice still fading would contradict the card

  // The card: the date, and the row after the last one shown.
  const LocalTime today = clock().localNow();
  char date[16];
  // For 5 March 2024 this gives "05.03.24".
  std::snprintf(date, sizeof date, "%02d.%02d.%02d", today.day, today.month, today.year % 100);
  const int rows = milkTable_.size();
  int row = s.get(keys::milkText);
  // The key holds the row to show next. With 10 rows, a stored 9 shows the last row and stores 10,
  // and the next milk turns that 10 into 0. An empty table skips storedIndex and uses row 0.
  if (row >= rows) row = 0;  // after the last row comes the first
  row = rows > 0 ? storedIndex(row, rows, "milkText") : 0;
  s.set(keys::milkText, row + 1);
  Text_cut = {withText(text_str, milkTable_.text(row, "1")), milkTable_.text(row, "2"), milkTable_.text(row, "3")};
  date_->text()->setText(date);
  name_->text()->setText(Text_cut[0]);
  line1_->text()->setText(Text_cut[1]);
  line2_->text()->setText(Text_cut[2]);
  show(doubled_, doubled);
  show(card_, true);
  if (auto* sound = findController<SoundEvt>()) sound->play("foodSound");

  // The tenth delivery plays the milk ending, once.
  const EndingInfo* ending = r.endingWithKey("milkending");
  // Once the ending's key is set, deliveries are no longer counted.
  if (!ending || s.getInt(ending->key) != 0) return;
  const int counted = s.get(keys::milkendcnt);
  // The first nine deliveries raise the count from 0 to 9; the tenth finds 9 and goes to the
  // ending. Its key is set before the player is looked for, so it counts as reached even in a
  // scene without an EndingBox.
  if (counted < 9) {
    s.set(keys::milkendcnt, counted + 1);
  } else {
    s.setInt(ending->key, 1);
    if (auto* player = findController<EndingBox>()) {
      // PlayEnd takes no argument, so the ending's index has to be in shopNum before the call.
      player->shopNum = ending->index;
      player->PlayEnd();
    }
  }
}

void WindowMiniGame::CloseMlik() { show(card_, false); }

// The two checked operations return an empty string for a good number and a message for a bad one,
// with the same ranges the methods test themselves. GetMilk and doubleMilk are not listed here, so
// they are reached from code.
LL_CONTROLLER(WindowMiniGame, LL_OP(WindowMiniGame, OpenMiniGame), LL_OP(WindowMiniGame, CloseMiniGame),
              LL_OP(WindowMiniGame, showSeasonChange),
              LL_OP_CHECKED(WindowMiniGame, SetWindow,
                            [](const std::vector<OpArg>& a) {
                              const int n = std::get<std::int32_t>(a[0]);
                              return n >= 0 && n <= kNoView ? std::string()
                                                            : std::string("the seasons are 0 to 3, and 4 none");
                            }),
              LL_OP_CHECKED(WindowMiniGame, TouchBallon,
                            [](const std::vector<OpArg>& a) {
                              const int n = std::get<std::int32_t>(a[0]);
                              return n == 1 || n == 2 ? std::string() : std::string("there are balloons 1 and 2");
                            }),
              LL_OP(WindowMiniGame, TouchCat), LL_OP(WindowMiniGame, TouchAirplane), LL_OP(WindowMiniGame, milk),
              LL_OP(WindowMiniGame, toastMilk), LL_OP(WindowMiniGame, MilkYesNo), LL_OP(WindowMiniGame, MilkYes),
              LL_OP(WindowMiniGame, MilkNo), LL_OP(WindowMiniGame, MilkAd), LL_OP(WindowMiniGame, CloseMlik))

}  // namespace ll
