#pragma once
// Scripted headless play: one command a line (see docs/headless-scripts.md).

#include <iosfwd>
#include <string>

#include "platform/headless/HeadlessGame.h"

namespace ll {

// Runs the script on the game; the game starts before the first command that
// is not `set` (so leading sets prepare the store of the first start).
// Returns 0, or 1 after writing "line N: ..." to `err` when a command cannot
// be carried out.
int runScript(std::istream& script, HeadlessGame& game, std::ostream& out, std::ostream& err);

}  // namespace ll
