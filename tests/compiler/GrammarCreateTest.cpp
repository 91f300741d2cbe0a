/*
 * Tests two helpers of GrammarCreate that need neither a model nor tables, so no fixture is used:
 * CharCodeValue, which turns a character code written as #decimal or &hexadecimal into a number,
 * and NewSetExp, which joins two set operands and an operator into one node without copying the
 * operands.
 */
#include "compiler/GrammarCreate.h"

#include <gtest/gtest.h>

#include "engine/Text.h"

namespace {

TEST(GrammarCreate, CharCodeValue) {
  struct Case {
    const char16_t* text;
    // A half goes to the even neighbour: #6.5 gives 6, #7.5 gives 8. Text that is no code, or a
    // number that is too large, gives -1, which is also the value of &FFFFFFFF, since eight hex
    // digits are taken as 32 signed bits.
    std::int32_t code;
  } cases[] = {
      {u"#65", 65},          {u"  #65  ", 65},      {u"# 65 ", 65},       {u"#+65", 65},
      {u"#-3", -3},          {u"#6.5", 6},          {u"#7.5", 8},         {u"#7.49", 7},
      {u"#6.51", 7},         {u"#6.500", 6},        {u"#.5", 0},          {u"#1.", 1},
      {u"#2147483647", 2147483647},                 {u"#2147483648", -1}, {u"#99999999999999999999", -1},
      {u"#-2147483648", -2147483647 - 1},           {u"&41", 65},         {u"&0041", 65},
      {u"&ffef", 65519},     {u"&FFEF", 65519},     {u"&20AC", 8364},     {u"&FFFFFFFF", -1},
      {u"&80000000", -2147483647 - 1},              {u"&100000000", -1},  {u"#", -1},
      {u"&", -1},            {u"#A", -1},           {u"&G", -1},          {u"65", -1},
      {u"", -1},             {u"   ", -1},          {u"#6x", -1},         {u"#1e3", -1},
      {u"#1 2", -1},         {u"#-", -1},           {u"#.", -1},          {u"& 41", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text::ToUtf8(c.text));
    EXPECT_EQ(GrammarCreate::CharCodeValue(c.text), c.code);
  }
}

TEST(GrammarCreate, NewSetExpSharesOperands) {
  auto left = std::make_shared<SetItem>();
  auto right = std::make_shared<SetItem>();
  const auto exp = GrammarCreate::NewSetExp(left, u"-", right);
  EXPECT_EQ(exp->LeftOperand, left);
  EXPECT_EQ(exp->Operator, u"-");
  EXPECT_EQ(exp->RightOperand, right);
}

}  // namespace
