#include "window/client_area.h"

#include <QLabel>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <new>
#include <optional>
#include <string>

#include "a11y/accessibility.h"
#include "i18n/translation.h"
#include "look/color.h"
#include "look/fonts.h"
#include "look/zoom.h"
#include "render/enlarged.h"
#include "render/layout.h"
#include "render/texts.h"
#include "window/controls.h"
#include "window/error_box.h"

namespace window {

namespace {

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(true);
  return label;
}

// The name its change handler is traced by: "onWavelengthChanged".
std::string handlerName(const render::ControlPlace& control) {
  std::string name = control.name;
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return "on" + name + "Changed";
}

}  // namespace

ClientArea::ClientArea(const optics::ControlPositions& start, QWidget* parent)
    : QWidget(parent), programme_(surface_.canvas()) {
  setObjectName(QStringLiteral("clientArea"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  // What the drawings write, to be written again larger when zoomed.
  surface_.canvas().setTextRecorder(&texts_);
  programme_.setObserver([this](std::string_view step) { trace(step); });

  buildControls(start);
  slitWidthBar()->setEnabled(!start.narrowSlits);
  narrowSlits_ = start.narrowSlits;
  refreshExperiment();
  tools_ = new measuring::Tools(this, *this);
  connect(this, &ClientArea::experimentChanged, tools_, &measuring::Tools::refresh);
  connect(tools_, &measuring::Tools::readingChanged, this, [this] { a11y::announceMeasurement(this); });
  setZoomLevel(1);
}

ClientArea::~ClientArea() = default;

void ClientArea::buildControls(const optics::ControlPositions& start) {
  const auto place = [this](QWidget* widget, const QRect& area, std::optional<look::FontSpec> font = {}) {
    placed_.push_back({widget, area, font});
  };

  for (const render::ControlPlace& control : render::kControlPlaces) {
    const QString name = QString::fromLatin1(control.name);
    auto* bar = new ScrollBar(this, control.control);
    bar->setObjectName(name + QStringLiteral("Bar"));
    // The start position, set before any handler listens.
    bar->setValue(optics::positionOf(start, control.control));
    bars_[static_cast<std::size_t>(control.control)] = bar;
    place(bar, control.bar);
    QLabel* caption = makeLabel(this, name + QStringLiteral("Caption"), QString());
    captions_[static_cast<std::size_t>(control.control)] = caption;
    place(caption, control.captionArea, look::kCaptionFont);
  }
  place(makeLabel(this, QStringLiteral("wavelengthSymbol"), look::symbolText(QStringLiteral("l = "))),
        render::kWavelengthSymbolArea, look::kSymbolFont);

  slitWidthOption_ = new RadioGroup(QString(), {QString(), QStringLiteral("a <<")}, this);
  slitWidthOption_->setObjectName(QStringLiteral("slitWidthOption"));
  place(slitWidthOption_, render::kSlitWidthOptionArea, look::kCaptionFont);
  // The items take the group's font.
  for (int i = 0; i < 2; ++i) place(slitWidthOption_->item(i), render::kOptionItemAreas[i]);
  slitWidthOption_->selectItem(start.narrowSlits ? 1 : 0);

  // The λ that completes the second option, "a << λ"; only a symbol, it
  // takes no focus.
  QLabel* narrowSymbol = makeLabel(this, QStringLiteral("narrowSlitSymbol"), look::symbolText(QStringLiteral("l")));
  place(narrowSymbol, render::kNarrowSlitSymbolArea, look::kOptionSymbolFont);
  narrowSymbol->setFocusPolicy(Qt::NoFocus);
  narrowSymbol->raise();
  // A screen reader reads the option whole, symbol included.
  slitWidthOption_->item(1)->setAccessibleName(QStringLiteral("a << λ"));
  nameControls();

  // The bars in the table's order, then the option's items before the slit
  // width's bar, which they govern.
  const auto& [wavelength, spacing, distance, slitWidth] = bars_;
  QWidget* const order[] = {wavelength, spacing, distance, slitWidthOption_->item(0), slitWidthOption_->item(1),
                            slitWidth};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

  // A bar's new position takes effect through the refresh.
  for (const render::ControlPlace& control : render::kControlPlaces) {
    connect(bars_[static_cast<std::size_t>(control.control)], &QScrollBar::valueChanged, this,
            [this, handler = handlerName(control)] {
              handle([this, &handler] {
                trace(handler);
                refreshAndRedraw();
              });
            });
  }
  connect(slitWidthOption_, &RadioGroup::selectionChanged, this,
          [this] { handle([this] { onSlitWidthOptionChanged(); }); });
}

QScrollBar* ClientArea::bar(optics::Control control) const { return bars_[static_cast<std::size_t>(control)]; }

void ClientArea::focusFirstControl() { bars_.front()->setFocus(Qt::OtherFocusReason); }

void ClientArea::nameControls() {
  for (const render::ControlPlace& control : render::kControlPlaces) {
    captions_[static_cast<std::size_t>(control.control)]->setText(render::captionOf(control));
  }
  slitWidthOption_->setTitle(i18n::translate("window", "Opcje"));
  slitWidthOption_->item(0)->setText(i18n::translate("window", "a  regulowane"));
}

void ClientArea::retranslate() {
  nameControls();
  if (painted_) {
    // From a fresh surface, as at the first paint: a shorter word must not
    // leave the end of the longer one behind.
    guarded([this] {
      surface_.clear();
      programme_.paintAll(render::sceneOf(experiment_, QLocale()));
    });
    enlargeAll();
    update();
  }
  tools_->retranslate();
}

bool ClientArea::paintFirstTime() {
  if (painted_) return false;
  painted_ = true;
  handle([this] {
    refreshExperiment();
    programme_.paintAll(render::sceneOf(experiment_, QLocale()));
  });
  return true;
}

QImage ClientArea::picture() {
  paintFirstTime();
  QImage picture(size(), QImage::Format_RGB32);
  if (picture.isNull()) throw std::bad_alloc();  // no memory for it
  picture.setDevicePixelRatio(1);
  render(&picture);
  return picture;
}

QSize ClientArea::contentSize(double level) { return look::zoomed(render::kClientSize, level); }

void ClientArea::setZoomLevel(double level) {
  level = std::clamp(level, double(look::kSmallestZoom), look::kLargestFit);
  // The same level again (filling the screen or no longer) keeps the
  // enlarged pictures as they are.
  const bool sameLevel = level == level_ && enlargedAsShown();
  level_ = level;
  if (filling_) {
    setMinimumSize(contentSize(level_));
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    setFixedSize(contentSize(level_));
  }
  origin_ = centredOrigin();
  placeControls();
  // Before the first paint the surface is blank: enlarged then, it would be
  // enlarged again for the first paint, millions of pixels twice at start.
  if (!sameLevel && painted_) enlargeAll();
  update();
}

void ClientArea::setFilling(bool filling) {
  filling_ = filling;
  setZoomLevel(level_);
}

QPoint ClientArea::centredOrigin() const {
  if (!filling_) return {};
  const QSize content = contentSize(level_);
  return {std::max(0, (width() - content.width()) / 2), std::max(0, (height() - content.height()) / 2)};
}

void ClientArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (centredOrigin() != origin_) {
    origin_ = centredOrigin();
    placeControls();
    update();
  }
}

void ClientArea::placeControls() {
  for (const Placed& p : placed_) {
    // The group's items stand in the group, which moves them with it.
    const QPoint origin = p.widget->parentWidget() == this ? origin_ : QPoint();
    p.widget->setGeometry(look::zoomed(p.area, level_).translated(origin));
    if (p.font) p.widget->setFont(look::zoomedFont(p.font->faceName(), p.font->height, level_));
  }
  if (note_ != nullptr) {
    note_->setGeometry(look::zoomed(render::kNoteArea, level_).translated(origin_));
    note_->setFont(look::zoomedFont(look::kCaptionFont.faceName(), look::kCaptionFont.height, level_));
  }
}

void ClientArea::showNote(const QString& text, int milliseconds) {
  if (note_ == nullptr) {
    note_ = makeLabel(this, QStringLiteral("note"), QString());
    note_->setAlignment(Qt::AlignCenter);
    note_->setWordWrap(true);
    note_->setFocusPolicy(Qt::NoFocus);
    noteTimer_ = new QTimer(this);
    noteTimer_->setSingleShot(true);
    connect(noteTimer_, &QTimer::timeout, note_, &QWidget::hide);
    placeControls();
  }
  note_->setText(text);
  note_->setVisible(!text.isEmpty());
  note_->raise();
  if (text.isEmpty()) {
    noteTimer_->stop();
  } else {
    noteTimer_->start(milliseconds);
  }
}

QString ClientArea::shownNote() const { return note_ != nullptr && note_->isVisible() ? note_->text() : QString(); }

QRect ClientArea::toWidget(const QRect& clientArea) const {
  return look::zoomed(clientArea, level_).translated(origin_);
}

namespace {

bool whole(double v) { return std::abs(v - std::round(v)) < 1e-9; }

}  // namespace

int ClientArea::wholeRatio() const {
  const double ratio = devicePixelRatioF();
  return whole(ratio) ? static_cast<int>(std::lround(ratio)) : 1;
}

double ClientArea::deviceFactor() const {
  const double ratio = devicePixelRatioF();
  const double factor = level_ * ratio;
  // Device pixels one for one where the screen's ratio is whole, at any
  // level, or where the product is; otherwise Qt scales the picture at the
  // level to the screen.
  return whole(ratio) || whole(factor) ? factor : level_;
}

bool ClientArea::enlargedAsShown() const {
  return enlarged_.factor() == deviceFactor() && enlarged_.ratio() == wholeRatio();
}

void ClientArea::enlargeAll() {
  if (!enlarges()) {
    enlarged_.clear();
    return;
  }
  const int ratio = wholeRatio();
  enlarged_.rebuild(surface_.image(), texts_, deviceFactor() / ratio, ratio);
}

QRegion ClientArea::shownChange(const QRegion& changed) {
  if (!enlarges()) return changed;
  if (!enlargedAsShown()) {
    // Taken to a screen of another scale.
    enlargeAll();
    return QRegion(QRect(QPoint(), render::kClientSize));
  }
  return enlarged_.showChange(surface_.image(), texts_, changed);
}

void ClientArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect content(origin_, contentSize(level_));
  // Around the content, when the area is larger (full screen).
  for (const QRect& r : event->region().subtracted(content)) painter.fillRect(r, look::kBtnFace.toQColor());
  const QRegion shown = event->region().intersected(content);
  if (enlarges() && !enlargedAsShown()) enlargeAll();
  if (!enlarges()) {
    for (const QRect& r : shown) painter.drawImage(r.topLeft(), surface_.image(), r.translated(-origin_));
  } else {
    // Device pixels one for one, copied: the enlarged surface has the
    // device's scale, and its opaque pixels are the window's premultiplied
    // ones as they stand.
    const QImage& image = enlarged_.image();
    const QImage opaque(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                        QImage::Format_ARGB32_Premultiplied);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const double scale = enlarged_.factor() / level_;
    for (const QRect& r : shown) {
      painter.drawImage(QRectF(r), opaque, QRectF(QPointF(r.topLeft() - origin_) * scale, QSizeF(r.size()) * scale));
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  painter.setClipRegion(shown);
  tools_->paint(painter, level_, origin_);
}

void ClientArea::updateClient(const QRegion& clientRegion) {
  for (const QRect& r : clientRegion) update(toWidget(r));
}

template <class Handler>
void ClientArea::handle(Handler&& handler) {
  const optics::Experiment before = experiment_;
  guarded(std::forward<Handler>(handler));
  // Changes in quick succession reach the screen together, at the next
  // repaint.
  for (const QRect& r : shownChange(programme_.changed())) update(toWidget(r));
  a11y::announceChange(this, before, experiment_);
  if (experiment_ != before) emit experimentChanged();
}

void ClientArea::trace(std::string_view name) {
  if (observer_) observer_(name);
}

void ClientArea::refreshExperiment() {
  optics::ControlPositions positions;
  for (const optics::ControlEntry& control : optics::kControlTable) {
    positions.*control.position = bar(control.control)->value();
  }
  positions.narrowSlits = narrowSlits_;
  experiment_ = optics::Experiment(positions);
}

void ClientArea::refreshAndRedraw() {
  refreshExperiment();
  programme_.redrawAfterChange(render::sceneOf(experiment_, QLocale()));
}

void ClientArea::onSlitWidthOptionChanged() {
  trace("onSlitWidthOptionChanged");
  if (slitWidthOption_->selectedItem() == 0) {
    slitWidthBar()->setEnabled(true);
    narrowSlits_ = false;
  } else if (slitWidthOption_->selectedItem() == 1) {
    // Greyed, it keeps its position for when the slits are adjustable again.
    slitWidthBar()->setEnabled(false);
    narrowSlits_ = true;
  }
  refreshAndRedraw();
}

QImage clientAreaPicture(const optics::ControlPositions& positions) {
  ClientArea area(positions);
  return area.picture();
}

}  // namespace window
