#include "platform/store/GameStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/store/SqliteStoreBackend.h"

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
  explicit UnsavableBackend(std::string why) : why_(std::move(why)) {}
  std::map<std::string, StoreValue, std::less<>> loadAll() override { return {}; }
  std::string write(const std::vector<std::pair<std::string, StoreValue>>&) override {
    return "Could not save the game: " + why_ + ".";
  }
  std::vector<std::string> openNotices() override {
    return {"Your progress cannot be saved: " + why_ + ". The game runs, but nothing will be kept after it closes."};
  }

 private:
  std::string why_;
};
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
    return folder;
  }
  if (fs::is_directory(folder.path, ec)) return folder;
  fs::create_directories(folder.path, ec);
  if (ec || !fs::is_directory(folder.path)) {
    folder.error = "the folder " + folder.path.string() + " could not be created (" +
                   (ec ? ec.message() : std::string("a file is in the way")) + ")";
  }
  return folder;
}

GameStore::Opened GameStore::openIn(const fs::path& folder) {
  Opened opened;
  opened.file = folder / kFileName;
  opened.store = std::make_unique<SettingsStore>(std::make_unique<SqliteStoreBackend>(opened.file));
  opened.notices = opened.store->takeNotices();
  return opened;
}

GameStore::Opened GameStore::open(const std::optional<fs::path>& dataDirOverride) {
  Folder folder = dataFolder(dataDirOverride);
  if (folder.ok()) return openIn(folder.path);
  Opened opened;
  opened.store = std::make_unique<SettingsStore>(std::make_unique<UnsavableBackend>(folder.error));
  opened.notices = opened.store->takeNotices();
  return opened;
}

}  // namespace ll
