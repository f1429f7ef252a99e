#pragma once
// The game's save file: one SQLite table of (key, type, value, checksum) in
// WAL mode.
//
// Opening never throws and never loses a file:
// - a file that is not a database, fails its integrity check, has another
//   layout or a value whose checksum does not match is renamed
//   "<file>.damaged-<UTC time>" (with its -wal), and the store goes on from
//   the newest good copy (goodCopiesOf); a file holding no values while a good
//   copy holds some counts as damaged too;
// - the good copies are refreshed only from a file that opened cleanly and
//   passed every check: "<file>.bak" from this start, the two starts before
//   it and the first start of each of the last seven days of play in the
//   folder "backups" beside the file;
// - a file or folder that cannot be written is read as far as possible, and
//   write() reports why it cannot save until the problem goes away (each
//   write tries to reopen the file, so saving resumes by itself).
// Either way openNotices() tells the player, and the log (stderr) has what
// SQLite and the system said.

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
  using Values = std::map<std::string, StoreValue, std::less<>>;
  using SteadyClock = std::chrono::steady_clock;
  struct Options {
    // false: a commit is in the file when write() returns, which survives
    // the game being killed; the log is synced once the oldest commit not
    // yet synced is syncInterval old (at the next write or maintain(), so
    // within a frame of it), at checkpoints and at close: a power cut may
    // lose the commits of that last stretch but never tears the file.
    // true: every commit also waits for the disk.
    bool syncEveryCommit = false;
    std::chrono::milliseconds syncInterval{30000};
    // Takes an exclusive lock on "<file>.lock" before touching anything, so
    // that a second game on the same save opens nothing and says so.
    bool lockFolder = false;
    // The clock that syncInterval is measured on.
    SteadyClock::time_point (*now)() = &SteadyClock::now;
  };
  struct Stats {
    std::int64_t transactions = 0;  // committed writes
    std::int64_t rowsWritten = 0;   // rows inserted or updated by them
    std::int64_t syncs = 0;         // syncs for commits that had waited
  };
  // What a full check of a file found, changing nothing on disk (a -wal
  // beside it is not read).
  struct Inspection {
    bool ok = false;       // a save file of this game that passed every check (or an empty one)
    std::string problem;   // else why not, for the log
    Values values;
  };

  explicit SqliteStoreBackend(std::filesystem::path file) : SqliteStoreBackend(std::move(file), Options{}) {}
  SqliteStoreBackend(std::filesystem::path file, Options options);
  ~SqliteStoreBackend() override;
  SqliteStoreBackend(const SqliteStoreBackend&) = delete;
  SqliteStoreBackend& operator=(const SqliteStoreBackend&) = delete;

  Values loadAll() override;
  std::optional<StoreMessage> write(const std::vector<std::pair<std::string, StoreValue>>& changes) override;
  std::vector<StoreMessage> openNotices() override { return notices_; }
  void maintain() override;

  const std::filesystem::path& file() const { return file_; }
  // True while saves can go to the file.
  bool writable() const { return db_ != nullptr && !readOnly_; }
  // True when another store holds the save's lock: nothing was opened.
  bool alreadyInUse() const { return inUse_; }
  const Stats& stats() const { return stats_; }

  static Inspection inspect(const std::filesystem::path& file);
  // One whole number from a file that another store may have open and be
  // writing: read-only, with no check and no change to the file or its log.
  static std::optional<std::int32_t> peekInt(const std::filesystem::path& file, const std::string& key);
  static std::filesystem::path backupFileOf(const std::filesystem::path& file);
  static std::filesystem::path lockFileOf(const std::filesystem::path& file);
  // Every good copy that exists, newest first: the order a damaged file is restored in.
  static std::vector<std::filesystem::path> goodCopiesOf(const std::filesystem::path& file);

 private:
  struct Opened;
  enum class Access { ReadWrite, ReadOnly, Immutable };
  // mayCreate: a new or empty file is given its table (else it is left as
  // it is, and reported blank).
  static Opened openFile(const std::filesystem::path& path, Access access, bool syncEveryCommit, bool mayCreate);
  void adopt(Opened&& opened);
  void closeDb();
  bool takeLock();
  void openAtStart();
  bool prepareStatements();
  bool restoreFromGoodCopy();
  bool hasGoodCopy() const;
  std::string setAside(std::error_code& ec) const;
  void setAsideStrayLog() const;
  std::optional<StoreMessage> reopenForWriting();
  void refreshBackup();
  void keepDailyCopy(const std::filesystem::path& backup) const;
  void syncNow();
  StoreMessage writeError(int rc) const;

  std::filesystem::path file_;
  Options options_;
  int lockFd_ = -1;
  bool inUse_ = false;
  sqlite3* db_ = nullptr;
  bool readOnly_ = false;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  Values loaded_;
  std::vector<StoreMessage> notices_;
  // Saving may resume by reopening the file only while what is in memory
  // still matches it (it was read, or there was no file).
  bool mayReopen_ = false;
  bool hadNoFile_ = false;
  // Set when saving must not touch the file for the rest of the session.
  std::optional<StoreMessage> blocked_;
  Stats stats_;
  bool unsynced_ = false;
  SteadyClock::time_point oldestUnsynced_{};
};

}  // namespace ll
