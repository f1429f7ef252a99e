// Pointer and keys as the desktop delivers them, on a test scene.
#include <gtest/gtest.h>

#include "platform/sdl/Input.h"
#include "tests/desktop/desktop_fixture.h"

using namespace ll;

namespace {

// Handlers on the scene's widgets append to taps, ended and drags, so a test compares what was
// called, how often and in what order.
class InputTest : public ::testing::Test {
 protected:
  InputTest() : g("DeskInput"), router(*g.game) {
    for (const char* b : {"Canvas/Tap", "Canvas/Under", "Canvas/Over", "Canvas/Locked", "Canvas/List/Rows/RowA",
                          "Canvas/List/Rows/RowC"})
      g.at(b).button()->handlers.push_back([this, b] { taps.push_back(b); });
    g.at("Canvas/Drag").draggable()->handler = [this](const DragEvent& e) { drags.push_back(e); };
    g.at("Canvas/Name").input()->onEndEdit.push_back([this](const std::string& t) { ended.push_back(t); });
  }
  // Press and release at one point with no frame between them.
  void click(Vec2 px) {
    router.press(px, 0);
    router.release(px);
  }
  // The router looks after the game's frame, so it sees what that frame destroyed, hid or focused.
  void frame() {
    g.game->frame();
    router.afterFrame(0);
  }

  // Declared before the router, which is built on its game: members are made in this order and
  // destroyed in reverse.
  lltest::SceneGame g;
  InputRouter router;
  std::vector<std::string> taps, ended;
  std::vector<DragEvent> drags;
};

}  // namespace

TEST_F(InputTest, AClickTapsTheTopmostInteractableButton) {
  click({10, 400});
  click({-80, 200});  // only Under is there
  click({80, 200});   // Over covers Under
  click({0, 0});      // not interactable
  click({300, 600});  // nothing
  EXPECT_EQ(taps, (std::vector<std::string>{"Canvas/Tap", "Canvas/Under", "Canvas/Over"}));
  // The last click hit nothing but its position is still recorded. A world unit is 40 canvas
  // pixels, so (300, 600) becomes (7.5, 15).
  EXPECT_FLOAT_EQ(g.game->input().touchWorld.x, 300 / 40.0f);
  EXPECT_FLOAT_EQ(g.game->input().touchWorld.y, 600 / 40.0f);
}

TEST_F(InputTest, AListScrollsByDragAndWheelAndOnlyShowsWhatIsInItsBox) {
  click({-260, 0});  // RowC lies below the box: nothing there to touch
  EXPECT_TRUE(taps.empty());
  click({-260, 200});
  EXPECT_EQ(taps, (std::vector<std::string>{"Canvas/List/Rows/RowA"}));
  taps.clear();
  // A press on a row that moves up is a scroll, not a tap.
  router.press({-260, 200}, 0);
  router.move({-260, 230});
  router.move({-260, 260});
  router.release({-260, 260});
  EXPECT_TRUE(taps.empty());
  // The rows follow the pointer: two moves of 30 make 60.
  EXPECT_FLOAT_EQ(g.at("Canvas/List/Rows").localPosition().y, 60);
  router.wheel({-260, 150}, -1);  // towards the player: further down the list
  // One wheel step is 80 pixels: 60 + 80 = 140.
  EXPECT_FLOAT_EQ(g.at("Canvas/List/Rows").localPosition().y, 140);
  router.wheel({-260, 150}, -5);
  // Five more steps would give 140 + 400 = 540, but the list stops at 190.
  EXPECT_FLOAT_EQ(g.at("Canvas/List/Rows").localPosition().y, 190) << "no further than the last row";
  // Scrolling by 190 lifts RowC from about y 0, where the first click missed it, to y 190.
  click({-260, 190 - 150 + 150});  // RowC, now in the box
  EXPECT_EQ(taps, (std::vector<std::string>{"Canvas/List/Rows/RowC"}));
  router.wheel({300, 600}, 3);  // away from any list: nothing moves
  EXPECT_FLOAT_EQ(g.at("Canvas/List/Rows").localPosition().y, 190);
}

TEST_F(InputTest, PressingAndLeavingTheButtonIsNoTap) {
  router.press({0, 400}, 0);
  // The pointer must still be over the pressed button at the release; y 100 is off it.
  router.move({0, 100});
  router.release({0, 100});
  EXPECT_TRUE(taps.empty());
}

TEST_F(InputTest, AButtonThatWentBeforeTheReleaseIsNotTapped) {
  router.press({0, 400}, 0);
  g.at("Canvas/Tap").destroy();
  // Gives the router a frame to notice that the button it holds is gone, before the release comes.
  frame();
  router.release({0, 400});
  EXPECT_TRUE(taps.empty());
}

TEST_F(InputTest, DraggingReportsWorldPositions) {
  router.press({-200, -200}, 0);
  router.move({-100, -150});
  router.move({40, 80});
  router.release({40, 80});
  // Four pointer calls, four events. Begin carries the place of the press: -200 / 40 = -5; End
  // that of the release: (40, 80) / 40 = (1, 2).
  ASSERT_EQ(drags.size(), 4u);
  EXPECT_EQ(drags[0].phase, DragEvent::Begin);
  EXPECT_EQ(drags[1].phase, DragEvent::Move);
  EXPECT_EQ(drags[3].phase, DragEvent::End);
  EXPECT_FLOAT_EQ(drags[0].world.x, -5);
  EXPECT_FLOAT_EQ(drags[3].world.x, 1);
  EXPECT_FLOAT_EQ(drags[3].world.y, 2);
}

TEST_F(InputTest, DraggingASliderSetsItsValue) {
  Slider& s = *g.at("Canvas/Volume").slider();
  std::vector<float> seen;
  s.onChange.push_back([&](float v) { seen.push_back(v); });
  // The press alone sets the value, without a move: x -100 is 100 pixels from the left end, and
  // 100 / 400 = 0.25.
  router.press({-100, -400}, 0);  // a quarter of the way along 400 px
  EXPECT_FLOAT_EQ(s.value, 0.25f);
  router.move({500, -400});  // past the end
  router.release({500, -400});
  // Beyond the end the value is held at 1, and the release at the same place reports no further
  // change.
  EXPECT_FLOAT_EQ(s.value, 1.0f);
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f}));
}

TEST_F(InputTest, EditingAFieldReplacesItsTextAndEndsWithEnter) {
  TextInput& in = *g.at("Canvas/Name").input();
  click({200, -200});
  ASSERT_EQ(router.editing(), &g.at("Canvas/Name"));
  EXPECT_TRUE(in.focused);
  router.typed("Ми", 0);
  router.typed("лана", 0);  // the limit is 5 letters
  // Two letters and four make six, so the last one is dropped. The limit counts letters, not
  // bytes: these five take ten bytes in UTF-8.
  EXPECT_EQ(in.text, "Милан");
  // Removes a whole letter, here two bytes.
  router.key(SDLK_BACKSPACE, 0, false, 0);
  EXPECT_EQ(in.text, "Мила");
  EXPECT_FALSE(g.game->backPending()) << "backspace in a field is no back key";
  EXPECT_TRUE(ended.empty());
  router.key(SDLK_RETURN, 0, false, 0);
  EXPECT_EQ(ended, (std::vector<std::string>{"Мила"}));
  EXPECT_FALSE(in.focused);
  EXPECT_EQ(router.editing(), nullptr);
}

TEST_F(InputTest, EnterBreaksALineInAPageUntilItsLinesAreFull) {
  TextInput& in = *g.at("Canvas/Page").input();
  std::vector<std::string> pageEnded;
  in.onEndEdit.push_back([&](const std::string& t) { pageEnded.push_back(t); });
  click({200, -560});
  ASSERT_EQ(router.editing(), &g.at("Canvas/Page"));
  for (const char* line : {"one", "two", "three", "four"}) {
    router.typed(line, 0);
    // The first three Enters each add a break; the fourth would begin a fifth line and changes
    // nothing.
    router.key(SDLK_RETURN, 0, false, 0);
  }
  EXPECT_TRUE(pageEnded.empty()) << "Enter in a page is a line break";
  EXPECT_EQ(in.text, "one\ntwo\nthree\nfour") << "a fifth line is not begun";
  // "\r\n" counts as a break too. It does not fit, so the rest of this input goes with it, while
  // the next input has no break and still joins the fourth line.
  router.typed("\r\nfive", 0);
  EXPECT_EQ(in.text, "one\ntwo\nthree\nfour") << "what follows a break that does not fit is not kept either";
  router.typed(" and more", 0);
  router.key(SDLK_BACKSPACE, 0, false, 0);
  // Esc hands the text to onEndEdit just as Enter does in a field of one line.
  router.key(SDLK_ESCAPE, 0, false, 0);
  EXPECT_EQ(pageEnded, (std::vector<std::string>{"one\ntwo\nthree\nfour and mor"}));
  EXPECT_FALSE(g.game->backPending()) << "Esc in a field ends the edit only";
}

TEST_F(InputTest, AClickElsewhereEndsTheEditAndStillTaps) {
  click({200, -200});
  router.typed("Ann", 0);
  // One click does both: it confirms the field's text and presses the button under it.
  click({0, 400});
  EXPECT_EQ(ended, (std::vector<std::string>{"Ann"}));
  EXPECT_EQ(taps, (std::vector<std::string>{"Canvas/Tap"}));
}

TEST_F(InputTest, TheBackKeysOutsideAField) {
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
    router.key(k, 0, false, 0);
    EXPECT_TRUE(g.game->backPending()) << SDL_GetKeyName(k);
    // The game's frame takes the pending back, so the next key starts from none.
    frame();
    EXPECT_FALSE(g.game->backPending()) << "taken by the next frame";
  }
  // The third argument marks the repeats of a key held down.
  router.key(SDLK_ESCAPE, 0, true, 0);
  EXPECT_FALSE(g.game->backPending()) << "a held key is one back";
}

TEST_F(InputTest, FollowsFieldsTheGameFocusesAndHides) {
  TextInput& in = *g.at("Canvas/Name").input();
  in.focused = true;  // the game selects the field
  // Nothing was clicked: afterFrame finds the focused flag and starts the edit itself.
  frame();
  EXPECT_EQ(router.editing(), &g.at("Canvas/Name"));
  router.typed("Zoe", 0);
  EXPECT_EQ(in.text, "Zoe");
  g.at("Canvas/Name").setActive(false);
  // The router lets go of a hidden field and clears its flag, but does not call onEndEdit as
  // Enter, Esc or a click elsewhere would.
  frame();
  EXPECT_EQ(router.editing(), nullptr);
  EXPECT_FALSE(in.focused);
  EXPECT_TRUE(ended.empty()) << "hiding a field confirms nothing";
}
