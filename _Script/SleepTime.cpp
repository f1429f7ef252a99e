/*
 * Runs a sleep from going to bed to the diary, with the settings store as the state that counts,
 * so a sleep carries on over a restart. SleepY() writes the start time and the flags, sleepClock()
 * compares them with the UTC clock about ten times a second and calls wakeUp() once the time is
 * over, and showLook() sets the room from the store at each update. ShowDream() then picks and
 * shows an entry, and closeDiary() pays for it and clears the choice. bind() must run before
 * start(), which uses the bound objects.
 */
#include "_Script/SleepTime.h"

#include <algorithm>

#include "_Script/AchievementShow.h"
#include "_Script/Achievements.h"
#include "_Script/Countdown.h"
#include "_Script/GameRules.h"
#include "_Script/Hang.h"
#include "_Script/Keys.h"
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
// Held in randdiary while no entry is chosen; rows count from 0, so no row can have this number.
constexpr int kNotChosen = -99;
// The value of sleeptimeadsreward in a shortened sleep; any other value means the full length.
constexpr int kShortened = 99;
constexpr int kSwitchBought = 2;
constexpr const char* kDiaryColumn = "일기";

// Calls setActive() only on a change, since showLook() comes through here every frame, and passes
// over a null object.
void show(GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

std::string withNumber(std::string line, int n) {
  const auto at = line.find("{0}");
  // The 3 is the length of "{0}". "Sleep {0} hours?" with 8 becomes "Sleep 8 hours?"; only the
  // first mark is replaced, and a line without one stays as it is.
  if (at != std::string::npos) line.replace(at, 3, std::to_string(n));
  return line;
}
}  // namespace

void SleepTime::bind(Fields& f) {
  character_ = f.object("character");
  roomRabbit_ = f.object("roomRabbit");
  room_ = f.object("room");
  furniture_ = f.object("furniture");
  bedPieces_ = f.object("bedPieces");
  shade_ = f.object("shade");
  light_ = f.object("nightLight");
  bedTouch_ = f.object("bedTouch");
  diaryButton_ = f.object("diaryButton");
  sleeper_ = f.object("sleeper");
  sleeperBig_ = f.object("sleeperBig");
  sleepRabbit_ = f.object("sleepRabbit");
  bar_ = f.object("bar");
  countdown_ = f.object("countdown");
  switch_ = f.object("switch");
  switchSprites_ = f.sprites("switch_spr");
  alarm_ = f.object("alarm");
  window_ = f.object("window");
  question_ = f.object("question");
  help_ = f.object("help");
  diary_ = f.object("diary");
  dayPage_ = f.object("dayPage");
  dayText_ = f.object("dayText");
  dreamPage_ = f.object("dreamPage");
  dreamText_ = f.object("dreamText");

  for (auto [o, name] : {std::pair{sleeper_, "sleeper"}, {sleeperBig_, "sleeperBig"}})
    if (o && (!o->animator() || !o->image())) f.error(name, "needs an image and its sleeping animations");
  // The count is stored inside the test: sleep0 to sleep4 give 5 bed levels.
  if (sleeper_ && sleeper_->animator() && (bedLevels_ = clipCount(*sleeper_, "sleep", 0)) == 0)
    f.error("sleeper", "needs the animations sleep0, sleep1, ... by bed level");
  if (sleeperBig_ && sleeperBig_->animator()) {
    // sleepbed1 is the old bed, then one a colour of the complete bed from sleepbed2.
    bedColours_ = clipCount(*sleeperBig_, "sleepbed", 2);
    // Counting from 1 gives zero only when sleepbed1 itself is missing, whatever colours follow
    // it.
    if (clipCount(*sleeperBig_, "sleepbed", 1) == 0 || bedColours_ == 0)
      f.error("sleeperBig", "needs sleepbed1 (the old bed) and sleepbed2, ... by colour");
  }
  for (auto [o, name] : {std::pair{countdown_, "countdown"}, {question_, "question"}, {dayText_, "dayText"},
                         {dreamText_, "dreamText"}})
    if (o && !o->text()) f.error(name, "needs a text");
  if (switch_ && !switch_->image()) f.error("switch", "needs an image");
  if (sleepRabbit_ && !sleepRabbit_->image()) f.error("sleepRabbit", "needs an image");
  if (roomRabbit_ && !roomRabbit_->image()) f.error("roomRabbit", "needs an image");
  // showLook() indexes this list with 0 or 1.
  if (switchSprites_.size() != 2) f.error("switch_spr", "needs the switch off and on");
  for (auto [o, name] : {std::pair{window_, "window"}, {help_, "help"}, {diary_, "diary"}})
    if (o && !o->panel()) f.error(name, "must be a panel");
  // Kept with its mark still in it, so that start() can put the hours into a copy.
  if (question_ && question_->text()) questionLine_ = question_->text()->text();
}

// How many clips prefix + first, prefix + first + 1, ... the picture has.
int SleepTime::clipCount(const GameObject& o, const std::string& prefix, int first) const {
  // The caller must have checked the animator. A gap ends the count: sleep0, sleep1 and sleep3
  // give 2.
  const auto& states = o.animator()->states;
  int k = first;
  while (states.count(prefix + std::to_string(k))) ++k;
  return k - first;
}

void SleepTime::start() {
  // Comes before the store is read below, so that those reads find an initialised save.
  ensureSaveInitialised(store(), random());
  // The bed's pieces lie among the front view's furniture, the shade and the
  // night light over the whole room.
  hangIn(*bedPieces_, *furniture_);
  hangIn(*shade_, *room_);
  hangIn(*light_, *room_);
  adOffer_ = scenecall::present(*this, "SleepAds");
  diaryTable_ = CSVReader::Read(resources(), localized("Talk/deardiary"));
  if (const WaitInfo* w = rules(*this).wait("sleep"))
    question_->text()->setText(withNumber(questionLine_, w->hours));
  n = store().get(keys::bedlv);
  // Zero makes the next lineReload() draw a new order.
  nowArr = 0;
  if (!asleep()) store().set(keys::sleepTxt, 0);
  showLook();
  clock_ = startSequence(sleepClock());
}

bool SleepTime::asleep() const { return store().get(keys::nowsleep) == 1; }

bool SleepTime::bedReady() const {
  const SettingsStore& s = store();
  const BoxInfo* box = rules(*this).box("bed");
  // Without a box rule for the bed it counts as unboxed; the level test after it still has to
  // pass.
  const bool boxed = box && s.getInt(box->key) == box->closed;
  return !boxed && (s.get(keys::bedlv) > 0 || s.get(keys::bedmaxlv) > 0);
}

std::string SleepTime::sleepAnimation() const {
  const SettingsStore& s = store();
  const int big = s.get(keys::bedmaxlv);
  // The count passed on is at least 1, so storedIndex() is not given an empty range even when no
  // clips were found.
  if (big <= 0) return "sleep" + std::to_string(storedIndex(s.get(keys::bedlv), std::max(1, bedLevels_), "bedlv"));
  if (big == 1) return "sleepbed1";
  // The colour the room shows the complete bed in: its own look until a paint can is bought.
  const int colour = s.get(keys::canBigBed) > 0
                         ? storedIndex(s.get(keys::setbedpalette), std::max(1, bedColours_), "setbedpalette")
                         : 0;
  // Clip 1 is the old bed, so the colours start two further on: colour 0 plays sleepbed2, colour 2
  // plays sleepbed4.
  return "sleepbed" + std::to_string(colour + 2);
}

void SleepTime::update() { showLook(); }

// What shows follows the store: asleep, the night shade, him in his bed and
// the rabbit beside it (when it is in the room), the time left with the
// switch and the alarm; awake, the bed to touch and the diary waiting.
void SleepTime::showLook() {
  const SettingsStore& s = store();
  const bool sleeping = asleep();
  show(bedTouch_, !sleeping && bedReady());
  show(diaryButton_, !sleeping && s.get(keys::showdir) == 1);
  show(shade_, sleeping);
  show(bar_, sleeping);
  sleepingBed(sleeping);
  if (sleeping) {
    show(character_, false);
    const bool rabbit = s.get(keys::setrabbit) == 1;
    // Hidden whether or not the rabbit is placed: during a sleep its picture by the bed stands in
    // for the one in the room.
    show(roomRabbit_, false);
    show(sleepRabbit_, rabbit);
    if (rabbit) sleepRabbit_->image()->color = roomRabbit_->image()->color;  // in the colour the pet hotel gave it
    const bool bought = s.get(keys::switchshop) == kSwitchBought;
    // starsover keeps its value between sleeps, so the purchase is tested too: without the switch
    // the light stays off.
    const bool lit = bought && s.get(keys::starsover) == 1;
    show(switch_, bought);
    show(light_, lit);
    switch_->image()->sprite = switchSprites_[lit ? 1 : 0];
    show(alarm_, adOffer_ && s.get(keys::sleeptimeadsreward) != kShortened);
  } else {
    show(sleepRabbit_, false);
    show(light_, false);
    show(switch_, false);
    show(alarm_, false);
    // True at the first look (-1) and after a sleep (1), but not on later awake frames. Without
    // this test each frame would switch him back on, over anything else that hides him while
    // awake.
    if (lookedAsleep_ != 0) {
      // Once, on waking or at a start awake: him, and the rabbit only if it lives in the room.
      show(character_, true);
      show(roomRabbit_, s.get(keys::setrabbit) == 1);
    }
  }
  // Set last, because the test above needs the value of the look before.
  lookedAsleep_ = sleeping ? 1 : 0;
}

void SleepTime::sleepingBed(bool on) {
  const bool big = store().get(keys::bedmaxlv) > 0;
  show(sleeper_, on && !big);
  show(sleeperBig_, on && big);
  if (!on) return;
  GameObject& picture = big ? *sleeperBig_ : *sleeper_;
  const std::string clip = sleepAnimation();
  // Played only when the clip changes, for instance with a new bed colour, since this runs every
  // frame of the sleep.
  if (picture.animator()->currentState() != clip) picture.animator()->play(clip);
}

// ------------------------------------------------------------------ sleeping

void SleepTime::OpenSleep() {
  if (asleep() || !bedReady()) return;
  window_->setActive(true);
}

void SleepTime::CloseSleep() {
  window_->setActive(false);
  // The help goes with the window, so it cannot stay open alone.
  help_->setActive(false);
}

void SleepTime::ShowHelp() { help_->setActive(true); }

void SleepTime::CloseHelp() { help_->setActive(false); }

void SleepTime::SleepY() {
  // The window closes even when the sleep is then refused.
  CloseSleep();
  // Going to bed twice would start the sleep again and lose what he has slept.
  if (asleep() || !bedReady()) return;
  SettingsStore& s = store();
  n = s.get(keys::bedlv);
  s.set(keys::nowsleep, 1);
  s.set(keys::sleepTxt, 1);
  // Set at bedtime already, but the diary button also needs him awake, so it appears only on
  // waking.
  s.set(keys::showdir, 1);
  s.set(keys::sleeptimeadsreward, 0);  // a new sleep, never shortened yet
  // Written in UTC because SleepTimeFlow() measures against nowUtc(); the two must use the same
  // clock.
  s.set(keys::sleepLastTime, moment::format(clock().nowUtc()));
  if (auto* talk = findController<TalkEvt>()) talk->closeTalkBoon();
  if (auto* sound = findController<SoundEvt>()) sound->play("bedSound");
  // The old loop is stopped first; two running side by side would both step the same sleep.
  clock_.stop();
  clock_ = startSequence(sleepClock());
  showLook();
}

bool SleepTime::SleepTimeFlow() {
  const TimePoint now = clock().nowUtc();
  const GameRules& r = rules(*this);
  // Shortening changes the length, not the start, so time already slept counts. With 8 hours cut
  // to 4, one hour is left after three, and after five the sleep is over at the next step.
  const bool shortened = store().get(keys::sleeptimeadsreward) == kShortened;
  const WaitInfo* full = r.wait("sleep");
  const WaitInfo* wait = shortened ? r.wait("sleep_shortened") : full;
  const int length = wait ? wait->hours : 0;
  // A moment that cannot be read counts as a whole sleep ago: he is awake.
  const TimePoint began = moment::parseOr(store().get(keys::sleepLastTime), now, full ? full->hours : 0);
  const Countdown left = countdown(began, now, length);
  hours = left.hours;
  minute = left.minutes;
  return left.over;
}

// The loop does not end on waking; it idles until nowsleep is set again, also when something else
// sets it.
Task SleepTime::sleepClock() {
  for (;;) {
    if (asleep()) {
      const bool over = SleepTimeFlow();
      countdown_->text()->setText(Countdown{hours, minute, over}.text());
      // wakeUp() clears nowsleep, so the next step skips this block and the sleep is counted once.
      if (over) wakeUp();
    }
    co_await wait(0.1);
  }
}

void SleepTime::wakeUp() {
  SettingsStore& s = store();
  // Cleared before showLook(), which reads it to decide between the sleeping and the waking room.
  s.set(keys::nowsleep, 0);
  s.set(keys::sleepTxt, 0);
  WaitSleep();
  showLook();
  const auto stage = achievement::countEvent(rules(*this), s, achievement::kSleep);
  // The sleep is already counted here; a scene without the popup only goes without the message.
  if (stage)
    if (auto* popup = findController<AchievementShow>()) popup->achievementCheck(achievement::kSleep, *stage);
}

void SleepTime::WaitSleep() { store().set(keys::sleeptimeadsreward, 0); }

// Wakes nobody itself: the next clock step reads the mark and takes the shorter wait, while
// showLook() hides the alarm at once.
bool SleepTime::shortenSleep() {
  if (!asleep()) return false;
  store().set(keys::sleeptimeadsreward, kShortened);
  showLook();
  return true;
}

void SleepTime::openAlarm() {
  // Tests the store again, so a touch that arrives after the sleep ended or was shortened opens no
  // offer.
  if (asleep() && store().get(keys::sleeptimeadsreward) != kShortened) scenecall::callIfPresent(*this, kAdOffer);
}

void SleepTime::TurnOnSwitch() {
  SettingsStore& s = store();
  if (!asleep() || s.get(keys::switchshop) != kSwitchBought) return;
  // Anything but 1 counts as off and turns to 1. Waking does not reset it, so the next sleep
  // begins with the light as it was left.
  s.set(keys::starsover, s.get(keys::starsover) == 1 ? 0 : 1);
  if (auto* sound = findController<SoundEvt>()) sound->play("switchSound");
  showLook();
}

// --------------------------------------------------------------------- diary

std::vector<int> SleepTime::GetRandomInt(int length) {
  std::vector<int> order;
  // A negative length cast to size_t would ask for a huge reserve; it gives an empty order
  // instead.
  order.reserve(size_t(std::max(0, length)));
  while (int(order.size()) < length) {
    // Draws again until a new number comes: for length 4, the draws 2, 0, 2, 3, 1 give 2, 0, 3, 1.
    // The time grows quickly with the length, which suits a short table.
    const int v = random().range(0, length);
    if (std::find(order.begin(), order.end(), v) == order.end()) order.push_back(v);
  }
  return order;
}

void SleepTime::lineReload() {
  const int rows = diaryTable_.size();
  // nowArr counts the entries used, so the current one is randArr[nowArr - 1]. With 3 rows the
  // calls give 1, 2, 3 and then 1 in a new order. A changed row count also forces a new order.
  if (nowArr == 0 || nowArr >= rows || int(randArr.size()) != rows) {
    randArr = GetRandomInt(rows);
    nowArr = 1;
  } else {
    ++nowArr;
  }
}

void SleepTime::ShowDream() {
  SettingsStore& s = store();
  if (asleep() || s.get(keys::showdir) != 1) return;
  const int rows = diaryTable_.size();
  // Must come before lineReload(), which for no rows would leave nowArr at 1 and an empty order to
  // index.
  if (rows == 0) return;
  diary_->setActive(true);
  if (s.get(keys::randdiary) == kNotChosen) {
    lineReload();
    s.set(keys::randdiary, randArr[size_t(nowArr - 1)]);
  }
  // The entry stays the one chosen until it is read.
  const int row = storedIndex(s.get(keys::randdiary), rows, "randdiary");
  // The space put in front is part of the kinds compared below: "a/Rain today" becomes kind " a"
  // and text "Rain today". Only the first slash cuts; later ones stay in the text.
  const std::string cell = " " + diaryTable_.text(row, kDiaryColumn);
  const auto cut = cell.find('/');
  const std::string kind = cell.substr(0, cut);
  // Without a slash, cut + 1 would wrap to 0 and show the whole cell, so the text is left empty.
  text_str = cut == std::string::npos ? "" : cell.substr(cut + 1);
  // Any other kind opens the diary with neither page shown.
  const bool day = kind == " a", dream = kind == " b";
  dayPage_->setActive(day);
  dreamPage_->setActive(dream);
  dayText_->text()->setText(day ? text_str : "");
  dreamText_->text()->setText(dream ? text_str : "");
  if (auto* sound = findController<SoundEvt>()) sound->play("bookSound");
}

void SleepTime::closeDiary() {
  // A second close stops here. With the showdir test below, which holds after a restart too, the
  // reward is paid once for each sleep.
  if (!diary_->activeSelf()) return;
  diary_->setActive(false);
  SettingsStore& s = store();
  if (s.get(keys::showdir) != 1) return;
  // All of it in the one save after this touch: killed right after, it is paid once or not at all.
  if (const RewardInfo* w = rules(*this).reward("diary")) {
    s.set(keys::lovepoint, s.get(keys::lovepoint) + w->lovePoints);
    currency::add(s, currency::kColdRain, w->coldRain);
    currency::add(s, currency::kHotRain, w->hotRain);
  }
  // Cleared even when no reward is listed, or the button would keep offering the same diary.
  s.set(keys::showdir, 0);
  // Frees the choice, so the next diary takes a new row.
  s.set(keys::randdiary, kNotChosen);
  showLook();
}

LL_CONTROLLER(SleepTime, LL_OP(SleepTime, OpenSleep), LL_OP(SleepTime, CloseSleep), LL_OP(SleepTime, SleepY),
              LL_OP(SleepTime, ShowHelp), LL_OP(SleepTime, CloseHelp), LL_OP(SleepTime, TurnOnSwitch),
              LL_OP(SleepTime, ShowDream), LL_OP(SleepTime, closeDiary), LL_OP(SleepTime, openAlarm))

}  // namespace ll
