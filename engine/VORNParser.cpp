#include "engine/VORNParser.h"

#include "engine/Text.h"
#include "engine/TextStream.h"
#include "engine/VORNParser_internal.h"

#ifndef VORN_VERSION_MAJOR
#define VORN_VERSION_MAJOR 1
#define VORN_VERSION_MINOR 0
#define VORN_VERSION_REVISION 0
#endif

VORNParser::VORNParser() { Reset(); }
VORNParser::~VORNParser() = default;

std::u16string VORNParser::Parameter(std::u16string_view name) const {
  const std::u16string key = Text::Upper(name);
  if (key == u"NAME") return name_;
  if (key == u"VERSION") return version_;
  if (key == u"AUTHOR") return author_;
  if (key == u"ABOUT") return about_;
  if (key == u"START SYMBOL") return startSymbol_;
  if (key == u"CASE SENSITIVE") return caseSensitive_;
  return u"";
}

void VORNParser::SetParameter(std::u16string_view name, std::u16string value) {
  const std::u16string key = Text::Upper(name);
  if (key == u"NAME") name_ = std::move(value);
  else if (key == u"VERSION") version_ = std::move(value);
  else if (key == u"AUTHOR") author_ = std::move(value);
  else if (key == u"ABOUT") about_ = std::move(value);
  else if (key == u"START SYMBOL") startSymbol_ = std::move(value);
  else if (key == u"CASE SENSITIVE") caseSensitive_ = std::move(value);
}

SymbolPtr VORNParser::SymbolByKind(std::int32_t kind) const {
  for (const auto& s : symbols_) {
    if (s && s->Kind() == kind) return s;
  }
  return nullptr;
}

std::u16string VORNParser::GetAboutText() const {
  return u"VORN Parser Engine\r\nVersion " + Text::FromInt(VORN_VERSION_MAJOR) + u"." +
         Text::FromInt(VORN_VERSION_MINOR) + u"." + Text::FromInt(VORN_VERSION_REVISION);
}

void VORNParser::Reset() {
  endSymbol_ = nullptr;
  errorSymbol_ = nullptr;
  for (const auto& s : symbols_) {
    if (!s) continue;
    if (s->Kind() == SymbolKindEnd) endSymbol_ = s;
    else if (s->Kind() == SymbolKindError) errorSymbol_ = s;
  }
  currentLALRState_ = initialLALRState_;
  line_ = column_ = currentLine_ = currentColumn_ = 1;
  CloseFile();
  source_.reset();
  commentLevel_ = 0;
  haveReduction_ = false;
  prepared_ = false;
  expectedTokens_.Clear();
  inputTokens_.Clear();
  lalrStack_.Clear();
  lookahead_.clear();
  lookahead_.shrink_to_fit();
  lookPos_ = 0;
  lookSeen_ = 0;
}

void VORNParser::Clear() {
  symbols_.Clear();
  rules_.Clear();
  charSets_.Clear();
  lalr_.Clear();
  expectedTokens_.Clear();
  inputTokens_.Clear();
  name_.clear();
  version_.clear();
  author_.clear();
  about_.clear();
  startSymbol_.clear();
  initialDFAState_ = 0;
  initialLALRState_ = 0;
  startSymbolIndex_ = -1;
  TablesChanged();
  Reset();
}

void VORNParser::CloseFile() {
  if (!source_) return;
  source_->CloseFile();
  // What was read ahead of the tokenizer is dropped with the file.
  if (lookSeen_ < lookahead_.size()) lookahead_.resize(std::max(lookSeen_, lookPos_));
  source_.reset();
}

void VORNParser::PrepareToParse() {
  auto bottom = std::make_shared<Token>(symbols_.Member(startSymbolIndex_), Value());
  bottom->SetState(initialLALRState_);
  lalrStack_.Push(std::move(bottom));
  prepared_ = true;
  DeriveTables();
}

bool VORNParser::OpenTextString(std::u16string text) {
  Reset();
  lookahead_ = std::move(text);
  PrepareToParse();
  return true;
}

bool VORNParser::OpenFile(std::u16string_view fileName, bool /*detectEncodingFromByteOrderMarks*/) {
  Reset();
  auto stream = std::make_unique<TextStream>();
  // Without a byte-order mark the file is read one byte per character.
  stream->SetCharType(TextStreamCharTypeAnsi8);
  const bool opened = stream->OpenFile(fileName, TextStreamModeRead, TextStreamCharTypeAnsi8, true);
  if (opened) source_ = std::move(stream);
  PrepareToParse();
  return opened;
}

ObjectPtr VORNParser::CurrentReduction() const {
  if (!haveReduction_) return nullptr;
  const Token* top = lalrStack_.TopPtr();
  return top ? ObjectOf(top->Data()) : nullptr;
}

void VORNParser::SetCurrentReduction(ObjectPtr object) {
  if (!haveReduction_) return;
  if (Token* top = lalrStack_.TopPtr()) top->SetData(Value(std::move(object)));
}

VORNParser::StepResult VORNParser::ParseToken() {
  const Token* input = inputTokens_.TopPtr();
  const EngineTables& d = *derived_;
  const EngineTables::Action* action = d.Find(currentLALRState_, input->TableIndex());
  if (!action) {
    expectedTokens_.Clear();
    if (const LRActionTable* table = lalr_.Get(currentLALRState_)) {
      for (const LRAction& a : table->Actions()) {
        const Symbol* s = a.Symbol().get();
        if (s && (s->Kind() == SymbolKindTerminal || s->Kind() == SymbolKindEnd)) {
          expectedTokens_.Push(std::make_shared<Token>(a.Symbol(), Value(std::u16string())));
        }
      }
    }
    return StepResult::SyntaxError;
  }
  haveReduction_ = false;
  expectedTokens_.Clear();
  switch (action->code) {
    case LRActionShift: {
      if (action->value < 0 || action->value >= d.lalrCount) return StepResult::InternalError;
      currentLALRState_ = action->value;
      TokenPtr token = inputTokens_.Top();
      token->SetState(action->value);
      lalrStack_.Push(std::move(token));
      return StepResult::Shift;
    }
    case LRActionAccept:
      haveReduction_ = true;
      return StepResult::Accept;
    case LRActionReduce: {
      RulePtr rule = rules_.Member(action->value);
      if (!rule) return StepResult::InternalError;
      const SymbolPtr& head = rule->RuleNonterminal();
      TokenPtr token;
      StepResult result;
      if (trimReductions_ && rule->ContainsOneNonterminal()) {
        // The child token stands for the head from now on, data and place kept.
        if (lalrStack_.Count() < 2) return StepResult::InternalError;
        token = lalrStack_.Pop();
        token->SetParentSymbol(head);
        result = StepResult::TrimmedReduce;
      } else {
        const std::int32_t n = rule->SymbolCount();
        // The bottom token must stay: the goto is looked up in its state.
        if (n > lalrStack_.Count() - 1) return StepResult::InternalError;
        haveReduction_ = true;
        auto reduction = std::make_shared<Reduction>();
        reduction->SetParentRule(rule);
        reduction->SetTokenCount(n);
        for (std::int32_t i = n - 1; i >= 0; --i) reduction->SetToken(i, lalrStack_.Pop());
        token = std::make_shared<Token>(head, Value(ObjectPtr(std::move(reduction))));
        result = StepResult::Reduce;
      }
      const std::int32_t below = lalrStack_.TopPtr()->State();
      const EngineTables::Action* go = d.Find(below, head ? head->TableIndex() : -1);
      if (!go || go->value < 0 || go->value >= d.lalrCount) {
        // The reduced tokens are gone and nothing stands for them: no
        // reduction is current any more.
        haveReduction_ = false;
        return StepResult::InternalError;
      }
      currentLALRState_ = go->value;
      token->SetState(go->value);
      lalrStack_.Push(std::move(token));
      return result;
    }
    default:
      // A Goto or Error action (or an unknown code) for an input token: the
      // tables give no way on.
      return StepResult::InternalError;
  }
}

ParseMessage VORNParser::Parse() {
  if (dfa_.Count() == 0 || lalr_.Count() == 0) return vpMsgNotLoadedError;
  if (!prepared_) return vpMsgNotLoadedError;
  // A chain of trimmed reductions on one input token longer than the number
  // of states repeats a state, and so would never end.
  std::int32_t trimmed = 0;
  Scanned scanned;
  while (true) {
    if (inputTokens_.Count() == 0) {
      Scan(scanned);
      const SymbolPtr symbol = ScannedSymbol(scanned);
      const std::int32_t kind = symbol ? symbol->Kind() : -1;
      if (commentLevel_ > 0) {
        // Inside a block comment every token is comment text.
        currentComment_ += Consume(scanned);
        if (scanned.end || kind == SymbolKindEnd) return vpMsgCommentError;
        if (kind == SymbolKindCommentStart) {
          ++commentLevel_;
        } else if (kind == SymbolKindCommentEnd) {
          if (--commentLevel_ == 0) return vpMsgCommentBlockRead;
        }
        continue;
      }
      switch (kind) {
        case SymbolKindWhitespace:
          Consume(scanned);
          continue;
        case SymbolKindCommentStart:
          currentComment_ = Consume(scanned);
          commentLevel_ = 1;
          continue;
        case SymbolKindCommentLine:
          currentComment_ = Consume(scanned);
          currentComment_ += ReadRestOfLine();
          return vpMsgCommentLineRead;
        default: {
          const std::int32_t line = line_, column = column_;
          auto token = std::make_shared<Token>(symbol, Value(std::u16string(Consume(scanned))));
          token->SetLineNumber(line);
          token->SetColumnNumber(column);
          inputTokens_.Push(std::move(token));
          return vpMsgTokenRead;
        }
      }
    }

    Token* top = inputTokens_.TopPtr();
    if (commentLevel_ > 0) {
      // A token pushed by the caller inside a block comment.
      TokenPtr token = inputTokens_.Pop();
      currentComment_ += TextOf(token->Data());
      const std::int32_t kind = token->Kind();
      if (kind == SymbolKindEnd) return vpMsgCommentError;
      if (kind == SymbolKindCommentStart) {
        ++commentLevel_;
      } else if (kind == SymbolKindCommentEnd) {
        if (--commentLevel_ == 0) return vpMsgCommentBlockRead;
      }
      continue;
    }
    switch (top ? top->Kind() : -1) {
      case SymbolKindWhitespace:
        inputTokens_.Pop();
        continue;
      case SymbolKindCommentStart:
        commentLevel_ = 1;
        currentComment_ = TextOf(top->Data());
        inputTokens_.Pop();
        continue;
      case SymbolKindCommentLine:
        currentComment_ = TextOf(top->Data());
        inputTokens_.Pop();
        currentComment_ += ReadRestOfLine();
        return vpMsgCommentLineRead;
      case SymbolKindError:
        return vpMsgLexicalError;
      default:
        break;
    }
    switch (ParseToken()) {
      case StepResult::Accept:
        return vpMsgAccept;
      case StepResult::Shift:
        inputTokens_.Pop();
        return vpMsgShift;
      case StepResult::Reduce:
        return vpMsgReduction;
      case StepResult::TrimmedReduce:
        if (++trimmed > derived_->lalrCount) return vpMsgInternalError;
        continue;
      case StepResult::SyntaxError:
        return vpMsgSyntaxError;
      case StepResult::InternalError:
        return vpMsgInternalError;
    }
  }
}

namespace ParserBase {
VORNParser& GrammarTables() {
  static VORNParser engine;
  return engine;
}
}  // namespace ParserBase
