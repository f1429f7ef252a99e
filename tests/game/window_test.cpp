// The window view as a player meets it: day and night by the local hour, the
// seasonal and the plain window, the visitors and what they pay and count,
// the milk box on the real clock, the day's card, the doubled delivery, the
// milk ending, and what a clock set back shows.
#include "_Script/CSVReader.h"
#include "_Script/EndingBox.h"
#include "_Script/GameRules.h"
#include "_Script/MainTime.h"
#include "_Script/WindowMiniGame.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

constexpr const char* kLookOut = "Room/FrontWall/LookOut";
constexpr const char* kView = "WindowView/View";
constexpr const char* kBox = "WindowView/View/MilkBox";
constexpr const char* kMilk = "WindowView/View/Milk";
constexpr const char* kCard = "WindowView/Card";
constexpr const char* kToast = "WindowView/Toast";
constexpr const char* kCat = "WindowView/View/Ledge/Cat";
constexpr const char* kBalloon1 = "WindowView/View/Flights/Layer/Balloon1";
constexpr const char* kAirplane = "WindowView/View/Flights/Layer/Airplane";
constexpr const char* kSticker = "Popup/Panel/Sticker";
constexpr const char* kEnding = "EndingPlayer/Window";

class Window : public RoomTest {
 protected:
  WindowMiniGame& window() { return *g.game().findController<WindowMiniGame>(); }
  MainTime& clock() { return *g.game().findController<MainTime>(); }
  const GameRules& rules() {
    if (!rules_) rules_ = std::make_unique<GameRules>(g.resources());
    return *rules_;
  }
  void lookOut() {
    g.tap(kLookOut);
    ASSERT_TRUE(g.visible(kView));
  }
  // Back in the room with the last delivery that long ago, looking out.
  void milkedAgo(Duration d) {
    restartWith([&](SettingsStore& s) { s.setString("milktime", momentAgo(g, d)); });
    lookOut();
  }
  // The full box offers the doubling ad first; these deliveries say no to it.
  void tapMilk() {
    g.tap(kMilk);
    if (g.visible("WindowView/Offer")) g.tap("WindowView/Offer/No");
  }
  void takeMilk() {
    tapMilk();
    ASSERT_TRUE(g.visible(kCard));
    g.tap("WindowView/Card/Close");
  }
  std::string milkCell(int row, const char* column) {
    return CSVReader::Read(g.resources(), "Talk/todaymilk").text(row, column);
  }
  std::string sticker(int id, int stage) { return "UI/Reward/achieve(180x180)#" + std::to_string(stage + 3 * id); }
  std::unique_ptr<GameRules> rules_;
};

TEST_F(Window, TheMilkComesNineHoursFiftyNineAfterTheLastAndATouchSeesItArrive) {
  firstStart();
  milkedAgo(9h + 58min);
  EXPECT_FALSE(g.visible(kMilk));
  EXPECT_EQ(g.picture(kBox), "UI/Window/milk_box(170x140)#0");
  g.tap(kBox);
  EXPECT_TRUE(g.visible(kToast));
  EXPECT_EQ(g.text("WindowView/Toast/Time"), "00:01");
  EXPECT_EQ(g.text("WindowView/Toast/Text"), "Milk delivery hasn’t arrived yet.");
  EXPECT_FALSE(g.visible(kCard));

  // The minute passes while the view stays open: the box fills, and a touch
  // on it takes the milk instead of telling a wait that is over.
  g.clock().advance(1min);
  g.tap(kBox);
  if (g.visible("WindowView/Offer")) g.tap("WindowView/Offer/No");
  EXPECT_TRUE(g.visible(kCard));
  EXPECT_FALSE(g.visible(kToast)) << "the touch stopped the not-yet notice";
  g.tap("WindowView/Card/Close");
  EXPECT_EQ(g.picture(kBox), "UI/Window/milk_box(170x140)#0") << "emptied by the delivery";

  // Ready at 9 h 59 min when the view opens, and shown full.
  milkedAgo(9h + 59min);
  EXPECT_TRUE(g.visible(kMilk));
  EXPECT_EQ(g.picture(kBox), "UI/Window/milk_box(170x140)#1");
  // Taken, then the device clock set back: the delivery lies in the future
  // and has just come, never a garbage time.
  takeMilk();
  g.setClockBack(3h);
  g.tap(kBox);
  EXPECT_EQ(g.text("WindowView/Toast/Time"), "09:59");
  EXPECT_FALSE(g.visible(kMilk));
  // A wait that ran out while the view was open fills the box without a touch.
  milkedAgo(9h + 58min + 30s);
  EXPECT_FALSE(g.visible(kMilk));
  g.advance(31);
  EXPECT_TRUE(g.visible(kMilk));
}

TEST_F(Window, ADeliveryPaysShowsTheDaysCardAndMovesToTheNextRow) {
  const RewardInfo& pay = *rules().reward("milk");
  struct Case {
    int stored;  // "milkText" before the delivery
    int row;     // the card's row
    int next;
  } cases[] = {{1, 1, 2}, {57, 57, 58}, {99, 99, 100}, {100, 0, 1}, {-4, 0, 1}};
  firstStart();
  // A new game's first delivery uses row 1.
  lookOut();
  EXPECT_TRUE(g.visible(kMilk)) << "a new game's milk is there at once";
  tapMilk();
  EXPECT_EQ(g.text("WindowView/Card/Name"), "Today's " + milkCell(1, "1"));
  EXPECT_EQ(g.store().getInt("milkText"), 2);
  for (const auto& c : cases) {
    restartWith([&](SettingsStore& s) {
      s.setString("milktime", momentAgo(g, 10h));
      s.setInt("milkText", c.stored);
    });
    const int cold = coldRain(g), hot = hotRain(g), heart = hearts(g);
    lookOut();
    tapMilk();
    ASSERT_TRUE(g.visible(kCard)) << c.stored;
    EXPECT_EQ(g.text("WindowView/Card/Name"), "Today's " + milkCell(c.row, "1")) << c.stored;
    EXPECT_EQ(g.text("WindowView/Card/Line1"), milkCell(c.row, "2")) << c.stored;
    EXPECT_EQ(g.text("WindowView/Card/Line2"), milkCell(c.row, "3")) << c.stored;
    EXPECT_EQ(g.text("WindowView/Card/Date"), "07.03.26");
    EXPECT_FALSE(g.visible("WindowView/Card/Doubled")) << "an ordinary delivery says nothing of an ad";
    EXPECT_EQ(g.store().getInt("milkText"), c.next) << c.stored;
    EXPECT_EQ(coldRain(g), cold + pay.coldRain);
    EXPECT_EQ(hotRain(g), hot + pay.hotRain);
    EXPECT_EQ(hearts(g), heart + pay.hearts);
    EXPECT_EQ(g.store().getString("milktime"), moment::format(g.clock().nowUtc()));
    EXPECT_FALSE(g.visible(kMilk));
  }
}

TEST_F(Window, TheCardSpeaksRussian) {
  firstStart();
  restartWith([](SettingsStore& s) { s.setInt("langfordata", 1); });
  lookOut();
  tapMilk();
  const std::string name = CSVReader::Read(g.resources(), "Talk/todaymilk_ru").text(1, "1");
  EXPECT_EQ(g.text("WindowView/Card/Name"), name + " дня");
  EXPECT_EQ(g.picture("WindowView/Card/Frame"), "UI/Window/card_ru");
  g.tap("WindowView/Card/Close");
  g.tap(kBox);
  EXPECT_EQ(g.text("WindowView/Toast/Text"), "Доставка молока ещё не пришла.");
}

TEST_F(Window, TheDoublingRewardPaysDoubleOnlyOnAFullBox) {
  const RewardInfo& twice = *rules().reward("milk_doubled");
  firstStart();
  milkedAgo(2h);
  const std::string last = g.store().getString("milktime");
  const int cold = coldRain(g);
  EXPECT_FALSE(window().doubleMilk()) << "a reward at an empty box";
  EXPECT_EQ(coldRain(g), cold);
  EXPECT_EQ(g.store().getString("milktime"), last) << "the wait goes on";
  EXPECT_EQ(g.store().getInt("milkadc"), 0) << "and the next delivery is an ordinary one";
  EXPECT_FALSE(g.visible(kCard));

  milkedAgo(10h);
  g.store().setInt("setmilkadc", 1);  // the offer's yes asked for the ad
  const int c0 = coldRain(g), h0 = hotRain(g), t0 = hearts(g);
  ASSERT_TRUE(window().doubleMilk());
  EXPECT_TRUE(g.visible(kCard));
  EXPECT_TRUE(g.visible("WindowView/Card/Doubled"));
  EXPECT_EQ(coldRain(g), c0 + twice.coldRain);
  EXPECT_EQ(hotRain(g), h0 + twice.hotRain);
  EXPECT_EQ(hearts(g), t0 + twice.hearts);
  EXPECT_EQ(g.store().getInt("milkadc"), 0);
  EXPECT_EQ(g.store().getInt("setmilkadc"), 0);
  // Without the ads there is no offer: the full box is simply taken.
  EXPECT_FALSE(g.visible("WindowView/Offer"));
}

TEST_F(Window, TheTenthDeliveryPlaysTheMilkEndingOnce) {
  struct Case {
    int counted, ended;
    bool plays;
    int countedAfter;
  } cases[] = {{0, 0, false, 1}, {8, 0, false, 9}, {9, 0, true, 9}, {9, 1, false, 9}, {3, 1, false, 3}};
  firstStart();
  for (const auto& c : cases) {
    restartWith([&](SettingsStore& s) {
      s.setString("milktime", momentAgo(g, 10h));
      s.setInt("milkendcnt", c.counted);
      s.setInt("milkending", c.ended);
    });
    const int cold = coldRain(g);
    lookOut();
    tapMilk();
    g.frames(1);
    EXPECT_EQ(g.visible(kEnding), c.plays) << c.counted << " " << c.ended;
    EXPECT_EQ(g.store().getInt("milkending"), c.ended || c.plays ? 1 : 0);
    EXPECT_EQ(g.store().getInt("milkendcnt"), c.countedAfter);
    EXPECT_EQ(coldRain(g), cold + rules().reward("milk")->coldRain) << "every delivery pays";
    if (c.plays) {
      EXPECT_EQ(g.object("EndingPlayer/Window/Page")->animator()->currentState(), "endMlik1");
      EXPECT_EQ(g.game().findController<EndingBox>()->shopNum, 7);
    }
  }
  // Ten deliveries from a new game: the ending comes with the tenth.
  restartWith([](SettingsStore& s) {
    s.setInt("milkendcnt", 0);
    s.setInt("milkending", 0);
  });
  for (int delivery = 1; delivery <= 10; ++delivery) {
    g.stop();
    g.editStore([&](SettingsStore& s) { s.setString("milktime", momentAgo(g, 10h)); });
    g.start();
    enterRoom(g);
    lookOut();
    tapMilk();
    g.frames(1);
    ASSERT_EQ(g.visible(kEnding), delivery == 10) << delivery;
  }
}

TEST_F(Window, NightLastsUntilSixAndTheDayUntilSixInTheEvening) {
  struct Case {
    const char* at;  // local time (the offset is 0)
    bool night;
  } cases[] = {{"2026-03-08T05:59:59Z", true}, {"2026-03-08T06:00:00Z", false}, {"2026-03-08T17:59:00Z", false},
               {"2026-03-08T18:00:00Z", true}, {"2026-03-08T00:30:00Z", true}};
  firstStart();
  for (const auto& c : cases) {
    g.clock().set(*moment::parseIso(c.at));
    restartWith([](SettingsStore&) {});
    lookOut();
    EXPECT_EQ(g.visible("WindowView/View/Night"), c.night) << c.at;
    EXPECT_EQ(g.picture("WindowView/View/Sky"), c.night ? "UI/Window/sky(560x560)#0" : "UI/Window/sky(560x560)#1")
        << c.at;
    EXPECT_EQ(g.store().getInt("dayday"), c.night ? 1 : 0) << c.at;
  }
}

TEST_F(Window, VisitorsPayAndCountTowardsTheirAchievements) {
  firstStart();
  // The cat: prepared by the clock, out on the roof's edge when the view opens.
  restartWith([](SettingsStore& s) {
    s.setInt("windowcatrand", 4);
    s.setInt("countpetcatst", 499);
    s.setInt("petcatst", 0);
  });
  lookOut();
  ASSERT_TRUE(g.visible(kCat));
  EXPECT_EQ(g.store().getInt("windowcatrand"), 999);
  const float x = camera::pixelsToWorld(g.require(kCat).localPosition()).x;
  EXPECT_TRUE(x == -2 || x == -1 || x == 0 || x == 1) << x;
  int cold = coldRain(g), hot = hotRain(g);
  g.tap(kCat);
  EXPECT_FALSE(g.visible(kCat));
  EXPECT_EQ(coldRain(g), cold + 10);
  EXPECT_EQ(hotRain(g), hot + 6);
  EXPECT_EQ(g.store().getInt("windowcatrand"), 19);
  EXPECT_EQ(g.store().getInt("petcatst"), 3) << "500 cats give gold though bronze never came";
  EXPECT_EQ(g.picture(kSticker), sticker(4, 2));

  // A balloon and the tenth airplane on their way across, then touched.
  struct Flight {
    const char* path;
    std::function<void(MainTime&)> launch;
    int cold, hot;
    std::function<bool(MainTime&)> over;
  } flights[] = {
      {kBalloon1, [](MainTime& t) { t.randball1_i = 1; t.moveX1 = 0; }, 5, 3,
       [](MainTime& t) { return t.randball1_i == 0; }},
      {kAirplane, [](MainTime& t) { t.plane_i = 4; t.pMoveX = 0; }, 50, 20,
       [](MainTime& t) { return t.plane_i == 0; }},
  };
  g.store().setInt("countairplanest", 9);
  g.store().setInt("airplanest", 1);
  for (const auto& f : flights) {
    g.advance(8);  // the cat's popup has gone
    f.launch(clock());
    g.frames(1);
    ASSERT_TRUE(g.visible(f.path)) << f.path;
    cold = coldRain(g), hot = hotRain(g);
    g.tap(f.path);
    EXPECT_FALSE(g.visible(f.path));
    EXPECT_EQ(coldRain(g), cold + f.cold) << f.path;
    EXPECT_EQ(hotRain(g), hot + f.hot) << f.path;
    EXPECT_TRUE(f.over(clock())) << f.path << ": the clock's flight is over";
  }
  EXPECT_EQ(g.store().getInt("countairplanest"), 10);
  EXPECT_EQ(g.store().getInt("airplanest"), 2);
  EXPECT_EQ(g.picture(kSticker), sticker(3, 1));
  EXPECT_EQ(g.store().getInt("windowairplane"), 999);
}

TEST_F(Window, TheBackKeyAndTheMenuCloseTheViewAndLetTheCatGo) {
  firstStart();
  for (const bool byMenu : {false, true}) {
    restartWith([](SettingsStore& s) { s.setInt("windowcatrand", 5); });
    lookOut();
    ASSERT_TRUE(g.visible(kCat));
    if (byMenu) g.tapOperation("MainBtnEvt.openWindow(1)");  // the shop, from the top bar over the view
    else g.back();
    EXPECT_FALSE(g.visible(kView)) << byMenu;
    EXPECT_FALSE(g.visible(kCat)) << byMenu;
    EXPECT_EQ(g.store().getInt("windowcatrand"), 19) << "the clock may send the cat again";
  }
}

}  // namespace
}  // namespace ll::test
