#include "platform/store/GameStore.h"

#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace fs = std::filesystem;

namespace ll {

namespace {
std::optional<fs::path> homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home == '/') return fs::path(home);
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir == '/') return fs::path(pw->pw_dir);
  return std::nullopt;
}

// Keeps everything in memory and says so at every save, so that a failing
// save is never reported as a success.
class UnsavableBackend final : public StoreBackend {
 public:
  UnsavableBackend(StoreProblem problem, std::string path) : problem_(problem), path_(std::move(path)) {}
  std::map<std::string, StoreValue, std::less<>> loadAll() override { return {}; }
  std::optional<StoreMessage> write(const std::vector<std::pair<std::string, StoreValue>>&) override {
    return StoreMessage::of(StoreMessage::Kind::SaveFailed, problem_, path_);
  }
  std::vector<StoreMessage> openNotices() override {
    return {StoreMessage::of(StoreMessage::Kind::Unsavable, problem_, path_)};
  }

 private:
  StoreProblem problem_;
  std::string path_;
};

// A write past RLIMIT_FSIZE then fails with EFBIG, which the store reports
// as no room, instead of the signal ending the game.
void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }
}  // namespace

GameStore::Folder GameStore::dataFolder(const std::optional<fs::path>& override) {
  Folder folder;
  std::error_code ec;
  if (override && !override->empty()) {
    folder.path = fs::absolute(*override, ec).lexically_normal();
    if (ec) folder.path = *override;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    folder.path = fs::path(xdg) / kFolderName;
  } else if (auto home = homeFolder()) {
    folder.path = *home / ".local" / "share" / kFolderName;
  } else {
    folder.error = "no folder for saving was found (neither XDG_DATA_HOME nor HOME is set)";
    folder.problem = StoreProblem::NoFolder;
    return folder;
  }
  if (fs::is_directory(folder.path, ec)) return folder;
  fs::create_directories(folder.path, ec);
  if (ec || !fs::is_directory(folder.path)) {
    folder.error = "the folder " + folder.path.string() + " could not be created (" +
                   (ec ? ec.message() : std::string("a file is in the way")) + ")";
    folder.problem = StoreProblem::FolderNotCreated;
  }
  return folder;
}

GameStore::Opened GameStore::openIn(const fs::path& folder, SqliteStoreBackend::Options options) {
  ignoreFileSizeSignal();
  Opened opened;
  opened.file = folder / kFileName;
  options.lockFolder = true;
  auto backend = std::make_unique<SqliteStoreBackend>(opened.file, options);
  opened.alreadyRunning = backend->alreadyInUse();
  opened.store = std::make_unique<SettingsStore>(std::move(backend));
  if (opened.alreadyRunning) {
    // The store holds nothing; the language is read from the file the other
    // game is playing on, without changing it (English when it cannot be).
    const Language language = languageFromKey(SqliteStoreBackend::peekInt(opened.file, std::string(kLanguageKey)).value_or(0));
    opened.store->takeNotices();
    opened.notices.push_back(wordStoreMessage(
        StoreMessage::of(StoreMessage::Kind::AlreadyRunning, StoreProblem::None, folder.string()), language));
    return opened;
  }
  opened.notices = opened.store->takeNotices();
  return opened;
}

GameStore::Opened GameStore::open(const std::optional<fs::path>& dataDirOverride) {
  Folder folder = dataFolder(dataDirOverride);
  if (folder.ok()) return openIn(folder.path);
  ignoreFileSizeSignal();
  Opened opened;
  opened.store = std::make_unique<SettingsStore>(std::make_unique<UnsavableBackend>(
      folder.problem, folder.problem == StoreProblem::NoFolder ? std::string() : folder.path.string()));
  opened.notices = opened.store->takeNotices();
  return opened;
}

}  // namespace ll
