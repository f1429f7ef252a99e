// A purchase is one transaction: the game killed right after the purchase's
// first write to the save keeps all of it (both currencies, the level and
// what the level puts on sale) or none of it.
#include "_Script/ShopRules.h"
#include "dying_store.h"
#include "tests/platform/StoreTestSupport.h"

namespace ll::test {
namespace {

constexpr const char* kCode = "00c0ffee00c0ffee";

// The light's top level, bought in the lower room: the one purchase that also
// puts the light switch on sale.
TEST(ShopDurability, KilledAfterTheTopLightsWriteKeepsAllOfThePurchaseOrNone) {
  HeadlessGame probe;
  const ShopRules rules(probe.resources());
  const ShopItem& light = *rules.item("light");
  const int last = light.fullLevel - 1;
  const ShopPrice price = *light.price(last);
  const int cold = price.cold + 11, hot = price.hot + 7;
  TempDir dir;
  const auto file = dir / "save.db";
  const int status = runUntilKilled(file, "Main2", [&](HeadlessGame& g, bool& armed) {
    g.editStore([&](SettingsStore& s) {
      s.setInt("first", 1);
      s.setInt("emergencyCODE5", 99);  // no first collection of rain
      s.setString("code", kCode);
      s.setInt(std::string(kCode) + "c", cold);
      s.setInt(std::string(kCode) + "h", hot);
      s.setInt("helpf", 1);
      s.setInt("shophelpfirst", 1);
      s.setInt("unlockshop", 10);
      s.setInt("place", 1);
      s.setInt("lightlv", last);
    });
    g.start();
    g.advance(1);
    const std::string shop = "GMtag/Menu/Windows/Shop/Content/Shop/";
    g.tap("GMtag/Menu/TopBar/MenuBar/Buttons/Shop");
    g.tap(shop + "Tabs/Down");
    g.tap(shop + "Lower/light/Buy");
    armed = true;
    g.tap(shop + "Confirm/Yes");
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the purchase must have written";
  SettingsStore s(std::make_unique<SqliteStoreBackend>(file));
  const bool bought = s.getInt("lightlv") == light.fullLevel;
  EXPECT_TRUE(bought) << "the tap's one write holds the whole purchase";
  EXPECT_EQ(s.getInt("lightlv"), bought ? light.fullLevel : last);
  EXPECT_EQ(s.getInt(std::string(kCode) + "c"), bought ? 11 : cold);
  EXPECT_EQ(s.getInt(std::string(kCode) + "h"), bought ? 7 : hot);
  EXPECT_EQ(s.getInt("switchshop"), bought ? 1 : 0) << "the switch goes on sale with the level, never later";
}

}  // namespace
}  // namespace ll::test
