// The template reader: how a line splits into a directive name and argument,
// the item tree of blocks and closing lines, and the header scan's values and
// messages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Text.h"
#include "engine/TextStream.h"
#include "templates/ProgramTemplate.h"
#include "tests/engine/TempFolder.h"
#include "tests/templates/TemplateText.h"

namespace {

using ProgramTemplate::ReadTemplateItem;
using ProgramTemplate::ScanTemplate;

using template_test::Lines;
using template_test::U8;

// An item as a compact dump: a text item as its text in quotes (CR LF shown
// as |), a named item as its name with its children in brackets, an error
// after "!".
std::string Dump(const TemplateItem& item) {
  std::string out;
  if (item.IsText()) {
    out = "\"";
    for (char c : U8(item.Text())) {
      if (c == '\r') continue;
      out += c == '\n' ? '|' : c;
    }
    out += "\"";
  } else {
    out = U8(item.Name);
    // A named item without children gets no brackets, so an empty block dumps as CHARS, while a
    // one-line directive shows its argument as a child, as in DELIMITER[","].
    if (item.ItemCount() > 0) {
      out += "[";
      // Dump calls itself once per level of the tree, so it suits shallow trees only; the test
      // with 100000 nested blocks compares Text() and ErrorText instead.
      for (std::int32_t i = 0; i < item.ItemCount(); ++i) out += (i ? " " : "") + Dump(*item.Item(i));
      out += "]";
    }
  }
  // The error stands behind the item's own brackets but inside its parent's, so when two nested
  // blocks are both unclosed the dump shows which message belongs to which block.
  if (item.ReadError()) out += " !" + U8(item.ErrorText);
  return out;
}

// Every top-level item of a text with the line counter after it.
std::vector<std::string> ReadAll(const std::string& text) {
  TextStream stream;
  stream.SetText(Text::FromUtf8(text));
  std::int32_t counter = 1;
  std::vector<std::string> out;
  while (!stream.IsEOF()) {
    // Stream and counter are both handed on from call to call. Each call must use up at least one
    // line, or this loop would not end.
    const TemplateItem item = ReadTemplateItem(stream, counter);
    out.push_back(Dump(item) + " @" + std::to_string(counter));
  }
  return out;
}

TEST(ProgramTemplateReader, LineSplitsIntoNameAndArgument) {
  struct Case {
    const char* line;
    const char* name;  // "" for a text line
    const char* argument;
  };
  // The name starts in column 3, ends at the first blank and comes back in upper case. The
  // argument loses its outer blanks first and then one enclosing pair of apostrophes. That order
  // lets ', ' keep its trailing blank, while the two inner blanks of "My  Template" stay as they
  // are.
  const Case cases[] = {
      {"plain text", "", ""},
      {"##", "", ""},
      {"## Name value", "", ""},   // a blank in column 3: the name would be empty
      {"  ##Name value", "", ""},  // indented: text
      {"#Name value", "", ""},
      {"##Name", "NAME", ""},
      {"##Name value", "NAME", "value"},
      {"##template-name   My  Template   ", "TEMPLATE-NAME", "My  Template"},
      {"##end-Symbols", "END-SYMBOLS", ""},
      {"##ID-SEPARATOR ', '", "ID-SEPARATOR", ", "},
      {"##ID-SEPARATOR ''", "ID-SEPARATOR", ""},     // the pair removed: no argument
      {"##Delimiter '", "DELIMITER", "'"},           // one apostrophe is no pair
      {"##Delimiter 'a", "DELIMITER", "'a"},
      {"##Notes ''quoted''", "NOTES", "'quoted'"},   // one pair only
      {"###", "#", ""},
      {"##Name\tvalue", "NAME\tVALUE", ""},          // a tab does not separate
      {"##Name \t value\t", "NAME", "\t value\t"},   // nor is it trimmed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Both strings start filled, so a text line passes only if the split clears them. With empty
    // strings the expected "" would also match a call that wrote nothing.
    std::u16string name = u"x", argument = u"y";
    ProgramTemplate::SplitTemplateLine(Text::FromUtf8(c.line), name, argument);
    EXPECT_EQ(U8(name), c.name);
    EXPECT_EQ(U8(argument), c.argument);
  }
}

TEST(ProgramTemplateReader, ReadTemplateLineCountsEveryLineRead) {
  TextStream stream;
  // The four lines end in CR LF, in LF alone, in CR LF with nothing before it, and in the end of
  // the text. All of them count, which takes the counter from 1 to 5, and the line comes back
  // without its break.
  stream.SetText(u"one\r\n##Two 2\n\r\nlast");
  std::u16string line, name, argument;
  std::int32_t counter = 1;
  std::vector<std::string> seen;
  while (!stream.IsEOF()) {
    ProgramTemplate::ReadTemplateLine(stream, line, name, argument, counter);
    seen.push_back(U8(line) + "/" + U8(name) + "/" + U8(argument) + "@" + std::to_string(counter));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"one//@2", "##Two 2/TWO/2@3", "//@4", "last//@5"}));
}

TEST(ProgramTemplateReader, ItemTreeOfBlocksAndClosingLines) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> items;
  };
  // A directive without an argument opens a block, one with an argument is complete on its line,
  // and a name beginning with END- opens nothing even when it closes nothing. In the unclosed
  // inner block, RULES takes ##END-RULE-TABLE as a plain child because the name is not its own.
  // Both blocks then run to the end of the text, and each carries an error with the counter's
  // value 4.
  const Case cases[] = {
      {"text lines keep their CR LF", Lines({"a", "", "  ##x"}), {"\"a|\" @2", "\"|\" @3", "\"  ##x|\" @4"}},
      {"a one-line directive holds its argument without CR LF", Lines({"##Delimiter ,"}), {"DELIMITER[\",\"] @2"}},
      {"a block holds its lines up to its closing line",
       Lines({"##Symbols", "%ID%", "##ID-CASE upper", "##End-Symbols", "after"}),
       {"SYMBOLS[\"%ID%|\" ID-CASE[\"upper\"]] @5", "\"after|\" @6"}},
      {"closing lines are case-blind", Lines({"##Symbols", "x", "##end-symbols"}), {"SYMBOLS[\"x|\"] @4"}},
      {"nested blocks", Lines({"##DFA-Table", "##DFA-States", "##DFA-Edges", "e", "##END-DFA-Edges", "##END-DFA-States",
                               "##END-DFA-Table"}),
       {"DFA-TABLE[DFA-STATES[DFA-EDGES[\"e|\"]]] @8"}},
      {"a closing line of another name is a child",
       Lines({"##Rules", "##END-SYMBOLS", "##END-RULES"}), {"RULES[END-SYMBOLS] @4"}},
      {"a closing line ignores its argument", Lines({"##Rules", "##END-RULES trailing words"}), {"RULES @3"}},
      {"a stray closing line at the top level is an item", Lines({"##END-RULES"}), {"END-RULES @2"}},
      {"an empty block", Lines({"##Chars", "##END-CHARS"}), {"CHARS @3"}},
      {"two apostrophes open a block", Lines({"##ID-Separator ''", "_", "##END-ID-SEPARATOR"}),
       {"ID-SEPARATOR[\"_|\"] @4"}},
      {"an unclosed block reports at the end of the file", Lines({"##Rules", "r"}),
       {"RULES[\"r|\"] !Line: 3: ##RULES is missing ##END-RULES @3"}},
      {"an unclosed inner block swallows the outer closing line; the outer block is named",
       Lines({"##Rule-Table", "##Rules", "##END-RULE-TABLE"}),
       {"RULE-TABLE[RULES[END-RULE-TABLE] !Line: 4: ##RULES is missing ##END-RULES] "
        "!Line: 4: ##RULE-TABLE is missing ##END-RULE-TABLE @4"}},
      {"a file without a last line break", std::string("##Language C++"), {"LANGUAGE[\"C++\"] @2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadAll(c.text), c.items);
  }
}

TEST(ProgramTemplateReader, TextJoinsChildrenAndIgnoresWritesToNamedItems) {
  TextStream stream;
  stream.SetText(Text::FromUtf8(Lines({"##Notes", "first", "##Inner", "second", "##END-INNER", "third", "##END-NOTES"})));
  std::int32_t counter = 1;
  TemplateItem notes = ReadTemplateItem(stream, counter);
  // A named item's text is the text of its children in order, nested blocks included, so "second"
  // from INNER lands between the outer lines. Such an item has no text of its own to replace,
  // which is why SetText leaves it unchanged.
  EXPECT_EQ(notes.Text(), u"first\r\nsecond\r\nthird\r\n");
  notes.SetText(u"replaced");
  EXPECT_EQ(notes.Text(), u"first\r\nsecond\r\nthird\r\n");
  TemplateItem text = TemplateItem::TextItem(u"a");
  text.SetText(u"b");
  EXPECT_EQ(text.Text(), u"b");
  // NOTES has the children 0 to 2: a text line, INNER and another text line. An index on either
  // side of that range gives a null pointer.
  EXPECT_EQ(notes.Item(3), nullptr);
  EXPECT_EQ(notes.Item(-1), nullptr);
}

// Regression: blocks were read by recursion, one call per open block, so a
// template of unclosed blocks overflowed the stack.
TEST(ProgramTemplateReader, ThousandsOfNestedBlocksNeedNoCallDepth) {
  // Reading, joining the text and freeing the tree at the end of each scope all meet this depth,
  // so a change to any of these steps that adds a call per level can bring the overflow back.
  constexpr int kDepth = 100000;
  std::u16string open, close;
  for (int i = 0; i < kDepth; ++i) open += u"##B\r\n";
  for (int i = 0; i < kDepth; ++i) close += u"##END-B\r\n";
  {
    TextStream stream;
    stream.SetText(open);
    std::int32_t counter = 1;
    const TemplateItem item = ReadTemplateItem(stream, counter);
    // The item returned is the outermost block, and it has its own error although the end of the
    // text was reached inside the innermost one. After 100000 lines the counter stands at 100001,
    // the number in the message.
    EXPECT_EQ(item.ErrorText, u"Line: " + Text::FromInt(kDepth + 1) + u": ##B is missing ##END-B");
    EXPECT_EQ(item.Text(), u"");
  }
  {
    TextStream stream;
    // Every block has the same name, so each closing line must close the innermost open block. The
    // single text line then has to come up through all the levels to be the outermost block's
    // text.
    stream.SetText(open + u"deep\r\n" + close);
    std::int32_t counter = 1;
    const TemplateItem item = ReadTemplateItem(stream, counter);
    EXPECT_FALSE(item.ReadError());
    EXPECT_EQ(item.Text(), u"deep\r\n");
    // The end of the stream shows that this one item took every closing line; a block closed too
    // early would leave lines behind.
    EXPECT_TRUE(stream.IsEOF());
  }
}

class ScanTemplateTest : public ::testing::Test {
 protected:
  std::u16string Put(const std::string& bytes) {
    // The number is raised here and only read on the next line, so both name the same file: t1.pgt
    // on the first call, t2.pgt on the second. A new name per call keeps the templates of one test
    // apart.
    const std::u16string name = folder_.Name("t" + std::to_string(++count_) + ".pgt");
    PutBytes(folder_.File("t" + std::to_string(count_) + ".pgt"), bytes);
    return name;
  }
  // The scan's list as "NAME=value" entries, CR LF shown as |.
  static std::vector<std::string> Values(VariableList list) {
    std::vector<std::string> out;
    // Entries are listed in the order the list holds them, and the tests compare whole vectors. An
    // additional entry or a changed order therefore fails a case just as a wrong value does.
    for (const auto& v : list.Items()) {
      std::string value;
      for (char c : U8(list.Value(Value(v->Name)))) {
        if (c != '\r') value += c == '\n' ? '|' : c;
      }
      out.push_back(U8(v->Name) + "=" + value);
    }
    return out;
  }
  TempFolder folder_;
  int count_ = 0;
};

TEST_F(ScanTemplateTest, HeaderValuesAndMessages) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {"an empty file is valid without values", "", {}},
      {"header values, one-line or as a block; text, settings and blocks pass",
       Lines({"// text", "##Template-Name Demo", "##Language C++", "##ID-Case Uppercase", "##Notes", "one", "two",
              "##END-NOTES", "##Symbols", "%ID%", "##Unknown-Inside x", "##END-SYMBOLS", "##Range-Chars -"}),
       {"TEMPLATE-NAME=Demo", "LANGUAGE=C++", "NOTES=one|two|"}},
      {"a header read again replaces the first", Lines({"##Author A", "##Author B"}), {"AUTHOR=B"}},
      {"an unknown directive on line 2 is reported with 3", Lines({"text", "##Frobnicate now"}),
       {"Error=Line 3: FROBNICATE is invalid or not recognized"}},
      {"### is a directive named #", Lines({"### banner"}), {"Error=Line 2: # is invalid or not recognized"}},
      {"a nested block at the top level", Lines({"##Chars", "##END-CHARS"}),
       {"Error=Line 3: CHARS is invalid or not recognized"}},
      {"a stray closing line", Lines({"##Language C", "##END-SYMBOLS"}),
       {"LANGUAGE=C", "Error=Line 3: END-SYMBOLS is invalid or not recognized"}},
      {"two apostrophes open a block that is never closed", Lines({"##Language C", "##ID-SEPARATOR ''", "x"}),
       {"LANGUAGE=C", "Error=Line 4: Line: 4: ##ID-SEPARATOR is missing ##END-ID-SEPARATOR"}},
      {"the scan stops at its first error", Lines({"##Bad x", "##Language C"}),
       {"Error=Line 2: BAD is invalid or not recognized"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Values(ScanTemplate(Put(c.text))), c.values);
  }
}

TEST_F(ScanTemplateTest, MissingFileCannotBeOpened) {
  // A file that cannot be opened gives an Error entry and nothing else, which sets it apart from
  // an empty file, whose list has no entries.
  EXPECT_EQ(Values(ScanTemplate(folder_.Name("absent.pgt"))), std::vector<std::string>{"Error=File could not be opened."});
  EXPECT_EQ(Values(ScanTemplate(folder_.Name(""))), std::vector<std::string>{"Error=File could not be opened."});
}

TEST_F(ScanTemplateTest, OnlyItemsBeginningOnTheFirstFiftyLinesAreRead) {
  std::string filler;
  for (int i = 1; i < 49; ++i) filler += "line\r\n";
  // Lines 49 and 50 open items; the block that begins on line 50 is read whole.
  const std::string text = filler + Lines({"##Author A", "##Notes", "n1", "n2", "##END-NOTES", "##Language late",
                                           "##Not-Checked"});
  EXPECT_EQ(Values(ScanTemplate(Put(text))), (std::vector<std::string>{"AUTHOR=A", "NOTES=n1|n2|"}));
}

TEST(ProgramTemplateReader, SettingAsBlockKeepsItsLineBreak) {
  TextStream stream;
  stream.SetText(Text::FromUtf8(Lines({"##Delimiter", ", ", "##END-DELIMITER", "##Delimiter ', '"})));
  std::int32_t counter = 1;
  // The two reads share the stream and counter, so their order matters: the block comes first,
  // then the one-line form. The block keeps the line as written, blank and CR LF included; the
  // one-line form gives just what stood between the apostrophes.
  EXPECT_EQ(ReadTemplateItem(stream, counter).Text(), u", \r\n");
  EXPECT_EQ(ReadTemplateItem(stream, counter).Text(), u", ");
}

TEST_F(ScanTemplateTest, UnicodeTemplateWithByteOrderMark) {
  // FF FE is the byte order mark of little-endian UTF-16, so each character follows with its low
  // byte first: the euro sign, U+20AC, becomes AC 20.
  std::string bytes = "\xFF\xFE";
  // The literal is wrapped in a string so that the loop stops before its terminating zero, which
  // would otherwise be written to the file as well.
  for (char16_t c : std::u16string(u"##Template-Name \u00c9t\u00e9 \u20ac\r\n")) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  VariableList list = ScanTemplate(Put(bytes));
  // The name is found in any letter case: the entry itself is stored as TEMPLATE-NAME.
  EXPECT_EQ(list.ValueByName(u"Template-Name"), u"\u00c9t\u00e9 \u20ac");
  // A name that is not in the list reads as an empty string, so this line means that the scan
  // reported no error.
  EXPECT_EQ(list.ValueByName(u"Error"), u"");
}

}  // namespace
