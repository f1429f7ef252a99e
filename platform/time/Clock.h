#pragma once
// The device clock. Stored moments are always UTC; local time serves only
// for what the wall clock shows (hour of day, month, date labels).
// The frame clock that drives per-frame updates is separate (see Game).

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ll {

using TimePoint = std::chrono::system_clock::time_point;
using Duration = std::chrono::system_clock::duration;

struct LocalTime {
  int year = 1970, month = 1, day = 1;  // month 1..12
  int hour = 0, minute = 0, second = 0;
  int weekday = 4;  // 0 = Sunday
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimePoint nowUtc() const = 0;
  virtual LocalTime localAt(TimePoint t) const = 0;
  LocalTime localNow() const { return localAt(nowUtc()); }
};

class SystemClock final : public Clock {
 public:
  TimePoint nowUtc() const override;
  LocalTime localAt(TimePoint t) const override;
};

// Tests and scripted play: time moves only when told; the local time is UTC
// shifted by a settable offset.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(TimePoint start = {}) : now_(start) {}
  TimePoint nowUtc() const override { return now_; }
  LocalTime localAt(TimePoint t) const override;
  void set(TimePoint t) { now_ = t; }
  // Throws std::overflow_error where the clock would leave the years it
  // holds (about 1678 to 2262) instead of wrapping round to the other end.
  void advance(Duration d);
  void setUtcOffset(std::chrono::minutes offset) { offset_ = offset; }
  std::chrono::minutes utcOffset() const { return offset_; }

 private:
  TimePoint now_;
  std::chrono::minutes offset_{0};
};

LocalTime toLocalTime(TimePoint t, std::chrono::minutes offset);

// Stored moments: "MM/dd/yyyy HH:mm:ss" in UTC, fractions of a second dropped.
namespace moment {
std::string format(TimePoint t);
// Strict: exactly the form above with a real calendar date; anything else is
// no moment.
std::optional<TimePoint> parse(std::string_view text);
// Whole units of (now - from), truncated toward zero (negative when `from`
// lies in the future); exact for any two instants, however far apart.
std::int64_t elapsedMinutes(TimePoint from, TimePoint now);
std::int64_t elapsedSeconds(TimePoint from, TimePoint now);
// The moment stored in `text`, or now minus `fallbackHours` when it cannot be
// parsed: what most readers of a stored moment do.
TimePoint parseOr(std::string_view text, TimePoint now, int fallbackHours);
// t + by, held at the first or last instant the clock can hold instead of
// overflowing.
TimePoint shifted(TimePoint t, std::chrono::seconds by);
// "2026-03-07T18:05:09Z" (the command line's form); nullopt if malformed.
std::optional<TimePoint> parseIso(std::string_view text);
}  // namespace moment

}  // namespace ll
