#pragma once
// Shared by the files of the Builder module's model and analysis.

#include <string_view>

#include "compiler/Builder.h"

namespace Builder::internal {

// Logs an error in section Grammar (TargetIndex and About empty).
void LogGrammar(std::int32_t reportClass, std::u16string_view title, std::u16string_view description = {},
                std::u16string_view about = {});

// Logs the error that names a table limit once per table and Clear, and
// remembers it in flag.
void LogTableLimit(bool& flag, std::u16string_view title);

}  // namespace Builder::internal
