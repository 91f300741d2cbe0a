#pragma once
// YACCtoVORN: the YACC / Bison import. A second engine, loaded with the YACC
// meta-grammar tables (bison.dat, compiled from yacc/meta/bison.grm), reads
// the file; the reductions it reports build the model of YaccModel.h; the
// writer rewrites operator precedence into levels of nonterminals and writes
// the equivalent grammar text.
//
// Line numbers count from 1. ErrorText() is "" after an import that parsed.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Reduction.h"
#include "engine/VORNParser.h"
#include "yacc/YaccModel.h"

class TextStream;

namespace YACCtoVORN {

// The rule numbering of the YACC meta-grammar that the reader acts on
// (bison.dat must number its rules so).
enum YaccGrammarRule : std::int32_t {
  kRuleStartDecl = 5,
  kRuleTokenDecl = 13,
  kRuleLeftDecl = 14,
  kRuleRightDecl = 15,
  kRuleNonassocDecl = 16,
  kRuleDeclSymbolsNext = 19,
  kRuleDeclSymbolsFirst = 20,
  kRuleDeclIdentifier = 21,
  kRuleDeclLiteral = 22,
  kRuleDeclItemSymbol = 23,  // a declared symbol inside a list: passes it on
  kRuleDefinition = 31,
  kRuleAlternativesNext = 32,
  kRuleAlternativesFirst = 33,
  kRuleAlternativeBody = 34,
  kRuleAlternativeEmpty = 35,
  kRulePrecClause = 36,
  kRuleNoPrecClause = 37,
  kRuleBodyNext = 38,
  kRuleBodyFirst = 39,
  kRuleBodyIdentifier = 40,
  kRuleBodyLiteral = 41,
  kRuleBodyError = 42,
};

struct ModuleState {
  ModuleState() = default;
  ModuleState(const ModuleState&) = delete;
  ModuleState& operator=(const ModuleState&) = delete;
  ~ModuleState() { ClearModel(); }
  // Empties the model; a symbol's alternatives point back at it, so they are
  // let go first.
  void ClearModel();

  VORNParser YaccParser;
  std::int32_t CurrentLine = 0;
  std::u16string LastErrorText;
  // Why an import ended with "Could not open yacc.dat"; "" otherwise.
  std::u16string LastErrorCause;
  YaccSymbolList SymbolTable;
  YaccSymbolList Definitions;
  YaccRuleList RuleTable;
  YaccSymbolPtr StartSymbol;
  std::int16_t PrecedenceLevel = 0;
  std::int32_t SectionMarks = 0;  // %% tokens read so far in this import
};

ModuleState& State();
void Reset();

// "bison.dat" in the program folder.
std::u16string TablesFileName();
// Loads the tables and checks them; a failure is reported as critical through
// the internal-error hook ("YACC to VORN", "Setup") and gives False.
bool Setup();
bool Setup(std::u16string_view fileName);
// "" when the tables number and shape their rules as the reader expects;
// else a text naming the first difference.
std::u16string CheckYaccTables(const VORNParser& tables);

// Reads the file and, when it parses, writes the grammar text to out.
// style 0: uniform indentation, 1: indentation by the width of the name.
bool ImportFile(std::u16string_view fileName, TextStream& out, std::int32_t style, bool convertUnderscores,
                bool convertCaseChanges);
std::u16string ErrorText();
std::u16string ErrorCause();
std::int32_t CurrentLine();

// Parts of the import, for its tests.
void ParseYaccFile();
ObjectPtr ReduceYacc(const Reduction& reduction);
YaccSymbolPtr GetSymbol(std::u16string_view name, std::int32_t kind);
std::int32_t FindSymbol(const YaccSymbolList& list, std::u16string_view name);
YaccRulePtr NewRule(std::u16string_view headName, const YaccSymbolList& body, std::int32_t precedence);
void SetSymbolsPrecedence(const YaccSymbolList& list, std::int32_t associate, std::int32_t level, std::int32_t kind);
void SetRulesNonTerminal(const YaccRuleList& rules, const YaccSymbolPtr& head);

// The writer (YACCtoVORN_Writer.cpp).
void WriteGrammar(TextStream& out, std::int32_t style, bool convertUnderscores, bool convertCaseChanges);
void ExpandPrecedence(const YaccRuleList& alternatives, YaccRuleList& output);
void AssignRulePrecedence(const YaccRuleList& rules);
YaccRulePtr RewriteRuleForLevel(const YaccRule& rule, const YaccSymbolPtr& levelNonTerminal,
                                const YaccSymbolPtr& nextNonTerminal);
YaccRulePtr MoveRuleToNonTerminal(const YaccRulePtr& rule, const YaccSymbolPtr& nonTerminal);
bool IsLeftRecursive(const YaccRule& rule);
bool IsRightRecursive(const YaccRule& rule);
bool IsRecursive(const YaccRule& rule);
std::u16string ConvertRuleName(std::u16string_view name, bool convertUnderscores, bool convertCaseChanges);
bool IsLowerLetter(std::u16string_view text);
bool IsUpperLetter(std::u16string_view text);
// A YACC literal ('c' or "text", with C escapes) as the characters it stands
// for; a name that is no literal comes back unchanged.
std::u16string LiteralValue(std::u16string_view literal);

}  // namespace YACCtoVORN
