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

void InputRouter::touchAt(Vec2 px) {
  last_ = px;
  game_.input().touchWorld = camera::pixelsToWorld(px);
}

void InputRouter::press(Vec2 px, double seconds) {
  touchAt(px);
  GameObject* hit = game_.buttonAt(px);
  if (editing_ && hit != editing_) endEdit(true);
  if (!hit) return;
  if (hit->draggable() && hit->draggable()->enabled && hit->draggable()->handler) {
    dragging_ = hit;
    auto handler = hit->draggable()->handler;
    handler({DragEvent::Begin, camera::pixelsToWorld(px)});
  } else if (hit->slider() && hit->slider()->interactable) {
    sliding_ = hit;
    setSlider(*hit, px);
  } else if (hit->input() && hit->input()->interactable) {
    if (hit == editing_) {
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
  touchAt(px);
  if (dragging_ && dragging_->draggable() && dragging_->draggable()->handler) {
    auto handler = dragging_->draggable()->handler;
    handler({DragEvent::Move, camera::pixelsToWorld(px)});
  } else if (sliding_) {
    setSlider(*sliding_, px);
  }
}

void InputRouter::release(Vec2 px) {
  touchAt(px);
  if (dragging_) {
    GameObject* d = dragging_;
    dragging_ = nullptr;
    if (d->draggable() && d->draggable()->handler) {
      auto handler = d->draggable()->handler;
      handler({DragEvent::End, camera::pixelsToWorld(px)});
    }
  }
  if (sliding_) {
    setSlider(*sliding_, px);
    sliding_ = nullptr;
  }
  if (pressed_) {
    GameObject* p = pressed_;
    pressed_ = nullptr;
    // A tap is a press and a release on the same button.
    if (game_.buttonAt(px) == p) game_.tap(*p);
  }
}

void InputRouter::cancel() {
  pressed_ = nullptr;
  sliding_ = nullptr;
  if (dragging_) release(last_);
}

void InputRouter::setSlider(GameObject& o, Vec2 px) {
  Slider& s = *o.slider();
  const float left = o.pixelPosition().x - o.halfExtent().x, width = 2 * o.halfExtent().x;
  if (width <= 0) return;
  float t = std::clamp((px.x - left) / width, 0.0f, 1.0f);
  if (o.worldMirrored()) t = 1 - t;
  s.set(s.minValue + t * (s.maxValue - s.minValue));
}

void InputRouter::beginEdit(GameObject& field, double seconds) {
  if (editing_ && editing_ != &field) endEdit(true);
  editing_ = &field;
  field.input()->focused = true;
  // Focus selects the whole text, so typing replaces it.
  edit_.selectAll(field.input()->text);
  caretEpoch_ = seconds;
  SDL_StartTextInput();
}

void InputRouter::endEdit(bool runHandlers) {
  GameObject* f = editing_;
  if (!f) return;
  editing_ = nullptr;
  SDL_StopTextInput();
  if (!f->input()) return;
  f->input()->focused = false;
  if (!runHandlers) return;
  // Copies: a handler may change the field's handlers or hide it.
  auto handlers = f->input()->onEndEdit;
  std::string text = f->input()->text;
  for (auto& h : handlers) h(text);
}

void InputRouter::key(SDL_Keycode k, Uint16 mod, bool repeat, double seconds) {
  if (!editing_ || !editing_->input()) {
    if (!repeat && (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK)) game_.input().backDown = true;
    return;
  }
  TextInput& in = *editing_->input();
  std::string text = in.text;
  const bool shift = mod & KMOD_SHIFT, ctrl = mod & KMOD_CTRL;
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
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
        if (k == SDLK_x) edit_.backspace(text);
      }
      break;
    case SDLK_v:
      if (ctrl) {
        if (char* clip = SDL_GetClipboardText()) {
          edit_.insert(text, clip, in.characterLimit);
          SDL_free(clip);
        }
      }
      break;
    default:
      return;
  }
  in.setText(std::move(text));
  edit_.clamp(in.text);
  caretEpoch_ = seconds;
}

void InputRouter::typed(const char* utf8, double seconds) {
  if (!editing_ || !editing_->input()) return;
  TextInput& in = *editing_->input();
  std::string text = in.text;
  edit_.insert(text, utf8, in.characterLimit);
  in.setText(std::move(text));
  edit_.clamp(in.text);
  caretEpoch_ = seconds;
}

namespace {
// What afterFrame looks for in one walk of the tree.
struct Walk {
  const GameObject *pressed, *dragging, *sliding, *editing;
  bool pressedAlive = false, draggingAlive = false, slidingAlive = false, editingAlive = false;
  GameObject* focusedByGame = nullptr;
  void visit(GameObject& o) {
    if (o.destroyed()) return;
    pressedAlive |= &o == pressed;
    draggingAlive |= &o == dragging;
    slidingAlive |= &o == sliding;
    editingAlive |= &o == editing;
    if (&o != editing && o.input() && o.input()->focused && !focusedByGame && o.activeInHierarchy())
      focusedByGame = &o;
    for (const auto& c : o.children()) visit(*c);
  }
};
}  // namespace

void InputRouter::afterFrame(double seconds) {
  Walk w{pressed_, dragging_, sliding_, editing_};
  for (const auto& r : game_.sceneRoots()) w.visit(*r);
  for (const auto& r : game_.persistentRoots()) w.visit(*r);
  const bool pressedAlive = w.pressedAlive, draggingAlive = w.draggingAlive, slidingAlive = w.slidingAlive,
             editingAlive = w.editingAlive;
  GameObject* focusedByGame = w.focusedByGame;
  if (!pressedAlive) pressed_ = nullptr;
  if (!draggingAlive) dragging_ = nullptr;
  if (!slidingAlive) sliding_ = nullptr;
  if (!editingAlive) {
    if (editing_) SDL_StopTextInput();
    editing_ = nullptr;
  } else if (editing_ && (!editing_->activeInHierarchy() || !editing_->input() || !editing_->input()->interactable ||
                          !editing_->input()->focused)) {
    endEdit(false);  // the game hid or released the field: nothing was confirmed
  } else if (editing_) {
    edit_.clamp(editing_->input()->text);  // the game may have rewritten the text
  }
  if (focusedByGame) beginEdit(*focusedByGame, seconds);
}

EditView InputRouter::editView(double seconds) const {
  EditView v;
  if (!editing_) return v;
  v.field = editing_;
  v.caret = edit_.caret();
  v.anchor = edit_.anchor();
  v.caretOn = std::fmod(seconds - caretEpoch_, 1.0) < 0.5;
  return v;
}

}  // namespace ll
