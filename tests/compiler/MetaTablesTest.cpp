// The meta-language tables: the vp.dat that the build made has the shape the
// reader relies on, and compiling compiler/meta/vp.grm with it gives the very
// same table file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReaderFixture.h"
#include "compiler/MetaGrammarBootstrap.h"
#include "tests/engine/TempFolder.h"

namespace {

using reader_fixture::ReaderTest;

// The test pins the layout by index. Entries 0 to 5 are neither terminals nor nonterminals, 6 to
// 21 are terminals with fixed names, and everything from 22 on is a nonterminal. A change to the
// meta grammar that shifts a symbol or a rule fails here with its index in the trace.
TEST_F(ReaderTest, MetaTablesHaveTheNumberingTheReaderReliesOn) {
  const VORNParser& meta = Grammar::MetaParser();
  EXPECT_EQ(meta.Parameter(u"Version"), u"3.3");
  const char16_t* terminals[] = {u"-",           u"(",           u")",        u"*",
                                 u"::=",         u"?",           u"|",        u"+",
                                 u"=",           u"New Line",    u"Nonterminal", u"Parameter Name",
                                 nullptr,        u"Set Literal", u"Set Name", u"Terminal"};
  // A fatal check, because the token table below compares against indices up to 21 and the loop
  // should meet at least one nonterminal at 22.
  ASSERT_GT(meta.SymbolTableCount(), 22);
  for (std::int32_t i = 0; i < meta.SymbolTableCount(); ++i) {
    SCOPED_TRACE(i);
    const SymbolPtr symbol = meta.SymbolTableEntry(i);
    ASSERT_NE(symbol, nullptr);
    if (i < 6) {
      EXPECT_NE(symbol->Kind(), SymbolKindTerminal);
      EXPECT_NE(symbol->Kind(), SymbolKindNonterminal);
    } else if (i < 22) {
      EXPECT_EQ(symbol->Kind(), SymbolKindTerminal);
      // Names start at index 6, so symbol 17 is compared with terminals[11], "Parameter Name". The
      // null slot belongs to symbol 18: its kind is still checked, its name is not.
      if (terminals[i - 6]) {
        EXPECT_EQ(symbol->Name(), terminals[i - 6]);
      }
    } else {
      EXPECT_EQ(symbol->Kind(), SymbolKindNonterminal);
    }
  }
  // The heads and body lengths of rules 11 to 54.
  const struct {
    const char16_t* head;
    std::int32_t length;
  } rules[] = {
      {u"Parameter", 5},     {u"Parameter Body", 4}, {u"Parameter Body", 1}, {u"Parameter Items", 2},
      {u"Parameter Items", 1}, {u"Parameter Item", 1}, {u"Parameter Item", 1}, {u"Parameter Item", 1},
      {u"Parameter Item", 1}, {u"Parameter Item", 1}, {u"Set Decl", 5},       {u"Set Exp", 4},
      {u"Set Exp", 4},       {u"Set Exp", 1},         {u"Set Item", 1},       {u"Set Item", 1},
      {u"Terminal Decl", 5}, {u"Terminal Name", 2},   {u"Terminal Name", 1},  {u"Reg Exp", 4},
      {u"Reg Exp", 1},       {u"Reg Exp Alt", 2},     {u"Reg Exp Alt", 1},    {u"Reg Exp Seq", 2},
      {u"Reg Exp Seq", 1},   {u"Reg Exp Item", 2},    {u"Reg Exp Item", 2},   {u"Reg Exp Item", 2},
      {u"Reg Exp Item", 4},  {u"Reg Exp 2", 3},       {u"Reg Exp 2", 1},      {u"Kleene Opt", 1},
      {u"Kleene Opt", 1},    {u"Kleene Opt", 1},      {u"Kleene Opt", 0},     {u"Rule Decl", 5},
      {u"Handles", 4},       {u"Handles", 1},         {u"Handle", 1},         {u"Handle", 2},
      {u"Symbols", 2},       {u"Symbols", 0},         {u"Symbol", 1},         {u"Symbol", 1},
  };
  // The loop below and the token checks after it read entries up to 54, so a shorter rule table
  // must stop the test here.
  ASSERT_GT(meta.RuleTableCount(), 54);
  for (std::int32_t i = 11; i <= 54; ++i) {
    SCOPED_TRACE(i);
    const RulePtr rule = meta.RuleTableEntry(i);
    ASSERT_NE(rule, nullptr);
    // Rule 11 is rules[0] and rule 54 is rules[43]. Rule 45, for example, is rules[34]: a "Kleene
    // Opt" with an empty body.
    EXPECT_EQ(rule->RuleNonterminal()->Name(), rules[i - 11].head);
    EXPECT_EQ(rule->SymbolCount(), rules[i - 11].length);
  }
  // The terminals at the positions the reader takes token texts from.
  const struct {
    std::int32_t rule, position, symbol;
  } tokens[] = {{11, 0, 17}, {16, 0, 17}, {17, 0, 21}, {18, 0, 19}, {19, 0, 20}, {20, 0, 16}, {21, 0, 20},
                {25, 0, 19}, {26, 0, 20}, {28, 1, 21}, {29, 0, 21}, {36, 0, 19}, {37, 0, 20}, {38, 0, 21},
                {46, 0, 16}, {53, 0, 21}, {54, 0, 16}};
  for (const auto& t : tokens) {
    SCOPED_TRACE(t.rule);
    // For {21, 0, 20}, the first symbol of rule 21, a "Set Decl", must be table entry 20, which
    // the loop above found to be "Set Name".
    EXPECT_EQ(meta.RuleTableEntry(t.rule)->Symbols(t.position)->TableIndex(), t.symbol);
  }
  EXPECT_LT(meta.RuleTableEntry(32)->Symbols(1)->TableIndex(), 22);  // the priority is a terminal
  EXPECT_EQ(Grammar::CheckMetaTables(meta), u"");
}

TEST_F(ReaderTest, CompilingTheMetaGrammarTextGivesTheSameTables) {
  const std::u16string text = reader_fixture::ReadTextFile(reader_fixture::SourceFile("compiler/meta/vp.grm"));
  // ReadTextFile gives "" for a file it cannot read, so this separates a missing source from a
  // failed compile.
  ASSERT_FALSE(text.empty());
  // The fixture loaded vp.dat before the test, so the grammar text is read with the same tables
  // that it must reproduce.
  ASSERT_TRUE(Build(text)) << LogText();
  EXPECT_EQ(Builder::BuildLog().ClassCount(ReportClassWarning), 0) << LogText();
  TempFolder folder;
  ASSERT_TRUE(ParserBase::GrammarTables().SaveTables(folder.Name("vp.dat")));
  // Kept as whole-file bytes, since it serves as the reference for the bootstrap file too.
  const std::string compiled = GetBytes(folder.File("vp.dat"));
  EXPECT_EQ(compiled, GetBytes(VORN_BIN_DIR "/vp.dat"));

  // The bootstrap, run now, still builds those tables without warnings.
  ASSERT_EQ(MetaGrammarBootstrap::WriteTables(folder.Name("bootstrap.dat")), u"");
  EXPECT_EQ(Builder::BuildLog().ClassCount(ReportClassWarning), 0) << LogText();
  EXPECT_EQ(GetBytes(folder.File("bootstrap.dat")), compiled);
}

}  // namespace
