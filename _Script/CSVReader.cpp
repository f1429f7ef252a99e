#include "_Script/CSVReader.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <system_error>

#include "platform/resources/Resources.h"

namespace ll {

namespace {

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Cuts at CR LF, LF CR, LF or CR, tried in that order at each place.
void splitLines(std::string_view text, std::vector<std::string_view>& lines) {
  const size_t size = text.size();
  auto next = [&](char c, size_t from) {
    const void* p = from < size ? std::memchr(text.data() + from, c, size - from) : nullptr;
    return p ? size_t(static_cast<const char*>(p) - text.data()) : size;
  };
  size_t start = 0, lf = next('\n', 0), cr = next('\r', 0);
  while (true) {
    const size_t i = std::min(lf, cr);
    if (i == size) break;
    lines.push_back(text.substr(start, i - start));
    const char c = text[i];
    const bool pair = i + 1 < size && text[i + 1] == (c == '\r' ? '\n' : '\r');
    start = i + (pair ? 2 : 1);
    if (lf < start) lf = next('\n', start);
    if (cr < start) cr = next('\r', start);
  }
  lines.push_back(text.substr(start));
}

// Cuts at every comma followed by an even number of double quotes up to the
// end of the line: the commas outside quoted text.
void splitPieces(std::string_view line, std::vector<std::string_view>& pieces) {
  pieces.clear();
  size_t quotesAfter = 0;
  for (size_t q = line.find('"'); q != std::string_view::npos; q = line.find('"', q + 1)) ++quotesAfter;
  // Between two quotes the count of quotes after a comma is the same for
  // every comma, so each stretch is cut whole or not at all.
  size_t start = 0, from = 0;
  while (true) {
    const size_t quote = line.find('"', from);
    const size_t end = quote == std::string_view::npos ? line.size() : quote;
    if (quotesAfter % 2 == 0) {
      for (const char* p = line.data() + from, *stop = line.data() + end;
           (p = static_cast<const char*>(std::memchr(p, ',', size_t(stop - p)))) != nullptr; ++p) {
        const size_t comma = size_t(p - line.data());
        pieces.push_back(line.substr(start, comma - start));
        start = comma + 1;
      }
    }
    if (quote == std::string_view::npos) break;
    --quotesAfter;
    from = quote + 1;
  }
  pieces.push_back(line.substr(start));
}

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Drops one leading sign; true when it was a minus.
bool takeSign(std::string_view& s) {
  if (s.empty() || (s[0] != '+' && s[0] != '-')) return false;
  const bool minus = s[0] == '-';
  s.remove_prefix(1);
  return minus;
}

// [+-]? digits
bool parseInt(std::string_view s, std::int32_t& out) {
  const bool minus = takeSign(s);
  if (s.empty()) return false;
  for (char c : s)
    if (!isDigit(c)) return false;
  std::uint64_t v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || v > (minus ? 2147483648u : 2147483647u)) return false;
  out = minus ? std::int32_t(-std::int64_t(v)) : std::int32_t(v);
  return true;
}

// [+-]? (digits [. digits*] | . digits) ([eE] [+-]? digits)?
bool parseFloat(std::string_view s, float& out) {
  const char* const signed_ = s.data();
  const bool minus = takeSign(s);
  size_t i = 0, mantissaDigits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++mantissaDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  if (i != s.size()) return false;
  // from_chars takes a minus but no plus. Out of range (too large, or so
  // small that it would be 0) is no float.
  const char* first = minus ? signed_ : s.data();
  auto r = std::from_chars(first, s.data() + s.size(), out, std::chars_format::general);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

CsvValue CSVReader::ParseCell(std::string_view piece) {
  static_assert(TRIM_CHARS.size() == 1);
  constexpr char trim = TRIM_CHARS[0];
  while (!piece.empty() && piece.front() == trim) piece.remove_prefix(1);
  while (!piece.empty() && piece.back() == trim) piece.remove_suffix(1);
  std::string cell;
  if (piece.find('\\') == std::string_view::npos) {
    cell.assign(piece);
  } else {
    cell.reserve(piece.size());
    for (char c : piece)
      if (c != '\\') cell += c;
  }
  const std::string_view number = trimBlanks(cell);
  std::int32_t i;
  if (parseInt(number, i)) return i;
  float f;
  if (parseFloat(number, f)) return f;
  return cell;
}

CsvTable CSVReader::Parse(std::string_view text) {
  // A byte-order mark is how the file was saved, not part of the first column's name.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  CsvTable table;
  std::vector<std::string_view> lines;
  splitLines(text, lines);
  if (lines.size() <= 1) return table;

  std::vector<std::string_view> pieces;
  splitPieces(lines[0], pieces);
  // The columns in name order, each with the places that carry its name, so
  // that rows are built in order (no key comparisons) and a later column of
  // a name wins over an earlier one.
  struct Column {
    std::string name;
    std::vector<size_t> places;  // ascending
  };
  std::vector<Column> columns;
  {
    std::map<std::string_view, std::vector<size_t>> byName;
    for (size_t j = 0; j < pieces.size(); ++j) byName[pieces[j]].push_back(j);
    for (auto& [name, places] : byName) columns.push_back({std::string(name), std::move(places)});
  }
  table.rows.reserve(lines.size() - 1);
  for (size_t l = 1; l < lines.size(); ++l) {
    splitPieces(lines[l], pieces);
    if (pieces.empty() || pieces[0].empty()) continue;
    CsvRow& row = table.rows.emplace_back();
    for (const Column& column : columns) {
      // The last place of this name that the line reaches.
      auto it = std::lower_bound(column.places.begin(), column.places.end(), pieces.size());
      if (it == column.places.begin()) continue;
      row.emplace_hint(row.end(), column.name, ParseCell(pieces[*(it - 1)]));
    }
  }
  return table;
}

CsvTable CSVReader::Read(const Resources& resources, std::string_view path) {
  auto text = resources.text(path);
  if (!text) return {};
  return Parse(*text);
}

CsvTable CSVReader::Read(std::string_view path) {
  static const Resources resources(Resources::defaultRoots());
  return Read(resources, path);
}

std::string csvValueText(const CsvValue& value) {
  if (auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&value)) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, *f, std::chars_format::scientific);
    const char* e = static_cast<const char*>(std::memchr(buf, 'e', size_t(r.ptr - buf)));
    int exponent = 0;
    if (e) std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent);
    if (exponent > -5 && exponent < 7) r = std::to_chars(buf, buf + sizeof buf, *f, std::chars_format::fixed);
    return std::string(buf, r.ptr);
  }
  return std::get<std::string>(value);
}

const CsvRow* CsvTable::row(int index) const {
  if (index < 0 || size_t(index) >= rows.size()) return nullptr;
  return &rows[size_t(index)];
}

const CsvValue* CsvTable::cell(int index, std::string_view column) const {
  const CsvRow* r = row(index);
  if (!r) return nullptr;
  auto it = r->find(column);
  return it == r->end() ? nullptr : &it->second;
}

std::string CsvTable::text(int index, std::string_view column) const {
  const CsvValue* v = cell(index, column);
  return v ? csvValueText(*v) : std::string();
}

std::int32_t CsvTable::getInt(int index, std::string_view column, std::int32_t def) const {
  const CsvValue* v = cell(index, column);
  if (auto* i = v ? std::get_if<std::int32_t>(v) : nullptr) return *i;
  return def;
}

float CsvTable::getFloat(int index, std::string_view column, float def) const {
  const CsvValue* v = cell(index, column);
  if (!v) return def;
  if (auto* f = std::get_if<float>(v)) return *f;
  if (auto* i = std::get_if<std::int32_t>(v)) return float(*i);
  return def;
}

}  // namespace ll
