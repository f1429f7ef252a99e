#include "platform/store/SqliteStoreBackend.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <utility>

#include "platform/store/Crc32c.h"

namespace fs = std::filesystem;

namespace ll {

namespace {

constexpr int kApplicationId = 0x4c4c6f66;  // "LLof": tells our file from any other database
constexpr int kSchemaVersion = 2;
// Version 1 had no checksums; such a file is read and given them.
constexpr const char* kCreateTableV1 =
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
// The same text as ALTER TABLE leaves in a version 1 file it has upgraded.
constexpr const char* kCreateTable =
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, sum INTEGER NOT NULL DEFAULT 0) "
    "WITHOUT ROWID";
enum : int { kTypeInt = 0, kTypeFloat = 1, kTypeText = 2 };
constexpr int kStartCopies = 3;  // the .bak and two older ones
constexpr int kDayCopies = 7;

enum class State { Ok, Damaged, Unavailable };

void logLine(const std::string& line) { std::fprintf(stderr, "little-loft: %s\n", line.c_str()); }

bool isDamageCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

std::string withSuffix(const fs::path& p, const char* suffix) { return p.string() + suffix; }
std::string withSuffix(const fs::path& p, const std::string& suffix) { return p.string() + suffix; }

fs::path folderOf(const fs::path& file) { return file.parent_path().empty() ? fs::path(".") : file.parent_path(); }

// What the checksum of a row covers: the key, the type and the value as the
// game holds it, each with its length where it has one.
std::uint32_t rowSum(std::string_view key, const StoreValue& value) {
  auto le32 = [](std::uint32_t crc, std::uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return crc32c(crc, b, 4);
  };
  std::uint32_t crc = le32(0, std::uint32_t(key.size()));
  crc = crc32c(crc, key);
  if (auto* i = std::get_if<std::int32_t>(&value)) {
    const unsigned char t = kTypeInt;
    crc = crc32c(crc, &t, 1);
    return le32(crc, std::uint32_t(*i));
  }
  if (auto* f = std::get_if<float>(&value)) {
    const unsigned char t = kTypeFloat;
    crc = crc32c(crc, &t, 1);
    // Every NaN comes back from the file as the same one.
    return le32(crc, std::isnan(*f) ? 0x7fc00000u : std::bit_cast<std::uint32_t>(*f));
  }
  const auto& s = std::get<std::string>(value);
  const unsigned char t = kTypeText;
  crc = crc32c(crc, &t, 1);
  crc = le32(crc, std::uint32_t(s.size()));
  return crc32c(crc, s);
}

bool sameValue(const StoreValue& a, const StoreValue& b) {
  if (a.index() != b.index()) return false;
  if (auto* f = std::get_if<float>(&a))
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b)) ||
           (std::isnan(*f) && std::isnan(std::get<float>(b)));
  return a == b;
}

bool sameValues(const SqliteStoreBackend::Values& a, const SqliteStoreBackend::Values& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
           return x.first == y.first && sameValue(x.second, y.second);
         });
}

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

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces `to` with a copy of `from`, so that a crash leaves either the old
// `to` or the whole copy.
bool copyFileDurably(const fs::path& from, const fs::path& to) {
  fs::path tmp = withSuffix(to, ".new");
  std::error_code ec;
  fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec);
  if (ec || !syncPath(tmp, false)) {
    if (ec) logLine("cannot copy " + from.string() + " to " + tmp.string() + ": " + ec.message());
    fs::remove(tmp, ec);
    return false;
  }
  fs::rename(tmp, to, ec);
  if (ec) {
    logLine("cannot rename " + tmp.string() + " to " + to.string() + ": " + ec.message());
    fs::remove(tmp, ec);
    return false;
  }
  syncPath(folderOf(to), true);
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

// The player's own calendar day, for the daily copies.
std::string localDate() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
  return buf;
}

StoreProblem problemOf(int rc, int sysErrno) {
  const int primary = rc & 0xff;
  if (primary == SQLITE_FULL || sysErrno == ENOSPC || sysErrno == EDQUOT || sysErrno == EFBIG)
    return StoreProblem::NoRoom;
  if (primary == SQLITE_READONLY || primary == SQLITE_PERM || sysErrno == EACCES || sysErrno == EROFS ||
      sysErrno == EPERM)
    return StoreProblem::FolderReadOnly;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return StoreProblem::InUse;
  if (primary == SQLITE_CANTOPEN) return StoreProblem::CannotOpen;
  if (isDamageCode(rc)) return StoreProblem::Damaged;
  return StoreProblem::Failed;
}

std::string diagnostic(int rc, int sysErrno, const char* sqliteMessage) {
  std::string text = sqliteMessage && *sqliteMessage ? sqliteMessage : sqlite3_errstr(rc);
  text += " (SQLite code " + std::to_string(rc);
  if (sysErrno != 0) text += std::string(", ") + std::strerror(sysErrno);
  return text + ")";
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

void bindValue(sqlite3_stmt* s, int typeIndex, const StoreValue& value) {
  if (auto* i = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(s, typeIndex, kTypeInt);
    sqlite3_bind_int(s, typeIndex + 1, *i);
  } else if (auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(s, typeIndex, kTypeFloat);
    sqlite3_bind_double(s, typeIndex + 1, double(*f));
  } else {
    const auto& text = std::get<std::string>(value);
    sqlite3_bind_int(s, typeIndex, kTypeText);
    sqlite3_bind_text(s, typeIndex + 1, text.data(), int(text.size()), SQLITE_STATIC);
  }
}

}  // namespace

struct SqliteStoreBackend::Opened {
  sqlite3* db = nullptr;
  State state = State::Unavailable;
  StoreProblem problem = StoreProblem::None;  // for Unavailable
  std::string why;                            // for the log
  bool readOnly = false;
  bool blank = false;  // a new or empty file, not yet given its table
  Values values;

  Opened() = default;
  Opened(Opened&& o) noexcept
      : db(std::exchange(o.db, nullptr)),
        state(o.state),
        problem(o.problem),
        why(std::move(o.why)),
        readOnly(o.readOnly),
        blank(o.blank),
        values(std::move(o.values)) {}
  Opened& operator=(Opened&& o) noexcept {
    if (this != &o) {
      if (db) sqlite3_close_v2(db);
      db = std::exchange(o.db, nullptr);
      state = o.state;
      problem = o.problem;
      why = std::move(o.why);
      readOnly = o.readOnly;
      blank = o.blank;
      values = std::move(o.values);
    }
    return *this;
  }
  ~Opened() {
    if (db) sqlite3_close_v2(db);
  }
};

fs::path SqliteStoreBackend::backupFileOf(const fs::path& file) { return withSuffix(file, ".bak"); }
fs::path SqliteStoreBackend::lockFileOf(const fs::path& file) { return withSuffix(file, ".lock"); }

namespace {
fs::path backupFolderOf(const fs::path& file) { return folderOf(file) / "backups"; }
fs::path startCopyOf(const fs::path& file, int n) {
  return backupFolderOf(file) / (file.stem().string() + "-start-" + std::to_string(n) + file.extension().string());
}
std::string dayCopyPrefix(const fs::path& file) { return file.stem().string() + "-day-"; }

// The daily copies that exist, newest first.
std::vector<fs::path> dayCopiesOf(const fs::path& file) {
  std::vector<fs::path> days;
  std::error_code ec;
  const std::string prefix = dayCopyPrefix(file);
  for (auto it = fs::directory_iterator(backupFolderOf(file), ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() == prefix.size() + 10 + file.extension().string().size() && name.rfind(prefix, 0) == 0 &&
        it->path().extension() == file.extension())
      days.push_back(it->path());
  }
  std::sort(days.rbegin(), days.rend());
  return days;
}
}  // namespace

std::vector<fs::path> SqliteStoreBackend::goodCopiesOf(const fs::path& file) {
  std::vector<fs::path> copies;
  std::error_code ec;
  if (fs::exists(backupFileOf(file), ec)) copies.push_back(backupFileOf(file));
  for (int n = 2; n <= kStartCopies; ++n)
    if (fs::exists(startCopyOf(file, n), ec)) copies.push_back(startCopyOf(file, n));
  for (auto& d : dayCopiesOf(file)) copies.push_back(std::move(d));
  return copies;
}

SqliteStoreBackend::SqliteStoreBackend(fs::path file, Options options)
    : file_(std::move(file)), options_(options) {
  if (options_.lockFolder && !takeLock()) return;
  openAtStart();
}

SqliteStoreBackend::~SqliteStoreBackend() {
  closeDb();
  if (lockFd_ >= 0) ::close(lockFd_);
}

bool SqliteStoreBackend::takeLock() {
  const fs::path lock = lockFileOf(file_);
  lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A folder that cannot be written may still hold a lock file to share.
  if (lockFd_ < 0) lockFd_ = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
  if (lockFd_ < 0) {
    logLine("cannot make the lock file " + lock.string() + " (" + std::strerror(errno) +
            "); a second copy of the game on this save would not be noticed");
    return true;
  }
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
  const int err = errno;
  if (err != EWOULDBLOCK) {
    logLine("cannot lock " + lock.string() + " (" + std::strerror(err) + ")");
    return true;
  }
  ::close(lockFd_);
  lockFd_ = -1;
  inUse_ = true;
  notices_.push_back(
      StoreMessage::of(StoreMessage::Kind::AlreadyRunning, StoreProblem::None, folderOf(file_).string()));
  blocked_ = StoreMessage::of(StoreMessage::Kind::SaveRefused, StoreProblem::InUse, file_.string());
  return false;
}

SqliteStoreBackend::Opened SqliteStoreBackend::openFile(const fs::path& path, Access access, bool syncEveryCommit,
                                                        bool mayCreate) {
  Opened o;
  const bool readOnly = access != Access::ReadWrite;
  auto fail = [&](int rc) -> Opened {
    const int sysErrno = o.db ? lastSystemErrno(o.db) : 0;
    o.why = diagnostic(rc, sysErrno, o.db ? sqlite3_errmsg(o.db) : nullptr);
    o.state = isDamageCode(rc) ? State::Damaged : State::Unavailable;
    o.problem = problemOf(rc, sysErrno);
    return std::move(o);
  };
  auto damaged = [&](std::string why) -> Opened {
    o.state = State::Damaged;
    o.why = std::move(why);
    return std::move(o);
  };

  if (access == Access::ReadWrite) matchCompanionModes(path);
  int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOMUTEX;
  std::string name = path.string();
  if (access == Access::Immutable) {
    flags |= SQLITE_OPEN_URI;
    name = immutableUri(path);
  }
  int rc = sqlite3_open_v2(name.c_str(), &o.db, flags, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  // Closing would copy the log into the file: a file that turns out
  // damaged must be set aside as it was, with its log. adopt() allows it
  // again for the file the store goes on with.
  sqlite3_db_config(o.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_extended_result_codes(o.db, 1);
  sqlite3_busy_timeout(o.db, 2000);
  o.readOnly = readOnly || sqlite3_db_readonly(o.db, "main") == 1;
  if (!readOnly && o.readOnly) {
    o.state = State::Unavailable;
    o.problem = StoreProblem::FileReadOnly;
    o.why = "opened read-only";
    return o;
  }
  // Switching to WAL writes the file's header: only once the file is known
  // to be ours (or new), so that a foreign file is set aside unchanged.
  auto useWal = [&]() {
    if (o.readOnly) return SQLITE_OK;
    int r;
    {
      // The switch is committed when the statement ends, with the
      // synchronous setting of that moment.
      Stmt wal(o.db, "PRAGMA journal_mode=WAL");
      r = wal.step();
    }
    if (r != SQLITE_ROW) return r;
    return sqlite3_exec(o.db, syncEveryCommit ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", nullptr,
                        nullptr, nullptr);
  };
  auto inTransaction = [&](const std::string& sql, const std::function<int()>& more = {}) {
    int r = sqlite3_exec(o.db, ("BEGIN IMMEDIATE;" + sql).c_str(), nullptr, nullptr, nullptr);
    if (r == SQLITE_OK && more) r = more();
    if (r == SQLITE_OK) r = sqlite3_exec(o.db, "COMMIT", nullptr, nullptr, nullptr);
    if (r != SQLITE_OK) {
      const int sysErrno = lastSystemErrno(o.db);
      o.why = diagnostic(r, sysErrno, sqlite3_errmsg(o.db));
      o.problem = problemOf(r, sysErrno);
      o.state = State::Unavailable;
      if (!sqlite3_get_autocommit(o.db)) sqlite3_exec(o.db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return r;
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
    o.state = State::Ok;
    o.blank = true;
    if (o.readOnly || !mayCreate) return o;
    // Turning a new file to WAL goes through a rollback journal. Should its
    // removal not last through a power cut, SQLite would later play it back
    // and cut the file to nothing: EXTRA makes the removal durable.
    if ((rc = sqlite3_exec(o.db, "PRAGMA synchronous=EXTRA", nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc);
    if ((rc = useWal()) != SQLITE_OK) return fail(rc);
    const std::string create = std::string(kCreateTable) + ";PRAGMA application_id=" +
                               std::to_string(kApplicationId) + ";PRAGMA user_version=" +
                               std::to_string(kSchemaVersion);
    if (inTransaction(create) != SQLITE_OK) return o;
    o.blank = false;
    // A new file is in the log only; put it in place and make its name
    // durable, so a power cut soon after cannot take the whole file away.
    sqlite3_wal_checkpoint_v2(o.db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    syncPath(folderOf(path), true);
    return o;
  }
  if (appId != kApplicationId) return damaged("it is not a save file of this game");
  if (version != 1 && version != kSchemaVersion)
    return damaged("its layout version " + std::to_string(version) + " is unknown");
  {
    Stmt schema(o.db, "SELECT count(*), max(sql) FROM sqlite_schema");
    rc = schema.step();
    if (rc != SQLITE_ROW) return fail(rc);
    const unsigned char* sql = sqlite3_column_text(schema.get(), 1);
    if (sqlite3_column_int64(schema.get(), 0) != 1 || !sql ||
        std::string(reinterpret_cast<const char*>(sql)) != (version == 1 ? kCreateTableV1 : kCreateTable))
      return damaged("its table has an unknown layout");
  }
  {
    const std::string text = integrity(rc);
    if (rc != SQLITE_ROW) return fail(rc);
    if (text != "ok") return damaged("it failed its integrity check (" + text + ")");
  }

  if ((rc = useWal()) != SQLITE_OK) return fail(rc);

  {
    Stmt rows(o.db, version == 1 ? "SELECT key, type, value, 0 FROM kv" : "SELECT key, type, value, sum FROM kv");
    if (rows.prepareResult() != SQLITE_OK) return fail(rows.prepareResult());
    while ((rc = rows.step()) == SQLITE_ROW) {
      sqlite3_stmt* s = rows.get();
      if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return damaged("a key is not text");
      std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), size_t(sqlite3_column_bytes(s, 0)));
      const int column = sqlite3_column_type(s, 2);
      StoreValue value;
      switch (sqlite3_column_int(s, 1)) {
        case kTypeInt: {
          const std::int64_t v = sqlite3_column_int64(s, 2);
          if (column != SQLITE_INTEGER || v < std::numeric_limits<std::int32_t>::min() ||
              v > std::numeric_limits<std::int32_t>::max())
            return damaged("the value of \"" + key + "\" is not a whole number");
          value = std::int32_t(v);
          break;
        }
        case kTypeFloat:
          // SQLite keeps a NaN as NULL.
          if (column == SQLITE_NULL) {
            value = std::numeric_limits<float>::quiet_NaN();
          } else if (column == SQLITE_FLOAT || column == SQLITE_INTEGER) {
            value = float(sqlite3_column_double(s, 2));
          } else {
            return damaged("the value of \"" + key + "\" is not a number");
          }
          break;
        case kTypeText:
          if (column != SQLITE_TEXT) return damaged("the value of \"" + key + "\" is not text");
          value =
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)), size_t(sqlite3_column_bytes(s, 2)));
          break;
        default:
          return damaged("the value of \"" + key + "\" has an unknown type");
      }
      if (version != 1 && (sqlite3_column_type(s, 3) != SQLITE_INTEGER ||
                           sqlite3_column_int64(s, 3) != std::int64_t(rowSum(key, value))))
        return damaged("the checksum of \"" + key + "\" does not match its value");
      o.values.emplace(std::move(key), std::move(value));
    }
    if (rc != SQLITE_DONE) return fail(rc);
  }

  if (version == 1 && !o.readOnly) {
    rc = inTransaction("ALTER TABLE kv ADD COLUMN sum INTEGER NOT NULL DEFAULT 0", [&]() {
      Stmt update(o.db, "UPDATE kv SET sum = ?2 WHERE key = ?1");
      if (update.prepareResult() != SQLITE_OK) return update.prepareResult();
      for (const auto& [key, value] : o.values) {
        sqlite3_bind_text(update.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_int64(update.get(), 2, rowSum(key, value));
        if (int r = update.step(); r != SQLITE_DONE) return r;
        sqlite3_reset(update.get());
      }
      return sqlite3_exec(o.db, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str(), nullptr, nullptr,
                          nullptr);
    });
    if (rc != SQLITE_OK) return o;
  }
  o.state = State::Ok;
  return o;
}

SqliteStoreBackend::Inspection SqliteStoreBackend::inspect(const fs::path& file) {
  Inspection result;
  Opened o = openFile(file, Access::Immutable, false, false);
  result.ok = o.state == State::Ok;
  result.problem = o.why;
  result.values = std::move(o.values);
  return result;
}

std::optional<std::int32_t> SqliteStoreBackend::peekInt(const fs::path& file, const std::string& key) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return std::nullopt;
  sqlite3* db = nullptr;
  std::optional<std::int32_t> result;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 200);
    Stmt s(db, "SELECT value FROM kv WHERE key = ?1 AND type = 0");
    if (s.prepareResult() == SQLITE_OK) {
      sqlite3_bind_text(s.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
      if (s.step() == SQLITE_ROW && sqlite3_column_type(s.get(), 0) == SQLITE_INTEGER)
        result = sqlite3_column_int(s.get(), 0);
    }
  }
  sqlite3_close_v2(db);
  return result;
}

void SqliteStoreBackend::closeDb() {
  sqlite3_finalize(begin_);
  sqlite3_finalize(upsert_);
  sqlite3_finalize(commit_);
  begin_ = upsert_ = commit_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  readOnly_ = false;
  unsynced_ = false;  // closing checkpoints and syncs
}

void SqliteStoreBackend::adopt(Opened&& opened) {
  closeDb();
  db_ = std::exchange(opened.db, nullptr);
  readOnly_ = opened.readOnly;
  // The file checked out: closing may put its log in place and remove it.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  if (!readOnly_ && !prepareStatements()) readOnly_ = true;
}

bool SqliteStoreBackend::prepareStatements() {
  return sqlite3_prepare_v3(db_, "BEGIN IMMEDIATE", -1, SQLITE_PREPARE_PERSISTENT, &begin_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v3(db_,
                            "INSERT INTO kv(key, type, value, sum) VALUES(?1, ?2, ?3, ?4) "
                            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value, "
                            "sum = excluded.sum",
                            -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v3(db_, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit_, nullptr) == SQLITE_OK;
}

bool SqliteStoreBackend::hasGoodCopy() const {
  for (const auto& copy : goodCopiesOf(file_)) {
    Inspection i = inspect(copy);
    if (i.ok && !i.values.empty()) return true;
  }
  return false;
}

bool SqliteStoreBackend::restoreFromGoodCopy() {
  setAsideStrayLog();
  for (const auto& copy : goodCopiesOf(file_)) {
    Inspection i = inspect(copy);
    if (!i.ok || i.values.empty()) {
      logLine("the copy " + copy.string() + " cannot be used: " + (i.ok ? "it holds no values" : i.problem));
      continue;
    }
    if (!copyFileDurably(copy, file_)) return false;
    Opened r = openFile(file_, Access::ReadWrite, options_.syncEveryCommit, true);
    if (r.state != State::Ok || r.readOnly) {
      logLine("the restored " + file_.string() + " cannot be used: " + r.why);
      return false;
    }
    logLine("restored " + file_.string() + " from " + copy.string());
    loaded_ = std::move(r.values);
    adopt(std::move(r));
    return true;
  }
  return false;
}

// A log left without its file (the game stopped between setting a damaged
// file and its log aside) must never be replayed into a restored copy.
void SqliteStoreBackend::setAsideStrayLog() const {
  std::error_code ec;
  if (fs::exists(file_, ec)) return;
  for (const char* part : {"-wal", "-shm"}) {
    const fs::path stray = withSuffix(file_, part);
    if (!fs::exists(stray, ec)) continue;
    const fs::path to = withSuffix(file_, ".damaged-" + utcStamp() + "-stray" + part);
    fs::rename(stray, to, ec);
    if (ec) logLine("cannot move " + stray.string() + " aside: " + ec.message());
  }
}

std::string SqliteStoreBackend::setAside(std::error_code& ec) const {
  fs::path aside = withSuffix(file_, ".damaged-" + utcStamp());
  for (int n = 2; fs::exists(aside, ec) || fs::exists(withSuffix(aside, "-wal"), ec); ++n)
    aside = withSuffix(file_, ".damaged-" + utcStamp() + "-" + std::to_string(n));
  fs::rename(file_, aside, ec);
  if (ec) return {};
  // The log and index belong to the damaged file; beside a new file SQLite
  // would replay them into it.
  for (const char* part : {"-wal", "-shm"}) {
    if (fs::exists(withSuffix(file_, part), ec)) fs::rename(withSuffix(file_, part), withSuffix(aside, part), ec);
    if (ec) return {};
  }
  syncPath(folderOf(file_), true);
  return aside.filename().string();
}

void SqliteStoreBackend::openAtStart() {
  std::error_code ec;
  const bool fileExists = fs::exists(file_, ec);
  hadNoFile_ = !fileExists;

  if (!fileExists && !goodCopiesOf(file_).empty()) {
    // The file is gone but a good copy is not (for example the game stopped
    // between setting a damaged file aside and restoring the copy).
    const bool restored = restoreFromGoodCopy();
    notices_.push_back(
        StoreMessage::of(StoreMessage::Kind::Missing, StoreProblem::None, file_.string()).restoring(restored));
    if (restored) {
      hadNoFile_ = false;
      return;
    }
  }

  // Nothing is written to the file before it is known not to be damage.
  Opened o = openFile(file_, Access::ReadWrite, options_.syncEveryCommit, false);
  bool empty = false;
  if (o.state == State::Ok && o.values.empty() && fileExists && hasGoodCopy()) {
    // A file cut to nothing (a full disk, a copy that failed) is no new game.
    o = {};
    o.state = State::Damaged;
    o.why = "it holds no values, but a good copy of it does";
    empty = true;
  } else if (o.state == State::Ok && o.blank && !o.readOnly) {
    o = {};
    o = openFile(file_, Access::ReadWrite, options_.syncEveryCommit, true);
  }
  if (o.state == State::Ok) {
    loaded_ = std::move(o.values);
    adopt(std::move(o));
    refreshBackup();
    return;
  }

  if (o.state == State::Unavailable) {
    const StoreProblem problem = o.problem;
    logLine("cannot open " + file_.string() + " for saving: " + o.why);
    o = {};
    // Read what can be read, so the player keeps playing their own game.
    Opened ro = openFile(file_, Access::ReadOnly, false, false);
    if (ro.state != State::Ok && fileExists) ro = openFile(file_, Access::Immutable, false, false);
    if (ro.state == State::Ok || !fileExists) {
      loaded_ = std::move(ro.values);
      mayReopen_ = true;
      notices_.push_back(StoreMessage::of(StoreMessage::Kind::CannotSaveNow, problem, file_.string()));
    } else {
      logLine("cannot read " + file_.string() + " either: " + ro.why);
      blocked_ = StoreMessage::of(StoreMessage::Kind::SaveRefused, problem, file_.string());
      notices_.push_back(StoreMessage::of(StoreMessage::Kind::Unreadable, problem, file_.string()));
    }
    return;
  }

  // Damaged: set it aside under a new name, then go on from the last good copy.
  logLine("the save file " + file_.string() + " is damaged: " + o.why);
  o = {};
  const std::string aside = setAside(ec);
  if (ec) {
    logLine("cannot set " + file_.string() + " aside: " + ec.message());
    blocked_ = StoreMessage::of(StoreMessage::Kind::SaveRefused, StoreProblem::Damaged, file_.string());
    for (const auto& copy : goodCopiesOf(file_)) {
      Inspection i = inspect(copy);
      if (i.ok && !i.values.empty()) {
        loaded_ = std::move(i.values);
        break;
      }
    }
    notices_.push_back(StoreMessage::of(StoreMessage::Kind::NotSetAside, StoreProblem::None, file_.string())
                           .restoring(!loaded_.empty()));
    return;
  }
  logLine("set the damaged save file aside as " + aside);

  StoreMessage told = StoreMessage::of(StoreMessage::Kind::SetAside, StoreProblem::None, file_.string());
  told.aside = aside;
  told.wasEmpty = empty;
  if (restoreFromGoodCopy()) {
    told.restored = true;
    notices_.push_back(told);
    return;
  }
  Opened fresh = openFile(file_, Access::ReadWrite, options_.syncEveryCommit, true);
  if (fresh.state == State::Ok && !fresh.readOnly) {
    adopt(std::move(fresh));
  } else {
    mayReopen_ = true;
    hadNoFile_ = !fs::exists(file_, ec);
  }
  notices_.push_back(told);
}

void SqliteStoreBackend::refreshBackup() {
  // An empty store is not worth keeping and must not replace a good copy.
  if (!writable() || loaded_.empty()) return;
  const fs::path backup = backupFileOf(file_);
  const fs::path tmp = withSuffix(backup, ".new");
  std::error_code ec;
  fs::remove(tmp, ec);
  // A journal left by a copy that was cut short would be played into the new one.
  fs::remove(withSuffix(tmp, "-journal"), ec);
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
  auto failed = [&](StoreProblem problem, const std::string& why) {
    logLine("cannot make the copy " + backup.string() + ": " + why);
    fs::remove(tmp, ec);
    notices_.push_back(StoreMessage::of(StoreMessage::Kind::BackupFailed, problem, backup.string()));
  };
  if (rc != SQLITE_DONE) return failed(problemOf(rc, sysErrno), diagnostic(rc, sysErrno, msg.c_str()));
  if (fs::exists(backup, ec) && readFile(backup) == readFile(tmp)) {
    // Nothing changed since the last start: the older copies stay as they are.
    fs::remove(tmp, ec);
  } else {
    // The copy must hold exactly what was read, or it is no good copy.
    Inspection check = inspect(tmp);
    if (!check.ok || !sameValues(check.values, loaded_))
      return failed(StoreProblem::Failed, "the copy does not read back as the file (" + check.problem + ")");
    if (!syncPath(tmp, false)) return failed(problemOf(SQLITE_IOERR, errno), std::strerror(errno));
    // The older copies move down one place; the oldest goes.
    fs::create_directories(backupFolderOf(file_), ec);
    auto moveDown = [&](const fs::path& from, const fs::path& to) {
      if (!fs::exists(from, ec)) return;
      fs::rename(from, to, ec);
      if (ec) logLine("cannot keep the older copy " + from.string() + " as " + to.string() + ": " + ec.message());
    };
    if (!ec) {
      for (int n = kStartCopies; n > 2; --n) moveDown(startCopyOf(file_, n - 1), startCopyOf(file_, n));
      moveDown(backup, startCopyOf(file_, 2));
      syncPath(backupFolderOf(file_), true);
    } else {
      logLine("cannot make the folder " + backupFolderOf(file_).string() + ": " + ec.message());
    }
    fs::rename(tmp, backup, ec);
    if (ec) return failed(problemOf(SQLITE_IOERR, ec.value()), ec.message());
    syncPath(folderOf(file_), true);
  }
  keepDailyCopy(backup);
}

void SqliteStoreBackend::keepDailyCopy(const fs::path& backup) const {
  std::error_code ec;
  const fs::path folder = backupFolderOf(file_);
  const fs::path today = folder / (dayCopyPrefix(file_) + localDate() + file_.extension().string());
  if (fs::exists(today, ec)) return;
  fs::create_directories(folder, ec);
  if (ec || !copyFileDurably(backup, today)) {
    logLine("cannot keep today's copy " + today.string() + (ec ? ": " + ec.message() : std::string()));
    return;
  }
  auto days = dayCopiesOf(file_);
  for (size_t i = kDayCopies; i < days.size(); ++i) fs::remove(days[i], ec);
}

std::optional<StoreMessage> SqliteStoreBackend::reopenForWriting() {
  std::error_code ec;
  if (!mayReopen_) return StoreMessage::of(StoreMessage::Kind::SaveFailed, StoreProblem::CannotOpen, file_.string());
  if (hadNoFile_ && fs::exists(file_, ec)) {
    // A file appeared that this session never read: saving only the changes
    // into it would mix two games.
    blocked_ = StoreMessage::of(StoreMessage::Kind::SaveRefused, StoreProblem::FileAppeared, file_.string());
    return blocked_;
  }
  closeDb();
  Opened o = openFile(file_, Access::ReadWrite, options_.syncEveryCommit, true);
  if (o.state != State::Ok || o.readOnly) {
    logLine("cannot reopen " + file_.string() + " for saving: " + o.why);
    const StoreProblem problem = o.state == State::Damaged       ? StoreProblem::Damaged
                                 : o.problem == StoreProblem::None ? StoreProblem::CannotOpen
                                                                   : o.problem;
    return StoreMessage::of(StoreMessage::Kind::SaveFailed, problem, file_.string());
  }
  adopt(std::move(o));
  if (!writable()) return StoreMessage::of(StoreMessage::Kind::SaveFailed, StoreProblem::FileReadOnly, file_.string());
  hadNoFile_ = false;
  return std::nullopt;
}

SqliteStoreBackend::Values SqliteStoreBackend::loadAll() { return std::move(loaded_); }

StoreMessage SqliteStoreBackend::writeError(int rc) const {
  const int sysErrno = lastSystemErrno(db_);
  logLine("cannot save to " + file_.string() + ": " + diagnostic(rc, sysErrno, sqlite3_errmsg(db_)));
  return StoreMessage::of(StoreMessage::Kind::SaveFailed, problemOf(rc, sysErrno), file_.string());
}

std::optional<StoreMessage> SqliteStoreBackend::write(const std::vector<std::pair<std::string, StoreValue>>& changes) {
  if (blocked_) return blocked_;
  if (!writable()) {
    if (auto error = reopenForWriting()) return error;
  }
  auto failWith = [&](int rc) {
    StoreMessage error = writeError(rc);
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
    bindValue(upsert_, 2, value);
    sqlite3_bind_int64(upsert_, 4, rowSum(key, value));
    rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    if (rc != SQLITE_DONE) return failWith(rc);
  }
  rc = sqlite3_step(commit_);
  sqlite3_reset(commit_);
  if (rc != SQLITE_DONE) return failWith(rc);
  sqlite3_clear_bindings(upsert_);
  ++stats_.transactions;
  stats_.rowsWritten += std::int64_t(changes.size());
  if (!options_.syncEveryCommit) {
    const auto now = options_.now();
    if (!unsynced_) {
      unsynced_ = true;
      oldestUnsynced_ = now;
    }
    if (now - oldestUnsynced_ >= options_.syncInterval) syncNow();
  }
  return std::nullopt;
}

void SqliteStoreBackend::maintain() {
  if (unsynced_ && options_.now() - oldestUnsynced_ >= options_.syncInterval) syncNow();
}

void SqliteStoreBackend::syncNow() {
  // Syncs the log, copies it into the file and syncs that: what was saved so
  // far now survives a power cut too.
  const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    unsynced_ = false;
    ++stats_.syncs;
    return;
  }
  // Tried again after another interval, not at every frame.
  logLine("cannot sync " + file_.string() + ": " + diagnostic(rc, lastSystemErrno(db_), sqlite3_errmsg(db_)));
  oldestUnsynced_ = options_.now();
}

}  // namespace ll
