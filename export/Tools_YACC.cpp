// The YACC rule export: the token declarations, the start symbol and the rules
// of ParserBase::GrammarTables() as a Bison grammar, with no lexical part, no
// actions and no precedence.
//
// note [yacc names]
// Terminals are named SymbolToIdentifier(name, upper case, no blank
// replacement, dashes named) and nonterminals SymbolToIdentifier(name, lower
// case, "_" for a blank, dashes named). That result is kept whenever Bison
// takes it as an identifier of its own: not empty, no digit first, made of
// ASCII letters, digits and "_" only, none of the names Bison gives a meaning
// of its own (kReserved), and not the name of an earlier symbol. Otherwise,
// and only then, it is changed: each character outside ASCII letters, digits
// and "_" becomes "_" and its code in four or more hexadecimal digits, a digit
// first gets "_" put before it, and a name that is still reserved or taken
// gets the first number from 1 on that makes it free. The kept names are
// chosen first, over the whole table, so a changed name never takes the name
// that another symbol keeps. Two symbols never share an identifier.

#include <array>
#include <set>

#include "engine/Text.h"
#include "engine/TextStream.h"
#include "engine/TextWriter.h"
#include "engine/Utility.h"
#include "engine/VORNParser.h"
#include "export/Tools.h"

namespace Tools {

namespace {

// Names that Bison itself gives a meaning or that its parsers define.
constexpr std::array<std::u16string_view, 21> kReserved{
    u"error",     u"YYEOF",   u"YYUNDEF",   u"YYerror",   u"YYEMPTY",  u"YYSTYPE",   u"YYLTYPE",
    u"YYACCEPT",  u"YYABORT", u"YYERROR",   u"YYNOMEM",   u"YYBACKUP", u"YYDEBUG",   u"YYFINAL",
    u"YYLAST",    u"YYNTOKENS", u"YYNNTS",  u"YYNRULES",  u"YYNSTATES", u"YYMAXUTOK", u"YYPURE",
};

bool IsReserved(std::u16string_view name) {
  for (auto reserved : kReserved) {
    if (reserved == name) return true;
  }
  return false;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsBisonIdentifier(std::u16string_view name) {
  return !name.empty() && !IsDigit(name[0]) && IsIdentifierText(name) && !IsReserved(name);
}

std::u16string NaturalIdentifier(const Symbol& symbol) {
  if (symbol.Kind() == SymbolKindTerminal) return SymbolToIdentifier(symbol.Name(), kCaseUpper, u"", false);
  return SymbolToIdentifier(symbol.Name(), kCaseLower, u"_", false);
}

// The identifier made of a name that Bison would not take as it is.
std::u16string Encoded(std::u16string_view name) {
  std::u16string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i];
    if (IsIdentifierText(std::u16string_view(&c, 1))) {
      out += c;
    } else {
      const std::u16string hex = Utility::Hex2(static_cast<std::int32_t>(Text::CodePointAt(name, i)));
      out += u'_';
      out.append(hex.size() < 4 ? 4 - hex.size() : 0, u'0');
      out += hex;
    }
  }
  if (out.empty() || IsDigit(out[0])) out.insert(out.begin(), u'_');
  return out;
}

bool UsesIdentifier(std::int32_t kind) { return kind == SymbolKindTerminal || kind == SymbolKindNonterminal; }

// The comment's values: "*/" would end the comment early, and a character
// above 255 has no 8-bit form.
std::u16string CommentText(std::u16string_view value) {
  std::u16string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char16_t c = value[i];
    if (c == u'*' && i + 1 < value.size() && value[i + 1] == u'/') {
      out += u"* ";
    } else if (c > 255) {
      Text::CodePointAt(value, i);
      out += u'?';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::vector<std::u16string> YACCIdentifiers(const SymbolList& symbols) {
  const std::int32_t count = symbols.Count();
  std::vector<std::u16string> names(static_cast<std::size_t>(count));
  std::vector<bool> settled(names.size(), false);
  std::set<std::u16string> taken;
  for (std::int32_t i = 0; i < count; ++i) {
    const Symbol* symbol = symbols.Get(i);
    if (symbol == nullptr || !UsesIdentifier(symbol->Kind())) {
      settled[static_cast<std::size_t>(i)] = true;
      continue;
    }
    std::u16string name = NaturalIdentifier(*symbol);
    if (IsBisonIdentifier(name) && taken.insert(name).second) settled[static_cast<std::size_t>(i)] = true;
    names[static_cast<std::size_t>(i)] = std::move(name);
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (settled[i]) continue;
    std::u16string base = Encoded(names[i]);
    std::u16string name = base;
    for (std::int32_t n = 1; IsReserved(name) || taken.contains(name); ++n) name = base + Utility::ValueText(n);
    taken.insert(name);
    names[i] = std::move(name);
  }
  return names;
}

bool WriteYACCGrammar(std::u16string_view fileName) {
  TextStream stream;
  if (!stream.OpenFile(fileName, TextStreamModeWrite, TextStreamCharTypeAnsi8, false)) return false;
  TextWriter out;
  out.Stream = &stream;
  const VORNParser& tables = ParserBase::GrammarTables();
  const SymbolList& symbols = tables.SymbolTable();
  const std::vector<std::u16string> names = YACCIdentifiers(symbols);
  auto nameOf = [&](const Symbol& symbol) -> const std::u16string& {
    static const std::u16string none;
    const std::int32_t index = symbol.TableIndex();
    return index >= 0 && index < static_cast<std::int32_t>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                         : none;
  };

  out.WriteLine(u"/*");
  out.WriteLine(u"Name    : {0}", CommentText(tables.Parameter(u"Name")));
  out.WriteLine(u"Author  : {0}", CommentText(tables.Parameter(u"Author")));
  out.WriteLine(u"Version : {0}", CommentText(tables.Parameter(u"Version")));
  out.WriteLine(u"");
  out.WriteLine(u"About:");
  out.WriteLine(u"{0}", CommentText(tables.Parameter(u"About")));
  out.WriteLine(u"");
  out.WriteLine(u"Generated by the VORN Parser Builder");
  out.WriteLine(u"*/");
  out.WriteLine(u"");
  for (const SymbolPtr& symbol : symbols) {
    if (symbol && symbol->Kind() == SymbolKindTerminal) out.WriteLine(u"%token {0}", nameOf(*symbol));
  }
  out.WriteLine(u"");
  const SymbolPtr start = tables.SymbolTableEntry(tables.StartSymbolIndex());
  out.WriteLine(u"%start {0}", start ? nameOf(*start) : u"");
  out.WriteLine(u"");
  out.WriteLine(u"%%");
  out.WriteLine(u"");

  std::int32_t previousHead = -1;
  std::u16string indent;
  for (const RulePtr& rule : tables.RuleTable()) {
    if (!rule) continue;
    std::u16string body;
    for (const SymbolPtr& symbol : rule->Body()) {
      if (symbol && UsesIdentifier(symbol->Kind())) body += nameOf(*symbol) + u" ";
    }
    const SymbolPtr& head = rule->RuleNonterminal();
    const std::int32_t headIndex = head ? head->TableIndex() : -1;
    if (headIndex == previousHead && previousHead >= 0) {
      out.WriteLine(u"{0} | {1}", indent, body);
      continue;
    }
    if (previousHead >= 0) {
      out.WriteLine(u"{0} ;", indent);
      out.WriteLine(u"");
    }
    const std::u16string& headName = head ? nameOf(*head) : std::u16string();
    out.WriteLine(u"{0} : {1}", headName, body);
    indent.assign(headName.size(), u' ');
    previousHead = headIndex;
  }
  out.WriteLine(u"{0} ;", indent);
  return stream.CloseFile();
}

}  // namespace Tools
