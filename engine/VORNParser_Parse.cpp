// The tokenizer and the LALR driver of the engine, and the lookup tables
// they run on.
//
// note [derived tables]
// The tables define the tokenizer as a walk that, for every character, tries
// the current state's edges in order and takes the first whose character set
// holds the character; and the parser as a linear search of a state's actions
// for the first one on the input symbol. Both are kept exactly, but the
// searches are done once per table instead of once per character or token:
// - low[state * 256 + code] holds, for codes 0 to 255, the target of the
//   first edge whose set holds the code (edges in order, later edges never
//   overwrite), so the walk over such text is one lookup per character.
//   Codes above 255 try, in edge order, only the edges whose sets hold codes
//   above 255, each set kept as sorted runs and searched by halving.
// - the first action of each state for each symbol position sits in a dense
//   row per state (or, for tables too large for that, in a sorted row).
// The length of each rule and whether it is trimmed are kept beside them,
// and for each DFA state whether a token ending there can hold a line break
// (when not, the column moves by the token's length without looking at it).
// They are derived when a text is opened, again only when the tables changed
// since: the engine's non-const table accessors and TablesChanged() count
// changes, and a cheap fingerprint of the table sizes catches the rest of
// what a caller might do through objects it kept. Damaged tables (a target or
// set position outside its table, a missing state) never reach memory
// outside these vectors: a bad target is a dead end, an edge naming no set
// matches nothing, a state or action table that is missing has no edges or
// actions, and an accept entry naming no symbol accepts nothing.

#include <algorithm>

#include "engine/TextStream.h"
#include "engine/TokenPool.h"
#include "engine/VORNParser.h"
#include "engine/VORNParser_internal.h"

namespace {

const SymbolPtr kNoSymbol;

// Above this many state x symbol slots the action rows are kept sorted
// instead of dense (4 bytes a slot).
constexpr std::size_t kMaxDenseActionSlots = std::size_t{1} << 22;
// Characters read from a file source at a time.
constexpr std::int32_t kReadChunk = 16384;

}  // namespace

void VORNParser::DeriveTables() {
  EngineTables::Fingerprint fp;
  fp.symbols = symbols_.Count();
  fp.rules = rules_.Count();
  fp.charSets = charSets_.Count();
  fp.dfa = dfa_.Count();
  fp.lalr = lalr_.Count();
  for (const auto& rule : rules_) fp.ruleSymbols += rule ? rule->SymbolCount() : 0;
  for (const auto& state : dfa_) fp.edges += state ? state->EdgeCount() : 0;
  for (const auto& table : lalr_) fp.actions += table ? table->Count() : 0;
  if (derived_ && derived_->version == tablesVersion_ && derived_->fingerprint == fp) return;

  auto d = std::make_unique<EngineTables>();
  d->version = tablesVersion_;
  d->fingerprint = fp;

  // Character sets: the runs of codes above 255.
  const std::int32_t setCount = charSets_.Count();
  d->setRanges.resize(static_cast<std::size_t>(setCount));
  for (std::int32_t i = 0; i < setCount; ++i) {
    auto& runs = d->setRanges[static_cast<std::size_t>(i)];
    for (std::int32_t m : charSets_.Member(i)->Items()) {
      if (m < 256) continue;
      if (m > 0xFFFF) break;
      if (!runs.empty() && runs.back().last + 1 == m) runs.back().last = m;
      else runs.push_back({m, m});
    }
  }

  // DFA states.
  const std::int32_t stateCount = dfa_.Count();
  const std::int32_t symbolCount = symbols_.Count();
  d->dfaCount = stateCount;
  d->low.assign(static_cast<std::size_t>(stateCount) * 256, -1);
  d->accept.assign(static_cast<std::size_t>(stateCount), -1);
  d->high.resize(static_cast<std::size_t>(stateCount));
  d->mayBreakLine.assign(static_cast<std::size_t>(stateCount), 0);
  std::vector<std::int32_t> breakWork;
  for (std::int32_t s = 0; s < stateCount; ++s) {
    const FAState* state = dfa_.Get(s);
    if (!state) continue;
    const std::int32_t a = state->AcceptSymbol();
    if (a >= 0 && a < symbolCount && symbols_.Get(a)) d->accept[static_cast<std::size_t>(s)] = a;
    std::int32_t* row = &d->low[static_cast<std::size_t>(s) * 256];
    bool taken[256] = {};
    for (const FAEdge& edge : state->Edges) {
      const NumberSet* set = charSets_.Member(edge.SetIndex);
      if (!set) continue;
      const std::int32_t target = edge.Target >= 0 && edge.Target < stateCount ? edge.Target : -1;
      for (std::int32_t m : set->Items()) {
        if (m < 0) continue;
        if (m >= 256) break;
        if (!taken[m]) {
          taken[m] = true;
          row[m] = target;
        }
      }
      if (target >= 0 && (set->HasMember(u'\n') || set->HasMember(u'\r')) &&
          !d->mayBreakLine[static_cast<std::size_t>(target)]) {
        d->mayBreakLine[static_cast<std::size_t>(target)] = 1;
        breakWork.push_back(target);
      }
      if (!d->setRanges[static_cast<std::size_t>(edge.SetIndex)].empty()) {
        d->high[static_cast<std::size_t>(s)].push_back({edge.SetIndex, target});
      }
    }
  }

  // Whatever follows a state that may have crossed a line break may too.
  while (!breakWork.empty()) {
    const FAState* state = dfa_.Get(breakWork.back());
    breakWork.pop_back();
    if (!state) continue;
    for (const FAEdge& edge : state->Edges) {
      if (edge.Target >= 0 && edge.Target < stateCount && charSets_.Member(edge.SetIndex) &&
          !d->mayBreakLine[static_cast<std::size_t>(edge.Target)]) {
        d->mayBreakLine[static_cast<std::size_t>(edge.Target)] = 1;
        breakWork.push_back(edge.Target);
      }
    }
  }

  // Rules.
  d->rules.resize(static_cast<std::size_t>(rules_.Count()));
  d->heldRules = rules_.Items();
  for (std::int32_t r = 0; r < rules_.Count(); ++r) {
    if (const Rule* rule = rules_.Get(r)) {
      const Symbol* head = rule->RuleNonterminal().get();
      d->rules[static_cast<std::size_t>(r)] = {&rule->RuleNonterminal(), rule->SymbolCount(),
                                               head ? head->TableIndex() : -1, rule->ContainsOneNonterminal()};
    }
  }

  // LALR states.
  const std::int32_t lalrCount = lalr_.Count();
  d->lalrCount = lalrCount;
  const bool dense = static_cast<std::size_t>(lalrCount) * static_cast<std::size_t>(symbolCount) <=
                     kMaxDenseActionSlots;
  d->width = dense ? symbolCount : 0;
  if (dense) d->dense.resize(static_cast<std::size_t>(lalrCount) * static_cast<std::size_t>(symbolCount));
  d->sparse.resize(static_cast<std::size_t>(lalrCount));
  const auto pack = [&d](const LRAction& a) {
    std::uint32_t tag = EngineTables::kStuckTag;
    if (a.Action == LRActionShift && a.Value >= 0 && a.Value < d->lalrCount) {
      tag = EngineTables::kShiftTag;
    } else if (a.Action == LRActionReduce && a.Value >= 0 && a.Value < static_cast<std::int32_t>(d->rules.size()) &&
               d->heldRules[static_cast<std::size_t>(a.Value)]) {
      tag = EngineTables::kReduceTag;
    } else if (a.Action == LRActionAccept) {
      tag = EngineTables::kAcceptTag;
    }
    const std::int32_t value = a.Value >= 0 && a.Value < EngineTables::kNoValue ? a.Value : EngineTables::kNoValue;
    return (static_cast<std::uint32_t>(value) << 3) | tag;
  };
  for (std::int32_t s = 0; s < lalrCount; ++s) {
    const LRActionTable* table = lalr_.Get(s);
    if (!table) continue;
    std::vector<std::pair<std::int32_t, const LRAction*>> others;
    for (const LRAction& action : table->Actions()) {
      if (!action.Symbol()) continue;  // the linear search never matches these
      const std::int32_t key = action.SymbolIndex();
      if (key >= 0 && key < d->width) {
        auto& slot = d->dense[static_cast<std::size_t>(s) * static_cast<std::size_t>(d->width) +
                              static_cast<std::size_t>(key)];
        if (slot == 0) slot = pack(action);
      } else {
        others.emplace_back(key, &action);
      }
    }
    // Stable, so that of several actions on one symbol the first stays first.
    std::stable_sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto& sparse = d->sparse[static_cast<std::size_t>(s)];
    for (const auto& [key, action] : others) {
      if (sparse.empty() || sparse.back().first != key) sparse.emplace_back(key, pack(*action));
    }
  }
  derived_ = std::move(d);
}

bool VORNParser::FillLookahead(std::size_t wanted) {
  if (lookahead_.size() - lookPos_ >= wanted) return true;
  if (!source_) return false;
  // Drop what is consumed before the buffer grows, so a long text costs
  // linear time and the buffer stays near the size of one chunk.
  if (lookPos_ > 0 && lookPos_ >= lookahead_.size() / 2) {
    lookahead_.erase(0, lookPos_);
    lookSeen_ -= std::min(lookSeen_, lookPos_);
    lookPos_ = 0;
  }
  while (lookahead_.size() - lookPos_ < wanted) {
    std::u16string chunk = source_->ReadText(kReadChunk);
    if (chunk.empty()) return false;
    lookahead_ += chunk;
  }
  return true;
}

// Inlined into Parse: most tokens are a few characters, and the call would
// cost as much as the walk.
[[gnu::always_inline]] inline void VORNParser::Scan(Scanned& out) {
  out = Scanned();
  if (lookPos_ == lookahead_.size() && !FillLookahead(1)) {
    out.end = true;
    return;
  }
  const EngineTables& d = *derived_;
  const std::int32_t* low = d.low.data();
  const std::int32_t* accept = d.accept.data();
  std::int32_t state = initialDFAState_;
  std::int32_t lastSymbol = -1, lastState = -1;
  std::size_t lastLength = 0;
  std::size_t p = 0;
  if (state >= 0 && state < d.dfaCount) {
    const char16_t* text = lookahead_.data() + lookPos_;
    std::size_t available = lookahead_.size() - lookPos_;
    while (true) {
      if (p == available) {
        if (!FillLookahead(p + 1)) break;
        text = lookahead_.data() + lookPos_;
        available = lookahead_.size() - lookPos_;
      }
      const char16_t c = text[p];
      const std::int32_t target =
          c < 256 ? low[static_cast<std::size_t>(state) * 256 + c] : d.HighTarget(state, c);
      if (target < 0) break;
      state = target;
      ++p;
      const std::int32_t a = accept[state];
      if (a >= 0) {
        lastSymbol = a;
        lastState = state;
        lastLength = p;
      }
    }
  }
  // The walk looked at the character that stopped it, when there was one.
  // (Only a file source can be closed while text is still unread.)
  if (source_) lookSeen_ = std::max(lookSeen_, std::min(lookPos_ + p + 1, lookahead_.size()));
  if (lastSymbol >= 0) {
    out.symbol = lastSymbol;
    out.length = lastLength;
    out.plain = !d.mayBreakLine[static_cast<std::size_t>(lastState)];
  } else {
    out.length = 1;  // an Error token: exactly one character
  }
}

inline const SymbolPtr& VORNParser::ScannedSymbol(const Scanned& scanned) const {
  if (scanned.end) return endSymbol_;
  if (scanned.symbol < 0) return errorSymbol_;
  // The derived tables checked the position, but the table may have shrunk since.
  return scanned.symbol < symbols_.Count() ? symbols_.Items()[static_cast<std::size_t>(scanned.symbol)] : kNoSymbol;
}

inline std::u16string_view VORNParser::Consume(const Scanned& scanned) {
  const std::u16string_view text(lookahead_.data() + lookPos_, scanned.length);
  currentLine_ = line_;
  currentColumn_ = column_;
  lookPos_ += scanned.length;
  if (scanned.plain) {
    column_ += static_cast<std::int32_t>(scanned.length);
    return text;
  }
  std::int32_t column = column_;
  for (char16_t c : text) {
    if (c > u'\r') [[likely]] {
      ++column;
    } else if (c == u'\n') {
      ++line_;
      column = 1;
    } else if (c != u'\r') {
      ++column;
    }
  }
  column_ = column;
  return text;
}

std::u16string VORNParser::ReadRestOfLine() {
  std::size_t n = 0;
  while (true) {
    if (lookPos_ + n == lookahead_.size() && !FillLookahead(n + 1)) break;
    const char16_t c = lookahead_[lookPos_ + n];
    if (c == u'\r' || c == u'\n') break;
    ++n;
  }
  lookSeen_ = std::max(lookSeen_, std::min(lookPos_ + n + 1, lookahead_.size()));
  std::u16string rest(lookahead_, lookPos_, n);
  lookPos_ += n;
  // The rest of the line moves the column too, so the line break after a
  // line comment is placed where it stands.
  column_ += static_cast<std::int32_t>(n);
  return rest;
}

VORNParser::StepResult VORNParser::ParseToken() {
  const EngineTables& d = *derived_;
  const EngineTables::RuleShape* const rules = d.rules.data();
  const bool trim = trimReductions_;
  std::vector<TokenPtr>& stack = lalrStack_.items_;
  Token* const input = inputTokens_.TopPtr();
  const std::int32_t key = input->TableIndex();
  std::int32_t state = currentLALRState_;
  // A chain of trimmed reductions on one input token longer than the number
  // of states repeats a state, and so would never end.
  std::int32_t trimmed = 0;
  // A chain of trimmed reductions relabels the same token again and again:
  // only the last label is ever seen, so it is given once the chain ends.
  const SymbolPtr* relabel = nullptr;
  const auto giveLabel = [&stack, &relabel] {
    if (relabel) stack.back()->symbol_ = *relabel;
    relabel = nullptr;
  };
  while (true) {
    const std::uint32_t slot = d.Slot(state, key);
    const std::uint32_t tag = slot & 7;
    if (tag != EngineTables::kReduceTag) {
      giveLabel();
      if (slot == 0) return SyntaxErrorAt(state);
      haveReduction_ = false;
      expectedTokens_.Clear();
      if (tag == EngineTables::kShiftTag) {
        state = static_cast<std::int32_t>(slot >> 3);
        currentLALRState_ = state;
        // The token moves from the input to the parse stack.
        input->state_ = state;
        std::vector<TokenPtr>& in = inputTokens_.items_;
        stack.push_back(std::move(in.back()));
        in.pop_back();
        return StepResult::Shift;
      }
      if (tag == EngineTables::kAcceptTag) {
        haveReduction_ = true;
        return StepResult::Accept;
      }
      // A Goto or Error action (or an unknown code, a Shift to no state, a
      // Reduce of no rule) for an input token: the tables give no way on.
      return StepResult::InternalError;
    }
    haveReduction_ = false;
    expectedTokens_.Clear();

    const std::uint32_t ruleIndex = slot >> 3;
    const EngineTables::RuleShape& shape = rules[ruleIndex];
    const std::size_t depth = stack.size();
    if (trim && shape.oneNonterminal) {
      // The child token stands for the head from now on, data and place
      // kept; it stays where it is on the stack, in the goto's state.
      if (depth < 2) {
        giveLabel();
        return StepResult::InternalError;
      }
      relabel = shape.head;
      const std::int32_t go = d.Target(stack[depth - 2]->state_, shape.headKey);
      if (go < 0) {
        giveLabel();
        stack.pop_back();
        return StepResult::InternalError;
      }
      stack.back()->state_ = go;
      state = go;
      currentLALRState_ = go;
      if (++trimmed > d.lalrCount) {
        giveLabel();
        return StepResult::InternalError;
      }
      continue;
    }
    giveLabel();

    const std::size_t n = static_cast<std::size_t>(shape.length);
    // The bottom token must stay: the goto is looked up in its state.
    if (n > depth - 1) return StepResult::InternalError;
    haveReduction_ = true;
    auto reduction = TokenPool::Make<Reduction>();
    reduction->rule_ = d.heldRules[ruleIndex];
    reduction->SetTokenCount(shape.length);
    std::move(stack.end() - static_cast<std::ptrdiff_t>(n), stack.end(), reduction->tokens_);
    stack.resize(depth - n);
    TokenPtr token = TokenPool::Make<Token>();
    token->symbol_ = *shape.head;
    token->data_.emplace<ObjectPtr>(std::move(reduction));
    const std::int32_t go = d.Target(stack.back()->state_, shape.headKey);
    if (go < 0) {
      // The reduced tokens are gone and nothing stands for them: no
      // reduction is current any more.
      haveReduction_ = false;
      return StepResult::InternalError;
    }
    currentLALRState_ = go;
    token->state_ = go;
    stack.push_back(std::move(token));
    return StepResult::Reduce;
  }
}

// The expected tokens of a state without an action on the input token.
VORNParser::StepResult VORNParser::SyntaxErrorAt(std::int32_t state) {
  expectedTokens_.Clear();
  if (const LRActionTable* table = lalr_.Get(state)) {
    for (const LRAction& a : table->Actions()) {
      const Symbol* s = a.Symbol().get();
      if (s && (s->Kind() == SymbolKindTerminal || s->Kind() == SymbolKindEnd)) {
        expectedTokens_.Push(TokenPool::Make<Token>(a.Symbol(), std::u16string_view()));
      }
    }
  }
  return StepResult::SyntaxError;
}

ParseMessage VORNParser::Parse() {
  if (dfa_.Count() == 0 || lalr_.Count() == 0) return vpMsgNotLoadedError;
  if (!prepared_) return vpMsgNotLoadedError;
  Scanned scanned;
  while (true) {
    if (inputTokens_.Count() == 0) {
      Scan(scanned);
      const SymbolPtr& symbol = ScannedSymbol(scanned);
      const std::int32_t kind = symbol ? symbol->Kind() : -1;
      if (commentLevel_ > 0) {
        // Inside a block comment every token is comment text.
        currentComment_ += Consume(scanned);
        if (scanned.end || kind == SymbolKindEnd) return vpMsgCommentError;
        if (kind == SymbolKindCommentStart) {
          ++commentLevel_;
        } else if (kind == SymbolKindCommentEnd) {
          if (--commentLevel_ == 0) return vpMsgCommentBlockRead;
        }
        continue;
      }
      switch (kind) {
        case SymbolKindWhitespace:
          Consume(scanned);
          continue;
        case SymbolKindCommentStart:
          currentComment_ = Consume(scanned);
          commentLevel_ = 1;
          continue;
        case SymbolKindCommentLine:
          currentComment_ = Consume(scanned);
          currentComment_ += ReadRestOfLine();
          return vpMsgCommentLineRead;
        default: {
          const std::int32_t line = line_, column = column_;
          const std::u16string_view text = Consume(scanned);
          auto token = TokenPool::Make<Token>(symbol, text);
          token->SetLineNumber(line);
          token->SetColumnNumber(column);
          inputTokens_.Push(std::move(token));
          return vpMsgTokenRead;
        }
      }
    }

    Token* top = inputTokens_.TopPtr();
    if (commentLevel_ > 0) {
      // A token pushed by the caller inside a block comment.
      TokenPtr token = inputTokens_.Pop();
      currentComment_ += TextOf(token->Data());
      const std::int32_t kind = token->Kind();
      if (kind == SymbolKindEnd) return vpMsgCommentError;
      if (kind == SymbolKindCommentStart) {
        ++commentLevel_;
      } else if (kind == SymbolKindCommentEnd) {
        if (--commentLevel_ == 0) return vpMsgCommentBlockRead;
      }
      continue;
    }
    switch (top ? top->Kind() : -1) {
      case SymbolKindWhitespace:
        inputTokens_.Pop();
        continue;
      case SymbolKindCommentStart:
        commentLevel_ = 1;
        currentComment_ = TextOf(top->Data());
        inputTokens_.Pop();
        continue;
      case SymbolKindCommentLine:
        currentComment_ = TextOf(top->Data());
        inputTokens_.Pop();
        currentComment_ += ReadRestOfLine();
        return vpMsgCommentLineRead;
      case SymbolKindError:
        return vpMsgLexicalError;
      default:
        break;
    }
    switch (ParseToken()) {
      case StepResult::Accept:
        return vpMsgAccept;
      case StepResult::Shift:
        return vpMsgShift;
      case StepResult::Reduce:
        return vpMsgReduction;
      case StepResult::SyntaxError:
        return vpMsgSyntaxError;
      case StepResult::InternalError:
        return vpMsgInternalError;
    }
  }
}
