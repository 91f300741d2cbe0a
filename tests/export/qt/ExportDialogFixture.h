#pragma once
// The export windows' tests start from the shell's fresh modules with empty
// tables and the grammar reader ready, and empty the tables again afterwards.

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include <string>

#include "compiler/Builder.h"
#include "compiler/Grammar.h"
#include "compiler/LRConstruction.h"
#include "engine/VORNParser.h"
#include "tests/compiler/ReaderFixture.h"
#include "tests/shell/ShellFixture.h"

namespace export_dialog_test {

class ExportDialogTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Builder::Clear();
    LRConstruction::Clear();
    ParserBase::GrammarTables().DFATable().Clear();
    ASSERT_TRUE(Grammar::Setup(reader_fixture::MetaTablesFile()));
  }
  void TearDown() override {
    ShellTest::TearDown();
    Builder::Reset();
    LRConstruction::Clear();
    ParserBase::GrammarTables().Clear();
    ParserBase::GrammarTables().DFATable().Clear();
  }
  // Builds the grammar to its tables.
  static void Build(const std::u16string& grammar) {
    ASSERT_TRUE(reader_fixture::ReaderTest::Build(grammar)) << reader_fixture::ReaderTest::LogText();
  }
  // The child control of the given name (a failure when there is none).
  template <class T>
  static T* Find(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
};

}  // namespace export_dialog_test
