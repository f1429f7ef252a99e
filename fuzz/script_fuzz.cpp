// The script reader: any text given as a script runs on the real game until
// it ends or a line fails with "line N: ..."; nothing crashes or throws past
// the reader. Scripts that would play for long are left out: they only take
// time, not more of the reader.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/Script.h"

namespace {

constexpr int kMaxCommands = 64;
constexpr double kMaxPlaySeconds = 120;

// Read as the script reader reads its lines: a command word, then its value.
bool quickToRun(const std::string& script) {
  std::istringstream in(script);
  std::string line;
  int commands = 0;
  double play = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string cmd, value;
    words >> cmd >> value;
    if (cmd.empty() || cmd[0] == '#') continue;
    if (++commands > kMaxCommands) return false;
    if (cmd == "advance") {
      const double seconds = std::strtod(value.c_str(), nullptr);
      if (seconds == seconds && seconds < 1e300) play += seconds > 0 ? seconds : 0;
    }
    if (play > kMaxPlaySeconds) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("TMPDIR", ll::fuzz::scratchDir().c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!quickToRun(text)) return -1;
  ll::HeadlessGame game;
  std::istringstream script(text);
  std::ostringstream out, err;
  const int rc = ll::runScript(script, game, out, err);
  LL_FUZZ_CHECK(rc == 0 || err.str().rfind("line ", 0) == 0, "a failed script without its line: " + err.str());
  return 0;
}
