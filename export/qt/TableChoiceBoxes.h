#pragma once
// The table check boxes that the formatted text dialog and the web page
// wizard share (by objectName: chkExportTerminals, chkExportLALR, the LALR
// options, chkLogDetails, ...), enabled by Builder::TableChoices. A box the
// window does not have is passed over.

class QWidget;

void ApplyTableChoices(QWidget* window, bool enabled);
