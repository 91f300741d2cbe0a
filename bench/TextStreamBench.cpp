// Reading a 10 MB text one character at a time, as the parser engine reads its
// source, from a string and from 8-bit and UTF-16 files.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Text.h"
#include "engine/TextStream.h"

namespace {

constexpr std::size_t kSize = 10 * 1024 * 1024;

std::u16string SampleText() {
  std::u16string text;
  text.reserve(kSize);
  // The line has 53 characters with its line break. Only whole lines are added, so the text stops
  // at 197,844 lines, or 10,485,732 characters, 28 short of kSize.
  const std::u16string line = u"Identifier = 'value' + 12345 ! a comment with words\r\n";
  while (text.size() + line.size() <= kSize) text += line;
  return text;
}

// The sample files, removed when the run ends.
struct SampleFiles {
  // Slot 0 is the 8-bit file, slot 1 the UTF-16 one; an empty name means that file was not written
  // in this run.
  std::u16string names[2];
  ~SampleFiles() {
    // With an error code, remove reports a missing or locked file without throwing, which a
    // destructor must not do.
    std::error_code ec;
    for (const auto& name : names) {
      if (!name.empty()) std::filesystem::remove(Text::ToUtf8(name), ec);
    }
  }
};

// A 10 MB sample file in the temporary folder, written once per run.
const std::u16string& SampleFile(bool utf16) {
  // A function-local static lives until normal program exit, so the files serve every benchmark
  // and are deleted only then.
  static SampleFiles files;
  auto& names = files.names;
  std::u16string& name = names[utf16 ? 1 : 0];
  if (!name.empty()) return name;
  const auto path = std::filesystem::temp_directory_path() / (utf16 ? "vorn-bench-utf16.txt" : "vorn-bench-8bit.txt");
  name = Text::FromUtf8(path.string());
  TextStream out;
  out.OpenFile(name, TextStreamModeWrite, utf16 ? TextStreamCharTypeUtf16LE : TextStreamCharTypeAnsi8, true);
  out.WriteText(SampleText());
  // Closed before the name is handed out, so that readers find the whole text.
  out.CloseFile();
  return name;
}

void BM_ReadCharString(benchmark::State& state) {
  const std::u16string text = SampleText();
  for (auto _ : state) {
    TextStream s;
    s.SetText(text);
    std::uint64_t sum = 0;
    // A negative value marks the end, so a character with code 0 would not stop the loop. The sum
    // makes every read count towards a result that is used.
    for (std::int32_t c = s.ReadChar(); c >= 0; c = s.ReadChar()) sum += static_cast<std::uint64_t>(c);
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadCharString)->Unit(benchmark::kMillisecond);

// The same text as in BM_ReadCharString, but fetched as one-character strings, so the gap between
// the two shows what the string form costs.
void BM_ReadTextOneString(benchmark::State& state) {
  const std::u16string text = SampleText();
  for (auto _ : state) {
    TextStream s;
    s.SetText(text);
    // IsEOF is asked before each read because [0] needs a string that is not empty.
    std::uint64_t sum = 0;
    while (!s.IsEOF()) sum += s.ReadText(1)[0];
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadTextOneString)->Unit(benchmark::kMillisecond);

void BM_ReadCharFile(benchmark::State& state) {
  const bool utf16 = state.range(0) != 0;
  const std::u16string& name = SampleFile(utf16);
  std::int64_t chars = 0;
  for (auto _ : state) {
    TextStream s;
    // The 8-bit type is passed for the UTF-16 file too, so reading that one correctly depends on
    // the stream recognising its encoding.
    s.OpenFile(name, TextStreamModeRead, TextStreamCharTypeAnsi8, true);
    std::uint64_t sum = 0;
    chars = 0;
    for (std::int32_t c = s.ReadChar(); c >= 0; c = s.ReadChar()) {
      sum += static_cast<std::uint64_t>(c);
      ++chars;
    }
    benchmark::DoNotOptimize(sum);
  }
  // Counts characters, not file bytes, so the rates of the two encodings compare directly although
  // UTF-16 takes two bytes for each of these characters.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * chars);
  state.SetLabel(utf16 ? "UTF-16LE" : "8-bit");
}
BENCHMARK(BM_ReadCharFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadLineFile(benchmark::State& state) {
  const std::u16string& name = SampleFile(false);
  for (auto _ : state) {
    TextStream s;
    s.OpenFile(name, TextStreamModeRead, TextStreamCharTypeAnsi8, true);
    std::size_t total = 0;
    while (!s.IsEOF()) total += s.ReadLine().size();
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kSize));
}
BENCHMARK(BM_ReadLineFile)->Unit(benchmark::kMillisecond);

void BM_WriteFile(benchmark::State& state) {
  const std::u16string line = u"Identifier = 'value' + 12345 ! a comment with words";
  const auto path = std::filesystem::temp_directory_path() / "vorn-bench-write.txt";
  const std::u16string name = Text::FromUtf8(path.string());
  for (auto _ : state) {
    TextStream s;
    s.OpenFile(name, TextStreamModeWrite, TextStreamCharTypeAnsi8, true);
    // Each line counts as 51 characters plus 2 for the line break, so the loop ends after 197,845
    // lines, 25 characters past kSize.
    for (std::size_t written = 0; written < kSize; written += line.size() + 2) s.WriteLine(line);
    // Closing is part of the timed work, so output still buffered at that point is paid for in the
    // measurement.
    benchmark::DoNotOptimize(s.CloseFile());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kSize));
  std::error_code ec;
  std::filesystem::remove(path, ec);
}
BENCHMARK(BM_WriteFile)->Unit(benchmark::kMillisecond);

}  // namespace
