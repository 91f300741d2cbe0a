// The error reporter: the error log, the recovery of an unsaved grammar, and
// the error window. See note [sticky critical].
//
// note [sticky critical]
// A critical report means the program cannot go on; its error window ends the
// program when it is closed. A later, harmless report must not undo that, so
// StartError and the open window's critical flag are only ever raised during
// a run; closing the window lowers the window's flag.

#include "shell/ErrorReporter.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <new>

#include "compiler/Builder.h"
#include "compiler/Grammar.h"
#include "engine/Report.h"
#include "engine/Text.h"
#include "engine/Utility.h"
#include "engine/VORNParser.h"
#include "shell/AssociateFileType.h"
#include "shell/Product.h"

namespace Tools {

// The cast makes FromInt see a number rather than a character: "C:" becomes "67 58 ". A character
// outside the basic plane gives two codes, one for each surrogate.
std::u16string CharCodes(std::u16string_view text) {
  std::u16string codes;
  for (char16_t c : text) {
    codes += Text::FromInt(static_cast<std::uint16_t>(c));
    codes += u' ';
  }
  return codes;
}

}  // namespace Tools

namespace ErrorReporter {

namespace {

struct Folders {
  std::u16string program;
  std::u16string userData;
};

// The one set of folder overrides that the functions below share. It is built on the first call,
// so it is usable however early an error is reported. An empty member means that the default
// folder applies.
Folders& F() {
  static Folders folders;
  return folders;
}

// The parentheses matter: braces would choose the initializer-list constructor and give the two
// characters "0=" instead of 48 equals signs.
const std::u16string kRule(48, u'=');

std::u16string TwoDigits(int n) { return (n < 10 ? u"0" : u"") + Text::FromInt(n); }

// tm_year counts from 1900 and tm_mon from 0, hence the additions. 7:08:09 on 5 March 2026 gives
// "2026-03-05 070809". The stamp is only as fine as a second, so two reports within one second ask
// for the same name and CreateUniqueFile has to tell them apart.
std::u16string StampText(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return Text::FromInt(local.tm_year + 1900) + u"-" + TwoDigits(local.tm_mon + 1) + u"-" + TwoDigits(local.tm_mday) +
         u" " + TwoDigits(local.tm_hour) + TwoDigits(local.tm_min) + TwoDigits(local.tm_sec);
}

// An empty folder gets no slash, since that would turn a relative name into one at the root.
std::string PathBytes(std::u16string_view folder, std::u16string_view name) {
  std::u16string path(folder);
  if (!path.empty() && path.back() != u'/') path += u'/';
  path += name;
  return Text::ToUtf8(path);
}

// The text as a file holds it: 8-bit when every code fits, else UTF-16LE
// behind a byte-order mark (as the text streams write), so nothing is lost.
std::string FileBytes(std::u16string_view text) {
  // One code above 0xFF switches the whole text to the wide form. A text whose highest code is
  // 0xE9 is stored with one byte per character, while a single 0x20AC makes every unit take two
  // bytes.
  bool narrow = true;
  for (char16_t c : text) narrow = narrow && c <= 0xFF;
  std::string bytes;
  if (narrow) {
    for (char16_t c : text) bytes += static_cast<char>(c);
    return bytes;
  }
  bytes = "\xFF\xFE";
  // Low byte first, to agree with the mark FF FE: 0x20AC is written as AC 20. Surrogates pass
  // through as two ordinary units.
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

// Writes the file beside an error log: the log's own folder when one was
// written, else the first folder that takes it.
std::optional<std::u16string> CreateInLogFolders(std::u16string_view name, std::string_view bytes) {
  // The braced list holds its own copies of both strings, so the references stay valid throughout
  // the loop. A folder that refuses the file only leads to the next one.
  for (const std::u16string& folder : {ProgramFolder(), UserDataFolder()}) {
    if (folder.empty()) continue;
    if (auto written = CreateUniqueFile(folder, name, bytes)) return written;
  }
  return std::nullopt;
}

}  // namespace

std::u16string ErrorLogFileName(std::time_t when) { return u"Error Log - " + StampText(when) + u".txt"; }

void SetFolders(std::u16string_view programFolder, std::u16string_view userDataFolder) {
  F().program = programFolder;
  F().userData = userDataFolder;
}

std::u16string ProgramFolder() { return F().program.empty() ? Utility::ProgramFolder() : F().program; }

// Without a base the result stays empty instead of becoming "/" plus the product name, and
// CreateInLogFolders passes over an empty folder.
std::u16string UserDataFolder() {
  if (!F().userData.empty()) return F().userData;
  const std::u16string base = AssociateFileType::EnvironmentDataHome();
  if (base.empty()) return {};
  return base + u"/" + Builder::ProductName();
}

std::optional<std::u16string> CreateUniqueFile(std::u16string_view folder, std::u16string_view name,
                                               std::string_view bytes) {
  // The error code is deliberately not looked at: if the folder could not be made, the fopen below
  // fails and reports it.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(Text::ToUtf8(folder)), ec);
  const std::u16string stem = Utility::RemoveExtension(name);
  const std::u16string extension = Utility::ExtensionOf(name);
  // The bound ends the search when names 1 to 1000 are all taken; the result is then nothing, as
  // for any other failure.
  for (int n = 1; n <= 1000; ++n) {
    std::u16string candidate(name);
    // The first try uses the name unchanged. For "a.txt" the second is "a (2).txt"; a name without
    // an extension gets no trailing dot.
    if (n > 1) candidate = stem + u" (" + Text::FromInt(n) + u")" + (extension.empty() ? u"" : u"." + extension);
    const std::string path = PathBytes(folder, candidate);
    // "x": created exclusively, failing on any existing name, links included.
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (file == nullptr) {
      // Only a name in use is worth another number. Another cause, such as a folder without write
      // permission, would most likely fail for the next number too, so the caller can turn to
      // another folder at once.
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // as well, because buffered bytes may reach the disk only here and a full disk may show only
    // now.
    if (std::fclose(file) != 0 || !written) {
      // Removing the partial file cannot hit someone else's, since the exclusive open proved that
      // this call created it.
      std::remove(path.c_str());
      return std::nullopt;
    }
    return Text::FromUtf8(path);
  }
  return std::nullopt;
}

std::u16string ErrorLogText(std::u16string_view module, std::u16string_view procedure, std::u16string_view message,
                            const BuilderUI::Failure& failure) {
  std::u16string log;
  // Captures log by reference, so each call appends to the same string. The last section bypasses
  // it and therefore ends without a line break.
  auto line = [&log](std::u16string_view text) {
    log += text;
    log += u"\r\n";
  };
  const std::u16string folder = ProgramFolder();
  line(u"Application");
  line(kRule);
  line(u"Name          : " + Builder::ProductName());
  line(u"Version       : " + Builder::VersionText());
  line(u"Path          : " + folder);
  line(u"Path Codes    : " + Tools::CharCodes(folder));
  line(u"");
  line(u"");
  line(u"Description");
  line(kRule);
  line(message);
  line(u"");
  line(u"");
  line(u"System Variables");
  line(kRule);
  line(u"Module       : " + std::u16string(module));
  line(u"Procedure    : " + std::u16string(procedure));
  line(u"Mode         : " + Text::FromInt(Builder::BuildPhase()));
  line(u"Err #        : " + Text::FromInt(failure.Number));
  line(u"Err Desc     : " + failure.Description);
  line(u"Err Source   : " + failure.Source);
  line(u"Err DLL      : " + Text::FromInt(failure.SystemError));
  line(u"UI State     : " + Text::FromInt(BuilderUI::State().BuildState));
  line(u"UI Working   : " + std::u16string(BuilderUI::IsBusy() ? u"True" : u"False"));
  line(u"Pgm Text     : " + Builder::ProgressText());
  line(u"Pgm Counter  : " + Text::FromInt(Builder::ProgressCounter()));
  line(u"Pgm Analyzed : " + Text::FromInt(Builder::ProgressAnalyzed()));
  line(u"");
  line(u"");
  line(u"Scanner");
  line(kRule);
  // An error can be reported while no parser is loaded; the section then says NULL instead of
  // following the pointer.
  const VORNParser* meta = Grammar::State().MetaParser.get();
  if (meta == nullptr) {
    line(u"NULL");
  } else {
    line(u"Name         : " + meta->Parameter(u"Name"));
    line(u"Version      : " + meta->Parameter(u"Version"));
    line(u"Start Symbol : " + meta->Parameter(u"Start Symbol"));
    line(u"Start Index  : " + Text::FromInt(meta->StartSymbolIndex()));
    line(u"Symbol Table : " + Text::FromInt(meta->SymbolTableCount()));
    line(u"Char Set     : " + Text::FromInt(meta->CharacterSetTable().Count()));
    line(u"Rule Table   : " + Text::FromInt(meta->RuleTableCount()));
    line(u"DFA Table    : " + Text::FromInt(meta->DFATable().Count()));
    line(u"LALR Table   : " + Text::FromInt(meta->LALRTables().Count()));
  }
  line(u"");
  line(u"");
  line(u"Boot Log");
  line(kRule);
  for (const ReportItemPtr& entry : Builder::BootLog().Items()) {
    line(Utility::ValueText(entry->ClassID) + u" : " + Utility::ValueText(entry->SectionID) + u" : " + entry->Title);
  }
  line(u"");
  line(u"");
  line(u"Screen Message");
  line(kRule);
  log += BuilderUI::State().StatusMessage;
  return log;
}

void Reset() { F() = Folders(); }

}  // namespace ErrorReporter

namespace BuilderUI {

namespace {

// The recovery has three outcomes: a file was written, one was wanted but failed, or none was
// needed, in which case the text says nothing about the grammar.
std::u16string WindowMessage(const std::optional<std::u16string>& log, const std::optional<std::u16string>& recovery,
                             bool recoveryWanted) {
  std::u16string text;
  if (log) {
    const std::u16string folder = Utility::FolderOf(*log);
    text = u"Information about this error has been saved to a file called '" + Utility::FileNameOf(*log) + u"'";
    text += folder == ErrorReporter::ProgramFolder() ? u" in the VORN Parser application folder (" + folder + u")."
                                                     : u" in the folder '" + folder + u"'.";
    text += u"\r\n\r\nPlease e-mail this file so the bug can be fixed in the next release. "
            u"Also, please check the 'Known Issues' page to see if the problem is "
            u"already known and if a temporary solution is available.";
  } else {
    text = u"No error log could be written: neither the program folder nor the user's data folder accepted the file.";
  }
  if (recovery) {
    text += u"\r\n\r\nThe grammar had unsaved changes. Its text was saved to '" + *recovery + u"'.";
  } else if (recoveryWanted) {
    text += u"\r\n\r\nThe grammar had unsaved changes, and no recovery file could be written.";
  }
  return text;
}

}  // namespace

// The steps run in a fixed order: raise the flags, write the log, save the grammar, close the
// about window, show the error window. Each step after the flags has its own try block, so a
// failure in one still lets the next run, and the outer block keeps exceptions from reaching the
// caller.
void HandleError(std::u16string_view module, std::u16string_view procedure, bool critical,
                 std::u16string_view message, const Failure& failure) {
  try {
    UIState& s = State();
    s.StartError = s.StartError || critical;  // see note [sticky critical]
    s.ErrorWindowCritical = s.ErrorWindowCritical || critical;
    const std::u16string moduleName = module.empty() ? std::u16string(u"Not specified") : std::u16string(module);
    const std::u16string procedureName =
        procedure.empty() ? std::u16string(u"Not specified") : std::u16string(procedure);
    // Read once, so that the log and the recovered grammar carry the same stamp and can be matched
    // by name.
    const std::time_t now = std::time(nullptr);

    std::optional<std::u16string> log;
    try {
      const std::u16string text = ErrorReporter::ErrorLogText(moduleName, procedureName, message, failure);
      // The system's code page here is UTF-8.
      log = ErrorReporter::CreateInLogFolders(ErrorReporter::ErrorLogFileName(now), Text::ToUtf8(text));
    } catch (...) {
    }
    // When no log could be written, the path of the previous one stays in place.
    if (log) s.LastErrorLog = *log;

    // A critical report ends the program: an unsaved grammar must not go with it.
    std::optional<std::u16string> recovery;
    const bool recoveryWanted = critical && s.GrammarModified;
    if (recoveryWanted) {
      try {
        const std::u16string name = u"Recovered Grammar - " + ErrorReporter::StampText(now) + u".grm";
        const std::string bytes = ErrorReporter::FileBytes(Windows().GrammarText());
        // The log's folder comes first, to keep the pair together. The general search follows when
        // there is no log or when that folder refuses the grammar.
        if (log) recovery = ErrorReporter::CreateUniqueFile(Utility::FolderOf(*log), name, bytes);
        if (!recovery) recovery = ErrorReporter::CreateInLogFolders(name, bytes);
      } catch (...) {
      }
      if (recovery) s.LastRecoveryFile = *recovery;
    }

    try {
      Windows().CloseAboutWindow();
    } catch (...) {
    }
    try {
      // Number 0 means that no failure was caught, so the caller's message is shown. Otherwise the
      // failure takes its place, as in "Error #7", a line break and "Out of memory".
      const std::u16string description =
          failure.Number == 0 ? std::u16string(message)
                              : u"Error #" + Text::FromInt(failure.Number) + u"\r\n" + failure.Description;
      // Passes the window's flag, not this call's argument: a harmless report that arrives while a
      // critical window is open still shows as critical.
      Dialogs().ShowErrorWindow(description, WindowMessage(log, recovery, recoveryWanted), s.ErrorWindowCritical);
    } catch (...) {
    }
  } catch (...) {
  }
}

// Turns an exception from work into a report and false. The handlers only fill in failure;
// HandleError runs after them, with an empty message, because the failure's nonzero number makes
// the window show its description.
bool RunGuarded(std::u16string_view module, std::u16string_view procedure, bool critical,
                const std::function<void()>& work) {
  Failure failure;
  try {
    work();
    return true;
  } catch (const std::bad_alloc&) {
    // This handler must precede the one for std::exception, its base class, which would otherwise
    // catch the case first.
    failure.Number = 7;
    failure.Description = u"Out of memory";
  } catch (const std::exception& e) {
    failure.Number = 1;
    failure.Description = Text::FromUtf8(e.what());
  } catch (...) {
    failure.Number = 1;
    failure.Description = u"Unknown failure";
  }
  failure.Source = module;
  HandleError(module, procedure, critical, {}, failure);
  return false;
}

void ErrorWindowClosed() {
  const bool critical = State().ErrorWindowCritical;
  // The flag is lowered before the program is told to end, so a second call finds it down and does
  // not end the program again. StartError is left as it is.
  State().ErrorWindowCritical = false;
  if (critical) Windows().EndProgram();
}

}  // namespace BuilderUI
