// Content checks for every table the game reads, in English and Russian:
// the columns and rows its readers use exist and are filled, each line's
// markup decodes the way the game decodes it, and what is shown fits: within
// its character budget where it has one, and within its box laid out with the
// real fonts when they are installed. The budgets are those of
// docs/content.md.

#include <SDL_ttf.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "_Script/CSVReader.h"
#include "platform/resources/Resources.h"
#include "platform/text/Utf8.h"

namespace ll {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// Text helpers. Positions and lengths are in characters (code points).

std::vector<std::string> characters(std::string_view s) {
  std::vector<std::string> out;
  for (const utf8::Character& c : utf8::Characters(s)) out.emplace_back(c.text);
  return out;
}

int chars(std::string_view s) { return int(characters(s).size()); }

// Where a text file is not UTF-8, by line and character: the game shows each
// broken sequence as U+FFFD, which is never what the writer meant.
std::vector<std::string> brokenUtf8(std::string_view text) {
  std::vector<std::string> out;
  size_t line = 1, lineStart = 0;
  for (const utf8::Character& c : utf8::Characters(text)) {
    if (c.codePoint == '\n') {
      ++line;
      lineStart = c.offset + 1;
    }
    if (c.valid) continue;
    std::string bytes;
    for (char b : text.substr(c.offset, c.size)) {
      static const char* hex = "0123456789ABCDEF";
      bytes += std::string(bytes.empty() ? "" : " ") + hex[(b >> 4) & 0xF] + hex[b & 0xF];
    }
    out.push_back("line " + std::to_string(line) + ", character " +
                  std::to_string(utf8::length(text.substr(lineStart, c.offset - lineStart)) + 1) + ": " + bytes +
                  " is not UTF-8 (the game shows \"" + std::string(utf8::kReplacementText) +
                  "\"; save the file as UTF-8)");
  }
  return out;
}

std::string trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t at = s.find(sep, start);
    out.emplace_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

bool hasLatin(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// ---------------------------------------------------------------------------
// Decoding, as the game does it.

// A talk line as the balloon shows it: a plain line, or a question with two
// answer labels and two answers.
struct Shown {
  std::string line;  // the plain line, or the question
  bool question = false;
  std::string label1, label2, answer1, answer2;
};

// English talk lines are pieces separated by "/". A line whose first piece
// is "9" is a question written one character per piece; with Q = " " + all
// pieces joined, the question is typed up to the first "8", the buttons show
// the 12 characters after the first "8" and after the first "7", and each
// answer is typed from the piece numbered like the position of "+" (or "*")
// in Q up to the one before the "-" (or "="): the text between the markers.
std::string decodeEnglish(std::string_view line, bool questionsAllowed, Shown& out) {
  const std::vector<std::string> pieces = split(line, '/');
  out = Shown{};
  if (pieces[0] != "9") {
    for (size_t i = 0; i < pieces.size(); ++i)
      if (pieces[i].empty()) return "empty piece " + std::to_string(i) + " (a \"/\" used as text, or a stray \"/\")";
    for (const auto& p : pieces) out.line += p;
    return trim(out.line).empty() ? "no text" : "";
  }
  if (!questionsAllowed) return "a question line where only plain lines are read";
  out.question = true;
  std::vector<std::string> q = {" "};
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (chars(pieces[i]) != 1) return "question piece " + std::to_string(i) + " is \"" + pieces[i] + "\", not one character";
    q.push_back(pieces[i]);
  }
  auto text = [&](size_t from, size_t count) {
    std::string s;
    for (size_t i = from; i < q.size() && i < from + count; ++i) s += q[i];
    return s;
  };
  const std::string markers = "987+-*=";
  std::map<char, size_t> at;
  for (char m : markers) {
    const auto n = std::count(q.begin(), q.end(), std::string(1, m));
    if (n != 1) return std::string("marker '") + m + "' appears " + std::to_string(n) + " times (it may appear once only)";
    at[m] = size_t(std::find(q.begin(), q.end(), std::string(1, m)) - q.begin());
  }
  for (size_t i = 1; i < markers.size(); ++i)
    if (at[markers[i - 1]] > at[markers[i]]) return "markers out of order (9 8 7 + - * = expected)";
  auto label = [&](char m, char next, std::string& shown) -> std::string {
    shown = text(at[m] + 1, 12);
    if (at[next] - at[m] - 1 > 12) return std::string("label after '") + m + "' is longer than 12 characters";
    if (shown.find_first_of(markers) != std::string::npos)
      return std::string("label after '") + m + "' is shorter than 12 characters: its button shows \"" + shown +
             "\" (pad it with spaces)";
    shown = trim(shown);
    return shown.empty() ? std::string("label after '") + m + "' is blank" : "";
  };
  out.line = text(at['9'] + 1, at['8'] - at['9'] - 1);
  if (trim(out.line).empty()) return "empty question";
  if (auto e = label('8', '7', out.label1); !e.empty()) return e;
  if (auto e = label('7', '+', out.label2); !e.empty()) return e;
  out.answer1 = text(at['+'] + 1, at['-'] - at['+'] - 1);
  out.answer2 = text(at['*'] + 1, at['='] - at['*'] - 1);
  if (trim(out.answer1).empty() || trim(out.answer2).empty()) return "an answer is empty";
  if (!trim(text(at['-'] + 1, at['*'] - at['-'] - 1)).empty()) return "text between '-' and '*' is never shown";
  if (!trim(text(at['='] + 1, q.size())).empty()) return "text after '=' is never shown";
  return "";
}

// Russian talk lines are typed character by character. A line that holds
// the question marker ("Z" at home, "*" on outings) is five fields separated
// by "|": the question after the marker, label 1, answer 1, label 2, answer 2.
std::string decodeRussian(std::string_view line, std::optional<char> marker, Shown& out) {
  out = Shown{};
  if (!marker || line.find(*marker) == std::string_view::npos) {
    if (line.find('|') != std::string_view::npos) return "\"|\" in a line that is not a question";
    if (marker == '*' && line.find('*') != std::string_view::npos) return "\"*\" marks an outing question";
    if (hasLatin(line)) return "Latin letter in a Russian line (\"Z\" marks a home question)";
    out.line = std::string(line);
    return trim(out.line).empty() ? "no text" : "";
  }
  out.question = true;
  const std::vector<std::string> f = split(line, '|');
  if (f.size() != 5) return "question with " + std::to_string(f.size()) + " fields (5 expected)";
  if (f[0].empty() || f[0][0] != *marker) return std::string("question does not start with its marker '") + *marker + "'";
  if (std::count(line.begin(), line.end(), *marker) != 1) return std::string("marker '") + *marker + "' appears more than once";
  if (hasLatin(line.substr(1))) return "Latin letter in a Russian line";
  out.line = f[0].substr(1);
  out.label1 = trim(f[1]);
  out.answer1 = f[2];
  out.label2 = trim(f[3]);
  out.answer2 = f[4];
  for (const std::string* s : {&out.line, &out.label1, &out.answer1, &out.label2, &out.answer2})
    if (trim(*s).empty()) return "a question field is empty";
  return "";
}

// ---------------------------------------------------------------------------
// Where a text is shown, and how much it may hold.

struct Box {
  int size = 0;   // font size (English: the basic font, Russian: the second); 0: not laid out
  int width = 0;  // text box width in reference pixels
  int lines = 0;  // lines that fit
  int chars = 0;  // character budget; 0: none
  std::string before, after;  // what the game adds around the cell

  Box() = default;
  Box(int size_, int width_, int lines_, int chars_, std::string before_ = "", std::string after_ = "")
      : size(size_), width(width_), lines(lines_), chars(chars_), before(std::move(before_)), after(std::move(after_)) {}
};

struct Boxes {
  Box en, ru;
  const Box& of(bool ru_) const { return ru_ ? ru : en; }
};

// Where the guide gives a text box, its character counts are only a guide:
// the wrapped width decides, so those boxes carry no character budget.
// The talk balloon: 620 px wide, 3 lines at 40 (English, the basic font) and
// at 36 (Russian, the second font); a question keeps one line free for the
// answers.
const Boxes kBalloon{{40, 620, 3, 0}, {36, 620, 3, 0}};
// The answer buttons show 12 characters (English) and about 18 (Russian).
constexpr int kLabelChars[] = {12, 18};
// Letter windows (docs/content.md, "Other voices").
const Boxes kSign{{35, 540, 4, 0, " "}, {24, 540, 5, 0, " "}};
const Boxes kBottle{{40, 600, 6, 0}, {25, 600, 7, 0}};
const Boxes kDiary{{38, 580, 7, 0}, {34, 580, 8, 0}};
const Boxes kMilkName{{45, 560, 1, 0, "Today's "}, {40, 560, 1, 0, " ", " дня"}};
const Boxes kMilkLine{{37, 520, 2, 0, " "}, {33, 520, 2, 0, " "}};
// Texts of the shops, the card and the popup (docs/content.md, "Prices and
// the pace of the game").
const Boxes kShopEntry{{27, 240, 2, 0}, {27, 240, 2, 0}};
const Boxes kCardLine{{0, 0, 0, 60}, {0, 0, 0, 90}};
// The menu's notices: its toast and the coupon's answer, 520 px and two lines.
const Boxes kMenuLine{{30, 520, 2, 0}, {27, 520, 2, 0}};
const Boxes kIngredients{{0, 0, 0, 30}, {0, 0, 0, 40}};
// A dish's name on the gas range's row: 260 px, two lines.
const Boxes kDishName{{28, 260, 2, 0}, {25, 260, 2, 0}};
const Boxes kAchievementName{{0, 0, 0, 24}, {0, 0, 0, 30}};
const Boxes kAchievementInfo{{0, 0, 0, 45}, {0, 0, 0, 50}};
// The outing's quit balloon: 640 px, its question and its hint below it.
const Boxes kQuitLine{{34, 640, 2, 0}, {30, 640, 2, 0}};
// The caption under an ending story's page (docs/art-inventory.md, "Story table").
const Boxes kEndingCaption{{32, 620, 3, 0}, {30, 620, 3, 0}};
// An ending's closing line in the ending box.
const Boxes kEndingLine{{28, 580, 5, 0}, {24, 580, 6, 0}};

// One text as the player sees it.
struct Part {
  std::string role;
  std::string text;  // with what the game adds around it
  int lines = 0, size = 0, width = 0, budget = 0;
  int counted = 0;   // characters of the cell itself
};

// ---------------------------------------------------------------------------
// The tables and what their readers use.

enum class Kind {
  HomeTalk,    // typed in the balloon; English "9" and Russian "Z" questions
  OutingTalk,  // typed in the balloon; Russian questions marked "*"
  Plain,       // typed in the balloon, never a question (items, pets, playground)
  Text,        // shown as it stands
  Diary,       // kind letter "a" or "b", "/", text
  ItemName,    // a shop entry; "|" breaks the line
  Price,       // an integer
};

struct ColumnUse {
  std::string column;
  int rows;  // rows 0 .. rows-1 are read
  const Boxes* box = &kBalloon;
};

struct TableUse {
  std::string path;
  Kind kind;
  std::vector<ColumnUse> en, ru;  // ru empty: the same columns as en
};

std::vector<ColumnUse> numbered(const std::string& prefix, int count, const std::function<int(int)>& rows,
                                const Boxes* box = &kBalloon) {
  std::vector<ColumnUse> out;
  for (int i = 0; i < count; ++i) out.push_back({prefix + std::to_string(i), rows(i), box});
  return out;
}

// Item lines: rows 0 to the last row read at each level, by the conversation
// (one cursor over rows 0..last) and by the book list (its next-page
// button). Where the conversation leaves the last row "unchanged" (book level
// 15), it can be any last row another item set: at most 9.
int bookRows(int col) { return col <= 6 ? 4 : col <= 11 ? 6 : col <= 13 ? 8 : 10; }
int wallRows(int col) { return col <= 2 ? 4 : 8; }
int windowRows(int col) { return col <= 5 ? 4 : col <= 7 ? 6 : 10; }
int seedRows(int col) { return col <= 5 ? 4 : col <= 8 ? 6 : 8; }

// The home shop's items. Boxed items get level 1 from their box; the desk
// goes on from level 3 in the city's interior shop.
struct ShopItem {
  std::string key;
  int firstSold, homeTop, top;
};
const std::vector<ShopItem> kShop = {
    {"book", 1, 15, 15}, {"bed", 1, 5, 5},  {"cabinet", 1, 6, 6}, {"rug", 0, 3, 3},
    {"desk", 1, 3, 6},   {"wall", 0, 3, 3}, {"light", 0, 4, 4},   {"window", 0, 8, 8},
    {"mat1", 0, 4, 4},   {"mat2", 0, 4, 4}, {"drawer", 1, 4, 4},  {"shelf", 0, 3, 3},
};

std::vector<ColumnUse> shopColumns(const Boxes* box) {
  std::vector<ColumnUse> out;
  for (const auto& item : kShop) out.push_back({item.key, item.top + 1, box});
  return out;
}

const std::vector<TableUse>& tables() {
  static const std::vector<TableUse> all = [] {
    std::vector<TableUse> t;
    const int roomRows[] = {55, 60, 70, 70, 75, 75, 90, 95, 95, 165};
    t.push_back({"Talk/talk_room", Kind::HomeTalk, numbered("대화", 10, [&](int l) { return roomRows[l]; }), {}});
    t.push_back({"Talk/talk_book", Kind::Plain, numbered("book", 15, bookRows), {}});
    t.push_back({"Talk/talk_wall", Kind::Plain, numbered("wall", 4, wallRows), {}});
    t.push_back({"Talk/talk_light", Kind::Plain, numbered("light", 5, [](int) { return 4; }), {}});
    t.push_back({"Talk/talk_window", Kind::Plain, numbered("window", 9, windowRows), {}});
    t.push_back({"Talk/talk_seed", Kind::Plain, numbered("seed", 10, seedRows), {}});
    t.push_back({"Talk/etc_room", Kind::Plain, {{"벚꽃가지", 5}}, {{"stick", 5}}});
    t.push_back({"Talk/talk_pet", Kind::Plain, {{"turtle", 5}, {"rabbit", 5}, {"fish", 5}, {"marimo", 5}}, {}});
    t.push_back({"Talk/talk_out", Kind::OutingTalk, {{"park", 150}, {"city", 150}}, {}});
    t.push_back({"Talk/etc_park", Kind::Plain, {{"벤치", 3}, {"모래", 3}, {"시소", 3}, {"그네", 3}, {"미끄럼틀", 3}}, {}});
    t.push_back({"Talk/sign_park", Kind::Text, {{"sign", 99, &kSign}}, {}});
    t.push_back({"Talk/bottle_sea", Kind::Text, {{"bottle", 99, &kBottle}}, {}});
    t.push_back({"Talk/deardiary", Kind::Diary, {{"일기", 65, &kDiary}}, {}});
    t.push_back({"Talk/todaymilk", Kind::Text, {{"1", 100, &kMilkName}, {"2", 100, &kMilkLine}, {"3", 100, &kMilkLine}}, {}});
    t.push_back({"Talk/add_str", Kind::Text, {{"add", 50, &kCardLine}}, {}});
    t.push_back({"material", Kind::Text, {{"재료", 18, &kIngredients}}, {}});
    t.push_back({"Talk/dishes", Kind::Text, {{"name", 20, &kDishName}}, {}});
    t.push_back({"Talk/menu", Kind::Text, {{"text", 10, &kMenuLine}}, {}});
    t.push_back({"Talk/quit_out", Kind::Text, {{"line1", 4, &kQuitLine}, {"line2", 1, &kQuitLine}}, {}});
    // Stages 2 and 3 exist for achievements 0 to 7 only. Rows 8 to 19 are
    // never shown, but must exist for the row numbers to hold.
    t.push_back({"rewardname", Kind::Text,
                 {{"lv1", 26, &kAchievementName}, {"lv2", 8, &kAchievementName}, {"lv3", 8, &kAchievementName}}, {}});
    t.push_back({"rewardinfo", Kind::Text,
                 {{"lv1", 26, &kAchievementInfo}, {"lv2", 8, &kAchievementInfo}, {"lv3", 8, &kAchievementInfo}}, {}});
    // One column per story, one row per page; the rows below a short story
    // repeat its last line, so only its own pages are checked here.
    t.push_back({"Talk/ending_story", Kind::Text,
                 {{"endleaf", 3, &kEndingCaption}, {"endTalk", 3, &kEndingCaption}, {"endcook", 3, &kEndingCaption},
                  {"endSea", 4, &kEndingCaption}, {"endDraw", 4, &kEndingCaption}, {"endPark", 2, &kEndingCaption},
                  {"endCity", 4, &kEndingCaption}, {"endMlik", 3, &kEndingCaption}, {"endheart", 4, &kEndingCaption},
                  {"endLast", 15, &kEndingCaption}},
                 {}});
    t.push_back({"Talk/ending_lines", Kind::Text, {{"line", 9, &kEndingLine}}, {}});
    t.push_back({"Price/f_coldrain", Kind::Price, shopColumns(nullptr), {}});
    t.push_back({"Price/f_hotrain", Kind::Price, shopColumns(nullptr), {}});
    t.push_back({"Price/f_itemname", Kind::ItemName, shopColumns(&kShopEntry), {}});
    // The shop's own words: levels, labels and the functions' names.
    t.push_back({"Talk/shop", Kind::ItemName, {{"text", 15, &kShopEntry}}, {}});
    return t;
  }();
  return all;
}

// Only the two price tables serve both languages.
bool hasRussian(const TableUse& t) { return t.kind != Kind::Price; }

fs::path gameResources() { return fs::path(LL_TEST_RESOURCES).parent_path().parent_path() / "resources"; }

const Resources& resources() {
  static const Resources r({gameResources()});
  return r;
}

std::string localPath(const TableUse& t, bool ru) { return ru ? t.path + "_ru" : t.path; }
const std::vector<ColumnUse>& columnsOf(const TableUse& t, bool ru) { return ru && !t.ru.empty() ? t.ru : t.en; }

// Every cell a reader shows.
struct Cell {
  std::string where;
  const ColumnUse* column;
  const CsvValue* value;
  std::string text;
};

std::vector<Cell> shownCells(const TableUse& t, bool ru, const CsvTable& table) {
  std::vector<Cell> out;
  for (const auto& c : columnsOf(t, ru))
    for (int r = 0; r < c.rows; ++r) {
      const CsvValue* v = table.cell(r, c.column);
      out.push_back({localPath(t, ru) + " [" + c.column + "] row " + std::to_string(r), &c, v,
                     v ? csvValueText(*v) : std::string()});
    }
  return out;
}

// Decodes a cell into what the player sees; the error is the markup fault.
std::string decodeCell(const TableUse& t, bool ru, const Cell& c, std::vector<Part>& parts) {
  parts.clear();
  const std::string& s = c.text;
  if (s.find('\\') != std::string::npos) return "backslash (the reader deletes it)";
  const Box& box = c.column->box ? c.column->box->of(ru) : Box{};
  auto add = [&](const std::string& role, const std::string& text, int lines, int budget) {
    parts.push_back({role, box.before + text + box.after, lines, box.size, box.width, budget, chars(text)});
  };
  switch (t.kind) {
    case Kind::Price:
      return "";
    case Kind::Text:
    case Kind::ItemName: {
      if (ru && hasLatin(s)) return "Latin letter in a Russian text";
      std::string text = s;
      if (t.kind == Kind::ItemName) std::replace(text.begin(), text.end(), '|', '\n');
      add("text", text, box.lines, box.chars);
      return "";
    }
    case Kind::Diary: {
      const std::vector<std::string> p = split(s, '/');
      if (p.size() != 2 || (p[0] != "a" && p[0] != "b") || trim(p[1]).empty())
        return "a diary entry is \"a/\" or \"b/\" and then text without \"/\"";
      if (ru && hasLatin(p[1])) return "Latin letter in a Russian text";
      add("entry", p[1], box.lines, box.chars);
      return "";
    }
    default:
      break;
  }
  Shown shown;
  std::string error;
  if (ru) {
    std::optional<char> marker;
    if (t.kind == Kind::HomeTalk) marker = 'Z';
    if (t.kind == Kind::OutingTalk) marker = '*';
    error = decodeRussian(s, marker, shown);
  } else {
    error = decodeEnglish(s, t.kind != Kind::Plain, shown);
  }
  if (!error.empty()) return error;
  if (!shown.question) {
    add("line", shown.line, box.lines, box.chars);
  } else {
    add("question", shown.line, box.lines - 1, 0);
    add("label 1", shown.label1, 0, kLabelChars[ru]);
    add("label 2", shown.label2, 0, kLabelChars[ru]);
    add("answer 1", shown.answer1, box.lines, box.chars);
    add("answer 2", shown.answer2, box.lines, box.chars);
    for (size_t i = 1; i <= 2; ++i) parts[i].size = 0;  // button widths are the scene's
  }
  return "";
}

// Faults of one check, reported together.
class Faults {
 public:
  void add(const std::string& where, const std::string& what) { list_.push_back(where + ": " + what); }
  bool empty() const { return list_.empty(); }
  std::string report() const {
    std::ostringstream s;
    s << list_.size() << " content fault(s); fix the table (or its source), not this check:";
    for (size_t i = 0; i < list_.size() && i < 40; ++i) s << "\n  " << list_[i];
    if (list_.size() > 40) s << "\n  ...";
    return s.str();
  }

 private:
  std::vector<std::string> list_;
};

// ---------------------------------------------------------------------------
// The real fonts.

// The game's own: the basic font for English, the second for Russian.
const fs::path kFontFiles[2] = {LL_FONT_BASIC, LL_FONT_SECOND};
const char* const kFontNames[2] = {"the basic font", "the second font"};

class Fonts {
 public:
  Fonts() { available_ = fs::exists(kFontFiles[0]) && fs::exists(kFontFiles[1]) && TTF_Init() == 0; }
  ~Fonts() {
    for (auto& [key, font] : open_)
      if (font) TTF_CloseFont(font);
    if (available_) TTF_Quit();
  }
  bool available() const { return available_; }
  TTF_Font* get(bool ru, int size) {
    TTF_Font*& f = open_[{ru, size}];
    if (!f) {
      f = TTF_OpenFont(kFontFiles[ru].c_str(), size);
      if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);  // as the desktop renderer draws them
    }
    return f;
  }

 private:
  bool available_ = false;
  std::map<std::pair<bool, int>, TTF_Font*> open_;
};

int width(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return w;
}

// Word wrap as the text widget does it: a word goes to the next line when it
// would pass the right edge of the box; "\n" breaks the line.
int wrappedLines(TTF_Font* font, const std::string& text, int box) {
  int lines = 0;
  for (const std::string& para : split(text, '\n')) {
    ++lines;
    std::string current;
    for (const std::string& word : split(para, ' ')) {
      const std::string next = current.empty() ? word : current + " " + word;
      if (!current.empty() && width(font, next) > box) {
        ++lines;
        current = word;
      } else {
        current = next;
      }
    }
  }
  return lines;
}

std::string missingGlyphs(TTF_Font* font, const std::string& text) {
  std::string missing;
  for (const utf8::Character& ch : utf8::Characters(text))
    if (ch.codePoint >= 0x20 && !TTF_GlyphIsProvided32(font, ch.codePoint)) missing += ch.text;
  return missing;
}

// ---------------------------------------------------------------------------
// One test case per table and language.

struct TableCase {
  const TableUse* table;
  bool ru;
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << localPath(*c.table, c.ru); }

std::vector<TableCase> tableCases() {
  std::vector<TableCase> out;
  for (const auto& t : tables()) {
    out.push_back({&t, false});
    if (hasRussian(t)) out.push_back({&t, true});
  }
  return out;
}

std::string caseName(const testing::TestParamInfo<TableCase>& info) {
  std::string name = localPath(*info.param.table, info.param.ru);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

class Table : public testing::TestWithParam<TableCase> {
 protected:
  const TableUse& use() const { return *GetParam().table; }
  bool ru() const { return GetParam().ru; }
  std::string path() const { return localPath(use(), ru()); }
  CsvTable load() const { return CSVReader::Read(resources(), path()); }
};

// The whole file is UTF-8: column names, cells, and rows no reader uses yet.
TEST_P(Table, IsUtf8) {
  const std::optional<std::string> text = resources().text(path());
  if (!text) GTEST_SKIP() << path() << " is missing (reported by HasTheColumnsAndRowsItsReadersUse)";
  Faults faults;
  for (const std::string& fault : brokenUtf8(*text)) faults.add(path(), fault);
  EXPECT_TRUE(faults.empty()) << faults.report();
}

// The file exists, and every column and row its readers use holds a value
// of the right type.
TEST_P(Table, HasTheColumnsAndRowsItsReadersUse) {
  ASSERT_TRUE(resources().hasText(path())) << path() << " is missing";
  const CsvTable table = load();
  Faults faults;
  for (const auto& c : shownCells(use(), ru(), table)) {
    if (!c.value) faults.add(c.where, "missing");
    else if (trim(c.text).empty()) faults.add(c.where, "empty");
    else if (use().kind == Kind::Price && !std::holds_alternative<std::int32_t>(*c.value))
      faults.add(c.where, "\"" + c.text + "\" is not an integer price");
    else if (use().kind != Kind::Price && !std::holds_alternative<std::string>(*c.value))
      faults.add(c.where, "\"" + c.text + "\" is read as a number, not as text");
  }
  EXPECT_TRUE(faults.empty()) << faults.report();
}

// Every shown cell decodes the way its reader decodes it, keeps to its
// character budget where it has one, and no talk or letter line is repeated
// in its column.
TEST_P(Table, EveryLineDecodesAndKeepsItsBudget) {
  const CsvTable table = load();
  if (table.empty()) GTEST_SKIP() << path() << " has no rows (reported by HasTheColumnsAndRowsItsReadersUse)";
  Faults faults;
  std::map<std::string, std::set<std::string>> seen;
  std::vector<Part> parts;
  for (const auto& c : shownCells(use(), ru(), table)) {
    if (!c.value || trim(c.text).empty()) continue;
    if (const std::string error = decodeCell(use(), ru(), c, parts); !error.empty()) {
      faults.add(c.where, error + ": \"" + c.text + "\"");
      continue;
    }
    for (const Part& p : parts)
      if (p.budget && p.counted > p.budget)
        faults.add(c.where, p.role + " has " + std::to_string(p.counted) + " characters (budget " +
                                std::to_string(p.budget) + "): \"" + p.text + "\"");
    if (use().path.rfind("Talk/", 0) == 0 && !seen[c.column->column].insert(c.text).second)
      faults.add(c.where, "repeats an earlier line of its column: \"" + c.text + "\"");
  }
  EXPECT_TRUE(faults.empty()) << faults.report();
}

// With the real fonts: every character has a glyph, and the wrapped text
// takes no more lines than its box holds.
TEST_P(Table, EveryLineFitsItsBoxWithTheRealFonts) {
  Fonts fonts;
  if (!fonts.available()) GTEST_SKIP() << "the game's fonts are not installed: layout not checked";
  const CsvTable table = load();
  if (table.empty()) GTEST_SKIP() << path() << " has no rows (reported by HasTheColumnsAndRowsItsReadersUse)";
  Faults faults;
  std::vector<Part> parts;
  for (const auto& c : shownCells(use(), ru(), table)) {
    if (!c.value || trim(c.text).empty() || !decodeCell(use(), ru(), c, parts).empty()) continue;
    for (const Part& p : parts) {
      if (!p.size) continue;
      TTF_Font* font = fonts.get(ru(), p.size);
      ASSERT_NE(font, nullptr) << TTF_GetError();
      if (const std::string missing = missingGlyphs(font, p.text); !missing.empty())
        faults.add(c.where, "no glyph for \"" + missing + "\" in " + kFontNames[ru()]);
      const int n = wrappedLines(font, p.text, p.width);
      if (n > p.lines)
        faults.add(c.where, p.role + " takes " + std::to_string(n) + " lines at size " + std::to_string(p.size) +
                                " in " + std::to_string(p.width) + " px (" + std::to_string(p.lines) +
                                " fit): \"" + p.text + "\"");
    }
  }
  EXPECT_TRUE(faults.empty()) << faults.report();
}

INSTANTIATE_TEST_SUITE_P(Content, Table, testing::ValuesIn(tableCases()), caseName);

// ---------------------------------------------------------------------------
// The home shop's prices.

// Every level from the first the shop sells up to the item's top has a
// price; the top row is free (the shop shows it as the top level), and so are
// the level a box gives and the desk levels the city sells, so that the home
// shop never sells them.
TEST(ContentShop, EveryLevelUpToTheTopIsPricedAndTheTopIsFree) {
  const CsvTable cold = CSVReader::Read(resources(), "Price/f_coldrain");
  const CsvTable hot = CSVReader::Read(resources(), "Price/f_hotrain");
  Faults faults;
  for (const auto& item : kShop)
    for (int level = 0; level <= item.top; ++level) {
      const std::string where = item.key + " level " + std::to_string(level);
      const int c = cold.getInt(level, item.key, -1), h = hot.getInt(level, item.key, -1);
      if (c < 0 || h < 0) {
        faults.add(where, "no price");
        continue;
      }
      const bool sold = level >= item.firstSold && level < item.homeTop;
      if (sold && c == 0 && h == 0) faults.add(where, "free: the shop would stop here");
      if (!sold && (c != 0 || h != 0)) faults.add(where, "priced, but the home shop must not sell this level");
    }
  EXPECT_TRUE(faults.empty()) << faults.report();
}

// ---------------------------------------------------------------------------
// The decoders themselves, on the guide's example and the usual mistakes.

std::string onePerPiece(std::string_view joined) {
  std::string out;
  for (const std::string& ch : characters(joined)) {
    if (!out.empty()) out += '/';
    out += ch;
  }
  return out;
}

TEST(ContentMarkup, TextThatIsNotUtf8IsFoundByLineAndCharacter) {
  EXPECT_THAT(brokenUtf8("대화0,대화1\nчай,caf\xE9\n\xD0\n"),
              testing::ElementsAre(testing::HasSubstr("line 2, character 8: E9 is not UTF-8"),
                                   testing::HasSubstr("line 3, character 1: D0 is not UTF-8")));
  EXPECT_THAT(brokenUtf8("x\xE2\x82y"), testing::ElementsAre(testing::HasSubstr("character 2: E2 82 is")))
      << "a cut sequence is one fault";
  EXPECT_THAT(brokenUtf8("Привет, мир 😀\r\n"), testing::IsEmpty());
}

TEST(ContentMarkup, QuestionLinesDecodeAsTheGameDecodesThem) {
  const std::string good = "9Do you like tea?8 Yes, I do! 7 Not really +Me too. I'll make a café.-*Oh. Then cocoa?=";
  Shown s;
  ASSERT_EQ(decodeEnglish(onePerPiece(good), true, s), "");
  EXPECT_EQ(s.line, "Do you like tea?");
  EXPECT_EQ(s.label1, "Yes, I do!");
  EXPECT_EQ(s.label2, "Not really");
  EXPECT_EQ(s.answer1, "Me too. I'll make a café.");
  EXPECT_EQ(s.answer2, "Oh. Then cocoa?");
  EXPECT_NE(decodeEnglish(onePerPiece(good), false, s), "") << "no questions among item lines";

  const struct {
    const char* line;
    const char* fault;
  } bad[] = {
      {"9Tea?8Yes 7 Not really +Good.-*Oh.=", "shorter than 12"},
      {"9Tea?8 Yes, I do!    7 Not really +Good.-*Oh.=", "longer than 12"},
      {"9A well-known tea?8 Yes, I do! 7 Not really +Good.-*Oh.=", "marker '-' appears 2 times"},
      {"9Tea?8 Yes, I do! 7 Not really +-*Oh.=", "an answer is empty"},
      {"9Tea?7 Not really 8 Yes, I do! +Good.-*Oh.=", "out of order"},
      {"9Tea?8 Yes, I do! 7 Not really +Good.- lost *Oh.=", "never shown"},
  };
  for (const auto& b : bad) EXPECT_NE(decodeEnglish(onePerPiece(b.line), true, s).find(b.fault), std::string::npos) << b.line;
  EXPECT_NE(decodeEnglish("9/T/e/a/?/8/ /Y/e/s/ /7/No", true, s).find("not one character"), std::string::npos);
  EXPECT_NE(decodeEnglish("I/ like/ it./", false, s).find("empty piece"), std::string::npos);
  ASSERT_EQ(decodeEnglish("I/ like/ the/ sound/ of/ rain.", false, s), "");
  EXPECT_EQ(s.line, "I like the sound of rain.");

  ASSERT_EQ(decodeRussian("ZТебе нравится чай?|Да, очень|Мне тоже.|Не особо|Тогда какао?", 'Z', s), "");
  EXPECT_EQ(s.line, "Тебе нравится чай?");
  EXPECT_EQ(s.label2, "Не особо");
  EXPECT_EQ(decodeRussian("*Пойдём?|Да|Идём.|Нет|Ладно.", '*', s), "");
  EXPECT_NE(decodeRussian("ZТебе нравится чай?|Да|Мне тоже.|Не особо", 'Z', s), "") << "four fields";
  EXPECT_NE(decodeRussian("Просто строка|с чертой", 'Z', s), "") << "a bar outside a question";
  EXPECT_NE(decodeRussian("ZТебе нравится чай?|Да|Мне тоже.|Не особо|Тогда какао?", '*', s), "") << "home marker on an outing";
  EXPECT_NE(decodeRussian("ZТебе нравится чай?|Да|Мне тоже.|Не особо|Тогда какао?", std::nullopt, s), "")
      << "a question among plain lines";
}

}  // namespace
}  // namespace ll
