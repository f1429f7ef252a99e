#pragma once
// A SQLite VFS for tests that wraps the system's and keeps, for every file
// written through it, what the disk is sure to hold: the bytes as of the
// file's last sync. At a chosen write the power goes: every file goes back
// to what its disk is sure to hold, or in the harsher mode to that plus a
// random part of the writes since (each write kept or lost, some torn at a
// sector), and the process ends at once, as the machine would.
//
// For a child process only: nothing after the cut runs.

#include <cstdint>
#include <functional>
#include <string>

namespace ll::test {

class PowerCutVfs {
 public:
  enum class Loss { SinceLastSync, RandomPart };
  struct Plan {
    std::int64_t cutAtWrite = 0;  // the n-th write (or truncation) never happens; 0: no cut
    Loss loss = Loss::SinceLastSync;
    std::uint64_t seed = 1;
    int exitCode = 42;  // what the process ends with at the cut
  };
  // Becomes SQLite's default VFS. onSync is called after each sync of a file
  // with its path.
  static void install(const Plan& plan, std::function<void(const std::string& path)> onSync = {});
  // Writes and truncations so far.
  static std::int64_t writes();
};

}  // namespace ll::test
