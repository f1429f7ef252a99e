#pragma once
// The optional parts of a game object. Each is plain data that controllers
// set and backends read; behaviour that needs the game (operations, layout,
// playing audio) goes through the object's Game.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/scene/Math.h"
#include "platform/scene/Operation.h"
#include "platform/text/Utf8.h"

namespace ll {

class GameObject;

struct Image {
  Sprite sprite;
  Color color;
  bool preserveAspect = false;  // fit inside the object's size instead of filling it
};

enum class Font { Basic, Second };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextMetrics {
  int lineCount = 0;
  int characterCount = 0;
};

// Holds valid UTF-8 only: a broken sequence (from a table, a save) is shown
// as U+FFFD, and counted as one character.
class Text {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string s) {
    if (!utf8::isValid(s)) s = utf8::repaired(s);
    if (s != text_) {
      text_ = std::move(s);
      measured_ = false;
    }
  }
  void append(std::string_view s) {
    if (utf8::isValid(s)) text_ += s;
    else text_ += utf8::repaired(s);
    measured_ = false;
  }
  Font font = Font::Basic;
  int size = 32;  // reference pixels
  Color color{0.2f, 0.18f, 0.2f, 1.0f};
  float lineSpacing = 1.0f;
  HAlign halign = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = true;
  bool bold = false;

  void setFont(Font f) { if (f != font) { font = f; measured_ = false; } }
  void setSize(int s) { if (s != size) { size = s; measured_ = false; } }
  void invalidate() { measured_ = false; }
  // Laid out in the owner's box by the game's text layout.
  TextMetrics metrics(const GameObject& owner) const;

 private:
  std::string text_;
  // What the cached counts were measured for: any change lays out again.
  struct Measured {
    Font font;
    int size;
    float lineSpacing;
    bool wrap, bold;
    Vec2 box;
    bool operator==(const Measured&) const = default;
  };
  mutable bool measured_ = false;
  mutable TextMetrics metrics_;
  mutable Measured measuredFor_{};
};

// A touch on an active, interactable button runs its operations in order.
struct Button {
  bool interactable = true;
  std::vector<BoundOperation> operations;  // from the scene file, checked at load
  std::vector<std::function<void()>> handlers;
};

struct Slider {
  float value = 0, minValue = 0, maxValue = 1;
  bool interactable = true;
  std::vector<std::function<void(float)>> onChange;
  void set(float v);
};

struct TextInput {
  std::string text;
  int characterLimit = 0;  // in characters (UTF-8 code points); 0 = no limit
  // A multi-line field keeps line breaks (Enter types one) and holds at most
  // `lineLimit` lines (0 = any) as its object's text style lays them out in
  // its box; a single-line field turns line breaks into spaces.
  bool multiline = false;
  int lineLimit = 0;
  bool interactable = true;
  bool focused = false;
  std::vector<std::function<void(const std::string&)>> onEndEdit;
  // Keeps valid UTF-8 within the limit (broken sequences become U+FFFD).
  void setText(std::string s);
};

// The lines a field's text takes, laid out in the field's style (its object's
// text, which also holds the placeholder) and box.
int inputLines(const GameObject& field, std::string_view text);
// Whether a text, as the field keeps it, is within its line limit.
bool inputFitsLines(const GameObject& field, std::string_view text);
// What the field keeps of a text put in whole (typed by a test, set by the
// game): plain text in the field's mode, its longest start, by code point,
// within both limits.
std::string fittedInput(const GameObject& field, std::string_view text);

// An object the engine knows as a panel: open while it is shown. The back key
// closes every open panel, topmost first, each through its close operation
// (or by hiding it when it has none), and reaches the scene's own handlers
// only when no panel is open. A modal panel, the default, stops touches
// reaching anything drawn beneath it, wherever they land.
struct Panel {
  std::optional<BoundOperation> close;
  bool modal = true;
};

// A box that shows part of a taller child (its content), cut at its edges,
// moved by a touch drag or the mouse wheel. The content sits where the scene
// file puts it at offset 0; scrolling moves it up by `offset` pixels, at most
// until its lowest descendant reaches the box's bottom edge.
struct ScrollView {
  std::string content;  // the child that moves; the first child when empty
  float offset = 0;
  bool hasRest = false;
  Vec2 rest;  // the content's local position at offset 0
};

struct DragEvent {
  enum Phase { Begin, Move, End } phase;
  Vec2 world;  // pointer position in world units
};
struct Draggable {
  bool enabled = true;
  std::function<void(const DragEvent&)> handler;  // set by the owning controller
};

// Plays named frame sequences on its object's image.
class Animator {
 public:
  std::map<std::string, std::shared_ptr<const AnimClip>> states;
  float speed = 1.0f;

  bool play(const std::string& state);  // restarts the state; false if unknown
  const std::string& currentState() const { return current_; }
  // Elapsed time over the clip's length: runs past 1 for clips that do not loop
  // (and counts the loops of those that do).
  float normalizedTime() const;
  bool isPlaying(const std::string& state) const { return current_ == state; }
  void advance(float dt, GameObject& owner);
  void applyFrame(GameObject& owner) const;

 private:
  std::string current_;
  std::shared_ptr<const AnimClip> clip_;
  float time_ = 0;
};

enum class AudioChannel { Music, Ambience, Effects };

class AudioSource {
 public:
  std::shared_ptr<const AudioClip> clip;
  AudioChannel channel = AudioChannel::Effects;
  bool loop = false;
  float volume = 1.0f;
  bool playOnStart = false;

  void play(GameObject& owner);
  void stop(GameObject& owner);
  void setTime(float seconds) { startAt_ = seconds; }
  float startTime() const { return startAt_; }
  bool isPlaying(const GameObject& owner) const;
  std::shared_ptr<void> voice;  // the backend's playing voice

 private:
  float startAt_ = 0;
};

}  // namespace ll
