#include "_Script/TalkLine.h"

#include <algorithm>

#include "platform/random/Random.h"
#include "platform/text/Utf8.h"

namespace ll::talkline {

namespace {
constexpr std::string_view kMarkers = "987+-*=";

bool isMarker(const std::string& c) { return c.size() == 1 && kMarkers.find(c[0]) != std::string_view::npos; }

size_t find(const std::vector<std::string>& chars, char c) {
  for (size_t i = 0; i < chars.size(); ++i)
    if (chars[i].size() == 1 && chars[i][0] == c) return i;
  return std::string::npos;
}

// Up to 12 characters after position `at`, cut where the next marker begins
// so that no marker reaches the button.
std::string labelAfter(const std::vector<std::string>& chars, size_t at) {
  if (at == std::string::npos) return {};
  std::string label;
  for (size_t i = at + 1; i < chars.size() && i <= at + 12 && !isMarker(chars[i]); ++i) label += chars[i];
  // Labels are padded to their full width in the tables; the button centres.
  const auto first = label.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return label.substr(first, label.find_last_not_of(' ') - first + 1);
}
}  // namespace

std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t end = s.find(sep, start);
    out.emplace_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

bool isEnglishQuestion(const std::vector<std::string>& pieces) { return !pieces.empty() && pieces[0] == "9"; }

EnglishQuestion decodeEnglish(const std::vector<std::string>& pieces) {
  EnglishQuestion q;
  q.pieces = pieces;
  q.Q = " ";
  for (const auto& p : pieces) q.Q += p;
  // Positions count characters, not bytes: a piece may be "é".
  const auto chars = characters(q.Q);
  // The question is typed from piece 1 until the text would contain the "8".
  for (size_t i = 1; i < pieces.size(); ++i) {
    auto eight = pieces[i].find('8');
    if (eight != std::string::npos) {
      if (eight > 0) q.questionPieces.push_back(pieces[i].substr(0, eight));
      break;
    }
    q.questionPieces.push_back(pieces[i]);
  }
  q.label1 = labelAfter(chars, find(chars, '8'));
  q.label2 = labelAfter(chars, find(chars, '7'));
  // Positions in Q serve as piece numbers: with one character a piece, the
  // answer is exactly the text between its two markers.
  auto range = [&](char open, char close, size_t& first, size_t& last) {
    size_t p = find(chars, open), e = find(chars, close);
    if (p == std::string::npos || e == std::string::npos || e < 1) return;
    first = p;
    last = std::min(e - 1, pieces.size());
    if (last < first) last = first;
  };
  range('+', '-', q.answer1First, q.answer1Last);
  range('*', '=', q.answer2First, q.answer2Last);
  return q;
}

bool isRussianQuestion(std::string_view line, char marker) { return line.find(marker) != std::string_view::npos; }

RussianQuestion decodeRussian(std::string_view line, char marker) {
  auto f = split(line, '|');
  f.resize(5);
  RussianQuestion q;
  const auto at = f[0].find(marker);
  q.question = at == std::string::npos ? f[0] : f[0].substr(0, at) + f[0].substr(at + 1);
  q.label1 = f[1];
  q.answer1 = f[2];
  q.label2 = f[3];
  q.answer2 = f[4];
  return q;
}

std::vector<std::string> characters(std::string_view s) {
  std::vector<std::string> out;
  for (const utf8::Character& c : utf8::Characters(s)) out.emplace_back(c.text);
  return out;
}

std::vector<int> GetRandomInt(Random& random, int n) {
  std::vector<int> order;
  std::vector<bool> used(size_t(std::max(n, 0)), false);
  for (int i = 0; i < n; ++i) {
    int r;
    do r = random.range(0, n); while (used[size_t(r)]);
    used[size_t(r)] = true;
    order.push_back(r);
  }
  return order;
}

void ShuffledRows::redraw(Random& random, int n) {
  randArr = GetRandomInt(random, n);
  nowArr = 1;
}

int ShuffledRows::next(Random& random, int n) {
  if (n <= 0) return 0;
  if (nowArr == 0 || nowArr >= n || randArr.size() != size_t(n)) redraw(random, n);
  else ++nowArr;
  return randArr[size_t(nowArr - 1)];
}

}  // namespace ll::talkline
