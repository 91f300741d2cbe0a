#include "compiler/Grammar.h"

namespace Grammar {

// Placeholder until the reader over the meta-language tables exists: reads
// nothing, so the analysis sees an empty grammar.
void DoParse(std::u16string_view) {}

}  // namespace Grammar
