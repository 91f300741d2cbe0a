#pragma once
// File > New and File > Import of the command layer, without their windows:
// one busy level for the whole command, the save questions (Cancel stops),
// the wizard shown modally by the caller's routine, then the text it left in
// PendingGrammarText goes into the editor as a new untitled grammar (an empty
// text gives the default header). A failure inside is ignored.

#include <functional>

namespace BuilderFrontEnd {

// showWizard shows frmGrammarWizard (FileNew) or frmImportYACC (FileImport)
// modally and returns when it has closed. False when the person cancelled a
// save question.
bool RunWizardCommand(const std::function<void()>& showWizard);

}  // namespace BuilderFrontEnd
