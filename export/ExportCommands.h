#pragma once
// The export commands of the command layer (Tools > Export the Tables and Save
// the Log): each asks for a file through FileDialog, holds one busy level for
// its whole run, writes through the export routines and reports in the status
// line. The main window's menu items call them (through the command layer of
// shell/qt/BuilderFrontEnd.h, which declares them too).

#include <functional>
#include <string>
#include <string_view>

namespace BuilderFrontEnd {

// Tools > Export the Tables > XML.
void ExportXML();
// Tools > Export the Tables > YACC / Bison Grammar: the question first
// (AskYACCExport), then ExportYACC on Yes.
void ExportYACCAsked();
// True when the person answered Yes to the question that the YACC export
// writes the rules only.
bool AskYACCExport();
void ExportYACC();
// Tools > Create a Web Page: one busy level while showWindow shows the web
// page wizard modally.
void RunExportWindow(const std::function<void()>& showWindow);
// Tools > Save the Log: the whole build log, Details included.
void SaveLog();

// The grammar's Name parameter made safe for a file name: the initial name of
// every export's save dialog.
std::u16string SafeGrammarName();
// The save dialog of an export (asking before a file is replaced); the file
// chosen, or "" when cancelled. owner nullptr is the main window.
std::u16string ChooseExportFile(std::u16string_view fileName, std::u16string_view title, std::u16string_view filter,
                                std::u16string_view defaultExt, void* owner);

// The initial name of the Save Log dialog: the path without its extension,
// " - " and the date as yyyy-mm-dd.
std::u16string LogFileName(std::u16string_view currentFile, int year, int month, int day);

}  // namespace BuilderFrontEnd
