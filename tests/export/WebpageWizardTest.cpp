/*
 * Drives WebpageWizard::State through loading, selecting, editing, saving and deleting colour
 * schemes, using real .ini files in the fixture's program and data folders. State.LoadPresets runs
 * before a scheme is picked, saved or deleted, because the later expectations start from the list
 * it builds. Dialogs are scripted through the fixture's person: colour choices and message answers
 * are queued before the call that uses them, and the shown messages are read back afterwards. Text
 * typed into input boxes comes from the Answers callback instead. Returned values, the scheme list
 * and the files on disk are checked against each other.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "export/WebpageWizard.h"
#include "tests/shell/ShellFixture.h"

namespace {

class WebpageWizardTest : public shell_test::ShellTest {
 protected:
  std::filesystem::path Colors() const { return programFolder.Path() / "Colors"; }
  // Input boxes answering from a queue; an empty queue cancels.
  WebpageWizard::Ask Answers(std::deque<std::u16string> answers) {
    // The queue is captured by value, so the lambda must be mutable to pop it, and each Answers
    // call starts with its own full queue. Prompts go through this, so the callback must not
    // outlive the fixture.
    return [this, answers](std::u16string_view prompt, std::u16string_view) mutable -> std::optional<std::u16string> {
      // Recorded before the empty check, so a box that ends up cancelled still counts as a prompt.
      prompts.push_back(Text::ToUtf8(prompt));
      if (answers.empty()) return std::nullopt;
      auto a = answers.front();
      answers.pop_front();
      return a;
    };
  }
  std::vector<std::string> Names(const WebpageWizard::State& s) const {
    std::vector<std::string> out;
    for (const auto& scheme : s.Schemes) out.push_back(Text::ToUtf8(scheme.Name));
    return out;
  }
  std::vector<std::string> prompts;
};

TEST(WebpageWizardSteps, TitlesAndDescriptions) {
  EXPECT_EQ(Text::ToUtf8(WebpageWizard::StepTitle(0)), "Create a Webpage Wizard");
  EXPECT_EQ(Text::ToUtf8(WebpageWizard::StepTitle(1)), "1. Colors and Appearance");
  EXPECT_EQ(Text::ToUtf8(WebpageWizard::StepTitle(4)), "4. Ready to Create the Webpage");
  EXPECT_EQ(Text::ToUtf8(WebpageWizard::StepDescription(4)), "Click the next button to create the webpage.");
  // Step 4 is the last with a title; the index after it gives an empty string.
  EXPECT_EQ(WebpageWizard::StepTitle(5), u"");
  // Asserted rather than expected, because the next checks index up to 14.
  ASSERT_EQ(WebpageWizard::ColourItems().size(), 15u);
  EXPECT_EQ(WebpageWizard::ColourItems()[13].Item, u"Gridlines");
  EXPECT_EQ(WebpageWizard::ColourItems()[14].Title, u"Body Background (should be close to white)");
}

TEST_F(WebpageWizardTest, SelectingAndEditingColours) {
  std::filesystem::create_directories(Colors());
  PutBytes(Colors() / "blue.ini", "[Blue]\r\nComment = Sky\r\nBackground Color = 1, 2, 3\r\n");
  WebpageWizard::State s;
  s.LoadPresets();
  EXPECT_EQ(Names(s), (std::vector<std::string>{"(Default)", "Blue"}));
  EXPECT_TRUE(s.SelectScheme(u"BLUE"));
  // Red is the low byte: 1 + 512 + 196608 = 197121, from the file's "1, 2, 3".
  EXPECT_EQ(s.Working.BackgroundColor, 1 + 256 * 2 + 65536 * 3);
  EXPECT_EQ(s.CommentText(), u"Sky");
  // An unknown name returns false and leaves Blue as the working scheme.
  EXPECT_FALSE(s.SelectScheme(u"Green"));
  EXPECT_EQ(s.Working.BackgroundColor, 1 + 256 * 2 + 65536 * 3);

  // Only one choice is queued. The first EditColor uses it up, so the second one below acts as a
  // cancelled dialog.
  person.colourChoices.push_back(0x00FF00);
  EXPECT_TRUE(s.EditColor(&WebPageColorScheme::TerminalColor, u"Terminal Text", nullptr));
  EXPECT_EQ(s.Working.TerminalColor, 0x00FF00);
  EXPECT_TRUE(s.Modified);
  ASSERT_EQ(person.colourSlots.size(), 1u);
  // The slots offered to the dialog follow the working scheme: slot 0 is the background read from
  // blue.ini, not a default.
  EXPECT_EQ(person.colourSlots[0][0], 1 + 256 * 2 + 65536 * 3);
  EXPECT_EQ(person.colourSlots[0][14], 0xFFFFFF);
  EXPECT_EQ(person.CallsOf("colour dialog: "), std::vector<std::string>{"colour dialog: Terminal Text"});
  EXPECT_EQ(s.CurrentScheme().TerminalColor, 0x00FF00);
  // After an edit the colours no longer belong to a preset, so the current scheme carries the
  // change but no name.
  EXPECT_TRUE(s.CurrentScheme().Name.empty());

  // A cancelled dialog changes nothing; choosing a preset drops the change.
  EXPECT_FALSE(s.EditColor(&WebPageColorScheme::TerminalColor, u"Terminal Text", nullptr));
  EXPECT_EQ(s.Working.TerminalColor, 0x00FF00);
  EXPECT_TRUE(s.SelectScheme(u"(Default)"));
  EXPECT_FALSE(s.Modified);
  EXPECT_EQ(s.Working.TerminalColor, WebPageColorScheme{}.TerminalColor);
  EXPECT_EQ(s.CommentText(), u"Click the preview on the left to change the colors");
}

TEST_F(WebpageWizardTest, SavingPresets) {
  std::filesystem::create_directories(Colors());
  WebpageWizard::State s;
  s.LoadPresets();
  // Low byte first, 0x102030 is 0x30, 0x20, 0x10, which the saved file must show as "48, 32, 16".
  s.Working.BackgroundColor = 0x102030;
  s.Modified = true;

  // Refused names, and a cancelled name box, save nothing.
  for (const std::u16string& name : {std::u16string(u"(default)"), std::u16string(u"..?")}) {
    // Cleared on each round, so the count of one belongs to this name alone. The first name
    // differs from the built-in "(Default)" only in case.
    person.messages.clear();
    EXPECT_FALSE(s.SavePreset(u"", Answers({name})).has_value());
    ASSERT_EQ(person.messages.size(), 1u);
    EXPECT_EQ(person.messages[0].Text, u"You entered an invalid color scheme name.");
  }
  person.messages.clear();
  EXPECT_FALSE(s.SavePreset(u"", Answers({})).has_value());
  // Cancelling is silent, unlike a refused name.
  EXPECT_TRUE(person.messages.empty());

  // The first answer is the name, the second the comment. The scheme keeps its colon while the
  // file name drops it, giving "Night Sky.ini".
  const auto saved = s.SavePreset(u"(Default)", Answers({u"Night: Sky", u"Dark"}));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(*saved, u"Night: Sky");
  EXPECT_FALSE(s.Modified);
  EXPECT_EQ(Names(s), (std::vector<std::string>{"(Default)", "Night: Sky"}));
  EXPECT_NE(GetBytes(Colors() / "Night Sky.ini").find("Background Color        = 48, 32, 16\r\n"), std::string::npos);
  // The list spans four SavePreset calls: two refused names and one cancelled box ask for the name
  // only, the successful save asks for name and comment.
  EXPECT_EQ(prompts, (std::vector<std::string>{"Please enter the name for this color scheme",
                                               "Please enter the name for this color scheme",
                                               "Please enter the name for this color scheme",
                                               "Please enter the name for this color scheme",
                                               "Please enter a short comment that describes the grammar."}));

  // The same file under another spelling: asked, and No keeps the old file.
  person.answers.push_back(BuilderUI::MessageAnswerNo);
  EXPECT_FALSE(s.SavePreset(u"", Answers({u"Night Sky", u""})).has_value());
  // The question quotes the name just typed, not the stored "Night: Sky".
  EXPECT_EQ(Text::ToUtf8(person.messages.back().Text),
            "The color scheme 'Night Sky' already exists.\r\n\r\nDo you want to overwrite it?");
  EXPECT_EQ(person.messages.back().Title, u"Overwrite Scheme?");
  // The old spelling with the colon is still in the file, so it was not rewritten.
  EXPECT_NE(GetBytes(Colors() / "Night Sky.ini").find("Name                    = Night: Sky"), std::string::npos);
}

// A scheme that cannot be written is reported and the list stays as it was;
// without a program Colors folder it goes to the user's.
TEST_F(WebpageWizardTest, SchemesThatCannotBeWrittenWhereTheProgramIs) {
  WebpageWizard::State s;
  s.LoadPresets();
  ASSERT_TRUE(s.SavePreset(u"", Answers({u"Mine", u"x"})).has_value());
  EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / "Colors" / "Mine.ini"));
  EXPECT_EQ(Names(s), (std::vector<std::string>{"(Default)", "Mine"}));

  // A folder where the file should be: the write fails.
  std::filesystem::create_directories(dataFolder.Path() / "Colors" / "Bad.ini");
  person.messages.clear();
  // Set by hand so that the check below can tell a kept flag from one that was never set.
  s.Modified = true;
  EXPECT_FALSE(s.SavePreset(u"", Answers({u"Bad", u""})).has_value());
  ASSERT_FALSE(person.messages.empty());
  // Only the last message is checked, so an earlier question would not fail the test.
  EXPECT_EQ(person.messages.back().Text, u"The color scheme could not be saved.");
  EXPECT_EQ(person.messages.back().Icon, BuilderUI::MessageIconCritical);
  EXPECT_TRUE(s.Modified);
  EXPECT_EQ(Names(s), (std::vector<std::string>{"(Default)", "Mine"}));
}

TEST_F(WebpageWizardTest, DeletingPresets) {
  std::filesystem::create_directories(Colors());
  // The scheme name comes from the section, not the file name, so deleting Alpha has to find
  // a.ini.
  PutBytes(Colors() / "a.ini", "[Alpha]\r\n");
  WebpageWizard::State s;
  s.LoadPresets();

  EXPECT_FALSE(s.DeletePreset(u"(default)"));
  ASSERT_EQ(person.messages.size(), 1u);
  EXPECT_EQ(person.messages[0].Text, u"This color scheme cannot be deleted.");
  EXPECT_FALSE(s.DeletePreset(u"Nothing"));
  // Still one message: an unknown name is turned down without telling the user.
  EXPECT_EQ(person.messages.size(), 1u);

  person.answers.push_back(BuilderUI::MessageAnswerNo);
  EXPECT_FALSE(s.DeletePreset(u"alpha"));
  // "alpha" finds the scheme regardless of case, and the question shows the stored spelling.
  EXPECT_EQ(person.messages.back().Text, u"Do you want to delete the 'Alpha' color scheme?");
  EXPECT_EQ(person.messages.back().Title, u"Delete Scheme?");
  EXPECT_TRUE(std::filesystem::exists(Colors() / "a.ini"));

  person.answers.push_back(BuilderUI::MessageAnswerYes);
  EXPECT_TRUE(s.DeletePreset(u"Alpha"));
  EXPECT_FALSE(std::filesystem::exists(Colors() / "a.ini"));
  EXPECT_EQ(Names(s), std::vector<std::string>{"(Default)"});
}

}  // namespace
