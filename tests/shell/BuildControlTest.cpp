// The Continue button over every build state, with a scripted build that
// logs what a real step would; the busy state and the status line.

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "compiler/BuildChain.h"

namespace shell_test {
namespace {

using Outcome = Builder::BuildOutcome;

// Replaces the real build steps with a scripted runner, so that each outcome can be produced at
// will and the front end's reaction checked by itself.
class BuildControlTest : public ShellTest {
 protected:
  // Each step logs a warning or an error when asked, and notes that it ran.
  void Script(Outcome outcome) {
    // The outcome is captured by value, so it stays fixed until Script is called again and
    // installs a new runner.
    BuilderUI::SetBuildStepRunner([this, outcome](BuilderUI::BuildStepKind step, std::u16string_view text) {
      steps.push_back(step);
      // Stored as a copy, because a string_view does not own its characters and may not outlive
      // the call.
      texts.emplace_back(text);
      // Only the analysis step empties the log; later steps add to what is already there.
      if (step == BuilderUI::BuildStepAnalysis) Builder::BuildLog().Clear();
      if (outcome == Builder::BuildOutcomeWarnings) {
        Builder::BuildLog().AddMember(std::int32_t{ReportSectionGrammar}, std::int32_t{ReportClassWarning}, u"w");
      }
      if (outcome == Builder::BuildOutcomeErrors) {
        Builder::BuildLog().AddMember(std::int32_t{ReportSectionGrammar}, std::int32_t{ReportClassError}, u"e");
      }
      // The status line holds a progress text when the step ends.
      BuilderUI::SetStatusMessage(u"progress");
    });
  }
  // Filled together with `texts`: the entry at an index in both belongs to the same step.
  std::vector<BuilderUI::BuildStepKind> steps;
  std::vector<std::u16string> texts;
};

TEST_F(BuildControlTest, ContinueInEveryStateWithEachOutcome) {
  // States 1, 4 and 7 run a step. Success, with or without warnings, moves on by 3 and errors by
  // 2: from 7 that gives 10 or 9. Reaching 10 also marks the tables as unsaved. The other states
  // listed stay where they are. State 10 is left out because Continue saves there, which has its
  // own test.
  struct Case {
    std::int32_t from;
    Outcome outcome;
    std::int32_t to;
    bool logShown;
    bool tablesUnsaved;
    bool stepRan;
  } cases[] = {
      {1, Builder::BuildOutcomeClean, 4, false, false, true},
      {1, Builder::BuildOutcomeWarnings, 4, true, false, true},
      {1, Builder::BuildOutcomeErrors, 3, true, false, true},
      {4, Builder::BuildOutcomeClean, 7, false, false, true},
      {4, Builder::BuildOutcomeWarnings, 7, true, false, true},
      {4, Builder::BuildOutcomeErrors, 6, true, false, true},
      {7, Builder::BuildOutcomeClean, 10, false, true, true},
      {7, Builder::BuildOutcomeWarnings, 10, true, true, true},
      {7, Builder::BuildOutcomeErrors, 9, true, false, true},
      {0, Builder::BuildOutcomeClean, 0, false, false, false},
      {2, Builder::BuildOutcomeClean, 2, false, false, false},
      {3, Builder::BuildOutcomeClean, 3, false, false, false},
      {5, Builder::BuildOutcomeClean, 5, false, false, false},
      {6, Builder::BuildOutcomeClean, 6, false, false, false},
      {8, Builder::BuildOutcomeClean, 8, false, false, false},
      {9, Builder::BuildOutcomeClean, 9, false, false, false},
      {11, Builder::BuildOutcomeClean, 11, false, false, false},
      {12, Builder::BuildOutcomeClean, 12, false, false, false},
      {13, Builder::BuildOutcomeClean, 13, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from) + " outcome " + std::to_string(c.outcome));
    steps.clear();
    person.calls.clear();
    // frmSymbols is open so that its reloads can be counted. frmLog is not, so a show of it can
    // come only from the outcome of the step.
    person.loaded = {u"frmMDIMain", u"frmGrammar", u"frmSymbols"};
    person.text = u"<S> ::= a\r\n";
    Builder::BuildLog().Clear();
    BuilderUI::State().TablesUnsaved = false;
    // A marker text that tells a status left alone from one that was cleared.
    BuilderUI::State().StatusMessage = u"before";
    Script(c.outcome);
    BuilderUI::State().BuildState = c.from;

    BuilderFrontEnd::PerformNextAction();

    EXPECT_EQ(BuilderUI::State().BuildState, c.to);
    EXPECT_EQ(person.CallsOf("show: frmLog").size(), c.logShown ? 1u : 0u);
    if (c.logShown) {
      EXPECT_EQ(person.CallsOf("show: frmLog")[0], "show: frmLog front");
    }
    EXPECT_EQ(BuilderUI::State().TablesUnsaved, c.tablesUnsaved);
    // The busy state has to be back at zero whether or not a step ran.
    EXPECT_EQ(BuilderUI::State().BusyCount, 0);
    EXPECT_FALSE(person.busyCursor);
    EXPECT_EQ(steps.size(), c.stepRan ? 1u : 0u);
    // A step's progress text is cleared; other states leave the status alone.
    EXPECT_EQ(BuilderUI::State().StatusMessage, c.stepRan ? u"" : u"before");
    // Every Continue reloads the open tool windows.
    EXPECT_EQ(person.CallsOf("show: frmSymbols").size(), c.stepRan ? 1u + (c.from == 1) : 1u);
  }
}

TEST_F(BuildControlTest, CleanBuildEndsWithTheCompleteEntryAndTheEditorText) {
  Script(Builder::BuildOutcomeClean);
  person.text = u"grammar text";
  BuilderUI::State().BuildState = BuildStateGrammarReady;
  // Three rounds lead from state 1 through 4 and 7 to 10.
  for (int i = 0; i < 3; ++i) BuilderFrontEnd::PerformNextAction();
  EXPECT_EQ(BuilderUI::State().BuildState, BuildStateTablesComputed);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(texts[0], u"grammar text");
  // The clean script logs nothing itself, so this entry was added by the front end after the last
  // step. Members count from 0, hence Count() - 1.
  const ReportItemPtr last = Builder::BuildLog().Member(Builder::BuildLog().Count() - 1);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Title, u"The grammar was successfully analyzed and tables were created.");
  EXPECT_EQ(IntegerOf(last->ClassID), ReportClassComplete);
  EXPECT_EQ(IntegerOf(last->SectionID), ReportSectionSystem);
}

TEST_F(BuildControlTest, SaveInStateTenMovesToElevenOnlyWhenWritten) {
  BuilderUI::State().BuildState = BuildStateTablesComputed;
  BuilderUI::State().TablesUnsaved = true;
  BuilderFrontEnd::PerformNextAction();  // the dialog is cancelled
  // A cancelled save keeps both the state and the unsaved mark, so the tables still count as
  // waiting to be saved.
  EXPECT_EQ(BuilderUI::State().BuildState, BuildStateTablesComputed);
  EXPECT_TRUE(BuilderUI::State().TablesUnsaved);
  EXPECT_EQ(BuilderUI::State().StatusMessage, u"File save was canceled");
  EXPECT_EQ(BuilderUI::State().BusyCount, 0);
}

TEST_F(BuildControlTest, AFailingStepIsReportedCriticallyAndReleasesTheBusyState) {
  // The exception leaves the step before any outcome exists, so what is checked is the front end's
  // own handling.
  BuilderUI::SetBuildStepRunner([](BuilderUI::BuildStepKind, std::u16string_view) {
    throw std::runtime_error("step broke");
  });
  BuilderUI::State().BuildState = BuildStateGrammarReady;
  BuilderFrontEnd::PerformNextAction();
  // The working state is entered before the step runs, and after the throw nothing moves it on.
  EXPECT_EQ(BuilderUI::State().BuildState, BuildStateGrammarWorking);
  // The busy level must be released on the error path too, or the program would stay busy after
  // the message.
  EXPECT_EQ(BuilderUI::State().BusyCount, 0);
  EXPECT_EQ(person.errorWindows, 1);
  EXPECT_TRUE(person.errorCritical);
  EXPECT_TRUE(BuilderUI::State().StartError);
  EXPECT_EQ(person.errorDescription, u"Error #1\r\nstep broke");
}

TEST_F(BuildControlTest, BusyLevelsNestAndRefreshOnlyAtTheEdges) {
  BuilderUI::SetBusy(true);
  // Taken as a baseline, so the test does not depend on how many refreshes came before.
  const std::int32_t afterFirst = person.mainRefreshes;
  EXPECT_TRUE(person.busyCursor);
  BuilderUI::SetBusy(true);
  BuilderUI::SetBusy(false);
  EXPECT_TRUE(BuilderUI::IsBusy());
  EXPECT_TRUE(person.busyCursor);
  // The inner pair takes the level from 1 to 2 and back to 1; neither change may refresh the main
  // window.
  EXPECT_EQ(person.mainRefreshes, afterFirst);
  BuilderUI::SetBusy(false);
  EXPECT_FALSE(BuilderUI::IsBusy());
  EXPECT_FALSE(person.busyCursor);
  // Going from 1 to 0 is an edge and refreshes once.
  EXPECT_EQ(person.mainRefreshes, afterFirst + 1);
  BuilderUI::SetBusy(false);  // unmatched: stays at 0 and refreshes
  EXPECT_EQ(BuilderUI::State().BusyCount, 0);
  EXPECT_EQ(person.mainRefreshes, afterFirst + 2);
}

TEST_F(BuildControlTest, StatusTextsAndWindowChecks) {
  struct Case {
    const char16_t* text;
    const char16_t* extra;
    const char16_t* shown;
  } cases[] = {{u"Ready", u"", u"Ready"}, {u"Loading", u"x.grm", u"Loading x.grm"}, {u"", u"", u""}};
  for (const Case& c : cases) {
    // The extra text is joined with one blank only when it is not empty: "Loading" and "x.grm"
    // give "Loading x.grm", while "Ready" gets no trailing blank.
    BuilderUI::SetStatusMessage(c.text, c.extra);
    EXPECT_EQ(person.statusText, c.shown);
    EXPECT_EQ(BuilderUI::State().StatusMessage, c.shown);
  }
  person.loaded = {u"frmMDIMain", u"frmLog"};
  // Window names are compared without regard to case, as both spellings show.
  EXPECT_TRUE(BuilderUI::IsFormLoaded(u"frmlog"));
  EXPECT_TRUE(BuilderUI::IsFormLoaded(u"FRMLOG"));
  EXPECT_FALSE(BuilderUI::IsFormLoaded(u"frmRules"));
  for (std::int32_t s = 0; s <= 13; ++s) {
    BuilderUI::State().BuildState = s;
    // Tables can be used in states 10 to 12. The loop also covers both neighbours, 9 and 13, where
    // they cannot.
    EXPECT_EQ(BuilderUI::TablesAvailable(), s >= 10 && s <= 12) << s;
  }
}

TEST_F(BuildControlTest, RefreshAllWindowsAsksTheLoadedToolWindowsInOrder) {
  // The windows are listed in another order than the one expected below, which shows that the
  // order is fixed by the program and not by loading. The main window and the grammar editor are
  // not refreshed.
  person.loaded = {u"frmMDIMain", u"frmGrammar", u"frmTestGrammar", u"frmLog", u"frmRules"};
  BuilderUI::RefreshAllWindows();
  EXPECT_EQ(person.CallsOf("refresh"),
            (std::vector<std::string>{"refresh: frmRules", "refresh: frmLog", "refresh: frmTestGrammar"}));
  person.calls.clear();
  BuilderUI::RedisplayOpenWindows();
  // The order is the same as for a refresh, but only the test window is brought to the front. The
  // log, shown in front after a build with warnings or errors, is redisplayed here without that.
  EXPECT_EQ(person.CallsOf("show"),
            (std::vector<std::string>{"show: frmRules", "show: frmLog", "show: frmTestGrammar front"}));
}

}  // namespace
}  // namespace shell_test
