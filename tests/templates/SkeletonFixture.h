#pragma once
// The skeleton program's tests start from a fresh BuilderUI with a scripted
// person answering its dialogs and an empty folder for templates; the tables
// are emptied again afterwards.

#include <gtest/gtest.h>

#include <string>

#include "engine/Text.h"
#include "engine/VORNParser.h"
#include "shell/BuilderUI.h"
#include "shell/Dialogs.h"
#include "shell/ProgramSettings.h"
#include "tests/engine/TempFolder.h"
#include "tests/shell/FakePerson.h"

namespace skeleton_test {

class SkeletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuilderUI::ResetModule();
    ProgramSettings::Reset();
    FileDialog::Init();
    person_.Install();
  }
  void TearDown() override {
    BuilderUI::ResetModule();
    ParserBase::GrammarTables().Clear();
  }
  // A file of the templates folder.
  void Put(const std::string& name, const std::string& text) { PutBytes(folder_.File(name), text); }
  std::u16string Folder() const { return Text::FromUtf8(folder_.Path().string()); }

  TempFolder folder_;
  shell_test::FakePerson person_;
};

}  // namespace skeleton_test
