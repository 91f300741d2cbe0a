// Arbitrary grammar text through the reader and the three build steps. A
// grammar text is outside input: whatever it holds, the build ends with log
// entries, never a crash or a hang.
//
// The first byte chooses how the rest becomes text: even, one character per
// byte (as an 8-bit file reads); odd, UTF-16 little-endian code units (so
// every code unit can appear).

#include <cstddef>
#include <cstdint>
#include <string>

#include "compiler/BuildChain.h"
#include "compiler/Builder.h"
#include "compiler/BuilderDFA.h"
#include "compiler/BuilderLALR.h"
#include "compiler/FAConstruction.h"
#include "compiler/Grammar.h"
#include "compiler/LRConstruction.h"
#include "engine/Unicode.h"

namespace {

// Texts much longer than this only make runs slower, not more telling.
constexpr std::size_t kMaxInput = 8192;

bool SetUpOnce() {
  FAConstruction::Setup();
  LRConstruction::Setup();
  Unicode::Setup();
  Builder::DefineParameters();
  return Grammar::Setup();  // vp.dat beside the fuzzer, as beside the program
}

std::u16string TextOf(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  if (size == 0) return text;
  const bool wide = (data[0] & 1) != 0;
  ++data;
  --size;
  if (wide) {
    for (std::size_t i = 0; i + 1 < size; i += 2) text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  } else {
    for (std::size_t i = 0; i < size; ++i) text += static_cast<char16_t>(data[i]);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = SetUpOnce();
  if (!ready || size > kMaxInput) return 0;
  Builder::BuildTables(TextOf(data, size));
  return 0;
}
