/*
 * Reads the LALR and log ticks of a window, lets Builder::TableChoices turn them and the enabled
 * flag into one switch per kind of box, and applies the switches to the boxes found by objectName.
 */
#include "export/qt/TableChoiceBoxes.h"

#include <QCheckBox>
#include <QWidget>

#include "export/TableText.h"

namespace {

// A box that is not there counts as unticked.
bool Ticked(QWidget* window, const char* name) {
  const auto* box = window->findChild<QCheckBox*>(QString::fromLatin1(name));
  return box != nullptr && box->isChecked();
}

// Only the enabling changes: a ticked box that is disabled stays ticked.
void Enable(QWidget* window, const char* name, bool enabled) {
  if (auto* box = window->findChild<QCheckBox*>(QString::fromLatin1(name))) box->setEnabled(enabled);
}

}  // namespace

void ApplyTableChoices(QWidget* window, bool enabled) {
  const Builder::TableChoiceEnabling t =
      Builder::TableChoices(enabled, Ticked(window, "chkExportLALR"), Ticked(window, "chkExportLog"));
  Enable(window, "chkExportTerminals", t.Terminals);
  Enable(window, "chkExportNonterminals", t.Nonterminals);
  Enable(window, "chkExportRules", t.Rules);
  Enable(window, "chkExportDefinedSets", t.DefinedSets);
  Enable(window, "chkExportDFA", t.DFA);
  Enable(window, "chkExportLALR", t.LALR);
  for (const char* name : {"chkShowAllLRConfigs", "chkShowLRLookahead", "chkOnlyConflictStates", "chkShowLRPriorStates"}) {
    Enable(window, name, t.LALROptions);
  }
  Enable(window, "chkLogDetails", t.LogDetails);
}
