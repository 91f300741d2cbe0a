#pragma once
// Testing many sample files in one go, for the multiple-files wizard: the
// listing of a folder by a file-name pattern, the test of one file (its first
// error or its accept), the test of a list of files, and the log of the
// results. Each file is parsed with the test runs of TestGrammar and the same
// engine, so testing files replaces the records of the last interactive run.
//
// Lists are 0-based; out of range reads give nullptr. Nothing here shows a
// window; the caller's stop test and progress hooks are called between steps,
// and Hooks::Yield after each step and each file.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Lists.h"

class TextStream;

// The result of one file.
struct TestParseFile {
  std::u16string FileName;  // without folder
  bool Accepted = false;
  std::u16string ResultName;  // "Accept" or the ending error's action name
  std::u16string LineNumber;
  std::u16string ColumnNumber;
  std::u16string LALRState;
  std::u16string Description;
  std::u16string ParseValue;
};

using TestParseFilePtr = std::shared_ptr<TestParseFile>;

class TestParseFileList : public RefList<TestParseFile> {};

namespace TestGrammar {

// What a file that cannot be opened gets as its description.
inline constexpr std::u16string_view kFileNotOpened = u"The file could not be opened.";

// True when name matches pattern: "*" any run of characters, "?" any one
// character, every other character itself without regard to case; "*.*"
// matches every name, with or without a dot.
bool WildcardMatch(std::u16string_view pattern, std::u16string_view name);

// The names of the ordinary, not hidden files of folder that match pattern,
// in name order. "" on success, else why nothing was listed (a pattern that
// names a folder; a folder that cannot be read gives an empty list).
std::u16string ListTestFiles(std::u16string_view folder, std::u16string_view pattern,
                             std::vector<std::u16string>& names);

struct TestFileHooks {
  // Asked between steps; True ends the test of the current file.
  std::function<bool()> StopRequested;
  // A record with a line number was made: "Parsing line: " + line.
  std::function<void(const std::u16string& lineNumber)> LineParsed;
  // Entry index (counting unchecked entries too) and name, as a file starts.
  std::function<void(std::int32_t index, const std::u16string& fileName)> FileStarted;
};

// Tests one file until its first error or its accept; recovery plays no part.
// The engine's source is closed afterwards, whatever ended the test. A file
// that cannot be opened is failed with kFileNotOpened, never tested as an
// empty text. A stop before any result gives a result with every field empty.
TestParseFile TestFile(std::u16string_view path, const TestFileHooks& hooks);

struct TestFileEntry {
  std::u16string FileName;
  bool Checked = true;
};

// Tests every checked entry of folder in order until a stop is asked for;
// each result carries the entry's file name.
TestParseFileList TestFiles(std::u16string_view folder, const std::vector<TestFileEntry>& entries,
                            const TestFileHooks& hooks);

// The log of the results: a block of lines per file, then an empty line.
void WriteTestFileLog(TextStream& stream, const TestParseFileList& results);
// Writes the log into a new 8-bit file (an existing one is replaced); False
// when it cannot be written.
bool SaveTestFileLog(std::u16string_view path, const TestParseFileList& results);
// The log name proposed for a grammar file: its path without the extension of
// the file name, " - " and the date as yyyy-mm-dd.
std::u16string DefaultTestLogName(std::u16string_view grammarFile, std::chrono::year_month_day date);

}  // namespace TestGrammar
