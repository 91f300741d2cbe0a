/*
 * Fills the shared tables of ParserBase::GrammarTables(), writes them with Tools::WriteXMLTables
 * and checks the resulting file. A small grammar and empty tables are compared with literal lines,
 * while the sample grammars and odd names go through the external xmllint program, which must be
 * available to run. The writer gets only a file name, so the tables have to be built, cleared or
 * altered before it is called. TableCounts and XmlCounts produce the same string format from
 * memory and from the file, which lets one comparison cover several tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/Tools.h"
#include "tests/export/ExportFixture.h"

namespace {

using export_fixture::ExportTest;
using export_fixture::Lines;
using export_fixture::Quoted;
using export_fixture::RunTool;

// Markup characters and letters outside ASCII in the parameters, an empty
// rule, a DFA state without edges.
const char16_t kTiny[] =
    u"\"Name\" = 'Tiny <&>'\r\n"
    u"\"Author\" = 'A \"B\"'\r\n"
    u"\"Version\" = '1.0'\r\n"
    u"\"About\" = 'Sums, caf\u00e9 \u4e2d'\r\n"
    u"\"Start Symbol\" = <Sum>\r\n"
    u"\"Auto Whitespace\" = False\r\n"
    u"Number = [01]+\r\n"
    u"<Sum> ::= <Sum> '+' Number | <Opt>\r\n"
    u"<Opt> ::= Number | \r\n";

const std::vector<std::string> kTinyXML = {
    R"(<?VORNParserTables version="1.0"?>)",
    R"(<Tables>)",
    R"(        <Parameters>)",
    R"(                <Parameter Name="Name" Value="Tiny &lt;&amp;&gt;"/>)",
    R"(                <Parameter Name="Author" Value="A &quot;B&quot;"/>)",
    R"(                <Parameter Name="Version" Value="1.0"/>)",
    R"(                <Parameter Name="About" Value="Sums, caf&#233; &#20013;"/>)",
    R"(                <Parameter Name="Case Sensitive" Value="False"/>)",
    R"(                <Parameter Name="Start Symbol" Value="5"/>)",
    R"(        </Parameters>)",
    R"(        <SymbolTable Count="6">)",
    R"(                <Symbol Index="0" Name="EOF" Kind="3"/>)",
    R"(                <Symbol Index="1" Name="Error" Kind="7"/>)",
    R"(                <Symbol Index="2" Name="+" Kind="1"/>)",
    R"(                <Symbol Index="3" Name="Number" Kind="1"/>)",
    R"(                <Symbol Index="4" Name="Opt" Kind="0"/>)",
    R"(                <Symbol Index="5" Name="Sum" Kind="0"/>)",
    R"(        </SymbolTable>)",
    R"(        <RuleTable Count="4">)",
    R"(                <Rule Index="0" NonTerminalIndex="5" SymbolCount="3">)",
    R"(                        <RuleSymbol SymbolIndex="5"/>)",
    R"(                        <RuleSymbol SymbolIndex="2"/>)",
    R"(                        <RuleSymbol SymbolIndex="3"/>)",
    R"(                </Rule>)",
    R"(                <Rule Index="1" NonTerminalIndex="5" SymbolCount="1">)",
    R"(                        <RuleSymbol SymbolIndex="4"/>)",
    R"(                </Rule>)",
    R"(                <Rule Index="2" NonTerminalIndex="4" SymbolCount="1">)",
    R"(                        <RuleSymbol SymbolIndex="3"/>)",
    R"(                </Rule>)",
    R"(                <Rule Index="3" NonTerminalIndex="4" SymbolCount="0">)",
    R"(                </Rule>)",
    R"(        </RuleTable>)",
    R"(        <CharSetTable Count="2">)",
    R"(                <CharSet Index="0" Count="1">)",
    R"(                        <Char UnicodeIndex="43"/>)",
    R"(                </CharSet>)",
    R"(                <CharSet Index="1" Count="2">)",
    R"(                        <Char UnicodeIndex="48"/>)",
    R"(                        <Char UnicodeIndex="49"/>)",
    R"(                </CharSet>)",
    R"(        </CharSetTable>)",
    R"(        <DFATable Count="3" InitialState="0">)",
    R"(                <DFAState Index="0" EdgeCount="2" AcceptSymbol="-1">)",
    R"(                        <DFAEdge CharSetIndex="0" Target="1"/>)",
    R"(                        <DFAEdge CharSetIndex="1" Target="2"/>)",
    R"(                </DFAState>)",
    R"(                <DFAState Index="1" EdgeCount="0" AcceptSymbol="2">)",
    R"(                </DFAState>)",
    R"(                <DFAState Index="2" EdgeCount="1" AcceptSymbol="3">)",
    R"(                        <DFAEdge CharSetIndex="1" Target="2"/>)",
    R"(                </DFAState>)",
    R"(        </DFATable>)",
    R"(        <LALRTable Count="6" InitialState="0">)",
    R"(                <LALRState Index="0" ActionCount="5">)",
    R"(                        <LALRAction SymbolIndex="3" Action="1" Value="1"/>)",
    R"(                        <LALRAction SymbolIndex="4" Action="3" Value="2"/>)",
    R"(                        <LALRAction SymbolIndex="5" Action="3" Value="3"/>)",
    R"(                        <LALRAction SymbolIndex="0" Action="2" Value="3"/>)",
    R"(                        <LALRAction SymbolIndex="2" Action="2" Value="3"/>)",
    R"(                </LALRState>)",
    R"(                <LALRState Index="1" ActionCount="2">)",
    R"(                        <LALRAction SymbolIndex="0" Action="2" Value="2"/>)",
    R"(                        <LALRAction SymbolIndex="2" Action="2" Value="2"/>)",
    R"(                </LALRState>)",
    R"(                <LALRState Index="2" ActionCount="2">)",
    R"(                        <LALRAction SymbolIndex="0" Action="2" Value="1"/>)",
    R"(                        <LALRAction SymbolIndex="2" Action="2" Value="1"/>)",
    R"(                </LALRState>)",
    R"(                <LALRState Index="3" ActionCount="2">)",
    R"(                        <LALRAction SymbolIndex="0" Action="4" Value="0"/>)",
    R"(                        <LALRAction SymbolIndex="2" Action="1" Value="4"/>)",
    R"(                </LALRState>)",
    R"(                <LALRState Index="4" ActionCount="1">)",
    R"(                        <LALRAction SymbolIndex="3" Action="1" Value="5"/>)",
    R"(                </LALRState>)",
    R"(                <LALRState Index="5" ActionCount="2">)",
    R"(                        <LALRAction SymbolIndex="0" Action="2" Value="0"/>)",
    R"(                        <LALRAction SymbolIndex="2" Action="2" Value="0"/>)",
    R"(                </LALRState>)",
    R"(        </LALRTable>)",
    R"(</Tables>)",
};

TEST_F(ExportTest, XMLOfASmallGrammar) {
  // A failed build stops the test here with the log, since the comparison would otherwise run on
  // tables that do not match kTiny.
  ASSERT_TRUE(Build(kTiny)) << LogText();
  TempFolder dir;
  ASSERT_TRUE(Tools::WriteXMLTables(dir.Name("t.xml")));
  // Compares the whole list, so order, indentation and the number of lines matter as much as the
  // values.
  EXPECT_EQ(Lines(GetBytes(dir.File("t.xml"))), kTinyXML);
}

// Empty tables still get both tags, on two lines, and no start symbol is -1.
TEST_F(ExportTest, XMLOfEmptyTables) {
  ParserBase::GrammarTables().Clear();
  // The DFA gets a clearing call of its own, so that no states from an earlier build can reach the
  // file.
  ParserBase::GrammarTables().DFATable().Clear();
  TempFolder dir;
  ASSERT_TRUE(Tools::WriteXMLTables(dir.Name("e.xml")));
  const auto lines = Lines(GetBytes(dir.File("e.xml")));
  // The declaration, the opening Tables tag and eight lines of parameters make 10, five empty
  // tables add two each, and the closing tag makes 21. Asserted because fixed indexes up to 20
  // follow.
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[8], R"(                <Parameter Name="Start Symbol" Value="-1"/>)");
  EXPECT_EQ(lines[10], R"(        <SymbolTable Count="0">)");
  EXPECT_EQ(lines[11], R"(        </SymbolTable>)");
  EXPECT_EQ(lines[18], R"(        <LALRTable Count="0" InitialState="0">)");
  EXPECT_EQ(lines[19], R"(        </LALRTable>)");
  EXPECT_EQ(lines[20], R"(</Tables>)");
}

// Counts of one XPath expression per table, from xmllint.
std::string XmlCounts(const std::filesystem::path& file) {
  // One concat yields seven numbers separated by spaces: symbols, rules, rule symbols, characters,
  // DFA states, LALR states and LALR actions. The order and the spaces must match TableCounts
  // exactly. For kTiny the result would be "6 4 5 3 3 6 14". The XPath is wrapped in escaped
  // double quotes for the command line, so its own strings use single quotes.
  const auto result = RunTool(
      "xmllint --xpath \"concat(count(/Tables/SymbolTable/Symbol),' ',count(/Tables/RuleTable/Rule),' ',"
      "count(/Tables/RuleTable/Rule/RuleSymbol),' ',count(/Tables/CharSetTable/CharSet/Char),' ',"
      "count(/Tables/DFATable/DFAState),' ',count(/Tables/LALRTable/LALRState),' ',"
      "count(/Tables/LALRTable/LALRState/LALRAction))\" " +
      Quoted(file));
  const std::string out = export_fixture::WithoutLineEnd(result.output);
  // The prefix keeps a failed run from ever equalling a string of counts and puts the tool's
  // output into the failure message.
  return result.exitCode == 0 ? out : "xmllint failed: " + out;
}

// Builds the in-memory side of the comparison from the current shared tables, so it must be called
// before another grammar is built. The nested items are summed: kTiny's rules hold 3 + 1 + 1 + 0 =
// 5 symbols, its character sets 1 + 2 = 3 characters.
std::string TableCounts() {
  const VORNParser& t = ParserBase::GrammarTables();
  std::int64_t ruleSymbols = 0, chars = 0, actions = 0;
  for (const auto& rule : t.RuleTable()) ruleSymbols += rule->SymbolCount();
  for (std::int32_t i = 0; i < t.CharacterSetTable().Count(); ++i) chars += t.CharacterSetTable().Member(i)->Count();
  // Each entry of LALRTables is one state and its Count is the number of actions in that state;
  // kTiny gives 5 + 2 + 2 + 2 + 1 + 2 = 14.
  for (const auto& table : t.LALRTables()) actions += table->Count();
  return std::to_string(t.SymbolTableCount()) + " " + std::to_string(t.RuleTableCount()) + " " +
         std::to_string(ruleSymbols) + " " + std::to_string(chars) + " " + std::to_string(t.DFATable().Count()) +
         " " + std::to_string(t.LALRTables().Count()) + " " + std::to_string(actions);
}

TEST_F(ExportTest, XMLOfEverySampleGrammarParsesWithTheTablesCounts) {
  TempFolder dir;
  for (const auto& grammar : export_fixture::SampleGrammars()) {
    // Names the grammar in any failure of this round, since the assertions are the same for all
    // samples.
    SCOPED_TRACE(grammar.filename().string());
    // Each round replaces the shared tables. A grammar that does not build ends the whole test,
    // not just its own round.
    ASSERT_TRUE(Build(export_fixture::ReadGrammar(grammar))) << LogText();
    const auto file = dir.File(grammar.stem().string() + ".xml");
    ASSERT_TRUE(Tools::WriteXMLTables(Text::FromUtf8(file.string())));
    // With --noout xmllint prints no document, and its exit code tells whether the file parsed.
    const auto lint = RunTool("xmllint --noout " + Quoted(file));
    EXPECT_EQ(lint.exitCode, 0) << lint.output;
    // Both sides describe the grammar built in this round: one read from the file, the other from
    // the tables still in memory.
    EXPECT_EQ(XmlCounts(file), TableCounts());
  }
}

// Names holding what XML forbids or must escape: the file stays well-formed
// and a parser reads the names back.
TEST_F(ExportTest, XMLIsWellFormedWhateverTheNamesHold) {
  // Supplies symbols 0 to 5, so the first odd name added below gets index 6, which the last query
  // relies on.
  ASSERT_TRUE(Build(kTiny)) << LogText();
  VORNParser& t = ParserBase::GrammarTables();
  // The name with a nul needs its explicit length of 5, because a plain literal would end at the
  // nul. The others cover control characters, markup, a character beyond 16 bits, a surrogate
  // without its partner and the two code points FFFE and FFFF, which XML does not allow.
  const std::u16string odd[] = {
      u"a<b>&\"c'", std::u16string(u"nul\0x", 5), u"bell\x01\x1f", u"tab\tcr\r\nlf",
      u"\U0001F600 smile", u"lone \xD800 high", u"\xFFFE\xFFFF", u"]]> end",
  };
  // Added straight to the symbol table, so the names need not be writable in a grammar and no rule
  // uses them.
  for (const auto& name : odd) t.SymbolTable().Add(std::make_shared<Symbol>(name, SymbolKindTerminal));
  // Puts a parameter value through the same test: a control character, a valid character beyond 16
  // bits and a lone low surrogate.
  t.SetParameter(u"About", u"about \x02 \U00010348 \xDC00");
  TempFolder dir;
  const auto file = dir.File("odd.xml");
  ASSERT_TRUE(Tools::WriteXMLTables(Text::FromUtf8(file.string())));
  const std::string bytes = GetBytes(file);
  // The file must be plain ASCII with CR and LF as its only control characters, so even the tab in
  // a name may not appear raw. The unsigned type keeps bytes above 127 from turning negative, and
  // int(c) prints the offending byte as a number.
  for (unsigned char c : bytes) ASSERT_TRUE((c >= 32 && c <= 126) || c == '\r' || c == '\n') << int(c);
  const auto lint = RunTool("xmllint --noout " + Quoted(file));
  EXPECT_EQ(lint.exitCode, 0) << lint.output;
  // The apostrophe stays as it is, because the attribute is enclosed in double quotes.
  EXPECT_NE(bytes.find("Name=\"a&lt;b&gt;&amp;&quot;c'\""), std::string::npos);
  // The surrogate pair is joined into one reference: 0x1F600 is 128512. Two references, one per
  // half, would not be valid XML.
  EXPECT_NE(bytes.find("Name=\"&#128512; smile\""), std::string::npos);
  // The string function returns the attribute with its entities decoded, so this checks the way
  // back to the original name and not just the escaped bytes.
  const auto read = RunTool("xmllint --xpath \"string(/Tables/SymbolTable/Symbol[@Index='6']/@Name)\" " + Quoted(file));
  EXPECT_EQ(export_fixture::WithoutLineEnd(read.output), "a<b>&\"c'");
}

}  // namespace
