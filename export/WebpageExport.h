#pragma once
// The web page export: the grammar, its tables and its build log as one HTML
// page with its style sheet inside, painted in a colour scheme. The web page
// wizard gathers the Options and the scheme and calls ExportTables; the other
// routines write one part of the page each through the writer they are given
// and are public for the tests.
//
// Every text from the grammar, the tables or the log is escaped (Escaped);
// anchors and links are plain ASCII, attribute values are quoted, and no two
// anchors of a page are the same, so every link has exactly one target (see
// note [anchors] in WebpageExport_Syntax.cpp). The page is written through a
// TextStream, so it is put in place only when complete.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "export/WebPageColorScheme.h"

class SymbolList;
class TextWriter;

namespace WebpageExport {

enum SyntaxStyle : std::int32_t {
  SyntaxBNF = 0,            // brackets, alternatives aligned with the rule's name
  SyntaxBNFIndent = 1,      // brackets, uniform indentation
  SyntaxItalics = 2,        // italics, aligned
  SyntaxItalicsIndent = 3,  // italics, uniform indentation
};

// What the page holds; the initial settings of the wizard.
struct Options {
  bool SyntaxRules = true;
  SyntaxStyle Style = SyntaxBNF;
  bool Grammar = false;
  bool Parameters = false;
  bool Terminals = false;
  bool Nonterminals = false;
  bool DefinedSets = false;
  bool Rules = false;
  bool DFA = false;
  bool LALR = false;
  bool ShowAllLRConfigs = true;
  bool OnlyConflictStates = false;
  bool ShowLRPriorStates = false;
  bool Log = false;
  bool LogDetails = false;
};

// Writes the whole page; tells status each step's message, ending with "The
// webpage was created" or "The webpage was NOT created". grammarText is the
// editor's text. True when the page was written.
bool ExportTables(std::u16string_view fileName, const Options& options, const WebPageColorScheme& scheme,
                  std::u16string_view grammarText, const std::function<void(const std::u16string&)>& status);

// A text of the grammar as page text: markup escaped, an empty text "&nbsp;",
// LF, CR LF and CR each one "<br>", characters from 128 up and controls as
// references; a character HTML does not allow becomes U+FFFD first.
std::u16string Escaped(std::u16string_view text, bool blanksAsSpace = false);

// --- Parts of the page -----------------------------------------------------
void WritePageHeader(TextWriter& out, const WebPageColorScheme& scheme, std::u16string_view escapedTitle);
void WriteSectionTitle(TextWriter& out, std::u16string_view title);
void WriteSpacer(TextWriter& out);
void WriteTextBlock(TextWriter& out, std::u16string_view title, std::u16string_view text, std::int32_t fontSize);
void WriteCellStyle(TextWriter& out, std::u16string_view className, bool withLinks, std::int32_t borderColor,
                    std::int32_t textColor, std::int32_t backColor, bool bold);

// The syntax section in one of the four styles.
void WriteSyntax(TextWriter& out, SyntaxStyle style);
// The name with blanks as "-", escaped.
std::u16string NonterminalDisplayName(std::u16string_view name);
// The anchor of each nonterminal's table, by table position ("" for other
// kinds): the name in lower case, blanks as "_", dashes dropped, kept when it
// is plain ASCII and unique; see note [anchors].
std::vector<std::u16string> SymbolAnchors(const SymbolList& symbols);

void WriteParameterTable(TextWriter& out);
void WriteTerminalTable(TextWriter& out);
void WriteNonterminalTable(TextWriter& out);
void WriteCharSetTable(TextWriter& out);
void WriteRuleTable(TextWriter& out);
void WriteDFATables(TextWriter& out);
void WriteLALRTables(TextWriter& out, std::u16string_view marker, bool showAllConfigurations,
                     bool onlyConflictStates, bool showPriorStates);
void WriteLogTable(TextWriter& out, bool showDetails);

}  // namespace WebpageExport
