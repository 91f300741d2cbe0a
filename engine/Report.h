#pragma once
// The build log and the start-up log: an ordered, 0-based list of entries.
//
// Entries are shared: the log window keeps the entry of each row, so an entry
// lives on after Clear while someone still holds it. A log never holds an
// empty reference. The count is 32-bit and a log holds any number of entries.
//
// While a log is locked, Add and AddMember drop what they are given; Clear
// empties a locked log too and leaves it locked.
//
// Build log entries carry numbers from ReportSection and ReportClass in
// SectionID and ClassID; the start-up log carries texts there ("Setup" and the
// module name). A text never equals a number, so class counts of the build log
// ignore start-up entries.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Value.h"

enum ReportSection : std::int32_t {
  ReportSectionSystem = 0,
  ReportSectionGrammar = 1,
  ReportSectionInput = 2,
  ReportSectionDFAStates = 3,
  ReportSectionLALRStates = 4,
};

// There is no class 0.
enum ReportClass : std::int32_t {
  ReportClassSuccess = 1,
  ReportClassWarning = 2,
  ReportClassError = 3,
  ReportClassDetails = 4,  // counts, timings, implicit declarations
  ReportClassComplete = 5,
};

class ReportItem {
 public:
  ReportItem() = default;
  ReportItem(::Value sectionID, ::Value classID, std::u16string title, std::u16string description,
             std::u16string targetIndex, std::u16string about)
      : SectionID(std::move(sectionID)),
        ClassID(std::move(classID)),
        Title(std::move(title)),
        Description(std::move(description)),
        TargetIndex(std::move(targetIndex)),
        About(std::move(about)) {}

  ::Value SectionID;           // a ReportSection number, or "Setup" in the start-up log
  ::Value ClassID;             // a ReportClass number, or the module name in the start-up log
  std::u16string Title;        // "Lexical Error", "Started"
  std::u16string Description;  // may be empty
  std::u16string TargetIndex;  // decimal line or state number, or empty
  std::u16string About;        // appended to the description by the log window; may be empty
};

using ReportItemPtr = std::shared_ptr<ReportItem>;

class Report {
 public:
  // Removes every entry, locked or not; the lock stays as it is.
  void Clear();
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  bool Locked() const { return locked_; }
  void SetLocked(bool value) { locked_ = value; }
  // The entry at index, or nullptr out of range.
  ReportItemPtr Member(std::int32_t index) const;
  // Replaces the entry when index is in range and item is not empty.
  void SetMember(std::int32_t index, ReportItemPtr item);
  // Appends this very entry (no copy) unless locked or item is empty.
  void Add(ReportItemPtr item);
  // Appends a new entry with these values unless locked.
  void AddMember(const ::Value& sectionID, const ::Value& classID, std::u16string_view title,
                 std::u16string_view description = {}, std::u16string_view targetIndex = {},
                 std::u16string_view about = {});
  // Entries whose ClassID is the number classID.
  std::int32_t ClassCount(std::int32_t classID) const;
  // Entries whose SectionID is the number sectionID, less one: -1 when none.
  std::int32_t SectionIDCount(std::int32_t sectionID) const;

  const std::vector<ReportItemPtr>& Items() const { return items_; }

 private:
  std::vector<ReportItemPtr> items_;
  bool locked_ = false;
};

namespace Builder {

// The build log. Emptied by the build's reset and when the analysis starts;
// the LALR and DFA steps add to what the analysis wrote.
Report& BuildLog();
// The start-up log: the module set-ups write "Started" and "Completed";
// start-up locks it once it has succeeded. Never cleared during a run.
Report& BootLog();
// Both logs empty and unlocked, as at program start (for tests).
void ResetLogs();

// "Success", "Warning", "Error", "Details", "Complete"; "" for other values.
std::u16string ReportClassName(std::int32_t classID);
// "System", "Grammar", "Input", "DFA States", "LALR States"; "" for other values.
std::u16string ReportSectionName(std::int32_t sectionID);

}  // namespace Builder
