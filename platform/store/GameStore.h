#pragma once
// Where the game keeps its save, and opening it there.
//
// The data folder is the --data-dir folder when one is given, else
// $XDG_DATA_HOME/little-loft, else ~/.local/share/little-loft. The save is
// "save.db" in it, with its last good copy "save.db.bak" beside it and older
// copies in "backups". One game at a time plays on a folder: the store holds
// a lock on it while open. Opening also makes the process ignore SIGXFSZ, so
// that a file-size limit fails a save like a full disk instead of killing
// the game.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/SettingsStore.h"
#include "platform/store/SqliteStoreBackend.h"

namespace ll {

class GameStore {
 public:
  static constexpr const char* kFolderName = "little-loft";
  static constexpr const char* kFileName = "save.db";

  struct Folder {
    std::filesystem::path path;  // absolute; empty when none could be found
    std::string error;           // why the folder cannot be used, for the log
    StoreProblem problem = StoreProblem::None;
    bool ok() const { return error.empty(); }
  };
  // Resolves the data folder and creates it when missing.
  static Folder dataFolder(const std::optional<std::filesystem::path>& override = std::nullopt);

  struct Opened {
    std::unique_ptr<SettingsStore> store;  // never null
    std::vector<std::string> notices;      // for the player, once, in the player's language
    std::filesystem::path file;            // the save file; empty when saving is impossible
    // Another copy of the game holds the folder: nothing was opened or
    // touched, the store is empty and saves nothing, and notices says so.
    // The game must not start.
    bool alreadyRunning = false;
  };
  // Opens the game's store in the data folder. When no folder can be had the
  // game still runs on a store kept in memory, and a notice says so.
  static Opened open(const std::optional<std::filesystem::path>& dataDirOverride = std::nullopt);
  // Opens the store in this folder, which must exist. The options are for
  // tests; the folder is always locked.
  static Opened openIn(const std::filesystem::path& folder, SqliteStoreBackend::Options options = {});
};

}  // namespace ll
