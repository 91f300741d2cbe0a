// The parser engine: message sequences, the tokenizer, comments, trimmed
// reductions, caller-pushed tokens and damaged tables.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <sstream>

#include "engine/VORNParser.h"
#include "tests/engine/GrammarFixture.h"
#include "tests/engine/TempFolder.h"

namespace {

using namespace std::string_literals;
using fixture::Char;
using fixture::Join;
using fixture::Many;
using fixture::One;
using fixture::Span;

std::string U8(const std::u16string& s) { return Text::ToUtf8(s); }
std::string TextOfData(const Value& v) { return U8(TextOf(v)); }
// These messages come back on each further Parse until the caller acts, so a loop that waits for
// vpMsgAccept has to leave on them.
bool IsError(ParseMessage m) {
  return m == vpMsgNotLoadedError || m == vpMsgLexicalError || m == vpMsgSyntaxError || m == vpMsgCommentError ||
         m == vpMsgInternalError;
}
bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// ASSERT_EQ returns from this helper only. Called from SetUp, the fatal failure still makes gtest
// skip the test body.
void BuildCalculator(VORNParser& e) { ASSERT_EQ(fixture::Calculator().BuildInto(e), 0); }

// One line per message: the message number and what it is about.
std::string Describe(VORNParser& e, ParseMessage m) {
  // Token, reduction, expected symbols and comment are read from the engine's present state, so m
  // must be the message that Parse has just returned. A later Parse would change what is printed.
  std::ostringstream out;
  out << m;
  switch (m) {
    case vpMsgTokenRead:
    case vpMsgLexicalError:
      out << " " << U8(e.CurrentToken()->Name()) << " '" << TextOfData(e.CurrentToken()->Data()) << "'";
      break;
    case vpMsgReduction: {
      auto r = std::dynamic_pointer_cast<Reduction>(e.CurrentReduction());
      // The question mark appears when the current reduction is empty or is an object the caller
      // put in its place.
      out << " " << (r ? U8(r->ParentRule()->Text()) : "?");
      break;
    }
    case vpMsgSyntaxError:
      out << " expected";
      // After a syntax error the engine's token list holds the symbols that would have been
      // accepted.
      for (int i = 0; i < e.TokenCount(); ++i) out << " " << U8(e.Tokens(i)->Name());
      break;
    case vpMsgCommentBlockRead:
    case vpMsgCommentLineRead:
      out << " '" << U8(e.CurrentComment()) << "'";
      break;
    default:
      break;
  }
  return out.str();
}

// Parses until a message that ends the parse (or limit messages).
std::string Messages(VORNParser& e, int limit = 200) {
  std::string out;
  for (int i = 0; i < limit; ++i) {
    const ParseMessage m = e.Parse();
    if (!out.empty()) out += " | ";
    out += Describe(e, m);
    // Accept and the errors repeat, so without this break the last message would be printed until
    // the limit is reached.
    if (m == vpMsgAccept || IsError(m)) break;
  }
  return out;
}

// The tokens of a text, by reading and dropping each one: name, text and
// place, and the comments.
std::string Tokens(VORNParser& e, const std::u16string& text) {
  e.OpenTextString(text);
  std::string out;
  for (int i = 0; i < 100; ++i) {
    const ParseMessage m = e.Parse();
    if (!out.empty()) out += " ";
    if (m == vpMsgTokenRead) {
      // Taking the token off the input before the next Parse keeps it from the LALR tables. Text
      // that the grammar would refuse can therefore still be tokenized to its end.
      TokenPtr t = e.PopInputToken();
      out += U8(t->Name()) + "'" + TextOfData(t->Data()) + "'@" + std::to_string(t->LineNumber()) + ":" +
             std::to_string(t->ColumnNumber());
      if (t->Kind() == SymbolKindEnd) break;
    } else if (m == vpMsgCommentBlockRead || m == vpMsgCommentLineRead) {
      out += "{" + std::to_string(m) + ":" + U8(e.CurrentComment()) + "}";
    } else {
      // Another message, such as 7 for a comment that is never closed, ends the walk and shows
      // only its number.
      out += "<" + std::to_string(m) + ">";
      break;
    }
  }
  return out;
}

// A tree dump of a reduction: [rule: children], texts as they are.
std::string Tree(const Value& data) {
  // A Value holds either text or an object. A Reduction is written with its rule's nonterminal and
  // its children in order, another object becomes #obj, and text is the leaf. The recursion goes
  // as deep as the tree, so this suits small trees only.
  if (auto r = ObjectAs<Reduction>(data)) {
    std::string out = "[" + U8(r->ParentRule()->RuleNonterminal()->Name()) + ":";
    for (int i = 0; i < r->TokenCount(); ++i) out += " " + Tree(r->Data(i));
    return out + "]";
  }
  if (IsObject(data)) return "#obj";
  return TextOfData(data);
}

class Calculator : public ::testing::Test {
 protected:
  // gtest makes a new fixture for each test, so no test sees tables or settings changed by
  // another.
  void SetUp() override { BuildCalculator(engine); }
  VORNParser engine;
};

TEST_F(Calculator, MessageSequences) {
  // With trimming, a rule whose body is one nonterminal is reduced without a message: "a" reports
  // only <F> ::= Id, while untrimmed it also reports <T> ::= <F> and <E> ::= <T>. The expected
  // lists depend on how far the parser got. In "a b" the state after Id has no action for b, so
  // that state's symbols EOF + * ) are listed. In "a )" the parenthesis permits the reduction of
  // Id first, and the error then arises in a state that expects only EOF and +.
  const struct {
    const char16_t* text;
    bool trim;
    const char* messages;
  } cases[] = {
      {u"a", true, "1 Id 'a' | 11 | 1 EOF '' | 2 <F> ::= Id | 3"},
      {u"a", false, "1 Id 'a' | 11 | 1 EOF '' | 2 <F> ::= Id | 2 <T> ::= <F> | 2 <E> ::= <T> | 3"},
      {u"", true, "1 EOF '' | 6 expected ( Id Num"},
      {u"a +", true, "1 Id 'a' | 11 | 1 + '+' | 2 <F> ::= Id | 11 | 1 EOF '' | 6 expected ( Id Num"},
      {u"(1)", true,
       "1 ( '(' | 11 | 1 Num '1' | 11 | 1 ) ')' | 2 <F> ::= Num | 11 | 1 EOF '' | 2 <F> ::= '(' <E> ')' | 3"},
      {u"a b", true, "1 Id 'a' | 11 | 1 Id 'b' | 6 expected EOF + * )"},
      {u"a )", true, "1 Id 'a' | 11 | 1 ) ')' | 2 <F> ::= Id | 6 expected EOF +"},
      {u"a ? b", true, "1 Id 'a' | 11 | 1 Error '?' | 5 Error '?'"},
      {u"a /* x /* y */ z */ + b // c", true,
       "1 Id 'a' | 11 | 9 '/* x /* y */ z */' | 1 + '+' | 2 <F> ::= Id | 11 | 1 Id 'b' | 11 | "
       "10 '// c' | 1 EOF '' | 2 <F> ::= Id | 2 <E> ::= <E> '+' <T> | 3"},
      {u"a /* open", true, "1 Id 'a' | 11 | 7"},
      {u"a */", true, "1 Id 'a' | 11 | 1 Comment End '*/' | 6 expected EOF + * )"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.text));
    // One engine runs all the cases, several of which end in an error, so opening a text must also
    // clear a failed parse.
    engine.SetTrimReductions(c.trim);
    engine.OpenTextString(c.text);
    EXPECT_EQ(Messages(engine), c.messages);
  }
}

TEST_F(Calculator, TheParseTreeHasTheTokensOfEveryRule) {
  engine.OpenTextString(u"a + b * (2 + c)");
  ASSERT_TRUE(EndsWith(Messages(engine), "| 3"));
  // A new engine trims. The left operand of the sum is therefore [F: a] directly, without the
  // levels for T and E in between, whereas b * (...) keeps its T because that rule has three
  // symbols.
  EXPECT_EQ(Tree(Value(engine.CurrentReduction())),
            "[E: [F: a] + [T: [F: b] * [F: ( [E: [F: 2] + [F: c]] )]]]");
  // The root token stands for the start symbol, the relabelled child for E.
  EXPECT_EQ(engine.LALRStack().Top()->Name(), u"E");
  EXPECT_EQ(engine.Parse(), vpMsgAccept);  // and again
}

TEST_F(Calculator, ErrorsRepeatUntilTheCallerActs) {
  engine.OpenTextString(u"a ? b");
  EXPECT_EQ(Messages(engine), "1 Id 'a' | 11 | 1 Error '?' | 5 Error '?'");
  EXPECT_EQ(engine.Parse(), vpMsgLexicalError);
  EXPECT_EQ(engine.Parse(), vpMsgLexicalError);
  // The refused token stays at the front of the input, which is why the error repeats. Taking it
  // off is the way past a lexical error, and the parser's stack keeps the Id already shifted.
  ASSERT_EQ(TextOfData(engine.PopInputToken()->Data()), "?");
  EXPECT_EQ(Messages(engine), "1 Id 'b' | 6 expected EOF + * )");
  EXPECT_EQ(engine.Parse(), vpMsgSyntaxError);
  // Push what was expected: it is parsed before the rest and never read as 1.
  auto plus = std::make_shared<Token>(engine.SymbolTableEntry(engine.Tokens(1)->TableIndex()), Value(u"+"s));
  // The expected list was EOF + * ), so Tokens(1) is the plus. In the run below the two 11 in a
  // row are the shifts of + and b; b has no second 1 because it was read before the error.
  engine.PushInputToken(plus);
  // The pushed + goes first; the Id b that was refused follows it.
  EXPECT_EQ(Messages(engine), "2 <F> ::= Id | 11 | 11 | 1 EOF '' | 2 <F> ::= Id | 2 <E> ::= <E> '+' <T> | 3");
}

TEST_F(Calculator, PushingAnEmptyReferenceChangesNothing) {
  engine.OpenTextString(u"a");
  engine.PushInputToken(nullptr);
  // Nothing has been read yet, so a current token here could only come from the push.
  EXPECT_EQ(engine.CurrentToken(), nullptr);
  EXPECT_EQ(Messages(engine), "1 Id 'a' | 11 | 1 EOF '' | 2 <F> ::= Id | 3");
}

TEST_F(Calculator, CommentErrorRepeats) {
  engine.OpenTextString(u"/* a /* b */");
  // Comments nest: the one closing mark ends the inner comment, the outer one is still open at the
  // end of the text, and the part collected so far can be read.
  EXPECT_EQ(engine.Parse(), vpMsgCommentError);
  EXPECT_EQ(engine.Parse(), vpMsgCommentError);
  EXPECT_EQ(engine.CurrentComment(), u"/* a /* b */");
}

TEST_F(Calculator, ACallerObjectReplacesAReductionInTheTree) {
  struct Node : Object {
    std::string name;
  };
  engine.OpenTextString(u"a + b");
  std::shared_ptr<Node> mine;
  ParseMessage m;
  while ((m = engine.Parse()) != vpMsgAccept) {
    // An error repeats and never turns into an accept, so without this check the loop would not
    // end.
    ASSERT_FALSE(IsError(m));
    // Only the first reduction, <F> ::= Id for a, is replaced. It must happen before the next
    // Parse, while that reduction is still the current one.
    if (m == vpMsgReduction && !mine) {
      mine = std::make_shared<Node>();
      engine.SetCurrentReduction(mine);
      EXPECT_EQ(engine.CurrentReduction(), mine);
    }
  }
  auto root = std::dynamic_pointer_cast<Reduction>(engine.CurrentReduction());
  ASSERT_TRUE(root);
  // Between the replacement and the root lie the trimmed <T> ::= <F> and <E> ::= <T>. Both hand
  // the child's data on, so the caller's object arrives in the sum unchanged.
  EXPECT_EQ(ObjectOf(root->Data(0)), mine);
  EXPECT_EQ(ObjectOf(root->Tokens(0)->Data()), mine);
  EXPECT_EQ(Tree(Value(engine.CurrentReduction())), "[E: #obj + [F: b]]");
  // After a shift no reduction is current, and setting one is ignored.
  engine.OpenTextString(u"a");
  EXPECT_EQ(engine.Parse(), vpMsgTokenRead);
  EXPECT_EQ(engine.Parse(), vpMsgShift);
  EXPECT_EQ(engine.CurrentReduction(), nullptr);
  engine.SetCurrentReduction(mine);
  EXPECT_EQ(engine.CurrentReduction(), nullptr);
}

TEST_F(Calculator, ReductionStaysCurrentAcrossASyntaxError) {
  engine.SetTrimReductions(false);
  engine.OpenTextString(u"a )");
  EXPECT_EQ(Messages(engine),
            "1 Id 'a' | 11 | 1 ) ')' | 2 <F> ::= Id | 2 <T> ::= <F> | 2 <E> ::= <T> | 6 expected EOF +");
  auto r = std::dynamic_pointer_cast<Reduction>(engine.CurrentReduction());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->ParentRule()->Text(), u"<E> ::= <T>");
  // A trimmed reduction is no reduction to hand out.
  engine.SetTrimReductions(true);
  engine.OpenTextString(u"a )");
  EXPECT_EQ(Messages(engine), "1 Id 'a' | 11 | 1 ) ')' | 2 <F> ::= Id | 6 expected EOF +");
  // The last message was <F> ::= Id, but two trimmed reductions followed it before the error. The
  // engine then reports none instead of the older one.
  EXPECT_EQ(engine.CurrentReduction(), nullptr);
}

TEST_F(Calculator, NoMessagesBeforeATextIsOpenedOrAfterResetAndClear) {
  VORNParser empty;
  EXPECT_EQ(empty.Parse(), vpMsgNotLoadedError);
  // Opening a text does not help while the tables are empty.
  empty.OpenTextString(u"a");
  EXPECT_EQ(empty.Parse(), vpMsgNotLoadedError);

  EXPECT_EQ(engine.Parse(), vpMsgNotLoadedError);  // built, but no text yet
  engine.OpenTextString(u"a + b");
  EXPECT_EQ(engine.Parse(), vpMsgTokenRead);
  // Reset ends the parse but keeps the tables, so opening another text is enough to go on.
  engine.Reset();
  EXPECT_EQ(engine.Parse(), vpMsgNotLoadedError);
  EXPECT_EQ(engine.Parse(), vpMsgNotLoadedError);
  engine.OpenTextString(u"a");
  EXPECT_EQ(engine.Parse(), vpMsgTokenRead);
  engine.Clear();
  EXPECT_EQ(engine.Parse(), vpMsgNotLoadedError);
}

TEST_F(Calculator, OpeningAgainDiscardsTheParseButKeepsTrimAndComment) {
  engine.SetTrimReductions(false);
  engine.OpenTextString(u"// note\n(a");
  EXPECT_EQ(Describe(engine, engine.Parse()), "10 '// note'");
  EXPECT_EQ(engine.Parse(), vpMsgTokenRead);
  // The parse is now left with an open parenthesis on the stack. If it survived the next open, the
  // end of "b" would be a syntax error and not an accept.
  EXPECT_EQ(engine.Parse(), vpMsgShift);
  engine.OpenTextString(u"b");
  EXPECT_EQ(engine.CurrentComment(), u"// note");
  EXPECT_FALSE(engine.TrimReductions());
  EXPECT_EQ(engine.CurrentLineNumber(), 1);
  EXPECT_EQ(Messages(engine), "1 Id 'b' | 11 | 1 EOF '' | 2 <F> ::= Id | 2 <T> ::= <F> | 2 <E> ::= <T> | 3");
}

TEST_F(Calculator, ParametersAndTableEntries) {
  engine.SetParameter(u"case sensitive", u"True");
  // Parameter names match in any case, but blanks count: " Name" finds nothing.
  EXPECT_EQ(engine.Parameter(u"CASE SENSITIVE"), u"True");
  EXPECT_EQ(engine.Parameter(u"Case Sensitive"), u"True");
  EXPECT_EQ(engine.Parameter(u" Name"), u"");
  EXPECT_EQ(engine.Parameter(u"Name"), u"Fixture");
  // Setting an unknown name does not create it; reading it back gives empty text.
  engine.SetParameter(u"Nonsense", u"x");
  EXPECT_EQ(engine.Parameter(u"Nonsense"), u"");
  EXPECT_EQ(engine.SymbolTableEntry(-1), nullptr);
  EXPECT_EQ(engine.SymbolTableEntry(engine.SymbolTableCount()), nullptr);
  EXPECT_EQ(engine.SymbolTableEntry(0)->Name(), u"EOF");
  EXPECT_EQ(engine.RuleTableEntry(-1), nullptr);
  EXPECT_EQ(engine.RuleTableEntry(engine.RuleTableCount()), nullptr);
  EXPECT_EQ(engine.SymbolByKind(SymbolKindWhitespace)->Name(), u"Whitespace");
  EXPECT_EQ(engine.GetAboutText(), u"VORN Parser Engine\r\nVersion 1.0.0");
}

TEST_F(Calculator, FilesAreReadWithOrWithoutAByteOrderMark) {
  TempFolder dir;
  PutBytes(dir.File("ansi.txt"), "a + b");
  // The length is passed because the bytes contain NULs, at which a plain literal would end: 2
  // bytes of mark and 5 characters of 2 bytes make 12. The literal is split after \xFE because the
  // a would otherwise count as a further hex digit.
  PutBytes(dir.File("utf16.txt"), std::string("\xFF\xFE" "a\0 \0+\0 \0b\0", 12));
  PutBytes(dir.File("utf16be.txt"), std::string("\xFE\xFF" "\0(\0a\0)", 8));
  for (const char* name : {"ansi.txt", "utf16.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(engine.OpenFile(dir.Name(name), false));
    const std::string run = Messages(engine);
    EXPECT_TRUE(EndsWith(run, "| 1 EOF '' | 2 <F> ::= Id | 2 <E> ::= <E> '+' <T> | 3")) << run;
  }
  EXPECT_TRUE(engine.OpenFile(dir.Name("utf16be.txt")));
  // 26 is the length of the expected beginning; only the start of this unfinished text matters,
  // since it shows that the big-endian bytes were read in the right order.
  EXPECT_EQ(Messages(engine).substr(0, 26), "1 ( '(' | 11 | 1 Id 'a' | ");
  // A file that cannot be opened still replaces the previous text, and with an empty one: Parse
  // gives the end token, not vpMsgNotLoadedError.
  EXPECT_FALSE(engine.OpenFile(dir.Name("missing.txt")));
  EXPECT_EQ(Messages(engine), "1 EOF '' | 6 expected ( Id Num");
}

TEST_F(Calculator, ClosingAFileEndsTheTextWhereTheTokenizerHadRead) {
  TempFolder dir;
  PutBytes(dir.File("t.txt"), "a + b");
  ASSERT_TRUE(engine.OpenFile(dir.Name("t.txt")));
  EXPECT_EQ(Describe(engine, engine.Parse()), "1 Id 'a'");
  engine.CloseFile();  // the tokenizer had looked at "a" and the blank after it
  // The token already read is still shifted, but "+ b" is gone, so the lone Id is accepted.
  EXPECT_EQ(Messages(engine), "11 | 1 EOF '' | 2 <F> ::= Id | 3");
  // A string source is not closed by CloseFile.
  engine.OpenTextString(u"a + b");
  EXPECT_EQ(engine.Parse(), vpMsgTokenRead);
  engine.CloseFile();
  const std::string run = Messages(engine);
  EXPECT_TRUE(EndsWith(run, "| 2 <E> ::= <E> '+' <T> | 3")) << run;
}

// --- The tokenizer.

void BuildLexer(VORNParser& e) {
  // The literals are chosen for their overlaps. On "ab" the walk goes past the accepted a towards
  // abc and has to come back, and on "qx" it starts on qq without having accepted anything. There
  // is no literal ab, so that text always gives two tokens.
  fixture::Grammar g;
  fixture::AddWhitespaceAndComments(g);
  g.Literal(u"a");
  g.Literal(u"abc");
  g.Literal(u"b");
  g.Literal(u"qq");
  g.Token(u"x", {One(Char('x'))});
  g.Token(u"y", {One(Char('y'))});
  g.Token(u"Zero", {One(Char(0))});
  // One followed by Many stands for one or more characters, so a run of Greek letters is a single
  // token, while each Han character is a token of its own.
  g.Token(u"Greek", {One(Span(0x3B1, 0x3C9)), Many(Span(0x3B1, 0x3C9))});
  g.Token(u"Han", {One(Span(0x4E00, 0x9FFF))});
  g.Token(u"Top", {One(Char(0xFFFF))});
  g.Nonterminal(u"S");
  g.Rule(u"S", {u"a"});
  g.BuildInto(e);
}

TEST(Tokenizer, TokensPlacesAndComments) {
  VORNParser e;
  BuildLexer(e);
  const struct {
    std::u16string text;
    std::string tokens;
  } cases[] = {
      {u"ab", "a'a'@1:1 b'b'@1:2 EOF''@1:3"},  // the longest accepted prefix
      {u"abc", "abc'abc'@1:1 EOF''@1:4"},
      {u"abd", "a'a'@1:1 b'b'@1:2 Error'd'@1:3 EOF''@1:4"},
      {u"qx", "Error'q'@1:1 x'x'@1:2 EOF''@1:3"},  // one character, however far the walk went
      {u"x\r\ny", "x'x'@1:1 y'y'@2:1 EOF''@2:2"},
      {u"x\ry", "x'x'@1:1 y'y'@1:2 EOF''@1:3"},  // a lone CR moves nothing
      {u"x\ty", "x'x'@1:1 y'y'@1:3 EOF''@1:4"},
      {u"x\n\ny", "x'x'@1:1 y'y'@3:1 EOF''@3:2"},
      {u"a\0b"s, "a'a'@1:1 Zero'\0'@1:2 b'b'@1:3 EOF''@1:4"s},  // NUL is a character like any other
      {u"\u03b1\u03b2\u4e2dx\uffff", "Greek'\u03b1\u03b2'@1:1 Han'\u4e2d'@1:3 x'x'@1:4 Top'\uffff'@1:5 EOF''@1:6"},
      {u"\u00e9", "Error'\u00e9'@1:1 EOF''@1:2"},
      {u"x // rest /* a\ny", "x'x'@1:1 {10:// rest /* a} y'y'@2:1 EOF''@2:2"},
      {u"x // end", "x'x'@1:1 {10:// end} EOF''@1:9"},
      {u"/* a /* b */ c */ x", "{9:/* a /* b */ c */} x'x'@1:19 EOF''@1:20"},
      {u"/*\n*/y", "{9:/*\n*/} y'y'@2:3 EOF''@2:4"},
      {u"/* ? // */x", "{9:/* ? // */} x'x'@1:11 EOF''@1:12"},
      {u"/* a", "<7>"},
      {u"*/", "Comment End'*/'@1:1 EOF''@1:3"},
      {u"", "EOF''@1:1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.text));
    EXPECT_EQ(Tokens(e, c.text), c.tokens);
  }
}

TEST(Tokenizer, CurrentLineAndColumnFollowTheLastTokenRead) {
  VORNParser e;
  BuildLexer(e);
  e.OpenTextString(u"a\n  b");
  EXPECT_EQ(e.Parse(), vpMsgTokenRead);
  e.PopInputToken();
  EXPECT_EQ(e.Parse(), vpMsgTokenRead);
  EXPECT_EQ(e.CurrentLineNumber(), 2);
  EXPECT_EQ(e.CurrentColumnNumber(), 3);
}

TEST(Tokenizer, ALongTokenIsOneToken) {
  VORNParser e;
  BuildLexer(e);
  const std::u16string text(1000000, u'\u03b1');
  e.OpenTextString(text + u" x");
  ASSERT_EQ(e.Parse(), vpMsgTokenRead);
  EXPECT_EQ(TextOf(e.PopInputToken()->Data()).size(), text.size());
  ASSERT_EQ(e.Parse(), vpMsgTokenRead);
  // The token fills columns 1 to 1000000 and the blank the next one; the column given is where the
  // last token starts.
  EXPECT_EQ(e.CurrentColumnNumber(), 1000002);
}

TEST(Tokenizer, ALongFileIsReadWholeInPieces) {
  TempFolder dir;
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "abc ab\n";  // far more than one piece read at a time
  PutBytes(dir.File("long.txt"), text);
  VORNParser e;
  BuildLexer(e);
  ASSERT_TRUE(e.OpenFile(dir.Name("long.txt")));
  // Only a mismatch is recorded, and it ends the outer loop, so one early fault does not produce
  // thousands of failures.
  std::string mismatch;
  int count = 0;
  for (int line = 1; line <= 20000 && mismatch.empty(); ++line) {
    // "ab" is read as a and b, which makes three tokens per line and 60000 for 20000 lines.
    for (auto [name, column] : {std::pair{"abc", 1}, std::pair{"a", 5}, std::pair{"b", 6}}) {
      ASSERT_EQ(e.Parse(), vpMsgTokenRead);
      TokenPtr t = e.PopInputToken();
      if (TextOfData(t->Data()) != name || t->LineNumber() != line || t->ColumnNumber() != column)
        mismatch = TextOfData(t->Data()) + " at " + std::to_string(t->LineNumber());
      ++count;
    }
  }
  EXPECT_EQ(mismatch, "");
  EXPECT_EQ(count, 60000);
  ASSERT_EQ(e.Parse(), vpMsgTokenRead);
  EXPECT_EQ(e.CurrentToken()->Kind(), SymbolKindEnd);
  // The text ends with a line break, so its end lies on the line after the last one.
  EXPECT_EQ(e.CurrentToken()->LineNumber(), 20001);
}

TEST(Tokenizer, TableChangesTakeEffectAtTheNextOpen) {
  VORNParser e;
  BuildLexer(e);
  EXPECT_EQ(Tokens(e, u"x"), "x'x'@1:1 EOF''@1:2");
  // Send 'x' to the state that accepts 'y', through the live tables.
  const std::int32_t y = e.SymbolTable().MemberIndex(Symbol(u"y", SymbolKindTerminal));
  // The state that accepted y now accepts b. The text y is still matched by the same edges but
  // comes out under the other name, as b'y'.
  for (const auto& s : e.DFATable()) {
    if (s->AcceptSymbol() == y) s->SetAcceptSymbol(e.SymbolTable().MemberIndex(Symbol(u"b", SymbolKindTerminal)));
  }
  EXPECT_EQ(Tokens(e, u"y"), "b'y'@1:1 EOF''@1:2");
  // A change through an object kept from before is seen after TablesChanged.
  FAState* start = e.DFATable().Member(0).get();
  EXPECT_EQ(Tokens(e, u"y"), "b'y'@1:1 EOF''@1:2");
  // Each edge now leads back to the start state, which accepts nothing, so the walk over y finds
  // no token and one character becomes the error.
  for (auto& edge : start->Edges) edge.Target = 0;
  e.TablesChanged();
  EXPECT_EQ(Tokens(e, u"y"), "Error'y'@1:1 EOF''@1:2");
}

// --- Hand-made LALR tables.

class HandTables : public ::testing::Test {
 protected:
  // Symbols: EOF 0, Error 1, a 2, b 3, A 4, B 5, and a second End symbol 6
  // (the last one is the engine's End symbol). The DFA reads a and b.
  void SetUp() override {
    // Count is read before the symbol goes in, so each symbol's index equals its place in the
    // table. The numbers in the rules and states below rely on that.
    auto& s = e.SymbolTable();
    for (auto [name, kind] : std::initializer_list<std::pair<const char16_t*, int>>{
             {u"EOF", SymbolKindEnd}, {u"Error", SymbolKindError}, {u"a", SymbolKindTerminal},
             {u"b", SymbolKindTerminal}, {u"A", SymbolKindNonterminal}, {u"B", SymbolKindNonterminal},
             {u"End", SymbolKindEnd}})
      s.Add(std::make_shared<Symbol>(name, kind, s.Count()));
    e.CharacterSetTable().Add(NumberSet{'a'});
    e.CharacterSetTable().Add(NumberSet{'b'});
    auto start = std::make_shared<FAState>();
    // The arguments are the characters, the target state and the place of that set in the
    // character set table. The place has to match the order in which the sets were added above.
    start->AddEdge(NumberSet{'a'}, 1, 0);
    start->AddEdge(NumberSet{'b'}, 2, 1);
    auto acceptA = std::make_shared<FAState>();
    acceptA->SetAcceptSymbol(2);
    auto acceptB = std::make_shared<FAState>();
    acceptB->SetAcceptSymbol(3);
    e.DFATable().Add(start);
    e.DFATable().Add(acceptA);
    e.DFATable().Add(acceptB);
    AddRule(4, {2});     // 0: A ::= a
    AddRule(5, {2, 3});  // 1: B ::= a b
    // This rule and the next turn A into B and B into A, which allows a cycle of trimmed
    // reductions.
    AddRule(4, {5});     // 2: A ::= B
    AddRule(5, {4});     // 3: B ::= A
    e.SetStartSymbolIndex(4);
  }
  void AddRule(int head, std::initializer_list<int> body) {
    auto r = std::make_shared<Rule>();
    // Read before Add, so the first rule gets 0 and a rule added by a test after SetUp gets 4.
    r->SetTableIndex(e.RuleTable().Count());
    r->SetRuleNonterminal(e.SymbolTable().Member(head));
    for (int b : body) r->AddSymbol(e.SymbolTable().Member(b));
    e.RuleTable().Add(r);
  }
  // States given as lists of (symbol, code, value).
  void States(std::initializer_list<std::initializer_list<std::array<int, 3>>> states) {
    for (const auto& actions : states) {
      auto t = std::make_shared<LRActionTable>();
      // The codes are 1 shift, 2 reduce, 3 goto and 4 accept. The value is the next state for a
      // shift or goto and the rule number for a reduce: {2, 1, 1} shifts a and goes to state 1,
      // {6, 2, 0} reduces by rule 0 at the end of the text.
      for (const auto& a : actions) t->Add(e.SymbolTable().Member(a[0]), a[1], a[2]);
      e.LALRTables().Add(t);
    }
  }
  std::string Parse(const std::u16string& text) {
    e.OpenTextString(text);
    return Messages(e, 30);
  }
  VORNParser e;
};

TEST_F(HandTables, ExpectedTokensAreTheStatesTerminalsAndEndsInTableOrder) {
  // The nonterminal A and the Error symbol are left out, which leaves b, EOF and a in the order
  // given here. The state has an action for EOF, yet the empty text is refused, because its end is
  // reported with symbol 6.
  States({{{3, 1, 0}, {4, 3, 0}, {1, 1, 0}, {0, 1, 0}, {2, 1, 0}}});
  EXPECT_EQ(Parse(u""), "1 End '' | 6 expected b EOF a");
  // Expected tokens are not read from the text, so they have no line and no data.
  EXPECT_EQ(e.Tokens(0)->LineNumber(), 0);
  EXPECT_EQ(TextOfData(e.Tokens(0)->Data()), "");
  EXPECT_EQ(e.Tokens(3), nullptr);
}

TEST_F(HandTables, TablesThatGiveNoWayOnEndInAnInternalError) {
  const struct {
    const char* what;
    std::initializer_list<std::initializer_list<std::array<int, 3>>> states;
    const char16_t* text;
    const char* messages;
  } cases[] = {
      {"a goto for an input token", {{{2, 3, 0}}}, u"a", "1 a 'a' | 8"},
      {"an error action", {{{2, 5, 0}}}, u"a", "1 a 'a' | 8"},
      {"an unknown action code", {{{2, 9, 0}}}, u"a", "1 a 'a' | 8"},
      {"a shift to no state", {{{2, 1, 7}}}, u"a", "1 a 'a' | 8"},
      {"a reduce of no rule", {{{2, 2, 7}}}, u"a", "1 a 'a' | 8"},
      {"a reduce that pops more than the stack holds", {{{2, 2, 1}}}, u"a", "1 a 'a' | 8"},
      {"a trimmed reduce with nothing to trim", {{{2, 2, 2}}}, u"a", "1 a 'a' | 8"},
      {"a missing goto", {{{2, 1, 1}}, {{6, 2, 0}}}, u"a", "1 a 'a' | 11 | 1 End '' | 8"},
      {"a goto to no state", {{{2, 1, 1}, {4, 3, 9}}, {{6, 2, 0}}}, u"a", "1 a 'a' | 11 | 1 End '' | 8"},
      {"trimmed reductions without end",
       {{{2, 1, 1}, {4, 3, 2}, {5, 3, 3}}, {{3, 1, 4}}, {{6, 2, 3}}, {{6, 2, 2}}, {{6, 2, 1}}},
       u"ab",
       "1 a 'a' | 11 | 1 b 'b' | 11 | 1 End '' | 2 <B> ::= a b | 8"},
  };
  // In the last case state 3 reduces B to A and goes to state 2, which reduces A to B and goes
  // back to 3. Trimmed reductions give no message, so the limit in Messages cannot stop this;
  // Parse itself has to notice it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // States appends, so without clearing, the parse would start in state 0 of the case before.
    e.LALRTables().Clear();
    States(c.states);
    EXPECT_EQ(Parse(c.text), c.messages);
    EXPECT_EQ(e.Parse(), vpMsgInternalError);  // and again, without a hang
    EXPECT_EQ(e.CurrentReduction(), nullptr);
    // A refused reduce must not empty the stack: the entry for the initial state remains.
    EXPECT_GE(e.LALRStack().Count(), 1);
  }
}

TEST_F(HandTables, TrimmedReductionsKeepTheChildsDataAndPlace) {
  // 0: a s1, A g2; 1: End r0 (A ::= a); 2: End r3 (B ::= A, trimmed), B g3;
  // 3: End accept.
  States({{{2, 1, 1}, {4, 3, 2}, {5, 3, 3}}, {{6, 2, 0}}, {{6, 2, 3}}, {{6, 4, 0}}});
  EXPECT_EQ(Parse(u"a"), "1 a 'a' | 11 | 1 End '' | 2 <A> ::= a | 3");
  const TokenPtr& top = e.LALRStack().Top();
  EXPECT_EQ(top->Name(), u"B");
  EXPECT_EQ(Tree(top->Data()), "[A: a]");
  EXPECT_EQ(top->LineNumber(), 0);
  e.SetTrimReductions(false);
  EXPECT_EQ(Parse(u"a"), "1 a 'a' | 11 | 1 End '' | 2 <A> ::= a | 2 <B> ::= <A> | 3");
}

TEST_F(HandTables, AnEmptyRuleIsReducedNormallyWhenTrimming) {
  AddRule(4, {});  // 4: A ::=
  // 0: End r4, A g1; 1: End accept.
  States({{{6, 2, 4}, {4, 3, 1}}, {{6, 4, 0}}});
  for (const bool trim : {true, false}) {
    SCOPED_TRACE(trim);
    e.SetTrimReductions(trim);
    // The rule has no body, so there is no child whose data could be passed on, and a real
    // reduction is made with or without trimming.
    EXPECT_EQ(Parse(u""), "1 End '' | 2 <A> ::=  | 3");
    auto root = std::dynamic_pointer_cast<Reduction>(e.CurrentReduction());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->TokenCount(), 0);
    // Nothing is popped for an empty body: the initial entry stays and A is pushed on it.
    EXPECT_EQ(e.LALRStack().Count(), 2);
    EXPECT_EQ(e.LALRStack().Top()->Name(), u"A");
  }
}

TEST_F(HandTables, DamagedStatesAndEdgesStopCleanly) {
  States({{{2, 1, 1}}, {}});
  // An initial LALR state outside the table has no actions.
  e.SetInitialLALRState(50);
  // With no actions there are no expected symbols either, so the list is empty.
  EXPECT_EQ(Parse(u"a"), "1 a 'a' | 6 expected");
  e.SetInitialLALRState(0);
  // An edge to no state is a dead end; an edge naming no set matches nothing.
  e.DFATable().Member(0)->Edges.Member(0)->Target = 99;
  e.DFATable().Member(0)->Edges.Member(1)->SetIndex = 99;
  EXPECT_EQ(Parse(u"ab"), "1 Error 'a' | 5 Error 'a'");
  // Without this the error for a would repeat and the edge for b would never be tried.
  e.PopInputToken();
  EXPECT_EQ(Messages(e, 5), "1 Error 'b' | 5 Error 'b'");
  // An initial DFA state outside the table, missing states and an accept
  // entry naming no symbol.
  e.SetInitialDFAState(-3);
  EXPECT_EQ(Parse(u"a"), "1 Error 'a' | 5 Error 'a'");
  e.SetInitialDFAState(0);
  // The edge is repaired first, so that the walk reaches state 1 and its accept entry is what
  // fails.
  e.DFATable().Member(0)->Edges.Member(0)->Target = 1;
  e.DFATable().Member(1)->SetAcceptSymbol(40);
  EXPECT_EQ(Parse(u"a"), "1 Error 'a' | 5 Error 'a'");
  e.DFATable().SetMember(1, nullptr);
  e.LALRTables().SetMember(0, nullptr);
  EXPECT_EQ(Parse(u"a"), "1 Error 'a' | 5 Error 'a'");
}

TEST_F(HandTables, NoEndOrErrorSymbolGivesTokensWithoutASymbol) {
  States({{{2, 1, 0}}});
  for (auto& s : e.SymbolTable()) {
    // Without these kinds the engine has no symbol to give to unknown characters or to the end of
    // the text.
    if (s->Kind() == SymbolKindEnd || s->Kind() == SymbolKindError) s->SetKind(SymbolKindTerminal);
  }
  e.OpenTextString(u"?");
  EXPECT_EQ(e.Parse(), vpMsgTokenRead);
  EXPECT_EQ(e.CurrentToken()->ParentSymbol(), nullptr);
  EXPECT_EQ(e.CurrentToken()->Kind(), -1);
  // The token has no Error kind, so it is not a lexical error; no state has an action for a
  // missing symbol, and the parser refuses it as syntax.
  EXPECT_EQ(e.Parse(), vpMsgSyntaxError);
  e.PopInputToken();
  EXPECT_EQ(e.Parse(), vpMsgTokenRead);  // the end of the text
  EXPECT_EQ(e.Parse(), vpMsgSyntaxError);
}

TEST_F(HandTables, TheEndOfTheTextInsideACommentIsACommentErrorWithoutAnEndSymbol) {
  States({{{2, 1, 0}}});
  auto& s = e.SymbolTable();
  s.Add(std::make_shared<Symbol>(u"Open", SymbolKindCommentStart, s.Count()));
  for (auto& sym : s)
    if (sym->Kind() == SymbolKindEnd) sym->SetKind(SymbolKindTerminal);
  e.CharacterSetTable().Add(NumberSet{'('});
  auto open = std::make_shared<FAState>();
  // Open was added last, so its index is Count() - 1, which is 7.
  open->SetAcceptSymbol(s.Count() - 1);
  e.DFATable().Add(open);
  // Target 3 is the state just added, and 2 is the place of the new character set.
  e.DFATable().Member(0)->AddEdge(NumberSet{'('}, 3, 2);
  // The end of the text carries no End symbol here, so the comment error cannot depend on that
  // kind; otherwise Parse would go on looking for the closing mark.
  e.OpenTextString(u"( a");
  EXPECT_EQ(e.Parse(), vpMsgCommentError);
  EXPECT_EQ(e.Parse(), vpMsgCommentError);
}

TEST_F(HandTables, PushedTokensInsideACommentAreCommentText) {
  States({{{2, 1, 0}}});
  auto& s = e.SymbolTable();
  s.Add(std::make_shared<Symbol>(u"Open", SymbolKindCommentStart, s.Count()));
  s.Add(std::make_shared<Symbol>(u"Close", SymbolKindCommentEnd, s.Count()));
  e.OpenTextString(u"");
  // The token pushed last is parsed first, so the three go in backwards: closing mark, x, opening
  // mark. The text is empty, and the comment is put together from the data of the pushed tokens
  // alone.
  e.PushInputToken(std::make_shared<Token>(s.Member(8), Value(u"*/"s)));
  e.PushInputToken(std::make_shared<Token>(s.Member(2), Value(u"x"s)));
  e.PushInputToken(std::make_shared<Token>(s.Member(7), Value(u"/*"s)));
  EXPECT_EQ(e.Parse(), vpMsgCommentBlockRead);
  EXPECT_EQ(e.CurrentComment(), u"/*x*/");
}

// --- Deep trees.

TEST(Reduction, ReleasingAMillionDeepChainDoesNotRecurse) {
  auto rule = std::make_shared<Rule>();
  TokenPtr token = std::make_shared<Token>(nullptr, Value(u"x"s));
  for (int i = 0; i < 1000000; ++i) {
    auto r = std::make_shared<Reduction>();
    r->SetParentRule(rule);
    r->SetTokenCount(2);
    r->SetToken(0, token);
    r->SetToken(1, std::make_shared<Token>(nullptr, Value(u"x"s)));
    // The new token owns the reduction, which owns the token before it, so dropping the last one
    // releases the whole chain.
    token = std::make_shared<Token>(nullptr, Value(ObjectPtr(r)));
  }
  token.reset();  // a recursive release would overflow the stack here
  SUCCEED();
}

TEST(Reduction, ASubtreeACallerStillHoldsSurvivesTheRelease) {
  auto leaf = std::make_shared<Token>(nullptr, Value(u"leaf"s));
  auto inner = std::make_shared<Reduction>();
  inner->SetTokenCount(1);
  inner->SetToken(0, leaf);
  auto innerToken = std::make_shared<Token>(nullptr, Value(ObjectPtr(inner)));
  {
    // When outer goes, its tree is released, but inner and innerToken are still held outside. The
    // release may take apart only what nobody else owns, or inner would lose its leaf.
    auto outer = std::make_shared<Reduction>();
    outer->SetTokenCount(1);
    outer->SetToken(0, innerToken);
  }
  EXPECT_EQ(inner->TokenCount(), 1);
  EXPECT_EQ(inner->Tokens(0), leaf);
  EXPECT_EQ(TextOf(inner->Data(0)), u"leaf");
  // An index past the end gives an empty Value, and a negative one an empty reference.
  EXPECT_TRUE(IsEmpty(inner->Data(1)));
  EXPECT_EQ(inner->Tokens(-1), nullptr);
}

TEST(Reduction, AParsedListOfManyItemsIsReleasedSafely) {
  // List ::= List x | x, untrimmed: the tree nests once per item.
  VORNParser e;
  fixture::Grammar g;
  g.Token(u"Whitespace", {One(Char(' ')), Many(Char(' '))}, SymbolKindWhitespace);
  g.Literal(u"x");
  g.Nonterminal(u"List");
  g.Rule(u"List", {u"List", u"x"});
  g.Rule(u"List", {u"x"});
  // Neither rule has a lone nonterminal as its body, so trimming removes no level.
  ASSERT_EQ(g.BuildInto(e), 0);
  std::u16string text;
  for (int i = 0; i < 200000; ++i) text += u"x ";
  e.OpenTextString(text);
  ParseMessage m;
  int reductions = 0;
  while ((m = e.Parse()) != vpMsgAccept) {
    ASSERT_FALSE(IsError(m));
    reductions += m == vpMsgReduction;
  }
  // One by List ::= x for the first item and one by List ::= List x for each of the other 199999.
  EXPECT_EQ(reductions, 200000);
  // Lets go of the parse while the nested tree still exists, so a release that recursed would show
  // here.
  e.Reset();
}

TEST(TokenStack, PushPopTopAndMembers) {
  TokenStack s;
  EXPECT_EQ(s.Pop(), nullptr);
  EXPECT_EQ(s.Top(), nullptr);
  auto a = std::make_shared<Token>(), b = std::make_shared<Token>();
  s.Push(a);
  s.Push(b);
  EXPECT_EQ(s.Count(), 2);
  EXPECT_EQ(s.Top(), b);
  EXPECT_EQ(s.Member(0), a);
  EXPECT_EQ(s.Member(2), nullptr);
  // An index out of range is ignored, while the next line replaces b, which the following Pop
  // shows.
  s.SetMember(5, a);
  s.SetMember(1, a);
  EXPECT_EQ(s.Pop(), a);
  // One entry is left, so growing to 3 keeps it and fills the rest with empty references.
  s.Resize(3);
  EXPECT_EQ(s.Count(), 3);
  EXPECT_EQ(s.Member(0), a);
  EXPECT_EQ(s.Member(2), nullptr);
  s.Resize(0);
  EXPECT_EQ(s.Count(), 0);
  s.Push(a);
  s.Clear();
  EXPECT_EQ(s.Count(), 0);
}

TEST(Token, DataAndSymbol) {
  auto sym = std::make_shared<Symbol>(u"+", SymbolKindTerminal, 4);
  Token t(sym, Value(u"+"s));
  EXPECT_EQ(t.Name(), u"+");
  // Name is the bare symbol, while Text quotes it as the rule texts do, for example in <E> ::= <E>
  // '+' <T>.
  EXPECT_EQ(t.Text(), u"'+'");
  EXPECT_EQ(t.TableIndex(), 4);
  EXPECT_EQ(t.Kind(), SymbolKindTerminal);
  Token none;
  // A token without a symbol answers with -1 and empty text, so callers can ask for its kind
  // without checking the symbol first.
  EXPECT_EQ(none.Kind(), -1);
  EXPECT_EQ(none.TableIndex(), -1);
  EXPECT_EQ(none.Name(), u"");
  EXPECT_TRUE(IsEmpty(none.Data()));
  auto obj = std::make_shared<Reduction>();
  none.SetData(Value(ObjectPtr(obj)));
  EXPECT_EQ(ObjectOf(none.Data()), obj);  // shared, not copied
}

}  // namespace
