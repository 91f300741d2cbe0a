// The skeleton program generator over small hand-made tables: every block's
// variables against a fixture, identifiers, delimiters, settings, and the
// messages of bad templates and unwritable files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/NumberSet.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"
#include "templates/ProgramTemplate.h"
#include "tests/engine/TempFolder.h"
#include "tests/templates/TemplateText.h"

namespace {

using ProgramTemplate::CreateSkeletonProgram;

using template_test::Lines;
using template_test::U8;

// Symbols EOF, Error, Whitespace, +, Id, <Add-Exp>; the rules
// <Add-Exp> ::= <Add-Exp> '+' Id and <Add-Exp> ::= Id; three character sets,
// four DFA states and five LALR states written out by hand.
void FillTinyTables(VORNParser& t) {
  t.Clear();
  t.DFATable().Clear();
  struct S {
    const char16_t* name;
    std::int32_t kind;
  };
  // A symbol's place here is its table index, and the rules, accept symbols and LALR actions below
  // refer to it by that number: 3 is +, 4 is Id and 5 is Add-Exp. Inserting a symbol shifts them
  // all, together with the numbers in the expected outputs.
  const S symbols[] = {{u"EOF", SymbolKindEnd},      {u"Error", SymbolKindError}, {u"Whitespace", SymbolKindWhitespace},
                       {u"+", SymbolKindTerminal},   {u"Id", SymbolKindTerminal}, {u"Add-Exp", SymbolKindNonterminal}};
  for (std::int32_t i = 0; i < 6; ++i) t.SymbolTable().Add(std::make_shared<Symbol>(symbols[i].name, symbols[i].kind, i));
  const auto sym = [&t](std::int32_t i) { return t.SymbolTable().Member(i); };
  // One list of symbol indexes per rule: {5, 3, 4} is Add-Exp, + and Id for rule 0, and {4} is the
  // single Id of rule 1.
  const std::vector<std::vector<std::int32_t>> bodies{{5, 3, 4}, {4}};
  for (std::int32_t r = 0; r < 2; ++r) {
    auto rule = std::make_shared<Rule>();
    rule->SetTableIndex(r);
    rule->SetRuleNonterminal(sym(5));
    for (std::int32_t s : bodies[static_cast<std::size_t>(r)]) rule->AddSymbol(sym(s));
    t.RuleTable().Add(rule);
  }
  t.CharacterSetTable().Add(NumberSet::FromSorted({32}));
  t.CharacterSetTable().Add(NumberSet::FromSorted({43}));
  // The values must be in ascending order. The gap between 57 and 65 gives the set both a range
  // and a single character, which the range list writes as 48..57 65.
  t.CharacterSetTable().Add(NumberSet::FromSorted({48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 65}));
  // Each pair is a character set and a target state. State 0 goes to 1 on a blank, to 2 on + and
  // to 3 on a digit or A; states 1 and 3 loop on their own set, and state 2 has no way on.
  const std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> edges{{{0, 1}, {1, 2}, {2, 3}}, {{0, 1}}, {}, {{2, 3}}};
  // The symbol each DFA state accepts, with -1 for none: state 1 accepts Whitespace, state 2 the +
  // and state 3 Id.
  const std::int32_t accepts[] = {-1, 2, 3, 4};
  for (std::size_t d = 0; d < edges.size(); ++d) {
    auto state = std::make_shared<FAState>();
    state->SetAcceptSymbol(accepts[d]);
    // An edge is built from the set itself as well as from its index, so the character sets have
    // to be in their table before this loop runs.
    for (auto [set, target] : edges[d]) state->AppendEdge(FAEdge{*t.CharacterSetTable().Member(set), set, target});
    t.DFATable().Add(state);
  }
  struct A {
    std::int32_t symbol, action, value;
  };
  // The value is a state for a shift or goto and a rule for a reduce. For Id + Id: state 0 shifts
  // Id to 1, rule 1 reduces and goes to 2, + leads to 3 and Id to 4, rule 0 reduces and goes to 2
  // again, and state 2 accepts at EOF.
  const std::vector<std::vector<A>> lalr{{{4, LRActionShift, 1}, {5, LRActionGoto, 2}},
                                         {{0, LRActionReduce, 1}, {3, LRActionReduce, 1}},
                                         {{0, LRActionAccept, 0}, {3, LRActionShift, 3}},
                                         {{4, LRActionShift, 4}},
                                         {{0, LRActionReduce, 0}, {3, LRActionReduce, 0}}};
  for (const auto& actions : lalr) {
    auto table = std::make_shared<LRActionTable>();
    for (const A& a : actions) table->Add(sym(a.symbol), a.action, a.value);
    t.LALRTables().Add(table);
  }
  // The values hold angle brackets, an ampersand and quotes on purpose of the output checks:
  // %Name% in a PARAMETERS block writes Tiny <Calc> just as it stands here.
  t.SetParameter(u"Name", u"Tiny <Calc>");
  t.SetParameter(u"Version", u"1.0");
  t.SetParameter(u"Author", u"A & B");
  t.SetParameter(u"About", u"Sums \"quoted\"");
  t.SetParameter(u"Case Sensitive", u"False");
  t.SetStartSymbolIndex(5);
  t.SetInitialDFAState(0);
  t.SetInitialLALRState(0);
}

// Symbols named as given, all terminals, after EOF.
void FillSymbols(VORNParser& t, std::initializer_list<const char16_t*> names) {
  t.Clear();
  std::int32_t i = 0;
  // EOF takes index 0, so the first name given gets 1. The expected %Value.Padded% numbers count
  // from there.
  t.SymbolTable().Add(std::make_shared<Symbol>(u"EOF", SymbolKindEnd, i++));
  for (const char16_t* name : names) t.SymbolTable().Add(std::make_shared<Symbol>(name, SymbolKindTerminal, i++));
}

// The output with CR LF as LF; "!" when a line lacked its CR.
std::string Unix(const std::string& bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    // The mark makes a bare LF differ from every expected text: "a\r\nb\n" comes out as a, LF, b,
    // !, LF. A CR without an LF after it is kept, so it shows up as well.
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) out += '!';
    out += bytes[i];
  }
  return out;
}

class SkeletonGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override { FillTinyTables(tables_); }

  // Runs a template text; the result message and the output file's text.
  std::pair<std::string, std::string> Generate(const std::string& text) {
    PutBytes(folder_.File("t.pgt"), text);
    // Generate runs many times within one test and always writes to out.txt. Without the removal,
    // a run that fails before it creates the file would be compared with the output of the case
    // before.
    std::filesystem::remove(folder_.File("out.txt"));
    const std::u16string result = CreateSkeletonProgram(tables_, folder_.Name("t.pgt"), folder_.Name("out.txt"));
    return {U8(result), Unix(GetBytes(folder_.File("out.txt")))};
  }

  VORNParser tables_;
  TempFolder folder_;
};

TEST_F(SkeletonGeneratorTest, EveryBlockAndVariableMatchesTheFixture) {
  const std::filesystem::path fixtures = std::filesystem::path(VORN_SOURCE_DIR) / "tests/templates/fixtures";
  const std::u16string output = folder_.Name("out.skel.cpp");
  // An empty result means success; anything else is the message for the user. The assertion stops
  // here because the output is not worth comparing after a failure.
  ASSERT_EQ(CreateSkeletonProgram(tables_, Text::FromUtf8((fixtures / "all-blocks.pgt").string()), output), u"");
  std::string expected = GetBytes(fixtures / "all-blocks.expected");
  const std::string folder = folder_.Path().string();
  // The fixture has @FOLDER@ where the output names the temporary folder, which differs from run
  // to run. The 8 is the length of that marker, and the search starts anew until none is left.
  for (std::size_t at; (at = expected.find("@FOLDER@")) != std::string::npos;) expected.replace(at, 8, folder);
  EXPECT_EQ(Unix(GetBytes(folder_.File("out.skel.cpp"))), expected);
}

TEST_F(SkeletonGeneratorTest, IdentifiersFollowTheSettings) {
  struct Case {
    const char* what;
    std::string settings;
    const char* symbols;  // the IDs of the symbols, then of the rules
    const char* rules;
  };
  // A symbol's identifier spells out the hyphen, AddMinusExp, but the same nonterminal inside a
  // rule's identifier is AddExp. The separator stands after a prefix and between a rule's pieces.
  // Without the body both rules are called addexp, so the second becomes addexp2. Proper case
  // lowers the rest of each piece, giving Addminusexp, and the blank in the prefix "my rule" is
  // dropped.
  const Case cases[] = {
      {"no settings", "", "EOF Error Whitespace Plus Id AddMinusExp", "AddExpPlusId AddExpId"},
      {"prefix, separator, upper case", Lines({"##ID-Symbol-Prefix Sym", "##ID-Rule-Prefix R", "##ID-Separator _",
                                              "##ID-Case UPPERCASE"}),
       "SYM_EOF SYM_ERROR SYM_WHITESPACE SYM_PLUS SYM_ID SYM_ADDMINUSEXP", "R_ADDEXP_PLUS_ID R_ADDEXP_ID"},
      {"a separator without a prefix stands only between rule pieces", Lines({"##ID-Separator _"}),
       "EOF Error Whitespace Plus Id AddMinusExp", "AddExp_Plus_Id AddExp_Id"},
      {"lower case, and the body left out by false in any case", Lines({"##ID-Case lowercase", "##ID-Use-Rule-Body false"}),
       "eof error whitespace plus id addminusexp", "addexp addexp2"},
      {"proper case capitalises each piece", Lines({"##ID-Case propercase", "##ID-Rule-Prefix my rule", "##ID-Separator _"}),
       "Eof Error Whitespace Plus Id Addminusexp", "Myrule_Addexp_Plus_Id Myrule_Addexp_Id"},
      {"an unknown case keeps the names; an empty body setting keeps the body",
       Lines({"##ID-Case Camel", "##ID-Use-Rule-Body", "##END-ID-Use-Rule-Body"}),
       "EOF Error Whitespace Plus Id AddMinusExp", "AddExpPlusId AddExpId"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The settings stand before the blocks because a setting takes effect only from its own place
    // in the template onwards.
    auto [result, output] =
        Generate(c.settings + Lines({"##SYMBOLS", "%ID% ", "##END-SYMBOLS", "|", "##RULES", "%ID% ", "##END-RULES"}));
    EXPECT_EQ(result, "");
    // One identifier per line: joined by blanks here.
    for (std::size_t at; (at = output.find(" \n")) != std::string::npos;) output.replace(at, 2, " ");
    EXPECT_EQ(output, std::string(c.symbols) + " |\n" + c.rules + " ");
  }
}

TEST_F(SkeletonGeneratorTest, EqualIdentifiersGetTheNextFreeNumber) {
  // Identifiers are compared without regard to letter case, but each keeps its own letters. The
  // names also cover a blank, which is dropped, and the hyphen and apostrophe, which turn into
  // words.
  FillSymbols(tables_, {u"A2", u"A", u"a", u"a", u"x y", u"x-y", u"'", u"-", u"b", u"c", u"d"});
  const auto [result, output] = Generate(Lines({"##SYMBOLS", "%ID.Padded%|%Value.Padded%|", "##END-SYMBOLS"}));
  EXPECT_EQ(result, "");
  // a2 is taken by the symbol A2, so the first a gets 3.
  EXPECT_EQ(output, "EOF    | 0|\nA2     | 1|\nA      | 2|\na3     | 3|\na4     | 4|\nxy     | 5|\nxMinusy| 6|\n"
                    "Apost  | 7|\nMinus  | 8|\nb      | 9|\nc      |10|\nd      |11|\n");
}

TEST(SkeletonGenerator, AddConstantTriesTwoThreeAndOn) {
  VariableList list;
  EXPECT_EQ(ProgramTemplate::AddConstant(u"Id", 0, u"", list), u"Id");
  EXPECT_EQ(ProgramTemplate::AddConstant(u"ID", 1, u"", list), u"ID2");
  EXPECT_EQ(ProgramTemplate::AddConstant(u"id", 2, u"", list), u"id3");
  // The number is added to the whole name, digits included: Id3 is already taken by id3, so the
  // next try is Id32, not Id4.
  EXPECT_EQ(ProgramTemplate::AddConstant(u"Id3", 3, u"", list), u"Id32");
  EXPECT_EQ(list.Count(), 4);
  // The list keeps the value given with the constant, under the identifier that was finally
  // chosen: the third call passed 2 and was stored as id3.
  EXPECT_EQ(IntegerOf(list.Member(Value(std::u16string(u"id3")))->Value), 2);
}

TEST(SkeletonGenerator, IdCaseKeywordsInAnyLetterCase) {
  EXPECT_EQ(ProgramTemplate::ParseIdCase(u"UpperCase"), 1);
  EXPECT_EQ(ProgramTemplate::ParseIdCase(u"lowercase"), 2);
  EXPECT_EQ(ProgramTemplate::ParseIdCase(u"PROPERCASE"), 3);
  EXPECT_EQ(ProgramTemplate::ParseIdCase(u"Camel"), 0);
  // The keyword is compared without trimming, so a leading blank makes it unknown. Unknown and
  // empty words both give 0, the setting that leaves the names as they are.
  EXPECT_EQ(ProgramTemplate::ParseIdCase(u" uppercase"), 0);
  EXPECT_EQ(ProgramTemplate::ParseIdCase(u""), 0);
}

// Text outside a block is copied without substitution. Inside one, names are matched without
// regard to letter case or outer blanks, a number stands for itself and an unknown name gives
// nothing. A lone % swallows the rest of its line together with the line break, which is why
// "after" follows 50 directly.
TEST_F(SkeletonGeneratorTest, SubstitutionDelimitersAndSettingsInForce) {
  struct Case {
    const char* what;
    std::string text;
    std::string output;
  };
  // A last delimiter is replaced by as many blanks as it has characters: ', ' leaves two, and a
  // comma with its CR LF leaves three behind AddExpId. The last character of a set gets nothing
  // instead, so 65 is followed by | at once.
  const Case cases[] = {
      {"percent signs: top-level text unchanged; in a block a number, an unknown name, %% and a lone %",
       Lines({"100% %Count%", "##SYMBOL-TABLE", "%Count%|%7%|%Nope%|%%|% count %|50% off", "after", "##END-SYMBOL-TABLE"}),
       "100% %Count%\n6|7|||6|50after\n"},
      {"block variables are the block's own, not the enclosing block's",
       Lines({"##RULE-TABLE", "##RULES", "%Count%/%Index%", "##RULE-SYMBOLS", "%Index%%SymbolIndex%", "##END-RULE-SYMBOLS",
              "##END-RULES", "##END-RULE-TABLE"}),
       "/0\n5\n3\n4\n/1\n4\n"},
      {"the last symbol's delimiter is blanks, the last character's nothing",
       Lines({"##Delimiter ', '", "##SYMBOLS", "%Index%%Delimiter%|", "##END-SYMBOLS", "##CHAR-SET-TABLE", "##CHAR-SETS",
              "##CHARS", "%UnicodeIndex%%Delimiter%|", "##END-CHARS", "##END-CHAR-SETS", "##END-CHAR-SET-TABLE"}),
       "0, |\n1, |\n2, |\n3, |\n4, |\n5  |\n32|\n43|\n48, |\n49, |\n50, |\n51, |\n52, |\n53, |\n54, |\n55, |\n56, |\n57, |\n65|\n"},
      {"a setting inside a block holds from there on and past the block's end",
       Lines({"##RULES", "%Delimiter%%ID%", "##Delimiter ;", "##ID-Case Uppercase", "##END-RULES", "##RULES",
              "%Delimiter%%ID%", "##END-RULES"}),
       "AddExpPlusId\n AddExpId\n;ADDEXPPLUSID\n ADDEXPID\n"},
      {"a setting as a block keeps its line break",
       Lines({"##Delimiter", ",", "##END-Delimiter", "##RULES", "%ID%%Delimiter%", "##END-RULES"}),
       "AddExpPlusId,\n\nAddExpId   \n"},
      {"the range and list settings apply at each line",
       Lines({"##CHAR-SET-TABLE", "##CHAR-SETS", "[%Chars.RangeList%]", "##Range-Chars ..", "##Delimiter ' '",
              "[%Chars.RangeList%] [%Chars.List%]", "##END-CHAR-SETS", "##END-CHAR-SET-TABLE"}),
       "[32]\n[32] [32]\n[43]\n[43] [43]\n[48..57 65]\n[48..57 65] [48 49 50 51 52 53 54 55 56 57 65]\n"},
      {"header directives write nothing", Lines({"##Template-Name N", "##Notes", "some notes", "##END-Notes", "x"}), "x\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto [result, output] = Generate(c.text);
    EXPECT_EQ(result, "");
    // In the case with settings inside RULES, the second rule is still AddExpId although ##ID-Case
    // Uppercase came before it: the identifiers are made when the block begins, whereas the
    // delimiter is looked up on each line. The next RULES block then writes ADDEXPPLUSID.
    EXPECT_EQ(output, c.output);
  }
}

TEST_F(SkeletonGeneratorTest, BadTemplatesEndTheRunWithTheirMessage) {
  struct Case {
    const char* what;
    std::string text;
    const char* message;
    const char* output;  // what was written before the failure stays
  };
  const Case cases[] = {
      {"an unknown top-level directive", Lines({"a", "##Frobnicate now", "b"}),
       "Line 3: FROBNICATE is invalid or not recognized", "a\n"},
      {"a nested block at the top level", Lines({"##CHARS", "##END-CHARS"}), "Line 3: CHARS is invalid or not recognized",
       ""},
      {"a stray closing line at the top level", Lines({"##END-RULES"}), "Line 2: END-RULES is invalid or not recognized",
       ""},
      {"a missing closing line", Lines({"x", "##Rules", "%ID%"}), "Line 4: Line: 4: ##RULES is missing ##END-RULES",
       "x\n"},
      {"a setting inside PARAMETERS; n is the line after the block",
       Lines({"##PARAMETERS", "%Name%", "##ID-Case Uppercase", "more", "##END-PARAMETERS", "after"}),
       "Line 6: ##ID-CASE is invalid", "Tiny <Calc>\n"},
      {"CHARS directly inside CHAR-SET-TABLE",
       Lines({"##CHAR-SET-TABLE", "%Count%", "##CHARS", "##END-CHARS", "##END-CHAR-SET-TABLE"}), "Line 6: ##CHARS is invalid",
       "3\n"},
      {"an invalid directive inside DFA-EDGES stops at once",
       Lines({"##DFA-TABLE", "##DFA-STATES", "s%Index%", "##DFA-EDGES", "e%Target%", "##Bogus x", "##END-DFA-EDGES",
              "##END-DFA-STATES", "##END-DFA-TABLE", "never"}),
       "Line 10: ##BOGUS is invalid", "s0\ne1\n"},
      {"an invalid directive inside DFA-STATES",
       Lines({"##DFA-TABLE", "##DFA-STATES", "s%Index%", "##SYMBOLS", "##END-SYMBOLS", "##END-DFA-STATES", "##END-DFA-TABLE"}),
       "Line 8: ##SYMBOLS is invalid", "s0\n"},
      {"a closing line of another block inside a block",
       Lines({"##SYMBOL-TABLE", "##SYMBOLS", "##END-RULES", "##END-SYMBOLS", "##END-SYMBOL-TABLE"}),
       "Line 6: ##END-RULES is invalid", ""},
      {"an unclosed inner block names the outer one",
       Lines({"##LALR-TABLE", "##LALR-STATES", "##END-LALR-TABLE"}),
       "Line 4: Line: 4: ##LALR-TABLE is missing ##END-LALR-TABLE", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto [result, output] = Generate(c.text);
    EXPECT_EQ(result, c.message);
    // The first failure ends all loops at once: the DFA-EDGES case shows e1 but neither the second
    // edge of state 0 nor another state, and the line "never" is not reached.
    EXPECT_EQ(output, c.output);
  }
}

TEST_F(SkeletonGeneratorTest, FilesThatCannotBeReadOrWritten) {
  PutBytes(folder_.File("t.pgt"), Lines({"text"}));
  const std::u16string tpl = folder_.Name("t.pgt");
  EXPECT_EQ(CreateSkeletonProgram(tables_, folder_.Name("none.pgt"), folder_.Name("o.txt")),
            u"The template file could not be accessed.");
  // The template is read before the output is created, so a template that cannot be read leaves no
  // empty file behind.
  EXPECT_FALSE(std::filesystem::exists(folder_.File("o.txt")));
  // The folder "missing" does not exist, and the generator does not create it; the call fails
  // instead.
  const std::u16string noFolder = folder_.Name("missing/o.txt");
  EXPECT_EQ(CreateSkeletonProgram(tables_, tpl, noFolder), u"The skeleton program file could NOT be created.");
  // A fault in the template wins over the output's.
  PutBytes(folder_.File("bad.pgt"), Lines({"##Rules"}));
  EXPECT_EQ(CreateSkeletonProgram(tables_, folder_.Name("bad.pgt"), noFolder),
            u"Line 2: Line: 2: ##RULES is missing ##END-RULES");
}

// Regression: writing the program over its own template destroyed the template.
TEST_F(SkeletonGeneratorTest, TheTemplateIsNeverItsOwnOutput) {
  const std::string text = Lines({"##SYMBOLS", "%ID%", "##END-SYMBOLS"});
  PutBytes(folder_.File("t.pgt"), text);
  std::filesystem::create_symlink(folder_.File("t.pgt"), folder_.File("link.pgt"));
  // The same file under three names: its own, a symbolic link and a path with ./ in it. Comparing
  // the names as text would catch only the first.
  for (const char* name : {"t.pgt", "link.pgt", "./t.pgt"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(CreateSkeletonProgram(tables_, folder_.Name("t.pgt"), folder_.Name(name)),
              u"The skeleton program file may not be the template file.");
    // The message alone is not enough: opening a file for writing empties it, so the refusal has
    // to come before the output is opened. Comparing the contents proves that it does.
    EXPECT_EQ(GetBytes(folder_.File("t.pgt")), text);
  }
}

// Regression: a file that failed while it was written came back as success.
TEST_F(SkeletonGeneratorTest, WriteFailureIsReported) {
  // On Linux /dev/full can be opened, but every write to it fails for lack of space. That reaches
  // the failure after creation, which has a message of its own; systems without the device skip
  // the test.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  PutBytes(folder_.File("t.pgt"), Lines({"##SYMBOLS", "%ID%", "##END-SYMBOLS"}));
  EXPECT_EQ(CreateSkeletonProgram(tables_, folder_.Name("t.pgt"), u"/dev/full"),
            u"The skeleton program file could NOT be written: Error 61");
}

TEST_F(SkeletonGeneratorTest, EmptyTablesWriteNoLoopLines) {
  // A parser with nothing loaded stands for the empty case: no symbols, no name and -1 as its
  // start symbol.
  VORNParser empty;
  PutBytes(folder_.File("t.pgt"),
           Lines({"##SYMBOL-TABLE", "n=%Count%", "##SYMBOLS", "s", "##END-SYMBOLS", "##END-SYMBOL-TABLE", "##PARAMETERS",
                  "[%Name%] %StartSymbol%", "##END-PARAMETERS"}));
  // SYMBOLS runs once per symbol and so writes no "s" here, while SYMBOL-TABLE and PARAMETERS are
  // each written once whatever the tables hold. The absent name leaves its brackets empty.
  EXPECT_EQ(CreateSkeletonProgram(empty, folder_.Name("t.pgt"), folder_.Name("out.txt")), u"");
  EXPECT_EQ(Unix(GetBytes(folder_.File("out.txt"))), "n=0\n[] -1\n");
}

}  // namespace
