// The engine against a plain reference: the tokenizer walk and the LALR step
// written out with linear, first-match searches of the live tables, one
// character at a time. Random tables (overlapping edges, several actions on
// one symbol, codes above 255, damaged targets) and random texts must give
// the same messages, tokens, places, comments, expected tokens, reductions
// and stacks.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>

#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace {

using namespace std::string_literals;

std::string U8(const std::u16string& s) { return Text::ToUtf8(s); }

// Reads the engine's tables through a reference but keeps its own text position, stacks, counters
// and comment. The tables must be filled before construction and must stay unchanged and alive
// while it is used.
class Reference {
 public:
  // The comment text starts from the engine's current one, since Look prints it even before any
  // comment has been read. The engine therefore has to have its text opened first.
  Reference(const VORNParser& tables, std::u16string text, bool trim)
      : t_(tables), text_(std::move(text)), trim_(trim), comment_(tables.CurrentComment()) {
    // No break on a match, so the last symbol of a kind wins. That matters when RandomTables
    // appends a second End symbol, "end2".
    for (const auto& s : t_.SymbolTable()) {
      if (s && s->Kind() == SymbolKindEnd) end_ = s;
      if (s && s->Kind() == SymbolKindError) error_ = s;
    }
    state_ = t_.InitialLALRState();
    // The bottom token carries the initial state. A reduction that pops everything above it looks
    // up its goto from there.
    auto bottom = std::make_shared<Token>(t_.SymbolTable().Member(t_.StartSymbolIndex()), Value());
    bottom->SetState(state_);
    stack_.push_back(bottom);
  }

  // Runs until there is one message to report. The top of input_ is the lookahead: a terminal is
  // read and reported by one call, and the next call acts on it. A reduction leaves it on input_,
  // so the same token is looked at again; a shift takes it off.
  ParseMessage Parse() {
    if (t_.DFATable().Count() == 0 || t_.LALRTables().Count() == 0) return vpMsgNotLoadedError;
    std::int32_t trimmed = 0;
    while (true) {
      if (input_.empty()) {
        bool atEnd = false;
        TokenPtr tok = Retrieve(atEnd);
        input_.push_back(tok);
        // Inside a block comment tokens are used up here and only their text is kept. Comments
        // nest: after two starts level_ is 2, the first end lowers it to 1 and the second returns
        // the message. An End token can also come from the DFA, as accept symbols are drawn from
        // the whole symbol table, so its kind is tested besides atEnd.
        if (level_ > 0) {
          input_.pop_back();
          comment_ += TextOf(tok->Data());
          if (atEnd || tok->Kind() == SymbolKindEnd) return vpMsgCommentError;
          if (tok->Kind() == SymbolKindCommentStart) ++level_;
          else if (tok->Kind() == SymbolKindCommentEnd && --level_ == 0) return vpMsgCommentBlockRead;
          continue;
        }
        // Whitespace and comment openers are not reported as read. They stay on input_ and the
        // next pass of the loop handles them in the switch below.
        const auto k = tok->Kind();
        if (k != SymbolKindWhitespace && k != SymbolKindCommentStart && k != SymbolKindCommentLine)
          return vpMsgTokenRead;
        continue;
      }
      TokenPtr top = input_.back();
      if (level_ > 0) {
        input_.pop_back();
        comment_ += TextOf(top->Data());
        if (top->Kind() == SymbolKindEnd) return vpMsgCommentError;
        if (top->Kind() == SymbolKindCommentStart) ++level_;
        else if (top->Kind() == SymbolKindCommentEnd && --level_ == 0) return vpMsgCommentBlockRead;
        continue;
      }
      switch (top->Kind()) {
        case SymbolKindWhitespace:
          input_.pop_back();
          continue;
        case SymbolKindCommentStart:
          level_ = 1;
          comment_ = TextOf(top->Data());
          input_.pop_back();
          continue;
        case SymbolKindCommentLine: {
          comment_ = TextOf(top->Data());
          input_.pop_back();
          // The rest of the line is taken as raw characters, not tokens, so a comment mark inside
          // it has no effect. The line break itself is left for the next token, which then moves
          // the line counter.
          while (pos_ < text_.size() && text_[pos_] != u'\r' && text_[pos_] != u'\n') {
            comment_ += text_[pos_++];
            ++column_;
          }
          return vpMsgCommentLineRead;
        }
        case SymbolKindError:
          // The token stays on input_, so calling again gives the same message until the caller
          // pops it or pushes another on top.
          return vpMsgLexicalError;
        default:
          break;
      }
      switch (Step()) {
        case 'a': return vpMsgAccept;
        case 's': input_.pop_back(); return vpMsgShift;
        case 'r': return vpMsgReduction;
        case 't':
          // A trimmed reduction gives no message and loops, and random rules can form a cycle that
          // never consumes input. The cap ends it: with 3 LALR states, the fourth trimmed
          // reduction within one call is an internal error.
          if (++trimmed > t_.LALRTables().Count()) return vpMsgInternalError;
          continue;
        case 'e': return vpMsgSyntaxError;
        default: return vpMsgInternalError;
      }
    }
  }

  // What a caller can see, as text.
  std::string Look() const {
    std::ostringstream out;
    if (!input_.empty()) {
      const Token& c = *input_.back();
      out << "cur " << U8(c.Name()) << "'" << U8(TextOf(c.Data())) << "'@" << c.LineNumber() << ":" << c.ColumnNumber();
    }
    out << " at " << curLine_ << ":" << curColumn_ << " comment '" << U8(comment_) << "' expected";
    for (const auto& e : expected_) out << " " << U8(e->Name());
    // haveReduction_ alone is not enough, because after an accept the top token may hold plain
    // text. The -9 marks an object that is not a Reduction.
    if (haveReduction_ && ObjectOf(stack_.back()->Data())) {
      auto r = ObjectAs<Reduction>(stack_.back()->Data());
      out << " red " << (r ? r->ParentRule()->TableIndex() : -9) << "/" << (r ? r->TokenCount() : -9);
    }
    out << " stack " << stack_.size() << " state " << state_ << " input " << input_.size();
    return out.str();
  }

  void PopInput() {
    if (!input_.empty()) input_.pop_back();
  }
  void PushInput(TokenPtr token) { input_.push_back(std::move(token)); }

 private:
  // Takes the longest match: the walk goes on past an accepting state and falls back to the last
  // one seen. If state 2 characters in accepts and the walk dies after 5, the token has 2
  // characters and pos_ moves by 2. With no accept at all, a one-character Error token keeps the
  // scan moving. Acceptance is tested only after a character is taken, so a matched token is never
  // empty.
  TokenPtr Retrieve(bool& atEnd) {
    TokenPtr tok;
    if (pos_ >= text_.size()) {
      atEnd = true;
      tok = std::make_shared<Token>(end_, Value(std::u16string()));
    } else {
      const auto& dfa = t_.DFATable();
      std::int32_t st = t_.InitialDFAState();
      std::size_t p = 0, lastLength = 0;
      SymbolPtr last;
      while (pos_ + p < text_.size()) {
        const FAState* s = dfa.Get(st);
        if (!s) break;
        const char16_t c = text_[pos_ + p];
        std::int32_t target = -2;
        // The first edge whose set holds the character decides, even if its target is out of
        // range. In that case the walk ends; a later overlapping edge is not tried.
        for (const FAEdge& e : s->Edges) {
          const NumberSet* set = t_.CharacterSetTable().Member(e.SetIndex);
          if (set && set->HasMember(c)) {
            target = e.Target;
            break;
          }
        }
        if (target < 0 || target >= dfa.Count()) break;  // no edge, or a dead end
        st = target;
        ++p;
        const FAState* ts = dfa.Get(st);
        const std::int32_t a = ts ? ts->AcceptSymbol() : -1;
        // An accept index without a symbol does not count as a match, so an earlier, shorter one
        // stays in force.
        if (a >= 0 && t_.SymbolTable().Get(a)) {
          last = t_.SymbolTable().Member(a);
          lastLength = p;
        }
      }
      if (last) {
        tok = std::make_shared<Token>(last, Value(text_.substr(pos_, lastLength)));
      } else {
        tok = std::make_shared<Token>(error_, Value(text_.substr(pos_, 1)));
      }
    }
    // The position is stamped before the counters advance, so a token carries the place where it
    // starts. A token "a\nb" at 1:1 leaves the counters at 2:2; a carriage return moves neither.
    tok->SetLineNumber(line_);
    tok->SetColumnNumber(column_);
    curLine_ = line_;
    curColumn_ = column_;
    const std::u16string data = TextOf(tok->Data());
    for (char16_t c : data) {
      if (c == u'\n') ++line_, column_ = 1;
      else if (c != u'\r') ++column_;
    }
    pos_ += data.size();
    return tok;
  }

  // A missing table gives null. Step takes null as a syntax error for the lookahead, but as an
  // internal error when it looks for a goto.
  const LRAction* Find(std::int32_t state, std::int32_t symbolIndex) const {
    const LRActionTable* table = t_.LALRTables().Get(state);
    if (!table) return nullptr;
    return table->Item(table->ActionIndexForSymbol(symbolIndex));
  }

  // Does one parser action on the lookahead and returns a letter: a accept, s shift, r reduction,
  // t trimmed reduction, e syntax error, 8 internal error.
  char Step() {
    const TokenPtr& tok = input_.back();
    const LRAction* a = Find(state_, tok->TableIndex());
    if (!a) {
      // Lists terminals and End symbols in table order. A symbol with several actions appears once
      // for each of them, and actions without a symbol are skipped.
      expected_.clear();
      if (const LRActionTable* table = t_.LALRTables().Get(state_)) {
        for (const LRAction& x : table->Actions())
          if (x.Symbol() && (x.Symbol()->Kind() == SymbolKindTerminal || x.Symbol()->Kind() == SymbolKindEnd))
            expected_.push_back(std::make_shared<Token>(x.Symbol(), Value(std::u16string())));
      }
      return 'e';
    }
    haveReduction_ = false;
    expected_.clear();
    const std::int32_t nStates = t_.LALRTables().Count();
    switch (a->Action) {
      case LRActionShift:
        if (a->Value < 0 || a->Value >= nStates) return '8';
        state_ = a->Value;
        tok->SetState(state_);
        stack_.push_back(tok);
        return 's';
      case LRActionAccept:
        haveReduction_ = true;
        return 'a';
      case LRActionReduce: {
        RulePtr rule = t_.RuleTableEntry(a->Value);
        if (!rule) return '8';
        TokenPtr head;
        char result;
        // Trimming reuses the token on top of the stack under the rule's head symbol instead of
        // wrapping it in a Reduction. Its data stays as it was.
        if (trim_ && rule->ContainsOneNonterminal()) {
          if (stack_.size() < 2) return '8';
          head = stack_.back();
          stack_.pop_back();
          head->SetParentSymbol(rule->RuleNonterminal());
          result = 't';
        } else {
          const std::size_t n = static_cast<std::size_t>(rule->SymbolCount());
          // One token more than the rule's length is needed, because the bottom token must
          // survive: a rule of 3 symbols needs a stack of 4. An empty rule pops nothing and pushes
          // a Reduction with no tokens.
          if (n + 1 > stack_.size()) return '8';
          haveReduction_ = true;
          auto red = std::make_shared<Reduction>();
          red->SetParentRule(rule);
          red->SetTokenCount(static_cast<std::int32_t>(n));
          // The stack top is the rule's last symbol, so the slots are filled from right to left.
          for (std::size_t i = n; i-- > 0;) {
            red->SetToken(static_cast<std::int32_t>(i), stack_.back());
            stack_.pop_back();
          }
          head = std::make_shared<Token>(rule->RuleNonterminal(), Value(ObjectPtr(red)));
          result = 'r';
        }
        const SymbolPtr& hs = rule->RuleNonterminal();
        // The goto starts from the state of the token now uncovered, not from state_, which still
        // belongs to the popped handle. Only the entry's value is checked, not its action code. On
        // failure the popped tokens stay popped, and the stack depth in Look shows it.
        const LRAction* go = Find(stack_.back()->State(), hs ? hs->TableIndex() : -1);
        if (!go || go->Value < 0 || go->Value >= nStates) {
          haveReduction_ = false;
          return '8';
        }
        state_ = go->Value;
        head->SetState(state_);
        stack_.push_back(head);
        return result;
      }
      default:
        return '8';
    }
  }

  const VORNParser& t_;
  std::u16string text_;
  std::size_t pos_ = 0;
  bool trim_;
  std::int32_t line_ = 1, column_ = 1, curLine_ = 1, curColumn_ = 1;
  SymbolPtr end_, error_;
  std::vector<TokenPtr> stack_, input_, expected_;
  std::int32_t state_ = 0;
  bool haveReduction_ = false;
  std::int32_t level_ = 0;
  std::u16string comment_;
};

// The engine's view, in the words of Reference::Look.
std::string Look(const VORNParser& e) {
  // The wording and order must match Reference::Look to the character, since the test compares the
  // two strings.
  std::ostringstream out;
  if (const TokenPtr c = e.CurrentToken()) {
    out << "cur " << U8(c->Name()) << "'" << U8(TextOf(c->Data())) << "'@" << c->LineNumber() << ":"
        << c->ColumnNumber();
  }
  out << " at " << e.CurrentLineNumber() << ":" << e.CurrentColumnNumber() << " comment '"
      << U8(e.CurrentComment()) << "' expected";
  for (int i = 0; i < e.TokenCount(); ++i) out << " " << U8(e.Tokens(i)->Name());
  if (auto o = e.CurrentReduction()) {
    auto r = std::dynamic_pointer_cast<Reduction>(o);
    out << " red " << (r ? r->ParentRule()->TableIndex() : -9) << "/" << (r ? r->TokenCount() : -9);
  }
  // The reference keeps the input stack whole; the engine shows its top.
  out << " stack " << e.LALRStack().Count() << " state " << e.CurrentLALRState();
  return out.str();
}

// Mixes characters that can form marks and line breaks with a zero code, codes above 255 and the
// largest 16-bit code.
const char16_t kAlphabet[] = {u'a', u'b', u'c', u' ', u'\n', u'/', u'*', 0, 0x100, 0x3B1, 0x4E00, 0xFFFF};

// Fills the tables with valid entries and, now and then, damaged ones. Symbols come first because
// accept states, rules and actions draw from them.
void RandomTables(std::mt19937& rng, VORNParser& e) {
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  e.Clear();
  e.DFATable().Clear();
  const int kinds[] = {SymbolKindEnd, SymbolKindError, SymbolKindWhitespace, SymbolKindCommentStart,
                       SymbolKindCommentEnd, SymbolKindCommentLine, SymbolKindTerminal, SymbolKindTerminal,
                       SymbolKindTerminal, SymbolKindTerminal, SymbolKindNonterminal, SymbolKindNonterminal,
                       SymbolKindNonterminal};
  auto& symbols = e.SymbolTable();
  for (int k : kinds) {
    // End and Error are never dropped, as Reference builds tokens from both. Each other symbol is
    // left out about once in eight, which shifts the positions of those after it.
    if (k != SymbolKindEnd && k != SymbolKindError && pick(8) == 0) continue;
    symbols.Add(std::make_shared<Symbol>(u"s" + Text::FromInt(symbols.Count()), k, symbols.Count()));
  }
  if (pick(4) == 0) symbols.Add(std::make_shared<Symbol>(u"end2", SymbolKindEnd, symbols.Count()));
  const int nSymbols = symbols.Count();
  std::vector<int> nonterminals;
  for (int i = 0; i < nSymbols; ++i)
    if (symbols.Get(i)->Kind() == SymbolKindNonterminal) nonterminals.push_back(i);
  if (nonterminals.empty()) {
    symbols.Add(std::make_shared<Symbol>(u"N", SymbolKindNonterminal, symbols.Count()));
    nonterminals.push_back(symbols.Count() - 1);
  }
  auto& sets = e.CharacterSetTable();
  const int nSets = 3 + pick(4);
  for (int i = 0; i < nSets; ++i) {
    NumberSet set;
    for (char16_t c : kAlphabet)
      if (pick(3) == 0) set.Add(c);
    if (pick(3) == 0) {
      NumberSet range;
      range.InitializeRange(0x300 + pick(100), 0x600 + pick(100));
      set.UnionWith(range);
    }
    sets.Add(set);
  }
  const int nDFA = 2 + pick(6);
  for (int i = 0; i < nDFA; ++i) {
    auto s = std::make_shared<FAState>();
    const int edges = pick(5);
    for (int j = 0; j < edges; ++j) {
      // Set 40 and target 99 are out of range by design: there are at most 6 sets and 7 states.
      // Accept symbol 60 and action value 50 below serve the same purpose.
      const int set = pick(12) == 0 ? 40 : pick(nSets);
      const int target = pick(15) == 0 ? 99 : pick(nDFA);
      s->AppendEdge(FAEdge{NumberSet(), set, target});
    }
    if (i > 0 && pick(3) != 0) s->SetAcceptSymbol(pick(20) == 0 ? 60 : pick(symbols.Count()));
    e.DFATable().Add(pick(25) == 0 ? nullptr : s);
  }
  const int nRules = 2 + pick(4);
  for (int i = 0; i < nRules; ++i) {
    auto r = std::make_shared<Rule>();
    r->SetTableIndex(i);
    r->SetRuleNonterminal(symbols.Member(nonterminals[static_cast<std::size_t>(pick(static_cast<int>(nonterminals.size())))]));
    const int len = pick(4);
    // Lengths run from 0 to 3, so empty rules occur, and so do rules of a single nonterminal,
    // which trimming acts on.
    for (int j = 0; j < len; ++j)
      r->AddSymbol(symbols.Member(pick(3) == 0 ? nonterminals[0] : pick(symbols.Count())));
    e.RuleTable().Add(r);
  }
  const int nLALR = 2 + pick(5);
  for (int i = 0; i < nLALR; ++i) {
    auto t = std::make_shared<LRActionTable>();
    const int actions = pick(8);
    for (int j = 0; j < actions; ++j) {
      const int code = pick(12) == 0 ? 7 : 1 + pick(5);
      int value = code == LRActionReduce ? pick(nRules) : pick(nLALR);
      if (pick(15) == 0) value = 50;
      t->Add(pick(20) == 0 ? nullptr : symbols.Member(pick(symbols.Count())), code, value);
    }
    e.LALRTables().Add(pick(25) == 0 ? nullptr : t);
  }
  e.SetStartSymbolIndex(pick(10) == 0 ? -1 : nonterminals[0]);
  e.SetInitialDFAState(pick(20) == 0 ? nDFA : 0);
  e.SetInitialLALRState(pick(20) == 0 ? -1 : 0);
}

TEST(EngineReference, RandomTablesAndTextsGiveTheSameMessages) {
  // The fixed seed makes a failing round repeatable. Tables, texts and recovery choices share this
  // one generator, so one draw more or less changes everything after it, including the message
  // counts checked at the end.
  std::mt19937 rng(20240611);
  VORNParser e;
  int messages = 0, tokens = 0;
  std::map<int, int> seen;
  for (int round = 0; round < 3000; ++round) {
    RandomTables(rng, e);
    for (int text = 0; text < 4; ++text) {
      std::u16string input;
      const int len = static_cast<int>(rng() % 24);
      for (int i = 0; i < len; ++i) input += kAlphabet[rng() % std::size(kAlphabet)];
      const bool trim = rng() % 2 == 0;
      e.SetTrimReductions(trim);
      e.OpenTextString(input);
      // Built after OpenTextString, because the constructor copies the engine's current comment.
      Reference ref(e, input, trim);
      for (int step = 0; step < 80; ++step) {
        const ParseMessage a = e.Parse(), b = ref.Parse();
        ++messages;
        ASSERT_EQ(a, b) << "round " << round << " step " << step;
        std::string lookRef = ref.Look();
        // Cuts off the input depth, which the engine's Look does not print. It is the last field,
        // hence rfind.
        lookRef = lookRef.substr(0, lookRef.rfind(" input "));
        ASSERT_EQ(Look(e), lookRef) << "round " << round << " step " << step << " message " << a;
        if (a == vpMsgTokenRead) ++tokens;
        ++seen[a];
        if (a == vpMsgLexicalError || a == vpMsgSyntaxError) {
          if (a == vpMsgSyntaxError && e.TokenCount() > 0 && rng() % 2 == 0) {
            // Push one of the expected tokens, as a recovering caller would.
            const SymbolPtr s = e.Tokens(static_cast<int>(rng() % static_cast<unsigned>(e.TokenCount())))->ParentSymbol();
            // Each side gets its own token: a parse step writes the state and sometimes the symbol
            // into the token, so a shared one would let one side alter the other.
            e.PushInputToken(std::make_shared<Token>(s, Value(u"pushed"s)));
            ref.PushInput(std::make_shared<Token>(s, Value(u"pushed"s)));
          } else {
            // Without the pop both sides would report the same error again until the step limit.
            e.PopInputToken();
            ref.PopInput();
          }
        }
        if (a == vpMsgAccept || a == vpMsgCommentError || a == vpMsgInternalError || a == vpMsgNotLoadedError)
          break;
      }
    }
  }
  // Every message the tables can give came up.
  for (int m : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11}) EXPECT_GT(seen[m], 0) << m;
  // The 3000 rounds of 4 texts make 12,000 texts. These floors show that the runs got past the
  // first few messages and did real scanning and parsing.
  EXPECT_GT(tokens, 10000);
  EXPECT_GT(messages, 50000);
}

}  // namespace
