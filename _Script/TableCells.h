#pragma once
// A rule table's cells, each checked as it is read, its faults told in words
// with the table's name and row; "-" is an empty cell (the reader skips a row
// whose first cell is empty, so no cell is left blank).

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "_Script/CSVReader.h"
#include "_Script/GameRules.h"

namespace ll {

struct Cells {
  const CsvTable& t;
  std::string name;
  std::vector<std::string>& problems;
  std::string where(int row) const { return name + " row " + std::to_string(row + 1); }
  int integer(int row, const char* column) {
    const CsvValue* v = t.cell(row, column);
    if (!v || !std::holds_alternative<std::int32_t>(*v)) {
      problems.push_back(where(row) + ": '" + column + "' must be an integer");
      return 0;
    }
    return std::get<std::int32_t>(*v);
  }
  std::string text(int row, const char* column) {
    std::string s = t.text(row, column);
    return s == "-" ? std::string() : s;
  }
  std::vector<std::string> words(int row, const char* column) {
    std::vector<std::string> out;
    std::istringstream in(text(row, column));
    for (std::string w; in >> w;) out.push_back(w);
    return out;
  }
  std::vector<Condition> conditions(int row, const char* column) {
    std::vector<Condition> out;
    for (const auto& w : words(row, column)) {
      if (auto c = Condition::parse(w)) out.push_back(*c);
      else problems.push_back(where(row) + ": '" + w + "' is no condition");
    }
    return out;
  }
};

}  // namespace ll
