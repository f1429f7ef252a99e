// The scene loader: any text given as a scene file either loads, or fails
// the load with the errors it found; nothing crashes, hangs or throws past
// the driver. A scene that loads also runs a few frames, as the game would.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/headless/HeadlessGame.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The driver's own scratch folders go to memory as well.
  ::setenv("TMPDIR", ll::fuzz::scratchDir().c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path root = ll::fuzz::scratchDir() / "scene-root";
  fs::create_directories(root / "scenes");
  ll::fuzz::writeFile(root / "scenes" / "Fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size));

  // The scene's pictures, clips and included parts come from the game.
  ll::HeadlessOptions options;
  options.firstScene = "Fuzz";
  options.resourceRoots = {root};
  for (const auto& r : ll::Resources::defaultRoots()) options.resourceRoots.push_back(r);
  ll::HeadlessGame game(options);
  try {
    game.start();
    game.frames(3);
    game.stop();
  } catch (const ll::DriverError&) {
    // The load failed, or the game reported an error: both are answers.
  }
  return 0;
}
