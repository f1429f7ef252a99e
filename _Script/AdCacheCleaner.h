#pragma once
#include <string>

#include "platform/scene/Controller.h"

namespace ll {

// Empties the ad network's file cache when its object goes (its scene is
// unloaded or the game ends).
class AdCacheCleaner : public Controller {
 public:
  void bind(Fields& f) override;
  void onDestroy() override { delCache(); }
  // Deletes the regular files directly inside the ad network's cache folder
  // under the game's cache directory. Never follows a link out of it and
  // leaves subfolders alone.
  void delCache();

 private:
  std::string folder_;
};

}  // namespace ll
