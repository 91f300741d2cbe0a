/*
 * Keeps the engine's state between grammar and text: named parameters, resetting, opening and
 * closing a source, and access to the reduction on top of the parse stack. Both open routines run
 * Reset, set the source and then call PrepareToParse, which Parse depends on. A string goes whole
 * into the lookahead buffer, while a file is read into it in chunks as the tokenizer asks for
 * more.
 */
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

// An unknown name is ignored. START SYMBOL changes only the text; parsing goes by
// startSymbolIndex_.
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
  // Looked up again on each Reset, so symbols added since the last one are found when a text is
  // opened.
  for (const auto& s : symbols_) {
    if (!s) continue;
    if (s->Kind() == SymbolKindEnd) endSymbol_ = s;
    else if (s->Kind() == SymbolKindError) errorSymbol_ = s;
  }
  currentLALRState_ = initialLALRState_;
  line_ = column_ = currentLine_ = currentColumn_ = 1;
  CloseFile();
  commentLevel_ = 0;
  haveReduction_ = false;
  // Until a text is opened, Parse answers vpMsgNotLoadedError.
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
  name_.clear();
  version_.clear();
  author_.clear();
  about_.clear();
  startSymbol_.clear();
  initialDFAState_ = 0;
  initialLALRState_ = 0;
  startSymbolIndex_ = -1;
  // The lists were emptied directly, not through the counting accessors, so the change is counted
  // here.
  TablesChanged();
  Reset();
}

void VORNParser::CloseFile() {
  // With a file, if 16384 characters are buffered and the tokenizer has looked at 10, only those
  // 10 remain to be parsed.
  if (!source_) return;
  source_->CloseFile();
  // What was read ahead of the tokenizer is dropped with the file.
  if (lookSeen_ < lookahead_.size()) lookahead_.resize(std::max(lookSeen_, lookPos_));
  source_.reset();
}

void VORNParser::PrepareToParse() {
  // This token stays below all others: a reduction that removes everything above it looks up its
  // goto in this token's state.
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
  // Also runs after a failed open, so Parse then meets an empty text and yields an End token.
  PrepareToParse();
  return opened;
}

ObjectPtr VORNParser::CurrentReduction() const {
  // After a shift the top token is an input token, not a reduction, hence the flag.
  if (!haveReduction_) return nullptr;
  const Token* top = lalrStack_.TopPtr();
  return top ? ObjectOf(top->Data()) : nullptr;
}

void VORNParser::SetCurrentReduction(ObjectPtr object) {
  if (!haveReduction_) return;
  // The next reduction over this token takes it as a child, with the caller's object inside.
  if (Token* top = lalrStack_.TopPtr()) top->SetData(Value(std::move(object)));
}

namespace ParserBase {
VORNParser& GrammarTables() {
  // Built on the first call and shared by every caller.
  static VORNParser engine;
  return engine;
}
}  // namespace ParserBase
