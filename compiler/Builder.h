#pragma once
// The grammar model and the grammar analysis of the Builder module (the DFA
// and LALR steps have headers of their own; the build log is in
// engine/Report.h).
//
// The model is Builder's module state plus the symbol and rule tables of
// ParserBase::GrammarTables(): the named character sets (62 hidden predefined
// sets at positions 0 to 61 after every Clear, then the grammar's own sets in
// the order they are defined), the nine grammar parameters, and the progress
// values that the build steps write for the main window's timer.
//
// Names of symbols, sets and parameters compare without regard to case
// (Text::EqualNoCase); symbols sort by kind group, then by Text::CompareNames.
// Symbol and rule positions become TableIndex values when SortSymbols runs.
// Positions are 0-based and -1 means "none".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/RegExp.h"
#include "compiler/SetItem.h"
#include "engine/FAState.h"
#include "engine/NumberSet.h"
#include "engine/Report.h"
#include "engine/Rule.h"
#include "engine/Symbol.h"
#include "engine/VariableList.h"

// The sub-step of the running build, in Builder::BuildPhase().
enum BuildPhase : std::int32_t {
  BuildPhaseNone = 0,
  BuildPhaseGrammarAnalyzed = 1,
  BuildPhaseAnalyzingGrammar = 2,
  BuildPhaseCaseClosures = 3,
  BuildPhaseNFAClosures = 4,
  BuildPhaseTerminalAutomata = 5,
  BuildPhaseDFAStates = 6,
  BuildPhaseFirstSets = 7,
  BuildPhasePartialClosures = 8,
  BuildPhaseLALRStates = 9,
};

namespace Builder {

namespace internal {
struct ModelIndex;
}

struct BuilderState {
  FACharacterSetList CharacterSets;
  VariableList GrammarParameters;  // the nine parameters, from DefineParameters
  // Progress, written before each yield of a build step; read by the timer.
  std::int32_t BuildPhase = BuildPhaseNone;
  std::u16string ProgressText;       // phases 5 and 8: the item being processed
  std::int32_t ProgressCounter = 0;   // phase 2: line read; phases 6 and 9: states made
  std::int32_t ProgressAnalyzed = 0;  // phases 6 and 9: units analysed
  // A table of the model reached the table file's limit since the last Clear
  // (an error naming it is in the build log, once per table).
  bool SymbolLimitReached = false;
  bool RuleLimitReached = false;
  bool SetLimitReached = false;
  // Lookups of symbols and rules by name while the model is entered.
  std::shared_ptr<internal::ModelIndex> Index;
};

BuilderState& State();
// The fresh state of program start: no sets, no parameters (DefineParameters
// creates them), phase None, progress 0.
void Reset();

FACharacterSetList& CharacterSets();
VariableList& GrammarParameters();
std::int32_t& BuildPhase();
std::u16string& ProgressText();
std::int32_t& ProgressCounter();
std::int32_t& ProgressAnalyzed();

// True once a table of the model has hit the table file's limit since the last
// Clear; the reader may stop reading then, nothing more can be added.
bool TableLimitReached();

// --- Grammar definitions ----------------------------------------------------
// The symbol and rule tables are those of ParserBase::GrammarTables(). When a
// table is full the error naming its limit is logged once and nothing is
// added; the operations then answer as if they had succeeded (False always
// means a duplicate).

// Creates the nine grammar parameters with empty values and their
// descriptions (names already present are kept).
void DefineParameters();
// The symbol equal to theSymbol (name without regard to case, and kind) that
// stands in the table; theSymbol itself when it was appended. An existing
// symbol without a definition takes theSymbol's.
SymbolPtr AddSymbol(SymbolPtr theSymbol);
// AddSymbol of a new symbol: name with blanks trimmed, kind, definition.
SymbolPtr NewSymbol(std::u16string_view name, std::int32_t kind, std::shared_ptr<RegExp> definition = nullptr);
// Appends a virtual terminal (blanks trimmed) unless a terminal of that name
// exists; False then.
bool AddVirtualTerminal(std::u16string_view name);
// Defines the terminal named name (as given); False when it is virtual or
// already has a definition. A terminal used before gets the definition.
bool DefineTerminal(std::u16string_view name, std::shared_ptr<RegExp> definition);
// Appends theRule unless an equal rule exists (False then).
bool AddRule(RulePtr theRule);
// Some rule has a head equal to theSymbol.
bool HasRulesFor(const Symbol& theSymbol);

// --- Character sets ---------------------------------------------------------

// Appends a visible user set named name (blanks trimmed), Definition "".
void AddUserSet(std::u16string_view name, NumberSet characters);
// Appends a set and returns its position; -1 when the list is full (logged).
std::int32_t AddCharacterSet(std::u16string_view name, NumberSet characters, bool visible);
// Position of the first set named name (blanks trimmed), or -1.
std::int32_t FindCharacterSet(std::u16string_view name);
// The characters of the set named name (blanks trimmed), or nullptr for an
// empty, unknown or "#"/"&" code name. Valid until the next Clear.
const NumberSet* SetCharacters(std::u16string_view name);
// Not empty and begins with "#" or "&".
bool IsCharCodeName(std::u16string_view text);
// Not empty and begins with neither "#" nor "&".
bool IsNamedSetName(std::u16string_view text);
// A code name, or the name of a set in the list.
bool IsValidSetReference(std::u16string_view text);
// Appends the 62 predefined sets, hidden.
void DefinePredefinedSets();

// --- Regular expressions and display ----------------------------------------

// A RegExp of one alternative (priority 0) of one item: a SetItem with text
// and itemType (no characters) and the given Kleene operator.
std::shared_ptr<RegExp> NewSingleItemRegExp(std::u16string_view text, SetItemType itemType,
                                             std::u16string_view kleene);
// The names of the symbols at the positions in symbols, ascending, joined by
// two blanks.
std::u16string LookaheadText(const NumberSet& symbols);

// --- Grammar analysis -------------------------------------------------------

// The first build step: Clear, read the text (Grammar::DoParse), then
// CompleteAnalysis. Every problem goes to the build log.
void AnalyzeGrammar(std::u16string_view grammarText);
// The part of AnalyzeGrammar after the reading: implicit declarations,
// parameter checks, parameters copied into the engine, the terminal count,
// the checks and the success entry; BuildPhase becomes GrammarAnalyzed. The
// step ends early when a table reached its limit, while reading or when the
// implicit whitespace found no room.
void CompleteAnalysis();
// Resets the build: the predefined sets alone, an empty log, empty engine
// tables (start symbol -1, initial states 0), empty parameter values, and the
// symbols EOF and Error.
void Clear();
void DoImplicitDeclarations();
// Gives the terminal named name the kind; its index, or -1.
std::int32_t SetSpecialKind(std::u16string_view name, std::int32_t kind);
// The first symbol with this name (not trimmed, without regard to case) and
// kind; -1 when none.
std::int32_t FindSymbol(std::u16string_view name, std::int32_t kind);
// By kind group (KindSortRank), then by name (Text::CompareNames): -1, 0, 1.
int CompareSymbols(const Symbol& a, const Symbol& b);
// End and Error 1, Whitespace 2, comments 3, Terminal 4, Nonterminal 5, else 0.
int KindSortRank(std::int32_t kind);
// Sorts the symbol table and numbers symbols and rules by position.
void SortSymbols();
// The four checks below, in order, each while no error is logged.
void CheckGrammar();
void CheckIllegalSymbols();
void CheckUndefinedRules();
void CheckUnusedSymbols();
void CheckRecursiveRules();
// Flags every symbol reachable through the rules of the nonterminal at
// index: the nonterminals with rules and the terminals in their bodies.
// reached is indexed by TableIndex; indexes outside it are ignored.
void MarkReachable(std::vector<bool>& reached, std::int32_t index);
bool HasErrors();
bool HasWarnings();
// Replaces every automatic priority (-1) of a DFA symbol's definition by 0,
// or 10001 for a variable-length alternative, and logs such symbols.
void SetTerminalPriorities();

}  // namespace Builder
