#pragma once
// Builds grammar models through the Builder API, the way the grammar reader
// does, and dumps the build log and the symbol table compactly.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "compiler/Builder.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace grammar_fixture {

class GrammarTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  // Leaves nothing behind for tests of other modules.
  void TearDown() override {
    Builder::Reset();
    Builder::ResetLogs();
    ParserBase::GrammarTables().Clear();
  }

  static void Fresh() {
    Builder::Reset();
    Builder::ResetLogs();
    Builder::DefineParameters();
    Builder::Clear();
  }

  static void Param(const char16_t* name, const char16_t* value) {
    Builder::GrammarParameters().SetValue(::Value(std::u16string(name)), value);
  }
  static std::u16string ParamValue(const char16_t* name) {
    return Builder::GrammarParameters().Value(::Value(std::u16string(name)));
  }

  // A body symbol: <Name> is a nonterminal, anything else a terminal.
  static SymbolPtr Sym(std::u16string_view text) {
    if (text.size() >= 2 && text.front() == u'<' && text.back() == u'>') {
      return Builder::NewSymbol(text.substr(1, text.size() - 2), SymbolKindNonterminal);
    }
    return Builder::NewSymbol(text, SymbolKindTerminal);
  }

  // <head> ::= body, as the reader enters it; the result of AddRule.
  static bool AddRule(std::u16string_view head, std::initializer_list<std::u16string_view> body) {
    auto rule = std::make_shared<Rule>();
    for (auto s : body) rule->AddSymbol(Sym(s));
    rule->SetRuleNonterminal(Builder::NewSymbol(head, SymbolKindNonterminal));
    return Builder::AddRule(rule);
  }

  static std::string ClassName(const Value& v) { return Text::ToUtf8(Builder::ReportClassName(IntegerOf(v))); }

  // One line per entry: "Class: Title | Description | About", the empty
  // parts left out; entries of other sections are marked.
  static std::vector<std::string> Log() {
    std::vector<std::string> out;
    for (const auto& e : Builder::BuildLog().Items()) {
      std::string line = ClassName(e->ClassID) + ": " + Text::ToUtf8(e->Title);
      if (!e->Description.empty()) line += " | " + Text::ToUtf8(e->Description);
      if (!e->About.empty()) line += " | about: " + Text::ToUtf8(e->About);
      if (IntegerOf(e->SectionID) != ReportSectionGrammar) line += " [section]";
      if (!e->TargetIndex.empty()) line += " [target]";
      out.push_back(line);
    }
    return out;
  }

  // Only the entries of one class.
  static std::vector<std::string> Log(std::int32_t reportClass) {
    std::vector<std::string> out;
    const std::string prefix = Text::ToUtf8(Builder::ReportClassName(reportClass)) + ": ";
    for (const auto& line : Log()) {
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
  }

  // The symbol table as "index Text" items, e.g. "0 (EOF)", "4 <Expr>".
  static std::vector<std::string> Symbols() {
    std::vector<std::string> out;
    for (const auto& s : ParserBase::GrammarTables().SymbolTable()) {
      out.push_back(std::to_string(s->TableIndex()) + " " + Text::ToUtf8(s->Text()));
    }
    return out;
  }

  static SymbolPtr Find(std::u16string_view name, std::int32_t kind) {
    return ParserBase::GrammarTables().SymbolTableEntry(Builder::FindSymbol(name, kind));
  }
};

}  // namespace grammar_fixture
