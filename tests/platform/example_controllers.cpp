/*
 * Lists the example controllers' operations with LL_CONTROLLER and fills ListDemo's rows at start
 * from the text resource that table_ names.
 */
#include "example_controllers.h"

#include <sstream>

namespace ll::example {
LL_CONTROLLER(ExampleCounter, LL_OP(ExampleCounter, plus), LL_OP(ExampleCounter, next))
LL_CONTROLLER(ExampleKeeper, LL_OP(ExampleKeeper, home))

void ListDemo::start() {
  // One row per line of the table, top to bottom.
  const auto text = resources().text(table_);
  // A missing table reads as empty text, so no rows are made.
  std::istringstream lines(text.value_or(""));
  std::string line;
  std::getline(lines, line);  // the column's name
  while (std::getline(lines, line))
    if (!line.empty()) names.push_back(line);
  // Rows hang 100 apart: with a parent 600 high the first sits at y 250, the second at 150.
  const float top = rows_->parent()->size().y / 2 - 50;
  for (size_t i = 0; i < names.size(); ++i) {
    GameObject* row = game().instantiate("parts/ListRow", *rows_, "Row" + std::to_string(i),
                                         {{"row", int(i)}, {"label", names[i]}});
    if (row) row->setLocalPosition({0, top - 100 * float(i)});
  }
}

LL_CONTROLLER(ListDemo, LL_OP(ListDemo, pick), LL_OP(ListDemo, open), LL_OP(ListDemo, close))
LL_CONTROLLER(DemoCounter, LL_OP(DemoCounter, plus))
LL_CONTROLLER(Thrower, LL_OP(Thrower, boom), LL_OP(Thrower, loadNow), LL_OP(Thrower, twoLoads))
}  // namespace ll::example
