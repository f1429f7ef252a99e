// The information card in the menu's information window: the level, the
// love points, his face, the goals of the next level with the notice when
// they are missing, the nickname and its one paid rename, the currencies of
// the place, and the turn to the sticker sheet on its back.
#include "_Script/CSVReader.h"
#include "_Script/GameRules.h"
#include "_Script/MainInfo.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

// Opens the card through the menu's own operation and compares what it shows with the store and
// with the rules read from the game's resources. A test prepares the store while the game is
// closed, opens the card, acts on it as a player would and reads texts, pictures and store keys
// back. Values changed while the game runs are written with the card closed, or the card is closed
// and opened again, because opening is when it reads them. One test drives a plain game from the
// title instead, since it is about what a new start does.
constexpr const char* kCard = "GMtag/Menu/Windows/Info/Card/InfoCard";

class InfoCard : public RoomTest {
 protected:
  // Loaded from the resources of the fixture's own game, which is ready in time because the base
  // class is built before this member.
  const GameRules rules{g.resources()};
  std::string at(const std::string& p) { return std::string(kCard) + "/" + p; }
  void startWith(const std::function<void(SettingsStore&)>& edit) {
    // restartWith begins by closing a running game, so the first call needs a first start. Later
    // calls, as in the loops, skip it and keep the store they have. The caller's edit runs last
    // and can override the two help marks.
    if (!g.running()) firstStart();
    restartWith([&](SettingsStore& s) {
      s.setInt("helpf", 1);  // the first start's help and the window's have been read
      s.setInt("infohelpfirst", 1);
      edit(s);
    });
    g.advance(0.5);
  }
  void openCard() {
    // The same operation opens and closes the window. Calling this with the card already open
    // would close it and fail the check, so tests close the card before they open it again.
    g.tapOperation("MainBtnEvt.openWindow(0)");
    ASSERT_TRUE(g.visible(kCard));
  }
  void closeCard() { g.tapOperation("MainBtnEvt.openWindow(0)"); }
  // The goals shown, top to bottom: (label, done).
  std::vector<std::pair<std::string, bool>> goals() {
    // Rows are gathered in the order of the rules and then sorted by height. The height is negated
    // because y grows upwards, so the topmost row comes first. A row shows either its plain label
    // or its box label.
    std::vector<std::pair<float, std::pair<std::string, bool>>> rows;
    for (const auto& gl : rules.goals) {
      const std::string row = at("Front/Goals/Rows/Goal" + std::to_string(gl.row));
      if (!g.visible(row)) continue;
      const std::string label = g.visible(row + "/Label") ? g.text(row + "/Label") : g.text(row + "/BoxLabel");
      rows.push_back({-g.object(row)->pixelPosition().y, {label, g.visible(row + "/Check/Done")}});
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::pair<std::string, bool>> out;
    for (auto& r : rows) out.push_back(r.second);
    return out;
  }
  // Expects the naming window to be open already, through Give or Rename. It ends on the Yes of
  // the confirmation, where a rename is paid or refused.
  void typeName(const std::string& name) {
    g.type(name);
    g.tap(at("Naming/Ok"));
    ASSERT_TRUE(g.visible(at("NameYesNo")));
    g.tap(at("NameYesNo/Yes"));
  }
};

// Through the title, as the player starts the game: every start clears the
// notice's mark.
TEST(InfoCardStarts, TheNoticeOfMissingGoalsShowsOncePerStartAndLevel) {
  // No first scene is given, so the game takes its normal way in. The store is edited before the
  // very first start.
  HeadlessGame g;
  g.editStore([](SettingsStore& s) {
    s.setInt("logofirst", 99);
    s.setInt("helpf", 1);
    s.setInt("infohelpfirst", 1);
    s.setInt("lovepoint", 40);
    s.setInt("booklv", 1);
  });
  auto toRoom = [&] {
    // Waits up to ten seconds, in 40 steps of 0.25 s, for the game to reach the room by itself.
    for (int i = 0; i < 40 && g.sceneName() != "Main"; ++i) g.advance(0.25);
    ASSERT_EQ(g.sceneName(), "Main");
    g.advance(0.5);
    enterRoom(g);
  };
  const std::string card = kCard;
  auto open = [&] { g.tapOperation("MainBtnEvt.openWindow(0)"); };
  g.start();
  toRoom();
  open();
  EXPECT_TRUE(g.visible(card + "/Notice"));
  g.tap(card + "/Notice/Close");
  EXPECT_FALSE(g.visible(card + "/Notice"));
  EXPECT_EQ(g.store().getInt("lovemaxnotifi"), 1);
  // The operation is a toggle, so it takes two calls to see the card opened afresh with the mark
  // already set.
  open();  // closes
  open();
  EXPECT_FALSE(g.visible(card + "/Notice")) << "not again in this start";
  g.closeGameFor(1h);
  toRoom();
  open();
  EXPECT_TRUE(g.visible(card + "/Notice")) << "again after the next start";
}

TEST_F(InfoCard, TheNoticeComesAtTheNextLevelAndNeverWithTheGoalsMet) {
  startWith([](SettingsStore& s) {
    s.setInt("lovepoint", 40);
    s.setInt("booklv", 1);
  });
  openCard();
  EXPECT_TRUE(g.visible(at("Notice")));
  EXPECT_EQ(goals(), (std::vector<std::pair<std::string, bool>>{{"Achieve Lv.2", false}, {"Achieve Lv.1", false}}));
  g.tap(at("Notice/Close"));
  closeCard();
  // The goals met: the next talk raises the level, which clears the mark.
  g.store().setInt("booklv", 4);
  // booklv 4 and desklv 1 cover both goals of level 0, and booklv 4 also covers the first goal of
  // level 1. That is why the list further down begins with a goal already met.
  g.store().setInt("desklv", 1);
  g.tap("Canvas/TalkButton");
  ASSERT_EQ(g.store().getInt("lovelv"), 1);
  EXPECT_EQ(g.store().getInt("lovemaxnotifi"), 0);
  g.advance(8);
  // The talk may or may not ask for an answer. Both ways are played to the end before the card is
  // opened.
  if (g.visible("Canvas/Answers")) g.tap("Canvas/Answers/Answer1");
  g.advance(8);
  g.store().setInt("lovepoint", 100);
  g.store().setInt("lovemax", 100);
  openCard();
  EXPECT_TRUE(g.visible(at("Notice"))) << "level 1 needs a cabinet";
  EXPECT_EQ(goals(), (std::vector<std::pair<std::string, bool>>{{"Achieve Lv.4", true}, {"Achieve Lv.1", false}}));
  closeCard();
  // With the goals met the notice never comes, and the mark is set.
  g.store().setInt("cabinetlv", 1);
  // The mark is cleared by hand, so a missing notice can only come from the goals being met and
  // not from having been shown before.
  g.store().setInt("lovemaxnotifi", 0);
  openCard();
  EXPECT_FALSE(g.visible(at("Notice")));
  EXPECT_EQ(g.store().getInt("lovemaxnotifi"), 1);
}

TEST_F(InfoCard, TheTopLevelsNeverNag) {
  // The points are full and the mark is clear, so the notice would be due if there were a next
  // level. Level 13 shows a line of the talk table, where 77 falls back to the last one, while
  // level 12 shows only dots.
  for (int level : {12, 13}) {
    startWith([&](SettingsStore& s) {
      s.setInt("lovelv", level);
      s.setInt("lovepoint", 400);
      s.setInt("lovemax", 400);
      s.setInt("lovemaxnotifi", 0);
      s.setInt("addtxt", 77);  // out of range: the last line
    });
    openCard();
    EXPECT_FALSE(g.visible(at("Notice"))) << level;
    EXPECT_TRUE(goals().empty());
    EXPECT_TRUE(g.visible(at("Front/Goals/Extra")));
    EXPECT_FALSE(g.visible(at("Front/Goals/Heading"))) << "no next level to work for";
    EXPECT_EQ(g.picture(at("Front/Level")), "UI/Info/level(124x124)#" + std::string(level > 12 ? "1" : "0"));
    EXPECT_EQ(g.visible(at("Front/Smile")), level > 12);
    const CsvTable lines = CSVReader::Read(g.resources(), "Talk/add_str");
    EXPECT_EQ(g.text(at("Front/Goals/Extra")), level == 12 ? "..." : lines.text(lines.size() - 1, "add"));
    closeCard();
  }
}

TEST_F(InfoCard, EveryLevelListsItsGoalsFromTheLevelTable) {
  startWith([](SettingsStore&) {});
  for (const auto& level : rules.loveLevels) {
    if (level.needs.empty()) continue;
    // The level is changed in the store while the card is closed, and opening it builds the rows
    // anew. No restart is needed.
    g.store().setInt("lovelv", level.level);
    g.store().setInt("windowlv", 2);
    openCard();
    const auto shown = goals();
    ASSERT_EQ(shown.size(), level.needs.size()) << "level " << level.level;
    for (size_t i = 0; i < shown.size(); ++i) {
      // Rows and conditions are paired by position, so the table must list a level's needs in the
      // order the card shows them from top to bottom. The expected tick comes from the same
      // condition run on the same store.
      const Condition& c = level.needs[i];
      EXPECT_EQ(shown[i].second, c.met(g.store())) << "level " << level.level << ": " << c.key;
      // A box goal is named by its box and has no level in its text, so only the other labels must
      // contain the number.
      if (!rules.goal(c.key)->box) {
        EXPECT_NE(shown[i].first.find(std::to_string(c.value)), std::string::npos) << shown[i].first;
      }
    }
    closeCard();
  }
  // These labels are fixed texts and are checked word for word, since the loop above looks only
  // for the number in them.
  g.store().setInt("lovelv", 8);
  openCard();
  EXPECT_EQ(goals()[1].first, "Achieve LV.7") << "as the window's row always read at level 8";
  closeCard();
  g.store().setInt("lovelv", 3);
  openCard();
  EXPECT_EQ(goals()[2].first, "Clean the box A");
}

TEST_F(InfoCard, RussianLabels) {
  startWith([](SettingsStore& s) {
    s.setInt("langfordata", 1);
    s.setInt("lovelv", 4);
  });
  openCard();
  const auto shown = goals();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].first, "Достичь ур. 8");
  EXPECT_EQ(shown[2].first, "Очистить коробку Б");
  // The two kinds of label are set differently in Russian: the box label uses the second font at
  // size 25, the level label has size 27.
  const Text& box = *g.object(at("Front/Goals/Rows/Goal8/BoxLabel"))->text();
  const Text& lv = *g.object(at("Front/Goals/Rows/Goal0/Label"))->text();
  EXPECT_EQ(box.font, Font::Second);
  EXPECT_EQ(box.size, 25);
  EXPECT_EQ(lv.size, 27);
}

TEST_F(InfoCard, TheFaceThePointsAndTheLevel) {
  startWith([](SettingsStore& s) {
    s.setInt("lovelv", 5);
    s.setInt("lovepoint", 145);
    s.setInt("lovemax", 290);
  });
  openCard();
  EXPECT_EQ(g.text(at("Front/Level/Text")), "5");
  EXPECT_EQ(g.picture(at("Front/Face")), "UI/Info/face(260x300)#5");
  EXPECT_EQ(g.text(at("Front/Bar/Points")), "145 / 290");
  // 145 of 290 points is one half, and the bar shows it as its horizontal scale.
  EXPECT_NEAR(g.object(at("Front/Bar/Fill"))->localScale().x, 0.5f, 1e-4);
  closeCard();
  restartWith([](SettingsStore& s) {
    s.setInt("langfordata", 1);
    s.setInt("lovelv", 99);  // out of range: the top level's face
  });
  // restartWith is used directly here; the help marks set by startWith are still in the store.
  g.advance(0.5);
  openCard();
  EXPECT_EQ(g.picture(at("Front/Face")), "UI/Info/face_ru(260x300)#13");
}

TEST_F(InfoCard, NamingIsFreeOnceAndARenameCostsTenHeartsFromLevelFour) {
  startWith([](SettingsStore& s) { s.setInt("lovelv", 3); });
  openCard();
  EXPECT_EQ(g.text(at("Front/Name/Text")), "???");
  g.tap(at("Front/Name/Give"));
  typeName("Mila");
  EXPECT_EQ(g.store().getString("nickname"), "Mila");
  EXPECT_EQ(g.store().getInt("setnick"), 99);
  EXPECT_EQ(g.text(at("Front/Name/Text")), "Mila");
  EXPECT_FALSE(g.visible(at("Front/Name/Give")));
  // At level 3 a rename only tells from which level it is possible.
  g.tap(at("Front/Name/Rename"));
  // The notice has two texts of its own: Level for a level that is too low, Text for too few
  // hearts. At level 3 the first one shows and the naming window stays closed.
  EXPECT_TRUE(g.visible(at("NameToast")));
  EXPECT_TRUE(g.visible(at("NameToast/Level")));
  EXPECT_FALSE(g.visible(at("NameToast/Text")));
  EXPECT_FALSE(g.visible(at("Naming")));
  g.advance(4);
  EXPECT_FALSE(g.visible(at("NameToast"))) << "it fades";
  closeCard();
  // At level 4 with 9 hearts: not enough.
  g.store().setInt("lovelv", 4);
  g.store().setInt(code(g) + "ht", 9);
  openCard();
  g.tap(at("Front/Name/Rename"));
  typeName("Rain");
  EXPECT_TRUE(g.visible(at("NameToast/Text")));
  EXPECT_EQ(g.text(at("NameToast/Text")), "Not enough to do that.");
  EXPECT_EQ(g.store().getString("nickname"), "Mila");
  EXPECT_EQ(hearts(g), 9);
  // With 10 it is paid, once.
  g.store().setInt(code(g) + "ht", 10);
  // The refused rename left the question open with the typed name in it, so a second Yes is enough
  // once the tenth heart is there.
  g.tap(at("NameYesNo/Yes"));
  EXPECT_EQ(g.store().getString("nickname"), "Rain");
  EXPECT_EQ(hearts(g), 0);
  EXPECT_EQ(g.store().getInt("setrenick"), 1);
  // The one rename is used up, so its button goes away. The purse must show the new count without
  // the card being opened again.
  EXPECT_FALSE(g.visible(at("Front/Name/Rename")));
  EXPECT_EQ(g.text(at("Front/Purse/Hearts/Count")), "0");
}

TEST_F(InfoCard, ARussianNicknameIsKeptAsTypedUpToTwelveCharacters) {
  startWith([](SettingsStore& s) {
    s.setInt("langfordata", 1);
    s.setInt(s.getString("code") + "ht", 50);
    s.setInt("lovelv", 6);
  });
  openCard();
  g.tap(at("Front/Name/Give"));
  // The limit counts characters and not bytes: twelve Cyrillic letters take 24 bytes in UTF-8 and
  // must all be kept.
  const std::string twelve = "Дождливушкин";  // 12 letters, 24 bytes
  typeName(twelve);
  EXPECT_EQ(g.store().getString("nickname"), twelve);
  EXPECT_EQ(g.text(at("Front/Name/Text")), twelve);
  // One more letter is cut at a letter's end, never inside one.
  g.tap(at("Front/Name/Rename"));
  typeName(twelve + "ъ");
  EXPECT_EQ(g.store().getString("nickname"), twelve);
  // A name is text: nothing in it is read as markup.
  g.store().setInt("setrenick", 0);
  closeCard();
  openCard();
  g.tap(at("Front/Name/Rename"));
  // Nine characters, so the limit of twelve does not touch it. The backslash and the n are two
  // separate characters and must come back as typed.
  typeName("{0}%s/9\\n");
  EXPECT_EQ(g.store().getString("nickname"), "{0}%s/9\\n");
  EXPECT_EQ(g.text(at("Front/Name/Text")), "{0}%s/9\\n");
  // Not enough hearts, in Russian.
  g.store().setInt(code(g) + "ht", 0);
  g.store().setInt("setrenick", 0);
  closeCard();
  openCard();
  g.tap(at("Front/Name/Rename"));
  typeName("Капля");
  EXPECT_EQ(g.text(at("NameToast/Text")), "Для этого не хватает сердец.");
}

TEST_F(InfoCard, TheCardTurnsToItsBackAndEndsExactlyFlat) {
  startWith([](SettingsStore& s) { s.setInt("talkst", 1); });
  openCard();
  GameObject& front = g.require(at("Front"));
  GameObject& back = g.require(at("Back"));
  g.tap(at("Front/Flip"));
  EXPECT_FALSE(g.visible(at("Front/Flip")));
  g.advance(1);
  EXPECT_FALSE(front.activeSelf());
  // The turn squeezes one side to width 0 and then widens the other to 1. Both ends are compared
  // exactly, because a last step that stops short or goes too far would stay visible.
  EXPECT_EQ(front.localScale().x, 0.0f) << "no mirrored sliver";
  EXPECT_TRUE(back.activeSelf());
  EXPECT_EQ(back.localScale().x, 1.0f) << "never a step too wide";
  EXPECT_TRUE(g.visible(at("Back/FlipBack")));
  EXPECT_FALSE(g.visible("GMtag/Menu/Windows/Info/Help"));
  // Turned again half way through a turn (the rooms' achievement button
  // turns the card at once, whatever it was doing).
  g.tap(at("Back/FlipBack"));
  // Three frames leave the turn towards the front unfinished. The second turn then has to end on
  // the back at full width, and a normal turn must still work after it.
  g.frames(3);
  g.game().findController<MainInfo>()->infoWindowTurn();
  g.advance(1);
  EXPECT_EQ(back.localScale().x, 1.0f);
  g.tap(at("Back/FlipBack"));
  g.advance(1);
  EXPECT_EQ(front.localScale().x, 1.0f);
  EXPECT_FALSE(back.activeSelf());
  EXPECT_TRUE(g.visible(at("Front/Flip")));
  EXPECT_TRUE(g.visible("GMtag/Menu/Windows/Info/Help"));
}

TEST_F(InfoCard, ADraggedStickerIsStoredPlaysItsStoryAndOpensTheFrame) {
  startWith([](SettingsStore& s) { s.setInt("talkst", 1); });
  openCard();
  g.tap(at("Front/Flip"));
  g.advance(1);
  const std::string sticker = at("Back/Sheet/StickerSheet/Tray/New/b0");
  ASSERT_TRUE(g.visible(sticker));
  // One drag has to do all of it: store the sticker, place it in the album, open the frame and
  // start the story. The story takes two taps to leave.
  g.drag(sticker, {0, 0});
  EXPECT_EQ(g.store().getInt("talkstplus"), 1);
  EXPECT_EQ(g.store().getInt("frameopen"), 1);
  EXPECT_TRUE(g.visible(at("Back/Sheet/StickerSheet/Album/Placed0")));
  ASSERT_TRUE(g.visible("StickerStory"));
  EXPECT_EQ(g.picture("StickerStory/Picture"), "UI/Sticker/sticker_56");
  g.tap("StickerStory/Picture");
  g.tap("StickerStory/Picture");
  EXPECT_FALSE(g.visible("StickerStory"));
  EXPECT_TRUE(g.visible(kCard)) << "back at the card";
}

TEST_F(InfoCard, ThePurseShowsTheCurrencyOfThePlace) {
  struct Case {
    int trip;
    bool clovers, diamonds;
  };
  for (Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, false},
                 Case{4, false, true}}) {
    startWith([&](SettingsStore& s) {
      // The two amounts differ, so a count shown beside the wrong currency would be noticed. The
      // save code is read from the closed store itself.
      s.setInt(s.getString("code") + "cv", 7);
      s.setInt(s.getString("code") + "dm", 8);
    });
    g.store().setInt("outtrip", c.trip);  // the upper room starts at home; the card reads the place now
    openCard();
    EXPECT_EQ(g.visible(at("Front/Purse/Clovers")), c.clovers) << "outtrip " << c.trip;
    EXPECT_EQ(g.visible(at("Front/Purse/Diamonds")), c.diamonds) << "outtrip " << c.trip;
    if (c.clovers) {
      EXPECT_EQ(g.text(at("Front/Purse/Clovers/Count")), "7");
    }
    if (c.diamonds) {
      EXPECT_EQ(g.text(at("Front/Purse/Diamonds/Count")), "8");
    }
    closeCard();
  }
}

}  // namespace
}  // namespace ll::test
