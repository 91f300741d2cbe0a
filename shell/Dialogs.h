#pragma once
// The file, folder and colour dialogs as the rest of the program calls them.
// Each routine hands a complete request to BuilderUI::Dialogs()
// (shell/Person.h); the Qt side shows the real dialog.
//
// FileDialog: one request per dialog, with every option (see
// BuilderUI::FileDialogRequest); Cancelled() and FileName(n) describe the last
// dialog. Filters are "description|patterns|description|patterns", patterns
// separated by ";".
// FolderDialog: the chosen folder ends in "/".
// ColorControl: the current colour, the title and the 16 custom colours are
// module state, kept from one dialog to the next; colours are
// r + 256 g + 65536 b.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Person.h"

namespace FileDialog {

using Request = BuilderUI::FileDialogRequest;

// Open and save dialogs: the chosen file's full path, or "" when cancelled.
std::u16string ShowOpen(Request request);
std::u16string ShowSave(Request request);
// True after the last dialog was cancelled.
bool Cancelled();
// The chosen file with that number, from 1; "" out of range.
std::u16string FileName(std::int32_t index);

// One file type of a filter.
struct FilterEntry {
  std::u16string Description;
  std::vector<std::u16string> Patterns;  // "*.grm"
  bool operator==(const FilterEntry&) const = default;
};
// The pairs of a filter; a last description without patterns is dropped.
std::vector<FilterEntry> ParseFilter(std::u16string_view filter);
// The filter as Qt file dialogs take it: "Grammar (*.grm);;Text File (*.txt)".
std::u16string QtFilterText(std::u16string_view filter);
// The default extension without its leading ".".
std::u16string SuffixOf(std::u16string_view defaultExt);

// The module state of program start.
void Init();

}  // namespace FileDialog

namespace FolderDialog {

// The chosen folder ending in "/", or "" when cancelled.
std::u16string BrowseForFolder(void* owner, std::u16string_view title);

}  // namespace FolderDialog

namespace ColorControl {

void SetColor(std::int32_t colour);
std::int32_t GetColor();
void SetDialogTitle(std::u16string_view title);
// Slots 1 to 16; others are ignored.
void SetCustomColor(std::int32_t slot, std::int32_t colour);
// Slot 1 to 16; 0 out of range.
std::int32_t CustomColor(std::int32_t slot);
// Fills the 16 slots from palette 1, 2, 3, 4 or (any other number) the
// default one, and marks a palette as chosen.
void SetCustomPalette(std::int32_t number);
// The 16 colours of a palette.
std::array<std::int32_t, 16> Palette(std::int32_t number);
// Shows the dialog with the current colour and the 16 slots (the default
// palette first when none was chosen); True on OK, the colour then current.
bool ShowColorDialog(void* owner);
// Fresh module state (for tests).
void Reset();

}  // namespace ColorControl
