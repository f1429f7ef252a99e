/*
 * Turns SDL events into game actions, with window positions first converted to canvas pixels.
 * press() decides what a gesture is, by what lies under the pointer, and move() and release()
 * carry it on from the references it stored. Text editing outlasts a gesture: beginEdit() and
 * endEdit() bracket it, and key() and typed() change the text in between. afterFrame() must run
 * after the game's frame to bring the edit in line with what the game did to its fields.
 */
#include "platform/sdl/Input.h"

#include <algorithm>
#include <cmath>

namespace ll {

void InputRouter::handle(const SDL_Event& e, const Viewport& vp, Vec2 outPerWindow, double seconds) {
  auto at = [&](int x, int y) { return vp.toCanvasPixels(float(x) * outPerWindow.x, float(y) * outPerWindow.y); };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) press(at(e.button.x, e.button.y), seconds);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.state & SDL_BUTTON_LMASK) move(at(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) release(at(e.button.x, e.button.y));
      break;
    case SDL_MOUSEWHEEL: {
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      // preciseY can hold parts of a notch; when it is zero the whole-notch count is used.
      const float notches = e.wheel.preciseY != 0 ? e.wheel.preciseY : float(e.wheel.y);
      wheel(at(mx, my), (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f) * notches);
      break;
    }
    case SDL_KEYDOWN:
      key(e.key.keysym.sym, e.key.keysym.mod, e.key.repeat != 0, seconds);
      break;
    case SDL_TEXTINPUT:
      typed(e.text.text, seconds);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancel();
      break;
    default:
      break;
  }
}

// Runs before the handlers of a gesture, so that they find the current touch position in the
// game's input.
void InputRouter::touchAt(Vec2 px) {
  last_ = px;
  game_.input().touchWorld = camera::pixelsToWorld(px);
}

void InputRouter::press(Vec2 px, double seconds) {
  touchAt(px);
  GameObject* hit = game_.buttonAt(px);
  // The old edit is confirmed before the press takes effect. Pressing the field being edited keeps
  // its edit open.
  if (editing_ && hit != editing_.get()) endEdit(true);
  // A press inside a list may become a scroll once it moves far enough.
  scrollView_ = {};
  scrolling_ = false;
  // Remembered even when a button is hit, since the same press may turn out to be a tap or a
  // scroll.
  if (GameObject* view = game_.scrollViewAt(px); view && view->scroll()) {
    scrollView_ = view;
    pressAt_ = px;
  }
  if (!hit) return;
  if (hit->draggable() && hit->draggable()->enabled && hit->draggable()->handler) {
    dragging_ = hit;
    game_.drag(*hit, {DragEvent::Begin, camera::pixelsToWorld(px)});
  } else if (hit->slider() && hit->slider()->interactable) {
    sliding_ = hit;
    setSlider(*hit, px);
  } else if (hit->input() && hit->input()->interactable) {
    if (hit == editing_.get()) {
      // A second press in the same field puts the caret at the end instead of selecting everything
      // again.
      edit_.end(hit->input()->text, false);
      caretEpoch_ = seconds;
    } else {
      beginEdit(*hit, seconds);
    }
  } else if (hit->button()) {
    pressed_ = hit;
  }
}

void InputRouter::move(Vec2 px) {
  // touchAt() overwrites last_, and the scroll step below needs the previous position.
  const Vec2 before = last_;
  touchAt(px);
  if (dragging_ && dragging_->draggable() && dragging_->draggable()->handler) {
    game_.drag(*dragging_, {DragEvent::Move, camera::pixelsToWorld(px)});
  } else if (sliding_) {
    setSlider(*sliding_, px);
  } else if (scrollView_) {
    // The first step covers the whole way from the press, so the list catches up with the pointer:
    // pressed at y 100, a move to 105 does nothing, 115 scrolls by 15 and 118 by 3 more. Sideways
    // movement does not count.
    if (!scrolling_ && std::fabs(px.y - pressAt_.y) >= kScrollStart) {
      scrolling_ = true;
      pressed_ = {};  // the press became a scroll: no tap on release
      game_.scrollBy(*scrollView_, px.y - pressAt_.y);
    } else if (scrolling_) {
      game_.scrollBy(*scrollView_, px.y - before.y);
    }
  }
}

void InputRouter::wheel(Vec2 px, float notches) {
  GameObject* view = game_.scrollViewAt(px);
  // The sign is opposite to a drag: one notch away from the player scrolls by -80, like pulling
  // the list 80 pixels down.
  if (view && view->scroll()) game_.scrollBy(*view, -notches * kWheelPixels);
}

void InputRouter::release(Vec2 px) {
  touchAt(px);
  scrollView_ = {};
  scrolling_ = false;
  if (dragging_) {
    GameObject* d = dragging_.get();
    // Cleared before the call, so the game's handler runs with the drag already over.
    dragging_ = {};
    game_.drag(*d, {DragEvent::End, camera::pixelsToWorld(px)});
  }
  if (sliding_) {
    setSlider(*sliding_, px);
    sliding_ = {};
  }
  if (pressed_) {
    GameObject* p = pressed_.get();
    pressed_ = {};
    // A tap is a press and a release on the same button.
    if (game_.buttonAt(px) == p) game_.tap(*p);
  }
}

void InputRouter::cancel() {
  // Press and slider are forgotten first, so the release() below can only end the drag and neither
  // taps nor sets a value.
  pressed_ = {};
  sliding_ = {};
  scrollView_ = {};
  scrolling_ = false;
  if (dragging_) release(last_);
}

// The object must have a slider. With its left edge at 50, a width of 100 and a range of 0 to 10,
// a pointer at 75 gives t 0.25 and the value 2.5, or 7.5 when mirrored. Positions beyond the ends
// are held to the range.
void InputRouter::setSlider(GameObject& o, Vec2 px) {
  Slider& s = *o.slider();
  const float left = o.pixelPosition().x - o.halfExtent().x, width = 2 * o.halfExtent().x;
  if (width <= 0) return;
  float t = std::clamp((px.x - left) / width, 0.0f, 1.0f);
  if (o.worldMirrored()) t = 1 - t;
  game_.setSliderValue(o, s.minValue + t * (s.maxValue - s.minValue));
}

void InputRouter::beginEdit(GameObject& field, double seconds) {
  // Ending the other edit first keeps its SDL_StopTextInput() ahead of the start below.
  if (editing_ && editing_.get() != &field) endEdit(true);
  editing_ = &field;
  editingStarted_ = true;
  field.input()->focused = true;
  // Focus selects the whole text, so typing replaces it.
  edit_.selectAll(field.input()->text);
  caretEpoch_ = seconds;
  SDL_StartTextInput();
}

void InputRouter::endEdit(bool runHandlers) {
  GameObject* f = editing_.get();
  editingStarted_ = false;
  if (!f) return;
  // Emptied before the game's handlers run, so they see no edit in progress and may focus a field
  // again.
  editing_ = {};
  SDL_StopTextInput();
  if (!f->input()) return;
  f->input()->focused = false;
  if (runHandlers) game_.endEdit(*f);
}

void InputRouter::key(SDL_Keycode k, Uint16 mod, bool repeat, double seconds) {
  if (!editing_ || !editing_->input()) {
    // Key repeats are ignored, so holding the key goes back once.
    if (!repeat && (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK)) game_.pressBack();
    return;
  }
  TextInput& in = *editing_->input();
  // Edits are made on a copy and handed over by setText() at the end. The cases that finish the
  // edit return before that and leave the text as it stands.
  std::string text = in.text;
  const bool shift = mod & KMOD_SHIFT, ctrl = mod & KMOD_CTRL;
  GameObject& field = *editing_;
  const TextEditing::Fits fits = [&field](const std::string& t) { return inputFitsLines(field, t); };
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (in.multiline) {
        edit_.insert(text, "\n", in.characterLimit, true, fits);
        break;
      }
      endEdit(true);
      return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      endEdit(true);
      return;
    case SDLK_LEFT: edit_.left(text, shift); break;
    case SDLK_RIGHT: edit_.right(text, shift); break;
    case SDLK_HOME:
    case SDLK_UP: edit_.home(shift); break;
    case SDLK_END:
    case SDLK_DOWN: edit_.end(text, shift); break;
    case SDLK_BACKSPACE: edit_.backspace(text); break;
    case SDLK_DELETE: edit_.deleteForward(text); break;
    case SDLK_a:
      if (ctrl) edit_.selectAll(text);
      break;
    case SDLK_c:
    case SDLK_x:
      if (ctrl && edit_.hasSelection()) {
        std::string part = text.substr(edit_.selectionStart(), edit_.selectionEnd() - edit_.selectionStart());
        SDL_SetClipboardText(part.c_str());
        // Cutting relies on the selection still being set, so the copy to the clipboard comes
        // first.
        if (k == SDLK_x) edit_.backspace(text);
      }
      break;
    case SDLK_v:
      if (ctrl) {
        if (char* clip = SDL_GetClipboardText()) {
          edit_.insert(text, clip, in.characterLimit, in.multiline, fits);
          SDL_free(clip);
        }
      }
      break;
    default:
      // Printable characters arrive through typed() as SDL text input, not as key presses.
      return;
  }
  in.setText(std::move(text));
  // The caret is checked against the text the field holds after setText(), not against the copy.
  edit_.clamp(in.text);
  caretEpoch_ = seconds;
}

void InputRouter::typed(const char* utf8, double seconds) {
  if (!editing_ || !editing_->input()) return;
  GameObject& field = *editing_;
  TextInput& in = *field.input();
  std::string text = in.text;
  edit_.insert(text, utf8, in.characterLimit, in.multiline,
               [&field](const std::string& t) { return inputFitsLines(field, t); });
  in.setText(std::move(text));
  edit_.clamp(in.text);
  caretEpoch_ = seconds;
}

namespace {
// A text field the game focused itself, to be taken up for editing.
GameObject* focusedField(GameObject& o, const GameObject* editing) {
  // A hidden or destroyed object rules out its whole subtree. Otherwise the first match in
  // depth-first order wins, and the field already being edited is passed over.
  if (o.destroyed() || !o.activeSelf()) return nullptr;
  if (&o != editing && o.input() && o.input()->focused) return &o;
  for (const auto& c : o.children())
    if (auto* f = focusedField(*c, editing)) return f;
  return nullptr;
}
}  // namespace

void InputRouter::afterFrame(double seconds) {
  GameObject* focusedByGame = nullptr;
  for (const auto* list : {&game_.sceneRoots(), &game_.persistentRoots()})
    for (const auto& r : *list)
      if (!focusedByGame) focusedByGame = focusedField(*r, editing_.get());
  // An empty reference with the flag still set means the field vanished without endEdit(), so only
  // SDL's side is left to stop.
  if (!editing_ && editingStarted_) {
    SDL_StopTextInput();  // the field went with its scene
    editingStarted_ = false;
  } else if (editing_ && (!editing_->activeInHierarchy() || !editing_->input() || !editing_->input()->interactable ||
                          !editing_->input()->focused)) {
    endEdit(false);  // the game hid or released the field: nothing was confirmed
  } else if (editing_) {
    edit_.clamp(editing_->input()->text);  // the game may have rewritten the text
  }
  // Comes last, so that text input started here is not stopped by the branches above. If another
  // field is still being edited, beginEdit() confirms it first.
  if (focusedByGame) beginEdit(*focusedByGame, seconds);
}

EditView InputRouter::editView(double seconds) const {
  EditView v;
  if (!editing_) return v;
  v.field = editing_.get();
  v.caret = edit_.caret();
  v.anchor = edit_.anchor();
  // Shown for the first half of each second since the last edit: with the epoch at 10.2 it is on
  // at 10.6 and off at 10.9. Typing resets the epoch and so keeps it visible.
  v.caretOn = std::fmod(seconds - caretEpoch_, 1.0) < 0.5;
  return v;
}

}  // namespace ll
