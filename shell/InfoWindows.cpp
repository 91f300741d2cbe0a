/*
 * Supplies the tips of the day and the revision history as plain data and text, without touching a
 * window. Tips are read from a folder on each call, trimmed, and stepped through by a 1-based
 * number that the caller keeps. The history is compiled in, built once on first use and shared
 * read-only afterwards. Its entries are stored mostly without closing punctuation; the text
 * functions at the end add it when an entry is to be shown.
 */
#include "shell/InfoWindows.h"

#include "engine/TextStream.h"
#include "testing/TestFiles.h"
#include "testing/TestGrammarPaths.h"

namespace TipFiles {

std::vector<std::u16string> LoadTips(std::u16string_view folder, std::u16string& error) {
  error.clear();
  std::vector<std::u16string> tips;
  // A missing folder lists nothing, which is no failure.
  std::vector<std::u16string> files;
  TestGrammar::ListTestFiles(folder, u"*.txt", files);

  for (const std::u16string& file : files) {
    std::u16string text;
    if (!ReadTextFileLines(TestGrammar::PathCombine(std::u16string(folder), file), text)) {
      // Only the first unreadable file is named; the loop goes on, so one bad file does not cost
      // the remaining tips.
      if (error.empty()) error = u"The tip file " + file + u" could not be read.";
      continue;
    }
    std::u16string tip = TrimTip(text);
    // A file of nothing but blanks and line breaks is dropped here, so a returned tip is never
    // empty.
    if (!tip.empty()) tips.push_back(std::move(tip));
  }
  return tips;
}

std::u16string TrimTip(std::u16string_view text) {
  auto skip = [](char16_t c) { return c == u' ' || c == u'\r' || c == u'\n'; };
  std::size_t start = 0;
  std::size_t end = text.size();
  while (start < end && skip(text[start])) ++start;
  while (end > start && skip(text[end - 1])) --end;
  // For "  a b" plus CR LF, start stops at 2 and end at 5, giving "a b" with its inner blank. Tabs
  // are not trimmed. If everything is skipped, start meets end and the result is empty.
  return std::u16string(text.substr(start, end - start));
}

// With 3 tips, 1 leads to 2, while 3, 0 and 7 all lead to 1. With no tips the result is still 1,
// so a caller must check the count before using it as a position.
std::int32_t NextTip(std::int32_t current, std::int32_t count) {
  if (count <= 0) return 1;
  return current >= count || current < 1 ? 1 : current + 1;
}

}  // namespace TipFiles

namespace RevisionHistory {
namespace {

Version MakeVersion(const char16_t* label, const char16_t* date, const char16_t* notes) {
  return Version{label, date, notes, {}};
}

// Items keep the order of these calls. Leaving out details stores an empty string, which
// ItemDetails passes on without a full stop.
void Add(Version& v, ItemKind kind, const char16_t* text, const char16_t* details = u"") {
  v.Items.push_back(Item{kind, text, details});
}

// The push order is the display order, newest first, so a new version belongs ahead of the others.
// Item texts are written without a final full stop because ItemText adds it.
std::vector<Version> BuildHistory() {
  std::vector<Version> history;

  Version v10 = MakeVersion(u"Version 1.0", u"December 29, 2026",
                            u"The first release of the whole program: the grammar editor, the build, the table "
                            u"browsers, testing, the exports, skeleton programs and the YACC import.");
  Add(v10, ItemKind::Addition, u"The main window with its menus, toolbars and the build footer",
      u"Continue runs the next step of the build and the footer says what the step found");
  Add(v10, ItemKind::Addition, u"The grammar editor with block indent, comments, find, replace and go to line");
  Add(v10, ItemKind::Addition, u"Windows for the build log, the symbols, rules, character sets and parameters",
      u"A double click on a log entry goes to the grammar line or the state it names");
  Add(v10, ItemKind::Addition, u"DFA and LALR state browsers with back and forward history");
  Add(v10, ItemKind::Addition, u"The test window: step through a parse, see every action and the parse tree");
  Add(v10, ItemKind::Addition, u"A wizard that tests every file of a folder and saves a log");
  Add(v10, ItemKind::Addition, u"Exports as XML, formatted text, YACC rules and a web page with colour schemes");
  Add(v10, ItemKind::Addition, u"Skeleton programs made from program templates",
      u"The C++ template gives a program that loads the tables and parses a file");
  Add(v10, ItemKind::Addition, u"YACC and Bison grammars can be imported, operator precedence included");
  Add(v10, ItemKind::Addition, u"A wizard that starts a new grammar from a few choices");
  Add(v10, ItemKind::Addition, u"Options for the fonts, page setup and printing of the grammar");
  Add(v10, ItemKind::Addition, u"Tips of the day and this revision history!");
  Add(v10, ItemKind::Change, u"Settings are kept in an INI file in the user's configuration folder");
  Add(v10, ItemKind::Fix, u"A failed export or save leaves the old file untouched",
      u"The new file is written beside it and replaces it only when it is complete");
  // The move leaves v10 without its contents, so its items must all be added before this line.
  history.push_back(std::move(v10));

  Version v02 = MakeVersion(u"Version 0.2", u"December 26, 2026", u"");
  Add(v02, ItemKind::Addition, u"The grammar compiler: analysis, LALR(1) states and the DFA tokenizer",
      u"The state counts agree with independent tools on real grammars");
  Add(v02, ItemKind::Addition, u"The command-line compiler grmc");
  Add(v02, ItemKind::Change, u"Entering a large grammar is no longer quadratic",
      u"Symbols and rules are looked up through an index");
  Add(v02, ItemKind::Change, u"The LALR construction closes only the states that grew");
  Add(v02, ItemKind::Fix, u"An analysis failure is caught and logged instead of ending the build");
  history.push_back(std::move(v02));

  Version v01 = MakeVersion(u"Version 0.1", u"December 26, 2026", u"");
  Add(v01, ItemKind::Addition, u"The parser engine and the compiled table file");
  Add(v01, ItemKind::Addition, u"Unicode case tables and the Windows-1252 character mapping");
  Add(v01, ItemKind::Addition, u"The build log and the start-up log");
  Add(v01, ItemKind::Change, u"The engine reuses its tokens and trims reductions in place", u"Faster parsing!");
  Add(v01, ItemKind::Fix, u"A damaged table file is refused with a message instead of being read on");
  history.push_back(std::move(v01));

  return history;
}

// The empty check comes first because back() on an empty view is undefined.
bool EndsWith(std::u16string_view text, char16_t c) { return !text.empty() && text.back() == c; }

}  // namespace

const std::vector<Version>& History() {
  // Initialised once, even if threads race for the first call; the reference returned stays valid
  // until the program exits.
  static const std::vector<Version> history = BuildHistory();
  return history;
}

std::int32_t ImageOf(ItemKind kind) {
  switch (kind) {
    case ItemKind::Addition: return 3;
    case ItemKind::Change: return 4;
    case ItemKind::Fix: return 2;
  }
  // Reached only by a value outside the three kinds, which then gets the picture of an addition.
  return 3;
}

std::u16string ItemText(std::u16string_view text) {
  std::u16string result(text);
  // An empty text would come out as a lone full stop; unlike ItemDetails, nothing here exempts it.
  if (!EndsWith(text, u'.') && !EndsWith(text, u'!')) result.push_back(u'.');
  return result;
}

std::u16string ItemDetails(std::u16string_view details) {
  std::u16string result(details);
  if (!details.empty() && !EndsWith(details, u'.')) result.push_back(u'.');
  return result;
}

std::u16string VersionDetails(std::u16string_view releaseDate, std::u16string_view notes) {
  std::u16string result;
  // The line break belongs to the date: without notes the result still ends in CR LF, and without
  // a date the notes start at once.
  if (!releaseDate.empty()) result = u"Released " + std::u16string(releaseDate) + u"\r\n";
  result.append(notes);
  return result;
}

}  // namespace RevisionHistory
