#pragma once
// Small constructors and conversions that the grammar reader uses while it
// builds the grammar model.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "compiler/SetItem.h"

namespace GrammarCreate {

// The code written as "#" and a decimal number (rounded, a half to the even
// neighbour) or "&" and one to eight hexadecimal digits (read as 32 bits, so
// eight digits with the top bit set give a negative value). Blanks around the
// text are ignored. -1 for anything else and for values beyond 32 bits. The
// result is not checked for being a valid character.
std::int32_t CharCodeValue(std::u16string_view text);

// A new SetExp holding the three arguments (operands shared, not copied).
std::shared_ptr<SetExp> NewSetExp(ObjectPtr leftOperand, std::u16string op, ObjectPtr rightOperand);

}  // namespace GrammarCreate
