/*
 * Checks the HTML export of a built grammar, from single writers up to finished pages. The writers
 * run through Written() onto a string stream and are compared line by line; whole pages go through
 * Export(), which writes a temporary file, reads it back and hands it to a Python checking script.
 * The page tests build a grammar first, because the export reads the shared tables, and those that
 * change the tables do so after the build. Anchors and escaping are tested on plain values without
 * a grammar.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/TextWriter.h"
#include "export/WebpageExport.h"
#include "shell/Product.h"
#include "tests/export/ExportFixture.h"
#include "ui/UIStylesheet.h"

namespace {

using export_fixture::ExportTest;
using export_fixture::Lines;
using export_fixture::Quoted;
using export_fixture::RunTool;

// Fills the stylesheet before each test of this class, after the set-up of the base fixture. A
// test that writes a page header or a whole page belongs here and not in a plain TEST.
class WebpageTest : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    BuilderUI::FillUIStylesheet();
  }
};

// What one writer puts on a string stream, as lines.
template <class F>
std::vector<std::string> Written(F write) {
  // Declared before the writer, which keeps a pointer to it, so that it is destroyed after the
  // writer.
  TextStream stream;
  TextWriter out;
  out.Stream = &stream;
  write(out);
  return Lines(Text::ToUtf8(stream.Text()));
}

const char16_t kSmall[] =
    u"\"Name\" = 'Small & <Co>'\r\n"
    u"\"Start Symbol\" = <Expr List>\r\n"
    u"<Expr List> ::= <Expr List> ',' <Item> | <Item>\r\n"
    u"<Item> ::= if | '+' <Item> | \r\n";

// The syntax section of kSmall in each style. The plain styles put the head in the row of its
// first rule; the Indent styles give it a row of its own, spanning 3 columns, or 2 where the
// column for ::= and | is dropped. The italic styles leave out the angle brackets and the quotes
// and join words with a dash. An empty rule is a blank cell, except in SyntaxItalicsIndent, which
// writes null.
const struct {
  WebpageExport::SyntaxStyle style;
  // A table that is followed by another closes with its br on the same line. The last one closes
  // alone, with two br lines after it.
  std::vector<std::string> lines;
} kSyntax[] = {
    {WebpageExport::SyntaxBNF,
     {
      R"(<a name="expr_list"></a>)",
      R"(<table class="ssSyntaxTable">)",
      R"(<tr>)",
      R"(  <td nowrap><span class="ssNonTerminal"><a href="#expr_list">&lt;Expr List&gt;</a></span></td>)",
      R"(  <td align="center">::=</td>)",
      R"(  <td nowrap><span class="ssNonTerminal"><a href="#expr_list">&lt;Expr List&gt;</a></span> <span class="ssTerminal">','</span> <span class="ssNonTerminal"><a href="#item">&lt;Item&gt;</a></span> </td>)",
      R"(</tr>)",
      R"(<tr>)",
      R"(  <td>&nbsp;</td>)",
      R"(  <td align="center">|</td>)",
      R"(  <td nowrap><span class="ssNonTerminal"><a href="#item">&lt;Item&gt;</a></span> </td>)",
      R"(</tr>)",
      R"(</table><br>)",
      R"(<a name="item"></a>)",
      R"(<table class="ssSyntaxTable">)",
      R"(<tr>)",
      R"(  <td nowrap><span class="ssNonTerminal"><a href="#item">&lt;Item&gt;</a></span></td>)",
      R"(  <td align="center">::=</td>)",
      R"(  <td nowrap><span class="ssTerminal">if</span> </td>)",
      R"(</tr>)",
      R"(<tr>)",
      R"(  <td>&nbsp;</td>)",
      R"(  <td align="center">|</td>)",
      R"(  <td nowrap><span class="ssTerminal">'+'</span> <span class="ssNonTerminal"><a href="#item">&lt;Item&gt;</a></span> </td>)",
      R"(</tr>)",
      R"(<tr>)",
      R"(  <td>&nbsp;</td>)",
      R"(  <td align="center">|</td>)",
      R"(  <td>&nbsp;</td>)",
      R"(</tr>)",
      R"(</table>)",
      R"(<br>)",
      R"(<br>)",
     }},
    {WebpageExport::SyntaxBNFIndent,
     {
      R"(<a name="expr_list"></a>)",
      R"(<table class="ssSyntaxTable">)",
      R"(<tr>)",
      R"(  <td nowrap colspan="3"><span class="ssNonTerminal"><a href="#expr_list">&lt;Expr List&gt;</a></span></td>)",
      R"(</tr>)",
      R"(<tr>)",
      R"(  <td>&nbsp;&nbsp;&nbsp;</td>)",
      R"(  <td align="center">::=</td>)",
      R"(  <td nowrap><span class="ssNonTerminal"><a href="#expr_list">&lt;Expr List&gt;</a></span> <span class="ssTerminal">','</span> <span class="ssNonTerminal"><a href="#item">&lt;Item&gt;</a></span> </td>)",
      R"(</tr>)",
      R"(<tr>)",
      R"(  <td>&nbsp;&nbsp;&nbsp;</td>)",
      R"(  <td align="center">|</td>)",
      R"(  <td nowrap><span class="ssNonTerminal"><a href="#item">&lt;Item&gt;</a></span> </td>)",
      R"(</tr>)",
      R"(</table><br>)",
      R"(<a name="item"></a>)",
      R"(<table class="ssSyntaxTable">)",
      R"(<tr>)",
      R"(  <td nowrap colspan="3"><span class="ssNonTerminal"><a href="#item">&lt;Item&gt;</a></span></td>)",
      R"(</tr>)",
      R"(<tr>)",
      R"(  <td>&nbsp;&nbsp;&nbsp;</td>)",
      R"(  <td align="center">::=</td>)",
      R"(  <td nowrap><span class="ssTerminal">if</span> </td>)",
      R"(</tr>)",
      R"(<tr>)",
      R"(  <td>&nbsp;&nbsp;&nbsp;</td>)",
      R"(  <td align="center">|</td>)",
      R"(  <td nowrap><span class="ssTerminal">'+'</span> <span class="ssNonTerminal"><a href="#item">&lt;Item&gt;</a></span> </td>)",
      R"(</tr>)",
      R"(<tr>)",
      R"(  <td>&nbsp;&nbsp;&nbsp;</td>)",
      R"(  <td align="center">|</td>)",
      R"(  <td>&nbsp;</td>)",
      R"(</tr>)",
      R"(</table>)",
      R"(<br>)",
      R"(<br>)",
     }},
    {WebpageExport::SyntaxItalics,
     {
      R"(<a name="expr_list"></a>)",
      R"(<table class="ssSyntaxTable">)",
      R"(<tr>)",
      R"(  <td nowrap><span class="ssNonTerminal"><a href="#expr_list"><i>Expr-List</i></a></span></td>)",
      R"(  <td align="center">::=</td>)",
      R"(  <td nowrap><span class="ssNonTerminal"><a href="#expr_list"><i>Expr-List</i></a></span> <span class="ssTerminal">,</span> <span class="ssNonTerminal"><a href="#item"><i>Item</i></a></span> </td>)",
      R"(</tr>)",
      R"(<tr>)",
      R"(  <td>&nbsp;</td>)",
      R"(  <td align="center">|</td>)",
      R"(  <td nowrap><span class="ssNonTerminal"><a href="#item"><i>Item</i></a></span> </td>)",
      R"(</tr>)",
      R"(</table><br>)",
      R"(<a name="item"></a>)",
      R"(<table class="ssSyntaxTable">)",
      R"(<tr>)",
      R"(  <td nowrap><span class="ssNonTerminal"><a href="#item"><i>Item</i></a></span></td>)",
      R"(  <td align="center">::=</td>)",
      R"(  <td nowrap><span class="ssTerminal">if</span> </td>)",
      R"(</tr>)",
      R"(<tr>)",
      R"(  <td>&nbsp;</td>)",
      R"(  <td align="center">|</td>)",
      R"(  <td nowrap><span class="ssTerminal">+</span> <span class="ssNonTerminal"><a href="#item"><i>Item</i></a></span> </td>)",
      R"(</tr>)",
      R"(<tr>)",
      R"(  <td>&nbsp;</td>)",
      R"(  <td align="center">|</td>)",
      R"(  <td>&nbsp;</td>)",
      R"(</tr>)",
      R"(</table>)",
      R"(<br>)",
      R"(<br>)",
     }},
    {WebpageExport::SyntaxItalicsIndent,
     {
      R"(<a name="expr_list"></a>)",
      R"(<table class="ssSyntaxTable">)",
      R"(<tr>)",
      R"(  <td nowrap colspan="2"><span class="ssNonTerminal"><a href="#expr_list"><i>Expr-List</i></a> :</span></td>)",
      R"(</tr>)",
      R"(<tr>)",
      R"(  <td>&nbsp;&nbsp;&nbsp;</td>)",
      R"(  <td nowrap><span class="ssNonTerminal"><a href="#expr_list"><i>Expr-List</i></a></span> <span class="ssTerminal">,</span> <span class="ssNonTerminal"><a href="#item"><i>Item</i></a></span> </td>)",
      R"(</tr>)",
      R"(<tr>)",
      R"(  <td>&nbsp;&nbsp;&nbsp;</td>)",
      R"(  <td nowrap><span class="ssNonTerminal"><a href="#item"><i>Item</i></a></span> </td>)",
      R"(</tr>)",
      R"(</table><br>)",
      R"(<a name="item"></a>)",
      R"(<table class="ssSyntaxTable">)",
      R"(<tr>)",
      R"(  <td nowrap colspan="2"><span class="ssNonTerminal"><a href="#item"><i>Item</i></a> :</span></td>)",
      R"(</tr>)",
      R"(<tr>)",
      R"(  <td>&nbsp;&nbsp;&nbsp;</td>)",
      R"(  <td nowrap><span class="ssTerminal">if</span> </td>)",
      R"(</tr>)",
      R"(<tr>)",
      R"(  <td>&nbsp;&nbsp;&nbsp;</td>)",
      R"(  <td nowrap><span class="ssTerminal">+</span> <span class="ssNonTerminal"><a href="#item"><i>Item</i></a></span> </td>)",
      R"(</tr>)",
      R"(<tr>)",
      R"(  <td>&nbsp;&nbsp;&nbsp;</td>)",
      R"(  <td><span class="ssNonTerminal"><i>null</i></span></td>)",
      R"(</tr>)",
      R"(</table>)",
      R"(<br>)",
      R"(<br>)",
     }},
};

TEST_F(WebpageTest, SyntaxInEachStyle) {
  ASSERT_TRUE(Build(kSmall)) << LogText();
  for (const auto& c : kSyntax) {
    // The style prints as its number, which tells which entry of kSyntax failed.
    SCOPED_TRACE(c.style);
    EXPECT_EQ(Written([&](TextWriter& o) { WebpageExport::WriteSyntax(o, c.style); }), c.lines);
  }
  // A style out of range is the italics with uniform indentation.
  EXPECT_EQ(Written([&](TextWriter& o) { WebpageExport::WriteSyntax(o, WebpageExport::SyntaxStyle(9)); }),
            kSyntax[3].lines);
}

// Takes pairs of name and kind and returns one anchor for each symbol, in the same order. As the
// expected lists show, kind 0 is given an anchor and kind 1 an empty text.
std::vector<std::string> AnchorsOf(const std::vector<std::pair<std::u16string, std::int32_t>>& symbols) {
  SymbolList list;
  // Count() before the addition is the position the symbol will get, so the numbers run 0, 1, 2
  // and so on.
  for (const auto& [name, kind] : symbols) list.Add(std::make_shared<Symbol>(name, kind, list.Count()));
  std::vector<std::string> out;
  for (const auto& a : WebpageExport::SymbolAnchors(list)) out.push_back(Text::ToUtf8(a));
  return out;
}

TEST(WebpageAnchors, PlainASCIIAndNeverTwice) {
  // Names are put in lower case with _ for a blank and without dashes, so the first three all come
  // to expr_list and the last two to exprlist. The first of each group keeps the plain form and
  // the later ones are numbered from 1.
  EXPECT_EQ(AnchorsOf({{u"Expr List", 0}, {u"expr_list", 0}, {u"EXPR_LIST", 0}, {u"Expr-List", 0}, {u"ExprList", 0}}),
            (std::vector<std::string>{"expr_list", "expr_list_1", "expr_list_2", "exprlist", "exprlist_1"}));
  // The symbol of kind 1 reserves nothing, so If can still become if. The é turns into _ and its
  // code in four hex digits, which keeps the anchor ASCII.
  EXPECT_EQ(AnchorsOf({{u"if", 1}, {u"If", 0}, {u"caf\u00e9", 0}, {u"1st", 0}, {u"a<b", 0}}),
            (std::vector<std::string>{"", "if", "caf_00E9", "1st", "altb"}));
  // The state tables' anchors are never taken by a nonterminal.
  EXPECT_EQ(AnchorsOf({{u"DFA State 3", 0}, {u"lalr_state_0", 0}, {u"dfa_state", 0}, {u"dfa_state_3_1", 0}}),
            (std::vector<std::string>{"dfa_state_3_2", "lalr_state_0_1", "dfa_state", "dfa_state_3_1"}));
}

TEST(WebpageText, EscapedForThePage) {
  // An empty text becomes &nbsp;, and CR LF counts as one break. Characters beyond ASCII become
  // decimal references, a surrogate pair giving a single one: code point 1F600 is 128512. Control
  // characters, lone surrogates and noncharacters turn into 65533, the Unicode replacement
  // character, while a tab is kept as reference 9.
  const struct {
    // A hex escape takes in all hex digits after it, so the escapes in these texts are followed by
    // a blank or the end. Without the blank, \x7f and c1 would merge into one character.
    std::u16string text;
    std::string expected;
  } cases[] = {
      {u"", "&nbsp;"},
      {u"a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c'"},
      {u"one\ntwo\r\nthree\rfour", "one<br>two<br>three<br>four"},
      {u"caf\u00e9 \U0001F600", "caf&#233; &#128512;"},
      {u"bell\x01 del\x7f c1\x85", "bell&#65533; del&#65533; c1&#65533;"},
      {u"lone\xD800 nonchar\xFFFE", "lone&#65533; nonchar&#65533;"},
      {u"tab\t", "tab&#9;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Text::ToUtf8(WebpageExport::Escaped(c.text)), c.expected);
  }
  // With true as second argument blanks become &nbsp;, which keeps the spacing of the grammar text
  // on the page.
  EXPECT_EQ(Text::ToUtf8(WebpageExport::Escaped(u"a b", true)), "a&nbsp;b");
  // Each blank becomes a dash, so two blanks give two, and the rest is escaped as usual.
  EXPECT_EQ(Text::ToUtf8(WebpageExport::NonterminalDisplayName(u"Expr  List<")), "Expr--List&lt;");
  EXPECT_EQ(Text::ToUtf8(WebpageExport::NonterminalDisplayName(u"")), "&nbsp;");
}

// The rules of one head that are not consecutive: a second table that starts
// with the head again, without a second anchor.
TEST_F(WebpageTest, SyntaxOfRulesThatAreNotConsecutive) {
  ASSERT_TRUE(Build(kSmall)) << LogText();
  RuleList& rules = ParserBase::GrammarTables().RuleTable();
  // Rules 0 and 1 belong to <Expr List> and 2 to 4 to <Item>. After the swap the heads run Item,
  // Expr List, Expr List, Item, Item: three groups, so three tables, but still two different heads
  // and two anchors.
  auto first = rules.Member(0);
  rules.SetMember(0, rules.Member(2));
  rules.SetMember(2, first);
  const auto lines = Written([&](TextWriter& o) { WebpageExport::WriteSyntax(o, WebpageExport::SyntaxBNF); });
  EXPECT_EQ(std::count(lines.begin(), lines.end(), R"(<a name="item"></a>)"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), R"(<a name="expr_list"></a>)"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), R"(<table class="ssSyntaxTable">)"), 3);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), R"(  <td align="center">::=</td>)"), 3);
  EXPECT_EQ(lines.back(), "<br>");
  EXPECT_EQ(lines[lines.size() - 3], "</table>");

  // With no rules nothing is written, not even the two closing br lines.
  ParserBase::GrammarTables().Clear();
  EXPECT_TRUE(Written([&](TextWriter& o) { WebpageExport::WriteSyntax(o, WebpageExport::SyntaxBNF); }).empty());
}

TEST_F(WebpageTest, PageHeadPaintsTheScheme) {
  ASSERT_TRUE(Build(kSmall)) << LogText();
  WebPageColorScheme scheme;
  // The lowest byte of a colour is red and the highest blue, the reverse of the order in CSS:
  // 0x123456 must come out as #563412, and 0x0000FF as #FF0000.
  scheme.BackgroundColor = 0x123456;
  scheme.HeaderTextColor = 0x0000FF;
  scheme.TableGridLineColor = 0x010203;
  // The heading text is passed already escaped and must reach the h1 unchanged. The title does not
  // use it: that is made from the grammar's own parameters, hence the longer name there.
  const auto lines = Written([&](TextWriter& o) { WebpageExport::WritePageHeader(o, scheme, u"Small &amp; Co"); });
  // Protects the fixed indexes and the slice of the last six lines below.
  ASSERT_GT(lines.size(), 10u);
  EXPECT_EQ(lines[0], "<HTML>");
  EXPECT_EQ(lines[1], "<!-- Generated by the VORN Builder " + Text::ToUtf8(Builder::VersionText()) + " -->");
  EXPECT_EQ(lines[3], "");
  // The grammar names no author, which gives (Unknown). An author that is set but empty gives
  // &nbsp; instead, as a later test shows.
  EXPECT_EQ(lines[4], "<title>&quot;Small &amp; &lt;Co&gt;&quot; by (Unknown)</title>");
  EXPECT_EQ(lines[5], "<style type='text/css'><!--");
  EXPECT_EQ(lines[6], "H1");
  EXPECT_EQ(lines[8], "  color: #FF0000;");
  const std::vector<std::string> tail(lines.end() - 6, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"-->", "</style>", R"(<body bgcolor="#563412">)", "",
                                            "<h1>Small &amp; Co</h1>", "<br>"}));
  std::vector<std::string> classes;
  for (const auto& l : lines) {
    // Keeps the selector lines, which start with the class name and hold no blank. The comparison
    // below then checks the order of the classes as well as their presence.
    if (l.rfind(".ssCell", 0) == 0 && l.find(' ') == std::string::npos) classes.push_back(l);
  }
  EXPECT_EQ(classes, (std::vector<std::string>{".ssCellTitle", ".ssCellColumn", ".ssCell", ".ssCellShift",
                                               ".ssCellReduce", ".ssCellGoto", ".ssCellAccept", ".ssCellPriorStates",
                                               ".ssCellConflict", ".ssCellWarning"}));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "  border: 1px solid #030201;"), 9);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "  font-weight: Bold;"), 3);
}

// What one export of a whole page left: the result, the file's lines, the messages and the verdict
// of the checker.
struct Page {
  bool ok = false;
  std::vector<std::string> lines;
  std::vector<std::string> messages;
  std::string check;  // what the strict check found
};

// Writes the tables that are currently built, so Build() has to come first. The grammar text is
// fixed and is not the source of those tables; it shows up just where the Grammar option is on.
Page Export(const WebpageExport::Options& options, const WebPageColorScheme& scheme = {}) {
  TempFolder dir;
  Page page;
  const auto file = dir.File("page.htm");
  page.ok = WebpageExport::ExportTables(Text::FromUtf8(file.string()), options, scheme,
                                        u"! grammar\r\n<A> ::= 'a'  b\r\n",
                                        [&](const std::u16string& m) { page.messages.push_back(Text::ToUtf8(m)); });
  page.lines = Lines(GetBytes(file));
  // Runs as a separate program, so these tests need python3 on the search path. The script is
  // found through the source folder and not the working folder.
  const auto check =
      RunTool("python3 " + Quoted(std::filesystem::path(VORN_SOURCE_DIR) / "tests/export/html_check.py") + " " +
              Quoted(file));
  // Empty means that the script returned 0. Otherwise the text holds the exit code and the output,
  // so comparing it with "" prints what was found.
  page.check = check.exitCode == 0 ? "" : "check failed " + std::to_string(check.exitCode) + ": " + check.output;
  return page;
}

// The syntax rules are the one section that is on by default, so switching them off leaves a page
// with just its head. Tests start from here and add the sections they need.
WebpageExport::Options Nothing() {
  WebpageExport::Options o;
  o.SyntaxRules = false;
  return o;
}

TEST_F(WebpageTest, SectionsFollowTheOptions) {
  ASSERT_TRUE(Build(kSmall)) << LogText();
  // The name is given in escaped form, as the page writer must produce it from the grammar. The
  // size of this head is then the index of the first section line in the pages below.
  const auto head = Written([&](TextWriter& o) {
    WebpageExport::WritePageHeader(o, WebPageColorScheme{}, u"Small &amp; &lt;Co&gt;");
  });
  const Page none = Export(Nothing());
  EXPECT_TRUE(none.ok);
  // The page without sections is exactly the head, with no closing lines after it.
  EXPECT_EQ(none.lines, head);
  EXPECT_EQ(none.check, "");
  EXPECT_EQ(none.messages, std::vector<std::string>{"The webpage was created"});

  WebpageExport::Options logOnly = Nothing();
  logOnly.Log = true;
  const Page log = Export(logOnly);
  // Makes sure that the two lines read next exist.
  ASSERT_GT(log.lines.size(), head.size() + 2);
  EXPECT_EQ(log.lines[head.size()], R"(<table class="ssTable" cellspacing="0">)");
  EXPECT_EQ(log.lines[head.size() + 2], R"(  <td colspan="4" class="ssCellTitle">Log</td>)");
  EXPECT_EQ(log.check, "");

  WebpageExport::Options grammar = Nothing();
  grammar.Grammar = true;
  grammar.Parameters = true;
  const Page g = Export(grammar);
  // The first 18 lines after the head: the complete Grammar section and the two lines that open
  // the Data Tables section. The grammar text takes a single line of the file, with &nbsp; for its
  // blanks and br for its line breaks.
  const std::vector<std::string> block(g.lines.begin() + static_cast<std::ptrdiff_t>(head.size()),
                                       g.lines.begin() + static_cast<std::ptrdiff_t>(head.size()) + 18);
  EXPECT_EQ(block, (std::vector<std::string>{
                       "<h2>Grammar</h2>",
                       "<br>",
                       R"(<table class="ssTable" cellspacing="0">)",
                       "<tr>",
                       R"(  <td class="ssCellTitle">Grammar</td>)",
                       "</tr>",
                       "<tr>",
                       R"(   <td class="ssCell">)",
                       R"(      <span style="font-size: 8pt">)",
                       "!&nbsp;grammar<br>&lt;A&gt;&nbsp;::=&nbsp;'a'&nbsp;&nbsp;b<br>",
                       "      </span>",
                       "   </td>",
                       "</tr>",
                       "</table>",
                       "<br>",
                       "<br>",
                       "<h2>Data Tables</h2>",
                       "<br>",
                   }));
  // The name in the parameter table has to be escaped too, so its & and angle brackets appear as
  // entities.
  EXPECT_NE(std::find(g.lines.begin(), g.lines.end(), R"(  <td class="ssCell">Small &amp; &lt;Co&gt;</td>)"),
            g.lines.end());
  EXPECT_EQ(g.check, "");

  WebpageExport::Options states = Nothing();
  states.DFA = states.LALR = true;
  const Page s = Export(states);
  EXPECT_EQ(s.messages, (std::vector<std::string>{"Creating the DFA states", "Creating the LALR states",
                                                  "The webpage was created"}));
  // The state tables alone do not bring the Data Tables heading, which the page with Parameters
  // above does have.
  EXPECT_EQ(std::count(s.lines.begin(), s.lines.end(), "<h2>Data Tables</h2>"), 0);
  EXPECT_EQ(s.check, "");
}

TEST_F(WebpageTest, EmptyNameAndAuthor) {
  ASSERT_TRUE(Build(kSmall)) << LogText();
  // Set after the build, so that they replace the values it stored.
  ParserBase::GrammarTables().SetParameter(u"Name", u"");
  ParserBase::GrammarTables().SetParameter(u"Author", u"");
  const Page page = Export(Nothing());
  ASSERT_GT(page.lines.size(), 5u);
  EXPECT_EQ(page.lines[4], "<title>&quot;&nbsp;&quot; by &nbsp;</title>");
  EXPECT_EQ(page.lines[page.lines.size() - 2], "<h1>&nbsp;</h1>");
}

// Every sample grammar, in each style in turn, with every table: a clean page
// whose every link has exactly one target.
TEST_F(WebpageTest, EverySampleGrammarGivesACleanPage) {
  // Turns on every section but leaves OnlyConflictStates at its default, as a page with just some
  // of the states is the subject of the next test.
  WebpageExport::Options all;
  all.Grammar = all.Parameters = all.Terminals = all.Nonterminals = all.DefinedSets = all.Rules = true;
  all.DFA = all.LALR = all.Log = all.LogDetails = all.ShowLRPriorStates = true;
  int style = 0;
  for (const auto& grammar : export_fixture::SampleGrammars()) {
    SCOPED_TRACE(grammar.filename().string());
    ASSERT_TRUE(Build(export_fixture::ReadGrammar(grammar))) << LogText();
    // Goes through the four styles in turn, one for each grammar, so at least four samples are
    // needed to cover them.
    all.Style = WebpageExport::SyntaxStyle(style++ % 4);
    const Page page = Export(all);
    EXPECT_TRUE(page.ok);
    EXPECT_EQ(page.check, "");
    EXPECT_EQ(std::count(page.lines.begin(), page.lines.end(), "<h2>LALR States</h2>"), 1);
  }
}

// Only the states with a note: what names a state left out is no link.
TEST_F(WebpageTest, OnlyConflictStatesLinkOnlyToStatesOnThePage) {
  // An else after if <S> can be shifted or can end the inner rule, which gives the one state with
  // a note that the test relies on.
  ASSERT_TRUE(Build(u"\"Start Symbol\" = <S>\r\n<S> ::= if <S> | if <S> else <S> | x\r\n")) << LogText();
  WebpageExport::Options o = Nothing();
  o.LALR = o.ShowLRPriorStates = o.OnlyConflictStates = true;
  const Page page = Export(o);
  EXPECT_EQ(page.check, "");
  std::vector<std::string> titles;
  for (const auto& l : page.lines) {
    // The blank after State matters: it matches the title of a single state but not the section
    // heading LALR States.
    if (l.find("LALR State ") != std::string::npos) titles.push_back(l);
  }
  ASSERT_EQ(titles.size(), 1u);
  // State 5 is not on the page, so the shift to it must be plain text. A link there would have no
  // target.
  EXPECT_NE(std::find(page.lines.begin(), page.lines.end(),
                      R"(  <td colspan="2" class="ssCellShift">else Shift 5</td>)"),
            page.lines.end());
}

TEST_F(WebpageTest, APageThatCannotBeWrittenSaysSo) {
  ASSERT_TRUE(Build(kSmall)) << LogText();
  TempFolder dir;
  // The first target fails when the file is opened. The second is the Linux device that reports a
  // full disk on writing.
  for (const std::u16string& target : {dir.Name("missing/p.htm"), std::u16string(u"/dev/full")}) {
    std::vector<std::string> messages;
    EXPECT_FALSE(WebpageExport::ExportTables(target, WebpageExport::Options{}, WebPageColorScheme{}, u"",
                                             [&](const std::u16string& m) { messages.push_back(Text::ToUtf8(m)); }));
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "The webpage was NOT created");
    // Success must not be announced before the write is known to have worked.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "The webpage was created"), 0);
  }
  // Neither the missing folder nor a partly written file may have been created.
  EXPECT_TRUE(dir.Listing().empty());
}

}  // namespace
