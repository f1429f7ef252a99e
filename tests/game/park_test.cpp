// The park: what its arrival sets up, its visitors and the parasol wait, the
// walk on into the forest with its price and wait, the bucket, the leaves
// with the leaf plant and the leaf ending, the help and the park's ending,
// the treasure, the seasons, and the way home and back.
#include <set>

#include "park_fixture.h"

namespace ll::test {
namespace {

using ::testing::HasSubstr;

// ------------------------------------------------------------------ arrival

TEST_F(Park, AnOutingIsCountedOnceOnArrivalFromHome) {
  // The store starts one short of the step: one arrival with acgocheck set makes 29 into 30, which
  // moves gooutst from 1 to 2 and clears the flag.
  arrive([](SettingsStore& s) {
    s.setInt("acgocheck", 1);
    s.setInt("countgooutst", 29);
    s.setInt("gooutst", 1);
  });
  EXPECT_EQ(g.store().getInt("countgooutst"), 30);
  EXPECT_EQ(g.store().getInt("gooutst"), 2) << "the 30th outing is silver";
  EXPECT_EQ(g.store().getInt("acgocheck"), 0);
  EXPECT_TRUE(g.visible("Popup/Panel"));
  // Back from the forest, or any arrival that is no departure from home, counts nothing.
  arrive([](SettingsStore& s) { s.setInt("parkgock", 1); });
  // The second arrive seeds parkgock alone, so the 30 is what the first arrival left: the store
  // carries over from one arrive to the next within a test.
  EXPECT_EQ(g.store().getInt("countgooutst"), 30);
}

TEST_F(Park, TheSpadeGrantIsMovedOnArrival) {
  // What the lower room, the forest or the note supplies left -> what the park makes of it.
  const std::pair<int, int> cases[] = {{2, 1}, {1, 1}, {0, 0}, {-1, -1}, {-2, -2}, {-3, -3}};
  for (const auto& [before, after] : cases) {
    const int from = before;  // Clang 14 lambdas cannot capture a structured binding
    // In this table 2 is the one value that moves, down to 1; a used-up or negative state passes
    // through an arrival from home unchanged.
    arrive([&](SettingsStore& s) { s.setInt("outspade", from); });
    EXPECT_EQ(g.store().getInt("outspade"), after) << "from " << before;
  }
  // The walks within an outing move it their own way, on their arrival.
  const std::pair<int, int> walks[] = {{2, 0}, {1, 0}, {0, -2}, {-1, -2}, {-2, -2}, {-3, -3}};
  // On the walk the same values go another way: 2 and 1 drop to 0, 0 and -1 drop to -2, while -2
  // and -3 stay.
  for (const auto& [before, after] : walks) {
    const int from = before;
    // The last arrive or the last pass left a game running. It is stopped first, so that the edit
    // falls between two runs and start begins from it.
    if (g.running()) g.stop();
    g.editStore([&](SettingsStore& s) {
      returningToThePark(s);
      // Set after the helper, so that this value has the last word: 3 is what the forest's Go
      // button stores, and it makes the start end in parkMountain instead of the park.
      s.setInt("outtrip", 3);
      s.setInt("outspade", from);
    });
    g.start();
    g.advance(1.2);
    ASSERT_EQ(g.sceneName(), "parkMountain");
    EXPECT_EQ(g.store().getInt("outspade"), after) << "in the forest, from " << before;
  }
}

TEST_F(Park, TheArrivalMarksThePlaceAndTheTime) {
  // Both values are seeded as the opposite of what is expected below, so the checks pass only if
  // the arrival itself writes them.
  arrive([](SettingsStore& s) {
    s.setInt("parkgock", 1);
    s.setInt("outorhome", 0);
  });
  EXPECT_EQ(g.store().getInt("outorhome"), 1);
  EXPECT_EQ(g.store().getInt("parkgock"), 0);
  // By day the arrival stores 0; the night fixture expects 1 for the same key.
  EXPECT_EQ(g.store().getInt("dayday"), 0);
  // Every second in the park is the outing's last, for the wait at home.
  g.advance(3);
  // The stamp is compared with the present moment as text. Checking after three seconds and again
  // after two more catches a stamp written once on arrival and never renewed.
  EXPECT_EQ(g.store().getString("outLastTime"), momentAgo(g, 0s));
  g.advance(2);
  EXPECT_EQ(g.store().getString("outLastTime"), momentAgo(g, 0s));
}

// ----------------------------------------------------------------- visitors

TEST_F(Park, AFreshArrivalFromHomeFindsNobodyYet) {
  arrive();
  // The market belongs to the back view and the park opens on the front one, so without the toggle
  // the checks for a visible object would fail whatever stood there.
  toggleView();
  EXPECT_TRUE(g.visible(kBack + "WaitSpot"));
  EXPECT_FALSE(g.visible(kBack + "PetSeller"));
  EXPECT_FALSE(g.visible(kBack + "PaintSeller"));
  // The spot's picture tells who is there: #0 for nobody, #1 for the pet seller, #2 for the paint
  // seller.
  EXPECT_EQ(g.picture(kBack + "VisitorSpot"), "UI/park_playground/park_visitor(240x170)#0");
  EXPECT_TRUE(g.visible(kBack + "DayStall"));
  EXPECT_FALSE(g.visible(kBack + "NightStall"));
}

TEST_F(ParkAtNight, AFreshArrivalFromHomeFindsNobodyYet) {
  arrive();
  EXPECT_EQ(g.store().getInt("dayday"), 1);
  toggleView();
  EXPECT_TRUE(g.visible(kBack + "WaitSpot"));
  EXPECT_TRUE(g.visible(kBack + "VisitorSpot"));
  EXPECT_EQ(g.picture(kBack + "VisitorSpot"), "UI/park_playground/park_visitor(240x170)#0");
  for (const char* who : {"PetSeller", "PaintSeller", "NightVisitor1", "NightVisitor2"})
    EXPECT_FALSE(g.visible(kBack + who)) << who;
  EXPECT_TRUE(g.visible(kBack + "NightStall"));
  EXPECT_FALSE(g.visible(kBack + "DayStall"));
  EXPECT_TRUE(g.visible(kBack + "Night"));
}

// Back from the forest, whoever was drawn is there: a seller by day, a
// visitor of the night after dark, or nobody and the parasol.
TEST(ParkVisitors, BackFromTheForestTheDrawnVisitorIsThere) {
  // Ten in the morning stands for the day and eight in the evening for the night; each hour goes
  // through the same twelve seeds.
  for (int hour : {10, 20}) {
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      // A new game for each seed keeps the visits apart, and fixed seeds make the same twelve
      // draws come out on each run.
      HeadlessGame g(parkOptions(hour, seed));
      g.editStore([](SettingsStore& s) {
        returningToThePark(s);
        // This marks the arrival as one from the forest, where a visitor may be drawn at once. An
        // arrival from home finds just the parasol, as the two tests above show.
        s.setInt("parkgock", 1);
      });
      g.start();
      g.advance(1.2);
      ASSERT_EQ(g.sceneName(), "park");
      // The market is the back view: what stands there, whichever view is shown.
      auto there = [&](const char* who) { return g.object(kBack + who)->activeSelf(); };
      const bool pets = there("PetSeller"), paints = there("PaintSeller");
      const bool night1 = there("NightVisitor1"), night2 = there("NightVisitor2");
      const bool waiting = g.object(kBack + "WaitSpot")->activeSelf();
      const std::string spot = g.picture(kBack + "VisitorSpot");
      SCOPED_TRACE("hour " + std::to_string(hour) + ", seed " + std::to_string(seed));
      // The flags are added as numbers, so two visitors at once, a visitor beside the parasol, or
      // an empty market all fail the same check.
      EXPECT_EQ(int(pets) + int(paints) + int(night1) + int(night2) + int(waiting), 1) << "one, or the parasol";
      if (hour == 10) {
        EXPECT_FALSE(night1 || night2);
        EXPECT_EQ(spot, "UI/park_playground/park_visitor(240x170)#" + std::string(pets ? "1" : paints ? "2" : "0"));
      } else {
        EXPECT_FALSE(pets || paints) << "the sellers keep to the day";
        EXPECT_EQ(g.object(kBack + "VisitorSpot")->activeSelf(), waiting) << "a visitor of the night brings a cart";
      }
      // The order of this chain does not matter, because exactly one flag is set when the check
      // above holds; anything left over counts as nobody.
      seen.insert(pets ? "pets" : paints ? "paints" : night1 ? "night1" : night2 ? "night2" : "nobody");
    }
    // The set is created inside the hour loop, so day and night must each reach three outcomes by
    // themselves. A draw that never gives one of them leaves the size at 2.
    EXPECT_EQ(seen.size(), 3u) << "two visitors and the parasol, over twelve visits";
  }
}

TEST_F(Park, WaitingUnderTheParasolTakesFourClovers) {
  // Three clovers are one short of the price, so this first attempt must be refused with the count
  // untouched.
  arrive([](SettingsStore& s) { s.setInt(kCode + "cv", 3); });
  toggleView();
  g.tap(kBack + "WaitSpot");
  ASSERT_TRUE(g.visible(kParkWindows + "Wait"));
  g.tap(kParkWindows + "Wait/Card/Yes");
  EXPECT_EQ(cur(g, "cv"), 3);
  EXPECT_TRUE(g.visible("OutingToasts/NotEnough"));
  EXPECT_FALSE(g.visible(kParkWindows + "Wait")) << "the window closes either way";
  EXPECT_TRUE(g.visible(kBack + "WaitSpot"));
  EXPECT_EQ(g.audio().lastClip("AudioSound"), "Sound/SE/cancleSound");

  // The count is changed in the running game, without a new arrival: the price is checked when Yes
  // is pressed. The refused attempt closed the window, so it has to be opened again.
  g.store().setInt(kCode + "cv", 4);
  g.tap(kBack + "WaitSpot");
  g.tap(kParkWindows + "Wait/Card/Yes");
  EXPECT_EQ(cur(g, "cv"), 0) << "exactly four is enough";
  EXPECT_FALSE(g.visible(kBack + "WaitSpot"));
  // Two unequal flags mean exactly one seller; neither or both would fail.
  EXPECT_NE(g.visible(kBack + "PetSeller"), g.visible(kBack + "PaintSeller")) << "a seller came";
  // No: nothing is spent.
  arrive([](SettingsStore& s) { s.setInt(kCode + "cv", 9); });
  // A new arrival opens on the front view again, so the toggle has to be repeated before the
  // parasol can be tapped.
  toggleView();
  g.tap(kBack + "WaitSpot");
  g.tap(kParkWindows + "Wait/Card/No");
  EXPECT_EQ(cur(g, "cv"), 9);
  EXPECT_TRUE(g.visible(kBack + "WaitSpot"));
}

TEST_F(ParkAtNight, WaitingUnderTheParasolAtNightBringsAVisitorOfTheNight) {
  arrive([](SettingsStore& s) { s.setInt(kCode + "cv", 4); });
  toggleView();
  g.tap(kBack + "WaitSpot");
  g.tap(kParkWindows + "Wait/Card/Yes");
  EXPECT_EQ(cur(g, "cv"), 0);
  EXPECT_NE(g.visible(kBack + "NightVisitor1"), g.visible(kBack + "NightVisitor2"));
  // By day the spot stays and changes its picture to the seller's; at night it is hidden as soon
  // as a visitor stands there.
  EXPECT_FALSE(g.visible(kBack + "VisitorSpot"));
  EXPECT_FALSE(g.visible(kBack + "PetSeller") || g.visible(kBack + "PaintSeller"));
}

// ------------------------------------------------------------------ forest

class Forest : public Park {
 protected:
  // The assertion returns from this helper alone: if the window does not open, the test that
  // called it still runs on.
  void openWindow() {
    g.tap(kFront + "Signpost");
    ASSERT_TRUE(g.visible(kParkWindows + "Forest"));
  }
  // This reads the button's state and no more. A usable button does not promise a walk, since
  // price and wait are checked again on the press.
  bool goUsable() { return g.object(kForest + "Go")->button()->interactable; }
  std::string countdown() { return g.text(kForest + "Countdown"); }
};

TEST_F(Forest, TheWalkCosts240HotRainAnd120AfterTheAd) {
  struct Case {
    int foresttime, hot;
    bool goes;
  };
  // Each price is tried one short and exact: 239 and 240 at the full price, 119 and 120 after the
  // ad. The wait is foresttime plus one minute, so 9 means ten minutes and 4 means five.
  for (const Case c : {Case{9, 239, false}, Case{9, 240, true}, Case{4, 119, false}, Case{4, 120, true}}) {
    SCOPED_TRACE(std::to_string(c.foresttime) + " minutes, " + std::to_string(c.hot) + " hot rain");
    arrive([&](SettingsStore& s) {
      s.setInt(kCode + "h", c.hot);
      s.setInt("foresttime", c.foresttime);
      // With the wait long over, the hot rain alone decides whether the walk starts.
      s.setString("outlasttimepark", "01/01/2026 00:00:00");  // long ago
    });
    openWindow();
    // Half a second lets the open window take its next step, which is when it writes the price.
    g.advance(0.5);
    EXPECT_EQ(g.text(kForest + "Price"), c.foresttime == 4 ? "120" : "240");
    EXPECT_EQ(g.object(kForest + "Ad")->button()->interactable, c.foresttime != 4) << "one ad a wait";
    EXPECT_EQ(g.text(kForest + "HotRain"), std::to_string(c.hot));
    g.tap(kForest + "Go");
    if (!c.goes) {
      EXPECT_EQ(hotRain(g), c.hot);
      EXPECT_TRUE(g.visible("OutingToasts/NotEnough"));
      EXPECT_FALSE(g.visible(kParkWindows + "Forest"));
      // 1 keeps the outing in the park; a walk that starts stores 3, as checked further down.
      EXPECT_EQ(g.store().getInt("outtrip"), 1);
      // The refused walk is given the same time as a successful one, so a scene change that came
      // late would still be seen.
      g.advance(1.5);
      EXPECT_EQ(g.sceneName(), "park");
      continue;
    }
    // Nothing is left because each successful case holds exactly its price: 240 - 240 and 120 -
    // 120.
    EXPECT_EQ(cur(g, "h"), 0);
    EXPECT_EQ(g.store().getInt("outtrip"), 3);
    // The ad counts for one walk: starting it puts the wait back to 9, and the new stamp below
    // begins that wait from this moment.
    EXPECT_EQ(g.store().getInt("foresttime"), 9);
    EXPECT_EQ(g.store().getString("outlasttimepark"), momentAgo(g, 0s));
    g.advance(1.5);
    EXPECT_EQ(g.sceneName(), "parkMountain");
  }
}

TEST_F(Forest, TheWaitShows0959AndOpensAfterTenWholeMinutes) {
  arrive([](SettingsStore& s) {
    s.setInt(kCode + "h", 999);
    s.setInt("outtimeonpark", 1);
  });
  // The stamp is written after the arrival, so that the time the arrival takes is not already gone
  // from the wait.
  g.store().setString("outlasttimepark", momentAgo(g, 0s));
  openWindow();
  // The countdown shows 599 seconds less the time passed. At 0 seconds that is 09:59, and after 61
  // seconds it is 538, which reads 08:58.
  EXPECT_EQ(countdown(), "09:59");
  EXPECT_FALSE(goUsable());
  g.advance(61);
  EXPECT_EQ(countdown(), "08:58");
  // Ten whole minutes: the walk opens.
  g.store().setString("outlasttimepark", momentAgo(g, 9min + 59s));
  // Now 9 minutes 59.5 seconds have passed: the display has reached its end, but the button opens
  // at 600 seconds. The further second below goes past that limit while the text stays the same.
  g.advance(0.5);
  EXPECT_EQ(countdown(), "00:00");
  EXPECT_FALSE(goUsable()) << "9:59 is not yet ten minutes";
  g.advance(1);
  EXPECT_EQ(countdown(), "00:00");
  EXPECT_TRUE(goUsable());
  g.tap(kForest + "Go");
  g.advance(1.5);
  EXPECT_EQ(g.sceneName(), "parkMountain");
}

TEST_F(Forest, AfterTheAdTheWaitIsFiveMinutes) {
  arrive([](SettingsStore& s) {
    s.setInt("foresttime", 4);
    s.setInt("outtimeonpark", 1);
  });
  // No hot rain is seeded here, since the button follows the wait and the price is not judged
  // before the press.
  g.store().setString("outlasttimepark", momentAgo(g, 0s));
  openWindow();
  // With foresttime at 4 the countdown starts from 299 seconds, and five minutes passed are enough
  // to open the walk.
  EXPECT_EQ(countdown(), "04:59");
  g.store().setString("outlasttimepark", momentAgo(g, 5min));
  g.advance(0.5);
  EXPECT_TRUE(goUsable());
}

// A countdown that ended before the last walk left "00:00" with the button
// usable on the next opening, until its next step half a second later: the
// wait itself is checked when the button is pressed.
TEST_F(Forest, TheGoButtonAtTheStaleZeroDoesNotStartAWalkBeforeItsWait) {
  arrive([](SettingsStore& s) {
    s.setInt(kCode + "h", 999);
    // With 0 here the window opens on the finished countdown, although the stamp below is just 30
    // seconds old; with 1 it opens on the running wait, as in the tests above.
    s.setInt("outtimeonpark", 0);
  });
  g.store().setString("outlasttimepark", momentAgo(g, 30s));
  // No time may pass between opening the window and the press: the window's own step after half a
  // second would correct the display, and the stale state would never be pressed.
  openWindow();
  EXPECT_EQ(countdown(), "00:00");
  ASSERT_TRUE(goUsable()) << "the shown state the press must not trust";
  g.tap(kForest + "Go");
  EXPECT_EQ(cur(g, "h"), 999);
  EXPECT_EQ(g.store().getInt("outtrip"), 1);
  // The press itself brings the display up to date: 599 - 30 = 569 seconds, which is 09:29. It
  // also locks the button, and neither rain nor outtrip changes.
  EXPECT_EQ(countdown(), "09:29") << "the wait as it stands";
  EXPECT_FALSE(goUsable());
  g.advance(1.5);
  EXPECT_EQ(g.sceneName(), "park");
}

TEST_F(ParkAtNight, TheForestIsTooDarkAtNight) {
  // Plenty of hot rain rules out the price as the reason for the refusal; the place toast appears
  // instead of the one for too little.
  arrive([](SettingsStore& s) { s.setInt(kCode + "h", 999); });
  g.tap(kFront + "Signpost");
  EXPECT_FALSE(g.visible(kParkWindows + "Forest"));
  EXPECT_TRUE(g.visible("OutingToasts/Place"));
  EXPECT_EQ(g.text("OutingToasts/Place/Text"), "It is too dark to go into the forest now.");
}

TEST_F(Forest, TheAdOfferOpensOverTheWindowAndTheBackKeyClosesBoth) {
  arrive();
  openWindow();
  g.tap(kForest + "Ad");
  EXPECT_TRUE(g.visible(kParkWindows + "AdOffer"));
  // No takes away the offer alone and leaves the forest window under it open, unlike the back key
  // below.
  g.tap(kParkWindows + "AdOffer/No");
  EXPECT_FALSE(g.visible(kParkWindows + "AdOffer"));
  EXPECT_TRUE(g.visible(kParkWindows + "Forest"));
  // The back key closes both.
  g.tap(kForest + "Ad");
  g.back();
  // A frame passes after the key, so that the game can handle it before the windows are checked.
  g.frames(1);
  EXPECT_FALSE(g.visible(kParkWindows + "AdOffer"));
  EXPECT_FALSE(g.visible(kParkWindows + "Forest"));
  EXPECT_FALSE(g.visible("Canvas/QuitBalloon")) << "the key went to the windows";
}

// The offer's video: none ready says so and changes nothing; one watched to
// its end makes the next walk's wait five minutes at 120, shown at the
// window's next step.
TEST_F(Forest, TheOffersVideoShortensTheNextWalk) {
  for (bool ready : {false, true}) {
    SCOPED_TRACE(ready ? "an ad ready" : "no ad ready");
    // The answer is chosen before the arrival, because the offer is loaded during the seconds that
    // follow it.
    g.ads().fill = ready ? ScriptedAds::Fill::Ready : ScriptedAds::Fill::NotReady;
    arrive([](SettingsStore& s) {
      s.setInt(kCode + "h", 999);
      s.setInt("outtimeonpark", 1);
      s.setInt("foresttime", 9);
    });
    g.advance(3.0);  // the consent's answer and the outing offer's load
    // The stamp is renewed after those three seconds, so the countdown is at its full length when
    // the window opens.
    g.store().setString("outlasttimepark", momentAgo(g, 0s));
    openWindow();
    g.tap(kForest + "Ad");
    g.tap(kParkWindows + "AdOffer/Watch");
    EXPECT_FALSE(g.visible(kParkWindows + "AdOffer"));
    EXPECT_EQ(g.visible(kParkWindows + "AdWait"), !ready);
    // The outcome is kept in the store as 1 for a video watched and 2 for none ready; foresttime
    // changes in the first case alone.
    EXPECT_EQ(g.store().getInt("wait"), ready ? 1 : 2);
    EXPECT_EQ(g.store().getInt("foresttime"), ready ? 4 : 9);
    g.advance(0.5);
    EXPECT_EQ(g.text(kForest + "Price"), ready ? "120" : "240");
    // Only the minutes are compared, since half a second may or may not have moved the seconds.
    EXPECT_EQ(countdown().substr(0, 3), ready ? "04:" : "09:");
    EXPECT_EQ(g.object(kForest + "Ad")->button()->interactable, !ready);
    // The notice is tapped away where it appeared. It must be gone before the next pass, and with
    // an ad ready it never came up.
    if (!ready) g.tap(kParkWindows + "AdWait");
    EXPECT_FALSE(g.visible(kParkWindows + "AdWait"));
  }
}

// ------------------------------------------------------------------ bucket

TEST_F(Park, TheBucketFillsWithOneUnitOfRainAMinute) {
  // Two counters work together: basket holds the seconds of the current minute and basketrain the
  // units waiting to be collected. Neither seeded value survives the arrival.
  arrive([](SettingsStore& s) {
    s.setInt("basket", 40);
    s.setInt("basketrain", 7);  // left behind last time: lost
    s.setInt(kCode + "c", 10);
  });
  EXPECT_EQ(g.store().getInt("basketrain"), 0);
  double firstSecond = -1;
  while (g.store().getInt("basket") < 59) {
    g.frames(1);
    // This notes the first frame on which the count reads 1. From there to 59 are 58 ticks, so the
    // start of the first second does not blur the measured time.
    if (firstSecond < 0 && g.store().getInt("basket") == 1) firstSecond = g.game().time();
    // A count that stopped short of 59 would otherwise keep the loop running for ever.
    ASSERT_LT(g.game().time(), 70.0);
  }
  EXPECT_NEAR(g.game().time() - firstSecond, 58.0, 0.05) << "a second a tick";
  EXPECT_EQ(g.store().getInt("basketrain"), 0) << "59 seconds give no rain";
  EXPECT_EQ(g.picture(kFront + "Bucket"), "UI/park_playground/park_bucket(75x80)#0");
  g.tap(kFront + "Bucket");
  EXPECT_EQ(cur(g, "c"), 10) << "an empty bucket gives nothing";
  // One more second completes the minute: basket goes from 59 back to 0 and a unit of rain is
  // added.
  g.advance(1);
  EXPECT_EQ(g.store().getInt("basketrain"), 1) << "the 60th second, one unit";
  EXPECT_EQ(g.store().getInt("basket"), 0);
  EXPECT_EQ(g.picture(kFront + "Bucket"), "UI/park_playground/park_bucket(75x80)#1");
  g.tap(kFront + "Bucket");
  EXPECT_EQ(cur(g, "c"), 11);
  EXPECT_EQ(g.store().getInt("basketrain"), 0);
  EXPECT_EQ(g.picture(kFront + "Bucket"), "UI/park_playground/park_bucket(75x80)#0");
  EXPECT_EQ(g.audio().lastClip("AudioSound"), "Sound/SE/waterSound");
}

TEST_F(Park, AFullBucketGivesAtMost100) {
  arrive([](SettingsStore& s) { s.setInt(kCode + "c", 0); });
  // The rain is put in after the arrival, which would have set it to 0. Of the 140 waiting units
  // one tap pays out 100.
  g.store().setInt("basketrain", 140);
  g.tap(kFront + "Bucket");
  EXPECT_EQ(cur(g, "c"), 100);
}

TEST_F(Park, LeavingAfter59SecondsLeavesNoRainForTheNextVisit) {
  arrive();
  g.advance(59);
  EXPECT_EQ(g.store().getInt("basketrain"), 0);
  arrive();
  EXPECT_EQ(g.store().getInt("basket"), 0) << "the next visit starts its minute over";
  // 59 and 30 seconds make 89: had the first visit's count gone on, the minute would have been
  // full by now and the bucket would hold a unit.
  g.advance(30);
  EXPECT_EQ(g.store().getInt("basketrain"), 0);
}

// ------------------------------------------------------------------ leaves

TEST_F(Park, TheFirstLeafOfAllLiesAtItsPlaceAndItsRainStartsThere) {
  arrive([](SettingsStore& s) {
    // With 0 here the leaf lies at a fixed place on arrival. Picking it up stores 999, and other
    // tests seed the 0 to have a leaf at once instead of waiting for a draw.
    s.setInt("positionleaffirst", 0);
    s.setInt(kCode + "c", 100);
    s.setInt(kCode + "h", 10);
  });
  const std::string leaf = kFront + "Leaves/Leaf";
  ASSERT_TRUE(g.visible(leaf)) << "there from the first moment, without a draw";
  EXPECT_EQ(g.object(leaf)->localPosition(), (Vec2{74, -261}));
  // The position is read before the tap, because the tap hides the leaf and the rain must start
  // from where it lay.
  const Vec2 world = g.object(leaf)->worldPosition();
  g.tap(leaf);
  EXPECT_FALSE(g.visible(leaf));
  EXPECT_EQ(g.store().getInt("positionleaffirst"), 999);
  // One leaf gives 5 to the first count and 3 to the second: 100 becomes 105 and 10 becomes 13. It
  // also adds one to both leaf counters.
  EXPECT_EQ(cur(g, "c"), 105);
  EXPECT_EQ(cur(g, "h"), 13);
  EXPECT_EQ(g.store().getInt("leafcount"), 1);
  EXPECT_EQ(g.store().getInt("leafendcnt"), 1);
  // The rain rises from the leaf, in the world's units: on the screen.
  EXPECT_FLOAT_EQ(g.store().getFloat("watposx", 0), world.x);
  EXPECT_FLOAT_EQ(g.store().getFloat("watposy", 0), world.y);
  // These bounds tell world units from the layer's own: the local 74 and -261 would fall far
  // outside them.
  EXPECT_TRUE(std::abs(world.x) < 9 && std::abs(world.y) < 16);
  g.frames(5);
  const Vec2 rain = g.object("Effects/RainFade")->worldPosition();
  EXPECT_NEAR(rain.x, world.x, 0.01);
  // The tolerance is wider upwards, since the rain has already risen a little in the five frames.
  EXPECT_NEAR(rain.y, world.y, 0.2);
}

// Waits up to `seconds` for a leaf to fall; true when one did.
bool leafFalls(HeadlessGame& g, int seconds) {
  // The leaf is looked at once a second by its own flag. One that already lies there counts after
  // the first second, so callers begin without a leaf.
  for (int i = 0; i < seconds; ++i) {
    g.advance(1);
    if (g.object(kFront + "Leaves/Leaf")->activeSelf()) return true;
  }
  return false;
}

TEST_F(Park, LeavesFallNowAndThenOnTheFrontViewAndStayUntilPickedUp) {
  arrive();
  ASSERT_TRUE(leafFalls(g, 300));
  const Vec2 at = g.object(kFront + "Leaves/Leaf")->localPosition();
  // Whole world units of the leaves' layer: x -6 to 2, y -4 or -3.
  EXPECT_TRUE(at.x >= -240 && at.x <= 80 && int(at.x) % 40 == 0) << at.x;
  // A world unit is 40 of the layer's own, so rows -4 and -3 are -160 and -120, and columns -6 to
  // 2 run from -240 to 80 in steps of 40.
  EXPECT_TRUE(at.y == -160 || at.y == -120) << at.y;
  g.advance(20);
  EXPECT_EQ(g.object(kFront + "Leaves/Leaf")->localPosition(), at) << "it lies where it fell";
  // On the back view no leaf: the one lying is hidden until the front returns.
  toggleView();
  g.advance(2);
  EXPECT_FALSE(g.object(kFront + "Leaves/Leaf")->activeSelf());
  toggleView();
  g.advance(1.1);
  EXPECT_TRUE(g.visible(kFront + "Leaves/Leaf"));
  EXPECT_EQ(g.object(kFront + "Leaves/Leaf")->localPosition(), at);
}

// Going home stores the back view; a visit that starts with it draws no
// leaves until the view toggle stores the front again.
TEST_F(Park, AVisitThatBeginsWithTheBackViewStoredHasNoLeavesUntilTheToggle) {
  arrive();
  g.tap("GMtag/Menu/TopBar/MenuBar/Buttons/Home");
  g.tap("GMtag/Menu/Dialogs/GoHome/Yes");
  g.advance(1.5);
  ASSERT_EQ(g.sceneName(), "Main2");
  // This stored 2 outlives the scene change and is what the next visit reads.
  ASSERT_EQ(g.store().getInt("front"), 2);
  // Out again in the same run (the departure is the lower room's; here the store is set as it leaves it).
  g.store().setInt("outtrip", 1);
  g.store().setInt("outorhome", 1);
  g.game().loadSceneAsync("SubLoadOut");
  g.advance(1.5);
  ASSERT_EQ(g.sceneName(), "park");
  EXPECT_TRUE(g.visible("Park/FrontGround")) << "the park opens on its front view";
  // The view shown and the view stored differ here, and the draw of leaves goes by the stored one.
  EXPECT_FALSE(leafFalls(g, 300)) << "five minutes and no leaf";
  toggleView();  // to the back view: the store says 2 again
  toggleView();  // to the front: 1
  EXPECT_EQ(g.store().getInt("front"), 1);
  EXPECT_TRUE(leafFalls(g, 300));
}

TEST_F(Park, TheFortiethLeafPlaysTheLeafEndingEvenWithThePlantEarned) {
  arrive([](SettingsStore& s) {
    s.setInt("positionleaffirst", 0);
    // 39 picked leaves make this one the fortieth. The ending has its own counter, so leafget at 1
    // stops leafcount at 12 without holding up the ending.
    s.setInt("leafendcnt", 39);
    s.setInt("leafget", 1);
    s.setInt("leafcount", 12);
  });
  g.tap(kFront + "Leaves/Leaf");
  EXPECT_EQ(g.store().getInt("leafending"), 1);
  EXPECT_EQ(g.store().getInt("leafcount"), 12) << "leaves after the plant count no more for it";
  ASSERT_TRUE(g.visible("EndingPlayer/Window"));
  EXPECT_EQ(g.object("EndingPlayer/Window/Page")->animator()->currentState(), "endleaf1");
}

TEST_F(Park, AHundredLeavesGrowTheLeafPlantToTakeHome) {
  // One leaf short there is no plant; the next arrival, with 100, has it standing.
  arrive([](SettingsStore& s) { s.setInt("leafcount", 99); });
  EXPECT_FALSE(g.visible(kFront + "LeafPlant"));
  arrive([](SettingsStore& s) { s.setInt("leafcount", 100); });
  ASSERT_TRUE(g.visible(kFront + "LeafPlant"));
  g.tap(kFront + "LeafPlant");
  EXPECT_FALSE(g.visible(kFront + "LeafPlant"));
  EXPECT_TRUE(g.visible(kParkWindows + "LeafPlant"));
  // Taking the plant marks it as earned and starts its count again from 0.
  EXPECT_EQ(g.store().getInt("leafget"), 1);
  EXPECT_EQ(g.store().getInt("leafcount"), 0);
  g.tap(kParkWindows + "LeafPlant");
  EXPECT_FALSE(g.visible(kParkWindows + "LeafPlant"));
}

// ------------------------------------------------------- help and endings

TEST_F(Park, TheFirstVisitReadsTheHelpThenPlaysTheParkEndingWhole) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language ? "Russian" : "English");
    // Both flags are cleared on each pass, because the pass before has stored them as done.
    arrive([&](SettingsStore& s) {
      s.setInt("parkfirst", 0);
      s.setInt("parkending", 0);
      s.setInt("langfordata", language);
    });
    const std::string page = kParkWindows + "Help/Page";
    ASSERT_TRUE(g.visible(kParkWindows + "Help"));
    // The help counts as seen when it opens, not when it has been read to the end.
    EXPECT_EQ(g.store().getInt("parkfirst"), 1);
    EXPECT_EQ(g.picture(page), language ? "UI/park_playground/park_help_ru (1)" : "UI/park_playground/park_help (1)");
    EXPECT_FALSE(g.visible("EndingPlayer/Window")) << "the story waits for the help";
    g.tap(kParkWindows + "Help");
    EXPECT_EQ(g.picture(page), language ? "UI/park_playground/park_help_ru (2)" : "UI/park_playground/park_help (2)");
    g.tap(kParkWindows + "Help");
    EXPECT_FALSE(g.visible(kParkWindows + "Help"));
    // An empty name means that the page holds no picture any more.
    EXPECT_EQ(g.picture(page), "") << "let go once read";
    // The park's story has two pages: one turn shows its close.
    ASSERT_TRUE(g.visible("EndingPlayer/Window"));
    EXPECT_EQ(g.store().getInt("parkending"), 1);
    EXPECT_EQ(g.object("EndingPlayer/Window/Page")->animator()->currentState(), "endPark1");
    EXPECT_FALSE(g.visible("EndingPlayer/Window/Close"));
    g.tap("EndingPlayer/Window/Right");
    EXPECT_EQ(g.object("EndingPlayer/Window/Page")->animator()->currentState(), "endPark2");
    EXPECT_TRUE(g.visible("EndingPlayer/Window/Close"));
    EXPECT_FALSE(g.visible("EndingPlayer/Window/Right"));
    g.tap("EndingPlayer/Window/Close");
    EXPECT_FALSE(g.visible("EndingPlayer/Window"));
  }
}

// A second ending in the same visit starts at its first page.
TEST_F(Park, ASecondEndingInOneVisitStartsFromItsBeginning) {
  arrive([](SettingsStore& s) {
    // parkfirst is not cleared here, so no help stands before the story and the ending opens on
    // arrival.
    s.setInt("parkending", 0);
    s.setInt("positionleaffirst", 0);
    s.setInt("leafendcnt", 39);
  });
  ASSERT_TRUE(g.visible("EndingPlayer/Window")) << "the help read before: the ending plays on arrival";
  g.tap("EndingPlayer/Window/Right");
  g.tap("EndingPlayer/Window/Close");
  // This leaf is both the one at the fixed place and the fortieth, 39 + 1, so a single tap brings
  // the second ending.
  g.tap(kFront + "Leaves/Leaf");
  ASSERT_TRUE(g.visible("EndingPlayer/Window"));
  EXPECT_EQ(g.object("EndingPlayer/Window/Page")->animator()->currentState(), "endleaf1");
  // A player that kept its page from the first story would open past the start and show the way
  // back to the left.
  EXPECT_FALSE(g.visible("EndingPlayer/Window/Left"));
  g.tap("EndingPlayer/Window/Right");
  EXPECT_EQ(g.object("EndingPlayer/Window/Page")->animator()->currentState(), "endleaf2");
  EXPECT_FALSE(g.visible("EndingPlayer/Window/Close")) << "three pages: the close waits for the last";
  g.tap("EndingPlayer/Window/Right");
  EXPECT_EQ(g.object("EndingPlayer/Window/Page")->animator()->currentState(), "endleaf3");
  EXPECT_TRUE(g.visible("EndingPlayer/Window/Close"));
}

TEST_F(Park, TheBackKeyPutsTheHelpAwayAndTheEndingFollows) {
  arrive([](SettingsStore& s) {
    s.setInt("parkfirst", 0);
    s.setInt("parkending", 0);
  });
  // One press closes the help from its first page; the second page is skipped, and the story
  // starts just as after reading.
  g.back();
  g.frames(1);
  EXPECT_FALSE(g.visible(kParkWindows + "Help"));
  EXPECT_TRUE(g.visible("EndingPlayer/Window"));
}

// --------------------------------------------------------------- treasure

TEST_F(Park, TheAcornIsTheParksTreasure) {
  arrive();
  g.tap(kFront + "Treasure");
  EXPECT_EQ(g.store().getInt("gettre5"), 1);
  EXPECT_FALSE(g.visible(kFront + "Treasure"));
  EXPECT_TRUE(g.visible("GMtag/Menu/Dialogs/Treasures"));
  EXPECT_TRUE(g.visible("GMtag/Menu/Dialogs/Treasures/T5"));
  // The second arrival finds gettre5 still stored, which keeps the acorn away.
  arrive();
  EXPECT_FALSE(g.visible(kFront + "Treasure")) << "taken once";
}

// ---------------------------------------------------------------- seasons

TEST_F(Park, EachSeasonHasItsPictures) {
  struct Case {
    int code;
    const char *front, *back, *note;
  };
  // Code 0 gives the same pictures as 20. The note entrance differs for 10 and 40 alone, while the
  // two lands change for 10, 30 and 40.
  const Case cases[] = {
      {10, "park_playground (3)", "park_market (3)", "park_note_enter_spring"},
      {20, "park_playground", "park_market", "park_note_enter"},
      {30, "park_playground (4)", "park_market (4)", "park_note_enter"},
      {40, "park_playground (2)", "park_market (2)", "park_note_enter (2)"},
      {0, "park_playground", "park_market", "park_note_enter"},
  };
  for (const Case& c : cases) {
    arrive([&](SettingsStore& s) { s.setInt("seasonCODE", c.code); });
    EXPECT_EQ(g.picture("Park/FrontGround/Land"), std::string("UI/park_playground/") + c.front) << c.code;
    EXPECT_EQ(g.picture("Park/BackGround/Land"), std::string("UI/park_playground/") + c.back) << c.code;
    EXPECT_EQ(g.picture(kBack + "NoteEntrance"), std::string("UI/noteStore/") + c.note) << c.code;
  }
}

// ------------------------------------------------------------ home and back

TEST_F(Park, GoingHomeLandsInTheLowerRoom) {
  arrive();
  g.tap("GMtag/Menu/TopBar/MenuBar/Buttons/Home");
  g.tap("GMtag/Menu/Dialogs/GoHome/Yes");
  // Both values are cleared as soon as Yes is tapped, before the scene has changed.
  EXPECT_EQ(g.store().getInt("outorhome"), 0);
  EXPECT_EQ(g.store().getInt("outtrip"), 0);
  g.advance(1.5);
  EXPECT_EQ(g.sceneName(), "Main2");
}

// What the way home or on asks of the park before it goes (a player sees
// only the cover): its large pictures are let go.
TEST_F(Park, BeforeTheWayOnTheCoverComesAndTheLargePicturesGo) {
  arrive();
  // The operation is called directly, without leaving: the scene stays, so the cover and the
  // emptied pictures can be looked at.
  g.game().runOperation(g.require("ParkGM"), "Parkfunction.MemoryDestroy");
  EXPECT_TRUE(g.visible("ParkCover"));
  for (const char* p : {"Park/FrontGround/Land", "Park/BackGround/Land", "Park/BackThings/Market/NoteEntrance",
                        "Park/FrontThings/Playground/Bucket"})
    EXPECT_EQ(g.picture(p), "") << p;
}

// Closed in the park, the game starts again in the attic and offers to go
// back out: yes goes to the park again.
TEST(ParkAgain, TheGameClosedInTheParkOffersToGoBack) {
  HeadlessGame g(parkOptions(10, 1, "Title"));
  g.editStore([](SettingsStore& s) {
    returningToThePark(s);
    s.setInt("logofirst", 99);
    // The helper's values are overwritten afterwards, so the first start finds no outing. It
    // serves as the counterpart: the same way through the title, and no offer.
    s.setInt("outtrip", 0);
    s.setInt("outorhome", 0);
    s.setInt("place", 0);
  });
  g.start();
  g.advance(3);
  ASSERT_EQ(g.sceneName(), "Main");
  passTitle(g);
  EXPECT_FALSE(g.visible("OutAgain/Window")) << "no outing under way";
  // Out to the park as a player goes, then the game is closed there.
  g.store().setInt("outtrip", 1);
  g.store().setInt("outorhome", 1);
  g.game().loadSceneAsync("SubLoadOut");
  g.advance(1.5);
  ASSERT_EQ(g.sceneName(), "park");
  // The game closes with the outing still stored and comes back two hours later. No start is
  // called here, and the three seconds below bring it to the attic.
  g.closeGameFor(2h);
  g.advance(3);
  ASSERT_EQ(g.sceneName(), "Main");
  passTitle(g);
  ASSERT_TRUE(g.visible("OutAgain/Window"));
  g.tap("OutAgain/Window/Yes");
  g.advance(1.5);
  EXPECT_EQ(g.sceneName(), "park");
  EXPECT_EQ(g.store().getInt("outorhome"), 1);
}

}  // namespace
}  // namespace ll::test
