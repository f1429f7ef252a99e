/*
 * Runs a script against a HeadlessGame one line at a time. Runner::run reads a line, and carryOut
 * checks its encoding, splits it with Words and hands the rest to the code for that command. An
 * exception ends the run with its line number and the result 1, while a missed expectation is
 * written to err and counted, and the script goes on to give 1 at its end. The game starts at the
 * first command that needs it running, so set, ads and consent can prepare what that start finds.
 */
#include "platform/headless/Script.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "platform/scene/Operation.h"
#include "platform/sequence/FrameClock.h"
#include "platform/text/Utf8.h"

namespace ll {

namespace {

// A command that cannot be carried out: the run stops with its line.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The device clock counts nanoseconds in 64 bits, from 1677 to 2262.
constexpr long double kNanosPerSecond = 1e9L;
constexpr long double kMaxSeconds = (long double)Duration::max().count() / kNanosPerSecond;
// `advance` runs every frame; its count must stay an int.
constexpr double kMaxAdvanceSeconds = double(INT_MAX / kFramesPerSecond);

// TooLong is kept apart so that moveClock can name the clock's limit instead of calling the text
// malformed.
enum class DurationRead { Ok, Malformed, TooLong };

// Sums pairs of number and unit, in any order and with repeats: 1h30m is 3600 + 1800 = 5400
// seconds. out is written only when the answer is Ok.
DurationRead readDuration(std::string_view s, Duration& out) {
  if (s.empty()) return DurationRead::Malformed;
  long double total = 0;
  for (size_t i = 0; i < s.size();) {
    const size_t start = i;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.')) ++i;
    // Each number needs a unit: 90 runs into the end, and h has no digits before it.
    if (i == start || i >= s.size()) return DurationRead::Malformed;
    const std::string number(s.substr(start, i - start));
    char* end = nullptr;
    const long double v = std::strtold(number.c_str(), &end);
    // A lone dot converts nothing and fails here as well.
    if (end != number.c_str() + number.size()) return DurationRead::Malformed;  // "1.2.3"
    long double unit;
    switch (s[i]) {
      case 's': unit = 1; break;
      case 'm': unit = 60; break;
      case 'h': unit = 3600; break;
      case 'd': unit = 86400; break;
      default: return DurationRead::Malformed;
    }
    ++i;
    total += v * unit;
  }
  // A number too large for long double becomes infinity and is refused here too.
  if (!(total <= kMaxSeconds)) return DurationRead::TooLong;
  out = Duration(static_cast<Duration::rep>(std::llroundl(total * kNanosPerSecond)));
  if (out.count() < 0) out = Duration::max();  // rounding up at the very top
  return DurationRead::Ok;
}

bool parseNumber(std::string_view s, double& out) {
  if (s.empty()) return false;
  const std::string text(s);
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it, so an older error would refuse a
  // good number.
  errno = 0;
  out = std::strtod(text.c_str(), &end);
  // The whole word must be used up, so 5x fails; isfinite refuses inf and nan, which strtod
  // accepts.
  return end == text.c_str() + text.size() && errno != ERANGE && std::isfinite(out);
}

bool parseInt(std::string_view s, std::int32_t& out) {
  if (s.empty()) return false;
  const std::string text(s);
  char* end = nullptr;
  errno = 0;
  // Wider than the result, so 2147483648 is read whole and refused by the range test rather than
  // wrapped.
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (end != text.c_str() + text.size() || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
  out = std::int32_t(v);
  return true;
}

bool parseFloat(std::string_view s, float& out) {
  double v;
  // Tested before the cast, as converting a double outside float's range is undefined.
  if (!parseNumber(s, v) || std::fabs(v) > double(std::numeric_limits<float>::max())) return false;
  out = float(v);
  return true;
}

// Words of a line, and the rest of it as one value.
class Words {
 public:
  // Keeps a view, so the line must outlive this object. pos_ only moves forward, so words have to
  // be taken in the order they are written.
  explicit Words(std::string_view line) : line_(line) {}
  std::string_view next() {
    skipBlanks();
    const size_t start = pos_;
    while (pos_ < line_.size() && line_[pos_] != ' ' && line_[pos_] != '\t') ++pos_;
    // Empty at the end of the line, which is how callers notice a missing argument.
    return line_.substr(start, pos_ - start);
  }
  std::string_view rest() {
    skipBlanks();
    // Inner and trailing blanks stay part of the value.
    std::string_view r = line_.substr(pos_);
    pos_ = line_.size();
    return r;
  }
  bool done() {
    skipBlanks();
    return pos_ >= line_.size();
  }

 private:
  void skipBlanks() {
    while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t')) ++pos_;
  }
  std::string_view line_;
  size_t pos_ = 0;
};

// Texts in messages: on one line, in quotes.
std::string inQuotes(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\n') out += "\\n";
    else if (c == '"' || c == '\\') out += std::string("\\") + c;
    else out += c;
  }
  return out + "\"";
}

std::string describe(const StoreValue& v) {
  if (auto* i = std::get_if<std::int32_t>(&v)) return "int " + std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) {
    std::ostringstream s;
    // Nine significant digits tell any two different floats apart.
    s.precision(9);
    s << "float " << *f;
    return s.str();
  }
  return "string " + inQuotes(utf8::repaired(std::get<std::string>(v)));
}

// An expected text: "\n" is a line break and "\\" a backslash.
std::string unescaped(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // Any other backslash stays as it is, including one at the very end, where there is no next
    // character to read.
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
      out += s[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Serves one script: the line number and tallies are not reset. It refers to the game and streams,
// which must outlive it.
class Runner {
 public:
  Runner(HeadlessGame& game, std::ostream& out, std::ostream& err, ScreenshotFn picture)
      : game_(game), out_(out), err_(err), picture_(std::move(picture)) {}

  int run(std::istream& script) {
    std::string line;
    while (std::getline(script, line)) {
      // Blank and comment lines count too, so the number agrees with a text editor's.
      ++number_;
      try {
        carryOut(line);
      } catch (const std::exception& e) {
        return stop(e.what());
      }
    }
    // getline ends the loop at the end of the script and on a read error alike; bad tells them
    // apart.
    if (script.bad()) return stop("the script could not be read any further");
    if (failed_ > 0) {
      err_ << failed_ << " of " << expected_ << (expected_ == 1 ? " expectation" : " expectations")
           << " failed\n";
      return 1;
    }
    return 0;
  }

 private:
  int stop(const std::string& msg) {
    err_ << "line " << number_ << ": " << msg << "\n";
    err_.flush();
    return 1;
  }

  // Once started, the game only ends itself (the quit dialogue).
  bool closed() const { return game_.starts() > 0 && !game_.running(); }
  void ensureRunning(std::string_view cmd) {
    // A game that closed itself is not started again, since later lines would then run against a
    // fresh game unnoticed.
    if (closed()) throw LineError("the game has closed; '" + std::string(cmd) + "' cannot be carried out");
    if (!game_.running()) game_.start();
  }

  void carryOut(std::string& line) {
    if (number_ == 1) {
      // The mark is valid UTF-8, so the check below would let it pass and it would stick to the
      // first command. UTF-16 marks are looked for ahead of that check, so the message names the
      // real cause.
      if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // a BOM some editors write
      else if (line.rfind("\xFF\xFE", 0) == 0 || line.rfind("\xFE\xFF", 0) == 0)
        throw LineError("the script is UTF-16 text: save it as UTF-8");
    }
    // From a CRLF line ending; left in, it would become part of the last word or value.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (const size_t bad = utf8::firstInvalid(line); bad != utf8::npos) {
      static const char* hex = "0123456789ABCDEF";
      const unsigned char b = static_cast<unsigned char>(line[bad]);
      // Counts characters rather than bytes: after one two-byte letter, a bad byte at index 2 is
      // reported as character 2.
      throw LineError("not UTF-8 at character " + std::to_string(utf8::length(line.substr(0, bad)) + 1) +
                      " (byte " + hex[b >> 4] + hex[b & 0xF] + "): save the script as UTF-8");
    }
    Words w(line);
    const std::string cmd(w.next());
    if (cmd.empty() || cmd[0] == '#') return;
    if (cmd == "set") set(w);
    else if (cmd == "expect") expect(w);
    else if (cmd == "tap" || cmd == "tap?") tap(w, cmd == "tap?");
    else if (cmd == "back") {
      noMore(w, cmd);
      ensureRunning(cmd);
      game_.back();
    } else if (cmd == "type") {
      const std::string text(w.rest());
      ensureRunning(cmd);
      game_.type(text);
    } else if (cmd == "drag") {
      const std::string path(w.next());
      double x, y;
      // The || works from left to right, so x is read before y.
      if (path.empty() || !parseNumber(w.next(), x) || !parseNumber(w.next(), y))
        throw LineError("drag needs PATH X Y (world units)");
      noMore(w, cmd);
      ensureRunning(cmd);
      game_.drag(path, {float(x), float(y)});
    } else if (cmd == "screenshot") {
      const std::string file(w.rest());
      if (file.empty()) throw LineError("screenshot needs a file name");
      if (!picture_) throw LineError("this build cannot draw: screenshot works in the desktop executable");
      ensureRunning(cmd);
      if (std::string problem = picture_(game_, file); !problem.empty()) throw LineError(problem);
    } else if (cmd == "scroll") {
      const std::string path(w.next());
      double dy;
      if (path.empty() || !parseNumber(w.next(), dy) || !std::isfinite(dy))
        throw LineError("scroll needs PATH PIXELS (up when positive)");
      noMore(w, cmd);
      ensureRunning(cmd);
      game_.scroll(path, float(dy));
    } else if (cmd == "advance") {
      advance(w);
    } else if (cmd == "close-for" || cmd == "clock-back") {
      moveClock(w, cmd);
    } else if (cmd == "ads") {
      ads(w);
    } else if (cmd == "consent") {
      consentSays(w);
    } else if (cmd == "dump") {
      noMore(w, cmd);
      // A closed game can still be dumped, with an empty scene name and no keys; ensureRunning
      // would throw for it.
      if (!closed()) ensureRunning(cmd);
      out_ << game_.dump() << "\n";
      out_.flush();  // a tool on the other end of a pipe waits for it
    } else {
      throw LineError("unknown command '" + cmd + "'");
    }
  }

  // What the scripted ad network does from now on.
  void ads(Words& w) {
    const std::string what(w.next());
    noMore(w, "ads");
    // Only fields change, without a start, so this may come before the game runs; a later start
    // leaves them alone. How ads load and whether they are watched are set apart, so error
    // followed by skipped keeps both.
    ScriptedAds& a = game_.ads();
    if (what == "ready") a.fill = ScriptedAds::Fill::Ready;
    else if (what == "not-ready") a.fill = ScriptedAds::Fill::NotReady;
    else if (what == "error") a.fill = ScriptedAds::Fill::Error;
    else if (what == "watched") a.watchToEnd = true;
    else if (what == "skipped") a.watchToEnd = false;
    else throw LineError("ads needs ready, not-ready, error, watched or skipped");
  }

  // What the scripted consent service and the player answer from now on.
  void consentSays(Words& w) {
    const std::string what(w.next());
    ScriptedConsent& c = game_.consent();
    if (what == "update-error" || what == "form-error") {
      const std::string text(w.rest());
      if (text.empty()) throw LineError("consent " + what + " needs the error's words");
      (what == "update-error" ? c.updateError : c.formError) = text;
      return;
    }
    noMore(w, "consent");
    // Read when a form is shown, so a change here does not touch an answer already given.
    if (what == "allowed") c.player = {true, false};
    else if (what == "allowed-with-sale") c.player = {true, true};
    else if (what == "refused") c.player = {false, false};
    else if (what == "not-required") c.formRequired = false;
    else if (what == "no-errors") c.updateError = c.formError = "";
    else throw LineError("consent needs allowed, allowed-with-sale, refused, not-required, no-errors, "
                         "update-error TEXT or form-error TEXT");
  }

  // Called ahead of ensureRunning, so a line with extra words fails without starting the game.
  static void noMore(Words& w, const std::string& cmd) {
    if (!w.done()) throw LineError(cmd + " takes nothing more, not '" + std::string(w.rest()) + "'");
  }

  // "{code}h" is the hot rain key of this save: currency keys start with the
  // save code, which the game makes at its first start.
  static std::string storeKey(std::string_view key, const SettingsStore& s) {
    std::string out;
    for (size_t i = 0; i < key.size();) {
      if (key[i] != '{') {
        out += key[i++];
        continue;
      }
      const size_t close = key.find('}', i);
      // Without a closing brace this is the rest of the key, which cannot equal {code}, so close
      // is a real position further down.
      const std::string_view name = key.substr(i, close == std::string_view::npos ? close : close - i + 1);
      if (name != "{code}") throw LineError("unknown " + std::string(name) + " in a key: only {code} is known");
      const std::string code = s.getString("code");
      if (code.empty())
        throw LineError("{code} stands for the save code, and the store has none yet (the game makes it at its "
                        "first start)");
      // With the code k7, {code}h gives k7h.
      out += code;
      i = close + 1;
    }
    if (out.empty()) throw LineError("empty key");
    return out;
  }

  // Reads the store as it is now: the running game's, else the saved one.
  void readStore(const std::function<void(const SettingsStore&)>& read) {
    // Reading must not start the game, so when none runs a store is opened through editStore,
    // which also saves it again unchanged.
    if (game_.running()) read(game_.store());
    else game_.editStore([&](SettingsStore& s) { read(s); });
  }

  void set(Words& w) {
    const std::string key(w.next()), type(w.next()), value(w.rest());
    if (key.empty() || type.empty()) throw LineError("set needs KEY TYPE VALUE");
    if (closed()) throw LineError("the game has closed; 'set' cannot be carried out");
    // A LineError thrown inside leaves before the save, and each value is parsed before its setter
    // runs, so a bad line changes nothing.
    game_.editStore([&](SettingsStore& s) {
      const std::string k = storeKey(key, s);
      if (type == "int") {
        std::int32_t v;
        if (!parseInt(value, v)) throw LineError("'" + value + "' is not an int");
        s.setInt(k, v);
      } else if (type == "float") {
        float v;
        if (!parseFloat(value, v)) throw LineError("'" + value + "' is not a float");
        s.setFloat(k, v);
      } else if (type == "string") {
        s.setString(k, value);
      } else {
        throw LineError("type must be int, float or string, not '" + type + "'");
      }
    });
  }

  // Shown buttons that run this operation, whether they can be tapped or not.
  bool anyShownButtonRuns(std::string_view text) const {
    std::string error;
    const auto op = parseOperation(text, error);
    // A malformed operation is an error even for tap?, not a button that happens to be missing.
    if (!op) throw LineError(error);
    bool found = false;
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
      if (found || !o.activeInHierarchy()) return;
      if (o.button())
        for (const auto& b : o.button()->operations) found = found || b == *op;
      for (const auto& c : o.children()) visit(*c);
    };
    for (GameObject* r : game_.game().roots()) visit(*r);
    return found;
  }

  void tap(Words& w, bool optional) {
    // The rest of the line, so a path may contain spaces here, unlike in drag, scroll or expect.
    const std::string target(w.rest());
    if (target.empty()) throw LineError("tap needs a path or @Controller.operation");
    ensureRunning(optional ? "tap?" : "tap");
    if (target[0] == '@') {
      const std::string op = target.substr(1);
      // Skips only when no shown button has the operation; one that is shown but disabled or
      // covered still fails in tapOperation.
      if (optional && !anyShownButtonRuns(op)) return;
      game_.tapOperation(op);
    } else {
      if (optional && !game_.visible(target)) return;
      game_.tap(target);
    }
  }

  static LineError beyondClock(const std::string& what, bool forward) {
    return LineError(what + " would take the clock " + (forward ? "past " : "before ") +
                     moment::format(forward ? TimePoint::max() : TimePoint::min()) + ", the " +
                     (forward ? "last" : "first") + " moment it holds");
  }

  // Refuses a move that the clock cannot count (it would wrap round).
  void checkClock(const std::string& what, Duration d, bool forward) const {
    // d is taken from the limit instead of added to now, as that sum could overflow. With a limit
    // of 100, a clock at 90 and d of 20, 90 > 80 refuses the move. d must not be negative, which
    // both callers ensure.
    const auto t = game_.clock().nowUtc().time_since_epoch().count();
    if (forward ? t > TimePoint::max().time_since_epoch().count() - d.count()
                : t < TimePoint::min().time_since_epoch().count() + d.count())
      throw beyondClock(what, forward);
  }

  void advance(Words& w) {
    const std::string s(w.next());
    double secs;
    if (!parseNumber(s, secs) || secs < 0)
      throw LineError("advance needs SECONDS, a number from 0 up, not '" + s + "'");
    noMore(w, "advance");
    // Also keeps the later cast to Duration in range, so it has to come before checkClock.
    if (secs > kMaxAdvanceSeconds)
      throw LineError("advance plays at most " + std::to_string(int(kMaxAdvanceSeconds)) +
                      " seconds of frames; close-for passes longer times");
    ensureRunning("advance");
    checkClock("advance " + s, std::chrono::duration_cast<Duration>(std::chrono::duration<double>(secs)), true);
    game_.advance(secs);
  }

  void moveClock(Words& w, const std::string& cmd) {
    const std::string s(w.next());
    noMore(w, cmd);
    Duration d{};
    const bool forward = cmd == "close-for";
    switch (readDuration(s, d)) {
      case DurationRead::Malformed:
        throw LineError("'" + s + "' is not a duration (like 90s, 5m, 2h, 7d, 1h30m)");
      case DurationRead::TooLong:
        // Not representable as a Duration, so checkClock could not test it, but the message is the
        // same.
        throw beyondClock(cmd + " " + s, forward);
      case DurationRead::Ok:
        break;
    }
    // As the first command, close-for starts the game here, then closes it and starts it again.
    ensureRunning(cmd);
    checkClock(cmd + " " + s, d, forward);
    if (forward) game_.closeGameFor(d);
    else game_.setClockBack(d);
  }

  // --- expect ---------------------------------------------------------------

  void expect(Words& w) {
    const std::string what(w.next());
    ++expected_;
    std::string found;
    if (what == "scene") found = expectScene(std::string(w.rest()));
    else if (what == "shown" || what == "hidden") found = expectVisible(w, what == "shown");
    else if (what == "text") found = expectText(w);
    else if (what == "store") found = expectStore(w);
    else {
      --expected_;
      throw LineError("expect what? scene, shown, hidden, text or store, not '" + what + "'");
    }
    if (found.empty()) return;
    ++failed_;
    err_ << "line " << number_ << ": " << found << "\n";
    err_.flush();
  }

  // Each returns "" when the expectation holds, else "expected ...; found ...".
  std::string expectScene(const std::string& name) {
    if (name.empty()) throw LineError("expect scene needs NAME");
    // A closed game is a missed expectation rather than a LineError, so the script goes on.
    if (closed()) return "expected scene '" + name + "'; found the game closed";
    ensureRunning("expect");
    const std::string now = game_.sceneName();
    return now == name ? "" : "expected scene '" + name + "'; found '" + now + "'";
  }

  // Why the object at `path` shows nothing, or "" when it is shown.
  std::string notShown(const std::string& path) {
    if (closed()) return "the game closed";
    ensureRunning("expect");
    GameObject* o = game_.object(path);
    if (!o) return "no '" + path + "' in scene " + game_.sceneName();
    return o->activeInHierarchy() ? "" : "'" + path + "' hidden";
  }

  std::string expectVisible(Words& w, bool shown) {
    const std::string path(w.next());
    if (path.empty()) throw LineError(std::string("expect ") + (shown ? "shown" : "hidden") + " needs PATH");
    noMore(w, "expect");
    const std::string why = notShown(path);
    if (shown) return why.empty() ? "" : "expected '" + path + "' shown; found " + why;
    // hidden holds for each reason notShown gives: inactive, missing from the scene, or the game
    // closed.
    return why.empty() ? "expected '" + path + "' hidden; found it shown" : "";
  }

  std::string expectText(Words& w) {
    const std::string path(w.next()), how(w.next());
    if (path.empty() || (how != "is" && how != "contains"))
      throw LineError("expect text needs PATH is TEXT, or PATH contains TEXT (PATH * for any shown text)");
    const std::string want = unescaped(w.rest());
    const bool exact = how == "is";
    // An empty want equals only an empty text with is, but is contained in any text.
    auto matches = [&](const std::string& t) { return exact ? t == want : t.find(want) != std::string::npos; };
    const std::string expected =
        std::string("expected ") + (path == "*" ? "a shown text" : "'" + path + "'") +
        (exact ? " to be " : (path == "*" ? " containing " : " to contain ")) + inQuotes(want) + "; found ";
    if (path == "*") {
      if (closed()) return expected + "the game closed";
      ensureRunning("expect");
      const auto texts = game_.shownTexts();
      std::string list;
      int n = 0;
      for (const auto& [p, t] : texts) {
        if (matches(t)) return "";
        // Lists the first twelve: with 15 shown, the message ends with 3 more.
        if (++n <= 12) list += std::string(list.empty() ? "" : ", ") + inQuotes(t) + " (" + p + ")";
      }
      if (texts.size() > 12) list += ", and " + std::to_string(texts.size() - 12) + " more";
      return expected + (list.empty() ? "no text shown" : list);
    }
    if (const std::string why = notShown(path); !why.empty()) return expected + why;
    GameObject& o = game_.require(path);
    std::string shown;
    if (o.text()) shown = o.text()->text();
    else if (o.input()) shown = o.input()->text;
    else return expected + "'" + path + "' shows no text";
    return matches(shown) ? "" : expected + inQuotes(shown);
  }

  std::string expectStore(Words& w) {
    const std::string key(w.next()), type(w.next()), value(w.rest());
    if (key.empty() || type.empty()) throw LineError("expect store needs KEY TYPE VALUE, or KEY absent");
    // Stays empty for absent, which the end of this method turns into the wish that nothing is
    // stored.
    std::optional<StoreValue> want;
    if (type == "int") {
      std::int32_t v;
      if (!parseInt(value, v)) throw LineError("'" + value + "' is not an int");
      want = v;
    } else if (type == "float") {
      float v;
      if (!parseFloat(value, v)) throw LineError("'" + value + "' is not a float");
      want = v;
    } else if (type == "string") {
      want = value;
    } else if (type != "absent") {
      throw LineError("type must be int, float, string or absent, not '" + type + "'");
    } else if (!value.empty()) {
      throw LineError("expect store KEY absent takes nothing more");
    }
    std::string k;
    std::optional<StoreValue> have;
    readStore([&](const SettingsStore& s) {
      k = storeKey(key, s);
      auto it = s.all().find(k);
      // Copied, because the store opened by editStore is gone once readStore returns.
      if (it != s.all().end()) have = it->second;
    });
    auto same = [](const StoreValue& a, const StoreValue& b) {
      // The type counts as well: int 1 does not match float 1.
      if (a.index() != b.index()) return false;
      if (auto* fa = std::get_if<float>(&a)) {
        // To six significant digits: what a dump shows, or a table holds.
        const float fb = std::get<float>(b);
        // Relative to the larger value: 1 and 1.0000005 match, as they differ by about 5e-7,
        // within 1e-6. Two zeros match, but 0 and 1e-9 do not, the margin there being 1e-15.
        return std::fabs(*fa - fb) <= 1e-6f * std::max(std::fabs(*fa), std::fabs(fb));
      }
      return a == b;
    };
    // Shows the key as written and as looked up when {code} made them differ.
    const std::string name = key == k ? "'" + k + "'" : "'" + key + "' ('" + k + "')";
    if (!want) return have ? "expected nothing stored under " + name + "; found " + describe(*have) : "";
    if (have && same(*have, *want)) return "";
    return "expected " + name + " to be " + describe(*want) + "; found " + (have ? describe(*have) : "nothing stored");
  }

  HeadlessGame& game_;
  std::ostream& out_;
  std::ostream& err_;
  ScreenshotFn picture_;
  int number_ = 0;
  int expected_ = 0, failed_ = 0;
};

}  // namespace

std::optional<Duration> parseDuration(std::string_view text) {
  Duration d{};
  if (readDuration(text, d) != DurationRead::Ok) return std::nullopt;
  return d;
}

// Gives 0 only if the script was read to its end with each expectation met, else 1. picture may be
// empty; screenshot lines then fail.
int runScript(std::istream& script, HeadlessGame& game, std::ostream& out, std::ostream& err, ScreenshotFn picture) {
  return Runner(game, out, err, std::move(picture)).run(script);
}

}  // namespace ll
