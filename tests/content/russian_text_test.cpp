// The Russian tables are written in Cyrillic: a Latin letter among Russian
// words is a look-alike or an untranslated scrap ("Lv.", "коробку B"), which a
// Russian player reads as a misprint.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "_Script/CSVReader.h"
#include "platform/resources/Resources.h"

namespace ll::test {
namespace {

namespace fs = std::filesystem;

// What a cell may hold besides its words: placeholders, the markers the
// readers strip (a diary line's "a/", a question's leading "Z"), and names
// that stay Latin in every language.
std::string wordsOf(std::string cell) {
  static const std::regex placeholder("\\{[^}]*\\}"), marker("^([a-z]/|Z)");
  cell = std::regex_replace(cell, placeholder, "");
  cell = std::regex_replace(cell, marker, "");
  for (const std::string name : {"Little Loft", "Esc"})
    for (size_t at; (at = cell.find(name)) != std::string::npos;) cell.erase(at, name.size());
  return cell;
}

bool hasCyrillic(const std::string& s) {
  // Cyrillic letters are two bytes in UTF-8, led by 0xD0 or 0xD1.
  for (unsigned char c : s)
    if (c == 0xD0 || c == 0xD1) return true;
  return false;
}

TEST(RussianText, NoLatinLetterStandsAmongRussianWords) {
  const Resources res(Resources::defaultRoots());
  const std::regex latin("[A-Za-z]");
  std::vector<std::string> tables;
  for (const auto& root : Resources::defaultRoots())
    for (const char* folder : {"Talk", ""}) {
      const fs::path dir = root / folder;
      if (!fs::is_directory(dir)) continue;
      for (const auto& f : fs::directory_iterator(dir)) {
        const std::string stem = f.path().stem().string();
        if (f.path().extension() == ".csv" && stem.size() > 3 && stem.ends_with("_ru"))
          tables.push_back((*folder ? std::string(folder) + "/" : "") + stem);
      }
    }
  ASSERT_FALSE(tables.empty());
  for (const auto& path : tables) {
    const CsvTable t = CSVReader::Read(res, path);
    for (int r = 0; r < t.size(); ++r)
      for (const auto& [column, value] : t.rows[size_t(r)]) {
        const std::string cell = csvValueText(value);
        const std::string words = wordsOf(cell);
        if (!hasCyrillic(words)) continue;
        EXPECT_FALSE(std::regex_search(words, latin)) << path << " row " << r << " " << column << ": " << cell;
      }
  }
}

}  // namespace
}  // namespace ll::test
