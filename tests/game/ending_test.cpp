// The ending player: picture stories page by page, with their music, and the
// endings the conversation reaches.
#include "_Script/CSVReader.h"
#include "_Script/EndingBox.h"
#include "_Script/GameRules.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

// Starts stories directly through the EndingBox controller, without meeting the conditions that
// lead to an ending in play, and reads the page from the animator's state name.
class Endings : public RoomTest {
 protected:
  EndingBox& box() { return *g.game().findController<EndingBox>(); }
  std::string page() { return g.object("EndingPlayer/Window/Page")->animator()->currentState(); }
  bool shown(const char* button) { return g.visible(std::string("EndingPlayer/Window/") + button); }
  // shopNum must be set before PlayEnd, which plays the story it selects; one frame then runs
  // before a test looks at the window.
  void play(int ending) {
    box().shopNum = ending;
    box().PlayEnd();
    g.frames(1);
  }
  std::string caption() { return g.text("EndingPlayer/Window/Caption"); }
  // The story table has a column for each story prefix and a row for each page, counted from 0:
  // page 2 of endTalk is row 1.
  std::string storyCell(const char* prefix, int row, bool russian = false) {
    return CSVReader::Read(g.resources(), russian ? "Talk/ending_story_ru" : "Talk/ending_story").text(row, prefix);
  }
};

TEST_F(Endings, AThreePageStoryTurnsRightAndLeft) {
  firstStart();
  play(1);  // the talk ending
  EXPECT_TRUE(g.visible("EndingPlayer/Window"));
  EXPECT_EQ(page(), "endTalk1");
  EXPECT_EQ(caption(), storyCell("endTalk", 0));
  EXPECT_FALSE(shown("Left"));
  EXPECT_FALSE(shown("Close"));
  EXPECT_TRUE(shown("Right"));
  EXPECT_EQ(g.audio().lastClip("BackMusic"), "Sound/BGM/ending1");
  g.tap("EndingPlayer/Window/Right");
  EXPECT_EQ(page(), "endTalk2");
  EXPECT_EQ(caption(), storyCell("endTalk", 1));
  EXPECT_TRUE(shown("Left"));
  EXPECT_FALSE(shown("Close"));
  EXPECT_EQ(g.audio().lastClip("AudioSound"), "Sound/SE/turnSound");
  g.tap("EndingPlayer/Window/Left");
  EXPECT_EQ(page(), "endTalk1");
  EXPECT_FALSE(shown("Left")) << "the left arrow hides again on page 1";
  EXPECT_TRUE(shown("Right"));
  g.tap("EndingPlayer/Window/Right");
  g.tap("EndingPlayer/Window/Right");
  EXPECT_EQ(page(), "endTalk3");
  EXPECT_FALSE(shown("Right"));
  EXPECT_TRUE(shown("Close")) << "close only on the last page";
  g.tap("EndingPlayer/Window/Close");
  EXPECT_FALSE(g.visible("EndingPlayer/Window"));
  EXPECT_EQ(g.audio().lastClip("AudioSound"), "Sound/SE/cancleSound");
  EXPECT_EQ(g.audio().lastClip("BackMusic"), "Sound/BGM/room_up") << "the room's own music returns";
  EXPECT_EQ(box().end_i, 0);
}

TEST_F(Endings, EveryStoryHasItsPageCount) {
  firstStart();
  const GameRules rules(g.resources());
  ASSERT_EQ(rules.endings.size(), 10u);
  // Index 9 is left out: the last story is started by PlayEndLast and has its own test.
  for (int ending = 0; ending < 9; ++ending) {
    play(ending);
    const auto& e = rules.endings[size_t(ending)];
    int pages = 1;
    while (!shown("Close")) {
      g.tap("EndingPlayer/Window/Right");
      ++pages;
      // Ends the test if the close button never comes, which would otherwise keep this loop
      // running.
      ASSERT_LT(pages, 20);
    }
    // turns is two less than the page count: the park story has 0 and two pages, the talk story 1
    // and three.
    EXPECT_EQ(pages, e.turns + 2) << e.prefix;
    EXPECT_EQ(page(), std::string(e.prefix) + std::to_string(pages));
    EXPECT_EQ(g.audio().lastClip("BackMusic"), e.music);
    g.tap("EndingPlayer/Window/Close");
  }
}

TEST_F(Endings, TheParkStoryClosesAfterOneTurn) {
  firstStart();
  play(5);
  EXPECT_EQ(box().SumPage(), 0);
  g.tap("EndingPlayer/Window/Right");
  EXPECT_EQ(page(), "endPark2");
  EXPECT_TRUE(shown("Close"));
  EXPECT_FALSE(shown("Right"));
}

TEST_F(Endings, TheLastEndingHasFifteenPages) {
  firstStart();
  // Unlike play(), nothing sets shopNum first; PlayEndLast chooses index 9 itself, as checked
  // below.
  box().PlayEndLast();
  g.frames(1);
  EXPECT_EQ(box().shopNum, 9);
  EXPECT_EQ(g.audio().lastClip("BackMusic"), "Sound/BGM/ending9");
  for (int p = 1; p <= 15; ++p) {
    EXPECT_EQ(page(), "endLast" + std::to_string(p));
    EXPECT_EQ(caption(), storyCell("endLast", p - 1));
    EXPECT_EQ(shown("Close"), p == 15);
    // No turn after page 15, where the close button has taken over.
    if (p < 15) g.tap("EndingPlayer/Window/Right");
  }
}

TEST_F(Endings, CaptionsSpeakThePlayersLanguage) {
  firstStart();
  restartWith([](SettingsStore& s) { s.setInt("langfordata", 1); });
  play(8);
  EXPECT_EQ(page(), "endheart1");
  EXPECT_EQ(caption(), storyCell("endheart", 0, true));
  EXPECT_EQ(g.object("EndingPlayer/Window/Caption")->text()->font, Font::Second);
}

TEST_F(Endings, TheTenthTalkEverPlaysTheTalkEnding) {
  firstStart();
  for (int i = 1; i <= 10; ++i) {
    // Talks run out before the tenth, so the supply is refilled through a restart; the count of
    // talks ever held has to survive it.
    if (g.store().getInt("talk") == 0) restartWith([](SettingsStore& s) { s.setInt("talk", 5); });
    // Checked before each tap, the tenth included, so an ending that comes a talk early fails
    // here.
    EXPECT_FALSE(g.visible("EndingPlayer/Window")) << "talk " << i;
    g.tap("Canvas/TalkButton");
    // The first nine talks are played out, answering when asked, so the next tap starts a new one.
    // The tenth is not, since its ending must show at the tap.
    if (i < 10) {
      g.advance(8);
      if (g.visible("Canvas/Answers")) g.tap("Canvas/Answers/Answer1");
      g.advance(8);
    }
  }
  EXPECT_EQ(g.store().getInt("talkending"), 1);
  EXPECT_TRUE(g.visible("EndingPlayer/Window"));
  EXPECT_EQ(page(), "endTalk1");
  EXPECT_EQ(box().shopNum, 1);
}

TEST_F(Endings, TheLikeEndingComesAtTheTopLevelAfterTheTalkEnding) {
  firstStart();
  restartWith([](SettingsStore& s) {
    // Both conditions are set together: level 13, and the talk ending already reached.
    s.setInt("lovelv", 13);
    s.setInt("talkending", 1);
  });
  g.tap("Canvas/TalkButton");
  EXPECT_EQ(g.store().getInt("likeending"), 1);
  EXPECT_EQ(page(), "endheart1");
  EXPECT_EQ(box().shopNum, 8);
  int turns = 0;
  while (!shown("Close")) {
    g.tap("EndingPlayer/Window/Right");
    ++turns;
  }
  // Three turns lead from page 1 to page 4.
  EXPECT_EQ(turns, 3) << "the heart story has four pages";
  g.tap("EndingPlayer/Window/Close");
  // Lets time pass after the story closes, so the next tap is a fresh talk with both conditions
  // still met; only likeending, now 1, has changed.
  g.advance(8);
  g.tap("Canvas/TalkButton");
  EXPECT_FALSE(g.visible("EndingPlayer/Window")) << "an ending plays once";
}

}  // namespace
}  // namespace ll::test
