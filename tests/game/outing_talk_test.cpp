// The conversation on an outing: what a talk costs and pays in the park and
// the city, its souvenir, no level-up, the playground's lines, questions in
// both languages, and the back key's balloon that cannot quit.
#include <set>

#include "_Script/CSVReader.h"
#include "_Script/GameRules.h"
#include "_Script/TalkLine.h"
#include "park_fixture.h"

namespace ll::test {
namespace {

// The balloon's text is a child of the balloon, so tests read this path for the words typed and
// ask "Canvas/TalkBalloon" whether anything is shown at all.
const std::string kBalloon = "Canvas/TalkBalloon/Text";
const std::string kQuit = "Canvas/QuitBalloon";

// Each test arrives in the park with a prepared store, talks by tapping as a player does, then
// compares the balloon with the CSV tables and the counters with the store. The helpers read the
// same tables as the game, so a reworded line needs no change here.
class OutingTalk : public Park {
 protected:
  // One talk, typed to its end (a question answered with its first answer).
  void talk() {
    g.tap("Canvas/TalkButton");
    // Eight seconds let the line be typed to its end. Only then are the answers of a question up,
    // so looking for them earlier would leave the question unanswered and the talk button hidden
    // for the next call.
    g.advance(8);
    if (g.visible("Canvas/Answers")) {
      g.tap("Canvas/Answers/Answer1");
      g.advance(8);
    }
  }
  // The lines a balloon may show in full: the cell's pieces joined without their "/". A question
  // adds an empty string in place of its text, because a question is answered and its answer is
  // not looked up here.
  std::set<std::string> parkLines() {
    const CsvTable t = CSVReader::Read(g.resources(), "Talk/talk_out");
    std::set<std::string> out;
    for (int r = 0; r < t.size(); ++r) {
      const auto pieces = talkline::split(t.text(r, "park"), '/');
      std::string s;
      if (!talkline::isEnglishQuestion(pieces))
        for (const auto& p : pieces) s += p;
      out.insert(s);
    }
    return out;
  }
  // The balloon's text for one row of the quit table, with line2 after a line break only when it
  // has words. An unknown name gives an empty string, so a test that relies on a row being there
  // has to check for that itself.
  std::string quitLine(const std::string& name, bool russian = false) {
    const CsvTable t = CSVReader::Read(g.resources(), russian ? "Talk/quit_out_ru" : "Talk/quit_out");
    for (int r = 0; r < t.size(); ++r)
      if (t.text(r, "name") == name) {
        const std::string second = t.text(r, "line2");
        return t.text(r, "line1") + (second.empty() ? "" : "\n" + second);
      }
    return "";
  }
};

// Four talks leave the clovers at 2 and the fifth makes them 3. Love points go from 10 to 15, one
// for each talk, far below the 250 of lovemax, so the level's mark cannot cut the sum short.
TEST_F(OutingTalk, FiveParkTalksGiveACloverAndSpendNoTalk) {
  arrive([](SettingsStore& s) {
    s.setInt("lovelv", 4);
    s.setInt("lovemax", 250);
    s.setInt("lovepoint", 10);
    s.setInt(kCode + "cv", 2);
    s.setInt(kCode + "h", 0);
  });
  const GameRules rules(g.resources());
  const auto lines = parkLines();
  for (int i = 1; i <= 5; ++i) {
    g.tap("Canvas/TalkButton");
    EXPECT_FALSE(g.visible("Canvas/TalkButton")) << "hidden while the line is typed";
    g.advance(8);
    if (g.visible("Canvas/Answers")) {
      g.tap("Canvas/Answers/Answer1");
      g.advance(8);
    } else {
      // Only a plain line is looked up. After a question the balloon holds the answer, which is
      // not an entry of the set.
      EXPECT_TRUE(lines.count(g.text(kBalloon))) << "a line of the park's column: " << g.text(kBalloon);
    }
    // Checked after every talk, so a clover paid too early is caught at the talk that paid it and
    // not just in the total.
    EXPECT_EQ(cur(g, "cv"), i < 5 ? 2 : 3) << "talk " << i;
  }
  // The default of 5 stands for a key never written: the count may be absent or 5, but a talk
  // spent would have stored less.
  EXPECT_EQ(g.store().getInt("talk", 5), 5);
  EXPECT_EQ(g.text("Canvas/TalkButton/Count"), "5");
  // The pay comes from the rules for level 4, the same level the store was given above. The two
  // numbers have to change together.
  EXPECT_EQ(cur(g, "h"), 5 * rules.loveLevel(4).hotRain);
  EXPECT_EQ(g.store().getInt("lovepoint"), 15);
  EXPECT_EQ(g.store().getInt("counttalkst"), 5) << "outing talks count towards the talk achievement";
  EXPECT_EQ(g.store().getInt("talkclovercount"), 0);
}

TEST_F(OutingTalk, WithNoTalkLeftNothingHappens) {
  arrive([](SettingsStore& s) {
    s.setInt("talk", 0);
    // Starting from 7 and not 0 lets the check below tell hot rain left alone from hot rain
    // cleared.
    s.setInt(kCode + "h", 7);
  });
  EXPECT_EQ(g.text("Canvas/TalkButton/Count"), "0");
  g.tap("Canvas/TalkButton");
  g.advance(1);
  EXPECT_FALSE(g.visible("Canvas/TalkBalloon"));
  EXPECT_EQ(cur(g, "h"), 7);
  EXPECT_EQ(g.store().getInt("talkclovercount"), 0);
}

TEST_F(OutingTalk, TheFiveHundredthParkTalkPutsItsSouvenirHomeOnce) {
  arrive([](SettingsStore& s) {
    // Two talks short of the mark: the first brings the count to 499 and gives nothing, the second
    // is the five hundredth.
    s.setInt("ptcount", 498);
    s.setInt("langfordata", 1);
  });
  talk();
  EXPECT_EQ(g.store().getInt("ptcount"), 499);
  EXPECT_EQ(g.store().getInt("ptfin"), 0);
  EXPECT_EQ(g.store().getInt("setoutgoods"), 0);
  // Tapped directly and not through talk(), whose eight seconds would outlast the toast that has
  // to be seen here.
  g.tap("Canvas/TalkButton");
  EXPECT_EQ(g.store().getInt("ptfin"), 1);
  EXPECT_EQ(g.store().getInt("setoutgoods"), 1);
  ASSERT_TRUE(g.visible("OutingToasts/Souvenir"));
  EXPECT_EQ(g.text("OutingToasts/Souvenir/Text"), "В комнате что-то появилось.");
  g.advance(8);
  EXPECT_FALSE(g.visible("OutingToasts/Souvenir")) << "held, then faded";
  // Another souvenir put on the desk at home since: later talks leave it.
  g.store().setInt("setoutgoods", 4);
  talk();
  EXPECT_EQ(g.store().getInt("setoutgoods"), 4);
  // The count rests at 499: the five hundredth talk sets ptfin without raising it, and later talks
  // leave it there too.
  EXPECT_EQ(g.store().getInt("ptcount"), 499);
  EXPECT_FALSE(g.visible("OutingToasts/Souvenir"));
}

// The points already stand at 40, the level's mark, and must neither pass it nor turn into a
// level. The talk count starts at 3, below the full 5, so that a refill would show.
TEST_F(OutingTalk, FullPointsOnAnOutingGiveNoLevelWhateverTheFurniture) {
  arrive([](SettingsStore& s) {
    s.setInt("lovepoint", 40);
    s.setInt("booklv", 2);
    s.setInt("desklv", 1);
    s.setInt("talk", 3);
  });
  talk();
  EXPECT_EQ(g.store().getInt("lovelv"), 0);
  EXPECT_EQ(g.store().getInt("lovepoint"), 40);
  EXPECT_EQ(g.store().getInt("lovemax", 40), 40);
  EXPECT_EQ(g.store().getInt("talk"), 3) << "no refill either";
  EXPECT_FALSE(g.visible("Canvas/LevelUp"));
}

TEST_F(OutingTalk, TheTalkItemDoublesThePointsOfTheTalksThatFollow) {
  arrive([](SettingsStore& s) { s.setInt("lovepoint", 3); });
  g.tap("Canvas/TalkItem");
  EXPECT_FALSE(g.visible("Canvas/TalkItem"));
  talk();
  talk();
  // 3 + 2 + 2 = 7; without the item two talks would end at 5.
  EXPECT_EQ(g.store().getInt("lovepoint"), 7);
  // Never past the level's mark... but a step of two may reach it from one below.
  arrive([](SettingsStore& s) { s.setInt("lovepoint", 39); });
  talk();
  // From 39 a step of two would make 41, so the points are held at the mark of 40.
  EXPECT_EQ(g.store().getInt("lovepoint"), 40);
}

TEST_F(OutingTalk, ThePlaygroundsPiecesShareTheirRowAndCostNothing) {
  arrive([](SettingsStore& s) { s.setInt(kCode + "h", 5); });
  const CsvTable t = CSVReader::Read(g.resources(), "Talk/etc_park");
  // Joins the pieces as the balloon shows them, since the cell's "/" is never typed.
  auto shown = [&](const std::string& cell) {
    std::string s;
    for (const auto& p : talkline::split(cell, '/')) s += p;
    return s;
  };
  // Each piece is paired with its column's heading in the table. The headings are lookup keys and
  // must match the table letter for letter.
  const std::pair<const char*, const char*> front[] = {{"Swing", "그네"}, {"Slide", "미끄럼틀"},
                                                       {"Seesaw", "시소"}, {"Sandpit", "모래"}};
  int row = 0;
  for (auto [piece, column] : front) {
    g.tap(kFront + piece);
    g.advance(6);
    EXPECT_EQ(g.text(kBalloon), shown(t.text(row, column))) << piece;
    // The row moves on with every piece tapped, whichever it is. Swing, slide, seesaw and sandpit
    // read rows 0, 1, 2 and 0, which leaves row 1 for the bench.
    row = (row + 1) % 3;
  }
  // The bench stands in the back view, so the view has to turn before it can be tapped. The shared
  // row must survive the turn.
  toggleView();
  g.tap(kBack + "Bench");
  g.advance(6);
  EXPECT_EQ(g.text(kBalloon), shown(t.text(row, "벤치"))) << "one row for all five pieces, round and round";
  EXPECT_EQ(cur(g, "h"), 5);
  EXPECT_EQ(g.store().getInt("talk", 5), 5);
  EXPECT_EQ(g.store().getInt("counttalkst"), 0);
}

// Outing lines ask their questions with "*" in Russian.
HeadlessOptions questionsOnly() {
  HeadlessOptions o = parkOptions();
  // Put ahead of the park's own roots so that the fixture's talk tables are found first, which
  // makes the line drawn a question.
  o.resourceRoots.insert(o.resourceRoots.begin(), std::string(LL_TEST_RESOURCES) + "/outtalkfixture");
  return o;
}

class OutingQuestions : public Park {
 protected:
  OutingQuestions() : Park(questionsOnly()) {}
};

TEST_F(OutingQuestions, AQuestionOffersItsAnswersInBothLanguages) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language ? "Russian" : "English");
    arrive([&](SettingsStore& s) { s.setInt("langfordata", language); });
    // The expected words come from row 0 of the table for the language in use, read after the
    // arrival that sets it.
    const std::string cell =
        CSVReader::Read(g.resources(), language ? "Talk/talk_out_ru" : "Talk/talk_out").text(0, "park");
    g.tap("Canvas/TalkButton");
    g.advance(8);
    ASSERT_TRUE(g.visible("Canvas/Answers"));
    EXPECT_FALSE(g.visible("Canvas/TalkButton")) << "until an answer is given";
    if (language) {
      // The Russian cell is decoded whole, by its marker, while the English one is first split at
      // "/". Each language also taps a different answer, so both buttons are exercised.
      const auto q = talkline::decodeRussian(cell, talkline::kOutingMarker);
      EXPECT_EQ(g.text(kBalloon), q.question) << "without its marker";
      EXPECT_EQ(g.text("Canvas/Answers/Answer2/Text"), q.label2);
      g.tap("Canvas/Answers/Answer2");
      g.advance(8);
      EXPECT_EQ(g.text(kBalloon), q.answer2);
    } else {
      const auto q = talkline::decodeEnglish(talkline::split(cell, '/'));
      EXPECT_EQ(g.text("Canvas/Answers/Answer1/Text"), q.label1);
      g.tap("Canvas/Answers/Answer1");
      g.advance(8);
      std::string answer;
      // The answer's pieces run from answer1First up to, but not including, answer1Last: 3 and 5
      // would join pieces 3 and 4.
      for (size_t i = q.answer1First; i < q.answer1Last; ++i) answer += q.pieces[i];
      EXPECT_EQ(g.text(kBalloon), answer);
    }
    EXPECT_TRUE(g.visible("Canvas/TalkButton"));
    EXPECT_EQ(g.object("Character")->animator()->currentState(), "char_park");
  }
}

// ------------------------------------------------------------------ the back key

TEST_F(OutingTalk, TheBackKeySaysTheGameIsLeftFromHomeInTheViewShown) {
  struct Case {
    int language;
    int frontpark;  // as a visit before this one left it: 0 never toggled, 2 the back view then
  };
  // Both languages meet both stored views. A frontpark of 2 must not bring the back view on
  // arrival, so all four cases expect the front's line.
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 2}, Case{1, 2}}) {
    SCOPED_TRACE("language " + std::to_string(c.language) + ", frontpark " + std::to_string(c.frontpark));
    arrive([&](SettingsStore& s) {
      s.setInt("langfordata", c.language);
      s.setInt("frontpark", c.frontpark);
    });
    g.back();
    g.frames(1);
    ASSERT_TRUE(g.visible(kQuit));
    EXPECT_EQ(g.text(kQuit + "/Text"), quitLine("front", c.language)) << "the park opens on its front view";
    EXPECT_EQ(g.picture(kQuit), "UI/Talk/quit_balloon");
    EXPECT_TRUE(g.visible("Canvas/TalkButton"));
    // 150 steps of 0.025 are 3.75 seconds, by when the second line has replaced the first. The 100
    // steps after that add 2.5 seconds and see the balloon gone.
    g.advance(150 * 0.025);
    EXPECT_EQ(g.text(kQuit + "/Text"), quitLine("front_later", c.language));
    g.advance(100 * 0.025);
    EXPECT_FALSE(g.visible(kQuit));
  }
  // On the back view: his thought, and the talk button away while it shows.
  toggleView();
  g.back();
  g.frames(1);
  // Russian, because the loop's last case left the game in that language.
  EXPECT_EQ(g.text(kQuit + "/Text"), quitLine("back", true));
  EXPECT_EQ(g.picture(kQuit), "UI/Talk/quit_balloon_sleep");
  EXPECT_FALSE(g.visible("Canvas/TalkButton"));
  // A second press quits nothing: away from home the game is not left.
  g.back();
  g.frames(1);
  EXPECT_TRUE(g.visible(kQuit));
  EXPECT_FALSE(g.device().quitRequested);
  g.advance(150 * 0.025);
  EXPECT_EQ(g.text(kQuit + "/Text"), quitLine("back_later", true));
  g.advance(4);
  EXPECT_FALSE(g.visible(kQuit));
  EXPECT_TRUE(g.visible("Canvas/TalkButton")) << "back once the balloon goes";
  EXPECT_FALSE(g.device().quitRequested);
}

TEST_F(OutingTalk, TheQuitLinesAreWholeInBothLanguages) {
  arrive();
  for (bool russian : {false, true})
    for (const char* name : {"front", "back"}) {
      // Both lines of the row are joined before counting, so a bracket opened in line1 may close
      // in line2.
      const std::string line = quitLine(name, russian);
      ASSERT_FALSE(line.empty()) << name;
      EXPECT_EQ(std::count(line.begin(), line.end(), '('), std::count(line.begin(), line.end(), ')'))
          << "every bracket closed: " << line;
    }
}

TEST_F(OutingTalk, TurningBackToTheFrontRestartsHisStance) {
  arrive();
  Animator& a = *g.object("Character")->animator();
  g.advance(2);
  // The animation has to be well under way first, or the small time expected at the end would
  // prove no restart.
  ASSERT_GT(a.normalizedTime(), 0.1f);
  toggleView();
  EXPECT_EQ(g.store().getInt("frontpark"), 2);
  toggleView();
  EXPECT_EQ(g.store().getInt("frontpark"), 99) << "seen, and marked";
  EXPECT_EQ(a.currentState(), "char_park");
  // Not compared with zero, because toggleView runs one frame after the tap and the restarted
  // animation has already moved a little.
  EXPECT_LT(a.normalizedTime(), 0.05f);
}

// ------------------------------------------------------------------ the city

TEST(OutingTalkCity, FiveCityTalksGiveADiamondAndCountTowardsTheCitysSouvenir) {
  HeadlessOptions o = parkOptions();
  HeadlessGame g(o);
  g.editStore([](SettingsStore& s) {
    returningToThePark(s);
    s.setInt("outtrip", 2);
    s.setInt("outorhome", 2);
    // Close enough to the souvenir's mark for the five talks below to reach it.
    s.setInt("ctcount", 497);
  });
  g.start();
  g.advance(1.2);
  ASSERT_EQ(g.sceneName(), "city");
  const CsvTable t = CSVReader::Read(g.resources(), "Talk/talk_out");
  std::set<std::string> city;
  for (int r = 0; r < t.size(); ++r) {
    std::string s;
    for (const auto& p : talkline::split(t.text(r, "city"), '/')) s += p;
    city.insert(s);
  }
  for (int i = 0; i < 5; ++i) {
    g.tap("Canvas/TalkButton");
    g.advance(8);
    if (g.visible("Canvas/Answers")) {
      g.tap("Canvas/Answers/Answer1");
      g.advance(8);
    } else {
      EXPECT_TRUE(city.count(g.text(kBalloon))) << g.text(kBalloon);
    }
  }
  EXPECT_EQ(cur(g, "dm"), 1);
  // The city pays its fifth talk with a diamond in place of the park's clover, and counts the
  // talks under ctcount, so ptcount stays at 0.
  EXPECT_EQ(cur(g, "cv"), 0);
  EXPECT_EQ(g.store().getInt("ctfin"), 1);
  EXPECT_EQ(g.store().getInt("setoutgoods"), 2);
  EXPECT_EQ(g.store().getInt("ptcount"), 0);
}

}  // namespace
}  // namespace ll::test
