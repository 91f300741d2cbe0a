// File > New and File > Import around their wizards.

#include "tests/shell/ShellFixture.h"
#include "yacc/WizardCommands.h"

namespace {

// Passes lambdas to BuilderFrontEnd::RunWizardCommand in the place of a wizard and checks what the
// command does around them. It asks about unsaved changes first, clears the pending text, runs the
// wizard while the program is marked busy, and then turns the text left behind into a new grammar
// without a file name.
class WizardCommands : public shell_test::ShellTest {};

TEST_F(WizardCommands, TheWizardsTextBecomesANewUntitledGrammar) {
  // Both values are planted so that the checks below can see them cleared.
  BuilderUI::State().PendingGrammarText = u"left over";
  BuilderUI::State().CurrentFileName = u"/tmp/old.grm";
  bool busyInside = false;
  EXPECT_TRUE(BuilderFrontEnd::RunWizardCommand([&] {
    busyInside = BuilderUI::IsBusy();
    // A text from an earlier showing is gone before the wizard shows.
    EXPECT_EQ(BuilderUI::State().PendingGrammarText, u"");
    BuilderUI::State().PendingGrammarText = u"<S> ::= a\r\n";
    BuilderUI::SetBuildState(BuildStateImport);
  }));
  EXPECT_TRUE(busyInside);
  EXPECT_FALSE(BuilderUI::IsBusy());
  EXPECT_EQ(person.text, u"<S> ::= a\r\n");
  EXPECT_EQ(BuilderUI::State().CurrentFileName, u"");
  // The lambda left the import state; the command itself moves on to the ready state.
  EXPECT_EQ(BuilderUI::State().BuildState, BuildStateGrammarReady);
}

TEST_F(WizardCommands, CancelOfTheSaveQuestionShowsNoWizard) {
  BuilderUI::State().GrammarModified = true;
  person.text = u"mine";
  // The modified flag makes the command ask about saving, and this queued answer replies to it.
  person.answers.push_back(BuilderUI::MessageAnswerCancel);
  bool shown = false;
  EXPECT_FALSE(BuilderFrontEnd::RunWizardCommand([&] { shown = true; }));
  EXPECT_FALSE(shown);
  EXPECT_EQ(person.text, u"mine");
  EXPECT_FALSE(BuilderUI::IsBusy());
}

TEST_F(WizardCommands, AFailureInsideLeavesTheProgramUsable) {
  // The exception does not leave the command, which still returns true and drops the busy mark.
  EXPECT_TRUE(BuilderFrontEnd::RunWizardCommand([] { throw std::runtime_error("wizard failed"); }));
  EXPECT_FALSE(BuilderUI::IsBusy());
}

}  // namespace
