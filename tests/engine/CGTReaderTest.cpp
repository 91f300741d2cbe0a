/*
 * Checks the table file format from both sides: the exact bytes the writer makes, and what the
 * reader accepts and reports. A writer collects entries with Store, takes a record type and puts
 * both out with EndRecord. A reader steps through the records with GetNextRecord and then gives
 * the entries by index or one after another. Files live in temporary folders, while damaged
 * contents are put together as byte strings and opened from memory.
 */
#include "engine/CGTReader.h"

#include <gtest/gtest.h>


#include "tests/engine/TempFolder.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); }

// The bytes are taken as unsigned, since a negative char would index before the digits. 0x4D gives
// digits[4] and digits[13], so "4D".
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// The header as the file holds it.
std::string HeaderBytes() {
  std::string out;
  // Each code unit is written low byte first, and the text ends with a zero unit. The 23
  // characters of the header so take 23 * 2 + 2 = 48 bytes.
  for (char16_t c : CGTReader::kHeader) out += static_cast<char>(c & 0xFF), out += static_cast<char>(c >> 8);
  return out + std::string(2, '\0');
}

TEST(CGTReader, HeaderAndInitialStatesRecordHaveTheirExactBytes) {
  TempFolder dir;
  CGTReader w;
  ASSERT_TRUE(w.OpenFile(dir.Name("t.cgt"), u"W"));
  w.Store({0, 0});
  // The type may be set after the entries are stored, yet it stands first in the record.
  w.SetRecordType('I');
  EXPECT_TRUE(w.EndRecord());
  // EndRecord empties the writer for the next record.
  EXPECT_EQ(w.EntryCount(), 0);
  EXPECT_TRUE(w.CloseFile());
  const std::string bytes = GetBytes(dir.File("t.cgt"));
  ASSERT_EQ(bytes.size(), 48u + 11u);
  EXPECT_EQ(bytes.substr(0, 48), HeaderBytes());
  // 4D opens the record and 03 00 counts its entries, the type included. 62 49 is the type 'I' as
  // a byte entry, and each 49 00 00 is an integer 0. That makes 3 + 2 + 6 = 11 bytes.
  EXPECT_EQ(Hex(bytes.substr(48)), "4D 03 00 62 49 49 00 00 49 00 00");
}

TEST(CGTReader, EveryEntryKindRoundTrips) {
  TempFolder dir;
  // The values sit at the edges of their kinds: both ends of the signed 16-bit range, both ends of
  // a byte, an empty text and a text with the highest code unit.
  const std::vector<CGTEntry> entries = {
      CGTEntry(),          CGTEntry(true),          CGTEntry(false),        CGTEntry(-32768),
      CGTEntry(32767),     CGTEntry(-1),            CGTEntry(u""),          CGTEntry(u"name \u00e9\uffff"),
      CGTEntry::Byte(0),   CGTEntry::Byte(255),
  };
  {
    CGTReader w;
    ASSERT_TRUE(w.OpenFile(dir.Name("t.cgt"), u"w"));  // the mode in any case
    for (const auto& e : entries) w.Store(e);
    w.SetRecordType('X');
    ASSERT_TRUE(w.EndRecord());
    w.SetRecordType('Y');
    // Nothing was stored since 'X', so this also shows that the entries of 'X' are not written a
    // second time.
    ASSERT_TRUE(w.EndRecord());  // a record with the type entry only
    ASSERT_TRUE(w.CloseFile());
  }
  CGTReader r;
  ASSERT_TRUE(r.OpenFile(dir.Name("t.cgt"), u"R"));
  EXPECT_EQ(r.ErrorDescription(), u"");
  ASSERT_TRUE(r.GetNextRecord());
  EXPECT_EQ(r.RecordType(), 'X');
  // The count leaves out the type entry, although the file counts it.
  ASSERT_EQ(r.EntryCount(), static_cast<std::int32_t>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.Entry(static_cast<std::int32_t>(i)), entries[i]);
  }
  // An index on either side of the range gives an empty entry.
  EXPECT_EQ(r.Entry(-1).Kind, CGTEntryNull);
  EXPECT_EQ(r.Entry(r.EntryCount()).Kind, CGTEntryNull);
  for (const auto& e : entries) {
    EXPECT_FALSE(r.RetrieveDone());
    // RetrieveNext keeps a position of its own, which the reads by index above have not moved.
    EXPECT_EQ(r.RetrieveNext(), e);
  }
  EXPECT_TRUE(r.RetrieveDone());
  EXPECT_EQ(r.RetrieveNext(), CGTEntry());  // past the end: an empty entry
  ASSERT_TRUE(r.GetNextRecord());
  EXPECT_EQ(r.RecordType(), 'Y');
  EXPECT_EQ(r.EntryCount(), 0);
  EXPECT_FALSE(r.IsEOF());  // the last record was read, but nothing beyond it yet
  EXPECT_FALSE(r.GetNextRecord());
  EXPECT_TRUE(r.IsEOF());
  // The empty error text tells a regular end from a damaged record, as GetNextRecord returns false
  // for both.
  EXPECT_EQ(r.ReadError(), u"");
}

TEST(CGTReader, WriterRefusesWhatDoesNotFitAndWritesNothingOfIt) {
  TempFolder dir;
  CGTReader w;
  EXPECT_FALSE(w.EndRecord());  // not open
  ASSERT_TRUE(w.OpenFile(dir.Name("t.cgt"), u"W"));
  // Integers must fit 16 signed bits and the type must fit one byte. A text may not contain a zero
  // unit, because that is what ends a text in the file. The explicit length 3 keeps the zero in
  // the sample.
  const struct {
    CGTEntry entry;
    std::int32_t type;
  } bad[] = {
      {CGTEntry(32768), 'X'}, {CGTEntry(-32769), 'X'}, {CGTEntry(std::u16string(u"a\0b", 3)), 'X'},
      {CGTEntry(1), 256},     {CGTEntry(1), -1},
  };
  for (const auto& b : bad) {
    w.Store(b.entry);
    w.SetRecordType(b.type);
    EXPECT_FALSE(w.EndRecord());
    // A refused record is dropped as a whole, so its bad entry cannot spoil the next one.
    EXPECT_EQ(w.EntryCount(), 0);
  }
  ASSERT_TRUE(w.CloseFile());
  // Only the header is there: no marker or count was written before a record was refused.
  EXPECT_EQ(GetBytes(dir.File("t.cgt")), HeaderBytes());
}

std::string Utf16(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) out += static_cast<char>(c & 0xFF), out += static_cast<char>(c >> 8);
  return out + std::string(2, '\0');
}

TEST(CGTReader, OpenChecksTheHeaderWithoutRegardToCase) {
  TempFolder dir;
  const struct {
    std::string bytes;
    bool opens;
  } cases[] = {
      {Utf16(u"VORN Parser Tables/v1.0"), true},
      {Utf16(u"vorn PARSER tables/V1.0"), true},
      {Utf16(u"VORN Parser Tables/v1.1"), false},
      {Utf16(u"VORN Parser Tables/v1.0 and more"), false},
      {Utf16(u""), false},
      {"V", false},
      {std::string(5000, 'A'), false},  // no 0x0000 unit at all
      {"", false},
  };
  // The header is compared up to its zero unit, so text added after "v1.0" makes it a different
  // header.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    PutBytes(dir.File("t.cgt"), c.bytes);
    CGTReader r;
    EXPECT_EQ(r.OpenFile(dir.Name("t.cgt"), u"R"), c.opens);
    EXPECT_EQ(r.ErrorDescription(), c.opens ? u"" : u"Invalid file");
    EXPECT_EQ(r.IsOpen(), c.opens);
    CGTReader m;
    // Opening from memory must accept and refuse the same contents as opening a file.
    EXPECT_EQ(m.OpenBytes(Bytes(c.bytes)), c.opens);
  }
}

TEST(CGTReader, OpenFailuresSayWhy) {
  TempFolder dir;
  CGTReader r;
  EXPECT_FALSE(r.OpenFile(dir.Name("missing.cgt"), u"R"));
  EXPECT_EQ(r.ErrorDescription(), u"File not found");
  EXPECT_FALSE(r.IsOpen());
  EXPECT_FALSE(r.GetNextRecord());
  EXPECT_FALSE(r.OpenFile(dir.Name("no folder/t.cgt"), u"W"));
  // The wording may depend on the system, so only the presence of a reason is checked.
  EXPECT_NE(r.ErrorDescription(), u"");
  EXPECT_FALSE(r.EndRecord());
  EXPECT_FALSE(r.OpenFile(Text::FromUtf8(dir.Path().string()), u"R"));  // a folder
  EXPECT_NE(r.ErrorDescription(), u"");
  EXPECT_FALSE(r.OpenFile(u"", u"R"));
}

TEST(CGTReader, DamagedRecordsFailWithAReason) {
  const std::string h = Utf16(CGTReader::kHeader);
  const struct {
    const char* what;
    // What follows a valid header. The lengths are given explicitly because the bodies contain
    // zero bytes, where a plain literal would end.
    std::string body;
  } cases[] = {
      {"bad marker", std::string("\x4E\x01\x00\x62\x50", 5)},
      {"unknown entry type", std::string("\x4D\x02\x00\x62\x50\x58", 6)},
      {"truncated count", std::string("\x4D\x01", 2)},
      {"truncated entry", std::string("\x4D\x02\x00\x62\x50\x49\x01", 7)},
      {"truncated text", std::string("\x4D\x02\x00\x62\x50\x53\x41\x00", 8)},
      {"missing entries", std::string("\x4D\x03\x00\x62\x50\x45", 6)},
      {"zero entries", std::string("\x4D\x00\x00", 3)},
      {"negative entries", std::string("\x4D\xFF\xFF", 3)},
      {"type entry not a byte", std::string("\x4D\x01\x00\x49\x50\x00", 6)},
      {"a stray byte after a record", std::string("\x4D\x01\x00\x62\x50\x00", 6)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CGTReader r;
    const auto bytes = Bytes(h + c.body);
    // Opening looks at the header only, so damage shows up when the records are read.
    ASSERT_TRUE(r.OpenBytes(bytes));
    bool failed = false;
    // Several reads are allowed because the damage may come later: with the stray byte the first
    // record is complete, and only the second read meets 00 in place of a marker.
    for (int i = 0; i < 3 && !failed; ++i) failed = !r.GetNextRecord();
    EXPECT_TRUE(failed);
    EXPECT_NE(r.ReadError(), u"");
    EXPECT_FALSE(r.GetNextRecord());  // stays failed
  }
}

TEST(NumberSetText, EveryCodeFrom1To65535SurvivesAndCodesOutsideAreLeftOut) {
  NumberSet all;
  all.InitializeRange(1, 65535);
  const std::u16string text = ParserBase::NumberSetToString(all);
  // 65535 characters and not 65536, since code 0 has no place in the text.
  ASSERT_EQ(text.size(), 65535u);
  EXPECT_EQ(ParserBase::NumberSetFromString(text), all);
  EXPECT_EQ(ParserBase::NumberSetToString(NumberSet{-1, 0, 65, 65536}), u"A");
  // Order and repeats do not matter, because the result is a set.
  EXPECT_EQ(ParserBase::NumberSetFromString(u"cabca"), (NumberSet{97, 98, 99}));
  EXPECT_EQ(ParserBase::NumberSetFromString(u"").Count(), 0);
}

}  // namespace
