#pragma once
// Builds a grammar text into ParserBase::GrammarTables() as the Continue button
// does, lists the sample grammars, and runs outside checkers (xmllint, bison)
// on the files the exports write.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/compiler/ReaderFixture.h"
#include "tests/engine/TempFolder.h"

namespace export_fixture {

inline std::vector<std::filesystem::path> SampleGrammars() {
  std::vector<std::filesystem::path> out;
  const std::filesystem::path folder = std::filesystem::path(VORN_SOURCE_DIR) / "tests" / "grammars";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".grm") out.push_back(entry.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

inline std::u16string ReadGrammar(const std::filesystem::path& file) {
  return reader_fixture::ReadTextFile(Text::FromUtf8(file.string()));
}

// What a command prints on standard output and error, and its exit code.
struct ToolResult {
  int exitCode = -1;
  std::string output;
};

// The command is made only of the test's own fixed texts and temporary paths.
inline ToolResult RunTool(const std::string& command) {
  ToolResult result;
  std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
  const int status = ::pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

inline std::string WithoutLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

inline std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The file's lines without their CR LF; a line end other than CR LF shows as
// "<bad line end>".
inline std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t lf = bytes.find('\n', start);
    if (lf == std::string::npos) {
      out.push_back(bytes.substr(start) + "<no line end>");
      break;
    }
    if (lf == start || bytes[lf - 1] != '\r') {
      out.push_back(bytes.substr(start, lf - start) + "<bad line end>");
    } else {
      out.push_back(bytes.substr(start, lf - 1 - start));
    }
    start = lf + 1;
  }
  return out;
}

using ExportTest = reader_fixture::ReaderTest;

}  // namespace export_fixture
