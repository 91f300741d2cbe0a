#pragma once
// TextStream: a source or sink of UTF-16 text on a string held in memory or on
// a file. A new stream is a string source with an empty buffer, readable and
// writable, 8-bit, error code 0.
//
// Files hold one byte per character (8-bit, U+0000..U+00FF) or UTF-16 in either
// byte order. Reading detects a byte-order mark when asked to, and then reads a
// file of two bytes or more without a mark as 8-bit; without detection, or for
// a file shorter than two bytes, the stream keeps the CharType it had.
//
// Failures are reported by ErrorCode(), never thrown and never as success:
// 0 is success, 53 a file to read that does not exist; see TextStreamError for
// the others. A write error is remembered in ErrorCode() too, and CloseFile()
// then returns false. Reading past the end gives "" (or -1 from ReadChar).
//
// Writing never destroys the old file before the new one is complete: the text
// goes to a temporary file in the same folder that replaces the old file when
// the stream is closed (see note [safe replace] in TextStream.cpp).
//
// EOF is a macro of the C library, so the end test is IsEOF().

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

enum TextStreamMode : std::int32_t {
  TextStreamModeRead = 1,
  TextStreamModeWrite = 2,  // the file is replaced
  TextStreamModeAppend = 3,
};

enum TextStreamCharType : std::int32_t {
  TextStreamCharTypeAnsi8 = 1,    // byte b is the character U+00b
  TextStreamCharTypeUtf16LE = 2,  // low byte first
  TextStreamCharTypeUtf16BE = 3,  // high byte first
};

enum TextStreamSourceKind : std::int32_t {
  TextStreamSourceString = 1,
  TextStreamSourceFile = 2,
};

// Codes of ErrorCode() besides 0.
enum TextStreamError : std::int32_t {
  TextStreamErrorBadFileName = 52,      // empty, or holds a NUL character
  TextStreamErrorFileNotFound = 53,     // the file to read does not exist
  TextStreamErrorDeviceIO = 57,         // the device failed while reading or writing
  TextStreamErrorDiskFull = 61,         // no room left, or the file grew too large
  TextStreamErrorTooManyFiles = 67,
  TextStreamErrorPermissionDenied = 70,
  TextStreamErrorAccess = 75,           // any other failure (a folder given as file, ...)
  TextStreamErrorPathNotFound = 76,     // the folder of the file does not exist
};

class TextStream {
 public:
  TextStream();
  ~TextStream();  // closes an open file; a file being written is completed
  TextStream(const TextStream&) = delete;
  TextStream& operator=(const TextStream&) = delete;

  TextStreamCharType CharType() const { return charType_; }
  void SetCharType(TextStreamCharType value) { charType_ = value; }

  // String source: the buffer is empty. File source: no file is open, or no
  // whole character is left (a UTF-16 file's odd last byte is no character).
  // A stream that cannot read (after a failed open, or opened for writing) is
  // at its end too, so a loop reading until the end always stops.
  bool IsEOF() const {
    if (!canRead_) return true;
    if (kind_ == TextStreamSourceString) return readPos_ >= buffer_.size();
    return !isOpen_ || BytesLeft() < UnitSize();
  }

  std::int32_t ErrorCode() const { return errorCode_; }
  std::u16string ErrorText() const;  // "Error 53"
  bool IsFileOpen() const { return isOpen_; }
  TextStreamSourceKind SourceKind() const { return kind_; }
  bool CanRead() const { return canRead_; }
  bool CanWrite() const { return canWrite_; }
  // Size in bytes of a file opened for reading, taken when it was opened.
  std::int64_t FileLength() const { return fileLength_; }

  // Closes an open file; a file being written is completed and put in place.
  // False when writing it failed (ErrorCode() tells why; the old file, if
  // any, is then left as it was). A string source is not changed.
  bool CloseFile();

  // True when the file was opened. The CharType argument is used for writing
  // only; reading with useByteOrderMarks takes the type from a mark.
  bool OpenFile(std::u16string_view fileName, TextStreamMode mode, TextStreamCharType charType,
                bool useByteOrderMarks);

  // Up to n characters, consumed; "" when not readable or at the end.
  std::u16string ReadText(std::int32_t n);
  void WriteText(std::u16string_view text);
  void WriteLine(std::u16string_view text);  // the text and CR LF
  // The next character without consuming it; "" at the end.
  std::u16string NextCharacter();

  // String source: the text not yet read followed by what was written to it.
  // File source: "".
  std::u16string Text() const;
  // Closes a file source and makes the stream a string source holding text.
  void SetText(std::u16string text);

  // The next line without its line break: CR LF is one break, a lone CR or LF
  // is one break, so LF LF ends a line and an empty one. "" at the end.
  std::u16string ReadLine();

  // The next code unit, consumed, or -1 at the end or when not readable: the
  // cheap way to read one character at a time.
  std::int32_t ReadChar() {
    if (kind_ == TextStreamSourceString) {
      if (canRead_ && readPos_ < buffer_.size()) return buffer_[readPos_++];
    } else if (canRead_) {
      const std::int32_t c = BufferedUnit();
      if (c >= 0) {
        inPos_ += static_cast<std::size_t>(UnitSize());
        return c;
      }
    }
    return ReadUnitSlow(true);
  }
  // The next code unit without consuming it, or -1.
  std::int32_t PeekChar() {
    if (kind_ == TextStreamSourceString) {
      if (canRead_ && readPos_ < buffer_.size()) return buffer_[readPos_];
    } else if (canRead_) {
      const std::int32_t c = BufferedUnit();
      if (c >= 0) return c;
    }
    return ReadUnitSlow(false);
  }

 private:
  std::int64_t Position() const { return inFileOffset_ + static_cast<std::int64_t>(inPos_); }
  std::int64_t BytesLeft() const { return fileLength_ - Position(); }
  std::int64_t UnitSize() const { return charType_ == TextStreamCharTypeUtf16LE || charType_ == TextStreamCharTypeUtf16BE ? 2 : 1; }

  // The code unit at the read position when the read buffer holds all of it
  // (never past the file's end), else -1.
  std::int32_t BufferedUnit() const {
    const std::size_t have = inEnd_ - inPos_;
    if (charType_ == TextStreamCharTypeUtf16LE) {
      return have >= 2 ? (std::int32_t{inBytes_[inPos_ + 1]} << 8) | inBytes_[inPos_] : -1;
    }
    if (charType_ == TextStreamCharTypeUtf16BE) {
      return have >= 2 ? (std::int32_t{inBytes_[inPos_]} << 8) | inBytes_[inPos_ + 1] : -1;
    }
    return have >= 1 ? std::int32_t{inBytes_[inPos_]} : -1;
  }
  std::int32_t ReadUnitSlow(bool advance);
  bool FillInput(std::size_t need);
  void CloseHandle();
  bool OpenForReading(const std::string& path, bool useByteOrderMarks);
  bool OpenForWriting(const std::string& path, bool append, TextStreamCharType charType, bool useByteOrderMarks);
  void WriteToFile(std::u16string_view text);
  void SwitchToUtf16();
  bool FlushOutput();
  void FailWrite(int err);
  bool FinishWriting();

  TextStreamSourceKind kind_ = TextStreamSourceString;
  std::u16string buffer_;     // string source; see note [string buffer]
  std::size_t readPos_ = 0;
  bool isOpen_ = false;
  bool canRead_ = true;
  bool canWrite_ = true;
  bool lockedOut_ = false;    // a failed open took reading and writing away
  TextStreamCharType charType_ = TextStreamCharTypeAnsi8;
  std::int32_t errorCode_ = 0;
  std::int64_t fileLength_ = 0;

  // Reading a file.
  std::FILE* inFile_ = nullptr;
  std::vector<unsigned char> inBytes_;
  std::size_t inPos_ = 0;
  std::size_t inEnd_ = 0;
  std::int64_t inFileOffset_ = 0;  // file offset of inBytes_[0]

  // Writing a file.
  std::FILE* outFile_ = nullptr;
  std::string targetPath_;     // the file that the finished text replaces
  std::string tempPath_;       // empty when writing straight to the target
  std::vector<unsigned char> outBytes_;
  bool outFailed_ = false;
};

// A whole text file, read with byte-order mark detection, as an editor holds
// it: every line followed by CR LF, whatever line breaks the file has. False
// when the file cannot be opened or a read fails; text then holds what was read.
bool ReadTextFileLines(std::u16string_view fileName, std::u16string& text);
