// The skeleton program generator: expands a template's blocks over the
// tables, one writer per block kind.

#include <exception>
#include <filesystem>
#include <functional>
#include <system_error>
#include <unordered_set>

#include "engine/Hooks.h"
#include "engine/CharacterDisplay.h"
#include "engine/Text.h"
#include "engine/TextStream.h"
#include "engine/Utility.h"
#include "engine/VORNParser.h"
#include "export/Tools.h"
#include "templates/ProgramTemplate.h"
#include "templates/ProgramTemplate_internal.h"

// note [block writers]
// Every block kind has its writer. A block that runs once sets its variables
// and handles its children once; a loop block does so per element of its
// table, in table order. Children are handled in order: a text line is
// written after its %Name% sections are replaced by the block's own
// variables (never those of an enclosing block), a setting is stored in the
// run's settings, which stay in force to the end of the template, and the one
// nested block that the kind allows runs its writer for the current element.
// Anything else ends the block with "##" + the name + " is invalid", which
// every enclosing writer passes on unchanged. Nesting is fixed by the kinds
// (at most three levels), so the writers' calls go no deeper than that.

namespace ProgramTemplate {

namespace {

const std::u16string kDelimiter = u"DELIMITER";

struct Run {
  const VORNParser& tables;
  TextStream& out;
  VariableList settings;
  std::u16string outputFileName;

  std::u16string Setting(std::u16string_view name) const { return settings.ValueByName(name); }
};

// How a loop block gives its Delimiter variable on its last element.
enum class LastDelimiter {
  Empty,   // nothing
  Blanks,  // as many blanks as the setting has characters, so columns line up
};

struct Loop {
  bool last = false;
  LastDelimiter lastDelimiter = LastDelimiter::Empty;
};

using NestedWriter = std::function<std::u16string(const TemplateItem&)>;

VariableList BlockVariables() {
  VariableList vars;
  vars.SetSectionStart(u"%");
  vars.SetSectionEnd(u"%");
  return vars;
}

void Set(VariableList& vars, std::u16string_view name, std::u16string value) {
  vars.SetValue(Value(std::u16string(name)), std::move(value));
}
void Set(VariableList& vars, std::u16string_view name, std::int32_t number) { Set(vars, name, Text::FromInt(number)); }

std::u16string Invalid(const TemplateItem& item) { return u"##" + item.Name + u" is invalid"; }

// Handles the children of a block once. loop is null for a block that runs
// once; beforeLine, when set, refreshes variables that follow the settings.
std::u16string WriteChildren(Run& run, const TemplateItem& block, VariableList& vars, const Loop* loop,
                             bool settingsAllowed, std::u16string_view nestedName, const NestedWriter& nested,
                             const std::function<void()>& beforeLine = {}) {
  for (const TemplateItem& child : block.Items()) {
    if (child.IsText()) {
      if (loop != nullptr) {
        std::u16string delimiter = run.Setting(kDelimiter);
        if (loop->last) {
          delimiter = loop->lastDelimiter == LastDelimiter::Blanks ? std::u16string(delimiter.size(), u' ')
                                                                   : std::u16string();
        }
        Set(vars, u"Delimiter", std::move(delimiter));
      }
      if (beforeLine) beforeLine();
      run.out.WriteText(vars.InsertVars(child.Text()));
    } else if (settingsAllowed && IsSettingName(child.Name)) {
      Set(run.settings, child.Name, child.Text());
    } else if (!nestedName.empty() && child.Name == nestedName) {
      std::u16string error = nested(child);
      if (!error.empty()) return error;
    } else {
      return Invalid(child);
    }
  }
  return {};
}

std::u16string Prefix(const Run& run, std::u16string_view setting, std::int32_t caseMode) {
  std::u16string prefix = Tools::SymbolToIdentifier(run.Setting(setting), caseMode, u"", false);
  if (!prefix.empty()) prefix += run.Setting(u"ID-SEPARATOR");
  return prefix;
}

struct Constant {
  std::u16string name;
  std::int32_t index;
};

// The identifiers of a SYMBOLS or RULES block in table order, each unique
// without regard to case as AddConstant makes them. The folded names are
// kept in a set, so that a large grammar does not search the whole list for
// each try.
class ConstantList {
 public:
  void Add(std::u16string_view name, std::int32_t index) {
    std::u16string candidate(name);
    for (std::int32_t n = 2; taken_.contains(Text::Fold(candidate)); ++n) {
      Hooks::Yield();
      candidate = std::u16string(name) + Text::FromInt(n);
    }
    taken_.insert(Text::Fold(candidate));
    width_ = std::max(width_, static_cast<std::int32_t>(candidate.size()));
    items_.push_back({std::move(candidate), index});
  }
  const std::vector<Constant>& Items() const { return items_; }
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  // The length of the longest identifier.
  std::int32_t Width() const { return width_; }

 private:
  std::vector<Constant> items_;
  std::unordered_set<std::u16string> taken_;
  std::int32_t width_ = 0;
};

// The identifier of each symbol, in table order.
ConstantList BuildSymbolConstants(const Run& run) {
  const std::int32_t caseMode = ParseIdCase(run.Setting(u"ID-CASE"));
  const std::u16string prefix = Prefix(run, u"ID-SYMBOL-PREFIX", caseMode);
  ConstantList constants;
  for (std::int32_t i = 0; i < run.tables.SymbolTableCount(); ++i) {
    const SymbolPtr symbol = run.tables.SymbolTableEntry(i);
    const std::u16string name = symbol ? symbol->Name() : std::u16string();
    constants.Add(prefix + Tools::SymbolToIdentifier(name, caseMode, u"", false), i);
  }
  return constants;
}

// The identifier of each rule: its head without dashes, then its body's
// terminals unless "ID-USE-RULE-BODY" is FALSE.
ConstantList BuildRuleConstants(const Run& run) {
  const std::int32_t caseMode = ParseIdCase(run.Setting(u"ID-CASE"));
  const std::u16string prefix = Prefix(run, u"ID-RULE-PREFIX", caseMode);
  const std::u16string separator = run.Setting(u"ID-SEPARATOR");
  const bool useBody = Text::Upper(run.Setting(u"ID-USE-RULE-BODY")) != u"FALSE";
  ConstantList constants;
  for (std::int32_t i = 0; i < run.tables.RuleTableCount(); ++i) {
    const RulePtr rule = run.tables.RuleTableEntry(i);
    std::u16string id = prefix;
    if (rule) {
      const SymbolPtr& head = rule->RuleNonterminal();
      id += Tools::SymbolToIdentifier(head ? head->Name() : u"", caseMode, u"", true);
      for (std::int32_t s = 0; useBody && s < rule->SymbolCount(); ++s) {
        const SymbolPtr symbol = rule->Symbols(s);
        if (symbol && symbol->Kind() == SymbolKindTerminal) {
          id += separator + Tools::SymbolToIdentifier(symbol->Name(), caseMode, u"", false);
        }
      }
    }
    constants.Add(id, i);
  }
  return constants;
}

// Blanks before index up to the width of the largest index of a table of count.
std::u16string PaddedIndex(std::int32_t index, std::int32_t count) {
  return Utility::PadLeft(Text::FromInt(index), static_cast<std::int32_t>(Text::FromInt(count - 1).size()));
}

std::u16string WriteParameters(Run& run, const TemplateItem& block) {
  const VORNParser& t = run.tables;
  VariableList vars = BlockVariables();
  for (const char16_t* name : {u"Name", u"Version", u"Author", u"About"}) {
    const std::u16string value = t.Parameter(name);
    Set(vars, name, value);
    Set(vars, std::u16string(name) + u".XML", Utility::XMLText(value));
  }
  Set(vars, u"CaseSensitive", t.Parameter(u"Case Sensitive"));
  Set(vars, u"StartSymbol", t.StartSymbolIndex());
  Set(vars, u"OutputFilePath", run.outputFileName);
  Set(vars, u"OutputPath", Utility::FolderOf(run.outputFileName));
  const std::u16string file = Utility::FileNameOf(run.outputFileName);
  Set(vars, u"OutputFile", file);
  Set(vars, u"OutputFileBase", Utility::RemoveExtension(file));
  return WriteChildren(run, block, vars, nullptr, false, {}, {});
}

std::u16string WriteSymbols(Run& run, const TemplateItem& block) {
  const ConstantList constants = BuildSymbolConstants(run);
  const std::int32_t width = constants.Width();
  const std::int32_t count = constants.Count();
  VariableList vars = BlockVariables();
  for (std::int32_t i = 0; i < count; ++i) {
    const Constant& constant = constants.Items()[static_cast<std::size_t>(i)];
    const std::int32_t index = constant.index;
    const SymbolPtr symbol = run.tables.SymbolTableEntry(index);
    const std::u16string description = symbol ? symbol->Text() : std::u16string();
    const std::u16string name = symbol ? symbol->Name() : std::u16string();
    Set(vars, u"ID", constant.name);
    Set(vars, u"ID.Padded", Utility::PadRight(constant.name, width));
    Set(vars, u"Value", index);
    Set(vars, u"Index", index);
    Set(vars, u"Value.Padded", PaddedIndex(index, count));
    Set(vars, u"Description", description);
    Set(vars, u"Description.XML", Utility::XMLText(description));
    Set(vars, u"Name", name);
    Set(vars, u"Name.XML", Utility::XMLText(name));
    Set(vars, u"Kind", symbol ? symbol->Kind() : 0);
    const Loop loop{i == count - 1, LastDelimiter::Blanks};
    std::u16string error = WriteChildren(run, block, vars, &loop, true, {}, {});
    if (!error.empty()) return error;
  }
  return {};
}

std::u16string WriteSymbolTable(Run& run, const TemplateItem& block) {
  VariableList vars = BlockVariables();
  Set(vars, u"Count", run.tables.SymbolTableCount());
  return WriteChildren(run, block, vars, nullptr, true, u"SYMBOLS",
                       [&run](const TemplateItem& item) { return WriteSymbols(run, item); });
}

std::u16string WriteRuleSymbols(Run& run, const TemplateItem& block, const Rule& rule) {
  VariableList vars = BlockVariables();
  const std::int32_t count = rule.SymbolCount();
  for (std::int32_t i = 0; i < count; ++i) {
    const SymbolPtr symbol = rule.Symbols(i);
    Set(vars, u"SymbolIndex", symbol ? symbol->TableIndex() : -1);
    const Loop loop{i == count - 1, LastDelimiter::Empty};
    std::u16string error = WriteChildren(run, block, vars, &loop, true, {}, {});
    if (!error.empty()) return error;
  }
  return {};
}

std::u16string WriteRules(Run& run, const TemplateItem& block) {
  const ConstantList constants = BuildRuleConstants(run);
  const std::int32_t width = constants.Width();
  const std::int32_t count = constants.Count();
  VariableList vars = BlockVariables();
  const Rule empty;
  for (std::int32_t i = 0; i < count; ++i) {
    const Constant& constant = constants.Items()[static_cast<std::size_t>(i)];
    const std::int32_t index = constant.index;
    const RulePtr found = run.tables.RuleTableEntry(index);
    const Rule& rule = found ? *found : empty;
    const std::u16string description = found ? rule.Text() : std::u16string();
    Set(vars, u"ID", constant.name);
    Set(vars, u"ID.Padded", Utility::PadRight(constant.name, width));
    Set(vars, u"Value", index);
    Set(vars, u"Index", index);
    Set(vars, u"Value.Padded", PaddedIndex(index, count));
    Set(vars, u"Description", description);
    Set(vars, u"Description.XML", Utility::XMLText(description));
    Set(vars, u"Name", found ? rule.NameText() : std::u16string());
    Set(vars, u"NonterminalIndex", rule.RuleNonterminal() ? rule.RuleNonterminal()->TableIndex() : -1);
    Set(vars, u"SymbolCount", rule.SymbolCount());
    const Loop loop{i == count - 1, LastDelimiter::Blanks};
    std::u16string error = WriteChildren(run, block, vars, &loop, true, u"RULE-SYMBOLS",
                                         [&](const TemplateItem& item) { return WriteRuleSymbols(run, item, rule); });
    if (!error.empty()) return error;
  }
  return {};
}

std::u16string WriteRuleTable(Run& run, const TemplateItem& block) {
  VariableList vars = BlockVariables();
  Set(vars, u"Count", run.tables.RuleTableCount());
  return WriteChildren(run, block, vars, nullptr, true, u"RULES",
                       [&run](const TemplateItem& item) { return WriteRules(run, item); });
}

std::u16string WriteChars(Run& run, const TemplateItem& block, const NumberSet& set) {
  VariableList vars = BlockVariables();
  const std::int32_t count = set.Count();
  for (std::int32_t i = 0; i < count; ++i) {
    Set(vars, u"UnicodeIndex", set.Member(i));
    const Loop loop{i == count - 1, LastDelimiter::Empty};
    std::u16string error = WriteChildren(run, block, vars, &loop, true, {}, {});
    if (!error.empty()) return error;
  }
  return {};
}

std::u16string WriteCharSets(Run& run, const TemplateItem& block) {
  const NumberSetList& sets = run.tables.CharacterSetTable();
  const std::int32_t count = sets.Count();
  VariableList vars = BlockVariables();
  for (std::int32_t i = 0; i < count; ++i) {
    const NumberSet& set = *sets.Member(i);
    std::u16string chars;
    for (std::int32_t code : set.Items()) chars += static_cast<char16_t>(code);
    Set(vars, u"Index", i);
    Set(vars, u"CharCount", set.Count());
    Set(vars, u"Chars.XML", Utility::XMLText(chars));
    // The lists follow the settings of the moment each line is written.
    const auto lists = [&run, &vars, &set] {
      const std::u16string delimiter = run.Setting(kDelimiter);
      Set(vars, u"Chars.List", ParserBase::NumberListText(set, delimiter));
      Set(vars, u"Chars.RangeList", ParserBase::NumberRangesText(set, run.Setting(u"RANGE-CHARS"), delimiter));
    };
    const Loop loop{i == count - 1, LastDelimiter::Empty};
    std::u16string error = WriteChildren(run, block, vars, &loop, true, u"CHARS",
                                         [&](const TemplateItem& item) { return WriteChars(run, item, set); }, lists);
    if (!error.empty()) return error;
  }
  return {};
}

std::u16string WriteCharSetTable(Run& run, const TemplateItem& block) {
  VariableList vars = BlockVariables();
  Set(vars, u"Count", run.tables.CharacterSetTable().Count());
  return WriteChildren(run, block, vars, nullptr, true, u"CHAR-SETS",
                       [&run](const TemplateItem& item) { return WriteCharSets(run, item); });
}

std::u16string WriteDFAEdges(Run& run, const TemplateItem& block, const FAState& state) {
  VariableList vars = BlockVariables();
  const std::int32_t count = state.EdgeCount();
  for (std::int32_t i = 0; i < count; ++i) {
    const FAEdge& edge = *state.Edge(i);
    Set(vars, u"CharSetIndex", edge.SetIndex);
    Set(vars, u"Target", edge.Target);
    const Loop loop{i == count - 1, LastDelimiter::Empty};
    std::u16string error = WriteChildren(run, block, vars, &loop, true, {}, {});
    if (!error.empty()) return error;
  }
  return {};
}

std::u16string WriteDFAStates(Run& run, const TemplateItem& block) {
  const FAStateList& states = run.tables.DFATable();
  const std::int32_t count = states.Count();
  VariableList vars = BlockVariables();
  const FAState empty;
  for (std::int32_t i = 0; i < count; ++i) {
    const FAState* found = states.Get(i);
    const FAState& state = found ? *found : empty;
    Set(vars, u"Index", i);
    Set(vars, u"AcceptIndex", state.AcceptSymbol());
    Set(vars, u"EdgeCount", state.EdgeCount());
    const Loop loop{i == count - 1, LastDelimiter::Empty};
    std::u16string error = WriteChildren(run, block, vars, &loop, true, u"DFA-EDGES",
                                         [&](const TemplateItem& item) { return WriteDFAEdges(run, item, state); });
    if (!error.empty()) return error;
  }
  return {};
}

std::u16string WriteDFATable(Run& run, const TemplateItem& block) {
  VariableList vars = BlockVariables();
  Set(vars, u"Count", run.tables.DFATable().Count());
  Set(vars, u"InitialState", run.tables.InitialDFAState());
  return WriteChildren(run, block, vars, nullptr, true, u"DFA-STATES",
                       [&run](const TemplateItem& item) { return WriteDFAStates(run, item); });
}

std::u16string WriteLALRActions(Run& run, const TemplateItem& block, const LRActionTable& table) {
  VariableList vars = BlockVariables();
  const std::int32_t count = table.Count();
  for (std::int32_t i = 0; i < count; ++i) {
    const LRAction& action = *table.Item(i);
    Set(vars, u"SymbolIndex", action.SymbolIndex());
    Set(vars, u"Action", action.Action);
    Set(vars, u"Action.Name", action.ActionName());
    Set(vars, u"Value", action.Value);
    const Loop loop{i == count - 1, LastDelimiter::Empty};
    std::u16string error = WriteChildren(run, block, vars, &loop, true, {}, {});
    if (!error.empty()) return error;
  }
  return {};
}

std::u16string WriteLALRStates(Run& run, const TemplateItem& block) {
  const LRActionTableList& tables = run.tables.LALRTables();
  const std::int32_t count = tables.Count();
  VariableList vars = BlockVariables();
  const LRActionTable empty;
  for (std::int32_t i = 0; i < count; ++i) {
    const LRActionTable* found = tables.Get(i);
    const LRActionTable& table = found ? *found : empty;
    Set(vars, u"Index", i);
    Set(vars, u"ActionCount", table.Count());
    const Loop loop{i == count - 1, LastDelimiter::Empty};
    std::u16string error = WriteChildren(run, block, vars, &loop, true, u"LALR-ACTIONS",
                                         [&](const TemplateItem& item) { return WriteLALRActions(run, item, table); });
    if (!error.empty()) return error;
  }
  return {};
}

std::u16string WriteLALRTable(Run& run, const TemplateItem& block) {
  VariableList vars = BlockVariables();
  Set(vars, u"Count", run.tables.LALRTables().Count());
  Set(vars, u"InitialState", run.tables.InitialLALRState());
  return WriteChildren(run, block, vars, nullptr, true, u"LALR-STATES",
                       [&run](const TemplateItem& item) { return WriteLALRStates(run, item); });
}

using Writer = std::u16string (*)(Run&, const TemplateItem&);

Writer TopLevelWriter(std::u16string_view name) {
  struct Entry {
    std::u16string_view name;
    Writer writer;
  };
  static constexpr Entry kWriters[] = {
      {u"PARAMETERS", WriteParameters},        {u"SYMBOL-TABLE", WriteSymbolTable}, {u"SYMBOLS", WriteSymbols},
      {u"RULE-TABLE", WriteRuleTable},         {u"RULES", WriteRules},              {u"CHAR-SET-TABLE", WriteCharSetTable},
      {u"DFA-TABLE", WriteDFATable},           {u"LALR-TABLE", WriteLALRTable},
  };
  for (const Entry& e : kWriters) {
    if (e.name == name) return e.writer;
  }
  return nullptr;
}

// True when both names lead to one existing file (the same path, a link, a
// hard link).
bool SameFile(std::u16string_view a, std::u16string_view b) {
  std::error_code ec;
  return std::filesystem::equivalent(std::filesystem::path(Text::ToUtf8(a)), std::filesystem::path(Text::ToUtf8(b)),
                                     ec) &&
         !ec;
}

std::u16string Generate(const VORNParser& tables, std::u16string_view templateFileName,
                        std::u16string_view outputFileName) {
  TextStream in;
  if (!in.OpenFile(templateFileName, TextStreamModeRead, TextStreamCharTypeAnsi8, true)) {
    return u"The template file could not be accessed.";
  }
  // Writing the program over its own template would lose the template.
  if (SameFile(templateFileName, outputFileName)) return u"The skeleton program file may not be the template file.";
  TextStream out;
  std::u16string result;
  // A stream that failed to open writes nothing; the template is still read
  // through so that a fault in it is reported rather than the file's.
  if (!out.OpenFile(outputFileName, TextStreamModeWrite, TextStreamCharTypeAnsi8, false)) {
    result = u"The skeleton program file could NOT be created.";
  }
  const bool outputOpened = result.empty();
  Run run{tables, out, VariableList(), std::u16string(outputFileName)};
  std::int32_t lineCounter = 1;
  std::u16string failure;
  while (!in.IsEOF() && failure.empty()) {
    const TemplateItem item = ReadTemplateItem(in, lineCounter);
    if (in.ErrorCode() != 0) {
      failure = LinePrefix(lineCounter) + u"The template file could not be read (" + in.ErrorText() + u")";
    } else if (item.ReadError()) {
      failure = LinePrefix(lineCounter) + item.ErrorText;
    } else if (item.IsText()) {
      out.WriteText(item.Text());  // top-level text is written as it stands
    } else if (IsHeaderName(item.Name)) {
      // The header describes the template; it writes nothing.
    } else if (const Writer writer = TopLevelWriter(item.Name)) {
      const std::u16string error = writer(run, item);
      if (!error.empty()) failure = LinePrefix(lineCounter) + error;
    } else if (IsSettingName(item.Name)) {
      Set(run.settings, item.Name, item.Text());
    } else {
      failure = LinePrefix(lineCounter) + item.Name + u" is invalid or not recognized";
    }
    Hooks::Yield();
  }
  in.CloseFile();
  if (!failure.empty()) result = failure;
  if (outputOpened && !out.CloseFile() && result.empty()) {
    result = u"The skeleton program file could NOT be written: " + out.ErrorText();
  }
  return result;
}

}  // namespace

std::int32_t ParseIdCase(std::u16string_view value) {
  const std::u16string upper = Text::Upper(value);
  if (upper == u"UPPERCASE") return Tools::kCaseUpper;
  if (upper == u"LOWERCASE") return Tools::kCaseLower;
  if (upper == u"PROPERCASE") return Tools::kCaseProper;
  return Tools::kCaseUnchanged;
}

std::u16string AddConstant(std::u16string_view name, const Value& value, std::u16string_view comment,
                           VariableList& list) {
  std::u16string candidate(name);
  for (std::int32_t n = 2; list.VariableIndex(candidate) >= 0; ++n) {
    Hooks::Yield();
    candidate = std::u16string(name) + Text::FromInt(n);
  }
  list.Add(candidate, value, comment);
  return candidate;
}

std::u16string CreateSkeletonProgram(const VORNParser& tables, std::u16string_view templateFileName,
                                     std::u16string_view outputFileName) {
  try {
    return Generate(tables, templateFileName, outputFileName);
  } catch (const std::exception& e) {
    // Only running out of memory gets here. The run failed, so it must not
    // come back as the empty text of success.
    Hooks::InternalError(u"ProgramTemplate", u"CreateSkeletonProgram", false, Text::FromUtf8(e.what()));
    return u"The skeleton program could not be created because of an internal error.";
  }
}

std::u16string CreateSkeletonProgram(std::u16string_view templateFileName, std::u16string_view outputFileName) {
  return CreateSkeletonProgram(ParserBase::GrammarTables(), templateFileName, outputFileName);
}

}  // namespace ProgramTemplate
