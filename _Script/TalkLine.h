#pragma once
// Reading the markup of the character's lines. English lines are pieces
// separated by "/", typed one piece at a time; a question line starts with
// the piece "9" and is written one character per piece:
//   9 question 8 label1 7 label2 + answer1 - * answer2 =
// Russian question lines are fields separated by "|": "Zquestion|label1|answer1|label2|answer2";
// the marker is "Z" at home and "*" on outings.
// The markers are markup: the player never sees one.

#include <string>
#include <string_view>
#include <vector>

namespace ll {
class Random;
}

namespace ll::talkline {

std::vector<std::string> split(std::string_view s, char sep);

struct EnglishQuestion {
  std::vector<std::string> pieces;  // the line's pieces; piece 0 is "9"
  std::string Q;                    // " " + every piece joined
  std::vector<std::string> questionPieces;  // typed one by one, up to the "8"
  std::string label1, label2;               // up to 12 characters, cut at a marker
  // Answer n is typed from pieces [first, last).
  size_t answer1First = 0, answer1Last = 0, answer2First = 0, answer2Last = 0;
};

bool isEnglishQuestion(const std::vector<std::string>& pieces);
EnglishQuestion decodeEnglish(const std::vector<std::string>& pieces);

struct RussianQuestion {
  std::string question, label1, answer1, label2, answer2;
};
inline constexpr char kHomeMarker = 'Z', kOutingMarker = '*';
bool isRussianQuestion(std::string_view line, char marker = kHomeMarker);
RussianQuestion decodeRussian(std::string_view line, char marker = kHomeMarker);

// UTF-8 code points, one string each (the Russian typing unit); a broken
// sequence is one U+FFFD.
std::vector<std::string> characters(std::string_view s);

// The order in which a conversation reads its lines: a random permutation
// of the rows, drawn again once every row was read (or when the number of
// rows changes, as at a new level).
struct ShuffledRows {
  std::vector<int> randArr;
  int nowArr = 0;  // 1-based position in randArr; 0 = none drawn yet
  // The next row of n.
  int next(Random& random, int n);
  // A new order of n rows, read from its first.
  void redraw(Random& random, int n);
};
// For each position in turn, draws from 0 to n - 1 until it finds a row no
// earlier position holds.
std::vector<int> GetRandomInt(Random& random, int n);

}  // namespace ll::talkline
