/*
 * Supplies the step texts of the two wizards and runs the YACC import. Both wizards share TitleOf
 * and DescriptionOf, each passing its own table and its own kSteps. ImportFile sends the
 * converter's output to memory and then stores either that text or a comment about the failure in
 * PendingGrammarText, so the field is filled on both outcomes and the return value tells which one
 * it was.
 */
#include "yacc/ImportWizard.h"

#include "engine/Text.h"
#include "engine/TextStream.h"
#include "shell/BuilderUI.h"
#include "yacc/YACCtoVORN.h"

namespace {

constexpr char16_t kParagraph[] = u"\r\n\r\n";

struct Step {
  const char16_t* title;
  std::u16string description;
};

// Step 0 is the welcome page and carries no number, so step 2 of the import wizard reads "2. Rule
// Name Options". A step outside 0 to count - 1 gives an empty text, not an error.
std::u16string TitleOf(const Step* steps, std::int32_t count, std::int32_t step) {
  if (step < 0 || step >= count) return {};
  if (step == 0) return steps[0].title;
  return Text::FromInt(step) + u". " + steps[step].title;
}

std::u16string DescriptionOf(const Step* steps, std::int32_t count, std::int32_t step) {
  return step < 0 || step >= count ? std::u16string() : steps[step].description;
}

// The order of the entries is the order of the steps, and their number must equal
// ImportWizard::kSteps. The compiler does not compare the two: a kSteps that is too large would
// let TitleOf read past the table. The first literal of a description is wrapped in std::u16string
// because two plain literals cannot be joined with +.
const Step kImportSteps[] = {
    {u"YACC / Bison Import Wizard",
     std::u16string(u"This wizard is designed to import a grammar written for the YACC compiler-compiler. ") +
         u"YACC is one of the most popular and famous parser generators in computer science." + kParagraph +
         u"There is also a parser generator known as Bison which uses the same grammars as YACC."},
    {u"Select a YACC / Bison Grammar",
     std::u16string(u"Please select the YACC / Bison file to be imported. Typically, these files ") +
         u"use a .y  or .yacc extension, but other extensions are also used."},
    {u"Rule Name Options",
     std::u16string(u"In YACC, rule names follow the same syntax as C++ identifiers. ") +
         u"Often they include underscores or compound words." + kParagraph +
         u"Examples include: stmt_list, stmtList, and STMT_LIST." + kParagraph +
         u"This wizard can convert the rule names to the format used by VORN."},
    {u"Formatting Styles",
     std::u16string(u"This wizard can generate a grammar using two different formatting styles. ") + kParagraph +
         u"The style you select has no effect how the grammar is interpreted by the Builder. " +
         u"Please select whichever style you like."},
};

// The same rules hold here with GrammarWizardSteps::kSteps. Inserting a step renumbers the titles
// after it, since the numbers come from the position in the table.
const Step kGrammarSteps[] = {
    {u"New Grammar Wizard",
     std::u16string(u"This wizard will help you create a basic grammar containing a number of common ") +
         u"attributes found in programming languages." + kParagraph +
         u"The resulting grammar will not be complete, but should provide a good starting point."},
    {u"Is the Grammar Line Based?",
     std::u16string(u"Many programming languages use new lines as part of the grammar. ") +
         u"For these languages, the new line is often used to represent the end of a statement." + kParagraph +
         u"Other languages, such as C++ and Delphi, ignore new lines."},
    {u"Identifiers",
     std::u16string(u"Most programming languages use identifiers to represent variables ") +
         u"and other programmer-defined data structures." + kParagraph +
         u"Typically, identifiers start with a letter and are followed by a series of alphanumeric characters."},
    {u"Strings",
     std::u16string(u"String literals are typically represented as a series of printable characters ") +
         u"delimited by either single or double quotes." + kParagraph +
         u"Programming languages such as C++ also provide 'escape characters' that allow the " +
         u"delimiter to be used within the string itself."},
    {u"Expressions",
     std::u16string(u"Mathematical expressions are defined in most programming languages. ") + kParagraph +
         u"However, the number of operators defined varies greatly " + u"between each language"},
};

}  // namespace

namespace ImportWizard {

std::u16string StepTitle(std::int32_t step) { return TitleOf(kImportSteps, kSteps, step); }
std::u16string StepDescription(std::int32_t step) { return DescriptionOf(kImportSteps, kSteps, step); }

// Every line starts with "!", so the result is still a valid comment when it is loaded as a
// grammar. errorText should be a single line: only its start gets the mark, and text after a line
// break in it would count as grammar. The last line has no CR LF.
std::u16string FailureComment(std::u16string_view errorText) {
  return u"! There was a problem with the YACC file: \r\n!\r\n! " + std::u16string(errorText) +
         u"\r\n!\r\n! Please note that the import utility expects that\r\n! each rule is followed by a semicolon.";
}

bool ImportFile(std::u16string_view fileName, std::int32_t style, bool convertUnderscores,
                bool convertCaseChanges) {
  BuilderUI::SetBuildState(BuildStateImport);
  // The converter writes here and not into PendingGrammarText, so whatever a failed run had
  // already written is dropped with this local.
  TextStream out;
  const bool imported = YACCtoVORN::ImportFile(fileName, out, style, convertUnderscores, convertCaseChanges);
  BuilderUI::UIState& ui = BuilderUI::State();
  if (imported) {
    ui.PendingGrammarText = out.Text();
    BuilderUI::SetStatusMessage(u"The YACC file was successfully imported");
    return true;
  }
  // The failure is reported in three places: the message box and the grammar comment carry the
  // error text, and the status line carries a general message with the cause.
  BuilderUI::MessageRequest box;
  box.Title = u"Import Error";
  box.Icon = BuilderUI::MessageIconCritical;
  box.Text = u"There was a problem with the YACC file:\r\n\r\n" + YACCtoVORN::ErrorText();
  BuilderUI::Dialogs().ShowMessage(box);
  // Overwrites any text left from an earlier import, so a failed run cannot be mistaken for the
  // previous result. This happens after ShowMessage returns; until then the field still holds its
  // old content.
  ui.PendingGrammarText = FailureComment(YACCtoVORN::ErrorText());
  // The cause behind "Could not open yacc.dat" goes to the status line.
  const std::u16string cause = YACCtoVORN::ErrorCause();
  BuilderUI::SetStatusMessage(u"There was a problem with the YACC file", cause);
  return false;
}

}  // namespace ImportWizard

namespace GrammarWizardSteps {

// kSteps is the constant of this namespace, 5, not the 4 of ImportWizard; table and count have to
// be passed as a matching pair.
std::u16string StepTitle(std::int32_t step) { return TitleOf(kGrammarSteps, kSteps, step); }
std::u16string StepDescription(std::int32_t step) { return DescriptionOf(kGrammarSteps, kSteps, step); }

}  // namespace GrammarWizardSteps
