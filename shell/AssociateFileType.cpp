// File association through the freedesktop.org shared MIME database and a
// desktop entry. See note [exec quoting].
//
// note [exec quoting]
// The desktop entry's Exec line is parsed twice by the desktop: first as a
// string value of the key file (where "\\" stands for one backslash), then
// as a command line of its own (where an argument in double quotes keeps its
// blanks, and ", `, $ and \ inside the quotes take a backslash). "%" starts a
// field code, so a literal one is "%%". The program's path is always quoted
// and escaped for both passes; a path with a control character cannot be
// written at all, and nothing is registered then. The document reaches the
// program as "%f": the desktop passes it as one argument, never through a
// shell.

#include "shell/AssociateFileType.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Text.h"
#include "shell/Product.h"

namespace AssociateFileType {

namespace {

struct Module {
  std::u16string dataHome;
  std::vector<std::u16string> dataDirs;
  bool foldersSet = false;
  ToolRunner runner;
};

Module& M() {
  static Module module;
  return module;
}

std::filesystem::path FsPath(std::u16string_view text) { return std::filesystem::path(Text::ToUtf8(text)); }

std::vector<std::u16string> DataDirs() {
  if (M().foldersSet) return M().dataDirs;
  std::vector<std::u16string> dirs;
  const char* env = std::getenv("XDG_DATA_DIRS");
  std::string list = env != nullptr && env[0] != 0 ? env : "/usr/local/share:/usr/share";
  std::stringstream stream(list);
  std::string item;
  while (std::getline(stream, item, ':')) {
    if (!item.empty() && item[0] == '/') dirs.push_back(Text::FromUtf8(item));
  }
  return dirs;
}

// Each line of a file, without its line end; nothing when it cannot be read.
std::vector<std::string> FileLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The type of "*.ext" in one MIME folder: globs2 lines are
// "weight:type:glob[:flags]", globs lines "type:glob".
std::string TypeInMimeFolder(const std::filesystem::path& folder, const std::string& glob) {
  for (const std::string& line : FileLines(folder / "globs2")) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t a = line.find(':');
    const std::size_t b = a == std::string::npos ? a : line.find(':', a + 1);
    if (b == std::string::npos) continue;
    std::string pattern = line.substr(b + 1);
    const std::size_t flags = pattern.find(':');
    if (flags != std::string::npos) pattern.resize(flags);
    if (LowerAscii(pattern) == glob) return line.substr(a + 1, b - a - 1);
  }
  for (const std::string& line : FileLines(folder / "globs")) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t a = line.find(':');
    if (a == std::string::npos) continue;
    if (LowerAscii(line.substr(a + 1)) == glob) return line.substr(0, a);
  }
  return {};
}

std::u16string Escaped(std::u16string_view text) {
  std::u16string out;
  for (char16_t c : text) {
    switch (c) {
      case u'&': out += u"&amp;"; break;
      case u'<': out += u"&lt;"; break;
      case u'>': out += u"&gt;"; break;
      case u'"': out += u"&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Writes the file whole or not at all: a fresh temporary file beside it,
// renamed over it when complete.
bool WriteFileAtomically(const std::filesystem::path& target, const std::string& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  for (int n = 0; n < 100; ++n) {
    std::filesystem::path temp = target;
    temp += ".tmp" + std::to_string(n);
    std::FILE* file = std::fopen(temp.c_str(), "wbx");
    if (file == nullptr) {
      if (errno == EEXIST) continue;
      return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written) {
      std::filesystem::remove(temp, ec);
      return false;
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
      std::filesystem::remove(temp, ec);
      return false;
    }
    return true;
  }
  return false;
}

std::u16string MimeTypeOfProgramID(std::u16string_view extension, std::u16string_view programID) {
  for (const FileType& type : FileTypes()) {
    if (type.ProgramID == programID) return type.MimeType;
  }
  (void)extension;
  // Another identifier: a private type named after it ("My App.Doc" gives
  // application/x-my-app-doc).
  std::u16string name;
  for (char16_t c : Text::Lower(programID)) {
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    name += plain ? c : u'-';
  }
  return u"application/x-" + name;
}

// The types whose package files stand under DataHome().
std::vector<std::u16string> RegisteredTypes() {
  std::vector<std::u16string> types;
  for (const FileType& type : FileTypes()) {
    std::error_code ec;
    if (std::filesystem::exists(FsPath(DataHome() + u"/" + PackageFileName(type.Extension)), ec)) {
      types.push_back(type.MimeType);
    }
  }
  return types;
}

void RunTool(const char16_t* program, const std::u16string& argument) {
  if (M().runner) M().runner(program, {argument});
}

}  // namespace

const std::vector<FileType>& FileTypes() {
  static const std::vector<FileType> types = {
      {u"grm", u"VORN.Grammar", u"application/x-vorn-grammar", u"VORN Grammar File"},
      {u"cgt", u"VORN.CGT", u"application/x-vorn-cgt", u"VORN Compiled Grammar Tables File"},
  };
  return types;
}

std::u16string QuoteExecArgument(std::u16string_view programPath) {
  std::u16string quoted = u"\"";
  for (char16_t c : programPath) {
    if (c < 0x20 || c == 0x7F) return {};
    if (c == u'"' || c == u'`' || c == u'$') {
      quoted += u"\\\\";  // the command line's backslash, doubled for the key file
    } else if (c == u'\\') {
      quoted += u"\\\\\\";  // command line "\\", each doubled for the key file
    } else if (c == u'%') {
      quoted += u'%';
    }
    quoted += c;
  }
  quoted += u'"';
  return quoted;
}

std::u16string DesktopEntryText(std::u16string_view programPath, const std::vector<std::u16string>& mimeTypes) {
  if (programPath.empty() || programPath.front() != u'/') return {};
  const std::u16string exec = QuoteExecArgument(programPath);
  if (exec.empty()) return {};
  std::u16string text = u"[Desktop Entry]\n";
  text += u"Type=Application\n";
  text += u"Name=" + Builder::ProductName() + u"\n";
  text += u"Comment=Write, build and test grammars\n";
  text += u"Exec=" + exec + u" %f\n";
  text += u"Terminal=false\n";
  text += u"Categories=Development;\n";
  text += u"MimeType=";
  for (const std::u16string& type : mimeTypes) text += type + u";";
  text += u"\n";
  return text;
}

std::u16string MimePackageText(const std::vector<FileType>& types) {
  std::u16string text = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  text += u"<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
  for (const FileType& type : types) {
    text += u"  <mime-type type=\"" + Escaped(type.MimeType) + u"\">\n";
    text += u"    <comment>" + Escaped(type.Description) + u"</comment>\n";
    if (type.Extension == u"grm") text += u"    <sub-class-of type=\"text/plain\"/>\n";
    text += u"    <glob pattern=\"*." + Escaped(type.Extension) + u"\"/>\n";
    text += u"  </mime-type>\n";
  }
  text += u"</mime-info>\n";
  return text;
}

std::u16string PackageFileName(std::u16string_view extension) {
  return u"mime/packages/vorn-parser-builder-" + Text::Lower(extension) + u".xml";
}

std::u16string DesktopFileName() { return u"applications/vorn-parser-builder.desktop"; }

void SetDataFolders(std::u16string_view dataHome, std::vector<std::u16string> dataDirs) {
  M().dataHome = dataHome;
  M().dataDirs = std::move(dataDirs);
  M().foldersSet = true;
}

std::u16string DataHome() { return M().foldersSet ? M().dataHome : EnvironmentDataHome(); }

std::u16string EnvironmentDataHome() {
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/') {
    return Text::FromUtf8(dataHome);
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    return Text::FromUtf8(home) + u"/.local/share";
  }
  return {};
}

std::u16string MimeTypeOfExtension(std::u16string_view extension) {
  const std::string glob = "*." + LowerAscii(Text::ToUtf8(extension));
  std::vector<std::u16string> folders;
  if (!DataHome().empty()) folders.push_back(DataHome());
  for (const std::u16string& dir : DataDirs()) folders.push_back(dir);
  for (const std::u16string& folder : folders) {
    const std::string type = TypeInMimeFolder(FsPath(folder + u"/mime"), glob);
    if (!type.empty()) return Text::FromUtf8(type);
  }
  return {};
}

void SetToolRunner(ToolRunner runner) { M().runner = std::move(runner); }

bool RegisterFileType(std::u16string_view extension, std::u16string_view programID,
                      std::u16string_view description, std::u16string_view programPath) {
  if (!extension.empty() && extension.front() == u'.') extension.remove_prefix(1);
  if (extension.empty() || DataHome().empty()) return false;
  for (char16_t c : extension) {
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    if (!plain) return false;
  }
  FileType type{Text::Lower(extension), std::u16string(programID), MimeTypeOfProgramID(extension, programID),
                std::u16string(description)};
  // Another program's type, or ours already: left alone.
  if (!MimeTypeOfExtension(type.Extension).empty()) return false;
  const std::u16string packagePath = DataHome() + u"/" + PackageFileName(type.Extension);
  std::error_code ec;
  if (std::filesystem::exists(FsPath(packagePath), ec)) return false;

  std::vector<std::u16string> claimed = RegisteredTypes();
  claimed.push_back(type.MimeType);
  const std::u16string entry = DesktopEntryText(programPath, claimed);
  if (entry.empty()) return false;
  if (!WriteFileAtomically(FsPath(packagePath), Text::ToUtf8(MimePackageText({type})))) return false;
  if (!WriteFileAtomically(FsPath(DataHome() + u"/" + DesktopFileName()), Text::ToUtf8(entry))) return false;
  RunTool(u"update-mime-database", DataHome() + u"/mime");
  RunTool(u"update-desktop-database", DataHome() + u"/applications");
  return true;
}

void RegisterProgramFileTypes(std::u16string_view programPath) {
  for (const FileType& type : FileTypes()) {
    RegisterFileType(type.Extension, type.ProgramID, type.Description, programPath);
  }
}

void Reset() { M() = Module(); }

}  // namespace AssociateFileType
