/*
 * Runs the engine over a text and describes what it does as records and a tree of TestParseNode.
 * OpenTestText or OpenTestFile opens the source and clears the last run; each ParseStep then calls
 * the engine until something other than a reduction or shift happens, and returns the records of
 * that stretch. Storing them is left to the caller through AddParseItem, and StepEndsRun tells
 * when to stop. The settings, counters, records and tree live in one TestGrammarState, and the
 * engine is the shared one from ParserBase::GrammarTables, so only one run can exist at a time.
 */
#include "testing/TestGrammar.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <typeinfo>

#include "engine/CharacterDisplay.h"
#include "engine/Reduction.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

// note [tree nodes]
// Each reported reduction is replaced on the engine's stack by a
// TestParseNode that holds the same tokens, so the next reductions find the
// node as the Data of the token that stands for it, and at accept the start
// symbol's token carries the root. The engine's own Reduction dies as soon as
// the node has taken its place. A node is released like the engine's
// reductions (see note [releasing deep trees] in engine/Reduction.cpp): the
// destructor takes the tokens of every child that nobody else holds into a
// work list, so no release recurses.

namespace {

std::u16string Num(std::int32_t n) { return Text::FromInt(n); }

// The node in a token that nothing else holds, when nothing else holds the
// node either.
TestParseNode* SoleNode(TokenPtr& token) {
  // The token comes in by reference because a copy would raise its use count to 2 and the test
  // would always fail.
  if (!token || token.use_count() != 1) return nullptr;
  auto* held = std::get_if<ObjectPtr>(&token->MutableData());
  if (!held || !*held || held->use_count() != 1) return nullptr;
  Object* object = held->get();
  // The exact type is compared, which makes the static_cast valid; an object of any other class is
  // left to its own destructor.
  return typeid(*object) == typeid(TestParseNode) ? static_cast<TestParseNode*>(object) : nullptr;
}

}  // namespace

// --- Records -----------------------------------------------------------------

std::u16string TestParseActionName(std::int32_t action) {
  switch (action) {
    case TestParseActionReduce: return u"Reduce";
    case TestParseActionTokenRead: return u"Token Read";
    case TestParseActionCommentRead: return u"Comment Read";
    case TestParseActionRecovered: return u"Recovered";
    case TestParseActionLexicalError: return u"Lexical Error";
    case TestParseActionSyntaxError: return u"Syntax Error";
    case TestParseActionCriticalError: return u"Critical Error";
    case TestParseActionCommentError: return u"Comment Error";
    case TestParseActionAccept: return u"Accept";
    case TestParseActionShift: return u"Shift";
    default: return u"UNDEFINED";
  }
}

std::u16string TestParseItem::ActionName() const { return TestParseActionName(Action); }

bool TestParseItem::IsError() const {
  // A range test: it relies on the error actions having neighbouring values from LexicalError to
  // CommentError. An action numbered between them would count as an error too.
  return Action >= TestParseActionLexicalError && Action <= TestParseActionCommentError;
}

void TestParseItemList::AddItem(std::int32_t action, std::u16string lineNumber, std::u16string columnNumber,
                                std::u16string lalrState, std::u16string description, std::u16string parseValue,
                                std::int32_t textLength, bool parseComplete) {
  auto item = std::make_shared<TestParseItem>();
  item->Action = action;
  item->LineNumber = std::move(lineNumber);
  item->ColumnNumber = std::move(columnNumber);
  item->LALRState = std::move(lalrState);
  item->Description = std::move(description);
  item->ParseValue = std::move(parseValue);
  item->TextLength = textLength;
  item->ParseComplete = parseComplete;
  Add(std::move(item));
}

// --- Tree nodes --------------------------------------------------------------

TestParseNode::~TestParseNode() {
  std::vector<TokenPtr> pending;
  for (TokenPtr& token : tokens_) {
    // Tokens that someone else holds stay behind and merely lose this node's reference in the
    // clear below; their subtrees must survive.
    if (SoleNode(token)) pending.push_back(std::move(token));
  }
  tokens_.clear();
  while (!pending.empty()) {
    // The token is moved out before pop_back, so it remains the only holder and SoleNode still
    // finds the child.
    TokenPtr token = std::move(pending.back());
    pending.pop_back();
    TestParseNode* child = SoleNode(token);
    if (!child) continue;
    // In a chain A, B, C, A's destructor queues B's token. Here C's token moves from B to the
    // list, so B dies with no tokens and its own destructor has nothing to do. The call depth
    // stays the same for a chain of any length.
    for (TokenPtr& grandchild : child->tokens_) {
      if (SoleNode(grandchild)) pending.push_back(std::move(grandchild));
    }
    child->tokens_.clear();
    // token dies here, and its node with no children left.
  }
}

void TestParseNode::SetTokenCount(std::int32_t count) {
  // New slots are null until SetTokens fills them. A count of 0 or less changes nothing, which
  // suits a rule with an empty right side because a fresh node has no tokens.
  if (count > 0) tokens_.resize(static_cast<std::size_t>(count));
}

TokenPtr TestParseNode::Tokens(std::int32_t index) const {
  if (index < 0 || index >= TokenCount()) return nullptr;
  return tokens_[static_cast<std::size_t>(index)];
}

void TestParseNode::SetTokens(std::int32_t index, TokenPtr token) {
  // An index outside the count is ignored and does not grow the list, so SetTokenCount has to come
  // first.
  if (index < 0 || index >= TokenCount()) return;
  tokens_[static_cast<std::size_t>(index)] = std::move(token);
}

Value TestParseNode::Data(std::int32_t index) const {
  // The conditional makes a temporary TokenPtr, a copy or null, and the reference keeps it alive
  // to the end of the function.
  const TokenPtr& token = index >= 0 && index < TokenCount() ? tokens_[static_cast<std::size_t>(index)] : nullptr;
  return token ? token->Data() : Value();
}

std::shared_ptr<TestParseNode> TestParseNode::Child(std::int32_t index) const {
  if (index < 0 || index >= TokenCount()) return nullptr;
  const TokenPtr& token = tokens_[static_cast<std::size_t>(index)];
  // Only a nonterminal's token can stand for a subtree; for a terminal the caller gets nullptr and
  // shows the token itself.
  if (!token || token->Kind() != SymbolKindNonterminal) return nullptr;
  return ObjectAs<TestParseNode>(token->Data());
}

namespace TestGrammar {

// --- Module state ----------------------------------------------------------

TestGrammarState& State() {
  // Built on first use, so code that runs during static initialization can already call it.
  static TestGrammarState state;
  return state;
}

void Setup() {
  // Puts the tree and the two settings back but leaves records and counters, which StartRun clears
  // when a text is opened. Reset below replaces the whole state.
  State().ParseTree.reset();
  State().RecoveryLimit = 0;
  State().TrimReductions = false;
}

void Reset() { State() = TestGrammarState(); }

std::int32_t RecoveryLimit() { return State().RecoveryLimit; }
void SetRecoveryLimit(std::int32_t limit) { State().RecoveryLimit = limit; }
bool TrimReductions() { return State().TrimReductions; }
void SetTrimReductions(bool value) { State().TrimReductions = value; }
std::int32_t RecoverCount() { return State().RecoverCount; }
std::int32_t ReductionCount() { return State().ReductionCount; }
// This and ParseItems return references into the live state. Opening another text empties what
// they refer to, so a caller that needs the tree longer must copy the pointer.
const TestParseNodePtr& ParseTree() { return State().ParseTree; }
TestParseItemList& ParseItems() { return State().ParseItems; }

namespace {

void StartRun() {
  // Clears what belongs to a run. RecoveryLimit and TrimReductions are settings and carry over to
  // the next run.
  TestGrammarState& s = State();
  s.ParseTree.reset();
  s.ParseItems.Clear();
  s.ReductionCount = 0;
  s.RecoverCount = 0;
}

// The reduction text, and the node put in place of the engine's reduction.
void RecordReduction(VORNParser& engine, TestParseItemList& out, const std::u16string& state) {
  TestGrammarState& s = State();
  // Counted over the whole run, not per step, so a number names one reduction and later texts can
  // refer to it.
  const std::int32_t n = ++s.ReductionCount;
  auto node = std::make_shared<TestParseNode>();
  // For a sum whose two operands were reductions 1 and 2, the third reduction reads "(3) ::= (1) +
  // (2) ". Nonterminals appear as the number of their reduction and terminals as their text, each
  // followed by a space.
  std::u16string text = u"(" + Num(n) + u") ::= ";
  std::u16string description;
  if (const auto r = ObjectAs<Reduction>(engine.CurrentReduction())) {
    node->SetTokenCount(r->TokenCount());
    node->ReductionNumber = n;
    node->ParentRule = r->ParentRule();
    for (std::int32_t i = 0; i < r->TokenCount(); ++i) {
      TokenPtr token = r->Tokens(i);
      if (token && token->Kind() == SymbolKindNonterminal) {
        // The child was reduced earlier, so its token already carries a TestParseNode put there by
        // this function; 0 is shown when it does not.
        const auto child = ObjectAs<TestParseNode>(token->Data());
        text += u"(" + Num(child ? child->ReductionNumber : 0) + u") ";
      } else if (token) {
        text += TokenDisplayText(*token) + u" ";
      } else {
        text += u" ";
      }
      // The token is moved only after its text has been taken, since it is null afterwards.
      node->SetTokens(i, std::move(token));
    }
    if (r->ParentRule()) description = r->ParentRule()->Text();
  } else {
    node->ReductionNumber = n;
  }
  out.AddItem(TestParseActionReduce, u"", u"", state, std::move(description), std::move(text), 1, false);
  // Must happen before the next engine.Parse call: later reductions look for the node in the
  // token's Data, and accept takes the root from CurrentReduction.
  engine.SetCurrentReduction(std::move(node));
}

void RecordLexicalError(VORNParser& engine, TestParseItemList& out, const std::u16string& line,
                        const std::u16string& column, const std::u16string& state) {
  TestGrammarState& s = State();
  const TokenPtr token = engine.CurrentToken();
  const std::u16string value = token ? TextOf(token->Data()) : std::u16string();
  // With a limit of 2 the first two errors of the run are recovered and the third ends it. Lexical
  // and syntax errors draw on the same count.
  if (s.RecoverCount < s.RecoveryLimit) {
    ++s.RecoverCount;
    // ParseComplete is false here and true in the branch without recovery; StepEndsRun goes by
    // that flag, not by the action being an error.
    out.AddItem(TestParseActionLexicalError, line, column, state, u"Cannot recognize token", value, 1, false);
    out.AddItem(TestParseActionRecovered, u"", u"", u"",
                u"Popped the error token off the input queue. Recover Count = " + Num(s.RecoverCount), value, 1,
                false);
    // Takes the unrecognized token out of the input, so that the next step goes on with what
    // follows it.
    engine.PopInputToken();
  } else {
    out.AddItem(TestParseActionLexicalError, line, column, state, u"Cannot recognize token", value, 1, true);
  }
}

void RecordSyntaxError(VORNParser& engine, TestParseItemList& out, const std::u16string& line,
                       const std::u16string& column, const std::u16string& state) {
  TestGrammarState& s = State();
  std::u16string list;
  TokenPtr candidate;
  for (std::int32_t i = 0; i < engine.TokenCount(); ++i) {
    const TokenPtr token = engine.Tokens(i);
    if (!token) continue;
    list += u" " + token->Name();
    // The first ordinary terminal among the expected tokens is the one to insert. Tokens of other
    // kinds are listed in the message but cannot be pushed.
    if (!candidate && token->Kind() == SymbolKindTerminal) candidate = token;
  }
  std::size_t start = 0;
  while (start < list.size() && list[start] == u' ') ++start;
  // Each name was added with a space before it, so the list starts with one that the message does
  // not need.
  list.erase(0, start);

  // The limit is tested before the candidate, so the message about failed recovery appears only
  // when recovery was still allowed. That case leaves RecoverCount as it was.
  if (s.RecoverCount >= s.RecoveryLimit) {
    out.AddItem(TestParseActionSyntaxError, line, column, state, u"Expecting one of the following tokens: " + list,
                u"", 1, true);
  } else if (!candidate) {
    out.AddItem(TestParseActionSyntaxError, line, column, state,
                u"The system could not auto-recover. There are no normal tokens that can be pushed: " + list, u"", 1,
                true);
  } else {
    ++s.RecoverCount;
    out.AddItem(TestParseActionSyntaxError, line, column, state, u"Expecting one of the following tokens: " + list,
                u"", 1, false);
    out.AddItem(TestParseActionRecovered, u"", u"", u"",
                u"Pushed one of the expected tokens. Recover Count = " + Num(s.RecoverCount), candidate->Name(), 1,
                false);
    // The parser reads the inserted token next, as if the text had contained it. It has no
    // counterpart in the input.
    engine.PushInputToken(candidate);
  }
}

}  // namespace

void OpenTestText(std::u16string text) {
  VORNParser& engine = ParserBase::GrammarTables();
  // The engine gets the trim setting when a text is opened, here and in OpenTestFile, so a change
  // made through SetTrimReductions takes effect with the next one.
  engine.SetTrimReductions(State().TrimReductions);
  engine.OpenTextString(std::move(text));
  StartRun();
}

bool OpenTestFile(std::u16string_view path) {
  VORNParser& engine = ParserBase::GrammarTables();
  engine.SetTrimReductions(State().TrimReductions);
  const bool opened = engine.OpenFile(path, true);
  // The old records and tree are dropped even when the open failed, so a caller must check the
  // result before it calls ParseStep.
  StartRun();
  return opened;
}

TestParseItemList ParseStep() {
  VORNParser& engine = ParserBase::GrammarTables();
  TestParseItemList out;
  // Valid tables reach a token read after a bounded number of reductions;
  // damaged ones could reduce in a circle and fill memory with records.
  const std::int64_t maxReductions =
      (static_cast<std::int64_t>(engine.LALRStack().Count()) + engine.LALRTables().Count() + 2) *
      (static_cast<std::int64_t>(engine.LALRTables().Count()) + 2);
  // With 3 entries on the stack and 10 states the bound is (3 + 10 + 2) * (10 + 2) = 180, and the
  // 181st reduction of the step ends the run. The product is computed in 64 bits so that large
  // tables cannot overflow it.
  std::int64_t reductions = 0;
  while (true) {
    const ParseMessage m = engine.Parse();
    // The position and state are read straight after Parse, before a recovery can change the input
    // queue.
    const std::u16string line = Num(engine.CurrentLineNumber());
    const std::u16string column = Num(engine.CurrentColumnNumber());
    const std::u16string state = Num(engine.CurrentLALRState());
    switch (m) {
      case vpMsgTokenRead: {
        const TokenPtr token = engine.CurrentToken();
        const std::u16string raw = token ? TextOf(token->Data()) : std::u16string();
        out.AddItem(TestParseActionTokenRead, line, column, state,
                    u"Token type: " + (token ? token->Name() : std::u16string()),
                    ParserBase::PrintableText(raw, false), static_cast<std::int32_t>(raw.size()), false);
        return out;
      }
      case vpMsgReduction:
        if (++reductions > maxReductions) {
          out.AddItem(TestParseActionCriticalError, u"", u"", u"", u"Internal Error", u"", 1, true);
          return out;
        }
        RecordReduction(engine, out, state);
        // Reductions and shifts go round the loop again, so a step can return several such records
        // followed by the one that ended it.
        continue;
      case vpMsgAccept: {
        const auto root = ObjectAs<TestParseNode>(engine.CurrentReduction());
        out.AddItem(TestParseActionAccept, u"", u"", state,
                    root && root->ParentRule ? root->ParentRule->Text() : std::u16string(), u"", 1, true);
        // The only place that sets the tree, so it stays null during a run and after a failed one.
        // It is also null when the engine's last reduction is not a TestParseNode.
        State().ParseTree = root;
        return out;
      }
      case vpMsgNotLoadedError:
        out.AddItem(TestParseActionCriticalError, u"", u"", u"", u"Compiled Gramar Table not loaded", u"", 1, true);
        return out;
      case vpMsgLexicalError:
        RecordLexicalError(engine, out, line, column, state);
        return out;
      case vpMsgSyntaxError:
        RecordSyntaxError(engine, out, line, column, state);
        return out;
      case vpMsgCommentError:
        out.AddItem(TestParseActionCommentError, line, column, u"", u"Block Comment Error. Unexpected end of file.",
                    u"", 1, true);
        return out;
      case vpMsgInternalError:
        out.AddItem(TestParseActionCriticalError, u"", u"", u"", u"Internal Error", u"", 1, true);
        return out;
      case vpMsgCommentBlockRead:
        out.AddItem(TestParseActionCommentRead, line, column, u"", u"Block Comment",
                    ParserBase::PrintableText(engine.CurrentComment(), false), 1, false);
        return out;
      case vpMsgCommentLineRead:
        out.AddItem(TestParseActionCommentRead, line, column, u"", u"Line Comment",
                    ParserBase::PrintableText(engine.CurrentComment(), false), 1, false);
        return out;
      case vpMsgShift:
        // The state was read after the shift, so it is the one the parser is in now.
        out.AddItem(TestParseActionShift, u"", u"", state, u"The parser shifted to state " + state, u"", 1, false);
        continue;
    }
    return out;  // a message the run does not know: the step ends without a record
  }
}

void AddParseItem(TestParseItemPtr record) {
  // The list shares the record with the caller, who can still pass it to the window. A null record
  // is ignored, so StepEndsRun and other readers need not expect one from here.
  if (record) State().ParseItems.Add(std::move(record));
}

void ClearTest() {
  // Drops only the tree and the records; the counters and the settings stay.
  State().ParseTree.reset();
  State().ParseItems.Clear();
}

bool StepEndsRun(const TestParseItemList& records) {
  // An empty step must end the run: nothing was read, and a loop such as DoParse would otherwise
  // never finish.
  if (records.Count() == 0) return true;
  for (std::int32_t i = 0; i < records.Count(); ++i) {
    if (records.Get(i)->ParseComplete) return true;
  }
  return false;
}

std::int32_t RecoveryLimitFromText(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  // The leading number as ASCII: sign, digits, one decimal point, digits.
  std::string number;
  // Every character is checked to be ASCII before it is added, so the narrowing casts lose
  // nothing.
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) number += static_cast<char>(text[i++]);
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= u'0' && c <= u'9') {
      digits = true;
    } else if (c == u'.' && !point) {
      point = true;
    } else {
      // The first character that does not fit ends the number without making it invalid: "12abc"
      // gives 12, and "1.2.3" is read as 1.2 and gives 1.
      break;
    }
    number += static_cast<char>(c);
  }
  // A lone sign or point has no digits and counts as 0, like empty text.
  if (!digits) return 0;
  // std::from_chars accepts a leading minus but not a plus.
  if (number.front() == '+') number.erase(0, 1);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc()) return 0;
  // In the default rounding mode halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
  const double rounded = std::nearbyint(value);
  // Outside the 16-bit range the answer is 0, not the maximum: "40000" gives 0, while a smaller
  // value above kMaxRecoveryLimit is cut to that limit and a negative one to 0.
  if (rounded < -32768 || rounded > 32767) return 0;
  const auto limit = static_cast<std::int32_t>(rounded);
  return limit < 0 ? 0 : (limit > kMaxRecoveryLimit ? kMaxRecoveryLimit : limit);
}

std::u16string TokenDisplayText(const Token& token) {
  const Value& data = token.Data();
  // The Data of a reduced token is an object and not text, so it gives an empty string;
  // RecordReduction writes such tokens as numbers instead.
  return IsText(data) ? ParserBase::PrintableText(std::get<std::u16string>(data), false) : std::u16string();
}

}  // namespace TestGrammar
