/*
 * Checks how VariableList expands templates and how it keeps its named values. InsertVars copies
 * text until a section start, then reads the section as a name, number or literal with an optional
 * width and alignment, up to a section end or the end of the text. The storage tests cover lookup
 * by name, position or object, and show which calls add a variable when none is found. Each test
 * builds its own list, so no state passes between them.
 */
#include <gtest/gtest.h>

#include "engine/Text.h"
#include "engine/VariableList.h"

namespace {

// Name holds abc and W holds 6; % opens and closes sections, a comma
// separates fields, square brackets enclose literals.
VariableList TemplateList() {
  // Start and end are the same sign, so what a percent sign does depends on whether a section is
  // already open. W is stored as text, so a width field that names it must turn that text into a
  // number.
  VariableList list;
  list.Add(u"Name", std::u16string(u"abc"));
  list.Add(u"W", std::u16string(u"6"));
  list.SetSectionStart(u"%");
  list.SetSectionEnd(u"%");
  list.SetSubSectionSep(u",");
  list.SetLiteralStart(u"[");
  list.SetLiteralEnd(u"]");
  return list;
}

struct ExpandCase {
  const char16_t* source;
  const char16_t* expected;
};

// The trace prints the template, because all rows fail on the same EXPECT_EQ line.
void ExpectExpansions(const VariableList& list, std::initializer_list<ExpandCase> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.source));
    EXPECT_EQ(list.InsertVars(c.source), c.expected);
  }
}

// Only the section start is set in a new list. An empty delimiter matches nothing, so such a list
// cannot close a section, split it into fields or open a literal.
TEST(VariableList, InitialSettings) {
  VariableList list;
  EXPECT_EQ(list.SectionStart(), u"\\");
  EXPECT_EQ(list.SectionEnd(), u"");
  EXPECT_EQ(list.LiteralStart(), u"");
  EXPECT_EQ(list.LiteralEnd(), u"");
  EXPECT_EQ(list.SubSectionSep(), u"");
  EXPECT_FALSE(list.SingleToDoubleQuotes());
  EXPECT_EQ(list.Count(), 0);
}

// The width pads and never cuts: abc in width 2 stays abc. Centring puts the odd blank on the
// right, so width 6 leaves three blanks, one before and two after. Halves round to the even
// number, and an unknown alignment such as X drops the padding altogether. Brackets are special
// only inside a section, which is why [%Nobody%] keeps its own. In "50% off" the section never
// closes, and its content names no variable, so only 50 remains.
TEST(VariableList, InsertVarsSectionsFieldsAndAlignment) {
  ExpectExpansions(TemplateList(), {
      {u"%Name%", u"abc"},
      {u"%NAME%", u"abc"},
      {u"[%Nobody%]", u"[]"},
      {u"a%%b", u"ab"},
      {u"% Name %", u"abc"},
      {u"%Name,6%", u"abc   "},
      {u"%Name,6,R%", u"   abc"},
      {u"%Name,6,C%", u" abc  "},
      {u"%Name,7,c%", u"  abc  "},
      {u"%Name,6,right%", u"   abc"},
      {u"%Name,6,l%", u"abc   "},
      {u"%Name,6,X%", u"abc"},
      {u"%Name,2%", u"abc"},
      {u"%Name,3,R%", u"abc"},
      {u"%Name,W,R%", u"   abc"},
      {u"%Name,5.5,R%", u"   abc"},   // 5.5 rounds to 6
      {u"%Name,4.5,R%", u" abc"},      // 4.5 rounds to 4
      {u"%Name,0.6E1,R%", u"   abc"},  // an exponent
      {u"%Name, 6 ,R%", u"   abc"},    // blanks around the width
      {u"%Name,-6,R%", u"abc"},
      {u"%Name,wide,R%", u"abc"},      // no number: width 0
      {u"%12%", u"12"},
      {u"%-1.5e3%", u"-1.5e3"},
      {u"%[x]%", u"x"},
      {u"%[<]Name[>]%", u"<abc>"},
      {u"%[Name],6,R%", u"  Name"},
      {u"50% off", u"50"},
      {u"%Name%-%W%", u"abc-6"},
      {u"%Name,,R%", u"abc"},
  });
}

TEST(VariableList, InsertVarsNumberForms) {
  // Tokens that read as numbers go in unchanged; anything else is a name.
  VariableList list = TemplateList();
  // These names nearly read as numbers: 1e has no digits after the exponent mark, e5 none before
  // it, and + has none at all. Giving them values makes a lookup visible, since a token wrongly
  // taken as a number would come out as itself. A real number keeps its blanks, as " 3 " shows,
  // while blanks around a name are ignored.
  list.Add(u"1x", std::u16string(u"NAME1X"));
  list.Add(u"e5", std::u16string(u"NAMEE5"));
  list.Add(u"1e", std::u16string(u"NAME1E"));
  list.Add(u"+", std::u16string(u"PLUS"));
  ExpectExpansions(list, {
      {u"%+7%", u"+7"},
      {u"%.5%", u".5"},
      {u"%5.%", u"5."},
      {u"%1E+2%", u"1E+2"},
      {u"% 3 %", u" 3 "},
      {u"%1x%", u"NAME1X"},
      {u"%e5%", u"NAMEE5"},
      {u"%1e%", u"NAME1E"},
      {u"%+%", u"PLUS"},
  });
}

TEST(VariableList, InsertVarsFourthFieldStopsTheSection) {
  VariableList list = TemplateList();
  list.Add(u"a", std::u16string(u"A"));
  list.Add(u"b", std::u16string(u"4"));
  // After the third comma the scan skips one character (d) and the closing
  // percent sign opens a new section that runs to the end.
  EXPECT_EQ(list.InsertVars(u"%a,b,q,d%"), u"A");
  // Here b supplies the width 4, so A gets three blanks; q above is no alignment and adds none.
  EXPECT_EQ(list.InsertVars(u"%a,b,l,d%"), u"A   ");
  // Since the percent sign after d opens a section, Name is looked up and gives abc instead of
  // being copied.
  EXPECT_EQ(list.InsertVars(u"%a,b,r,d%Name"), u"   Aabc");
}

// With no section end set, everything after the backslash is one name. "Name and more" is not a
// variable, so it expands to nothing, although Name alone would give abc.
TEST(VariableList, InsertVarsWithInitialSettings) {
  VariableList list;
  list.Add(u"Name", std::u16string(u"abc"));
  ExpectExpansions(list, {
      {u"abc\\Name", u"abcabc"},
      {u"\\Name and more", u""},  // the section runs to the end
      {u"x\\", u"x"},
      {u"it's", u"it's"},
  });
}

// The apostrophe in [it's] lies inside a section and survives; the ones around it become double
// quotes.
TEST(VariableList, SingleToDoubleQuotesOnlyOutsideSections) {
  VariableList list = TemplateList();
  list.SetSingleToDoubleQuotes(true);
  EXPECT_EQ(list.InsertVars(u"'a' %[it's]% '"), u"\"a\" it's \"");
  // An empty section start means no section opens, so percent signs are copied and the quote
  // setting covers the whole text.
  list.SetSectionStart(u"");
  EXPECT_EQ(list.InsertVars(u"'%Name%'"), u"\"%Name%\"");
  list.SetSingleToDoubleQuotes(false);
  EXPECT_EQ(list.InsertVars(u"'%Name%'"), u"'%Name%'");
}

TEST(VariableList, DelimitersMatchWithoutCaseAndNotPastTheEnd) {
  VariableList list;
  list.Add(u"x", std::u16string(u"X"));
  list.SetSectionStart(u"<v:");
  list.SetSectionEnd(u":V>");
  ExpectExpansions(list, {
      {u"<V:x:v>!", u"X!"},
      {u"<v:x", u"X"},      // ends inside the section
      {u"<v:x:v", u""},     // x:v names no variable
      {u"a<v", u"a<v"},   // too short to match at the end
      {u"<v:", u""},
  });
  // MatchAt takes text, position and delimiter. It must answer false when fewer characters remain
  // than the delimiter has, when the delimiter is empty, and when the position lies past the end,
  // as 4 does in a text of three.
  EXPECT_TRUE(VariableList::MatchAt(u"abc", 1, u"BC"));
  EXPECT_FALSE(VariableList::MatchAt(u"abc", 2, u"cd"));
  EXPECT_FALSE(VariableList::MatchAt(u"abc", 0, u""));
  EXPECT_FALSE(VariableList::MatchAt(u"abc", 4, u"c"));
}

TEST(VariableList, LiteralRunningToTheEnd) {
  VariableList list = TemplateList();
  EXPECT_EQ(list.InsertVars(u"%[open"), u"open");
  // Without a literal end, the closing bracket and the second percent sign are plain literal text,
  // so the section cannot end before the text does.
  list.SetLiteralEnd(u"");
  EXPECT_EQ(list.InsertVars(u"%[a]b%c"), u"a]b%c");
}

// Regression: the width was a 16-bit number, so huge widths overflowed.
TEST(VariableList, WidthIsCappedAt32767) {
  // 1e999 lies above the range of a double and 1e-999 below it. The first must still reach the
  // cap, and the second must count as width 0, which leaves abc unpadded.
  VariableList list = TemplateList();
  EXPECT_EQ(list.InsertVars(u"%Name,40000%").size(), 32767u);
  EXPECT_EQ(list.InsertVars(u"%Name,1e300,R%").size(), 32767u);
  EXPECT_EQ(list.InsertVars(u"%Name,1e999,R%").size(), 32767u);
  EXPECT_EQ(list.InsertVars(u"%Name,1e-999,R%"), u"abc");
  EXPECT_EQ(list.InsertVars(u"%Name,32767,R%").size(), 32767u);
}

// Regression: scan positions were 16-bit, so texts past 32,767 characters failed.
TEST(VariableList, ExpandsTextsLongerThan16BitPositions) {
  VariableList list = TemplateList();
  // The section starts at position 70000, which is beyond unsigned 16-bit numbers as well as
  // signed ones. The three letters of abc bring the result to 70003.
  std::u16string source(70000, u'.');
  source += u"%Name%";
  const std::u16string out = list.InsertVars(source);
  EXPECT_EQ(out.size(), 70003u);
  EXPECT_EQ(out.substr(70000), u"abc");
}

// Add returns the variable's position. For a name already present it returns the old position, 0
// here, and leaves the stored value, comment and spelling as they were.
TEST(VariableList, AddKeepsTheFirstOfNamesEqualWithoutCase) {
  VariableList list;
  EXPECT_EQ(list.Add(u"Start Symbol", std::u16string(u"<S>"), u"help"), 0);
  EXPECT_EQ(list.Add(u"Name", std::u16string(u"n")), 1);
  EXPECT_EQ(list.Add(u"START SYMBOL", std::u16string(u"<T>"), u"other"), 0);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Value(u"start symbol"), u"<S>");
  EXPECT_EQ(list.Member(u"Start Symbol")->Comment, u"help");
  EXPECT_EQ(list.Member(u"Start Symbol")->Name, u"Start Symbol");
}

TEST(VariableList, NamesCompareLatin1LettersWithoutCase) {
  VariableList list;
  list.Add(u"\u00c9t\u00e9", std::u16string(u"summer"));
  // Every letter is in the opposite case from the stored name, including the accented ones, so
  // folding only A to Z would not find it.
  EXPECT_EQ(list.VariableIndex(u"\u00e9T\u00c9"), 0);
}

// Calls with std::int32_t go by position, calls with text by name. A position outside the list is
// turned into its decimal text and handled as a name, so reading can make the list grow.
TEST(VariableList, MemberByNameOrPositionCreatesWhatIsMissing) {
  VariableList list;
  list.Add(u"A", std::u16string(u"1"));
  list.Add(u"B", std::u16string(u"2"));
  EXPECT_EQ(list.Member(std::int32_t{1})->Name, u"B");
  EXPECT_EQ(list.Member(u"a")->Name, u"A");

  // A position equal to Count adds a variable named by the number.
  VariablePtr added = list.Member(std::int32_t{2});
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Name, u"2");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_TRUE(IsEmpty(added->Value));
  EXPECT_EQ(list.Value(std::int32_t{2}), u"");

  // A position far out of range finds that variable again at the end.
  EXPECT_EQ(list.Member(std::int32_t{7})->Name, u"7");
  // The first call with 7 appended a variable at position 3. The second finds it by the name "7",
  // and both lookups return the same pointer.
  EXPECT_EQ(list.Member(std::int32_t{7}), list.Member(std::int32_t{3}));
  EXPECT_EQ(list.Member(std::int32_t{-1})->Name, u"-1");
  // Three variables, plus those named "7" and "-1".
  EXPECT_EQ(list.Count(), 5);

  // A missing name is created.
  EXPECT_EQ(list.Value(u"Nobody"), u"");
  EXPECT_EQ(list.VariableIndex(u"nobody"), 5);

  // The "2" made by position 2 is found by name too.
  EXPECT_EQ(list.Member(u"2"), added);

  // An object index names nothing.
  EXPECT_EQ(list.Member(ObjectPtr(std::make_shared<Object>())), nullptr);
  EXPECT_EQ(list.Value(ObjectPtr(std::make_shared<Object>())), u"");
  list.SetValue(ObjectPtr(std::make_shared<Object>()), u"x");
  // Nobody was the sixth variable; the three calls with an object index added none.
  EXPECT_EQ(list.Count(), 6);
}

// VariableIndex and ValueByName are the lookups without side effects: a missing name gives -1 or
// empty text and Count stays 1, whereas Value and Member would add it.
TEST(VariableList, VariableIndexNeverCreates) {
  VariableList list;
  list.Add(u"Case Sensitive");
  EXPECT_EQ(list.VariableIndex(u"case sensitive"), 0);
  EXPECT_EQ(list.VariableIndex(u"Missing"), -1);
  EXPECT_EQ(list.ValueByName(u"Missing"), u"");
  EXPECT_EQ(list.Count(), 1);
}

// Both read paths must agree for each kind of value. An object has no text form and reads as
// empty, just like a variable without a value.
TEST(VariableList, ValuesReadAsText) {
  VariableList list;
  list.Add(u"text", std::u16string(u"t"));
  list.Add(u"number", std::int32_t{-42});
  list.Add(u"yes", true);
  list.Add(u"empty");
  list.Add(u"object", ObjectPtr(std::make_shared<Object>()));
  struct Case {
    const char16_t* name;
    const char16_t* text;
  } cases[] = {{u"text", u"t"}, {u"number", u"-42"}, {u"yes", u"True"}, {u"empty", u""}, {u"object", u""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.name));
    EXPECT_EQ(list.Value(c.name), c.text);
    EXPECT_EQ(list.ValueByName(c.name), c.text);
  }
}

TEST(VariableList, SetValueCreatesAndMemberSharesTheVariable) {
  VariableList list;
  list.SetValue(u"Author", u"Ann");
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Value(u"AUTHOR"), u"Ann");
  list.SetValue(std::int32_t{0}, u"Bob");
  EXPECT_EQ(list.Value(u"author"), u"Bob");
  // Member hands out the stored variable itself, so assigning to its Value changes what the list
  // returns afterwards.
  list.Member(u"Author")->Value = std::u16string(u"Cy");
  EXPECT_EQ(list.Value(std::int32_t{0}), u"Cy");
}

TEST(VariableList, ClearValuesKeepsNamesAndComments) {
  VariableList list;
  list.Add(u"Name", std::u16string(u"My Grammar"), u"The name of the grammar");
  list.Add(u"Version", std::int32_t{3});
  list.ClearValues();
  ASSERT_EQ(list.Count(), 2);
  // This compares the stored value, not its text: clearing leaves an empty string. Version held
  // the number 3 and reads as empty too, not as 0.
  EXPECT_EQ(list.Member(std::int32_t{0})->Value, Value(std::u16string()));
  EXPECT_EQ(list.Member(std::int32_t{0})->Comment, u"The name of the grammar");
  EXPECT_EQ(list.Value(u"Version"), u"");
}

TEST(VariableList, AddVariablesKeepsExistingValues) {
  VariableList target;
  target.Add(u"Name", std::u16string(u"mine"));
  VariableList source;
  source.Add(u"NAME", std::u16string(u"theirs"), u"c1");
  source.Add(u"Author", std::u16string(u"Ann"), u"c2");
  target.AddVariables(source);
  ASSERT_EQ(target.Count(), 2);
  EXPECT_EQ(target.Value(u"Name"), u"mine");
  EXPECT_EQ(target.Value(u"Author"), u"Ann");
  EXPECT_EQ(target.Member(u"Author")->Comment, u"c2");
  // The copy is a new variable: changing it leaves the source alone.
  target.SetValue(u"Author", u"Bob");
  EXPECT_EQ(source.Value(u"Author"), u"Ann");
  // Adding a list to itself finds every name already present, so nothing is appended.
  target.AddVariables(target);
  EXPECT_EQ(target.Count(), 2);
}

}  // namespace
