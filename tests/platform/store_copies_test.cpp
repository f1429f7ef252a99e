// The save store against what can take a player's progress away: values
// changed on the disk, good copies overwritten, two games on one save, a
// file-size limit, a sync that never came, and notices the player cannot read.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>

#include "platform/headless/HeadlessGame.h"
#include "platform/store/Crc32c.h"
#include "platform/store/GameStore.h"
#include "platform/store/SqliteStoreBackend.h"
#include "tests/platform/StoreTestSupport.h"

namespace fs = std::filesystem;

namespace ll {
namespace {

using test::readBytes;
using test::runSql;
using test::TempDir;
using test::writeBytes;
using ::testing::HasSubstr;

std::unique_ptr<SettingsStore> openSqlite(const fs::path& file, SqliteStoreBackend::Options options = {}) {
  return std::make_unique<SettingsStore>(std::make_unique<SqliteStoreBackend>(file, options));
}

// Starts the game on the file, changes one key and closes, as a player's
// session would.
void playASession(const fs::path& file, const std::string& key, std::int32_t value) {
  auto store = openSqlite(file);
  ASSERT_TRUE(store->takeNotices().empty());
  store->setInt(key, value);
  ASSERT_TRUE(store->save()) << store->lastError();
}

std::optional<std::int32_t> intIn(const fs::path& copy, const std::string& key) {
  auto i = SqliteStoreBackend::inspect(copy);
  if (!i.ok) return std::nullopt;
  auto it = i.values.find(key);
  if (it == i.values.end()) return std::nullopt;
  return std::get<std::int32_t>(it->second);
}

fs::path copyFolder(const fs::path& file) { return file.parent_path() / "backups"; }

TEST(Crc32c, GivesTheStandardResults) {
  // The checksums are part of every save file: they must never change.
  EXPECT_EQ(crc32c(0, ""), 0u);
  EXPECT_EQ(crc32c(0, "123456789"), 0xe3069283u);
  EXPECT_EQ(crc32c(0, std::string(32, '\0')), 0x8a9136aau);
  EXPECT_EQ(crc32c(0, std::string(32, '\xff')), 0x62a8ab43u);
  EXPECT_EQ(crc32c(crc32c(0, "12345"), "6789"), 0xe3069283u) << "a checksum goes on over more bytes";
}

TEST(StoreChecksums, AFlippedBitInACurrencyIsCaughtAndTheLastGoodCopyLoads) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  const std::string currency = "0123456789abcdefc";
  {
    auto store = openSqlite(file);
    store->setString("code", "0123456789abcdef");
    store->setInt(currency, 720);
    ASSERT_TRUE(store->save());
  }
  playASession(file, "talk", 3);  // makes the good copy, with 720

  std::string bytes = readBytes(file);
  const size_t at = bytes.find(currency);
  ASSERT_NE(at, std::string::npos);
  // After the key: the type (0, held in the record's header) and 720 in two bytes.
  ASSERT_EQ(bytes.substr(at + currency.size(), 2), std::string("\x02\xd0", 2));
  bytes[at + currency.size()] ^= 0x04;  // 720 becomes 1744
  writeBytes(file, bytes);

  auto store = openSqlite(file);
  const auto notices = store->takeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_THAT(notices[0], HasSubstr("damaged"));
  EXPECT_THAT(notices[0], HasSubstr("last good copy"));
  EXPECT_EQ(store->getInt(currency), 720);
  EXPECT_EQ(store->getInt("talk"), 0) << "the copy is from before that session";
  ASSERT_EQ(test::damagedFilesIn(dir.path()).size(), 1u);
  EXPECT_TRUE(readBytes(test::damagedFilesIn(dir.path())[0]) == bytes);
}

// Flips one bit in each byte of a save in turn (a different bit each time;
// every byte of the file's header, every third one after it): each flip is
// either harmless (the same values read back) or caught.
TEST(StoreChecksums, NoSingleBitFlipChangesAValueUnseen) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  {
    auto store = openSqlite(file);
    store->setString("code", "0123456789abcdef");
    store->setInt("0123456789abcdefc", 720);
    store->setInt("lovelv", 7);
    store->setInt("seedbox", -10);
    store->setFloat("talkspeed", 0.03f);
    store->setFloat("watposx", 11.0f);
    store->setString("lastTime", "03/07/2024 18:05:09");
    store->setString("nick", "Мила");
    store->setString("diary", std::string(4500, 'd'));  // spills onto an overflow page
    for (int i = 0; i < 12; ++i) store->setInt("shoppalette" + std::to_string(i), i);
    ASSERT_TRUE(store->save());
  }
  const auto original = SqliteStoreBackend::inspect(file);
  ASSERT_TRUE(original.ok);
  const std::string bytes = readBytes(file);
  const fs::path probe = dir / "probe.db";
  int caught = 0, harmless = 0, unseen = 0;
  for (size_t i = 0; i < bytes.size(); i += i < 100 ? 1 : 3) {
    std::string flipped = bytes;
    flipped[i] = char(flipped[i] ^ (1 << (i * 5 % 8)));
    writeBytes(probe, flipped);
    const auto seen = SqliteStoreBackend::inspect(probe);
    if (!seen.ok) {
      ++caught;
    } else if (seen.values == original.values) {
      ++harmless;
    } else {
      ++unseen;
      ADD_FAILURE() << "a flip at byte " << i << " of " << bytes.size() << " changed a value unseen";
    }
  }
  EXPECT_EQ(unseen, 0);
  EXPECT_GT(caught, 1000);
  EXPECT_GT(harmless, 1000) << "a flip where no value is must not count as damage";
  RecordProperty("bytes", int(bytes.size()));
  RecordProperty("caught", caught);
  RecordProperty("harmless", harmless);
}

TEST(StoreChecksums, AFileFromBeforeChecksumsIsReadAndGivenThem) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  runSql(file,
         "PRAGMA application_id = 1280077670; PRAGMA user_version = 1; PRAGMA journal_mode = WAL;"
         "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
         "INSERT INTO kv VALUES('lovelv', 0, 5), ('talkspeed', 1, 0.25), ('nick', 2, 'Мила')");
  {
    auto store = openSqlite(file);
    EXPECT_TRUE(store->takeNotices().empty());
    EXPECT_EQ(store->getInt("lovelv"), 5);
    EXPECT_EQ(store->getFloat("talkspeed"), 0.25f);
    EXPECT_EQ(store->getString("nick"), "Мила");
  }
  EXPECT_TRUE(SqliteStoreBackend::inspect(file).ok);
  // From now on a change behind the game's back is caught.
  runSql(file, "UPDATE kv SET value = 6 WHERE key = 'lovelv'");
  auto store = openSqlite(file);
  EXPECT_EQ(store->takeNotices().size(), 1u);
  EXPECT_EQ(store->getInt("lovelv"), 5);
}

// ---- Good copies ---------------------------------------------------------------

TEST(StoreCopies, AnEmptyFileNeverTakesThePlaceOfTheGoodCopy) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  playASession(file, "lovelv", 6);
  playASession(file, "talk", 2);  // the good copy now holds lovelv 6
  fs::resize_file(file, 0);

  {
    auto store = openSqlite(file);
    const auto notices = store->takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_THAT(notices[0], HasSubstr("was empty"));
    EXPECT_THAT(notices[0], HasSubstr("last good copy"));
    EXPECT_EQ(store->getInt("lovelv"), 6);
  }
  playASession(file, "first", 1);
  playASession(file, "second", 2);
  const fs::path backup = SqliteStoreBackend::backupFileOf(file);
  EXPECT_EQ(intIn(backup, "lovelv"), 6) << "the good copy must still be the good one";
  EXPECT_EQ(intIn(backup, "first"), 1);
  EXPECT_EQ(openSqlite(file)->getInt("second"), 2);
}

TEST(StoreCopies, TheLastThreeStartsAndOneADayAreKept) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  // The copy of each start holds what the session before it left.
  for (int session = 1; session <= 5; ++session) playASession(file, "session", session);
  const fs::path backup = SqliteStoreBackend::backupFileOf(file);
  const fs::path start2 = copyFolder(file) / "save-start-2.db", start3 = copyFolder(file) / "save-start-3.db";
  EXPECT_EQ(intIn(backup, "session"), 4);
  EXPECT_EQ(intIn(start2, "session"), 3);
  EXPECT_EQ(intIn(start3, "session"), 2);
  auto days = test::filesStartingWith(copyFolder(file), "save-day-");
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(intIn(days[0], "session"), 1) << "a day keeps its first copy";

  { openSqlite(file); }  // copies what session 5 left
  EXPECT_EQ(intIn(start2, "session"), 4);
  // A start with nothing new since the last one moves no copy along.
  { openSqlite(file); }
  EXPECT_EQ(intIn(backup, "session"), 5);
  EXPECT_EQ(intIn(start2, "session"), 4);
  EXPECT_EQ(intIn(start3, "session"), 3);

  // Only the seven most recent days of play are kept.
  fs::remove(days[0]);
  for (int d = 1; d <= 9; ++d)
    fs::copy_file(backup, copyFolder(file) / ("save-day-2000-01-0" + std::to_string(d) + ".db"));
  playASession(file, "session", 6);
  days = test::filesStartingWith(copyFolder(file), "save-day-");
  std::sort(days.begin(), days.end());
  ASSERT_EQ(days.size(), 7u);
  EXPECT_EQ(days.front().filename(), "save-day-2000-01-04.db");
  EXPECT_EQ(intIn(days.back(), "session"), 5) << "today's copy";

  EXPECT_EQ(
      SqliteStoreBackend::goodCopiesOf(file),
      (std::vector<fs::path>{backup, start2, start3, days[6], days[5], days[4], days[3], days[2], days[1], days[0]}));
}

TEST(StoreCopies, WhenTheNewestCopyIsDamagedTooAnOlderOneLoads) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  for (int session = 1; session <= 3; ++session) playASession(file, "session", session);
  writeBytes(file, "garbage");
  writeBytes(SqliteStoreBackend::backupFileOf(file), "garbage as well");

  auto store = openSqlite(file);
  const auto notices = store->takeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_THAT(notices[0], HasSubstr("last good copy"));
  EXPECT_EQ(store->getInt("session"), 1) << "the copy of the start before the last";
}

TEST(StoreCopies, ALogLeftWithoutItsFileIsNeverPlayedIntoTheCopy) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  playASession(file, "session", 1);
  fflush(stdout);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The game stops with a save still only in the log.
    auto store = openSqlite(file);
    store->setInt("session", 2);
    _exit(store->save() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
  fs::remove(file);  // as when a damaged file was set aside without its log

  auto store = openSqlite(file);
  EXPECT_THAT(store->takeNotices(), ::testing::ElementsAre(HasSubstr("missing")));
  EXPECT_EQ(store->getInt("session"), 1);
  EXPECT_FALSE(fs::exists(file.string() + "-wal") && fs::file_size(file.string() + "-wal") > 0);
  EXPECT_EQ(test::filesStartingWith(dir.path(), "save.db.damaged-").size(), 2u) << "the log is kept aside";
}

// ---- One game per save ------------------------------------------------------

TEST(StoreLock, ASecondGameOnTheSameSaveOpensNothingAndSaysSo) {
  TempDir dir;
  auto first = GameStore::openIn(dir.path());
  ASSERT_FALSE(first.alreadyRunning);
  first.store->setInt("lovelv", 3);
  first.store->setInt("langfordata", 1);
  ASSERT_TRUE(first.store->save());
  // The shared index that a reader of a running game's save maps is left out.
  auto filesNow = [&] {
    auto state = test::folderState(dir.path());
    state.erase("save.db-shm");
    return state;
  };
  const auto before = filesNow();

  {
    auto second = GameStore::openIn(dir.path());
    EXPECT_TRUE(second.alreadyRunning);
    ASSERT_EQ(second.notices.size(), 1u);
    // In the player's language, read from the save the first game plays on.
    EXPECT_THAT(second.notices[0], HasSubstr("Игра уже запущена с этим сохранением"));
    EXPECT_THAT(second.notices[0], HasSubstr(dir.path().string()));
    EXPECT_TRUE(second.store->all().empty());
    second.store->setInt("lovelv", 9);
    EXPECT_FALSE(second.store->save());
  }
  EXPECT_EQ(filesNow(), before) << "the second game touched the files";

  first.store->setInt("lovelv", 4);
  EXPECT_TRUE(first.store->save()) << "the first game keeps saving";
  first.store.reset();
  auto third = GameStore::openIn(dir.path());
  EXPECT_FALSE(third.alreadyRunning) << "the lock goes with the game";
  EXPECT_EQ(third.store->getInt("lovelv"), 4);
}

TEST(StoreLock, TheMessageIsInEnglishWhenTheSaveCannotSayOtherwise) {
  TempDir dir;
  auto first = GameStore::openIn(dir.path());
  auto second = GameStore::openIn(dir.path());
  ASSERT_TRUE(second.alreadyRunning);
  EXPECT_THAT(second.notices, ::testing::ElementsAre(HasSubstr("The game is already running on this save")));
}

// ---- A file-size limit ----------------------------------------------------------

// The game itself ignores SIGXFSZ: a child with the signal's default action
// and a small RLIMIT_FSIZE must see a failed save, not die.
TEST(StoreSizeLimit, AWriteBeyondTheLimitFailsLikeAFullDisk) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  {
    auto opened = GameStore::openIn(dir.path());
    for (int i = 0; i < 50; ++i) opened.store->setInt("k" + std::to_string(i), i);
    ASSERT_TRUE(opened.store->save());
  }
  const auto fileSize = fs::file_size(file);
  fflush(stdout);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    limit.rlim_cur = 2048;  // smaller than the file: its copy cannot be made
    ::setrlimit(RLIMIT_FSIZE, &limit);
    {
      auto opened = GameStore::openIn(dir.path());
      EXPECT_THAT(opened.notices, ::testing::ElementsAre(HasSubstr("no room")));
      opened.store->setInt("k3", 333);
      EXPECT_FALSE(opened.store->save());
      EXPECT_THAT(opened.store->lastError(), HasSubstr("no room"));
      limit.rlim_cur = fileSize * 2;
      ::setrlimit(RLIMIT_FSIZE, &limit);
      opened.store->setString("big", std::string(3 * fileSize, 'x'));
      EXPECT_FALSE(opened.store->save());
      EXPECT_THAT(opened.store->lastError(), HasSubstr("no room"));
      ::setrlimit(RLIMIT_FSIZE, &saved);
      EXPECT_TRUE(opened.store->save()) << opened.store->lastError();
    }
    fflush(stdout);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's checks failed (see above)";
  auto store = openSqlite(file);
  EXPECT_EQ(store->getInt("k3"), 333);
  EXPECT_EQ(store->getInt("k49"), 49);
  EXPECT_EQ(store->getString("big").size(), 3 * fileSize);
}

// ---- The sync promise -------------------------------------------------------------

std::chrono::steady_clock::time_point fakeNow;
std::chrono::steady_clock::time_point readFakeNow() { return fakeNow; }

// What a power cut would leave of the value: the file without its log.
std::optional<std::int32_t> synced(const fs::path& file, const std::string& key) { return intIn(file, key); }

TEST(StoreSync, ASaveIsSyncedWithinTheIntervalEvenWhenNoOtherComes) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  SqliteStoreBackend::Options options;
  options.now = &readFakeNow;
  auto* backend = new SqliteStoreBackend(file, options);
  SettingsStore store{std::unique_ptr<StoreBackend>(backend)};
  using std::chrono::milliseconds;
  using std::chrono::seconds;

  store.setInt("lovelv", 1);
  ASSERT_TRUE(store.save());
  store.maintain();
  EXPECT_EQ(synced(file, "lovelv"), std::nullopt);
  fakeNow += milliseconds(29999);
  store.maintain();
  EXPECT_EQ(backend->stats().syncs, 0);
  fakeNow += milliseconds(1);
  store.maintain();
  EXPECT_EQ(backend->stats().syncs, 1);
  EXPECT_EQ(synced(file, "lovelv"), 1);
  store.maintain();
  EXPECT_EQ(backend->stats().syncs, 1) << "nothing waits any more";

  // Saves that keep coming are synced once the oldest of them is due.
  for (int i = 2; i <= 5; ++i) {
    fakeNow += seconds(10);
    store.setInt("lovelv", i);
    ASSERT_TRUE(store.save());
  }
  EXPECT_EQ(backend->stats().syncs, 2);
  EXPECT_EQ(synced(file, "lovelv"), 5);
}

TEST(StoreSync, TheFrameLoopKeepsThePromise) {
  TempDir dir;
  HeadlessOptions o;
  o.firstScene = "Example";
  o.resourceRoots = {LL_TEST_RESOURCES};
  o.dataDir = dir.path();
  o.openStore = [](const fs::path& folder) {
    SqliteStoreBackend::Options options;
    options.now = &readFakeNow;
    return openSqlite(folder / "save.db", options);
  };
  HeadlessGame game(o);
  game.start();
  game.store().setInt("lovelv", 12);
  ASSERT_TRUE(game.store().save());
  game.frames(1);
  EXPECT_EQ(synced(dir / "save.db", "lovelv"), std::nullopt);
  fakeNow += std::chrono::seconds(30);
  game.frames(1);
  EXPECT_EQ(synced(dir / "save.db", "lovelv"), 12);
}

// ---- What the player reads ----------------------------------------------------------

TEST(StoreNotices, AreInTheLanguageTheLoadedSaveHolds) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  playASession(file, "langfordata", 1);
  playASession(file, "lovelv", 2);
  writeBytes(file, "garbage");
  auto store = openSqlite(file);
  const auto notices = store->takeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_THAT(notices[0], HasSubstr("Файл сохранения повреждён, поэтому он отложен под именем «save.db.damaged-"));
  EXPECT_THAT(notices[0], HasSubstr("Игра продолжается с последней исправной копии вашего прогресса."));
  EXPECT_THAT(notices[0], ::testing::Not(HasSubstr("SQLite"))) << "SQLite's words go to the log";
  EXPECT_THAT(notices[0], ::testing::Not(HasSubstr("not a database")));
}

// Every kind of message reads as a sentence in both languages, with the file
// it is about and nothing of SQLite's.
TEST(StoreNotices, EveryMessageIsWordedInBothLanguages) {
  using K = StoreMessage::Kind;
  using P = StoreProblem;
  for (K kind : {K::Unsavable, K::CannotSaveNow, K::Unreadable, K::SetAside, K::NotSetAside, K::Missing,
                 K::BackupFailed, K::AlreadyRunning, K::SaveFailed, K::SaveRefused}) {
    for (P problem : {P::NoRoom, P::FolderReadOnly, P::FileReadOnly, P::InUse, P::CannotOpen, P::Damaged, P::Failed,
                      P::FileAppeared}) {
      StoreMessage m = StoreMessage::of(kind, problem, "/home/mila/.local/share/little-loft/save.db");
      m.aside = "save.db.damaged-20260307-180509";
      for (Language language : {Language::English, Language::Russian}) {
        const std::string text = wordStoreMessage(m, language);
        SCOPED_TRACE(text);
        EXPECT_TRUE(text.ends_with(".")) << "a whole sentence";
        EXPECT_THAT(text, HasSubstr("/home/mila/.local/share/little-loft"));
        const bool cyrillic = text.find("\xd0") != std::string::npos || text.find("\xd1") != std::string::npos;
        EXPECT_EQ(cyrillic, language == Language::Russian);
      }
    }
  }
}

// ---- The script dump ------------------------------------------------------------------

// Reads a dumped string back to its bytes.
std::string undump(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
      out += '\\';
      ++i;
    } else if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
      out += char(std::stoi(text.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

TEST(StoreDump, WritesAnyStoredStringAndNeverFails) {
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"plain", "Мила, 03/07/2024"},
      {"cut", "\xd0\x9c\xd0"},  // a character cut short
      {"stray",
       "a\xff\xfe"
       "b"},                           // bytes that never start a character
      {"overlong", "\xc0\xaf"},        // a "/" in too many bytes
      {"surrogate", "\xed\xa0\x80"},   // half of a UTF-16 pair
      {"beyond", "\xf4\x90\x80\x80"},  // past U+10FFFF
      {"slash", "back\\slash \xff"},   // a backslash beside an escaped byte
      {"key\xff", "valid value"},      // the key itself
  };
  HeadlessOptions o;
  o.firstScene = "Example";
  o.resourceRoots = {LL_TEST_RESOURCES};
  HeadlessGame game(o);
  game.editStore([&](SettingsStore& s) {
    for (const auto& [k, v] : strings) s.setString(k, v);
  });
  game.start();
  std::string dumped;
  ASSERT_NO_THROW(dumped = game.dump());
  const auto json = nlohmann::json::parse(dumped);
  const auto& store = json.at("store");
  EXPECT_EQ(store.at("plain").at("value"), "Мила, 03/07/2024");
  EXPECT_FALSE(store.at("plain").contains("escaped"));
  EXPECT_EQ(store.at("stray").at("value"), "a\\xff\\xfeb");
  EXPECT_EQ(store.at("key\\xff").at("value"), "valid value");
  for (const auto& [key, value] : strings) {
    bool found = false;
    for (const auto& [k, entry] : store.items()) {
      if (undump(k) != key) continue;
      found = true;
      EXPECT_EQ(undump(entry.at("value").get<std::string>()), value) << k;
      EXPECT_EQ(entry.contains("escaped"), key != "plain") << k;
    }
    EXPECT_TRUE(found) << key;
  }
}

}  // namespace
}  // namespace ll
