#pragma once
// The game's tables: small comma-separated text resources (talk lines,
// diary entries, prices) read into rows that map a column name to a value.
//
// Rules, in order: the text is cut into lines at CR LF, LF CR, LF or CR; the
// first line names the columns (taken as they stand); every later line is cut
// at the commas outside double quotes; a line with no pieces or an empty
// first piece is skipped; each piece loses its leading and trailing double
// quotes and then every backslash, and becomes a 32-bit integer, else a
// 32-bit float, else text. A later column of the same name replaces an
// earlier one. A missing file is a table without rows.
//
// Numbers: an integer is optional blanks, an optional sign, digits and
// optional blanks ("007" is 7, " -3 " is -3). A float is the same with digits
// that may hold one decimal point and be followed by an exponent ("1.5",
// "1." is 1, ".5" is 0.5, "2e3"); a value beyond the float range stays text,
// as do "inf", "nan", hexadecimal and anything else.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ll {

class Resources;

using CsvValue = std::variant<std::int32_t, float, std::string>;
using CsvRow = std::map<std::string, CsvValue, std::less<>>;

// A value as text: integers in decimal, floats in their shortest form
// ("1.5", "2", "0.03", "1e+07"), text as it is.
std::string csvValueText(const CsvValue& value);

class CsvTable {
 public:
  std::vector<CsvRow> rows;

  int size() const { return int(rows.size()); }
  bool empty() const { return rows.empty(); }
  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }

  // Lookups never fail: a row or column the table lacks gives null, "" or
  // the default.
  const CsvRow* row(int index) const;
  const CsvValue* cell(int row, std::string_view column) const;
  bool has(int row, std::string_view column) const { return cell(row, column) != nullptr; }
  std::string text(int row, std::string_view column) const;
  // An integer cell, else `def`.
  std::int32_t getInt(int row, std::string_view column, std::int32_t def = 0) const;
  // An integer or float cell, else `def`.
  float getFloat(int row, std::string_view column, float def = 0.0f) const;
};

class CSVReader {
 public:
  // The rules above as regular expressions; Parse gives the same results
  // without running them.
  static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
  static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
  static constexpr std::string_view TRIM_CHARS = "\"";

  // The table at a resource path without extension ("Talk/talk_room").
  static CsvTable Read(const Resources& resources, std::string_view path);
  // The same from the game's own resource folders.
  static CsvTable Read(std::string_view path);
  // A table from its text.
  static CsvTable Parse(std::string_view text);
  // One piece of a line as its value: outer quotes and every backslash
  // removed, then integer, else float, else text.
  static CsvValue ParseCell(std::string_view piece);
};

}  // namespace ll
