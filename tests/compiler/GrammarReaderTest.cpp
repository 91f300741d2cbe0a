// The grammar reader over the vp.dat that the build made: definitions, the
// messages of the reading, lines, priorities, and the texts that the system
// itself writes into the editor.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ReaderFixture.h"
#include "compiler/GrammarCreate.h"
#include "engine/Hooks.h"
#include "shell/BuilderUI.h"
#include "tests/engine/TempFolder.h"

namespace {

using reader_fixture::ReaderTest;
using Lines = std::vector<std::string>;

// FindSymbol gives -1 for an unknown name, and the table entry for -1 is null, so tests can check
// that a symbol is absent. Inside this namespace the function hides the class of the same name:
// Symbol(...) here looks up a table entry and constructs nothing.
SymbolPtr Symbol(std::u16string_view name, std::int32_t kind) {
  return ParserBase::GrammarTables().SymbolTableEntry(Builder::FindSymbol(name, kind));
}

// The texts come in table order, so comparing the whole list checks the order in which the rules
// were entered as well as their number.
std::vector<std::string> RuleTexts() {
  std::vector<std::string> out;
  for (const auto& rule : ParserBase::GrammarTables().RuleTable()) out.push_back(Text::ToUtf8(rule->Text()));
  return out;
}

// One priority for each alternative of the definition, in the order written. An unknown or
// undefined terminal gives an empty list, so a comparison fails with a readable message instead of
// dereferencing null.
std::vector<std::int32_t> Priorities(std::u16string_view terminal) {
  std::vector<std::int32_t> out;
  const SymbolPtr symbol = Symbol(terminal, SymbolKindTerminal);
  if (!symbol || !symbol->Definition()) return out;
  for (std::int32_t i = 0; i < symbol->Definition()->Count(); ++i) out.push_back(symbol->Definition()->Member(i)->Priority());
  return out;
}

// The members come in ascending order of character code, and the expected lists have to be written
// that way. An unknown set gives the same empty list as a set without members; a test that must
// tell them apart asks FindCharacterSet too.
std::vector<std::int32_t> SetMembers(std::u16string_view name) {
  const NumberSet* set = Builder::SetCharacters(name);
  if (!set) return {};
  return {set->Items().begin(), set->Items().end()};
}

// Every line gets a line break, the last one too. An item's position in the list is therefore its
// line number, counted from 1, and that is the number after the @ in the expected entries.
std::u16string Join(std::initializer_list<std::u16string_view> lines) {
  std::u16string text;
  for (auto line : lines) text += std::u16string(line) + u"\r\n";
  return text;
}

// --- Parameters ------------------------------------------------------------

TEST_F(ReaderTest, ParametersAreSetOnceAndUnknownOnesWarn) {
  Analyze(Join({u"\"Name\" = 'My Grammar'", u"\"name\" = 'Other'", u"\"Title\" = 'x'", u"\"Start Symbol\" = <S>",
                u"<S> ::= a"}));
  EXPECT_EQ(ParamValue(u"Name"), u"My Grammar");
  EXPECT_EQ(ParamValue(u"Start Symbol"), u"S");
  EXPECT_EQ(Problems(), (Lines{
                            "Warning: Attempted to reassign a parameter | The parameter \"name\" was reassigned. @2",
                            "Warning: Unrecognized parameter | The parameter \"Title\" is not recognized by the "
                            "system. @3",
                        }));
}

TEST_F(ReaderTest, AValueOfSeveralItemsAndItsContinuationLines) {
  Analyze(Join({u"\"About\" = \"quoted\" plain 'two words' <nt> [set] {name}", u"    | more", u"",
                u"\"Start Symbol\" = <S>", u"<S> ::= a"}));
  // Each item loses its quotes, brackets or braces and the rest is joined with single blanks. The
  // continuation line that starts with a bar adds to the same value.
  EXPECT_EQ(ParamValue(u"About"), u"quoted plain two words nt set name more");
  EXPECT_TRUE(Problems().empty()) << reader_fixture::EntryText(*Builder::BuildLog().Member(0));
}

TEST_F(ReaderTest, VirtualTerminalsAreAddedEvenFromAReassignment) {
  Analyze(Join({u"\"Virtual Terminals\" = A B C", u"\"Virtual Terminals\" = D", u"\"Start Symbol\" = <S>",
                u"<S> ::= A B C D E", u"\"Virtual Terminals\" = E"}));
  EXPECT_EQ(ParamValue(u"Virtual Terminals"), u"A B C");
  for (const char16_t* name : {u"A", u"B", u"C", u"D"}) {
    SCOPED_TRACE(Text::ToUtf8(name));
    ASSERT_NE(Symbol(name, SymbolKindTerminal), nullptr);
    EXPECT_TRUE(Symbol(name, SymbolKindTerminal)->IsVirtual());
  }
  EXPECT_FALSE(Symbol(u"E", SymbolKindTerminal)->IsVirtual());
  EXPECT_EQ(Problems(), (Lines{
                            "Warning: Attempted to reassign a parameter | The parameter \"Virtual Terminals\" was "
                            "reassigned. @2",
                            "Warning: Attempted to reassign a parameter | The parameter \"Virtual Terminals\" was "
                            "reassigned. @5",
                            "Warning: Duplicate definition for the terminal 'E' @5",
                        }));
}

// --- Sets --------------------------------------------------------------------

TEST_F(ReaderTest, SetDefinitions) {
  Analyze(Join({u"{Letter} = [abc]", u"{My Set} = {Letter} + [_] - [x]", u"{X} = {Undefined}",
                u"{Range} = {#65..#70}", u"   + {&61}", u"   - [B]", u"{Copy} = {My Set}", u"{Quotes} = [']''']",
                u"\"Start Symbol\" = <S>", u"<S> ::= a"}));
  // The operators apply from left to right: 52 letters, plus the underscore, minus x. The
  // underscore (95) lies between Z (90) and a (97), so it is pushed between the two loops to keep
  // the ascending order.
  std::vector<std::int32_t> mySet;
  for (std::int32_t c = 'A'; c <= 'Z'; ++c) mySet.push_back(c);
  mySet.push_back('_');
  for (std::int32_t c = 'a'; c <= 'z'; ++c) {
    if (c != 'x') mySet.push_back(c);
  }
  EXPECT_EQ(SetMembers(u"My Set"), mySet);
  EXPECT_EQ(SetMembers(u"Copy"), mySet);
  // Letter is a predefined set. The redefinition as [abc] only warns and the 52 letters stay,
  // which is also why My Set above is built from all of them.
  EXPECT_EQ(SetMembers(u"Letter").size(), 52u);
  // Places count from 0: the predefined sets take 0 to 61, My Set 62 and X 63. The redefined
  // Letter takes no new place. X exists although its only operand is undefined, so its emptiness
  // has to be checked separately.
  EXPECT_EQ(Builder::FindCharacterSet(u"X"), 63);  // after the 62 predefined sets and My Set
  EXPECT_TRUE(SetMembers(u"X").empty());
  // 65 to 70 from the decimal range, plus hexadecimal 61, which is 97, minus B, which is 66. The
  // definition runs over three lines.
  EXPECT_EQ(SetMembers(u"Range"), (std::vector<std::int32_t>{65, 67, 68, 69, 70, 0x61}));
  // Inside a set literal, a closing bracket between apostrophes is an ordinary character, and two
  // apostrophes together stand for one.
  EXPECT_EQ(SetMembers(u"Quotes"), (std::vector<std::int32_t>{'\'', ']'}));
  EXPECT_EQ(Problems(), (Lines{
                            "Warning: Set redefined | The set {Letter} was redefined @1",
                            "Error: Character set is not defined | The character set {Undefined} was not defined "
                            "in the grammar.",
                        }));
}

TEST_F(ReaderTest, SetLiteralsThatLookLikeRangesWarnInSetsAndTerminals) {
  Analyze(Join({u"{Up} = [A-Z]", u"Id = [a-z]+ [abc] [a-]", u"\"Start Symbol\" = <S>", u"<S> ::= Id"}));
  EXPECT_EQ(SetMembers(u"Up"), (std::vector<std::int32_t>{'-', 'A', 'Z'}));
  const std::string about =
      " | The VORN Builder interpreters sets like [A-Z] as three characters: 'A', '-', and 'Z'. | about: Set "
      "ranges are supported, but use a different notation. Please consult the documentation.";
  EXPECT_EQ(Problems(), (Lines{
                            "Warning: The set literal [A-Z] does not represent a set range" + about + " @1",
                            "Warning: The set literal [a-z] does not represent a set range" + about + " @2",
                        }));
}

// --- Terminals -------------------------------------------------------------

TEST_F(ReaderTest, TerminalDefinitionsAndTheirDuplicates) {
  Analyze(Join({u"\"Start Symbol\" = <S>", u"<S> ::= Id 'New Line' Id2 ''", u"Id = {Letter}+", u"Id",
                u"  = 'b'", u"    | 'c'", u"", u"", u"New Line = {CR}{LF}", u"'New Line' = {LF}", u"'' = 'q'",
                u"Id2 = Id2"}));
  const SymbolPtr id = Symbol(u"Id", SymbolKindTerminal);
  ASSERT_NE(id, nullptr);
  ASSERT_NE(id->Definition(), nullptr);
  EXPECT_EQ(id->Definition()->Count(), 1);  // the first definition stays
  // The name written '' is the terminal ' in a definition as in a rule.
  const SymbolPtr quote = Symbol(u"'", SymbolKindTerminal);
  ASSERT_NE(quote, nullptr);
  ASSERT_NE(quote->Definition(), nullptr);
  // Two apostrophes must not be read as a terminal with an empty name, in the definition or in the
  // rule.
  EXPECT_EQ(Symbol(u"", SymbolKindTerminal), nullptr);
  EXPECT_EQ(Problems(), (Lines{
                            "Warning: Duplicate definition for the terminal 'Id' @4",
                            "Warning: Duplicate definition for the terminal 'New Line' @10",
                        }));
  // No terminal of the rule was defined implicitly: each has its own definition.
  for (const auto& line : Entries()) {
    // The text defines no Whitespace, so an entry about the implicit one is expected and says
    // nothing about the terminals of the rule.
    if (line.rfind("Details: Whitespace", 0) == 0) continue;
    EXPECT_EQ(line.find("implicitly defined"), std::string::npos) << line;
  }
}

TEST_F(ReaderTest, RegularExpressionShapes) {
  Analyze(Join({u"\"Start Symbol\" = <S>", u"<S> ::= A", u"A = 'if' | {Letter} ( {Digit}+ | [_] )* x?"}));
  const SymbolPtr a = Symbol(u"A", SymbolKindTerminal);
  ASSERT_NE(a, nullptr);
  // A definition is a list of alternatives, each a sequence of items. The Data of an item is
  // either a SetItem or, for a part in parentheses, another RegExp, and the dynamic casts tell
  // which. Here the first alternative is the word if, and the second has three items: the set, the
  // group and the optional x.
  const auto& exp = *a->Definition();
  ASSERT_EQ(exp.Count(), 2);
  ASSERT_EQ(exp.Member(0)->Count(), 1);
  const auto literal = std::dynamic_pointer_cast<SetItem>(exp.Member(0)->Member(0)->Data);
  ASSERT_NE(literal, nullptr);
  EXPECT_EQ(literal->ItemType, SetItemTypeLiteralText);
  EXPECT_EQ(literal->Text, u"if");
  const auto& seq = *exp.Member(1);
  ASSERT_EQ(seq.Count(), 3);
  const auto letter = std::dynamic_pointer_cast<SetItem>(seq.Member(0)->Data);
  ASSERT_NE(letter, nullptr);
  EXPECT_EQ(letter->ItemType, SetItemTypeSetName);
  EXPECT_EQ(letter->Text, u"Letter");
  EXPECT_EQ(seq.Member(0)->Kleene, u"");
  const auto group = std::dynamic_pointer_cast<RegExp>(seq.Member(1)->Data);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(seq.Member(1)->Kleene, u"*");
  ASSERT_EQ(group->Count(), 2);
  EXPECT_EQ(group->Member(0)->Member(0)->Kleene, u"+");
  EXPECT_EQ(group->Member(0)->Priority(), 0);  // priorities inside parentheses are never set
  const auto chars = std::dynamic_pointer_cast<SetItem>(group->Member(1)->Member(0)->Data);
  ASSERT_NE(chars, nullptr);
  EXPECT_EQ(chars->ItemType, SetItemTypeCharacters);
  EXPECT_EQ(*chars->Characters, NumberSet{'_'});
  EXPECT_EQ(seq.Member(2)->Kleene, u"?");
  // Automatic priorities, replaced by the analysis.
  EXPECT_EQ(Priorities(u"A"), (std::vector<std::int32_t>{0, 10001}));
}

TEST_F(ReaderTest, ExplicitPriorities) {
  // A priority applies to its own alternative: in A the first gets 5, the second keeps the
  // automatic 10001. Fractions are rounded with halves going to the even neighbour, so 2.5 gives 2
  // and 3.5 gives 4. Text that is no number leaves the automatic value without a message. A number
  // outside the 16-bit range is an error, and the alternative keeps its automatic value too.
  Analyze(Join({u"\"Start Symbol\" = <S>", u"<S> ::= A B C D", u"A = {Letter}+ \"5\" | {Digit}+",
                u"B = 'b' \" 2.5\" | 'bb' \"3.5\" | 'bbb' \"-7\"", u"C = 'c' \"none\"", u"D = 'd'",
                u"  | 'dd' \"99999\""}));
  EXPECT_EQ(Priorities(u"A"), (std::vector<std::int32_t>{5, 10001}));
  EXPECT_EQ(Priorities(u"B"), (std::vector<std::int32_t>{2, 4, -7}));
  EXPECT_EQ(Priorities(u"C"), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(Priorities(u"D"), (std::vector<std::int32_t>{0, 0}));
  EXPECT_EQ(Problems(), (Lines{
                            "Error: Invalid priority | The priority \"99999\" is outside the range from -32768 to "
                            "32767. @7",
                        }));
}

// --- Rules -----------------------------------------------------------------

TEST_F(ReaderTest, RulesDuplicatesAndRepeatedDefinitions) {
  Analyze(Join({u"\"Start Symbol\" = <S>", u"<S> ::= a <T> | a <T>", u"", u"", u"<T>", u"  ::= b", u"   |",
                u"<s> ::= c", u"   | a <t>"}));
  EXPECT_EQ(RuleTexts(), (std::vector<std::string>{"<S> ::= a <T>", "<T> ::= b", "<T> ::= ", "<S> ::= c"}));
  EXPECT_EQ(Problems(), (Lines{
                            "Error: Duplicate rule | A duplicate version of rule <S> was defined. @2",
                            "Warning: Rule was previously defined | The rule <s> was previously defined in the "
                            "grammar. Both definitions will be combined, but you should check if this is "
                            "intentional. @8",
                            "Error: Duplicate rule | A duplicate version of rule <s> was defined. @8",
                        }));
}

TEST_F(ReaderTest, ABlankTerminalIsAnErrorAndStillASymbol) {
  Analyze(Join({u"\"Start Symbol\" = <S>", u"<S> ::= ' ' x"}));
  // Trimming leaves nothing of the blank, so the symbol is entered under the empty name. The rule
  // is entered all the same, so the reading can go on after the error.
  EXPECT_NE(Symbol(u"", SymbolKindTerminal), nullptr);
  ASSERT_EQ(RuleTexts().size(), 1u);
  EXPECT_EQ(Problems().front(),
            "Error: Invalid terminal name: ' ' | If you need a terminal that contains whitespace, it must be "
            "explicitly defined. e.g. Blank = {Space} @2");
}

// --- Messages that end the reading ------------------------------------------

TEST_F(ReaderTest, ARejectedCharacterEndsTheReadingAfterTheTokenBeforeIt) {
  Analyze(u"\x01");
  // No token came before the rejected character, so nothing stands after the colon.
  EXPECT_EQ(Problems().front(), "Error: Lexical Error | Cannot recognize the token after:  @1");
  // A new Analyze starts with a fresh log, so front() gives the first problem of this text and not
  // the one above. Tests that call Analyze several times rely on this.
  Analyze(u"\"Name\" = 'x'\r\n{Set} = [a] \x02 + [b]");
  EXPECT_EQ(Problems().front(), "Error: Lexical Error | Cannot recognize the token after: [a] @2");
  EXPECT_EQ(ParamValue(u"Name"), u"x");  // what was read before stays
}

// The engine reports the unrecognised character as a token read before it
// reports the lexical error, so the message names that character.
TEST_F(ReaderTest, AnUnknownCharacterIsALexicalError) {
  Analyze(u"\"Start Symbol\" = <S>\r\n<S> ::= a $ b");
  EXPECT_EQ(Problems().front(), "Error: Lexical Error | Cannot recognize the token after: $ @2");
}

// A quote is closed on its line or the apostrophe is a character of its own
// that nothing recognises, never text cut off silently.
TEST_F(ReaderTest, AnUnmatchedQuoteIsALexicalError) {
  Analyze(u"\"Start Symbol\" = <S>\r\n<S> ::= 'abc\r\n");
  EXPECT_EQ(Problems().front(), "Error: Lexical Error | Cannot recognize the token after: ' @2");
  Analyze(u"\"Name\" = 'x\r\ny'");
  EXPECT_EQ(Problems().front(), "Error: Lexical Error | Cannot recognize the token after: ' @1");
  // With a lone apostrophe inside, the brackets form no set literal. The opening bracket is then
  // the character that nothing recognises, and so the message names it instead of the apostrophe.
  Analyze(u"{Set} = [a'b]");
  EXPECT_EQ(Problems().front(), "Error: Lexical Error | Cannot recognize the token after: [ @1");
}

TEST_F(ReaderTest, ASyntaxErrorListsTheExpectedTokens) {
  Analyze(u"\"Start Symbol\" = <S>\r\n\r\n<S> ::= a )");
  const auto problems = Problems();
  ASSERT_FALSE(problems.empty());
  // The rejected terminal is expected too and shows as an empty name.
  EXPECT_EQ(problems.front(), "Error: Syntax Error | Read: )\r\nExpecting: |, New Line, Nonterminal, , Terminal @3");
  EXPECT_EQ(Builder::ProgressCounter(), 3);
}

TEST_F(ReaderTest, TheEndOfInputIsExpectedWithoutAShownName) {
  // After a definition and its line break the next definition, a line
  // break, a continuation or the end of the text may follow.
  Analyze(u"\"Name\" = x\r\n::=");
  const auto problems = Problems();
  ASSERT_FALSE(problems.empty());
  // The item between the first two commas is empty: that is the end of the text, which is allowed
  // here but has no name to show.
  EXPECT_EQ(problems.front(),
            "Error: Syntax Error | Read: ::=\r\nExpecting: New Line, , Nonterminal, Parameter Name, Set Name, "
            "Terminal, -, |, + @2");
}

TEST_F(ReaderTest, TheTokenReadIsShownWithItsBlanksNamed) {
  // A string cannot follow a set literal in a set definition. The blank inside the token is
  // written as {Space}, so that it can be told from the blanks of the message.
  Analyze(u"{a} = [x] 'a b'");
  EXPECT_EQ(Problems().front(), "Error: Syntax Error | Read: 'a{Space}b'\r\nExpecting: -, +, New Line @1");
}

TEST_F(ReaderTest, ABlockCommentLeftOpenIsARunawayComment) {
  Analyze(u"\"Name\" = x\r\n!* open\r\n*! closed !* nested !* deeper *! still open");
  EXPECT_EQ(Problems().front(), "Error: Runaway Comment | You have a unterminated block comment.");
}

TEST_F(ReaderTest, CommentsGiveNothing) {
  Analyze(Join({u"! a line comment with 'quotes and *! ends \x01", u"!* a block \x01 with 'quotes'", u"   \"Name\" = 'hidden'",
                u"   !* nested *! still comment", u"*!  \"Name\" = 'shown' ! trailing", u"\"Start Symbol\" = <S>",
                u"<S> ::= a ! the rule", u"       | b !* inline *! c"}));
  EXPECT_EQ(ParamValue(u"Name"), u"shown");
  EXPECT_EQ(RuleTexts(), (std::vector<std::string>{"<S> ::= a", "<S> ::= b c"}));
  EXPECT_TRUE(Problems().empty());
}

// Guards against recursion over deeply nested and very long definitions.
TEST_F(ReaderTest, DeepAndLongDefinitionsRead) {
  std::u16string text = u"\"Start Symbol\" = <S>\r\n<S> ::= A\r\nA = ";
  // Each of the 50000 levels wraps the one before it in a group with its own question mark. Code
  // that went down this structure by calling itself would need a stack frame or more for every
  // level.
  for (int i = 0; i < 50000; ++i) text += u"(";
  text += u"'x'";
  for (int i = 0; i < 50000; ++i) text += u")?";
  text += u"\r\n{Long} = [a]";
  // The chain begins with - [c], which removes nothing, and goes on with + [b] in turn. However
  // long it gets, a and b are left, so the result can be checked without counting.
  for (int i = 0; i < 50000; ++i) text += i % 2 ? u" + [b]" : u" - [c]";
  Analyze(text);
  EXPECT_TRUE(Problems().empty()) << LogText();
  EXPECT_EQ(SetMembers(u"Long"), (std::vector<std::int32_t>{'a', 'b'}));
  ASSERT_NE(Symbol(u"A", SymbolKindTerminal), nullptr);
  EXPECT_EQ(Priorities(u"A"), (std::vector<std::int32_t>{0}));
}

// Once a table is full nothing more can be entered: the reading stops with
// the one limit error and the analysis adds nothing after it.
TEST_F(ReaderTest, AFullSymbolTableEndsTheReading) {
  std::u16string text = u"\"Start Symbol\" = <S>\r\n<S> ::=";
  // The names all differ, since equal ones would be merged. With EOF and Error already in the
  // table, the 33000 terminals pass the limit of 32767 while the body of S is still being read.
  // Neither S nor the following T gets a rule.
  for (int i = 0; i < 33000; ++i) text += u" t" + Text::FromInt(i);
  text += u"\r\n<T> ::= x\r\n";
  Analyze(text);
  EXPECT_EQ(Problems(), Lines{"Error: The symbol table would exceed the limit of 32767 symbols"});
  EXPECT_EQ(ParserBase::GrammarTables().SymbolTableCount(), 32767);
  EXPECT_EQ(ParserBase::GrammarTables().RuleTableCount(), 0);  // the reading stopped inside <S>
}

TEST_F(ReaderTest, AnEmptyTextReadsWithoutAReadingError) {
  Analyze(u"");
  // The one error comes from the analysis, which misses the start symbol; an empty text is valid
  // input to the reading itself.
  EXPECT_EQ(Problems(), Lines{"Error: No specified start symbol | Please assign the \"Start Symbol\" parameter to "
                              "the start symbol's name"});
}

// --- Lines and progress ------------------------------------------------------

TEST_F(ReaderTest, EntriesAboutADefinitionCarryItsFirstLine) {
  Analyze(Join({u"\"Start Symbol\" = <S>", u"<S> ::= a", u"{Set}", u"  = [x]", u"", u"{set} = [y]", u"",
                u"", u"<S>", u"", u"  ::= b", u"", u"  | a", u"", u"", u"\"Name\" = x", u"", u"\"Name\"",
                u"  = y"}));
  EXPECT_EQ(Problems(), (Lines{
                            "Warning: Set redefined | The set {set} was redefined @6",
                            "Warning: Rule was previously defined | The rule <S> was previously defined in the "
                            "grammar. Both definitions will be combined, but you should check if this is "
                            "intentional. @9",
                            "Error: Duplicate rule | A duplicate version of rule <S> was defined. @9",
                            "Warning: Attempted to reassign a parameter | The parameter \"Name\" was reassigned. @18",
                        }));
  EXPECT_EQ(Builder::ProgressCounter(), 21);  // the end of the text, after the added line break
}

TEST_F(ReaderTest, TheReaderYieldsAfterEveryMessage) {
  // Static, so that the hook can reach the counter without capturing anything. It is set to 0
  // separately, because a static keeps its value when the test runs more than once in one process.
  static int yields = 0;
  yields = 0;
  Hooks::ScopedHooks keep;
  Hooks::SetYieldHook([] { ++yields; });
  Analyze(u"\"Start Symbol\" = <S>\r\n<S> ::= a");
  EXPECT_GT(yields, 20);
}

// Regression: the line read was written after the yield, so the progress
// timer running inside the yield showed the line of the message before.
TEST_F(ReaderTest, TheLineReadIsWrittenBeforeEachYield) {
  // One sample for each yield. The counter shown to the user and the line of the meta parser are
  // taken at the same moment, while the reading is held up inside the hook, and compared only
  // after the reading has ended.
  struct Seen {
    std::int32_t phase, counter, line;
  };
  static std::vector<Seen> seen;
  seen.clear();
  Hooks::ScopedHooks keep;
  Hooks::SetYieldHook([] {
    seen.push_back({Builder::BuildPhase(), Builder::ProgressCounter(), Grammar::MetaParser().CurrentLineNumber()});
  });
  Analyze(u"\"Start Symbol\" = <S>\r\n\r\n<S> ::= a\r\n   | b\r\n");
  ASSERT_GT(seen.size(), 10u);
  std::int32_t highest = 0;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].phase, BuildPhaseAnalyzingGrammar);
    EXPECT_EQ(seen[i].counter, seen[i].line);
    highest = std::max(highest, seen[i].counter);
  }
  EXPECT_EQ(highest, 6);  // the end of input, after the line break added to the text
}

// --- Failures inside the reading ---------------------------------------------

// A meta-grammar table whose rule 11 holds other values than the reader
// expects: the reading ends with an internal error, not a crash.
TEST_F(ReaderTest, ForeignTablesEndTheReadingWithAnInternalError) {
  // Rules are numbered from 0 in the order of the text. S takes 0, the ten F rules fill 1 to 10
  // and P becomes rule 11, so changing the number of F rules makes the test miss its target.
  // Reading a single x then begins with a reduction by rule 11, whose body here is one terminal.
  std::u16string text = u"\"Start Symbol\" = <S>\r\n<S> ::= <P>\r\n";
  for (int i = 1; i <= 10; ++i) text += u"<F" + Text::FromInt(i) + u"> ::= f" + Text::FromInt(i) + u"\r\n";
  text += u"<P> ::= x\r\n";
  ASSERT_TRUE(Build(text)) << LogText();
  TempFolder folder;
  ASSERT_TRUE(ParserBase::GrammarTables().SaveTables(folder.Name("foreign.cgt")));
  // Puts the foreign tables straight into the meta parser. Grammar::Setup could not be used for
  // this, since it refuses tables that fail CheckMetaTables.
  ASSERT_TRUE(Grammar::MetaParser().LoadCompiledGrammar(folder.Name("foreign.cgt")));
  EXPECT_NE(Grammar::CheckMetaTables(Grammar::MetaParser()), u"");

  // Declared before keep and therefore destroyed after it, so the reference held by the lambda
  // stays valid for as long as keep exists.
  std::vector<std::u16string> reports;
  Hooks::ScopedHooks keep;
  Hooks::SetInternalErrorHook([&](const std::u16string& module, const std::u16string& procedure, bool critical,
                                  const std::u16string& message) {
    reports.push_back(module + u"." + procedure + (critical ? u" critical " : u" ") + message);
  });
  Builder::Clear();
  Grammar::DoParse(u"x");
  // The message itself is empty, so the text ends with the blank after critical. Exactly one
  // report is expected.
  EXPECT_EQ(reports, std::vector<std::u16string>{u"Grammar.DoParse critical "});
}

TEST_F(ReaderTest, ReductionsAboveTheKnownRulesGiveNothing) {
  auto rule = std::make_shared<Rule>();
  rule->SetTableIndex(60);
  Reduction reduction;
  reduction.SetParentRule(rule);
  // The value starts out filled, so the check for null below proves that an unknown rule clears it
  // and does not merely leave it alone.
  ObjectPtr value = std::make_shared<GrmTextItem>();
  EXPECT_TRUE(Grammar::ProcessReduction(reduction, 1, value));
  EXPECT_EQ(value, nullptr);
  rule->SetTableIndex(12);  // wants two lists, finds nothing
  // A known rule with missing operands is reported through the result alone; nothing is written to
  // the log, so the caller has to turn false into the internal error.
  EXPECT_FALSE(Grammar::ProcessReduction(reduction, 1, value));
  EXPECT_TRUE(Entries().empty());
}

TEST_F(ReaderTest, MetaTablesWithoutGotosEndTheReadingWithAnInternalError) {
  // Without their symbols the goto entries can no longer be found, so the parser has no state to
  // go to after its first reduction. The other actions stay intact, which lets the reading get as
  // far as that.
  for (const LRActionTablePtr& table : Grammar::MetaParser().LALRTables()) {
    for (std::int32_t i = 0; i < table->Count(); ++i) {
      if (table->Item(i)->Action == LRActionGoto) table->Item(i)->SetSymbol(nullptr);
    }
  }
  Analyze(u"\"Name\" = x");
  EXPECT_EQ(Problems().front(),
            "Error: INTERNAL ERROR | The scanner had an internal error. Please report this bug.");
  EXPECT_EQ(Builder::BuildLog().ClassCount(ReportClassError), 2);  // and the missing start symbol
}

TEST_F(ReaderTest, WithoutTablesTheReadingIsAnInternalError) {
  Grammar::Reset();
  Analyze(u"\"Name\" = x");
  EXPECT_EQ(Problems().front(),
            "Error: INTERNAL ERROR | The scanner was unable to be initialized. Please report this bug.");
}

// --- Texts that the system writes --------------------------------------------

const std::u16string kNbsp = u"\u00A0";

std::u16string Repeat(const std::u16string& s, int n) {
  std::u16string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The reading itself logged nothing: no lexical, syntax or comment error.
void ExpectReadCleanly() {
  // Looks at the titles that the reading gives its own errors and at nothing else. Errors of the
  // analysis, such as a missing start symbol, pass here, so callers that care about them also
  // check Problems or HasErrors.
  for (const auto& e : Builder::BuildLog().Items()) {
    for (const char16_t* title : {u"Lexical Error", u"Syntax Error", u"Runaway Comment", u"INTERNAL ERROR"}) {
      EXPECT_NE(e->Title, title) << reader_fixture::EntryText(*e);
    }
  }
}

TEST_F(ReaderTest, TheDefaultGrammarHeaderReads) {
  Analyze(BuilderUI::DefaultGrammarHeader());
  ExpectReadCleanly();
  // The header leaves the start symbol for the designer to fill in, so this error of the analysis
  // is the expected result and no sign of a bad text.
  EXPECT_EQ(Problems(), Lines{"Error: No specified start symbol | Please assign the \"Start Symbol\" parameter to "
                              "the start symbol's name"});
}

TEST_F(ReaderTest, TheNoteForALoadedTableFileReads) {
  Analyze(BuilderUI::CompiledTablesNote());
  ExpectReadCleanly();
  EXPECT_EQ(Problems(), Lines{"Error: No specified start symbol | Please assign the \"Start Symbol\" parameter to "
                              "the start symbol's name"});
}

// The value of the start symbol is passed with its angle brackets, as it must stand in the text.
// The blank line before it is part of the layout that the reader has to accept.
std::u16string WizardParameters(const char16_t* start) {
  return Join({u"\"Name\"     = 'Enter the name of the grammar'", u"\"Author\"   = 'Enter your name'",
               u"\"Version\"  = 'The version of the grammar and/or language'",
               u"\"About\"    = 'A short description of the grammar'", u""}) +
         u"\"Start Symbol\" = " + start + u"\r\n";
}

// The exclamation mark makes the heading a comment, so the sections mean nothing to the reader.
// The line breaks around it end the definition before it.
std::u16string Heading(const char16_t* name) {
  return u"\r\n! ------------------------------------------------- " + std::u16string(name) + u"\r\n\r\n";
}

TEST_F(ReaderTest, TheNewGrammarWizardsDefaultTextReads) {
  // A double quote needs apostrophes around it in a terminal, because on its own it would open a
  // parameter name or a priority; inside the set literal it stands for itself. The set
  // {Alphanumeric} is found although other wizard texts write {AlphaNumeric}.
  const std::u16string text = WizardParameters(u"<Program>") + Heading(u"Sets") +
                              Join({u"{ID Head}      = {Letter} + [_]", u"{ID Tail}      = {Alphanumeric} + [_]",
                                    u"{String Chars} = {Printable} + {HT} - [\"]"}) +
                              Heading(u"Terminals") +
                              Join({u"Identifier    = {ID Head}{ID Tail}*",
                                    u"StringLiteral = '\"' {String Chars}* '\"'"}) +
                              Heading(u"Rules") + Join({u"<Program> ::= "});
  Analyze(text);
  ExpectReadCleanly();
  EXPECT_EQ(ParamValue(u"Name"), u"Enter the name of the grammar");
  EXPECT_EQ(RuleTexts(), std::vector<std::string>{"<Program> ::= "});
  // The only rule is empty, so neither terminal is used anywhere. That gives warnings but no
  // error, and no others are expected.
  EXPECT_EQ(Problems(), (Lines{
                            "Warning: Unused terminal: Identifier | The terminal Identifier is defined but not used.",
                            "Warning: Unused terminal: StringLiteral | The terminal StringLiteral is defined but "
                            "not used.",
                        }));
}

TEST_F(ReaderTest, TheNewGrammarWizardsLineBasedTextWithEveryOptionReads) {
  // The no-break spaces stand between tokens and before comments, where the wizard uses them to
  // align the text. The reader has to skip them like ordinary blanks; if it did not, they would be
  // lexical errors, which ExpectReadCleanly finds.
  const std::u16string nl = u"<nl>" + Repeat(kNbsp, 4) + u" ::= NewLine <nl> " + Repeat(kNbsp, 8) + u" !One or more";
  const std::u16string nlAlt = u"        " + kNbsp + u" |  NewLine";
  const std::u16string nlOpt = u"<nl Opt> ::= NewLine <nl Opt>" + Repeat(kNbsp, 5) + u" !Zero or more";
  const std::u16string nlOptAlt = Repeat(kNbsp, 9) + u" |  !Empty";
  const std::u16string text =
      WizardParameters(u"<Start>") + Heading(u"Sets") +
      Join({u"{WS}           = {Whitespace} - {CR} - {LF}", u"{String Chars} = {Printable} + {HT} - [''\\]"}) +
      Heading(u"Terminals") +
      Join({u"! The following defines the Whitespace terminal using the {WS}",
            u"! set - which excludes the carriage return and line feed ", u"! characters", u"",
            u"Whitespace    = {WS}+", u"NewLine       = {CR}{LF} | {CR} | {LF}", u"",
            u"Identifier    = {Letter} ( {AlphaNumeric} | '-'{AlphaNumeric} )*",
            u"StringLiteral = '' ( {String Chars} | '\\' {Printable} )* ''"}) +
      Heading(u"Rules") +
      Join({u"! The following rule defines a series of newline tokens.",
            u"! Use this rule rather than the newline terminal.", u"", nl, nlAlt, u"", nlOpt, nlOptAlt, u"",
            u"! <nl opt> removes blank lines before first statement", u"", u"<Start>   ::= <nl opt> <Program>", u"",
            u"<Program> ::= ", u"", u"<Expression>  ::= <Expression> '>'  <Add Exp> ",
            u"               |  <Expression> '<'  <Add Exp> ", u"               |  <Expression> '<=' <Add Exp> ",
            u"               |  <Expression> '>=' <Add Exp>",
            u"               |  <Expression> '==' <Add Exp>    !Equal",
            u"               |  <Expression> '<>' <Add Exp>    !Not equal", u"               |  <Add Exp> ", u"",
            u"<Add Exp>     ::= <Add Exp> '+' <Mult Exp>", u"               |  <Add Exp> '-' <Mult Exp>",
            u"               |  <Mult Exp> ", u"", u"<Mult Exp>    ::= <Mult Exp> '*' <Negate Exp> ",
            u"               |  <Mult Exp> '/' <Negate Exp> ", u"               |  <Negate Exp> ", u"",
            u"<Negate Exp>  ::= '-' <Value> ", u"               |  <Value> ", u"",
            u"!Add more values to the rule below - as needed", u"", u"<Value>       ::= Identifier",
            u"               |  '(' <Expression> ')'"});
  Analyze(text);
  ExpectReadCleanly();
  // Two each for nl and nl Opt, one each for Start and Program, seven for Expression, three each
  // for Add Exp and Mult Exp, two each for Negate Exp and Value: 23.
  EXPECT_EQ(RuleTexts().size(), 23u);
  EXPECT_EQ(RuleTexts()[0], "<nl> ::= NewLine <nl>");
  // The fourth rule is the alternative with only a comment after its bar. The comment gives
  // nothing, so the alternative is empty, which is what zero or more needs.
  EXPECT_EQ(RuleTexts()[3], "<nl Opt> ::= ");
  EXPECT_EQ(SetMembers(u"String Chars").size(), 95u);  // printable and tab, without apostrophe and backslash
  const SymbolPtr stringLiteral = Symbol(u"StringLiteral", SymbolKindTerminal);
  ASSERT_NE(stringLiteral, nullptr);
  // The definition begins with two apostrophes, which stand for one apostrophe as literal text and
  // not for an empty string.
  const auto first = std::dynamic_pointer_cast<SetItem>(stringLiteral->Definition()->Member(0)->Member(0)->Data);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Text, u"'");
}

// The text of the new-grammar wizard for one set of choices, section by
// section as the wizard writes it.
struct WizardChoices {
  // Adds a Whitespace without the line ends, so that these reach NewLine, as well as the rules for
  // nl. The start symbol becomes <Start>, which skips leading blank lines before <Program>.
  bool lineBased;
  int identifiers;       // 0 none, 1 basic, 2 standard, 3 COBOL
  const char16_t* delimiter;  // nullptr: no strings; else the double quote or the apostrophe
  bool escape;           // the backslash as escape character
  int expressions;       // 0 none, 1 mathematical, 2 mathematical and comparison
};

// One choice can add lines to several sections, so each section is collected in its own string and
// the four are joined at the end. The order of the blocks below fixes the order of the lines
// within a section: the line-based part comes first, then identifiers, then strings, with the
// expressions last in the rules.
std::u16string WizardText(const WizardChoices& c) {
  std::u16string parameters = WizardParameters(c.lineBased ? u"<Start>" : u"<Program>");
  std::u16string sets = Heading(u"Sets");
  std::u16string terminals = Heading(u"Terminals");
  std::u16string rules = Heading(u"Rules");
  if (c.lineBased) {
    sets += Join({u"{WS}           = {Whitespace} - {CR} - {LF}"});
    terminals += Join({u"! The following defines the Whitespace terminal using the {WS}",
                       u"! set - which excludes the carriage return and line feed ", u"! characters", u"",
                       u"Whitespace    = {WS}+", u"NewLine       = {CR}{LF} | {CR} | {LF}", u""});
    rules += Join({u"! The following rule defines a series of newline tokens.",
                   u"! Use this rule rather than the newline terminal.", u"",
                   u"<nl>" + Repeat(kNbsp, 4) + u" ::= NewLine <nl> " + Repeat(kNbsp, 8) + u" !One or more",
                   u"        " + kNbsp + u" |  NewLine", u"",
                   u"<nl Opt> ::= NewLine <nl Opt>" + Repeat(kNbsp, 5) + u" !Zero or more",
                   Repeat(kNbsp, 9) + u" |  !Empty", u"", u"! <nl opt> removes blank lines before first statement",
                   u"", u"<Start>   ::= <nl opt> <Program>", u"", u"<Program> ::= "});
  } else {
    rules += Join({u"<Program> ::= "});
  }
  switch (c.identifiers) {
    case 1:
      terminals += Join({u"Identifier    = {Letter}{AlphaNumeric}*"});
      break;
    case 2:
      sets += Join({u"{ID Head}      = {Letter} + [_]", u"{ID Tail}      = {Alphanumeric} + [_]"});
      terminals += Join({u"Identifier    = {ID Head}{ID Tail}*"});
      break;
    case 3:
      // A hyphen is taken only together with a character after it: A-1 is one identifier, while of
      // A- only the A belongs to it.
      terminals += Join({u"Identifier    = {Letter} ( {AlphaNumeric} | '-'{AlphaNumeric} )*"});
      break;
    default:
      break;
  }
  if (c.delimiter) {
    // Compares the characters through a string view; comparing the two pointers would compare
    // addresses, which may differ for equal texts.
    const bool apostrophe = std::u16string_view(c.delimiter) == u"'";
    // The delimiter is written differently in its two places. The first form goes into the set
    // literal, where a double quote stands for itself and an apostrophe is doubled. The second is
    // the terminal, where the double quote needs apostrophes around it and the apostrophe is again
    // two of them. Using one form for both would change the set for the double quote.
    const std::u16string d = apostrophe ? u"''" : u"\"";
    const std::u16string q = apostrophe ? u"''" : u"'\"'";
    if (c.escape) {
      sets += Join({u"{String Chars} = {Printable} + {HT} - [" + d + u"\\]"});
      terminals += Join({u"StringLiteral = " + q + u" ( {String Chars} | '\\' {Printable} )* " + q});
    } else {
      sets += Join({u"{String Chars} = {Printable} + {HT} - [" + d + u"]"});
      terminals += Join({u"StringLiteral = " + q + u" {String Chars}* " + q});
    }
  }
  // The end of the expression rules, common to both kinds. The line for <Value> is passed in
  // because the wizard pads it with blanks in the mathematical kind and not in the other, and
  // these texts keep such differences.
  const auto multAndValue = [](const char16_t* value) {
    return Join({u"<Mult Exp>    ::= <Mult Exp> '*' <Negate Exp> ", u"               |  <Mult Exp> '/' <Negate Exp> ",
                 u"               |  <Negate Exp> ", u"", u"<Negate Exp>  ::= '-' <Value> ",
                 u"               |  <Value> ", u"", u"!Add more values to the rule below - as needed", u"", value,
                 u"               |  '(' <Expression> ')'"});
  };
  // Without comparisons the plus and minus belong to <Expression> itself. With them, <Expression>
  // holds the comparisons and <Add Exp> comes in between, so that adding binds more tightly than
  // comparing. The value 0 adds nothing and leaves <Program> alone.
  if (c.expressions == 1) {
    rules += Join({u"", u"<Expression>  ::= <Expression> '+' <Mult Exp> ",
                   u"               |  <Expression> '-' <Mult Exp> ", u"               |  <Mult Exp> ", u""}) +
             multAndValue(u"<Value>       ::= Identifier            ");
  } else if (c.expressions == 2) {
    rules += Join({u"", u"<Expression>  ::= <Expression> '>'  <Add Exp> ",
                   u"               |  <Expression> '<'  <Add Exp> ", u"               |  <Expression> '<=' <Add Exp> ",
                   u"               |  <Expression> '>=' <Add Exp>",
                   u"               |  <Expression> '==' <Add Exp>    !Equal",
                   u"               |  <Expression> '<>' <Add Exp>    !Not equal", u"               |  <Add Exp> ",
                   u"", u"<Add Exp>     ::= <Add Exp> '+' <Mult Exp>", u"               |  <Add Exp> '-' <Mult Exp>",
                   u"               |  <Mult Exp> ", u""}) +
             multAndValue(u"<Value>       ::= Identifier");
  }
  return parameters + sets + terminals + rules;
}

// Every combination of the wizard's choices reads, and the analysis finds no
// error in it (the empty <Program> is left for the designer to complete).
TEST_F(ReaderTest, EveryNewGrammarWizardTextIsAnalyzedWithoutErrors) {
  const char16_t* delimiters[] = {nullptr, u"\"", u"'"};
  int analyzed = 0;
  for (bool lineBased : {false, true}) {
    for (int identifiers = 0; identifiers < 4; ++identifiers) {
      for (const char16_t* delimiter : delimiters) {
        for (bool escape : {false, true}) {
          // Without a string delimiter the escape changes nothing in the text, so that pair would
          // be analyzed twice. This leaves 1 + 2 + 2 = 5 pairs of delimiter and escape, the 5 in
          // the total of 120 checked at the end.
          if (!delimiter && escape) continue;
          for (int expressions = 0; expressions < 3; ++expressions) {
            const WizardChoices choices{lineBased, identifiers, delimiter, escape, expressions};
            SCOPED_TRACE(testing::Message() << "line based " << lineBased << ", identifiers " << identifiers
                                            << ", delimiter " << (delimiter ? Text::ToUtf8(delimiter) : "none")
                                            << ", escape " << escape << ", expressions " << expressions);
            Analyze(WizardText(choices));
            ExpectReadCleanly();
            // Checks for errors only, since warnings are normal here: with no expressions the
            // identifier, for one, is defined but not used. With expressions but no identifiers,
            // Identifier has no definition in the text, and this too must not be an error.
            EXPECT_FALSE(Builder::HasErrors()) << LogText();
            EXPECT_EQ(Builder::FindSymbol(u"StringLiteral", SymbolKindTerminal) >= 0, delimiter != nullptr);
            ++analyzed;
          }
        }
      }
    }
  }
  EXPECT_EQ(analyzed, 2 * 4 * 5 * 3);
}

// With the apostrophe and the backslash, the set leaves out both, and the
// terminal is an apostrophe, the characters or escapes, an apostrophe.
TEST_F(ReaderTest, TheWizardsApostropheStringsStandForWhatTheyShow) {
  // Not line based, standard identifiers, apostrophe strings with the escape, no expressions.
  Analyze(WizardText({false, 2, u"'", true, 0}));
  EXPECT_FALSE(Builder::HasErrors()) << LogText();
  const std::vector<std::int32_t> chars = SetMembers(u"String Chars");
  EXPECT_EQ(std::count(chars.begin(), chars.end(), '\''), 0);
  EXPECT_EQ(std::count(chars.begin(), chars.end(), '\\'), 0);
  // The double quote is no delimiter in this choice and stays an ordinary character of the string.
  // With 95 members in all, the set has lost just the apostrophe and the backslash.
  EXPECT_EQ(std::count(chars.begin(), chars.end(), '"'), 1);
  EXPECT_EQ(std::count(chars.begin(), chars.end(), '\t'), 1);
  EXPECT_EQ(chars.size(), 95u);
  const SymbolPtr string = Symbol(u"StringLiteral", SymbolKindTerminal);
  ASSERT_NE(string, nullptr);
  ASSERT_EQ(string->Definition()->Count(), 1);
  const auto& seq = *string->Definition()->Member(0);
  ASSERT_EQ(seq.Count(), 3);
  // An item that holds a group instead of a SetItem gives a fixed text, so a wrong shape appears
  // as a failed comparison instead of a null access.
  const auto text = [](const RegExpItem& item) {
    const auto set = std::dynamic_pointer_cast<SetItem>(item.Data);
    return set ? Text::ToUtf8(set->Text) : std::string("(group)");
  };
  EXPECT_EQ(text(*seq.Member(0)), "'");
  EXPECT_EQ(text(*seq.Member(2)), "'");
  const auto group = std::dynamic_pointer_cast<RegExp>(seq.Member(1)->Data);
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->Count(), 2);
  EXPECT_EQ(text(*group->Member(0)->Member(0)), "String Chars");
  // The second alternative is the escape: a backslash followed by any printable character. This is
  // how an apostrophe can appear inside a string although the set leaves it out.
  EXPECT_EQ(text(*group->Member(1)->Member(0)), "\\");
  EXPECT_EQ(text(*group->Member(1)->Member(1)), "Printable");
}

// Apart from the five parameters everything here is comment, including the sample rule with
// <statement> and the line for PLUS. None of it may leave a rule behind, which the full list of
// rules in the first test below checks. The line for NUM is a comment too, so NUM has no
// definition of its own when the rules use it.
const std::u16string kImportHeader = Join({
    u"\"Name\"    = 'Put the grammar name here'", u"\"Version\" = 'The version of the grammar'",
    u"\"Author\"  = 'The author of the grammar'", u"\"About\"   = 'Information about the grammar'", u"", u"",
    u"\"Start Symbol\" = <expr>", u"", u"",
    u"! This grammar was translated from the YACC Meta-language to the VORN",
    u"! Meta-language by the YaccToVORN utility program.", u"! ",
    u"! The names of different terminals may require some review.", u"!",
    u"! One of the major differences between YACC and VORN grammars is how",
    u"! terminals are defined and used. The YACC compiler-compiler creates a",
    u"! series of numeric constants based on the content of the first part of",
    u"! the YACC grammar. The name of each terminal is, therefore, a C/C++",
    u"! identifier. Bison, which is a later version of YACC, permits", u"! 'literal' terminals.", u"!",
    u"! For instance, in a YACC grammar, the developer may define a terminal",
    u"! named 'PLUS' to represent the plus sign '+'. After the grammar is",
    u"! translated to VORN, the rules will still contain 'PLUS', but the", u"! meaning is quite different.", u"!",
    u"! For those terminals which do not have explicit definitions, VORN",
    u"! assumes its definition to be the same as its name. For instance, in", u"! the following rule", u"!",
    u"!     <statement> ::= if <expression> then <statements> end", u"!",
    u"! the 'if', 'then' and 'end' do not have to be explicity declared. As a",
    u"! result, the 'PLUS' used in the YACC grammar will be interpreted as a",
    u"! reserved word. This can be resolved by either replacing all the",
    u"! instances of 'PLUS' with '+' or by explicity defining PLUS in the", u"! VORN grammar:", u"!",
    u"!     PLUS = '+'", u"!", u"! All of the terminals in the grammar are listed below. Please note",
    u"! that each line is currently commented out. To explicitly define",
    u"! the terminal, add a regular expression and remove the '!'.", u"!",
    u"! You can also you replace all the occurances of PLUS in the grammar", u"! with '+'", u"", u"! NUM = ", u"",
    u"", u"! ======================================= Rules",
});

TEST_F(ReaderTest, TheYaccImportTextWithUniformIndentationReads) {
  // Each head stands alone on its line, with ::= on the next. The reader must join the two across
  // the line break, as it does for the bars that follow. The last rule has nothing after ::= and
  // is followed directly by the end of the text.
  Analyze(kImportHeader + Join({u"", u"<expr>", u"        ::= <expr> '+' <expr 2> ",
                                u"         |  <expr> '-' <expr 2> ", u"         |  <expr 2> ", u"", u"<expr 2>",
                                u"        ::= <expr 2> '*' <expr 3> ", u"         |  <expr 3> ", u"", u"<expr 3>",
                                u"        ::= '(' <expr> ')' ", u"         |  NUM ", u"", u"<empty>",
                                u"        ::= "}));
  ExpectReadCleanly();
  // The rule text puts apostrophes around names such as + and ( but not around a plain word such
  // as NUM, whichever way the grammar wrote them.
  EXPECT_EQ(RuleTexts(), (std::vector<std::string>{"<expr> ::= <expr> '+' <expr 2>", "<expr> ::= <expr> '-' <expr 2>",
                                                   "<expr> ::= <expr 2>", "<expr 2> ::= <expr 2> '*' <expr 3>",
                                                   "<expr 2> ::= <expr 3>", "<expr 3> ::= '(' <expr> ')'",
                                                   "<expr 3> ::= NUM", "<empty> ::= "}));
  // The value is kept without the angle brackets, as in the name of the symbol it refers to.
  EXPECT_EQ(ParamValue(u"Start Symbol"), u"expr");
}

TEST_F(ReaderTest, TheYaccImportTextIndentedByNameReads) {
  Analyze(kImportHeader + Join({u"", u"<expr>     ::= <expr> '+' <expr 2> ", u"            |  <expr 2> ", u"",
                                u"<expr 2>   ::= '(' <expr> ')' ", u"            |  NUM ", u"",
                                u"<statement_list> ::= ", u"                  |  <statement_list> ';' "}));
  ExpectReadCleanly();
  // Two alternatives for each of the three heads. The first of <statement_list> is empty and is
  // followed by a bar on the next line, so an empty body must also be accepted before another
  // alternative.
  EXPECT_EQ(RuleTexts().size(), 6u);
}

// --- The meta-language tables ------------------------------------------------

TEST_F(ReaderTest, SetupLogsToTheStartupLogAndChecksTheTables) {
  // Clears the log so that the count of two covers only the Setup below, and drops the tables so
  // that Setup has to load them again.
  Builder::ResetLogs();
  Grammar::Reset();
  EXPECT_TRUE(Grammar::Setup(reader_fixture::MetaTablesFile()));
  ASSERT_EQ(Builder::BootLog().Count(), 2);
  // Entries of this log carry text as section and class, while the entries of the build log carry
  // numbers there.
  EXPECT_EQ(TextOf(Builder::BootLog().Member(0)->SectionID), u"Setup");
  EXPECT_EQ(TextOf(Builder::BootLog().Member(0)->ClassID), u"Grammar");
  EXPECT_EQ(Builder::BootLog().Member(0)->Title, u"Started");
  EXPECT_EQ(Builder::BootLog().Member(1)->Title, u"Completed");
  EXPECT_EQ(Grammar::MetaParser().Parameter(u"Version"), u"3.3");
}

TEST_F(ReaderTest, TheMetaTablesAreTakenFromTheProgramFolder) {
  std::error_code ec;
  // Compares the files and not their names, as the two paths may be written differently. With the
  // error code a missing file gives false and a failed test instead of an exception.
  EXPECT_TRUE(std::filesystem::equivalent(Text::ToUtf8(Grammar::MetaTablesFileName()),
                                          Text::ToUtf8(reader_fixture::MetaTablesFile()), ec));
  Grammar::Reset();
  EXPECT_TRUE(Grammar::Setup());
}

TEST_F(ReaderTest, SetupReportsBadTablesCritically) {
  TempFolder folder;
  // Tables of some other grammar, with the parameter Version as given.
  auto otherTables = [&](const char16_t* version, const std::string& file) {
    Builder::Clear();
    ASSERT_TRUE(Build(u"\"Version\" = '" + std::u16string(version) + u"'\r\n\"Start Symbol\" = <S>\r\n<S> ::= a\r\n"))
        << LogText();
    ASSERT_TRUE(ParserBase::GrammarTables().SaveTables(folder.Name(file)));
  };
  otherTables(u"3.3", "shape.dat");
  otherTables(u"3.2", "version.dat");
  // Uses the tables that the call for version.dat has just left in the model and only blanks the
  // version, so these lines have to follow that call.
  ParserBase::GrammarTables().SetParameter(u"Version", u"  ");
  ASSERT_TRUE(ParserBase::GrammarTables().SaveTables(folder.Name("blank.dat")));

  // The cases follow the order of the checks in Setup: the file must load, have a version that is
  // not blank, have the right version, and hold the expected rules. The file version.dat has
  // foreign rules as well, yet only its version is reported, so the check ends at the first
  // failure.
  const struct {
    std::string file;
    std::u16string message;
  } cases[] = {
      {"missing.dat", u"The file 'vp.dat' cannot be loaded."},
      {"blank.dat", u"The file 'vp.bin' is invalid"},
      {"version.dat", u"The file 'vp.bin' is the incorrect version: '3.2'"},
      {"shape.dat", u"The file 'vp.bin' is invalid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<std::u16string> reports;
    Hooks::ScopedHooks keep;
    Hooks::SetInternalErrorHook([&](const std::u16string& module, const std::u16string& procedure, bool critical,
                                    const std::u16string& message) {
      reports.push_back(module + u"." + procedure + (critical ? u" critical: " : u": ") + message);
    });
    Builder::ResetLogs();
    // Drops what the case before it may have loaded, so that no case can pass or fail because of
    // tables left in the meta parser.
    Grammar::Reset();
    EXPECT_FALSE(Grammar::Setup(folder.Name(c.file)));
    EXPECT_EQ(reports, std::vector<std::u16string>{u"Grammar.Setup critical: " + c.message});
    // A failed Setup still writes its closing entry, so Completed in this log is no sign of
    // success; the result and the hook tell of the failure.
    ASSERT_EQ(Builder::BootLog().Count(), 2);
    EXPECT_EQ(Builder::BootLog().Member(1)->Title, u"Completed");
  }
}

}  // namespace
