#pragma once
// The steps of one LALR construction, shared by its passes and open to the
// tests. Everything here works on ParserBase::GrammarTables() and exists only
// between PrepareConstruction and FinishConstruction, except the module state
// that outlives a construction (the state table and the conflict table).
//
// Symbols and rules are told apart by their TableIndex: the construction
// first checks that every symbol and rule stands at the position of its index
// and that every rule refers to the table's symbols, so a symbol's index is
// its identity throughout (see note [fast paths] in LRConstruction.cpp).

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "compiler/LRConstruction.h"
#include "compiler/LRLookaheadSet.h"
#include "engine/TokenPool.h"
#include "engine/Symbol.h"

namespace LRConstruction {

struct ConflictRow {
  std::u16string name;
  std::int32_t actionA = 0;
  std::int32_t actionB = 0;
  std::int32_t code = LRConflictNone;
};

// A lookahead path from configuration `source` of a state to configuration
// `dest` of state `target`: the successor of the source on its next symbol.
struct SuccessorLink {
  std::int32_t source = 0;
  std::int32_t target = 0;
  std::int32_t dest = 0;
};

// One slot per symbol index for the closures, reset after each use.
struct SymbolScratch {
  std::vector<std::int32_t> slot;
  std::vector<std::int32_t> used;

  void Prepare(std::int32_t symbolCount) {
    if (static_cast<std::int32_t>(slot.size()) < symbolCount) slot.assign(static_cast<std::size_t>(symbolCount), -1);
  }
  void Release() {
    for (std::int32_t x : used) slot[static_cast<std::size_t>(x)] = -1;
    used.clear();
  }
};

// The items of one head in a closure template: they share their lookaheads
// and their InheritLookahead, which depend on the head alone.
struct TemplateGroup {
  std::int32_t head = 0;
  LRLookaheadSet lookahead;
  bool inherit = false;
};

struct ModuleState {
  LRStateList stateTable;
  std::vector<ConflictRow> conflicts;

  // Construction-time tables, indexed by symbol-table index.
  std::vector<char> nullable;
  std::vector<LRLookaheadSet> first;
  std::vector<LRConfigSetPtr> templates;
  std::vector<std::vector<TemplateGroup>> templateGroups;
  // Successor buckets: the configurations of the state being expanded whose
  // next symbol is the bucket's symbol, by index.
  std::vector<std::vector<std::int32_t>> bucketSources;
  std::vector<std::int32_t> touchedBuckets;
  std::vector<std::vector<std::int32_t>> rulesByHead;    // rule indexes of each head
  std::vector<std::vector<SuccessorLink>> links;         // by state number
  std::deque<std::int32_t> propagationQueue;
  // By state number: the kernel grew since the closure items were last
  // brought up to date with it.
  std::vector<char> closureStale;
  SymbolScratch scratch;
  SymbolPtr startHead;  // S'
  RulePtr startRule;    // S' ::= start symbol, end symbol
  bool limitReached = false;
};

ModuleState& State();

// A configuration from the engine's small-block pool: a large grammar makes
// hundreds of thousands, and the pool spares each the general allocator's
// time and header.
template <class... Args>
LRConfigurationPtr NewConfiguration(Args&&... args) {
  return TokenPool::Make<LRConfiguration>(std::forward<Args>(args)...);
}

// Construction steps, in the order a construction uses them.
void PrepareConstruction();
void ComputeNullable();
void ComputeFirstSets();  // runs ComputeNullable first
void ComputePartialClosures();
// The closure template of a nonterminal: all its rules at position 0 and their
// closure, with the lookaheads generated inside it and InheritLookahead on
// the items that also receive the lookahead of the configuration closed.
LRConfigSetPtr PartialClosure(const Symbol& nonterminal);
// The lookaheads that c's next symbol passes on to its closure items.
LRLookaheadSet LookaheadFirst(const LRConfiguration& c);
bool InheritsThroughRest(const LRConfiguration& c);
// Every symbol after c's next symbol is nullable (true when there is none).
bool NullableAfterNext(const LRConfiguration& c);
// Closes the set in place from the closure templates.
void CompleteClosure(LRConfigSet& s);
LRStatePtr CreateInitialState(const SymbolPtr& startSymbol);
// The number of the state that now stands for t; -1 when a limit was reached.
std::int32_t FindOrAddState(const LRStatePtr& t);
// Adds the successors and the Shift, Goto and Accept actions of state number
// stateIndex.
void ExpandState(std::int32_t stateIndex);
// A new state holding the closed successor set of s on x.
LRStatePtr GotoState(LRState& s, const Symbol& x);
// Merges the lookaheads of state number stateIndex into its successors,
// queueing those that grew.
void PropagateLookaheads(std::int32_t stateIndex);
// Brings the closure items of state number stateIndex up to date with its
// kernel when the kernel grew since.
void RefreshClosure(std::int32_t stateIndex);
void AddReductions();
void FinishConstruction();
void EraseFirstNullable();
void ClearPartialClosures();

// Build-log entries of section LALR States.
void LogEntry(std::int32_t reportClass, std::u16string title, std::u16string description = {},
              std::u16string targetIndex = {}, std::u16string about = {});
// The build's progress values, written before each yield.
void SetBuildPhase(std::int32_t phase);
void SetProgressText(std::u16string text);
void SetProgressCounter(std::int32_t value);
void AddProgressCounter(std::int32_t delta);
void SetProgressAnalyzed(std::int32_t value);
void AddProgressAnalyzed(std::int32_t delta);
// Logs that a table limit was reached and stops the construction.
void LimitReached(const std::u16string& title, const std::u16string& description);

}  // namespace LRConstruction
