// The book list: its tabs open as the items grow, each level button shows
// what the character says at that level, and a level pages through every
// line the room's item talk gives there.
#include "_Script/CSVReader.h"
#include "_Script/GameRules.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

constexpr const char* kWindow = "BookList/Window";
constexpr const char* kText = "BookList/Window/Page/Text";
constexpr const char* kNext = "BookList/Window/Page/Next";

std::string shown(const std::string& line) {
  std::string out;
  for (char c : line)
    if (c != '/') out += c;
  return out;
}

class BookList : public RoomTest {
 protected:
  BookList() : RoomTest("Main") {}
  void open() {
    g.tap("Canvas/RoomBar/BookList");
    ASSERT_TRUE(g.visible(kWindow));
  }
  std::string tab(const char* category) { return std::string("BookList/Window/Tabs/") + category; }
  std::string level(const char* category, int column) {
    return std::string("BookList/Window/Levels/") + category + "/Level" + std::to_string(column);
  }
};

TEST_F(BookList, TabsOpenOnceTheirItemIsFarUp) {
  const struct {
    const char* key;
    int value;
    const char* tab;
    bool shown;
  } cases[] = {
      {"windowlv", 8, "Window", true}, {"windowlv", 7, "Window", false}, {"seedlv", 10, "Seed", true},
      {"seedlv", 9, "Seed", false},    {"walllv", 3, "Wall", true},      {"walllv", 2, "Wall", false},
      {"lightlv", 4, "Light", true},   {"lightlv", 3, "Light", false},   {"booklv", 0, "Book", true},
  };
  firstStart();
  for (const auto& c : cases) {
    restartWith([&](SettingsStore& s) {
      for (const char* k : {"windowlv", "seedlv", "walllv", "lightlv"}) s.setInt(k, 0);
      s.setInt(c.key, c.value);
    });
    open();
    EXPECT_EQ(g.visible(tab(c.tab)), c.shown) << c.key << " " << c.value;
    EXPECT_EQ(g.picture("BookList/Window/Frame"), "UI/BookList/window(680x1000)#0");
    g.tap("BookList/Window/Close");
  }
}

TEST_F(BookList, ACategoryShowsItsLevelsUnderItsHeader) {
  firstStart();
  restartWith([](SettingsStore& s) { s.setInt("windowlv", 8); });
  open();
  g.tap(tab("Window"));
  EXPECT_EQ(g.picture("BookList/Window/Frame"), "UI/BookList/window(680x1000)#1");
  EXPECT_EQ(g.picture("BookList/Window/Header"), "UI/BookList/header_window");
  EXPECT_FALSE(g.visible(tab("Window"))) << "its own tab gives way to the header";
  EXPECT_TRUE(g.visible(tab("Book")));
  // One button a column of the table, named after the level that says it.
  for (int col = 0; col <= 8; ++col) {
    EXPECT_TRUE(g.visible(level("Window", col))) << col;
    EXPECT_EQ(g.text(level("Window", col) + "/Label"), "Lv." + std::to_string(col));
  }
  EXPECT_EQ(g.object(level("Window", 9)), nullptr);
  EXPECT_FALSE(g.visible("BookList/Window/Levels/Book"));
  g.tap(tab("Book"));
  EXPECT_FALSE(g.visible("BookList/Window/Levels/Window"));
  // The bookshelf's lines are said from level 1 (the room reads level - 1):
  // its fifteen columns are the levels 1 to 15, "book14" the full bookcase's.
  EXPECT_EQ(g.text(level("Book", 0) + "/Label"), "Lv.1");
  EXPECT_EQ(g.text(level("Book", 14) + "/Label"), "Lv.15");
  const CsvTable book = CSVReader::Read(g.resources(), "Talk/talk_book");
  g.tap(level("Book", 14));
  EXPECT_EQ(g.text(kText), shown(book.text(0, "book14")));
  g.back();
  EXPECT_FALSE(g.visible(kWindow));
}

// Each level pages through exactly the lines the room's item talk cycles
// through at that level, in the same order, and then starts again.
TEST_F(BookList, ALevelPagesThroughEveryLineTheCharacterSaysThere) {
  firstStart();
  const GameRules rules(g.resources());
  const CsvTable book = CSVReader::Read(g.resources(), "Talk/talk_book");
  for (int col : {2, 11, 12}) {  // Lv.3: four lines; Lv.12: six; Lv.13: eight
    const int last = *rules.itemLastRow("book", col);
    restartWith([](SettingsStore&) {});
    open();
    g.tap(tab("Book"));
    g.tap(level("Book", col));
    EXPECT_TRUE(g.visible(kNext)) << col << ": every level has more than its first line";
    EXPECT_EQ(g.picture("BookList/Window/Page"), "UI/BookList/text(640x300)#1");
    for (int row = 0; row <= last + 1; ++row) {
      EXPECT_EQ(g.text(kText), shown(book.text(row % (last + 1), "book" + std::to_string(col)))) << col << " row " << row;
      g.tap(kNext);
    }
  }
  EXPECT_EQ(*rules.itemLastRow("book", 11), 7 - 2);
  EXPECT_EQ(*rules.itemLastRow("book", 12), 7);
}

TEST_F(BookList, RussianReadsTheRussianTables) {
  firstStart();
  restartWith([](SettingsStore& s) { s.setInt("langfordata", 1); });
  open();
  g.tap(tab("Book"));
  EXPECT_EQ(g.picture("BookList/Window/Header"), "UI/BookList/header_book_ru");
  g.tap(level("Book", 4));
  const CsvTable book = CSVReader::Read(g.resources(), "Talk/talk_book_ru");
  EXPECT_EQ(g.text(kText), shown(book.text(0, "book4")));
  EXPECT_EQ(g.require(kText).text()->font, Font::Second);
}

}  // namespace
}  // namespace ll::test
