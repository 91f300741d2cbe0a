// Fuzz target: the compiled table file loader. Every input must load as True
// or False without a crash, a hang or a leak; a False load must leave the
// engine's tables as they were; tables that load must parse a text within a
// bounded number of messages.
//
// An input whose first byte is not 0x56 (the header's first byte) gets the
// header put in front of it, so that mutations reach the records at once.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/CGTReader.h"
#include "engine/VORNParser.h"

namespace {

std::vector<std::uint8_t> Header() {
  std::vector<std::uint8_t> out;
  for (char16_t c : CGTReader::kHeader) {
    out.push_back(static_cast<std::uint8_t>(c & 0xFF));
    out.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  out.push_back(0);
  out.push_back(0);
  return out;
}

// Small tables of its own, which a failed load must keep.
void GiveSmallTables(VORNParser& e) {
  e.Clear();
  e.DFATable().Clear();
  e.SymbolTable().Add(std::make_shared<Symbol>(u"EOF", SymbolKindEnd, 0));
  e.SymbolTable().Add(std::make_shared<Symbol>(u"Error", SymbolKindError, 1));
  e.DFATable().Add(std::make_shared<FAState>());
  e.LALRTables().Add(std::make_shared<LRActionTable>());
  e.SetParameter(u"Name", u"kept");
}

bool HasSmallTables(const VORNParser& e) {
  return e.SymbolTableCount() == 2 && e.RuleTableCount() == 0 && e.DFATable().Count() == 1 &&
         e.LALRTables().Count() == 1 && e.CharacterSetTable().Count() == 0 && e.Parameter(u"Name") == u"kept";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes;
  if (size == 0 || data[0] != 0x56) bytes = Header();
  bytes.insert(bytes.end(), data, data + size);

  VORNParser e;
  GiveSmallTables(e);
  if (!e.LoadTablesFromBytes(bytes)) {
    if (!HasSmallTables(e) || e.TableFileError().empty()) std::abort();
    return 0;
  }
  static const std::u16string kText = u"a b\n/* c */ 12 // d\n\u00e9\u4e2d x";
  e.OpenTextString(kText);
  for (int i = 0; i < 300; ++i) {
    const ParseMessage m = e.Parse();
    if (m == vpMsgLexicalError || m == vpMsgSyntaxError) {
      if (!e.PopInputToken()) break;
    } else if (m != vpMsgTokenRead && m != vpMsgShift && m != vpMsgReduction && m != vpMsgCommentBlockRead &&
               m != vpMsgCommentLineRead) {
      break;
    }
  }
  return 0;
}
