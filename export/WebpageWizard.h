#pragma once
// What the web page wizard knows without a window: its steps' texts, the
// working colours with their names for the colour list and the preview, the
// presets, and the save and delete flows of presets. frmWebpageWizard shows
// it; questions go through BuilderUI::Dialogs(), the two input boxes through
// the Ask function the window passes.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/WebPageColorScheme.h"

namespace WebpageWizard {

inline constexpr std::int32_t kStepCount = 5;

// lblTitle: the title alone on step 0, "n. " and the title after it.
std::u16string StepTitle(std::int32_t step);
std::u16string StepDescription(std::int32_t step);

// One working colour: the scheme field it is, its item in the colour list
// and the title of its colour dialog there.
struct ColourItem {
  std::int32_t WebPageColorScheme::*Field;
  std::u16string_view Item;
  std::u16string_view Title;
};
// The fifteen items of cboChangeColor, in order.
const std::vector<ColourItem>& ColourItems();

// An input box: the answer, or nothing when it was cancelled.
using Ask = std::function<std::optional<std::u16string>(std::u16string_view prompt, std::u16string_view initial)>;

class State {
 public:
  State();

  // The working colours (Name, Comment, FileName of the record unused).
  WebPageColorScheme Working;
  std::u16string WorkingComment;
  std::vector<WebPageColorScheme> Schemes;
  bool Modified = false;

  // Rebuilds Schemes from the built-in scheme and the scheme files.
  void LoadPresets();
  // Makes the preset the working colours; False (nothing changed) when there
  // is no preset of that name.
  bool SelectScheme(std::u16string_view name);
  // A fresh record of the working colours, nothing else set.
  WebPageColorScheme CurrentScheme() const;
  // The colour dialog for one working colour, with the scheme's colours in
  // the custom slots; True when a colour was chosen (Modified is then set).
  bool EditColor(std::int32_t WebPageColorScheme::*field, std::u16string_view title, void* owner);
  // The custom slots of the colour dialog.
  std::array<std::int32_t, 16> CustomColours() const;
  // The text of the comment box.
  std::u16string CommentText() const;

  // Asks for a name and a comment and writes the working colours as a
  // scheme; the name to select afterwards, or nothing when nothing was
  // saved. Problems are shown as messages.
  std::optional<std::u16string> SavePreset(std::u16string_view shownName, const Ask& ask);
  // Deletes the file of the preset of that name after asking; True when the
  // list changed (then "(Default)" is to be selected).
  bool DeletePreset(std::u16string_view name);
};

}  // namespace WebpageWizard
