/*
 * Turns a folder of template files into header records and one such record into a generated
 * program. LoadTemplateHeaders scans the files and drops those that report an error; a record it
 * returns goes to CreateProgram, whose TemplateFileName tells the generator which template to
 * read. In between, ProgramFileRequest builds the save dialog from the record's language and
 * extension. The functions hold no state of their own: the grammar comes from
 * ParserBase::GrammarTables(), and the last save folder is kept in BuilderUI::State().
 */
#include "templates/SkeletonProgram.h"

#include "engine/Hooks.h"
#include "engine/Text.h"
#include "engine/Utility.h"
#include "engine/VORNParser.h"
#include "shell/BuilderUI.h"
#include "shell/Dialogs.h"
#include "templates/ProgramTemplate.h"
#include "testing/TestFiles.h"
#include "testing/TestGrammarPaths.h"

namespace SkeletonProgram {

namespace {

std::u16string_view TrimRightBlanks(std::u16string_view text) {
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  return text;
}

std::u16string_view TrimBlanks(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  return TrimRightBlanks(text);
}

// The text without any of the characters in unsafe.
std::u16string Without(std::u16string_view text, std::u16string_view unsafe) {
  std::u16string out;
  // Control characters below 0x20 are dropped too, whether or not unsafe lists them, so a tab or
  // line break in a template's value cannot reach a file name or filter.
  for (char16_t c : text) {
    if (c >= 0x20 && unsafe.find(c) == std::u16string_view::npos) out += c;
  }
  return out;
}

}  // namespace

std::u16string TemplatesFolder() { return TestGrammar::PathCombine(Utility::ProgramFolder(), u"Templates"); }

std::vector<std::u16string> TemplateFiles(std::u16string_view folder) {
  std::vector<std::u16string> names;
  TestGrammar::ListTestFiles(folder, u"*.pgt", names);
  // The listing gives bare names, which are replaced in place by full paths. As the folder in
  // front is the same throughout, the order of the listing stays.
  for (std::u16string& name : names) name = TestGrammar::PathCombine(std::u16string(folder), name);
  return names;
}

std::u16string InvalidTemplateMessage(std::u16string_view fileName, std::u16string_view reason) {
  return u"The template '" + std::u16string(fileName) + u"' is invalid for the following reason:\r\n\r\n" +
         std::u16string(reason);
}

std::vector<TemplateHeader> LoadTemplateHeaders(std::u16string_view folder) {
  const BuilderUI::BusyScope busy;
  const std::vector<std::u16string> files = TemplateFiles(folder);
  std::vector<TemplateHeader> headers;
  const std::u16string count = Text::FromInt(static_cast<std::int64_t>(files.size()));
  for (std::size_t i = 0; i < files.size(); ++i) {
    BuilderUI::SetStatusMessage(u"Scanning template " + Text::FromInt(static_cast<std::int64_t>(i + 1)) + u" of " + count);
    const VariableList scan = ProgramTemplate::ScanTemplate(files[i]);
    // A scan reports failure through its "Error" value; an empty one means the header can be used.
    const std::u16string error = scan.ValueByName(u"Error");
    if (!error.empty()) {
      BuilderUI::MessageRequest warning;
      warning.Text = InvalidTemplateMessage(Utility::FileNameOf(files[i]), error);
      warning.Icon = BuilderUI::MessageIconExclamation;
      BuilderUI::Dialogs().ShowMessage(warning);
      // A file left out here shifts the later ones: if the second of three files is invalid,
      // headers[1] describes files[2]. That is why the path is stored in the header itself.
      continue;
    }
    headers.push_back(TemplateHeader{files[i], scan.ValueByName(u"Template-Name"), scan.ValueByName(u"Language"),
                                     scan.ValueByName(u"Engine-Name"), scan.ValueByName(u"Author"),
                                     scan.ValueByName(u"File-Extension"), scan.ValueByName(u"Notes")});
  }
  BuilderUI::SetStatusMessage(u"");
  return headers;
}

// Collects lines in paragraph until an empty line or the end of the text moves them to result. The
// lines "a", "b", "" and "c" give "a b", CR LF CR LF, "c". A line of blanks only is not empty, so
// it does not end a paragraph.
std::u16string ReformatText(std::u16string_view text) {
  std::u16string result, paragraph;
  const auto flush = [&] {
    if (paragraph.empty()) return;
    // Joining leaves one blank after the last line of the paragraph; it is cut off here.
    result += TrimRightBlanks(paragraph);
    paragraph.clear();
  };
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(u"\r\n", start);
    const std::u16string_view line = text.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start);
    if (line.empty()) {
      // The separator goes in before the flush because it belongs in front of the paragraph about
      // to be added. Nothing is written while result is empty, so leading empty lines vanish. A
      // further empty line after a paragraph adds another separator, which keeps wider gaps.
      if (!result.empty()) result += u"\r\n\r\n";
      flush();
    } else {
      paragraph += TrimBlanks(line);
      paragraph += u' ';
    }
    Hooks::Yield();
    if (end == std::u16string_view::npos) break;
    // Skips the CR LF. When the text ends with one, start equals the length: substr then gives an
    // empty line, find gives npos, and the loop ends on the next pass.
    start = end + 2;
  }
  // A last paragraph that no empty line ended still gets its separator.
  if (!paragraph.empty() && !result.empty()) result += u"\r\n\r\n";
  flush();
  return result;
}

// Unsafe characters go first and leading dots second, since removing a character can bring a dot
// to the front: "*.cpp" becomes ".cpp" and then "cpp". Inner dots stay, so ".tar.gz" gives
// "tar.gz", and a text of dots only gives an empty extension.
std::u16string SafeExtension(std::u16string_view extension) {
  std::u16string safe = Without(extension, u"\\/:*?<>|\"; ");
  const std::size_t first = safe.find_first_not_of(u'.');
  safe.erase(0, first == std::u16string::npos ? safe.size() : first);
  return safe;
}

BuilderUI::FileDialogRequest ProgramFileRequest(const TemplateHeader& header, std::u16string_view grammarName,
                                                std::u16string_view saveFolder, void* owner) {
  const std::u16string extension = SafeExtension(header.FileExtension);
  BuilderUI::FileDialogRequest request;
  request.Save = true;
  request.DefaultExt = extension;
  const std::u16string pattern = extension.empty() ? u"*.*" : u"*." + extension;
  // A "|" separates the parts of a filter, so one inside the language name would shift the parts
  // after it. Language "C" with extension "c" gives "C Files|*.c|All Files|*.*"; without an
  // extension the first pattern is "*.*".
  request.Filter = Without(header.Language, u"|") + u" Files|" + pattern + u"|All Files|*.*";
  std::u16string name = TestGrammar::SafeFileName(grammarName);
  if (!extension.empty()) name += u"." + extension;
  request.FileName = TestGrammar::PathCombine(std::u16string(saveFolder), name);
  request.Title = u"Save Program";
  request.OverwritePrompt = true;
  request.Owner = owner;
  return request;
}

bool CanCreate(bool enabled, std::int32_t templateCount, const VORNParser& tables) {
  return enabled && templateCount > 0 && tables.RuleTableCount() > 0;
}

// An empty path from the dialog means cancelled and is reported on the status line alone. The
// generator answers with an error text, empty on success, and both of its outcomes also get a
// message box.
bool CreateProgram(const TemplateHeader& header, void* owner) {
  const BuilderUI::BusyScope busy;
  VORNParser& tables = ParserBase::GrammarTables();
  const std::u16string chosen = FileDialog::ShowSave(
      ProgramFileRequest(header, tables.Parameter(u"Name"), BuilderUI::State().TemplateSaveFolder, owner));
  if (chosen.empty()) {
    BuilderUI::SetStatusMessage(u"Creation of the skeleton program  was cancelled.");
    return false;
  }
  BuilderUI::SetStatusMessage(u"Creating the skeleton file...");
  const std::u16string result = ProgramTemplate::CreateSkeletonProgram(header.TemplateFileName, chosen);
  BuilderUI::MessageRequest message;
  if (!result.empty()) {
    BuilderUI::SetStatusMessage(result);
    message.Text = result;
    message.Icon = BuilderUI::MessageIconCritical;
    BuilderUI::Dialogs().ShowMessage(message);
    return false;
  }
  message.Text = u"The skeleton program was successfully created.";
  message.Icon = BuilderUI::MessageIconInformation;
  BuilderUI::SetStatusMessage(message.Text);
  BuilderUI::Dialogs().ShowMessage(message);
  // Reached only after success, so a cancelled or failed attempt leaves the next dialog in the
  // former folder.
  BuilderUI::State().TemplateSaveFolder = Utility::FolderOf(chosen);
  return true;
}

}  // namespace SkeletonProgram
