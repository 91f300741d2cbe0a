#pragma once
// What the about box, the tip of the day and the revision history show,
// apart from their windows: the tips read from the text files beside the
// program, and the program's own revision history with its full-stop rules.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TipFiles {

// Every "*.txt" file of the folder, sorted by name, each read as lines joined
// with CR LF and trimmed; files that leave nothing after trimming give no tip.
// A missing folder gives no tips and no error. A file that cannot be read is
// skipped and named in error (the tips read so far are kept).
std::vector<std::u16string> LoadTips(std::u16string_view folder, std::u16string& error);

// Blanks, carriage returns and line feeds removed at both ends.
std::u16string TrimTip(std::u16string_view text);

// The tip after current (1-based), back to 1 after the last.
std::int32_t NextTip(std::int32_t current, std::int32_t count);

inline constexpr char16_t kNoTips[] = u"The tip files could not be loaded.";

}  // namespace TipFiles

namespace RevisionHistory {

enum class ItemKind : std::int32_t { Addition = 0, Change = 1, Fix = 2 };

struct Item {
  ItemKind Kind = ItemKind::Addition;
  std::u16string Text;
  std::u16string Details;
};

struct Version {
  std::u16string Label;        // "Version 1.0"
  std::u16string ReleaseDate;  // "December 29, 2026", or ""
  std::u16string Notes;
  std::vector<Item> Items;     // in the order they were added
};

// The program's history, newest version first.
const std::vector<Version>& History();

// The tree's picture number of a node: 1 version, 2 fix, 3 addition, 4 change.
std::int32_t ImageOf(ItemKind kind);
inline constexpr std::int32_t kVersionImage = 1;

// An item's text ends in a full stop unless it ends with "." or "!".
std::u16string ItemText(std::u16string_view text);
// Details end in a full stop unless empty or ending with "." (a "!" gets one too).
std::u16string ItemDetails(std::u16string_view details);
// "Released " + date + CR LF when there is a date, then the notes.
std::u16string VersionDetails(std::u16string_view releaseDate, std::u16string_view notes);

inline constexpr char16_t kNoDetails[] = u"(No Details)";
inline constexpr char16_t kClickForDetails[] = u"Click on any of the items to display its details.";

}  // namespace RevisionHistory
