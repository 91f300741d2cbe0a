#include "engine/TextStream.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Text.h"

// note [string buffer]
// A string source keeps the text it has handed out in front of readPos_ instead
// of erasing it at every read: reading one character at a time from a large
// text must not move the rest of the text each time. Writing compacts the
// buffer once the read part is all of it or at least half of a large one, so a
// stream used as a queue stays bounded.
//
// note [safe replace]
// A file opened for writing or appending is written to a temporary file in the
// same folder (".name.XXXXXXXX.tmp"), which replaces the target by one rename
// when the stream is closed; an append copies the old contents in first. So a
// full disk, a missing permission or a crash half-way leaves the old file as it
// was, and the failure is reported by ErrorCode() and CloseFile(). The new file
// takes the old one's permission bits. A link is written through to the file it
// names. A target that is no ordinary file (a device, a pipe) cannot be
// replaced: it is written directly when the stream is closed.
//
// note [8-bit overflow]
// A file written 8-bit can hold only U+0000..U+00FF. When a text to be written
// holds a character above that, the file written so far is converted to
// UTF-16LE behind a byte-order mark and writing goes on in UTF-16LE, so no
// character is lost and reading with mark detection gets the text back. This
// is why the bytes of a direct target are held until the stream is closed.
// For the same reason an 8-bit append to a file that starts with a UTF-16
// byte-order mark goes on in that file's encoding.

namespace {

constexpr std::size_t kInputChunk = 64 * 1024;
constexpr std::size_t kOutputChunk = 64 * 1024;
constexpr char16_t kCR = 13;
constexpr char16_t kLF = 10;

bool IsUtf16(TextStreamCharType type) {
  return type == TextStreamCharTypeUtf16LE || type == TextStreamCharTypeUtf16BE;
}

// The UTF-16 type that a byte-order mark b0 b1 names; Ansi8 when they are none.
TextStreamCharType MarkedType(unsigned char b0, unsigned char b1) {
  if (b0 == 0xFF && b1 == 0xFE) return TextStreamCharTypeUtf16LE;
  if (b0 == 0xFE && b1 == 0xFF) return TextStreamCharTypeUtf16BE;
  return TextStreamCharTypeAnsi8;
}

std::int32_t CodeOf(const std::error_code& ec, bool reading) {
  if (ec == std::errc::no_such_file_or_directory)
    return reading ? TextStreamErrorFileNotFound : TextStreamErrorPathNotFound;
  if (ec == std::errc::not_a_directory) return TextStreamErrorPathNotFound;
  if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
      ec == std::errc::read_only_file_system)
    return TextStreamErrorPermissionDenied;
  if (ec == std::errc::no_space_on_device || ec == std::errc::file_too_large) return TextStreamErrorDiskFull;
  if (ec == std::errc::io_error) return TextStreamErrorDeviceIO;
  if (ec == std::errc::too_many_files_open || ec == std::errc::too_many_files_open_in_system)
    return TextStreamErrorTooManyFiles;
  return TextStreamErrorAccess;
}

std::int32_t CodeOfErrno(int err, bool reading) {
  if (err == 0) err = EIO;  // a failure that did not say why
  return CodeOf(std::error_code(err, std::generic_category()), reading);
}

// A name for the temporary file beside target that no other stream picks.
std::filesystem::path TempName(const std::filesystem::path& target, std::uint32_t attempt) {
  // A clash is retried with the next attempt, so the tag need only differ often.
  std::uint64_t seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  seed ^= (attempt + 1) * 0x9E3779B97F4A7C15ull;
  seed ^= seed >> 29;
  seed *= 0xBF58476D1CE4E5B9ull;
  seed ^= seed >> 32;
  static const char kHex[] = "0123456789abcdef";
  std::string tag(8, '0');
  for (auto& ch : tag) {
    ch = kHex[seed & 15];
    seed >>= 4;
  }
  std::string base = target.filename().string();
  if (base.size() > 40) base.resize(40);  // keep the temporary name within the length limit
  return target.parent_path() / ("." + base + "." + tag + ".tmp");
}

}  // namespace

TextStream::TextStream() = default;

TextStream::~TextStream() { CloseHandle(); }

std::u16string TextStream::ErrorText() const { return u"Error " + Text::FromInt(errorCode_); }

bool TextStream::CloseFile() {
  if (kind_ != TextStreamSourceFile) return true;
  if (outFile_ == nullptr) {
    CloseHandle();
    return true;
  }
  const bool ok = FinishWriting();
  CloseHandle();
  return ok;
}

void TextStream::CloseHandle() {
  if (inFile_ != nullptr) {
    std::fclose(inFile_);
    inFile_ = nullptr;
  }
  inBytes_ = {};
  inPos_ = inEnd_ = 0;
  inFileOffset_ = 0;
  if (outFile_ != nullptr) FinishWriting();
  isOpen_ = false;
}

bool TextStream::OpenFile(std::u16string_view fileName, TextStreamMode mode, TextStreamCharType charType,
                          bool useByteOrderMarks) {
  CloseHandle();
  canRead_ = canWrite_ = false;
  errorCode_ = 0;
  bool opened = false;
  if (fileName.empty() || fileName.find(u'\0') != std::u16string_view::npos) {
    errorCode_ = TextStreamErrorBadFileName;
  } else {
    const std::string path = Text::ToUtf8(fileName);
    switch (mode) {
      case TextStreamModeRead:
        opened = OpenForReading(path, useByteOrderMarks);
        break;
      case TextStreamModeWrite:
      case TextStreamModeAppend:
        opened = OpenForWriting(path, mode == TextStreamModeAppend, charType, useByteOrderMarks);
        break;
      default:
        errorCode_ = TextStreamErrorAccess;
        break;
    }
  }
  if (!opened) {
    if (errorCode_ == 0) errorCode_ = TextStreamErrorAccess;
    lockedOut_ = true;
    return false;
  }
  kind_ = TextStreamSourceFile;
  isOpen_ = true;
  lockedOut_ = false;
  return true;
}

bool TextStream::OpenForReading(const std::string& path, bool useByteOrderMarks) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found) {
    errorCode_ = TextStreamErrorFileNotFound;
    return false;
  }
  if (ec) {
    errorCode_ = CodeOf(ec, true);
    return false;
  }
  // Only ordinary files have a length to read up to; a folder or a device is
  // refused rather than read without end.
  if (!fs::is_regular_file(st)) {
    errorCode_ = TextStreamErrorAccess;
    return false;
  }
  const auto size = fs::file_size(path, ec);
  if (ec) {
    errorCode_ = CodeOf(ec, true);
    return false;
  }
  errno = 0;
  inFile_ = std::fopen(path.c_str(), "rb");
  if (inFile_ == nullptr) {
    errorCode_ = CodeOfErrno(errno, true);
    return false;
  }
  std::setvbuf(inFile_, nullptr, _IONBF, 0);  // reads go through inBytes_ only
  inBytes_.resize(kInputChunk);
  inPos_ = inEnd_ = 0;
  inFileOffset_ = 0;
  fileLength_ = static_cast<std::int64_t>(size);
  canRead_ = true;
  if (useByteOrderMarks && fileLength_ >= 2 && FillInput(2)) {
    charType_ = MarkedType(inBytes_[0], inBytes_[1]);
    if (IsUtf16(charType_)) inPos_ = 2;
  }
  if (errorCode_ != 0) {  // the first read failed
    std::fclose(inFile_);
    inFile_ = nullptr;
    inBytes_ = {};
    canRead_ = false;
    return false;
  }
  return true;
}

bool TextStream::FillInput(std::size_t need) {
  std::size_t have = inEnd_ - inPos_;
  if (have >= need) return true;
  if (inFile_ == nullptr) return false;
  if (inPos_ > 0) {
    std::memmove(inBytes_.data(), inBytes_.data() + inPos_, have);
    inFileOffset_ += static_cast<std::int64_t>(inPos_);
    inPos_ = 0;
    inEnd_ = have;
  }
  const std::int64_t unread = fileLength_ - (inFileOffset_ + static_cast<std::int64_t>(inEnd_));
  std::size_t wanted = std::min<std::size_t>(inBytes_.size() - inEnd_, static_cast<std::size_t>(std::max<std::int64_t>(unread, 0)));
  while (wanted > 0) {
    const std::size_t got = std::fread(inBytes_.data() + inEnd_, 1, wanted, inFile_);
    if (got == 0) break;
    inEnd_ += got;
    wanted -= got;
  }
  if (inEnd_ - inPos_ >= need) return true;
  // The file ended before the length it had when it was opened, or the device
  // failed: the end is where reading stopped.
  if (std::ferror(inFile_)) errorCode_ = TextStreamErrorDeviceIO;
  fileLength_ = inFileOffset_ + static_cast<std::int64_t>(inEnd_);
  return false;
}

std::int32_t TextStream::ReadUnitSlow(bool advance) {
  if (!canRead_ || kind_ != TextStreamSourceFile || !isOpen_) return -1;
  const auto size = static_cast<std::size_t>(UnitSize());
  if (BytesLeft() < static_cast<std::int64_t>(size) || !FillInput(size)) {
    // A read that finds nothing left closes the file: the stream ends itself.
    CloseHandle();
    return -1;
  }
  const std::int32_t code = BufferedUnit();
  if (advance) inPos_ += size;
  return code;
}

std::u16string TextStream::ReadText(std::int32_t n) {
  std::u16string out;
  if (n <= 0 || !canRead_) return out;
  if (kind_ == TextStreamSourceString) {
    const std::size_t take = std::min(static_cast<std::size_t>(n), buffer_.size() - readPos_);
    out.assign(buffer_, readPos_, take);
    readPos_ += take;
    return out;
  }
  if (!isOpen_) return out;
  const std::int64_t units = BytesLeft() / UnitSize();
  if (units <= 0) {
    ReadUnitSlow(true);  // finds nothing and closes the file
    return out;
  }
  const auto take = static_cast<std::size_t>(std::min<std::int64_t>(n, units));
  out.reserve(take);
  for (std::size_t i = 0; i < take; ++i) {
    const std::int32_t c = ReadChar();
    if (c < 0) break;
    out.push_back(static_cast<char16_t>(c));
  }
  return out;
}

std::u16string TextStream::NextCharacter() {
  const std::int32_t c = PeekChar();
  if (c < 0) return {};
  return std::u16string(1, static_cast<char16_t>(c));
}

std::u16string TextStream::ReadLine() {
  std::u16string line;
  if (!canRead_) return line;
  while (!IsEOF()) {
    const std::int32_t c = ReadChar();
    if (c < 0) break;
    if (c == kCR) {
      if (PeekChar() == kLF) ReadChar();
      break;
    }
    if (c == kLF) break;
    line.push_back(static_cast<char16_t>(c));
  }
  return line;
}

std::u16string TextStream::Text() const {
  if (kind_ != TextStreamSourceString) return {};
  return buffer_.substr(readPos_);
}

void TextStream::SetText(std::u16string text) {
  CloseHandle();
  kind_ = TextStreamSourceString;
  buffer_ = std::move(text);
  readPos_ = 0;
  // A failed open took reading and writing away until the stream is opened
  // again or given a text; otherwise the flags stay as they were.
  if (lockedOut_) {
    canRead_ = canWrite_ = true;
    lockedOut_ = false;
  }
}

void TextStream::WriteText(std::u16string_view text) {
  if (!canWrite_) return;
  if (kind_ == TextStreamSourceString) {
    // See note [string buffer].
    if (readPos_ > 0 && (readPos_ >= buffer_.size() || (readPos_ >= 4096 && readPos_ * 2 >= buffer_.size()))) {
      buffer_.erase(0, readPos_);
      readPos_ = 0;
    }
    buffer_.append(text);
    return;
  }
  if (isOpen_) WriteToFile(text);
}

void TextStream::WriteLine(std::u16string_view text) {
  WriteText(text);
  WriteText(u"\r\n");
}

// ---- writing files (see note [safe replace]) ----

bool TextStream::OpenForWriting(const std::string& path, bool append, TextStreamCharType charType,
                                bool useByteOrderMarks) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target(path);
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    fs::path real = fs::canonical(target, ec);
    if (!ec) target = real;
  }
  const fs::file_status st = fs::status(target, ec);
  const bool exists = fs::exists(st);
  if (exists && fs::is_directory(st)) {
    errorCode_ = TextStreamErrorAccess;
    return false;
  }
  outBytes_.clear();
  outFailed_ = false;
  TextStreamCharType effectiveType = charType;
  targetPath_ = target.string();
  tempPath_.clear();

  if (exists && !fs::is_regular_file(st)) {
    errno = 0;
    outFile_ = std::fopen(targetPath_.c_str(), append ? "ab" : "wb");
    if (outFile_ == nullptr) {
      errorCode_ = CodeOfErrno(errno, false);
      return false;
    }
  } else {
    int err = EEXIST;
    fs::path temp;
    for (std::uint32_t attempt = 0; attempt < 100 && err == EEXIST; ++attempt) {
      temp = TempName(target, attempt);
      errno = 0;
      outFile_ = std::fopen(temp.c_str(), "w+bx");
      err = outFile_ != nullptr ? 0 : (errno != 0 ? errno : EIO);
    }
    if (outFile_ == nullptr) {
      errorCode_ = CodeOfErrno(err, false);
      return false;
    }
    tempPath_ = temp.string();
    if (exists) {
      fs::permissions(temp, st.permissions(), ec);  // a failure keeps the default permissions
      if (append) {
        std::FILE* old = std::fopen(targetPath_.c_str(), "rb");
        bool copied = old != nullptr;
        int copyErr = copied ? 0 : errno;
        std::vector<unsigned char> chunk(kOutputChunk);
        bool first = true;
        while (copied) {
          const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), old);
          // 8-bit text appended to a UTF-16 file goes on in its encoding;
          // single bytes among its units would spoil the whole file.
          if (first && got >= 2 && !IsUtf16(charType)) {
            const TextStreamCharType marked = MarkedType(chunk[0], chunk[1]);
            if (IsUtf16(marked)) effectiveType = marked;
          }
          first = false;
          if (got > 0 && std::fwrite(chunk.data(), 1, got, outFile_) != got) {
            copied = false;
            copyErr = errno;
          }
          if (got < chunk.size()) {
            if (std::ferror(old)) {
              copied = false;
              copyErr = EIO;
            }
            break;
          }
        }
        if (old != nullptr) std::fclose(old);
        if (!copied) {
          std::fclose(outFile_);
          outFile_ = nullptr;
          fs::remove(temp, ec);
          tempPath_.clear();
          errorCode_ = CodeOfErrno(copyErr, false);
          return false;
        }
      }
    }
  }
  std::setvbuf(outFile_, nullptr, _IONBF, 0);  // writes go through outBytes_ only
  charType_ = effectiveType;
  canWrite_ = true;
  if (!append && useByteOrderMarks) {
    if (charType == TextStreamCharTypeUtf16LE) outBytes_ = {0xFF, 0xFE};
    if (charType == TextStreamCharTypeUtf16BE) outBytes_ = {0xFE, 0xFF};
  }
  return true;
}

void TextStream::WriteToFile(std::u16string_view text) {
  if (outFile_ == nullptr || outFailed_) return;
  if (!IsUtf16(charType_) &&
      std::any_of(text.begin(), text.end(), [](char16_t c) { return c > 0xFF; })) {
    SwitchToUtf16();  // see note [8-bit overflow]
    if (outFailed_) return;
  }
  const std::size_t start = outBytes_.size();
  if (!IsUtf16(charType_)) {
    outBytes_.resize(start + text.size());
    unsigned char* out = outBytes_.data() + start;
    for (char16_t c : text) *out++ = static_cast<unsigned char>(c);
  } else {
    outBytes_.resize(start + 2 * text.size());
    unsigned char* out = outBytes_.data() + start;
    const bool little = charType_ == TextStreamCharTypeUtf16LE;
    for (char16_t c : text) {
      const auto low = static_cast<unsigned char>(c & 0xFF), high = static_cast<unsigned char>(c >> 8);
      *out++ = little ? low : high;
      *out++ = little ? high : low;
    }
  }
  if (!tempPath_.empty() && outBytes_.size() >= kOutputChunk) FlushOutput();
}

void TextStream::SwitchToUtf16() {
  std::vector<unsigned char> old;
  if (!tempPath_.empty()) {
    // Read back what went to the temporary file already; it is all 8-bit.
    if (!FlushOutput()) return;
    errno = 0;
    if (std::fflush(outFile_) != 0 || std::fseek(outFile_, 0, SEEK_END) != 0) return FailWrite(errno);
    const long size = std::ftell(outFile_);
    if (size < 0 || std::fseek(outFile_, 0, SEEK_SET) != 0) return FailWrite(errno);
    old.resize(static_cast<std::size_t>(size));
    if (std::fread(old.data(), 1, old.size(), outFile_) != old.size()) return FailWrite(errno);
    if (std::fseek(outFile_, 0, SEEK_SET) != 0) return FailWrite(errno);
  } else {
    old.swap(outBytes_);
  }
  outBytes_.clear();
  outBytes_.reserve(2 + 2 * old.size());
  outBytes_.push_back(0xFF);
  outBytes_.push_back(0xFE);
  for (unsigned char b : old) {
    outBytes_.push_back(b);
    outBytes_.push_back(0);
  }
  charType_ = TextStreamCharTypeUtf16LE;
}

bool TextStream::FlushOutput() {
  if (outFailed_) return false;
  if (outBytes_.empty()) return true;
  errno = 0;
  const std::size_t written = std::fwrite(outBytes_.data(), 1, outBytes_.size(), outFile_);
  if (written != outBytes_.size()) {
    FailWrite(errno);
    return false;
  }
  outBytes_.clear();
  return true;
}

void TextStream::FailWrite(int err) {
  if (!outFailed_) errorCode_ = CodeOfErrno(err, false);
  outFailed_ = true;
  outBytes_ = {};
}

bool TextStream::FinishWriting() {
  namespace fs = std::filesystem;
  bool ok = FlushOutput();
  errno = 0;
  if (ok && std::fflush(outFile_) != 0) {
    FailWrite(errno);
    ok = false;
  }
  errno = 0;
  if (std::fclose(outFile_) != 0 && ok) {
    FailWrite(errno);
    ok = false;
  }
  outFile_ = nullptr;
  if (!tempPath_.empty()) {
    std::error_code ec;
    if (ok) {
      fs::rename(tempPath_, targetPath_, ec);
      if (ec) {
        if (!outFailed_) errorCode_ = CodeOf(ec, false);
        outFailed_ = true;
        ok = false;
      }
    }
    if (!ok) fs::remove(tempPath_, ec);
    tempPath_.clear();
  }
  outBytes_ = {};
  outFailed_ = false;
  return ok;
}

bool ReadTextFileLines(std::u16string_view fileName, std::u16string& text) {
  TextStream stream;
  if (!stream.OpenFile(fileName, TextStreamModeRead, TextStreamCharTypeAnsi8, true)) return false;
  while (!stream.IsEOF()) text += stream.ReadLine() + u"\r\n";
  const bool read = stream.ErrorCode() == 0;
  stream.CloseFile();
  return read;
}
