// Stored moments: whatever text a save holds, reading it is safe; what is
// accepted writes back as the same text, and the time between any two moments
// (and any instant the device clock can give) is exact, however far apart.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/time/Clock.h"

using namespace std::chrono;
using ll::TimePoint;

namespace {

// Truncated toward zero, as elapsed time is.
std::int64_t exactElapsed(TimePoint from, TimePoint now, std::int64_t unitNs) {
  const __int128 diff = __int128(now.time_since_epoch().count()) - from.time_since_epoch().count();
  return std::int64_t(diff / unitNs);
}

void checkElapsed(TimePoint from, TimePoint now) {
  LL_FUZZ_CHECK(ll::moment::elapsedSeconds(from, now) == exactElapsed(from, now, 1'000'000'000),
                "elapsedSeconds " + ll::moment::format(from) + " -> " + ll::moment::format(now));
  LL_FUZZ_CHECK(ll::moment::elapsedMinutes(from, now) == exactElapsed(from, now, 60'000'000'000),
                "elapsedMinutes " + ll::moment::format(from) + " -> " + ll::moment::format(now));
}

std::int64_t readInt64(std::string_view bytes) {
  std::int64_t v = 0;
  if (!bytes.empty()) std::memcpy(&v, bytes.data(), std::min(bytes.size(), sizeof v));
  return v;
}

}  // namespace

// The input: a moment's text, optionally a second one after a newline, and
// after another newline eight bytes of an instant of the device clock and
// one of a time zone's offset.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t nl = input.find('\n');
  const std::string_view first = input.substr(0, nl);
  const std::string_view rest = nl == std::string_view::npos ? std::string_view() : input.substr(nl + 1);
  const size_t nl2 = rest.find('\n');
  const std::string_view second = rest.substr(0, nl2);
  const std::string_view raw = nl2 == std::string_view::npos ? std::string_view() : rest.substr(nl2 + 1);

  const TimePoint instant{TimePoint::duration{readInt64(raw)}};
  const TimePoint now = instant;

  auto a = ll::moment::parse(first);
  if (a) {
    LL_FUZZ_CHECK(ll::moment::format(*a) == first, "'" + std::string(first) + "' writes back differently");
    LL_FUZZ_CHECK(floor<seconds>(*a) == *a, "a stored moment has a fraction");
    checkElapsed(*a, now);
    checkElapsed(now, *a);
    LL_FUZZ_CHECK(ll::moment::parseOr(first, now, 5) == *a, "parseOr ignores a good moment");
  } else {
    // A fallback far back from an instant near the clock's start must not wrap.
    const TimePoint fallback = ll::moment::parseOr(first, now, 1);
    LL_FUZZ_CHECK(fallback <= now, "the fallback lies after now");
  }
  if (auto b = ll::moment::parse(second)) {
    checkElapsed(*b, now);
    if (a) {
      checkElapsed(*a, *b);
      checkElapsed(*b, *a);
    }
  }
  if (auto iso = ll::moment::parseIso(first)) {
    LL_FUZZ_CHECK(ll::moment::parse(ll::moment::format(*iso)) == iso, "the command line's moment does not store");
  }

  // Any instant the clock can give is written as a moment that reads back as
  // its whole second, except the very edges of what the clock holds.
  const std::string text = ll::moment::format(instant);
  const auto back = ll::moment::parse(text);
  const auto whole = floor<seconds>(instant);
  const auto limit = duration_cast<seconds>(ll::Duration::max()).count();
  if (whole.time_since_epoch().count() < limit && whole.time_since_epoch().count() > -limit) {
    LL_FUZZ_CHECK(back && *back == whole, "instant written as '" + text + "' does not read back");
  }
  // Local time at any offset a time zone has, even at the clock's ends.
  const auto offset = minutes{std::int64_t(static_cast<unsigned char>(raw.size() > 8 ? raw[8] : 0)) * 12 - 1440};
  const ll::LocalTime local = ll::toLocalTime(instant, offset);
  LL_FUZZ_CHECK(local.hour >= 0 && local.hour < 24 && local.month >= 1 && local.month <= 12, "a local time off the calendar");
  return 0;
}
