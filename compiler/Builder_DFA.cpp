#include "compiler/BuilderDFA.h"

#include <chrono>

#include "compiler/Builder.h"
#include "compiler/FAConstruction.h"
#include "compiler/FAConstruction_internal.h"
#include "engine/Limits.h"
#include "engine/Utility.h"
#include "engine/VORNParser.h"

namespace Builder {

void ComputeDFA() {
  if (HasErrors()) return;
  const auto start = std::chrono::system_clock::now();
  FAConstruction::BuildDFA();
  const auto end = std::chrono::system_clock::now();
  BuildLog().AddMember(std::int32_t{ReportSectionDFAStates}, std::int32_t{ReportClassDetails},
                       u"DFA computation took: " + Utility::ElapsedTimeText(start, end), u"", u"", u"");
}

// The linear search for the first equal set is replaced by a hash index over
// the table; it gives the same position because sets are only ever appended
// when no equal one exists.
std::int32_t AddCharacterSetToTable(const NumberSet& characters) {
  FAConstruction::SetIndex& index = FAConstruction::State().CharacterSetsBySet;
  NumberSetList& table = ParserBase::GrammarTables().CharacterSetTable();
  auto setAt = [&](std::int32_t n) -> const NumberSet* { return table.Member(n); };
  index.Sync(table.Count(), setAt);
  const std::int32_t found = index.Find(characters, setAt);
  if (found >= 0) return found;
  if (table.Count() >= kMaxCharacterSets) {
    FAConstruction::ReportLimit(u"The character set table would exceed the limit of 32767 sets");
    return -1;
  }
  table.Add(characters);
  index.Add(characters, table.Count() - 1);
  return table.Count() - 1;
}

}  // namespace Builder
