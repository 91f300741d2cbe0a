// File association in a temporary XDG data folder: the files written, the
// skip when another program owns the extension, and quoting of the path.

#include <gtest/gtest.h>

#include "../engine/TempFolder.h"
#include "engine/Text.h"
#include "shell/AssociateFileType.h"

namespace {

// Keeps the registration inside two temporary folders: `home` takes the place of the user's data
// folder, where files are written, and `system` that of the shared one, which is only searched.
// The update tools are recorded instead of started.
class AssociateFileTypeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssociateFileType::SetDataFolders(Home(), {Text::FromUtf8(system.Path().string())});
    // Notes the program and its first argument only. args.at(0) throws if a tool is ever run
    // without arguments.
    AssociateFileType::SetToolRunner([this](const std::u16string& program, const std::vector<std::u16string>& args) {
      runs.push_back(Text::ToUtf8(program) + " " + Text::ToUtf8(args.at(0)));
    });
  }
  // The folders and the runner are static state, and the runner holds a pointer to this fixture,
  // so both must be dropped before the fixture is destroyed.
  void TearDown() override { AssociateFileType::Reset(); }
  std::u16string Home() const { return Text::FromUtf8(home.Path().string()); }
  std::string Read(const std::u16string& relative) const { return GetBytes(home.Path() / Text::ToUtf8(relative)); }

  TempFolder home;
  TempFolder system;
  std::vector<std::string> runs;
};

TEST_F(AssociateFileTypeTest, RegistersBothTypesOnceAndRunsTheUpdateTools) {
  AssociateFileType::RegisterProgramFileTypes(u"/opt/vorn/bin/vorn");
  const std::string grm = Read(AssociateFileType::PackageFileName(u"grm"));
  EXPECT_NE(grm.find("<mime-type type=\"application/x-vorn-grammar\">"), std::string::npos);
  EXPECT_NE(grm.find("<comment>VORN Grammar File</comment>"), std::string::npos);
  EXPECT_NE(grm.find("<glob pattern=\"*.grm\"/>"), std::string::npos);
  const std::string cgt = Read(AssociateFileType::PackageFileName(u"cgt"));
  EXPECT_NE(cgt.find("<comment>VORN Compiled Grammar Tables File</comment>"), std::string::npos);
  const std::string entry = Read(AssociateFileType::DesktopFileName());
  EXPECT_NE(entry.find("\nExec=\"/opt/vorn/bin/vorn\" %f\n"), std::string::npos);
  EXPECT_NE(entry.find("\nMimeType=application/x-vorn-grammar;application/x-vorn-cgt;\n"), std::string::npos);
  const std::string home8 = home.Path().string();
  // Two types with two tools each give four runs: the databases are updated after each type, the
  // MIME database first.
  EXPECT_EQ(runs, (std::vector<std::string>{"update-mime-database " + home8 + "/mime",
                                            "update-desktop-database " + home8 + "/applications",
                                            "update-mime-database " + home8 + "/mime",
                                            "update-desktop-database " + home8 + "/applications"}));
  // A second start finds the packages and writes nothing.
  runs.clear();
  // False means that nothing was registered. The different program path does not replace the one
  // in the desktop entry, as the last check shows.
  EXPECT_FALSE(AssociateFileType::RegisterFileType(u"grm", u"VORN.Grammar", u"VORN Grammar File", u"/other/vorn"));
  EXPECT_TRUE(runs.empty());
  EXPECT_NE(Read(AssociateFileType::DesktopFileName()).find("/opt/vorn/bin/vorn"), std::string::npos);
}

TEST_F(AssociateFileTypeTest, AnExtensionOwnedByAnotherProgramIsLeftAlone) {
  std::filesystem::create_directories(system.Path() / "mime");
  // A globs2 line holds weight, type and pattern, separated by colons. The pattern is in capitals
  // to show that extensions are compared without regard to case, and the comment line must be
  // skipped.
  PutBytes(system.Path() / "mime" / "globs2", "# comment\n50:text/x-gremlin:*.GRM\n50:text/plain:*.txt\n");
  EXPECT_EQ(AssociateFileType::MimeTypeOfExtension(u"grm"), u"text/x-gremlin");
  // The extension is given with its dot here and without it elsewhere; both forms have to find the
  // other owner.
  EXPECT_FALSE(AssociateFileType::RegisterFileType(u".grm", u"VORN.Grammar", u"VORN Grammar File", u"/p/vorn"));
  EXPECT_TRUE(runs.empty());
  // .cgt is examined on its own.
  EXPECT_TRUE(AssociateFileType::RegisterFileType(u"cgt", u"VORN.CGT", u"VORN Compiled Grammar Tables File", u"/p/vorn"));
  EXPECT_FALSE(std::filesystem::exists(home.Path() / Text::ToUtf8(AssociateFileType::PackageFileName(u"grm"))));
  // The entry names just the type that was registered, not the refused one.
  EXPECT_NE(Read(AssociateFileType::DesktopFileName()).find("\nMimeType=application/x-vorn-cgt;\n"), std::string::npos);
  // The old globs format counts too.
  PutBytes(system.Path() / "mime" / "globs", "application/x-other:*.gx\n");
  EXPECT_EQ(AssociateFileType::MimeTypeOfExtension(u"gx"), u"application/x-other");
}

TEST_F(AssociateFileTypeTest, ThePathIsQuotedForTheExecLine) {
  // Two layers of escaping meet here. Quoting for Exec puts a backslash before a double quote,
  // backtick, dollar sign or backslash; the string rules of desktop files then double every
  // backslash. So $ is stored with two backslashes before it, and one backslash is stored as four.
  // A percent sign is doubled because a single one starts a field code such as %f.
  struct Case {
    const char16_t* path;
    const char* exec;  // as the file holds it; nullptr: refused
  } cases[] = {
      {u"/opt/vorn", "\"/opt/vorn\""},
      {u"/home/me/My Tools/vorn", "\"/home/me/My Tools/vorn\""},
      {u"/x/$HOME`id`/vorn", "\"/x/\\\\$HOME\\\\`id\\\\`/vorn\""},
      {u"/x/a\"b/vorn", "\"/x/a\\\\\"b/vorn\""},
      {u"/x/back\\slash/vorn", "\"/x/back\\\\\\\\slash/vorn\""},
      {u"/x/100%/vorn", "\"/x/100%%/vorn\""},
      {u"/x/new\nline/vorn", nullptr},
      {u"relative/vorn", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.path));
    const std::u16string entry = AssociateFileType::DesktopEntryText(c.path, {u"application/x-vorn-cgt"});
    if (c.exec == nullptr) {
      // A path with a line break, which would end the Exec line early, or a relative path gives an
      // empty entry.
      EXPECT_TRUE(entry.empty());
    } else {
      EXPECT_NE(Text::ToUtf8(entry).find("\nExec=" + std::string(c.exec) + " %f\n"), std::string::npos)
          << Text::ToUtf8(entry);
    }
  }
  // The refusal must reach the caller and come before any desktop entry is written, so not even
  // the applications folder may exist.
  EXPECT_FALSE(AssociateFileType::RegisterFileType(u"grm", u"VORN.Grammar", u"VORN Grammar File", u"/x/a\nb"));
  EXPECT_FALSE(std::filesystem::exists(home.Path() / "applications"));
}

TEST_F(AssociateFileTypeTest, TheShippedFilesMatchWhatTheProgramWrites) {
  const std::string shipped = GetBytes(VORN_BIN_DIR "/vorn-parser-builder.xml");
  // The shipped package must equal the generated text byte for byte, so a change to FileTypes or
  // MimePackageText needs the same change in that file.
  EXPECT_EQ(shipped, Text::ToUtf8(AssociateFileType::MimePackageText(AssociateFileType::FileTypes())));
  const std::string desktop = GetBytes(VORN_BIN_DIR "/vorn-parser-builder.desktop");
  // The shipped entry starts the program by its bare name, found through PATH, while the generated
  // one holds an absolute path. That is why single lines are compared and not the whole file.
  EXPECT_NE(desktop.find("\nExec=vorn %f\n"), std::string::npos);
  EXPECT_NE(desktop.find("\nMimeType=application/x-vorn-grammar;application/x-vorn-cgt;\n"), std::string::npos);
}

}  // namespace
