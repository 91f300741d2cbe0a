#include "yacc/WizardCommands.h"

#include <exception>

#include "shell/BuilderUI.h"

namespace BuilderFrontEnd {

bool RunWizardCommand(const std::function<void()>& showWizard) {
  BuilderUI::BusyScope busy;
  try {
    if (!BuilderUI::QuerySaveChanges()) return false;
    // A text left by an earlier showing must never reach the editor.
    BuilderUI::State().PendingGrammarText.clear();
    if (showWizard) showWizard();
    BuilderUI::NewGrammarText(BuilderUI::State().PendingGrammarText);
  } catch (const std::exception&) {
    // The command's failures are ignored; the busy level is given back.
  }
  return true;
}

}  // namespace BuilderFrontEnd
