// A city colour is one transaction: the game killed right after the
// purchase's first write keeps all of it (the rain, the diamonds and every
// key of the colour) or none of it.
#include "_Script/SaveData.h"
#include "dying_store.h"
#include "tests/platform/StoreTestSupport.h"

namespace ll::test {
namespace {

TEST(CityShopDurability, KilledAfterAColoursWriteKeepsAllOfItOrNone) {
  TempDir dir;
  const auto file = dir / "save.db";
  const int status = runUntilKilled(file, "SubLoadOut", [&](HeadlessGame& g, bool& armed) {
    g.editStore([&](SettingsStore& s) {
      ensureSaveInitialised(s, g.random());
      for (const char* k : {"helpf", "place", "cityfirst", "cityending"}) s.setInt(k, 1);
      s.setInt("outtrip", 2);
      s.setInt("positionpaperfirst", 999);
      s.setInt("bedmaxlv", 2);
      currency::set(s, currency::kHotRain, 230);
      currency::set(s, currency::kDiamond, 20);
    });
    g.start();
    g.advance(1.5);
    g.tap("City/FrontThings/Street/ReformShop");
    g.tap("CityShop/Reform/Card/Floors/Fabric");
    g.game().runOperation(g.require("CityShop/Logic"), "CityShop.choose(7)");
    g.game().runOperation(g.require("CityShop/Logic"), "CityShop.chip(1)");
    armed = true;
    g.tap("CityShop/FabricConfirm/Yes");
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the purchase must have written (status " << status << ")";
  SettingsStore s(std::make_unique<SqliteStoreBackend>(file));
  const bool bought = s.getInt("shoppalette71") == 1;
  EXPECT_EQ(currency::get(s, currency::kHotRain), bought ? 30 : 230);
  EXPECT_EQ(currency::get(s, currency::kDiamond), bought ? 5 : 20);
  for (auto [k, v] : {std::pair{"shoppalette7", 1}, {"setbedpalette", 2}, {"reformshop", 1}})
    EXPECT_EQ(s.getInt(k), bought ? v : 0) << k;
}

}  // namespace
}  // namespace ll::test
