// Stored moments: their text form, strict reading, elapsed time, and the
// clocks they are measured against.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "platform/random/Random.h"
#include "platform/time/Clock.h"

namespace ll {
namespace {

using namespace std::chrono;

TimePoint at(int y, unsigned mo, unsigned d, int h, int mi, int s, int ms = 0) {
  return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms};
}

TEST(Moment, IsWrittenAsMonthDayYearAndTimeInUtc) {
  EXPECT_EQ(moment::format(at(2024, 3, 7, 18, 5, 9)), "03/07/2024 18:05:09");
  EXPECT_EQ(moment::format(at(1970, 1, 1, 0, 0, 0)), "01/01/1970 00:00:00");
  // Format drops the fraction instead of rounding it: 59.999 seconds are written as 59.
  EXPECT_EQ(moment::format(at(2024, 12, 31, 23, 59, 59, 999)), "12/31/2024 23:59:59");
  EXPECT_EQ(moment::format(at(2024, 2, 29, 7, 0, 0)), "02/29/2024 07:00:00");
  // Half a second before 1970 is a count of -500 ms, which has to be floored to 23:59:59;
  // truncation toward zero would give 01/01/1970 00:00:00.
  EXPECT_EQ(moment::format(at(1969, 12, 31, 23, 59, 59, 500)), "12/31/1969 23:59:59");
}

TEST(Moment, WrittenAtANoonWithAFractionReadsBackAsTheWholeSecond) {
  const TimePoint written = at(2024, 3, 7, 12, 0, 0, 900);
  const std::string text = moment::format(written);
  EXPECT_EQ(text, "03/07/2024 12:00:00");
  auto back = moment::parse(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, at(2024, 3, 7, 12, 0, 0));
  // Up to a second earlier than the instant it records.
  EXPECT_EQ(moment::elapsedSeconds(*back, written), 0);
  // The text lost 900 ms, so 100 ms after writing the difference is already a full second,
  // 12:00:01.000 less 12:00:00.
  EXPECT_EQ(moment::elapsedSeconds(*back, written + milliseconds(100)), 1);
}

TEST(Moment, RoundTripsToTheWholeSecondAcrossTheCalendar) {
  Random random(7);
  const auto from = sys_seconds{sys_days{year{1970} / 1 / 1}}.time_since_epoch().count();
  const auto to = sys_seconds{sys_days{year{2200} / 1 / 1}}.time_since_epoch().count();
  for (int i = 0; i < 20000; ++i) {
    // The draw is stretched over the years by a whole step: the span of 7258118400 s shifted right
    // by 30 gives 6, so a draw of 1000 lands 6000 s after 1970 began.
    const auto secs = from + std::int64_t(random.range(0, 1 << 30)) * ((to - from) >> 30);
    const TimePoint t = sys_seconds{seconds{secs}} + milliseconds{random.range(0, 1000)};
    auto back = moment::parse(moment::format(t));
    ASSERT_TRUE(back) << moment::format(t);
    ASSERT_EQ(*back, floor<seconds>(t)) << moment::format(t);
  }
}

TEST(Moment, ReadingIsStrict) {
  // The entries either depart from the form MM/DD/YYYY HH:MM:SS or hold a field out of its range,
  // so a lenient reader would fail here.
  const char* rejected[] = {
      "",
      "   ",
      "03/07/2024",
      "18:05:09",
      "3/7/2024 18:05:09",       // one-digit month and day
      "03/07/24 18:05:09",       // two-digit year
      "03-07-2024 18:05:09",     // wrong date separators
      "03/07/2024 18.05.09",     // wrong time separators
      "03/07/2024T18:05:09",     // no space
      "03/07/2024  18:05:09",    // two spaces
      "03/07/2024 18:05:09 ",    // trailing blank
      " 03/07/2024 18:05:09",    // leading blank
      "03/07/2024 18:05:09Z",    // trailing text
      "03/07/2024 18:05:09.5",   // fraction
      "03/07/2024 18:05",        // no seconds
      "02/30/2024 00:00:00",     // no such day
      "02/29/2023 00:00:00",     // not a leap year
      "04/31/2024 00:00:00",
      "13/01/2024 00:00:00",
      "00/10/2024 00:00:00",
      "03/00/2024 00:00:00",
      "03/07/2024 24:00:00",
      "03/07/2024 23:60:00",
      "03/07/2024 23:59:60",
      "+3/07/2024 18:05:09",
      "03/07/-024 18:05:09",
      "03/07/2024 1 :05:09",
      "03/07/2024 18:05:0x",
      "０3/07/2024 18:05:09",  // a full-width digit
      "2024-03-07T18:05:09Z",  // the command line's form is not a stored moment
  };
  for (const char* text : rejected) EXPECT_FALSE(moment::parse(text)) << '"' << text << '"';

  // Comparing the optional with a moment also fails when it is empty, so no separate check is
  // needed. 2024 is a leap year, unlike the 2023 rejected above.
  EXPECT_EQ(moment::parse("02/29/2024 00:00:00"), at(2024, 2, 29, 0, 0, 0));
  EXPECT_EQ(moment::parse("12/31/1999 23:59:59"), at(1999, 12, 31, 23, 59, 59));
  // The epoch is a zero TimePoint and still a moment; the optional keeps it apart from a failed
  // read.
  EXPECT_EQ(moment::parse("01/01/1970 00:00:00"), TimePoint{});
}

TEST(Moment, YearsTheClockCannotHoldAreNoMoment) {
  // The device clock counts nanoseconds in 64 bits: about 1678 to 2262.
  EXPECT_FALSE(moment::parse("01/01/0001 00:00:00"));
  // A well-formed real date still gives nothing when it lies past 2262; converted unchecked, its
  // nanoseconds would overflow 64 bits.
  EXPECT_FALSE(moment::parse("12/31/9999 23:59:59"));
  EXPECT_FALSE(moment::parse("01/01/1500 00:00:00"));
  EXPECT_TRUE(moment::parse("01/01/1700 00:00:00"));
  EXPECT_TRUE(moment::parse("01/01/2250 00:00:00"));
  const TimePoint now = at(2024, 3, 7, 12, 0, 0);
  // An unreachable year counts as unreadable: the fallback is one hour before now, 11:00:00.
  EXPECT_EQ(moment::parseOr("01/01/0001 00:00:00", now, 1), now - hours{1});
}

TEST(Moment, ElapsedWholeUnitsAreTruncatedTowardZero) {
  const TimePoint from = at(2024, 3, 7, 12, 0, 0);
  struct Case {
    milliseconds after;
    std::int64_t minutes, seconds;
  } cases[] = {
      {0ms, 0, 0},
      {999ms, 0, 0},
      {1000ms, 0, 1},
      {59999ms, 0, 59},
      {60000ms, 1, 60},
      {119999ms, 1, 119},
      {hours{10}, 600, 36000},
      {-999ms, 0, 0},       // the future: toward zero, not down
      {-1000ms, 0, -1},
      {-59999ms, 0, -59},
      {-60000ms, -1, -60},
      {-61500ms, -1, -61},
      {-hours{2}, -120, -7200},
  };
  // -61500 ms has to give -1 minute and -61 seconds, where rounding down would give -2 and -62.
  for (const auto& c : cases) {
    EXPECT_EQ(moment::elapsedMinutes(from, from + c.after), c.minutes) << c.after.count() << " ms";
    EXPECT_EQ(moment::elapsedSeconds(from, from + c.after), c.seconds) << c.after.count() << " ms";
  }
}

TEST(Moment, ElapsedIsExactForMomentsCenturiesApart) {
  // Nanoseconds between these pass what 64 bits hold.
  const TimePoint now = at(2026, 3, 7, 18, 5, 9, 250);
  // The first case spans 109572 days, or 9467020800 s; in nanoseconds that is about 9.47e18, above
  // the 9.22e18 a signed 64-bit count can hold.
  struct Case {
    const char* stored;
    TimePoint now;
    std::int64_t seconds;
  } cases[] = {
      {"01/01/1700 00:00:00", at(2000, 1, 1, 0, 0, 0), 9467020800},
      {"01/01/1700 00:00:00", now, 10293242709},
      {"09/22/1677 00:00:00", at(2262, 4, 11, 23, 47, 16, 854), 18446658436},
      {"04/11/2262 23:47:15", at(1677, 9, 22, 0, 0, 0, 1), -18446658434},  // toward zero, not down
      {"04/11/2262 23:47:15", now, -7450465325},
  };
  for (const auto& c : cases) {
    const auto from = moment::parse(c.stored);
    ASSERT_TRUE(from) << c.stored;
    EXPECT_EQ(moment::elapsedSeconds(*from, c.now), c.seconds) << c.stored;
    EXPECT_EQ(moment::elapsedMinutes(*from, c.now), c.seconds / 60) << c.stored;
    // Swapping the arguments changes just the sign. In the second case the span is 10293242709.25
    // s, and rounding down would turn the swapped result into -10293242710.
    EXPECT_EQ(moment::elapsedSeconds(c.now, *from), -c.seconds) << c.stored;
  }
}

TEST(Moment, ShiftingStopsAtTheEndsOfTheClock) {
  const TimePoint now = at(2026, 3, 7, 18, 0, 0);
  EXPECT_EQ(moment::shifted(now, hours{-2}), at(2026, 3, 7, 16, 0, 0));
  // 300 years of 365 days from 2026 pass 2262, so the result is held at the last instant instead
  // of wrapping round.
  EXPECT_EQ(moment::shifted(now, hours{24 * 365 * 300}), TimePoint::max());
  EXPECT_EQ(moment::shifted(now, -hours{24 * 365 * 400}), TimePoint::min());
  // seconds::min() would overflow merely by being turned into nanoseconds, so the shift has to be
  // limited before that conversion.
  EXPECT_EQ(moment::shifted(now, seconds::min()), TimePoint::min());
  EXPECT_EQ(moment::parseOr("not a moment", TimePoint::min() + hours{1}, 10), TimePoint::min());
}

TEST(Moment, ParseOrFallsBackHoursBeforeNow) {
  const TimePoint now = at(2024, 3, 7, 12, 30, 15, 250);
  EXPECT_EQ(moment::parseOr("03/07/2024 10:00:00", now, 1), at(2024, 3, 7, 10, 0, 0));
  // The fallback keeps the fraction of now: 12:30:15.250 becomes 11:30:15.250.
  EXPECT_EQ(moment::parseOr("", now, 1), now - hours{1});
  EXPECT_EQ(moment::parseOr("yesterday", now, 2), now - hours{2});
  EXPECT_EQ(moment::parseOr("02/30/2024 00:00:00", now, 10), now - hours{10});
  EXPECT_EQ(moment::elapsedMinutes(moment::parseOr("garbage", now, 2), now), 120);
}

TEST(Moment, IsoFormOfTheCommandLine) {
  EXPECT_EQ(moment::parseIso("2024-03-07T18:05:09Z"), at(2024, 3, 7, 18, 5, 9));
  EXPECT_FALSE(moment::parseIso("2024-03-07T18:05:09"));
  EXPECT_FALSE(moment::parseIso("2024-02-30T00:00:00Z"));
  EXPECT_FALSE(moment::parseIso("2024-03-07 18:05:09Z"));
  EXPECT_FALSE(moment::parseIso("03/07/2024 18:05:09"));
}

TEST(ManualClock, TimeZoneChangesOnlyTheLocalTime) {
  ManualClock clock(at(2024, 3, 1, 2, 30, 0));
  const TimePoint utc = clock.nowUtc();
  const std::string stored = moment::format(utc);
  LocalTime local = clock.localNow();
  EXPECT_EQ(local.hour, 2);
  EXPECT_EQ(local.month, 3);

  // 02:30 on 1 March less five hours is 21:30 on 29 February, as 2024 is a leap year; the UTC time
  // and the stored text stay as they were.
  clock.setUtcOffset(-hours{5});
  EXPECT_EQ(clock.nowUtc(), utc);
  EXPECT_EQ(moment::format(clock.nowUtc()), stored);
  local = clock.localNow();
  EXPECT_EQ(local.year, 2024);
  EXPECT_EQ(local.month, 2);
  EXPECT_EQ(local.day, 29);
  EXPECT_EQ(local.hour, 21);
  EXPECT_EQ(local.minute, 30);
  EXPECT_EQ(local.weekday, 4);  // a Thursday

  clock.setUtcOffset(hours{9} + minutes{30});
  local = clock.localNow();
  EXPECT_EQ(local.hour, 12);
  EXPECT_EQ(local.minute, 0);
  EXPECT_EQ(local.day, 1);
  EXPECT_EQ(moment::elapsedMinutes(*moment::parse(stored), clock.nowUtc()), 0);
}

TEST(ManualClock, AdvancingMovesBothTimes) {
  ManualClock clock(at(2024, 12, 31, 23, 0, 0));
  clock.setUtcOffset(hours{1});
  // 23:30 UTC plus the hour's offset is 00:30 on 1 January 2025, so local time enters the new year
  // before UTC does.
  clock.advance(minutes{30});
  EXPECT_EQ(clock.nowUtc(), at(2024, 12, 31, 23, 30, 0));
  LocalTime local = clock.localNow();
  EXPECT_EQ(local.year, 2025);
  EXPECT_EQ(local.month, 1);
  EXPECT_EQ(local.hour, 0);
  EXPECT_EQ(local.minute, 30);
  clock.set(at(2020, 6, 1, 0, 0, 0));
  EXPECT_EQ(clock.localNow().hour, 1);
}

TEST(ManualClock, RefusesToGoWhereTheClockCannotReach) {
  // Each move fits the clock's 64 bits alone; the clock after it would not.
  ManualClock clock(at(2026, 3, 7, 18, 0, 0));
  EXPECT_THROW(clock.advance(hours{24 * 365 * 250}), std::overflow_error);
  EXPECT_EQ(clock.nowUtc(), at(2026, 3, 7, 18, 0, 0)) << "a refused move leaves the clock alone";
  clock.advance(hours{24 * 365 * 200});
  EXPECT_EQ(clock.localNow().year, 2226);
  clock.set(at(1700, 1, 1, 0, 0, 0));
  // From 1700 back 30 years is about 1670, before the clock's start in 1677.
  EXPECT_THROW(clock.advance(-hours{24 * 365 * 30}), std::overflow_error);
  EXPECT_EQ(clock.localNow().year, 1700);
}

TEST(ManualClock, LocalTimeAtTheEndsOfTheClock) {
  // The last instant is 23:47:16 on 11 April 2262; 14 hours on is 13:47 the next day, which a
  // 64-bit nanosecond count cannot hold, so the offset must not be added to a TimePoint.
  const LocalTime last = toLocalTime(TimePoint::max(), hours{14});
  EXPECT_EQ(last.year, 2262);
  EXPECT_EQ(last.month, 4);
  EXPECT_EQ(last.day, 12);
  EXPECT_EQ(last.hour, 13);
  EXPECT_EQ(toLocalTime(TimePoint::min(), -hours{12}).year, 1677);
}

TEST(SystemClock, LocalTimeFollowsTheTimeZone) {
  const char* old = std::getenv("TZ");
  // Copied, since setenv below may replace the text that getenv points to. An unset TZ is told
  // apart by old being null.
  const std::string saved = old ? old : "";
  SystemClock clock;
  const TimePoint t = at(2024, 7, 1, 12, 0, 0);
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  EXPECT_EQ(clock.localAt(t).hour, 12);
  ::setenv("TZ", "UTC-3", 1);  // POSIX: three hours east of UTC
  ::tzset();
  EXPECT_EQ(clock.localAt(t).hour, 15);
  EXPECT_EQ(clock.localAt(t).weekday, 1);  // a Monday
  // TZ belongs to the whole process, so it goes back to what it was, or is unset, before other
  // tests run. The checks above are EXPECTs, so a failure still gets here.
  if (old) ::setenv("TZ", saved.c_str(), 1);
  else ::unsetenv("TZ");
  ::tzset();
  const auto drift = clock.nowUtc() - system_clock::now();
  EXPECT_LT(abs(duration_cast<milliseconds>(drift).count()), 1000);
}

}  // namespace
}  // namespace ll
