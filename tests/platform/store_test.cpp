// The save store: values, what a save writes, and what happens when the file
// or the disk lets the game down.

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <set>

#include "platform/store/GameStore.h"
#include "platform/store/MemoryStoreBackend.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/SqliteStoreBackend.h"
#include "tests/platform/StoreTestSupport.h"

namespace fs = std::filesystem;

namespace ll {
namespace {

using test::filesStartingWith;
using test::readBytes;
using test::runSql;
using test::TempDir;
using test::writeBytes;

// Takes the backend's default options. Where a test drops the returned pointer at once, as in a
// bare openSqlite(file), the store opens and closes again within that line: one short run of the
// game, with whatever opening does to the files.
std::unique_ptr<SettingsStore> openSqlite(const fs::path& file) {
  return std::make_unique<SettingsStore>(std::make_unique<SqliteStoreBackend>(file));
}

// A plain search for a part of the text, so a test depends on a few words of a notice and not on
// its full wording. An empty list gives false.
bool hasNoticeContaining(const std::vector<std::string>& notices, const std::string& part) {
  for (const auto& n : notices)
    if (n.find(part) != std::string::npos) return true;
  return false;
}


// Opens the same saved state again and again, as restarts of the game would.
class Storage {
 public:
  // The fixture holds its storage through this base, so the destructor must be virtual for the
  // memory disk or the temporary folder to be released.
  virtual ~Storage() = default;
  // Gives a new store over the state the earlier ones saved. What an earlier store was told but
  // did not save must not show up in the next one.
  virtual std::unique_ptr<SettingsStore> open() = 0;
};

class MemoryStorage final : public Storage {
 public:
  std::unique_ptr<SettingsStore> open() override {
    // Each store gets its own backend, but all of them share the one disk: that is what makes a
    // second open() act as a restart and not as a new game.
    return std::make_unique<SettingsStore>(std::make_unique<MemoryStoreBackend>(disk_));
  }

 private:
  std::shared_ptr<MemoryDisk> disk_ = std::make_shared<MemoryDisk>();
};

class SqliteStorage final : public Storage {
 public:
  std::unique_ptr<SettingsStore> open() override { return openSqlite(dir_ / "save.db"); }

 private:
  // Lives as long as the storage, so each open() finds the same save.db. The folder must outlast
  // the stores opened in it.
  TempDir dir_;
};

class EveryBackend : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // Any parameter other than "memory" gets SQLite, so a third backend needs its own branch here
    // as well as its name in the list of values.
    if (GetParam() == "memory") storage_ = std::make_unique<MemoryStorage>();
    else storage_ = std::make_unique<SqliteStorage>();
  }
  std::unique_ptr<SettingsStore> open() { return storage_->open(); }
  // gtest makes a new fixture for each test, so no test sees what another one saved.
  std::unique_ptr<Storage> storage_;
};

TEST_P(EveryBackend, AbsentKeysReadAsTheCallersDefault) {
  auto store = open();
  EXPECT_EQ(store->getInt("talk"), 0);
  EXPECT_EQ(store->getInt("talk", 5), 5);
  EXPECT_EQ(store->getFloat("talkspeed", 0.03f), 0.03f);
  EXPECT_EQ(store->getString("lastTime", "none"), "none");
  EXPECT_EQ(store->getString("lastTime"), "");
  // Reading an absent key hands back the default without storing it. If it did store it, the next
  // save would write keys that the game never set.
  EXPECT_FALSE(store->hasUnsavedChanges());
}

// Types are not converted: the integer 3 read as a float gives the caller's 1.5, not 3.0. The
// values are read after a restart, so the type itself has to survive the save as well.
TEST_P(EveryBackend, ReadingWithAnotherTypeGivesTheDefault) {
  {
    auto store = open();
    store->setInt("lovelv", 3);
    store->setFloat("talkspeed", 0.05f);
    store->setString("code", "00ff00ff00ff00ff");
    ASSERT_TRUE(store->save());
  }
  auto store = open();
  EXPECT_EQ(store->getFloat("lovelv", 1.5f), 1.5f);
  EXPECT_EQ(store->getString("lovelv", "x"), "x");
  EXPECT_EQ(store->getInt("talkspeed", -1), -1);
  EXPECT_EQ(store->getString("talkspeed", "y"), "y");
  EXPECT_EQ(store->getInt("code", 7), 7);
  EXPECT_EQ(store->getFloat("code", 2.5f), 2.5f);
  EXPECT_EQ(store->getInt("lovelv"), 3);  // the stored value itself is untouched
}

TEST_P(EveryBackend, SavedValuesComeBackAfterARestart) {
  // The length is given because a string built from the literal alone would end at the zero byte
  // and hold just "a", and the test would then prove nothing about embedded zeros.
  const std::string nul("a\0b", 3);
  {
    auto store = open();
    store->setInt("max", std::numeric_limits<std::int32_t>::max());
    store->setInt("min", std::numeric_limits<std::int32_t>::min());
    store->setInt("seedbox", -10);
    store->setFloat("talkspeed", 0.03f);
    store->setFloat("tiny", std::numeric_limits<float>::denorm_min());
    store->setFloat("inf", std::numeric_limits<float>::infinity());
    // SQLite turns a NaN bound as a double into NULL, so a backend that passes it straight on
    // would lose this value.
    store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->setString("empty", "");
    store->setString("nick", "Мила");
    store->setString("nul", nul);
    // Comes back unchanged if values are bound to the statement. Pasted into the SQL text, the
    // quote would end the string early and the rest would run as SQL.
    store->setString("sql", "x'); DROP TABLE kv; --");
    store->setString("key with 'quote' and ?", "ok");
    // The second set replaces both the value and its type. After the restart the key must read as
    // text and no longer as an integer.
    store->setInt("retyped", 1);
    store->setString("retyped", "now text");
    ASSERT_TRUE(store->save()) << store->lastError();
  }
  auto store = open();
  EXPECT_EQ(store->getInt("max"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store->getInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store->getInt("seedbox"), -10);
  EXPECT_EQ(store->getFloat("talkspeed"), 0.03f);
  EXPECT_EQ(store->getFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store->getFloat("inf"), std::numeric_limits<float>::infinity());
  // NaN is not equal to itself, hence isnan. The default of 1 makes a lost value visible, since it
  // would come back as an ordinary number.
  EXPECT_TRUE(std::isnan(store->getFloat("nan", 1.0f)));
  // The default differs from the stored value, so an empty string that was saved is told apart
  // from a key that is absent.
  EXPECT_EQ(store->getString("empty", "default"), "");
  EXPECT_EQ(store->getString("nick"), "Мила");
  EXPECT_EQ(store->getString("nul"), nul);
  EXPECT_EQ(store->getString("sql"), "x'); DROP TABLE kv; --");
  EXPECT_EQ(store->getString("key with 'quote' and ?"), "ok");
  EXPECT_EQ(store->getString("retyped"), "now text");
  EXPECT_EQ(store->getInt("retyped", -1), -1);
  EXPECT_TRUE(store->takeNotices().empty());
}

// One change is to a saved key and one adds a new key. Closing the store at the end of the block
// must save neither: the old 4 comes back and lovepoint is absent.
TEST_P(EveryBackend, SetsWithoutASaveAreLostAtARestart) {
  {
    auto store = open();
    store->setInt("talk", 4);
    ASSERT_TRUE(store->save());
    store->setInt("talk", 3);
    store->setInt("lovepoint", 9);
    EXPECT_EQ(store->getInt("talk"), 3);  // visible at once in the same run
  }
  auto store = open();
  EXPECT_EQ(store->getInt("talk"), 4);
  EXPECT_EQ(store->getInt("lovepoint", -1), -1);
}

// The key is the value of code followed by "c". With no code yet that is plain "c", which holds
// 120. Once code is set, the key becomes "0123456789abcdefc" and reads 0, because the store does
// not move the old value over. Both keys then live side by side, with 600 and 120.
TEST_P(EveryBackend, CurrencyKeyBeforeTheSaveCodeExistsIsTheBareSuffix) {
  auto store = open();
  store->setInt("c", 120);
  EXPECT_EQ(store->getInt(store->getString("code", "") + "c"), 120);
  store->setString("code", "0123456789abcdef");
  EXPECT_EQ(store->getInt(store->getString("code", "") + "c"), 0);
  store->setInt(store->getString("code", "") + "c", 600);
  ASSERT_TRUE(store->save());
  // The first store is still open here, so a backend must let a second one read what the first has
  // committed.
  auto again = open();
  EXPECT_EQ(again->getInt("0123456789abcdefc"), 600);
  EXPECT_EQ(again->getInt("c"), 120);
}

// The parameter also serves as the test's name, so a new value may hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Backends, EveryBackend, ::testing::Values("memory", "sqlite"),
                         [](const auto& info) { return info.param; });

// Records what each save hands to the backend, and can be told to fail.
class RecordingBackend final : public StoreBackend {
 public:
  // Shared by the test and the backend: the store owns the backend, so the test keeps its own hold
  // on the log to read the writes and to switch failures on and off.
  struct Log {
    std::vector<std::vector<std::string>> writes;
    // While this is set, each write reports it as its failure. Empty means that the write
    // succeeded.
    std::optional<StoreMessage> failWith;
  };
  explicit RecordingBackend(std::shared_ptr<Log> log) : log_(std::move(log)) {}
  // The store starts with one loaded value, so a test can set a key to what the backend already
  // holds.
  std::map<std::string, StoreValue, std::less<>> loadAll() override { return {{"old", std::int32_t(1)}}; }
  std::optional<StoreMessage> write(const std::vector<std::pair<std::string, StoreValue>>& changes) override {
    std::vector<std::string> keys;
    for (const auto& c : changes) keys.push_back(c.first);
    // Noted before the result is returned, so a failed write is in the log too.
    log_->writes.push_back(keys);
    return log_->failWith;
  }

 private:
  std::shared_ptr<Log> log_;
};

TEST(SettingsStoreSave, HandsOnlyTheKeysChangedSinceTheLastSave) {
  auto log = std::make_shared<RecordingBackend::Log>();
  SettingsStore store(std::make_unique<RecordingBackend>(log));
  EXPECT_TRUE(store.save());
  EXPECT_TRUE(log->writes.empty()) << "a save with nothing changed must not reach the backend";

  store.setInt("b", 2);
  store.setString("a", "x");
  store.setInt("b", 3);
  // A key counts as changed when its value differs, not whenever it is set. This one was loaded as
  // 1, so it must be missing from the write below.
  store.setInt("old", 1);  // the value it already has
  EXPECT_TRUE(store.save());
  ASSERT_EQ(log->writes.size(), 1u);
  // The key "b" was set first and twice, yet the write holds each key once and in key order.
  EXPECT_EQ(log->writes[0], (std::vector<std::string>{"a", "b"}));

  // The comparison is with the current value, including one set earlier in this run: "x" was saved
  // a moment ago, so nothing is left to save.
  store.setString("a", "x");
  EXPECT_FALSE(store.hasUnsavedChanges());
  EXPECT_TRUE(store.save());
  store.setFloat("c", 1.0f);
  EXPECT_TRUE(store.save());
  ASSERT_EQ(log->writes.size(), 2u);
  EXPECT_EQ(log->writes[1], (std::vector<std::string>{"c"}));
}

TEST(SettingsStoreSave, AFailedSaveKeepsItsChangesForTheNextOne) {
  auto log = std::make_shared<RecordingBackend::Log>();
  SettingsStore store(std::make_unique<RecordingBackend>(log));
  store.setInt("a", 1);
  // The backend reports what went wrong as a kind, a cause and a path. The sentence for the player
  // is made from them later, which is why the same failure can be worded in two languages below.
  log->failWith = StoreMessage::of(StoreMessage::Kind::SaveFailed, StoreProblem::NoRoom, "/saves/save.db");
  EXPECT_FALSE(store.save());
  EXPECT_EQ(store.lastError(),
            "Could not save the game: there is no room left on the disk for the save file /saves/save.db. The game "
            "keeps your progress and saves it as soon as it can.");
  EXPECT_TRUE(store.hasUnsavedChanges());
  EXPECT_EQ(store.getInt("a"), 1);

  // The words follow the language the player has chosen by now.
  store.setInt("langfordata", 1);
  EXPECT_FALSE(store.save());
  EXPECT_EQ(store.lastError(),
            "Не удалось сохранить игру: на диске не осталось места для файла сохранения /saves/save.db. Прогресс не "
            "потерян: игра сохранит его, как только сможет.");

  store.setInt("b", 2);
  log->failWith.reset();
  EXPECT_TRUE(store.save());
  EXPECT_EQ(store.lastError(), "");
  // The two failed attempts are in the log as well, hence back() for the latest. It holds "a" from
  // before the first failure, the language from before the second, and "b": a failed save must
  // leave every pending key pending.
  EXPECT_EQ(log->writes.back(), (std::vector<std::string>{"a", "b", "langfordata"}));
  EXPECT_FALSE(store.hasUnsavedChanges());
}

// A file that does not exist has size and time zero, so two looks at a missing file compare equal.
// Nanoseconds are compared too, as a rewrite of the same size within one second would otherwise go
// unseen.
struct FileState {
  bool exists = false;
  off_t size = 0;
  timespec mtime{};
  bool operator==(const FileState& o) const {
    return exists == o.exists && size == o.size && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec;
  }
};

// Any failure of stat counts as a missing file, so a test that needs the file to be there must
// check exists itself.
FileState fileState(const fs::path& p) {
  struct stat st{};
  if (::stat(p.c_str(), &st) != 0) return {};
  return {true, st.st_size, st.st_mtim};
}

TEST(SqliteStore, WritesOnlyTheChangedRowsInOneTransaction) {
  TempDir dir;
  // The store takes ownership. This plain pointer is kept to read the counts and is valid just as
  // long as the store lives.
  auto* backend = new SqliteStoreBackend(dir / "save.db");
  // The braces matter: with round brackets this line would declare a function that takes a
  // parameter named backend.
  SettingsStore store{std::unique_ptr<StoreBackend>(backend)};
  for (int i = 0; i < 100; ++i) store.setInt("key" + std::to_string(i), i);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(backend->stats().transactions, 1);
  EXPECT_EQ(backend->stats().rowsWritten, 100);

  store.setInt("key7", 700);
  store.setInt("key8", 8);  // unchanged
  ASSERT_TRUE(store.save());
  EXPECT_EQ(backend->stats().transactions, 2);
  // 100 rows from the first save and one from the second: key8 already held 8, so it costs no row.
  EXPECT_EQ(backend->stats().rowsWritten, 101);

  // In SQLite's write-ahead mode a commit goes to the -wal file and may leave the main file alone,
  // so both are watched.
  const fs::path db = dir / "save.db", wal = dir / "save.db-wal";
  const FileState dbBefore = fileState(db), walBefore = fileState(wal);
  ASSERT_TRUE(dbBefore.exists);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(store.save());
  EXPECT_EQ(backend->stats().transactions, 2);
  EXPECT_TRUE(fileState(db) == dbBefore) << "a save with nothing changed touched the file";
  EXPECT_TRUE(fileState(wal) == walBefore) << "a save with nothing changed touched the log";
}

// Checks that the values survive in this mode. It does not check the syncing itself.
TEST(SqliteStore, EveryCommitSyncedModeKeepsTheSameValues) {
  TempDir dir;
  {
    SettingsStore store(std::make_unique<SqliteStoreBackend>(dir / "save.db",
                                                             SqliteStoreBackend::Options{.syncEveryCommit = true}));
    store.setInt("a", 1);
    ASSERT_TRUE(store.save());
  }
  EXPECT_EQ(openSqlite(dir / "save.db")->getInt("a"), 1);
}

// ---- Damaged files ----------------------------------------------------------

struct Damage {
  const char* name;
  std::function<void(const fs::path& file)> apply;
  // Without this gtest would print the raw bytes of the struct, function object included, when a
  // case fails.
  friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

class DamagedFile : public ::testing::TestWithParam<Damage> {};

// Three runs of the game. The first saves 6, the second makes the good copy on opening and then
// saves 7, and the third meets the damage. Reading 6 at the end therefore proves that the value
// came from the copy: 7 would mean the damaged file had been believed.
TEST_P(DamagedFile, IsSetAsideAndTheLastGoodCopyComesBack) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  {
    auto store = openSqlite(file);
    // 300 values of 40 bytes are 12000 bytes, more than two pages of 4096, so cutting or
    // overwriting part of the file hits the rows themselves.
    for (int i = 0; i < 300; ++i) store->setString("line" + std::to_string(i), std::string(40, char('a' + i % 26)));
    store->setInt("lovelv", 6);
    ASSERT_TRUE(store->save());
  }
  {
    // Opening a sound file refreshes its good copy; what follows is not in it.
    auto store = openSqlite(file);
    EXPECT_TRUE(fs::exists(SqliteStoreBackend::backupFileOf(file)));
    store->setInt("lovelv", 7);
    ASSERT_TRUE(store->save());
  }
  GetParam().apply(file);
  // Read after the damage and before the store opens, so the file set aside can be compared byte
  // for byte with what the game found.
  const std::string damagedBytes = readBytes(file);

  auto store = openSqlite(file);
  auto notices = store->takeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(hasNoticeContaining(notices, "set aside")) << notices[0];
  EXPECT_TRUE(hasNoticeContaining(notices, "last good copy")) << notices[0];
  EXPECT_EQ(store->getInt("lovelv"), 6);
  // The last row shows that the copy is whole: 299 % 26 is 13, so the line is forty times the
  // letter "n".
  EXPECT_EQ(store->getString("line299"), std::string(40, char('a' + 299 % 26)));

  auto aside = test::damagedFilesIn(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(readBytes(aside[0]) == damagedBytes) << "the damaged file must be kept as it was";
  // The player has to be able to find the file, so the notice must give the name it was set aside
  // under.
  EXPECT_NE(notices[0].find(aside[0].filename().string()), std::string::npos) << notices[0];

  store->setInt("lovelv", 8);
  ASSERT_TRUE(store->save()) << store->lastError();
  // Closed first, so that the next opening is a real restart. It must bring no notice: the
  // restored file is an ordinary save again, not one that is recovered at each start.
  store.reset();
  auto again = openSqlite(file);
  EXPECT_TRUE(again->takeNotices().empty());
  EXPECT_EQ(again->getInt("lovelv"), 8);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFile,
    ::testing::Values(
        Damage{"Garbage", [](const fs::path& f) { writeBytes(f, std::string(5000, '\x5a') + "not a database"); }},
        Damage{"Truncated",
               [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 3); }},
        Damage{"PagesOverwritten",
               [](const fs::path& f) {
                 std::string bytes = readBytes(f);
                 // Starts after the first 4096 bytes, so the header still looks right and the
                 // damage lies further in. Every seventh byte becomes the low byte of i * 31: at
                 // 4096 that is 0, at 4103 it is 217.
                 for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = char(i * 31);
                 writeBytes(f, bytes);
               }},
        Damage{"AnotherProgramsDatabase",
               [](const fs::path& f) {
                 // Removed first, or the SQL would add its table to the save and leave the game's
                 // own table in place.
                 fs::remove(f);
                 runSql(f, "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes VALUES(1, 'x')");
               }},
        Damage{"UnknownLayoutVersion", [](const fs::path& f) { runSql(f, "PRAGMA user_version = 9"); }},
        // Found by fuzzing: a database with no table yet passed as a new
        // file, took the saves and failed its check at the next start.
        Damage{"EmptyDatabaseWithADamagedHeader",
               [](const fs::path& f) {
                 fs::remove(f);
                 // Creating and dropping a table makes SQLite write out a real file, header
                 // included, that holds no tables.
                 runSql(f, "CREATE TABLE t(x); DROP TABLE t");
                 std::string bytes = readBytes(f);
                 // The setting is a big-endian number of four bytes at offset 64, so a 1 in its
                 // last byte makes the whole number 1.
                 bytes[67] = 1;  // incremental vacuum on, in a file without auto-vacuum
                 writeBytes(f, bytes);
               }},
        Damage{"ValueOfTheWrongType",
               [](const fs::path& f) { runSql(f, "UPDATE kv SET value = 'seven' WHERE key = 'lovelv'"); }},
        Damage{"IntegerOutOfRange",
               [](const fs::path& f) { runSql(f, "UPDATE kv SET value = 5000000000 WHERE key = 'lovelv'"); }},
        // What only the checksums see.
        Damage{"ValueChangedBehindTheGamesBack",
               [](const fs::path& f) { runSql(f, "UPDATE kv SET value = 13 WHERE key = 'lovelv'"); }},
        Damage{"OneBitFlippedInAValue",
               [](const fs::path& f) {
                 std::string bytes = readBytes(f);
                 // The record holds the key, then the value 7 in one byte.
                 const size_t at = bytes.find("lovelv");
                 ASSERT_NE(at, std::string::npos);
                 // The key is six bytes long, so the value sits right after it. This check makes
                 // sure that the flip hits the value and not some other use of the same text.
                 ASSERT_EQ(bytes[at + 6], '\x07');
                 // 0x07 ^ 0x08 is 0x0f, so the 7 becomes 15: still a valid integer in a
                 // well-formed record, which the database's own structure gives no reason to
                 // doubt.
                 bytes[at + 6] ^= 0x08;
                 writeBytes(f, bytes);
               }},
        // Cut to nothing, or to its first bytes (a full disk, a copy that failed).
        Damage{"Empty", [](const fs::path& f) { fs::resize_file(f, 0); }},
        Damage{"HeaderOnly", [](const fs::path& f) { fs::resize_file(f, 100); }},
        Damage{"FirstPageOnly", [](const fs::path& f) { fs::resize_file(f, 4096); }},
        Damage{"NoValuesLeft", [](const fs::path& f) { runSql(f, "DELETE FROM kv"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// With no copy to fall back on, the game starts empty, but the unreadable file is still kept aside
// and the new save takes its place in the normal way.
TEST(SqliteStore, DamagedFileWithoutAGoodCopyStartsAfreshAndSaysSo) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  writeBytes(file, "this was never a database, it is a note");
  auto store = openSqlite(file);
  auto notices = store->takeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(hasNoticeContaining(notices, "starts afresh")) << notices[0];
  EXPECT_TRUE(store->all().empty());
  ASSERT_EQ(test::damagedFilesIn(dir.path()).size(), 1u);

  store->setInt("first", 1);
  ASSERT_TRUE(store->save()) << store->lastError();
  store.reset();
  EXPECT_EQ(openSqlite(file)->getInt("first"), 1);
}

TEST(SqliteStore, AMissingFileComesBackFromItsGoodCopy) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  {
    auto store = openSqlite(file);
    store->setInt("lovelv", 4);
    ASSERT_TRUE(store->save());
  }
  // The copy is made on opening and not on saving, so without this extra run there would be
  // nothing to come back from.
  openSqlite(file);  // makes the good copy
  fs::remove(file);
  auto store = openSqlite(file);
  EXPECT_EQ(store->getInt("lovelv"), 4);
  // A first start in an empty folder brings no notice. Here a good copy without its save shows
  // that a game was lost, and the player is told.
  EXPECT_TRUE(hasNoticeContaining(store->takeNotices(), "missing"));
}

TEST(SqliteStore, AFileDamagedTwiceInOneSecondKeepsBothCopies) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  writeBytes(file, "first damaged file");
  openSqlite(file);
  fs::remove(file);
  // The copy goes too, so the second opening meets just what the first one met: a damaged file and
  // nothing to restore.
  fs::remove(SqliteStoreBackend::backupFileOf(file));
  writeBytes(file, "second damaged file");
  openSqlite(file);
  // Compared by content, as the order and the names of the files do not matter. If the second file
  // took the first one's name, one of the two texts would be gone.
  std::set<std::string> contents;
  for (const auto& p : test::damagedFilesIn(dir.path())) contents.insert(readBytes(p));
  EXPECT_TRUE(contents.count("first damaged file"));
  EXPECT_TRUE(contents.count("second damaged file"));
}

// ---- A folder that cannot be written ----------------------------------------

// Root passes every permission check; drop that for the length of a test so
// that a read-only folder is read-only for us too.
class WithoutPermissionOverride {
 public:
  WithoutPermissionOverride() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    header_.pid = 0;
    // On failure changed_ stays false and the destructor leaves the capabilities alone. The tests
    // then find out with folderIsReallyReadOnly whether they can go on.
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    // Version 3 of the interface splits the capabilities over two 32-bit words, hence the arrays
    // of two. Capability n is bit n % 32 of word n / 32.
    __user_cap_data_struct data[2] = {saved_[0], saved_[1]};
    // Taken out of the effective set alone. They stay in the permitted set, which is what allows
    // the destructor to raise them again.
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
      data[cap / 32].effective &= ~(1u << (cap % 32));
    changed_ = syscall(SYS_capset, &header_, data) == 0;
  }
  ~WithoutPermissionOverride() {
    // The tests declare this object after their TempDir, so it is destroyed first and the full
    // rights are back by the time the folder is removed.
    if (changed_) syscall(SYS_capset, &header_, saved_);
  }

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool changed_ = false;
};

// Tries to create a file instead of reading the mode bits, since rights held by the process or the
// kind of file system can make those bits meaningless. The probe is removed again if it could be
// made.
bool folderIsReallyReadOnly(const fs::path& dir) {
  const fs::path probe = dir / "probe";
  FILE* f = std::fopen(probe.c_str(), "w");
  if (!f) return true;
  std::fclose(f);
  fs::remove(probe);
  return false;
}

TEST(SqliteStore, ReadOnlyFolderKeepsTheSaveAndResumesWhenWritable) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  {
    auto store = openSqlite(file);
    store->setInt("lovelv", 5);
    store->setString("code", "0123456789abcdef");
    ASSERT_TRUE(store->save());
  }
  // Taken while the folder is still writable, to show later that a refused save left the file's
  // bytes as they were.
  const std::string savedBytes = readBytes(file);
  WithoutPermissionOverride noRoot;
  ::chmod(dir.path().c_str(), 0555);
  if (!folderIsReallyReadOnly(dir.path())) GTEST_SKIP() << "cannot make a folder read-only here";

  auto store = openSqlite(file);
  auto notices = store->takeNotices();
  EXPECT_TRUE(hasNoticeContaining(notices, "cannot be written")) << (notices.empty() ? "" : notices[0]);
  EXPECT_EQ(store->getInt("lovelv"), 5) << "the saved game must still be readable";

  store->setInt("lovelv", 6);
  EXPECT_FALSE(store->save());
  EXPECT_NE(store->lastError().find("cannot be written"), std::string::npos) << store->lastError();
  // The message has to name the folder, as that is what the player must put right.
  EXPECT_NE(store->lastError().find(dir.path().string()), std::string::npos) << store->lastError();
  EXPECT_TRUE(store->hasUnsavedChanges());
  EXPECT_EQ(readBytes(file), savedBytes);

  ::chmod(dir.path().c_str(), 0755);
  // The same store goes on without being reopened. This save carries the new talk and also the
  // lovelv of 6 that was refused before.
  store->setInt("talk", 2);
  ASSERT_TRUE(store->save()) << store->lastError();
  store.reset();
  auto again = openSqlite(file);
  EXPECT_EQ(again->getInt("lovelv"), 6);
  EXPECT_EQ(again->getInt("talk"), 2);
  EXPECT_EQ(again->getString("code"), "0123456789abcdef");
}

// Differs from the case above in that there is nothing to read and no file to write into: the save
// file has to be created later, once the folder allows it.
TEST(SqliteStore, ReadOnlyFolderWithNoSaveYetStartsEmptyAndSavesLater) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  WithoutPermissionOverride noRoot;
  ::chmod(dir.path().c_str(), 0555);
  if (!folderIsReallyReadOnly(dir.path())) GTEST_SKIP() << "cannot make a folder read-only here";

  auto store = openSqlite(file);
  EXPECT_TRUE(hasNoticeContaining(store->takeNotices(), "cannot be saved"));
  store->setInt("first", 1);
  EXPECT_FALSE(store->save());
  EXPECT_FALSE(store->lastError().empty());

  ::chmod(dir.path().c_str(), 0755);
  // Nothing is set again before this save: the value from the refused attempt is still pending and
  // goes out now.
  ASSERT_TRUE(store->save()) << store->lastError();
  store.reset();
  EXPECT_EQ(openSqlite(file)->getInt("first"), 1);
}

// The read-only folder stops the rename, so the damaged file stays under the save's own name.
// Unlike the other read-only cases, saving does not resume once the folder is writable: the file
// there may be the player's one remaining chance at newer progress than the copy holds.
TEST(SqliteStore, DamagedFileThatCannotBeSetAsideIsNeverWritten) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  {
    auto store = openSqlite(file);
    store->setInt("lovelv", 9);
    ASSERT_TRUE(store->save());
  }
  openSqlite(file);  // makes the good copy
  writeBytes(file, "garbage where the save was");
  WithoutPermissionOverride noRoot;
  ::chmod(dir.path().c_str(), 0555);
  if (!folderIsReallyReadOnly(dir.path())) GTEST_SKIP() << "cannot make a folder read-only here";

  auto store = openSqlite(file);
  EXPECT_TRUE(hasNoticeContaining(store->takeNotices(), "could not be set aside"));
  EXPECT_EQ(store->getInt("lovelv"), 9) << "the last good copy is shown";
  store->setInt("lovelv", 10);
  EXPECT_FALSE(store->save());
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_FALSE(store->save()) << "this session must not write over a file it could not read";
  EXPECT_EQ(readBytes(file), "garbage where the save was");
}

// Here the folder stays writable and just the file is closed to writing. Saving must fail without
// replacing the file, then work on the same store once the file's mode is back.
TEST(SqliteStore, ReadOnlyFileIsReadButNotWritten) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  {
    auto store = openSqlite(file);
    store->setInt("lovelv", 2);
    ASSERT_TRUE(store->save());
  }
  WithoutPermissionOverride noRoot;
  ::chmod(file.c_str(), 0444);
  if (::access(file.c_str(), W_OK) == 0 && geteuid() != 0) GTEST_SKIP();
  auto store = openSqlite(file);
  EXPECT_EQ(store->getInt("lovelv"), 2);
  store->setInt("lovelv", 3);
  // Finds out by trying whether writing is refused. The mode "r+" neither creates nor empties the
  // file, so the attempt does not change the save.
  if (FILE* f = std::fopen(file.c_str(), "r+")) {
    std::fclose(f);
    GTEST_SKIP() << "cannot make a file read-only here";
  }
  EXPECT_FALSE(store->save());
  EXPECT_NE(store->lastError().find("Could not save"), std::string::npos);
  ::chmod(file.c_str(), 0644);
  EXPECT_TRUE(store->save()) << store->lastError();
}

// ---- A full disk --------------------------------------------------------------

// The kernel refuses to let files grow past RLIMIT_FSIZE, exactly as a full
// disk refuses new blocks: the write fails with what was there intact.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error code that
    // the store can report.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Just the soft limit is lowered. The hard one keeps its value, so a process without special
    // rights can raise the limit again.
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { lift(); }
  void lift() {
    // The destructor calls this as well, so after an early lift() the second call must do nothing.
    if (lifted_) return;
    lifted_ = true;
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    // Put back after the limit, so no write can run into the low limit while the signal is deadly
    // again.
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
  bool lifted_ = false;
};

TEST(SqliteStore, FileSizeLimitFailsTheSaveAndLosesNothing) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  {
    auto store = openSqlite(file);
    for (int i = 0; i < 50; ++i) store->setInt("k" + std::to_string(i), i);
    ASSERT_TRUE(store->save());
  }
  auto store = openSqlite(file);
  ASSERT_TRUE(store->takeNotices().empty());
  {
    // No file may grow past the present size of the save. The limit counts for each file by
    // itself, so it holds for the log too, and the 20000 bytes below find no room.
    FileSizeLimit limit(fs::file_size(file));
    store->setString("big", std::string(20000, 'x'));
    store->setInt("k3", 333);
    EXPECT_FALSE(store->save());
    EXPECT_NE(store->lastError().find("no room"), std::string::npos) << store->lastError();
    EXPECT_TRUE(store->hasUnsavedChanges());
    // The refused value is still what the running game sees, so play goes on as if the save had
    // worked.
    EXPECT_EQ(store->getInt("k3"), 333);
  }
  // The limit ended with the block above. The same store now writes both pending changes without
  // either being set again.
  ASSERT_TRUE(store->save()) << store->lastError();
  store.reset();
  auto again = openSqlite(file);
  EXPECT_EQ(again->getInt("k3"), 333);
  EXPECT_EQ(again->getInt("k49"), 49);
  EXPECT_EQ(again->getString("big").size(), 20000u);
}

// A truly full disk: a small tmpfs in a mount namespace of a child process.
// Skipped where the machine does not allow mounting.
TEST(SqliteStore, FullDiskFailsTheSaveAndLosesNothing) {
  TempDir dir;
  const fs::path mountPoint = dir / "disk";
  fs::create_directory(mountPoint);
  // The child inherits a copy of the output buffer. Flushed now, it is empty, and no text is
  // printed twice.
  fflush(stdout);
  // The mount lives in a namespace of the child, so it disappears when the child ends, even if a
  // check fails or the child crashes.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Mounts may be shared between namespaces. Making the whole tree private first keeps the small
    // disk from showing up in the parent's. The exit code 77 means "not allowed here" and is kept
    // apart from the 0 and 1 of the checks.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=1m") != 0)
      _exit(77);
    const fs::path file = mountPoint / "save.db";
    {
      auto store = openSqlite(file);
      for (int i = 0; i < 200; ++i) store->setInt("k" + std::to_string(i), i);
      // The child uses EXPECT throughout. A failed ASSERT would return from the test body, and the
      // child would go on to run the rest of the suite as a second copy of the program.
      EXPECT_TRUE(store->save());
    }
    auto store = openSqlite(file);
    EXPECT_TRUE(store->takeNotices().empty());
    {
      // Fill the disk.
      FILE* filler = std::fopen((mountPoint / "filler").c_str(), "w");
      std::string block(4096, 'f');
      // Flushed after each block, so that a full disk shows at once and not when the buffer
      // happens to spill.
      while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
      }
      std::fclose(filler);
    }
    store->setString("big", std::string(100000, 'x'));
    store->setInt("k3", 333);
    EXPECT_FALSE(store->save());
    EXPECT_NE(store->lastError().find("no room left on the disk"), std::string::npos) << store->lastError();
    EXPECT_TRUE(store->hasUnsavedChanges());
    {
      // Starting the game on the full disk still reads everything saved, and says the disk is full.
      auto second = openSqlite(file);
      // The first store still holds an unsaved 333. The second reads the disk and must see the 3
      // that was committed.
      EXPECT_EQ(second->getInt("k3"), 3);
      EXPECT_EQ(second->getInt("k199"), 199);
      EXPECT_TRUE(hasNoticeContaining(second->takeNotices(), "no room"));
    }
    // Frees the room again. The store that failed then saves its pending changes, as after a
    // player has cleared some space.
    fs::remove(mountPoint / "filler");
    EXPECT_TRUE(store->save()) << store->lastError();
    store.reset();
    auto again = openSqlite(file);
    EXPECT_EQ(again->getInt("k3"), 333);
    EXPECT_EQ(again->getString("big").size(), 100000u);
    fflush(stdout);
    // Leaves without running destructors or the rest of gtest, which belong to the parent. Failed
    // checks are recorded in the child's memory, so the exit code has to carry them across, and
    // the output is flushed by hand because _exit does not do it.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // A child killed by a signal has no exit code and fails here.
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "mounting a small disk is not allowed here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's checks failed (see above)";
}

// ---- The game's folder ----------------------------------------------------------

class EnvVar {
 public:
  // A null value removes the variable for the length of the scope, which is not the same as
  // setting it to an empty string.
  EnvVar(const char* name, const char* value) : name_(name) {
    // Copied, because the text that getenv points to may change or go away once the variable is
    // set anew.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~EnvVar() {
    // A variable that was not there before is removed again instead of being left empty.
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  // Not copied: the name must outlive this object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(GameStoreFolder, ComesFromTheFlagThenXdgThenHome) {
  TempDir dir;
  {
    EnvVar xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
    EnvVar home("HOME", (dir / "home").c_str());
    auto f = GameStore::dataFolder();
    EXPECT_TRUE(f.ok()) << f.error;
    // The game adds a folder of its own below XDG_DATA_HOME. A folder given by the flag is used
    // exactly as it stands.
    EXPECT_EQ(f.path, dir / "xdg" / "little-loft");
    EXPECT_TRUE(fs::is_directory(f.path));

    // Both variables are still set here, so this also shows that the flag wins. Neither "flag" nor
    // "deep" exists yet, so missing parents have to be created too.
    auto flagged = GameStore::dataFolder(dir / "flag" / "deep");
    EXPECT_EQ(flagged.path, dir / "flag" / "deep");
    EXPECT_TRUE(fs::is_directory(flagged.path));
  }
  {
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    EnvVar home("HOME", (dir / "home").c_str());
    EXPECT_EQ(GameStore::dataFolder().path, dir / "home" / ".local" / "share" / "little-loft");
  }
  {
    // A relative XDG_DATA_HOME is not valid and is ignored.
    EnvVar xdg("XDG_DATA_HOME", "relative/place");
    EnvVar home("HOME", (dir / "home").c_str());
    EXPECT_EQ(GameStore::dataFolder().path, dir / "home" / ".local" / "share" / "little-loft");
  }
}

TEST(GameStoreFolder, RelativeFlagIsTakenFromTheWorkingFolder) {
  TempDir dir;
  const fs::path old = fs::current_path();
  fs::current_path(dir.path());
  auto f = GameStore::dataFolder(fs::path("saves/./here"));
  // Put back before the checks: the working folder belongs to the whole process, and this one is
  // deleted at the end of the test.
  fs::current_path(old);
  // The result is absolute and has the "." taken out, so it keeps its meaning after the working
  // folder has changed.
  EXPECT_EQ(f.path, dir / "saves" / "here");
  EXPECT_TRUE(fs::is_directory(dir / "saves" / "here"));
}

TEST(GameStoreFolder, AFileInTheWayIsAnErrorAndTheGameRunsWithoutSaving) {
  TempDir dir;
  // An ordinary file, below which no folder can be made. This fails for root as well, so no
  // capabilities need to be dropped.
  writeBytes(dir / "blocker", "x");
  auto f = GameStore::dataFolder(dir / "blocker" / "inside");
  EXPECT_FALSE(f.ok());
  EXPECT_NE(f.error.find("could not be created"), std::string::npos) << f.error;

  auto opened = GameStore::open(dir / "blocker" / "inside");
  // A store is handed out even when there is nowhere to save, so the game can run without checking
  // for a null pointer.
  ASSERT_TRUE(opened.store);
  ASSERT_EQ(opened.notices.size(), 1u);
  EXPECT_NE(opened.notices[0].find("cannot be saved"), std::string::npos);
  opened.store->setInt("a", 1);
  EXPECT_EQ(opened.store->getInt("a"), 1);
  EXPECT_FALSE(opened.store->save()) << "a save that cannot happen must not report success";
}

TEST(GameStoreFolder, OpenKeepsTheSaveInTheFolder) {
  TempDir dir;
  {
    auto opened = GameStore::open(dir.path());
    EXPECT_TRUE(opened.notices.empty());
    // The caller is told the full path of the save, not just the folder it asked for.
    EXPECT_EQ(opened.file, dir / "save.db");
    opened.store->setInt("place", 1);
    ASSERT_TRUE(opened.store->save());
  }
  EXPECT_TRUE(fs::exists(dir / "save.db"));
  // The block above has closed the first store by now. GameStore notices when the game is already
  // running in a folder, so the two must not overlap.
  EXPECT_EQ(GameStore::open(dir.path()).store->getInt("place"), 1);
}

}  // namespace
}  // namespace ll
