// The section "Syntax": one table per run of rules of one head, the
// nonterminals of each right-hand side linked to their own tables, in the
// bracket notation of the grammar or in italics, aligned or indented.
//
// note [anchors]
// A nonterminal's anchor is its name in lower case with blanks as "_" and
// dashes dropped (Tools::SymbolToIdentifier). Names that convert alike
// ("Expr List", "expr_list") would share an anchor, and a link would then
// reach only the first of their tables; a character outside ASCII would make
// an anchor that not every browser matches. So the anchors go through
// Tools::UniqueNames: a name is kept when it is plain ASCII, is no state
// anchor ("dfa_state_" or "lalr_state_" and a number, which the state tables
// use) and no earlier nonterminal has it; otherwise it is encoded and gets
// "_" and a number. The anchor line is written before the first table of a
// nonterminal only, so a nonterminal whose rules are not consecutive still
// has one target.

#include <vector>

#include "engine/TextWriter.h"
#include "engine/VORNParser.h"
#include "export/Tools.h"
#include "export/WebpageExport.h"

namespace WebpageExport {

namespace {

constexpr char16_t kQuote[] = u"\"";

bool IsStateAnchor(std::u16string_view name) {
  for (std::u16string_view prefix : {u"dfa_state_", u"lalr_state_"}) {
    if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix &&
        name.substr(prefix.size()).find_first_not_of(u"0123456789") == std::u16string_view::npos) {
      return true;
    }
  }
  return false;
}

bool IsAnchor(std::u16string_view name) {
  return !name.empty() && Tools::IsIdentifierText(name) && !IsStateAnchor(name);
}

bool Italic(SyntaxStyle style) { return style == SyntaxItalics || style == SyntaxItalicsIndent; }

const std::u16string& AnchorOf(const std::vector<std::u16string>& anchors, const Symbol& symbol) {
  static const std::u16string none;
  const std::int32_t i = symbol.TableIndex();
  return i >= 0 && i < static_cast<std::int32_t>(anchors.size()) ? anchors[static_cast<std::size_t>(i)] : none;
}

void WriteHeadCell(TextWriter& out, SyntaxStyle style, const std::u16string& anchor, const Symbol& head) {
  const std::u16string name = Italic(style) ? NonterminalDisplayName(head.Name()) : Escaped(head.Name());
  const char16_t* format = nullptr;
  switch (style) {
    case SyntaxBNF:
      format = u"  <td nowrap><span class={0}{1}{0}><a href={0}#{2}{0}>&lt;{3}&gt;</a></span></td>";
      break;
    case SyntaxBNFIndent:
      format = u"  <td nowrap colspan={0}3{0}><span class={0}{1}{0}><a href={0}#{2}{0}>&lt;{3}&gt;</a></span></td>";
      break;
    case SyntaxItalics:
      format = u"  <td nowrap><span class={0}{1}{0}><a href={0}#{2}{0}><i>{3}</i></a></span></td>";
      break;
    default:
      format = u"  <td nowrap colspan={0}2{0}><span class={0}{1}{0}><a href={0}#{2}{0}><i>{3}</i></a> :</span></td>";
      break;
  }
  out.WriteLine(format, kQuote, u"ssNonTerminal", anchor, name);
}

void WriteBodyCell(TextWriter& out, SyntaxStyle style, const std::vector<std::u16string>& anchors, const Rule& rule) {
  if (rule.SymbolCount() == 0) {
    if (style == SyntaxItalicsIndent) {
      out.WriteLine(u"  <td><span class={0}ssNonTerminal{0}><i>null</i></span></td>", kQuote);
    } else {
      out.WriteLine(u"  <td>&nbsp;</td>");
    }
    return;
  }
  out.WriteText(u"  <td nowrap>");
  for (const SymbolPtr& symbol : rule.Body()) {
    if (!symbol) continue;
    if (symbol->Kind() == SymbolKindNonterminal) {
      if (Italic(style)) {
        out.WriteText(u"<span class={0}ssNonTerminal{0}><a href={0}#{1}{0}><i>{2}</i></a></span> ", kQuote,
                      AnchorOf(anchors, *symbol), NonterminalDisplayName(symbol->Name()));
      } else {
        out.WriteText(u"<span class={0}ssNonTerminal{0}><a href={0}#{1}{0}>&lt;{2}&gt;</a></span> ", kQuote,
                      AnchorOf(anchors, *symbol), Escaped(symbol->Name()));
      }
    } else {
      out.WriteText(u"<span class={0}ssTerminal{0}>{1}</span> ", kQuote,
                    Escaped(Italic(style) ? symbol->Name() : symbol->Text()));
    }
  }
  out.WriteLine(u"</td>");
}

void WriteRuleRows(TextWriter& out, SyntaxStyle style, const std::vector<std::u16string>& anchors, const Rule& rule,
                   bool first) {
  const Symbol& head = *rule.RuleNonterminal();
  const std::u16string& anchor = AnchorOf(anchors, head);
  switch (style) {
    case SyntaxBNF:
    case SyntaxItalics:
      out.WriteLine(u"<tr>");
      if (first) {
        WriteHeadCell(out, style, anchor, head);
        out.WriteLine(u"  <td align={0}center{0}>::=</td>", kQuote);
      } else {
        out.WriteLine(u"  <td>&nbsp;</td>");
        out.WriteLine(u"  <td align={0}center{0}>|</td>", kQuote);
      }
      WriteBodyCell(out, style, anchors, rule);
      out.WriteLine(u"</tr>");
      break;
    default:
      // The indented styles: the head on a row of its own, then one indented
      // row per alternative, with the operator only in the bracket style.
      if (first) {
        out.WriteLine(u"<tr>");
        WriteHeadCell(out, style, anchor, head);
        out.WriteLine(u"</tr>");
      }
      out.WriteLine(u"<tr>");
      out.WriteLine(u"  <td>&nbsp;&nbsp;&nbsp;</td>");
      if (style == SyntaxBNFIndent) {
        out.WriteLine(first ? u"  <td align={0}center{0}>::=</td>" : u"  <td align={0}center{0}>|</td>", kQuote);
      }
      WriteBodyCell(out, style, anchors, rule);
      out.WriteLine(u"</tr>");
      break;
  }
}

}  // namespace

std::u16string NonterminalDisplayName(std::u16string_view name) {
  std::u16string dashed(name);
  for (auto& c : dashed) {
    if (c == u' ') c = u'-';
  }
  return Escaped(dashed);
}

std::vector<std::u16string> SymbolAnchors(const SymbolList& symbols) {
  std::vector<std::u16string> natural(static_cast<std::size_t>(symbols.Count()));
  std::vector<bool> wanted(natural.size(), false);
  for (std::int32_t i = 0; i < symbols.Count(); ++i) {
    const Symbol* symbol = symbols.Get(i);
    if (symbol == nullptr || symbol->Kind() != SymbolKindNonterminal) continue;
    natural[static_cast<std::size_t>(i)] = Tools::SymbolToIdentifier(symbol->Name(), Tools::kCaseLower, u"_", true);
    wanted[static_cast<std::size_t>(i)] = true;
  }
  return Tools::UniqueNames(natural, wanted, &IsAnchor, u"_");
}

void WriteSyntax(TextWriter& out, SyntaxStyle style) {
  const VORNParser& tables = ParserBase::GrammarTables();
  if (tables.SymbolTableCount() == 0) return;
  if (style < SyntaxBNF || style > SyntaxItalicsIndent) style = SyntaxItalicsIndent;
  const std::vector<std::u16string> anchors = SymbolAnchors(tables.SymbolTable());
  std::vector<bool> anchored(anchors.size(), false);
  std::int32_t previousHead = -1;
  bool anyGroup = false;
  for (const RulePtr& rule : tables.RuleTable()) {
    if (!rule || !rule->RuleNonterminal()) continue;
    const std::int32_t head = rule->RuleNonterminal()->TableIndex();
    const bool first = !anyGroup || head != previousHead;
    if (first) {
      if (anyGroup) out.WriteLine(u"</table><br>");
      if (head >= 0 && head < static_cast<std::int32_t>(anchored.size()) && !anchored[static_cast<std::size_t>(head)]) {
        anchored[static_cast<std::size_t>(head)] = true;
        out.WriteLine(u"<a name={0}{1}{0}></a>", kQuote, anchors[static_cast<std::size_t>(head)]);
      }
      out.WriteLine(u"<table class={0}ssSyntaxTable{0}>", kQuote);
      anyGroup = true;
      previousHead = head;
    }
    WriteRuleRows(out, style, anchors, *rule, first);
  }
  // Without rules no table was opened.
  if (anyGroup) out.WriteLine(u"</table>");
  WriteSpacer(out);
}

}  // namespace WebpageExport
