#pragma once
// The values a scene file supplies to one controller ("fields" of its entry).
// Every accessor checks what it reads: a missing required field, an object
// path that names nothing or a picture that does not exist is recorded as an
// error naming the scene file, the object and the field, and the scene fails
// to load.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/scene/Language.h"

namespace ll {

class GameObject;
class SceneLoader;

class Fields {
 public:
  ~Fields();
  Fields(const Fields&) = delete;
  Fields& operator=(const Fields&) = delete;

  bool has(std::string_view name) const;

  // Objects by path from the controller's own object: "Text", "../Sibling",
  // "/Root/Child" (see resolvePath).
  GameObject* object(std::string_view name);          // required
  GameObject* optionalObject(std::string_view name);  // null when the field is absent
  std::vector<GameObject*> objects(std::string_view name);

  int getInt(std::string_view name, int def);
  float getFloat(std::string_view name, float def);
  bool getBool(std::string_view name, bool def);
  std::string getString(std::string_view name, std::string_view def);
  std::vector<int> ints(std::string_view name);
  std::vector<float> floats(std::string_view name);
  std::vector<std::string> strings(std::string_view name);

  // Pictures: "path", "path#3" (frame 3 of a sheet), "path#*" (all frames).
  Sprite sprite(std::string_view name);  // required
  std::vector<Sprite> sprites(std::string_view name);
  std::shared_ptr<const AudioClip> clip(std::string_view name);  // required
  std::vector<std::shared_ptr<const AudioClip>> clips(std::string_view name);

  // The language the scene is built in.
  Language language() const;

  // Reports a problem with a field's value that only the controller can see.
  void error(std::string_view name, std::string_view message);

  struct Impl;  // the loader's side
  explicit Fields(std::unique_ptr<Impl> impl);

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace ll
