#pragma once
// The TestGrammar module: test runs of the engine that holds the current
// grammar's tables (ParserBase::GrammarTables) over a sample text, one step
// at a time, written down as parse-action records, with the engine's
// reductions replaced by parse-tree nodes of our own, automatic recovery up
// to a limit, and the export of a run's records and tree as a text file.
//
// Records and lists are 0-based; reading out of range gives nullptr. Line,
// column and state of a record are decimal texts, "" when the record has no
// position. The module shows nothing and throws nothing; errors in the text
// are records. The test window and the multiple-files wizard drive the same
// state and the same engine: a run started by one replaces the other's.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Lists.h"
#include "engine/Rule.h"
#include "engine/Token.h"
#include "engine/Value.h"

class TextStream;

enum TestParseAction : std::int32_t {
  TestParseActionReduce = 0,
  TestParseActionTokenRead = 1,
  TestParseActionCommentRead = 2,
  TestParseActionRecovered = 3,
  TestParseActionLexicalError = 4,
  TestParseActionSyntaxError = 5,
  TestParseActionCriticalError = 6,
  TestParseActionCommentError = 7,
  TestParseActionAccept = 8,
  TestParseActionShift = 9,
};

// One parse-action record.
struct TestParseItem {
  std::int32_t Action = TestParseActionReduce;
  std::u16string LineNumber;
  std::u16string ColumnNumber;
  std::u16string LALRState;
  std::u16string Description;
  std::u16string ParseValue;
  // Characters of the input to select at the record's position: the token's
  // length for a token read, 1 for every other record.
  std::int32_t TextLength = 1;
  // The run cannot go on: an accept, or an error that was not recovered.
  bool ParseComplete = false;

  // "Reduce", "Token Read", ...; "UNDEFINED" for an unknown Action.
  std::u16string ActionName() const;
  // Lexical, syntax, critical and comment errors.
  bool IsError() const;
};

using TestParseItemPtr = std::shared_ptr<TestParseItem>;

class TestParseItemList : public RefList<TestParseItem> {
 public:
  void AddItem(std::int32_t action, std::u16string lineNumber, std::u16string columnNumber, std::u16string lalrState,
               std::u16string description, std::u16string parseValue, std::int32_t textLength, bool parseComplete);
};

// The display name of an action value.
std::u16string TestParseActionName(std::int32_t action);

// One node of the parse tree: one reported reduction, with the engine's
// tokens of its right side. A nonterminal token's Data is the child node.
// Releasing a tree never recurses, however deep it is (a list of 100,000
// items makes a tree 100,000 deep).
class TestParseNode final : public Object {
 public:
  TestParseNode() = default;
  ~TestParseNode() override;
  TestParseNode(const TestParseNode&) = delete;
  TestParseNode& operator=(const TestParseNode&) = delete;

  RulePtr ParentRule;
  std::int32_t ReductionNumber = 0;  // 1-based within its run

  std::int32_t TokenCount() const { return static_cast<std::int32_t>(tokens_.size()); }
  // A count above 0 resizes the token array, keeping the tokens set; 0 or
  // below is ignored.
  void SetTokenCount(std::int32_t count);
  TokenPtr Tokens(std::int32_t index) const;
  void SetTokens(std::int32_t index, TokenPtr token);  // ignored out of range
  // That token's Data; empty out of range.
  Value Data(std::int32_t index) const;
  // The child node of a nonterminal token, or nullptr.
  std::shared_ptr<TestParseNode> Child(std::int32_t index) const;

 private:
  std::vector<TokenPtr> tokens_;
};

using TestParseNodePtr = std::shared_ptr<TestParseNode>;

namespace TestGrammar {

// Recoveries of one run are limited to 0 to 10 by the options dialog.
constexpr std::int32_t kMaxRecoveryLimit = 10;
// Above this many reductions the test window draws no tree.
constexpr std::int32_t kMaxDrawnReductions = 1000;

struct TestGrammarState {
  std::int32_t RecoveryLimit = 0;
  bool TrimReductions = false;
  std::int32_t RecoverCount = 0;
  std::int32_t ReductionCount = 0;
  TestParseNodePtr ParseTree;
  TestParseItemList ParseItems;
};

TestGrammarState& State();
// Program start: no tree, limit 0, no trimming.
void Setup();
// The fresh state for tests.
void Reset();

std::int32_t RecoveryLimit();
void SetRecoveryLimit(std::int32_t limit);  // stored as passed
bool TrimReductions();
void SetTrimReductions(bool value);
std::int32_t RecoverCount();
std::int32_t ReductionCount();
const TestParseNodePtr& ParseTree();
TestParseItemList& ParseItems();

// Starts a run on text (CR LF line ends, as the editor shows it).
void OpenTestText(std::u16string text);
// Starts a run on a file. False when it cannot be opened: the caller must
// not step a run whose text is missing, since an empty text may be accepted.
bool OpenTestFile(std::u16string_view path);
// Runs the engine to the next point the user must see and returns the
// records of this step, in order; they are not appended to ParseItems (the
// caller does that with AddParseItem). An empty result ends the run too.
TestParseItemList ParseStep();
void AddParseItem(TestParseItemPtr record);
// Forgets the tree and the records.
void ClearTest();

// The step's records end the run: one is complete, or there are none.
bool StepEndsRun(const TestParseItemList& records);

// The recovery limit a typed text gives: its leading decimal number rounded
// half to even and kept within 0 to 10; 0 without a number or for a number
// beyond the 16-bit range.
std::int32_t RecoveryLimitFromText(std::u16string_view text);

// --- Export of the run's records and tree ---------------------------------
// 8-bit text, CR LF line ends. Raw token text is written in the display
// notation, so a lexical error's CR or NUL cannot break a line.
void WriteTitle(TextStream& stream, std::u16string_view title);
void WriteBlankLines(TextStream& stream);
std::int32_t MaxInt(std::int32_t a, std::int32_t b);
void WriteParseActions(TextStream& stream);
// The lines of the node and of everything under it; nothing for nullptr.
void WriteTreeNode(TextStream& stream, const TestParseNode* node, std::int32_t depth);
void WriteParseTree(TextStream& stream, const TestParseNode* tree);
// Writes both sections into a new file (an existing one is replaced). False
// when the file cannot be written; nothing is left then.
bool ExportParseTree(std::u16string_view path);

// The display text of a token's data (character display notation, blanks as
// blanks): the text of a terminal, "" for anything else.
std::u16string TokenDisplayText(const Token& token);

}  // namespace TestGrammar
