/*
 * Passes file, folder and colour requests to BuilderUI::Dialogs() and puts the answers into the
 * form callers expect. Each file dialog overwrites the record of the one before, so Cancelled and
 * FileName have to be read before the next is shown. The colour functions share one static object
 * that lasts between dialogs, while the folder function keeps nothing. The filter helpers are pure
 * text conversions and touch no state.
 */
#include "shell/Dialogs.h"

#include "engine/Utility.h"
#include "shell/BuilderUI.h"

namespace FileDialog {

namespace {

struct Last {
  bool cancelled = false;
  std::vector<std::u16string> names;
};

Last& L() {
  static Last last;
  return last;
}

// The empty path is the sign of cancelling. The record is rewritten on both outcomes, so a
// cancelled dialog leaves no name from an earlier one; names holds at most one entry and FileName
// answers for index 1 alone.
std::u16string Show(Request request, bool save) {
  request.Save = save;
  std::u16string chosen = BuilderUI::Dialogs().ShowFileDialog(request);
  L().cancelled = chosen.empty();
  L().names.clear();
  if (!chosen.empty()) L().names.push_back(chosen);
  return chosen;
}

}  // namespace

std::u16string ShowOpen(Request request) { return Show(std::move(request), false); }
std::u16string ShowSave(Request request) { return Show(std::move(request), true); }
bool Cancelled() { return L().cancelled; }

std::u16string FileName(std::int32_t index) {
  if (index < 1 || index > static_cast<std::int32_t>(L().names.size())) return {};
  return L().names[static_cast<std::size_t>(index - 1)];
}

std::vector<FilterEntry> ParseFilter(std::u16string_view filter) {
  std::vector<FilterEntry> entries;
  if (filter.empty()) return entries;
  const std::vector<std::u16string> parts = Utility::SplitText(filter, u"|", false, u"", u"");
  // Parts are taken two at a time, description then patterns. "Grammar|*.grm|Text" has three
  // parts: i = 0 makes an entry, and at i = 2 the test 3 < 3 fails, so "Text" is left out.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    FilterEntry entry;
    entry.Description = parts[i];
    for (const std::u16string& pattern : Utility::SplitText(parts[i + 1], u";", true, u"", u"")) {
      entry.Patterns.push_back(pattern);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

// Qt separates file types by ";;" and the patterns of one type by a space, so "Text|*.txt;*.text"
// becomes "Text (*.txt *.text)".
std::u16string QtFilterText(std::u16string_view filter) {
  std::u16string text;
  for (const FilterEntry& entry : ParseFilter(filter)) {
    if (!text.empty()) text += u";;";
    text += entry.Description + u" (";
    for (std::size_t i = 0; i < entry.Patterns.size(); ++i) {
      if (i > 0) text += u' ';
      text += entry.Patterns[i];
    }
    text += u')';
  }
  return text;
}

std::u16string SuffixOf(std::u16string_view defaultExt) {
  // Removes one leading dot at most: ".cgt" becomes "cgt", and "cgt" passes unchanged.
  if (!defaultExt.empty() && defaultExt.front() == u'.') defaultExt.remove_prefix(1);
  return std::u16string(defaultExt);
}

void Init() { L() = Last(); }

}  // namespace FileDialog

namespace FolderDialog {

std::u16string BrowseForFolder(void* owner, std::u16string_view title) {
  std::u16string folder = BuilderUI::Dialogs().BrowseForFolder(owner, title);
  // The added "/" lets callers append a file name directly. An empty answer stays empty, or a
  // cancelled dialog would look like the root folder.
  if (!folder.empty() && folder.back() != u'/') folder += u'/';
  return folder;
}

}  // namespace FolderDialog

namespace ColorControl {

namespace {

// Red is the lowest byte: RGB(255, 128, 0) is 255 + 32768 = 33023. Each part must be 0 to 255,
// since a larger one would carry into the next.
constexpr std::int32_t RGB(std::int32_t r, std::int32_t g, std::int32_t b) { return r + 256 * g + 65536 * b; }

struct Colours {
  std::int32_t colour = 0;
  std::u16string title;
  std::array<std::int32_t, 16> custom{};
  // Set by SetCustomPalette, not by SetCustomColor. Until it is true, ShowColorDialog fills all 16
  // slots from the default palette, so choose a palette before setting single slots.
  bool paletteSet = false;
};

Colours& C() {
  static Colours colours;
  return colours;
}

// Matches none of the numbered cases in Palette and so selects its default branch.
constexpr std::int32_t kDefaultPalette = 0;

}  // namespace

std::array<std::int32_t, 16> Palette(std::int32_t number) {
  switch (number) {
    case 1:
      return {RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
              RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
              RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
              RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};
    case 2:
      return {RGB(255, 0, 0),   RGB(255, 64, 0),  RGB(255, 128, 0), RGB(255, 192, 0),
              RGB(255, 255, 0), RGB(192, 255, 0), RGB(0, 255, 0),   RGB(0, 255, 128),
              RGB(0, 255, 255), RGB(0, 128, 255), RGB(0, 0, 255),   RGB(64, 0, 255),
              RGB(128, 0, 255), RGB(192, 0, 255), RGB(255, 0, 255), RGB(255, 0, 128)};
    case 3: {
      std::array<std::int32_t, 16> greys{};
      // Gives 16, 32 and so on up to 240. A sixteenth step would be 256, which does not fit one
      // colour part, so the last slot is set to white separately.
      for (std::int32_t i = 1; i <= 15; ++i) greys[static_cast<std::size_t>(i - 1)] = RGB(16 * i, 16 * i, 16 * i);
      greys[15] = RGB(255, 255, 255);
      return greys;
    }
    case 4:
      return {RGB(255, 0, 0),   RGB(255, 64, 0),   RGB(255, 128, 0),  RGB(255, 192, 0),
              RGB(255, 255, 0), RGB(0, 255, 0),    RGB(0, 255, 255),  RGB(0, 128, 255),
              RGB(0, 0, 255),   RGB(128, 0, 255),  RGB(255, 0, 255),  RGB(0, 0, 0),
              RGB(64, 64, 64),  RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 255, 255)};
    default:
      return {RGB(255, 0, 0),     RGB(255, 128, 0),  RGB(255, 255, 0),  RGB(0, 255, 0),
              RGB(0, 255, 255),   RGB(0, 0, 255),    RGB(128, 0, 255),  RGB(255, 0, 255),
              RGB(0, 0, 0),       RGB(32, 32, 32),   RGB(64, 64, 64),   RGB(96, 96, 96),
              RGB(128, 128, 128), RGB(192, 192, 192), RGB(224, 224, 224), RGB(255, 255, 255)};
  }
}

void SetColor(std::int32_t colour) { C().colour = colour; }
std::int32_t GetColor() { return C().colour; }
void SetDialogTitle(std::u16string_view title) { C().title = title; }

void SetCustomColor(std::int32_t slot, std::int32_t colour) {
  if (slot >= 1 && slot <= 16) C().custom[static_cast<std::size_t>(slot - 1)] = colour;
}

std::int32_t CustomColor(std::int32_t slot) {
  return slot >= 1 && slot <= 16 ? C().custom[static_cast<std::size_t>(slot - 1)] : 0;
}

void SetCustomPalette(std::int32_t number) {
  C().custom = Palette(number);
  C().paletteSet = true;
}

bool ShowColorDialog(void* owner) {
  if (!C().paletteSet) SetCustomPalette(kDefaultPalette);
  // The dialog works on a local copy, so cancelling leaves the current colour as it was.
  std::int32_t colour = C().colour;
  if (!BuilderUI::Dialogs().ChooseColor(owner, C().title, colour, C().custom)) return false;
  C().colour = colour;
  return true;
}

void Reset() { C() = Colours(); }

}  // namespace ColorControl
