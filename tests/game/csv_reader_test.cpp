// The table reader: its rules on the cases tables rely on, and a comparison
// with a plain regular-expression reading of the same rules on random input.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "_Script/CSVReader.h"
#include "csv_reference.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"

namespace ll {
namespace {

using namespace csv_reference;

TEST(CSVReader, HeaderOnlyOrNothingGivesNoRows) {
  // The first line is always taken as the header, and blank lines after it make no rows, so none
  // of these texts has anything left to return.
  for (const char* text : {"", "a,b,c", "a,b,c\n", "a,b,c\r\n\r\n", "\n", "a\n\n\n"})
    EXPECT_TRUE(CSVReader::Parse(text).empty()) << '"' << text << '"';
}

TEST(CSVReader, QuotedCommasStayInTheirCell) {
  // The comma between b and c has one quote after it, an odd number, and does not cut. The other
  // two have two and none after them, and do.
  auto t = CSVReader::Parse("x,y,z\na,\"b,c\",d\n");
  ASSERT_EQ(t.size(), 1);
  EXPECT_EQ(t.text(0, "x"), "a");
  EXPECT_EQ(t.text(0, "y"), "b,c");
  EXPECT_EQ(t.text(0, "z"), "d");
  EXPECT_EQ(t.rows[0].size(), 3u);
}

TEST(CSVReader, OuterQuotesAndEveryBackslashGo) {
  // In the file's own characters the third cell is a backslash and an n, not a line end, so
  // dropping the backslash leaves "n". Quotes are trimmed as whole runs at both ends: the second
  // cell loses all three closing quotes, and the fourth, made of four quotes, becomes empty.
  auto t = CSVReader::Parse(
      "a,b,c,d,e\n"
      "\"x\\y\",\"say \"\"hi\"\"\",\\n,\"\"\"\",\"\\\"q\n");
  ASSERT_EQ(t.size(), 1);
  EXPECT_EQ(t.text(0, "a"), "xy");
  EXPECT_EQ(t.text(0, "b"), "say \"\"hi");  // inner quotes stay
  EXPECT_EQ(t.text(0, "c"), "n");
  EXPECT_EQ(t.text(0, "d"), "");
  EXPECT_EQ(t.text(0, "e"), "\"q");  // quotes go before backslashes do
}

TEST(CSVReader, CellsBecomeIntegersFloatsOrText) {
  // The type of the literal picks the expected kind: 12 is an integer, 1.5f a float, and text is
  // wrapped in std::string.
  struct Case {
    const char* cell;
    CsvValue value;
  } cases[] = {
      {"12", 12},
      {"007", 7},
      {" 12 ", 12},
      {"\t-3", -3},
      {"+4", 4},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", 2147483648.0f},  // too big for an integer: a float
      {"1.5", 1.5f},
      {"1.50", 1.5f},
      {" 1.5 ", 1.5f},
      {"-0.25", -0.25f},
      {"+.5", 0.5f},
      {"1.", 1.0f},
      {".5", 0.5f},
      {"1e3", 1000.0f},
      {"2.5E-1", 0.25f},
      {"1.e2", 100.0f},
      {"\"12\"", 12},       // quotes go first
      {"1\\2", 12},         // so do backslashes
      {"1e-40", 1e-40f},    // a denormal is still a float
      {"1.5.5", std::string("1.5.5")},
      {"1e", std::string("1e")},
      {"e5", std::string("e5")},
      {".", std::string(".")},
      {"-", std::string("-")},
      {"+-1", std::string("+-1")},
      {"1 2", std::string("1 2")},
      {"1,5", std::string("1,5")},
      {"0x1A", std::string("0x1A")},
      {"inf", std::string("inf")},
      {"nan", std::string("nan")},
      {"1e39", std::string("1e39")},     // beyond the float range
      {"1e-46", std::string("1e-46")},   // would be 0
      {"１２", std::string("１２")},
      {"", std::string("")},
      {"  ", std::string("  ")},
      {"привет", std::string("привет")},
  };
  for (const auto& c : cases) {
    // An integer is preferred, then a float, and what fits neither stays text. Spaces around a
    // number are ignored, but a cell that stays text keeps them, as the cell of two spaces shows.
    const CsvValue got = CSVReader::ParseCell(c.cell);
    EXPECT_TRUE(sameValue(got, c.value)) << '"' << c.cell << "\" gave " << describe(got) << ", not "
                                         << describe(c.value);
  }
}

TEST(CSVReader, NumbersReadBackAsTextInTheirDefaultForm) {
  // Numbers are stored as values, not as written, so leading and trailing zeros are lost: 007
  // comes back as 7 and 1.50 as 1.5. A column that needs its exact spelling cannot be read back
  // this way.
  auto t = CSVReader::Parse("a,b,c,d,e\n007,1.50,2.0,0.03,-1e7\n");
  EXPECT_EQ(t.text(0, "a"), "7");
  EXPECT_EQ(t.text(0, "b"), "1.5");
  EXPECT_EQ(t.text(0, "c"), "2");
  EXPECT_EQ(t.text(0, "d"), "0.03");
  EXPECT_EQ(t.text(0, "e"), "-1e+07");
  // The text keeps the digits a float needs: 1234567 stays whole, where a stream's default six
  // digits would give 1.23457e+06, and 0.1f does not grow a tail of stray digits.
  struct Case {
    float value;
    const char* text;
  } cases[] = {{1234567.0f, "1234567"}, {0.0001f, "0.0001"}, {0.00001f, "1e-05"}, {-0.5f, "-0.5"},
               {3.4028235e38f, "3.4028235e+38"}, {0.1f, "0.1"}, {-0.0f, "-0"}};
  for (const auto& c : cases) EXPECT_EQ(csvValueText(c.value), c.text);
  EXPECT_EQ(csvValueText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(CSVReader, LineEndsOfEveryKind) {
  // LF CR is accepted as well as CR LF, and the last text mixes the kinds. A lone CR also ends a
  // line.
  for (const char* text : {"h\r\na\r\nb", "h\n\ra\n\rb", "h\ra\rb", "h\na\nb\n", "h\r\na\rb\n\r"}) {
    auto t = CSVReader::Parse(text);
    ASSERT_EQ(t.size(), 2) << describe(t);
    EXPECT_EQ(t.text(0, "h"), "a");
    EXPECT_EQ(t.text(1, "h"), "b");
  }
  // CR LF is one line end, CR LF CR is two.
  EXPECT_EQ(CSVReader::Parse("h\r\n\ra\n\n\rb").size(), 2);
}

TEST(CSVReader, BlankLinesAndLinesWithoutAFirstCellAreSkipped) {
  // The test for a missing first cell looks at the raw piece: ",orphan" starts with nothing and is
  // dropped, while the two quotes before ",kept" are still characters, so that row stays. Row
  // numbers close up over skipped lines.
  auto t = CSVReader::Parse("h,g\n1,one\n\n2,two\n,orphan\n\"\",kept\n3,three\n");
  ASSERT_EQ(t.size(), 4) << describe(t);
  EXPECT_EQ(t.getInt(0, "h"), 1);
  EXPECT_EQ(t.getInt(1, "h"), 2);  // the blank line does not count
  EXPECT_EQ(t.text(2, "h"), "");   // an empty quoted cell is not an empty first piece
  EXPECT_EQ(t.text(2, "g"), "kept");
  EXPECT_EQ(t.getInt(3, "h"), 3);
}

TEST(CSVReader, ShortRowsLackColumnsAndLongRowsLoseTheRest) {
  // The rows have one, five and three cells against three columns. The first lacks b and c, and
  // the second loses its 4 and 5.
  auto t = CSVReader::Parse("a,b,c\n1\n1,2,3,4,5\n1,2,\n");
  ASSERT_EQ(t.size(), 3);
  EXPECT_TRUE(t.has(0, "a"));
  EXPECT_FALSE(t.has(0, "b"));
  // A missing cell and an empty one both read as an empty text, so only has() tells them apart.
  EXPECT_EQ(t.text(0, "b"), "");
  EXPECT_EQ(t.rows[1].size(), 3u);
  EXPECT_TRUE(t.has(2, "c"));  // a trailing comma leaves an empty last cell
  EXPECT_EQ(t.text(2, "c"), "");
}

TEST(CSVReader, HeaderCellsAreTakenAsTheyStand) {
  // Unlike data cells, header names lose neither quotes nor spaces, and lookups must use them
  // exactly. The name "a" stands twice, over 4 and 5, and the second value replaces the first.
  auto t = CSVReader::Parse("\"q\", b ,대화0,a,a\n1,2,3,4,5\n");
  EXPECT_EQ(t.getInt(0, "\"q\""), 1);
  EXPECT_EQ(t.getInt(0, " b "), 2);
  EXPECT_FALSE(t.has(0, "q"));
  EXPECT_EQ(t.getInt(0, "대화0"), 3);
  EXPECT_EQ(t.getInt(0, "a"), 5);  // the later column of a name wins
}

TEST(CSVReader, QuotesDecideWhichCommasCut) {
  // A lone quote: only commas with an even number of quotes after them cut.
  auto t = CSVReader::Parse("a,b\nx,\"y,z\n");
  // The first comma has one quote after it and does not cut; the second has none and does. The
  // quote then stands inside the cell, not at its edge, so it is not trimmed.
  EXPECT_EQ(t.text(0, "a"), "x,\"y");
  EXPECT_EQ(t.text(0, "b"), "z");
}

TEST(CSVReader, AByteOrderMarkIsNotPartOfTheFirstName) {
  // A hex escape takes in all hex digits that follow. It ends here because "l" is not one; a first
  // name starting with a letter from a to f would need its own string literal.
  auto t = CSVReader::Parse("\xEF\xBB\xBFlv1,lv2\nfirst,second\n");
  EXPECT_EQ(t.text(0, "lv1"), "first");
}

TEST(CsvTable, LookupsOutsideTheTableGiveNothing) {
  auto t = CSVReader::Parse("n,f,s\n5,2.5,word\n");
  // Just before the table, just after its single row, and far outside on both sides.
  for (int row : {-1, 1, 1000, std::numeric_limits<int>::min()}) {
    EXPECT_EQ(t.row(row), nullptr);
    EXPECT_EQ(t.text(row, "n"), "");
    EXPECT_EQ(t.getInt(row, "n", -7), -7);
    EXPECT_EQ(t.getFloat(row, "f", 0.5f), 0.5f);
  }
  EXPECT_EQ(t.cell(0, "missing"), nullptr);
  EXPECT_EQ(t.text(0, "missing"), "");
  EXPECT_EQ(t.getInt(0, "n"), 5);
  // The conversion goes one way only: a float cell asked for as an integer gives the fallback,
  // while an integer cell is also readable as a float.
  EXPECT_EQ(t.getInt(0, "f", -1), -1);  // not an integer
  EXPECT_EQ(t.getInt(0, "s", -1), -1);
  EXPECT_EQ(t.getFloat(0, "n"), 5.0f);  // integers are numbers too
  EXPECT_EQ(t.getFloat(0, "f"), 2.5f);
  EXPECT_EQ(t.getFloat(0, "s", 9.0f), 9.0f);
  EXPECT_EQ(t.text(0, "s"), "word");
}

TEST(CSVReader, ReadsTablesFromResourcesByPath) {
  // The process number keeps test runs that go on at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("ll-csv-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Talk");
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before anything reads it.
  std::ofstream(dir / "Talk" / "talk_test.csv") << "park,city\nПривет,Hello\n";
  std::ofstream(dir / "Talk" / "talk_test_ru.csv") << "park,city\nпарк,город\n";
  Resources resources({dir});
  auto en = CSVReader::Read(resources, "Talk/talk_test");
  ASSERT_EQ(en.size(), 1);
  EXPECT_EQ(en.text(0, "park"), "Привет");
  EXPECT_EQ(CSVReader::Read(resources, "Talk/talk_test_ru").text(0, "city"), "город");
  // A table that cannot be found gives an empty one, not an error, and so do a path that climbs
  // out of the root and one with an extension.
  EXPECT_TRUE(CSVReader::Read(resources, "Talk/none").empty());
  EXPECT_TRUE(CSVReader::Read(resources, "../Talk/talk_test").empty());
  EXPECT_TRUE(CSVReader::Read(resources, "Talk/talk_test.csv").empty());  // paths have no extension
  EXPECT_TRUE(CSVReader::Read("Talk/no_such_table_anywhere").empty());
  std::filesystem::remove_all(dir);
}

TEST(CSVReader, MatchesTheRegularExpressionReadingOnRandomTables) {
  // Characters that matter to the cutting are listed more than once so that they are drawn more
  // often. The number tokens sit at the edges of the integer and float ranges, and neighbouring
  // tokens can join into new forms.
  static const char* tokens[] = {
      "\"", "\"", ",", ",", ",", "\r", "\n", "\r\n", "\n\r", "\\", "0", "1", "7", "12", "007", ".", ".",
      "+", "-", " ", "\t", "e", "E", "a", "x", "д", "ё", "1.5", "1.5.5", "\"\"", "2147483648", "1e39", "9e-46"};
  // The fixed seed gives the same inputs on each run, so a mismatch can be repeated.
  Random random(1234);
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    const int count = random.range(0, 60);
    // Using the array's size as the upper bound relies on range() leaving that bound out;
    // otherwise the index could run past the last token.
    for (int i = 0; i < count; ++i) text += tokens[random.range(0, int(std::size(tokens)))];
    const CsvTable fast = CSVReader::Parse(text);
    const CsvTable reference = referenceParse(text);
    // Stops at the first difference and prints the input with both readings, which is enough to
    // turn it into a case of its own.
    ASSERT_TRUE(sameTable(fast, reference)) << "input: \"" << text << "\"\nParse:\n"
                                            << describe(fast) << "reference:\n"
                                            << describe(reference);
  }
}

}  // namespace
}  // namespace ll
