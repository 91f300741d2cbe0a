/*
 * Drives the text export dialog through its child widgets, found by object name, and checks its
 * starting state, its enabling rules, its refusal of bad layout options and the file it writes.
 * The sample grammar has to be built before a dialog is constructed, because the section boxes are
 * enabled from the shared grammar tables. What the dialog asks of the user goes to `person`, which
 * records messages and file requests and hands out answers queued beforehand; with nothing queued,
 * a file request counts as cancelled.
 */
#include "export/frmExportText.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "tests/export/qt/ExportDialogFixture.h"

namespace {

class frmExportTextTest : public export_dialog_test::ExportDialogTest {
 protected:
  // The name matters beyond the build: the export test expects the proposed file name "Sample
  // Tables" to be derived from it.
  static void BuildSample() {
    Build(u"\"Name\" = 'Sample'\r\n\"Start Symbol\" = <S>\r\n{Vowel} = [aeiou]\r\nId = {Vowel}+\r\n"
          u"<S> ::= Id <S> | \r\n");
  }
};

// Options that belong to the LALR section: they can be used only while chkExportLALR is ticked.
const char* const kLALROptions[] = {"chkShowAllLRConfigs", "chkShowLRLookahead", "chkOnlyConflictStates",
                                    "chkShowLRPriorStates"};

TEST_F(frmExportTextTest, StartsFromTheInitialSettings) {
  BuildSample();
  frmExportText dialog;
  const struct {
    const char* name;
    const char* caption;
    bool ticked;
  } boxes[] = {
      {"chkExportLog", "Log", true},
      {"chkLogDetails", "Show Details", true},
      {"chkExportGrammar", "Grammar", false},
      {"chkExportTerminals", "Terminals", true},
      {"chkExportNonterminals", "Nonterminals", true},
      {"chkExportDefinedSets", "User Defined Sets", false},
      {"chkExportRules", "Rules", true},
      {"chkExportDFA", "DFA States", true},
      {"chkExportLALR", "LALR States", true},
      {"chkShowAllLRConfigs", "Show All Configurations", true},
      {"chkShowLRLookahead", "Show Lookahead Sets", true},
      {"chkOnlyConflictStates", "Only Conflict States", false},
      {"chkShowLRPriorStates", "Show the Prior State List", true},
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.name);
    auto* box = Find<QCheckBox>(dialog, b.name);
    // Stops the test here on a misspelt or renamed widget, before the pointer is used.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QString::fromUtf8(b.caption));
    EXPECT_EQ(box->isChecked(), b.ticked);
    // Unticked boxes are enabled too: with tables built, enabling follows the tables and the
    // parent box, not the box's own tick.
    EXPECT_TRUE(box->isEnabled());
  }
  auto* marker = Find<QComboBox>(dialog, "cboMarker");
  auto* padding = Find<QComboBox>(dialog, "cboPadding");
  ASSERT_EQ(marker->count(), 6);
  // The preselected marker is the middle dot, U+00B7; the plain full stop is the last of the six
  // entries.
  EXPECT_EQ(marker->currentText(), QString(QChar(0x00B7)));
  EXPECT_EQ(marker->itemText(5), ".");
  ASSERT_EQ(padding->count(), 3);
  EXPECT_EQ(padding->currentText(), "3");
  EXPECT_EQ(padding->itemText(2), "8");
  EXPECT_EQ(dialog.windowTitle(), "Export to Formatted Text");
}

TEST_F(frmExportTextTest, EnablingFollowsTheTablesAndTheTwoBoxes) {
  // The tables are static state that outlives a dialog, so they are emptied explicitly to get the
  // case without tables.
  ParserBase::GrammarTables().Clear();
  frmExportText empty;
  for (const char* name : {"chkExportTerminals", "chkExportNonterminals", "chkExportRules", "chkExportDFA",
                           "chkExportLALR", "chkShowAllLRConfigs"}) {
    EXPECT_FALSE(Find<QCheckBox>(empty, name)->isEnabled()) << name;
  }
  // The log and the grammar text do not come from the tables, so they can be exported even when
  // nothing has been built.
  EXPECT_TRUE(Find<QCheckBox>(empty, "chkExportLog")->isEnabled());
  EXPECT_TRUE(Find<QCheckBox>(empty, "chkExportGrammar")->isEnabled());

  BuildSample();
  frmExportText dialog;
  auto* lalr = Find<QCheckBox>(dialog, "chkExportLALR");
  // The box starts ticked, so this click unticks it and the second one restores it.
  lalr->click();
  for (const char* name : kLALROptions) EXPECT_FALSE(Find<QCheckBox>(dialog, name)->isEnabled()) << name;
  lalr->click();
  for (const char* name : kLALROptions) EXPECT_TRUE(Find<QCheckBox>(dialog, name)->isEnabled()) << name;
  auto* log = Find<QCheckBox>(dialog, "chkExportLog");
  log->click();
  EXPECT_FALSE(Find<QCheckBox>(dialog, "chkLogDetails")->isEnabled());
  dialog.SetControlsEnabled(false);
  EXPECT_FALSE(Find<QPushButton>(dialog, "cmdExport")->isEnabled());
  // The lock overrides the box's own condition: the tables exist and the box is ticked, yet it is
  // disabled.
  EXPECT_FALSE(lalr->isEnabled());
}

TEST_F(frmExportTextTest, BadLayoutOptionsAreRefusedAndTheDialogStays) {
  BuildSample();
  // Two blanks do not count as a marker. A padding of 0 is below the minimum of 1, and "abc",
  // which is no number, gets the same message. The last two rows use the valid marker "^", so that
  // only the padding can be refused.
  const struct {
    const char* marker;
    const char* padding;
    const char* message;
  } cases[] = {
      {"  ", "3", "Please specify a character to mark the cursor position for LALR productions."},
      {"^", "0", "The value of the column padding must be at least 1 character."},
      {"^", "abc", "The value of the column padding must be at least 1 character."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.padding);
    frmExportText dialog;
    // The record is shared by all rows; without this the second row would find two messages
    // instead of one.
    person.messages.clear();
    Find<QComboBox>(dialog, "cboMarker")->setEditText(c.marker);
    Find<QComboBox>(dialog, "cboPadding")->setEditText(c.padding);
    Find<QPushButton>(dialog, "cmdExport")->click();
    ASSERT_EQ(person.messages.size(), 1u);
    EXPECT_EQ(Text::ToUtf8(person.messages[0].Text), c.message);
    EXPECT_EQ(person.messages[0].Icon, BuilderUI::MessageIconExclamation);
    // The options are checked before the file dialog opens, so a refusal asks for no file name.
    EXPECT_TRUE(person.fileRequests.empty());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(Find<QPushButton>(dialog, "cmdExport")->isEnabled());
  }
}

TEST_F(frmExportTextTest, ExportWritesTheChosenSectionsAndCloses) {
  BuildSample();
  person.text = u"! the editor's text\r\n";
  frmExportText dialog;
  // This box starts unticked, and the editor's text searched for below is written only with it.
  Find<QCheckBox>(dialog, "chkExportGrammar")->setChecked(true);
  Find<QComboBox>(dialog, "cboPadding")->setEditText("8");

  // A cancelled file dialog leaves the dialog open.
  Find<QPushButton>(dialog, "cmdExport")->click();
  ASSERT_EQ(person.fileRequests.size(), 1u);
  EXPECT_EQ(Text::ToUtf8(person.fileRequests[0].FileName), "Sample Tables");
  EXPECT_EQ(Text::ToUtf8(person.fileRequests[0].Title), "Select a name for the text file");
  EXPECT_EQ(Text::ToUtf8(person.fileRequests[0].Filter), "Text File|*.txt;*.text");
  EXPECT_EQ(person.fileRequests[0].Owner, static_cast<void*>(&dialog));
  EXPECT_EQ(dialog.result(), 0);

  // The queued name answers the next file request, so a second click on the same dialog goes
  // through.
  person.fileChoices.push_back(files.Name("out.txt"));
  Find<QPushButton>(dialog, "cmdExport")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(person.statusText, u"The formatted text file was created");
  EXPECT_FALSE(BuilderUI::IsBusy());
  const std::string text = GetBytes(files.File("out.txt"));
  EXPECT_NE(text.find("Grammar\r\n========================================\r\n\r\n! the editor's text\r\n"),
            std::string::npos);
  // The eight blanks before Goto come from the padding of 8 chosen above; the default would be 3.
  EXPECT_NE(text.find("State 0\r\n        Goto "), std::string::npos);
  EXPECT_NE(text.find("VORN Parser Builder\r\nVersion "), std::string::npos);
}

}  // namespace
