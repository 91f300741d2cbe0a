#pragma once
// What the YACC import wizard and the new-grammar wizard show and do, without
// their windows: the titles and descriptions of their steps, and the import
// run that leaves the grammar text (or a comment saying what failed) in
// BuilderUI::State().PendingGrammarText.
//
// Steps count from 0. A title is the step's title alone on step 0, else the
// step's number, ". " and the title. Descriptions hold CR LF CR LF between
// paragraphs.

#include <cstdint>
#include <string>
#include <string_view>

namespace ImportWizard {

constexpr std::int32_t kSteps = 4;
std::u16string StepTitle(std::int32_t step);
std::u16string StepDescription(std::int32_t step);

// The six comment lines a failed import leaves as the grammar text.
std::u16string FailureComment(std::u16string_view errorText);

// Sets the build state to importing (13), imports the file into a text in
// memory and leaves the result in PendingGrammarText; a failure shows the
// "Import Error" message. The build state stays 13. True on success.
bool ImportFile(std::u16string_view fileName, std::int32_t style, bool convertUnderscores,
                bool convertCaseChanges);

}  // namespace ImportWizard

namespace GrammarWizardSteps {

constexpr std::int32_t kSteps = 5;
std::u16string StepTitle(std::int32_t step);
std::u16string StepDescription(std::int32_t step);

}  // namespace GrammarWizardSteps
