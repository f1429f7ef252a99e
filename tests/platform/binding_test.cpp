// The binding model: operations with arguments, parts built at run time and
// included twice, the scroll box, panels and the back key, one save per
// action, and a controller's fault kept to itself.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "example_controllers.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/scene/Operation.h"

using namespace ll;
using ::testing::HasSubstr;

namespace {

// Plays small scenes in a HeadlessGame by taps, scrolls, back keys and frames, then reads back
// texts, visibility, the controllers' own records and the stored values. The Lists scene serves
// the list, panel and part tests, with ListDemo recording picks and closes; the Example scene
// serves the saving and fault tests. A game must be started before its objects can be found. The
// saving tests pass their own backend in through openStore and keep a raw pointer to it, to count
// or refuse writes while the game runs.
HeadlessOptions listsOptions() {
  HeadlessOptions o;
  o.firstScene = "Lists";
  o.resourceRoots = {LL_TEST_RESOURCES};
  return o;
}

// Needs a started game whose scene holds a ListDemo, since the found pointer is dereferenced
// unchecked.
example::ListDemo& demo(HeadlessGame& g) { return *g.game().findController<example::ListDemo>(); }

// The canonical form drops empty brackets and stray spaces and turns double quotes into single
// ones, while 1.0 keeps its decimal point instead of becoming 1. A number such as 99999999999, too
// large for 32 bits, is an error and is not cut down to fit.
TEST(Operations, TextsParseAndPrintTheirArguments) {
  struct Case {
    const char* text;
    const char* canonical;  // "" when it must fail
  } cases[] = {
      {"TalkEvt.talkA", "TalkEvt.talkA"},
      {"TalkEvt.talkA()", "TalkEvt.talkA"},
      {"Shop.buy( 3 )", "Shop.buy(3)"},
      {"Shop.buy(-2, 0.5, true, 'it\\'s')", "Shop.buy(-2, 0.5, true, 'it\\'s')"},
      {"Sound.play(\"bookSound\")", "Sound.play('bookSound')"},
      {"Shop.buy(1.0)", "Shop.buy(1.0)"},
      {"Shop", ""},
      {"Shop.", ""},
      {"Shop.buy(", ""},
      {"Shop.buy(3", ""},
      {"Shop.buy(three)", ""},
      {"Shop.buy('open)", ""},
      {"Shop.buy(1) extra", ""},
      {"Shop.buy(99999999999)", ""},
  };
  for (const auto& c : cases) {
    std::string error;
    auto op = parseOperation(c.text, error);
    if (*c.canonical) {
      ASSERT_TRUE(op) << c.text << ": " << error;
      EXPECT_EQ(op->text(), c.canonical);
      std::string again;
      // Compares the parsed operations and not just their texts, so an argument whose type changed
      // in printing would show up here.
      EXPECT_EQ(parseOperation(op->text(), again), op) << "the printed form reads back the same";
    } else {
      EXPECT_FALSE(op) << c.text;
      EXPECT_FALSE(error.empty()) << c.text;
    }
  }
}

TEST(Lists, ThirtyRowsFromATableEachCallingOneOperationWithItsRow) {
  HeadlessGame g(listsOptions());
  g.start();
  ASSERT_EQ(demo(g).names.size(), 30u);
  EXPECT_EQ(g.text("Canvas/List/Rows/Row0/Label"), "Apple");
  EXPECT_EQ(g.text("Canvas/List/Rows/Row29/Label"), "Dew");
  g.tap("Canvas/List/Rows/Row2");
  EXPECT_EQ(g.text("Canvas/Picked"), "Cloud");
  // The last rows lie below the box: a finger cannot reach them until scrolled.
  EXPECT_THROW(g.tap("Canvas/List/Rows/Row29"), DriverError);
  // Where tap throws for a target it cannot reach, touch reports the path of whatever took the
  // finger, and an empty text when nothing did.
  EXPECT_EQ(g.touch("Canvas/List/Rows/Row29"), "") << "what lies outside the box takes no touch";
  // Far more than the list's length: the scroll stops at the end, which the edge comparison below
  // relies on.
  g.scroll("Canvas/List", 1e6f);
  EXPECT_THROW(g.tap("Canvas/List/Rows/Row0"), DriverError) << "scrolled out at the top";
  g.tap("Canvas/List/Rows/Row29");
  g.tapOperation("ListDemo.pick(28)");
  // The two taps that threw left no entry, so the list holds just the three picks that got
  // through, in order.
  EXPECT_EQ(demo(g).picks, (std::vector<int>{2, 29, 28}));
  // Scrolled to the end, the last row's bottom meets the box's bottom.
  GameObject& list = *g.object("Canvas/List");
  GameObject& last = *g.object("Canvas/List/Rows/Row29");
  // The position is the centre and y grows upwards, so centre minus half the height is the bottom
  // edge of each.
  EXPECT_NEAR(last.pixelPosition().y - last.halfExtent().y, list.pixelPosition().y - list.halfExtent().y, 0.01);
  g.scroll("Canvas/List", -1e6f);
  g.tap("Canvas/List/Rows/Row0");
  EXPECT_EQ(g.text("Canvas/Picked"), "Apple") << "back at the top";
}

TEST(Lists, APartBuiltAtRunTimeIsCheckedAndCanGoAgain) {
  HeadlessGame g(listsOptions());
  g.start();
  GameObject& rows = g.require("Canvas/List/Rows");
  // Only 'row' is given; the parameter behind the label is optional, while the first bad case
  // below shows that 'row' is not.
  EXPECT_EQ(g.game().instantiate("parts/ListRow", rows, "Extra", {{"row", 7}}) != nullptr, true);
  EXPECT_EQ(g.text("Canvas/List/Rows/Extra/Label"), "") << "a parameter left out takes its default";
  // Errors pile up in the game until cleared, so each case must start from an empty list to be
  // judged by its own message.
  g.game().clearErrors();
  struct Case {
    const char* part;
    PartArgs args;
    const char* expected;
  } cases[] = {
      {"parts/ListRow", {}, "part 'parts/ListRow' needs 'row'"},
      {"parts/ListRow", {{"row", 1}, {"colour", 2}}, "has no parameter 'colour'"},
      {"parts/ListRow", {{"row", std::string("two")}}, "argument 1 must be an integer"},
      {"parts/Nothing", {}, "no scene part 'parts/Nothing'"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(g.game().instantiate(c.part, rows, "Bad", c.args), nullptr) << c.expected;
    std::string all;
    // Joined into one text because the expected message may stand in any of the reported errors.
    for (const auto& e : g.game().errors()) all += e + "\n";
    EXPECT_THAT(all, HasSubstr(c.expected));
    g.game().clearErrors();
    EXPECT_EQ(g.object("Canvas/List/Rows/Bad"), nullptr) << "nothing of a bad part stays";
  }
  g.object("Canvas/List/Rows/Extra")->destroy();
  // The removal is checked after a frame has run, not straight after destroy.
  g.frames(1);
  EXPECT_EQ(g.object("Canvas/List/Rows/Extra"), nullptr);
}

TEST(Panels, OneBackKeyClosesEveryOpenPanelBeforeTheRoomSeesIt) {
  HeadlessGame g(listsOptions());
  g.start();
  g.tap("Canvas/OpenA");
  g.tap("PanelA/More");  // a panel over a panel
  ASSERT_TRUE(g.visible("PanelA"));
  ASSERT_TRUE(g.visible("PanelB"));
  g.back();
  EXPECT_FALSE(g.visible("PanelA"));
  EXPECT_FALSE(g.visible("PanelB")) << "a panel without a close operation is hidden";
  // Panel A closes through its own operation, which records the "A"; B has none and so leaves no
  // record.
  EXPECT_EQ(demo(g).closes, (std::vector<std::string>{"A"}));
  EXPECT_FALSE(g.visible("Canvas/Quit")) << "the room's own handler never saw that back key";
  g.back();
  EXPECT_TRUE(g.visible("Canvas/Quit")) << "with no panel open the room gets it";
}

TEST(Panels, AnOpenPanelTakesEveryTouchBeneathIt) {
  HeadlessGame g(listsOptions());
  g.start();
  g.tap("Canvas/OpenA");
  // The row is far from the panel's own box, and still covered.
  EXPECT_EQ(g.touch("Canvas/List/Rows/Row0"), "PanelA");
  EXPECT_THROW(g.tap("Canvas/OpenB"), DriverError);
  EXPECT_TRUE(demo(g).picks.empty());
  g.tap("PanelA/Ok");
  EXPECT_EQ(g.touch("Canvas/List/Rows/Row0"), "Canvas/List/Rows/Row0");
  // The touch just above did press the row once the panel had gone: touch acts like a finger and
  // is not a mere query.
  EXPECT_EQ(demo(g).picks, (std::vector<int>{0}));
}

// The two sides are tapped a different number of times, so that crossed wiring shows: if both
// buttons ran the left counter, it would read L3 and the right one would stay at R0.
TEST(Parts, APartIncludedTwiceIsWiredToItselfEachTime) {
  HeadlessGame g(listsOptions());
  g.start();
  EXPECT_EQ(g.text("Left/Counter/Count"), "L0");
  EXPECT_EQ(g.text("Right/Counter/Count"), "R0");
  g.tap("Left/Counter/Plus");
  g.tap("Left/Counter/Plus");
  g.tap("Right/Counter/Plus");
  EXPECT_EQ(g.text("Left/Counter/Count"), "L2");
  EXPECT_EQ(g.text("Right/Counter/Count"), "R1") << "each button runs the counter of its own part";
}

TEST(Saving, OnePlayerActionIsOneWrite) {
  HeadlessOptions o;
  o.firstScene = "Example";
  o.resourceRoots = {LL_TEST_RESOURCES};
  // Filled when the game opens its store, which then owns the backend; the pointer is good only
  // while that store lives.
  MemoryStoreBackend* raw = nullptr;
  // Shared with the backend, so the test can read what was really written and not just what the
  // store holds in memory.
  auto disk = std::make_shared<MemoryDisk>();
  o.openStore = [&](const std::filesystem::path&) {
    auto b = std::make_unique<MemoryStoreBackend>(disk);
    raw = b.get();
    return std::make_unique<SettingsStore>(std::move(b));
  };
  HeadlessGame g(o);
  g.start();
  // Lets the start settle, so that its writes fall before the baseline count and not into the
  // tap's.
  g.frames(2);
  const int before = raw->writes();
  g.tap("Canvas/Plus");  // sets the count and nothing saves it by hand
  EXPECT_EQ(raw->writes(), before + 1);
  EXPECT_EQ(std::get<std::int32_t>(disk->at("count")), 1) << "written as soon as the tap ran";
  g.frames(40);
  EXPECT_EQ(raw->writes(), before + 1) << "a frame that changes nothing writes nothing";
}

// A disk that refuses writes while `full` is set, as a full disk does.
class FullDisk final : public StoreBackend {
 public:
  explicit FullDisk(std::shared_ptr<MemoryDisk> disk) : inner_(std::move(disk)) {}
  std::map<std::string, StoreValue, std::less<>> loadAll() override { return inner_.loadAll(); }
  std::optional<StoreMessage> write(const std::vector<std::pair<std::string, StoreValue>>& changes) override {
    // Counted before the refusal, so that failed attempts show up too; the test needs them to see
    // how often the game retries.
    ++tries;
    // A refusal is returned as a message, not thrown, and the inner disk keeps its earlier values
    // untouched.
    if (full) return StoreMessage::of(StoreMessage::Kind::SaveFailed, StoreProblem::NoRoom, "save.db");
    return inner_.write(changes);
  }
  bool full = false;
  int tries = 0;

 private:
  MemoryStoreBackend inner_;
};

TEST(Saving, AFailedSaveIsShownAtOnceKeptAndTriedAgain) {
  HeadlessOptions o;
  o.firstScene = "Example";
  o.resourceRoots = {LL_TEST_RESOURCES};
  auto disk = std::make_shared<MemoryDisk>();
  FullDisk* backend = nullptr;
  o.openStore = [&](const std::filesystem::path&) {
    auto b = std::make_unique<FullDisk>(disk);
    backend = b.get();
    return std::make_unique<SettingsStore>(std::move(b));
  };
  HeadlessGame g(o);
  g.start();
  // Switched on after the start, so that the first refused write belongs to the tap.
  backend->full = true;
  g.tap("Canvas/Plus");
  ASSERT_EQ(g.device().notices.size(), 1u) << "the player hears of it at once, not at the end";
  EXPECT_THAT(g.device().notices[0], HasSubstr("Could not save the game"));
  g.tap("Canvas/Plus");
  EXPECT_EQ(g.device().notices.size(), 1u) << "once, not at every try";
  EXPECT_TRUE(g.store().hasUnsavedChanges());
  const int tries = backend->tries;
  g.frames(40);
  // At most one more try in 40 frames: retries are spaced by time and not made on each frame.
  EXPECT_LE(backend->tries, tries + 1) << "a full disk is not hammered every frame";
  backend->full = false;
  g.advance(3);
  EXPECT_FALSE(g.store().hasUnsavedChanges()) << "tried again without a new action";
  // Both taps were refused, yet the value is 2: the unsaved changes stayed in memory and the late
  // write carried the latest count.
  EXPECT_EQ(std::get<std::int32_t>(disk->at("count")), 2);
  ASSERT_EQ(g.device().notices.size(), 2u);
  EXPECT_THAT(g.device().notices[1], HasSubstr("saved again"));
}

// The worked example with a misbehaving controller put into its canvas.
class Faults : public ::testing::Test {
 protected:
  // The options come from a static function because they are needed to build g, before the fixture
  // is complete.
  Faults() : g(exampleScene()) { g.start(); }
  static HeadlessOptions exampleScene() {
    HeadlessOptions o;
    o.firstScene = "Example";
    o.resourceRoots = {LL_TEST_RESOURCES};
    return o;
  }
  // A Thrower on a new child of the scene's canvas, started.
  example::Thrower& addThrower(GameObject*& holder) {
    // The first root is the canvas, which gives the new object the path 'Canvas/Thrower' that the
    // error text is checked for.
    holder = &g.game().sceneRoots().front()->createChild("Thrower");
    // The object takes ownership and hands back a base reference; the cast holds because the
    // controller was made as a Thrower on this very line.
    auto& t = static_cast<example::Thrower&>(holder->addController(std::make_unique<example::Thrower>()));
    // Operations and error texts refer to a controller by this name, so it is set before any
    // operation is run on it.
    t.setTypeName("Thrower");
    g.frames(1);
    return t;
  }
  HeadlessGame g;
};

TEST_F(Faults, AControllerThatThrowsIsStoppedAndTheGameGoesOn) {
  GameObject* holder = nullptr;
  auto& thrower = addThrower(holder);
  g.game().runOperation(*holder, "Thrower.boom");
  ASSERT_EQ(g.game().errors().size(), 1u);
  EXPECT_THAT(g.game().errors()[0], HasSubstr("controller Thrower on 'Canvas/Thrower' was stopped"));
  EXPECT_THAT(g.game().errors()[0], HasSubstr("boom"));
  // Stopping a controller disables it but does not destroy it, so the reference can still be read.
  EXPECT_FALSE(thrower.enabled);
  g.game().clearErrors();
  g.tap("Canvas/Plus");
  EXPECT_EQ(g.text("Canvas/Count"), "Count: 1") << "the rest of the game plays on";
}

TEST_F(Faults, ScenesChangeOnlyBetweenFramesAndAReplacedRequestSettlesAsFailed) {
  GameObject* holder = nullptr;
  auto& thrower = addThrower(holder);
  g.game().runOperation(*holder, "Thrower.twoLoads");
  // Checked before any frame runs: the first request settles as soon as the second one replaces
  // it.
  EXPECT_TRUE(thrower.first.isDone());
  EXPECT_TRUE(thrower.first.failed()) << "never left pending";
  EXPECT_THAT(g.game().errors().at(0), HasSubstr("replaced by 'Example'"));
  g.game().clearErrors();
  // The pending load of 'Example' happens in this frame, so the holder and thrower from before it
  // must not be used afterwards.
  g.frames(1);
  EXPECT_EQ(g.sceneName(), "Example");
  // A load at once from inside the game would destroy its caller: deferred.
  addThrower(holder);
  g.game().runOperation(*holder, "Thrower.loadNow");
  EXPECT_THAT(g.game().errors().at(0), HasSubstr("loads on the next frame instead"));
  // The scene is unchanged right after the call; the next frame makes the switch to 'Example2'.
  EXPECT_EQ(g.sceneName(), "Example");
  g.game().clearErrors();
  g.frames(1);
  EXPECT_EQ(g.sceneName(), "Example2");
}

}  // namespace
