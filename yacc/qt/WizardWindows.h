#pragma once
// The two wizards shown modally over their owner (File > New and File >
// Import run them inside RunWizardCommand, yacc/WizardCommands.h).

class QWidget;

namespace BuilderFrontEnd {

void ShowGrammarWizard(QWidget* owner);
void ShowImportWizard(QWidget* owner);

}  // namespace BuilderFrontEnd
