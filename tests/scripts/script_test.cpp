// The script reader on the real game: what it refuses (with the line), what
// an expectation reports, optional taps, and the save-code keys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/headless/HeadlessGame.h"
#include "platform/headless/Script.h"

namespace ll {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Plays short scripts against a headless game and checks the return code, the dump output and the
// error text. The play helpers feed a string to runScript and collect both streams in a Played.
// Two kinds of trouble are kept apart: bad input ends the run at its line, while a failed
// expectation is reported and the run continues, though both return 1. Store commands work without
// a running game, so settings made before the first scene command shape the first start.
struct Played {
  int rc;
  std::string out, err;
};

// What covers the upper room when a first start opens it: the title overlay
// and the one-time notice, touched away.
const char* const kIntoTheRoom = "tap Title\ntap Notice/Window/Close\n";

// Opens directly in Main, the scene whose Canvas paths the scripts below use.
HeadlessOptions inTheRoom() {
  HeadlessOptions o;
  o.firstScene = "Main";
  return o;
}

// Plays on the caller's game, so a test can prepare the store first, look at the game afterwards,
// or play a second script on the state the first one left.
Played play(HeadlessGame& g, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  const int rc = runScript(in, g, out, err);
  return {rc, out.str(), err.str()};
}

// The home help, which a first start opens over the room, was read before.
void helpRead(HeadlessGame& g) {
  // Has to be set before the game starts, since it is the first start that opens the help.
  g.editStore([](SettingsStore& s) { s.setInt("helpf", 1); });
}

// Plays on a new game with the help already read, so nothing carries over from one script to the
// next.
Played play(const std::string& script) {
  HeadlessGame g(inTheRoom());
  helpRead(g);
  return play(g, script);
}

TEST(Script, BadInputStopsTheRunWithItsLine) {
  const struct {
    const char* name;
    std::string script;
    // A part of the message is enough. Character positions count from 1: in "set name string
    // caf\xE9" nineteen characters come before the broken byte, so it is reported at 20. The
    // number rows sit just past a type's range: 2147483648 is one more than the largest int, and
    // 1e39 is too large for a float but not for a double.
    const char* error;
  } cases[] = {
      {"unknown command", "advance 1\n\nfly to the moon\n", "line 3: unknown command 'fly'"},
      {"advance nan", "advance nan\n", "line 1: advance needs SECONDS, a number from 0 up, not 'nan'"},
      {"advance inf", "advance inf\n", "line 1: advance needs SECONDS"},
      {"advance past a double", "advance 1e400\n", "line 1: advance needs SECONDS"},
      {"advance a negative time", "# wait\nadvance -0.5\n", "line 2: advance needs SECONDS"},
      {"advance with more words", "advance 1 2\n", "line 1: advance takes nothing more, not '2'"},
      {"advance longer than the frame count", "advance 99999999\n", "line 1: advance plays at most 53687091"},
      {"close-for past what a duration holds", "close-for 2926020h\n",
       "line 1: close-for 2926020h would take the clock past 04/11/2262 23:47:16, the last moment it holds"},
      {"close-for past the clock's last moment", "close-for 90000d\n", "line 1: close-for 90000d would take"},
      {"clock-back before the clock's first moment", "clock-back 130000d\n",
       "line 1: clock-back 130000d would take the clock before 09/21/1677"},
      {"a malformed duration", "close-for 1.2.3s\n", "line 1: '1.2.3s' is not a duration"},
      {"a duration without a unit", "clock-back 5\n", "line 1: '5' is not a duration"},
      {"drag to nowhere", "drag Canvas/TalkButton nan 0\n", "line 1: drag needs PATH X Y"},
      {"a broken byte", "set name string caf\xE9\n", "line 1: not UTF-8 at character 20 (byte E9)"},
      {"a cut sequence in a comment", "advance 0\n# \xD0\n", "line 2: not UTF-8 at character 3 (byte D0)"},
      {"UTF-16", "\xFF\xFE" "d", "line 1: the script is UTF-16 text"},
      {"not an int", "set talk int 5.5\n", "line 1: '5.5' is not an int"},
      {"an int out of range", "set talk int 2147483648\n", "line 1: '2147483648' is not an int"},
      {"a float that is not a number", "set talkspeed float nan\n", "line 1: 'nan' is not a float"},
      {"a float past float", "set talkspeed float 1e39\n", "line 1: '1e39' is not a float"},
      {"an unknown type", "set talk bool 1\n", "line 1: type must be int, float or string"},
      {"the save code before it exists", "set {code}h int 5\n", "line 1: {code} stands for the save code"},
      {"another placeholder", "advance 0\nset {slot}h int 5\n", "line 2: unknown {slot} in a key"},
      {"a tap on nothing", "tap Canvas/Nothing\n", "line 1: no object 'Canvas/Nothing' in scene Main"},
      {"an operation nobody shows", "tap @Nobody.nothing\n", "line 1: no shown, interactable button runs"},
      // Shown, but the close button waits while the line is typed.
      {"an optional tap on a button that cannot be tapped",
       std::string(kIntoTheRoom) + "tap Canvas/TalkButton\ntap? Canvas/TalkBalloon/Close\n",
       "line 4: 'Canvas/TalkBalloon/Close' is not interactable"},
      {"back with more words", "back now\n", "line 1: back takes nothing more"},
      {"an unknown expectation", "expect rain\n", "line 1: expect what?"},
      {"expect text without is or contains", "expect text Canvas/TalkButton/Count 5\n",
       "line 1: expect text needs PATH is TEXT"},
      {"expect store with a bad value", "expect store talk int five\n", "line 1: 'five' is not an int"},
      {"after the game closed itself", std::string(kIntoTheRoom) + "back\nback\nadvance 1.5\ntap Canvas/TalkButton\n",
       "line 6: the game has closed; 'tap' cannot be carried out"},
  };
  for (const auto& c : cases) {
    // The added dump would write to out if the run went on after the bad line, which is what the
    // empty output below rules out.
    const Played r = play(c.script + "dump\n");
    EXPECT_EQ(r.rc, 1) << c.name;
    EXPECT_THAT(r.err, HasSubstr(c.error)) << c.name;
    EXPECT_EQ(r.out, "") << c.name << ": nothing after the bad line runs";
  }
}

TEST(Script, ExpectationsThatHoldSayNothing) {
  HeadlessGame g(inTheRoom());
  // Written before the first start, so the game begins with this name and without the help.
  g.editStore([](SettingsStore& s) {
    s.setString("nickname", "Мила");
    s.setInt("helpf", 1);
  });
  // The scene expectations come first because they start the game, and {code} can be used only
  // once the save code is stored. The button counts as shown although the title still lies over
  // it, so the taps on Title and Notice are needed for tapping, not for the expectations. One talk
  // then raises {code}h from 7 to 8 and lowers talk from 5 to 4.
  const Played r = play(g, R"(# What a first start in the room shows, and a first talk.
expect scene Main
expect shown Canvas/TalkButton
expect hidden Canvas/TalkBalloon
expect shown Canvas/TalkButton/Count
expect text Canvas/TalkButton/Count is 5
expect text Canvas/TalkButton/Count contains 5
expect text * is 5
expect text * contains 00:0
expect store talk int 5
expect store nickname string Мила
expect store {code}c int 600
expect store talkspeed absent
set talkspeed float 0.05
expect store talkspeed float 0.05
set {code}h int 7
tap Title
tap Notice/Window/Close
tap @TalkEvt.talkA
expect hidden Canvas/TalkButton
expect store {code}h int 8
expect store talk int 4
)");
  EXPECT_EQ(r.rc, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Builds the key by hand from the stored code, to show that the placeholder wrote to the same
  // entry.
  EXPECT_EQ(g.store().getInt(g.store().getString("code") + "h"), 8) << "{code} is the save code";
}

// A save written by something else may hold any bytes: the dump shows them
// as the screen would, instead of failing.
TEST(Script, ADumpShowsAStringThatIsNotUtf8WithItsBytesEscaped) {
  HeadlessGame g(inTheRoom());
  // E1 announces a three-byte sequence, but the string ends there.
  g.editStore([](SettingsStore& s) { s.setString("nickname", "Mil\xE1"); });
  const Played r = play(g, "dump\nexpect store nickname string Mila\n");
  // The dump keeps the byte readable as \xe1, with its backslash doubled by JSON, and marks the
  // value as escaped. The expectation message below shows U+FFFD instead, so only the dump tells
  // which byte was stored.
  EXPECT_THAT(r.out, HasSubstr("\"value\": \"Mil\\\\xe1\""));
  EXPECT_THAT(r.out, HasSubstr("\"escaped\": true"));
  EXPECT_THAT(r.err, HasSubstr("line 2: expected 'nickname' to be string \"Mila\"; found string \"Mil\xEF\xBF\xBD\""));
}

TEST(Script, ByteOrderMarkAndCrLfAreRead) {
  // The mark must not become part of the first command, nor the carriage return part of the last
  // word, or "Main" would not match. The literal is split because the e of expect is a hex digit.
  const Played r = play("\xEF\xBB\xBF" "expect scene Main\r\nexpect store talk int 5\r\n");
  EXPECT_EQ(r.rc, 0) << r.err;
}

TEST(Script, AFailedExpectationSaysWhatWasFoundAndTheRunGoesOn) {
  const Played r = play(R"(expect scene Main2
expect hidden Canvas/TalkButton
expect shown Canvas/Nothing
expect shown Canvas/TalkBalloon
expect text Canvas/TalkButton/Count is 4
expect text Canvas/TalkButton contains 4
expect text * contains Hello\nthere
expect store talk int 4
expect store talk string 5
expect store code absent
expect store lovepoint int 1
expect scene Main
dump
)");
  EXPECT_EQ(r.rc, 1);
  EXPECT_THAT(r.out, HasSubstr("\"scene\": \"Main\"")) << "the dump after the failures ran";
  std::istringstream lines(r.err);
  std::vector<std::string> got;
  for (std::string l; std::getline(lines, l);) got.push_back(l);
  using testing::StartsWith;
  EXPECT_THAT(got, testing::ElementsAre(
                       "line 1: expected scene 'Main2'; found 'Main'",
                       "line 2: expected 'Canvas/TalkButton' hidden; found it shown",
                       "line 3: expected 'Canvas/Nothing' shown; found no 'Canvas/Nothing' in scene Main",
                       "line 4: expected 'Canvas/TalkBalloon' shown; found 'Canvas/TalkBalloon' hidden",
                       "line 5: expected 'Canvas/TalkButton/Count' to be \"4\"; found \"5\"",
                       "line 6: expected 'Canvas/TalkButton' to contain \"4\"; found 'Canvas/TalkButton' shows no text",
                       StartsWith("line 7: expected a shown text containing \"Hello\\nthere\"; found \"5\" "
                                  "(Canvas/TalkButton/Count), "),
                       "line 8: expected 'talk' to be int 4; found int 5",
                       "line 9: expected 'talk' to be string \"5\"; found int 5",
                       StartsWith("line 10: expected nothing stored under 'code'; found string \""),
                       "line 11: expected 'lovepoint' to be int 1; found nothing stored",
                       "11 of 12 expectations failed"));
}

TEST(Script, AnOptionalTapDoesNothingWhenNothingIsShown) {
  HeadlessGame g(inTheRoom());
  helpRead(g);
  // The first four taps find nothing shown and must leave talk at 5. The fifth finds its button
  // and lowers talk to 4. That talk hides the button, so the script advances 8 seconds before the
  // last tap can bring talk to 3.
  Played r = play(g, std::string(kIntoTheRoom) + R"(tap? Canvas/Answers/Answer1
tap? Canvas/NoSuchThing
tap? @TalkEvt.choiceBtn1
tap? @Nobody.nothing
expect store talk int 5
tap? @TalkEvt.talkA
expect store talk int 4
advance 8
tap? Canvas/TalkButton
expect store talk int 3
)");
  EXPECT_EQ(r.rc, 0) << r.err;
}

// The store can be looked at before the game starts, and after it closed.
TEST(Script, TheStoreIsReadWithoutTheGame) {
  HeadlessGame g(inTheRoom());
  helpRead(g);
  Played r = play(g, "set testkey int 3\nexpect store testkey int 3\n");
  EXPECT_EQ(r.rc, 0) << r.err;
  // Guards the order the other tests rely on: a set must not start the game, or it would come too
  // late to affect the first start.
  EXPECT_EQ(g.starts(), 0) << "sets and store expectations prepare the first start";

  // The same game again, so testkey must survive both the start and the close. Once the game has
  // closed, a scene expectation merely fails, whereas a tap would end the run.
  r = play(g, std::string(kIntoTheRoom) + R"(advance 1
back
back
advance 1.5
expect store testkey int 3
expect scene Main
dump
)");
  EXPECT_EQ(r.rc, 1);
  // The count covers this run only; the expectation from the first script is not in the 2.
  EXPECT_EQ(r.err, "line 8: expected scene 'Main'; found the game closed\n1 of 2 expectations failed\n");
  EXPECT_THAT(r.out, HasSubstr("\"scene\": \"\"")) << "a dump still shows what is left";
}

TEST(Script, DurationsAreReadAsTheClockCountsThem) {
  const struct {
    const char* text;
    // Empty where the text must be refused. That differs from "0s", which is a valid duration of
    // zero.
    std::optional<Duration> d;
  } cases[] = {
      {"90s", 90s},        {"5m", 5min},  {"2h", 2h},      {"7d", 7 * 24h}, {"1h30m", 90min},
      {"1.5h", 90min},     {"0s", 0s},    {"10080m", 7 * 24h},
      {"", {}},            {"5", {}},     {"m", {}},       {"5x", {}},      {"-5m", {}},
      {"1.2.3s", {}},      {"5m ", {}},   {"2926020h", {}},
  };
  // Parts add up, so 1h30m and 1.5h are both 90 minutes, and a trailing space is refused. 2926020h
  // is well formed but exceeds a 64-bit count of nanoseconds, which ends near 2562047 hours, so it
  // gives no value.
  for (const auto& c : cases) EXPECT_EQ(parseDuration(c.text), c.d) << '"' << c.text << '"';
}

}  // namespace
}  // namespace ll
