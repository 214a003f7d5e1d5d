/*
 * Builds fixed-size dialogs whose places, sizes and fonts are design values multiplied by one zoom
 * level, read from the owner at construction. The make functions parent their widgets to the
 * window, so Qt deletes them with it. Keys are handled on two paths: the window's own key handler,
 * and an event filter on the texts passed to keepEnterInside. Bevel gets its scaled place from its
 * parent window and its line thickness at each paint.
 */
#include "info/info_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "i18n/translation.h"
#include "info/banner.h"
#include "look/look.h"
#include "look/zoom.h"
#include "platform/centring.h"

namespace info {

namespace {

// A label's size from its metrics is at most this many pixels short of
// its ink.
constexpr int kMostGrown = 4;

// Return is the main key and Enter the keypad one. The type test must come before the cast, as the
// filter sees events of other classes too.
bool isEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

InfoWindow::InfoWindow(QWidget* owner, const QString& caption, QSize clientSize, const look::FontSpec& windowFont)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      level_(look::zoomLevel(owner)) {
  look::setZoomLevel(this, level_);
  setWindowTitle(caption);
  setFixedSize(look::zoomed(clientSize, level_));
  setSizeGripEnabled(false);
  setFont(fontOf(windowFont));
  setPalette(look::facePalette(palette()));
  setAutoFillBackground(true);
  platform::centreOnScreen(this);
}

void InfoWindow::keyPressEvent(QKeyEvent* event) {
  // QDialog would reject the window on Escape; accepting the event without calling the base keeps
  // it open.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool InfoWindow::eventFilter(QObject* watched, QEvent* event) {
  const auto* text = qobject_cast<QWidget*>(watched);
  // The property is read at each key press, and a widget without it counts as editable. Returning
  // true stops the key before the text sees it, so it cannot travel up to QDialog and click the
  // default button.
  if (text != nullptr && isEnter(event) && text->property("readOnly").toBool()) {
    event->accept();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void InfoWindow::keepEnterInside(QWidget* text) { text->installEventFilter(this); }

QRect InfoWindow::at(const QRect& place) const { return look::zoomed(place, level_); }

QFont InfoWindow::fontOf(const look::FontSpec& font) const {
  return look::zoomedFont(font.faceName(), font.height, level_);
}

QPushButton* InfoWindow::makeOkButton(const QRect& place) {
  auto* button = new QPushButton(i18n::translate("info", "OK"), this);
  button->setObjectName(QStringLiteral("okButton"));
  button->setGeometry(at(place));
  button->setDefault(true);
  connect(button, &QPushButton::clicked, this, &QDialog::accept);
  return button;
}

QLabel* InfoWindow::makeLabel(const char* name, const QString& text, QPoint place, const QFont& font,
                              look::Color color) {
  auto* label = new QLabel(text, this);
  label->setObjectName(QLatin1String(name));
  // Without this, QLabel would guess the format and could render text that looks like markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFont(font);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, color.toQColor());
  label->setPalette(pal);
  label->move(look::zoomedCoordinate(place.x(), level_), look::zoomedCoordinate(place.y(), level_));
  // Measures with the font set above, so it has to follow setFont.
  label->adjustSize();
  // At a display scale that is not whole, the glyphs drawn at the device's
  // pixels may reach a pixel past the width their metrics give: room for
  // the ink as it is drawn.
  const double ratio = label->devicePixelRatioF();
  QSize room = label->size();
  // Both sides grow together: a 50 x 13 label that first fits at 52 x 15 takes two steps, and one
  // that never fits stops at 54 x 17.
  for (int grown = 0; grown < kMostGrown && !look::fitsIn(font, text, room, ratio); ++grown) room += QSize(1, 1);
  label->resize(room);
  return label;
}

QLabel* InfoWindow::makePicture(QSize size) {
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("banner"));
  picture->setGeometry(at(QRect(QPoint(0, 0), size)));
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const QImage banner = bannerPicture();
  // With a null image the label keeps its place and stays empty.
  if (!banner.isNull()) {
    picture->setPixmap(QPixmap::fromImage(level_ == 1 ? banner
                                                      : banner.scaled(look::zoomed(banner.size(), level_),
                                                                      Qt::IgnoreAspectRatio, Qt::FastTransformation)));
  }
  return picture;
}

Bevel::Bevel(InfoWindow* parent, const QRect& place) : QWidget(parent) {
  setGeometry(parent->at(place));
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int line = look::zoomedMeasure(1, look::zoomLevel(this));
  const int w = width();
  const int h = height();
  p.fillRect(0, h - 2 * line, w, line, look::kBtnShadow.toQColor());
  p.fillRect(0, h - line, w, line, look::kWhite.toQColor());
}

}  // namespace info
