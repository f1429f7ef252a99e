// The table reader: any text reads without fault, every number it reads
// writes as a text that reads back as the same number, and a short table
// reads as the regular expressions that state the rules read it.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "_Script/CSVReader.h"
#include "tests/game/csv_reference.h"

namespace {

// std::regex backtracks and recurses: beyond this the reference itself fails.
constexpr size_t kReferenceLimit = 300;

void checkReadsBack(const ll::CsvValue& v) {
  if (std::holds_alternative<std::string>(v)) return;  // quotes and backslashes go: no round trip
  const std::string text = ll::csvValueText(v);
  const ll::CsvValue again = ll::CSVReader::ParseCell(text);
  auto number = [](const ll::CsvValue& x, double& out) {
    if (auto* i = std::get_if<std::int32_t>(&x)) return out = *i, true;
    if (auto* f = std::get_if<float>(&x)) return out = *f, true;
    return false;
  };
  double a = 0, b = 0;
  LL_FUZZ_CHECK(number(v, a) && number(again, b) && float(a) == float(b),
                "'" + text + "' reads back as " + ll::csv_reference::describe(again) + ", not " +
                    ll::csv_reference::describe(v));
  if (std::holds_alternative<std::int32_t>(v))
    LL_FUZZ_CHECK(std::holds_alternative<std::int32_t>(again), "the integer '" + text + "' reads back as a float");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const ll::CsvTable table = ll::CSVReader::Parse(text);
  for (int r = 0; r < table.size(); ++r) {
    for (const auto& [column, value] : table.rows[size_t(r)]) {
      checkReadsBack(value);
      LL_FUZZ_CHECK(table.has(r, column), "a column of the row is not found by name");
      table.getInt(r, column);
      table.getFloat(r, column);
      table.text(r, column);
    }
  }
  LL_FUZZ_CHECK(!table.row(table.size()) && !table.row(-1), "a row outside the table");
  checkReadsBack(ll::CSVReader::ParseCell(text));

  if (size <= kReferenceLimit) {
    const ll::CsvTable reference = ll::csv_reference::referenceParse(text);
    LL_FUZZ_CHECK(ll::csv_reference::sameTable(table, reference),
                  "Parse:\n" + ll::csv_reference::describe(table) + "reference:\n" +
                      ll::csv_reference::describe(reference));
  }
  return 0;
}
