#pragma once
// Limits of the compiled table file. Every count and index that the file
// stores is a 16-bit signed integer, so no table may hold more than 32767
// entries. In memory the same values are 32-bit; the limits are checked where
// a table grows and where a file is written.

#include <cstdint>

using SymbolIndex = std::int32_t;
using StateIndex = std::int32_t;

constexpr std::int32_t kMaxTableEntries = 32767;
constexpr std::int32_t kMaxSymbols = kMaxTableEntries;
constexpr std::int32_t kMaxRules = kMaxTableEntries;
constexpr std::int32_t kMaxCharacterSets = kMaxTableEntries;
constexpr std::int32_t kMaxDFAStates = kMaxTableEntries;
constexpr std::int32_t kMaxLALRStates = kMaxTableEntries;
constexpr std::int32_t kMaxNFAStates = kMaxTableEntries;
constexpr std::int32_t kMaxRuleLength = kMaxTableEntries;
constexpr std::int32_t kMaxEdgesPerState = kMaxTableEntries;
constexpr std::int32_t kMaxActionsPerState = kMaxTableEntries;
constexpr std::int32_t kMinInt16 = -32768;
constexpr std::int32_t kMaxInt16 = 32767;

constexpr bool FitsInt16(std::int64_t v) { return v >= kMinInt16 && v <= kMaxInt16; }
