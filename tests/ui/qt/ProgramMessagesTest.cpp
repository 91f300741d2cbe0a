// What a user meets at the edges of the running program: a message of
// several lines in the one-line status bar, and the main column of the log
// and the rule table in view when they open.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include <string>

#include "shell/BuilderUI.h"
#include "tests/support/qt/RunningProgram.h"
#include "ui/frmLog.h"
#include "ui/frmMDIMain.h"
#include "ui/frmRules.h"

namespace {

class ProgramMessagesTest : public program_test::RunningProgram {
 protected:
  TempFolder files_;
};

TEST_F(ProgramMessagesTest, TheStatusBarShowsAMessageOfSeveralLinesOnOne) {
  struct Case {
    std::u16string text;
    const char* shown;
  };
  const Case cases[] = {
      {u"The file could not loaded.\r\nThe file may be damaged or invalid.",
       "The file could not loaded. The file may be damaged or invalid."},
      {u"one\ntwo\rthree", "one two three"},
      {u"Loading 'a.grm'", "Loading 'a.grm'"},
  };
  for (const Case& c : cases) {
    BuilderUI::SetStatusMessage(c.text, u"");
    EXPECT_EQ(main_->lblStatusText->text().toStdString(), c.shown);
  }

  // A damaged table file, as the user opens it.
  PutBytes(files_.File("broken.cgt"), "not a table file at all");
  person_.fileChoices.push_back(Text::FromUtf8(files_.File("broken.cgt").string()));
  Trigger("menuFileOpen");
  ASSERT_EQ(person_.messages.size(), 1u);
  EXPECT_EQ(main_->lblStatusText->text().toStdString(),
            "The file could not loaded. The file may be damaged or invalid.");
  EXPECT_EQ(Text::ToUtf8(BuilderUI::State().StatusMessage),
            "The file could not loaded.\r\nThe file may be damaged or invalid.")
      << "the message itself keeps its lines";
}

TEST_F(ProgramMessagesTest, TheLogAndTheRuleTableOpenWithTheirMainColumnInView) {
  main_->resize(1024, 768);
  main_->SetGrammarText(u"\"Start Symbol\" = <S>\r\n<S> ::= 'a' <S> | 'b'\r\n");
  for (int step = 0; step < 3; ++step) Trigger("next");
  ASSERT_EQ(BuilderUI::State().BuildState, BuildStateTablesComputed);
  struct Case {
    const char* command;
    const char16_t* window;
    QTreeWidget* (*list)(QWidget*);
    int column;
    const char* title;
  };
  const Case cases[] = {
      {"menuWindowLog", u"frmLog", [](QWidget* w) { return qobject_cast<frmLog*>(w)->lvLog; }, 3, "Name"},
      {"menuWindowRules", u"frmRules", [](QWidget* w) { return qobject_cast<frmRules*>(w)->lvRules; }, 3, "Definition"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Trigger(c.command);
    QWidget* window = main_->ToolWindow(c.window);
    ASSERT_NE(window, nullptr);
    QTreeWidget* list = c.list(window);
    ASSERT_EQ(list->headerItem()->text(c.column).toStdString(), c.title);
    // The first 100 pixels of the column are in view.
    const int start = list->header()->sectionViewportPosition(c.column);
    EXPECT_GE(start, 0);
    EXPECT_LT(start + 100, list->viewport()->width());
  }
}

}  // namespace
