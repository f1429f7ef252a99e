// The paintings in the upper room: the wall frame, the painting window that
// offers what was bought in the park, and the painting ending.
#include <functional>

#include "_Script/EndingBox.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

constexpr const char* kFrame = "Room/FrontFurniture/Frame";
constexpr const char* kHung = "Room/FrontFurniture/Frame/Painting";
constexpr const char* kWindow = "Paintings/Window";

// Builds the path of one numbered part of the window: slotPath("Mark", 3) is
// "Paintings/Window/Mark3".
std::string slotPath(const char* what, int n) { return std::string(kWindow) + "/" + what + std::to_string(n); }

// Bought in the park: special paintings by their keys, film ones likewise, story ones by count.
struct Owned {
  // The window numbers all three kinds in one run: special 0 to 3 are paintings 0 to 3, film 0 to
  // 3 are 4 to 7, and the stories follow from 8 to 17. Film 2 is therefore painting 6, and a story
  // count of 2 means paintings 8 and 9.
  std::vector<int> special, film;
  int story = 0;
};
void own(SettingsStore& s, const Owned& o) {
  s.setInt("paintinroom", 1);
  // All eight keys are cleared before the owned ones are set, since a store kept over a restart
  // would otherwise add the last case's paintings to this one's.
  for (int i = 0; i < 4; ++i) {
    s.setInt("paintp" + std::to_string(i), 0);
    s.setInt("paintm" + std::to_string(i), 0);
  }
  for (int i : o.special) s.setInt("paintp" + std::to_string(i), 1);
  for (int i : o.film) s.setInt("paintm" + std::to_string(i), 1);
  s.setInt("paints", o.story);
}

class Paintings : public RoomTest {
 protected:
  void startOwning(const Owned& o, const std::function<void(SettingsStore&)>& more = {}) {
    firstStart();
    restartWith([&](SettingsStore& s) {
      own(s, o);
      // Runs after own(), so a test's extra settings win over the ones made there.
      if (more) more(s);
    });
  }
  // As a player opens it: a finger on the frame on the wall.
  void openByFrame() {
    // touch() gives the path of what took the finger, so this also fails when something else lies
    // over the frame.
    ASSERT_EQ(g.touch(kFrame), kFrame);
    ASSERT_TRUE(g.visible(kWindow));
  }
  // The frame number counts within one sheet and starts again in the next, so it names a painting
  // only together with hungSheet().
  int hungFrame() { return g.object(kHung)->image()->sprite.frame; }
  std::string hungSheet() { return g.object(kHung)->image()->sprite.picture->path; }
};

TEST_F(Paintings, OnlyPaintingsBoughtAreOfferedAndNoOtherHangs) {
  startOwning({{1}, {2}, 2});  // paintings 1, 6, 8 and 9
  openByFrame();
  EXPECT_EQ(g.text(std::string(kWindow) + "/Count"), "4 / 18");
  for (int n = 0; n < 18; ++n) {
    // Special 1, film 2 and two stories, numbered through the whole window. Each of the 18 slots
    // shows either its painting or its empty place, never both.
    const bool owned = n == 1 || n == 6 || n == 8 || n == 9;
    EXPECT_EQ(g.visible(slotPath("Painting", n)), owned) << n;
    EXPECT_EQ(g.visible(slotPath("Empty", n)), !owned) << n;
  }
  // Called past the hidden button, an unowned painting still does not hang.
  for (int n : {0, 7, 10, 17}) g.game().runOperation(g.require(kWindow), "MainPaint.paintSet(" + std::to_string(n) + ")");
  // The default of -1 means nothing was chosen; 0 would not do, being the number of a real
  // painting. The numbers refused above include a special, a film and two story paintings, the
  // last slot among them.
  EXPECT_EQ(g.store().getInt("setPaint", -1), -1);
  EXPECT_FALSE(g.visible(kHung));
  EXPECT_EQ(g.object(slotPath("Mark", 0))->image()->sprite.frame, 0);
  g.back();
  EXPECT_FALSE(g.visible(kWindow)) << "the back key closes the window";
}

TEST_F(Paintings, HangingShowsAtOnceWithItsCaptionAndStaysAfterARestart) {
  startOwning({{3}, {}, 1});
  EXPECT_TRUE(g.visible(kFrame));
  EXPECT_FALSE(g.visible(kHung)) << "nothing hangs before one is chosen";
  EXPECT_EQ(g.store().getInt("storg"), 1) << "the frame fills the storage's slot";
  openByFrame();
  g.tap(slotPath("Painting", 3));
  EXPECT_TRUE(g.visible(kHung)) << "hung at once, with the window still open";
  EXPECT_EQ(hungFrame(), 3);
  EXPECT_EQ(g.object(slotPath("Mark", 3))->image()->sprite.frame, 1);
  EXPECT_EQ(g.text(std::string(kWindow) + "/Caption"), "<Mona Lisa>\nI think that it would be okay if eyebrows disappeared.");
  g.tap(slotPath("Painting", 8));
  EXPECT_EQ(g.object(slotPath("Mark", 3))->image()->sprite.frame, 0) << "one mark at a time";
  EXPECT_EQ(g.text(std::string(kWindow) + "/Caption"), "<In the dark>") << "a story painting has its title only";
  // Painting 8 is the first story, frame 0 of its own sheet. The sheet is checked as well, because
  // special painting 0 would also be frame 0.
  EXPECT_EQ(hungFrame(), 0);
  EXPECT_NE(hungSheet().find("paintings_story"), std::string::npos) << hungSheet();

  // Only the language is changed, so the painting that hangs afterwards comes from the choice
  // already stored.
  restartWith([](SettingsStore& s) { s.setInt("langfordata", 1); });
  EXPECT_TRUE(g.visible(kHung));
  EXPECT_NE(hungSheet().find("paintings_story"), std::string::npos);
  openByFrame();
  EXPECT_EQ(g.object(slotPath("Mark", 8))->image()->sprite.frame, 1) << "the window opens on the painting hung";
  EXPECT_EQ(g.text(std::string(kWindow) + "/Caption"), "<В темноте>");
  g.tap(slotPath("Painting", 3));
  EXPECT_EQ(g.text(std::string(kWindow) + "/Caption"), "<Мона Лиза>\nДумаю, будет нормально, если брови исчезнут.");
}

TEST_F(Paintings, AFramePutAwayStaysHidden) {
  // Paintings 0 and 1 are both owned, so the tap below is a real change, from 1 to 0, and not a
  // refused one.
  startOwning({{0, 1}, {}, 0}, [](SettingsStore& s) {
    s.setInt("putframe", 0);
    s.setInt("setPaint", 1);
  });
  EXPECT_FALSE(g.visible(kFrame)) << "put away in the storage, even with a painting chosen";
  // Hanging another (the window reached through its operation) leaves it put away.
  g.game().runOperation(g.require(kWindow), "MainPaint.OpenPaint");
  g.tap(slotPath("Painting", 0));
  // The new choice is stored even though the frame stays out of sight.
  EXPECT_EQ(g.store().getInt("setPaint"), 0);
  EXPECT_FALSE(g.visible(kFrame));
}

TEST_F(Paintings, NoFrameBeforeAPaintingWasBought) {
  firstStart();
  EXPECT_FALSE(g.visible(kFrame));
  // The storage's slot is counted only with the frame: it is 1 once a painting was bought and 0
  // here.
  EXPECT_EQ(g.store().getInt("storg"), 0);
}

// Nine paintings give the painting ending the next time the window opens, once.
TEST_F(Paintings, NinePaintingsGiveTheEndingOnce) {
  struct Case {
    const char* name;
    Owned owned;
    bool ending;
  };
  // The three kinds are added up and nine is the mark: 4 + 4 + 1 and nine stories alone reach it,
  // while 4 + 4 + 0 and 1 + 0 + 7 stop at eight.
  const Case cases[] = {
      {"4 + 4 + 1", {{0, 1, 2, 3}, {0, 1, 2, 3}, 1}, true},
      {"4 + 4", {{0, 1, 2, 3}, {0, 1, 2, 3}, 0}, false},
      {"nine stories", {{}, {}, 9}, true},
      {"1 + 0 + 7", {{2}, {}, 7}, false},
  };
  firstStart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restartWith([&](SettingsStore& s) {
      own(s, c.owned);
      // The cases share one store, so the mark left by an ending already given has to be taken
      // off, or "nine stories" would get none.
      s.setInt("pictureending", 0);
    });
    EXPECT_FALSE(g.visible("EndingPlayer/Window")) << "not before the window opens";
    openByFrame();
    EXPECT_EQ(g.visible("EndingPlayer/Window"), c.ending);
    EXPECT_EQ(g.store().getInt("pictureending"), c.ending ? 1 : 0);
    if (!c.ending) continue;
    EXPECT_EQ(g.object("EndingPlayer/Window/Page")->animator()->currentState(), "endDraw1");
    EXPECT_EQ(g.audio().lastClip("BackMusic"), "Sound/BGM/ending4");
    // The ending comes when the painting window opens, so the player and then the window are
    // closed first. Opening it again is what shows that the ending is not repeated.
    g.game().runOperation(g.require("EndingPlayer/Window"), "EndingBox.CloseEnd");
    g.tap(std::string(kWindow) + "/Close");
    openByFrame();
    EXPECT_FALSE(g.visible("EndingPlayer/Window")) << "given once";
  }
}

}  // namespace
}  // namespace ll::test
