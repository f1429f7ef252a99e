#include "platform/time/Clock.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace ll {

namespace {
using namespace std::chrono;

LocalTime fromSysSeconds(sys_seconds s) {
  auto dp = floor<days>(s);
  year_month_day ymd{dp};
  hh_mm_ss hms{s - dp};
  LocalTime lt;
  lt.year = int(ymd.year());
  lt.month = int(unsigned(ymd.month()));
  lt.day = int(unsigned(ymd.day()));
  lt.hour = int(hms.hours().count());
  lt.minute = int(hms.minutes().count());
  lt.second = int(hms.seconds().count());
  lt.weekday = int(weekday{dp}.c_encoding());
  return lt;
}

bool digits(std::string_view s, size_t pos, size_t n, int& out) {
  if (pos + n > s.size()) return false;
  int v = 0;
  for (size_t i = pos; i < pos + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  out = v;
  return true;
}

std::optional<TimePoint> makeTime(int y, int mo, int d, int h, int mi, int s) {
  if (h > 23 || mi > 59 || s > 59) return std::nullopt;
  year_month_day ymd{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
  if (!ymd.ok()) return std::nullopt;
  const sys_seconds t = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s};
  // TimePoint counts nanoseconds in 64 bits (about 1678 to 2262): a text
  // beyond that would overflow it.
  constexpr auto limit = duration_cast<seconds>(Duration::max()).count();
  if (t.time_since_epoch().count() >= limit || t.time_since_epoch().count() <= -limit) return std::nullopt;
  return TimePoint(t);
}
}  // namespace

TimePoint SystemClock::nowUtc() const { return system_clock::now(); }

LocalTime SystemClock::localAt(TimePoint t) const {
  std::time_t tt = system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  LocalTime lt;
  lt.year = tm.tm_year + 1900;
  lt.month = tm.tm_mon + 1;
  lt.day = tm.tm_mday;
  lt.hour = tm.tm_hour;
  lt.minute = tm.tm_min;
  lt.second = tm.tm_sec;
  lt.weekday = tm.tm_wday;
  return lt;
}

LocalTime toLocalTime(TimePoint t, minutes offset) {
  // Shifted in whole seconds: an instant near the clock's ends plus an
  // offset can pass what its nanoseconds hold.
  return fromSysSeconds(floor<seconds>(t) + offset);
}

LocalTime ManualClock::localAt(TimePoint t) const { return toLocalTime(t, offset_); }

void ManualClock::advance(Duration d) {
  Duration::rep out;
  if (__builtin_add_overflow(now_.time_since_epoch().count(), d.count(), &out))
    throw std::overflow_error("the clock cannot go " + std::string(d.count() < 0 ? "back" : "on") +
                              " that far from " + moment::format(now_));
  now_ = TimePoint(Duration(out));
}

namespace moment {

std::string format(TimePoint t) {
  LocalTime u = fromSysSeconds(floor<seconds>(t));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", u.month, u.day, u.year, u.hour,
                u.minute, u.second);
  return buf;
}

std::optional<TimePoint> parse(std::string_view s) {
  // MM/dd/yyyy HH:mm:ss
  if (s.size() != 19 || s[2] != '/' || s[5] != '/' || s[10] != ' ' || s[13] != ':' || s[16] != ':')
    return std::nullopt;
  int mo, d, y, h, mi, sec;
  if (!digits(s, 0, 2, mo) || !digits(s, 3, 2, d) || !digits(s, 6, 4, y) || !digits(s, 11, 2, h) ||
      !digits(s, 14, 2, mi) || !digits(s, 17, 2, sec))
    return std::nullopt;
  return makeTime(y, mo, d, h, mi, sec);
}

std::int64_t elapsedSeconds(TimePoint from, TimePoint now) {
  // Two instants the clock holds can lie further apart than its 64 bits of
  // nanoseconds reach (1700 to 2024 does): whole seconds and their fractions
  // are subtracted apart, and the fraction only decides the truncation.
  constexpr std::int64_t kNano = 1'000'000'000;
  const std::int64_t f = from.time_since_epoch().count(), n = now.time_since_epoch().count();
  std::int64_t secs = n / kNano - f / kNano;   // each part truncated toward zero
  std::int64_t frac = n % kNano - f % kNano;   // in (-2 s, 2 s)
  if (frac >= kNano) ++secs, frac -= kNano;
  else if (frac <= -kNano) --secs, frac += kNano;
  if (secs > 0 && frac < 0) --secs;
  else if (secs < 0 && frac > 0) ++secs;
  return secs;
}

std::int64_t elapsedMinutes(TimePoint from, TimePoint now) {
  return elapsedSeconds(from, now) / 60;  // truncating whole seconds truncates the whole
}

TimePoint parseOr(std::string_view text, TimePoint now, int fallbackHours) {
  if (auto t = parse(text)) return *t;
  return shifted(now, -hours{fallbackHours});
}

TimePoint shifted(TimePoint t, seconds by) {
  // Kept at the ends of what the clock holds instead of wrapping around.
  Duration::rep out;
  if (__builtin_mul_overflow(by.count(), Duration::rep(1'000'000'000), &out) ||
      __builtin_add_overflow(t.time_since_epoch().count(), out, &out))
    return by.count() < 0 ? TimePoint::min() : TimePoint::max();
  return TimePoint(Duration(out));
}

std::optional<TimePoint> parseIso(std::string_view s) {
  // yyyy-MM-ddTHH:mm:ssZ
  if (s.size() != 20 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':' ||
      s[19] != 'Z')
    return std::nullopt;
  int y, mo, d, h, mi, sec;
  if (!digits(s, 0, 4, y) || !digits(s, 5, 2, mo) || !digits(s, 8, 2, d) || !digits(s, 11, 2, h) ||
      !digits(s, 14, 2, mi) || !digits(s, 17, 2, sec))
    return std::nullopt;
  return makeTime(y, mo, d, h, mi, sec);
}

}  // namespace moment
}  // namespace ll
