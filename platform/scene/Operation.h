#pragma once
// An operation as a scene file binds it: the controller type, the operation's
// name and the arguments it is called with.
//
//   "TalkEvt.talkA"            no arguments
//   "TalkEvt.choiceBtn(2)"     an integer
//   "SoundEvt.play('bookSound')"  a text, in single or double quotes
//   "Shop.setVolume('bgm')"    on a slider: the slider's value follows
//
// Literals: integers, numbers with a point, true / false, quoted texts with
// backslash escapes. The loader checks the arguments against what the
// operation declares (see LL_OP in Controller.h), so a bad binding fails the
// scene's load instead of a touch.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ll {

enum class OpParam { Int, Float, Bool, Text };
using OpArg = std::variant<std::int32_t, float, bool, std::string>;

const char* paramName(OpParam p);
// The literal a scene file writes for a value ("3", "2.5", "true", "'a\'b'").
std::string literal(const OpArg& a);

struct BoundOperation {
  std::string controller;  // "TalkEvt"
  std::string name;        // "choiceBtn"
  std::vector<OpArg> args;
  // The canonical form: "TalkEvt.choiceBtn(2)", "TalkEvt.talkA".
  std::string text() const;
  bool operator==(const BoundOperation&) const = default;
};

// nullopt, with `error` in words, when the text is not an operation.
std::optional<BoundOperation> parseOperation(std::string_view text, std::string& error);

}  // namespace ll
