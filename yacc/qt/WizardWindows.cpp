/*
 * Runs each wizard as a local object, destroyed when its function returns.
 */
#include "yacc/qt/WizardWindows.h"

#include "yacc/frmGrammarWizard.h"
#include "yacc/frmImportYACC.h"

namespace BuilderFrontEnd {

void ShowGrammarWizard(QWidget* owner) {
  frmGrammarWizard wizard(owner);
  // The result of exec() is dropped, so callers learn no outcome.
  wizard.exec();
}

void ShowImportWizard(QWidget* owner) {
  frmImportYACC wizard(owner);
  wizard.exec();
}

}  // namespace BuilderFrontEnd
