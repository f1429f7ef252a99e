#pragma once
// Scripted headless play: one command a line (see docs/headless-scripts.md).

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/headless/HeadlessGame.h"

namespace ll {

// Runs the script on the game; the game starts before the first command that
// needs it (so leading sets prepare the store of the first start). Reads one
// line at a time and flushes every dump, so a tool can feed it a pipe and
// answer what it sees.
//
// Returns 0, or 1 when a command cannot be carried out (the run stops after
// "line N: ..." on `err`) or when an expectation failed (each failure is
// written as "line N: expected ...; found ..." and the run goes on).
//
// `screenshot FILE` draws what is shown to a picture through `picture`
// (given by a build that can draw, such as the desktop executable): it
// returns "" or why it could not; without it the command is an error.
using ScreenshotFn = std::function<std::string(HeadlessGame& game, const std::string& file)>;
int runScript(std::istream& script, HeadlessGame& game, std::ostream& out, std::ostream& err,
              ScreenshotFn picture = {});

// "90s", "5m", "2h", "7d", "1h30m", "1.5h"; nullopt if malformed or longer
// than the clock can count.
std::optional<Duration> parseDuration(std::string_view text);

}  // namespace ll
