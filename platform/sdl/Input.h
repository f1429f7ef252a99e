#pragma once
// Turns the desktop's mouse, touch and keys into what the game understands:
// taps on buttons, drags, slider moves, the back key and text field editing.
//
//   left button / touch   press and release on the same button taps it;
//                         pressed in a scroll view and moved up or down, it
//                         scrolls the list instead;
//   mouse wheel           scrolls the scroll view under the pointer;
//                         on a Draggable it drags (Begin, Move, End);
//                         on a slider it sets the value; on a text field
//                         it starts editing (the whole text selected)
//   Escape, Backspace     the back key (outside a text field)
//   Android back key      the back key, or the end of an edit
//   in a text field       typing (UTF-8), Left/Right/Home/End (Shift
//                         selects), Backspace/Delete, Ctrl+A/C/X/V;
//                         Enter, Escape or a click elsewhere ends the edit

#include <SDL.h>

#include "platform/scene/Game.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/TextEditing.h"

namespace ll {

class InputRouter {
 public:
  explicit InputRouter(Game& game) : game_(game) {}

  // `outPerWindow`: output pixels per window coordinate (high-DPI screens).
  void handle(const SDL_Event& e, const Viewport& vp, Vec2 outPerWindow, double seconds);
  // After each game frame: forgets objects that went, follows fields that
  // the game focused or hid.
  void afterFrame(double seconds);
  EditView editView(double seconds) const;
  GameObject* editing() const { return editing_.get(); }

  // The same actions in canvas pixels (origin centre, y up).
  void press(Vec2 px, double seconds);
  void move(Vec2 px);
  void release(Vec2 px);
  // The wheel turned by `notches` (positive: away from the player) at px.
  void wheel(Vec2 px, float notches);
  // The pointer went away mid-gesture (focus lost): ends a drag where it is.
  void cancel();
  void key(SDL_Keycode key, Uint16 mod, bool repeat, double seconds);
  void typed(const char* utf8, double seconds);

 private:
  void beginEdit(GameObject& field, double seconds);
  void endEdit(bool runHandlers);
  void setSlider(GameObject& o, Vec2 px);
  void touchAt(Vec2 px);

  Game& game_;
  // Held by safe reference: a scene change between a press and its release
  // empties them, and an object of the next scene is never taken for one.
  ObjectRef pressed_;     // a button under a press
  ObjectRef dragging_;    // a Draggable being dragged
  ObjectRef sliding_;     // a slider being moved
  ObjectRef editing_;     // the text field being edited
  ObjectRef scrollView_;  // the scroll view a press began in
  bool scrolling_ = false;
  bool editingStarted_ = false;  // SDL's text input is on
  Vec2 pressAt_;
  static constexpr float kScrollStart = 12;   // canvas pixels a press moves before it scrolls
  static constexpr float kWheelPixels = 80;   // one notch of the wheel
  Vec2 last_;
  TextEditing edit_;
  double caretEpoch_ = 0;
};

}  // namespace ll
