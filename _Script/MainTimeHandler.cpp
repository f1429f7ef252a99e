/*
 * Turns elapsed time into the home rooms' gains and keeps its moments in the settings store.
 * start() first makes sure of the save and, on a first run, of the starting moments, then pays the
 * cold rain for the minutes away, and last starts the loop that repeats the talk refill about ten
 * times a second. Both gains compare a stored moment with the UTC clock and then write the moment
 * anew, so the same minutes are not paid twice.
 */
#include "_Script/MainTimeHandler.h"

#include <cstdio>

#include "_Script/GameRules.h"
#include "_Script/Keys.h"
#include "_Script/SaveData.h"
#include "platform/scene/Fields.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

namespace ll {

namespace {
std::string twoDigits(long long v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", v);
  return buf;
}
}  // namespace

void MainTimeHandler::bind(Fields& f) {
  talkTTime_txtt = f.object("talkTTime_txtt");
  talkNum = f.object("talkNum");
  warring_obj = f.object("warring_obj");
  for (auto [o, name] : {std::pair{talkTTime_txtt, "talkTTime_txtt"}, {talkNum, "talkNum"}})
    if (o && !o->text()) f.error(name, "needs a text");
}

void MainTimeHandler::start() {
  // Nothing may be paid before the save code exists.
  ensureSaveInitialised(store(), random());
  if (store().get(keys::firstRunTimes) == 0) {
    const TimePoint now = clock().nowUtc();
    // The moment is set back by the rule's hours: with 8 hours and a start at 12:00, 04:00 is
    // stored.
    for (const auto& m : rules(*this).firstRun)
      store().setString(m.key, moment::format(now - std::chrono::hours(m.hours)));
    for (const char* key : {"secf", "secf0", "secf1", "secf2", "secf3"}) store().setInt(key, 0);
    // Written after the stamps; a value other than 0 keeps this block from running again.
    store().set(keys::firstRunTimes, 99);
  }
  collectRain();
  startSequence(talkTimeFlow());  // its first pass runs at once
  if (store().get(keys::talk) >= 5) store().set(keys::talkLastTime, moment::format(clock().nowUtc()));
}

void MainTimeHandler::collectRain() {
  coldRain_i = currency::get(store(), currency::kColdRain);
  hotRain_i = currency::get(store(), currency::kHotRain);
  const TimePoint t = clock().nowUtc();
  const TimePoint last = moment::parseOr(store().getString(keys::lastTime.name, moment::format(t)), t, 1);
  const auto minutes = moment::elapsedMinutes(last, clock().nowUtc());
  getRain = currency::clampAmount(minutes);
  // 10080 minutes are seven days: exactly that still pays, one minute more pays nothing and shows
  // the notice.
  if (minutes > 10080) {
    getRain = 0;
    warring_obj->setActive(true);
  }
  coldRain_i = currency::clampAmount(std::int64_t(coldRain_i) + getRain);
  currency::set(store(), currency::kColdRain, coldRain_i);
  store().set(keys::lastTime, moment::format(t));
  if (coldRain_i < 0) currency::set(store(), currency::kColdRain, -9);
}

Task MainTimeHandler::talkTimeFlow() {
  for (;;) {
    talkPass();
    co_await wait(0.1);
  }
}

void MainTimeHandler::talkPass() {
  const TimePoint now = clock().nowUtc();
  talk = store().get(keys::talk);
  lastTime = store().getString(keys::talkLastTime.name, moment::format(now));
  // A damaged moment counts as now and is written back as now: no talk is
  // gained from it, and the refill starts a fresh period instead of waiting
  // for ever.
  const auto parsed = moment::parse(lastTime);
  if (!parsed) store().set(keys::talkLastTime, moment::format(now));
  const TimePoint started = parsed.value_or(now);
  auto seconds = moment::elapsedSeconds(started, now);
  auto minutes = moment::elapsedMinutes(started, now);
  // A clock set back counts as no time passed, so the countdown stays at 04:59.
  if (seconds < 0) seconds = minutes = 0;
  // Whole minutes left of a five-minute period: 75 seconds in, minutes is 1, b is 3 and the text
  // reads 03:44.
  const long long b = 4 - minutes;
  if (b < 0) {
    // 12 minutes add two talks; the period then restarts at now, without the 2 minutes over.
    talk = currency::clampAmount(std::int64_t(talk) + minutes / 5);
    store().set(keys::talkLastTime, moment::format(now));
  } else {
    talkTTime_txtt->text()->setText(twoDigits(b) + ":" + twoDigits(59 - seconds % 60));
  }
  if (talk >= 5) {
    talkTTime_txtt->text()->setText("00:00");
    talk = 5;
  }
  // Shown after the cap: the counter never flashes more than five talks.
  talkNum->text()->setText(std::to_string(talk));
  store().set(keys::talk, talk);
}

void MainTimeHandler::closeWarring() { warring_obj->setActive(false); }

LL_CONTROLLER(MainTimeHandler, LL_OP(MainTimeHandler, closeWarring))

}  // namespace ll
