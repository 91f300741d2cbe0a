// The grammar reader's token routines: quotes, delimiters, set literals, set
// names and character codes, and set expressions.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GrammarFixture.h"
#include "ReaderFixture.h"
#include "compiler/Grammar.h"
#include "compiler/GrammarCreate.h"

namespace {

using grammar_fixture::GrammarTest;

// One line per log entry: "Class: Title | Description | about: About @line".
std::vector<std::string> Entries() { return reader_fixture::ReaderTest::Entries(); }

// The result keeps the order of Items(), and the comparisons below are order-sensitive, so Items()
// has to run in ascending code order to match the expected vectors.
std::vector<std::int32_t> Members(const NumberSet& set) { return {set.Items().begin(), set.Items().end()}; }

// A quote directly followed by another one outside a quoted run stands for a literal quote, so
// x''y gives x'y. Any other quote opens a run that is copied up to the next quote. Inside a run a
// doubled quote is no escape: 'a''b' is the runs a and b, giving ab. A run that never closes is
// dropped, which is why 'ab gives nothing and 'a'b'c gives ab.
TEST(GrammarTokens, RemoveQuotes) {
  const struct {
    const char16_t* text;
    const char16_t* expected;
  } cases[] = {
      {u"'if'", u"if"}, {u"a'b'c", u"abc"}, {u"''", u"'"},      {u"'a''b'", u"ab"}, {u"'ab", u""},
      {u"plain", u"plain"}, {u"", u""},     {u"x''y", u"x'y"},  {u"' '", u" "},     {u"'a'b'c", u"ab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.text));
    EXPECT_EQ(Grammar::RemoveQuotes(c.text), c.expected);
  }
}

// The first character decides whether anything is stripped. The outer pair goes first and quotes
// are resolved in what remains: {a'}'b} becomes a'}'b and then a}b. Parentheses do not count as
// delimiters.
TEST(GrammarTokens, StripDelimiters) {
  const struct {
    const char16_t* text;
    const char16_t* expected;
  } cases[] = {
      {u"\"Start Symbol\"", u"Start Symbol"},
      {u"{Letter}", u"Letter"},
      {u"[abc]", u"abc"},
      {u"<Expr>", u"Expr"},
      {u"'if'", u"if"},           // a terminal has no delimiters, only quotes
      {u"<", u"<"},               // one character is left alone
      {u"[x", u""},               // the last character goes whatever it is
      {u"{a'}'b}", u"a}b"},       // a quoted closing delimiter
      {u"['']", u"'"},
      {u"<a''b>", u"a'b"},
      {u"(x)", u"(x)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.text));
    EXPECT_EQ(Grammar::StripDelimiters(c.text), c.expected);
  }
}

TEST(GrammarTokens, JoinTextItemsStripsEachAndSeparatesBySingleBlanks) {
  GrmTextItemList items;
  EXPECT_EQ(Grammar::JoinTextItems(items), u"");
  for (const char16_t* text : {u"New", u"'Line  '", u"<A>", u"\"x\""}) items.Add(Grammar::NewTextItem(text));
  // The quoted item keeps its two trailing blanks and the separator adds a third, hence three
  // blanks before A.
  EXPECT_EQ(Grammar::JoinTextItems(items), u"New Line   A x");
  // Blanks at the very end of the joined text are trimmed, even when they came from inside quotes.
  GrmTextItemList trailing;
  trailing.Add(Grammar::NewTextItem(u"'a  '"));
  EXPECT_EQ(Grammar::JoinTextItems(trailing), u"a");
}

TEST(GrammarTokens, TextItemListBounds) {
  GrmTextItemList items;
  items.Add(Grammar::NewTextItem(u"a"));
  EXPECT_EQ(items.Member(-1), nullptr);
  EXPECT_EQ(items.Member(1), nullptr);
  // An index equal to Count() is out of range: SetMember ignores it instead of growing the list,
  // so the count stays 1.
  items.SetMember(1, Grammar::NewTextItem(u"ignored"));
  EXPECT_EQ(items.Count(), 1);
  items.SetMember(0, Grammar::NewTextItem(u"b"));
  EXPECT_EQ(items.Member(0)->Text, u"b");
  items.Clear();
  EXPECT_EQ(items.Count(), 0);
}

TEST(GrammarTokens, TokenDisplayNames) {
  // The position in this array is the token number, so the order matters. Numbers without a
  // display name, such as 18 between Parameter Name and Set Literal, give an empty string.
  const char16_t* expected[] = {u"",  u"",  u"",         u"",            u"",               u"",
                                u"-", u"(", u")",        u"*",           u"::=",            u"?",
                                u"|", u"+", u"=",        u"New Line",    u"Nonterminal",    u"Parameter Name",
                                u"",  u"Set Literal",    u"Set Name",    u"Terminal",       u""};
  // The bound must match the number of entries in the array above, so change both together when a
  // token is added.
  for (int i = 0; i < 23; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Grammar::TokenDisplayName(i), expected[i]);
  }
  EXPECT_EQ(Grammar::TokenDisplayName(-1), u"");
  EXPECT_EQ(Grammar::TokenDisplayName(1000), u"");
}

// Valid codes form two inclusive ranges, 1 to 0xD7FF and 0xDC00 to 0xFFEF. The cases sit on both
// sides of each limit, and the same limits appear in the error text that ParseSetName logs.
TEST(GrammarTokens, ValidCharCodes) {
  const struct {
    std::int32_t code;
    bool valid;
  } cases[] = {{-1, false},    {0, false},      {1, true},      {0xD7FF, true},  {0xD800, false}, {0xDBFF, false},
               {0xDC00, true}, {0xFFEF, true},  {0xFFF0, false}, {0xFFFF, false}, {65536, false},  {65, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Grammar::IsValidCharCode(c.code), c.valid);
  }
}

// Letters, digits, blanks, dashes and underscores are accepted, but a name of blanks alone is not.
// The accented letter and the tab show that neither other letters nor other white space qualify.
TEST(GrammarTokens, ValidSetNames) {
  const struct {
    const char16_t* text;
    bool valid;
  } cases[] = {{u"My Set", true}, {u"a-b_c1", true}, {u"", false},     {u"   ", false},
               {u"a.b", false},   {u"\u00E9", false}, {u"x\ty", false}, {u"ID Head", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.text));
    EXPECT_EQ(Grammar::IsValidSetName(c.text), c.valid);
  }
}

TEST_F(GrammarTest, SetLiteralsThatLookLikeRangesWarnWithTheirLine) {
  // A dash is reported when it stands between two letters or two digits. Here it lacks a
  // neighbour, joins a letter to a digit, or has underscores around it.
  const char16_t* quiet[] = {u"[abc]", u"[a-]", u"[-9]", u"[a-9]", u"[_-_]"};
  for (const char16_t* literal : quiet) Grammar::CheckSetLiteral(literal, 1);
  // This has to come before the warning cases, because the log accumulates over the calls.
  EXPECT_TRUE(Entries().empty());
  Grammar::CheckSetLiteral(u"[A-Z]", 7);
  Grammar::CheckSetLiteral(u"[x0-9y]", 8);
  // The quotes are removed before the test, so this is seen as a-z, while the message still shows
  // the literal as written.
  Grammar::CheckSetLiteral(u"['a'-z]", 9);
  const std::string about =
      " | The VORN Builder interpreters sets like [A-Z] as three characters: 'A', '-', and 'Z'. | about: Set "
      "ranges are supported, but use a different notation. Please consult the documentation.";
  EXPECT_EQ(Entries(), (std::vector<std::string>{
                           "Warning: The set literal [A-Z] does not represent a set range" + about + " @7",
                           "Warning: The set literal [x0-9y] does not represent a set range" + about + " @8",
                           "Warning: The set literal ['a'-z] does not represent a set range" + about + " @9",
                       }));
}

TEST_F(GrammarTest, SetNamesRangesAndCodes) {
  const std::string validAbout =
      " | about: Only the characters from &1 to &D7FF and &DC00 to &FFEF are valid. Please check the "
      "documentation for pre-defined sets.";
  // A # introduces a decimal code and & a hexadecimal one, so &41 is 65 and &20AC is 8364. Ranges
  // include both ends, and a reversed one is empty without an error. Text containing two dots is
  // treated as a range even when its ends look like names. #55296 is 0xD800, the first code past
  // the lower valid range; as a range end it empties the whole range.
  const struct {
    const char16_t* text;
    std::vector<std::int32_t> members;  // for a Characters item
    const char* setName;                // for a SetName item, else nullptr
    std::string entry;                  // the one log entry, or ""
  } cases[] = {
      {u"#65..#70", {65, 66, 67, 68, 69, 70}, nullptr, ""},
      {u"#65..#65", {65}, nullptr, ""},
      {u"#70..#65", {}, nullptr, ""},
      {u" &41 ", {65}, nullptr, ""},
      {u"&20AC", {8364}, nullptr, ""},
      {u"#0", {}, nullptr, "Error: Invalid character constant | {#0} does not contain a valid value." + validAbout},
      {u"#55296", {}, nullptr,
       "Error: Invalid character constant | {#55296} does not contain a valid value." + validAbout},
      {u"#6x", {}, nullptr, "Error: Character constant syntax error | {#6x} is not valid character constant"},
      {u"#1..x", {}, nullptr, "Error: Character range syntax error | {#1..x} is not valid set range."},
      {u"Letter..Digit", {}, nullptr, "Error: Character range syntax error | {Letter..Digit} is not valid set range."},
      {u"#1..#55296", {}, nullptr,
       "Error: Invalid character range | {#1..#55296} is not a valid set range." + validAbout},
      {u"  Letter ", {}, "Letter", ""},
      {u"a.b", {}, "a.b",
       "Error: Invalid set name | {a.b} is does not contain a valid name. User defined set names can only contain "
       "letters, numbers, the underscore and dash."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.text));
    // Each case expects exactly its own entry, so entries from the case before must go first.
    Builder::BuildLog().Clear();
    const auto item = Grammar::ParseSetName(c.text, 12);
    // An item comes back even after an error: a bad code or range yields an empty character set,
    // and a bad name is kept as a set name.
    ASSERT_NE(item, nullptr);
    if (c.setName) {
      EXPECT_EQ(item->ItemType, SetItemTypeSetName);
      EXPECT_EQ(Text::ToUtf8(item->Text), c.setName);
      EXPECT_EQ(item->Characters, nullptr);
    } else {
      EXPECT_EQ(item->ItemType, SetItemTypeCharacters);
      ASSERT_NE(item->Characters, nullptr);
      EXPECT_EQ(Members(*item->Characters), c.members);
    }
    const auto entries = Entries();
    if (c.entry.empty()) {
      EXPECT_TRUE(entries.empty());
    } else {
      EXPECT_EQ(entries, std::vector<std::string>{c.entry + " @12"});
    }
  }
}

TEST_F(GrammarTest, SetExpressionsEvaluateLeftToRight) {
  // {Letter} + [_] - [x]: the letters and "_" without "x".
  auto letter = Grammar::NewSetItem(SetItemTypeSetName, std::u16string(u"Letter"));
  auto underscore = Grammar::NewSetItem(SetItemTypeCharacters, NumberSet{'_'});
  auto x = Grammar::NewSetItem(SetItemTypeCharacters, NumberSet{'x'});
  // Each expression becomes the left operand of the next, so the subtraction applies to the whole
  // union. Grouped the other way, as {Letter} + ([_] - [x]), the x would survive.
  auto exp = GrammarCreate::NewSetExp(GrammarCreate::NewSetExp(letter, u"+", underscore), u"-", x);
  const NumberSet set = Grammar::EvaluateSetExp(exp);
  // 52 letters, plus the underscore, minus x. Only the lower-case x goes, as the checks below
  // confirm.
  EXPECT_EQ(set.Count(), 52);
  EXPECT_TRUE(set.HasMember('_'));
  EXPECT_FALSE(set.HasMember('x'));
  EXPECT_TRUE(set.HasMember('X'));
  EXPECT_TRUE(Entries().empty());
  // A name alone gives that set's members.
  EXPECT_EQ(Grammar::EvaluateSetExp(Grammar::NewSetItem(SetItemTypeSetName, std::u16string(u"digit"))),
            (NumberSet{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
}

TEST_F(GrammarTest, AnUndefinedSetIsEmptyAndLoggedWithoutALine) {
  auto undefined = Grammar::NewSetItem(SetItemTypeSetName, std::u16string(u"Undefined"));
  auto digit = Grammar::NewSetItem(SetItemTypeSetName, std::u16string(u"Digit"));
  const NumberSet set = Grammar::EvaluateSetExp(GrammarCreate::NewSetExp(digit, u"-", undefined));
  // The undefined set counts as empty, so subtracting it leaves all ten digits and evaluation
  // carries on after the error.
  EXPECT_EQ(set.Count(), 10);
  EXPECT_EQ(Entries(), std::vector<std::string>{
                           "Error: Character set is not defined | The character set {Undefined} was not defined in "
                           "the grammar."});
  EXPECT_EQ(Grammar::EvaluateSetExp(nullptr).Count(), 0);
}

// Guards against recursion in evaluating and releasing a long expression.
TEST_F(GrammarTest, AVeryLongSetExpressionNeitherRecursesNorLeaks) {
  // The variable has the general pointer type because it first holds a set item and then the
  // expressions built around it.
  ObjectPtr exp = Grammar::NewSetItem(SetItemTypeCharacters, NumberSet{1});
  std::set<std::int32_t> reference{1};
  for (std::int32_t i = 2; i <= 100000; ++i) {
    // Codes cycle through 1 to 1000. As 1000 is not a multiple of 3, a code that is added in one
    // cycle can be removed in another: code 3 is added at 2 and removed at 1002. The result
    // therefore depends on strict left-to-right order, which the reference set reproduces step by
    // step.
    const std::int32_t code = i % 1000 + 1;
    const bool minus = i % 3 == 0;
    exp = GrammarCreate::NewSetExp(exp, minus ? u"-" : u"+",
                                   Grammar::NewSetItem(SetItemTypeCharacters, NumberSet{code}));
    if (minus) reference.erase(code);
    else reference.insert(code);
  }
  EXPECT_EQ(Members(Grammar::EvaluateSetExp(exp)), std::vector<std::int32_t>(reference.begin(), reference.end()));
  // Dropping this handle releases a chain nested 99,999 levels deep on its left side. Releasing it
  // by nested destructor calls could exhaust the stack.
  exp.reset();
}

}  // namespace
