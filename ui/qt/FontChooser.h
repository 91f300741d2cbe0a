#pragma once
// One font choice as the options dialog and the page setup show it: a sorted
// list of font names, a size box that takes typed text (checked after every
// keystroke), a Bold box and a preview in a white box. The controls are named
// by the caller (cboEditorFontName, cboFontName, ...).

#include <QObject>
#include <QString>

#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QWidget;

class FontChooser : public QObject {
  Q_OBJECT

 public:
  // Builds the controls into frame with the given objectNames and preview text.
  FontChooser(QWidget* frame, const QString& nameList, const QString& sizeBox, const QString& boldBox,
              const QString& preview, const QString& previewText);

  // Shows a stored font: the name selected when the list has it (else no
  // choice), the size as text, the bold box; each raises its preview.
  void Show(const std::u16string& name, std::int16_t size, bool bold);
  // The chosen name; stored when the list has no choice, so a font the
  // machine lacks is kept rather than emptied.
  std::u16string Name(const std::u16string& stored) const;
  std::int16_t Size() const;  // the size text rounded; 8 when it is not a valid size
  bool Bold() const;
  void Preview();

  QComboBox* NameList = nullptr;
  QComboBox* SizeBox = nullptr;
  QCheckBox* BoldBox = nullptr;
  QFrame* PreviewBox = nullptr;
  QLabel* PreviewLabel = nullptr;

 private:
  void SizeChanged(const QString& text);
};
