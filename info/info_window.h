#pragma once

#include <QDialog>
#include <QLabel>
#include <QWidget>

#include "look/color.h"
#include "look/fonts.h"

class QPushButton;

namespace info {

// What the two information windows share: a fixed client size, a title bar
// with the close box only, the button-face grey of their own (never the
// desktop theme's), centred on the screen (not on the owner) when shown, and
// Escape ignored, as neither window has a cancel button. The owner creates
// each window for one showing and destroys it after exec() returns; the OK
// button ends exec() with QDialog::Accepted.
//
// Each opens at its owner's zoom level: the places, sizes and fonts given
// to it are the design's, at 1:1, and it shows them that many times larger.
class InfoWindow : public QDialog {
 public:
  InfoWindow(QWidget* owner, const QString& caption, QSize clientSize, const look::FontSpec& windowFont);

  double zoomLevel() const { return level_; }
  // A place of the design, and a font of the design, at the window's level.
  QRect at(const QRect& place) const;
  QFont fontOf(const look::FontSpec& font) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The OK button: default button, accepts the window.
  QPushButton* makeOkButton(const QRect& place);
  // A label or static text that sizes itself to its text at place, in a
  // font from fontOf.
  QLabel* makeLabel(const char* name, const QString& text, QPoint place, const QFont& font,
                    look::Color color = look::kWindowText);
  // The banner picture at (0, 0), cut off at size; enlarged, each of its
  // pixels a block.
  QLabel* makePicture(QSize size);
  // A read-only text keeps Enter for itself, so Enter in it does not press
  // the default button.
  void keepEnterInside(QWidget* text);

 private:
  double level_;
};

// A lowered line along the bottom edge of its box, its lines as thick as
// the window's zoom level.
class Bevel : public QWidget {
 public:
  // place at the window's level.
  Bevel(InfoWindow* parent, const QRect& place);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace info
