// The document: opening each kind of file, a real build through Continue,
// saving, the save questions, the recent files and the caption.

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "compiler/BuildChain.h"
#include "engine/TextStream.h"
#include "engine/Utility.h"
#include "engine/VORNParser.h"

namespace shell_test {
namespace {

// Fixture for tests that need real tables. The helpers drive the same calls as a user would, with
// the file dialog answered from the scripted queue, so a test that builds tables also leaves its
// trace in person's requests and in BuilderUI::State().
class DocumentTest : public ShellTest {
 protected:
  // A failed ASSERT_TRUE returns from this helper and not from the calling test, so the test goes
  // on and fails again at its first use of the tables.
  void UseMetaTables() {
    ASSERT_TRUE(Grammar::Setup(Text::FromUtf8(VORN_BIN_DIR "/vp.dat"))) << "vp.dat is made by the build";
  }
  // Builds the calculator grammar through Continue and saves its tables.
  std::u16string BuildCalculatorTables() {
    UseMetaTables();
    std::u16string text;
    // EXPECT is needed here: the ASSERT macros return without a value, which does not compile in a
    // function that returns a string.
    EXPECT_TRUE(ReadTextFileLines(Text::FromUtf8(VORN_SOURCE_DIR "/tests/grammars/calculator.grm"), text));
    BuilderUI::NewGrammarText(text);
    const std::u16string target = files.Name("calculator.cgt");
    // The name must be queued before the actions run, since the save dialog opens inside them and
    // an empty queue would count as a cancel.
    person.fileChoices.push_back(target);
    // Four steps lead from a fresh grammar to BuildStateComplete, and the saving of the tables is
    // among them. A change in the number of steps has to be followed here.
    for (int i = 0; i < 4; ++i) BuilderFrontEnd::PerformNextAction();
    return target;
  }
};

TEST_F(DocumentTest, ContinueRunsTheCompilerToStateElevenAndTheSavedTablesLoad) {
  const std::u16string target = BuildCalculatorTables();
  EXPECT_EQ(BuilderUI::State().BuildState, BuildStateComplete);
  EXPECT_FALSE(BuilderUI::State().TablesUnsaved);
  EXPECT_EQ(BuilderUI::State().StatusMessage, u"The Compiled Grammar Tables file was successfully created");
  // One request in the whole run: the steps before the saving ask for no file.
  ASSERT_EQ(person.fileRequests.size(), 1u);
  const BuilderUI::FileDialogRequest& request = person.fileRequests[0];
  EXPECT_TRUE(request.Save);
  EXPECT_TRUE(request.OverwritePrompt);
  EXPECT_EQ(request.Filter, u"Compiled Grammar Table File|*.cgt|All Files|*.*");
  EXPECT_EQ(request.Title, u"Please select a name for the file");
  // The tables are read by a separate engine, so the checks rest on the bytes in the file and not
  // on what the builder still holds in memory.
  VORNParser engine;
  ASSERT_TRUE(engine.LoadCompiledGrammar(target));
  EXPECT_EQ(engine.Parameter(u"Name"), u"Calculator");
  EXPECT_GT(engine.LALRTables().Count(), 0);
}

// Each row starts from the same state, with an earlier file, a modified flag and a later build
// state, and then shows how far OpenFile got. A missing file stops before the reset, an
// unsupported or damaged one stops after it, and a good one replaces the document.
TEST_F(DocumentTest, OpenFileOfEachKind) {
  UseMetaTables();
  const std::u16string tables = BuildCalculatorTables();
  PutBytes(files.File("damaged.cgt"), "not a table file at all");
  // A lone CR, a lone LF and an unfinished last line all come out as CRLF in the expected text,
  // and the empty line is kept.
  PutBytes(files.File("Grammar.GRM"), "\"Start Symbol\" = <S>\r<S> ::= a\n\n! end");
  // The file has to exist, otherwise the row would end in "not found" before its type is looked
  // at.
  PutBytes(files.File("parser.y"), "%%\n");
  const std::u16string before = u"previous text";
  struct Case {
    const char* name;
    std::u16string path;
    bool loaded;
    std::int32_t state;  // after the open; the earlier state when no reset happens
    const char16_t* message;
    std::u16string text;  // the editor afterwards
  } cases[] = {
      {"missing", files.Name("nothere.grm"), false, BuildStateLALRReady, u"The file 'nothere.grm' was not found", before},
      {"unsupported", files.Name("parser.y"), false, BuildStateGrammarReady, u"The file type 'y' is not supported.",
       before},
      {"grammar, upper-case extension, mixed line ends", files.Name("Grammar.GRM"), true, BuildStateGrammarReady,
       u"The file was successfully loaded", u"\"Start Symbol\" = <S>\r\n<S> ::= a\r\n\r\n! end\r\n"},
      {"damaged tables", files.Name("damaged.cgt"), false, BuildStateGrammarReady,
       u"The file could not loaded.\r\nThe file may be damaged or invalid.", before},
      {"good tables", tables, true, BuildStateCGTLoaded, u"The file was successfully loaded",
       BuilderUI::CompiledTablesNote()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Setting the field directly skips the fake editor's change handler, which would reset the
    // build state and raise the modified flag.
    person.text = before;
    person.messages.clear();
    // A state other than BuildStateGrammarReady makes a reset visible: the row still shows
    // BuildStateLALRReady if none took place.
    BuilderUI::State().BuildState = BuildStateLALRReady;
    BuilderUI::State().CurrentFileName = u"/earlier/file.grm";
    BuilderUI::State().GrammarModified = true;
    // With an empty list, RecentFiles[0] tells whether this very open added its path.
    BuilderUI::ClearRecentFiles();

    EXPECT_EQ(BuilderUI::OpenFile(c.path), c.loaded);
    EXPECT_EQ(BuilderUI::State().BuildState, c.state);
    EXPECT_EQ(BuilderUI::State().StatusMessage, c.message);
    EXPECT_EQ(person.text, c.text);
    // Busy calls are counted, so every way out, failures included, has to give back what it took.
    EXPECT_EQ(BuilderUI::State().BusyCount, 0);
    if (c.loaded) {
      EXPECT_TRUE(person.messages.empty());
      EXPECT_EQ(BuilderUI::State().CurrentFileName, c.path);
      EXPECT_EQ(BuilderUI::State().RecentFiles[0], c.path);
      // The fake editor raises this flag when text arrives outside a busy stretch, and it also
      // resets the build state. A loaded file must end with neither effect.
      EXPECT_FALSE(BuilderUI::State().GrammarModified);
      EXPECT_EQ(person.caption, u"VORN Parser Builder - " + Utility::FileNameOf(c.path));
    } else {
      ASSERT_EQ(person.messages.size(), 1u);
      EXPECT_EQ(person.messages[0].Text, c.message);
      EXPECT_EQ(person.messages[0].Icon, BuilderUI::MessageIconCritical);
      EXPECT_EQ(BuilderUI::State().CurrentFileName, u"/earlier/file.grm");
      EXPECT_TRUE(BuilderUI::State().RecentFiles[0].empty());
      // A missing file changes nothing; the others reset and are not modified.
      EXPECT_EQ(BuilderUI::State().GrammarModified, c.state == BuildStateLALRReady);
    }
  }
}

// A good open comes first and a damaged one second, so the checks after the second also show that
// nothing of the first is left at the head of the log.
TEST_F(DocumentTest, LoadedTablesNoteLogAndLockedEditor) {
  const std::u16string tables = BuildCalculatorTables();
  PutBytes(files.File("damaged.cgt"), "RIFF");
  ASSERT_TRUE(BuilderUI::OpenFile(tables));
  const std::u16string note = BuilderUI::CompiledTablesNote();
  EXPECT_EQ(Utility::SplitText(note, u"\r\n", false, u"", u"").size(), 17u);
  // The note is one block comment in the grammar language, opened by "!*" and closed by "*!" with
  // no line end after it.
  EXPECT_EQ(note.substr(0, 4), u"!*\r\n");
  EXPECT_EQ(note.substr(note.size() - 2), u"*!");
  EXPECT_TRUE(BuilderUI::GrammarEditorLocked());
  EXPECT_EQ(Builder::GrammarParameters().Value(std::u16string(u"Name")), u"Calculator");
  EXPECT_EQ(Builder::BuildLog().Member(0)->Title, u"The compiled grammar file was succesfully loaded");

  ASSERT_FALSE(BuilderUI::OpenFile(files.Name("damaged.cgt")));
  // The failure has to be entry 0, where the success message stood a moment ago.
  const ReportItemPtr first = Builder::BuildLog().Member(0);
  EXPECT_EQ(first->Title, u"The compiled grammar file could not be loaded");
  EXPECT_EQ(IntegerOf(first->SectionID), ReportSectionInput);
  EXPECT_EQ(IntegerOf(first->ClassID), ReportClassError);
  EXPECT_GT(Builder::BuildLog().Count(), 1) << "the action totals follow";
  EXPECT_EQ(BuilderUI::State().BuildState, BuildStateGrammarReady);
}

// The fields are first filled with leftovers of an earlier document, so each check below proves a
// real change and not a default value.
TEST_F(DocumentTest, NewGrammarTextStartsAnUntitledGrammar) {
  BuilderUI::State().CurrentFileName = u"/g/a.grm";
  BuilderUI::State().TestFileName = u"/g/t.txt";
  BuilderUI::State().BuildState = BuildStateDFAError;
  BuilderUI::State().TablesUnsaved = true;
  // Empty text asks for the default header. The call with "<S> ::= a" further down shows that
  // given text is used alone, without the header.
  BuilderUI::NewGrammarText(u"");
  EXPECT_EQ(person.text, BuilderUI::DefaultGrammarHeader());
  // The 22 characters are the 21 of the title line plus the CR of its line end.
  EXPECT_EQ(person.text.substr(0, 22), u"! VORN Parser Builder\r");
  EXPECT_EQ(Utility::SplitText(person.text, u"\r\n", false, u"", u"").size(), 5u);
  EXPECT_TRUE(BuilderUI::State().CurrentFileName.empty());
  EXPECT_TRUE(BuilderUI::State().TestFileName.empty());
  EXPECT_FALSE(BuilderUI::State().GrammarModified);
  EXPECT_FALSE(BuilderUI::State().TablesUnsaved);
  EXPECT_EQ(BuilderUI::State().BuildState, BuildStateGrammarReady);
  EXPECT_EQ(person.caption, u"VORN Parser Builder - (Untitled)");
  BuilderUI::NewGrammarText(u"<S> ::= a");
  EXPECT_EQ(person.text, u"<S> ::= a");
}

TEST_F(DocumentTest, SaveGrammarWritesTheTextOrKeepsTheModifiedFlag) {
  person.text = u"<S> ::= a\r\n! caf\u00e9\r\n";
  BuilderUI::State().GrammarModified = true;
  // Untitled: the dialog asks; its name is used as given.
  person.fileChoices.push_back(files.Name("new one.grm"));
  EXPECT_TRUE(BuilderFrontEnd::SaveGrammar(false));
  // The é is written as the single byte E9, not as the two bytes it has in UTF-8.
  EXPECT_EQ(GetBytes(files.File("new one.grm")), "<S> ::= a\r\n! caf\xe9\r\n");
  EXPECT_FALSE(BuilderUI::State().GrammarModified);
  EXPECT_EQ(BuilderUI::State().CurrentFileName, files.Name("new one.grm"));
  // rfind with position 0 tests for a prefix. The rest of the message is left open.
  EXPECT_EQ(BuilderUI::State().StatusMessage.rfind(u"The file was saved at ", 0), 0u);
  EXPECT_EQ(person.fileRequests.back().Filter, u"Grammar|*.grm|Text File|*.txt");
  EXPECT_EQ(person.fileRequests.back().Title, u"Save Grammar");

  // A folder that does not exist: reported, not saved, still modified.
  BuilderUI::State().GrammarModified = true;
  // With a name already set, SaveGrammar(false) goes straight to that path and opens no dialog, so
  // the failure comes from the writing itself.
  BuilderUI::State().CurrentFileName = files.Name("no such folder/g.grm");
  EXPECT_FALSE(BuilderFrontEnd::SaveGrammar(false));
  EXPECT_TRUE(BuilderUI::State().GrammarModified);
  EXPECT_EQ(BuilderUI::State().StatusMessage, u"The file was NOT saved.");
  ASSERT_FALSE(person.messages.empty());
  EXPECT_EQ(person.messages.back().Title, u"Error Saving File");
  EXPECT_EQ(BuilderUI::State().BusyCount, 0);

  // Save As with the dialog cancelled.
  EXPECT_FALSE(BuilderFrontEnd::SaveGrammar(true));
  // The only queued name was used by the first save, so Save As was cancelled and the old name
  // must stay.
  EXPECT_EQ(BuilderUI::State().CurrentFileName, files.Name("no such folder/g.grm"));
}

// QuerySaveChanges asks about the grammar first and the tables second. It returns true when the
// caller may go on: No lets it pass, while Cancel, a cancelled dialog or a failed save holds it
// back.
TEST_F(DocumentTest, SaveQuestionsWithEveryAnswer) {
  using BuilderUI::MessageAnswer;
  constexpr auto Yes = BuilderUI::MessageAnswerYes, No = BuilderUI::MessageAnswerNo,
                 Cancel = BuilderUI::MessageAnswerCancel;
  struct Case {
    const char* name;
    bool modified, unsaved;
    std::vector<MessageAnswer> answers;
    const char* grammarFile;  // "" untitled; "bad" a folder that does not exist
    std::vector<std::string> fileChoices;
    bool result;
    // Counts Yes/No/Cancel boxes alone. The "bad" row also brings up a message about the failed
    // save, which is not a question.
    std::size_t questions;
    // Answering No leaves the flag raised, and saving the tables does not lower it either, as the
    // last row shows. In "both: Cancel, then No" the second question is still asked, yet the first
    // answer decides the result.
    bool modifiedAfter;
  } cases[] = {
      {"nothing changed", false, false, {}, "", {}, true, 0, false},
      {"grammar: No", true, false, {No}, "", {}, true, 1, true},
      {"grammar: Cancel", true, false, {Cancel}, "", {}, false, 1, true},
      {"grammar: Yes, saved", true, false, {Yes}, "g.grm", {}, true, 1, false},
      {"grammar: Yes, dialog cancelled", true, false, {Yes}, "", {}, false, 1, true},
      {"grammar: Yes, save fails", true, false, {Yes}, "bad", {}, false, 1, true},
      {"tables: No", false, true, {No}, "", {}, true, 1, false},
      {"tables: Cancel", false, true, {Cancel}, "", {}, false, 1, false},
      {"tables: Yes, dialog cancelled", false, true, {Yes}, "", {}, false, 1, false},
      {"tables: Yes, saved", false, true, {Yes}, "", {"t.cgt"}, true, 1, false},
      {"both: Cancel, then No", true, true, {Cancel, No}, "", {}, false, 2, true},
      {"both: No, then Yes saved", true, true, {No, Yes}, "", {"t2.cgt"}, true, 2, true},
  };
  // Tables that can be written.
  UseMetaTables();
  // Built once for all rows: the loop sets the two flags by hand and leaves the tables as they
  // are, so any Yes has something to write.
  ASSERT_TRUE(Builder::BuildTables(u"\"Start Symbol\" = <S>\r\n<S> ::= a\r\n"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    person.messages.clear();
    // The queues are refilled for each row, so an answer left over from one row cannot slip into
    // the next.
    person.answers.assign(c.answers.begin(), c.answers.end());
    person.fileChoices.clear();
    for (const std::string& f : c.fileChoices) person.fileChoices.push_back(files.Name(f));
    person.text = u"<S> ::= a\r\n";
    BuilderUI::State().GrammarModified = c.modified;
    BuilderUI::State().TablesUnsaved = c.unsaved;
    // As a std::string the name is compared by its characters; comparing the const char pointers
    // would compare addresses.
    const std::string file = c.grammarFile;
    BuilderUI::State().CurrentFileName =
        file.empty() ? u"" : file == "bad" ? files.Name("missing/x.grm") : files.Name(file);

    EXPECT_EQ(BuilderUI::QuerySaveChanges(), c.result);
    std::size_t questions = 0;
    for (const auto& m : person.messages) questions += m.Buttons == BuilderUI::MessageButtonsYesNoCancel;
    EXPECT_EQ(questions, c.questions);
    EXPECT_EQ(BuilderUI::State().GrammarModified, c.modifiedAfter);
    if (c.modified) {
      // The grammar question comes before anything else, so it is the first message whatever a
      // save adds later.
      EXPECT_EQ(person.messages[0].Title, u"Save Your Changes");
      EXPECT_EQ(person.messages[0].Text,
                u"The grammar has changed since you last saved it.\r\n\r\nDo you want to save your changes?");
      EXPECT_EQ(person.messages[0].Icon, BuilderUI::MessageIconQuestion);
    }
    if (c.unsaved) {
      // The tables question is the last message in every row that asks it, also when the grammar
      // question came before.
      const auto& last = person.messages.back();
      EXPECT_EQ(last.Title, u"Save the Parse Tables");
      EXPECT_EQ(last.Text, u"You haven't saved the parse tables for your grammar.\r\n\r\nDo you want to save them?");
    }
    for (const std::string& f : c.fileChoices) EXPECT_TRUE(Utility::FileExists(files.Name(f))) << f;
    EXPECT_EQ(BuilderUI::State().BusyCount, 0);
  }
}

// The list holds five paths, newest first. Adding a known path moves it to the front and shifts
// only the entries that stood before it; a new path pushes the last one out.
TEST_F(DocumentTest, RecentFilesMoveToFrontAndShowInTheMenu) {
  BuilderUI::RefreshRecentFilesMenu();
  EXPECT_FALSE(person.separatorVisible);
  for (bool visible : person.recentVisible) EXPECT_FALSE(visible);

  // Added from e to a, so a ends in front and d at index 3, which the assertion below confirms
  // before the move is tested.
  for (const char16_t* p : {u"/g/e.grm", u"/g/d.grm", u"/g/c.grm", u"/g/b.grm", u"/g/a.grm"}) {
    BuilderUI::AddRecentFile(p);
  }
  // A reference to the live list: later checks see each change, and the two writes further down
  // edit what the menu is built from.
  auto& files5 = BuilderUI::State().RecentFiles;
  ASSERT_EQ(files5[3], u"/g/d.grm");
  BuilderUI::AddRecentFile(u"/g/d.grm");  // entry 3 to the front; entry 4 stays
  EXPECT_EQ(files5, (std::array<std::u16string, 5>{u"/g/d.grm", u"/g/a.grm", u"/g/b.grm", u"/g/c.grm", u"/g/e.grm"}));
  BuilderUI::AddRecentFile(u"/g/f.grm");  // a sixth drops the oldest
  EXPECT_EQ(files5, (std::array<std::u16string, 5>{u"/g/f.grm", u"/g/d.grm", u"/g/a.grm", u"/g/b.grm", u"/g/c.grm"}));
  BuilderUI::AddRecentFile(u"/g/F.grm");  // case matters
  EXPECT_EQ(files5[0], u"/g/F.grm");
  EXPECT_EQ(files5[1], u"/g/f.grm");

  files5[2] = u"/x/R&D grammar.grm";
  files5[4].clear();
  BuilderUI::RefreshRecentFilesMenu();
  EXPECT_TRUE(person.separatorVisible);
  EXPECT_EQ(person.recentCaptions[0], u"&1. F.grm");
  // A single & marks the shortcut key in a menu text, so the one in the file name is doubled to
  // show as a plain character.
  EXPECT_EQ(person.recentCaptions[2], u"&3. R&&D grammar.grm");
  // An empty entry hides its own item and leaves the items before it visible.
  EXPECT_FALSE(person.recentVisible[4]);
  EXPECT_TRUE(person.recentVisible[3]);

  // A relative path goes in as a full one.
  BuilderUI::AddRecentFile(u"rel.grm");
  EXPECT_EQ(files5[0], CmdLine::FullPath(u"rel.grm"));
  // An absolute path keeps the entry valid when the program is later started from another folder.
  EXPECT_EQ(files5[0].front(), u'/');
}

// The caption shows the file's name without its folders, "(Untitled)" when there is none, and
// "(Modified)" after either.
TEST_F(DocumentTest, CaptionAndUnloadingTheChildWindows) {
  struct Case {
    const char16_t* file;
    bool modified;
    const char16_t* caption;
  } cases[] = {
      {u"", true, u"VORN Parser Builder - (Untitled) (Modified)"},
      {u"", false, u"VORN Parser Builder - (Untitled)"},
      {u"/w/my.dir/calc.grm", false, u"VORN Parser Builder - calc.grm"},
      {u"/w/calc.grm", true, u"VORN Parser Builder - calc.grm (Modified)"},
  };
  for (const Case& c : cases) {
    BuilderUI::State().CurrentFileName = c.file;
    BuilderUI::State().GrammarModified = c.modified;
    BuilderUI::UpdateCaption();
    EXPECT_EQ(person.caption, c.caption);
  }
  person.loaded = {u"frmMDIMain", u"frmTestGrammarOptions", u"frmGrammar", u"frmLog", u"frmSymbols", u"frmRules"};
  // Four of the six windows go. The main window and the grammar editor stay, and the order of the
  // rest does not matter.
  BuilderUI::UnloadChildForms();
  EXPECT_EQ(person.loaded, (std::vector<std::u16string>{u"frmMDIMain", u"frmGrammar"}));
  EXPECT_EQ(person.CallsOf("unload").size(), 4u);
}

// Kind 1 is compiled tables, 2 is grammar text and 3 is everything else. Case is ignored and the
// last extension decides, so "b.grm.bak" is 3. A dot in a folder name is no extension:
// "/my.dir/grammar" is 3 as well.
TEST_F(DocumentTest, FileKindsByTheNamesOwnExtension) {
  struct Case {
    const char16_t* path;
    std::int32_t kind;
  } cases[] = {
      {u"/a/b.cgt", 1}, {u"/a/b.CGT", 1}, {u"/a/b.grm", 2}, {u"/a/b.GRM", 2}, {u"b.txt", 2}, {u"b.text", 2},
      {u"/a/b.y", 3},   {u"/my.dir/grammar", 3}, {u"/a/b.", 3}, {u"", 3},          {u"/a/b.grm.bak", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(BuilderUI::FileKind(c.path), c.kind) << Text::ToUtf8(c.path);
}

}  // namespace
}  // namespace shell_test
