#pragma once

#include <QDialog>
#include <QLabel>
#include <QWidget>

#include "look/color.h"

class QPushButton;

namespace info {

// What the two information windows share: a fixed client size, a title bar
// with the close box only, the button-face grey of their own (never the
// desktop theme's), centred on the screen (not on the owner) when shown, and
// Escape ignored, as neither window has a cancel button. The owner creates
// each window for one showing and destroys it after exec() returns; the OK
// button ends exec() with QDialog::Accepted.
class InfoWindow : public QDialog {
 public:
  InfoWindow(QWidget* owner, const QString& caption, QSize clientSize, const QFont& font);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The OK button: default button, accepts the window.
  QPushButton* makeOkButton(const QRect& place);
  // A label or static text that sizes itself to its text at place.
  QLabel* makeLabel(const char* name, const QString& text, QPoint place, const QFont& font,
                    look::Color color = look::kWindowText);
  // The banner picture at (0, 0), cut off at size.
  QLabel* makePicture(QSize size);
  // A read-only text keeps Enter for itself, so Enter in it does not press
  // the default button.
  void keepEnterInside(QWidget* text);
};

// A lowered line along the bottom edge of its box.
class Bevel : public QWidget {
 public:
  Bevel(QWidget* parent, const QRect& place);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace info
