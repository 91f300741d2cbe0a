// The template reader: line split, item tree and header scan.

#include "templates/ProgramTemplate.h"

#include <array>
#include <exception>

#include "engine/Hooks.h"
#include "engine/Text.h"
#include "engine/TextStream.h"
#include "templates/ProgramTemplate_internal.h"

namespace ProgramTemplate {

namespace {

constexpr std::array<std::u16string_view, 6> kHeaderNames{u"TEMPLATE-NAME", u"LANGUAGE", u"ENGINE-NAME",
                                                          u"AUTHOR", u"FILE-EXTENSION", u"NOTES"};
constexpr std::array<std::u16string_view, 7> kSettingNames{u"ID-CASE",          u"ID-SEPARATOR",
                                                           u"ID-SYMBOL-PREFIX", u"ID-RULE-PREFIX",
                                                           u"ID-USE-RULE-BODY", u"DELIMITER",
                                                           u"RANGE-CHARS"};
constexpr std::array<std::u16string_view, 8> kTopLevelBlocks{u"PARAMETERS",     u"SYMBOL-TABLE", u"SYMBOLS",
                                                             u"RULE-TABLE",     u"RULES",        u"CHAR-SET-TABLE",
                                                             u"DFA-TABLE",      u"LALR-TABLE"};
constexpr std::u16string_view kClosePrefix = u"END-";

template <std::size_t N>
bool IsOneOf(const std::array<std::u16string_view, N>& names, std::u16string_view name) {
  for (std::u16string_view n : names) {
    if (n == name) return true;
  }
  return false;
}

// Only the blank separates and is trimmed; tabs belong to the text.
std::u16string_view TrimBlanks(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  return text;
}

bool IsClosingName(std::u16string_view name) { return name.starts_with(kClosePrefix); }

TemplateItem Pop(std::vector<TemplateItem>& open) {
  TemplateItem item = std::move(open.back());
  open.pop_back();
  return item;
}

}  // namespace

bool IsHeaderName(std::u16string_view name) { return IsOneOf(kHeaderNames, name); }
bool IsSettingName(std::u16string_view name) { return IsOneOf(kSettingNames, name); }
bool IsTopLevelBlockName(std::u16string_view name) { return IsOneOf(kTopLevelBlocks, name); }

std::u16string LinePrefix(std::int32_t lineCounter) { return u"Line " + Text::FromInt(lineCounter) + u": "; }

void SplitTemplateLine(std::u16string_view line, std::u16string& name, std::u16string& argument) {
  name.clear();
  argument.clear();
  if (line.size() < 3 || line[0] != u'#' || line[1] != u'#' || line[2] == u' ') return;
  const std::size_t blank = line.find(u' ');
  const std::u16string_view rest = blank == std::u16string_view::npos ? line.substr(2) : line.substr(2, blank - 2);
  name = Text::Upper(TrimBlanks(rest));
  if (blank == std::u16string_view::npos) return;
  std::u16string_view arg = TrimBlanks(line.substr(blank));
  if (arg.size() > 1 && arg.front() == u'\'' && arg.back() == u'\'') arg = arg.substr(1, arg.size() - 2);
  argument = std::u16string(arg);
}

void ReadTemplateLine(TextStream& stream, std::u16string& line, std::u16string& name, std::u16string& argument,
                      std::int32_t& lineCounter) {
  line = stream.ReadLine();
  ++lineCounter;
  SplitTemplateLine(line, name, argument);
}

// note [reading blocks]
// A block holds every item up to its closing line, nested blocks included.
// The blocks being read wait on an explicit stack, innermost last, so a
// template of thousands of unclosed blocks costs memory, never call depth.
// Each finished item goes to the innermost open block, or is the result when
// no block is open. A closing line that matches the innermost block finishes
// that block, which then goes to the block around it in the same way; any
// other closing line is an ordinary child. A block that meets the end of the
// stream gets its message and is finished: its enclosing blocks then meet the
// end too and report their own names, so the outermost one names itself.
TemplateItem ReadTemplateItem(TextStream& stream, std::int32_t& lineCounter) {
  std::vector<TemplateItem> open;
  std::u16string line, name, argument;
  for (;;) {
    TemplateItem item;
    if (!open.empty() && stream.IsEOF()) {
      item = Pop(open);
      item.ErrorText = u"Line: " + Text::FromInt(lineCounter) + u": ##" + item.Name + u" is missing ##END-" + item.Name;
    } else {
      ReadTemplateLine(stream, line, name, argument, lineCounter);
      if (name.empty()) {
        line += u"\r\n";
        item = TemplateItem::TextItem(std::move(line));
      } else if (IsClosingName(name) || !argument.empty()) {
        item = TemplateItem(name);
        if (!IsClosingName(name)) item.AddItem(TemplateItem::TextItem(argument));
      } else {
        open.emplace_back(name);
        continue;
      }
    }
    for (;;) {
      if (open.empty()) return item;
      TemplateItem& parent = open.back();
      if (item.Name.size() == kClosePrefix.size() + parent.Name.size() && IsClosingName(item.Name) &&
          std::u16string_view(item.Name).substr(kClosePrefix.size()) == parent.Name) {
        item = Pop(open);  // the closing line itself is dropped
        continue;
      }
      parent.AddItem(std::move(item));
      break;
    }
  }
}

VariableList ScanTemplate(std::u16string_view fileName) {
  VariableList result;
  std::u16string progress = u"Openfile";
  std::int32_t lineCounter = 1;
  try {
    TextStream stream;
    if (!stream.OpenFile(fileName, TextStreamModeRead, TextStreamCharTypeAnsi8, true)) {
      result.SetValue(Value(std::u16string(u"Error")), u"File could not be opened.");
      return result;
    }
    std::u16string error;
    while (!stream.IsEOF() && error.empty() && lineCounter <= kScanLineLimit) {
      progress = u"ReadTemplateItem :" + Text::FromInt(lineCounter);
      const TemplateItem item = ReadTemplateItem(stream, lineCounter);
      if (stream.ErrorCode() != 0) {
        error = LinePrefix(lineCounter) + u"The file could not be read (" + stream.ErrorText() + u")";
      } else if (item.ReadError()) {
        progress = u"Read Error : " + Text::FromInt(lineCounter);
        error = LinePrefix(lineCounter) + item.ErrorText;
      } else if (item.IsText()) {
        // Text before, between and after the header plays no part here.
      } else if (IsHeaderName(item.Name)) {
        progress = item.Name + u" : " + Text::FromInt(lineCounter);
        result.SetValue(Value(item.Name), item.Text());
      } else if (!IsSettingName(item.Name) && !IsTopLevelBlockName(item.Name)) {
        error = LinePrefix(lineCounter) + item.Name + u" is invalid or not recognized";
      }
      Hooks::Yield();
    }
    progress = u"CloseFile";
    stream.CloseFile();
    if (!error.empty()) result.SetValue(Value(std::u16string(u"Error")), error);
  } catch (const std::exception&) {
    // Only running out of memory gets here; a bad template is never worse
    // than unusable.
    Hooks::InternalError(u"ProgramTemplate", u"ScanTemplate", false, progress);
    result.SetValue(Value(std::u16string(u"Error")),
                    LinePrefix(lineCounter) + u"The template could not be read (" + progress + u")");
  }
  return result;
}

}  // namespace ProgramTemplate
