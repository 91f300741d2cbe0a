// The XML table file: every table of ParserBase::GrammarTables() as one
// element per line, 8 blanks of indentation per level, every text value
// escaped by Utility::XMLText so the file holds only " ".."~" and CR LF.

#include "engine/Hooks.h"
#include "engine/TextStream.h"
#include "engine/TextWriter.h"
#include "engine/Utility.h"
#include "engine/VORNParser.h"
#include "export/Tools.h"

namespace Tools {

namespace {

// In the formats below "{0}" is the double quote and "\t" one level.
constexpr char16_t kQuote[] = u"\"";

// Only the value is escaped. The name goes out as it stands, so it must need no escaping; the
// calls below pass fixed words.
void WriteParameter(TextWriter& out, std::u16string_view name, const std::u16string& value) {
  out.WriteLine(u"\\t\\t<Parameter Name={0}{1}{0} Value={0}{2}{0}/>", kQuote, name, Utility::XMLText(value));
}

// Each table states its Count in the opening tag, before its rows are written. The loops therefore
// write a row for a null entry too, with neutral values, so that Count stays true and later rows
// keep their index. In the formats the backslash is doubled, so TextWriter receives a backslash
// and a "t" and not a tab character.
void WriteTables(TextWriter& out, const VORNParser& tables) {
  out.WriteLine(u"<?VORNParserTables version={0}1.0{0}?>", kQuote);
  out.WriteLine(u"<Tables>");

  out.WriteLine(u"\\t<Parameters>");
  for (const char16_t* name : {u"Name", u"Author", u"Version", u"About", u"Case Sensitive"}) {
    WriteParameter(out, name, tables.Parameter(name));
  }
  // Kept out of the loop above because its value is a symbol index taken from the tables, not a
  // parameter's text.
  WriteParameter(out, u"Start Symbol", Utility::ValueText(tables.StartSymbolIndex()));
  out.WriteLine(u"\\t</Parameters>");

  const SymbolList& symbols = tables.SymbolTable();
  out.WriteLine(u"\\t<SymbolTable Count={0}{1}{0}>", kQuote, symbols.Count());
  for (std::int32_t i = 0; i < symbols.Count(); ++i) {
    const Symbol* symbol = symbols.Get(i);
    // A missing symbol is written with an empty name and kind 0.
    out.WriteLine(u"\\t\\t<Symbol Index={0}{1}{0} Name={0}{2}{0} Kind={0}{3}{0}/>", kQuote, i,
                  Utility::XMLText(symbol ? symbol->Name() : u""), symbol ? symbol->Kind() : 0);
  }
  out.WriteLine(u"\\t</SymbolTable>");

  const RuleList& rules = tables.RuleTable();
  out.WriteLine(u"\\t<RuleTable Count={0}{1}{0}>", kQuote, rules.Count());
  for (std::int32_t i = 0; i < rules.Count(); ++i) {
    const Rule* rule = rules.Get(i);
    // A count of 0 for a null rule also guards the loop below, which uses rule without testing it
    // again.
    const std::int32_t count = rule ? rule->SymbolCount() : 0;
    // The head is -1 when the rule is null or has no nonterminal; the order of the tests keeps a
    // null rule from being dereferenced.
    const std::int32_t head = rule && rule->RuleNonterminal() ? rule->RuleNonterminal()->TableIndex() : -1;
    out.WriteLine(u"\\t\\t<Rule Index={0}{1}{0} NonTerminalIndex={0}{2}{0} SymbolCount={0}{3}{0}>", kQuote, i, head,
                  count);
    for (std::int32_t k = 0; k < count; ++k) {
      const SymbolPtr symbol = rule->Symbols(k);
      // A missing symbol inside a rule is written as -1, so the number of RuleSymbol rows still
      // equals SymbolCount.
      out.WriteLine(u"\\t\\t\\t<RuleSymbol SymbolIndex={0}{1}{0}/>", kQuote, symbol ? symbol->TableIndex() : -1);
    }
    out.WriteLine(u"\\t\\t</Rule>");
    // Called once per rule, after its closing tag, and not for each symbol; the loops over sets
    // and states below do the same.
    Hooks::Yield();
  }
  out.WriteLine(u"\\t</RuleTable>");

  const NumberSetList& sets = tables.CharacterSetTable();
  out.WriteLine(u"\\t<CharSetTable Count={0}{1}{0}>", kQuote, sets.Count());
  for (std::int32_t i = 0; i < sets.Count(); ++i) {
    const NumberSet* set = sets.Member(i);
    out.WriteLine(u"\\t\\t<CharSet Index={0}{1}{0} Count={0}{2}{0}>", kQuote, i, set->Count());
    for (std::int32_t k = 0; k < set->Count(); ++k) {
      // One row per member and no ranges: a set of 1000 characters takes 1000 rows, which can make
      // this the longest part of the file.
      out.WriteLine(u"\\t\\t\\t<Char UnicodeIndex={0}{1}{0}/>", kQuote, set->Member(k));
    }
    out.WriteLine(u"\\t\\t</CharSet>");
    Hooks::Yield();
  }
  out.WriteLine(u"\\t</CharSetTable>");

  const FAStateList& dfa = tables.DFATable();
  out.WriteLine(u"\\t<DFATable Count={0}{1}{0} InitialState={0}{2}{0}>", kQuote, dfa.Count(),
                tables.InitialDFAState());
  for (std::int32_t i = 0; i < dfa.Count(); ++i) {
    const FAState* state = dfa.Get(i);
    // As with the rules, 0 edges for a null state keeps the edge loop from touching it; its
    // AcceptSymbol is then written as -1.
    const std::int32_t edges = state ? state->EdgeCount() : 0;
    out.WriteLine(u"\\t\\t<DFAState Index={0}{1}{0} EdgeCount={0}{2}{0} AcceptSymbol={0}{3}{0}>", kQuote, i, edges,
                  state ? state->AcceptSymbol() : -1);
    for (std::int32_t k = 0; k < edges; ++k) {
      const FAEdge* edge = state->Edge(k);
      // An edge gives its characters by set index and does not repeat them, unlike the text
      // listing of the DFA, which spells them out.
      out.WriteLine(u"\\t\\t\\t<DFAEdge CharSetIndex={0}{1}{0} Target={0}{2}{0}/>", kQuote, edge->SetIndex,
                    edge->Target);
    }
    out.WriteLine(u"\\t\\t</DFAState>");
    Hooks::Yield();
  }
  out.WriteLine(u"\\t</DFATable>");

  const LRActionTableList& lalr = tables.LALRTables();
  out.WriteLine(u"\\t<LALRTable Count={0}{1}{0} InitialState={0}{2}{0}>", kQuote, lalr.Count(),
                tables.InitialLALRState());
  for (std::int32_t i = 0; i < lalr.Count(); ++i) {
    const LRActionTable* table = lalr.Get(i);
    // A null table counts as 0 actions, so Item is not called on it.
    const std::int32_t actions = table ? table->Count() : 0;
    out.WriteLine(u"\\t\\t<LALRState Index={0}{1}{0} ActionCount={0}{2}{0}>", kQuote, i, actions);
    for (std::int32_t k = 0; k < actions; ++k) {
      const LRAction* action = table->Item(k);
      // Action and Value go out as bare numbers.
      out.WriteLine(u"\\t\\t\\t<LALRAction SymbolIndex={0}{1}{0} Action={0}{2}{0} Value={0}{3}{0}/>", kQuote,
                    action->SymbolIndex(), action->Action, action->Value);
    }
    out.WriteLine(u"\\t\\t</LALRState>");
    Hooks::Yield();
  }
  out.WriteLine(u"\\t</LALRTable>");

  out.WriteLine(u"</Tables>");
}

}  // namespace

// Returns false at once when the file cannot be opened. Otherwise the answer is that of CloseFile,
// because WriteTables itself reports no failure.
bool WriteXMLTables(std::u16string_view fileName) {
  TextStream stream;
  if (!stream.OpenFile(fileName, TextStreamModeWrite, TextStreamCharTypeAnsi8, false)) return false;
  TextWriter out;
  // The writer only points at the stream, so the stream must outlive it, and this must be set
  // before WriteTables writes its first line.
  out.Stream = &stream;
  WriteTables(out, ParserBase::GrammarTables());
  return stream.CloseFile();
}

}  // namespace Tools
