/*
 * Reads table text into a CsvTable with std::regex and can compare or print the result.
 * referenceParse cuts the text into lines and each line into pieces through regexSplit, then hands
 * each value piece to referenceCell, which settles its type. The split patterns and trimmed
 * characters are CSVReader's own constants, so this reading follows a change to them, while the
 * number patterns are written out here. sameTable decides whether two readings agree, and describe
 * turns them into text for a failure message.
 */
#pragma once
// The table reader's rules read a second way, with the regular expressions
// that state them, and the comparison of two readings: for the reader's tests
// and its fuzz target.

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "_Script/CSVReader.h"

namespace ll::csv_reference {

inline std::string describe(const CsvValue& v) {
  if (auto* i = std::get_if<std::int32_t>(&v)) return "int " + std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) {
    char buf[64];
    // Nine significant digits tell two different finite floats apart, so a mismatch in the last
    // bit still shows in the printed text.
    std::snprintf(buf, sizeof buf, "float %.9g", double(*f));
    return buf;
  }
  return "text \"" + std::get<std::string>(v) + "\"";
}

inline bool sameValue(const CsvValue& a, const CsvValue& b) {
  if (a.index() != b.index()) return false;
  // Floats are compared by their bits: 0.0 and -0.0 count as different, which == would call equal.
  if (auto* f = std::get_if<float>(&a)) return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
  return a == b;
}

inline std::string describe(const CsvTable& t) {
  std::string out = std::to_string(t.size()) + " rows\n";
  for (const auto& row : t) {
    out += " {";
    for (const auto& [k, v] : row) out += " [" + k + "] " + describe(v) + ";";
    out += " }\n";
  }
  return out;
}

inline bool sameTable(const CsvTable& a, const CsvTable& b) {
  if (a.rows.size() != b.rows.size()) return false;
  for (size_t r = 0; r < a.rows.size(); ++r) {
    if (a.rows[r].size() != b.rows[r].size()) return false;
    for (auto ia = a.rows[r].begin(), ib = b.rows[r].begin(); ia != a.rows[r].end(); ++ia, ++ib)
      if (ia->first != ib->first || !sameValue(ia->second, ib->second)) return false;
  }
  return true;
}

// Returns the text between the matches, empty pieces included, so n matches give n + 1 pieces:
// "a,,b" split at commas gives "a", "" and "b".
inline std::vector<std::string> regexSplit(const std::string& s, const std::regex& re) {
  std::vector<std::string> pieces;
  size_t last = 0;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it) {
    pieces.push_back(s.substr(last, size_t(it->position()) - last));
    last = size_t(it->position() + it->length());
  }
  pieces.push_back(s.substr(last));
  return pieces;
}

inline CsvValue referenceCell(std::string piece) {
  const std::string trim(CSVReader::TRIM_CHARS);
  const size_t first = piece.find_first_not_of(trim);
  piece = first == std::string::npos ? "" : piece.substr(first, piece.find_last_not_of(trim) - first + 1);
  piece = std::regex_replace(piece, std::regex(R"(\\)"), "");
  static const std::regex integer(R"(^[ \t\n\v\f\r]*[+-]?[0-9]+[ \t\n\v\f\r]*$)");
  static const std::regex real(R"(^[ \t\n\v\f\r]*[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t\n\v\f\r]*$)");
  if (std::regex_match(piece, integer)) {
    errno = 0;
    const long long v = std::strtoll(piece.c_str(), nullptr, 10);
    // An integer out of range falls through to the float pattern: 2147483648 becomes a float, not
    // a wrapped int.
    if (errno == 0 && v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
      return std::int32_t(v);
  }
  if (std::regex_match(piece, real)) {
    const float v = std::strtof(piece.c_str(), nullptr);
    const std::string mantissa = piece.substr(0, piece.find_first_of("eE"));
    // Tells a written zero from an underflow, looking only before the exponent: "0e5" is the float
    // 0, while "1e-60" comes out as 0 with a nonzero mantissa and stays text.
    const bool nonzero = mantissa.find_first_of("123456789") != std::string::npos;
    if (std::isfinite(v) && (v != 0.0f || !nonzero)) return v;
  }
  return piece;
}

inline CsvTable referenceParse(std::string text) {
  static const std::regex lineSplit{std::string(CSVReader::LINE_SPLIT_RE)};
  static const std::regex split{std::string(CSVReader::SPLIT_RE)};
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a byte-order mark is no text
  CsvTable table;
  const auto lines = regexSplit(text, lineSplit);
  if (lines.size() <= 1) return table;
  const auto names = regexSplit(lines[0], split);
  for (size_t l = 1; l < lines.size(); ++l) {
    const auto pieces = regexSplit(lines[l], split);
    if (pieces.empty() || pieces[0].empty()) continue;
    CsvRow row;
    // The shorter of header and line sets the cell count, and a repeated column name keeps its
    // last value.
    for (size_t j = 0; j < names.size() && j < pieces.size(); ++j) row.insert_or_assign(names[j], referenceCell(pieces[j]));
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace ll::csv_reference
