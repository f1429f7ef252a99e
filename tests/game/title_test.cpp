// From the first frame to the upper room: the prologue on the very first
// start, the logo afterwards; the loading scenes; objects that live for the
// whole run; the view toggle and the rain-gained effect.
#include <fstream>

#include "_Script/GetFadeout.h"
#include "_Script/classLoad/LoadingData.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

// Runs frames until the scene changes or `limit` seconds pass; returns the
// seconds it took.
double secondsUntilScene(HeadlessGame& g, const std::string& scene, double limit) {
  // Headless frames run at 40 a second, so frames and seconds convert by 40. Reaching the limit
  // returns about that limit instead of failing; the caller has to check the scene name itself.
  int frames = 0;
  while (g.sceneName() != scene && frames < limit * 40) {
    g.frames(1);
    ++frames;
  }
  return frames / 40.0;
}

// Two things run side by side: the visible prologue, which opens the room, and a hidden logo run,
// which writes logofirst at about 2.5 seconds. The checks at 2.4 and 2.6 seconds bracket that
// write.
TEST(Title, FirstStartPlaysThePrologueThenOpensTheUpperRoom) {
  HeadlessGame g;
  g.start();
  EXPECT_EQ(g.sceneName(), "Title");
  EXPECT_TRUE(g.visible("Prologue"));
  EXPECT_FALSE(g.visible("LogoCanvas"));
  EXPECT_EQ(g.object("Prologue")->animator()->currentState(), "prologue");
  EXPECT_TRUE(g.device().screenKeptOn);
  EXPECT_EQ(g.store().getInt("titlesets"), 1);

  g.advance(2.4);
  EXPECT_EQ(g.store().getInt("logofirst"), 0);
  g.advance(0.2);
  EXPECT_EQ(g.store().getInt("logofirst"), 99) << "the invisible logo run marks the first start done";
  EXPECT_EQ(g.sceneName(), "Title") << "the prologue, not the logo, opens the room";

  const double clip = g.resources().anim("Anim/prologue")->length();
  // The 2.6 seconds already advanced are added so that t counts from the start. The room is
  // expected at 97 percent of the clip; the extra 2 seconds just bound the wait.
  const double t = 2.6 + secondsUntilScene(g, "Main", clip + 2);
  EXPECT_EQ(g.sceneName(), "Main");
  EXPECT_NEAR(t, clip * 0.97, 0.15);
}

TEST(Title, LaterStartsFadeTheLogoInHoldItAndOpenTheRoom) {
  HeadlessGame g;
  // 99 is what the first start leaves in logofirst, so this save gets the logo. lovemaxnotifi is
  // put at 1 to show that the start resets it.
  g.editStore([](SettingsStore& s) {
    s.setInt("logofirst", 99);
    s.setInt("lovemaxnotifi", 1);
  });
  g.start();
  EXPECT_FALSE(g.visible("Prologue"));
  EXPECT_TRUE(g.visible("LogoCanvas"));
  EXPECT_EQ(g.store().getInt("lovemaxnotifi"), 0);
  // The image belongs to the Title scene, so the reference is read before that scene is left and
  // not after.
  const Image& logo = *g.object("LogoCanvas/Logo")->image();
  EXPECT_FLOAT_EQ(logo.color.a, 0.0f);
  g.advance(0.25);
  // Alpha climbs from 0 by 0.05 a frame: the tenth frame shows 0.45 and the twentieth 0.95.
  EXPECT_NEAR(logo.color.a, 0.45f, 0.06f);
  g.advance(0.25);
  EXPECT_NEAR(logo.color.a, 0.95f, 1e-4) << "the last step shown is 0.95";
  g.advance(1.9);
  EXPECT_TRUE(g.visible("LogoCanvas"));
  // The 2.4 seconds are the 0.25, 0.25 and 1.9 advanced so far.
  const double t = 2.4 + secondsUntilScene(g, "Main", 2);
  EXPECT_EQ(g.sceneName(), "Main");
  EXPECT_NEAR(t, 2.5, 0.1);
}

// logofirst is written at about 2.5 seconds. Quitting at 2.0 leaves the save as a first start, so
// the prologue plays again, while 3.0 is late enough for the logo.
TEST(Title, QuittingDuringTheFirstPrologue) {
  struct Case {
    double quitAfter;
    bool prologueNext;
  } cases[] = {{2.0, true}, {3.0, false}};
  for (auto c : cases) {
    HeadlessGame g;
    g.start();
    g.advance(c.quitAfter);
    g.closeGameFor(std::chrono::minutes(1));
    EXPECT_EQ(g.visible("Prologue"), c.prologueNext) << c.quitAfter;
    EXPECT_EQ(g.visible("LogoCanvas"), !c.prologueNext) << c.quitAfter;
  }
}

// place picks the room, and both loading scenes treat it alike. The steps to 0.9 and 1.1 seconds
// bracket the one-second stay.
TEST(Title, TheLoadingScenesOpenTheRoomThePlayerIsGoingTo) {
  struct Case {
    int place;
    const char* scene;
  } cases[] = {{0, "Main"}, {1, "Main2"}};
  for (auto c : cases) {
    for (const char* loading : {"SubLoad", "SubLoadOut"}) {
      HeadlessGame g(sceneOptions(loading));
      g.editStore([&](SettingsStore& s) { s.setInt("place", c.place); });
      g.start();
      EXPECT_TRUE(g.visible("Loading/English"));
      EXPECT_FALSE(g.visible("Loading/Russian"));
      g.advance(0.9);
      EXPECT_EQ(g.sceneName(), loading) << "the loading scene shows for a second";
      g.advance(0.2);
      EXPECT_EQ(g.sceneName(), c.scene) << loading;
    }
  }
}

TEST(Title, TheLoadingAnimationSpeaksThePlayersLanguage) {
  HeadlessGame g(sceneOptions("SubLoad"));
  g.editStore([](SettingsStore& s) { s.setInt("langfordata", 1); });
  g.start();
  EXPECT_TRUE(g.visible("Loading/Russian"));
  EXPECT_FALSE(g.visible("Loading/English"));
}

TEST(Title, PersistentObjectsKeepOneInstanceForTheRun) {
  HeadlessGame g(sceneOptions("Main"));
  g.start();
  auto* holder = g.game().findWithTag("loadGM")->controller<LoadingData>();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->book_spr.size(), 16u) << "one frame per book level";
  EXPECT_EQ(holder->flowerpot_spr.size(), holder->flower_spr.size());
  const Sprite firstWindow = holder->window_spr.front();
  g.editStore([](SettingsStore& s) { s.setInt("place", 1); });
  g.game().loadSceneAsync("SubLoad");
  // Long enough for the loading scene's one second. The same holder pointer afterwards shows that
  // the object itself came through both changes of scene.
  g.advance(1.2);
  ASSERT_EQ(g.sceneName(), "Main2");
  EXPECT_EQ(g.game().findAllWithTag("loadGM").size(), 1u);
  EXPECT_EQ(g.game().findWithTag("loadGM")->controller<LoadingData>(), holder) << "the copy in Main2 was never made";
  EXPECT_EQ(holder->window_spr.front(), firstWindow) << "the survivor did not load its sheets again";
}

TEST(Title, TheAdCacheIsEmptiedWhenTheGameEndsButNothingOutsideIt) {
  HeadlessGame g;
  namespace fs = std::filesystem;
  const fs::path cache = g.device().cacheDir() / "ad-cache";
  const fs::path outside = g.device().cacheDir() / "keep-me";
  fs::create_directories(cache / "sub");
  fs::create_directories(outside);
  std::ofstream(cache / "video.bin") << "x";
  std::ofstream(cache / "sub" / "inner.bin") << "x";
  std::ofstream(outside / "precious.txt") << "x";
  // A link inside the cache to a file outside it: emptying the cache by following links would
  // delete that file.
  fs::create_symlink(outside / "precious.txt", cache / "link.txt");
  g.start();
  g.stop();
  EXPECT_FALSE(fs::exists(cache / "video.bin"));
  EXPECT_TRUE(fs::exists(cache / "sub" / "inner.bin")) << "folders inside are left alone";
  EXPECT_TRUE(fs::exists(outside / "precious.txt")) << "a link is never followed out of the cache";
}

class InTheRoom : public RoomTest {};

TEST_F(InTheRoom, ToggleTheViewTwiceBackToTheFront) {
  firstStart();
  EXPECT_TRUE(g.visible("Room/FrontWall"));
  g.tap("GMtag/Menu/TopBar/ViewToggle");
  EXPECT_TRUE(g.visible("Room/BackWall"));
  EXPECT_TRUE(g.visible("Room/BackFurniture"));
  EXPECT_FALSE(g.visible("Room/FrontFurniture"));
  // One tap stores 2, the back view, under all three keys and not just the one checked after the
  // second tap.
  for (const char* key : {"front", "frontpark", "frontcity"}) EXPECT_EQ(g.store().getInt(key), 2) << key;
  g.tap("GMtag/Menu/TopBar/ViewToggle");
  EXPECT_TRUE(g.visible("Room/FrontWall"));
  EXPECT_FALSE(g.visible("Room/BackWall"));
  EXPECT_EQ(g.store().getInt("front"), 1);
}

TEST_F(InTheRoom, TheRainEffectRisesFadesAndParks) {
  firstStart();
  auto* effect = g.game().findController<GetFadeout>();
  ASSERT_NE(effect, nullptr);
  const GameObject& pic = *g.object("Effects/RainFade");
  // A pick-up that paid with the second image.
  g.editStore([](SettingsStore& s) {
    // The picture starts at the touch point (1, 1), and by the tenth frame it is above this stored
    // position, having risen 0.2 from it.
    s.setFloat("watposx", 2);
    s.setFloat("watposy", -3);
    s.setInt("dishw", 1);
  });
  g.game().input().touchWorld = {1, 1};
  effect->getRainFade();
  EXPECT_EQ(pic.worldPosition(), (Vec2{1, 1}));
  EXPECT_EQ(g.picture("Effects/RainFade"), "UI/Effect/dish");
  // The call takes the request back to 0, which is why the next call shows the raindrop again.
  EXPECT_EQ(g.store().getInt("dishw"), 0);
  g.frames(10);
  // Twenty frames take alpha down to 0, so ten of them leave one half.
  EXPECT_NEAR(pic.image()->color.a, 0.5f, 1e-4);
  EXPECT_NEAR(pic.worldPosition().x, 2, 1e-5);
  EXPECT_NEAR(pic.worldPosition().y, -3 + 0.2f, 1e-4);
  g.frames(10);
  EXPECT_EQ(pic.worldPosition(), (Vec2{15, 15})) << "parked after 20 frames";
  EXPECT_FLOAT_EQ(pic.image()->color.a, 0.0f);
  // The next pick-up, with nothing asked for, is the raindrop.
  effect->getRainFade();
  EXPECT_EQ(g.picture("Effects/RainFade"), "UI/Effect/raindrop");
}

}  // namespace
}  // namespace ll::test
