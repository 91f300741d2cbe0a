// The NFA: one fragment per terminal, entered from the root by a lambda edge,
// the lambda closure of a set of states, and the case and code-page closures
// of the edge labels.
//
// note [fragment shapes]
// Every builder makes its states in a fixed order, so the NFA numbering (and
// through it the DFA numbering) is reproducible:
// - a terminal: start, end; each alternative between them, its end
//   accepting the terminal with the alternative's priority;
// - a nested expression: start, end; each alternative between them;
// - a sequence: its items joined end to start by lambda edges;
// - a set name: end, then start (the end gets the smaller number);
// - a set of characters: start, then end;
// - a literal: start, then one state per character.
// The Kleene operator works between two states K1 and K2 of the item: its
// start and end, except after a literal, where it works on the last
// character alone (K1 is the state before it).
//
// A character set that holds nothing matches nothing: it gets no edge at
// all, never a lambda edge (which would match the empty text). An item that
// cannot be built is a pair of fresh unconnected states, so the rest of the
// definition still builds and nothing leaks into the root.

#include <algorithm>
#include <vector>

#include "compiler/Builder.h"
#include "compiler/FAConstruction_internal.h"
#include "compiler/RegExp.h"
#include "compiler/SetItem.h"
#include "engine/Hooks.h"
#include "engine/Limits.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace FAConstruction {

namespace {

FAState* NFA(std::int32_t n) { return State().NFAStateTable.Get(n); }

void Lambda(std::int32_t from, std::int32_t to) {
  if (FAState* s = NFA(from); s && to >= 0) s->AddEdge(NumberSet(), to, 0);
}

void Labelled(std::int32_t from, const NumberSet& characters, std::int32_t to) {
  if (FAState* s = NFA(from); s && to >= 0) s->AddEdge(characters, to, 0);
}

std::u16string CurrentSymbolName() {
  const SymbolPtr s = ParserBase::GrammarTables().SymbolTableEntry(State().CurrentSymbol);
  return s ? s->Name() : std::u16string();
}

void LogItemError(const std::u16string& title) {
  Builder::BuildLog().AddMember(std::int32_t{ReportSectionGrammar}, std::int32_t{ReportClassError}, title, u"", u"", u"");
}

void WarnEmptySet(const std::u16string& setText) {
  std::u16string description =
      setText.empty() ? std::u16string(u"A character set of this definition contains no characters")
                      : u"The character set " + setText + u" contains no characters";
  description += u", so it cannot match any text.";
  Builder::BuildLog().AddMember(std::int32_t{ReportSectionGrammar}, std::int32_t{ReportClassWarning},
                                u"Empty character set in the definition of " + CurrentSymbolName(), description,
                                u"", u"");
}

// Two fresh states with nothing between them: a fragment that matches nothing.
NFAFragment Unconnected() {
  NFAFragment f;
  f.Start = NewNFAState();
  f.End = NewNFAState();
  return f;
}

// start -> end on the set; no edge at all when the set is empty.
void SetEdge(const NFAFragment& f, const NumberSet& characters, const std::u16string& setText) {
  if (characters.Empty()) {
    WarnEmptySet(setText);
    return;
  }
  Labelled(f.Start, characters, f.End);
}

void ApplyKleene(const std::u16string& kleene, std::int32_t k1, std::int32_t k2) {
  if (kleene == u"*") {
    Lambda(k1, k2);
    Lambda(k2, k1);
  } else if (kleene == u"+") {
    Lambda(k2, k1);
  } else if (kleene == u"?") {
    Lambda(k1, k2);
  }
}

}  // namespace

void ResetNFA() {
  ModuleState& st = State();
  st.NFAStateTable.Clear();
  st.NFARootState = 0;
  st.NFAStateTable.Add(std::make_shared<FAState>());
}

std::int32_t NewNFAState() {
  FAStateList& nfa = State().NFAStateTable;
  if (nfa.Count() >= kMaxNFAStates) {
    ReportLimit(u"The Nondeterministic Finite Automata would exceed the limit of 32767 states");
    return -1;
  }
  auto state = std::make_shared<FAState>();
  state->TableIndex = nfa.Count();
  return nfa.Add(std::move(state));
}

void AddTerminalAutomata(std::int32_t symbolIndex, const RegExp& definition) {
  ModuleState& st = State();
  st.CurrentSymbol = symbolIndex;
  const std::int32_t start = NewNFAState();
  const std::int32_t end = NewNFAState();
  for (std::int32_t i = 0; i < definition.Count() && !st.LimitReached; ++i) {
    const auto seq = definition.Member(i);
    if (!seq) continue;
    const NFAFragment f = CreateAutomataSeq(*seq);
    Lambda(start, f.Start);
    Lambda(f.End, end);
    if (FAState* e = NFA(f.End)) e->AddAcceptSymbol(symbolIndex, seq->Priority());
  }
  Lambda(st.NFARootState, start);
}

namespace {

// An item whose data is not a nested expression: its states and edges, and
// the operator. (Nested expressions are built by Fragments below.)
NFAFragment LeafItem(const RegExpItem& item) {
  NFAFragment f;
  std::int32_t k1 = 0, k2 = 0;
  const auto set = ObjectAs<SetItem>(item.Data);
  if (!set) {
    LogItemError(u"Invalid type in CreateAutomataItem(): " + std::u16string(item.Data ? u"Object" : u"Nothing"));
    return Unconnected();
  }
  switch (set->ItemType) {
    case SetItemTypeSetName: {
      const NumberSet* characters = Builder::SetCharacters(set->Text);
      if (!characters) {
        LogItemError(u"Unknown user-defined set: {" + set->Text + u"}");
        return Unconnected();
      }
      f.End = NewNFAState();
      f.Start = NewNFAState();
      SetEdge(f, *characters, u"{" + Text::Trim(set->Text) + u"}");
      k1 = f.Start;
      k2 = f.End;
      break;
    }
    case SetItemTypeCharacters:
      f.Start = NewNFAState();
      f.End = NewNFAState();
      SetEdge(f, set->Characters ? *set->Characters : NumberSet(), u"");
      k1 = f.Start;
      k2 = f.End;
      break;
    case SetItemTypeLiteralText: {
      f.Start = NewNFAState();
      std::int32_t previous = f.Start;
      k1 = k2 = f.Start;
      for (char16_t c : set->Text) {
        const std::int32_t next = NewNFAState();
        Labelled(previous, NumberSet{static_cast<std::int32_t>(c)}, next);
        k1 = previous;
        k2 = next;
        previous = next;
      }
      f.End = previous;
      break;
    }
    default:
      LogItemError(u"Invalid internal token at CreateAutomataItem(): SetItem");
      return Unconnected();
  }
  ApplyKleene(item.Kleene, k1, k2);
  return f;
}

// Builds nested expressions with an explicit stack: parentheses may nest as
// deep as the grammar text likes. The states are made in the same order as
// a recursive descent would make them (see note [fragment shapes]).
class Fragments {
 public:
  NFAFragment Exp(const RegExp& exp, const RegExpItem* item) {
    OpenExp(exp, item);
    return Run();
  }
  NFAFragment Seq(const RegExpSeq& seq) {
    stack_.push_back(Frame{nullptr, &seq, nullptr, 0, NFAFragment{}, true});
    return Run();
  }

 private:
  struct Frame {
    const RegExp* exp;       // an expression frame, or
    const RegExpSeq* seq;    // a sequence frame
    const RegExpItem* item;  // the item whose data the expression is (its operator), or nullptr
    std::int32_t next;
    NFAFragment fragment;
    bool empty;  // a sequence frame before its first item
  };

  void OpenExp(const RegExp& exp, const RegExpItem* item) {
    NFAFragment f;
    f.Start = NewNFAState();
    f.End = NewNFAState();
    stack_.push_back(Frame{&exp, nullptr, item, 0, f, true});
  }

  // Hands a finished fragment to the frame below it; true when it was the
  // outermost one.
  bool Deliver(const NFAFragment& f) {
    if (stack_.empty()) return true;
    Frame& top = stack_.back();
    if (top.exp) {
      Lambda(top.fragment.Start, f.Start);
      Lambda(f.End, top.fragment.End);
    } else if (top.empty) {
      top.fragment = f;
      top.empty = false;
    } else {
      Lambda(top.fragment.End, f.Start);
      top.fragment.End = f.End;
    }
    return false;
  }

  NFAFragment Run() {
    while (true) {
      Frame& top = stack_.back();
      if (State().LimitReached) {
        stack_.clear();
        return NFAFragment{-1, -1};
      }
      if (top.exp) {
        if (top.next < top.exp->Count()) {
          const auto seq = top.exp->Member(top.next++);
          if (seq) stack_.push_back(Frame{nullptr, seq.get(), nullptr, 0, NFAFragment{}, true});
          continue;
        }
        const NFAFragment done = top.fragment;
        if (top.item) ApplyKleene(top.item->Kleene, done.Start, done.End);
        stack_.pop_back();
        if (Deliver(done)) return done;
        continue;
      }
      if (top.next < top.seq->Count()) {
        const auto item = top.seq->Member(top.next++);
        if (!item) continue;
        Hooks::Yield();
        if (const auto* nested = dynamic_cast<const RegExp*>(item->Data.get())) {
          OpenExp(*nested, item.get());
        } else {
          Deliver(LeafItem(*item));
        }
        continue;
      }
      NFAFragment done = top.fragment;
      if (top.empty) {  // no items: the empty text
        done.Start = NewNFAState();
        done.End = done.Start;
      }
      stack_.pop_back();
      if (Deliver(done)) return done;
    }
  }

  std::vector<Frame> stack_;
};

}  // namespace

NFAFragment CreateAutomataExp(const RegExp& exp) { return Fragments().Exp(exp, nullptr); }

NFAFragment CreateAutomataSeq(const RegExpSeq& seq) { return Fragments().Seq(seq); }

NFAFragment CreateAutomataItem(const RegExpItem& item) {
  Hooks::Yield();
  if (const auto* nested = dynamic_cast<const RegExp*>(item.Data.get())) return Fragments().Exp(*nested, &item);
  return LeafItem(item);
}

void LambdaClosure(NumberSet& states) {
  Hooks::Yield();
  ModuleState& st = State();
  const FAStateList& nfa = st.NFAStateTable;
  // A mark per NFA state, cleared by moving to the next generation, so a
  // closure costs what it reaches and not the size of the NFA.
  if (st.ClosureMark.size() < static_cast<std::size_t>(nfa.Count())) st.ClosureMark.resize(nfa.Count(), 0);
  if (++st.ClosureGeneration == 0) {
    std::fill(st.ClosureMark.begin(), st.ClosureMark.end(), 0);
    st.ClosureGeneration = 1;
  }
  const std::uint32_t mark = st.ClosureGeneration;
  std::vector<std::int32_t> members(states.Items().begin(), states.Items().end());
  std::vector<std::int32_t> work;
  for (std::int32_t m : members) {
    if (m >= 0 && m < nfa.Count()) {
      st.ClosureMark[static_cast<std::size_t>(m)] = mark;
      work.push_back(m);
    }
  }
  const std::size_t before = members.size();
  while (!work.empty()) {
    const FAState* s = nfa.Get(work.back());
    work.pop_back();
    if (!s) continue;
    for (const FAEdge& e : s->Edges) {
      if (!e.Characters.Empty() || e.Target < 0 || e.Target >= nfa.Count()) continue;
      std::uint32_t& seen = st.ClosureMark[static_cast<std::size_t>(e.Target)];
      if (seen == mark) continue;
      seen = mark;
      members.push_back(e.Target);
      work.push_back(e.Target);
    }
  }
  if (members.size() == before) return;
  std::sort(members.begin(), members.end());
  members.erase(std::unique(members.begin(), members.end()), members.end());
  states = NumberSet::FromSorted(std::move(members));
}

void ApplyCharacterClosures(bool caseSensitive, std::u16string_view mappingName) {
  FAStateList& nfa = State().NFAStateTable;
  if (!caseSensitive) {
    for (const auto& s : nfa) {
      if (s) s->CaseClosure();
    }
  }
  const std::u16string mapping = Text::Upper(mappingName);
  if (mapping == u"ANSI" || mapping == u"WINDOWS-1252") {
    for (const auto& s : nfa) {
      if (s) s->MappingClosure(mappingName);
    }
  }
}

}  // namespace FAConstruction
