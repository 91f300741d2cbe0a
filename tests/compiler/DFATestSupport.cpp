/*
 * Builds small grammars on the shared Builder model and reads the resulting tables back as text or
 * as lexemes. StartGrammar, then the terminal and set definitions, then FinishGrammar must run in
 * that order before the DFA is computed. Three tokenizers can then be compared on one text: a
 * plain walk over the DFA table, the engine's own Parse, and BruteForce, which interprets the
 * definitions by tracking sets of reachable end positions. All three give lists of Lexeme, so a
 * test can compare them directly.
 */
#include "DFATestSupport.h"

#include <algorithm>
#include <functional>

#include "compiler/Builder.h"
#include "compiler/FAConstruction_internal.h"
#include "compiler/Grammar.h"
#include "engine/CharacterDisplay.h"
#include "engine/Text.h"
#include "engine/Unicode.h"
#include "engine/VORNParser.h"

namespace DFATest {

namespace {

using Grammar::NewRegExpItem;
using Grammar::NewSetItem;

std::string Utf8(const std::u16string& s) { return Text::ToUtf8(s); }

// Ranges of a set, "a..z" style with codes as numbers: compact and exact.
std::string SetText(const NumberSet& set) { return "[" + Utf8(ParserBase::NumberRangesText(set, u"..", u",")) + "]"; }

}  // namespace

// The text sits in a set item inside an expression item, and the operator belongs to the outer
// one. An empty operator means exactly once.
std::shared_ptr<RegExpItem> Lit(std::u16string text, std::u16string kleene) {
  return NewRegExpItem(NewSetItem(SetItemTypeLiteralText, std::move(text)), std::move(kleene));
}

// The name is stored as it is and not looked up here, so a misspelt set shows up later, when the
// definition is used.
std::shared_ptr<RegExpItem> Named(std::u16string setName, std::u16string kleene) {
  return NewRegExpItem(NewSetItem(SetItemTypeSetName, std::move(setName)), std::move(kleene));
}

std::shared_ptr<RegExpItem> Chars(NumberSet characters, std::u16string kleene) {
  return NewRegExpItem(NewSetItem(SetItemTypeCharacters, std::move(characters)), std::move(kleene));
}

// The priority belongs to the sequence, so alternatives of one terminal may differ. The default of
// -1 stands for no explicit priority; after FinishGrammar the tests expect 0 for a plain literal
// and 10001 for a repeated set.
std::shared_ptr<RegExpSeq> Seq(std::initializer_list<std::shared_ptr<RegExpItem>> items, std::int32_t priority) {
  auto seq = std::make_shared<RegExpSeq>();
  for (const auto& i : items) seq->Add(i);
  seq->SetPriority(priority);
  return seq;
}

std::shared_ptr<RegExp> Alt(std::initializer_list<std::shared_ptr<RegExpSeq>> seqs) {
  auto exp = std::make_shared<RegExp>();
  for (const auto& s : seqs) exp->Add(s);
  return exp;
}

std::shared_ptr<RegExpItem> Group(std::shared_ptr<RegExp> exp, std::u16string kleene) {
  return NewRegExpItem(std::move(exp), std::move(kleene));
}

std::shared_ptr<RegExp> Def(std::initializer_list<std::shared_ptr<RegExpItem>> items, std::int32_t priority) {
  return Alt({Seq(items, priority)});
}

// May be called again within a test to begin a fresh grammar. The parameters are set after
// Builder::Clear, so that whatever it resets cannot undo them.
void StartGrammar(const Parameters& p) {
  Unicode::Setup();
  FAConstruction::Reset();
  FAConstruction::ClearTables();
  Builder::DefineParameters();
  Builder::Clear();
  VariableList& params = Builder::GrammarParameters();
  params.SetValue(u"Name", u"Test");
  params.SetValue(u"Start Symbol", u"S");
  params.SetValue(u"Case Sensitive", p.caseSensitive ? u"True" : u"False");
  params.SetValue(u"Character Mapping", p.mapping);
  params.SetValue(u"Auto Whitespace", p.autoWhitespace ? u"True" : u"False");
  // Declares the symbol that the Start Symbol parameter above names.
  Builder::NewSymbol(u"S", SymbolKindNonterminal);
}

void Terminal(const std::u16string& name, std::shared_ptr<RegExp> definition) {
  Builder::DefineTerminal(name, std::move(definition));
}

void UserSet(const std::u16string& name, NumberSet characters) { Builder::AddUserSet(name, std::move(characters)); }

void FinishGrammar() { Builder::DoImplicitDeclarations(); }

// Linear search that returns the first symbol with this name. Ask after FinishGrammar, since
// sorting the table may move a symbol to another index.
std::int32_t SymbolIndexOf(const std::u16string& name) {
  const VORNParser& engine = ParserBase::GrammarTables();
  for (std::int32_t i = 0; i < engine.SymbolTableCount(); ++i) {
    if (engine.SymbolTableEntry(i)->Name() == name) return i;
  }
  return -1;
}

std::vector<std::string> LogLines(std::initializer_list<std::int32_t> sections) {
  std::vector<std::string> out;
  for (const auto& item : Builder::BuildLog().Items()) {
    const std::int32_t section = IntegerOf(item->SectionID);
    if (sections.size() && std::find(sections.begin(), sections.end(), section) == sections.end()) continue;
    // Empty fields stay visible as adjacent bars, as in "Error|There are no terminals in the
    // grammar||".
    out.push_back(Utf8(Builder::ReportClassName(IntegerOf(item->ClassID))) + "|" + Utf8(item->Title) + "|" +
                  Utf8(item->Description) + "|" + Utf8(item->TargetIndex));
  }
  return out;
}

// Edges and accepts are printed in stored order, so a comparison with this text also pins down
// edge order and set numbering. Before ResolveAccepts a state may show several accepts.
std::vector<std::string> DumpDFA() {
  const VORNParser& engine = ParserBase::GrammarTables();
  std::vector<std::string> out;
  for (const auto& state : engine.DFATable()) {
    std::string line = std::to_string(state->TableIndex) + ":";
    for (const FAEdge& e : state->Edges) {
      line += " " + std::to_string(e.SetIndex) + SetText(e.Characters) + "->" + std::to_string(e.Target);
    }
    for (const FAAccept& a : state->AcceptList) {
      line += " accept " + Utf8(engine.SymbolTableEntry(a.SymbolIndex)->Name()) + "/" + std::to_string(a.Priority);
    }
    out.push_back(line);
  }
  return out;
}

// Longest match: the walk goes on past an accepting state and falls back to the last one it saw.
// With "if" and Identifier defined, "ifx" passes the accept of "if" and ends as one Identifier of
// length 3.
std::vector<Lexeme> Tokenize(const std::u16string& text) {
  const VORNParser& engine = ParserBase::GrammarTables();
  std::vector<Lexeme> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::int32_t state = engine.InitialDFAState();
    // Accepts are noted after a step, not for the initial state, so a zero-length token cannot
    // arise and pos moves forward in each round.
    std::int32_t acceptSymbol = -1;
    std::size_t acceptLength = 0;
    for (std::size_t p = pos; p < text.size(); ++p) {
      const FAState* s = engine.DFATable().Get(state);
      std::int32_t next = -1;
      for (const FAEdge& e : s->Edges) {
        // The set is fetched from the character set table by index instead of from the edge's own
        // Characters, so a wrong SetIndex shows up as a wrong token.
        const NumberSet* set = engine.CharacterSetTable().Member(e.SetIndex);
        if (set && set->HasMember(static_cast<std::uint16_t>(text[p]))) {
          next = e.Target;
          break;
        }
      }
      if (next < 0) break;
      state = next;
      if (engine.DFATable().Get(state)->AcceptSymbol() >= 0) {
        acceptSymbol = engine.DFATable().Get(state)->AcceptSymbol();
        // Here p is the index of the character just consumed: with pos 2 and p 4 the length is 3.
        acceptLength = p - pos + 1;
      }
    }
    // Nothing was accepted, however far the walk got. One character becomes an error and scanning
    // resumes at the next, so "ab" can give two errors.
    if (acceptSymbol < 0) {
      out.push_back(Lexeme{-1, 1});
      pos += 1;
    } else {
      out.push_back(Lexeme{acceptSymbol, static_cast<std::int32_t>(acceptLength)});
      pos += acceptLength;
    }
  }
  return out;
}

std::vector<Lexeme> EngineTokens(const std::u16string& text) {
  VORNParser& engine = ParserBase::GrammarTables();
  // The DFA tests compute no LALR states, so the table may be empty. One blank entry is put in,
  // and later calls for the same tables find it and add no more.
  if (engine.LALRTables().Count() == 0) engine.LALRTables().Add(std::make_shared<LRActionTable>());
  engine.OpenTextString(text);
  std::vector<Lexeme> out;
  // Bounds the loop in case Parse stops advancing. A text of 3 characters gives at most 3 tokens
  // and the end, and five rounds are allowed.
  for (std::size_t guard = 0; guard <= text.size() + 1; ++guard) {
    const ParseMessage message = engine.Parse();
    if (message != vpMsgTokenRead) {
      // Lexemes of the other tokenizers have a length of at least 1, so this entry with length 0
      // is sure to fail the comparison while carrying the message number.
      out.push_back(Lexeme{-100 - message, 0});
      break;
    }
    const TokenPtr token = engine.PopInputToken();
    if (token->Kind() == SymbolKindEnd) break;
    // The engine reports errors as a token with a symbol of its own; mapping it to -1 makes it
    // comparable with Tokenize.
    out.push_back(Lexeme{token->Kind() == SymbolKindError ? -1 : token->TableIndex(),
                         static_cast<std::int32_t>(TextOf(token->Data()).size())});
  }
  return out;
}

std::vector<Lexeme> WithoutWhitespace(const std::vector<Lexeme>& lexemes) {
  const VORNParser& engine = ParserBase::GrammarTables();
  std::vector<Lexeme> out;
  for (const Lexeme& l : lexemes) {
    const SymbolPtr s = engine.SymbolTableEntry(l.symbol);
    // The null test comes first so that a lexeme without a symbol, such as an error's -1, is kept
    // and still compared.
    if (!s || s->Kind() != SymbolKindWhitespace) out.push_back(l);
  }
  return out;
}

// --- brute force ---------------------------------------------------------

BruteForce::BruteForce() {
  const VORNParser& engine = ParserBase::GrammarTables();
  for (std::int32_t i = 0; i < engine.SymbolTableCount(); ++i) {
    const SymbolPtr s = engine.SymbolTableEntry(i);
    // Symbols that the tokenizer does not recognize by a definition have nothing to match here.
    if (!s->UsesDFA() || s->IsVirtual() || !s->Definition()) continue;
    for (std::int32_t a = 0; a < s->Definition()->Count(); ++a) {
      const auto seq = s->Definition()->Member(a);
      // One entry per alternative, not per symbol, because Winners compares the priorities of
      // single alternatives.
      alternatives_.push_back(Alternative{i, seq->Priority(), seq});
    }
  }
  caseSensitive_ = Text::Upper(Builder::GrammarParameters().ValueByName(u"Case Sensitive")) == u"TRUE";
  const std::u16string mapping = Text::Upper(Builder::GrammarParameters().ValueByName(u"Character Mapping"));
  // Other values, "Unicode" among them, mean no mapping. Both sides are compared in upper case.
  mapping_ = mapping == u"ANSI" || mapping == u"WINDOWS-1252";
}

namespace {

// For every code, the codes that fold to the same lower-case code, and the
// codes that the code page maps to it; built once from the lookups.
struct CharacterClasses {
  // Indexed by the folded code, so a caller must fold first: the entry of 'a' holds both 'A' and
  // 'a', while the entry of 'A' stays empty.
  std::vector<std::vector<std::int32_t>> sameLetter = std::vector<std::vector<std::int32_t>>(65536);
  std::vector<std::vector<std::int32_t>> mappedFrom = std::vector<std::vector<std::int32_t>>(65536);
  CharacterClasses() {
    for (std::int32_t c = 0; c < 65536; ++c) {
      sameLetter[static_cast<std::size_t>(Unicode::LowerCaseCode(c))].push_back(c);
      const std::int32_t m = Unicode::MappedCharCode(c);
      // Codes that map to themselves are left out, as CharMatches starts from the code itself
      // anyway.
      if (m != c) mappedFrom[static_cast<std::size_t>(m)].push_back(c);
    }
  }
};

// Built on the first call and kept for the whole run, which spares 65536 lookups per grammar. That
// works because the tables do not depend on the grammar's parameters; CharMatches applies those.
// The first call must come after Unicode::Setup, which StartGrammar runs.
const CharacterClasses& Classes() {
  static const CharacterClasses classes;
  return classes;
}

}  // namespace

// The characters a set stands for once the grammar's case and code-page
// rules apply: the same letter in any case (two codes are the same letter
// when they fold to the same lower-case code), and a Windows-1252 byte for
// the character the code page puts there.
bool BruteForce::CharMatches(std::int32_t c, const NumberSet& set) const {
  const CharacterClasses& classes = Classes();
  // Mapping is applied first and case to each candidate afterwards. With mapping on, code 128
  // matches the set {8364} because 8364 is among its candidates.
  std::vector<std::int32_t> candidates{c};
  if (mapping_) {
    for (std::int32_t y : classes.mappedFrom[static_cast<std::size_t>(c)]) candidates.push_back(y);
  }
  for (std::int32_t x : candidates) {
    if (set.HasMember(x)) return true;
    if (caseSensitive_) continue;
    for (std::int32_t m : classes.sameLetter[static_cast<std::size_t>(Unicode::LowerCaseCode(x))]) {
      if (set.HasMember(m)) return true;
    }
  }
  return false;
}

// Like the other Match functions, it returns the positions where a match starting at p may end. An
// empty set means no match, whereas {p} would be a match of no characters.
std::set<std::size_t> BruteForce::MatchSet(const NumberSet& s, const std::u16string& t, std::size_t p) const {
  if (p < t.size() && CharMatches(static_cast<std::uint16_t>(t[p]), s)) return {p + 1};
  return {};
}

// Each character is tested as a set of one, so the case and mapping rules hold within literals
// too. An empty literal gives {p}.
std::set<std::size_t> BruteForce::MatchLiteral(std::u16string_view lit, const std::u16string& t, std::size_t p) const {
  for (char16_t ch : lit) {
    if (p >= t.size() || !CharMatches(static_cast<std::uint16_t>(t[p]), NumberSet{static_cast<std::uint16_t>(ch)}))
      return {};
    ++p;
  }
  return {p};
}

namespace {

using Step = std::function<std::set<std::size_t>(std::size_t)>;

// Applies an operator to a matcher of one repetition, starting from several positions at once.
std::set<std::size_t> ApplyOperator(const std::u16string& kleene, const std::set<std::size_t>& from, const Step& once) {
  auto step = [&](const std::set<std::size_t>& ps) {
    std::set<std::size_t> out;
    for (std::size_t p : ps) {
      for (std::size_t q : once(p)) out.insert(q);
    }
    return out;
  };
  if (kleene == u"?") {
    std::set<std::size_t> out = from;
    for (std::size_t q : step(from)) out.insert(q);
    return out;
  }
  if (kleene == u"*" || kleene == u"+") {
    // For "*" the starting positions count as reached, for "+" one step must come first. On "aaa"
    // from position 0, 'a' with "+" reaches 1, then 2, then 3.
    std::set<std::size_t> reached = kleene == u"*" ? from : step(from);
    std::set<std::size_t> frontier = reached;
    while (!frontier.empty()) {
      std::set<std::size_t> next;
      for (std::size_t q : step(frontier)) {
        // Just positions not seen before go into the next round, so a repetition that consumes
        // nothing cannot loop forever.
        if (reached.insert(q).second) next.insert(q);
      }
      frontier = std::move(next);
    }
    return reached;
  }
  // No operator: exactly one repetition.
  return step(from);
}

}  // namespace

// Ignores the item's operator, which MatchItem applies around this call. A group leads back into
// MatchExp, so nesting is handled by recursion.
std::set<std::size_t> BruteForce::MatchOnce(const RegExpItem& i, const std::u16string& t, std::size_t p) const {
  if (const auto exp = ObjectAs<RegExp>(i.Data)) return MatchExp(*exp, t, p);
  const auto set = ObjectAs<SetItem>(i.Data);
  switch (set->ItemType) {
    case SetItemTypeCharacters:
      return MatchSet(set->Characters ? *set->Characters : NumberSet(), t, p);
    case SetItemTypeSetName: {
      const NumberSet* named = Builder::SetCharacters(set->Text);
      // A set name that is not known matches nothing, rather than matching the empty text.
      return named ? MatchSet(*named, t, p) : std::set<std::size_t>{};
    }
    case SetItemTypeLiteralText:
      return MatchLiteral(set->Text, t, p);
  }
  return {};
}

std::set<std::size_t> BruteForce::MatchItem(const RegExpItem& i, const std::u16string& t, std::size_t p) const {
  const auto set = ObjectAs<SetItem>(i.Data);
  if (set && set->ItemType == SetItemTypeLiteralText && !i.Kleene.empty()) {
    // The operator after a literal repeats its last character alone.
    if (set->Text.empty()) return {p};
    // The part before the last character is matched once and the operator works from there. For
    // 'ab' with "*" on "abb", the head ends at 1 and the result is {1, 2, 3}. A literal of one
    // character has an empty head, which ends where it starts.
    const std::u16string_view head = std::u16string_view(set->Text).substr(0, set->Text.size() - 1);
    const std::u16string last(1, set->Text.back());
    return ApplyOperator(i.Kleene, MatchLiteral(head, t, p), [&](std::size_t q) { return MatchLiteral(last, t, q); });
  }
  return ApplyOperator(i.Kleene, {p}, [&](std::size_t q) { return MatchOnce(i, t, q); });
}

std::set<std::size_t> BruteForce::MatchSeq(const RegExpSeq& s, const std::u16string& t, std::size_t p) const {
  // Carries every end position of the items so far, so no backtracking is needed. It stops early
  // once none is left; a sequence without items gives {p}.
  std::set<std::size_t> at{p};
  for (std::int32_t k = 0; k < s.Count() && !at.empty(); ++k) {
    std::set<std::size_t> next;
    for (std::size_t q : at) {
      for (std::size_t r : MatchItem(*s.Member(k), t, q)) next.insert(r);
    }
    at = std::move(next);
  }
  return at;
}

std::set<std::size_t> BruteForce::MatchExp(const RegExp& e, const std::u16string& t, std::size_t p) const {
  std::set<std::size_t> out;
  for (std::int32_t k = 0; k < e.Count(); ++k) {
    for (std::size_t q : MatchSeq(*e.Member(k), t, p)) out.insert(q);
  }
  return out;
}

std::set<std::int32_t> BruteForce::Winners(const std::u16string& text) const {
  std::set<std::int32_t> winners;
  std::int32_t best = 0;
  for (const Alternative& a : alternatives_) {
    // A text counts as matched when one possible end is its very end; a shorter match is not
    // enough.
    if (!MatchSeq(*a.seq, text, 0).count(text.size())) continue;
    // The empty test makes the initial value of best irrelevant. A lower priority throws out the
    // winners so far, an equal one joins them, and as winners is a set, two alternatives of one
    // symbol count once.
    if (winners.empty() || a.priority < best) {
      winners = {a.symbol};
      best = a.priority;
    } else if (a.priority == best) {
      winners.insert(a.symbol);
    }
  }
  return winners;
}

std::vector<Lexeme> BruteForce::Tokenize(const std::u16string& text) const {
  std::vector<Lexeme> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    Lexeme token{-1, 1};
    // Runs from the longest candidate down, so the first length with a winner is the longest
    // match. Length 0 is not tried, which keeps pos advancing.
    for (std::size_t len = text.size() - pos; len >= 1; --len) {
      const std::set<std::int32_t> w = Winners(text.substr(pos, len));
      if (w.empty()) continue;
      // Two winners is a conflict the grammar of a test must not have.
      token = Lexeme{w.size() == 1 ? *w.begin() : -2, static_cast<std::int32_t>(len)};
      break;
    }
    out.push_back(token);
    pos += static_cast<std::size_t>(token.length);
  }
  return out;
}

}  // namespace DFATest
