// The engine's scene files, lifecycle, persistence and the headless driver,
// through the worked example scene and small broken scene files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/headless/HeadlessGame.h"
#include "platform/headless/Script.h"

namespace fs = std::filesystem;
using namespace ll;
using ::testing::HasSubstr;

namespace {

// Runs whole scenes without a display and checks what a player would see or what an error would
// say. HeadlessGame takes its first scene and resource roots from the options; start() loads the
// scene, taps and frames move it on, and objects are then looked up by path, such as Canvas/Plus.
// The worked example tests share these options, while the scene file tests write their own JSON
// into a folder per test. The script tests feed text commands to the same driver and read its
// output, error text and return value.
HeadlessOptions exampleOptions() {
  HeadlessOptions o;
  o.firstScene = "Example";
  o.resourceRoots = {LL_TEST_RESOURCES};
  return o;
}

TEST(WorkedExample, TapsCountAndPersist) {
  HeadlessGame g(exampleOptions());
  g.start();
  EXPECT_EQ(g.text("Canvas/Count"), "Count: 0");
  g.tap("Canvas/Plus");
  g.tap("Canvas/Plus");
  EXPECT_EQ(g.text("Canvas/Count"), "Count: 2");
  // Closing and reopening has to rebuild the label from stored data, so a count kept only in the
  // controller would show 0 here.
  g.closeGameFor(std::chrono::hours(1));
  EXPECT_EQ(g.text("Canvas/Count"), "Count: 2") << "saved counts survive a restart";
}

TEST(WorkedExample, NoticeHoldsThenFadesOverTwentyFrames) {
  HeadlessGame g(exampleOptions());
  g.start();
  g.tap("Canvas/Plus");
  EXPECT_TRUE(g.visible("Canvas/Notice"));
  g.frames(38);  // the tap's own frame + 38 = 39 frames, just under 1 s
  EXPECT_FLOAT_EQ(g.object("Canvas/Notice")->image()->color.a, 1.0f);
  // This is frame 40, one full second at 40 frames a second, and the first step of the fade: 1 -
  // 1/20 = 0.95.
  g.frames(1);
  EXPECT_NEAR(g.object("Canvas/Notice")->image()->color.a, 0.95f, 1e-5);
  // Eighteen more frames make 19 fade steps, leaving alpha near 0.05, so the notice is still
  // visible. The three after that cover the twentieth step and the hiding.
  g.frames(18);
  EXPECT_TRUE(g.visible("Canvas/Notice"));
  g.frames(3);
  EXPECT_FALSE(g.visible("Canvas/Notice"));
}

TEST(WorkedExample, ShowingAgainRestartsTheFade) {
  HeadlessGame g(exampleOptions());
  g.start();
  g.tap("Canvas/Plus");
  // The tap's own frame and these 45 pass the one second hold, so the fade is already under way
  // when the second tap comes.
  g.frames(45);
  EXPECT_LT(g.object("Canvas/Notice")->image()->color.a, 1.0f);
  g.tap("Canvas/Plus");
  // 31 frames after the second tap is still inside the new hold. A fade left over from the first
  // tap would have run out by now, so full alpha proves it was stopped.
  g.frames(30);
  EXPECT_FLOAT_EQ(g.object("Canvas/Notice")->image()->color.a, 1.0f) << "the old fade must not run on";
}

TEST(WorkedExample, AnimationStepsThroughSheetFrames) {
  HeadlessGame g(exampleOptions());
  g.start();
  g.tap("Canvas/Plus");  // plays "steps": 3 frames at 4 a second
  EXPECT_EQ(g.picture("Canvas/Steps"), "UI/Test/steps(20x20)#0");
  // At 4 a second each sheet frame lasts 0.25 s, so #1 begins at 0.25 s and #2 at 0.5 s. The next
  // advance reaches 0.75 s, the end of the clip.
  g.advance(0.25);
  EXPECT_EQ(g.picture("Canvas/Steps"), "UI/Test/steps(20x20)#1");
  g.advance(0.5);
  EXPECT_EQ(g.picture("Canvas/Steps"), "UI/Test/steps(20x20)#2");
  g.advance(1.0);
  EXPECT_EQ(g.picture("Canvas/Steps"), "UI/Test/steps(20x20)#2") << "a clip that does not loop holds";
  // The time keeps counting after the picture holds: 1.75 s played over a 0.75 s clip is about
  // 2.3.
  EXPECT_GT(g.object("Canvas/Steps")->animator()->normalizedTime(), 1.5f);
}

TEST(WorkedExample, PersistentObjectKeepsOneInstanceAcrossScenes) {
  HeadlessGame g(exampleOptions());
  g.start();
  EXPECT_EQ(g.store().getInt("keeperStarts"), 1);
  g.tap("Canvas/Next");
  g.frames(2);
  EXPECT_EQ(g.sceneName(), "Example2");
  g.tapOperation("ExampleKeeper.home");
  g.frames(2);
  EXPECT_EQ(g.sceneName(), "Example");
  // Going home loads Example a second time while the first keeper is still alive, so the tag must
  // match one object, not two. The stored count checks separately that the extra copy did not run
  // its start before it went.
  EXPECT_EQ(g.game().findAllWithTag("Keeper").size(), 1u);
  EXPECT_EQ(g.store().getInt("keeperStarts"), 1) << "the copy in a later scene never starts";
}

TEST(WorkedExample, PicturesNoOneHoldsAreReleased) {
  HeadlessGame g(exampleOptions());
  g.start();
  EXPECT_EQ(g.resources().livePictures(), 2u);  // the dot and the steps sheet
  g.tap("Canvas/Next");
  g.frames(1);
  ASSERT_EQ(g.sceneName(), "Example2");
  EXPECT_EQ(g.resources().livePictures(), 1u) << "the sheet went with the scene that showed it";
}

TEST(WorkedExample, LaidOutCountsFollowTheTextAndItsBox) {
  HeadlessGame g(exampleOptions());
  g.start();
  GameObject& o = *g.object("Canvas/Count");
  Text& t = *o.text();
  t.setText("one two three four five six seven eight nine ten");
  const int wide = t.metrics(o).lineCount;
  // The box belongs to the object and the font size to the text, which is why metrics() is given
  // the object. Each change must show in the next call.
  o.setSize({120, 80});
  EXPECT_GT(t.metrics(o).lineCount, wide) << "a narrower box wraps into more lines";
  // size is a plain member set without a call, so metrics() cannot rely on setText() to learn that
  // an earlier layout is out of date.
  t.size = 10;
  const int small = t.metrics(o).lineCount;
  t.size = 60;
  EXPECT_GT(t.metrics(o).lineCount, small) << "a bigger font takes more lines";
  // The ten words have 39 letters and 9 spaces between them. Wrapping must not change this total.
  EXPECT_EQ(t.metrics(o).characterCount, 48);
}

TEST(Driver, FailsLoudlyWhenNothingCanBeTapped) {
  HeadlessGame g(exampleOptions());
  g.start();
  EXPECT_THROW(g.tap("Canvas/Nothing"), DriverError);
  EXPECT_THROW(g.tap("Canvas/Notice"), DriverError);  // hidden and not a button
  EXPECT_THROW(g.tapOperation("ExampleCounter.missing"), DriverError);
  // Switching the button off must block both ways of tapping, by path and by operation name;
  // otherwise a test could press what a player cannot.
  g.object("Canvas/Plus")->button()->interactable = false;
  EXPECT_THROW(g.tap("Canvas/Plus"), DriverError);
  EXPECT_THROW(g.tapOperation("ExampleCounter.plus"), DriverError);
}

// Small scene files written for one test each.
class SceneFiles : public ::testing::Test {
 protected:
  // The folder is named after the running test, so tests do not share files, and it is emptied
  // first because an earlier run may have left scenes behind. The directories must exist before
  // write(), which creates none. UI and Anim are copied so that valid picture and clip names
  // resolve under this root. In parts/Two the null marks n as a parameter the including scene must
  // supply.
  void SetUp() override {
    root_ = fs::path(LL_TEST_BINARY_DIR) / ("scenes-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "scenes" / "parts");
    write("parts/Two", R"({"params":{"n":null},"objects":[{"name":"T$n"}]})");
    fs::copy(fs::path(LL_TEST_RESOURCES) / "UI", root_ / "UI", fs::copy_options::recursive);
    fs::copy(fs::path(LL_TEST_RESOURCES) / "Anim", root_ / "Anim", fs::copy_options::recursive);
  }
  // The temporary stream closes at the end of the statement, so the JSON is on disk before a game
  // reads it. An existing file of that name is replaced.
  void write(const std::string& name, const std::string& json) {
    std::ofstream(root_ / "scenes" / (name + ".json")) << json;
  }
  // Returns the message of the DriverError that start() throws, or an empty string if the scene
  // loads, which then fails the caller's substring checks. Another kind of exception is not caught
  // and fails the test. Each call overwrites Bad.json and uses a new game, so cases do not affect
  // each other.
  std::string loadError(const std::string& json) {
    write("Bad", json);
    HeadlessOptions o;
    o.firstScene = "Bad";
    o.resourceRoots = {root_};
    HeadlessGame g(o);
    try {
      g.start();
    } catch (const DriverError& e) {
      return e.what();
    }
    return "";
  }
  fs::path root_;
};

TEST_F(SceneFiles, BadBindingsFailWithFileAndObject) {
  // The row with plus(3) needs the raw string delimiter j, because its JSON contains a bracket
  // followed by a quote, which would end a plain raw string early. The sortOrder row is one below
  // the smallest 32-bit int.
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"objects":[{"name":"A","controllers":[{"type":"NoSuchController"}]}]})", "unknown controller 'NoSuchController'"},
      {R"({"objects":[{"name":"A","children":[{"name":"B","button":{"op":"ExampleCounter.nope"}}]}]})",
       "object 'A/B': button.op: controller ExampleCounter has no operation 'nope'"},
      {R"({"objects":[{"name":"A","button":{"op":"ExampleKeeper.home"}}]})", "no ExampleKeeper in this scene"},
      {R"({"objects":[{"name":"A","image":{"picture":"UI/Test/missing"}}]})", "object 'A': image.picture: no picture 'UI/Test/missing'"},
      {R"({"objects":[{"name":"A","image":{"picture":"../secret"}}]})", "no picture '../secret'"},
      {R"({"objects":[{"name":"A","animator":{"states":{"x":"Anim/none"}}}]})", "no clip 'Anim/none'"},
      {R"({"objects":[{"name":"A","controllers":[{"type":"ExampleCounter","fields":{"countText":"Nope"}}]}]})",
       "controller ExampleCounter, field 'countText': no object 'Nope'"},
      {R"({"objects":[{"name":"A","colour":"#fff"}]})", "unknown key 'colour'"},
      {R"({"objects":[{"include":"parts/Missing"}]})", "no scene part 'parts/Missing'"},
      {R"({"objects":[{"name":"A","text":{"text":"","size":4e54}}]})", "object 'A': text.size: 4e+54 is out of range"},
      {R"({"objects":[{"name":"A","sortOrder":-2147483649}]})", "object 'A': sortOrder: -2147483649 is out of range"},
      {R"({"objects": [ )", "not a valid scene file"},
      {R"({"objects":[{"name":"A","text":{"align":"centre"}}]})", "text.align: \"centre\" is not one of left, center, right"},
      {R"({"objects":[{"name":"A","image":{"pictur":"UI/Test/dot"}}]})", "image.pictur: unknown key"},
      {R"({"objects":[{"name":"A","text":{"ru":{"sise":3}}}]})", "text.ru.sise: unknown key"},
      {R"({"objects":[{"name":"A","text":{"size":"big"}}]})", "text.size: expected an integer"},
      {R"({"objects":[{"name":"A","pos":[1]}]})", "pos: expected [x, y]"},
      {R"j({"objects":[{"name":"A","button":{"op":"ExampleCounter.plus(3)"}},{"name":"L","controllers":[{"type":"ExampleCounter","fields":{"countText":"../A","notice":"../A","steps":"../A"}}]}]})j",
       "button.op: operation 'ExampleCounter.plus(3)' is given 1 argument(s); it takes ExampleCounter.plus()"},
      {R"({"objects":[{"name":"A","slider":{"op":"ExampleCounter.plus"}},{"name":"L","controllers":[{"type":"ExampleCounter","fields":{"countText":"../A","notice":"../A","steps":"../A"}}]}]})",
       "is given 0 argument(s) and its widget's value"},
      {R"j({"objects":[{"name":"A","button":{"op":"ExampleCounter.plus("}}]})j", "button.op: 'ExampleCounter.plus(': "},
      {R"({"objects":[{"name":"A","children":[{"include":"parts/Two","with":{"n":1,"x":1}}]}]})", "part 'parts/Two' has no parameter 'x'"},
      {R"({"objects":[{"name":"A","children":[{"include":"parts/Two"}]}]})", "part 'parts/Two' needs 'n'"},
  };
  for (const auto& c : cases) {
    std::string err = loadError(c.json);
    EXPECT_THAT(err, HasSubstr("scenes/Bad.json")) << c.json;
    EXPECT_THAT(err, HasSubstr(c.expected)) << c.json;
  }
}

TEST_F(SceneFiles, EveryProblemOfAFileIsReportedAtOnce) {
  // Three objects carry one fault each, of different kinds. Loading must carry on past the first
  // and gather all three into a single message.
  std::string err = loadError(
      R"({"objects":[{"name":"A","text":{"align":"centre"}},{"name":"B","image":{"picture":"UI/Test/none"}},)"
      R"({"name":"C","button":{"op":"Nobody.here"}}]})");
  EXPECT_THAT(err, HasSubstr("object 'A': text.align"));
  EXPECT_THAT(err, HasSubstr("object 'B': image.picture: no picture"));
  EXPECT_THAT(err, HasSubstr("object 'C': button.op: operation 'Nobody.here' names no known controller"));
}

TEST_F(SceneFiles, AFailedLoadKeepsTheCurrentScene) {
  write("Good", R"({"objects":[{"name":"Here","text":{"text":"still here"}}]})");
  write("Broken", R"({"objects":[{"name":"A","image":{"picture":"UI/Test/missing"}}]})");
  HeadlessOptions o;
  o.firstScene = "Good";
  o.resourceRoots = {root_};
  HeadlessGame g(o);
  g.start();
  // The request itself does not throw; the load happens in the next frame, and that is where the
  // error comes out. The old scene may only be dropped once the new one has loaded.
  g.game().loadSceneAsync("Broken");
  EXPECT_THROW(g.frames(1), DriverError);
  EXPECT_EQ(g.sceneName(), "Good");
  EXPECT_EQ(g.text("Here"), "still here");
}

TEST(Script, RunsCommandsAndDumps) {
  HeadlessGame g(exampleOptions());
  // The stored 41 must be in place before the counter first reads it. One tap by path and one by
  // operation then give 43, in both the store and the label.
  std::istringstream script(
      "# a comment\n"
      "set count int 41\n"
      "tap Canvas/Plus\n"
      "tap @ExampleCounter.plus\n"
      "advance 0.5\n"
      "dump\n");
  std::ostringstream out, err;
  EXPECT_EQ(runScript(script, g, out, err), 0) << err.str();
  EXPECT_THAT(out.str(), HasSubstr(R"("count": {)"));
  EXPECT_THAT(out.str(), HasSubstr(R"("value": 43)"));
  EXPECT_THAT(out.str(), HasSubstr(R"("text": "Count: 43")"));
  EXPECT_THAT(out.str(), HasSubstr(R"("scene": "Example")"));
}

TEST(Script, StopsAtTheFirstCommandThatCannotBeCarriedOut) {
  struct Case {
    const char* script;
    const char* expected;
  } cases[] = {
      {"advance 1\ntap Canvas/Nope\ndump\n", "line 2: no object 'Canvas/Nope'"},
      {"fly away\n", "line 1: unknown command 'fly'"},
      {"ads sometimes\n", "line 1: ads needs ready, not-ready, error, watched or skipped"},
      {"consent update-error\n", "line 1: consent update-error needs the error's words"},
      {"consent maybe\n", "line 1: consent needs allowed"},
      {"set x number 3\n", "line 1: type must be int, float or string"},
      {"\nclose-for soon\n", "line 2: 'soon' is not a duration"},
      // Beyond what the device clock holds: refused, never wrapped round.
      {"close-for 2926020h\n", "line 1: close-for 2926020h would take the clock past 04/11/2262"},
      {"close-for 92000d\n", "line 1: close-for 92000d would take the clock past"},
      {"clock-back 106000d\nclock-back 106000d\n", "line 2: clock-back 106000d would take the clock before"},
  };
  for (const auto& c : cases) {
    HeadlessGame g(exampleOptions());
    std::istringstream script(c.script);
    std::ostringstream out, err;
    EXPECT_EQ(runScript(script, g, out, err), 1) << c.script;
    EXPECT_THAT(err.str(), HasSubstr(c.expected)) << c.script;
  }
}

TEST(Script, CloseForMovesTheDeviceClock) {
  HeadlessGame g(exampleOptions());
  std::istringstream script("tap Canvas/Plus\nclose-for 1h30m\nclock-back 10m\n");
  std::ostringstream out, err;
  auto before = g.clock().nowUtc();
  ASSERT_EQ(runScript(script, g, out, err), 0) << err.str();
  auto moved = std::chrono::duration_cast<std::chrono::seconds>(g.clock().nowUtc() - before).count();
  // 90 minutes forward and 10 back leave 80 minutes, or 4800 s. The 2 s tolerance leaves room for
  // time that passes while the script runs.
  EXPECT_NEAR(double(moved), 80 * 60, 2);
  // The first launch and the one after close-for make two; clock-back moves the clock without a
  // restart.
  EXPECT_EQ(g.starts(), 2);
}

}  // namespace
