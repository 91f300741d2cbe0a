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

struct BuilderState {
  FACharacterSetList CharacterSets;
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
};

BuilderState& State();
// The fresh state of program start: no sets, phase None, progress 0.
void Reset();

FACharacterSetList& CharacterSets();
std::int32_t& BuildPhase();
std::u16string& ProgressText();
std::int32_t& ProgressCounter();
std::int32_t& ProgressAnalyzed();

// True once a table of the model has hit the table file's limit since the last
// Clear; the reader may stop reading then, nothing more can be added.
bool TableLimitReached();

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

}  // namespace Builder
