// The compiled table file: VORNParser.SaveTables, LoadTables and the checks
// of damaged files.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engine/CGTReader.h"
#include "engine/CharacterDisplay.h"
#include "engine/Hooks.h"
#include "engine/VORNParser.h"
#include "tests/engine/GrammarFixture.h"
#include "tests/engine/TempFolder.h"

namespace {

std::string U8(const std::u16string& s) { return Text::ToUtf8(s); }

// A set of all codes from 1 to 65535 comes out as 1-65535, which keeps dumps short enough to
// compare as text.
std::string Ranges(const NumberSet& set) { return U8(ParserBase::NumberRangesText(set, u"-", u",")); }

// Everything the table file holds, one line per entry.
std::string Dump(const VORNParser& e) {
  std::ostringstream out;
  for (const char16_t* p : {u"Name", u"Version", u"Author", u"About", u"Case Sensitive", u"Start Symbol"})
    out << U8(p) << "=" << U8(e.Parameter(p)) << "\n";
  out << "initial " << e.InitialDFAState() << " " << e.InitialLALRState() << " start " << e.StartSymbolIndex() << "\n";
  // A missing symbol prints as -9 and a question mark, so a gap in this table shows in the dump
  // instead of crashing it.
  for (const auto& s : e.SymbolTable().Items())
    out << "S " << (s ? s->TableIndex() : -9) << " " << (s ? U8(s->Name()) : "?") << " " << (s ? s->Kind() : -9) << "\n";
  // Rules, their heads and body symbols, and the states further down are dereferenced without a
  // check. Dump must therefore not be called on a model with gaps in those tables.
  for (const auto& r : e.RuleTable().Items()) {
    out << "R " << r->TableIndex() << " " << r->RuleNonterminal()->TableIndex() << " :";
    for (const auto& s : r->Body()) out << " " << s->TableIndex();
    out << "\n";
  }
  std::int32_t i = 0;
  for (const auto& set : e.CharacterSetTable().Items()) out << "C " << i++ << " " << Ranges(set) << "\n";
  i = 0;
  for (const auto& s : e.DFATable().Items()) {
    // The accept symbol and the number of accept entries are printed separately, because a state
    // may hold several entries while a saved file keeps just the first.
    out << "D " << i++ << " accept " << s->AcceptSymbol() << " entries " << s->AcceptList.Count() << " :";
    // An edge carries both the index of its set and a copy of the characters. Printing both
    // reveals an edge whose copy no longer matches the set it names.
    for (const auto& edge : s->Edges) out << " [" << edge.SetIndex << "->" << edge.Target << " " << Ranges(edge.Characters) << "]";
    out << "\n";
  }
  i = 0;
  for (const auto& t : e.LALRTables().Items()) {
    out << "L " << i++ << " :";
    for (const auto& a : t->Actions()) out << " " << a.SymbolIndex() << "/" << a.Action << "/" << a.Value;
    out << "\n";
  }
  return out.str();
}

// A calculator with comments, built through the model.
void BuildCalculator(VORNParser& e) {
  // A failed ASSERT leaves this helper only, not the test that called it, so a caller would go on
  // with an incomplete grammar.
  ASSERT_EQ(fixture::Calculator().BuildInto(e), 0);
  e.SetParameter(u"Version", u"1.0");
  e.SetParameter(u"Author", u"Tester");
  e.SetParameter(u"About", u"A calculator\r\nwith comments");
  // Lower case on purpose for the round trip: the file stores this parameter as a Boolean, so it
  // comes back as True.
  e.SetParameter(u"Case Sensitive", u"true");
}

// Hand-made table files, byte by byte.
struct E {
  char kind;
  std::int32_t value = 0;
  std::u16string text;
};
E I(std::int32_t v) { return {'I', v, {}}; }
E S(std::u16string t) { return {'S', 0, std::move(t)}; }
E B(bool b) { return {'B', b ? 1 : 0, {}}; }
E Em() { return {'E', 0, {}}; }
E Raw(char kind) { return {kind, 0, {}}; }  // a type byte without payload

struct FileBytes {
  std::string bytes;
  // The header is written like any other text, zero terminator included, and comes before the
  // first record.
  FileBytes() { Text(CGTReader::kHeader); }
  // Writes the low byte first. 300 is 0x012C and becomes 2C 01; -1 becomes FF FF, which is how the
  // damaged files below get their negative counts and indexes.
  void Int16(std::int32_t v) {
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>((v >> 8) & 0xFF);
  }
  // Writes one 16-bit unit per character and a zero unit as the end mark, so "a" becomes 61 00 00
  // 00. With no length stored, a text cannot contain code 0 itself.
  void Text(std::u16string_view t) {
    for (char16_t c : t) Int16(c);
    Int16(0);
  }
  // A record is the marker 4D, a 16-bit entry count and the entries. The record type is itself an
  // entry, of kind b, which is why the count is one more than entries.size(). Rec('I', {I(0),
  // I(0)}) gives 4D 03 00 62 49 49 00 00 49 00 00. Returning the object lets calls be chained.
  FileBytes& Rec(char type, const std::vector<E>& entries) {
    bytes += '\x4D';
    Int16(static_cast<std::int32_t>(entries.size()) + 1);
    bytes += 'b';
    bytes += type;
    for (const E& e : entries) {
      bytes += e.kind;
      // Kinds matched by none of these tests, such as E or one made with Raw, put down just their
      // type byte.
      if (e.kind == 'I') Int16(e.value);
      if (e.kind == 'S') Text(e.text);
      if (e.kind == 'B' || e.kind == 'b') bytes += static_cast<char>(e.value);
    }
    return *this;
  }
};

// The records of a small valid file: S ::= a, with the text "a".
struct Small {
  // Name, version, author, about text, the case-sensitive flag and the index of the start symbol,
  // which is 3 for S.
  std::vector<E> P{S(u"Small"), S(u"2.0"), S(u"Me"), S(u"Tiny"), B(false), I(3)};
  // The table sizes in the order symbols, character sets, rules, DFA states, LALR states. They
  // must agree with the records below: four S, one C, one R, two D and three L.
  std::vector<E> T{I(4), I(1), I(1), I(2), I(3)};
  // The initial DFA state, then the initial LALR state.
  std::vector<E> Init{I(0), I(0)};
  std::vector<E> C0{I(0), S(u"a")};
  // A symbol record is index, name and kind. Kind 3 marks the end symbol and 7 the error symbol,
  // both of which a file must have; the text "a" has kind 1 and the nonterminal S has kind 0.
  std::vector<E> S0{I(0), S(u"EOF"), I(3)};
  std::vector<E> S1{I(1), S(u"Error"), I(7)};
  std::vector<E> S2{I(2), S(u"a"), I(1)};
  std::vector<E> S3{I(3), S(u"S"), I(0)};
  // Rule index, head symbol, an empty entry that must be there, then the body: rule 0 is symbol 3
  // made of symbol 2.
  std::vector<E> R0{I(0), I(3), Em(), I(2)};
  // State index, accept flag, accept symbol and an empty entry, followed by groups of three for
  // the edges: set, target, empty entry. State 0 accepts nothing, so its symbol is -1, and set 0
  // leads it to state 1, which accepts symbol 2.
  std::vector<E> D0{I(0), B(false), I(-1), Em(), I(0), I(1), Em()};
  std::vector<E> D1{I(1), B(true), I(2), Em()};
  // State index and an empty entry, then groups of four: symbol, action code, value, empty entry.
  // Parsing "a" runs through all three states. State 0 shifts symbol 2 to state 1, which reduces
  // by rule 0 on the end symbol; back in state 0 the goto on symbol 3 leads to state 2, which
  // accepts on the end symbol.
  std::vector<E> L0{I(0), Em(), I(2), I(1), I(1), Em(), I(3), I(3), I(2), Em()};
  std::vector<E> L1{I(1), Em(), I(0), I(2), I(0), Em()};
  std::vector<E> L2{I(2), Em(), I(0), I(4), I(0), Em()};

  // afterSets writes records of its own between the character set and the
  // symbols.
  std::string Bytes(const std::function<void(FileBytes&)>& afterSets = {}) const {
    // The order matters: the counts come before the records they size, and sets and symbols before
    // the rules and states that refer to them by index.
    FileBytes f;
    f.Rec('P', P).Rec('T', T).Rec('I', Init).Rec('C', C0);
    // The default argument is an empty function, and calling one would throw, hence the test.
    if (afterSets) afterSets(f);
    f.Rec('S', S0).Rec('S', S1).Rec('S', S2).Rec('S', S3).Rec('R', R0);
    f.Rec('D', D0).Rec('D', D1).Rec('L', L0).Rec('L', L1).Rec('L', L2);
    return f.bytes;
  }
};

std::vector<std::uint8_t> AsVector(const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); }

// Parses until the first message that is not mere progress and returns it. The limit ends a run on
// tables that never reach an end; the last progress message is returned then.
ParseMessage ParseAll(VORNParser& e, const std::u16string& text, int limit = 1000) {
  e.OpenTextString(text);
  ParseMessage m = vpMsgNotLoadedError;
  for (int i = 0; i < limit; ++i) {
    m = e.Parse();
    if (m != vpMsgTokenRead && m != vpMsgShift && m != vpMsgReduction && m != vpMsgCommentBlockRead &&
        m != vpMsgCommentLineRead)
      break;
  }
  return m;
}

TEST(TableFile, WriterGivesTheExactBytesOfTheFormat) {
  // The small file's tables, built through the model, save to exactly the
  // bytes written by hand.
  VORNParser e;
  // Loading the hand-written bytes and saving them again has to reproduce them, so a change in
  // record order, entry order or a count shows up as a difference in the bytes.
  ASSERT_TRUE(e.LoadTablesFromBytes(AsVector(Small().Bytes()))) << U8(e.TableFileError());
  TempFolder dir;
  ASSERT_TRUE(e.SaveTables(dir.Name("small.cgt"))) << U8(e.TableFileError());
  EXPECT_EQ(GetBytes(dir.File("small.cgt")), Small().Bytes());
  EXPECT_EQ(dir.Listing(), std::vector<std::string>{"small.cgt"});  // no temporary file left
  EXPECT_EQ(ParseAll(e, u"a"), vpMsgAccept);
  // The file holds the start symbol as index 3; the parameter gives back its name.
  EXPECT_EQ(e.Parameter(u"Start Symbol"), u"S");
  EXPECT_EQ(e.Parameter(u"Case Sensitive"), u"False");
}

TEST(TableFile, EveryTableRoundTripsThroughAFile) {
  VORNParser e;
  BuildCalculator(e);
  // A set of every code from 1 to 65535 on an edge of its own.
  NumberSet all;
  all.InitializeRange(1, 65535);
  e.CharacterSetTable().Add(all);
  auto extra = std::make_shared<FAState>();
  extra->AddAcceptSymbol(2, 0);
  extra->AddAcceptSymbol(3, 0);  // only the first accept entry is stored
  // The set was added last, so its index is the count minus one. The edge takes both the
  // characters and that index, as a loaded edge would.
  extra->AppendEdge(FAEdge{all, e.CharacterSetTable().Count() - 1, 0});
  extra->AppendEdge(FAEdge{*e.CharacterSetTable().Member(0), 0, 0});  // a second edge to the same target
  e.DFATable().Add(extra);
  // Initial states other than 0 are stored as the engine holds them.
  e.SetInitialDFAState(e.DFATable().Count() - 1);
  e.SetInitialLALRState(1);
  // Taken before saving, so the later comparison also covers anything SaveTables might change in
  // the model.
  const std::string before = Dump(e);

  TempFolder dir;
  // The target already exists, so the save has to replace its contents.
  PutBytes(dir.File("calc.cgt"), "an older file");
  ASSERT_TRUE(e.SaveTables(dir.Name("calc.cgt"))) << U8(e.TableFileError());
  VORNParser loaded;
  ASSERT_TRUE(loaded.LoadCompiledGrammar(dir.Name("calc.cgt"))) << U8(loaded.TableFileError());
  std::string expected = before;
  // Loading stores the first accept entry only, and the texts "True"/"False".
  const std::string twoAccepts = "accept 2 entries 2";
  // If the text were not found, replace would throw std::out_of_range, so the test also depends on
  // the dump taken before saving showing both accept entries.
  expected.replace(expected.find(twoAccepts), twoAccepts.size(), "accept 2 entries 1");
  expected.replace(expected.find("Case Sensitive=true"), 19, "Case Sensitive=True");
  EXPECT_EQ(Dump(loaded), expected);
  // The two edges to one target stay two edges.
  const std::string edges = " [" + std::to_string(e.CharacterSetTable().Count() - 1) + "->0 1-65535] [0->0 ";
  EXPECT_NE(Dump(loaded).find(edges), std::string::npos);

  // The extra state and LALR state 1 served to prove that values other than 0 are stored. Parsing
  // needs the real starting states of the calculator.
  loaded.SetInitialDFAState(0);
  loaded.SetInitialLALRState(0);
  EXPECT_EQ(ParseAll(loaded, u"a + b1 * (2 + c) /* note */ // end"), vpMsgAccept);
}

TEST(TableFile, LoadIsTheSameFromAFileAndFromMemory) {
  TempFolder dir;
  PutBytes(dir.File("small.cgt"), Small().Bytes());
  VORNParser a, b;
  ASSERT_TRUE(a.LoadCompiledGrammar(dir.Name("small.cgt")));
  ASSERT_TRUE(b.LoadTablesFromBytes(AsVector(Small().Bytes())));
  EXPECT_EQ(Dump(a), Dump(b));
}

TEST(TableFile, SaveAndLoadYieldToTheMessageLoop) {
  Hooks::ScopedHooks keep;
  // Static, so that the lambda can change it without a capture.
  static int yields = 0;
  // A static keeps its value when the test is repeated in the same process, so the initializer
  // alone is not enough.
  yields = 0;
  Hooks::SetYieldHook([] { ++yields; });
  VORNParser e;
  BuildCalculator(e);
  TempFolder dir;
  ASSERT_TRUE(e.SaveTables(dir.Name("calc.cgt")));
  EXPECT_EQ(yields, e.LALRTables().Count());  // once per LALR state
  yields = 0;
  ASSERT_TRUE(e.LoadCompiledGrammar(dir.Name("calc.cgt")));
  // The 3 stands for the single parameter, counts and initial-state records. For the small file
  // the sum is 3 + 1 + 4 + 1 + 2 + 3 = 14.
  const int records = 3 + e.CharacterSetTable().Count() + e.SymbolTableCount() + e.RuleTableCount() +
                      e.DFATable().Count() + e.LALRTables().Count();
  EXPECT_EQ(yields, records);  // once per record
}

TEST(TableFile, SaveRefusesBadTablesBeforeTouchingTheTarget) {
  struct Case {
    const char* what;
    // Receives a freshly loaded small file and breaks one thing in it. Indexes in the cases refer
    // to that file: symbol 0 is the end symbol, 1 the error symbol, 2 the text "a", and DFA state
    // 1 is the accepting one.
    void (*spoil)(VORNParser&);
  } cases[] = {
      {"a set holding code 0", [](VORNParser& e) { e.CharacterSetTable().Member(0)->Add(0); }},
      {"a set holding code 65536", [](VORNParser& e) { e.CharacterSetTable().Member(0)->Add(65536); }},
      {"an accept value beyond 16 bits",
       [](VORNParser& e) { e.LALRTables().Member(0)->Add(e.SymbolTable().Member(0), LRActionAccept, 40000); }},
      {"a shift to no state",
       [](VORNParser& e) { e.LALRTables().Member(0)->Add(e.SymbolTable().Member(0), LRActionShift, 999); }},
      {"a reduce of no rule",
       [](VORNParser& e) { e.LALRTables().Member(0)->Add(e.SymbolTable().Member(0), LRActionReduce, 999); }},
      {"an unknown action code",
       [](VORNParser& e) { e.LALRTables().Member(0)->Add(e.SymbolTable().Member(0), 6, 0); }},
      {"an action on no symbol", [](VORNParser& e) { e.LALRTables().Member(0)->Add(nullptr, LRActionShift, 0); }},
      {"an edge to no state", [](VORNParser& e) { e.DFATable().Member(0)->Edges.Member(0)->Target = 999; }},
      {"an edge naming no set", [](VORNParser& e) { e.DFATable().Member(0)->Edges.Member(0)->SetIndex = 999; }},
      {"an accept symbol that is no symbol", [](VORNParser& e) { e.DFATable().Member(1)->SetAcceptSymbol(999); }},
      {"a missing state", [](VORNParser& e) { e.DFATable().SetMember(1, nullptr); }},
      {"a missing symbol", [](VORNParser& e) { e.SymbolTable().Add(nullptr); }},
      {"a symbol out of its place", [](VORNParser& e) { e.SymbolTable().Member(2)->SetTableIndex(5); }},
      {"a bad symbol kind", [](VORNParser& e) { e.SymbolTable().Member(2)->SetKind(8); }},
      {"a name holding code 0", [](VORNParser& e) { e.SymbolTable().Member(2)->SetName(std::u16string(u"a\0", 2)); }},
      {"a parameter holding code 0", [](VORNParser& e) { e.SetParameter(u"About", std::u16string(u"x\0y", 3)); }},
      {"no error symbol", [](VORNParser& e) { e.SymbolTable().Member(1)->SetKind(SymbolKindTerminal); }},
      {"no end symbol", [](VORNParser& e) { e.SymbolTable().Member(0)->SetKind(SymbolKindTerminal); }},
      {"no start symbol", [](VORNParser& e) { e.SetStartSymbolIndex(-1); }},
      {"an initial DFA state outside", [](VORNParser& e) { e.SetInitialDFAState(2); }},
      {"an initial LALR state outside", [](VORNParser& e) { e.SetInitialLALRState(-1); }},
      {"a rule without a head", [](VORNParser& e) { e.RuleTable().Member(0)->SetRuleNonterminal(nullptr); }},
      {"a body symbol outside", [](VORNParser& e) {
         // The table holds indexes 0 to 3, so a symbol with index 77 could not be resolved by a
         // reader of the file.
         e.RuleTable().Member(0)->AddSymbol(std::make_shared<Symbol>(u"x", SymbolKindTerminal, 77));
       }},
      {"more than 32767 symbols", [](VORNParser& e) {
         // The small file already has symbols 0 to 3, so this brings the table to 32769. Each new
         // symbol gets the index of its place, which leaves the number of symbols as the fault to
         // be found.
         for (int i = 4; i < 32768 + 1; ++i)
           e.SymbolTable().Add(std::make_shared<Symbol>(u"x", SymbolKindTerminal, i));
       }},
      {"a rule body longer than a record holds", [](VORNParser& e) {
         // The body grows to 32765 symbols. With the record type, rule index, head and empty entry
         // the record would need 32769 entries, more than a signed 16-bit count can express.
         for (int i = 0; i < 32764; ++i) e.RuleTable().Member(0)->AddSymbol(e.SymbolTable().Member(2));
       }},
  };
  TempFolder dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new parser for each case keeps the damage of one from hiding what the next is meant to
    // show.
    VORNParser e;
    ASSERT_TRUE(e.LoadTablesFromBytes(AsVector(Small().Bytes())));
    PutBytes(dir.File("t.cgt"), "old");
    c.spoil(e);
    EXPECT_FALSE(e.SaveTables(dir.Name("t.cgt")));
    EXPECT_NE(e.TableFileError(), u"");
    // The tables have to be checked before the target is opened for writing; otherwise the old
    // contents would already be gone when the save fails.
    EXPECT_EQ(GetBytes(dir.File("t.cgt")), "old");
    EXPECT_EQ(dir.Listing(), std::vector<std::string>{"t.cgt"});
  }
}

TEST(TableFile, SaveToAPlaceThatCannotBeWrittenFails) {
  TempFolder dir;
  VORNParser e;
  ASSERT_TRUE(e.LoadTablesFromBytes(AsVector(Small().Bytes())));
  EXPECT_FALSE(e.SaveTables(dir.Name("no such folder/t.cgt")));
  EXPECT_NE(e.TableFileError(), u"");
  // A folder bearing the target's name must survive the failed save, and the listing below shows
  // that no temporary file stays next to it.
  std::filesystem::create_directory(dir.File("a folder"));
  EXPECT_FALSE(e.SaveTables(dir.Name("a folder")));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("a folder")));
  EXPECT_EQ(dir.Listing(), std::vector<std::string>{"a folder"});
}

// Damaged files: each loads as False and the engine keeps its tables.
class DamagedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildCalculator(engine);
    before = Dump(engine);
  }
  // The engine holds the calculator while the bytes are variants of the small file, so a record
  // applied before the refusal would change the dump. As a refused load leaves the engine as it
  // was, one engine serves a whole series of calls.
  void ExpectRefused(const std::string& bytes) {
    EXPECT_FALSE(engine.LoadTablesFromBytes(AsVector(bytes)));
    EXPECT_NE(engine.TableFileError(), u"");
    EXPECT_EQ(Dump(engine), before);
  }
  VORNParser engine;
  std::string before;
};

TEST_F(DamagedFile, TruncatedAtEveryByte) {
  const std::string good = Small().Bytes();
  // Starts with no bytes at all and stops one short of the full file. Some cuts fall exactly
  // between records and leave whole records behind; then the counts must give it away, for example
  // three promised LALR states with two present.
  for (std::size_t n = 0; n < good.size(); ++n) {
    SCOPED_TRACE(n);
    ExpectRefused(good.substr(0, n));
  }
  TempFolder dir;
  PutBytes(dir.File("cut.cgt"), good.substr(0, good.size() - 1));
  EXPECT_FALSE(engine.LoadCompiledGrammar(dir.Name("cut.cgt")));
  EXPECT_FALSE(engine.LoadCompiledGrammar(dir.Name("missing.cgt")));
  EXPECT_EQ(Dump(engine), before);
}

TEST_F(DamagedFile, TrailingBytes) {
  for (const std::string& tail : {std::string(1, '\0'), std::string("\x4D"), std::string("\x4D\x01\x00"),
                                 std::string("\x4D\x01\x00\x62\x58")}) {
    SCOPED_TRACE(tail.size());
    ExpectRefused(Small().Bytes() + tail);
  }
}

TEST_F(DamagedFile, EachByteFlippedLoadsCleanOrNotAtAll) {
  // A flipped byte inside a name or a parameter text still makes a sound
  // file; everything else must be refused with the old tables kept.
  const std::string good = Small().Bytes();
  int refused = 0;
  for (std::size_t i = 0; i < good.size(); ++i) {
    SCOPED_TRACE(i);
    std::string bad = good;
    // Inverts all eight bits, so the byte is certain to differ from the good one.
    bad[i] = static_cast<char>(bad[i] ^ 0xFF);
    VORNParser e;
    // A successful load replaces the tables, so each pass needs its own engine. It is built
    // exactly like the fixture's, which is why the dump in before is valid for it as well.
    BuildCalculator(e);
    if (e.LoadTablesFromBytes(AsVector(bad))) {
      ParseAll(e, u"a");  // runs on whatever loaded, without a crash
    } else {
      ++refused;
      EXPECT_EQ(Dump(e), before);
    }
  }
  // Guards against a loader that accepts nearly everything: more than three quarters of the flips
  // must be refused.
  EXPECT_GT(refused, static_cast<int>(good.size()) * 3 / 4);
}

TEST_F(DamagedFile, BadRecordsAndReferences) {
  struct Case {
    const char* what;
    // May be null for cases whose damage lies in the appended bytes alone. The others address an
    // entry by its position in the small file's records: S3[0] = I(2) gives symbol 2 twice and
    // leaves slot 3 empty, and T[0] = I(5) promises a fifth symbol that no record supplies.
    void (*spoil)(Small&);
    std::string extra;  // bytes appended after the records
  } cases[] = {
      {"unknown record type", nullptr, std::string("\x4D\x01\x00\x62\x58", 5)},
      {"bad record marker", nullptr, std::string("\x4E\x01\x00\x62\x50", 5)},
      {"unknown entry type", [](Small& s) { s.S2[1] = Raw('Q'); }, ""},
      {"a text where a number belongs", [](Small& s) { s.S2[2] = S(u"1"); }, ""},
      {"a number where a text belongs", [](Small& s) { s.P[0] = I(1); }, ""},
      {"a number where a Boolean belongs", [](Small& s) { s.D1[1] = I(1); }, ""},
      {"no empty entry in a rule", [](Small& s) { s.R0[2] = I(2); }, ""},
      {"a short parameter record", [](Small& s) { s.P.pop_back(); }, ""},
      {"a long parameter record", [](Small& s) { s.P.push_back(I(0)); }, ""},
      {"a short counts record", [](Small& s) { s.T.pop_back(); }, ""},
      {"a short symbol record", [](Small& s) { s.S2.pop_back(); }, ""},
      {"a DFA record cut inside an edge", [](Small& s) { s.D0.pop_back(); }, ""},
      {"an LALR record cut inside an action", [](Small& s) { s.L0.pop_back(); }, ""},
      {"negative symbol count", [](Small& s) { s.T[0] = I(-1); }, ""},
      {"negative set count", [](Small& s) { s.T[1] = I(-4); }, ""},
      {"negative rule count", [](Small& s) { s.T[2] = I(-32768); }, ""},
      {"negative DFA count", [](Small& s) { s.T[3] = I(-1); }, ""},
      {"negative LALR count", [](Small& s) { s.T[4] = I(-1); }, ""},
      {"a symbol index outside", [](Small& s) { s.S3[0] = I(4); }, ""},
      {"a negative symbol index", [](Small& s) { s.S3[0] = I(-1); }, ""},
      {"a symbol given twice", [](Small& s) { s.S3[0] = I(2); }, ""},
      {"symbol kind 8", [](Small& s) { s.S2[2] = I(8); }, ""},
      {"symbol kind -1", [](Small& s) { s.S2[2] = I(-1); }, ""},
      {"no end symbol", [](Small& s) { s.S0[2] = I(1); }, ""},
      {"no error symbol", [](Small& s) { s.S1[2] = I(1); }, ""},
      {"a start symbol outside", [](Small& s) { s.P[5] = I(4); }, ""},
      {"a negative start symbol", [](Small& s) { s.P[5] = I(-1); }, ""},
      {"a rule head outside", [](Small& s) { s.R0[1] = I(4); }, ""},
      {"a rule body symbol outside", [](Small& s) { s.R0[3] = I(9); }, ""},
      {"a rule index outside", [](Small& s) { s.R0[0] = I(1); }, ""},
      {"a set index outside", [](Small& s) { s.C0[0] = I(1); }, ""},
      {"an edge set outside", [](Small& s) { s.D0[4] = I(1); }, ""},
      {"a negative edge set", [](Small& s) { s.D0[4] = I(-1); }, ""},
      {"an edge target outside", [](Small& s) { s.D0[5] = I(2); }, ""},
      {"a negative edge target", [](Small& s) { s.D0[5] = I(-1); }, ""},
      {"an accept symbol outside", [](Small& s) { s.D1[2] = I(4); }, ""},
      {"an accept symbol -1 that accepts", [](Small& s) { s.D1[2] = I(-1); }, ""},
      {"a DFA index outside", [](Small& s) { s.D1[0] = I(2); }, ""},
      {"an LALR index outside", [](Small& s) { s.L2[0] = I(3); }, ""},
      {"an action symbol outside", [](Small& s) { s.L0[2] = I(4); }, ""},
      {"action code 0", [](Small& s) { s.L0[3] = I(0); }, ""},
      {"action code 6", [](Small& s) { s.L0[3] = I(6); }, ""},
      {"a shift target outside", [](Small& s) { s.L0[4] = I(3); }, ""},
      {"a negative shift target", [](Small& s) { s.L0[4] = I(-1); }, ""},
      {"a goto target outside", [](Small& s) { s.L0[8] = I(3); }, ""},
      {"a reduce of no rule", [](Small& s) { s.L1[4] = I(1); }, ""},
      {"an initial DFA state outside", [](Small& s) { s.Init[0] = I(2); }, ""},
      {"an initial LALR state outside", [](Small& s) { s.Init[1] = I(-1); }, ""},
      {"a slot the counts promise and no record fills", [](Small& s) { s.T[0] = I(5); }, ""},
      {"a set the counts promise and no record fills", [](Small& s) { s.T[1] = I(2); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Small s;
    if (c.spoil) c.spoil(s);
    ExpectRefused(s.Bytes() + c.extra);
  }
}

// Regression: every loaded edge holds its own copy of its set, so a file of a
// few hundred kilobytes whose edges all name one set of every character asked
// for gigabytes and brought the program down. Such a file is refused before
// the copies are made.
TEST_F(DamagedFile, EdgesThatWouldHoldGigabytesOfCharactersAreRefused) {
  Small s;
  std::u16string every;
  // The counter is wider than 16 bits because a char16_t would wrap from 0xFFFF to 0 and the loop
  // would never end.
  for (std::int32_t c = 1; c <= 0xFFFF; ++c) every += static_cast<char16_t>(c);
  const std::vector<E> C1{I(1), S(every)};
  // The counts must announce the second set, or the file would be refused for that reason and not
  // for its size in memory.
  s.T[1] = I(2);
  // 2100 further edges name set 1. At 65535 characters each the copies would come to 137,623,500
  // characters, although an edge takes just 7 bytes in the file.
  for (int i = 0; i < 2100; ++i) {
    s.D0.push_back(I(1));
    s.D0.push_back(I(1));
    s.D0.push_back(Em());
  }
  const auto addSet = [&C1](FileBytes& f) { f.Rec('C', C1); };
  const std::string bytes = s.Bytes(addSet);
  ASSERT_LT(bytes.size(), 200000u);
  ExpectRefused(bytes);

  // A few edges on that set are fine.
  s.D0.resize(7 + 3 * 3);
  VORNParser e;
  ASSERT_TRUE(e.LoadTablesFromBytes(AsVector(s.Bytes(addSet)))) << U8(e.TableFileError());
  EXPECT_EQ(e.DFATable().Member(0)->EdgeCount(), 4);
  EXPECT_EQ(e.DFATable().Member(0)->Edge(3)->Characters.Count(), 65535);
}

TEST_F(DamagedFile, RecordsInTheWrongOrderOrMissing) {
  Small s;
  FileBytes noParameters;
  noParameters.Rec('T', s.T).Rec('C', s.C0).Rec('S', s.S0).Rec('S', s.S1).Rec('S', s.S2).Rec('S', s.S3);
  noParameters.Rec('R', s.R0).Rec('D', s.D0).Rec('D', s.D1).Rec('L', s.L0).Rec('L', s.L1).Rec('L', s.L2);
  ExpectRefused(noParameters.bytes);
  FileBytes symbolBeforeCounts;
  // The symbol arrives before the counts have said how many there are.
  symbolBeforeCounts.Rec('P', s.P).Rec('S', s.S0).Rec('T', s.T);
  ExpectRefused(symbolBeforeCounts.bytes);
  FileBytes ruleBeforeSymbols;
  // Rule 0 names symbols 3 and 2 while no symbol record has been read.
  ruleBeforeSymbols.Rec('P', s.P).Rec('T', s.T).Rec('C', s.C0).Rec('R', s.R0);
  ExpectRefused(ruleBeforeSymbols.bytes);
  FileBytes edgeBeforeSet;
  // The edge of state 0 refers to set 0, which has not been given.
  edgeBeforeSet.Rec('P', s.P).Rec('T', s.T).Rec('D', s.D0);
  ExpectRefused(edgeBeforeSet.bytes);
  FileBytes countsTwice;
  countsTwice.Rec('P', s.P).Rec('T', s.T).Rec('T', s.T);
  ExpectRefused(countsTwice.bytes);
  ExpectRefused(FileBytes().bytes);  // a header and nothing else
}

TEST_F(DamagedFile, UnknownRecordTypeAmidGoodRecordsAppliesNothing) {
  ExpectRefused(Small().Bytes([](FileBytes& f) { f.Rec('X', {I(1)}); }));
  // The parameter record, with the name Small, comes before the unknown one. The old name shows
  // that parameters are not applied as soon as they are read.
  EXPECT_EQ(engine.Parameter(u"Name"), u"Fixture");
}

TEST(TableFile, ClearResetsInitialStatesAndStartSymbol) {
  VORNParser e;
  ASSERT_TRUE(e.LoadTablesFromBytes(AsVector(Small().Bytes())));
  // The values are moved away from their defaults first; otherwise the checks for 0 below would
  // pass even if Clear left them alone.
  e.SetInitialDFAState(1);
  e.SetInitialLALRState(2);
  e.SetParameter(u"Case Sensitive", u"True");
  e.Clear();
  EXPECT_EQ(e.InitialDFAState(), 0);
  EXPECT_EQ(e.InitialLALRState(), 0);
  EXPECT_EQ(e.StartSymbolIndex(), -1);
  EXPECT_EQ(e.SymbolTableCount(), 0);
  EXPECT_EQ(e.RuleTableCount(), 0);
  EXPECT_EQ(e.CharacterSetTable().Count(), 0);
  EXPECT_EQ(e.LALRTables().Count(), 0);
  EXPECT_EQ(e.DFATable().Count(), 2);  // the DFA step empties it itself
  EXPECT_EQ(e.Parameter(u"Name"), u"");
  EXPECT_EQ(e.Parameter(u"Start Symbol"), u"");
  // Clear wipes the name and the start symbol but leaves this setting. The file loaded it as
  // False, so True can only be the value set above.
  EXPECT_EQ(e.Parameter(u"Case Sensitive"), u"True");
}

}  // namespace
