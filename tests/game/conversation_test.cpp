// The home conversation: talks, lines by level, love points and level-ups,
// questions, free item lines and the back key's quit dialogue.
#include <algorithm>
#include <set>

#include "_Script/CSVReader.h"
#include "_Script/GameRules.h"
#include "_Script/TalkLine.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"
#include "platform/text/Utf8.h"

namespace ll::test {
namespace {

// What the balloon shows of a cell once it is typed: a plain line, or a
// question without its markup.
std::string shownLine(const std::string& cell, bool russian = false) {
  // Russian cells are not split at '/'. A question gives only its question field, and anything
  // else is shown as it stands.
  if (russian) return talkline::isRussianQuestion(cell) ? talkline::decodeRussian(cell).question : cell;
  // The slashes mark the pieces in which the line is typed and are not shown: "ab/cd" appears as
  // "abcd".
  auto pieces = talkline::split(cell, '/');
  std::string s;
  // The answers and replies stand in the same cell as the question, so only the question's pieces
  // are joined.
  if (talkline::isEnglishQuestion(pieces))
    for (const auto& p : talkline::decodeEnglish(pieces).questionPieces) s += p;
  else
    for (const auto& p : pieces) s += p;
  return s;
}

// Lines are picked at random, so these tests check that the balloon's text belongs to the level's
// set rather than expecting one certain line.
class Conversation : public RoomTest {
 protected:
  // Talks once and waits until the line is typed (answering a question with
  // the first answer).
  void talk(double typing = 8.0) {
    g.tap("Canvas/TalkButton");
    g.advance(typing);
    // The picked line may be a question, and then the talk button stays hidden until it is
    // answered. Answering here lets a test call talk() again and again.
    if (g.visible("Canvas/Answers")) {
      g.tap("Canvas/Answers/Answer1");
      // The chosen answer brings a reply, which needs its own time to be typed.
      g.advance(typing);
    }
  }
  std::string balloon() { return g.text("Canvas/TalkBalloon/Text"); }
  // The lines of one level's column as the player sees them.
  std::set<std::string> linesOfLevel(int level, bool russian = false) {
    auto table = CSVReader::Read(g.resources(), russian ? "Talk/talk_room_ru" : "Talk/talk_room");
    std::set<std::string> out;
    // Level 0 reads the column "대화0", level 1 "대화1" and so on. Each cell goes through shownLine()
    // so that it can be compared with the balloon.
    for (int r = 0; r < table.size(); ++r)
      out.insert(shownLine(table.text(r, "대화" + std::to_string(level)), russian));
    return out;
  }
};

TEST_F(Conversation, ATalkSpendsOnePaysAndTypesALineOfTheLevel) {
  firstStart();
  const int hot = hotRain(g);
  // The button is tapped directly because talk() would wait until the line is finished, and the
  // hidden button and locked close button could not be seen.
  g.tap("Canvas/TalkButton");
  EXPECT_FALSE(g.visible("Canvas/TalkButton")) << "hidden while the line is typed";
  EXPECT_TRUE(g.visible("Canvas/TalkBalloon"));
  EXPECT_FALSE(g.object("Canvas/TalkBalloon/Close")->button()->interactable);
  // The cost, the rain, the point and the achievement are all checked before time advances: a talk
  // is settled at the tap, not when its line ends.
  EXPECT_EQ(g.store().getInt("talk"), 4);
  EXPECT_EQ(hotRain(g), hot + 1);
  EXPECT_EQ(g.store().getInt("lovepoint"), 1);
  EXPECT_EQ(g.store().getInt("counttalkst"), 1);
  EXPECT_EQ(g.store().getInt("talkst"), 1) << "the first talk gives the bronze talk achievement";
  g.advance(8);
  EXPECT_TRUE(g.visible("Canvas/TalkButton"));
  EXPECT_TRUE(g.object("Canvas/TalkBalloon/Close")->button()->interactable);
  const auto lines = linesOfLevel(0);
  EXPECT_TRUE(lines.count(balloon())) << "'" << balloon() << "' is no line of level 0";
  g.tap("Canvas/TalkBalloon/Close");
  EXPECT_FALSE(g.visible("Canvas/TalkBalloon"));
}

TEST_F(Conversation, EnglishLinesAppearPieceByPieceAtTheChosenSpeed) {
  firstStart();
  restartWith([](SettingsStore& s) { s.setFloat("talkspeed", 0.05f); });
  g.tap("Canvas/TalkButton");
  // The first piece is in the balloon right after the tap, without waiting for a frame.
  const std::string first = balloon();
  g.frames(2);  // 0.05 s is two frames: the second piece arrives
  EXPECT_GT(balloon().size(), first.size());
  // The old text must be the beginning of the new one. A longer text alone could also be a
  // different line.
  EXPECT_EQ(balloon().compare(0, first.size(), first), 0) << "pieces are appended";
}

TEST_F(Conversation, HotRainGrowsWithTheLevel) {
  firstStart();
  // The expected amounts come from the same rules the game reads, so a changed table needs no
  // change here.
  const GameRules rules(g.resources());
  for (const auto& level : rules.loveLevels) {
    restartWith([&](SettingsStore& s) {
      s.setInt("lovelv", level.level);
      s.setInt("talk", 5);
      s.setInt("talkending", 1);  // no story over the room on the tenth talk
      s.setInt("likeending", 1);
    });
    // The purse is read after the restart, so the difference holds this one talk and nothing the
    // restart may have done.
    const int before = hotRain(g);
    talk();
    EXPECT_EQ(hotRain(g) - before, level.hotRain) << "level " << level.level;
  }
}

TEST_F(Conversation, EveryFifthTalkPaysAHeart) {
  firstStart();
  int heartsSeen = 0;
  for (int i = 1; i <= 10; ++i) {
    // Five talks are used up by the fifth round, so the sixth starts with a refill. Ten talks give
    // ten points, short of the 40 of level 0, so no level-up refills them in between.
    if (g.store().getInt("talk") == 0) restartWith([](SettingsStore& s) { s.setInt("talk", 5); });
    talk();
    if (i % 5 == 0) {
      // The macro evaluates its arguments once, so the expected count goes up by one at talk 5 and
      // again at talk 10.
      EXPECT_EQ(hearts(g), ++heartsSeen) << "talk " << i;
      EXPECT_EQ(g.store().getInt("talkheartcount"), 0);
    } else {
      EXPECT_EQ(hearts(g), heartsSeen) << "talk " << i;
    }
  }
}

TEST_F(Conversation, NoTalkLeftDoesNothing) {
  firstStart();
  restartWith([&](SettingsStore& s) {
    s.setInt("talk", 0);
    // With the last talk at this very moment, no waiting time has built up that could count
    // towards new talks.
    s.setString("TalkLastTime", momentAgo(g, 0s));
  });
  const int hot = hotRain(g);
  g.tap("Canvas/TalkButton");
  EXPECT_FALSE(g.visible("Canvas/TalkBalloon"));
  EXPECT_EQ(hotRain(g), hot);
  EXPECT_EQ(g.store().getInt("counttalkst"), 0);
}

TEST_F(Conversation, FullPointsAndTheFurnishingRaiseTheLevel) {
  firstStart();
  restartWith([](SettingsStore& s) {
    // 39 is one point short of the 40 of level 0, and the two furniture values meet that level's
    // needs.
    s.setInt("lovepoint", 39);
    s.setInt("booklv", 2);
    s.setInt("desklv", 1);
  });
  // This talk brings the fortieth point but no new level. The level-up comes at the start of the
  // next talk.
  talk();
  EXPECT_EQ(g.store().getInt("lovepoint"), 40);
  EXPECT_EQ(g.store().getInt("lovelv"), 0);
  EXPECT_EQ(g.store().getInt("talk"), 4);
  g.tap("Canvas/TalkButton");
  EXPECT_EQ(g.store().getInt("lovelv"), 1);
  EXPECT_EQ(g.store().getInt("lovepoint"), 0) << "the level-up talk gives no point";
  EXPECT_EQ(g.store().getInt("lovemax"), 100);
  // The refill replaces the cost: 4 talks were left, and after the level-up there are 5, not 4 + 5
  // or 3.
  EXPECT_EQ(g.store().getInt("talk"), 5) << "a level-up refills the talks";
  EXPECT_TRUE(g.visible("Canvas/LevelUp"));
  EXPECT_EQ(g.text("Canvas/LevelUp/Text"), "It seems a little more familiar.");
  // At 2.4 seconds the notice is still inside its 2.5 second hold and fully opaque. At 3.1 the
  // fade is over too.
  g.advance(2.4);
  EXPECT_FLOAT_EQ(g.object("Canvas/LevelUp")->image()->color.a, 1.0f);
  g.advance(0.7);
  EXPECT_FALSE(g.visible("Canvas/LevelUp")) << "held 2.5 s, then faded over 20 frames";
}

TEST_F(Conversation, FullPointsWithoutTheFurnishingSpendTheTalkButGiveNothing) {
  firstStart();
  restartWith([](SettingsStore& s) {
    s.setInt("lovepoint", 40);
    s.setInt("booklv", 2);  // the desk is missing
  });
  const int hot = hotRain(g);
  talk();
  EXPECT_EQ(g.store().getInt("lovelv"), 0);
  // Points stop at the level's maximum. The talk is still spent and its hot rain paid, but no 41st
  // point is kept for later.
  EXPECT_EQ(g.store().getInt("lovepoint"), 40);
  EXPECT_EQ(g.store().getInt("talk"), 4);
  EXPECT_EQ(hotRain(g), hot + 1);
}

TEST_F(Conversation, TheTopLevelGoesRoundAgain) {
  firstStart();
  restartWith([](SettingsStore& s) {
    // 13 is the top level, so full points cannot raise it. They empty the points and start another
    // round with a maximum of 200 instead of 400.
    s.setInt("lovelv", 13);
    s.setInt("lovepoint", 399);
    s.setInt("lovemax", 400);
    s.setInt("addtxt", 49);
  });
  // As on the lower levels, one talk fills the points from 399 to 400 and the next tap acts on it.
  talk();
  EXPECT_EQ(g.store().getInt("lovepoint"), 400);
  g.tap("Canvas/TalkButton");
  EXPECT_EQ(g.store().getInt("lovelv"), 13);
  EXPECT_EQ(g.store().getInt("lovepoint"), 0);
  EXPECT_EQ(g.store().getInt("lovemax"), 200);
  EXPECT_EQ(g.store().getInt("talk"), 5);
  EXPECT_EQ(g.store().getInt("addtxt"), 0) << "after 49 the extra line starts over";
  EXPECT_TRUE(g.visible("Canvas/LevelUp"));
}

TEST_F(Conversation, EachLevelNeedsItsFurnishing) {
  firstStart();
  const GameRules rules(g.resources());
  for (const auto& level : rules.loveLevels) {
    if (level.level == 0 || level.level == GameRules::kTopLevel) continue;  // both have tests of their own
    // Each need is stored at exactly its value, except the one at index `missing`, which gets one
    // less. A need of 2 is then stored as 1. Keys left from an earlier level are overwritten when
    // this level needs them.
    auto furnish = [&](SettingsStore& s, size_t missing) {
      s.setInt("lovelv", level.level);
      // The points are set far above what these levels ask for, so the furnishing alone decides.
      s.setInt("lovepoint", 500);
      s.setInt("talk", 5);
      for (size_t i = 0; i < level.needs.size(); ++i)
        s.setInt(level.needs[i].key, level.needs[i].value - (i == missing ? 1 : 0));
    };
    // One condition short: no level-up.
    for (size_t missing = 0; missing < level.needs.size(); ++missing) {
      // Every round needs a fresh restart, because the talk before it has already spent talks and
      // may have changed the level.
      restartWith([&](SettingsStore& s) { furnish(s, missing); });
      talk();
      EXPECT_EQ(g.store().getInt("lovelv"), level.level) << "level " << level.level << " without "
                                                         << level.needs[missing].key;
    }
    // The size of the list matches no index, so nothing is lowered and every need is met.
    restartWith([&](SettingsStore& s) { furnish(s, level.needs.size()); });
    talk();
    EXPECT_EQ(g.store().getInt("lovelv"), level.level + 1) << "level " << level.level;
    EXPECT_EQ(g.store().getInt("lovemax"), level.pointsNext) << "level " << level.level;
  }
}

TEST_F(Conversation, QuitDialogueOnTheBackKey) {
  struct Case {
    bool asleep;
    const char* opened;
    const char* later;
  } cases[] = {
      {false, "Are you going?\n(Touch back button twice.)", "..um"},
      {true, "(Now sleeping. Go out quietly?)\n(Touch back button twice.)", "(..hmm)"},
  };
  firstStart();
  // The awake case comes before the sleeping one, and nothing in the loop undoes the sleep. An
  // awake case added at the end would have to wake her first.
  for (auto c : cases) {
    restartWith([&](SettingsStore& s) {
      if (c.asleep) sleeping(s, g.clock().nowUtc());
    });
    g.back();
    EXPECT_TRUE(g.visible("Canvas/QuitBalloon"));
    EXPECT_EQ(g.text("Canvas/QuitBalloon/Text"), c.opened);
    EXPECT_EQ(g.picture("Canvas/QuitBalloon"), c.asleep ? "UI/Talk/quit_balloon_sleep" : "UI/Talk/quit_balloon");
    EXPECT_EQ(g.visible("Canvas/TalkButton"), !c.asleep);
    // The steps stop one frame short of each change and then cross it: 149 + 1 = 150 for the
    // second text, and 99 more + 1 = 250 for the closing.
    g.frames(149);
    EXPECT_EQ(g.text("Canvas/QuitBalloon/Text"), c.opened);
    g.frames(1);
    EXPECT_EQ(g.text("Canvas/QuitBalloon/Text"), c.later) << "150 frames after opening";
    g.frames(99);
    EXPECT_TRUE(g.visible("Canvas/QuitBalloon"));
    g.frames(1);
    EXPECT_FALSE(g.visible("Canvas/QuitBalloon")) << "closed at 250 frames";
  }
}

TEST_F(Conversation, TheQuitHintNamesTheBackKeyAsThePlatformHasIt) {
  struct Case {
    BackControl control;
    int language;
    const char* opened;
  } cases[] = {
      {BackControl::Button, 0, "Are you going?\n(Touch back button twice.)"},
      {BackControl::Key, 0, "Are you going?\n(Press Esc twice.)"},
      {BackControl::Button, 1, "Ты идёшь?\n(Нажмите кнопку «назад» дважды)"},
      {BackControl::Key, 1, "Ты идёшь?\n(Нажмите Esc дважды)"},
  };
  firstStart();
  for (auto c : cases) {
    restartWith([&](SettingsStore& s) { s.setInt("langfordata", c.language); });
    // The control is changed after the restart, so the hint has to be worded when the balloon
    // opens and not when the scene loads.
    g.device().back = c.control;
    g.back();
    EXPECT_EQ(g.text("Canvas/QuitBalloon/Text"), c.opened);
    g.frames(150);
    EXPECT_EQ(g.text("Canvas/QuitBalloon/Text"), c.language ? "..эм" : "..um") << "in the player's language";
  }
}

TEST_F(Conversation, TheSecondBackPressSaysGoodbyeSavesAndQuits) {
  // The levels are samples on both sides of the wave: 5 says goodbye without it, 6 and above wave.
  // Sleep overrides the level, so 13 asleep neither waves nor uses its own words.
  struct Case {
    int level;
    int asleep;
    const char* farewell;
    bool waves;
  } cases[] = {
      {0, 0, "..Bye", false},
      {3, 0, "Goodbye..", false},
      {5, 0, "Well, Good bye..", false},
      {6, 0, "See you next time. Good bye.", true},
      {10, 0, "Good bye. See you later.", true},
      {13, 0, "It was nice to see you. See you later. Friend", true},
      {13, 1, "(Good night..)", false},
  };
  firstStart();
  for (auto c : cases) {
    restartWith([&](SettingsStore& s) {
      s.setInt("lovelv", c.level);
      if (c.asleep) sleeping(s, g.clock().nowUtc());
    });
    g.back();
    g.store().setInt("unsaved", c.level);
    g.back();
    // The text, the wave and the save are checked before time advances, because the game closes
    // itself about a second after the second press.
    EXPECT_EQ(g.text("Canvas/QuitBalloon/Text"), c.farewell) << c.level;
    EXPECT_EQ(g.object("Room/Character")->animator()->currentState() == "bye", c.waves) << c.level;
    EXPECT_EQ(g.disk()->count("unsaved"), 1u) << "saved before closing";
    g.advance(1.1);
    EXPECT_FALSE(g.running()) << "the game closed itself";
    // The game has quit, so it is started again for the next round's restart.
    g.start();
  }
}

TEST_F(Conversation, AnOpenNoticeTakesTheBackKeyAndTheTouches) {
  firstStart();
  // Eight days away bring up the notice that the rest of the test works on.
  awayFor(8 * 24h);  // the long-absence notice is up
  ASSERT_TRUE(g.visible("Canvas/LongAbsence"));
  const int talks = g.store().getInt("talk");
  // touch() reports which object received the touch. Here that is the notice, although the talk
  // button was aimed at.
  EXPECT_EQ(g.touch("Canvas/TalkButton"), "Canvas/LongAbsence") << "the talk button lies under the notice";
  EXPECT_EQ(g.store().getInt("talk"), talks);
  EXPECT_FALSE(g.visible("Canvas/TalkBalloon"));
  g.back();
  EXPECT_FALSE(g.visible("Canvas/LongAbsence")) << "the back key closes the notice";
  EXPECT_FALSE(g.visible("Canvas/QuitBalloon")) << "and only that";
  // Only with the notice gone does the same key open the quit balloon, so each press deals with
  // one thing.
  g.back();
  EXPECT_TRUE(g.visible("Canvas/QuitBalloon"));
}

TEST_F(Conversation, TheBackKeyStopsTheLineAndTheNextTalkTypesAloneAgain) {
  firstStart();
  g.tap("Canvas/TalkButton");
  // After three frames the line is still being typed, so the back key has to stop the typing as
  // well as hide the balloon.
  g.frames(3);
  g.back();
  EXPECT_FALSE(g.visible("Canvas/TalkBalloon"));
  EXPECT_TRUE(g.visible("Canvas/QuitBalloon"));
  EXPECT_TRUE(g.visible("Canvas/TalkButton"));
  g.tap("Canvas/TalkButton");
  g.advance(8);
  // If the first line were still being typed, its pieces would mix with the second's and the text
  // would match no line of the level.
  EXPECT_TRUE(linesOfLevel(0).count(balloon())) << "one clean line, not two typed into each other: '" << balloon()
                                                << "'";
  // The random line may be a question, whose close button stays hidden until it is answered, so
  // the check is made for plain lines only.
  if (!g.visible("Canvas/Answers")) {
    EXPECT_TRUE(g.object("Canvas/TalkBalloon/Close")->button()->interactable);
  }
}

TEST_F(Conversation, AFurnitureLineReplacesATalkBeingTyped) {
  firstStart();
  restartWith([](SettingsStore& s) { s.setInt("booklv", 3); });
  g.tap("Canvas/TalkButton");
  // Two frames leave the talk unfinished when the furniture line comes in.
  g.frames(2);
  g.game().runOperation(*g.object("Canvas/Talk"), "TalkEvt.talkItem('book')");
  g.advance(8);
  const auto table = CSVReader::Read(g.resources(), "Talk/talk_book");
  // The first furniture line of a visit is row 1, and a "booklv" of 3 reads the column "book2". An
  // exact match shows that nothing of the interrupted talk is left.
  EXPECT_EQ(balloon(), shownLine(table.text(1, "book2")));
}

TEST_F(Conversation, RussianPlaysInRussian) {
  firstStart();
  restartWith([](SettingsStore& s) { s.setInt("langfordata", 1); });
  EXPECT_EQ(g.object("Canvas/TalkBalloon/Text")->text()->font, Font::Second);
  g.tap("Canvas/TalkButton");
  // Characters are counted, not bytes, since a Cyrillic letter takes two bytes in UTF-8. The first
  // is there at the tap, and one frame brings the second.
  EXPECT_EQ(utf8::length(balloon()), 1u) << "Russian is typed one character at a time";
  g.frames(1);
  EXPECT_EQ(utf8::length(balloon()), 2u);
  // Typing by single characters takes longer than by pieces, so the wait is longer than the usual
  // eight seconds.
  g.advance(12);
  EXPECT_TRUE(linesOfLevel(0, true).count(balloon())) << balloon();
  g.back();
  EXPECT_EQ(g.text("Canvas/QuitBalloon/Text"), "Ты идёшь?\n(Нажмите кнопку «назад» дважды)");
}

// A table of nothing but question lines shows how they are typed and answered.
class Questions : public Conversation {
 protected:
  // The base class has already built g with the usual resources, so the constructor has to replace
  // it before a test starts the game.
  Questions() {
    HeadlessOptions o = sceneOptions("Main");
    // The fixture's folder goes in front of the default roots, so its talk table is found before
    // the game's own while everything else still comes from the usual places.
    o.resourceRoots = {std::string(LL_TEST_RESOURCES) + "/talkfixture"};
    for (const auto& r : Resources::defaultRoots()) o.resourceRoots.push_back(r);
    // The old game is ended and the new one built in the same storage. The two lines belong
    // together: nothing may use g between them, and the fixture later destroys the new object as
    // it would the old.
    g.~HeadlessGame();
    new (&g) HeadlessGame(o);
  }
  // Talks and waits at the question.
  void ask() {
    // Unlike talk(), this leaves the question open, so the answers can be examined and chosen by
    // the test.
    g.tap("Canvas/TalkButton");
    g.advance(8);
  }
};

TEST_F(Questions, EnglishQuestionsShowNoMarkupAndTypeTheChosenAnswer) {
  firstStart();
  ask();
  EXPECT_EQ(balloon(), "Do you like tea?") << "the question, without its markers";
  EXPECT_TRUE(g.visible("Canvas/Answers"));
  EXPECT_TRUE(g.visible("Canvas/QuestionBack"));
  EXPECT_FALSE(g.visible("Canvas/TalkButton")) << "the talk button waits for an answer";
  EXPECT_FALSE(g.visible("Canvas/TalkBalloon/Close"));
  EXPECT_EQ(g.text("Canvas/Answers/Answer1/Text"), "Yes, I do");
  EXPECT_EQ(g.text("Canvas/Answers/Answer2/Text"), "Not really");
  g.tap("Canvas/Answers/Answer1");
  g.advance(3);
  EXPECT_EQ(balloon(), "Me too. I will make some.");
  EXPECT_TRUE(g.visible("Canvas/TalkButton"));
  EXPECT_FALSE(g.visible("Canvas/Answers"));
  // The question is asked again to try the other answer, which shows that each answer leads to its
  // own reply.
  ask();
  g.tap("Canvas/Answers/Answer2");
  g.advance(3);
  EXPECT_EQ(balloon(), "Then cocoa it is.");
}

TEST_F(Questions, TheBackKeyTakesTheAnswersAwayWithTheBalloon) {
  firstStart();
  ask();
  ASSERT_TRUE(g.visible("Canvas/Answers"));
  // Leaving without an answer must also give the talk button back, or no further talk could be
  // started.
  g.back();
  EXPECT_FALSE(g.visible("Canvas/TalkBalloon"));
  EXPECT_FALSE(g.visible("Canvas/Answers"));
  EXPECT_FALSE(g.visible("Canvas/QuestionBack"));
  EXPECT_TRUE(g.visible("Canvas/TalkButton"));
  ask();
  // The second round goes through to its reply, so anything left over from the abandoned question
  // would show in one of the two texts.
  EXPECT_EQ(balloon(), "Do you like tea?") << "the next question starts clean";
  g.tap("Canvas/Answers/Answer1");
  g.advance(3);
  EXPECT_EQ(balloon(), "Me too. I will make some.");
}

TEST_F(Questions, RussianQuestionsUseTheirFiveFields) {
  firstStart();
  restartWith([](SettingsStore& s) { s.setInt("langfordata", 1); });
  // The five fields are the question, its two answers and a reply to each. The second answer is
  // chosen so that a mix-up of the replies would be noticed.
  ask();
  EXPECT_EQ(balloon(), "тебе нравится чай?");
  EXPECT_EQ(g.text("Canvas/Answers/Answer1/Text"), "Да, очень");
  EXPECT_EQ(g.text("Canvas/Answers/Answer2/Text"), "Не особо");
  g.tap("Canvas/Answers/Answer2");
  g.advance(3);
  EXPECT_EQ(balloon(), "Тогда какао.");
}

TEST_F(Conversation, TheTalkItemDoublesPointsForTheVisit) {
  firstStart();
  // The item vanishes when used, and the next talk gives 1 x 2 = 2 points.
  g.tap("Canvas/TalkItem");
  EXPECT_FALSE(g.visible("Canvas/TalkItem"));
  talk();
  EXPECT_EQ(g.store().getInt("lovepoint"), 2);
  // Being away ends the visit and the doubling with it, so this talk adds a single point: 2 + 1 =
  // 3.
  awayFor(1min);
  talk();
  EXPECT_EQ(g.store().getInt("lovepoint"), 3) << "only for the rest of that visit";
}

TEST_F(Conversation, ItemLinesAreFreeAndFollowTheFurnitureLevel) {
  firstStart();
  restartWith([](SettingsStore& s) { s.setInt("booklv", 3); });
  auto table = CSVReader::Read(g.resources(), "Talk/talk_book");
  const int talks = g.store().getInt("talk");
  // Touching the bookshelf runs the operation its button will run.
  for (int row : {1, 2, 3, 0, 1}) {
    g.game().runOperation(*g.object("Canvas/Talk"), "TalkEvt.talkItem('book')");
    g.advance(8);
    EXPECT_EQ(balloon(), shownLine(table.text(row, "book2"))) << "row " << row;
  }
  EXPECT_EQ(g.store().getInt("talk"), talks) << "item lines spend no talk";
}

}  // namespace
}  // namespace ll::test
