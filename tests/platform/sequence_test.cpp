// Timed sequences: when they resume, nesting, and stopping.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sequence/Sequence.h"

using namespace ll;

namespace {

// Drives coroutine tasks by frame number: start() runs a task up to its first wait, and tick()
// resumes those that are due. Runner pairs the sequence runner with a counter, so ticks get rising
// numbers from 1. The tasks log through references to locals of the test, which must outlive the
// ticks that resume them.
struct Runner {
  SequenceRunner seq;
  std::int64_t frame = 0;
  void frames(int n) {
    for (int i = 0; i < n; ++i) seq.tick(++frame);
  }
};

Task record(std::vector<std::int64_t>& at, SequenceRunner& r, double seconds, int times) {
  for (int i = 0; i < times; ++i) {
    co_await wait(seconds);
    at.push_back(r.frame());
  }
}

TEST(Sequence, WaitsWholeFramesOfTheFortyPerSecondClock) {
  // Frames are seconds times 40, rounded up and at least 1: 0.03 s is 1.2 frames and waits 2,
  // while 0 s still waits 1.
  struct Case {
    double seconds;
    std::int64_t frames;
  } cases[] = {{0.0, 1}, {0.025, 1}, {0.1, 4}, {0.2, 8}, {1.0, 40}, {2.5, 100}, {0.03, 2}};
  for (auto c : cases) {
    Runner r;
    std::vector<std::int64_t> at;
    r.seq.start(record(at, r.seq, c.seconds, 2), nullptr);
    r.frames(int(c.frames) * 2 + 1);
    ASSERT_EQ(at.size(), 2u) << c.seconds;
    EXPECT_EQ(at[0], c.frames) << c.seconds;
    EXPECT_EQ(at[1], 2 * c.frames) << c.seconds;
  }
}

Task inner(std::vector<int>& log) {
  log.push_back(2);
  co_await nextFrame();
  log.push_back(3);
}
Task outer(std::vector<int>& log) {
  log.push_back(1);
  co_await inner(log);
  log.push_back(4);
  co_await nextFrame();
  log.push_back(5);
}

TEST(Sequence, RunsAtOnceUpToItsFirstWaitAndAwaitsNestedTasks) {
  Runner r;
  std::vector<int> log;
  auto h = r.seq.start(outer(log), nullptr);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  r.frames(1);
  // When inner ends, outer goes on in the same tick, so 3 and 4 arrive together.
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4}));
  r.frames(1);
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_FALSE(h.running());
}

Task counter(int& n) {
  for (;;) {
    ++n;
    co_await nextFrame();
  }
}

TEST(Sequence, StoppedSequencesNeverResume) {
  Runner r;
  int a = 0, b = 0;
  int ownerA = 0, ownerB = 0;
  auto ha = r.seq.start(counter(a), &ownerA);
  r.seq.start(counter(b), &ownerB);
  r.frames(3);
  ha.stop();
  r.frames(3);
  // One count at the start plus three ticks gives 4; b also ran the next three, giving 7.
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 7);
  r.seq.stopOwner(&ownerB);
  r.frames(3);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(r.seq.count(), 0u);
}

Task stopsItself(SequenceHandle& self, int& steps) {
  ++steps;
  co_await nextFrame();
  ++steps;
  self.stop();
  co_await nextFrame();
  ++steps;  // never reached
}

TEST(Sequence, ASequenceMayStopItselfWhileRunning) {
  Runner r;
  int steps = 0;
  SequenceHandle h;
  // The task holds h by reference and first uses it after a frame, when this assignment is done.
  h = r.seq.start(stopsItself(h, steps), nullptr);
  r.frames(5);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(h.running());
}

Task throws() {
  co_await nextFrame();
  throw std::runtime_error("boom");
}

TEST(Sequence, AnErrorInsideASequenceReachesTheFrameLoop) {
  Runner r;
  r.seq.start(throws(), nullptr);
  EXPECT_THROW(r.frames(1), std::runtime_error);
  // The failed sequence must be gone, or its error would surface again.
  EXPECT_NO_THROW(r.frames(2));
}

}  // namespace
