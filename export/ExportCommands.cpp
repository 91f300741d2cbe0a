/*
 * Runs the export commands: each picks a file name, asks for a save path and passes it to a writer
 * that returns success as a bool. The XML and YACC exports differ only in the data they give one
 * shared routine, which reports each stage in the status line. Saving the log takes its own path,
 * with a dated name and a message only on failure. An empty path means there is nothing to write.
 */
#include "export/ExportCommands.h"

#include <ctime>

#include "compiler/Builder.h"
#include "engine/Utility.h"
#include "engine/VariableList.h"
#include "export/TextExport.h"
#include "export/Tools.h"
#include "shell/BuilderUI.h"
#include "shell/Dialogs.h"
#include "testing/TestGrammarPaths.h"

namespace BuilderFrontEnd {

namespace {

// Filled by position in the calls below, so the order of the fields matters: two swapped texts
// would still compile.
struct TableExport {
  std::u16string fileName, title, filter, defaultExt, working, done, failed;
  bool (*write)(std::u16string_view);
};

// The working text is set before write runs, because write returns only when the export has ended;
// its result then picks the text that replaces it.
void RunTableExport(const TableExport& e) {
  BuilderUI::BusyScope busy;
  const std::u16string file = ChooseExportFile(e.fileName, e.title, e.filter, e.defaultExt, nullptr);
  if (file.empty()) {
    BuilderUI::SetStatusMessage(u"File save cancelled");
    return;
  }
  BuilderUI::SetStatusMessage(e.working);
  BuilderUI::SetStatusMessage(e.write(file) ? e.done : e.failed);
}

}  // namespace

// VariableList::Value adds an empty variable when the name is missing, so a grammar without a Name
// yields the safe form of an empty text.
std::u16string SafeGrammarName() {
  return TestGrammar::SafeFileName(Builder::GrammarParameters().Value(::Value(std::u16string(u"Name"))));
}

std::u16string ChooseExportFile(std::u16string_view fileName, std::u16string_view title, std::u16string_view filter,
                                std::u16string_view defaultExt, void* owner) {
  FileDialog::Request request;
  request.Save = true;
  request.FileName = fileName;
  request.Title = title;
  request.Filter = filter;
  request.DefaultExt = defaultExt;
  request.OverwritePrompt = true;
  request.Owner = owner;
  return FileDialog::ShowSave(request);
}

void ExportXML() {
  RunTableExport({SafeGrammarName() + u" Tables", u"Select a name for the XML file", u"XML File|*.xml", u"xml",
                  u"Exporting tables to XML ...", u"The parse tables were successfully exported to XML",
                  u"There was a problem creating the XML file", &Tools::WriteXMLTables});
}

// Any answer other than Yes counts as a refusal.
bool AskYACCExport() {
  BuilderUI::MessageRequest question;
  question.Text =
      u"This tool will only export the grammar's rules to the format\r\n"
      u"used by the YACC/Bison compiler-compilers.\r\n\r\n"
      u"The 'Lex' definitions must be done manually.\r\n\r\n"
      u"Do you wish to continue?";
  question.Icon = BuilderUI::MessageIconQuestion;
  question.Buttons = BuilderUI::MessageButtonsYesNo;
  return BuilderUI::Dialogs().ShowMessage(question) == BuilderUI::MessageAnswerYes;
}

void ExportYACC() {
  RunTableExport({SafeGrammarName(), u"Select a name for the YACC file", u"YACC File|*.y", u"y",
                  u"Exporting tables to YACC ...", u"The parse tables were successfully exported to YACC",
                  u"There was a problem creating the YACC file", &Tools::WriteYACCGrammar});
}

void ExportYACCAsked() {
  if (AskYACCExport()) ExportYACC();
}

// An empty function is skipped, since calling one would throw std::bad_function_call.
void RunExportWindow(const std::function<void()>& showWindow) {
  BuilderUI::BusyScope busy;
  if (showWindow) showWindow();
}

// Month is 1 to 12 here. With 2024, 3, 5 the suffix is " - 2024-03-05"; the zero padding makes
// names of one grammar sort by date. No extension is added.
std::u16string LogFileName(std::u16string_view currentFile, int year, int month, int day) {
  auto two = [](int n) { return (n < 10 ? u"0" : u"") + Utility::ValueText(n); };
  return Utility::RemoveExtension(currentFile) + u" - " + Utility::ValueText(year) + u"-" + two(month) + u"-" +
         two(day);
}

void SaveLog() {
  BuilderUI::BusyScope busy;
  const std::time_t now = std::time(nullptr);
  // tm counts years from 1900 and months from 0, hence the + 1900 and + 1 below: 124 and 2 become
  // 2024 and 3.
  std::tm local{};
  localtime_r(&now, &local);
  const std::u16string file = ChooseExportFile(
      LogFileName(BuilderUI::State().CurrentFileName, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
      u"Save Log", u"Log|*.log|Text File|*.txt;*.text", u".log", nullptr);
  if (file.empty()) return;
  // Saving shows nothing when it works; a log that was not saved must not
  // look as if it were.
  if (!TextExport::WriteLogFile(file)) BuilderUI::SetStatusMessage(u"The log could not be saved");
}

}  // namespace BuilderFrontEnd
