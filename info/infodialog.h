#pragma once

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "render/color.h"

class QPushButton;

namespace info {

// The modal result of the OK buttons.
inline constexpr int mrOk = 1;

// What the two information windows share: a fixed client size, a title bar
// with the close box only, the button-face grey of their own (never the
// desktop theme's), centred on the screen (not on the owner) when shown, and
// Escape ignored, as neither window has a cancel button. The owner creates
// each window for one showing and destroys it after exec() returns.
class InfoDialog : public QDialog {
 public:
  InfoDialog(QWidget* owner, const QString& caption, QSize clientSize, const QFont& font);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  // The OK button: default button, closes with mrOk.
  QPushButton* makeOkButton(const QRect& place);
  // A label or static text that sizes itself to its text at place.
  QLabel* makeLabel(const char* name, const QString& text, QPoint place, const QFont& font,
                    render::Color color = render::kWindowText);
  // The banner picture at (0, 0), cut off at size.
  QLabel* makePicture(const char* name, QSize size);
};

// A lowered line along the bottom edge of its box.
class Bevel : public QWidget {
 public:
  Bevel(QWidget* parent, const QRect& place);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Read-only plain text that keeps Enter for itself, so Enter in it does not
// press the window's default button.
class Memo : public QPlainTextEdit {
 public:
  explicit Memo(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace info
