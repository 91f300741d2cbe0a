/*
 * Turns records of typed entries into bytes and back, using a file or, for reading only, a block
 * of memory. A save opens for writing, then for each record sets the type, stores entries and
 * calls EndRecord, which encodes them into buffer_; CloseFile sends out the rest and tells whether
 * the writes worked. A load calls GetNextRecord until it fails and takes the entries out with
 * RetrieveNext or Entry. Both directions share entries_, which holds one record at a time. A write
 * error, a damaged record or the end of the data makes later record calls fail until the next
 * open.
 */
#include "engine/CGTReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Limits.h"
#include "engine/Text.h"

namespace {

constexpr std::uint8_t kRecordMarker = 0x4D;
constexpr std::size_t kReadChunk = 1 << 16;

std::u16string SystemText(int err) { return Text::FromUtf8(std::generic_category().message(err)); }

}  // namespace

// Buffered output still goes out here, but the result is lost; a writer that must know of a
// failure calls CloseFile itself.
CGTReader::~CGTReader() { CloseFile(); }

CGTEntry CGTReader::RetrieveNext() {
  if (RetrieveDone()) return CGTEntry();
  return entries_[static_cast<std::size_t>(position_++)];
}

void CGTReader::Store(std::initializer_list<CGTEntry> entries) {
  entries_.insert(entries_.end(), entries.begin(), entries.end());
}

void CGTReader::Clear() {
  entries_.clear();
  position_ = 0;
}

CGTEntry CGTReader::Entry(std::int32_t index) const {
  if (index < 0 || index >= Count()) return CGTEntry::Null();
  return entries_[static_cast<std::size_t>(index)];
}

bool CGTReader::CloseFile() {
  bool ok = !writeFailed_;
  if (file_) {
    // Flush stands first in the && so that it runs even after an earlier write failed. It must
    // come before fclose, which ends the use of file_.
    if (writing_) ok = Flush() && ok;
    if (std::fclose(file_) != 0 && writing_) ok = false;
    file_ = nullptr;
  }
  // Remembered so that WriteOk and a second CloseFile still report the failure. The error texts
  // and eof_ are not reset here either, so a refused header keeps its reason through the CloseFile
  // in OpenFile.
  if (writing_ && !ok) writeFailed_ = true;
  open_ = false;
  fromMemory_ = false;
  memory_ = {};
  buffer_.clear();
  pos_ = 0;
  return ok;
}

bool CGTReader::OpenFile(std::u16string_view fileName, std::u16string_view mode) {
  CloseFile();
  writing_ = Text::EqualNoCase(mode, u"W");
  eof_ = false;
  writeFailed_ = false;
  readError_.clear();
  errorText_.clear();
  const std::filesystem::path path(Text::ToUtf8(fileName));
  // A zero unit would cut the name short in the C string given to fopen.
  if (fileName.empty() || fileName.find(u'\0') != std::u16string_view::npos) {
    errorText_ = u"Bad file name";
    return false;
  }
  std::error_code ec;
  if (writing_) {
    // An existing file is removed first, so fopen creates a new one instead of emptying the old. A
    // failed removal is ignored, as fopen then decides; a directory is left for fopen to refuse.
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_directory(path, ec)) {
      std::filesystem::remove(path, ec);
    }
    errno = 0;
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
      errorText_ = SystemText(errno ? errno : EIO);
      return false;
    }
    open_ = true;
    buffer_.clear();
    // This goes only into buffer_; the header reaches the file with the first Flush.
    WriteString(buffer_, kHeader);
    return true;
  }
  if (!std::filesystem::exists(path, ec) || ec) {
    errorText_ = u"File not found";
    return false;
  }
  // Tested explicitly because on some platforms fopen opens a directory for reading and only the
  // reads fail.
  if (std::filesystem::is_directory(path, ec)) {
    errorText_ = SystemText(EISDIR);
    return false;
  }
  errno = 0;
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) {
    errorText_ = SystemText(errno ? errno : EIO);
    return false;
  }
  open_ = true;
  buffer_.clear();
  pos_ = 0;
  if (!ReadHeader()) {
    CloseFile();
    return false;
  }
  return true;
}

bool CGTReader::OpenBytes(std::span<const std::uint8_t> bytes) {
  // Must come before the fields are set, since it resets the memory source. The bytes are not
  // copied: they have to stay valid for as long as records are read from them.
  CloseFile();
  writing_ = false;
  eof_ = false;
  writeFailed_ = false;
  readError_.clear();
  errorText_.clear();
  fromMemory_ = true;
  memory_ = bytes;
  pos_ = 0;
  open_ = true;
  if (!ReadHeader()) {
    CloseFile();
    return false;
  }
  return true;
}

bool CGTReader::ReadHeader() {
  std::u16string header;
  // A longer text cannot be the header; stop early so a file without any
  // 0x0000 unit is not read whole just to be refused.
  if (!ReadString(header, kHeader.size() + 1) || !Text::EqualNoCase(header, kHeader)) {
    errorText_ = u"Invalid file";
    return false;
  }
  return true;
}

// Replaces the whole buffer, so it may run only once pos_ has reached the end, which ReadByte
// tests first.
bool CGTReader::Refill() {
  if (fromMemory_ || !file_) return false;
  buffer_.resize(kReadChunk);
  const std::size_t got = std::fread(buffer_.data(), 1, kReadChunk, file_);
  buffer_.resize(got);
  pos_ = 0;
  return got > 0;
}

bool CGTReader::ReadByte(std::uint8_t& out) {
  if (fromMemory_) {
    if (pos_ < memory_.size()) {
      out = memory_[pos_++];
      return true;
    }
  } else if (pos_ < buffer_.size() || Refill()) {
    out = buffer_[pos_++];
    return true;
  }
  eof_ = true;
  return false;
}

bool CGTReader::ReadInt16(std::int32_t& out) {
  std::uint8_t lo = 0, hi = 0;
  if (!ReadByte(lo) || !ReadByte(hi)) return false;
  // Low byte first, then narrowed to signed 16 bits: the bytes FF FF make 65535, which becomes -1.
  out = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
  return true;
}

bool CGTReader::ReadString(std::u16string& out, std::size_t maxUnits) {
  out.clear();
  while (true) {
    std::uint8_t lo = 0, hi = 0;
    if (!ReadByte(lo) || !ReadByte(hi)) return false;
    const auto unit = static_cast<char16_t>(lo | (hi << 8));
    if (unit == 0) return true;
    // For the 23-unit header the limit is 24, so the 25th nonzero unit ends the read.
    if (out.size() >= maxUnits) return false;
    out += unit;
  }
}

bool CGTReader::ReadEntry(CGTEntry& out) {
  std::uint8_t type = 0;
  if (!ReadByte(type)) return false;
  out = CGTEntry();
  switch (type) {
    case CGTEntryEmpty:
      return true;
    case CGTEntryBoolean: {
      std::uint8_t b = 0;
      if (!ReadByte(b)) return false;
      out = CGTEntry(b == 1);
      return true;
    }
    case CGTEntryInteger: {
      std::int32_t v = 0;
      if (!ReadInt16(v)) return false;
      out = CGTEntry(v);
      return true;
    }
    case CGTEntryText: {
      std::u16string text;
      if (!ReadString(text, SIZE_MAX)) return false;
      out = CGTEntry(std::move(text));
      return true;
    }
    case CGTEntryByte: {
      std::uint8_t b = 0;
      if (!ReadByte(b)) return false;
      out = CGTEntry::Byte(b);
      return true;
    }
    default:
      // This reason wins over the general text in GetNextRecord, whose fail keeps one already
      // present.
      readError_ = u"Unknown entry type " + Text::FromInt(type);
      return false;
  }
}

bool CGTReader::GetNextRecord() {
  if (writing_ || !open_ || eof_ || !readError_.empty()) return false;
  entries_.clear();
  position_ = 0;
  std::uint8_t marker = 0;
  if (!ReadByte(marker)) return false;  // the clean end of the file
  const auto fail = [this](std::u16string why) {
    entries_.clear();
    if (readError_.empty()) readError_ = std::move(why);
    return false;
  };
  if (marker != kRecordMarker) return fail(u"Bad record marker " + Text::FromInt(marker));
  std::int32_t n = 0;
  if (!ReadInt16(n)) return fail(u"The file ends inside a record");
  // The count includes the type entry, so 1 is the least; 0x8000 and above read as negative and
  // are refused too.
  if (n < 1) return fail(u"Bad record length " + Text::FromInt(n));
  CGTEntry type;
  if (!ReadEntry(type)) return fail(u"The file ends inside a record");
  if (type.Kind != CGTEntryByte) return fail(u"The record type is not a byte entry");
  recordType_ = type.Number;
  entries_.reserve(static_cast<std::size_t>(n - 1));
  for (std::int32_t i = 1; i < n; ++i) {
    CGTEntry entry;
    if (!ReadEntry(entry)) return fail(u"The file ends inside a record");
    entries_.push_back(std::move(entry));
  }
  position_ = 0;
  return true;
}

// Cuts to 16 bits without a check; WriteEntry and EndRecord test the range before they call.
void CGTReader::WriteInt16(std::vector<std::uint8_t>& out, std::int32_t value) {
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  out.push_back(static_cast<std::uint8_t>(u & 0xFF));
  out.push_back(static_cast<std::uint8_t>(u >> 8));
}

void CGTReader::WriteString(std::vector<std::uint8_t>& out, std::u16string_view text) {
  for (char16_t c : text) {
    out.push_back(static_cast<std::uint8_t>(c & 0xFF));
    out.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  out.push_back(0);
  out.push_back(0);
}

bool CGTReader::WriteEntry(std::vector<std::uint8_t>& out, const CGTEntry& entry) {
  switch (entry.Kind) {
    case CGTEntryEmpty:
      out.push_back(CGTEntryEmpty);
      return true;
    case CGTEntryInteger:
      if (!FitsInt16(entry.Number)) return false;
      out.push_back(CGTEntryInteger);
      WriteInt16(out, entry.Number);
      return true;
    case CGTEntryText:
      // A 0x0000 unit would end the text early and shift every later entry.
      if (entry.Text.find(u'\0') != std::u16string::npos) return false;
      out.push_back(CGTEntryText);
      WriteString(out, entry.Text);
      return true;
    case CGTEntryBoolean:
      out.push_back(CGTEntryBoolean);
      out.push_back(entry.Number ? 1 : 0);
      return true;
    case CGTEntryByte:
      if (entry.Number < 0 || entry.Number > 255) return false;
      out.push_back(CGTEntryByte);
      out.push_back(static_cast<std::uint8_t>(entry.Number));
      return true;
    default:
      return false;
  }
}

bool CGTReader::EndRecord() {
  if (!open_ || !writing_) return false;
  // Encoded apart from buffer_, so that an entry refused halfway leaves no partial record in the
  // output.
  std::vector<std::uint8_t> record;
  // The + 1 counts the type entry, which is not in entries_.
  bool ok = recordType_ >= 0 && recordType_ <= 255 && Count() + 1 <= kMaxInt16;
  if (ok) {
    record.push_back(kRecordMarker);
    WriteInt16(record, Count() + 1);
    WriteEntry(record, CGTEntry::Byte(static_cast<std::uint8_t>(recordType_)));
    for (const auto& entry : entries_) {
      if (!WriteEntry(record, entry)) {
        ok = false;
        break;
      }
    }
  }
  // The entries go whether or not the record was good; recordType_ stays as it is.
  Clear();
  if (!ok) return false;
  buffer_.insert(buffer_.end(), record.begin(), record.end());
  if (buffer_.size() >= kReadChunk) return Flush();
  return !writeFailed_;
}

bool CGTReader::Flush() {
  if (!file_ || !writing_) return false;
  if (!buffer_.empty()) {
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) writeFailed_ = true;
    // Emptied even after a short write, so nothing is sent twice; writeFailed_ keeps the failure.
    buffer_.clear();
  }
  if (std::fflush(file_) != 0) writeFailed_ = true;
  return !writeFailed_;
}

namespace ParserBase {

std::u16string NumberSetToString(const NumberSet& set) {
  std::u16string out;
  out.reserve(static_cast<std::size_t>(set.Count()));
  for (std::int32_t m : set.Items()) {
    // A set of 0, 65 and 70000 gives the text "A".
    if (m >= 1 && m <= 0xFFFF) out += static_cast<char16_t>(m);
  }
  return out;
}

NumberSet NumberSetFromString(std::u16string_view text) {
  // Sets written by the table writer are ascending; take that fast path and
  // fall back to inserting one by one for any other text.
  bool ascending = true;
  // The test is strict, so a repeated character also takes the slow path: "abc" goes to
  // FromSorted, "aab" and "ba" do not. Empty and one-character texts count as ascending.
  for (std::size_t i = 1; i < text.size() && ascending; ++i) ascending = text[i - 1] < text[i];
  if (ascending) {
    std::vector<std::int32_t> members(text.begin(), text.end());
    return NumberSet::FromSorted(std::move(members));
  }
  NumberSet set;
  for (char16_t c : text) set.Add(c);
  return set;
}

}  // namespace ParserBase
