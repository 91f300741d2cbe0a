// The export of a test run: the parse-action records as a fixed-column
// table, then the parse tree as an outline drawn with ASCII characters.

#include <string>
#include <utility>
#include <vector>

#include "engine/CharacterDisplay.h"
#include "engine/TextStream.h"
#include "engine/Utility.h"
#include "testing/TestGrammar.h"

namespace TestGrammar {

namespace {

constexpr std::int32_t kTitleWidth = 40;

std::int32_t Length(const std::u16string& text) { return static_cast<std::int32_t>(text.size()); }

// A lexical error's value is the raw text that could not be recognised;
// every other value is display text already, which the notation leaves as it is.
std::u16string ValueText(const TestParseItem& item) { return ParserBase::PrintableText(item.ParseValue, false); }

std::u16string Prefix(std::int32_t depth) {
  std::u16string prefix;
  prefix.reserve(static_cast<std::size_t>(depth) * 3);
  for (std::int32_t i = 0; i < depth; ++i) prefix += u"|  ";
  return prefix;
}

}  // namespace

void WriteTitle(TextStream& stream, std::u16string_view title) {
  const std::u16string rule(kTitleWidth, u'=');
  stream.WriteLine(rule);
  stream.WriteLine(title);
  stream.WriteLine(rule);
  stream.WriteLine(u"");
}

void WriteBlankLines(TextStream& stream) {
  stream.WriteLine(u"");
  stream.WriteLine(u"");
}

std::int32_t MaxInt(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

void WriteParseActions(TextStream& stream) {
  const TestParseItemList& items = ParseItems();
  std::vector<std::u16string> values;
  values.reserve(static_cast<std::size_t>(items.Count()));
  std::int32_t wV = 11, wD = 11;
  for (std::int32_t i = 0; i < items.Count(); ++i) {
    const TestParseItem* item = items.Get(i);
    values.push_back(item ? ValueText(*item) : std::u16string());
    wV = MaxInt(wV, Length(values.back()));
    if (item) wD = MaxInt(wD, Length(item->Description));
  }

  WriteTitle(stream, u"Parse Actions");
  stream.WriteLine(u"Parse Action      State    Line     Col   " + Utility::PadRight(u"Parse Value", wV) + u"   " +
                   Utility::PadRight(u"Description", wD));
  stream.WriteLine(u"---------------   -----   -----   -----   " + std::u16string(static_cast<std::size_t>(wV), u'-') +
                   u"   " + std::u16string(static_cast<std::size_t>(wD), u'-'));
  for (std::int32_t i = 0; i < items.Count(); ++i) {
    const TestParseItem* item = items.Get(i);
    if (!item) continue;
    stream.WriteLine(Utility::PadRight(item->ActionName(), 15) + u"   " + Utility::PadLeft(item->LALRState, 5) + u"   " +
                     Utility::PadLeft(item->LineNumber, 5) + u"   " + Utility::PadLeft(item->ColumnNumber, 5) +
                     u"   " + Utility::PadRight(values[static_cast<std::size_t>(i)], wV) + u"   " +
                     Utility::PadRight(item->Description, wD));
  }
  WriteBlankLines(stream);
}

void WriteTreeNode(TextStream& stream, const TestParseNode* node, std::int32_t depth) {
  if (!node) return;
  // Depth first with a work list of (node, depth, next token), so that a
  // tree of any depth is written without recursion.
  struct Frame {
    const TestParseNode* node;
    std::int32_t depth;
    std::int32_t next;
    std::u16string prefix;
  };
  std::vector<Frame> work;
  const auto open = [&](const TestParseNode* n, std::int32_t d) {
    std::u16string prefix = Prefix(d);
    stream.WriteLine(prefix + u"+--" + (n->ParentRule ? n->ParentRule->Text() : std::u16string()));
    work.push_back({n, d, 0, std::move(prefix)});
  };
  open(node, depth);
  while (!work.empty()) {
    Frame& top = work.back();
    if (top.next >= top.node->TokenCount()) {
      work.pop_back();
      continue;
    }
    const std::int32_t i = top.next++;
    const TokenPtr token = top.node->Tokens(i);
    if (token && token->Kind() == SymbolKindNonterminal) {
      if (const auto child = top.node->Child(i)) {
        const std::int32_t d = top.depth + 1;
        open(child.get(), d);  // may move the work list: top is not used after this
        continue;
      }
    }
    stream.WriteLine(top.prefix + u"|  +--" + (token ? TokenDisplayText(*token) : std::u16string()));
  }
}

void WriteParseTree(TextStream& stream, const TestParseNode* tree) {
  WriteTitle(stream, u"Parse Tree");
  WriteTreeNode(stream, tree, 0);
  WriteBlankLines(stream);
}

bool ExportParseTree(std::u16string_view path) {
  TextStream stream;
  if (!stream.OpenFile(path, TextStreamModeWrite, TextStreamCharTypeAnsi8, false)) return false;
  WriteParseActions(stream);
  WriteParseTree(stream, ParseTree().get());
  return stream.CloseFile();
}

}  // namespace TestGrammar
