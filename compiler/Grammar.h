#pragma once
// The grammar reader: reads grammar text with the meta-language tables and
// enters what it reads into the Builder model.

#include <string_view>

namespace Grammar {

// Reads grammarText into the model (the caller has cleared it), logging
// problems to the build log.
void DoParse(std::u16string_view grammarText);

}  // namespace Grammar
