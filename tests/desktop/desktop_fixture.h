#pragma once
// A game on a test scene of tests/desktop/resources, with the real fonts and
// an SDL software renderer drawing into a surface: no display needed.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ads/ScriptedAds.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Device.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Game.h"
#include "platform/sdl/Fonts.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

namespace lltest {

// TTF for every test of the program.
class TtfEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  void TearDown() override { TTF_Quit(); }
};

struct Fonts {
  ll::FontSet set{ll::findFonts({})};
  ll::TtfTextLayout layout{set};
};

// The real game, opening in the upper room, laid out with these fonts.
inline ll::HeadlessOptions upperRoomWith(const Fonts& fonts) {
  ll::HeadlessOptions o;
  o.firstScene = "Main";
  o.textLayout = &fonts.layout;
  return o;
}

class SceneGame {
 public:
  explicit SceneGame(const char* scene, const ll::TextLayout* layout = nullptr)
      : resources({LL_DESKTOP_TEST_RESOURCES}) {
    ll::Services s;
    s.store = &store;
    s.clock = &clock;
    s.random = &random;
    s.resources = &resources;
    s.device = &device;
    s.audio = &audio;
    s.ads = &ads;
    s.consent = &consent;
    s.callbacks = &callbacks;
    s.textLayout = layout;
    game = std::make_unique<ll::Game>(s);
    EXPECT_TRUE(game->loadScene(scene));
    game->frame();
  }
  ll::GameObject& at(const std::string& path) {
    ll::GameObject* o = game->find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }

  ll::SettingsStore store;
  ll::ManualClock clock;
  ll::Random random{1};
  ll::Resources resources;
  ll::HeadlessDevice device{"/tmp", "/tmp"};
  ll::RecordingAudio audio;
  ll::GameThreadQueue callbacks;
  ll::ScriptedAds ads{callbacks};
  ll::ScriptedConsent consent{callbacks};
  std::unique_ptr<ll::Game> game;
};

}  // namespace lltest
