#pragma once
// File > New and File > Import as the main window's menu items call them:
// the command of yacc/WizardCommands.h with the wizard shown modally over the
// main window.

class QWidget;

namespace BuilderFrontEnd {

void FileNew(QWidget* mainWindow);
void FileImport(QWidget* mainWindow);

}  // namespace BuilderFrontEnd
