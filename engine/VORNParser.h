#pragma once
// VORNParser: the parser engine and the container of one compiled grammar's
// tables (symbols, rules, character sets, DFA states, LALR action tables and
// six parameters). The builder and the table-file reader fill the live tables
// through the accessors below; the engine never changes them while parsing.
//
// Positions: a symbol's TableIndex is its position in SymbolTable(), a rule's
// its position in RuleTable(); DFA edge SetIndex values are positions in
// CharacterSetTable(); Shift and Goto values are positions in LALRTables().
//
// Parsing: OpenTextString or OpenFile, then Parse until vpMsgAccept or an
// error the caller gives up on. Each Parse runs until one ParseMessage is due.
// The engine runs on lookup tables it derives from the live tables when a
// text is opened (see note [derived tables] in VORNParser_Parse.cpp); a change
// of the tables takes effect at the next OpenTextString or OpenFile.
// Nothing here throws or shows anything: every outcome is a message or a result.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/FAState.h"
#include "engine/LRAction.h"
#include "engine/Reduction.h"
#include "engine/Rule.h"
#include "engine/Symbol.h"
#include "engine/Token.h"
#include "engine/TokenStack.h"

enum ParseMessage : std::int32_t {
  vpMsgTokenRead = 1,          // a token was read; it is CurrentToken
  vpMsgReduction = 2,          // a rule was reduced; CurrentReduction is the new Reduction
  vpMsgAccept = 3,             // the input was accepted; CurrentReduction is the root
  vpMsgNotLoadedError = 4,     // no DFA or LALR states, or no text opened
  vpMsgLexicalError = 5,       // CurrentToken is an Error token
  vpMsgSyntaxError = 6,        // CurrentToken has no action; Tokens lists what was expected
  vpMsgCommentError = 7,       // the text ended inside a block comment
  vpMsgInternalError = 8,      // the tables cannot go on (a missing goto, a damaged table)
  vpMsgCommentBlockRead = 9,   // the outermost block comment closed; see CurrentComment
  vpMsgCommentLineRead = 10,   // a line comment was read; see CurrentComment
  vpMsgShift = 11,             // the current token was shifted and taken off the input
};

struct EngineTables;  // the lookup tables derived for parsing

class VORNParser {
 public:
  VORNParser();
  ~VORNParser();
  VORNParser(const VORNParser&) = delete;
  VORNParser& operator=(const VORNParser&) = delete;

  // --- Parsing -------------------------------------------------------------
  // Reset, then the text becomes the source. Always True.
  bool OpenTextString(std::u16string text);
  // Reset, then the file becomes the source: UTF-16 when it starts with a
  // byte-order mark, else one byte per character. False when it cannot be
  // opened (the text is then empty). The second argument does not change the
  // detection.
  bool OpenFile(std::u16string_view fileName, bool detectEncodingFromByteOrderMarks = true);
  ParseMessage Parse();
  // Ends any parse in progress; the tables, parameters, TrimReductions and
  // CurrentComment stay.
  void Reset();
  // Ends any parse and empties the symbol, rule, character-set and LALR
  // tables; Name, Version, Author, About and Start Symbol become "", the
  // initial states 0 and the start symbol index -1. The DFA table and Case
  // Sensitive stay (the DFA step of the build empties the DFA itself).
  void Clear();
  // Closes a file source; a string source is not changed.
  void CloseFile();

  const std::u16string& CurrentComment() const { return currentComment_; }
  std::int32_t CurrentLineNumber() const { return currentLine_; }
  std::int32_t CurrentColumnNumber() const { return currentColumn_; }
  // Top of the input tokens, or nullptr.
  TokenPtr CurrentToken() const { return inputTokens_.Top(); }
  TokenPtr PopInputToken() { return inputTokens_.Pop(); }
  // Parsed before any further text, and never reported as vpMsgTokenRead.
  // An empty reference is ignored.
  void PushInputToken(TokenPtr token) {
    if (token) inputTokens_.Push(std::move(token));
  }
  // After vpMsgReduction or vpMsgAccept (until the next action is found): the
  // Data object of the top token of the parse stack; nullptr otherwise.
  ObjectPtr CurrentReduction() const;
  // Puts the caller's object in that token's Data; ignored when there is no
  // current reduction.
  void SetCurrentReduction(ObjectPtr object);
  // Reductions of a rule whose body is one nonterminal are skipped (the child
  // token is relabelled) when True; True in a new engine; Reset keeps it.
  bool TrimReductions() const { return trimReductions_; }
  void SetTrimReductions(bool value) { trimReductions_ = value; }
  // The expected tokens of the last syntax error.
  std::int32_t TokenCount() const { return expectedTokens_.Count(); }
  TokenPtr Tokens(std::int32_t position) const { return expectedTokens_.Member(position); }

  std::u16string GetAboutText() const;

  // --- Tables and parameters ----------------------------------------------
  // Parameters by name, upper-cased and compared with NAME, VERSION, AUTHOR,
  // ABOUT, START SYMBOL and CASE SENSITIVE; "" for any other name.
  std::u16string Parameter(std::u16string_view name) const;
  void SetParameter(std::u16string_view name, std::u16string value);

  std::int32_t SymbolTableCount() const { return symbols_.Count(); }
  std::int32_t RuleTableCount() const { return rules_.Count(); }
  SymbolPtr SymbolTableEntry(std::int32_t position) const { return symbols_.Member(position); }
  RulePtr RuleTableEntry(std::int32_t position) const { return rules_.Member(position); }

  // The first symbol of that kind in table order, or nullptr.
  SymbolPtr SymbolByKind(std::int32_t kind) const;

  // The live tables. The non-const accessors mark the tables as changed, so
  // the next OpenTextString or OpenFile derives its lookup tables afresh.
  SymbolList& SymbolTable() { return Touch(symbols_); }
  const SymbolList& SymbolTable() const { return symbols_; }
  RuleList& RuleTable() { return Touch(rules_); }
  const RuleList& RuleTable() const { return rules_; }
  NumberSetList& CharacterSetTable() { return Touch(charSets_); }
  const NumberSetList& CharacterSetTable() const { return charSets_; }
  FAStateList& DFATable() { return Touch(dfa_); }
  const FAStateList& DFATable() const { return dfa_; }
  LRActionTableList& LALRTables() { return Touch(lalr_); }
  const LRActionTableList& LALRTables() const { return lalr_; }
  // For code that changed the tables through objects it kept from earlier
  // accessor calls.
  void TablesChanged() { ++tablesVersion_; }

  std::int32_t InitialDFAState() const { return initialDFAState_; }
  std::int32_t InitialLALRState() const { return initialLALRState_; }
  void SetInitialDFAState(std::int32_t state) { initialDFAState_ = state; }
  void SetInitialLALRState(std::int32_t state) { initialLALRState_ = state; }
  std::int32_t StartSymbolIndex() const { return startSymbolIndex_; }
  void SetStartSymbolIndex(std::int32_t position) { startSymbolIndex_ = position; }

  // The last symbols of kind End and Error, as found by the last Reset.
  const SymbolPtr& EndSymbol() const { return endSymbol_; }
  const SymbolPtr& ErrorSymbol() const { return errorSymbol_; }
  std::int32_t CurrentLALRState() const { return currentLALRState_; }
  const TokenStack& LALRStack() const { return lalrStack_; }

  // --- The compiled table file (see VORNParser_Tables.cpp) -----------------
  // Writes the tables. Checks everything first (16-bit limits, references,
  // character codes 1 to 65535), writes a temporary file beside the target
  // and puts it in place only when it is complete. False with
  // TableFileError() saying why; the target is then unchanged.
  bool SaveTables(std::u16string_view fileName);
  // Reset, then LoadTables.
  bool LoadCompiledGrammar(std::u16string_view fileName);
  // Reads a table file into fresh tables, checks every record and reference,
  // and replaces the engine's tables only when all is well (which ends any
  // parse in progress). On False the tables stay as they were and
  // TableFileError() says why.
  bool LoadTables(std::u16string_view fileName);
  // The same, from the bytes of a table file in memory.
  bool LoadTablesFromBytes(std::span<const std::uint8_t> bytes);
  // Why the last SaveTables or LoadTables failed; "" after success.
  const std::u16string& TableFileError() const { return tableFileError_; }

 private:
  template <class T>
  T& Touch(T& table) {
    ++tablesVersion_;
    return table;
  }

  // One token cut from the text.
  struct Scanned {
    bool end = false;          // no text was left: an End token
    std::int32_t symbol = -1;  // position of the accepted symbol; -1: an Error token
    std::size_t length = 0;    // characters taken from the lookahead buffer
    bool plain = false;        // holds no CR or LF for certain
  };
  // One LALR step on the input token; trimmed reductions run on inside it.
  enum class StepResult { Accept, Shift, Reduce, SyntaxError, InternalError };

  void PrepareToParse();
  void DeriveTables();
  void Scan(Scanned& out);
  const SymbolPtr& ScannedSymbol(const Scanned& scanned) const;
  // Takes the scanned characters off the lookahead buffer, records where the
  // token began and moves Line and Column over it; returns its text.
  std::u16string_view Consume(const Scanned& scanned);
  bool FillLookahead(std::size_t wanted);
  std::u16string ReadRestOfLine();
  StepResult ParseToken();
  StepResult SyntaxErrorAt(std::int32_t state);
  bool LoadFrom(class CGTReader& reader);

  SymbolList symbols_;
  RuleList rules_;
  NumberSetList charSets_;
  FAStateList dfa_;
  LRActionTableList lalr_;
  std::int32_t initialDFAState_ = 0;
  std::int32_t initialLALRState_ = 0;
  std::int32_t startSymbolIndex_ = -1;
  std::u16string name_, version_, author_, about_, startSymbol_, caseSensitive_;
  std::u16string tableFileError_;

  // Parse state.
  SymbolPtr endSymbol_, errorSymbol_;
  TokenStack lalrStack_, inputTokens_, expectedTokens_;
  std::int32_t currentLALRState_ = 0;
  bool haveReduction_ = false;
  bool trimReductions_ = true;
  bool prepared_ = false;  // a text was opened since the last Reset
  std::int32_t commentLevel_ = 0;
  std::u16string currentComment_;
  std::unique_ptr<class TextStream> source_;  // a file source; nullptr for a string
  // The lookahead buffer is lookahead_[lookPos_, end): characters taken from
  // the source and not yet made into tokens. A string source is taken whole.
  std::u16string lookahead_;
  std::size_t lookPos_ = 0;
  // How far the tokenizer has looked: what one character at a time would
  // have read from a file by now (CloseFile drops what lies beyond).
  std::size_t lookSeen_ = 0;
  std::int32_t line_ = 1, column_ = 1;
  std::int32_t currentLine_ = 1, currentColumn_ = 1;

  std::uint64_t tablesVersion_ = 1;
  std::unique_ptr<EngineTables> derived_;
};

namespace ParserBase {
// The engine holding the tables of the grammar being built or loaded.
VORNParser& GrammarTables();
}  // namespace ParserBase
