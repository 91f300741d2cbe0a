/*
 * Produces the formatted report of a grammar and the plain log file. ReadLayoutOptions turns the
 * texts of the dialog's boxes into the marker and padding of Options, which WriteTextFile then
 * hands to the state writers. WriteTextFile runs its sections in a fixed order over one open
 * stream, announcing each before its lines are written. The section writers return nothing, so the
 * result of CloseFile is what decides whether an opened file counts as written.
 */
#include "export/TextExport.h"

#include "engine/Text.h"
#include "engine/TextStream.h"
#include "export/TableText.h"
#include "export/Tools.h"
#include "testing/TestGrammar.h"
#include "ui/PrinterControl.h"

namespace TextExport {

namespace {

void WriteFileHeader(TextStream& stream, std::u16string_view productName, std::u16string_view versionText) {
  const std::u16string rule(60, u'=');
  stream.WriteLine(rule);
  stream.WriteLine(productName);
  stream.WriteLine(u"Version " + std::u16string(versionText));
  stream.WriteLine(rule);
  stream.WriteLine(u"");
  stream.WriteLine(u"");
}

// The text with every LF, CR LF and lone CR as CR LF, then one more CR LF.
void WriteGrammarText(TextStream& stream, std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() + 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      // Steps over the LF of a CR LF pair so that the pair gives one break, not two. LF followed
      // by CR is no such pair and gives two.
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      out += u"\r\n";
    } else {
      out += text[i];
    }
  }
  stream.WriteLine(out);
}

}  // namespace

std::u16string ReadLayoutOptions(std::u16string_view markerText, std::u16string_view paddingText,
                                 Options& options) {
  const std::u16string_view marker = Tools::TrimSpaces(markerText);
  if (marker.empty()) {
    return u"Please specify a character to mark the cursor position for LALR productions.";
  }
  const double padding = PrinterControl::RoundHalfEven(Text::LeadingNumber(paddingText));
  // Written as a negated comparison so that a NaN is refused as well. Halves round to the even
  // neighbour: 0.5 becomes 0 and is refused, while 1.5 and 2.5 both become 2.
  if (!(padding >= 1)) return u"The value of the column padding must be at least 1 character.";
  // The upper bound must be tested before the cast below, since converting a double that does not
  // fit the integer type is undefined.
  if (padding > 32767) return u"The value of the column padding must be at most 32767 characters.";
  // Options is changed only after both texts have passed, so a warning leaves the caller's earlier
  // values in place.
  options.Marker = std::u16string(marker);
  options.Padding = static_cast<std::int32_t>(padding);
  return u"";
}

bool WriteTextFile(std::u16string_view fileName, const Options& options, std::u16string_view grammarText,
                   std::u16string_view productName, std::u16string_view versionText,
                   const std::function<void(const std::u16string&)>& status) {
  // The status callback may be empty; calling an empty std::function would throw.
  auto say = [&](const std::u16string& text) {
    if (status) status(text);
  };
  TextStream stream;
  // Holds the result of opening first and that of closing later. A failed open skips every section
  // but still reaches the final message.
  bool written = stream.OpenFile(fileName, TextStreamModeWrite, TextStreamCharTypeAnsi8, false);
  if (written) {
    WriteFileHeader(stream, productName, versionText);
    // An unticked section leaves no trace: no message, title or blank lines. The lines come as a
    // callable so that the table is read only when its section is wanted, and only after the title
    // is out.
    auto section = [&](bool ticked, const char16_t* message, const char16_t* title, const auto& lines) {
      if (!ticked) return;
      say(message);
      TestGrammar::WriteTitle(stream, title);
      lines();
      TestGrammar::WriteBlankLines(stream);
    };
    section(options.Log, u"Exporting the log", u"System Log", [&] { Builder::WriteLog(stream, options.LogDetails); });
    section(options.Grammar, u"Exporting the Grammar", u"Grammar", [&] { WriteGrammarText(stream, grammarText); });
    section(options.Terminals, u"Exporting Terminals", u"Terminals", [&] { Builder::WriteTerminals(stream); });
    section(options.Nonterminals, u"Exporting Nonterminals", u"Nonterminals",
            [&] { Builder::WriteNonterminals(stream); });
    section(options.DefinedSets, u"Exporting Defined Sets", u"Defined Sets",
            [&] { Builder::WriteDefinedSets(stream); });
    section(options.Rules, u"Exporting the rules", u"Rules", [&] { Builder::WriteRules(stream); });
    section(options.DFA, u"Exporting the DFA States", u"DFA States",
            [&] { Builder::WriteDFAStates(stream, options.Padding); });
    section(options.LALR, u"Exporting the LALR States", u"LALR States", [&] {
      Builder::WriteLALRStates(stream, options.Marker, options.Padding, options.AllConfigurations,
                               options.LookaheadSets, options.OnlyConflictStates, options.PriorStates);
    });
    // Replaces the result of opening, so a file that opened but could not be completed is reported
    // as not created.
    written = stream.CloseFile();
  }
  say(written ? u"The formatted text file was created" : u"The formatted text file was NOT created");
  return written;
}

bool WriteLogFile(std::u16string_view fileName) {
  TextStream stream;
  if (!stream.OpenFile(fileName, TextStreamModeWrite, TextStreamCharTypeAnsi8, false)) return false;
  Builder::WriteLog(stream, true);
  return stream.CloseFile();
}

}  // namespace TextExport
