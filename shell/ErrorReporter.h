#pragma once
// The parts of the error reporter (BuilderUI::HandleError) that tests and
// the error window use: the log's text, the folders it is written to, and
// the exclusive creation of its files.
//
// A log goes into the program folder when that is writable, otherwise into
// the user's data folder. Files are created exclusively: never over an
// existing file or through a link; a name in use gets " (2)", " (3)", ...

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "shell/BuilderUI.h"

namespace Tools {

// The decimal code of each UTF-16 code unit followed by one blank.
std::u16string CharCodes(std::u16string_view text);

}  // namespace Tools

namespace ErrorReporter {

// The whole log of one report, CR LF after every line but the last.
std::u16string ErrorLogText(std::u16string_view module, std::u16string_view procedure,
                            std::u16string_view message, const BuilderUI::Failure& failure);
// "Error Log - yyyy-mm-dd hhnnss.txt" of the local time.
std::u16string ErrorLogFileName(std::time_t when);

// Where logs go: the program folder first, then the user's data folder. Empty
// values restore the defaults (Utility::ProgramFolder(), and
// $XDG_DATA_HOME or ~/.local/share followed by "/VORN Parser Builder").
void SetFolders(std::u16string_view programFolder, std::u16string_view userDataFolder);
std::u16string ProgramFolder();
std::u16string UserDataFolder();

// Creates folder/name, or folder/"stem (n).ext" for the first n from 2 that is
// free, exclusively, and writes bytes. The full path written, or nothing.
std::optional<std::u16string> CreateUniqueFile(std::u16string_view folder, std::u16string_view name,
                                               std::string_view bytes);

void Reset();

}  // namespace ErrorReporter
