#pragma once
// AssociateFileType: makes grammar (.grm) and compiled table (.cgt) files open
// in this program from the desktop, the freedesktop.org way, for the current
// user: a desktop entry "vorn-parser-builder.desktop" under
// $XDG_DATA_HOME/applications and a shared-MIME-info package
// "vorn-parser-builder.xml" under $XDG_DATA_HOME/mime/packages
// ($XDG_DATA_HOME defaults to ~/.local/share).
//
// The registration writes only while no other program owns the extension
// (a glob of the MIME databases of $XDG_DATA_HOME and $XDG_DATA_DIRS naming
// another type), and never builds a command line out of a file name: the
// desktop entry's Exec line holds the program's path quoted by the
// desktop-entry rules and "%f". After writing, update-mime-database and
// update-desktop-database are run through the tool runner (without a shell)
// when the program sets one.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace AssociateFileType {

// The two types the program registers.
struct FileType {
  std::u16string Extension;    // "grm"
  std::u16string ProgramID;    // "VORN.Grammar"
  std::u16string MimeType;     // "application/x-vorn-grammar"
  std::u16string Description;  // "VORN Grammar File"
};
const std::vector<FileType>& FileTypes();

// The desktop entry for the program at programPath, claiming the MIME types
// given; "" when the path cannot stand in an Exec line (a control
// character, or not absolute).
std::u16string DesktopEntryText(std::u16string_view programPath, const std::vector<std::u16string>& mimeTypes);
// A MIME package declaring the given types.
std::u16string MimePackageText(const std::vector<FileType>& types);
// The package file of one type under DataHome() ("mime/packages/
// vorn-parser-builder-grm.xml"), and the desktop entry
// ("applications/vorn-parser-builder.desktop").
std::u16string PackageFileName(std::u16string_view extension);
std::u16string DesktopFileName();
// programPath quoted for an Exec line (desktop-entry rules).
std::u16string QuoteExecArgument(std::u16string_view programPath);

// Where the files go and where the MIME databases are read: the folders of
// the environment, or these when set (tests).
void SetDataFolders(std::u16string_view dataHome, std::vector<std::u16string> dataDirs);
std::u16string DataHome();
// The user's data folder of the environment: $XDG_DATA_HOME when it is an
// absolute path, else ~/.local/share; "" when neither is known.
std::u16string EnvironmentDataHome();

// The MIME type the databases (globs2, then globs, of DataHome() and each
// data folder) give "*." + extension, compared without regard to case; ""
// when none.
std::u16string MimeTypeOfExtension(std::u16string_view extension);

// Runs a program with arguments, never through a shell; the Qt side runs it
// only when it is installed.
using ToolRunner = std::function<void(const std::u16string& program, const std::vector<std::u16string>& arguments)>;
void SetToolRunner(ToolRunner runner);

// Registers one type (extension with or without "."): writes the MIME
// package and the desktop entry unless another type owns the extension or
// this one is registered already. True when it wrote.
bool RegisterFileType(std::u16string_view extension, std::u16string_view programID,
                      std::u16string_view description, std::u16string_view programPath);

// Both types of FileTypes(), as start-up registers them.
void RegisterProgramFileTypes(std::u16string_view programPath);

void Reset();

}  // namespace AssociateFileType
