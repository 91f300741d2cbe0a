#pragma once
// An LR(1) item: a rule, a dot position in its body and a set of lookahead
// symbol indexes. The core of an item is (rule TableIndex, Position); the
// lookaheads are not part of it. The start rule of a construction is not in
// the rule table and has TableIndex -1, so its items sort before every item at
// position 0 of a table rule.
//
// Items are shared objects: a configuration set stores the very objects it is
// given, so one item may briefly stand in two sets while they are merged.

#include <cstdint>
#include <memory>
#include <string>

#include "compiler/LRLookaheadSet.h"
#include "engine/Rule.h"

class LRConfiguration {
 public:
  LRConfiguration() = default;
  LRConfiguration(RulePtr rule, std::int32_t position) : ParentRule(std::move(rule)), Position(position) {}
  LRConfiguration(RulePtr rule, std::int32_t position, LRLookaheadSet lookaheads)
      : ParentRule(std::move(rule)), Position(position), LookaheadSet(std::move(lookaheads)) {}

  RulePtr ParentRule;
  std::int32_t Position = 0;  // 0 to SymbolCount; SymbolCount means complete
  LRLookaheadSet LookaheadSet;  // symbol-table indexes; see note [shared lookaheads]
  bool Modified = false;
  // Closure templates only: the item also receives the lookahead of whatever
  // configuration the template is expanded for.
  bool InheritLookahead = false;

  bool IsComplete() const { return Position > SymbolCount() - 1; }
  // Equal cores; lookaheads ignored.
  bool IsEqualTo(const LRConfiguration& config) const {
    return Position == config.Position && RuleIndex() == config.RuleIndex();
  }
  bool HasEqualCore(const LRConfiguration& config) const { return IsEqualTo(config); }
  // Configuration order: the larger Position first, then the smaller rule
  // TableIndex. False for equal cores.
  bool IsLessThan(const LRConfiguration& configB) const {
    if (Position != configB.Position) return Position > configB.Position;
    return RuleIndex() < configB.RuleIndex();
  }
  bool IsGreaterThan(const LRConfiguration& configB) const { return configB.IsLessThan(*this); }
  std::int32_t SymbolCount() const { return ParentRule ? ParentRule->SymbolCount() : 0; }
  // Number of symbols after the next symbol; -1 for a complete configuration.
  std::int32_t LookaheadCount() const { return SymbolCount() - Position - 1; }
  // 4 the cores differ; 2 equal lookaheads; 1 this set is a proper subset of
  // production's; 3 this set has a member that production's lacks.
  std::int32_t CompareTo(const LRConfiguration& production) const;
  // The symbol after the dot, or nullptr when complete.
  SymbolPtr NextSymbol() const;
  // The symbol at Position + offset + 1, or nullptr past the end.
  SymbolPtr Lookahead(std::int32_t offset) const;
  // The rule with the marker at the dot: <Stm> ::= if <Exp> ^ then <Stm>.
  std::u16string Text(std::u16string_view marker) const;

  // The rule's TableIndex (-1 for the start rule or without a rule).
  std::int32_t RuleIndex() const { return ParentRule ? ParentRule->TableIndex() : -1; }
};

using LRConfigurationPtr = std::shared_ptr<LRConfiguration>;
