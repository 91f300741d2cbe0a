#pragma once
// Tagged values: the one value type of token data, variable values and report
// fields. A value is empty, an integer, a Boolean, a text or a shared object.
// A text never equals a number, and an object compares by identity.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

// Base of every object that travels inside a Value (reductions, objects that a
// caller puts in place of a reduction, parse-tree nodes of callers).
class Object {
 public:
  virtual ~Object() = default;
};

using ObjectPtr = std::shared_ptr<Object>;

using Value = std::variant<std::monostate, std::int32_t, bool, std::u16string, ObjectPtr>;

inline bool IsEmpty(const Value& v) { return std::holds_alternative<std::monostate>(v); }
inline bool IsText(const Value& v) { return std::holds_alternative<std::u16string>(v); }
inline bool IsInteger(const Value& v) { return std::holds_alternative<std::int32_t>(v); }
inline bool IsBoolean(const Value& v) { return std::holds_alternative<bool>(v); }
inline bool IsObject(const Value& v) { return std::holds_alternative<ObjectPtr>(v); }

// The text held, or "" for any other kind.
inline std::u16string TextOf(const Value& v) {
  if (const auto* s = std::get_if<std::u16string>(&v)) return *s;
  return {};
}

// The integer held (a Boolean gives 1 or 0), or 0 for any other kind.
inline std::int32_t IntegerOf(const Value& v) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  if (const auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return 0;
}

inline ObjectPtr ObjectOf(const Value& v) {
  if (const auto* o = std::get_if<ObjectPtr>(&v)) return *o;
  return nullptr;
}

// The object held, when it is a T; nullptr otherwise.
template <class T>
std::shared_ptr<T> ObjectAs(const Value& v) {
  return std::dynamic_pointer_cast<T>(ObjectOf(v));
}
