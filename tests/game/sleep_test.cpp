// Sleep and the diary as a player meets them: the bed's sleep window, the
// countdown on the real clock, waking once, the sleeping pictures by bed,
// the achievement, the diary and what it pays, the night light, the rabbit,
// the shortened sleep and what a clock set back or a damaged save shows.
#include "_Script/CSVReader.h"
#include "_Script/FirstRoomFunction.h"
#include "_Script/GameRules.h"
#include "_Script/SleepTime.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

constexpr const char* kBedTouch = "Room/FrontFurniture/SleepBed/Touch";
constexpr const char* kDiary = "Room/FrontFurniture/SleepBed/Diary";
constexpr const char* kSleeper = "Room/FrontFurniture/SleepBed/Sleeper";
constexpr const char* kSleeperBig = "Room/FrontFurniture/SleepBed/SleeperBig";
constexpr const char* kSleepRabbit = "Room/FrontFurniture/SleepBed/Rabbit";
constexpr const char* kRoomRabbit = "Room/FrontFurniture/Rabbit";
constexpr const char* kCharacter = "Room/Character";
constexpr const char* kShade = "Room/SleepShade";
constexpr const char* kLight = "Room/NightLight";
constexpr const char* kCountdown = "Sleep/Bar/Time/Text";
constexpr const char* kSwitch = "Sleep/Bar/Switch";
constexpr const char* kAlarm = "Sleep/Bar/Alarm";
constexpr const char* kWindow = "SleepWindows/Window";
constexpr const char* kHelp = "SleepWindows/Help";
constexpr const char* kDiaryWindow = "SleepWindows/Diary";
constexpr const char* kSticker = "Popup/Panel/Sticker";

// The bed out of its box, at a level.
void bed(SettingsStore& s, int level) {
  s.setInt("bedbox", 1);
  s.setInt("bedlv", level);
}

class Sleep : public RoomTest {
 protected:
  SleepTime& sleep() { return *g.game().findController<SleepTime>(); }
  const GameRules& rules() {
    if (!rules_) rules_ = std::make_unique<GameRules>(g.resources());
    return *rules_;
  }
  int waitHours(const char* name) { return rules().wait(name)->hours; }
  void goToBed() {
    g.tap(kBedTouch);
    ASSERT_TRUE(g.visible(kWindow));
    g.tap("SleepWindows/Window/Yes");
  }
  // Time passes on the device clock while the room stays open, then the sleep clock steps.
  void pass(Duration d) {
    g.clock().advance(d);
    g.advance(0.15);
  }
  // A first start, then back with the bed out of its box and whatever else.
  template <class Edit>
  void startWith(Edit edit) {
    firstStart();
    restartWith([&](SettingsStore& s) {
      bed(s, 3);
      edit(s);
    });
  }
  void startAwake() {
    startWith([](SettingsStore&) {});
  }
  // Woken from a sleep that ended while the game was closed, the diary waiting.
  template <class Edit>
  void wakeWith(Edit edit) {
    startWith([&](SettingsStore& s) {
      sleeping(s, g.clock().nowUtc() - std::chrono::hours(waitHours("sleep")));
      edit(s);
    });
  }
  std::string diaryRow(int row) { return CSVReader::Read(g.resources(), "Talk/deardiary").text(row, "일기"); }
  std::string sticker(int id, int stage) { return "UI/Reward/achieve(180x180)#" + std::to_string(stage + 3 * id); }
  std::unique_ptr<GameRules> rules_;
};

TEST_F(Sleep, TheSleepCountsDownAndWakesOnceAtFiveHoursFiftyNine) {
  startAwake();
  ASSERT_TRUE(g.visible(kBedTouch));
  g.tap(kBedTouch);
  EXPECT_THAT(g.text("SleepWindows/Window/Question"), ::testing::HasSubstr(std::to_string(waitHours("sleep"))));
  g.tap("SleepWindows/Window/Yes");
  EXPECT_FALSE(g.visible(kWindow));
  EXPECT_EQ(g.store().getInt("nowsleep"), 1);
  EXPECT_EQ(g.store().getInt("sleepTxt"), 1);
  EXPECT_EQ(g.store().getInt("showdir"), 1);
  EXPECT_FALSE(g.visible(kCharacter));
  EXPECT_TRUE(g.visible(kShade));
  EXPECT_TRUE(g.visible(kSleeper));
  EXPECT_EQ(g.require(kSleeper).animator()->currentState(), "sleep3");
  EXPECT_EQ(g.text(kCountdown), "05:59");
  EXPECT_FALSE(g.visible(kBedTouch)) << "no second sleep while he sleeps";
  EXPECT_TRUE(g.visible(kAlarm)) << "the alarm offers the sleep shortcut";
  EXPECT_EQ(g.audio().log().back().clip, "Sound/SE/bedSound");

  pass(5h + 58min);
  EXPECT_EQ(g.text(kCountdown), "00:01");
  EXPECT_EQ(g.store().getInt("nowsleep"), 1);
  pass(1min);
  EXPECT_EQ(g.store().getInt("nowsleep"), 0);
  EXPECT_EQ(g.store().getInt("sleepTxt"), 0);
  EXPECT_TRUE(g.visible(kCharacter));
  EXPECT_FALSE(g.visible(kSleeper));
  EXPECT_FALSE(g.visible(kShade));
  EXPECT_TRUE(g.visible(kDiary));
  EXPECT_TRUE(g.visible(kBedTouch));
  EXPECT_EQ(g.store().getInt("countinsleepst"), 1);
  EXPECT_EQ(g.store().getInt("insleepst"), 1);
  EXPECT_EQ(g.picture(kSticker), sticker(5, 0));

  // Waking happens once: the sleep is counted once, the popup comes once.
  g.advance(8);
  ASSERT_FALSE(g.visible("Popup/Panel"));
  pass(3h);
  g.advance(1);
  EXPECT_EQ(g.store().getInt("countinsleepst"), 1);
  EXPECT_FALSE(g.visible("Popup/Panel"));
}

TEST_F(Sleep, TheShorteningEndsTheSleepAfterFourHoursAndNotTheNextOne) {
  startAwake();
  EXPECT_FALSE(sleep().shortenSleep()) << "awake, there is no sleep to shorten";
  EXPECT_EQ(g.store().getInt("sleeptimeadsreward"), 0);
  goToBed();
  pass(1h);
  ASSERT_TRUE(sleep().shortenSleep());
  g.advance(0.15);
  EXPECT_EQ(g.text(kCountdown), "02:59") << "the shortened sleep, measured from its start";
  pass(2h + 58min);
  EXPECT_EQ(g.store().getInt("nowsleep"), 1);
  pass(1min);
  EXPECT_EQ(g.store().getInt("nowsleep"), 0) << "3 h 59 min with the shortening";
  EXPECT_EQ(g.store().getInt("sleeptimeadsreward"), 0);

  // A sleep already longer than the shortened one ends at the next step.
  goToBed();
  pass(4h + 30min);
  ASSERT_EQ(g.store().getInt("nowsleep"), 1);
  ASSERT_TRUE(sleep().shortenSleep());
  g.advance(0.1);
  EXPECT_EQ(g.store().getInt("nowsleep"), 0);

  // The next sleep is a whole one.
  goToBed();
  pass(3h + 59min);
  EXPECT_EQ(g.store().getInt("nowsleep"), 1);
  EXPECT_EQ(g.text(kCountdown), "02:00");
  pass(2h);
  EXPECT_EQ(g.store().getInt("nowsleep"), 0);
}

TEST_F(Sleep, CountedSleepsGiveTheirStages) {
  const AchievementInfo& a = *rules().achievement(5);
  struct Case {
    int before, stage;  // counted sleeps and the stage given so far
    int stageAfter;
    int announced;  // -1 none
  } cases[] = {{0, 0, 1, 0},
               {a.silver - 1, 1, 2, 1},
               {a.gold - 1, 2, 3, 2},
               {60, 0, 3, 2},  // a save that never had a stage gets gold at once
               {a.silver + 1, 2, 2, -1}};
  firstStart();
  for (const auto& c : cases) {
    restartWith([&](SettingsStore& s) {
      bed(s, 1);
      sleeping(s, g.clock().nowUtc() - 6h);
      s.setInt("countinsleepst", c.before);
      s.setInt("insleepst", c.stage);
    });
    g.advance(0.2);
    EXPECT_EQ(g.store().getInt("countinsleepst"), c.before + 1) << c.before;
    EXPECT_EQ(g.store().getInt("insleepst"), c.stageAfter) << c.before;
    EXPECT_EQ(g.visible("Popup/Panel"), c.announced >= 0) << c.before;
    if (c.announced >= 0) {
      EXPECT_EQ(g.picture(kSticker), sticker(5, c.announced)) << c.before;
    }
  }
}

TEST_F(Sleep, HeSleepsInTheBedTheRoomShows) {
  struct Case {
    int bedlv, bedmaxlv, canColour, colour;
    const char* picture;
    const char* clip;
  } cases[] = {
      {1, 0, 0, 0, kSleeper, "sleep1"},          {5, 0, 0, 0, kSleeper, "sleep5"},
      {9, 0, 0, 0, kSleeper, "sleep5"},          // a level past the sheets: the top one
      {3, 1, 0, 0, kSleeperBig, "sleepbed1"},    // the old large bed
      {3, 2, 1, 3, kSleeperBig, "sleepbed5"},    // the complete bed in colour 3
      {3, 2, 1, 0, kSleeperBig, "sleepbed2"},    {3, 2, 1, 5, kSleeperBig, "sleepbed7"},
      {3, 2, 0, 3, kSleeperBig, "sleepbed2"},    // its own look until the paint can is bought
      {3, 2, 1, 40, kSleeperBig, "sleepbed7"},   // a colour past the list: the nearest
  };
  firstStart();
  for (const auto& c : cases) {
    restartWith([&](SettingsStore& s) {
      bed(s, c.bedlv);
      s.setInt("bedmaxlv", c.bedmaxlv);
      s.setInt("shoppalette7", c.canColour);
      s.setInt("setbedpalette", c.colour);
      sleeping(s, g.clock().nowUtc());
    });
    const std::string other = c.picture == std::string(kSleeper) ? kSleeperBig : kSleeper;
    EXPECT_TRUE(g.visible(c.picture)) << c.clip;
    EXPECT_FALSE(g.visible(other)) << c.clip;
    EXPECT_EQ(g.require(c.picture).animator()->currentState(), c.clip) << c.bedlv << " " << c.bedmaxlv << " " << c.colour;
    // Drawn where the room's bed stands, over it.
    const char* roomBed = c.bedmaxlv > 0 ? "Room/FrontFurniture/BigBed" : "Room/FrontFurniture/Bed";
    EXPECT_EQ(g.require(c.picture).pixelPosition(), g.require(roomBed).pixelPosition()) << c.clip;
  }
  // A bed bought in the shop while he sleeps: he sleeps in it.
  g.store().setInt("bedmaxlv", 1);
  g.advance(0.1);
  EXPECT_EQ(g.require(kSleeperBig).animator()->currentState(), "sleepbed1");
}

TEST_F(Sleep, TheSleepIsOfferedOnlyAwakeWithTheBedOutOfItsBox) {
  firstStart();
  EXPECT_FALSE(g.visible(kBedTouch)) << "the bed is still in its box";
  sleep().OpenSleep();
  EXPECT_FALSE(g.visible(kWindow));

  // The box cleared in the room: the bed can be slept in at once.
  restartWith([](SettingsStore& s) { s.setInt(s.getString("code") + "ht", 10); });
  g.tap("Room/FrontBoxes/BedBox/Touch");
  g.tap("BoxDialog/Window/Yes");
  g.advance(0.1);
  EXPECT_TRUE(g.visible(kBedTouch));
  goToBed();
  const std::string began = g.store().getString("sleepLastTime");
  pass(2h);
  // Asleep, nothing offers the sleep again, and going to bed again changes nothing.
  sleep().OpenSleep();
  EXPECT_FALSE(g.visible(kWindow));
  sleep().SleepY();
  EXPECT_EQ(g.store().getString("sleepLastTime"), began);
  EXPECT_EQ(g.text(kCountdown), "03:59");

  // The window, its help and the back key.
  pass(4h);
  g.tap(kBedTouch);
  g.tap("SleepWindows/Window/Help");
  EXPECT_TRUE(g.visible(kHelp));
  g.back();
  EXPECT_FALSE(g.visible(kHelp));
  EXPECT_FALSE(g.visible(kWindow));
  EXPECT_EQ(g.store().getInt("nowsleep"), 0);
  g.tap(kBedTouch);
  g.tap("SleepWindows/Window/No");
  EXPECT_FALSE(g.visible(kWindow));
  EXPECT_EQ(g.store().getInt("nowsleep"), 0);
}

TEST_F(Sleep, TheDiaryShowsItsEntryAndPaysOnce) {
  wakeWith([](SettingsStore&) {});
  const RewardInfo& pay = *rules().reward("diary");
  ASSERT_TRUE(g.visible(kDiary));
  const int love = g.store().getInt("lovepoint"), cold = coldRain(g), hot = hotRain(g);
  g.tap(kDiary);
  ASSERT_TRUE(g.visible(kDiaryWindow));
  const int row = g.store().getInt("randdiary");
  ASSERT_GE(row, 0);
  ASSERT_LT(row, 65);
  const std::string cell = diaryRow(row);
  const bool day = cell.rfind("a/", 0) == 0;
  const std::string page = day ? "SleepWindows/Diary/DayPage" : "SleepWindows/Diary/DreamPage";
  EXPECT_TRUE(g.visible(page));
  EXPECT_FALSE(g.visible(day ? "SleepWindows/Diary/DreamPage" : "SleepWindows/Diary/DayPage"));
  EXPECT_EQ(g.text(page + "/Text"), cell.substr(2));

  // The entry stays the one chosen until it is read, also across a start.
  g.stop();
  g.start();
  enterRoom(g);
  g.tap(kDiary);
  EXPECT_EQ(g.store().getInt("randdiary"), row);
  EXPECT_EQ(g.text(page + "/Text"), cell.substr(2));
  EXPECT_EQ(g.store().getInt("lovepoint"), love) << "nothing paid before it is read";

  g.tap("SleepWindows/Diary/Close");
  EXPECT_FALSE(g.visible(kDiaryWindow));
  EXPECT_FALSE(g.visible(kDiary));
  EXPECT_EQ(g.store().getInt("lovepoint"), love + pay.lovePoints);
  EXPECT_EQ(coldRain(g), cold + pay.coldRain);
  EXPECT_EQ(hotRain(g), hot + pay.hotRain);
  EXPECT_EQ(g.store().getInt("showdir"), 0);
  EXPECT_EQ(g.store().getInt("randdiary"), -99);
  sleep().ShowDream();
  sleep().closeDiary();
  EXPECT_EQ(g.store().getInt("lovepoint"), love + pay.lovePoints) << "once a sleep";
}

TEST_F(Sleep, AWaitingEntryIsKeptThroughTheNextSleep) {
  const std::string cell = diaryRow(7);
  wakeWith([](SettingsStore& s) {
    s.setInt("showdir", 1);
    s.setInt("randdiary", 7);
  });
  goToBed();
  EXPECT_FALSE(g.visible(kDiary)) << "asleep, the diary waits";
  pass(6h);
  g.tap(kDiary);
  EXPECT_THAT(cell, ::testing::EndsWith(g.text(cell.rfind("a/", 0) == 0 ? "SleepWindows/Diary/DayPage/Text"
                                                                           : "SleepWindows/Diary/DreamPage/Text")));
  const int love = g.store().getInt("lovepoint");
  g.back();
  EXPECT_FALSE(g.visible(kDiaryWindow));
  EXPECT_EQ(g.store().getInt("lovepoint"), love + rules().reward("diary")->lovePoints) << "the back key reads it too";
}

TEST_F(Sleep, ARowOfNoKindAndARowOutOfTheTableStillShowAndPay) {
  HeadlessOptions o = sceneOptions("Main");
  o.resourceRoots = {std::string(LL_TEST_RESOURCES) + "/diaryfixture"};
  for (const auto& r : Resources::defaultRoots()) o.resourceRoots.push_back(r);
  HeadlessGame fixture(o);
  struct Case {
    int row;
    const char* page;  // "" none
    const char* text;
  } cases[] = {{0, "DayPage", "A day."}, {1, "DreamPage", "A dream."}, {2, "", ""}, {40, "", ""}, {-5, "DayPage", "A day."}};
  fixture.start();
  enterRoom(fixture);
  for (const auto& c : cases) {
    fixture.stop();
    fixture.editStore([&](SettingsStore& s) {
      bed(s, 1);
      s.setInt("showdir", 1);
      s.setInt("randdiary", c.row);
    });
    fixture.start();
    enterRoom(fixture);
    const int love = fixture.store().getInt("lovepoint");
    fixture.tap(kDiary);
    for (const char* p : {"DayPage", "DreamPage"})
      EXPECT_EQ(fixture.visible(std::string("SleepWindows/Diary/") + p), p == std::string(c.page)) << c.row << " " << p;
    if (*c.page) {
      EXPECT_EQ(fixture.text(std::string("SleepWindows/Diary/") + c.page + "/Text"), c.text) << c.row;
    }
    fixture.tap("SleepWindows/Diary/Close");
    EXPECT_EQ(fixture.store().getInt("lovepoint"), love + 10) << c.row;
  }
}

TEST_F(Sleep, TheNightLightShinesWithTheSwitchBoughtAndIsKeptForTheNextNight) {
  startAwake();
  goToBed();
  EXPECT_FALSE(g.visible(kSwitch)) << "no switch bought";
  EXPECT_FALSE(g.visible(kLight));
  g.store().setInt("switchshop", 2);  // bought from the shop while he sleeps
  g.advance(0.1);
  ASSERT_TRUE(g.visible(kSwitch));
  EXPECT_EQ(g.picture(kSwitch), "UI/Sleep/switch(76x96)#0");
  g.tap(kSwitch);
  EXPECT_TRUE(g.visible(kLight));
  EXPECT_EQ(g.picture(kSwitch), "UI/Sleep/switch(76x96)#1");
  EXPECT_EQ(g.store().getInt("starsover"), 1);
  EXPECT_EQ(g.audio().log().back().clip, "Sound/SE/switchSound");
  g.stop();
  g.start();
  enterRoom(g);
  EXPECT_TRUE(g.visible(kLight)) << "the light is kept across scenes";
  pass(6h);
  EXPECT_FALSE(g.visible(kLight)) << "awake, the light goes";
  EXPECT_FALSE(g.visible(kSwitch));
  EXPECT_EQ(g.store().getInt("starsover"), 1);
  sleep().TurnOnSwitch();
  EXPECT_EQ(g.store().getInt("starsover"), 1) << "the switch works only at night";
  goToBed();
  EXPECT_TRUE(g.visible(kLight)) << "the next night it shines again";
  g.tap(kSwitch);
  EXPECT_FALSE(g.visible(kLight));
  EXPECT_EQ(g.store().getInt("starsover"), 0);
}

TEST_F(Sleep, TheRabbitSleepsWhereItLives) {
  startWith([](SettingsStore& s) { s.setInt("setrabbit", 1); s.setInt("setrabbitcolor", 2); });
  const Color tint = g.require(kRoomRabbit).image()->color;
  goToBed();
  EXPECT_TRUE(g.visible(kSleepRabbit));
  EXPECT_FALSE(g.visible(kRoomRabbit));
  EXPECT_EQ(g.require(kSleepRabbit).image()->color.r, tint.r) << "in the colour it was given";
  // Moved to the pet hotel while he sleeps: it stays there.
  g.store().setInt("setrabbit", 0);
  g.game().findController<FirstRoomFunction>()->drawRoom();
  g.advance(0.1);
  EXPECT_FALSE(g.visible(kSleepRabbit));
  EXPECT_FALSE(g.visible(kRoomRabbit));
  pass(6h);
  EXPECT_TRUE(g.visible(kCharacter));
  EXPECT_FALSE(g.visible(kRoomRabbit)) << "waking does not bring it back";
  // Brought home while he sleeps: it sleeps by the bed, and is up when he is.
  goToBed();
  g.store().setInt("setrabbit", 1);
  g.game().findController<FirstRoomFunction>()->drawRoom();
  g.advance(0.1);
  EXPECT_TRUE(g.visible(kSleepRabbit));
  EXPECT_FALSE(g.visible(kRoomRabbit));
  pass(6h);
  EXPECT_TRUE(g.visible(kRoomRabbit));
  EXPECT_FALSE(g.visible(kSleepRabbit));
}

TEST_F(Sleep, AClockSetBackOrADamagedMomentNeverShowsGarbage) {
  startAwake();
  goToBed();
  g.setClockBack(1h);
  g.advance(0.2);
  EXPECT_EQ(g.text(kCountdown), "05:59") << "a sleep that begins in the future has just begun";
  EXPECT_EQ(g.store().getInt("nowsleep"), 1);
  // A moment that cannot be read is a whole sleep ago: he wakes.
  restartWith([](SettingsStore& s) {
    s.setInt("nowsleep", 1);
    s.setString("sleepLastTime", "13/45/2026 99:00:00");
  });
  g.advance(0.2);
  EXPECT_EQ(g.store().getInt("nowsleep"), 0);
  EXPECT_TRUE(g.visible(kDiary));
}

}  // namespace
}  // namespace ll::test
