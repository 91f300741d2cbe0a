/*
 * Tests the Unicode case pairs and the Windows-1252 byte mappings: what the tables contain, the
 * lookups of single codes, and the closures that widen a character set or the labels of automaton
 * edges. The tables and logs are shared state, so the fixture fills the tables anew before a test
 * and resets them afterwards. Tests that need hand-made entries clear the tables first. Small sets
 * are compared as hex strings made by Dump, large ones directly.
 */
#include "engine/Unicode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/CharacterDisplay.h"
#include "engine/FAState.h"
#include "engine/Hooks.h"
#include "engine/Report.h"
#include "engine/Text.h"

namespace {

// Shared by the tests that count yields. Nothing resets it between tests, so a test must set it to
// 0 before it installs CountYield.
int yieldCount = 0;
void CountYield() { ++yieldCount; }

// Codes within 16 bits print as four hex digits, others in decimal, so 0x41 gives 0041, -5 gives
// -5 and 0x10000 gives 65536. The expected strings below rely on this to show out-of-range
// members.
std::string Hex(std::int32_t code) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, code >= 0 && code <= 0xFFFF ? "%04X" : "%d", code);
  return buffer;
}

// "0041 0061" in ascending order.
std::string Dump(const NumberSet& set) {
  std::string out;
  for (const std::int32_t c : set.Items()) {
    if (!out.empty()) out += ' ';
    out += Hex(c);
  }
  return out;
}

// Gives null both for a missing entry and for data of another type, so a caller can test one
// pointer before using it.
UnicodeCharPtr CharOf(const DataTableEntry* entry) {
  return entry ? std::dynamic_pointer_cast<UnicodeChar>(entry->Data) : nullptr;
}

using ParserBase::NumberSetFromRange;

class UnicodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Setup writes to the boot log, so the logs are emptied before the tables are built.
    Builder::ResetLogs();
    Unicode::Reset();
    Unicode::Setup();
  }
  void TearDown() override {
    Unicode::Reset();
    Builder::ResetLogs();
  }
  // A member of the fixture, so it spans SetUp, the test body and TearDown.
  Hooks::ScopedHooks hooks_;
};

TEST_F(UnicodeTest, CaseTableHasTheCountsOfUnicode32) {
  // The 696 pairs have 675 distinct lower codes, because 21 pairs share a lower code with an
  // earlier one. The list of 18 shared codes further down agrees: 03B8, 03B9 and 03C3 have three
  // pairs, the other fifteen two, and 3 * 2 + 15 is 21.
  const DataTable& byChar = Unicode::CharCodeTable();
  const DataTable& byLower = Unicode::LowerCodeTable();
  EXPECT_EQ(byChar.Count(), 696);
  EXPECT_EQ(byLower.Count(), 675);
  EXPECT_EQ(Unicode::MappingTable().Count(), 27);

  // Both ends are inclusive. The ranges don't overlap, so no entry is counted twice.
  struct Block {
    std::int32_t first, last, pairs;
  };
  const Block blocks[] = {
      {0x0041, 0x005A, 26},  {0x00C0, 0x00DE, 30}, {0x0100, 0x017F, 63}, {0x0181, 0x0232, 94},
      {0x0345, 0x03F5, 56},  {0x0400, 0x04F8, 119}, {0x0500, 0x050E, 8}, {0x0531, 0x0556, 38},
      {0x1E00, 0x1EF8, 121}, {0x1F08, 0x1FFB, 70}, {0x2126, 0x212B, 3}, {0x2160, 0x216F, 16},
      {0x24B6, 0x24CF, 26},  {0xFF21, 0xFF3A, 26},
  };
  std::map<std::int32_t, int> pairsPerLower;
  int covered = 0;
  for (const Block& b : blocks) {
    SCOPED_TRACE(Hex(b.first));
    int n = 0;
    for (std::int32_t i = 0; i < byChar.Count(); ++i) {
      const std::int32_t key = byChar.MemberByIndex(i)->Key;
      if (key >= b.first && key <= b.last) ++n;
    }
    EXPECT_EQ(n, b.pairs);
    covered += n;
  }
  // The block counts add up to the size of the table, which shows that no entry lies outside the
  // listed ranges.
  EXPECT_EQ(covered, 696);

  // One object per pair, keyed by its codes; no code is both a first and a lower code.
  for (std::int32_t i = 0; i < byChar.Count(); ++i) {
    const DataTableEntry* entry = byChar.MemberByIndex(i);
    const UnicodeCharPtr ch = CharOf(entry);
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->CharCode, entry->Key);
    EXPECT_FALSE(byLower.HasMember(ch->CharCode)) << Hex(ch->CharCode);
    ++pairsPerLower[ch->LowerCharCode];
    const UnicodeCharPtr kept = CharOf(byLower.Member(ch->LowerCharCode));
    ASSERT_NE(kept, nullptr);
    EXPECT_LE(kept->CharCode, ch->CharCode);  // the first pair of a lower code stays
    // When this pair is the one kept for its lower code, both tables must hold the same object,
    // not two equal ones. For 0x212A the kept pair is that of 0x004B, so the comparison is
    // skipped.
    if (kept->CharCode == ch->CharCode) {
      EXPECT_EQ(kept, ch);
    }
  }
  std::vector<std::string> shared;
  // The map runs in ascending order of lower code, which is the order of the expected list.
  for (const auto& [lower, n] : pairsPerLower)
    if (n > 1) shared.push_back(Hex(lower));
  const std::vector<std::string> expected = {"006B", "0073", "00E5", "01C6", "01C9", "01CC",
                                             "01F3", "03B2", "03B5", "03B8", "03B9", "03BA",
                                             "03C0", "03C1", "03C3", "03C6", "03C9", "1E61"};
  EXPECT_EQ(shared, expected);
}

TEST_F(UnicodeTest, SampleOfCasePairs) {
  struct Case {
    std::int32_t charCode, lowerCode;
    const char16_t* name;
  };
  const Case cases[] = {
      {0x0041, 0x0061, u"Latin A"},
      {0x00C0, 0x00E0, u"Latin A With Grave"},
      {0x0178, 0x00FF, u"Latin Y With Diaeresis"},
      {0x017F, 0x0073, u"Latin Small Letter Long S"},
      {0x01C5, 0x01C6, u"Latin D With Small Letter Z With Caron"},
      {0x0220, 0x019E, u"Latin N With Long Right Leg"},
      {0x0345, 0x03B9, u"Combining Greek Ypogegrammeni"},
      {0x03D8, 0x03D9, u"Greek Letter Archaic Koppa"},
      {0x03F2, 0x03C3, u"Greek Lunate Sigma Symbol"},  // dropped by later Unicode versions
      {0x03F4, 0x03B8, u"Greek Capital Theta Symbol"},
      {0x0406, 0x0456, u"Cyrillic Byelorussian-ukrainian I"},
      {0x0500, 0x0501, u"Cyrillic Komi De"},
      {0x0531, 0x0561, u"Armenian Ayb"},
      {0x1E9B, 0x1E61, u"Latin Small Letter Long S With Dot Above"},
      {0x1FBE, 0x03B9, u"Greek Prosgegrammeni"},
      {0x2126, 0x03C9, u"Ohm Sign"},
      {0x212A, 0x006B, u"Kelvin Sign"},
      {0x212B, 0x00E5, u"Angstrom Sign"},
      {0x2160, 0x2170, u"Roman Numeral One"},
      {0x24B6, 0x24D0, u"Circled Latin A"},
      {0xFF21, 0xFF41, u"Fullwidth Latin A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Hex(c.charCode));
    const UnicodeCharPtr ch = CharOf(Unicode::CharCodeTable().Member(c.charCode));
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->LowerCharCode, c.lowerCode);
    // Compared as UTF-8 so that a failure prints readable names.
    EXPECT_EQ(Text::ToUtf8(ch->Name), Text::ToUtf8(c.name));
  }
  // Multi-character foldings, special casings, MICRO SIGN and later additions.
  for (const std::int32_t absent : {0x0130, 0x0131, 0x00DF, 0x00B5, 0x0149, 0x1E96, 0x1F88, 0x1F8F, 0x1FBC,
                                    0x1FCC, 0x1FFC, 0x023A, 0x0370, 0x037F, 0x03CF, 0x03F7, 0x03F9, 0x04C0,
                                    0x04F6, 0x0510, 0x10A0, 0x10C5, 0x1E9E, 0x1EFA, 0x2132, 0x2183}) {
    EXPECT_FALSE(Unicode::CharCodeTable().HasMember(absent)) << Hex(absent);
  }
}

TEST_F(UnicodeTest, Windows1252TableIsThePublishedCodePage) {
  std::string dump;
  for (std::int32_t i = 0; i < Unicode::MappingTable().Count(); ++i) {
    const DataTableEntry* entry = Unicode::MappingTable().MemberByIndex(i);
    const UnicodeCharPtr ch = CharOf(entry);
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->CharCode, entry->Key);
    EXPECT_TRUE(ch->Name.empty());
    if (!dump.empty()) dump += ' ';
    // Each item is the code point, a colon and its byte. Hex pads the byte to four digits, and
    // substr(2) drops the leading two: 0x20AC with mapping 0x80 becomes 20AC:80.
    dump += Hex(ch->CharCode) + ":" + Hex(ch->Mapping).substr(2);
  }
  // Ordered by code point, as the table keeps them.
  EXPECT_EQ(dump,
            "0152:8C 0153:9C 0160:8A 0161:9A 0178:9F 017D:8E 017E:9E 0192:83 02C6:88 02DC:98 "
            "2013:96 2014:97 2018:91 2019:92 201A:82 201C:93 201D:94 201E:84 2020:86 2021:87 "
            "2022:95 2026:85 2030:89 2039:8B 203A:9B 20AC:80 2122:99");
}

TEST_F(UnicodeTest, Lookups) {
  // A code without an entry comes back unchanged, and that includes -1 and 0x10000. The upper
  // lookup starts from lower codes, so 0x01C5, which is the first code of a pair, stays as it is,
  // while its lower code 0x01C6 goes to 0x01C4, the first pair kept.
  struct Case {
    std::int32_t code, lower, upper, mapped;
  };
  const Case cases[] = {
      {0x0041, 0x0061, 0x0041, 0x0041}, {0x0061, 0x0061, 0x0041, 0x0061},
      {0x03B9, 0x03B9, 0x0345, 0x03B9},  // the first pair of iota is the combining mark
      {0x0399, 0x03B9, 0x0399, 0x0399}, {0x0073, 0x0073, 0x0053, 0x0073},
      {0x017F, 0x0073, 0x017F, 0x017F}, {0x01C5, 0x01C6, 0x01C5, 0x01C5},
      {0x01C6, 0x01C6, 0x01C4, 0x01C6}, {0x212A, 0x006B, 0x212A, 0x212A},
      {0x006B, 0x006B, 0x004B, 0x006B}, {0x0130, 0x0130, 0x0130, 0x0130},
      {0x0131, 0x0131, 0x0131, 0x0131}, {0x00DF, 0x00DF, 0x00DF, 0x00DF},
      {0x00B5, 0x00B5, 0x00B5, 0x00B5}, {0xFF21, 0xFF41, 0xFF21, 0xFF21},
      {0xFF41, 0xFF41, 0xFF21, 0xFF41}, {0x20AC, 0x20AC, 0x20AC, 0x0080},
      {0x0080, 0x0080, 0x0080, 0x0080},  // bytes are not mapped back
      {0x0081, 0x0081, 0x0081, 0x0081}, {0x0178, 0x00FF, 0x0178, 0x009F},
      {0x00FF, 0x00FF, 0x0178, 0x00FF}, {-1, -1, -1, -1},
      {0x10000, 0x10000, 0x10000, 0x10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Hex(c.code));
    EXPECT_EQ(Unicode::LowerCaseCode(c.code), c.lower);
    EXPECT_EQ(Unicode::UpperCaseCode(c.code), c.upper);
    EXPECT_EQ(Unicode::MappedCharCode(c.code), c.mapped);
  }
}

// Compares the lookups with the tables themselves over all 16-bit codes, so a lookup that takes a
// shorter way must still give the same answers. ASSERT stops at the first mismatch instead of
// printing thousands.
TEST_F(UnicodeTest, LookupsAnswerWhatTheTablesHoldForEveryCode) {
  for (std::int32_t c = 0; c <= 0xFFFF; ++c) {
    const UnicodeCharPtr pair = CharOf(Unicode::CharCodeTable().Member(c));
    const UnicodeCharPtr byLower = CharOf(Unicode::LowerCodeTable().Member(c));
    const UnicodeCharPtr mapped = CharOf(Unicode::MappingTable().Member(c));
    ASSERT_EQ(Unicode::LowerCaseCode(c), pair ? pair->LowerCharCode : c) << c;
    ASSERT_EQ(Unicode::UpperCaseCode(c), byLower ? byLower->CharCode : c) << c;
    ASSERT_EQ(Unicode::MappedCharCode(c), mapped ? mapped->Mapping : c) << c;
  }
}

TEST_F(UnicodeTest, SetupLogsAndYieldsOncePerEntry) {
  Builder::ResetLogs();
  // The fixture has already run Setup, and a repeated Setup changes nothing, so the tables must be
  // reset before the yields and log entries can be counted.
  Unicode::Reset();
  yieldCount = 0;
  Hooks::SetYieldHook(CountYield);
  Unicode::Setup();
  // Removed before the assertions, since a failing ASSERT leaves the test at once and would skip
  // it.
  Hooks::SetYieldHook(nullptr);
  // One yield for each case pair and each byte mapping. The 675 lower codes add none, as they are
  // filed along with their pairs.
  EXPECT_EQ(yieldCount, 696 + 27);
  const Report& boot = Builder::BootLog();
  ASSERT_EQ(boot.Count(), 2);
  for (std::int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(TextOf(boot.Member(i)->SectionID), u"Setup");
    EXPECT_EQ(TextOf(boot.Member(i)->ClassID), u"Unicode");
  }
  EXPECT_EQ(boot.Member(0)->Title, u"Started");
  EXPECT_EQ(boot.Member(1)->Title, u"Completed");

  // A second run, with the log locked as after start-up, changes nothing.
  Builder::BootLog().SetLocked(true);
  Unicode::Setup();
  EXPECT_EQ(boot.Count(), 2);
  EXPECT_EQ(Unicode::CharCodeTable().Count(), 696);
  EXPECT_EQ(Unicode::LowerCodeTable().Count(), 675);
  EXPECT_EQ(Unicode::MappingTable().Count(), 27);
}

// With no entries the lookups return their argument and the closures return the set they were
// given, so calls made with empty tables are harmless.
TEST_F(UnicodeTest, ClearedTablesLookUpEveryCodeAsItself) {
  Unicode::Clear();
  EXPECT_EQ(Unicode::CharCodeTable().Count(), 0);
  EXPECT_EQ(Unicode::LowerCodeTable().Count(), 0);
  EXPECT_EQ(Unicode::MappingTable().Count(), 0);
  EXPECT_EQ(Unicode::LowerCaseCode(0x41), 0x41);
  EXPECT_EQ(Unicode::UpperCaseCode(0x61), 0x61);
  EXPECT_EQ(Unicode::MappedCharCode(0x20AC), 0x20AC);
  EXPECT_EQ(Dump(Unicode::CaseClosure(NumberSet{0x41, 0x20AC})), "0041 20AC");
  EXPECT_EQ(Dump(Unicode::MappingClosure(NumberSet{0x41, 0x20AC})), "0041 20AC");
}

// The two case tables refuse duplicates separately. The second pair finds 0x100 taken in the first
// table but is still filed under lower code 0x300; the third is filed under 0x101 but not again
// under 0x200. That leaves two entries in each. A pair with one bad code is dropped whole, so 0x42
// still looks up as itself.
TEST_F(UnicodeTest, AddEntryKeepsTheFirstPairOfAKeyAndIgnoresBadCodes) {
  Unicode::Clear();
  Unicode::AddCaseEntry(0x100, 0x200, u"first");
  Unicode::AddCaseEntry(0x100, 0x300, u"same char code");
  Unicode::AddCaseEntry(0x101, 0x200, u"same lower code");
  Unicode::AddCaseEntry(0x10000, 0x41, u"too big");
  Unicode::AddCaseEntry(0x42, -1, u"negative");
  Unicode::AddMappingEntry(0x80, 0x400);
  Unicode::AddMappingEntry(0x81, 0x400);
  Unicode::AddMappingEntry(0x82, 0x12345);
  EXPECT_EQ(Unicode::CharCodeTable().Count(), 2);
  EXPECT_EQ(Unicode::LowerCodeTable().Count(), 2);
  EXPECT_EQ(Unicode::MappingTable().Count(), 1);
  EXPECT_EQ(CharOf(Unicode::CharCodeTable().Member(0x100))->Name, u"first");
  EXPECT_EQ(CharOf(Unicode::LowerCodeTable().Member(0x200))->Name, u"first");
  EXPECT_EQ(CharOf(Unicode::LowerCodeTable().Member(0x300))->Name, u"same char code");
  EXPECT_EQ(Unicode::LowerCaseCode(0x100), 0x200);
  EXPECT_EQ(Unicode::UpperCaseCode(0x200), 0x100);
  EXPECT_EQ(Unicode::UpperCaseCode(0x300), 0x100);
  EXPECT_EQ(Unicode::LowerCaseCode(0x101), 0x200);
  EXPECT_EQ(Unicode::MappedCharCode(0x400), 0x80);
  EXPECT_EQ(Unicode::LowerCaseCode(0x42), 0x42);
  EXPECT_EQ(Dump(Unicode::CaseClosure(NumberSet{0x200})), "0100 0101 0200");
  // 0x300 leads to 0x100 through the second pair. 0x200, the lower code kept for 0x100, isn't
  // pulled in.
  EXPECT_EQ(Dump(Unicode::CaseClosure(NumberSet{0x300})), "0100 0300");
}

// The closure works in both directions. 0x17F folds to 0x73, which is also the lower code of 0x53,
// so any of the three brings in the other two. Members without a pair, such as -5 and 0x10000, are
// kept.
TEST_F(UnicodeTest, CaseClosureAddsEveryCodeThatFoldsAlike) {
  struct Case {
    NumberSet set;
    const char* closure;
  };
  const Case cases[] = {
      {{}, ""},
      {{0x41}, "0041 0061"},
      {{0x61}, "0041 0061"},
      {{0x3B9}, "0345 0399 03B9 1FBE"},  // small iota also brings capital iota
      {{0x399}, "0345 0399 03B9 1FBE"},
      {{0x17F}, "0053 0073 017F"},  // long s also brings capital S
      {{0x73}, "0053 0073 017F"},
      {{0x6B}, "004B 006B 212A"},
      {{0x212A}, "004B 006B 212A"},
      {{0x1C5}, "01C4 01C5 01C6"},
      {{0x3C3}, "03A3 03C2 03C3 03F2"},
      {{0x3B8}, "0398 03B8 03D1 03F4"},
      {{0x130}, "0130"},
      {{0x131}, "0131"},
      {{0xDF}, "00DF"},
      {{0xB5}, "00B5"},
      {{0xFF41}, "FF21 FF41"},
      {{0x2170}, "2160 2170"},
      {{0x30, 0x61, 0x62}, "0030 0041 0042 0061 0062"},
      {{-5, 0x41, 0x10000}, "-5 0041 0061 65536"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Dump(c.set));
    const NumberSet closure = Unicode::CaseClosure(c.set);
    EXPECT_EQ(Dump(closure), c.closure);
    EXPECT_EQ(Unicode::CaseClosure(closure), closure);  // nothing left to add
  }
}

// The closures and the name comparison must agree on which characters are
// the same letter.
TEST_F(UnicodeTest, CaseClosureOfEachCodeIsItsFoldingClass) {
  std::map<char16_t, std::vector<std::int32_t>> classes;
  // Codes are visited in ascending order, so each class is already sorted and can be compared with
  // the closure's items directly. A code that folds with no other forms a class of one. Changing
  // the case table or Text::FoldCase alone makes this test fail.
  for (std::int32_t c = 0; c <= 0xFFFF; ++c) classes[Text::FoldCase(static_cast<char16_t>(c))].push_back(c);
  for (std::int32_t c = 0; c <= 0xFFFF; ++c) {
    const NumberSet closure = Unicode::CaseClosure(NumberSet{c});
    const auto& expected = classes[Text::FoldCase(static_cast<char16_t>(c))];
    ASSERT_EQ(std::vector<std::int32_t>(closure.Items().begin(), closure.Items().end()), expected) << Hex(c);
  }
}

TEST_F(UnicodeTest, LargeSetsCloseLikeTheirMembers) {
  // Above the size where the closure switches to marking a bitmap.
  NumberSet set = NumberSetFromRange(0x0041, 0x0600);
  // -3 and 0x20000 are outside the 16-bit codes the tables accept and must still come through the
  // large-set path.
  set.Add(-3);
  // Lies beyond the range above, and its lower code 0x1E61 is in the result only if this member is
  // widened too.
  set.Add(0x1E9B);
  set.Add(0x20000);
  NumberSet expected;
  // Builds the expected set from closures of one member each, so the large-set path is checked
  // against the small one.
  for (const std::int32_t c : set.Items()) expected.UnionWith(Unicode::CaseClosure(NumberSet{c}));
  EXPECT_EQ(Unicode::CaseClosure(set), expected);
  EXPECT_TRUE(expected.HasMember(0x1E61));
  EXPECT_TRUE(expected.HasMember(0x1FBE));
  EXPECT_TRUE(expected.HasMember(-3));
  EXPECT_TRUE(expected.HasMember(0x20000));

  // No case pair reaches out of these two ranges, so the closure must not add any of the codes
  // they leave out.
  const NumberSet allValid = ParserBase::NumberSetFromTwoRanges(1, 0xD7FF, 0xDC00, 0xFFEF);
  EXPECT_EQ(Unicode::CaseClosure(allValid), allValid);

  const NumberSet high = NumberSetFromRange(0x100, 0xFFFF);
  const NumberSet mapped = Unicode::MappingClosure(high);
  // The mapped code points all lie at 0x100 or above and their bytes below it, so the set grows by
  // exactly 27: the 32 bytes from 0x80 to 0x9F less the five that have no mapping.
  EXPECT_EQ(mapped.Count(), high.Count() + 27);
  EXPECT_EQ(mapped.Difference(high),
            NumberSetFromRange(0x80, 0x9F).Difference(NumberSet{0x81, 0x8D, 0x8F, 0x90, 0x9D}));
}

// Widening goes from a code point to its byte and not back: 0x20AC adds 0x80, but 0x80 alone stays
// alone.
TEST_F(UnicodeTest, MappingClosureAddsTheByteOfEachCodePoint) {
  struct Case {
    NumberSet set;
    const char* closure;
  };
  const Case cases[] = {
      {{}, ""},
      {{0x61, 0x20AC}, "0061 0080 20AC"},
      {{0x80}, "0080"},
      {{0x81}, "0081"},
      {{0x178, 0x2122}, "0099 009F 0178 2122"},
      {{0x41, 0x61}, "0041 0061"},  // no case widening here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Dump(c.set));
    EXPECT_EQ(Dump(Unicode::MappingClosure(c.set)), c.closure);
  }
}

TEST_F(UnicodeTest, EdgeClosuresReplaceTheLabelAndLeaveCopiesAlone) {
  FAEdge edge{NumberSet{0x61}, 4, 7};
  // This copy is taken before the label changes and must still hold just 0x61 at the end, whatever
  // the closures do to the edge.
  const NumberSet before = edge.Characters;
  yieldCount = 0;
  Hooks::SetYieldHook(CountYield);
  edge.Characters.Add(0x20AC);
  // Case first, then mapping: 0x61 brings 0x41, and then 0x20AC brings 0x80. The yields count the
  // two members present before widening, not the added one.
  edge.CaseClosure();
  EXPECT_EQ(yieldCount, 2);  // one per member
  edge.MappingClosure(u"ANSI");
  EXPECT_EQ(yieldCount, 2);  // the mapping closure does not yield
  Hooks::SetYieldHook(nullptr);
  EXPECT_EQ(Dump(edge.Characters), "0041 0061 0080 20AC");
  EXPECT_EQ(edge.SetIndex, 4);
  EXPECT_EQ(edge.Target, 7);
  EXPECT_EQ(Dump(before), "0061");

  // An edge with an empty label must stay empty, or it would start to match characters.
  FAEdge lambda{NumberSet(), 0, 2};
  lambda.CaseClosure();
  lambda.MappingClosure();
  EXPECT_TRUE(lambda.Characters.Empty());
}

TEST_F(UnicodeTest, StateClosuresWidenEveryEdge) {
  FAState state;
  // AddEdge takes the target before the set index, the reverse of the FAEdge initializer in the
  // test above. The third edge, added with 3 and 5, has Target 3 and SetIndex 5.
  state.AddEdge(NumberSet{0x3B9}, 1, 0);
  state.AddEdge(NumberSet(), 2, 0);
  state.AddEdge(NumberSet{0x153, 0x30}, 3, 5);
  const NumberSet shared = state.Edge(0)->Characters;
  // Case closure has to run first for the third edge. It turns 0x153 into 0x152 and 0x153, and the
  // mapping then adds 0x8C and 0x9C. In the other order 0x152 would arrive too late and 0x8C would
  // be absent.
  state.CaseClosure();
  state.MappingClosure(u"Windows-1252");
  ASSERT_EQ(state.EdgeCount(), 3);
  EXPECT_EQ(Dump(state.Edge(0)->Characters), "0345 0399 03B9 1FBE");
  EXPECT_TRUE(state.Edge(1)->Characters.Empty());
  EXPECT_EQ(Dump(state.Edge(2)->Characters), "0030 008C 009C 0152 0153");
  EXPECT_EQ(state.Edge(2)->Target, 3);
  EXPECT_EQ(state.Edge(2)->SetIndex, 5);
  EXPECT_EQ(Dump(shared), "03B9");
}

}  // namespace
