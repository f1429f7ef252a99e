#pragma once
// Calls into controllers a scene may not have: a part of the game built
// elsewhere, or the interface layer, which a test can start without. The
// caller names the controller and operation as a scene file binds them; the
// call runs only when such a controller is there, and is skipped otherwise.

#include <string_view>

namespace ll {

class Controller;

namespace scenecall {
// True when the scene or the persistent objects hold a controller registered
// under `type` that is still running.
bool present(const Controller& from, std::string_view type);
// Runs "Type.operation(args)" on the nearest such controller when one is
// present and has that operation; false (and nothing reported) otherwise.
bool callIfPresent(Controller& from, std::string_view operation);
}  // namespace scenecall

}  // namespace ll
