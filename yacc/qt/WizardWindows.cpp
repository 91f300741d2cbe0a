#include "yacc/qt/WizardWindows.h"

#include "yacc/WizardCommands.h"
#include "yacc/frmGrammarWizard.h"
#include "yacc/frmImportYACC.h"

namespace BuilderFrontEnd {

void FileNew(QWidget* mainWindow) {
  RunWizardCommand([mainWindow] {
    frmGrammarWizard wizard(mainWindow);
    wizard.exec();
  });
}

void FileImport(QWidget* mainWindow) {
  RunWizardCommand([mainWindow] {
    frmImportYACC wizard(mainWindow);
    wizard.exec();
  });
}

}  // namespace BuilderFrontEnd
