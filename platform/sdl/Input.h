#pragma once
// Turns the desktop's mouse, touch and keys into what the game understands:
// taps on buttons, drags, slider moves, the back key and text field editing.
//
//   left button / touch   press and release on the same button taps it;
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
  GameObject* editing() const { return editing_; }

  // The same actions in canvas pixels (origin centre, y up).
  void press(Vec2 px, double seconds);
  void move(Vec2 px);
  void release(Vec2 px);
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
  GameObject* pressed_ = nullptr;   // a button under a press
  GameObject* dragging_ = nullptr;  // a Draggable being dragged
  GameObject* sliding_ = nullptr;   // a slider being moved
  GameObject* editing_ = nullptr;   // the text field being edited
  Vec2 last_;
  TextEditing edit_;
  double caretEpoch_ = 0;
};

}  // namespace ll
