// note [dfa construction]
// BuildDFA turns the definitions of every tokenizer symbol into one DFA:
// 1. one NFA fragment per symbol, in symbol order, entered from the root
//    (FAConstruction_NFA.cpp, see note [fragment shapes]);
// 2. the lambda closure of every NFA state that can start a DFA state,
//    computed once and reused;
// 3. the case and code-page closures widen the edge labels;
// 4. the subset construction from the root's closure, depth first
//    (FAConstruction_Subset.cpp, see note [subset order]);
// 5. every edge label is stored once in the character-set table, in order of
//    first use (states in number order, edges in order);
// 6. each state keeps the accept entries of the best (lowest) priority;
// 7. the checks: zero-length terminals, then states that accept two
//    terminals, then terminals that no state accepts.
// The NFA, DFA and character-set tables hold at most 32767 entries each (the
// table file stores 16-bit numbers). Reaching a limit logs one error, stops
// the construction and leaves the DFA and character-set tables empty.

#include "compiler/FAConstruction.h"

#include <algorithm>
#include <vector>

#include "compiler/Builder.h"
#include "compiler/BuilderDFA.h"
#include "compiler/FAConstruction_internal.h"
#include "engine/Hooks.h"
#include "engine/Limits.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace FAConstruction {

namespace {

std::unique_ptr<ModuleState>& Holder() {
  static std::unique_ptr<ModuleState> state;
  return state;
}

void Log(std::int32_t section, std::int32_t reportClass, const std::u16string& title,
         const std::u16string& description = u"", const std::u16string& targetIndex = u"") {
  Builder::BuildLog().AddMember(::Value{section}, ::Value{reportClass}, title, description, targetIndex, u"");
}

std::u16string SymbolName(std::int32_t index) {
  const SymbolPtr s = ParserBase::GrammarTables().SymbolTableEntry(index);
  return s ? s->Name() : std::u16string();
}

std::u16string UpperParameter(const std::u16string& name) {
  return Text::Upper(Builder::GrammarParameters().ValueByName(name));
}

// Leaves nothing half built behind after a limit was reached.
void AbandonTables() {
  VORNParser& engine = ParserBase::GrammarTables();
  engine.DFATable().Clear();
  engine.CharacterSetTable().Clear();
  State().DFAStatesBySet.Clear();
  State().CharacterSetsBySet.Clear();
  State().NFAStateTable.Clear();
}

}  // namespace

ModuleState& State() {
  auto& state = Holder();
  if (!state) state = std::make_unique<ModuleState>();
  return *state;
}

void Reset() { Holder().reset(); }

void Setup() {}

void ClearTables() {
  ParserBase::GrammarTables().DFATable().Clear();
  State().DFAStatesBySet.Clear();
  State().NFAStateTable.Clear();
}

std::uint64_t SetIndex::Hash(const NumberSet& set) {
  std::uint64_t h = 0xcbf29ce484222325ull ^ static_cast<std::uint64_t>(set.Count());
  for (std::int32_t m : set.Items()) {
    h ^= static_cast<std::uint32_t>(m);
    h *= 0x100000001b3ull;
    h ^= h >> 29;
  }
  return h;
}

void ReportLimit(std::u16string_view title) {
  ModuleState& st = State();
  if (st.LimitReached) return;
  st.LimitReached = true;
  Log(ReportSectionDFAStates, ReportClassError, std::u16string(title),
      u"A compiled grammar table holds at most 32767 entries of each kind.");
}

void BuildDFA() {
  ModuleState& st = State();
  VORNParser& engine = ParserBase::GrammarTables();
  st.LimitReached = false;

  ResetNFA();
  Builder::BuildPhase() = BuildPhaseTerminalAutomata;
  for (std::int32_t i = 0; i < engine.SymbolTableCount() && !st.LimitReached; ++i) {
    const SymbolPtr sym = engine.SymbolTableEntry(i);
    if (!sym || sym->IsVirtual() || !sym->UsesDFA() || !sym->Definition()) continue;
    Builder::ProgressText() = sym->Name();
    AddTerminalAutomata(i, *sym->Definition());
  }

  // Only the root and the targets of labelled edges ever start a DFA state,
  // so only their closures are kept; the others would cost time and memory
  // (quadratic in the nesting depth of groups) and nobody reads them.
  Builder::BuildPhase() = BuildPhaseNFAClosures;
  FAStateList& nfa = st.NFAStateTable;
  std::vector<bool> needed(static_cast<std::size_t>(nfa.Count()), false);
  if (!needed.empty()) needed[static_cast<std::size_t>(st.NFARootState)] = true;
  for (const auto& s : nfa) {
    for (const FAEdge& e : s->Edges) {
      if (!e.Characters.Empty() && e.Target >= 0 && e.Target < nfa.Count()) needed[static_cast<std::size_t>(e.Target)] = true;
    }
  }
  for (std::int32_t i = 0; i < nfa.Count() && !st.LimitReached; ++i) {
    Hooks::Yield();
    if (!needed[static_cast<std::size_t>(i)]) continue;
    NumberSet closure{i};
    LambdaClosure(closure);
    nfa.Get(i)->NFAClosure = std::move(closure);
  }

  engine.CharacterSetTable().Clear();
  st.CharacterSetsBySet.Clear();
  if (st.LimitReached) {
    AbandonTables();
    return;
  }
  if (nfa.Count() <= 1) {
    Log(ReportSectionDFAStates, ReportClassError, u"There are no terminals in the grammar");
    nfa.Clear();
    return;
  }
  Log(ReportSectionDFAStates, ReportClassDetails,
      u"The initial Nondeterministic Finite Automata has " + Text::FromInt(nfa.Count()) + u" states");
  engine.DFATable().Clear();
  st.DFAStatesBySet.Clear();
  engine.SetInitialDFAState(0);

  Builder::BuildPhase() = BuildPhaseCaseClosures;
  ApplyCharacterClosures(UpperParameter(u"Case Sensitive") == u"TRUE", UpperParameter(u"Character Mapping"));

  Builder::BuildPhase() = BuildPhaseDFAStates;
  Builder::ProgressAnalyzed() = 0;
  Builder::ProgressCounter() = 0;
  st.DFAInitialState = BuildDFAState(NumberSet{st.NFARootState});
  if (st.LimitReached) {
    AbandonTables();
    return;
  }

  for (const auto& state : engine.DFATable()) {
    for (FAEdge& edge : state->Edges) {
      const std::int32_t index = Builder::AddCharacterSetToTable(edge.Characters);
      if (index < 0) {
        AbandonTables();
        return;
      }
      edge.SetIndex = index;
    }
  }

  ResolveAccepts();
  CheckDFA();
  nfa.Clear();
  engine.TablesChanged();  // the states were changed through kept pointers
}

void ResolveAccepts() {
  for (const auto& state : ParserBase::GrammarTables().DFATable()) {
    if (state->AcceptList.Count() < 2) continue;
    std::int32_t best = state->AcceptList.Member(0)->Priority;
    std::vector<std::int32_t> kept{state->AcceptList.Member(0)->SymbolIndex};
    for (std::int32_t i = 1; i < state->AcceptList.Count(); ++i) {
      const FAAccept& a = *state->AcceptList.Member(i);
      if (a.Priority == best) {
        kept.push_back(a.SymbolIndex);
      } else if (a.Priority < best) {
        kept.assign(1, a.SymbolIndex);
        best = a.Priority;
      }
    }
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    state->AcceptList.Clear();
    for (std::int32_t symbol : kept) state->AcceptList.Add(FAAccept{symbol, best});
  }
}

std::u16string AcceptConflictDescription() {
  return u"The conflict is caused when two or more terminal definitions can accept the same text.";
}

void CheckDFA() {
  const VORNParser& engine = ParserBase::GrammarTables();
  const FAStateList& dfa = engine.DFATable();
  bool failed = false;

  if (const FAState* initial = dfa.Get(State().DFAInitialState)) {
    for (const FAAccept& a : initial->AcceptList) {
      Log(ReportSectionDFAStates, ReportClassError, u"The terminal '" + SymbolName(a.SymbolIndex) + u"' can be zero length",
          u"The definition of this terminal allows it to contain no characters.");
      failed = true;
    }
  }
  if (failed) return;

  for (std::int32_t n = 0; n < dfa.Count(); ++n) {
    const FAState* state = dfa.Get(n);
    if (state->AcceptList.Count() < 2) continue;
    std::u16string title = u"DFA State " + Text::FromInt(n) + u": Cannot distinguish between: ";
    for (const FAAccept& a : state->AcceptList) title += SymbolName(a.SymbolIndex) + u" ";
    Log(ReportSectionDFAStates, ReportClassError, title, AcceptConflictDescription(), Text::FromInt(n));
    failed = true;
  }
  if (failed) return;

  std::vector<bool> accepted(static_cast<std::size_t>(engine.SymbolTableCount()), false);
  for (const auto& state : dfa) {
    const std::int32_t symbol = state->AcceptSymbol();
    if (symbol >= 0 && symbol < engine.SymbolTableCount()) accepted[static_cast<std::size_t>(symbol)] = true;
  }
  for (std::int32_t i = 0; i < engine.SymbolTableCount(); ++i) {
    const SymbolPtr sym = engine.SymbolTableEntry(i);
    if (!sym || sym->Kind() != SymbolKindTerminal || sym->IsVirtual() || accepted[static_cast<std::size_t>(i)]) continue;
    Log(ReportSectionDFAStates, ReportClassError, u"Unaccepted terminal: " + sym->Name(),
        u"The terminal " + sym->Name() +
            u" cannot be accepted by the DFA. This is mostly like a side effect of using the 'terminal priorities'.");
    failed = true;
  }
  if (failed) return;

  Log(ReportSectionDFAStates, ReportClassSuccess, u"The DFA State Table was successfully created",
      u"The table contains a total of " + Text::FromInt(dfa.Count()) + u" states");
}

}  // namespace FAConstruction
