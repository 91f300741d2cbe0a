/*
 * Checks the plain-text export of a built grammar: the complete formatted file, its layout
 * options, single section writers, the log file, and failures to write. Most tests build a small
 * grammar through the fixture, which fills the tables and the log that Builder and ParserBase
 * share, then export to a temporary folder or a string stream and compare exact text. Because the
 * exports read that shared state, a test that edits the tables does so after Build() and before
 * writing. Reading the layout options needs no grammar at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>

#include <csignal>
// Defined just where the resource limit header exists; without it the test that simulates a full
// disk is not compiled.
#define VORN_HAVE_RLIMIT 1
#endif

#include "compiler/LRConstruction.h"
#include "engine/CharacterDisplay.h"
#include "export/TableText.h"
#include "export/Tools.h"
#include "export/TextExport.h"
#include "tests/export/ExportFixture.h"

namespace {

using export_fixture::ExportTest;
using export_fixture::Lines;

// A dangling else (a shift-reduce conflict that keeps the shift, so a state
// with a note), a defined set, an empty rule.
const char16_t kElse[] =
    u"\"Name\" = 'Else'\r\n"
    u"\"Start Symbol\" = <S>\r\n"
    u"{Vowel} = [aeiou]\r\n"
    u"Id = {Vowel}+\r\n"
    u"<S> ::= if <S> | if <S> else <S> | Id | <E>\r\n"
    u"<E> ::= \r\n";

// The build log without its timing entries, whose seconds vary.
void DropTimings() {
  // The entries to keep are gathered before the log is cleared and then added back in their old
  // order, as the export is compared line by line.
  std::vector<ReportItemPtr> kept;
  for (const auto& item : Builder::BuildLog().Items()) {
    // Matches the words anywhere in the title, so an entry with any other title stays, whatever
    // its section or class.
    if (item->Title.find(u"took:") == std::u16string::npos) kept.push_back(item);
  }
  Builder::BuildLog().Clear();
  for (auto& item : kept) Builder::BuildLog().Add(item);
}

// What one export left behind: its result, the lines of the file and the progress messages in the
// order they arrived.
struct Written {
  bool ok = false;
  std::vector<std::string> lines;
  std::vector<std::string> messages;
};

// Exports the tables as they stand, so the caller must have built a grammar or filled the log
// first. The default grammar text matters only when the Grammar option is on.
Written Export(const TextExport::Options& options, std::u16string_view grammarText = u"! text\r\n<S> ::= x") {
  TempFolder dir;
  Written out;
  // These two texts come back in the heading of the file as the lines Product and Version 1.2.
  out.ok = TextExport::WriteTextFile(dir.Name("t.txt"), options, grammarText, u"Product", u"1.2",
                                     [&](const std::u16string& m) { out.messages.push_back(Text::ToUtf8(m)); });
  // Read back here, while the temporary folder object is still alive.
  out.lines = Lines(GetBytes(dir.File("t.txt")));
  return out;
}

// The complete file for kElse under default options: log, terminals, nonterminals, rules, DFA
// states and LALR states. The grammar text and the defined sets are missing because they are off
// by default. The dot in the LALR configurations is expected as the single byte B7, not as the two
// bytes UTF-8 uses for it. Symbol, rule and state numbers refer to each other across the sections,
// so a change in kElse shifts many lines at once.
const std::vector<std::string> kInitialSections = {
    "============================================================",
    "Product",
    "Version 1.2",
    "============================================================",
    "",
    "",
    "========================================",
    "System Log",
    "========================================",
    "",
    "Grammar        Details           Whitespace was implicitly defined",
    "Grammar        Details           else was implicitly defined",
    "Grammar        Details           if was implicitly defined",
    "Grammar        Details           Id is variable length.",
    "Grammar        Details           The grammar contains a total of 3 formal terminals.",
    "Grammar        Success           The grammar was successfully analyzed",
    "LALR States    Details           The temporary First and Nullable tables were successfully created",
    "LALR States    Warning   5       A Shift-Reduce Conflict was fixed",
    "LALR States    Success           The LALR Table was succesfully created",
    "LALR States    Details           Total actions: 7 Shifts, 12 Reduces, 6 Gotos, 1 Accepts.",
    "DFA States     Details           The initial Nondeterministic Finite Automata has 21 states",
    "DFA States     Success           The DFA State Table was successfully created",
    "",
    "",
    "========================================",
    "Terminals",
    "========================================",
    "",
    "0       (EOF)",
    "1       (Error)",
    "2       (Whitespace)",
    "3       else",
    "4       Id",
    "5       if",
    "",
    "",
    "========================================",
    "Nonterminals",
    "========================================",
    "",
    "6       <E>",
    "7       <S>",
    "",
    "",
    "========================================",
    "Rules",
    "========================================",
    "",
    "0       <S> ::= if <S>",
    "1       <S> ::= if <S> else <S>",
    "2       <S> ::= Id",
    "3       <S> ::= <E>",
    "4       <E> ::= ",
    "",
    "",
    "========================================",
    "DFA States",
    "========================================",
    "",
    "State 0",
    "   Goto 1            {HT}{LF}{VT}{FF}{CR}{Space}{NBSP}",
    "   Goto 2            AOUaou",
    "   Goto 3            Ee",
    "   Goto 7            Ii",
    "",
    "",
    "State 1",
    "   Goto 1            {HT}{LF}{VT}{FF}{CR}{Space}{NBSP}",
    "   Accept (Whitespace)",
    "",
    "",
    "State 2",
    "   Goto 2            AEIOUaeiou",
    "   Accept Id",
    "",
    "",
    "State 3",
    "   Goto 4            Ll",
    "   Goto 2            AEIOUaeiou",
    "   Accept Id",
    "",
    "",
    "State 4",
    "   Goto 5            Ss{#383}",
    "",
    "",
    "State 5",
    "   Goto 6            Ee",
    "",
    "",
    "State 6",
    "   Accept else",
    "",
    "",
    "State 7",
    "   Goto 2            AEIOUaeiou",
    "   Goto 8            Ff",
    "   Accept Id",
    "",
    "",
    "State 8",
    "   Accept if",
    "",
    "",
    "",
    "",
    "========================================",
    "LALR States",
    "========================================",
    "",
    "State 0",
    "   <S'> ::= \xB7" " <S> (EOF)             ",
    "   <S> ::= \xB7" " if <S>                 EOF",
    "   <S> ::= \xB7" " if <S> else <S>        EOF",
    "   <S> ::= \xB7" " Id                     EOF",
    "   <S> ::= \xB7" " <E>                    EOF",
    "   <E> ::= \xB7" "                        EOF",
    "",
    "   Id Shift 1",
    "   if Shift 2",
    "   <E> Goto 3",
    "   <S> Goto 4",
    "   (EOF) Reduce Rule 4",
    "",
    "",
    "State 1",
    "   Prior States: 0, 2, 6",
    "",
    "   <S> ::= Id \xB7" "                     EOF  else",
    "",
    "   (EOF) Reduce Rule 2",
    "   else Reduce Rule 2",
    "",
    "",
    "State 2",
    "   Prior States: 0, 2, 6",
    "",
    "   <S> ::= if \xB7" " <S>                 EOF  else",
    "   <S> ::= if \xB7" " <S> else <S>        EOF  else",
    "   <S> ::= \xB7" " if <S>                 EOF  else",
    "   <S> ::= \xB7" " if <S> else <S>        EOF  else",
    "   <S> ::= \xB7" " Id                     EOF  else",
    "   <S> ::= \xB7" " <E>                    EOF  else",
    "   <E> ::= \xB7" "                        EOF  else",
    "",
    "   Id Shift 1",
    "   if Shift 2",
    "   <E> Goto 3",
    "   <S> Goto 5",
    "   (EOF) Reduce Rule 4",
    "   else Reduce Rule 4",
    "",
    "",
    "State 3",
    "   Prior States: 0, 2, 6",
    "",
    "   <S> ::= <E> \xB7" "                    EOF  else",
    "",
    "   (EOF) Reduce Rule 3",
    "   else Reduce Rule 3",
    "",
    "",
    "State 4",
    "   Prior States: 0",
    "",
    "   <S'> ::= <S> \xB7" " (EOF)             ",
    "",
    "   (EOF) Accept",
    "",
    "",
    "State 5",
    "   WARNING: A SHIFT-REDUCE CONFLICT WAS FIXED: else",
    "",
    "   Prior States: 2",
    "",
    "   <S> ::= if <S> \xB7" "                 EOF  else",
    "   <S> ::= if <S> \xB7" " else <S>        EOF  else",
    "",
    "   else Shift 6",
    "   (EOF) Reduce Rule 0",
    "",
    "",
    "State 6",
    "   Prior States: 5",
    "",
    "   <S> ::= if <S> else \xB7" " <S>        EOF  else",
    "   <S> ::= \xB7" " if <S>                 EOF  else",
    "   <S> ::= \xB7" " if <S> else <S>        EOF  else",
    "   <S> ::= \xB7" " Id                     EOF  else",
    "   <S> ::= \xB7" " <E>                    EOF  else",
    "   <E> ::= \xB7" "                        EOF  else",
    "",
    "   Id Shift 1",
    "   if Shift 2",
    "   <E> Goto 3",
    "   <S> Goto 7",
    "   (EOF) Reduce Rule 4",
    "   else Reduce Rule 4",
    "",
    "",
    "State 7",
    "   Prior States: 6",
    "",
    "   <S> ::= if <S> else <S> \xB7" "        EOF  else",
    "",
    "   (EOF) Reduce Rule 1",
    "   else Reduce Rule 1",
    "",
    "",
    "",
    "",
};

TEST_F(ExportTest, FormattedTextWithTheInitialSections) {
  ASSERT_TRUE(Build(kElse)) << LogText();
  // Must come between the build, which logs the timings, and the export, which copies the log into
  // the file.
  DropTimings();
  const Written w = Export(TextExport::Options{});
  EXPECT_TRUE(w.ok);
  // The log line with the totals can be checked against the states: two shifts each in states 0, 2
  // and 6 and one in state 5 make the 7 shifts. In state 5 the else could also reduce rule 0; the
  // shift to 6 was kept, so that reduction remains for (EOF) alone.
  EXPECT_EQ(w.lines, kInitialSections);
  // One message for each section in the order of the file, then the outcome.
  EXPECT_EQ(w.messages, (std::vector<std::string>{"Exporting the log", "Exporting Terminals",
                                                  "Exporting Nonterminals", "Exporting the rules",
                                                  "Exporting the DFA States", "Exporting the LALR States",
                                                  "The formatted text file was created"}));
}

// Only the state with a note, keeping its own number; the grammar text with
// its line breaks made CR LF; the defined sets.
TEST_F(ExportTest, FormattedTextOfOnlyConflictStatesGrammarAndSets) {
  ASSERT_TRUE(Build(kElse)) << LogText();
  TextExport::Options o;
  // These sections are on by default. LALR is not switched off, because its states are what
  // OnlyConflictStates filters.
  o.Log = o.Terminals = o.Nonterminals = o.Rules = o.DFA = false;
  o.Grammar = o.DefinedSets = o.OnlyConflictStates = true;
  // Replaces the default dot in the configurations; being one character as well, it leaves the
  // lookahead column where it was.
  o.Marker = u"^";
  // One line break of each kind: LF after the first line, a lone CR after the second, CR LF after
  // the third.
  const Written w = Export(o, u"! one\n<S> ::= x\r<E> ::=\r\n");
  // Three empty lines follow the grammar text, which ends in a line break of its own, against two
  // after the defined sets.
  const std::vector<std::string> expected = {
      "============================================================",
      "Product",
      "Version 1.2",
      "============================================================",
      "",
      "",
      "========================================",
      "Grammar",
      "========================================",
      "",
      "! one",
      "<S> ::= x",
      "<E> ::=",
      "",
      "",
      "",
      "========================================",
      "Defined Sets",
      "========================================",
      "",
      "{Vowel}     aeiou",
      "",
      "",
      "========================================",
      "LALR States",
      "========================================",
      "",
      "State 5",
      "   WARNING: A SHIFT-REDUCE CONFLICT WAS FIXED: else",
      "",
      "   Prior States: 2",
      "",
      "   <S> ::= if <S> ^                 EOF  else",
      "   <S> ::= if <S> ^ else <S>        EOF  else",
      "",
      "   else Shift 6",
      "   (EOF) Reduce Rule 0",
      "",
      "",
      "",
      "",
  };
  EXPECT_EQ(w.lines, expected);
  EXPECT_EQ(w.messages, (std::vector<std::string>{"Exporting the Grammar", "Exporting Defined Sets",
                                                  "Exporting the LALR States",
                                                  "The formatted text file was created"}));
}

// Padding 8 moves the detail lines; the gap before an edge's characters and
// before a lookahead list stays. Without all configurations, only moved dots
// and empty rules; without prior states, no prior list.
TEST_F(ExportTest, FormattedTextLayoutOptions) {
  ASSERT_TRUE(Build(kElse)) << LogText();
  TextExport::Options o;
  o.Log = o.Terminals = o.Nonterminals = o.Rules = false;
  // The default is 3, as the indented lines of kInitialSections show.
  o.Padding = 8;
  o.AllConfigurations = false;
  o.PriorStates = false;
  const Written w = Export(o);
  const auto& l = w.lines;
  // Whole lines are compared, so this finds the section heading. The rule below it and an empty
  // line come next, which puts the first state title at dfa + 3.
  const auto dfa = std::find(l.begin(), l.end(), "DFA States") - l.begin();
  const auto lalr = std::find(l.begin(), l.end(), "LALR States") - l.begin();
  // Guards the slice taken below. It also catches a missing LALR heading: the search then yields
  // l.size(), and adding 20 cannot be less than that.
  ASSERT_LT(lalr + 20, static_cast<std::ptrdiff_t>(l.size()));
  EXPECT_EQ(l[dfa + 3], "State 0");
  EXPECT_EQ(l[dfa + 4], "        Goto 1            {HT}{LF}{VT}{FF}{CR}{Space}{NBSP}");
  // These 18 lines run from the empty line under the heading's rule to the end of state 1. State 0
  // has six configurations in the full listing and keeps just the empty rule here.
  const std::vector<std::string> states(l.begin() + lalr + 2, l.begin() + lalr + 20);
  const std::vector<std::string> expected = {
      "",
      "State 0",
      "        <E> ::= \xB7" "                        EOF",
      "",
      "        Id Shift 1",
      "        if Shift 2",
      "        <E> Goto 3",
      "        <S> Goto 4",
      "        (EOF) Reduce Rule 4",
      "",
      "",
      "State 1",
      "        <S> ::= Id \xB7" "                     EOF  else",
      "",
      "        (EOF) Reduce Rule 2",
      "        else Reduce Rule 2",
      "",
      "",
  };
  EXPECT_EQ(states, expected);
}

// The result is an empty text on success and the message to show otherwise. The marker is checked
// before the padding, so the row where both are bad reports the marker. Spaces around the marker
// are trimmed, but a tab or an inner space counts as part of it.
TEST(TextExportOptions, ReadsTheMarkerAndPaddingBoxes) {
  const std::u16string padding = u"The value of the column padding must be at least 1 character.";
  const std::u16string marker = u"Please specify a character to mark the cursor position for LALR productions.";
  // Padding is read from the leading number, so 4abc gives 4, and a half goes to the even
  // neighbour: 2.5 gives 2 and 3.5 gives 4. The limits apply to the rounded value, which is why
  // 0.4 is refused as 0. Text without a number is refused in the same way, and 32767 is the
  // largest padding accepted.
  const struct {
    std::u16string markerText, paddingText;
    std::u16string message;
    // This and paddingRead are compared just for rows with an empty message.
    std::u16string markerRead;
    std::int32_t paddingRead;
  } cases[] = {
      {u"\u00b7", u"3", u"", u"\u00b7", 3},
      {u"  ^  ", u"  8", u"", u"^", 8},
      {u"->", u"4abc", u"", u"->", 4},
      {u"\t", u"2.5", u"", u"\t", 2},
      {u"*", u"3.5", u"", u"*", 4},
      {u"* *", u"1", u"", u"* *", 1},
      {u"|", u"32767", u"", u"|", 32767},
      {u"", u"3", marker, u"", 0},
      {u"   ", u"3", marker, u"", 0},
      {u"", u"0", marker, u"", 0},
      {u"^", u"0", padding, u"", 0},
      {u"^", u"abc", padding, u"", 0},
      {u"^", u"-2", padding, u"", 0},
      {u"^", u"", padding, u"", 0},
      {u"^", u"0.4", padding, u"", 0},
      {u"^", u"40000", u"The value of the column padding must be at most 32767 characters.", u"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.markerText + u" / " + c.paddingText));
    TextExport::Options options;
    // Values that no row expects, so both a missing write on success and a stray write on failure
    // show up.
    options.Marker = u"old";
    options.Padding = -5;
    EXPECT_EQ(Text::ToUtf8(TextExport::ReadLayoutOptions(c.markerText, c.paddingText, options)),
              Text::ToUtf8(c.message));
    if (c.message.empty()) {
      EXPECT_EQ(Text::ToUtf8(options.Marker), Text::ToUtf8(c.markerRead));
      EXPECT_EQ(options.Padding, c.paddingRead);
    } else {
      // Neither option may change when one box is bad: ^ with padding 0 has a good marker, and
      // still the old one must remain.
      EXPECT_EQ(Text::ToUtf8(options.Marker), "old");
      EXPECT_EQ(options.Padding, -5);
    }
  }
}

// A state accepting two symbols gets the ERROR line, then both accepts; a
// state with neither edges nor accepts is its title and two empty lines.
TEST_F(ExportTest, DFAStatesWithTwoAcceptsAndWithNothing) {
  ASSERT_TRUE(Build(kElse)) << LogText();
  // A reference to the live table that the writer reads, so hand-made states can take the place of
  // the built ones. The build is still needed, since the writer takes the symbol names from it.
  FAStateList& dfa = ParserBase::GrammarTables().DFATable();
  dfa.Clear();
  auto two = std::make_shared<FAState>();
  // Symbols 4 and 5 are Id and if in the table built from kElse, hence the two Accept lines below.
  two->AddAcceptSymbol(4, 0);
  two->AddAcceptSymbol(5, 0);
  dfa.Add(two);
  dfa.Add(std::make_shared<FAState>());
  TextStream out;
  // The 2 is the padding, seen as two spaces before the ERROR and Accept lines.
  Builder::WriteDFAStates(out, 2);
  EXPECT_EQ(Text::ToUtf8(out.Text()),
            "State 0\r\n  ERROR: State accepts multiple tokens\r\n  Accept Id\r\n  Accept if\r\n\r\n\r\n"
            "State 1\r\n\r\n\r\n");
}

TEST_F(ExportTest, DefinedSetTooLargeToView) {
  ASSERT_TRUE(Build(kElse)) << LogText();
  // Both ends count: 2999 - 1000 + 1 gives the 2000 characters in the expected message.
  Builder::AddUserSet(u"Big", ParserBase::NumberSetFromRange(1000, 2999));
  Builder::AddUserSet(u"Hidden", ParserBase::NumberSetFromRange(65, 66));
  // The set just added is the last one. Once it is not visible, its two characters must not appear
  // in the output, small as the set is.
  Builder::CharacterSets().Get(Builder::CharacterSets().Count() - 1)->Visible = false;
  TextStream out;
  // Both texts begin in the same column: {Vowel} is 7 characters and 5 spaces, {Big} is 5
  // characters and 7 spaces.
  Builder::WriteDefinedSets(out);
  EXPECT_EQ(Text::ToUtf8(out.Text()),
            "{Vowel}     aeiou\r\n"
            "{Big}       The set is too large to view: 2000 characters\r\n");
}

// The log file holds every entry, Details included, and nothing else; the
// log section leaves Details out when asked to.
TEST_F(ExportTest, LogFileAndLogSectionWithoutDetails) {
  // Leaves just the four entries added here, so the file can be compared as a whole.
  Builder::BuildLog().Clear();
  // The fourth and the last argument, d and a, do not appear in the log file.
  Builder::BuildLog().AddMember(ReportSectionGrammar, ReportClassDetails, u"Implicit", u"d", u"", u"a");
  // This value has 11 characters and its column is 8 wide. It is not cut but pushes the title
  // along, so the two touch in the expected line.
  Builder::BuildLog().AddMember(ReportSectionLALRStates, ReportClassWarning, u"A conflict", u"", u"12345678901");
  // Section 9 and class 0 print as blanks. Their columns, 15 and 10 wide, make the 25 spaces
  // before the 7.
  Builder::BuildLog().AddMember(9, 0, u"Odd entry", u"", u"7");
  Builder::BuildLog().AddMember(ReportSectionSystem, ReportClassSuccess, u"Done");
  TempFolder dir;
  ASSERT_TRUE(TextExport::WriteLogFile(dir.Name("b.log")));
  EXPECT_EQ(GetBytes(dir.File("b.log")),
            "Grammar        Details           Implicit\r\n"
            "LALR States    Warning   12345678901A conflict\r\n"
            "                         7       Odd entry\r\n"
            "System         Success           Done\r\n");
  TextExport::Options o;
  o.Terminals = o.Nonterminals = o.Rules = o.DFA = o.LALR = false;
  o.LogDetails = false;
  const Written w = Export(o);
  // Six lines of file heading and four of section heading put the first entry at index 10. Three
  // entries without the Details one and two closing empty lines make 15.
  ASSERT_EQ(w.lines.size(), 15u);
  EXPECT_EQ(w.lines[10], "LALR States    Warning   12345678901A conflict");
  EXPECT_EQ(w.lines[12], "System         Success           Done");
  EXPECT_EQ(w.lines[13], "");
}

// A file that cannot be opened or written gives the failure message and
// false, and leaves no file behind.
TEST_F(ExportTest, EveryExportReportsAFileItCouldNotWrite) {
  ASSERT_TRUE(Build(kElse)) << LogText();
  TempFolder dir;
  // Three ways to fail: a folder that does not exist, the Linux device on which each write fails
  // for lack of space, and a path with no file name.
  const std::u16string targets[] = {dir.Name("missing/x.out"), u"/dev/full", dir.Name("")};
  for (const auto& target : targets) {
    SCOPED_TRACE(Text::ToUtf8(target));
    EXPECT_FALSE(Tools::WriteXMLTables(target));
    EXPECT_FALSE(Tools::WriteYACCGrammar(target));
    EXPECT_FALSE(TextExport::WriteLogFile(target));
    std::vector<std::string> messages;
    EXPECT_FALSE(TextExport::WriteTextFile(target, TextExport::Options{}, u"", u"P", u"1",
                                           [&](const std::u16string& m) { messages.push_back(Text::ToUtf8(m)); }));
    // Needed before back(), which is undefined on an empty vector.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "The formatted text file was NOT created");
    // The success message must not have been sent earlier, before the failure was noticed.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "The formatted text file was created"), 0);
  }
  EXPECT_TRUE(dir.Listing().empty());
}

#ifdef VORN_HAVE_RLIMIT
// A disk that fills up half-way leaves the old file as it was, no temporary
// file, and the failure reported.
TEST_F(ExportTest, EveryExportKeepsTheOldFileWhenTheDiskFills) {
  ASSERT_TRUE(Build(kElse)) << LogText();
  TempFolder dir;
  const std::u16string target = dir.Name("keep.out");
  const struct {
    const char* what;
    // A plain function pointer, which works because the lambdas capture nothing. They give the
    // four exports one common signature.
    bool (*run)(std::u16string_view);
  } exports[] = {
      {"xml", [](std::u16string_view f) { return Tools::WriteXMLTables(f); }},
      {"yacc", [](std::u16string_view f) { return Tools::WriteYACCGrammar(f); }},
      {"log", [](std::u16string_view f) { return TextExport::WriteLogFile(f); }},
      {"text",
       [](std::u16string_view f) {
         // No message callback is passed here, so this row also runs the text export with a null
         // one.
         return TextExport::WriteTextFile(f, TextExport::Options{}, u"", u"P", u"1", nullptr);
       }},
  };
  for (const auto& e : exports) {
    SCOPED_TRACE(e.what);
    // Written anew for each export and before the limit is lowered, so each one starts from an
    // intact old file.
    PutBytes(dir.File("keep.out"), "precious");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // A write beyond the file size limit raises SIGXFSZ, which by default ends the process. With
    // the signal ignored the write just fails, as it would on a full disk.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Just the soft limit is lowered, because a process may raise that again up to the hard limit.
    // 64 bytes is far less than any of these exports needs.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = e.run(target);
    // The limit and the handler are restored before the checks, so that whatever the test program
    // writes next is not cut off too.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(GetBytes(dir.File("keep.out")), "precious");
    // A listing with any other name would mean that a temporary file was left beside the old one.
    EXPECT_EQ(dir.Listing(), std::vector<std::string>{"keep.out"});
  }
}
#endif

}  // namespace
