// The ads and consent services answer on threads of their own; the game sees
// their answers only on its own thread, at a frame, and never after the
// controller that asked has gone.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/ads/Ads.h"
#include "platform/ads/ScriptedAds.h"

namespace ll {
namespace {

// Follows an answer from where it is posted to where it runs: worker threads or ScriptedAds put
// callbacks into a GameThreadQueue, and the test, standing in for the game thread, runs them by
// calling drain. Until that call nothing a test waits for has happened, so most steps come as a
// request, a drain and then the checks. A Lifeline wraps callbacks so that a late answer finds its
// owner gone and does nothing.
TEST(GameThreadQueue, AnswersFromOtherThreadsRunOnTheDrainingThreadInTheirOrder) {
  GameThreadQueue q;
  const auto game = std::this_thread::get_id();
  std::vector<std::vector<int>> seen(4);
  std::atomic<int> elsewhere{0};
  std::vector<std::thread> network;
  for (int t = 0; t < 4; ++t)
    network.emplace_back([&, t] {
      for (int i = 0; i < 500; ++i)
        q.post([&, t, i] {
          // The count is atomic because callbacks that ran on the workers by mistake could raise
          // it at the same time.
          if (std::this_thread::get_id() != game) ++elsewhere;
          // The lists need no lock, as the draining thread does both the pushing here and the size
          // check in the loop below.
          seen[size_t(t)].push_back(i);
        });
    });
  // The game keeps drawing frames while they answer.
  while (true) {
    q.drain();
    bool done = true;
    for (auto& s : seen) done = done && s.size() == 500;
    if (done) break;
    std::this_thread::yield();
  }
  for (auto& th : network) th.join();
  EXPECT_EQ(elsewhere, 0);
  // Order is promised per posting thread: each list must read 0 to 499, however the four threads
  // interleaved.
  for (const auto& s : seen)
    for (int i = 0; i < 500; ++i) ASSERT_EQ(s[size_t(i)], i);
}

TEST(GameThreadQueue, WhatACallbackPostsWaitsForTheNextFrameAndAThrowIsReported) {
  GameThreadQueue q;
  std::vector<int> order;
  q.post([&] {
    order.push_back(1);
    q.post([&] { order.push_back(3); });
  });
  // Posted between the two pushes, so that the 2 in the order shows a throw does not stop the rest
  // of the drain.
  q.post([] { throw std::runtime_error("bad answer"); });
  q.post([&] { order.push_back(2); });
  const auto failed = q.drain();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_NE(failed[0].find("bad answer"), std::string::npos);
  EXPECT_FALSE(q.empty());
  q.drain();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Lifeline, ACallbackForAnOwnerThatWentDoesNothing) {
  GameThreadQueue q;
  ScriptedAds ads(q);
  int loaded = 0;
  {
    Lifeline owner;
    ads.initialize(owner.guard([] {}));
    // A wrong call here would add 1 and the later good one adds 10, so a total of 11 would give
    // away the dead owner's callback.
    ads.load("unit", owner.guard([&](std::unique_ptr<RewardedAd> ad, const std::string&) { loaded += ad != nullptr; }));
  }  // the scene went before the network answered
  auto alive = std::make_unique<Lifeline>();
  ads.load("unit", alive->guard([&](std::unique_ptr<RewardedAd> ad, const std::string&) { loaded += 10 * (ad != nullptr); }));
  q.drain();
  EXPECT_EQ(loaded, 10);
  ads.load("unit", alive->guard([&](std::unique_ptr<RewardedAd>, const std::string&) { loaded = -1; }));
  // The Lifeline object itself lives on; cutting it is enough to silence what it guarded.
  alive->cut();  // asked before the cut, answered after it
  q.drain();
  EXPECT_EQ(loaded, 10);
}

TEST(ScriptedAds, EachLoadIsItsOwnAdShownOnce) {
  GameThreadQueue q;
  ScriptedAds ads(q);
  std::unique_ptr<RewardedAd> talk, outing;
  std::string error;
  ads.load("talk", [&](std::unique_ptr<RewardedAd>, const std::string& e) { error = e; });
  q.drain();
  EXPECT_EQ(error, "the ads are not initialised");
  // An empty callback is accepted, and the loads below succeed without a drain in between.
  ads.initialize({});
  ads.load("talk", [&](std::unique_ptr<RewardedAd> ad, const std::string&) { talk = std::move(ad); });
  ads.load("outing", [&](std::unique_ptr<RewardedAd> ad, const std::string&) { outing = std::move(ad); });
  q.drain();
  ASSERT_TRUE(talk && outing);
  EXPECT_EQ(talk->unit(), "talk");
  EXPECT_EQ(outing->unit(), "outing");
  int closed = 0, failed = 0;
  RewardedAdCallbacks cb;
  cb.onClosed = [&] { ++closed; };
  cb.onFailed = [&](const std::string&) { ++failed; };
  talk->show(cb);
  EXPECT_EQ(closed, 0) << "the answer comes on a later frame";
  q.drain();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(talk->canShow());
  EXPECT_TRUE(outing->canShow()) << "the other unit's ad is untouched";
  // Showing a used ad again is answered through onFailed, also on a drain.
  talk->show(cb);
  q.drain();
  EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace ll
