// The tokenizer of the engine and the lookup tables it runs on.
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
#include "engine/VORNParser.h"
#include "engine/VORNParser_internal.h"

namespace {

// Above this many state x symbol slots the action rows are kept sorted
// instead of dense (8 bytes a slot).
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
      if (!d->setRanges[static_cast<std::size_t>(edge.SetIndex)].empty()) {
        d->high[static_cast<std::size_t>(s)].push_back({edge.SetIndex, target});
      }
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
  for (std::int32_t s = 0; s < lalrCount; ++s) {
    const LRActionTable* table = lalr_.Get(s);
    if (!table) continue;
    auto& sparse = d->sparse[static_cast<std::size_t>(s)];
    for (const LRAction& action : table->Actions()) {
      if (!action.Symbol()) continue;  // the linear search never matches these
      const std::int32_t key = action.SymbolIndex();
      EngineTables::Action entry{action.Action == EngineTables::kNoAction ? 0 : action.Action, action.Value};
      if (key >= 0 && key < d->width) {
        auto& slot = d->dense[static_cast<std::size_t>(s) * static_cast<std::size_t>(d->width) +
                              static_cast<std::size_t>(key)];
        if (slot.code == EngineTables::kNoAction) slot = entry;
      } else {
        sparse.emplace_back(key, entry);
      }
    }
    // Stable, so that of several actions on one symbol the first stays first.
    std::stable_sort(sparse.begin(), sparse.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    sparse.erase(std::unique(sparse.begin(), sparse.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 sparse.end());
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

void VORNParser::Scan(Scanned& out) {
  out = Scanned();
  if (!FillLookahead(1)) {
    out.end = true;
    lookSeen_ = std::max(lookSeen_, lookPos_);
    return;
  }
  const EngineTables& d = *derived_;
  const std::int32_t* low = d.low.data();
  const std::int32_t* accept = d.accept.data();
  std::int32_t state = initialDFAState_;
  std::int32_t lastSymbol = -1;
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
        lastLength = p;
      }
    }
  }
  // The walk looked at the character that stopped it, when there was one.
  lookSeen_ = std::max(lookSeen_, std::min(lookPos_ + p + 1, lookahead_.size()));
  if (lastSymbol >= 0) {
    out.symbol = lastSymbol;
    out.length = lastLength;
  } else {
    out.length = 1;  // an Error token: exactly one character
  }
}

SymbolPtr VORNParser::ScannedSymbol(const Scanned& scanned) const {
  if (scanned.end) return endSymbol_;
  if (scanned.symbol < 0) return errorSymbol_;
  return symbols_.Member(scanned.symbol);
}

std::u16string_view VORNParser::Consume(const Scanned& scanned) {
  const std::u16string_view text(lookahead_.data() + lookPos_, scanned.length);
  currentLine_ = line_;
  currentColumn_ = column_;
  for (char16_t c : text) {
    if (c == u'\n') {
      ++line_;
      column_ = 1;
    } else if (c != u'\r') {
      ++column_;
    }
  }
  lookPos_ += scanned.length;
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
