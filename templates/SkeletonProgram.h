#pragma once
// SkeletonProgram: what the skeleton program dialog does, without the window:
// listing the templates of a folder with their headers, reflowing the notes
// for the notes box, and creating a program through the save dialog and the
// generator. Messages, dialogs and the status line go through BuilderUI.
//
// Templates are the "*.pgt" files of a folder (the extension compared without
// regard to case), in name order. Headers keep the values as the templates
// give them; what becomes part of a file name or a dialog filter is made safe
// where it is used.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Person.h"

class VORNParser;

struct TemplateHeader {
  std::u16string TemplateFileName;  // full path
  std::u16string Name;
  std::u16string Language;
  std::u16string EngineName;
  std::u16string Author;
  std::u16string FileExtension;
  std::u16string Notes;
  bool operator==(const TemplateHeader&) const = default;
};

namespace SkeletonProgram {

// The program's own templates: the "Templates" folder of the program folder.
std::u16string TemplatesFolder();

// The ordinary, not hidden template files of folder, full paths in name order.
std::vector<std::u16string> TemplateFiles(std::u16string_view folder);

// The headers of the valid templates of folder, in name order. Busy while it
// runs, "Scanning template i of n" on the status line for each file, and a
// warning box for each invalid template, which is left out.
std::vector<TemplateHeader> LoadTemplateHeaders(std::u16string_view folder);

// The message of the warning box about an invalid template.
std::u16string InvalidTemplateMessage(std::u16string_view fileName, std::u16string_view reason);

// Notes reflowed into paragraphs: the lines of a paragraph joined by blanks,
// paragraphs separated by an empty line (CR LF CR LF).
std::u16string ReformatText(std::u16string_view text);

// The extension without what no file name or filter may hold (separators,
// "|", wildcards, quotes, blanks, ";") and without leading dots.
std::u16string SafeExtension(std::u16string_view extension);

// The save dialog for the program of header: the default name is the grammar's
// safe name with the extension in saveFolder.
BuilderUI::FileDialogRequest ProgramFileRequest(const TemplateHeader& header, std::u16string_view grammarName,
                                                std::u16string_view saveFolder, void* owner);

// Create may run: the dialog is enabled, a template is listed and the
// grammar has a rule.
bool CanCreate(bool enabled, std::int32_t templateCount, const VORNParser& tables);

// Asks for the output file and writes the program of header from the tables
// of ParserBase::GrammarTables(); busy while it runs. True when written; the
// folder of the file is then kept as the next dialog's folder.
bool CreateProgram(const TemplateHeader& header, void* owner);

}  // namespace SkeletonProgram
