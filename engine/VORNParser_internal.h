#pragma once
// Lookup tables the engine derives from its live tables for parsing; see note
// [derived tables] in VORNParser_Parse.cpp.

#include <climits>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Rule.h"

struct EngineTables {
  struct Fingerprint {
    std::int64_t symbols = -1, rules = 0, ruleSymbols = 0, charSets = 0, dfa = 0, lalr = 0, edges = 0, actions = 0;
    bool operator==(const Fingerprint&) const = default;
  };
  struct Range {
    std::int32_t first, last;
  };
  struct HighEdge {
    std::int32_t set;     // position in setRanges
    std::int32_t target;  // -1: the edge leads nowhere (a damaged target)
  };

  std::uint64_t version = 0;
  Fingerprint fingerprint;

  // Tokenizer.
  std::int32_t dfaCount = 0;
  std::vector<std::int32_t> low;     // [state * 256 + code]: target, or -1
  std::vector<std::int32_t> accept;  // [state]: accepted symbol position, or -1
  // [state]: some path into the state takes an edge whose set holds CR or
  // LF; a token that ends in any other state holds no line break.
  std::vector<std::uint8_t> mayBreakLine;
  std::vector<std::vector<HighEdge>> high;         // [state]: edges with codes above 255, in order
  std::vector<std::vector<Range>> setRanges;       // [set]: runs of its codes above 255

  std::int32_t HighTarget(std::int32_t state, std::int32_t code) const {
    for (const HighEdge& edge : high[static_cast<std::size_t>(state)]) {
      const auto& runs = setRanges[static_cast<std::size_t>(edge.set)];
      std::size_t lo = 0, hi = runs.size();
      while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (runs[mid].last < code) lo = mid + 1;
        else hi = mid;
      }
      if (lo < runs.size() && runs[lo].first <= code) return edge.target;
    }
    return -1;
  }

  // Rules: body length, and whether a reduction of the rule is trimmed
  // (its body is one nonterminal).
  struct RuleShape {
    const SymbolPtr* head = nullptr;  // the rule's head, where the rule keeps it
    std::int32_t length = 0;
    std::int32_t headKey = -1;   // the head's TableIndex; -1 without a head
    bool oneNonterminal = false;
  };
  std::vector<RuleShape> rules;
  // The rules themselves (nullptr: no rule in that place), held here so the
  // parse reaches them without a walk through the live table.
  std::vector<std::shared_ptr<Rule>> heldRules;

  // Parser: the first action of each state for each symbol position, packed
  // into four bytes as (value << 3) | tag; 0 is no action. The tag says what
  // the action does for an input token, checked once here: a Shift to a
  // state that exists, a Reduce of a rule that exists, an Accept, or
  // anything else (no way on). The value is the action's own, or
  // kNoValue when it does not fit (it then names no state, since no table
  // in memory can hold that many): a goto reads any action's value alike.
  static constexpr std::uint32_t kShiftTag = 1, kReduceTag = 2, kAcceptTag = 3, kStuckTag = 4;
  static constexpr std::int32_t kNoValue = (1 << 29) - 1;
  std::int32_t lalrCount = 0;
  std::int32_t width = 0;            // dense rows cover symbol positions 0 to width - 1
  std::vector<std::uint32_t> dense;  // [state * width + symbol]
  std::vector<std::vector<std::pair<std::int32_t, std::uint32_t>>> sparse;  // [state]: other keys, sorted

  std::uint32_t Slot(std::int32_t state, std::int32_t key) const {
    if (static_cast<std::uint32_t>(state) >= static_cast<std::uint32_t>(lalrCount)) return 0;
    if (static_cast<std::uint32_t>(key) < static_cast<std::uint32_t>(width)) [[likely]] {
      return dense[static_cast<std::size_t>(state) * static_cast<std::size_t>(width) + static_cast<std::size_t>(key)];
    }
    const auto& row = sparse[static_cast<std::size_t>(state)];
    std::size_t lo = 0, hi = row.size();
    while (lo < hi) {
      const std::size_t mid = (lo + hi) / 2;
      if (row[mid].first < key) lo = mid + 1;
      else hi = mid;
    }
    return lo < row.size() && row[lo].first == key ? row[lo].second : 0;
  }
  // The state a goto on key leads to from state: the value of whatever
  // action is there; -1 when there is none or it names no state.
  std::int32_t Target(std::int32_t state, std::int32_t key) const {
    const std::uint32_t slot = Slot(state, key);
    const std::int32_t value = static_cast<std::int32_t>(slot >> 3);
    return slot != 0 && value < lalrCount ? value : -1;
  }
};
