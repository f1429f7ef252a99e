#pragma once
// Shared by the fuzz targets: a scratch folder that lives as long as the
// fuzzing process, in memory when the machine has a tmpfs (the store syncs
// its file, and a synced write to a real disk would slow every input down).

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace ll::fuzz {

inline const std::filesystem::path& scratchDir() {
  static const std::filesystem::path dir = [] {
    std::error_code ec;
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, ec) || ::access(base.c_str(), W_OK) != 0)
      base = std::filesystem::temp_directory_path();
    std::string templ = (base / "little-loft-fuzz-XXXXXX").string();
    if (!::mkdtemp(templ.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    std::filesystem::path made = templ;
    std::atexit([] { std::filesystem::remove_all(scratchDir()); });
    return made;
  }();
  return dir;
}

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

// A broken promise of the code under test: reported like a crash, so the
// fuzzer keeps the input that shows it.
[[noreturn]] inline void fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

}  // namespace ll::fuzz

#define LL_FUZZ_CHECK(cond, what) \
  do {                            \
    if (!(cond)) ::ll::fuzz::fail(what); \
  } while (0)
