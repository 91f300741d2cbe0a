#pragma once
// CGTReader: moves one record of typed entries at a time to and from a
// compiled grammar table file. The file is the UTF-16LE header text and its
// 0x0000 unit, then records: the byte 0x4D, a 16-bit entry count n, and n
// entries, the first of which is a byte entry holding the record's type
// letter. An entry is a type byte and its payload (see CGTEntryKind).
// Everything is little-endian.
//
// A reader is opened either for writing ("W") or for reading (anything else)
// and is used for one save or one load. Reading is strict: a record that does
// not start with 0x4D, an unknown entry type or a file that ends inside a
// record makes GetNextRecord fail with ReadError() saying why; a clean end of
// the file makes it fail with EOF() True and ReadError() empty. Nothing here
// shows anything or throws.

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/NumberSet.h"

enum CGTEntryKind : std::int32_t {
  CGTEntryNull = 0,  // no entry (a position outside the record); never stored
  CGTEntryEmpty = 'E',
  CGTEntryBoolean = 'B',
  CGTEntryInteger = 'I',  // 16-bit signed in the file
  CGTEntryText = 'S',     // UTF-16LE code units up to a 0x0000 unit
  CGTEntryByte = 'b',
};

// One entry: an empty value, a Boolean, an integer, a text or a byte.
struct CGTEntry {
  CGTEntryKind Kind = CGTEntryEmpty;
  std::int32_t Number = 0;  // integer, byte, or 1/0 for a Boolean
  std::u16string Text;

  CGTEntry() = default;
  CGTEntry(std::int32_t value) : Kind(CGTEntryInteger), Number(value) {}
  CGTEntry(bool value) : Kind(CGTEntryBoolean), Number(value ? 1 : 0) {}
  CGTEntry(std::u16string value) : Kind(CGTEntryText), Text(std::move(value)) {}
  CGTEntry(const char16_t* value) : Kind(CGTEntryText), Text(value) {}
  static CGTEntry Byte(std::uint8_t value) {
    CGTEntry e;
    e.Kind = CGTEntryByte;
    e.Number = value;
    return e;
  }
  static CGTEntry Null() {
    CGTEntry e;
    e.Kind = CGTEntryNull;
    return e;
  }

  bool IsEmpty() const { return Kind == CGTEntryEmpty; }
  bool operator==(const CGTEntry&) const = default;
};

class CGTReader {
 public:
  // The header text every table file starts with.
  static constexpr std::u16string_view kHeader = u"VORN Parser Tables/v1.0";

  CGTReader() = default;
  ~CGTReader();
  CGTReader(const CGTReader&) = delete;
  CGTReader& operator=(const CGTReader&) = delete;

  // The reason of the last OpenFile failure; "" after a successful open.
  const std::u16string& ErrorDescription() const { return errorText_; }
  bool RetrieveDone() const { return position_ >= Count(); }
  // The entry at the read position, then the position advances; an empty
  // entry once RetrieveDone.
  CGTEntry RetrieveNext();
  void Store(std::initializer_list<CGTEntry> entries);
  void Store(CGTEntry entry) { entries_.push_back(std::move(entry)); }
  void Clear();
  // Closes the file. For a file being written, False when any write failed.
  bool CloseFile();
  std::int32_t EntryCount() const { return Count(); }
  // True once a read has tried to go beyond the end of the file.
  // (EOF is a macro of the C library, hence the name.)
  bool IsEOF() const { return eof_; }
  // The entry at index; a Null entry out of range.
  CGTEntry Entry(std::int32_t index) const;
  const std::vector<CGTEntry>& Entries() const { return entries_; }

  // Mode "W" (any case) writes, anything else reads. Writing replaces the file
  // and writes the header; reading checks that the header is there (without
  // regard to case).
  bool OpenFile(std::u16string_view fileName, std::u16string_view mode);
  // Reads from bytes in memory instead of a file (same checks as OpenFile).
  bool OpenBytes(std::span<const std::uint8_t> bytes);
  bool IsOpen() const { return open_; }

  // Writes the current record and clears it. False, with nothing written,
  // unless open for writing, or when the record type or an entry does not fit
  // its field.
  bool EndRecord();
  // Reads the next record. False at the end of the file (EOF() True,
  // ReadError() empty) or on a damaged record (ReadError() says why).
  bool GetNextRecord();
  // Why the last GetNextRecord failed on a damaged file; "" otherwise.
  const std::u16string& ReadError() const { return readError_; }
  // False once a write has failed.
  bool WriteOk() const { return !writeFailed_; }

  std::int32_t RecordType() const { return recordType_; }
  void SetRecordType(std::int32_t type) { recordType_ = type; }

 private:
  std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size()); }
  bool ReadByte(std::uint8_t& out);
  bool ReadInt16(std::int32_t& out);
  bool ReadString(std::u16string& out, std::size_t maxUnits);
  bool ReadEntry(CGTEntry& out);
  bool ReadHeader();
  bool Refill();
  static bool WriteEntry(std::vector<std::uint8_t>& out, const CGTEntry& entry);
  static void WriteInt16(std::vector<std::uint8_t>& out, std::int32_t value);
  static void WriteString(std::vector<std::uint8_t>& out, std::u16string_view text);
  bool Flush();

  std::vector<CGTEntry> entries_;
  std::int32_t position_ = 1;
  std::int32_t recordType_ = 0;
  bool writing_ = false;
  bool open_ = false;
  bool eof_ = false;
  bool writeFailed_ = false;
  std::u16string errorText_;
  std::u16string readError_;
  std::FILE* file_ = nullptr;
  // Reading: bytes[pos, end) not yet read; the file refills them. Writing:
  // bytes waiting to go to the file.
  std::vector<std::uint8_t> buffer_;
  std::size_t pos_ = 0;
  std::span<const std::uint8_t> memory_;
  bool fromMemory_ = false;
};

namespace ParserBase {
// The set as a text: one code unit per member, ascending. Members outside 1 to
// 65535 have no code unit in the table file and are left out; the table
// writer refuses such sets before it writes anything.
std::u16string NumberSetToString(const NumberSet& set);
// A new set holding the code unit of each character of text.
NumberSet NumberSetFromString(std::u16string_view text);
}  // namespace ParserBase
