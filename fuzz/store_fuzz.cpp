// The save file: whatever bytes are found where the save should be, opening
// them never crashes or throws, and once a save has been reported written it
// is there when the file is opened again.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/store/SqliteStoreBackend.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A fresh folder each time: the backend leaves a backup and moves damaged
  // files aside, and the next input must not find them.
  const fs::path dir = ll::fuzz::scratchDir() / "store";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "save.db";
  ll::fuzz::writeFile(file, std::string_view(reinterpret_cast<const char*>(data), size));

  const ll::StoreValue written = std::int32_t(421);
  bool saved = false;
  {
    ll::SqliteStoreBackend backend(file);
    backend.loadAll();
    saved = !backend.write({{"fuzz.saved", written}, {"fuzz.text", std::string("x")}}).has_value();
  }
  if (saved) {
    ll::SqliteStoreBackend again(file);
    const auto loaded = again.loadAll();
    const auto it = loaded.find("fuzz.saved");
    LL_FUZZ_CHECK(it != loaded.end() && it->second == written, "a save reported written is not in the file");
  }
  return 0;
}
