#include "engine/Report.h"

namespace {

// A number matches only a field holding that number: text, Boolean and empty
// fields never do.
bool HoldsNumber(const Value& field, std::int32_t number) {
  const auto* n = std::get_if<std::int32_t>(&field);
  return n != nullptr && *n == number;
}

struct LogState {
  Report buildLog;
  Report bootLog;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Report::Clear() {
  items_.clear();
  items_.shrink_to_fit();
}

ReportItemPtr Report::Member(std::int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index)];
}

void Report::SetMember(std::int32_t index, ReportItemPtr item) {
  if (index < 0 || index >= Count() || !item) return;
  items_[static_cast<std::size_t>(index)] = std::move(item);
}

void Report::Add(ReportItemPtr item) {
  if (locked_ || !item || Count() == INT32_MAX) return;
  items_.push_back(std::move(item));
}

void Report::AddMember(const ::Value& sectionID, const ::Value& classID, std::u16string_view title,
                       std::u16string_view description, std::u16string_view targetIndex,
                       std::u16string_view about) {
  if (locked_) return;
  Add(std::make_shared<ReportItem>(sectionID, classID, std::u16string(title), std::u16string(description),
                                   std::u16string(targetIndex), std::u16string(about)));
}

std::int32_t Report::ClassCount(std::int32_t classID) const {
  std::int32_t count = 0;
  for (const auto& item : items_)
    if (HoldsNumber(item->ClassID, classID)) ++count;
  return count;
}

std::int32_t Report::SectionIDCount(std::int32_t sectionID) const {
  std::int32_t count = -1;
  for (const auto& item : items_)
    if (HoldsNumber(item->SectionID, sectionID)) ++count;
  return count;
}

namespace Builder {

Report& BuildLog() { return State().buildLog; }
Report& BootLog() { return State().bootLog; }

void ResetLogs() { State() = LogState(); }

std::u16string ReportClassName(std::int32_t classID) {
  switch (classID) {
    case ReportClassSuccess: return u"Success";
    case ReportClassWarning: return u"Warning";
    case ReportClassError: return u"Error";
    case ReportClassDetails: return u"Details";
    case ReportClassComplete: return u"Complete";
    default: return {};
  }
}

std::u16string ReportSectionName(std::int32_t sectionID) {
  switch (sectionID) {
    case ReportSectionSystem: return u"System";
    case ReportSectionGrammar: return u"Grammar";
    case ReportSectionInput: return u"Input";
    case ReportSectionDFAStates: return u"DFA States";
    case ReportSectionLALRStates: return u"LALR States";
    default: return {};
  }
}

}  // namespace Builder
