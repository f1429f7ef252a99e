#pragma once
// What the kitchen's and the flower's controllers do to their objects again
// and again: fields checked for the widget they must carry, and an object
// shown, given a text or a picture, where a missing one is no fault.

#include <string>
#include <string_view>

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace ll::bits {

// A required object field that must have an image (a text); reported when not.
inline GameObject* imageField(Fields& f, std::string_view name) {
  GameObject* o = f.object(name);
  if (o && !o->image()) f.error(name, "needs an image");
  return o;
}
inline GameObject* textField(Fields& f, std::string_view name) {
  GameObject* o = f.object(name);
  if (o && !o->text()) f.error(name, "needs a text");
  return o;
}

inline void show(GameObject* o, bool on) {
  if (o) o->setActive(on);
}
inline void setText(GameObject* o, const std::string& s) {
  if (o && o->text()) o->text()->setText(s);
}
inline void setPicture(GameObject* o, const Sprite& s) {
  if (o && o->image()) o->image()->sprite = s;
}

}  // namespace ll::bits
