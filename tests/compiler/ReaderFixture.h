#pragma once
// Reads grammar texts with the vp.dat that the build made, runs the build
// steps as the Continue button does, and dumps the build log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrammarFixture.h"
#include "compiler/BuildChain.h"
#include "compiler/Builder.h"
#include "compiler/BuilderDFA.h"
#include "compiler/BuilderLALR.h"
#include "compiler/FAConstruction.h"
#include "compiler/Grammar.h"
#include "compiler/LRConstruction.h"
#include "engine/Report.h"
#include "engine/Text.h"
#include "engine/TextStream.h"
#include "engine/Unicode.h"
#include "engine/VORNParser.h"

namespace reader_fixture {

inline std::u16string MetaTablesFile() { return Text::FromUtf8(VORN_BIN_DIR "/vp.dat"); }
inline std::u16string SourceFile(const std::string& relative) {
  return Text::FromUtf8(std::string(VORN_SOURCE_DIR "/") + relative);
}

// A text file as the editor holds it: every line followed by CR LF; "" when
// it cannot be read.
inline std::u16string ReadTextFile(const std::u16string& fileName) {
  std::u16string text;
  ReadTextFileLines(fileName, text);
  return text;
}

// "Class: Title | Description | about: About @target", empty parts left out.
inline std::string EntryText(const ReportItem& e) {
  std::string line = Text::ToUtf8(Builder::ReportClassName(IntegerOf(e.ClassID))) + ": " + Text::ToUtf8(e.Title);
  if (!e.Description.empty()) line += " | " + Text::ToUtf8(e.Description);
  if (!e.About.empty()) line += " | about: " + Text::ToUtf8(e.About);
  if (!e.TargetIndex.empty()) line += " @" + Text::ToUtf8(e.TargetIndex);
  return line;
}

class ReaderTest : public grammar_fixture::GrammarTest {
 protected:
  void SetUp() override {
    FAConstruction::Setup();
    LRConstruction::Setup();
    Unicode::Setup();
    Fresh();
    Grammar::Reset();
    ASSERT_TRUE(Grammar::Setup(MetaTablesFile())) << "vp.dat is made by the build, beside the tests";
    Builder::BuildLog().Clear();
  }
  void TearDown() override {
    Grammar::Reset();
    Fresh();
  }

 public:
  // The grammar analysis of text.
  static void Analyze(std::u16string_view text) { Builder::AnalyzeGrammar(text); }

  // The three build steps, each only after one without errors.
  static bool Build(std::u16string_view text) {
    return Builder::BuildTables(text);
  }

  static std::vector<std::string> Entries() {
    std::vector<std::string> out;
    for (const auto& e : Builder::BuildLog().Items()) out.push_back(EntryText(*e));
    return out;
  }

  // The warnings and errors only.
  static std::vector<std::string> Problems() {
    std::vector<std::string> out;
    for (const auto& e : Builder::BuildLog().Items()) {
      const std::int32_t c = IntegerOf(e->ClassID);
      if (c == ReportClassWarning || c == ReportClassError) out.push_back(EntryText(*e));
    }
    return out;
  }

  // All entries in one text, for failure messages.
  static std::string LogText() {
    std::string out;
    for (const auto& line : Entries()) out += line + "\n";
    return out;
  }
};

}  // namespace reader_fixture
