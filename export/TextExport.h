#pragma once
// The formatted text export: a file header, then each chosen section (build
// log, grammar text, terminals, nonterminals, defined sets, rules, DFA and
// LALR states) framed by its title, written with the Builder text writers.
// This is what the Export to Formatted Text dialog runs; the dialog only
// gathers the choices, shows the status messages and holds the busy state.
//
// The file is written through a TextStream, so it is put in place only when
// complete; a file that could not be opened or written leaves the old one.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace TextExport {

struct Options {
  bool Log = true;
  bool LogDetails = true;
  bool Grammar = false;
  bool Terminals = true;
  bool Nonterminals = true;
  bool DefinedSets = false;
  bool Rules = true;
  bool DFA = true;
  bool LALR = true;
  bool AllConfigurations = true;
  bool LookaheadSets = true;
  bool OnlyConflictStates = false;
  bool PriorStates = true;
  std::int32_t Padding = 3;        // blanks before each detail line, 1 or more
  std::u16string Marker = u"\u00b7";  // stands for the dot of an LR configuration
};

// The items of the two option boxes, the first one chosen at the start.
inline constexpr std::u16string_view kMarkers[] = {u"\u00b7", u"^", u"_", u"*", u"|", u"."};
inline constexpr std::u16string_view kPaddings[] = {u"3", u"4", u"8"};

// Reads the two boxes' texts into options. "" when both are usable, else the
// warning to show: an empty marker (after trimming blanks), a padding that
// is not a number of at least 1 (its leading number, rounded), or one that
// does not fit in 16 bits.
std::u16string ReadLayoutOptions(std::u16string_view markerText, std::u16string_view paddingText,
                                 Options& options);

// Writes the file and tells status each step's message, ending with "The
// formatted text file was created" or "... was NOT created". grammarText is
// the editor's text; its line breaks are written as CR LF. True when the file
// was written.
bool WriteTextFile(std::u16string_view fileName, const Options& options, std::u16string_view grammarText,
                   std::u16string_view productName, std::u16string_view versionText,
                   const std::function<void(const std::u16string&)>& status);

// The build log file: every entry of the build log, Details included, and
// nothing else. True when the file was written.
bool WriteLogFile(std::u16string_view fileName);

}  // namespace TextExport
