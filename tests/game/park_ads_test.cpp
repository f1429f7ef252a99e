// The park's talk refill, in the park itself, on the park's own count (the
// forest shortcut is the walk window's test, in park_test.cpp).
#include "park_fixture.h"

namespace ll::test {
namespace {

using ParkAds = Park;

TEST_F(ParkAds, TheRefillCountsInThePark) {
  arrive([&](SettingsStore& s) {
    s.setInt("talk", 1);
    s.setString("TalkLastTime", momentAgo(g, 0s));
    s.setInt("secf", 77);
  });
  g.advance(3.0);
  ASSERT_TRUE(g.visible("ParkTalkAd/Button")) << "an absent \"secf0\" is offered at once";
  g.tap("ParkTalkAd/Button");
  g.tap("ParkTalkAd/Offer/Yes");
  EXPECT_EQ(g.store().getInt("talk"), 5);
  EXPECT_EQ(g.store().getInt("secf0"), 180);
  EXPECT_EQ(g.store().getInt("secf"), 77) << "the upper room's count is its own";
  EXPECT_FALSE(g.visible("ParkTalkAd/Button"));
}

}  // namespace
}  // namespace ll::test
