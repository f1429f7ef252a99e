/*
 * Empties one configured folder under the cache directory, file by file; a file that cannot be
 * deleted is skipped and the loop goes on.
 */
#include "_Script/AdCacheCleaner.h"

#include <filesystem>

#include "platform/device/Device.h"
#include "platform/scene/Fields.h"

namespace fs = std::filesystem;

namespace ll {

void AdCacheCleaner::bind(Fields& f) {
  folder_ = f.getString("folder", "");
  if (folder_.empty() || folder_ == "." || folder_ == ".." || folder_.find('/') != std::string::npos)
    f.error("folder", "must be the plain name of a folder in the cache directory");
}

void AdCacheCleaner::delCache() {
  // An empty name would make dir the cache directory itself, and the loop would delete its files.
  if (folder_.empty()) return;
  std::error_code ec;
  const fs::path dir = device().cacheDir() / folder_;
  // A link in place of the folder could point anywhere: leave it.
  if (!fs::is_directory(fs::symlink_status(dir, ec))) return;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::error_code e2;
    if (!fs::is_regular_file(entry.symlink_status(e2))) continue;  // links and folders stay
    fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, e2);
    fs::remove(entry.path(), e2);
  }
}

LL_CONTROLLER(AdCacheCleaner)

}  // namespace ll
