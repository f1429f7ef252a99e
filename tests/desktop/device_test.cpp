// The desktop device: web pages open without a shell, only http and https;
// the back key and the language are named as the desktop has them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/sdl/DesktopApp.h"
#include "platform/sdl/DesktopDevice.h"

using namespace ll;
namespace fs = std::filesystem;

TEST(DesktopDevice, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/a?b=c#d", true},
      {"https://example.org/a;b$(id)`x`", true},  // harmless: no shell sees it
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.org", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa mple.org", false},
      {"https://example.org/\n--help", false},
      {"-https://example.org", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isWebUrl(c.url), c.ok) << c.url;
}

TEST(DesktopDevice, TheAddressReachesTheLauncherAsOneArgument) {
  // The process id keeps two runs at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("ll-open-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path out = dir / "args", launcher = dir / "launcher";
  {
    std::ofstream s(launcher);
    // printf repeats its format for each argument, so the file holds the argument count and then
    // the arguments, each closed by a bar. It is written under another name and moved into place,
    // so the waiting loop cannot find it half written.
    s << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << out.string() << ".tmp' && mv '" << out.string() << ".tmp' '"
      << out.string() << "'\n";
  }
  ::chmod(launcher.c_str(), 0755);
  DesktopDevice d(dir, dir / "cache", false);
  d.setOpener(launcher.string());
  const std::string url = "https://example.org/a b";  // refused: a space
  EXPECT_FALSE(d.openUrl(url));
  // There is no space in it, so it passes isWebUrl. A shell would split it at the semicolon and
  // run touch, making the file that the last check looks for.
  const std::string tricky = "https://example.org/x;touch$IFS" + (dir / "pwned").string() + "&y=`id`";
  ASSERT_TRUE(d.openUrl(tricky));
  // The launcher may still be running when openUrl returns: wait up to 200 x 10 ms, 2 seconds. If
  // no file comes, the text read is empty and the comparison fails.
  for (int i = 0; i < 200 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(out);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), "1|" + tricky + "|");
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  fs::remove_all(dir);
}

TEST(DesktopDevice, CacheFolderFollowsXdg) {
  ::setenv("XDG_CACHE_HOME", "/tmp/xdg-cache-test", 1);
  EXPECT_EQ(desktopCacheDir(), fs::path("/tmp/xdg-cache-test/little-loft"));
  ::setenv("XDG_CACHE_HOME", "relative", 1);  // not absolute: ignored, as XDG says
  ::setenv("HOME", "/home/someone", 1);
  // The fallback is .cache under HOME, so HOME is set to a known value first.
  EXPECT_EQ(desktopCacheDir(), fs::path("/home/someone/.cache/little-loft"));
}

TEST(DesktopDevice, FrameRateAndVsyncAreKeptForTheLoop) {
  DesktopDevice d("/tmp", "/tmp/ll-cache-test", true);
  EXPECT_EQ(d.targetFrameRate(), 40);
  EXPECT_FALSE(d.vsync());
  EXPECT_TRUE(d.networkReachable());
  d.setTargetFrameRate(60);
  EXPECT_EQ(d.targetFrameRate(), 60);
  d.setTargetFrameRate(-1);  // the platform default
  EXPECT_EQ(d.targetFrameRate(), 40);
  d.showNotice("The save was damaged");
  // Taking the notices also empties the list, so a second call gets none.
  EXPECT_EQ(d.takeNotices(), std::vector<std::string>{"The save was damaged"});
  EXPECT_TRUE(d.takeNotices().empty());
}

// LC_ALL goes before LC_MESSAGES and that before LANG; the first one set and not empty decides
// alone. "C" in LC_ALL therefore gives English although the other two say Russian.
TEST(SystemLanguage, TheLocaleOfMessagesChoosesTheFirstStartsLanguage) {
  struct Case {
    const char *all, *messages, *lang;
    ll::Language expected;
  } cases[] = {
      {nullptr, nullptr, "ru_RU.UTF-8", ll::Language::Russian},
      {nullptr, nullptr, "ru", ll::Language::Russian},
      {nullptr, nullptr, "en_GB.UTF-8", ll::Language::English},
      {nullptr, nullptr, "rue_UA", ll::Language::English},  // Rusyn is another language
      {nullptr, "ru_UA.UTF-8", "en_US.UTF-8", ll::Language::Russian},
      {"C", "ru_RU.UTF-8", "ru_RU.UTF-8", ll::Language::English},
      {"", "", "ru_RU@euro", ll::Language::Russian},  // empty ones do not count
      {nullptr, nullptr, nullptr, ll::Language::English},
  };
  for (const auto& c : cases) {
    for (auto [name, value] : {std::pair{"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}}) {
      // A null removes the variable and "" sets it empty, two different cases; either way nothing
      // is left of the case before.
      if (value) setenv(name, value, 1);
      else unsetenv(name);
    }
    EXPECT_EQ(ll::systemLanguage(), c.expected) << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-")
                                                << " " << (c.lang ? c.lang : "-");
  }
  // Later tests in this process get a neutral locale, not that of the last case.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  setenv("LANG", "C.UTF-8", 1);
}
