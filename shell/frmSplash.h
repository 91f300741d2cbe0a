#pragma once
// The splash window of start-up: 400 by 250 pixels, white, without a title
// bar, centred on the screen; a picture down its left edge and the product's
// name, long name and version beside it.

#include <QWidget>

class QLabel;

class frmSplash : public QWidget {
  Q_OBJECT

 public:
  explicit frmSplash(QWidget* parent = nullptr);

  QLabel* picSplash;
  QLabel* lblApplicationName;
  QLabel* lblApplicationNameFull;
  QLabel* lblVersion;
};
