// The game's name and version as the player sees them.
#include "_Script/GameInfo.h"

namespace ll {
const char* gameTitle() { return "Little Loft"; }
}  // namespace ll
