// The pace the price tables set (docs/content.md, "Prices and the pace of the
// game"), played: the ordinary player A of tools/content/price_curve.py
// comes three times a day for ten minutes, spends every talk, clears the
// boxes the goals need with the hearts the talks pay and buys the goals of
// the current level in the shop as soon as the purse allows. After ten days
// A has the love level the curve's table predicts for that day.
#include <fstream>
#include <regex>
#include <sstream>

#include "_Script/GameRules.h"
#include "_Script/ShopRules.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

namespace fs = std::filesystem;

constexpr int kDays = 10;
constexpr int kSessions[] = {7 * 60 + 30, 14 * 60, 21 * 60};  // minutes after midnight
constexpr int kSessionMinutes = 10;
const std::string kShop = "GMtag/Menu/Windows/Shop/Content/Shop/";

// The days on which the curve's table has player A reach each level from 1
// on (its column "Reached on day (A / B)").
std::vector<int> predictedDays() {
  std::ifstream in(fs::path(LL_TEST_RESOURCES).parent_path().parent_path() / "docs" / "content.md");
  std::string line;
  std::vector<int> days;
  const std::regex row(R"(^\| (\d+) → \d+ \|.*\| (\d+|-) / (\d+|-) \|$)");
  for (std::smatch m; std::getline(in, line);)
    if (std::regex_match(line, m, row) && std::stoi(m[1]) == int(days.size()) && m[2] != "-")
      days.push_back(std::stoi(m[2]));
  return days;
}

// Where a box of the attic stands: its view and its object.
struct BoxPlace {
  const char* name;
  bool back;
  const char* path;
};
constexpr BoxPlace kBoxes[] = {{"bed", false, "Room/FrontBoxes/BedBox/Touch"},
                               {"cabinet", false, "Room/FrontBoxes/CabinetBox"},
                               {"book", true, "Room/BackBoxes/BookBox"},
                               {"desk", true, "Room/BackBoxes/DeskBox"},
                               {"ladder", true, "Room/BackBoxes/LadderBox"}};

class PlayerA {
 public:
  PlayerA() : g(options()) {}

  static HeadlessOptions options() {
    HeadlessOptions o = sceneOptions("Main");
    // Day 1, 07:30 (the clock is the player's: UTC with no offset).
    o.start = TimePoint{} + std::chrono::hours(24 * 20'500) + std::chrono::minutes(kSessions[0]);
    return o;
  }

  void play(int days) {
    const TimePoint first = *options().start - std::chrono::minutes(kSessions[0]);
    for (int day = 0; day < days; ++day)
      for (int s : kSessions) {
        const TimePoint at = first + std::chrono::hours(24 * day) + std::chrono::minutes(s);
        if (!g.running()) g.start();
        else g.closeGameFor(at - g.clock().nowUtc());
        enterRoom(g);
        session(at);
        while (int(reachedOn.size()) < level()) reachedOn.push_back(day + 1);
      }
  }

  HeadlessGame g;
  std::vector<int> reachedOn;  // the day each level from 1 on was reached

 private:
  const GameRules& rules() { return g.game().shared<GameRules>(); }
  const ShopRules& shop() { return g.game().shared<ShopRules>(); }
  int level() { return g.store().getInt("lovelv"); }

  // Ten minutes: the saved talks, then the one that comes back every five
  // minutes; the shop and the boxes before and after every talk.
  void session(TimePoint start) {
    for (int minute = 0; minute <= kSessionMinutes; minute += 5) {
      if (minute > 0) {
        // He waits for the next talk: the device clock moves on; nothing he
        // does in between pays anything.
        const TimePoint then = start + std::chrono::minutes(minute) + std::chrono::seconds(1);
        if (g.clock().nowUtc() < then) g.clock().advance(then - g.clock().nowUtc());
        g.frames(5);
      }
      while (g.store().getInt("talk", 5) > 0) {
        furnish();
        talk();
        furnish();
      }
    }
  }

  void talk() {
    g.tap("Canvas/TalkButton");
    for (int i = 0; i < 120 && !g.visible("Canvas/TalkButton"); ++i) {
      g.advance(0.5);
      if (g.visible("Canvas/Answers")) g.tap("Canvas/Answers/Answer1");
    }
    ASSERT_TRUE(g.visible("Canvas/TalkButton")) << "a talk that never ends";
    if (g.visible("Canvas/LevelUp")) g.tap("Canvas/LevelUp");
    // An ending the talk reached is read to its last page.
    for (int page = 0; page < 20 && g.visible("EndingPlayer/Window"); ++page)
      g.tap(g.visible("EndingPlayer/Window/Close") ? "EndingPlayer/Window/Close" : "EndingPlayer/Window/Right");
  }

  // The goals of the current level: first the boxes they need, then the
  // shop's steps, cheapest in hot rain first, while the purse allows.
  void furnish() {
    for (const Condition& c : rules().loveLevel(level()).needs) {
      if (c.met(g.store())) continue;
      const std::string item = c.key.substr(0, c.key.size() - 2);  // "booklv" -> "book"
      if (const BoxInfo* box = rules().box(item); box && g.store().getInt(box->key) == box->closed) clearBox(*box);
    }
    for (;;) {
      const ShopItem* best = nullptr;
      for (const Condition& c : rules().loveLevel(level()).needs) {
        const ShopItem* it = shop().item(c.key.substr(0, c.key.size() - 2));
        if (!it || c.met(g.store())) continue;
        if (!it->box.empty() && g.store().getInt(it->box) == 10) continue;
        if (it->tab == 1 && g.store().getInt("unlockshop") != 10) continue;
        const auto p = it->price(g.store().getInt(it->levelKey));
        if (!p || p->cold > coldRain(g) || p->hot > hotRain(g)) continue;
        if (!best || p->hot < best->price(g.store().getInt(best->levelKey))->hot) best = it;
      }
      if (!best) return;
      buy(*best);
    }
  }

  void clearBox(const BoxInfo& box) {
    if (hearts(g) < box.price || level() < box.loveLevel) return;
    for (const BoxPlace& p : kBoxes) {
      if (box.name != p.name) continue;
      if (p.back) g.tap("GMtag/Menu/TopBar/ViewToggle");
      g.tap(p.path);
      g.tap("BoxDialog/Window/Yes");
      if (p.back) g.tap("GMtag/Menu/TopBar/ViewToggle");
    }
  }

  void buy(const ShopItem& item) {
    const int before = g.store().getInt(item.levelKey);
    g.tap("GMtag/Menu/TopBar/MenuBar/Buttons/Shop");
    g.tap(kShop + (item.tab == 0 ? "Tabs/Up" : "Tabs/Down"));
    const std::string row = kShop + (item.tab == 0 ? "Upper/" : "Lower/") + item.key;
    // What the row asks is what the purchase takes.
    const int cold = std::stoi(g.text(row + "/Cold/Price")), hot = std::stoi(g.text(row + "/Hot/Price"));
    const int coldBefore = coldRain(g), hotBefore = hotRain(g);
    g.tap(row + "/Buy");
    g.tap(kShop + "Confirm/Yes");
    ASSERT_EQ(g.store().getInt(item.levelKey), before + 1) << item.key;
    ASSERT_EQ(coldRain(g), coldBefore - cold);
    ASSERT_EQ(hotRain(g), hotBefore - hot);
    g.tap("GMtag/Menu/Windows/CloseButton");
    // The window's help, once, when it is first closed.
    if (g.visible("GMtag/Menu/Dialogs/WindowHelp")) g.tap("GMtag/Menu/Dialogs/WindowHelp");
  }
};

TEST(PriceCurve, TenDaysOfTalksAndPurchasesReachTheLevelTheCurvePredicts) {
  const std::vector<int> days = predictedDays();
  ASSERT_GE(days.size(), 3u) << "docs/content.md has the curve's table";
  std::vector<int> expected;
  for (int d : days)
    if (d <= kDays) expected.push_back(d);
  ASSERT_FALSE(expected.empty()) << "the curve reaches a level within " << kDays << " days";
  PlayerA a;
  a.play(kDays);
  EXPECT_EQ(a.g.store().getInt("lovelv"), int(expected.size())) << "after " << kDays << " days";
  EXPECT_EQ(a.reachedOn, expected) << "the days each level was reached";
  // Every goal of the levels below is bought or cleared, and the purse never went below nothing.
  GameRules rules(a.g.resources());
  for (int l = 0; l < int(expected.size()); ++l)
    for (const Condition& c : rules.loveLevel(l).needs) EXPECT_TRUE(c.met(a.g.store())) << c.key;
  EXPECT_GE(coldRain(a.g), 0);
  EXPECT_GE(hotRain(a.g), 0);
}

}  // namespace
}  // namespace ll::test
