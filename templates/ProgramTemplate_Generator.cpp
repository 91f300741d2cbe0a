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

// What a loop block takes from its kind: the number of elements, the
// variables of element i, the variables that follow the settings of the
// moment each line is written, and the one block it may nest.
struct LoopKind {
  LoopKind(std::int32_t elements, LastDelimiter last) : count(elements), lastDelimiter(last) {}
  std::int32_t count;
  LastDelimiter lastDelimiter;
  std::function<void(VariableList&, std::int32_t)> variables;
  std::function<void(VariableList&, std::int32_t)> lineVariables;
  std::u16string_view nestedName;
  std::function<std::u16string(const TemplateItem&, std::int32_t)> nested;
};

std::u16string WriteLoop(Run& run, const TemplateItem& block, const LoopKind& kind) {
  VariableList vars = BlockVariables();
  for (std::int32_t i = 0; i < kind.count; ++i) {
    kind.variables(vars, i);
    const Loop loop{i == kind.count - 1, kind.lastDelimiter};
    NestedWriter nested;
    if (kind.nested) nested = [&kind, i](const TemplateItem& item) { return kind.nested(item, i); };
    std::function<void()> beforeLine;
    if (kind.lineVariables) beforeLine = [&kind, &vars, i] { kind.lineVariables(vars, i); };
    std::u16string error = WriteChildren(run, block, vars, &loop, true, kind.nestedName, nested, beforeLine);
    if (!error.empty()) return error;
  }
  return {};
}

// A block that runs once with the variables given and may nest one block.
std::u16string WriteOnce(Run& run, const TemplateItem& block, VariableList vars, std::u16string_view nestedName,
                         std::u16string (*nested)(Run&, const TemplateItem&)) {
  return WriteChildren(run, block, vars, nullptr, true, nestedName,
                       [&run, nested](const TemplateItem& item) { return nested(run, item); });
}

VariableList CountVariables(std::int32_t count) {
  VariableList vars = BlockVariables();
  Set(vars, u"Count", count);
  return vars;
}

VariableList StateTableVariables(std::int32_t count, std::int32_t initialState) {
  VariableList vars = CountVariables(count);
  Set(vars, u"InitialState", initialState);
  return vars;
}

// The variables that SYMBOLS and RULES share, for the identifier at i.
void IdentifierVariables(VariableList& vars, const ConstantList& constants, std::int32_t i) {
  const Constant& constant = constants.Items()[static_cast<std::size_t>(i)];
  Set(vars, u"ID", constant.name);
  Set(vars, u"ID.Padded", Utility::PadRight(constant.name, constants.Width()));
  Set(vars, u"Value", constant.index);
  Set(vars, u"Index", constant.index);
  Set(vars, u"Value.Padded", PaddedIndex(constant.index, constants.Count()));
}

void DescriptionVariables(VariableList& vars, const std::u16string& description) {
  Set(vars, u"Description", description);
  Set(vars, u"Description.XML", Utility::XMLText(description));
}

std::u16string WriteSymbols(Run& run, const TemplateItem& block) {
  const ConstantList constants = BuildSymbolConstants(run);
  LoopKind kind(constants.Count(), LastDelimiter::Blanks);
  kind.variables = [&](VariableList& vars, std::int32_t i) {
    IdentifierVariables(vars, constants, i);
    const SymbolPtr symbol = run.tables.SymbolTableEntry(constants.Items()[static_cast<std::size_t>(i)].index);
    const std::u16string name = symbol ? symbol->Name() : std::u16string();
    DescriptionVariables(vars, symbol ? symbol->Text() : std::u16string());
    Set(vars, u"Name", name);
    Set(vars, u"Name.XML", Utility::XMLText(name));
    Set(vars, u"Kind", symbol ? symbol->Kind() : 0);
  };
  return WriteLoop(run, block, kind);
}

std::u16string WriteSymbolTable(Run& run, const TemplateItem& block) {
  return WriteOnce(run, block, CountVariables(run.tables.SymbolTableCount()), u"SYMBOLS", WriteSymbols);
}

std::u16string WriteRuleSymbols(Run& run, const TemplateItem& block, const Rule& rule) {
  LoopKind kind(rule.SymbolCount(), LastDelimiter::Empty);
  kind.variables = [&rule](VariableList& vars, std::int32_t i) {
    const SymbolPtr symbol = rule.Symbols(i);
    Set(vars, u"SymbolIndex", symbol ? symbol->TableIndex() : -1);
  };
  return WriteLoop(run, block, kind);
}

std::u16string WriteRules(Run& run, const TemplateItem& block) {
  const ConstantList constants = BuildRuleConstants(run);
  const Rule empty;
  const auto ruleAt = [&](std::int32_t i) -> const Rule& {
    const Rule* found = run.tables.RuleTable().Get(constants.Items()[static_cast<std::size_t>(i)].index);
    return found ? *found : empty;
  };
  LoopKind kind(constants.Count(), LastDelimiter::Blanks);
  kind.variables = [&](VariableList& vars, std::int32_t i) {
    IdentifierVariables(vars, constants, i);
    const Rule& rule = ruleAt(i);
    const bool found = &rule != &empty;
    DescriptionVariables(vars, found ? rule.Text() : std::u16string());
    Set(vars, u"Name", found ? rule.NameText() : std::u16string());
    Set(vars, u"NonterminalIndex", rule.RuleNonterminal() ? rule.RuleNonterminal()->TableIndex() : -1);
    Set(vars, u"SymbolCount", rule.SymbolCount());
  };
  kind.nestedName = u"RULE-SYMBOLS";
  kind.nested = [&](const TemplateItem& item, std::int32_t i) { return WriteRuleSymbols(run, item, ruleAt(i)); };
  return WriteLoop(run, block, kind);
}

std::u16string WriteRuleTable(Run& run, const TemplateItem& block) {
  return WriteOnce(run, block, CountVariables(run.tables.RuleTableCount()), u"RULES", WriteRules);
}

std::u16string WriteChars(Run& run, const TemplateItem& block, const NumberSet& set) {
  LoopKind kind(set.Count(), LastDelimiter::Empty);
  kind.variables = [&set](VariableList& vars, std::int32_t i) { Set(vars, u"UnicodeIndex", set.Member(i)); };
  return WriteLoop(run, block, kind);
}

std::u16string WriteCharSets(Run& run, const TemplateItem& block) {
  const NumberSetList& sets = run.tables.CharacterSetTable();
  LoopKind kind(sets.Count(), LastDelimiter::Empty);
  kind.variables = [&sets](VariableList& vars, std::int32_t i) {
    const NumberSet& set = *sets.Member(i);
    std::u16string chars;
    for (std::int32_t code : set.Items()) chars += static_cast<char16_t>(code);
    Set(vars, u"Index", i);
    Set(vars, u"CharCount", set.Count());
    Set(vars, u"Chars.XML", Utility::XMLText(chars));
  };
  kind.lineVariables = [&run, &sets](VariableList& vars, std::int32_t i) {
    const NumberSet& set = *sets.Member(i);
    const std::u16string delimiter = run.Setting(kDelimiter);
    Set(vars, u"Chars.List", ParserBase::NumberListText(set, delimiter));
    Set(vars, u"Chars.RangeList", ParserBase::NumberRangesText(set, run.Setting(u"RANGE-CHARS"), delimiter));
  };
  kind.nestedName = u"CHARS";
  kind.nested = [&](const TemplateItem& item, std::int32_t i) { return WriteChars(run, item, *sets.Member(i)); };
  return WriteLoop(run, block, kind);
}

std::u16string WriteCharSetTable(Run& run, const TemplateItem& block) {
  return WriteOnce(run, block, CountVariables(run.tables.CharacterSetTable().Count()), u"CHAR-SETS", WriteCharSets);
}

std::u16string WriteDFAEdges(Run& run, const TemplateItem& block, const FAState& state) {
  LoopKind kind(state.EdgeCount(), LastDelimiter::Empty);
  kind.variables = [&state](VariableList& vars, std::int32_t i) {
    const FAEdge& edge = *state.Edge(i);
    Set(vars, u"CharSetIndex", edge.SetIndex);
    Set(vars, u"Target", edge.Target);
  };
  return WriteLoop(run, block, kind);
}

std::u16string WriteDFAStates(Run& run, const TemplateItem& block) {
  const FAStateList& states = run.tables.DFATable();
  const FAState empty;
  const auto stateAt = [&](std::int32_t i) -> const FAState& {
    const FAState* found = states.Get(i);
    return found ? *found : empty;
  };
  LoopKind kind(states.Count(), LastDelimiter::Empty);
  kind.variables = [&](VariableList& vars, std::int32_t i) {
    Set(vars, u"Index", i);
    Set(vars, u"AcceptIndex", stateAt(i).AcceptSymbol());
    Set(vars, u"EdgeCount", stateAt(i).EdgeCount());
  };
  kind.nestedName = u"DFA-EDGES";
  kind.nested = [&](const TemplateItem& item, std::int32_t i) { return WriteDFAEdges(run, item, stateAt(i)); };
  return WriteLoop(run, block, kind);
}

std::u16string WriteDFATable(Run& run, const TemplateItem& block) {
  return WriteOnce(run, block, StateTableVariables(run.tables.DFATable().Count(), run.tables.InitialDFAState()),
                   u"DFA-STATES", WriteDFAStates);
}

std::u16string WriteLALRActions(Run& run, const TemplateItem& block, const LRActionTable& table) {
  LoopKind kind(table.Count(), LastDelimiter::Empty);
  kind.variables = [&table](VariableList& vars, std::int32_t i) {
    const LRAction& action = *table.Item(i);
    Set(vars, u"SymbolIndex", action.SymbolIndex());
    Set(vars, u"Action", action.Action);
    Set(vars, u"Action.Name", action.ActionName());
    Set(vars, u"Value", action.Value);
  };
  return WriteLoop(run, block, kind);
}

std::u16string WriteLALRStates(Run& run, const TemplateItem& block) {
  const LRActionTableList& tables = run.tables.LALRTables();
  const LRActionTable empty;
  const auto tableAt = [&](std::int32_t i) -> const LRActionTable& {
    const LRActionTable* found = tables.Get(i);
    return found ? *found : empty;
  };
  LoopKind kind(tables.Count(), LastDelimiter::Empty);
  kind.variables = [&](VariableList& vars, std::int32_t i) {
    Set(vars, u"Index", i);
    Set(vars, u"ActionCount", tableAt(i).Count());
  };
  kind.nestedName = u"LALR-ACTIONS";
  kind.nested = [&](const TemplateItem& item, std::int32_t i) { return WriteLALRActions(run, item, tableAt(i)); };
  return WriteLoop(run, block, kind);
}

std::u16string WriteLALRTable(Run& run, const TemplateItem& block) {
  return WriteOnce(run, block, StateTableVariables(run.tables.LALRTables().Count(), run.tables.InitialLALRState()),
                   u"LALR-STATES", WriteLALRStates);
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
