#pragma once
// One token's text, or a Kleene operator, that the grammar reader carries
// from one reduction to the next. A field-only record.

#include <string>

#include "engine/Value.h"

class GrmTextItem : public Object {
 public:
  std::u16string Text;
};
