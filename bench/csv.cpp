// Reading a table the size of the talk tables: 200 rows of 10 columns.

#include <benchmark/benchmark.h>

#include <string>

#include "_Script/CSVReader.h"

namespace {

// The cells mix quoted commas, escaped quotes, Cyrillic and plain numbers, so the parser meets
// more than the simple case.
std::string talkTable(int rows, int columns) {
  static const char* lines[] = {
      "Good morning!/The rain sounds soft today./Did you sleep well?",
      "\"I made tea, if you want some.\"",
      "Привет!/Сегодня дождь такой тихий./Ты выспался?",
      "Ты любишь дождь?|Да|Не очень|Только летом",
      "The lamp makes the attic feel \\\"warm\\\"./Thank you.",
      "120",
      "1.5",
      "\"Shall we go out, maybe to the park?\"",
  };
  std::string text;
  for (int c = 0; c < columns; ++c) text += (c ? "," : "") + std::string("대화") + std::to_string(c);
  text += "\r\n";
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (c) text += ',';
      // Steps of 3 across the eight texts bring each into every run of eight columns, and the 7
      // shifts the next row. Row 1, column 2 gives 13 % 8 = 5, the "120".
      text += lines[(r * 7 + c * 3) % std::size(lines)];
    }
    text += "\r\n";
  }
  return text;
}

// The text is built before the loop, so only parsing is timed.
void BM_ParseTalkTable(benchmark::State& state) {
  const std::string text = talkTable(int(state.range(0)), 10);
  for (auto _ : state) {
    ll::CsvTable table = ll::CSVReader::Parse(text);
    benchmark::DoNotOptimize(table);
  }
  // Counts UTF-8 bytes, not characters.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_ParseTalkTable)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
