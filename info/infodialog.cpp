/*
 * Builds fixed-size information windows and their controls in plain pixels, with no zoom level.
 * The constructor settles frame, size and colours, and the make functions add children owned by
 * the window. The position is worked out in the show event, from the outer frame and the owner's
 * screen. Key handling is split: the dialog swallows Escape, and a read-only Memo swallows Enter
 * before it can reach the default button.
 */
#include "info/infodialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "info/banner.h"
#include "render/palette.h"

namespace info {

namespace {

constexpr render::Color kBtnShadow = render::rgb(160, 160, 160);
constexpr render::Color kBtnHighlight = render::rgb(255, 255, 255);

}  // namespace

InfoDialog::InfoDialog(QWidget* owner, const QString& caption, QSize clientSize, const QFont& font)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(caption);
  setFixedSize(clientSize);
  setSizeGripEnabled(false);
  setFont(font);
  setPalette(render::facePalette(palette()));
  setAutoFillBackground(true);
}

// Centres the outer frame, title bar included, on the whole screen that holds the owner. An outer
// size of 440 x 360 on a 1920 x 1080 screen at (0, 0) goes to (740, 360); area.x() and area.y()
// matter for a second screen. Spontaneous shows, such as a restore, keep the place the user chose.
void InfoDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) {
    return;
  }
  const QWidget* anchor = parentWidget() ? parentWidget()->window() : this;
  const QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return;
  }
  const QRect area = screen->geometry();
  const QSize outer = frameGeometry().size();
  move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

// QDialog's own handler would reject the window on Escape.
void InfoDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// mrOk equals QDialog::Accepted, so done() also emits accepted().
QPushButton* InfoDialog::makeOkButton(const QRect& place) {
  auto* button = new QPushButton(QStringLiteral("OK"), this);
  button->setObjectName(QStringLiteral("OKButton"));
  button->setGeometry(place);
  button->setDefault(true);
  connect(button, &QPushButton::clicked, this, [this] { done(mrOk); });
  return button;
}

QLabel* InfoDialog::makeLabel(const char* name, const QString& text, QPoint place, const QFont& font,
                              render::Color color) {
  auto* label = new QLabel(text, this);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFont(font);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, color.toQColor());
  label->setPalette(pal);
  label->move(place);
  label->adjustSize();
  return label;
}

// The label keeps its size even without a picture; a larger picture is cut at the right and
// bottom.
QLabel* InfoDialog::makePicture(const char* name, QSize size) {
  auto* picture = new QLabel(this);
  picture->setObjectName(QLatin1String(name));
  picture->setGeometry(QRect(QPoint(0, 0), size));
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const QImage banner = bannerPicture();
  if (!banner.isNull()) {
    picture->setPixmap(QPixmap::fromImage(banner));
  }
  return picture;
}

Bevel::Bevel(QWidget* parent, const QRect& place) : QWidget(parent) {
  setGeometry(place);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

// drawLine includes both end points, hence w - 1. In a box 7 high the two lines are rows 5 and 6.
void Bevel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width();
  const int h = height();
  p.setPen(kBtnShadow.toQColor());
  p.drawLine(0, h - 2, w - 1, h - 2);
  p.setPen(kBtnHighlight.toQColor());
  p.drawLine(0, h - 1, w - 1, h - 1);
}

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  // Follows setReadOnly, which would replace these flags with its own; this adds selection by
  // keyboard.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
}

// Accepting Enter stops it from travelling up to the dialog. Once the memo is made editable, Enter
// goes to the base class and starts a new line.
void Memo::keyPressEvent(QKeyEvent* event) {
  if (isReadOnly() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

}  // namespace info
