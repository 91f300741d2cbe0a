/*
 * Checks styles that keep their attributes as named texts, the sheet that lists them, and the
 * filled sheet for the UI. A Style's colour and weight accessors work on its Variables, so the
 * tests write a text and read it through an accessor, or the other way round. Add returns the
 * index that Item accepts, and Item also finds a style by name. The UI sheet is one shared object
 * that FillUIStylesheet fills, so it has to be filled before it is read.
 */
#include "ui/Stylesheet.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Utility.h"
#include "ui/UIStylesheet.h"

namespace {

// Cuts each UTF-16 unit to a char, which is right just for ASCII texts such as those used here.
std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

TEST(Style, BoldReadsTheWeightWithoutRegardToCase) {
  struct Case {
    std::u16string weight;
    bool bold;
  } cases[] = {
      {u"bold", true}, {u"BOLD", true}, {u"600", true}, {u"normal", false}, {u"NORMAL", false}, {u"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.weight));
    Style style;
    // The style starts without variables, so SetValue has to create the entry, or no case could
    // read as bold.
    style.Variables.SetValue(Value(std::u16string(u"font-weight")), c.weight);
    EXPECT_EQ(style.Bold(), c.bold);
  }
}

TEST(Style, WritesStoreTextsThatReadBack) {
  Stylesheet sheet;
  Style* style = sheet.Item(sheet.Add(u"S", u"", u"", true));
  ASSERT_NE(style, nullptr);
  EXPECT_TRUE(style->Bold());
  EXPECT_EQ(style->ForeColor(), 0);  // an empty colour reads as 0
  style->SetBold(false);
  EXPECT_EQ(style->Variables.Value(Value(std::u16string(u"font-weight"))), u"normal");
  style->SetForeColor(128 + 256 * 64);
  // 128 + 256 * 64 is 16512, stored as decimal text.
  EXPECT_EQ(style->Variables.Value(Value(std::u16string(u"color"))), u"16512");
  EXPECT_EQ(style->ForeColor(), 16512);
  style->SetBackColor(-2147483633);  // a system colour code keeps its sign
  EXPECT_EQ(style->BackColor(), -2147483633);
  // Still the four that Add made (name, color, background-color, font-weight): the setters replace
  // values and add no entries.
  EXPECT_EQ(style->Variables.Count(), 4);
}

// Reading changes the style: the missing variable is added in the order of the reads, so a later
// count or dump of Variables includes it.
TEST(Style, ReadingAMissingAttributeCreatesItEmpty) {
  Style style;
  EXPECT_EQ(style.ForeColor(), 0);
  EXPECT_FALSE(style.Bold());
  ASSERT_EQ(style.Variables.Count(), 2);
  EXPECT_EQ(style.Variables.Items()[0]->Name, u"color");
  EXPECT_EQ(style.Variables.Items()[1]->Name, u"font-weight");
}

TEST(Style, ColourTextsThatAreNotNumbersReadAsZero) {
  struct Case {
    std::u16string text;
    std::int32_t color;
  } cases[] = {
      {u"7077888", 7077888}, {u" 192", 192},        {u"-5", -5},          {u"12abc", 12},
      {u"abc", 0},           {u"", 0},              {u"-", 0},            {u"2147483647", 2147483647},
      {u"2147483648", 0},    {u"-2147483648", INT32_MIN}, {u"99999999999999999999", 0},
  };
  // Digits are read up to the first other character, so "12abc" is 12. A number outside the 32-bit
  // range gives 0 and is not clamped: 2147483648 is 0, while -2147483648 still fits.
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    EXPECT_EQ(ColorFromText(c.text), c.color);
  }
}

TEST(Stylesheet, AddKeepsTheVariablesInOrderAndItemFindsTheFirstByExactName) {
  Stylesheet sheet;
  EXPECT_EQ(sheet.Add(u"A", u"1", u"", false), 0);
  EXPECT_EQ(sheet.Add(u"B", u"2", u"3", true), 1);
  EXPECT_EQ(sheet.Add(u"A", u"4", u"", false), 2);  // duplicate names are kept
  ASSERT_EQ(sheet.Count(), 3);
  Style* b = sheet.Item(u"B");
  ASSERT_NE(b, nullptr);
  std::u16string dump;
  for (const auto& v : b->Variables.Items()) dump += v->Name + u"=" + Utility::ValueText(v->Value) + u";";
  EXPECT_EQ(dump, u"name=B;color=2;background-color=3;font-weight=bold;");
  EXPECT_EQ(sheet.Item(u"A"), sheet.Item(0));
  // Colour 1 tells the first A from the later one at index 2, whose colour is 4.
  EXPECT_EQ(sheet.Item(u"A")->ForeColor(), 1);
  EXPECT_EQ(sheet.Item(u"a"), nullptr);
  EXPECT_EQ(sheet.Item(u""), nullptr);
  EXPECT_EQ(sheet.Item(3), nullptr);
  EXPECT_EQ(sheet.Item(-1), nullptr);
  sheet.Clear();
  EXPECT_EQ(sheet.Count(), 0);
  EXPECT_EQ(sheet.Item(0), nullptr);
}

TEST(UIStylesheet, HoldsTheSeventeenStylesInOrder) {
  BuilderUI::FillUIStylesheet();
  BuilderUI::FillUIStylesheet();  // filling again starts from empty
  Stylesheet& sheet = BuilderUI::UIStylesheet();
  EXPECT_EQ(sheet.Name, u"UI");
  struct Case {
    std::u16string name;
    std::int32_t color;
    bool bold;
  } cases[] = {
      {u"Shift", 7077888, false},       {u"Reduce", 1060960, false},       {u"Accept", 24576, false},
      {u"Goto", 6291552, false},        {u"Conflict", 192, true},          {u"Warning", 24672, true},
      {u"LogError", 128, false},        {u"LogWarning", 24672, false},     {u"LogSuccess", 24576, false},
      {u"LogInfo", 6291456, false},     {u"ReportShift", 7077888, false},  {u"ReportReduce", 1060960, false},
      {u"ReportAccept", 24576, false},  {u"ReportToken", 0, false},        {u"ReportRecovered", 24576, false},
      {u"ReportError", 128, false},     {u"ReportCritical", 192, false},
  };
  // Would be 34 if the second fill had added to the first.
  ASSERT_EQ(sheet.Count(), 17);
  for (std::int32_t i = 0; i < 17; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(Narrow(c.name));
    Style* style = sheet.Item(i);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->Name, c.name);
    // Holds as long as the names differ, since a lookup by name returns the first match.
    EXPECT_EQ(sheet.Item(c.name), style);
    EXPECT_EQ(style->ForeColor(), c.color);
    EXPECT_EQ(style->Bold(), c.bold);
    EXPECT_EQ(style->Variables.Value(Value(std::u16string(u"background-color"))), u"");
  }
  EXPECT_EQ(sheet.Item(u"logerror"), nullptr);
  EXPECT_EQ(sheet.Item(2)->Name, u"Accept");
  EXPECT_EQ(sheet.Item(17), nullptr);
}

}  // namespace
