// The compiled table file of the engine: SaveTables and LoadTables.
//
// note [table file checks]
// A table file is outside input: it may be damaged, truncated or hostile. The
// loader reads it into fresh tables, checks every record (marker, length,
// entry kinds), every position a record names and every reference, and only
// then replaces the engine's tables; on any failure the engine keeps what it
// had. The writer runs the same reference checks (CheckTables) and the 16-bit
// limits of the file before it writes anything, so a file it writes always
// loads again, and it writes to a temporary file that replaces the target
// only once complete.

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/CGTReader.h"
#include "engine/Hooks.h"
#include "engine/Limits.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace {

// Entries a record may hold after its type entry: the 16-bit count of the
// record header includes the type entry.
constexpr std::int32_t kMaxRecordEntries = kMaxInt16 - 1;
// Each kMax value takes the fixed leading entries of a record off its limit, then divides by the
// entries one item needs. A rule body symbol costs one entry, so nothing is divided here.
constexpr std::int32_t kMaxRuleBody = kMaxRecordEntries - 3;            // index, head, E
// An edge costs three entries: set, target and an empty one. Ten edges therefore need 4 + 30
// entries after the type entry.
constexpr std::int32_t kMaxEdges = (kMaxRecordEntries - 4) / 3;         // index, accepts, symbol, E
// An action costs four entries: symbol, action, value and an empty one.
constexpr std::int32_t kMaxActions = (kMaxRecordEntries - 2) / 4;       // index, E
// Each loaded edge holds its own copy of its set, and a file names a set by a
// few bytes, so a small hostile file could ask for gigabytes. The DFA of a
// grammar holds far fewer characters on all its edges together (2048 states
// with an edge of every character each).
constexpr std::int64_t kMaxEdgeCharacters = std::int64_t{1} << 27;

// Bundles references so that CheckTables can run on the engine's own tables before a save and on
// the fresh ones after a load, without copying either. It must not outlive the tables it points
// to.
struct TableRefs {
  const SymbolList& symbols;
  const RuleList& rules;
  const NumberSetList& charSets;
  const FAStateList& dfa;
  const LRActionTableList& lalr;
  std::int32_t initialDFA, initialLALR, startSymbol;
};

// With a count of 0 nothing is in range, not even 0, so an empty DFA or LALR table fails on its
// initial state.
bool InRange(std::int64_t v, std::int64_t count) { return v >= 0 && v < count; }

// Builds the message for a numbered item: At(u"Missing symbol", 3) gives "Missing symbol 3".
std::u16string At(std::u16string_view what, std::int32_t index) {
  return std::u16string(what) + u" " + Text::FromInt(index);
}

// The checks both the writer and the loader make; see note [table file checks].
bool CheckTables(const TableRefs& t, std::u16string& why) {
  // Tests run from the counts to the symbols and on to what refers to them, and the first failure
  // ends the check with its reason in why. The returns use the comma operator: why is assigned
  // first, then false is the value returned.
  const std::int32_t nSymbols = t.symbols.Count(), nRules = t.rules.Count(), nSets = t.charSets.Count(),
                     nDFA = t.dfa.Count(), nLALR = t.lalr.Count();
  if (nSymbols > kMaxSymbols || nRules > kMaxRules || nSets > kMaxCharacterSets || nDFA > kMaxDFAStates ||
      nLALR > kMaxLALRStates) {
    why = u"A table holds more than " + Text::FromInt(kMaxTableEntries) + u" entries";
    return false;
  }
  bool haveEnd = false, haveError = false;
  for (std::int32_t i = 0; i < nSymbols; ++i) {
    const Symbol* s = t.symbols.Get(i);
    if (!s) return why = At(u"Missing symbol", i), false;
    // The writer numbers S records by position, but rules and actions name a symbol by its
    // TableIndex. If the two differed, a reloaded rule would refer to another symbol.
    if (s->TableIndex() != i) return why = At(u"Symbol not numbered by its position:", i), false;
    // A range test, so it relies on the nonterminal kind being the lowest enumerator and the error
    // kind the highest.
    if (s->Kind() < SymbolKindNonterminal || s->Kind() > SymbolKindError)
      return why = At(u"Bad kind of symbol", i), false;
    haveEnd = haveEnd || s->Kind() == SymbolKindEnd;
    haveError = haveError || s->Kind() == SymbolKindError;
  }
  // Both kinds are required because the tokenizer answers with an end symbol when the text runs
  // out and with an error symbol when no token matches.
  if (!haveEnd) return why = u"No end symbol", false;
  if (!haveError) return why = u"No error symbol", false;
  if (!InRange(t.startSymbol, nSymbols)) return why = u"The start symbol index names no symbol", false;
  if (!InRange(t.initialDFA, nDFA)) return why = u"The initial DFA state is not in the table", false;
  if (!InRange(t.initialLALR, nLALR)) return why = u"The initial LALR state is not in the table", false;
  for (std::int32_t i = 0; i < nSets; ++i) {
    for (std::int32_t m : t.charSets.Member(i)->Items()) {
      // Sets are stored in the file as text, so a code has to fit one 16-bit character, and 0 is
      // refused as it is in names and parameters.
      if (m < 1 || m > 0xFFFF) return why = At(u"A character code outside 1 to 65535 in set", i), false;
    }
  }
  for (std::int32_t i = 0; i < nRules; ++i) {
    const Rule* r = t.rules.Get(i);
    if (!r) return why = At(u"Missing rule", i), false;
    // The head is written as its TableIndex, so it must both exist and lie inside the symbol
    // table.
    if (!r->RuleNonterminal() || !InRange(r->RuleNonterminal()->TableIndex(), nSymbols))
      return why = At(u"Bad head of rule", i), false;
    if (r->SymbolCount() > kMaxRuleBody) return why = At(u"Too long a body of rule", i), false;
    for (const auto& s : r->Body()) {
      if (!s || !InRange(s->TableIndex(), nSymbols)) return why = At(u"Bad body symbol of rule", i), false;
    }
  }
  for (std::int32_t i = 0; i < nDFA; ++i) {
    const FAState* s = t.dfa.Get(i);
    if (!s) return why = At(u"Missing DFA state", i), false;
    const std::int32_t accept = s->AcceptSymbol();
    // The value -1 marks a state that accepts nothing and is valid; other values must name a
    // symbol.
    if (accept != -1 && !InRange(accept, nSymbols)) return why = At(u"Bad accept symbol of DFA state", i), false;
    if (s->EdgeCount() > kMaxEdges) return why = At(u"Too many edges in DFA state", i), false;
    for (const FAEdge& e : s->Edges) {
      if (!InRange(e.SetIndex, nSets)) return why = At(u"Bad character set of an edge of DFA state", i), false;
      if (!InRange(e.Target, nDFA)) return why = At(u"Bad target of an edge of DFA state", i), false;
    }
  }
  for (std::int32_t i = 0; i < nLALR; ++i) {
    const LRActionTable* table = t.lalr.Get(i);
    if (!table) return why = At(u"Missing LALR state", i), false;
    if (table->Count() > kMaxActions) return why = At(u"Too many actions in LALR state", i), false;
    for (const LRAction& a : table->Actions()) {
      if (!a.Symbol() || !InRange(a.SymbolIndex(), nSymbols))
        return why = At(u"Bad symbol of an action of LALR state", i), false;
      // What a.Value means depends on the action: a LALR state for shift and goto, a rule for
      // reduce. With 10 rules, a reduce by 9 passes and one by 10 fails. Accept and error refer to
      // no table, so their value need only fit the file's 16 bits.
      bool ok = true;
      switch (a.Action) {
        case LRActionShift:
        case LRActionGoto: ok = InRange(a.Value, nLALR); break;
        case LRActionReduce: ok = InRange(a.Value, nRules); break;
        case LRActionAccept:
        case LRActionError: ok = FitsInt16(a.Value); break;
        default: ok = false; break;
      }
      if (!ok) return why = At(u"Bad action in LALR state", i), false;
    }
  }
  return true;
}

// Reads the entries of one record with their kinds checked.
class RecordCursor {
 public:
  // Keeps a reference to the reader's entries, not a copy, so a cursor serves one record and must
  // not be used after the reader moves on.
  explicit RecordCursor(const CGTReader& reader) : entries_(reader.Entries()) {}
  std::size_t Size() const { return entries_.size(); }
  bool Integer(std::int32_t& out) { return Take(CGTEntryInteger, &out, nullptr); }
  bool Boolean(bool& out) {
    std::int32_t v = 0;
    if (!Take(CGTEntryBoolean, &v, nullptr)) return false;
    out = v != 0;
    return true;
  }
  bool Text(std::u16string& out) { return Take(CGTEntryText, nullptr, &out); }
  bool Empty() { return Take(CGTEntryEmpty, nullptr, nullptr); }
  // Tells the variable-length records R, D and L when their repeated part has ended.
  bool Done() const { return next_ >= entries_.size(); }

 private:
  // Moves on only when the next entry exists and has the wanted kind; on a mismatch the position
  // and the outputs stay as they were. A null pointer means that the caller doesn't need that part
  // of the entry.
  bool Take(CGTEntryKind kind, std::int32_t* number, std::u16string* text) {
    if (next_ >= entries_.size() || entries_[next_].Kind != kind) return false;
    if (number) *number = entries_[next_].Number;
    if (text) *text = entries_[next_].Text;
    ++next_;
    return true;
  }
  const std::vector<CGTEntry>& entries_;
  std::size_t next_ = 0;
};

// Fresh tables being loaded.
struct Loading {
  SymbolList symbols;
  RuleList rules;
  NumberSetList charSets;
  // One flag per character set, set by its C record. The other tables show an unread place by a
  // null entry, which is how a repeated index is noticed there.
  std::vector<bool> setLoaded;
  FAStateList dfa;
  LRActionTableList lalr;
  std::int32_t initialDFA = 0, initialLALR = 0, startSymbol = -1;
  std::u16string name, version, author, about;
  bool caseSensitive = false;
  bool haveParameters = false, haveCounts = false;
  std::int64_t edgeCharacters = 0;  // on all loaded edges together
};

// Puts one record into t, or returns false with the reason in why. T must come before C, S, R, D
// and L; symbols before the rules and actions that name them; sets before the edges that use them.
// SaveTables writes in such an order. A failure may leave t half filled, which does no harm
// because LoadFrom then drops it.
bool LoadRecord(const CGTReader& reader, Loading& t, std::u16string& why) {
  RecordCursor c(reader);
  const std::int32_t type = reader.RecordType();
  // Returns false so that a caller can report and leave in one statement; a D record gives for
  // instance "Record D: wrong entries".
  const auto bad = [&why, type](std::u16string_view what) {
    why = u"Record " + std::u16string(1, static_cast<char16_t>(type)) + u": " + std::u16string(what);
    return false;
  };
  // The counts give the tables their sizes, and without them no index could be checked.
  if (type != 'P' && type != 'T' && type != 'I' && !t.haveCounts) return bad(u"comes before the table counts");
  std::int32_t index = 0;
  switch (type) {
    case 'P': {
      // The size is compared first, so a record with surplus entries fails as well as one that is
      // too short.
      if (c.Size() != 6 || !c.Text(t.name) || !c.Text(t.version) || !c.Text(t.author) || !c.Text(t.about) ||
          !c.Boolean(t.caseSensitive) || !c.Integer(t.startSymbol))
        return bad(u"wrong entries");
      t.haveParameters = true;
      return true;
    }
    case 'T': {
      // The order is symbols, character sets, rules, DFA states, LALR states, and has to match the
      // T record in SaveTables.
      std::int32_t n[5] = {};
      if (c.Size() != 5) return bad(u"wrong entries");
      for (auto& v : n) {
        if (!c.Integer(v)) return bad(u"wrong entries");
        if (v < 0) return bad(u"a negative count");
      }
      // A second T record would resize tables that may already hold loaded entries.
      if (t.haveCounts) return bad(u"given twice");
      t.symbols.ReDimension(n[0]);
      t.charSets.ReDimension(n[1]);
      t.setLoaded.assign(static_cast<std::size_t>(n[1]), false);
      t.rules.ReDimension(n[2]);
      t.dfa.ReDimension(n[3]);
      t.lalr.ReDimension(n[4]);
      t.haveCounts = true;
      return true;
    }
    case 'I':
      if (c.Size() != 2 || !c.Integer(t.initialDFA) || !c.Integer(t.initialLALR)) return bad(u"wrong entries");
      return true;
    case 'C': {
      std::u16string text;
      if (c.Size() != 2 || !c.Integer(index) || !c.Text(text)) return bad(u"wrong entries");
      if (!InRange(index, t.charSets.Count())) return bad(u"index outside the table");
      // The range test above must come first, since the index goes straight into the vector here.
      if (t.setLoaded[static_cast<std::size_t>(index)]) return bad(u"index given twice");
      t.charSets.SetMember(index, ParserBase::NumberSetFromString(text));
      t.setLoaded[static_cast<std::size_t>(index)] = true;
      return true;
    }
    case 'S': {
      std::u16string name;
      std::int32_t kind = 0;
      if (c.Size() != 3 || !c.Integer(index) || !c.Text(name) || !c.Integer(kind)) return bad(u"wrong entries");
      if (!InRange(index, t.symbols.Count())) return bad(u"index outside the table");
      if (t.symbols.Get(index)) return bad(u"index given twice");
      t.symbols.SetMember(index, std::make_shared<Symbol>(std::move(name), kind, index));
      return true;
    }
    case 'R': {
      std::int32_t head = 0;
      if (c.Size() < 3 || !c.Integer(index) || !c.Integer(head) || !c.Empty()) return bad(u"wrong entries");
      if (!InRange(index, t.rules.Count())) return bad(u"index outside the table");
      if (t.rules.Get(index)) return bad(u"index given twice");
      auto rule = std::make_shared<Rule>();
      rule->SetTableIndex(index);
      // A null head means that the index names no symbol read so far, which is why the S record
      // has to precede the rule.
      rule->SetRuleNonterminal(t.symbols.Member(head));
      if (!rule->RuleNonterminal()) return bad(u"a head that is no loaded symbol");
      // Whatever follows the three fixed entries is the body. Entries 4, 2, empty, 7, 9 make rule
      // 4 with head 2 and body 7 9; with nothing after the empty entry the body is empty.
      while (!c.Done()) {
        std::int32_t s = 0;
        if (!c.Integer(s)) return bad(u"wrong entries");
        SymbolPtr symbol = t.symbols.Member(s);
        if (!symbol) return bad(u"a body symbol that is no loaded symbol");
        rule->AddSymbol(std::move(symbol));
      }
      t.rules.SetMember(index, std::move(rule));
      return true;
    }
    case 'D': {
      bool accepts = false;
      std::int32_t acceptSymbol = 0;
      // Size() is unsigned, so the test for fewer than 4 entries has to stand before the
      // subtraction, which would otherwise wrap around. A state with two edges has 4 + 6 = 10
      // entries.
      if (c.Size() < 4 || (c.Size() - 4) % 3 != 0 || !c.Integer(index) || !c.Boolean(accepts) ||
          !c.Integer(acceptSymbol) || !c.Empty())
        return bad(u"wrong entries");
      if (!InRange(index, t.dfa.Count())) return bad(u"index outside the table");
      if (t.dfa.Get(index)) return bad(u"index given twice");
      auto state = std::make_shared<FAState>();
      if (accepts) {
        // An accepting state with symbol -1 would look to CheckTables like one that accepts
        // nothing, so it is refused here. The upper bound is left to CheckTables. Without the
        // accept flag the number is read but not used.
        if (acceptSymbol < 0) return bad(u"a bad accept symbol");
        state->SetAcceptSymbol(acceptSymbol);
      }
      while (!c.Done()) {
        std::int32_t set = 0, target = 0;
        if (!c.Integer(set) || !c.Integer(target) || !c.Empty()) return bad(u"wrong entries");
        // The set must be loaded already, because its size is counted just below.
        if (!InRange(set, t.charSets.Count()) || !t.setLoaded[static_cast<std::size_t>(set)])
          return bad(u"an edge whose character set is not loaded");
        // Counted per edge and not per set, as each edge gets its own copy later: a set of 1000
        // characters on three edges adds 3000. The limit is tested before any copy is made.
        t.edgeCharacters += t.charSets.Member(set)->Count();
        if (t.edgeCharacters > kMaxEdgeCharacters) return bad(u"the edges hold too many characters in all");
        // As the file has it: two edges to one target stay two edges. The
        // label is copied in once the whole file is known to be sound.
        state->AppendEdge(FAEdge{NumberSet(), set, target});
      }
      t.dfa.SetMember(index, std::move(state));
      return true;
    }
    case 'L': {
      // Three actions make 2 + 12 = 14 entries.
      if (c.Size() < 2 || (c.Size() - 2) % 4 != 0 || !c.Integer(index) || !c.Empty()) return bad(u"wrong entries");
      if (!InRange(index, t.lalr.Count())) return bad(u"index outside the table");
      if (t.lalr.Get(index)) return bad(u"index given twice");
      auto table = std::make_shared<LRActionTable>();
      while (!c.Done()) {
        // Only the kinds of entry and the symbol are checked here; whether the action exists and
        // its value fits it is decided by CheckTables after the last record.
        std::int32_t s = 0, action = 0, value = 0;
        if (!c.Integer(s) || !c.Integer(action) || !c.Integer(value) || !c.Empty()) return bad(u"wrong entries");
        SymbolPtr symbol = t.symbols.Member(s);
        if (!symbol) return bad(u"an action whose symbol is not loaded");
        table->Add(std::move(symbol), action, value);
      }
      t.lalr.SetMember(index, std::move(table));
      return true;
    }
    default:
      return bad(u"unknown record type");
  }
}

}  // namespace

// Resets before loading, so a parse in progress is lost even if the file turns out to be bad.
// LoadTables gives it up only on success.
bool VORNParser::LoadCompiledGrammar(std::u16string_view fileName) {
  Reset();
  return LoadTables(fileName);
}

bool VORNParser::LoadTables(std::u16string_view fileName) {
  CGTReader reader;
  if (!reader.OpenFile(fileName, u"R")) {
    tableFileError_ = reader.ErrorDescription();
    return false;
  }
  return LoadFrom(reader);
}

bool VORNParser::LoadTablesFromBytes(std::span<const std::uint8_t> bytes) {
  CGTReader reader;
  if (!reader.OpenBytes(bytes)) {
    tableFileError_ = reader.ErrorDescription();
    return false;
  }
  return LoadFrom(reader);
}

// Everything is read into the local t, and the engine's tables are replaced only after all checks
// have passed. On failure just tableFileError_ changes.
bool VORNParser::LoadFrom(CGTReader& reader) {
  Loading t;
  std::u16string why;
  bool ok = true;
  while (true) {
    // False means either the end of the file or a read error; a non-empty ReadError() tells them
    // apart.
    if (!reader.GetNextRecord()) {
      if (!reader.ReadError().empty()) {
        why = reader.ReadError();
        ok = false;
      }
      break;
    }
    if (!LoadRecord(reader, t, why)) {
      ok = false;
      break;
    }
    // Code that runs during the yield still finds the engine's old tables, because t is local.
    Hooks::Yield();
  }
  reader.CloseFile();
  if (ok && !t.haveParameters) why = u"No parameter record", ok = false;
  if (ok && !t.haveCounts) why = u"No table counts record", ok = false;
  if (ok) {
    // CheckTables reports missing symbols, rules and states, but for sets it only looks at the
    // codes they hold. A set that never had its C record has to be found here.
    for (std::size_t i = 0; i < t.setLoaded.size(); ++i) {
      if (!t.setLoaded[i]) {
        why = At(u"Missing character set", static_cast<std::int32_t>(i));
        ok = false;
        break;
      }
    }
  }
  if (ok) {
    ok = CheckTables(TableRefs{t.symbols, t.rules, t.charSets, t.dfa, t.lalr, t.initialDFA, t.initialLALR,
                               t.startSymbol},
                     why);
  }
  if (!ok) {
    tableFileError_ = why;
    return false;
  }
  // Fills in the labels that LoadRecord left empty. CheckTables has shown each SetIndex to be in
  // range, and the sets must still be in t, so this comes before the moves.
  for (const auto& state : t.dfa) {
    for (FAEdge& edge : state->Edges) edge.Characters = *t.charSets.Member(edge.SetIndex);
  }

  // From here on there is no failure return, so the engine doesn't end up with a mix of old and
  // new tables.
  symbols_ = std::move(t.symbols);
  rules_ = std::move(t.rules);
  charSets_ = std::move(t.charSets);
  dfa_ = std::move(t.dfa);
  lalr_ = std::move(t.lalr);
  initialDFAState_ = t.initialDFA;
  initialLALRState_ = t.initialLALR;
  startSymbolIndex_ = t.startSymbol;
  name_ = std::move(t.name);
  version_ = std::move(t.version);
  author_ = std::move(t.author);
  about_ = std::move(t.about);
  // Kept as text; SaveTables compares it with TRUE regardless of case, so the flag survives a save
  // and a load.
  caseSensitive_ = t.caseSensitive ? u"True" : u"False";
  // Needs the new symbols_ and index in place; CheckTables has made sure that this symbol exists.
  startSymbol_ = symbols_.Get(startSymbolIndex_)->Name();
  tableFileError_.clear();
  // Changes the version that DeriveTables compares. The fingerprint holds only sizes, so new
  // tables with the same counts as the old ones would otherwise keep running on the old lookup
  // rows.
  TablesChanged();
  // A parse in progress ran on the old tables.
  Reset();
  return true;
}

// Returns false with the reason in tableFileError_. All checks of the tables and texts come before
// a file is opened, so a refusal there leaves nothing on disk.
bool VORNParser::SaveTables(std::u16string_view fileName) {
  std::u16string why;
  if (!CheckTables(TableRefs{symbols_, rules_, charSets_, dfa_, lalr_, initialDFAState_, initialLALRState_,
                             startSymbolIndex_},
                   why)) {
    tableFileError_ = why;
    return false;
  }
  for (const std::u16string* text : {&name_, &version_, &author_, &about_}) {
    if (text->find(u'\0') != std::u16string::npos) {
      tableFileError_ = u"A parameter holds the character 0";
      return false;
    }
  }
  // The entries can be used without a null test because CheckTables has already refused a table
  // with a missing symbol.
  for (const auto& s : symbols_) {
    if (s->Name().find(u'\0') != std::u16string::npos) {
      tableFileError_ = At(u"The name of a symbol holds the character 0: symbol", s->TableIndex());
      return false;
    }
  }

  // A temporary file beside the target, replacing it only once complete.
  std::u16string temp;
  std::error_code ec;
  // Takes the first free name: if "x.tmp0" exists, "x.tmp1" is tried next. Staying in the target's
  // directory matters because a rename generally can't cross file systems.
  for (int n = 0;; ++n) {
    temp = std::u16string(fileName) + u".tmp" + Text::FromInt(n);
    if (!std::filesystem::exists(std::filesystem::path(Text::ToUtf8(temp)), ec) || n > 1000) break;
  }
  CGTReader w;
  if (!w.OpenFile(temp, u"W")) {
    tableFileError_ = w.ErrorDescription();
    return false;
  }
  bool ok = true;
  // Closes the record built by the Store calls before it. EndRecord() stands first so that it runs
  // even after a failure, and ok, once false, stays false and stops the loops below.
  const auto end = [&w, &ok](std::int32_t type) {
    w.SetRecordType(type);
    ok = w.EndRecord() && ok;
  };
  w.Store({name_, version_, author_, about_, CGTEntry(Text::EqualNoCase(caseSensitive_, u"TRUE")),
           startSymbolIndex_});
  end('P');
  // Same order as the five counts are read in LoadRecord.
  w.Store({symbols_.Count(), charSets_.Count(), rules_.Count(), dfa_.Count(), lalr_.Count()});
  end('T');
  w.Store({initialDFAState_, initialLALRState_});
  end('I');
  // Sets go out before the DFA states and symbols before rules and actions, since the loader
  // accepts references only to what it has already read.
  for (std::int32_t i = 0; i < charSets_.Count() && ok; ++i) {
    w.Store({i, ParserBase::NumberSetToString(*charSets_.Member(i))});
    end('C');
  }
  for (std::int32_t i = 0; i < symbols_.Count() && ok; ++i) {
    const Symbol& s = *symbols_.Get(i);
    w.Store({i, s.Name(), s.Kind()});
    end('S');
  }
  for (std::int32_t i = 0; i < rules_.Count() && ok; ++i) {
    const Rule& r = *rules_.Get(i);
    w.Store({i, r.RuleNonterminal()->TableIndex(), CGTEntry()});
    for (const auto& s : r.Body()) w.Store(CGTEntry(s->TableIndex()));
    end('R');
  }
  for (std::int32_t i = 0; i < dfa_.Count() && ok; ++i) {
    const FAState& s = *dfa_.Get(i);
    // The accept flag and the symbol are both written: a non-accepting state 5 starts 5, false,
    // -1, empty.
    w.Store({i, CGTEntry(s.AcceptSymbol() != -1), s.AcceptSymbol(), CGTEntry()});
    for (const FAEdge& e : s.Edges) w.Store({e.SetIndex, e.Target, CGTEntry()});
    end('D');
  }
  for (std::int32_t i = 0; i < lalr_.Count() && ok; ++i) {
    w.Store({i, CGTEntry()});
    for (const LRAction& a : lalr_.Get(i)->Actions()) w.Store({a.SymbolIndex(), a.Action, a.Value, CGTEntry()});
    end('L');
    Hooks::Yield();
  }
  // Closed before the file is removed or renamed, since some platforms refuse either on an open
  // file, and because closing can itself report a failed write.
  const bool closed = w.CloseFile();
  const std::filesystem::path tempPath(Text::ToUtf8(temp));
  if (!ok || !closed) {
    std::filesystem::remove(tempPath, ec);
    tableFileError_ = ok ? u"The file could not be written" : u"A value does not fit the table file";
    return false;
  }
  // Replaces an existing target. With the error_code overload a failure comes back in ec instead
  // of as an exception.
  std::filesystem::rename(tempPath, std::filesystem::path(Text::ToUtf8(fileName)), ec);
  if (ec) {
    // The message is taken before the removal, which overwrites ec with its own result.
    tableFileError_ = Text::FromUtf8(ec.message());
    std::filesystem::remove(tempPath, ec);
    return false;
  }
  tableFileError_.clear();
  return true;
}
