// The achievement stages and the popup that announces them.
#include "_Script/Achievements.h"
#include "_Script/CSVReader.h"
#include "_Script/GameRules.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

// Stages are checked at three depths. The first test calls applyStage on a bare store with
// thresholds written out, the second goes through countEvent and giveSingle with the thresholds
// from the rules, and the Popup tests play a room and look at what the player sees. The stage
// number in the store is what stops an award from being given twice. An announced index is one
// less than the stage stored with it, so index 1 goes with stage 2.
TEST(StageRule, GivesAtMostOneStageAnEventAndNeverASkippedOne) {
  struct Step {
    int count;
    int stageBefore;
    int expectAnnounced;  // -1: none
    int stageAfter;
  } steps[] = {
      {1, 0, 0, 1},       {2, 1, -1, 1},     {699, 1, -1, 1},  {700, 1, 1, 2},   {701, 2, -1, 2},
      {1500, 2, 2, 3},    {1501, 3, -1, 3},  {700, 0, 1, 2},   // a late start skips bronze for ever
      {1500, 0, 2, 3},    {1500, 1, 2, 3},
  };
  for (const auto& s : steps) {
    SettingsStore store;
    store.setInt("talkst", s.stageBefore);
    // The thresholds are 1, 700 and 1500. A count of 1500 at stage 0 announces only index 2 and
    // stores stage 3, so the stages between are passed over in one event.
    auto given = achievement::applyStage(store, "talkst", s.count, 1, 700, 1500);
    EXPECT_EQ(given.value_or(-1), s.expectAnnounced) << "count " << s.count << " from stage " << s.stageBefore;
    EXPECT_EQ(store.getInt("talkst"), s.stageAfter) << "count " << s.count;
  }
}

TEST(StageRule, CountingRaisesTheCounterAndTheBoxGoldDependsOnTheRoom) {
  const GameRules rules{Resources(Resources::defaultRoots())};
  const AchievementInfo& box = *rules.achievement(achievement::kBox);
  // If the two gold thresholds were equal, the loop could not tell whether the room is used.
  ASSERT_GT(box.goldLowerRoom, box.gold);
  for (auto room : {achievement::Room::Upper, achievement::Room::Lower}) {
    const int gold = room == achievement::Room::Lower ? box.goldLowerRoom : box.gold;
    SettingsStore store;
    // Two short of gold, with the second stage already held: the first event reaches gold - 1 and
    // gives nothing, the second reaches gold.
    store.setInt(box.counter, gold - 2);
    store.setInt(box.stage, 2);
    EXPECT_FALSE(achievement::countEvent(rules, store, achievement::kBox, room)) << "one short of gold";
    EXPECT_EQ(store.getInt(box.counter), gold - 1);
    EXPECT_EQ(achievement::countEvent(rules, store, achievement::kBox, room).value_or(-1), 2);
    EXPECT_EQ(store.getInt(box.stage), 3);
  }
  // Single achievements go from 0 to 1 once.
  SettingsStore store;
  EXPECT_TRUE(achievement::giveSingle(rules, store, achievement::kAllFlower));
  EXPECT_FALSE(achievement::giveSingle(rules, store, achievement::kAllFlower));
  EXPECT_EQ(store.getInt(rules.achievement(achievement::kAllFlower)->stage), 1);
}

class Popup : public RoomTest {
 protected:
  // Expected wording is read from the game's own tables, so editing a text does not break these
  // tests.
  std::string cell(const char* table, int row, const char* column) {
    return CSVReader::Read(g.resources(), table).text(row, column);
  }
  float popupY() { return g.object("Popup/Panel")->worldPosition().y; }
};

TEST_F(Popup, TheFirstTalkAnnouncesTheBronzeTalkAchievement) {
  firstStart();
  // Taken before the tap, because the tap already starts the panel moving.
  const float start = popupY();
  g.tap("Canvas/TalkButton");
  EXPECT_TRUE(g.visible("Popup/Panel"));
  EXPECT_EQ(g.picture("Popup/Panel/Sticker"), "UI/Reward/achieve(180x180)#0");
  EXPECT_EQ(g.text("Popup/Panel/Title"), cell("rewardname", 0, "lv1"));
  EXPECT_EQ(g.text("Popup/Panel/Info"), cell("rewardinfo", 0, "lv1"));
  // Guards the comparisons above, which would also hold if the cell and the title were both empty.
  EXPECT_FALSE(g.text("Popup/Panel/Title").empty());
  // 28 moves of 0.08 down, one a frame.
  g.frames(27);
  EXPECT_NEAR(popupY(), start - 28 * 0.08f, 1e-3);
  g.frames(10);
  EXPECT_NEAR(popupY(), start - 28 * 0.08f, 1e-3) << "held";
  g.advance(5);
  EXPECT_TRUE(g.visible("Popup/Panel"));
  g.frames(30);
  EXPECT_FALSE(g.visible("Popup/Panel"));
  // The panel came down 28 * 0.08 = 2.24 and went up 25 * 0.08 = 2.00, so it is hidden while still
  // 0.24 below its start.
  EXPECT_NEAR(popupY(), start - 3 * 0.08f, 1e-3) << "25 moves back up";
}

TEST_F(Popup, TheSevenHundredthTalkIsSilverAndTheTextsFollowTheLanguage) {
  struct Case {
    int lang;
    const char* names;
    const char* infos;
    Font font;
  } cases[] = {{0, "rewardname", "rewardinfo", Font::Basic}, {1, "rewardname_ru", "rewardinfo_ru", Font::Second}};
  firstStart();
  for (auto c : cases) {
    restartWith([&](SettingsStore& s) {
      s.setInt("langfordata", c.lang);
      // One talk short of the 700 that the second stage needs, so the single tap below crosses it.
      s.setInt("counttalkst", 699);
      s.setInt("talkst", 1);
      s.setInt("talk", 5);
    });
    g.tap("Canvas/TalkButton");
    EXPECT_EQ(g.store().getInt("talkst"), 2);
    EXPECT_EQ(g.picture("Popup/Panel/Sticker"), "UI/Reward/achieve(180x180)#1");
    EXPECT_EQ(g.text("Popup/Panel/Title"), cell(c.names, 0, "lv2"));
    EXPECT_EQ(g.text("Popup/Panel/Info"), cell(c.infos, 0, "lv2"));
    EXPECT_EQ(g.object("Popup/Panel/Title")->text()->font, c.font) << "Russian in the font drawn for it";
    EXPECT_EQ(g.object("Popup/Panel/Info")->text()->font, c.font);
  }
}

TEST_F(Popup, ASingleAchievementShowsItsOwnPicture) {
  firstStart();
  restartWith([](SettingsStore& s) { s.setInt("seedlv", 10); });
  // Touching the flower, as its button in the lower room will.
  g.game().runOperation(*g.object("Canvas/Talk"), "TalkEvt.talkItem('seed')");
  EXPECT_EQ(g.store().getInt("allflower"), 1);
  EXPECT_EQ(g.picture("Popup/Panel/Sticker"), "UI/Reward/achieve(180x180)#29");
  EXPECT_EQ(g.text("Popup/Panel/Title"), cell("rewardname", 25, "lv1"));
  // Lets the first popup leave; otherwise the last check would see that one, not a second award.
  g.advance(8);
  g.game().runOperation(*g.object("Canvas/Talk"), "TalkEvt.talkItem('seed')");
  EXPECT_FALSE(g.visible("Popup/Panel")) << "given once";
}

}  // namespace
}  // namespace ll::test
