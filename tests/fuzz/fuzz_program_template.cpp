// Fuzz target: the program-template reader and the skeleton generator. Every
// input, read as 8-bit template text, must give an item tree, a scan result
// and a generator result without a crash, a hang or a leak, over small tables
// that have every kind of block something to loop over.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/NumberSet.h"
#include "engine/Text.h"
#include "engine/TextStream.h"
#include "engine/VORNParser.h"
#include "templates/ProgramTemplate.h"

namespace {

VORNParser& Tables() {
  static VORNParser* tables = [] {
    auto* t = new VORNParser;
    for (std::int32_t i = 0; i < 3; ++i)
      t->SymbolTable().Add(std::make_shared<Symbol>(i == 2 ? u"A-b c" : u"x", i == 2 ? 0 : 1, i));
    auto rule = std::make_shared<Rule>();
    rule->SetTableIndex(0);
    rule->SetRuleNonterminal(t->SymbolTable().Member(2));
    rule->AddSymbol(t->SymbolTable().Member(0));
    rule->AddSymbol(t->SymbolTable().Member(1));
    t->RuleTable().Add(rule);
    t->CharacterSetTable().Add(NumberSet::FromSorted({48, 49, 50, 65}));
    auto state = std::make_shared<FAState>();
    state->AppendEdge(FAEdge{*t->CharacterSetTable().Member(0), 0, 0});
    t->DFATable().Add(state);
    auto actions = std::make_shared<LRActionTable>();
    actions->Add(t->SymbolTable().Member(0), 1, 0);
    t->LALRTables().Add(actions);
    return t;
  }();
  return *tables;
}

std::string Folder() {
  static const std::string folder = [] {
    const auto path = std::filesystem::temp_directory_path() / ("vorn-fuzz-pgt-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path.string();
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  for (std::size_t i = 0; i < size; ++i) text += static_cast<char16_t>(data[i]);
  TextStream stream;
  stream.SetText(text);
  std::int32_t counter = 1;
  while (!stream.IsEOF()) (void)ProgramTemplate::ReadTemplateItem(stream, counter).Text();

  const std::string templateFile = Folder() + "/t.pgt";
  if (FILE* f = std::fopen(templateFile.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  (void)ProgramTemplate::ScanTemplate(Text::FromUtf8(templateFile));
  (void)ProgramTemplate::CreateSkeletonProgram(Tables(), Text::FromUtf8(templateFile),
                                               Text::FromUtf8(Folder() + "/out.txt"));
  return 0;
}
