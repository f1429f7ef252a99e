// Reading the question markup: what the player sees of a question line.
#include <gtest/gtest.h>

#include "_Script/TalkLine.h"

namespace ll::talkline {
namespace {

// Splits the line into characters and puts "9" in front as piece 0, so character i of the line is
// piece i + 1. The ranges decodeEnglish returns count in these shifted pieces.
std::vector<std::string> onePiecePerCharacter(const std::string& s) {
  auto pieces = characters(s);
  pieces.insert(pieces.begin(), "9");
  return pieces;
}

std::string joined(const EnglishQuestion& q, size_t first, size_t last) {
  std::string s;
  for (size_t i = first; i < last; ++i) s += q.pieces[i];
  return s;
}

TEST(TalkLine, EnglishQuestionsDecodeIntoTheirParts) {
  struct Case {
    const char* line;
    const char* question;
    const char* label1;
    const char* label2;
    const char* answer1;
    const char* answer2;
  } cases[] = {
      {"Tea?8Yes7No+Me too.-*Cocoa then.=", "Tea?", "Yes", "No", "Me too.", "Cocoa then."},
      {"Tea?8  Yes, I do  7 Not really +Me too.-*Oh.=", "Tea?", "Yes, I do", "Not really", "Me too.", "Oh."},
      {"Café?8Oui, café7Non+A café au lait.-*Thé, alors.=", "Café?", "Oui, café", "Non", "A café au lait.",
       "Thé, alors."},
      {"Long?8Twelve chars and more7B+x-*y=", "Long?", "Twelve chars", "B", "x", "y"},
  };
  for (const auto& c : cases) {
    auto q = decodeEnglish(onePiecePerCharacter(c.line));
    std::string shown;
    for (const auto& p : q.questionPieces) shown += p;
    EXPECT_EQ(shown, c.question) << c.line;
    EXPECT_EQ(q.label1, c.label1) << c.line;
    EXPECT_EQ(q.label2, c.label2) << c.line;
    EXPECT_EQ(joined(q, q.answer1First, q.answer1Last), c.answer1) << c.line;
    EXPECT_EQ(joined(q, q.answer2First, q.answer2Last), c.answer2) << c.line;
  }
}

TEST(TalkLine, AnswersAreTypedFromTheMarkersPositionsInQ) {
  // "+" at position 20 and "-" at 31 of Q: pieces 20 to 29 are typed.
  const std::string line = "123456789012345678+abcdefghij-*k=";
  // The + becomes piece 19 and the - piece 30, while Q has them at 20 and 31: Q runs one ahead of
  // the pieces. The range 20 to 30 thus starts right after the + and stops before the -.
  auto pieces = characters(line);
  pieces.insert(pieces.begin(), "9");
  auto q = decodeEnglish(pieces);
  ASSERT_EQ(q.Q.find('+'), 20u);
  ASSERT_EQ(q.Q.find('-'), 31u);
  EXPECT_EQ(q.answer1First, 20u);
  EXPECT_EQ(q.answer1Last, 30u);
}

// The fields come in the order question, label, answer, label, answer, whereas the English markup
// gives both labels first.
TEST(TalkLine, RussianQuestionsHaveFiveFields) {
  auto q = decodeRussian("Zчай?|Да|Заварю.|Нет|Какао.");
  EXPECT_EQ(q.question, "чай?");
  EXPECT_EQ(q.label1, "Да");
  EXPECT_EQ(q.answer1, "Заварю.");
  EXPECT_EQ(q.label2, "Нет");
  EXPECT_EQ(q.answer2, "Какао.");
  EXPECT_TRUE(isRussianQuestion("Zчай?|a|b|c|d"));
  EXPECT_FALSE(isRussianQuestion("Просто строка."));
}

// On outings the marker is "*", and the home's "Z" is no marker there.
TEST(TalkLine, OutingQuestionsAreMarkedWithAStar) {
  auto q = decodeRussian("*Посидим?|Давай|Сыровато.|Дальше|Хорошо.", kOutingMarker);
  EXPECT_EQ(q.question, "Посидим?");
  EXPECT_EQ(q.label2, "Дальше");
  EXPECT_EQ(q.answer2, "Хорошо.");
  EXPECT_TRUE(isRussianQuestion("*Посидим?|a|b|c|d", kOutingMarker));
  EXPECT_FALSE(isRussianQuestion("Zzz... тихо.", kOutingMarker));
  EXPECT_FALSE(isRussianQuestion("*звёздочка*", kHomeMarker));
}

// A line is typed one character at a time: a broken byte is typed as one
// replacement character and takes no neighbour with it.
TEST(TalkLine, BrokenBytesAreTypedAsOneReplacementCharacterEach) {
  const std::string r = "\xEF\xBF\xBD";
  EXPECT_EQ(characters("дa"), (std::vector<std::string>{"д", "a"}));
  // 0xD0 promises a second byte that z cannot be, so z is kept as itself. A hex escape in a
  // literal takes in all hex digits that follow, so a letter from a to f in place of z would
  // change the byte.
  EXPECT_EQ(characters("д\xD0z"), (std::vector<std::string>{"д", r, "z"}));
  EXPECT_EQ(characters("caf\xE9 au"), (std::vector<std::string>{"c", "a", "f", r, " ", "a", "u"}));
  // A three-byte character cut off by the end of the line becomes one replacement, not one for
  // each of its two bytes.
  EXPECT_EQ(characters("\xE2\x82"), (std::vector<std::string>{r}));
}

}  // namespace
}  // namespace ll::talkline
