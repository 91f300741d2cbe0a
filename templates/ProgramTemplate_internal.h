#pragma once
// Shared by the reader and the generator of ProgramTemplate.

#include <cstdint>
#include <string>

namespace ProgramTemplate {

// "Line " + lineCounter + ": ", the start of every message about an item.
std::u16string LinePrefix(std::int32_t lineCounter);

}  // namespace ProgramTemplate
