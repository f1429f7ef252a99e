// Every scene file of the game loads on its own with every binding checked,
// and every picture keeps to what the game's SVG renderer draws.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/headless/HeadlessGame.h"
#include "platform/store/SettingsStore.h"

namespace fs = std::filesystem;
using namespace ll;

namespace {

// These tests read the resource files from disk and fail with the name of the file at fault. The
// scene test starts a headless game for each name and language, the controller test puts a scene
// written on the spot in front of the default roots, and the picture test only searches the SVG
// text. Failures inside the loops are recorded without stopping, so one run lists all the bad
// files.
fs::path gameResources() { return Resources::defaultRoots().front(); }

// A root without a scenes directory yields an empty list, so the loading test then has nothing to
// run. Sorting matters because directory_iterator promises no order.
std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  if (!fs::is_directory(gameResources() / "scenes")) return names;
  for (const auto& e : fs::directory_iterator(gameResources() / "scenes"))
    if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ResourceLint, EverySceneFileLoadsWithAllBindingsInBothLanguages) {
  for (const auto& name : sceneNames())
    for (int language : {0, 1}) {
      HeadlessOptions o;
      o.firstScene = name;
      HeadlessGame g(o);
      // The language is stored before start(), so the scene is already loaded in it.
      g.editStore([&](SettingsStore& s) { s.setInt("langfordata", language); });
      try {
        g.start();
      } catch (const DriverError& e) {
        ADD_FAILURE() << name << (language ? " (Russian)" : " (English)") << ": " << e.what();
      }
    }
}

// Controllers check what their fields name before they use it.
TEST(ResourceLint, AControllerGivenTheWrongKindOfObjectFailsTheLoad) {
  struct Case {
    const char* objects;
    const char* expected;
  } cases[] = {
      {R"({"name":"E"},{"name":"GM","controllers":[{"type":"GetFadeout","fields":{"fade_obj":"../E",)"
       R"("rain_spr":["UI/Effect/raindrop","UI/Effect/dish"]}}]})",
       "controller GetFadeout, field 'fade_obj': needs an image"},
      {R"({"name":"GM","controllers":[{"type":"TalkEvt","fields":{}}]})", "controller TalkEvt, field 'talkButton': missing"},
      {R"j({"name":"B","button":{"op":"SoundEvt.play('quack')"}},{"name":"S","audio":{},"controllers":[{"type":"SoundEvt"}]})j",
       "'quack' is no sound effect"},
      {R"j({"name":"B","button":{"op":"TalkDisplay.choiceBtn(3)"}})j", "there are answers 1 and 2"},
  };
  const fs::path root = fs::temp_directory_path() / ("ll-lint-" + std::to_string(::getpid()));
  fs::create_directories(root / "scenes");
  for (const auto& c : cases) {
    // Each case overwrites the same file. The temporary stream closes at the end of the statement,
    // so the text is complete before the game reads it.
    std::ofstream(root / "scenes" / "Broken.json") << R"({"objects":[)" << c.objects << "]}";
    HeadlessOptions o;
    o.firstScene = "Broken";
    o.resourceRoots = {root};
    // The default roots stay behind the temporary one, so a broken scene can still name the game's
    // own pictures.
    for (const auto& r : Resources::defaultRoots()) o.resourceRoots.push_back(r);
    HeadlessGame g(o);
    try {
      g.start();
      // Reached only if start() threw nothing, which means the bad field went unnoticed.
      ADD_FAILURE() << c.objects << " loaded";
    } catch (const DriverError& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr(c.expected));
    }
  }
  fs::remove_all(root);
}

TEST(ResourceLint, PicturesUseOnlyWhatTheRendererDraws) {
  // Elements and references the built-in SVG renderer ignores or cannot draw.
  const std::regex forbidden(R"(<(text|use|clipPath|mask|filter|pattern|image|style|script|foreignObject)[\s>/])");
  // The lookahead lets references within the file pass: href="#glow" is accepted, href="glow.png"
  // is reported.
  const std::regex external(R"((xlink:)?href\s*=\s*"(?!#))");
  int checked = 0;
  for (const auto& e : fs::recursive_directory_iterator(gameResources())) {
    if (e.path().extension() != ".svg") continue;
    std::ifstream in(e.path());
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string svg = ss.str();
    const std::string rel = fs::relative(e.path(), gameResources()).string();
    std::smatch m;
    // Only the first forbidden element of a picture is named; others may remain after it is gone.
    if (std::regex_search(svg, m, forbidden)) ADD_FAILURE() << rel << ": uses <" << m[1] << ">";
    if (std::regex_search(svg, external)) ADD_FAILURE() << rel << ": refers to something outside itself";
    if (svg.find("viewBox") == std::string::npos) ADD_FAILURE() << rel << ": has no viewBox";
    ++checked;
  }
  SUCCEED() << checked << " pictures checked";
}

}  // namespace
