#pragma once
// Temporary folders, file helpers and the play that the crash tests repeat,
// shared by the store tests.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/store/SettingsStore.h"

namespace ll::test {

class TempDir {
 public:
  // In `base` when given (a memory disk keeps a test that syncs often fast).
  explicit TempDir(const std::filesystem::path& base = {}) {
    std::string pattern =
        ((base.empty() ? std::filesystem::temp_directory_path() : base) / "ll-store-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    // A test may have left a folder without write permission.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (it->is_directory(ec)) ::chmod(it->path().c_str(), 0755);
    ::chmod(path_.c_str(), 0755);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline std::string readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::vector<std::filesystem::path> filesStartingWith(const std::filesystem::path& dir,
                                                           const std::string& prefix) {
  std::vector<std::filesystem::path> found;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path());
  return found;
}

// Changes a file behind the store's back.
inline void runSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

// The damaged save files set aside in a folder, without the log and index
// kept beside each.
inline std::vector<std::filesystem::path> damagedFilesIn(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> found;
  for (auto& p : filesStartingWith(dir, "save.db.damaged-")) {
    const std::string name = p.filename().string();
    if (!name.ends_with("-wal") && !name.ends_with("-shm")) found.push_back(std::move(p));
  }
  return found;
}

// Every file under a folder with its size and modification time, to show
// that something left the folder as it was.
inline std::map<std::string, std::string> folderState(const std::filesystem::path& dir) {
  std::map<std::string, std::string> state;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    struct stat st{};
    ::stat(e.path().c_str(), &st);
    state[std::filesystem::relative(e.path(), dir).string()] =
        std::to_string(st.st_size) + "/" + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
  }
  return state;
}

// Copies a save folder (the file, its log and its good copies), so that a
// test can open what a crash left without recovering the original: the next
// run of the game then recovers it itself.
inline void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::remove_all(to);
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

// One step of play: a counter and keys whose values follow from it.
constexpr int kSlots = 16;
inline void applyStep(SettingsStore& store, std::int32_t n) {
  store.setInt("counter", n);
  store.setInt("triple", 3 * n);
  store.setString("text", "step " + std::to_string(n));
  store.setFloat("half", float(n) / 2.0f);
  store.setInt("slot" + std::to_string(n % kSlots), n);
  if (n % 7 == 0) {
    // Now and then a larger value, so that pages split and the log is checkpointed.
    store.setString("blob", std::string(size_t(500 + n % 4000), char('a' + n % 26)));
    store.setInt("blobAt", n);
  }
}

// The store holds exactly what steps 1 to n left.
inline void checkConsistent(const SettingsStore& store, std::int32_t n) {
  ASSERT_EQ(store.getInt("counter"), n);
  ASSERT_EQ(store.getInt("triple"), 3 * n);
  ASSERT_EQ(store.getString("text"), n ? "step " + std::to_string(n) : "");
  ASSERT_EQ(store.getFloat("half"), float(n) / 2.0f);
  for (int j = 0; j < kSlots; ++j) {
    // The latest step m <= n with m % kSlots == j.
    std::int32_t m = n - ((n - j) % kSlots + kSlots) % kSlots;
    ASSERT_EQ(store.getInt("slot" + std::to_string(j)), m >= 1 ? m : 0) << "slot " << j << " at step " << n;
  }
  const std::int32_t blobAt = (n / 7) * 7;
  ASSERT_EQ(store.getInt("blobAt"), blobAt);
  if (blobAt > 0) {
    ASSERT_EQ(store.getString("blob"), std::string(size_t(500 + blobAt % 4000), char('a' + blobAt % 26)));
  }
}

}  // namespace ll::test
