#include "platform/store/SqliteStoreBackend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace fs = std::filesystem;

namespace ll {

namespace {

constexpr int kApplicationId = 0x4c4c6f66;  // "LLof": tells our file from any other database
constexpr int kSchemaVersion = 1;
constexpr const char* kCreateTable =
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
enum : int { kTypeInt = 0, kTypeFloat = 1, kTypeText = 2 };

enum class State { Ok, Damaged, Unavailable };

bool isDamageCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

std::string withSuffix(const fs::path& p, const char* suffix) { return p.string() + suffix; }

// SQLite reads a file name with '?' or '#' literally, but a URI must escape them.
std::string immutableUri(const fs::path& p) {
  std::string abs = fs::absolute(p).string();
  std::string uri = "file:";
  static const char* hex = "0123456789abcdef";
  for (unsigned char c : abs) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
        c == '_' || c == '.' || c == '~') {
      uri += char(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

bool syncPath(const fs::path& p, bool directory) {
  int fd = ::open(p.c_str(), (directory ? O_DIRECTORY : 0) | O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Replaces `to` with a copy of `from`, so that a crash leaves either the old
// `to` or the whole copy.
bool copyFileDurably(const fs::path& from, const fs::path& to) {
  fs::path tmp = withSuffix(to, ".new");
  std::error_code ec;
  fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec);
  if (ec || !syncPath(tmp, false)) {
    fs::remove(tmp, ec);
    return false;
  }
  fs::rename(tmp, to, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  syncPath(to.parent_path().empty() ? fs::path(".") : to.parent_path(), true);
  return true;
}

std::string utcStamp() {
  using namespace std::chrono;
  auto now = floor<seconds>(system_clock::now());
  auto day = floor<days>(now);
  year_month_day ymd{day};
  hh_mm_ss hms{now - day};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02u%02u-%02ld%02ld%02ld", int(ymd.year()), unsigned(ymd.month()),
                unsigned(ymd.day()), long(hms.hours().count()), long(hms.minutes().count()),
                long(hms.seconds().count()));
  return buf;
}

// Why a file operation failed, in words a player can act on.
std::string problemText(int rc, int sysErrno, const fs::path& file, const char* sqliteMessage) {
  const int primary = rc & 0xff;
  const std::string dir = file.parent_path().empty() ? std::string(".") : file.parent_path().string();
  if (primary == SQLITE_FULL || sysErrno == ENOSPC || sysErrno == EDQUOT || sysErrno == EFBIG)
    return "there is no room left on the disk for the save file " + file.string();
  if (primary == SQLITE_READONLY || primary == SQLITE_PERM || sysErrno == EACCES || sysErrno == EROFS ||
      sysErrno == EPERM)
    return "the save folder " + dir + " cannot be written";
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
    return "the save file " + file.string() + " is in use by another copy of the game";
  if (primary == SQLITE_CANTOPEN) return "the save file " + file.string() + " cannot be opened";
  return "the save file " + file.string() + " could not be used (" +
         (sqliteMessage && *sqliteMessage ? sqliteMessage : sqlite3_errstr(rc)) + ")";
}

std::string cannotSaveNotice(const std::string& problem) {
  return "Your progress cannot be saved right now: " + problem +
         ". The game keeps playing and saves as soon as it can.";
}

// SQLite gives the -wal and -shm files the mode the database had when they
// were made. A file that was read-only then and is writable now would leave
// them read-only and every save failing; they follow the database instead.
void matchCompanionModes(const fs::path& file) {
  struct stat db{};
  if (::stat(file.c_str(), &db) != 0 || !(db.st_mode & S_IWUSR)) return;
  for (const char* part : {"-wal", "-shm"}) {
    struct stat st{};
    const std::string name = withSuffix(file, part);
    if (::stat(name.c_str(), &st) == 0 && !(st.st_mode & S_IWUSR)) ::chmod(name.c_str(), db.st_mode & 07777);
  }
}

// The errno behind a failed write; SQLite's own record of it is often gone by
// the time the error reaches us when the failing file was the log.
int lastSystemErrno(sqlite3* db) {
  int e = sqlite3_system_errno(db);
  if (e != 0) return e;
  sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &e);
  if (e != 0) return e;
  sqlite3_file* journal = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK && journal &&
      journal->pMethods && journal->pMethods->xFileControl)
    journal->pMethods->xFileControl(journal, SQLITE_FCNTL_LAST_ERRNO, &e);
  return e;
}

class Stmt {
 public:
  Stmt(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
  ~Stmt() { sqlite3_finalize(s_); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  int prepareResult() const { return rc_; }
  int step() { return s_ ? sqlite3_step(s_) : rc_; }
  sqlite3_stmt* get() const { return s_; }

 private:
  sqlite3_stmt* s_ = nullptr;
  int rc_ = SQLITE_OK;
};

}  // namespace

struct SqliteStoreBackend::Opened {
  sqlite3* db = nullptr;
  State state = State::Unavailable;
  std::string problem;  // for Unavailable: problemText(); for Damaged: what is wrong with the file
  bool readOnly = false;
  std::map<std::string, StoreValue, std::less<>> values;

  Opened() = default;
  Opened(Opened&& o) noexcept
      : db(std::exchange(o.db, nullptr)),
        state(o.state),
        problem(std::move(o.problem)),
        readOnly(o.readOnly),
        values(std::move(o.values)) {}
  Opened& operator=(Opened&& o) noexcept {
    if (this != &o) {
      if (db) sqlite3_close_v2(db);
      db = std::exchange(o.db, nullptr);
      state = o.state;
      problem = std::move(o.problem);
      readOnly = o.readOnly;
      values = std::move(o.values);
    }
    return *this;
  }
  ~Opened() {
    if (db) sqlite3_close_v2(db);
  }
};

fs::path SqliteStoreBackend::backupFileOf(const fs::path& file) { return withSuffix(file, ".bak"); }

SqliteStoreBackend::SqliteStoreBackend(fs::path file, Options options)
    : file_(std::move(file)), options_(options) {
  openAtStart();
}

SqliteStoreBackend::~SqliteStoreBackend() { closeDb(); }

SqliteStoreBackend::Opened SqliteStoreBackend::openFile(const fs::path& path, bool readOnly, bool immutable) const {
  Opened o;
  auto fail = [&](int rc, State state = State::Unavailable) -> Opened {
    if (state == State::Unavailable && isDamageCode(rc)) state = State::Damaged;
    o.state = state;
    const char* msg = o.db ? sqlite3_errmsg(o.db) : sqlite3_errstr(rc);
    const int sysErrno = o.db ? lastSystemErrno(o.db) : 0;
    o.problem = state == State::Damaged ? std::string(msg) : problemText(rc, sysErrno, path, msg);
    return std::move(o);
  };
  auto damaged = [&](std::string why) -> Opened {
    o.state = State::Damaged;
    o.problem = std::move(why);
    return std::move(o);
  };

  if (!readOnly && !immutable) matchCompanionModes(path);
  int flags = (readOnly || immutable ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
              SQLITE_OPEN_NOMUTEX;
  std::string name = path.string();
  if (immutable) {
    flags |= SQLITE_OPEN_URI;
    name = immutableUri(path);
  }
  int rc = sqlite3_open_v2(name.c_str(), &o.db, flags, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(o.db, 1);
  sqlite3_busy_timeout(o.db, 2000);
  o.readOnly = readOnly || immutable || sqlite3_db_readonly(o.db, "main") == 1;
  if (!readOnly && o.readOnly) {
    o.state = State::Unavailable;
    o.problem = "the save file " + path.string() + " is read-only";
    return o;
  }
  // Switching to WAL writes the file's header: only once the file is known
  // to be ours (or new), so that a foreign file is set aside unchanged.
  auto useWal = [&]() {
    if (o.readOnly) return SQLITE_OK;
    Stmt wal(o.db, "PRAGMA journal_mode=WAL");
    int r = wal.step();
    if (r != SQLITE_ROW) return r;
    return sqlite3_exec(o.db, options_.syncEveryCommit ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL",
                        nullptr, nullptr, nullptr);
  };

  auto queryInt = [&](const char* sql, std::int64_t& out) {
    Stmt s(o.db, sql);
    int r = s.step();
    if (r != SQLITE_ROW) return r == SQLITE_DONE ? SQLITE_CORRUPT : r;
    out = sqlite3_column_int64(s.get(), 0);
    return SQLITE_OK;
  };
  std::int64_t appId = 0, version = 0, objects = 0;
  if ((rc = queryInt("PRAGMA application_id", appId)) != SQLITE_OK) return fail(rc);
  if ((rc = queryInt("PRAGMA user_version", version)) != SQLITE_OK) return fail(rc);
  if ((rc = queryInt("SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK) return fail(rc);

  // "ok", or what is wrong with the file; an empty result is a failed query.
  auto integrity = [&](int& r) -> std::string {
    Stmt check(o.db, "PRAGMA integrity_check(1)");
    r = check.step();
    if (r != SQLITE_ROW) return {};
    const unsigned char* result = sqlite3_column_text(check.get(), 0);
    return result ? reinterpret_cast<const char*>(result) : "?";
  };

  if (appId == 0 && version == 0 && objects == 0) {
    // A new (or empty) file. An empty one with a damaged header would take
    // the table now and fail its check at the next start, losing the saves
    // made in between.
    const std::string text = integrity(rc);
    if (rc != SQLITE_ROW) return fail(rc);
    if (text != "ok") return damaged("it failed its integrity check (" + text + ")");
    if ((rc = useWal()) != SQLITE_OK) return fail(rc);
    o.state = State::Ok;
    if (o.readOnly) return o;
    std::string create = std::string("BEGIN IMMEDIATE;") + kCreateTable +
                         ";PRAGMA application_id=" + std::to_string(kApplicationId) +
                         ";PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";COMMIT";
    rc = sqlite3_exec(o.db, create.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      Opened failed = fail(rc);
      if (!sqlite3_get_autocommit(failed.db)) sqlite3_exec(failed.db, "ROLLBACK", nullptr, nullptr, nullptr);
      return failed;
    }
    return o;
  }
  if (appId != kApplicationId) return damaged("it is not a save file of this game");
  if (version != kSchemaVersion) return damaged("its layout version " + std::to_string(version) + " is unknown");
  {
    Stmt schema(o.db, "SELECT count(*), max(sql) FROM sqlite_schema");
    rc = schema.step();
    if (rc != SQLITE_ROW) return fail(rc);
    const unsigned char* sql = sqlite3_column_text(schema.get(), 1);
    if (sqlite3_column_int64(schema.get(), 0) != 1 || !sql || std::string(reinterpret_cast<const char*>(sql)) != kCreateTable)
      return damaged("its table has an unknown layout");
  }
  {
    const std::string text = integrity(rc);
    if (rc != SQLITE_ROW) return fail(rc);
    if (text != "ok") return damaged("it failed its integrity check (" + text + ")");
  }

  if ((rc = useWal()) != SQLITE_OK) return fail(rc);

  Stmt rows(o.db, "SELECT key, type, value FROM kv");
  if (rows.prepareResult() != SQLITE_OK) return fail(rows.prepareResult());
  while ((rc = rows.step()) == SQLITE_ROW) {
    sqlite3_stmt* s = rows.get();
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return damaged("a key is not text");
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), size_t(sqlite3_column_bytes(s, 0)));
    const int column = sqlite3_column_type(s, 2);
    switch (sqlite3_column_int(s, 1)) {
      case kTypeInt: {
        const std::int64_t v = sqlite3_column_int64(s, 2);
        if (column != SQLITE_INTEGER || v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
          return damaged("the value of \"" + key + "\" is not a whole number");
        o.values.emplace(std::move(key), std::int32_t(v));
        break;
      }
      case kTypeFloat:
        // SQLite keeps a NaN as NULL.
        if (column == SQLITE_NULL) {
          o.values.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
        } else if (column == SQLITE_FLOAT || column == SQLITE_INTEGER) {
          o.values.emplace(std::move(key), float(sqlite3_column_double(s, 2)));
        } else {
          return damaged("the value of \"" + key + "\" is not a number");
        }
        break;
      case kTypeText:
        if (column != SQLITE_TEXT) return damaged("the value of \"" + key + "\" is not text");
        o.values.emplace(std::move(key), std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)),
                                                     size_t(sqlite3_column_bytes(s, 2))));
        break;
      default:
        return damaged("the value of \"" + key + "\" has an unknown type");
    }
  }
  if (rc != SQLITE_DONE) return fail(rc);
  o.state = State::Ok;
  return o;
}

void SqliteStoreBackend::closeDb() {
  sqlite3_finalize(begin_);
  sqlite3_finalize(upsert_);
  sqlite3_finalize(commit_);
  begin_ = upsert_ = commit_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  readOnly_ = false;
}

void SqliteStoreBackend::adopt(Opened&& opened) {
  closeDb();
  db_ = std::exchange(opened.db, nullptr);
  readOnly_ = opened.readOnly;
  if (!readOnly_ && !prepareStatements()) readOnly_ = true;
}

bool SqliteStoreBackend::prepareStatements() {
  return sqlite3_prepare_v3(db_, "BEGIN IMMEDIATE", -1, SQLITE_PREPARE_PERSISTENT, &begin_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v3(db_,
                            "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                            -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v3(db_, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit_, nullptr) == SQLITE_OK;
}

void SqliteStoreBackend::openAtStart() {
  std::error_code ec;
  const fs::path backup = backupFileOf(file_);
  const bool fileExists = fs::exists(file_, ec);
  hadNoFile_ = !fileExists;

  auto restoreFromBackup = [&]() -> bool {
    if (!fs::exists(backup, ec)) return false;
    Opened b = openFile(backup, true, false);
    if (b.state != State::Ok || b.values.empty()) return false;
    sqlite3_close_v2(std::exchange(b.db, nullptr));
    if (!copyFileDurably(backup, file_)) return false;
    Opened r = openFile(file_, false, false);
    if (r.state != State::Ok || r.readOnly) return false;
    loaded_ = std::move(r.values);
    adopt(std::move(r));
    return true;
  };

  if (!fileExists && fs::exists(backup, ec)) {
    // The file is gone but its last good copy is not (for example the game
    // stopped between setting a damaged file aside and restoring the copy).
    if (restoreFromBackup()) {
      hadNoFile_ = false;
      notices_.push_back("Your save file was missing, so the game goes on from the last good copy of it.");
      return;
    }
  }

  Opened o = openFile(file_, false, false);
  if (o.state == State::Ok) {
    loaded_ = std::move(o.values);
    adopt(std::move(o));
    refreshBackup();
    return;
  }

  if (o.state == State::Unavailable) {
    const std::string problem = o.problem;
    o = {};
    // Read what can be read, so the player keeps playing their own game.
    Opened ro = openFile(file_, true, false);
    if (ro.state != State::Ok && fileExists) ro = openFile(file_, true, true);
    if (ro.state == State::Ok) {
      loaded_ = std::move(ro.values);
      mayReopen_ = true;
      notices_.push_back(cannotSaveNotice(problem));
    } else if (!fileExists) {
      mayReopen_ = true;
      notices_.push_back(cannotSaveNotice(problem));
    } else {
      blocked_ = "Could not save the game: " + problem + ". The save file there could not be read either, so " +
                 "this session is not saved over it.";
      notices_.push_back("Your save file could not be read: " + problem +
                         ". The game starts afresh and will not save over the file this session.");
    }
    return;
  }

  // Damaged: set it aside under a new name, then go on from the last good copy.
  const std::string why = o.problem;
  o = {};
  fs::path aside = withSuffix(file_, (".damaged-" + utcStamp()).c_str());
  for (int n = 2; fs::exists(aside, ec) || fs::exists(withSuffix(aside, "-wal"), ec); ++n)
    aside = withSuffix(file_, (".damaged-" + utcStamp() + "-" + std::to_string(n)).c_str());
  fs::rename(file_, aside, ec);
  if (!ec) {
    // The log and index belong to the damaged file; beside a new file SQLite
    // would replay them into it.
    for (const char* part : {"-wal", "-shm"}) {
      if (fs::exists(withSuffix(file_, part), ec)) fs::rename(withSuffix(file_, part), withSuffix(aside, part), ec);
      if (ec) break;
    }
  }
  if (ec) {
    blocked_ = "Could not save the game: the save file " + file_.string() + " is damaged (" + why +
               ") and could not be set aside (" + ec.message() + ").";
    Opened b = openFile(backup, true, false);
    if (b.state == State::Ok) loaded_ = std::move(b.values);
    notices_.push_back("Your save file " + file_.string() + " is damaged and could not be set aside (" +
                       ec.message() + "). " +
                       (loaded_.empty() ? "The game starts afresh" : "The game shows the last good copy") +
                       " but cannot save until the file is moved away.");
    return;
  }

  const std::string told = "Your save file could not be read (" + why + "), so it was set aside as \"" +
                           aside.filename().string() + "\" in " + file_.parent_path().string() + ".";
  if (restoreFromBackup()) {
    notices_.push_back(told + " The game goes on from the last good copy of your progress.");
    return;
  }
  Opened fresh = openFile(file_, false, false);
  if (fresh.state == State::Ok && !fresh.readOnly) {
    adopt(std::move(fresh));
  } else {
    mayReopen_ = true;
    hadNoFile_ = !fs::exists(file_, ec);
  }
  notices_.push_back(told + " No good copy of it was found, so the game starts afresh.");
}

void SqliteStoreBackend::refreshBackup() {
  // An empty store is not worth keeping and must not replace a good copy.
  if (!writable() || loaded_.empty()) return;
  const fs::path backup = backupFileOf(file_);
  const fs::path tmp = withSuffix(backup, ".new");
  std::error_code ec;
  fs::remove(tmp, ec);
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &s, nullptr);
  if (rc == SQLITE_OK) {
    const std::string name = tmp.string();
    sqlite3_bind_text(s, 1, name.data(), int(name.size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(s);
  }
  const int sysErrno = lastSystemErrno(db_);
  const std::string msg = sqlite3_errmsg(db_);
  sqlite3_finalize(s);
  if (rc == SQLITE_DONE && syncPath(tmp, false)) {
    fs::rename(tmp, backup, ec);
    if (!ec) {
      syncPath(file_.parent_path().empty() ? fs::path(".") : file_.parent_path(), true);
      return;
    }
  }
  fs::remove(tmp, ec);
  notices_.push_back("The safety copy of your save could not be made: " + problemText(rc, sysErrno, backup, msg.c_str()) +
                     ".");
}

std::string SqliteStoreBackend::reopenForWriting() {
  std::error_code ec;
  if (!mayReopen_) return "Could not save the game: the save file " + file_.string() + " cannot be opened.";
  if (hadNoFile_ && fs::exists(file_, ec)) {
    // A file appeared that this session never read: saving only the changes
    // into it would mix two games.
    blocked_ = "Could not save the game: a save file " + file_.string() +
               " appeared while the game was running; restart the game to use it.";
    return blocked_;
  }
  closeDb();
  Opened o = openFile(file_, false, false);
  if (o.state != State::Ok || o.readOnly) {
    return "Could not save the game: " +
           (o.state == State::Damaged ? "the save file " + file_.string() + " is damaged (" + o.problem + ")"
                                      : o.problem) +
           ". The game keeps your progress and saves it as soon as it can.";
  }
  adopt(std::move(o));
  if (!writable()) return "Could not save the game: the save file " + file_.string() + " cannot be written.";
  hadNoFile_ = false;
  return {};
}

std::map<std::string, StoreValue, std::less<>> SqliteStoreBackend::loadAll() { return std::move(loaded_); }

std::string SqliteStoreBackend::describeWriteError(int rc) const {
  return "Could not save the game: " + problemText(rc, lastSystemErrno(db_), file_, sqlite3_errmsg(db_)) +
         ". The game keeps your progress and saves it as soon as it can.";
}

std::string SqliteStoreBackend::write(const std::vector<std::pair<std::string, StoreValue>>& changes) {
  if (!blocked_.empty()) return blocked_;
  if (!writable()) {
    std::string error = reopenForWriting();
    if (!error.empty()) return error;
  }
  auto failWith = [&](int rc) {
    std::string error = describeWriteError(rc);
    sqlite3_reset(begin_);
    sqlite3_reset(upsert_);
    sqlite3_reset(commit_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return error;
  };

  int rc = sqlite3_step(begin_);
  sqlite3_reset(begin_);
  if (rc != SQLITE_DONE) return failWith(rc);
  for (const auto& [key, value] : changes) {
    sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (auto* i = std::get_if<std::int32_t>(&value)) {
      sqlite3_bind_int(upsert_, 2, kTypeInt);
      sqlite3_bind_int(upsert_, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
      sqlite3_bind_int(upsert_, 2, kTypeFloat);
      sqlite3_bind_double(upsert_, 3, double(*f));
    } else {
      const auto& s = std::get<std::string>(value);
      sqlite3_bind_int(upsert_, 2, kTypeText);
      sqlite3_bind_text(upsert_, 3, s.data(), int(s.size()), SQLITE_STATIC);
    }
    rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    if (rc != SQLITE_DONE) return failWith(rc);
  }
  rc = sqlite3_step(commit_);
  sqlite3_reset(commit_);
  if (rc != SQLITE_DONE) return failWith(rc);
  sqlite3_clear_bindings(upsert_);
  if (!options_.syncEveryCommit && options_.syncInterval.count() > 0) {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastSync_ >= options_.syncInterval) {
      // Syncs the log, copies it into the file and syncs that: what was
      // saved so far now survives a power cut too.
      sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      lastSync_ = now;
    }
  }
  ++stats_.transactions;
  stats_.rowsWritten += std::int64_t(changes.size());
  return {};
}

}  // namespace ll
