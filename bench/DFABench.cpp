// The DFA build step on grammars of the size of programming languages.

#include <benchmark/benchmark.h>

#include <random>
#include <set>

#include "compiler/Builder.h"
#include "compiler/BuilderDFA.h"
#include "compiler/FAConstruction.h"
#include "compiler/Grammar.h"
#include "engine/Unicode.h"
#include "engine/VORNParser.h"
#include "tests/compiler/DFATestSupport.h"

namespace {

using DFATest::Alt;
using DFATest::Group;
using DFATest::Lit;
using DFATest::Named;
using DFATest::Seq;

// The result is dereferenced unchecked, so name must be a set that the Builder already has;
// StartGrammar has to run first.
const NumberSet& SetOf(const char16_t* name) { return *Builder::SetCharacters(name); }

// Distinct lower-case words of 2 to 10 letters, the same on every run.
std::vector<std::u16string> Keywords(std::size_t count) {
  // The seed fixes the engine's numbers, but the standard leaves the algorithm of
  // uniform_int_distribution to the library, so another standard library may give other words.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> letter('a', 'z'), length(2, 10);
  std::set<std::u16string> words;
  // The set drops duplicates, so the loop counts distinct words rather than draws.
  while (words.size() < count) {
    std::u16string w;
    for (int n = length(random); n > 0; --n) w += static_cast<char16_t>(letter(random));
    words.insert(w);
  }
  // The words come out in alphabetical order, the order of the set, not in the order drawn.
  return {words.begin(), words.end()};
}

// Starts a new grammar in the Builder's static state, so that nothing of an earlier benchmark's
// grammar is left in it. The parameters are defined before their values are set. S exists to
// satisfy the Start Symbol parameter; the benchmarks add no rules for it, as they time the DFA
// step alone.
void StartGrammar(bool caseSensitive) {
  Unicode::Setup();
  FAConstruction::ClearTables();
  Builder::DefineParameters();
  Builder::Clear();
  VariableList& params = Builder::GrammarParameters();
  params.SetValue(u"Start Symbol", u"S");
  params.SetValue(u"Case Sensitive", caseSensitive ? u"True" : u"False");
  params.SetValue(u"Character Mapping", u"Windows-1252");
  Builder::NewSymbol(u"S", SymbolKindNonterminal);
}

// Numbers, strings, comments and operators of a C-like language.
void CommonTerminals(const NumberSet& stringCharacters) {
  Builder::DefineTerminal(u"Number", Alt({Seq({Named(u"Digit", u"+")}),
                                          Seq({Named(u"Digit", u"+"), Lit(u"."), Named(u"Digit", u"+")}),
                                          Seq({Lit(u"0x"), Named(u"Hex Digit", u"+")})}));
  // Number above already refers to this set by name; it is added before the DFA step runs. The
  // codes are A to F (65 to 70) and a to f (97 to 102).
  Builder::AddUserSet(u"Hex Digit", SetOf(u"Digit").Union(NumberSet{65, 66, 67, 68, 69, 70, 97, 98, 99, 100, 101, 102}));
  // Takes out the quote (34) and the backslash (92). A quote can then only end the string or
  // follow a backslash, and a backslash can only start an escape.
  Builder::AddUserSet(u"String Ch", stringCharacters.Difference(NumberSet{34, 92}));
  Builder::DefineTerminal(
      u"String",
      Alt({Seq({Lit(u"\""), Group(Alt({Seq({Named(u"String Ch")}), Seq({Lit(u"\\"), Named(u"Printable")})}), u"*"),
                Lit(u"\"")})}));
  Builder::DefineTerminal(u"Comment Line", Alt({Seq({Lit(u"//")})}));
  Builder::DefineTerminal(u"Comment Start", Alt({Seq({Lit(u"/*")})}));
  Builder::DefineTerminal(u"Comment End", Alt({Seq({Lit(u"*/")})}));
  for (const char16_t* op : {u"+", u"-", u"*", u"/", u"%", u"=", u"==", u"!=", u"<", u"<=", u">", u">=", u"&&",
                             u"||", u"!", u"(", u")", u"{", u"}", u";", u",", u".", u"++", u"--", u"+=", u"-="}) {
    Builder::DefineTerminal(op, Alt({Seq({Lit(op)})}));
  }
}

// The 500 keywords are made of letters, so each also fits Identifier. The paths of the words run
// beside the identifier loop, and their last states match two terminals, which the DFA step has to
// settle. Code 95 adds the underscore to the tail.
void KeywordGrammar(bool caseSensitive) {
  StartGrammar(caseSensitive);
  for (const auto& k : Keywords(500)) Builder::DefineTerminal(k, Alt({Seq({Lit(k)})}));
  Builder::AddUserSet(u"ID Tail", SetOf(u"AlphaNumeric").Union(NumberSet{95}));
  Builder::DefineTerminal(u"Identifier", Alt({Seq({Named(u"Letter"), Named(u"ID Tail", u"*")})}));
  CommonTerminals(SetOf(u"Printable"));
  Builder::DoImplicitDeclarations();
}

// The counterpart with few keywords but very large sets: the letters of many scripts in the
// identifier, all valid characters in strings, and case ignored, so that the work lies in the
// character sets rather than in the number of words.
void UnicodeGrammar() {
  StartGrammar(false);
  NumberSet head = SetOf(u"Letter");
  for (const char16_t* block : {u"Letter Extended", u"Latin Extended", u"Greek", u"Cyrillic", u"Armenian", u"Hebrew",
                                u"Arabic", u"Thai", u"Georgian", u"Hangul Jamo", u"Latin Extended Additional",
                                u"Greek Extended", u"Hiragana", u"Katakana"}) {
    head.UnionWith(SetOf(block));
  }
  Builder::AddUserSet(u"ID Head", head);
  Builder::AddUserSet(u"ID Tail", head.Union(SetOf(u"Digit")).Union(NumberSet{95}));
  for (const auto& k : Keywords(100)) Builder::DefineTerminal(k, Alt({Seq({Lit(k)})}));
  Builder::DefineTerminal(u"Identifier", Alt({Seq({Named(u"ID Head"), Named(u"ID Tail", u"*")})}));
  CommonTerminals(SetOf(u"All Valid"));
  Builder::DoImplicitDeclarations();
}

// Builds the DFA again and again from the grammar that the caller has prepared. The error check
// and the clearing of the log stay outside the timing, and the clearing keeps the log from growing
// with the iterations. The counters are read after the loop and describe the last build.
void RunComputeDFA(benchmark::State& state) {
  for (auto _ : state) {
    Builder::ComputeDFA();
    state.PauseTiming();
    if (Builder::HasErrors()) state.SkipWithError("the DFA step logged an error");
    Builder::BuildLog().Clear();
    state.ResumeTiming();
  }
  state.counters["DFA states"] = ParserBase::GrammarTables().DFATable().Count();
  state.counters["sets"] = ParserBase::GrammarTables().CharacterSetTable().Count();
}

// The argument is the case sensitivity, 1 or 0. The grammar is defined afresh for each call,
// before the timed loop.
void BM_ComputeDFA_500Keywords(benchmark::State& state) {
  KeywordGrammar(state.range(0) != 0);
  RunComputeDFA(state);
}
BENCHMARK(BM_ComputeDFA_500Keywords)->ArgName("caseSensitive")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ComputeDFA_UnicodeIdentifiersNoCase(benchmark::State& state) {
  UnicodeGrammar();
  RunComputeDFA(state);
}
BENCHMARK(BM_ComputeDFA_UnicodeIdentifiersNoCase)->Unit(benchmark::kMillisecond);

}  // namespace
