// The ending box of the upper room: the keepsake box on the floor, the list
// of the endings reached (from the ending table), their closing lines and
// pieces of the code, the replay, the hints, the completed look and the
// all-endings achievement.
#include "_Script/CSVReader.h"
#include "_Script/EndingBox.h"
#include "_Script/GameRules.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

constexpr const char* kChest = "Room/FrontFurniture/Chest";
constexpr const char* kWindow = "EndingBox/Window";

// Puts the save into a known set of reached endings and reads the box back as the player sees it.
// Endings are given by their index in the rules table, which is not the number printed on the row.
class EndingBoxTest : public RoomTest {
 protected:
  const GameRules rules{g.resources()};
  // Starts with exactly these endings reached (by the ending player's number).
  void startWith(std::vector<int> reached, int language = 0) {
    // Only the first call in a test needs a first start; later calls restart the same game with a
    // changed save.
    if (!g.running()) firstStart();
    restartWith([&](SettingsStore& s) {
      s.setInt("langfordata", language);
      // Clears every ending that has a key before setting the wanted ones, so nothing from an
      // earlier startWith in the same test is left over.
      for (const auto& e : rules.endings)
        if (!e.key.empty()) s.setInt(e.key, 0);
      for (int i : reached) s.setInt(rules.endings[size_t(i)].key, 1);
    });
  }
  std::string row(int ending) { return std::string(kWindow) + "/List/Rows/Ending" + std::to_string(ending); }
  void open() { g.tap(std::string(kChest) + "/Open"); }
  // The rows shown, top to bottom, as their ending numbers.
  std::vector<int> shownRows() {
    // Height is negated because a higher row has the larger y: rows at 100 and 40 sort as -100 and
    // -40, top one first.
    std::vector<std::pair<float, int>> rows;
    for (const auto& e : rules.endings)
      if (!e.key.empty() && g.visible(row(e.index))) rows.push_back({-g.object(row(e.index))->pixelPosition().y, e.index});
    std::sort(rows.begin(), rows.end());
    std::vector<int> out;
    for (auto& r : rows) out.push_back(r.second);
    return out;
  }
  // The expected line is read from the game's own table, by ending index and language, so
  // rewording the table needs no change in the tests.
  std::string closingLine(int ending, bool russian = false) {
    return CSVReader::Read(g.resources(), russian ? "Talk/ending_lines_ru" : "Talk/ending_lines").text(ending, "line");
  }
};

TEST_F(EndingBoxTest, WithNoEndingTheBoxIsClosedAndCannotBeOpened) {
  startWith({});
  EXPECT_TRUE(g.visible(kChest));
  // The picture's last number is the state of the chest: 0 with no ending, 1 with some, 2 with all
  // nine.
  EXPECT_EQ(g.picture(kChest), "UI/EndingBox/chest(150x130)#0");
  EXPECT_FALSE(g.visible(std::string(kChest) + "/Open")) << "the box button stays hidden";
  EXPECT_EQ(g.touch(kChest), "") << "nothing to touch";
  g.tap("GMtag/Menu/TopBar/ViewToggle");
  EXPECT_FALSE(g.visible(kChest)) << "it stands in the front view";
}

TEST_F(EndingBoxTest, ListsExactlyTheReachedEndingsInTheOrderOfTheirNumbers) {
  startWith({0, 3, 6, 8});  // numbers 2, 5, 3, 4
  EXPECT_EQ(g.picture(kChest), "UI/EndingBox/chest(150x130)#1");
  open();
  ASSERT_TRUE(g.visible(kWindow));
  // Sorting by index would give 0, 3, 6, 8; the printed numbers 2, 3, 4, 5 put index 3 last.
  EXPECT_EQ(shownRows(), (std::vector<int>{0, 6, 8, 3}));
  for (int e : {0, 3, 6, 8}) {
    EXPECT_EQ(g.text(row(e) + "/Number"), "No. " + rules.endings[size_t(e)].number);
    EXPECT_EQ(g.text(row(e) + "/Fragment"), rules.endings[size_t(e)].fragment);
  }
  EXPECT_FALSE(g.visible(row(1)));
  EXPECT_FALSE(g.visible(std::string(kWindow) + "/Play")) << "nothing chosen yet";
  EXPECT_FALSE(g.visible(std::string(kWindow) + "/Completion"));
}

TEST_F(EndingBoxTest, ChoosingAnEndingShowsItsLineAndReplaysItsStory) {
  startWith({1, 5});
  open();
  g.tap(row(5));
  EXPECT_TRUE(g.visible(row(5) + "/Chosen"));
  EXPECT_EQ(g.text(std::string(kWindow) + "/Line"), closingLine(5));
  // The printed number differs from the index here too: index 5 carries number 7.
  EXPECT_EQ(g.text(std::string(kWindow) + "/Number"), "7");
  EXPECT_EQ(g.text(std::string(kWindow) + "/Fragment"), rules.endings[5].fragment);
  g.tap(std::string(kWindow) + "/Play");
  EXPECT_TRUE(g.visible("EndingPlayer/Window"));
  EXPECT_EQ(g.object("EndingPlayer/Window/Page")->animator()->currentState(), "endPark1");
  EXPECT_EQ(g.audio().lastClip("BackMusic"), "Sound/BGM/ending5");
  // This story has two pages, so a single turn brings up the close button.
  g.tap("EndingPlayer/Window/Right");
  g.tap("EndingPlayer/Window/Close");
  EXPECT_FALSE(g.visible("EndingPlayer/Window"));
  EXPECT_TRUE(g.visible(kWindow)) << "back in the box after the replay";
  EXPECT_EQ(shownRows(), (std::vector<int>{1, 5}));
  // A second replay of another ending.
  g.tap(row(1));
  g.tap(std::string(kWindow) + "/Play");
  // The new story starts on its own first page, with nothing carried over from the park story
  // closed before it.
  EXPECT_EQ(g.object("EndingPlayer/Window/Page")->animator()->currentState(), "endTalk1");
  EXPECT_EQ(g.store().getInt("talkending"), 1);
}

TEST_F(EndingBoxTest, TheHintsHelpWithTheLastEndingsToFind) {
  startWith({0, 1, 3, 5, 6, 7, 8});  // seven, neither the painting (4) nor the cooking ending (2)
  open();
  EXPECT_TRUE(g.visible(std::string(kWindow) + "/HintPicture"));
  EXPECT_TRUE(g.visible(std::string(kWindow) + "/HintCook"));
  g.back();
  EXPECT_FALSE(g.visible(kWindow)) << "the back key closes the box";
  // The cooking ending is reached while the room is open: the box check runs
  // when its story closes.
  g.store().setInt("cookending", 1);
  auto* player = g.game().findController<EndingBox>();
  // shopNum selects the story by index and has to be set before PlayEnd. The story is really
  // played, because setting the store key alone would not run the box check.
  player->shopNum = 2;
  player->PlayEnd();
  g.frames(1);
  // Turns pages until the close button shows, at most three times, so a story that never offers it
  // fails the checks below instead of looping forever.
  for (int i = 0; i < 3 && !g.visible("EndingPlayer/Window/Close"); ++i) g.tap("EndingPlayer/Window/Right");
  g.tap("EndingPlayer/Window/Close");
  open();
  EXPECT_TRUE(g.visible(std::string(kWindow) + "/HintPicture"));
  EXPECT_FALSE(g.visible(std::string(kWindow) + "/HintCook")) << "only the cooking hint goes";
  EXPECT_TRUE(g.visible(row(2)));

  // Six endings give no hints.
  startWith({0, 1, 3, 5, 6, 7});
  open();
  EXPECT_FALSE(g.visible(std::string(kWindow) + "/HintPicture"));
  EXPECT_FALSE(g.visible(std::string(kWindow) + "/HintCook"));
}

TEST_F(EndingBoxTest, AllNineGiveTheCompletedLookAndTheAchievementOnce) {
  startWith({0, 1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(g.picture(kChest), "UI/EndingBox/chest(150x130)#2");
  EXPECT_EQ(g.store().getInt("_thank_you_for_play"), 0) << "given when the box is opened";
  open();
  EXPECT_EQ(g.store().getInt("_thank_you_for_play"), 1);
  EXPECT_TRUE(g.visible("Popup/Panel"));
  EXPECT_EQ(g.picture("Popup/Panel/Sticker"), "UI/Reward/achieve(180x180)#28");
  EXPECT_TRUE(g.visible(std::string(kWindow) + "/Completion"));
  EXPECT_FALSE(g.visible(std::string(kWindow) + "/HintPicture"));
  EXPECT_EQ(shownRows().size(), 9u);
  // The first popup has to be gone before the box is opened again, or the check after reopening
  // would see the old one.
  g.advance(8);  // the popup slides away
  ASSERT_FALSE(g.visible("Popup/Panel"));
  g.tap(std::string(kWindow) + "/Close");
  EXPECT_FALSE(g.visible(kWindow));
  open();
  EXPECT_FALSE(g.visible("Popup/Panel")) << "given once";
  EXPECT_EQ(g.store().getInt("_thank_you_for_play"), 1);
  g.closeGameFor(1h);
  enterRoom(g);
  open();
  EXPECT_FALSE(g.visible("Popup/Panel")) << "nor after a restart";
}

TEST_F(EndingBoxTest, TheLinesSpeakThePlayersLanguage) {
  startWith({0});
  open();
  g.tap(row(0));
  EXPECT_EQ(g.text(std::string(kWindow) + "/Line"), closingLine(0));
  // The other checks compare the screen with the table, so a misspelling in the table would pass
  // them. These two look at the wording itself: the possessive "its", with no apostrophe.
  EXPECT_NE(closingLine(0).find("its colour"), std::string::npos);
  EXPECT_EQ(closingLine(0).find("it’s"), std::string::npos);

  startWith({0}, 1);
  open();
  g.tap(row(0));
  // Taken after the second startWith, so it is the line object of the restarted game, with the
  // font and size of language 1.
  const Text& t = *g.object(std::string(kWindow) + "/Line")->text();
  EXPECT_EQ(t.text(), closingLine(0, true));
  EXPECT_EQ(t.font, Font::Second);
  EXPECT_EQ(t.size, 24);
  EXPECT_EQ(g.text(row(0) + "/Number"), "№ 2");
}

}  // namespace
}  // namespace ll::test
