// The skeleton program dialog's work without the window: the template list
// of a folder, the notes reflow, the save dialog's values and the creation
// of a program with its statuses, messages and remembered folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Text.h"
#include "engine/VORNParser.h"
#include "shell/BuilderUI.h"
#include "templates/SkeletonProgram.h"
#include "tests/templates/SkeletonFixture.h"

namespace {

// Turns the engine's UTF-16 text into UTF-8, so that it compares with plain literals and a failed
// check prints readable text.
std::string U8(std::u16string_view text) { return Text::ToUtf8(text); }

TEST(SkeletonProgram, ReformatTextJoinsLinesIntoParagraphs) {
  struct Case {
    const char16_t* text;
    const char16_t* shown;
  };
  // In the third row the line end between first and second becomes one space, the empty line stays
  // as the paragraph break, and the CR LF at the very end is dropped. Spaces around a line go too,
  // so the fourth row joins to "padded lines" with a single space.
  const Case cases[] = {
      {u"", u""},
      {u"A one-line note stays as it is.", u"A one-line note stays as it is."},
      {u"first\r\nsecond\r\n\r\nthird\r\n", u"first second\r\n\r\nthird"},
      {u"  padded  \r\n   lines \r\n", u"padded lines"},
      {u"p1\r\n\r\np2\r\n\r\np3\r\n", u"p1\r\n\r\np2\r\n\r\np3"},
      {u"\r\nafter an empty first line\r\n", u"after an empty first line"},
      {u"a\rb\nc\r\n", u"a\rb\nc"},  // a lone CR or LF stays inside its line
      // Regression: a last paragraph without an empty line after it was glued
      // to the one before.
      {u"a\r\n\r\nb", u"a\r\n\r\nb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.text));
    EXPECT_EQ(U8(SkeletonProgram::ReformatText(c.text)), U8(c.shown));
  }
}

TEST(SkeletonProgram, SaveDialogValuesAreMadeSafe) {
  struct Case {
    const char16_t* language;
    const char16_t* extension;
    const char16_t* grammar;
    const char16_t* folder;
    const char* filter;
    const char* defaultExt;
    const char* fileName;
  };
  // Characters that would break a path or the filter are dropped. "A/B 1.0" loses its slash and
  // dot and proposes "AB 10.cpp", and "..\..\etc" shrinks to "etc", so a grammar's name cannot
  // lead out of the folder. The bar separates the parts of a filter, so "A|B" becomes "AB". In an
  // extension only the leading dots go, which keeps "tar.gz" whole, and an empty extension gives
  // "*.*" and a file name without a dot at its end.
  const Case cases[] = {
      {u"C++", u"cpp", u"A/B 1.0", u"/work/out", "C++ Files|*.cpp|All Files|*.*", "cpp", "/work/out/AB 10.cpp"},
      {u"C++", u"cpp", u"Calc", u"/work/out/", "C++ Files|*.cpp|All Files|*.*", "cpp", "/work/out/Calc.cpp"},
      {u"C++", u"cpp", u"Calc", u"", "C++ Files|*.cpp|All Files|*.*", "cpp", "Calc.cpp"},
      {u"A|B", u"../x|y", u"..\\..\\etc", u"", "AB Files|*.xy|All Files|*.*", "xy", "etc.xy"},
      {u"Text", u".tar.gz", u"g", u"/d", "Text Files|*.tar.gz|All Files|*.*", "tar.gz", "/d/g.tar.gz"},
      {u"None", u"", u"g", u"/d", "None Files|*.*|All Files|*.*", "", "/d/g"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.extension));
    TemplateHeader header;
    header.Language = c.language;
    header.FileExtension = c.extension;
    // Only the address matters: the request has to hand the owner pointer on unchanged, whatever
    // it points to.
    int owner = 0;
    const BuilderUI::FileDialogRequest r = SkeletonProgram::ProgramFileRequest(header, c.grammar, c.folder, &owner);
    EXPECT_TRUE(r.Save);
    EXPECT_EQ(U8(r.Filter), c.filter);
    EXPECT_EQ(U8(r.DefaultExt), c.defaultExt);
    EXPECT_EQ(U8(r.FileName), c.fileName);
    EXPECT_EQ(U8(r.Title), "Save Program");
    EXPECT_TRUE(r.OverwritePrompt);
    EXPECT_EQ(r.Owner, &owner);
  }
}

using SkeletonProgramTest = skeleton_test::SkeletonTest;

TEST_F(SkeletonProgramTest, TemplatesOfAFolderInNameOrderWithTheirHeaders) {
  // The folder mixes what is listed with what is passed over. The extension matches in either
  // case, so A.PGT counts, while d.txt, the hidden file and the directory named e.pgt are skipped
  // without a message.
  Put("b.pgt", "##Template-Name Beta\r\n##Language C\r\n##Engine-Name E\r\n##Author Au\r\n##File-Extension c\r\n"
               "##Notes\r\nn1\r\n##END-Notes\r\n");
  Put("A.PGT", "##Language Unnamed\r\n");
  Put("c.pgt", "##Template-Name Gamma\r\n##Bogus x\r\n");
  Put("d.txt", "##Template-Name Not a template\r\n");
  Put(".hidden.pgt", "##Language Hidden\r\n");
  std::filesystem::create_directory(folder_.File("e.pgt"));
  const auto headers = SkeletonProgram::LoadTemplateHeaders(Folder());
  ASSERT_EQ(headers.size(), 2u);
  // A template without a name line is still listed, with the name left empty. The notes of the
  // next one keep their CR LF, because they are reflowed by ReformatText and not while loading.
  EXPECT_EQ(headers[0], (TemplateHeader{Folder() + u"/A.PGT", u"", u"Unnamed", u"", u"", u"", u""}));
  EXPECT_EQ(headers[1], (TemplateHeader{Folder() + u"/b.pgt", u"Beta", u"C", u"E", u"Au", u"c", u"n1\r\n"}));
  // The total of 3 covers A.PGT, b.pgt and c.pgt: the invalid one is counted, as it is only found
  // out by reading it. The last, empty status clears the line.
  EXPECT_EQ(person_.CallsOf("status:"),
            (std::vector<std::string>{"status: Scanning template 1 of 3", "status: Scanning template 2 of 3",
                                      "status: Scanning template 3 of 3", "status: "}));
  ASSERT_EQ(person_.messages.size(), 1u);
  EXPECT_EQ(U8(person_.messages[0].Text),
            "The template 'c.pgt' is invalid for the following reason:\r\n\r\nLine 3: BOGUS is invalid or not recognized");
  EXPECT_EQ(person_.messages[0].Icon, BuilderUI::MessageIconExclamation);
  EXPECT_FALSE(BuilderUI::IsBusy());
}

// A missing folder is treated like an empty one, so the caller gets an empty list and the person
// no message box.
TEST_F(SkeletonProgramTest, AFolderWithoutTemplatesOrAMissingOneListsNothing) {
  EXPECT_TRUE(SkeletonProgram::LoadTemplateHeaders(Folder()).empty());
  EXPECT_TRUE(SkeletonProgram::LoadTemplateHeaders(Folder() + u"/missing").empty());
  EXPECT_TRUE(person_.messages.empty());
}

TEST_F(SkeletonProgramTest, CreateNeedsTheFlagATemplateAndARule) {
  VORNParser tables;
  // The tables are still empty here, so the missing rule alone is enough to refuse.
  EXPECT_FALSE(SkeletonProgram::CanCreate(true, 1, tables));
  auto rule = std::make_shared<Rule>();
  tables.RuleTable().Add(rule);
  EXPECT_TRUE(SkeletonProgram::CanCreate(true, 1, tables));
  EXPECT_FALSE(SkeletonProgram::CanCreate(false, 1, tables));
  EXPECT_FALSE(SkeletonProgram::CanCreate(true, 0, tables));
}

TEST_F(SkeletonProgramTest, CreateProgramThroughTheSaveDialog) {
  // The square brackets around the parameter show that the rest of the line is copied as it
  // stands.
  Put("t.pgt", "##PARAMETERS\r\n[%Name%]\r\n##END-PARAMETERS\r\n");
  ParserBase::GrammarTables().SetParameter(u"Name", u"My/Grammar 2.0");
  TemplateHeader header{Folder() + u"/t.pgt", u"T", u"Text", u"", u"", u"txt", u""};
  BuilderUI::State().TemplateSaveFolder = u"/start";

  // Cancelled: nothing written, the folder stays.
  EXPECT_FALSE(SkeletonProgram::CreateProgram(header, nullptr));
  // No file choice was queued, which the fake person answers as a cancelled dialog. The proposed
  // name has lost the slash and the dot of "My/Grammar 2.0".
  ASSERT_EQ(person_.fileRequests.size(), 1u);
  EXPECT_EQ(U8(person_.fileRequests[0].FileName), "/start/MyGrammar 20.txt");
  EXPECT_EQ(U8(person_.statusText), "Creation of the skeleton program  was cancelled.");
  EXPECT_EQ(U8(BuilderUI::State().TemplateSaveFolder), "/start");

  // Written: the folder of the file is the next dialog's.
  std::filesystem::create_directory(folder_.File("out"));
  person_.fileChoices.push_back(Text::FromUtf8(folder_.File("out/p.txt").string()));
  EXPECT_TRUE(SkeletonProgram::CreateProgram(header, nullptr));
  // Inside the program the parameter keeps its slash and dot; only the proposed file name is
  // cleaned.
  EXPECT_EQ(GetBytes(folder_.File("out/p.txt")), "[My/Grammar 2.0]\r\n");
  EXPECT_EQ(U8(person_.statusText), "The skeleton program was successfully created.");
  EXPECT_EQ(U8(BuilderUI::State().TemplateSaveFolder), folder_.File("out").string());
  EXPECT_EQ(person_.messages.back().Icon, BuilderUI::MessageIconInformation);

  // Failed: the generator's message in the status line and an error box.
  header.TemplateFileName = Folder() + u"/gone.pgt";
  // A target is chosen this time, so the failure comes from the missing template and not from the
  // dialog.
  person_.fileChoices.push_back(Text::FromUtf8(folder_.File("q.txt").string()));
  EXPECT_FALSE(SkeletonProgram::CreateProgram(header, nullptr));
  EXPECT_EQ(U8(person_.statusText), "The template file could not be accessed.");
  EXPECT_EQ(U8(person_.messages.back().Text), "The template file could not be accessed.");
  EXPECT_EQ(person_.messages.back().Icon, BuilderUI::MessageIconCritical);
  // q.txt lies one folder above out, so an unchanged value shows that a failed creation does not
  // move the remembered folder.
  EXPECT_EQ(U8(BuilderUI::State().TemplateSaveFolder), folder_.File("out").string());
  EXPECT_FALSE(BuilderUI::IsBusy());
  // Three attempts give two such lines, because the cancelled one ends before the creating status
  // is set.
  EXPECT_EQ(person_.CallsOf("status: Creating"), (std::vector<std::string>(2, "status: Creating the skeleton file...")));
}

}  // namespace
