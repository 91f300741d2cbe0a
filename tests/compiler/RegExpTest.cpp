/*
 * Builds small expression trees by hand and checks how the RegExp classes answer questions about
 * them. An expression holds sequences, a sequence holds items, and an item holds either a set or
 * another expression together with a repeat operator. The helpers nest in that order, so a test
 * can write a whole tree as one expression. The last test builds a very deep tree and follows the
 * lifetime of its innermost leaf.
 */
#include "compiler/RegExp.h"

#include <gtest/gtest.h>

#include "compiler/SetItem.h"

namespace {

// Null data is allowed and gives an item without content, which one of the cases below uses.
std::shared_ptr<RegExpItem> Item(ObjectPtr data, const char16_t* kleene) {
  auto item = std::make_shared<RegExpItem>();
  item->Data = std::move(data);
  item->Kleene = kleene;
  return item;
}

std::shared_ptr<SetItem> Literal(const char16_t* text) {
  auto set = std::make_shared<SetItem>();
  set->ItemType = SetItemTypeLiteralText;
  set->Text = text;
  return set;
}

std::shared_ptr<RegExpSeq> Seq(std::initializer_list<std::shared_ptr<RegExpItem>> items) {
  auto seq = std::make_shared<RegExpSeq>();
  for (const auto& i : items) seq->Add(i);
  return seq;
}

std::shared_ptr<RegExp> Exp(std::initializer_list<std::shared_ptr<RegExpSeq>> seqs) {
  auto exp = std::make_shared<RegExp>();
  for (const auto& s : seqs) exp->Add(s);
  return exp;
}

TEST(RegExp, VariableLengthByOperatorAndNesting) {
  struct Case {
    const char* what;
    std::shared_ptr<RegExpItem> item;
    // The expected answer. Only "*" and "+" give true, at whatever depth: x followed by 1+ inside
    // an optional group is variable, while "?" alone is not. "+ " with its trailing blank is no
    // operator.
    bool variable;
  } cases[] = {
      {"star", Item(Literal(u"ab"), u"*"), true},
      {"plus", Item(Literal(u"a"), u"+"), true},
      {"optional", Item(Literal(u"abc"), u"?"), false},
      {"long literal", Item(Literal(u"abcdef"), u""), false},
      {"operator compared exactly", Item(Literal(u"a"), u"+ "), false},
      {"nested repeat", Item(Exp({Seq({Item(Literal(u"x"), u""), Item(Literal(u"1"), u"+")})}), u"?"), true},
      {"nested fixed", Item(Exp({Seq({Item(Literal(u"x"), u"")}), Seq({Item(Literal(u"y"), u"?")})}), u""),
       false},
      {"no data", Item(nullptr, u""), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.item->IsVariableLength(), c.variable);
    // The item is put second, behind a fixed "k", in a sequence and then in an expression, so a
    // search that looked at the first member only would fail.
    EXPECT_EQ(Seq({Item(Literal(u"k"), u""), c.item})->IsVariableLength(), c.variable);
    EXPECT_EQ(Exp({Seq({Item(Literal(u"k"), u"")}), Seq({c.item})})->IsVariableLength(), c.variable);
  }
  EXPECT_FALSE(RegExp().IsVariableLength());
  EXPECT_FALSE(RegExpSeq().IsVariableLength());
}

TEST(RegExp, MembersAndPriorities) {
  auto a = Seq({Item(Literal(u"a"), u"")});
  auto b = Seq({});
  auto exp = Exp({a, b});
  EXPECT_EQ(exp->Count(), 2);
  EXPECT_EQ(exp->Member(0), a);
  EXPECT_EQ(exp->Member(1), b);
  // An index outside the members gives null, below zero as well as at Count().
  EXPECT_EQ(exp->Member(-1), nullptr);
  EXPECT_EQ(exp->Member(2), nullptr);
  EXPECT_EQ(a->Member(-1), nullptr);
  EXPECT_EQ(a->Member(1), nullptr);
  EXPECT_EQ(a->Count(), 1);
  EXPECT_EQ(b->Priority(), 0);
  b->SetPriority(kAutoPriority);
  EXPECT_EQ(b->Priority(), -1);
}

// Regression: a deeply parenthesised expression overflowed the stack when it
// was tested for variable length or destroyed.
TEST(RegExp, DeepNestingNeitherRecursesNorLeaks) {
  auto leaf = Literal(u"x");
  std::weak_ptr<SetItem> watch = leaf;
  std::shared_ptr<RegExp> exp = Exp({Seq({Item(leaf, u"")})});
  // With the local reference gone, only the tree keeps the leaf alive, and watch can tell when the
  // tree lets go of it.
  leaf.reset();
  // Each turn wraps the old expression in three new objects: an item, a sequence and an
  // expression. "?" keeps the length fixed, so the test for variable length has to go all the way
  // down to answer false.
  for (int i = 0; i < 300000; ++i) exp = Exp({Seq({Item(exp, u"?")})});
  EXPECT_FALSE(exp->IsVariableLength());
  // A subtree that someone else still holds survives the teardown intact.
  auto shared = exp->Member(0)->Member(0);
  // This frees the outermost expression and sequence. The outermost item lives on through shared,
  // and with it everything below.
  exp.reset();
  ASSERT_NE(shared->Data, nullptr);
  EXPECT_FALSE(shared->IsVariableLength());
  EXPECT_FALSE(watch.expired());
  // The last reference goes here, so the whole chain is destroyed at once, and the expired leaf
  // proves that nothing was left behind.
  shared.reset();
  EXPECT_TRUE(watch.expired());
}

}  // namespace
