/*
 * Checks the helpers that join path parts, make a file name from a title and open an address, each
 * against fixed input. The first two only return text. The last one acts on the system, so its
 * test sets a hook that records the targets.
 */
#include "testing/TestGrammarPaths.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Hooks.h"

namespace {

// Either slash counts as a separator already present. An empty left side adds none, but an empty
// right side still gets one, so "a" and "" give "a/". Numbers and flags are turned into text, true
// into True.
TEST(TestGrammarPaths, PathCombineAddsOneSeparatorWhereNeitherSideHasOne) {
  EXPECT_EQ(TestGrammar::PathCombine(u"/a", u"b"), u"/a/b");
  EXPECT_EQ(TestGrammar::PathCombine(u"/a/", u"b"), u"/a/b");
  EXPECT_EQ(TestGrammar::PathCombine(u"/a/", u"/b"), u"/a//b");
  EXPECT_EQ(TestGrammar::PathCombine(u"a", u""), u"a/");
  EXPECT_EQ(TestGrammar::PathCombine(u"", u"b"), u"b");
  EXPECT_EQ(TestGrammar::PathCombine(u"C:\\a", u"\\b"), u"C:\\a\\b");
  EXPECT_EQ(TestGrammar::PathCombine(u"C:\\a\\", u"b"), u"C:\\a\\b");
  EXPECT_EQ(TestGrammar::PathCombine(u"a", u"b", u"c.txt"), u"a/b/c.txt");
  EXPECT_EQ(TestGrammar::PathCombine(std::u16string(u"dir"), 2, true), u"dir/2/True");
  EXPECT_EQ(TestGrammar::PathCombine(u"", u"", u"x"), u"x");
  EXPECT_EQ(TestGrammar::PathCombine(), u"");
}

// Characters are dropped, not replaced, and dots and both slashes are among them, so
// ../../etc/passwd shrinks to one plain name.
TEST(TestGrammarPaths, SafeFileNameDropsWhatNoFileNameMayHold) {
  EXPECT_EQ(TestGrammar::SafeFileName(u"My Grammar: 2.0"), u"My Grammar 20");
  EXPECT_EQ(TestGrammar::SafeFileName(u"a\\b/c:d*e?f\"g<h>i|j.k"), u"abcdefghijk");
  EXPECT_EQ(TestGrammar::SafeFileName(u"../../etc/passwd"), u"etcpasswd");
  EXPECT_EQ(TestGrammar::SafeFileName(u"\u00c9t\u00e9 'x'"), u"\u00c9t\u00e9 'x'");
  EXPECT_EQ(TestGrammar::SafeFileName(u""), u"");
}

TEST(TestGrammarPaths, OpenURLOpensOnlyWebAndFileAddresses) {
  Hooks::ScopedHooks restore;
  std::vector<std::u16string> opened;
  // The hook refers to a local vector, so it must not stay set after the test.
  Hooks::SetOpenDocumentHook([&](const std::u16string& target) {
    opened.push_back(target);
    return true;
  });
  const char16_t* accepted[] = {u"http://example.org/vorn", u"HTTPS://example.org/a?b=c&d",
                                u"file:///usr/share/doc/index.html", u"https://x.org/$(rm -rf ~);`id`"};
  const char16_t* refused[] = {u"", u"example.org", u"javascript:alert(1)", u"ftp://example.org",
                               u"mailto:a@b.c", u"/etc/passwd", u"http://a\nb", u"-http://x",
                               u"httpx://example.org", u" http://example.org",
                               // Regression: letters that only fold to s or k made a scheme pass.
                               u"http\u017F://example.org", u"\u017Fttp://example.org", u"fi\u212Ale:///x"};
  for (const char16_t* a : accepted) TestGrammar::OpenURL(a);
  for (const char16_t* r : refused) TestGrammar::OpenURL(r);
  // Comparing the whole list catches a refused address that got through as well as an accepted one
  // that was lost or changed.
  EXPECT_EQ(opened, std::vector<std::u16string>(std::begin(accepted), std::end(accepted)));
}

}  // namespace
