#include "engine/Unicode.h"

#include <algorithm>
#include <bit>
#include <span>
#include <vector>

#include "engine/FAState.h"
#include "engine/Hooks.h"
#include "engine/Report.h"
#include "engine/UnicodeData.h"

// note [case closure]
// A case-insensitive terminal must accept every spelling that folds to the
// same lower code as one of its characters. Several pairs may share a lower
// code (s, S and long s; iota, capital iota, the combining ypogegrammeni and
// the Greek prosgegrammeni), so taking only the lower code and the first
// partner kept in LowerCodeTable would miss some: a terminal written with
// small iota would not accept capital iota. The closure of c therefore adds
// c, LowerCaseCode(c), UpperCaseCode(c) and the whole class of codes whose
// lower code is LowerCaseCode(c). Codes are never both a CharCode and a
// LowerCharCode, so the class is complete after one step and the closure is
// idempotent.
//
// The lookups and the classes are answered from flat arrays over all 65,536
// codes, kept beside the tables by AddCaseEntry and AddMappingEntry, so a
// closure of a set of every character costs a few array reads per member.

namespace {

constexpr std::int32_t kCodeCount = 0x10000;

bool IsCode(std::int32_t value) { return value >= 0 && value < kCodeCount; }

struct UnicodeState {
  DataTable charCodeTable;
  DataTable lowerCodeTable;
  DataTable mappingTable;
  // Indexed by code; a code without an entry maps to itself.
  std::vector<std::uint16_t> lowerOf;
  std::vector<std::uint16_t> upperOf;
  std::vector<std::uint16_t> mappedOf;
  // The class of a lower code: a chain through the CharCodes that fold to it,
  // in the order added; -1 ends it.
  std::vector<std::int32_t> classHead;
  std::vector<std::int32_t> classNext;

  UnicodeState()
      : lowerOf(kCodeCount),
        upperOf(kCodeCount),
        mappedOf(kCodeCount),
        classHead(kCodeCount, -1),
        classNext(kCodeCount, -1) {
    for (std::int32_t c = 0; c < kCodeCount; ++c) {
      const auto code = static_cast<std::uint16_t>(c);
      lowerOf[static_cast<std::size_t>(c)] = code;
      upperOf[static_cast<std::size_t>(c)] = code;
      mappedOf[static_cast<std::size_t>(c)] = code;
    }
  }
};

UnicodeState& State() {
  static UnicodeState state;
  return state;
}

std::size_t At(std::int32_t code) { return static_cast<std::size_t>(code); }

// Builds the new set of a closure. Small sets are sorted; large ones (a
// closure over every character) are marked in a bitmap of all codes, which
// comes out in order without sorting.
class CodeCollector {
 public:
  explicit CodeCollector(std::int32_t memberCount) : useBitmap_(memberCount > kBitmapFrom) {
    if (useBitmap_) bits_.assign(kCodeCount / 64, 0);
    else codes_.reserve(static_cast<std::size_t>(memberCount) * 2);
  }

  void Add(std::int32_t code) {
    if (useBitmap_ && IsCode(code)) {
      bits_[At(code) >> 6] |= std::uint64_t{1} << (code & 63);
    } else {
      codes_.push_back(code);
    }
  }

  NumberSet Take() {
    std::sort(codes_.begin(), codes_.end());
    codes_.erase(std::unique(codes_.begin(), codes_.end()), codes_.end());
    if (!useBitmap_) return NumberSet::FromSorted(std::move(codes_));
    // Codes outside 0..65535 went to codes_; merge them around the bitmap.
    std::vector<std::int32_t> members;
    const auto firstAbove = std::lower_bound(codes_.begin(), codes_.end(), 0);
    members.assign(codes_.begin(), firstAbove);
    for (std::size_t word = 0; word < bits_.size(); ++word) {
      for (std::uint64_t w = bits_[word]; w != 0; w &= w - 1) {
        members.push_back(static_cast<std::int32_t>(word * 64 + static_cast<std::size_t>(std::countr_zero(w))));
      }
    }
    members.insert(members.end(), firstAbove, codes_.end());
    return NumberSet::FromSorted(std::move(members));
  }

 private:
  static constexpr std::int32_t kBitmapFrom = 1024;
  bool useBitmap_;
  std::vector<std::uint64_t> bits_;
  std::vector<std::int32_t> codes_;
};

}  // namespace

namespace Unicode {

void Setup() {
  Report& bootLog = Builder::BootLog();
  bootLog.AddMember(u"Setup", u"Unicode", u"Started");
  LoadCaseTable();
  LoadWindows1252Mapping();
  bootLog.AddMember(u"Setup", u"Unicode", u"Completed");
}

void Clear() { State() = UnicodeState(); }

void Reset() { Clear(); }

void LoadCaseTable() {
  for (const auto& pair : UnicodeData::CasePairs()) AddCaseEntry(pair.CharCode, pair.LowerCharCode, pair.Name);
}

void LoadWindows1252Mapping() {
  for (const auto& pair : UnicodeData::Windows1252Pairs()) AddMappingEntry(pair.Byte, pair.CodePoint);
}

void AddCaseEntry(std::int32_t charCode, std::int32_t lowerCharCode, std::u16string_view name) {
  if (IsCode(charCode) && IsCode(lowerCharCode)) {
    UnicodeState& s = State();
    auto entry = std::make_shared<UnicodeChar>(charCode, lowerCharCode, std::u16string(name), 0);
    if (!s.lowerCodeTable.HasMember(lowerCharCode)) {
      s.lowerCodeTable.Add(lowerCharCode, entry);
      s.upperOf[At(lowerCharCode)] = static_cast<std::uint16_t>(charCode);
    }
    if (!s.charCodeTable.HasMember(charCode)) {
      s.charCodeTable.Add(charCode, entry);
      s.lowerOf[At(charCode)] = static_cast<std::uint16_t>(lowerCharCode);
      std::int32_t* link = &s.classHead[At(lowerCharCode)];
      while (*link >= 0) link = &s.classNext[At(*link)];
      *link = charCode;
    }
  }
  Hooks::Yield();
}

void AddMappingEntry(std::int32_t mapping, std::int32_t charCode) {
  if (IsCode(mapping) && IsCode(charCode)) {
    UnicodeState& s = State();
    if (!s.mappingTable.HasMember(charCode)) {
      s.mappingTable.Add(charCode, std::make_shared<UnicodeChar>(charCode, 0, std::u16string(),
                                                                 static_cast<std::uint16_t>(mapping)));
      s.mappedOf[At(charCode)] = static_cast<std::uint16_t>(mapping);
    }
  }
  Hooks::Yield();
}

const DataTable& CharCodeTable() { return State().charCodeTable; }
const DataTable& LowerCodeTable() { return State().lowerCodeTable; }
const DataTable& MappingTable() { return State().mappingTable; }

std::int32_t LowerCaseCode(std::int32_t code) { return IsCode(code) ? State().lowerOf[At(code)] : code; }

std::int32_t UpperCaseCode(std::int32_t code) { return IsCode(code) ? State().upperOf[At(code)] : code; }

std::int32_t MappedCharCode(std::int32_t code) { return IsCode(code) ? State().mappedOf[At(code)] : code; }

NumberSet CaseClosure(const NumberSet& characters) {
  const UnicodeState& s = State();
  CodeCollector out(characters.Count());
  for (const std::int32_t c : characters.Items()) {
    out.Add(c);
    if (IsCode(c)) {
      const std::int32_t lower = s.lowerOf[At(c)];
      out.Add(lower);
      out.Add(s.upperOf[At(c)]);
      for (std::int32_t p = s.classHead[At(lower)]; p >= 0; p = s.classNext[At(p)]) out.Add(p);
    }
    Hooks::Yield();
  }
  return out.Take();
}

NumberSet MappingClosure(const NumberSet& characters) {
  CodeCollector out(characters.Count());
  for (const std::int32_t c : characters.Items()) {
    out.Add(c);
    const std::int32_t mapped = MappedCharCode(c);
    if (mapped != c) out.Add(mapped);
  }
  return out.Take();
}

}  // namespace Unicode

// The closures replace an edge's label by a new set: NumberSet is a value,
// so whoever held a copy of the old label keeps it unchanged.

void FAEdge::CaseClosure() { Characters = Unicode::CaseClosure(Characters); }

void FAEdge::MappingClosure(std::u16string_view /*mappingName*/) {
  Characters = Unicode::MappingClosure(Characters);
}

void FAState::CaseClosure() {
  for (auto& edge : Edges) edge.CaseClosure();
}

void FAState::MappingClosure(std::u16string_view mappingName) {
  for (auto& edge : Edges) edge.MappingClosure(mappingName);
}
