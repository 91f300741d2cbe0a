#pragma once
// Shared by the files of the Builder module's model and analysis.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "compiler/Builder.h"

namespace Builder::internal {

// Logs an error in section Grammar (TargetIndex and About empty).
void LogGrammar(std::int32_t reportClass, std::u16string_view title, std::u16string_view description = {},
                std::u16string_view about = {});

// Logs the error that names a table limit once per table and Clear, and
// remembers it in flag.
void LogTableLimit(bool& flag, std::u16string_view title);

// note [model index]
// The reader looks up every symbol it meets by name and every rule before it
// adds it, and the tables only offer linear scans, which made entering a large
// grammar quadratic. The index maps keys of folded names and kinds to the
// first table position that holds them. It trusts the tables to change only
// through the Builder operations (which keep it current) or by a change of
// count or of the first or last entry (a clear or a load; the index is then
// rebuilt). Every hit is checked against the table entry it names, so a stale
// entry costs a rebuild, never a wrong answer. Operations that change kinds or
// positions (SetSpecialKind, SortSymbols) drop the index.
struct ModelIndex {
  // The count and the first and last entry of a table when it was indexed.
  struct TableMark {
    std::int32_t count = -1;  // -1: not built
    const void* first = nullptr;
    const void* last = nullptr;

    template <class Table>
    bool Matches(const Table& table) const {
      return count == table.Count() && first == table.Get(0) && last == table.Get(table.Count() - 1);
    }
    template <class Table>
    void Take(const Table& table) {
      count = table.Count();
      first = table.Get(0);
      last = table.Get(table.Count() - 1);
    }
  };

  std::unordered_map<std::u16string, std::int32_t> symbols;  // symbol key -> position
  TableMark symbolMark;

  std::unordered_map<std::u16string, std::int32_t> rules;  // rule key -> position
  std::unordered_map<std::u16string, std::int32_t> heads;  // head symbol key -> first rule position
  TableMark ruleMark;
};

// Position of the first symbol of the table equal to symbol (name without
// regard to case, and kind), or -1: SymbolList::MemberIndex, indexed.
std::int32_t EqualSymbolPosition(const Symbol& symbol);
// Records a symbol just appended at the end of the table.
void SymbolAppended();
// Position of the first rule equal to rule, or -1.
std::int32_t EqualRulePosition(const Rule& rule);
// Position of the first rule whose head equals symbol, or -1.
std::int32_t FirstRulePositionFor(const Symbol& symbol);
// Records a rule just appended at the end of the table.
void RuleAppended();
// Forgets the index after kinds or positions changed.
void DropIndex();

}  // namespace Builder::internal
