// What a user meets at the edges of the running program: a message of
// several lines in the one-line status bar.

#include <gtest/gtest.h>

#include <QLabel>

#include <string>

#include "shell/BuilderUI.h"
#include "tests/support/qt/RunningProgram.h"
#include "ui/frmMDIMain.h"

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

}  // namespace
