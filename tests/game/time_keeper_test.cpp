// The time keeper of the home rooms: first-run stamps, cold rain for time
// away, the talk refill and its countdown.
#include "_Script/GameRules.h"
#include "game_fixture.h"

#include <limits>

namespace ll::test {
namespace {

class TimeKeeper : public RoomTest {};

TEST_F(TimeKeeper, FirstStartPaysSixHundredAndFillsTalks) {
  firstStart();
  EXPECT_EQ(code(g).size(), 16u);
  EXPECT_EQ(coldRain(g), 600);
  // The default of -1 tells a missing key from a stored 5.
  EXPECT_EQ(g.store().getInt("talk", -1), 5);
  EXPECT_EQ(g.store().getInt("emergencyCODE5"), 99);
  // Purse keys are the save's code with a suffix, as in code + "c"; a payment made before the code
  // exists would land on "c".
  EXPECT_FALSE(g.store().all().count("c")) << "nothing may be paid to the bare key";
  // Every timed activity starts out ready.
  for (auto [key, hours] : {std::pair{"milktime", 10}, {"seedLastTime", 13}, {"sleepLastTime", 6}})
    EXPECT_EQ(g.store().getString(key), momentAgo(g, std::chrono::hours(hours))) << key;
  EXPECT_EQ(g.text("Canvas/TalkButton/Count"), "5");
  EXPECT_EQ(g.text("Canvas/Countdown"), "00:00");
}

TEST_F(TimeKeeper, TheFirstRunHappensOnce) {
  firstStart();
  const std::string firstCode = code(g);
  awayFor(3h);
  EXPECT_EQ(code(g), firstCode);
  // One cold rain a minute: three hours away give 180.
  EXPECT_EQ(coldRain(g), 600 + 180);
}

// Five minutes earn one talk, counted in whole periods: 12 minutes are two periods, so 2 talks
// become 4, and 29 minutes are five periods, capped at 5 talks. A gain moves the stamp to the
// present moment.
TEST_F(TimeKeeper, TalksRefillOnePerFullFiveMinutes) {
  struct Case {
    int talks;
    Duration ago;
    int expected;
    bool renewed;
  } cases[] = {
      {2, 12min, 4, true},   // the 2 extra minutes are lost
      {4, 29min, 5, true},   // never more than five
      {3, 4min + 1s, 3, false},
      {0, 5min, 1, true},
      {1, -3min, 1, false},  // a moment in the future gains nothing
  };
  firstStart();
  for (const auto& c : cases) {
    restartWith([&](SettingsStore& s) {
      s.setInt("talk", c.talks);
      s.setString("TalkLastTime", momentAgo(g, c.ago));
    });
    EXPECT_EQ(g.store().getInt("talk"), c.expected) << c.talks << " talks";
    EXPECT_EQ(g.text("Canvas/TalkButton/Count"), std::to_string(c.expected));
    if (c.renewed) {
      EXPECT_EQ(g.store().getString("TalkLastTime"), momentAgo(g, 0s));
    }
  }
}

TEST_F(TimeKeeper, CountdownShowsMinutesAndSecondsToTheNextTalk) {
  firstStart();
  restartWith([&](SettingsStore& s) {
    s.setInt("talk", 3);
    s.setString("TalkLastTime", momentAgo(g, 4min + 1s));
  });
  // 4:01 of the five minutes are gone, which leaves 59 seconds, and the text stands one below
  // that. A stamp of this very moment likewise reads 04:59 and not 05:00.
  EXPECT_EQ(g.text("Canvas/Countdown"), "00:58");
  // The stamp alone changes; the 3 talks stay, so the full period that follows makes 4.
  restartWith([&](SettingsStore& s) { s.setString("TalkLastTime", momentAgo(g, 0s)); });
  EXPECT_EQ(g.text("Canvas/Countdown"), "04:59");
  g.advance(5 * 60);
  EXPECT_EQ(g.store().getInt("talk"), 4);
  EXPECT_EQ(g.text("Canvas/TalkButton/Count"), "4");
}

// The unreadable text earns nothing and is replaced by the present moment, so the next talk is due
// a whole period later.
TEST_F(TimeKeeper, ADamagedRefillMomentStartsAFreshPeriod) {
  firstStart();
  restartWith([&](SettingsStore& s) {
    s.setInt("talk", 2);
    s.setString("TalkLastTime", "not a moment");
  });
  EXPECT_EQ(g.store().getInt("talk"), 2);
  EXPECT_EQ(g.store().getString("TalkLastTime"), momentAgo(g, 0s));
  g.advance(5 * 60 + 1);
  EXPECT_EQ(g.store().getInt("talk"), 3);
}

// 10080 minutes are exactly seven days and still pay in full; one minute more brings the notice
// instead of the rain.
TEST_F(TimeKeeper, RainForTimeAwayUpToAWeek) {
  firstStart();
  const int start = coldRain(g);
  awayFor(10080min);
  EXPECT_EQ(coldRain(g), start + 10080);
  EXPECT_FALSE(g.visible("Canvas/LongAbsence"));
  awayFor(10081min);
  EXPECT_EQ(coldRain(g), start + 10080) << "more than a week away pays nothing";
  EXPECT_TRUE(g.visible("Canvas/LongAbsence"));
  EXPECT_EQ(g.picture("Canvas/LongAbsence"), "UI/Notice/longabsence");
  g.tap("Canvas/LongAbsence/Close");
  EXPECT_FALSE(g.visible("Canvas/LongAbsence"));
}

TEST_F(TimeKeeper, TheLongAbsenceNoticeSpeaksRussianInRussian) {
  firstStart();
  restartWith([&](SettingsStore& s) { s.setInt("langfordata", 1); });
  awayFor(8 * 24h);
  EXPECT_TRUE(g.visible("Canvas/LongAbsence"));
  EXPECT_EQ(g.picture("Canvas/LongAbsence"), "UI/Notice/longabsence_ru");
}

// Ten minutes back against a purse of 5 give a sum below zero; the store then holds -9 rather than
// that sum.
TEST_F(TimeKeeper, ClockSetBackBelowZeroStoresMinusNine) {
  firstStart();
  restartWith([&](SettingsStore& s) { s.setInt(s.getString("code") + "c", 5); });
  g.stop();
  g.setClockBack(10min);
  g.start();
  EXPECT_EQ(coldRain(g), -9);
}

// Adding the time away to the purse would overflow an int in the rows near its limits: kMax - 5
// plus ten minutes' rain is 5 too many, and the smallest int plus 3 cannot take a large negative
// span.
TEST_F(TimeKeeper, CollectionMomentsOfAnyYearAndFullPursesNeverWrap) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // Read from the game's own rules, so a changed limit needs no change here.
  const int kColdRainLimit = GameRules(g.resources()).currency("c")->limit;
  struct Case {
    const char* lastTime;  // empty: ten minutes ago
    int coldRain;
    int expected;
    bool notice;
  } cases[] = {
      {"01/01/1700 00:00:00", 600, 600, true},    // centuries away: a long absence, nothing paid
      {"09/22/1677 00:00:00", 600, 600, true},    // the earliest moment the clock holds
      {"04/11/2262 23:47:15", 600, -9, false},    // the clock set back from the last one
      {"", kMax - 5, kColdRainLimit, false},      // a full purse neither wraps nor keeps more than it may
      {"04/11/2262 23:47:15", std::numeric_limits<int>::min() + 3, -9, false},
  };
  firstStart();
  for (const auto& c : cases) {
    restartWith([&](SettingsStore& s) {
      s.setInt(s.getString("code") + "c", c.coldRain);
      // The ten-minute row is worked out here because it depends on the game's clock at this
      // point.
      s.setString("lastTime", *c.lastTime ? std::string(c.lastTime) : momentAgo(g, 10min));
    });
    EXPECT_EQ(g.store().getString("lastTime"), momentAgo(g, 0s));
    g.advance(1.1);  // the room's clock limits the purse within a second
    EXPECT_EQ(coldRain(g), c.expected) << c.lastTime << " with " << c.coldRain;
    EXPECT_EQ(g.visible("Canvas/LongAbsence"), c.notice) << c.lastTime;
  }
}

// Centuries of five-minute periods added to the largest int would wrap; both counts must end at 5.
TEST_F(TimeKeeper, TalksRefillFromAStoredCountOfAnySize) {
  firstStart();
  for (int talks : {std::numeric_limits<int>::max(), 4}) {
    restartWith([&](SettingsStore& s) {
      s.setInt("talk", talks);
      s.setString("TalkLastTime", "01/01/1700 00:00:00");
    });
    EXPECT_EQ(g.store().getInt("talk"), 5) << talks;
    EXPECT_EQ(g.text("Canvas/TalkButton/Count"), "5");
  }
}

// Month 13, day 45 and hour 99 make no moment; the rain paid is then 60, one for each minute of an
// hour.
TEST_F(TimeKeeper, AnUnreadableCollectionMomentCountsAsAnHourAgo) {
  firstStart();
  const int start = coldRain(g);
  restartWith([&](SettingsStore& s) { s.setString("lastTime", "13/45/2026 99:00:00"); });
  EXPECT_EQ(coldRain(g), start + 60);
}

}  // namespace
}  // namespace ll::test
