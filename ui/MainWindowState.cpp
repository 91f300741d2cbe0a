/*
 * Maps a numeric build state to what the main window shows: enabled commands, footer and progress
 * text. GroupsForState is the table that MainWindowEnabling expands into one entry per command,
 * combining its flags with the busy, table-file and test flags of the input. DescribeState and
 * ProgressStatusText switch on the same state numbers on their own, so a new or renumbered state
 * has to be followed through all three switches. Nothing is kept between calls; a result depends
 * on the arguments alone.
 */
#include "ui/MainWindowState.h"

#include "engine/Utility.h"

namespace BuilderUI {

// The rows fill CommandGroups by position, so the columns must keep the order in which the struct
// declares its fields; two swapped flags would still compile and enable the wrong commands.
// Progress is on in states 2, 5, 8 and 13, the same ones for which ProgressStatusText can return
// text.
CommandGroups GroupsForState(std::int32_t state) {
  //                      Edit   Continue Tables Text   YACC   Progress
  switch (state) {
    case 1: return {true, true, false, false, false, false};
    case 2: return {false, false, false, false, false, true};
    case 3: return {true, false, false, true, false, false};
    case 4: return {true, true, false, true, true, false};
    case 5: return {false, false, false, false, false, true};
    case 6: return {true, false, false, true, false, false};
    case 7: return {true, true, false, true, true, false};
    case 8: return {false, false, false, false, false, true};
    case 9: return {true, false, false, true, false, false};
    case 10: return {true, true, true, true, true, false};
    case 11: return {true, false, true, true, true, false};
    // A loaded table file has nothing to edit or continue, but its tables can still be tested and
    // exported.
    case 12: return {false, false, true, true, true, false};
    // Unlike the working states 2, 5 and 8, this one keeps Edit on while Progress runs, so the
    // state alone does not lock the editor.
    case 13: return {true, false, false, true, false, true};
    default: return {};
  }
}

Enabling MainWindowEnabling(const EnablingInput& input) {
  const CommandGroups groups = GroupsForState(input.BuildState);
  Enabling out;
  out.Busy = input.Busy;
  out.TimerEnabled = groups.Progress;
  out.EditorLocked = input.Busy || input.TableFile || !groups.Edit;
  out.TrimChecked = input.TrimReductions;
  // The fields above are set before this return because they hold while busy too: in state 5 the
  // timer stays enabled and the editor is locked. ContinueEnabled keeps its default of false.
  if (input.Busy) return out;

  // The Edit group also needs a grammar that is not a table file, so that
  // nothing changes the locked text of a loaded table file.
  const bool edit = groups.Edit && !input.TableFile;
  const bool running = input.TestRunning;
  const bool window = input.TestWindowLoaded;
  // Appends without looking for an existing entry, so a name must be added only once.
  auto add = [&](const char16_t* name, bool enabled) { out.Items.emplace_back(name, enabled); };
  add(u"menuFileSaveAs", !input.TableFile);
  add(u"menuFileSaveGrammar", !input.TableFile);
  add(u"menuFilePrint", !input.TableFile);
  // Follows groups.Edit and not edit, so a table file does not disable it: in state 10 with
  // TableFile set, Restart is on while Cut and Paste are off.
  add(u"menuFileRestart", groups.Edit);
  for (const char16_t* name : {u"menuEditCut", u"menuEditCopy", u"menuEditPaste", u"menuEditDelete", u"menuEditFind",
                               u"menuEditReplace", u"menuEditGoToLine", u"menuEditComment", u"menuEditUncomment",
                               u"menuEditAlign", u"menuEditIndent", u"menuEditUnindent"}) {
    add(name, edit);
  }
  add(u"menuSaveTables", groups.Tables);
  add(u"menuExportXML", groups.Tables);
  add(u"menuExportText", groups.TextExport);
  add(u"menuExportWebpage", groups.TextExport);
  add(u"menuExportYACC", groups.YACCExport);
  add(u"menuToolsCreateProgram", groups.Tables);
  add(u"menuTestMultiple", groups.Tables);
  // Opening a test file needs no loaded test window, while saving one does.
  add(u"menuTestOpenFile", !running);
  add(u"menuTestSaveFile", !running && window);
  // Start and the three commands after it differ only in the running flag, so Start and Stop are
  // never on together. In state 10 with the window loaded, Start is on until a test runs, then
  // Step, Parse All and Stop take over.
  add(u"menuTestStart", !running && groups.Tables && window);
  add(u"menuTestStep", running && groups.Tables && window);
  add(u"menuTestParseAll", running && groups.Tables && window);
  add(u"menuTestStop", running && groups.Tables && window);
  add(u"menuTestOptions", !running && window);
  add(u"menuTestTrimReductions", !running && window);
  // This entry asks for LALR states in the tables instead of groups.Tables, so it does not depend
  // on the build state.
  add(u"menuTestExportParseTree", input.HasLALRStates && !running && window);
  out.ContinueEnabled = groups.Continue;
  return out;
}

// Warnings change the description and the icon but not the title, and they do not block the next
// step, since GroupsForState keeps Continue on in states 4 and 7. The icon of a ready state names
// the step to come, that of a warning the step just done: state 4 gives "lalr ready" or "grammar
// warning".
StateDescription DescribeState(std::int32_t state, bool hasWarnings) {
  switch (state) {
    case 1:
      return {u"Step 1. Check the grammar.", u"The system is ready to check your grammar for errors.",
              u"grammar ready"};
    case 2:
      return {u"Please wait ...", u"The system is analyzing the grammar and looking for errors.",
              u"grammar working"};
    case 3:
      return {u"An error was found.", u"There are some problems in the grammar. Please review the Log for details.",
              u"grammar error"};
    case 4:
      if (hasWarnings) {
        return {u"Step 2. Build the LALR parser",
                u"Done. Unfortunately, there are some warnings. Please review the Log for details.",
                u"grammar warning"};
      }
      return {u"Step 2. Build the LALR parser",
              u"The grammar was successfully entered. The system is ready to compute the LALR parser.",
              u"lalr ready"};
    case 5: return {u"Please wait ...", u"The system is creating the LALR parse tables.", u"lalr working"};
    case 6:
      return {u"An error was found.",
              u"Error. There is one or more critical errors in LALR State Table. Please review the Log.",
              u"lalr error"};
    case 7:
      if (hasWarnings) {
        return {u"Step 3. Build the DFA scanner.", u"Unfortunately, there are some warnings. Please review the Log.",
                u"lalr warning"};
      }
      return {u"Step 3. Build the DFA scanner.",
              u"The LALR State Table was successfully computed. The system is ready to compute the DFA scanner.",
              u"dfa ready"};
    case 8: return {u"Please wait ...", u"The system is creating the DFA state tables.", u"dfa working"};
    case 9:
      return {u"An error was found.", u"Error. There is one or more critical errors. Please review the Log.",
              u"dfa error"};
    case 10:
      return {u"Step 4. Ready to save the tables",
              u"The grammar was successfully analyzed. You can now test the grammar and save the tables to a file.",
              u"cgt saved"};
    case 11:
      return {u"Complete!", u"You can now test the grammar, export data, and create skeleton programs.", u"complete"};
    case 12:
      return {u"Compiled Grammar Table file was loaded",
              u"You can test the grammar, export data, and create skeleton programs.", u"cgt loaded"};
    case 13:
      return {u"Importing a YACC / Bison Grammar", u"This might take a while depending on the size of the grammar.",
              u"import"};
    // An unknown state has blank texts but still a usable icon key, the one of state 1.
    default: return {u"", u"", u"grammar ready"};
  }
}

std::u16string GroupedNumber(std::int64_t value, std::u16string_view groupSeparator) {
  // The sign is taken off before grouping because it would count as a digit: -123 would come out
  // as "-,123".
  const bool negative = value < 0;
  std::u16string digits = Text::FromInt(negative ? -value : value);
  std::u16string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before a digit when the digits left, itself included, are a multiple of
    // three. For 1234567 that is at i = 1 (six left) and i = 4 (three left), giving 1,234,567. The
    // test i > 0 keeps 123 from starting with a separator.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += groupSeparator;
    out += digits[i];
  }
  return negative ? u"-" + out : out;
}

// The meaning of counter depends on the state: lines in 2, LALR states in 5, DFA states in 8. The
// phase matters only in states 5 and 8, where a phase without a text of its own gives an empty
// string.
std::u16string ProgressStatusText(std::int32_t state, std::int32_t phase, std::u16string_view progressText,
                                  std::int32_t counter, std::int32_t analyzed, std::int32_t importLine,
                                  std::u16string_view groupSeparator) {
  switch (state) {
    case 2: return u"Analyzing line: " + GroupedNumber(counter, groupSeparator);
    case 5:
      if (phase == 8) return u"Computing LALR partial closure: " + std::u16string(progressText);
      if (phase == 9) {
        return u"LALR state count: " + GroupedNumber(counter, groupSeparator) + u";  Configuration sets analyzed: " +
               GroupedNumber(analyzed, groupSeparator);
      }
      return {};
    case 8:
      switch (phase) {
        case 3: return u"Computing Case Characters";
        case 4: return u"Computing NFA State Closures";
        case 5: return u"Analyzing terminal: " + std::u16string(progressText);
        case 6:
          return u"DFA State count: " + GroupedNumber(counter, groupSeparator) + u";  NFA state edges analyzed: " +
                 GroupedNumber(analyzed, groupSeparator);
        default: return {};
      }
    case 13: return u"Analyzing Line " + Text::FromInt(importLine);
    default: return {};
  }
}

}  // namespace BuilderUI
