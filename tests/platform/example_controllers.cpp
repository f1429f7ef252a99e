#include "example_controllers.h"

namespace ll::example {
LL_CONTROLLER(ExampleCounter, LL_OP(ExampleCounter, plus), LL_OP(ExampleCounter, next))
LL_CONTROLLER(ExampleKeeper, LL_OP(ExampleKeeper, home))
}  // namespace ll::example
