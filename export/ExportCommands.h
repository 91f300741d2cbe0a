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

// The initial name of the Save Log dialog: the path without its extension,
// " - " and the date as yyyy-mm-dd.
std::u16string LogFileName(std::u16string_view currentFile, int year, int month, int day);

}  // namespace BuilderFrontEnd
