#pragma once
// Named values looked up by name without regard to case (Text::EqualNoCase)
// or by 0-based position, and InsertVars, which copies a text and replaces
// delimited sections by variable values (see note [InsertVars] in
// VariableList.cpp).
//
// Variables are shared: Member hands out the list's own object, so a change
// to its Value is seen by the list. Nothing removes a variable. A lookup by a
// name or position that the list lacks creates the variable (Member, Value,
// SetValue); VariableIndex and ValueByName never create anything.
//
// A value reads as text: a text as itself, an integer in decimal, a Boolean
// as True or False, an empty value or an object as "".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Value.h"

class Variable {
 public:
  Variable() = default;
  Variable(std::u16string name, ::Value value, std::u16string comment)
      : Name(std::move(name)), Value(std::move(value)), Comment(std::move(comment)) {}

  std::u16string Name;     // unique in its list without regard to case
  ::Value Value;           // empty for a variable created by a lookup
  std::u16string Comment;  // the help text of a grammar parameter; may be empty
};

using VariablePtr = std::shared_ptr<Variable>;

class VariableList {
 public:
  // InsertVars settings. An empty delimiter never matches.
  const std::u16string& SectionStart() const { return sectionStart_; }
  void SetSectionStart(std::u16string value) { sectionStart_ = std::move(value); }
  // Empty: a section is one token long.
  const std::u16string& SectionEnd() const { return sectionEnd_; }
  void SetSectionEnd(std::u16string value) { sectionEnd_ = std::move(value); }
  const std::u16string& LiteralStart() const { return literalStart_; }
  void SetLiteralStart(std::u16string value) { literalStart_ = std::move(value); }
  const std::u16string& LiteralEnd() const { return literalEnd_; }
  void SetLiteralEnd(std::u16string value) { literalEnd_ = std::move(value); }
  const std::u16string& SubSectionSep() const { return subSectionSep_; }
  void SetSubSectionSep(std::u16string value) { subSectionSep_ = std::move(value); }
  // Outside sections each apostrophe is written as a double quote.
  bool SingleToDoubleQuotes() const { return singleToDoubleQuotes_; }
  void SetSingleToDoubleQuotes(bool value) { singleToDoubleQuotes_ = value; }

  std::u16string InsertVars(std::u16string_view source) const;

  // Appends a variable unless one has this name; returns the index of the
  // new or the existing one (an existing one keeps its value and comment).
  std::int32_t Add(std::u16string_view name, const ::Value& value = {}, std::u16string_view comment = {});
  // Add for each variable of list, in its order.
  void AddVariables(const VariableList& list);
  // Every value becomes the empty text; names and comments stay.
  void ClearValues();
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  // By name when index holds text, else by position. A missing variable is
  // created, named by the text of index (a position out of range gives a
  // variable named after the number, at the end). nullptr for an object index.
  VariablePtr Member(const ::Value& index);
  // Member(index)'s value as text (creating it when missing).
  std::u16string Value(const ::Value& index);
  void SetValue(const ::Value& index, std::u16string newValue);
  // The first variable with this name, or -1.
  std::int32_t VariableIndex(std::u16string_view name) const;

  // Used by InsertVars: the value of the named variable as text, "" when
  // there is none.
  std::u16string ValueByName(std::u16string_view name) const;
  // True when delimiter is not empty and source continues with it at
  // position, without regard to case.
  static bool MatchAt(std::u16string_view source, std::size_t position, std::u16string_view delimiter);

  const std::vector<VariablePtr>& Items() const { return items_; }

 private:
  std::vector<VariablePtr> items_;
  std::u16string sectionStart_ = u"\\";
  std::u16string sectionEnd_;
  std::u16string literalStart_;
  std::u16string literalEnd_;
  std::u16string subSectionSep_;
  bool singleToDoubleQuotes_ = false;
};
