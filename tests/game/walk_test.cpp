// The walks in the forest and at the seaside as a player takes them: five
// steps over a layout drawn as the walk begins, the sign's and the bottle's
// shared row, the squirrel and the shells, the boxes' winnings kept at the
// walk's end, the souvenirs and the seaside's ending, the way back.
#include <filesystem>

#include "_Script/CSVReader.h"
#include "dying_store.h"
#include "outing_fixture.h"
#include "platform/store/SqliteStoreBackend.h"

namespace ll::test {
namespace {

// What differs between the two walks, so that one test body can run over both. The path in things
// ends with a slash, so an object's name can be appended to it directly.
struct Walk {
  int trip;
  const char* scene;
  std::string things;  // the front view's things
  std::string feed, sign;
  const char* currency;
  int colour;
  int backTo;
  const char* backScene;
};
const Walk kForest{3, "parkMountain", "Forest/FrontThings/Path/", "Squirrel", "Sign", "cv", 3, 1, "park"};
const Walk kSeaside{4, "citySea", "Seaside/FrontThings/Shore/", "Shells", "Bottle", "dm", 4, 2, "city"};

class Walks : public OutingPlaceTest {
 protected:
  // Settings carry over from one arrival to the next, and several tests rely on that by calling
  // this a second time without edit. The edit runs last, so it can override the defaults set here.
  void begin(const Walk& w, const std::function<void(SettingsStore&)>& edit = {}, int seed = 1) {
    // The layout is drawn during the arrival, so the generator must be seeded before it. The same
    // seed then gives the same walk again.
    g.random().reseed(std::uint64_t(seed));
    atHour(11);
    arrive(w.trip, w.scene, [&](SettingsStore& s) {
      s.setInt("cityfirst", 1);
      s.setInt("cityending", 1);
      if (edit) edit(s);
    });
  }
  // One step; what it showed: 0 nothing, 1 a box, 2 the sign, 3 the squirrel.
  int step(const Walk& w) {
    // The tap has to come first, because the checks below look at the slot just reached. The
    // returned number also serves as an index into a four-element tally, so a new kind of thing
    // needs that array enlarged.
    g.tap("WalkControls/Right");
    if (g.visible(w.things + "Box")) return 1;
    if (g.visible(w.things + w.sign)) return 2;
    if (g.visible(w.things + w.feed)) return 3;
    return 0;
  }
  // Begins walks until one has the squirrel (shells) in its first slots;
  // stops on it.
  void toTheSquirrel(const Walk& w, const std::function<void(SettingsStore&)>& edit) {
    for (int seed = 1; seed < 200; ++seed) {
      // The edit is applied again for every seed, so whatever an unsuccessful walk did to the keys
      // it sets is undone before the next try.
      begin(w, edit, seed);
      // Stops at five steps because a sixth tap would end the walk. Returning early leaves the
      // player in front of the animal or shells, ready to be tapped.
      for (int i = 0; i < 5; ++i)
        if (step(w) == 3) return;
    }
    // A fatal failure returns from this helper alone, which must therefore be void. The calling
    // test still runs on after it.
    FAIL() << "no walk met the squirrel";
  }
  void walkToTheEnd(const Walk&) {
    // Six taps cover a whole walk: five steps and the one that ends it. The window is checked
    // before each tap, so this also works from the middle of a walk and does not tap again once
    // the end is shown.
    for (int i = 0; i < 6 && !g.visible("WalkWindows/End"); ++i) g.tap("WalkControls/Right");
    ASSERT_TRUE(g.visible("WalkWindows/End"));
  }
};

TEST_F(Walks, EveryWalkHoldsOneSignOneOrTwoBoxesAndAtMostOneSquirrel) {
  for (const Walk& w : {kForest, kSeaside}) {
    int twoBoxes = 0, squirrels = 0;
    for (int seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(std::string(w.scene) + " seed " + std::to_string(seed));
      begin(w, {}, seed);
      EXPECT_EQ(g.text("WalkControls/Steps/Count"), "5/5");
      // Indexed by what step returns: 0 empty slots, 1 boxes, 2 signs, 3 squirrel or shells.
      int seen[4] = {};
      for (int i = 0; i < 5; ++i) {
        ++seen[step(w)];
        EXPECT_EQ(g.text("WalkControls/Steps/Count"), std::to_string(4 - i) + "/5");
      }
      EXPECT_EQ(seen[2], 1) << "one sign";
      EXPECT_GE(seen[1], 1);
      EXPECT_LE(seen[1], 2);
      EXPECT_LE(seen[3], 1);
      twoBoxes += seen[1] == 2;
      squirrels += seen[3];
      EXPECT_FALSE(g.visible("WalkWindows/End"));
      step(w);
      EXPECT_TRUE(g.visible("WalkWindows/End")) << "the sixth tap ends the walk";
    }
    // The limits above would also hold if second boxes or squirrels never turned up, so each must
    // occur at least once in the forty layouts, for each place.
    EXPECT_GT(twoBoxes, 0);
    EXPECT_GT(squirrels, 0);
  }
}

TEST_F(Walks, TheSignsAndBottlesShareOneRowThatWrapsAfter99) {
  // The stored number counts from 1 while the table's rows count from 0: 99 shows row 98, and the
  // number saved for next time wraps to 1. The row is taken as the walk begins, so no step is
  // needed before checking.
  begin(kForest, [](SettingsStore& s) { s.setInt("nowarrsign", 99); });
  const CsvTable signs = CSVReader::Read(g.resources(), "Talk/sign_park");
  const CsvTable bottles = CSVReader::Read(g.resources(), "Talk/bottle_sea");
  EXPECT_EQ(g.require(kForest.things + "Sign/Text").text()->text(), " " + signs.text(98, "sign"));
  EXPECT_EQ(get("nowarrsign"), 1);
  // No edit here: the 1 left by the forest walk is what selects row 0 of the bottles, and the
  // shared number moves on to 2.
  begin(kSeaside);
  EXPECT_EQ(g.require("Letter/Text").text()->text(), " " + bottles.text(0, "bottle"))
      << "the seaside goes on with the next row of its own table";
  EXPECT_EQ(get("nowarrsign"), 2);
  // Zero, a negative number and one past the last row all count as 1, so row 0 is shown and 2 is
  // saved.
  for (int stored : {0, -4, 150}) {
    SCOPED_TRACE(stored);
    begin(kForest, [&](SettingsStore& s) { s.setInt("nowarrsign", stored); });
    EXPECT_EQ(g.require(kForest.things + "Sign/Text").text()->text(), " " + signs.text(0, "sign"))
        << "a row the table lacks starts again from the first";
    EXPECT_EQ(get("nowarrsign"), 2);
  }
}

TEST_F(Walks, TheSignRowIsInThePlayersLanguage) {
  begin(kForest, [](SettingsStore& s) {
    s.setInt("langfordata", 1);
    s.setInt("nowarrsign", 5);
  });
  const CsvTable signs = CSVReader::Read(g.resources(), "Talk/sign_park_ru");
  EXPECT_EQ(g.require(kForest.things + "Sign/Text").text()->text(), " " + signs.text(4, "sign"));
}

TEST_F(Walks, ExactlyTwoHundredColdRainFeedsTheSquirrelOnce) {
  for (const Walk& w : {kForest, kSeaside}) {
    SCOPED_TRACE(w.scene);
    toTheSquirrel(w, [](SettingsStore& s) {
      // Exactly the price of one feeding, which checks that a balance equal to the price is enough
      // and that 200 less 200 leaves 0.
      setMoney(s, "c", 200);
      s.setInt("lovepoint", 3);
    });
    g.tap(w.things + w.feed);
    ASSERT_TRUE(g.visible("WalkWindows/Feed"));
    g.tap("WalkWindows/Feed/Card/Yes");
    EXPECT_FALSE(g.visible("WalkWindows/Feed"));
    EXPECT_TRUE(g.visible(w.things + w.feed + "/Heart"));
    EXPECT_EQ(coldRain(g), 0);
    EXPECT_EQ(get("lovepoint"), 4);
    EXPECT_EQ(get(w.trip == 3 ? "sqcount" : "crcount"), 1);
    // The squirrel can still be tapped after being fed. With a balance of 0 the second attempt
    // must leave the money, the love points and the feeding count as they were.
    g.tap(w.things + w.feed);
    g.tap("WalkWindows/Feed/Card/Yes");
    EXPECT_TRUE(g.visible("OutingToasts/NotEnough"));
    EXPECT_EQ(coldRain(g), 0);
    EXPECT_EQ(get("lovepoint"), 4) << "nothing changes without the price";
    EXPECT_EQ(get(w.trip == 3 ? "sqcount" : "crcount"), 1);
  }
}

TEST_F(Walks, TheFiftiethSignPassedPlacesTheSignSouvenirAndTheFiftiethBottleItsOwn) {
  for (auto [w, counter, flag, number] : {std::tuple{kForest, "signcount", "signfin", 9},
                                         {kSeaside, "bottlecount", "bottlefin", 7}}) {
    SCOPED_TRACE(w.scene);
    // Before C++20 a lambda cannot capture a structured binding, so the key is copied into an
    // ordinary variable for the edit.
    const std::string counted = counter;
    // Each walk holds exactly one sign, so starting from 48 this whole walk brings the count to
    // 49, one short of the souvenir.
    begin(w, [&](SettingsStore& s) { s.setInt(counted, 48); });
    walkToTheEnd(w);
    EXPECT_EQ(get(counter), 49) << "the 49th";
    EXPECT_EQ(get(flag), 0);
    // Begun without an edit so that the 49 survives. The loop below stops on the sign itself,
    // which shows that the souvenir comes on reaching it and not at the walk's end.
    begin(w);
    for (int i = 0; i < 5 && step(w) != 2; ++i) {
    }
    EXPECT_EQ(get(flag), 1) << "the 50th";
    EXPECT_EQ(get("setoutgoods"), number);
    EXPECT_TRUE(g.visible("OutingToasts/Souvenir"));
    g.tap("OutingToasts/Souvenir");
    EXPECT_FALSE(g.visible("OutingToasts/Souvenir"));
  }
}

TEST_F(Walks, TheTenthShellSearchPlaysTheSeasideEndingWhole) {
  toTheSquirrel(kSeaside, [](SettingsStore& s) {
    // Enough for all three searches of this test at 200 each, so none of them fails for lack of
    // money.
    setMoney(s, "c", 1000);
    // Two short of the ending: the first search makes it 9, and the second finds 9 and plays the
    // ending. The count still reads 9 after the third.
    s.setInt("seaendcnt", 8);
  });
  g.tap(kSeaside.things + "Shells");
  g.tap("WalkWindows/Feed/Card/Yes");
  EXPECT_EQ(get("seaendcnt"), 9);
  EXPECT_FALSE(g.visible("EndingPlayer/Window")) << "the ninth";
  g.tap(kSeaside.things + "Shells");
  g.tap("WalkWindows/Feed/Card/Yes");
  EXPECT_EQ(get("seaending"), 1);
  ASSERT_TRUE(g.visible("EndingPlayer/Window")) << "the tenth";
  EXPECT_EQ(page(), "endSea1");
  EXPECT_EQ(readStory(), 4) << "all four pages of the seaside's story";
  g.tap(kSeaside.things + "Shells");
  g.tap("WalkWindows/Feed/Card/Yes");
  EXPECT_EQ(get("seaendcnt"), 9) << "searches after it no longer count";
  EXPECT_FALSE(g.visible("EndingPlayer/Window"));
}

TEST_F(Walks, WinningsAreKeptOnceAtTheEndOnTheBalanceAsItIsThen) {
  // Every colour of the forest owned and the mushroom too: every box gives clovers.
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    begin(kForest, [](SettingsStore& s) {
      setMoney(s, "cv", 7);
      s.setInt("mushroom", 1);
      // The key is the can's number followed by the place's digit, 3 for the forest, so can 11
      // gives shoppalette113. All twelve must be owned, or a box could hold a colour instead of
      // clovers.
      for (int can = 0; can < 12; ++can) s.setInt("shoppalette" + std::to_string(can) + "3", 1);
    }, seed);
    int won = 0;
    for (int i = 0; i < 5; ++i)
      if (step(kForest) == 1) {
        g.tap(kForest.things + "Box");
        ASSERT_TRUE(g.visible("WalkWindows/Find/Card/Currency")) << "clovers instead of what is owned";
        EXPECT_FALSE(g.visible("WalkWindows/Find/Card/Colour"));
        const std::string amount = g.text("WalkWindows/Find/Card/Amount");
        // The amount's first character is a prefix and is dropped before the number is read.
        won += std::stoi(amount.substr(1));
        EXPECT_GE(std::stoi(amount.substr(1)), 1);
        EXPECT_LE(std::stoi(amount.substr(1)), 5);
        g.tap("WalkWindows/Find/Card");
      }
    EXPECT_EQ(get(key("cv")), 7) << "kept only at the end";
    // The running total is held under its own key during the walk, apart from the balance, and is
    // emptied when the end pays it out.
    EXPECT_EQ(get("parkminiclover"), won);
    // Changes the balance in mid-walk. The end must add to the 20 it finds then; a balance
    // remembered from the start would give 7 plus the winnings and lose the change.
    g.editStore([&](SettingsStore& s) { s.setInt(code(g) + "cv", 20); });  // a talk or an ad meanwhile
    g.tap("WalkControls/Right");
    ASSERT_TRUE(g.visible("WalkWindows/End"));
    EXPECT_EQ(get(key("cv")), 20 + won);
    EXPECT_EQ(get("parkminiclover"), 0);
    g.back();  // the way back
    EXPECT_EQ(get(key("cv")), 20 + won) << "the end runs once";
    EXPECT_EQ(get("outtrip"), 1);
  }
}

TEST_F(Walks, AColourOrTheIngredientFoundIsTheirsOnlyAtTheWalksEnd) {
  // Boxes until one holds something other than clovers.
  for (int seed = 1; seed < 400; ++seed) {
    begin(kSeaside, {}, seed);
    for (int i = 0; i < 5; ++i) {
      if (step(kSeaside) != 1) continue;
      g.tap(kSeaside.things + "Box");
      if (g.visible("WalkWindows/Find/Card/Currency")) {
        g.tap("WalkWindows/Find/Card");
        continue;
      }
      const int colour = get("bufcolor");
      const bool seaweed = get("bufmus") == 1;
      // Exactly one of the two was found, 88 standing for no colour. Seaweed leaves bufcolor at
      // 88, giving true against false; can 5 gives false against true. Both or neither would fail.
      ASSERT_TRUE(seaweed != (colour != 88));
      if (!seaweed) {
        EXPECT_GE(colour, 2) << "without the seaweed, cans 0 and 1 come only from moving off owned colours";
        EXPECT_EQ(g.picture("WalkWindows/Find/Card/Colour"), "UI/Walk/sea_colour" + std::to_string(colour));
      }
      // The key that will mark the find as owned; the seaside's digit is 4, so can 5 becomes
      // shoppalette54. It must still be 0 while the find waits in the buffer.
      const std::string won = seaweed ? "seaweed" : "shoppalette" + std::to_string(colour) + "4";
      EXPECT_EQ(get(won), 0);
      g.tap("WalkWindows/Find/Card");
      // Goes on from the box's slot without opening another, so the buffered find is the one
      // handed over. The end then puts the buffer back to 88 and 0.
      walkToTheEnd(kSeaside);
      EXPECT_EQ(get(won), 1);
      EXPECT_EQ(get("bufcolor"), 88);
      EXPECT_EQ(get("bufmus"), 0);
      return;
    }
  }
  FAIL() << "no box held a colour or the seaweed";
}

TEST_F(Walks, EachArrivalMovesTheSpadeGrant) {
  struct Case {
    int trip;
    const char* scene;
    int before, after;
  };
  // On the two walks 1 and 2 drop to 0, 0 and -1 drop to -2, and -2 or lower stays. The city takes
  // only one from 2 and leaves 0 and -2 alone.
  for (const Case& c : {Case{3, "parkMountain", 2, 0}, {3, "parkMountain", 0, -2}, {3, "parkMountain", -1, -2},
                        {3, "parkMountain", -3, -3}, {4, "citySea", 1, 0}, {4, "citySea", -2, -2},
                        {2, "city", 2, 1}, {2, "city", 0, 0}, {2, "city", -2, -2}}) {
    SCOPED_TRACE(std::string(c.scene) + " from " + std::to_string(c.before));
    atHour(11);
    arrive(c.trip, c.scene, [&](SettingsStore& s) {
      s.setInt("outspade", c.before);
      s.setInt("cityfirst", 1);
    });
    EXPECT_EQ(get("outspade"), c.after);
  }
}

TEST_F(Walks, FromTheParkIntoTheForestAndBack) {
  atHour(11);
  arrive(1, "park", [](SettingsStore& s) {
    s.setInt("parkfirst", 1);
    s.setInt("parkending", 1);
    s.setInt("outorhome", 1);
    s.setInt("foresttime", 4);  // an ad's shorter wait
    setMoney(s, "h", 300);
  });
  g.tap("Park/FrontThings/Playground/Signpost");
  g.tap("ParkWindows/Forest/Card/Go");
  // This is the balance left, not the price: 300 less 120.
  EXPECT_EQ(hotRain(g), 180) << "the ad's price";
  EXPECT_EQ(get("outtrip"), 3);
  // Has to happen between paying and the scene change, so that the 9 checked below can only come
  // from the forest's own start.
  g.editStore([](SettingsStore& s) { s.setInt("foresttime", 4); });  // shortened again, and not used
  g.advance(1.5);
  ASSERT_EQ(g.sceneName(), "parkMountain");
  EXPECT_EQ(get("parkgock"), 1);
  EXPECT_EQ(get("foresttime"), 9) << "the forest's start cancels the unused shortening";
  const auto started = moment::parse(g.store().getString("outlasttimepark", ""));
  ASSERT_TRUE(started);
  EXPECT_LE(std::chrono::abs(*started - g.clock().nowUtc()), std::chrono::seconds(2)) << "its wait begins now";
  EXPECT_EQ(get("outorhome"), 1) << "still the park's outing";
  walkToTheEnd(kForest);
  g.tap("WalkWindows/End/Card/Back");
  EXPECT_EQ(get("outtrip"), 1);
  g.advance(1.5);
  ASSERT_EQ(g.sceneName(), "park");
  EXPECT_EQ(get("parkgock"), 0);
  EXPECT_EQ(get("outorhome"), 1);
  g.tap("Park/FrontThings/Playground/Signpost");
  g.advance(0.1);
  // Only the minutes are compared, since the seconds depend on how much time has passed since the
  // walk began.
  EXPECT_EQ(g.text("ParkWindows/Forest/Card/Countdown").substr(0, 3), "09:") << "the next walk ten minutes on";
}

TEST_F(Walks, FromTheCityToTheSeasideAndBack) {
  atHour(11);
  arrive(2, "city", [](SettingsStore& s) {
    s.setInt("cityfirst", 1);
    s.setInt("cityending", 1);
    s.setInt("outorhome", 2);
    s.setInt("seatime", 4);
    setMoney(s, "h", 500);
  });
  g.tap("City/FrontThings/Street/BusStop");
  g.tap("CityWindows/Sea/Card/Go");
  EXPECT_EQ(hotRain(g), 380) << "the ad's price";
  EXPECT_EQ(get("outtrip"), 4);
  // Already back at 9 once the trip is paid, before the seaside has loaded.
  EXPECT_EQ(get("seatime"), 9);
  g.advance(1.5);
  ASSERT_EQ(g.sceneName(), "citySea");
  EXPECT_EQ(get("outorhome"), 2) << "still the city's outing";
  EXPECT_EQ(get("seatime"), 9);
  walkToTheEnd(kSeaside);
  g.tap("WalkWindows/End/Card/Back");
  EXPECT_EQ(get("outtrip"), 2);
  g.advance(1.5);
  ASSERT_EQ(g.sceneName(), "city");
  EXPECT_FALSE(g.visible("CityWindows/Help"));
  EXPECT_EQ(get("outorhome"), 2);
  g.tap("City/FrontThings/Street/BusStop");
  g.advance(0.1);
  EXPECT_EQ(g.text("CityWindows/Sea/Card/Countdown").substr(0, 3), "09:") << "the next bus ten minutes after this one";
}

TEST(WalkDurability, AFeedingKilledRightAfterItsWriteKeepsAllItPaidFor) {
  // The process number in the name keeps test runs going on at the same time out of each other's
  // store.
  const auto dir = std::filesystem::temp_directory_path() / ("ll_walk_kill_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / "store.db";
  const int status = runUntilKilled(file, "SubLoadOut", [&](HeadlessGame& g, bool& armed) {
    g.clock().set(*moment::parse("04/10/2026 11:00:00"));
    for (int seed = 1; seed < 200; ++seed) {
      g.random().reseed(std::uint64_t(seed));
      g.editStore([&](SettingsStore& s) {
        // Must come before the balance is set, because that key is built from the save's code.
        ensureSaveInitialised(s, g.random());
        s.setInt("helpf", 1);
        s.setInt("outtrip", 3);
        s.setInt("lovepoint", 0);
        s.setInt("sqcount", 0);
        s.setInt(s.getString("code", "") + "c", 500);
      });
      g.start();
      g.advance(1.5);
      for (int i = 0; i < 5; ++i) {
        g.tap("WalkControls/Right");
        if (g.visible("Forest/FrontThings/Path/Squirrel")) {
          g.tap("Forest/FrontThings/Path/Squirrel");
          // Set only now, so that the kill falls on the feeding's write and not on those of the
          // setup, the arrival or the steps before it.
          armed = true;
          g.tap("WalkWindows/Feed/Card/Yes");
          return;
        }
      }
      g.stop();
    }
  });
  // A normal exit would mean that no seed met the squirrel or that the feeding wrote nothing, and
  // the values below would prove nothing.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the feeding wrote";
  // Opened afresh from the file, so only what reached the disk before the kill is seen. The price
  // (500 less 200), the love point and the count must all be there; written one by one, some would
  // be missing.
  SettingsStore s(std::make_unique<SqliteStoreBackend>(file));
  const std::string code = s.getString("code", "");
  EXPECT_EQ(s.getInt(code + "c"), 300);
  EXPECT_EQ(s.getInt("lovepoint"), 1);
  EXPECT_EQ(s.getInt("sqcount"), 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ll::test
