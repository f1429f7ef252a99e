// What a save costs: the SQLite store writing only what changed, against
// writing the whole store to one file each time.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/store/SettingsStore.h"
#include "platform/store/SqliteStoreBackend.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 3000;

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "ll-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A store the size of a long-played game: ints, floats and moments.
void fill(ll::SettingsStore& store) {
  for (int i = 0; i < kKeys; ++i) {
    const std::string key = "key" + std::to_string(i);
    switch (i % 3) {
      case 0: store.setInt(key, i); break;
      case 1: store.setFloat(key, float(i) * 0.25f); break;
      default: store.setString(key, "03/07/2024 18:05:09"); break;
    }
  }
}

void changeKeys(ll::SettingsStore& store, int count, std::int32_t& round) {
  ++round;
  for (int i = 0; i < count; ++i) store.setInt("key" + std::to_string(i * 3 % kKeys), round * 1000 + i);
}

// Fills the store, then times saves of state.range(0) changed keys.
void measureSaves(benchmark::State& state, std::unique_ptr<ll::StoreBackend> backend) {
  ll::SettingsStore store(std::move(backend));
  fill(store);
  if (!store.save()) state.SkipWithError(store.lastError().c_str());
  const int changed = int(state.range(0));
  std::int32_t round = 0;
  for (auto _ : state) {
    changeKeys(store, changed, round);
    if (!store.save()) state.SkipWithError(store.lastError().c_str());
  }
}

// range(0): keys changed per save; range(1): 1 = every commit waits for the disk.
void BM_SqliteSave(benchmark::State& state) {
  TempDir dir;
  ll::SqliteStoreBackend::Options options;
  options.syncEveryCommit = state.range(1) != 0;
  measureSaves(state, std::make_unique<ll::SqliteStoreBackend>(dir.path() / "save.db", options));
  state.SetLabel(options.syncEveryCommit ? "sync every commit" : "sync every 30 s");
}
BENCHMARK(BM_SqliteSave)->Args({0, 0})->Args({1, 0})->Args({100, 0})->Args({1, 1})->Args({100, 1});

// The straightforward alternative: the whole store as text in one file,
// written to a new file, synced and renamed over the old one.
class WholeFileBackend final : public ll::StoreBackend {
 public:
  explicit WholeFileBackend(fs::path file) : file_(std::move(file)) {}
  std::map<std::string, ll::StoreValue, std::less<>> loadAll() override { return {}; }
  std::optional<ll::StoreMessage> write(const std::vector<std::pair<std::string, ll::StoreValue>>& changes) override {
    for (const auto& [k, v] : changes) all_[k] = v;
    std::string text;
    text.reserve(all_.size() * 32);
    for (const auto& [k, v] : all_) {
      text += k;
      if (auto* i = std::get_if<std::int32_t>(&v)) text += "\ti\t" + std::to_string(*i);
      else if (auto* f = std::get_if<float>(&v)) text += "\tf\t" + std::to_string(*f);
      else text += "\ts\t" + std::get<std::string>(v);
      text += '\n';
    }
    const fs::path tmp = file_.string() + ".new";
    const auto failed = ll::StoreMessage::of(ll::StoreMessage::Kind::SaveFailed, ll::StoreProblem::Failed, file_);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failed;
    bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(tmp.c_str(), file_.c_str()) != 0) return failed;
    int dfd = ::open(file_.parent_path().c_str(), O_DIRECTORY | O_RDONLY | O_CLOEXEC);
    ::fsync(dfd);
    ::close(dfd);
    return std::nullopt;
  }

 private:
  fs::path file_;
  std::map<std::string, ll::StoreValue, std::less<>> all_;
};

void BM_WholeFileSave(benchmark::State& state) {
  TempDir dir;
  measureSaves(state, std::make_unique<WholeFileBackend>(dir.path() / "save.txt"));
}
BENCHMARK(BM_WholeFileSave)->Arg(1)->Arg(100);

// Opening the store: reading, checking every value's checksum and copying a
// long-played save. range(0) 1: the save changed since the last start, so
// the copies move down one place.
void BM_SqliteOpen(benchmark::State& state) {
  TempDir dir;
  {
    ll::SettingsStore store(std::make_unique<ll::SqliteStoreBackend>(dir.path() / "save.db"));
    fill(store);
    store.save();
  }
  std::int32_t round = 0;
  for (auto _ : state) {
    ll::SettingsStore store(std::make_unique<ll::SqliteStoreBackend>(dir.path() / "save.db"));
    benchmark::DoNotOptimize(store.getInt("key0"));
    if (state.range(0)) {
      store.setInt("key0", ++round);
      store.save();
    }
  }
}
BENCHMARK(BM_SqliteOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A full check of a long-played save, as every start and every new copy gets.
void BM_SqliteInspect(benchmark::State& state) {
  TempDir dir;
  {
    ll::SettingsStore store(std::make_unique<ll::SqliteStoreBackend>(dir.path() / "save.db"));
    fill(store);
    store.save();
  }
  for (auto _ : state) benchmark::DoNotOptimize(ll::SqliteStoreBackend::inspect(dir.path() / "save.db").ok);
}
BENCHMARK(BM_SqliteInspect)->Unit(benchmark::kMillisecond);

// What the frame loop pays for keeping the sync promise: range(0) 0 with
// nothing waiting to be synced, 1 with a commit waiting (not yet due).
void BM_MaintainPerFrame(benchmark::State& state) {
  TempDir dir;
  {
    ll::SettingsStore store(std::make_unique<ll::SqliteStoreBackend>(dir.path() / "save.db"));
    fill(store);
    store.save();
  }
  ll::SettingsStore store(std::make_unique<ll::SqliteStoreBackend>(dir.path() / "save.db"));
  if (state.range(0)) {
    store.setInt("key0", -1);
    store.save();
  }
  for (auto _ : state) store.maintain();
}
BENCHMARK(BM_MaintainPerFrame)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
