// The sticker sheet and the sticker frame: stickers offered by the
// achievements, dragged onto the album, their picture stories, the frame on
// the upper room's wall and its window.
//
// The sheet is the back of the information card: the tests open the card
// from the menu and turn it over, as the player does.
#include <cmath>

#include "_Script/CSVReader.h"
#include "_Script/FirstRoomSticker.h"
#include "_Script/GameRules.h"
#include "_Script/MainSticker.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

constexpr const char* kSheet = "GMtag/Menu/Windows/Info/Card/InfoCard/Back/Sheet/StickerSheet";
constexpr const char* kStory = "StickerStory";
constexpr const char* kWall = "Room/BackFurniture/Wall";
constexpr const char* kFrame = "StickerFrame/Window";

// Each test follows the same path: startWith stores the achievement state and opens the sheet,
// place drags a sticker onto the album, readStory touches through the pictures that follow, and
// toWall leaves the card for the frame. The store carries the state between these steps. An
// achievement's key holds the stage reached, the key with "plus" the number of stickers placed,
// and the key with b, s or g is 1 while that sticker waits in the tray and 2 once it is placed.
class Stickers : public RoomTest {
 protected:
  explicit Stickers(std::string scene = "Main") : RoomTest(std::move(scene)) {}
  // Built from the game's resources, which works because g belongs to the base class and so exists
  // before this member.
  const GameRules rules{g.resources()};

  // The first start is made only when no game runs yet. The caller's edit comes last, so it can
  // override the two help keys set here.
  void startWith(const std::function<void(SettingsStore&)>& edit) {
    if (!g.running()) firstStart();
    restartWith([&](SettingsStore& s) {
      s.setInt("helpf", 1);
      s.setInt("infohelpfirst", 1);
      edit(s);
    });
    openSheet();
  }
  // The card must be opened and then flipped, with a second for the turn, before the sheet can be
  // seen. A failed assertion here leaves only this helper, and the calling test runs on.
  void openSheet() {
    g.advance(0.2);
    g.tapOperation("MainBtnEvt.openWindow(0)");
    g.tap("GMtag/Menu/Windows/Info/Card/InfoCard/Front/Flip");
    g.advance(1);
    ASSERT_TRUE(g.visible(kSheet));
  }
  // The card put away and the room turned to its back wall, where the frame hangs.
  void toWall() {
    // The same operation opens and closes the card, so without the visibility check this would
    // open a card that was already put away.
    if (g.visible("GMtag/Menu/Windows/Info")) g.tapOperation("MainBtnEvt.openWindow(0)");
    g.tap("GMtag/Menu/TopBar/ViewToggle");
  }
  std::string sticker(const std::string& name) { return std::string(kSheet) + "/Tray/New/" + name; }
  // The album has one place for each achievement, not for each stage: b7, s7 and g7 all show at
  // Placed7.
  std::string placed(int id) { return std::string(kSheet) + "/Album/Placed" + std::to_string(id); }
  // Drags a sticker onto the middle of the album.
  void place(const std::string& name, Vec2 at = {0, 0}) { g.drag(sticker(name), at); }
  std::string storyPicture() { return g.picture(std::string(kStory) + "/Picture"); }
  // The number is padded to two digits, so picture(7) gives UI/Sticker/sticker_07.
  static std::string picture(int index) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "UI/Sticker/sticker_%02d", index);
    return buf;
  }
  // Touches the story's picture until the story ends; the pictures it showed.
  std::vector<std::string> readStory() {
    std::vector<std::string> seen;
    // Stops after ten pictures, so a story that never closes fails the caller's comparison instead
    // of hanging the test. With no story open the list is empty.
    while (g.visible(kStory) && seen.size() < 10) {
      // Noted before the tap, since the tap moves on to the next picture or closes the story.
      seen.push_back(storyPicture());
      g.tap(std::string(kStory) + "/Picture");
    }
    return seen;
  }
  FirstRoomSticker& frame() { return *g.game().findController<FirstRoomSticker>(); }
};

TEST_F(Stickers, AStageReachedOffersItsStickersAllAtOnce) {
  // Stage 3 is stored directly, without passing through 1 and 2, so all three stickers have to be
  // offered together.
  startWith([](SettingsStore& s) { s.setInt("talkst", 3); });
  for (const char* n : {"b0", "s0", "g0"}) EXPECT_TRUE(g.visible(sticker(n))) << n;
  for (const char* k : {"talkstb", "talksts", "talkstg"}) EXPECT_EQ(g.store().getInt(k), 1) << k;
  EXPECT_FALSE(g.visible(sticker("b1")));
  EXPECT_FALSE(g.visible(placed(0)));
  EXPECT_FALSE(g.visible(std::string(kSheet) + "/Tray/None"));
  // Side by side in the tray, none on another.
  const Vec2 a = g.object(sticker("b0"))->pixelPosition(), b = g.object(sticker("s0"))->pixelPosition();
  EXPECT_GT(std::fabs(a.x - b.x), 80.0f);
}

TEST_F(Stickers, PlacingTheFirstTalkStickerPlaysItsStoryAndOpensTheFrame) {
  startWith([](SettingsStore& s) { s.setInt("talkst", 1); });
  // Read once the sheet is open, so the later check measures only what the placing adds.
  const int before = g.store().getInt("allacvdone");
  place("b0");
  EXPECT_EQ(g.store().getInt("talkstplus"), 1);
  EXPECT_EQ(g.store().getInt("talkstb"), 2);
  EXPECT_EQ(g.store().getInt("frameopen"), 1);
  EXPECT_EQ(g.store().getInt("allacvdone"), before + 1);
  EXPECT_FALSE(g.visible(sticker("b0")));
  EXPECT_TRUE(g.visible(placed(0)));
  EXPECT_EQ(g.picture(placed(0)), "UI/Info/sticker_placed(62x62)#0");
  EXPECT_EQ(g.audio().lastClip("AudioSound"), "Sound/SE/stickerSound");
  // Story 0 starts at picture 56 and runs to the next stop.
  ASSERT_TRUE(g.visible(kStory));
  EXPECT_EQ(g.text(std::string(kStory) + "/Caption"),
            CSVReader::Read(g.resources(), "rewardname").text(0, "lv1"));
  EXPECT_EQ(readStory(), (std::vector<std::string>{picture(56), picture(57)}));
  EXPECT_FALSE(frame().imagesLoaded()) << "the pictures go when the story ends";
  // The wall frame opened.
  toWall();
  EXPECT_EQ(g.picture(kWall), "UI/Frame/wall(150x140)#1");
  g.tap(kWall);
  EXPECT_TRUE(g.visible(kFrame));
  EXPECT_TRUE(g.visible(std::string(kFrame) + "/Slot0"));
  // One of the three talk stickers is placed, so the slot of the second must stay empty.
  EXPECT_FALSE(g.visible(std::string(kFrame) + "/Slot1"));
  // And it survives a restart.
  g.closeGameFor(1h);
  enterRoom(g);
  g.advance(0.2);
  g.tap("GMtag/Menu/TopBar/ViewToggle");
  EXPECT_EQ(g.picture(kWall), "UI/Frame/wall(150x140)#1");
  // The touch has to land on the wall itself, so this also shows that nothing lies over it.
  EXPECT_EQ(g.touch(kWall), kWall);
}

TEST_F(Stickers, StoriesFollowTheCountPlacedNotTheLetterDragged) {
  // Outings: stories 27 to 29, whichever of the three waiting is dragged.
  startWith([](SettingsStore& s) { s.setInt("gooutst", 3); });
  // The gold sticker is dragged first on purpose: its own key gooutstg becomes 2, while the story
  // and the album picture follow gooutstplus, which is only 1.
  place("g7");
  EXPECT_EQ(storyPicture(), picture(42)) << "the first placed is bronze: story 27";
  // The picture number is 3 * id + count - 1: for id 7 that is 21 with one sticker placed, then 22
  // and 23.
  EXPECT_EQ(g.picture(placed(7)), "UI/Info/sticker_placed(62x62)#21");
  EXPECT_EQ(g.store().getInt("gooutstg"), 2);
  readStory();
  place("b7");
  EXPECT_EQ(storyPicture(), picture(44)) << "the outing's second sticker shows story 28";
  EXPECT_EQ(g.picture(placed(7)), "UI/Info/sticker_placed(62x62)#22");
  // Two pictures from 44 on are 44 and 45, which is why the next story begins at 46.
  EXPECT_EQ(readStory().size(), 2u);
  place("s7");
  EXPECT_EQ(readStory(), (std::vector<std::string>{picture(46), picture(47), picture(48)}));
  EXPECT_EQ(g.picture(placed(7)), "UI/Info/sticker_placed(62x62)#23");
  EXPECT_EQ(g.store().getInt("gooutstplus"), 3);
}

TEST_F(Stickers, ASingleStickerPlacedFirstOpensTheFrameToo) {
  // This achievement has a single stage, so a stored 1 offers its only sticker, under the letter
  // b.
  startWith([](SettingsStore& s) { s.setInt("allbook", 1); });
  ASSERT_TRUE(g.visible(sticker("b21")));
  place("b21");
  EXPECT_EQ(g.store().getInt("allbookplus"), 1);
  EXPECT_EQ(g.store().getInt("allbookb"), 2);
  EXPECT_EQ(g.store().getInt("frameopen"), 1);
  EXPECT_EQ(readStory(), (std::vector<std::string>{picture(7), picture(8), picture(9)})) << "story 22";
  toWall();
  EXPECT_EQ(g.touch(kWall), kWall) << "the frame is touchable";
}

TEST_F(Stickers, TheLastStoryOfTheFolderStopsAtItsLastPicture) {
  startWith([](SettingsStore& s) { s.setInt("allflower", 1); });
  place("b25");
  EXPECT_EQ(readStory(), (std::vector<std::string>{picture(66), picture(67), picture(68)})) << "story 26, no 69";
  // Numbered from 0, 69 pictures end at index 68. Adding one to the folder fails this check, and
  // the story's expected end above would have to be looked at again.
  EXPECT_EQ(g.resources().folder("UI/Sticker").size(), 69u);
}

TEST_F(Stickers, TheAllEndingsStickerPlaysTheLastEnding) {
  startWith([](SettingsStore& s) { s.setInt("_thank_you_for_play", 1); });
  place("b24");
  EXPECT_EQ(g.store().getInt("_thank_you_for_playplus"), 1);
  EXPECT_FALSE(g.visible(kStory)) << "no picture story";
  ASSERT_TRUE(g.visible("EndingPlayer/Window"));
  EXPECT_EQ(g.object("EndingPlayer/Window/Page")->animator()->currentState(), "endLast1");
  EXPECT_EQ(g.audio().lastClip("BackMusic"), "Sound/BGM/ending9");
  // The frame's slot plays it again.
  for (int i = 0; i < 14; ++i) g.tap("EndingPlayer/Window/Right");
  g.tap("EndingPlayer/Window/Close");
  toWall();
  g.tap(kWall);
  // Slots count stickers, not achievements: one with three stages takes three slots, so id 24
  // hangs at slot 28.
  g.tap(std::string(kFrame) + "/Slot28");
  EXPECT_TRUE(g.visible("EndingPlayer/Window"));
  EXPECT_EQ(g.object("EndingPlayer/Window/Page")->animator()->currentState(), "endLast1");
}

TEST_F(Stickers, ADropOnTheAreasEdgeOrOutsidePlacesNothing) {
  startWith([](SettingsStore& s) { s.setInt("boxst", 1); });
  // The first four points lie exactly on the four limits of the drop area, which do not count as
  // inside; the last is far out. Each round drags the same sticker again from where the round
  // before left it.
  for (Vec2 at : {Vec2{2.5f, 0}, Vec2{-2.5f, 0}, Vec2{0, 3.64f}, Vec2{0, -3.97f}, Vec2{6, -10}}) {
    place("b1", at);
    EXPECT_TRUE(g.visible(sticker("b1"))) << at.x << ", " << at.y;
    EXPECT_EQ(g.store().getInt("boxstplus"), 0);
    EXPECT_EQ(g.store().getInt("boxstb"), 1);
    EXPECT_FALSE(g.visible(kStory));
  }
  // It stays where it was let go, and can be dragged again.
  const Vec2 w = g.object(sticker("b1"))->worldPosition();
  // The last drop was at x = 6, beyond the right limit.
  EXPECT_GT(w.x, 2.5f) << "it went along with the finger";
  g.frames(40);
  // Compared exactly: after forty frames the sticker must not have drifted or slid back towards
  // the tray.
  EXPECT_EQ(g.object(sticker("b1"))->worldPosition().x, w.x);
  EXPECT_EQ(g.object(sticker("b1"))->worldPosition().y, w.y);
  // A hundredth of a unit inside the right and upper limits, which is enough to be placed.
  place("b1", {2.49f, 3.63f});
  EXPECT_EQ(g.store().getInt("boxstplus"), 1);
  EXPECT_FALSE(g.visible(sticker("b1")));
}

TEST_F(Stickers, TheAlbumsPageIsWhereStickersAreDropped) {
  startWith([](SettingsStore&) {});
  // The page inside the album's 16 px cover (docs/art-inventory.md), in world units.
  const GameObject& album = g.require(std::string(kSheet) + "/Album");
  const Vec2 c = album.pixelPosition(), h = album.halfExtent();
  const float inset = 16;
  // 40 pixels make one world unit, so the limit of -2.5 lies 100 pixels left of the origin. The
  // tolerance of 0.05 allows the art to be two pixels off.
  EXPECT_NEAR((c.x - h.x + inset) / 40, -2.5f, 0.05f);
  EXPECT_NEAR((c.x + h.x - inset) / 40, 2.5f, 0.05f);
  EXPECT_NEAR((c.y - h.y + inset) / 40, -3.97f, 0.05f);
  EXPECT_NEAR((c.y + h.y - inset) / 40, 3.64f, 0.05f);
}

TEST_F(Stickers, AHeldStickerFollowsTheFingerAtMostNineTenthsOfAUnitAFrame) {
  startWith([](SettingsStore& s) { s.setInt("talkst", 1); });
  GameObject& o = g.require(sticker("b0"));
  const Vec2 from = o.worldPosition();
  // The drag events are sent one at a time instead of through g.drag, so the position can be
  // checked between frames while the sticker is still held.
  g.game().drag(o, {DragEvent::Begin, from});
  g.game().drag(o, {DragEvent::Move, {from.x, from.y + 5}});
  g.frames(1);
  EXPECT_NEAR(o.worldPosition().y - from.y, 0.9f, 1e-4);
  EXPECT_NEAR(o.worldPosition().x, from.x, 1e-4);
  g.frames(4);
  // Five frames at 0.9 make 4.5. The 0.5 left is less than one full step, so the next frame ends
  // at 5.0 and does not overshoot.
  EXPECT_NEAR(o.worldPosition().y - from.y, 4.5f, 1e-3);
  g.frames(1);
  EXPECT_NEAR(o.worldPosition().y - from.y, 5.0f, 1e-4) << "the last step jumps onto the finger";
  g.game().drag(o, {DragEvent::End, {from.x, from.y + 5}});
  g.frames(1);
  // Held is -1 when no sticker is in hand.
  EXPECT_EQ(g.game().findController<MainSticker>()->held(), -1);
}

TEST_F(Stickers, TheThirtiethStickerCompletesTheWallFrame) {
  startWith([&](SettingsStore& s) {
    // Fills in every achievement as complete: stage 3 for the tiered ones and 1 for the others,
    // with as many stickers placed as each one has.
    for (const auto& a : rules.achievements) {
      s.setInt(a.stage, a.tiered() ? 3 : 1);
      s.setInt(a.stage + "plus", a.stickers());
      for (const char* l : {"b", "s", "g"}) s.setInt(a.stage + l, 2);
    }
    // Must come after the loop, which marked this one as placed too. It takes a single sticker
    // back to waiting, leaving 29 of 30.
    s.setInt("allflowerplus", 0);
    s.setInt("allflowerb", 1);
    s.setInt("frameopen", 1);
    s.setInt("allacvdone", 29);
  });
  EXPECT_EQ(g.picture(kWall), "UI/Frame/wall(150x140)#1");
  place("b25");
  EXPECT_EQ(g.store().getInt("allacvdone"), 30);
  readStory();
  toWall();
  EXPECT_EQ(g.picture(kWall), "UI/Frame/wall(150x140)#2");
  g.tap(kWall);
  EXPECT_EQ(g.text(std::string(kFrame) + "/Count"), "30 / 30");
  for (int k = 0; k < 30; ++k) EXPECT_TRUE(g.visible(std::string(kFrame) + "/Slot" + std::to_string(k))) << k;
}

TEST_F(Stickers, TheFrameReplaysAnyPlacedStoryAndKeepsItsPicturesOnlyWhileOpen) {
  // Only the counts of placed stickers are stored, not the stages or letters, so the frame has to
  // work from the counts. It finds 2 + 1 = 3 and replaces the stored 7.
  startWith([](SettingsStore& s) {
    s.setInt("frameopen", 1);
    s.setInt("petcatstplus", 2);   // cat: bronze and silver
    s.setInt("allwindowplus", 1);  // the window
    s.setInt("allacvdone", 7);     // out of step: recounted when the frame opens
  });
  toWall();
  g.tap(kWall);
  EXPECT_TRUE(frame().imagesLoaded());
  EXPECT_EQ(g.store().getInt("allacvdone"), 3);
  EXPECT_EQ(g.text(std::string(kFrame) + "/Count"), "3 / 30");
  for (int k : {12, 13, 24}) EXPECT_TRUE(g.visible(std::string(kFrame) + "/Slot" + std::to_string(k))) << k;
  // Slot 14 is the cat's gold sticker, not yet placed; 0 and 25 belong to achievements with
  // nothing placed.
  for (int k : {0, 14, 25}) EXPECT_FALSE(g.visible(std::string(kFrame) + "/Slot" + std::to_string(k))) << k;
  g.tap(std::string(kFrame) + "/Slot13");  // the cat's silver sticker: story 13
  EXPECT_EQ(readStory(), (std::vector<std::string>{picture(18), picture(19)}));
  EXPECT_TRUE(g.visible(kFrame)) << "back at the frame";
  EXPECT_TRUE(frame().imagesLoaded()) << "the frame keeps them while open";
  g.tap(std::string(kFrame) + "/Slot24");  // the window: story 21
  EXPECT_EQ(readStory(), (std::vector<std::string>{picture(63), picture(64), picture(65)}));
  g.back();
  EXPECT_FALSE(g.visible(kFrame)) << "the back key closes the frame";
  EXPECT_FALSE(frame().imagesLoaded());
  // Counted with the frame closed, as the base for both comparisons below.
  const size_t live = g.resources().livePictures();
  g.tap(kWall);
  EXPECT_GT(g.resources().livePictures(), live + 60) << "the 69 pictures are loaded with the frame";
  g.tap(std::string(kFrame) + "/Close");
  EXPECT_LE(g.resources().livePictures(), live) << "and go with it";
}

TEST_F(Stickers, StoredCountsOutOfRangeShowTheNearestLook) {
  startWith([](SettingsStore& s) {
    s.setInt("talkst", 3);
    s.setInt("talkstplus", 7);
    s.setInt("talkstb", 1);  // a sticker still waiting beside a full count
    s.setInt("frameopen", 1);
  });
  // A count of 7 is drawn as 3, which for id 0 gives picture 3 * 0 + 3 - 1 = 2.
  EXPECT_EQ(g.picture(placed(0)), "UI/Info/sticker_placed(62x62)#2");
  place("b0");
  // The waiting sticker can still be placed, but the stored 7 is brought down to 3 instead of
  // rising to 8.
  EXPECT_EQ(g.store().getInt("talkstplus"), 3) << "never past gold";
  EXPECT_EQ(storyPicture(), picture(60)) << "the gold story";
  readStory();
  toWall();
  g.tap(kWall);
  int shown = 0;
  // Adds one for each visible slot: exactly the three of the talk achievement, however high the
  // stored count was.
  for (int k = 0; k < 30; ++k) shown += g.visible(std::string(kFrame) + "/Slot" + std::to_string(k));
  EXPECT_EQ(shown, 3);
}

TEST_F(Stickers, RussianSlotsAndCaptions) {
  startWith([](SettingsStore& s) {
    s.setInt("langfordata", 1);
    s.setInt("downst", 1);
  });
  place("b2");
  // The table's row is the achievement's id and lv1 is its first sticker, here read from the
  // Russian table.
  EXPECT_EQ(g.text(std::string(kStory) + "/Caption"),
            CSVReader::Read(g.resources(), "rewardname_ru").text(2, "lv1"));
  readStory();
  toWall();
  g.tap(kWall);
  // Achievement 2 starts at slot 3 * 2 = 6, and the picture bears the same number.
  EXPECT_EQ(g.picture(std::string(kFrame) + "/Slot6"), "UI/Frame/slot_ru(104x134)#6");
}

// In the lower room the story plays in the room's own story window.
class StickersDownstairs : public Stickers {
 protected:
  // Only the scene differs: the helpers take the same paths to the card and its sheet in the lower
  // room.
  StickersDownstairs() : Stickers("Main2") {}
};

TEST_F(StickersDownstairs, TheStoryPlaysWhereverThereIsAStoryWindow) {
  startWith([](SettingsStore& s) { s.setInt("insleepst", 1); });
  place("b5");
  EXPECT_EQ(g.store().getInt("insleepstplus"), 1);
  EXPECT_EQ(g.store().getInt("frameopen"), 1);
  EXPECT_EQ(readStory(), (std::vector<std::string>{picture(49), picture(50)}));
}

// A scene with neither a story window nor an ending player (as the forest
// will be): placing still counts, and nothing is looked for in vain.
TEST(StickersAlone, PlacingWhereNoStoryOrEndingPlayerExists) {
  HeadlessOptions o = sceneOptions("StickerSheetOnly");
  o.resourceRoots = {std::string(LL_TEST_RESOURCES)};
  for (const auto& r : Resources::defaultRoots()) o.resourceRoots.push_back(r);
  HeadlessGame g(o);
  // One sticker of each kind: the first would start an ending, the second a picture story, so both
  // missing players are met.
  g.editStore([](SettingsStore& s) {
    s.setInt("_thank_you_for_play", 1);
    s.setInt("cookending", 1);
    s.setInt("firstcookst", 1);
  });
  g.start();
  g.frames(2);
  // Makes sure the scene really lacks the story's controller; with one present the drags below
  // would prove nothing.
  ASSERT_FALSE(g.game().findController<FirstRoomSticker>());
  // The sheet sits directly on the canvas in this scene, so the fixture's paths through the card
  // do not apply.
  g.drag("Canvas/StickerSheet/Tray/New/b24", {0, 0});
  g.drag("Canvas/StickerSheet/Tray/New/b6", {0, 0});
  EXPECT_EQ(g.store().getInt("_thank_you_for_playplus"), 1);
  EXPECT_EQ(g.store().getInt("firstcookstplus"), 1);
  EXPECT_EQ(g.store().getInt("frameopen"), 1);
  EXPECT_TRUE(g.visible("Canvas/StickerSheet/Album/Placed24"));
}

}  // namespace
}  // namespace ll::test
