// Uniform random numbers: bounds, repeatability and spread.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/random/Random.h"

namespace ll {
namespace {

// Checks seeded random draws: which bounds are included, how evenly values spread, and whether a
// seed repeats its sequence. Each test builds its own generator from a fixed seed, so a
// statistical limit gives the same result on each run. A draw moves the generator on, so adding or
// reordering draws changes what the later checks in that test see.
TEST(Random, IntegerUpperBoundIsExcludedAndEveryValueOccurs) {
  Random random(1);
  std::vector<int> counts(16, 0);
  const int draws = 160000;
  for (int i = 0; i < draws; ++i) {
    const int v = random.range(0, 16);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 16);
    ++counts[size_t(v)];
  }
  for (int c : counts) {
    // 160000 draws over 16 values average 10000 each, so a count must lie strictly between 9000
    // and 11000.
    EXPECT_GT(c, draws / 16 * 9 / 10);
    EXPECT_LT(c, draws / 16 * 11 / 10);
  }
  for (int i = 0; i < 1000; ++i) {
    const int v = random.range(-3, 2);
    ASSERT_GE(v, -3);
    ASSERT_LE(v, 1);
  }
}

TEST(Random, EmptyOrSingleRangesGiveTheLowerBound) {
  Random random(2);
  EXPECT_EQ(random.range(5, 6), 5);
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(5, 3), 5);
  EXPECT_EQ(random.range(2.0f, 2.0f), 2.0f);
  EXPECT_EQ(random.range(2.0f, 1.0f), 2.0f);
}

TEST(Random, WholeIntegerRangeStaysInside) {
  Random random(3);
  const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  bool negative = false, positive = false;
  for (int i = 0; i < 1000; ++i) {
    const int v = random.range(lo, hi);
    ASSERT_LT(v, hi);
    // The span hi - lo is 4294967295, which does not fit an int. Seeing both signs shows the draws
    // are not confined to one half.
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  std::vector<float> fromA, fromB, fromC;
  for (int i = 0; i < 200; ++i) {
    fromA.push_back(float(a.range(0, 1000)) + a.value() + a.range(-1.0f, 1.0f));
    fromB.push_back(float(b.range(0, 1000)) + b.value() + b.range(-1.0f, 1.0f));
    fromC.push_back(float(c.range(0, 1000)) + c.value() + c.range(-1.0f, 1.0f));
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromC);
  // By now a has made 600 draws; reseeding must bring back the very first ones, as b recorded
  // them.
  a.reseed(42);
  EXPECT_EQ(float(a.range(0, 1000)) + a.value() + a.range(-1.0f, 1.0f), fromB[0]);
}

TEST(Random, SequenceOfASeedIsFixed) {
  // Recorded scenarios depend on a seed meaning the same draws everywhere.
  Random random(2024);
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(random.range(0, 100));
  EXPECT_EQ(draws, (std::vector<int>{18, 93, 41, 11, 63, 97, 12, 56}));
}

TEST(Random, FloatsStayInTheirRange) {
  Random random(4);
  double sum = 0;
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) {
    const float u = random.value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
    sum += u;
    const float f = random.range(-2.5f, 7.5f);
    ASSERT_GE(f, -2.5f);
    ASSERT_LE(f, 7.5f);
  }
  EXPECT_NEAR(sum / draws, 0.5, 0.01);
  // Bounds whose difference rounds: the result never leaves [min, max].
  for (int i = 0; i < draws; ++i) {
    // Floats of 8388608 and above are at least 1 apart, so lo and hi here are often rounded sums.
    const float lo = random.range(-1e7f, 1e7f), hi = lo + random.range(0.0f, 3e7f);
    const float f = random.range(lo, hi);
    ASSERT_GE(f, lo);
    ASSERT_LE(f, hi);
  }
}

}  // namespace
}  // namespace ll
