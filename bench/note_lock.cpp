// A notebook's lock check at the cost new locks are made at: it runs on the
// game thread when the player confirms the number, so it has to stay short
// (near 100 ms on a mid-range phone, a few times slower than a desktop core).
#include <benchmark/benchmark.h>

#include "_Script/NoteLock.h"

namespace {

void LockCheck(benchmark::State& state, ll::notelock::Cost cost) {
  ll::notelock::setCost(cost);
  const std::string stored = ll::notelock::hash(1234);
  for (auto _ : state) benchmark::DoNotOptimize(ll::notelock::matches(stored, 4321));
}

BENCHMARK_CAPTURE(LockCheck, phone, ll::notelock::Cost::Phone)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LockCheck, fast_for_tests, ll::notelock::Cost::Fast)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
