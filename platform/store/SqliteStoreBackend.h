#pragma once
// The game's save file: one SQLite table of (key, type, value) in WAL mode.
//
// Opening never throws and never loses a file:
// - a file that is not a database, fails its integrity check or has another
//   layout is renamed "<file>.damaged-<UTC time>" (with its -wal), and the
//   store goes on from the last good copy "<file>.bak", which is refreshed
//   from the file every time it opens and checks out;
// - a file or folder that cannot be written is read as far as possible, and
//   write() reports why it cannot save until the problem goes away (each
//   write tries to reopen the file, so saving resumes by itself).
// Either way openNotices() tells the player in words.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ll {

class SqliteStoreBackend final : public StoreBackend {
 public:
  struct Options {
    // false: a commit is in the file when write() returns, which survives
    // the game being killed; the disk is synced at most every syncInterval
    // (and at checkpoints and close), so a power cut may lose the commits
    // of that last stretch but never tears the file.
    // true: every commit also waits for the disk.
    bool syncEveryCommit = false;
    std::chrono::milliseconds syncInterval{30000};
  };
  struct Stats {
    std::int64_t transactions = 0;  // committed writes
    std::int64_t rowsWritten = 0;   // rows inserted or updated by them
  };

  explicit SqliteStoreBackend(std::filesystem::path file) : SqliteStoreBackend(std::move(file), Options{}) {}
  SqliteStoreBackend(std::filesystem::path file, Options options);
  ~SqliteStoreBackend() override;
  SqliteStoreBackend(const SqliteStoreBackend&) = delete;
  SqliteStoreBackend& operator=(const SqliteStoreBackend&) = delete;

  std::map<std::string, StoreValue, std::less<>> loadAll() override;
  std::string write(const std::vector<std::pair<std::string, StoreValue>>& changes) override;
  std::vector<std::string> openNotices() override { return notices_; }

  const std::filesystem::path& file() const { return file_; }
  // True while saves can go to the file.
  bool writable() const { return db_ != nullptr && !readOnly_; }
  const Stats& stats() const { return stats_; }

  static std::filesystem::path backupFileOf(const std::filesystem::path& file);

 private:
  struct Opened;
  Opened openFile(const std::filesystem::path& path, bool readOnly, bool immutable) const;
  void adopt(Opened&& opened);
  void closeDb();
  void openAtStart();
  bool prepareStatements();
  std::string reopenForWriting();
  void refreshBackup();
  std::string describeWriteError(int rc) const;

  std::filesystem::path file_;
  Options options_;
  sqlite3* db_ = nullptr;
  bool readOnly_ = false;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  std::map<std::string, StoreValue, std::less<>> loaded_;
  std::vector<std::string> notices_;
  // Saving may resume by reopening the file only while what is in memory
  // still matches it (it was read, or there was no file).
  bool mayReopen_ = false;
  bool hadNoFile_ = false;
  // Set when saving must not touch the file for the rest of the session.
  std::string blocked_;
  Stats stats_;
  std::chrono::steady_clock::time_point lastSync_ = std::chrono::steady_clock::now();
};

}  // namespace ll
