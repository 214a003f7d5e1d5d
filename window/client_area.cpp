#include "window/client_area.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "a11y/accessibility.h"
#include "i18n/translation.h"
#include "look/color.h"
#include "look/drawn_controls.h"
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
    : QWidget(parent),
      programme_(surface_.canvas()),
      history_(Shown{start, optics::Light::kMonochromatic, std::nullopt}) {
  setObjectName(QStringLiteral("clientArea"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  // What the drawings write, to be written again larger when zoomed.
  surface_.canvas().setTextRecorder(&texts_);
  programme_.setObserver([this](std::string_view step) { trace(step); });

  buildControls(start);
  narrowSlits_ = start.narrowSlits;
  enableControls();
  refreshExperiment();
  tools_ = new measuring::Tools(this, *this);
  // Signals of the program's own, sent from handlers the guard runs.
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
  place(makeLabel(this, QStringLiteral("wavelengthSymbol"), look::symbolText(render::kWavelengthSymbol)),
        render::kWavelengthSymbolArea, look::kSymbolFont);

  slitWidthOption_ = new RadioGroup(QString(), {QString(), render::kNarrowSlitsItem}, this);
  slitWidthOption_->setObjectName(QStringLiteral("slitWidthOption"));
  place(slitWidthOption_, render::kSlitWidthOptionArea, look::kCaptionFont);
  // The items take the group's font.
  for (int i = 0; i < 2; ++i) place(slitWidthOption_->item(i), render::kOptionItemAreas[i]);
  slitWidthOption_->selectItem(start.narrowSlits ? 1 : 0);

  // The λ that completes the second option, "a << λ"; only a symbol, it
  // takes no focus.
  QLabel* narrowSymbol =
      makeLabel(this, QStringLiteral("narrowSlitSymbol"), look::symbolText(render::kNarrowSlitSymbol));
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
    ScrollBar* bar = bars_[static_cast<std::size_t>(control.control)];
    onSignal(bar, &QScrollBar::valueChanged, this, [this, handler = handlerName(control)] {
      handle([this, &handler] {
        trace(handler);
        refreshAndRedraw();
      });
    });
    onSignal(bar, &QScrollBar::sliderReleased, this, [this] { keepChange(); });
  }
  onSignal(slitWidthOption_, &RadioGroup::selectionChanged, this,
           [this] { handle([this] { onSlitWidthOptionChanged(); }); });
}

QScrollBar* ClientArea::bar(optics::Control control) const { return bars_[static_cast<std::size_t>(control)]; }

void ClientArea::focusFirstControl() { bars_.front()->setFocus(Qt::OtherFocusReason); }

void ClientArea::nameControls() {
  for (const render::ControlPlace& control : render::kControlPlaces) {
    captions_[static_cast<std::size_t>(control.control)]->setText(render::captionOf(control));
  }
  slitWidthOption_->setTitle(render::optionTitle());
  slitWidthOption_->item(0)->setText(render::adjustableSlitsItem());
}

void ClientArea::retranslate() {
  nameControls();
  // A caption of another length takes the font that keeps it whole.
  placeControls();
  if (painted_) {
    // From a fresh surface, as at the first paint: a shorter word must not
    // leave the end of the longer one behind.
    frame_ = currentFrame();
    surface_.clear();
    programme_.paintAll(frame_);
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
    frame_ = currentFrame();
    programme_.paintAll(frame_);
  });
  return true;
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

namespace {

// The largest font up to the level's size whose words, wrapped, fill no
// more than the place (the note of full screen).
QFont wrappedFont(const QString& text, const look::FontSpec& spec, double level, const QRect& place) {
  QFont font = look::zoomedFont(spec.faceName(), spec.height, level);
  const auto fits = [&] {
    const QRect used =
        QFontMetrics(font).boundingRect(QRect(QPoint(), place.size()), Qt::AlignCenter | Qt::TextWordWrap, text);
    return used.width() <= place.width() && used.height() <= place.height();
  };
  while (font.pixelSize() > 1 && !fits()) font.setPixelSize(font.pixelSize() - 1);
  return font;
}

}  // namespace

void ClientArea::placeControls() {
  for (const Placed& p : placed_) {
    // The group's items stand in the group, which moves them with it.
    const QPoint origin = p.widget->parentWidget() == this ? origin_ : QPoint();
    const QRect at = look::zoomed(p.area, level_);
    p.widget->setGeometry(at.translated(origin));
    if (!p.font) continue;
    if (auto* label = qobject_cast<QLabel*>(p.widget)) {
      // The caption in the largest font that keeps it whole in its place.
      label->setFont(
          look::fittedFont(p.font->faceName(), p.font->height, level_, label->text(), at.size(), devicePixelRatioF()));
    } else if (p.widget == slitWidthOption_) {
      const QRect items[] = {look::zoomed(render::kOptionItemAreas[0], level_),
                             look::zoomed(render::kOptionItemAreas[1], level_)};
      const QString texts[] = {slitWidthOption_->item(0)->text(), slitWidthOption_->item(1)->text()};
      slitWidthOption_->setFont(
          look::optionGroupFont(*p.font, level_, at, slitWidthOption_->title(), items, texts, devicePixelRatioF()));
    } else {
      p.widget->setFont(look::zoomedFont(p.font->faceName(), p.font->height, level_));
    }
  }
  // The items take the group's font once it is known.
  for (int i = 0; i < 2; ++i) slitWidthOption_->item(i)->setFont(slitWidthOption_->font());
  if (note_ != nullptr) {
    const QRect place = look::zoomed(render::kNoteArea, level_);
    note_->setGeometry(place.translated(origin_));
    note_->setFont(wrappedFont(note_->text(), look::kCaptionFont, level_, place));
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
  }
  note_->setText(text);
  placeControls();
  note_->setVisible(!text.isEmpty());
  note_->raise();
  if (text.isEmpty()) {
    noteTimer_->stop();
  } else {
    noteTimer_->start(milliseconds);
  }
}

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
  // Device pixels one for one at every ratio the screen has, whole or not:
  // a picture at the level that Qt scaled to the screen would show each
  // text twice, offset by the rounding of the scale.
  return level_ * devicePixelRatioF();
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
    paintEnlarged(painter, shown);
  }
  painter.setClipRegion(shown);
  tools_->paint(painter, level_, origin_);
}

void ClientArea::paintEnlarged(QPainter& painter, const QRegion& shown) const {
  // Device pixels one for one, copied: the enlarged surface has the
  // device's scale, and its opaque pixels are the window's premultiplied
  // ones as they stand.
  const QImage& image = enlarged_.image();
  const QImage opaque(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                      QImage::Format_ARGB32_Premultiplied);
  const double scale = devicePixelRatioF();
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // In the device's pixels, the content's corner on the one it starts in:
  // at a scale that is not whole the area may stand between two device
  // pixels, and the copy would be resampled.
  const QPointF corner = painter.deviceTransform().map(QPointF(origin_));
  const QPointF shift = (QPointF(std::floor(corner.x() + 1e-6), std::floor(corner.y() + 1e-6)) - corner) / scale;
  painter.setWorldTransform(
      QTransform::fromTranslate(origin_.x() + shift.x(), origin_.y() + shift.y()).scale(1 / scale, 1 / scale));
  for (const QRect& r : shown) {
    // The device pixels the logical rectangle covers, whole.
    const QRect from = r.translated(-origin_);
    const QRect device(
        QPoint(static_cast<int>(std::floor(from.left() * scale)), static_cast<int>(std::floor(from.top() * scale))),
        QPoint(static_cast<int>(std::ceil((from.right() + 1) * scale)) - 1,
               static_cast<int>(std::ceil((from.bottom() + 1) * scale)) - 1));
    const QRect within = device & opaque.rect();
    painter.drawImage(within.topLeft(), opaque, within);
  }
  painter.restore();
}

void ClientArea::updateShown(const QRect& clientArea) {
  // At a scale that is not whole a block of device pixels may reach past
  // the logical pixels of the client area it stands for, by less than one.
  const bool wholeScale = wholeRatio() == devicePixelRatioF();
  update(wholeScale ? toWidget(clientArea) : toWidget(clientArea).adjusted(-1, -1, 1, 1));
}

void ClientArea::updateClient(const QRegion& clientRegion) {
  for (const QRect& r : clientRegion) updateShown(r);
}

template <class Handler>
void ClientArea::handle(Handler&& handler) {
  const render::Frame before = frame_;
  // What the handler drew reaches the screen and assistive technology also
  // when it failed half-way; the failure then goes on to the guard.
  std::exception_ptr failure;
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    failure = std::current_exception();
  }
  // Changes in quick succession reach the screen together, at the next
  // repaint.
  for (const QRect& r : shownChange(programme_.changed())) updateShown(r);
  a11y::announceChange(this, before, frame_);
  if (frame_.experiment != before.experiment) emit experimentChanged();
  if (failure) std::rethrow_exception(failure);
  if (!goingBack_) keepChange();
}

void ClientArea::keepChange() {
  for (const ScrollBar* bar : bars_) {
    if (bar->isSliderDown()) return;
  }
  history_.record(shown());
}

void ClientArea::showPositions(const optics::ControlPositions& positions) {
  showState({positions, light_, reference_});
}

void ClientArea::showState(const Shown& state) {
  const optics::ControlPositions& positions = state.positions;
  for (const optics::ControlEntry& control : optics::kControlTable) {
    const QSignalBlocker quiet(bar(control.control));
    bar(control.control)->setValue(optics::positionOf(positions, control.control));
  }
  {
    const QSignalBlocker quiet(slitWidthOption_);
    slitWidthOption_->selectItem(positions.narrowSlits ? 1 : 0);
  }
  narrowSlits_ = positions.narrowSlits;
  light_ = state.light;
  reference_ = state.reference;
  enableControls();
  handle([this] {
    trace("setPositions");
    refreshAndRedraw();
  });
}

void ClientArea::setPositions(const optics::ControlPositions& positions) { showPositions(positions); }

void ClientArea::setExperiment(const optics::ControlPositions& positions, optics::Light light,
                               std::optional<optics::Reference> reference) {
  showState({positions, light, reference});
}

void ClientArea::undo() {
  if (const std::optional<Shown> back = history_.undo()) {
    const QScopedValueRollback quiet(goingBack_, true);
    showState(*back);
  }
}

void ClientArea::redo() {
  if (const std::optional<Shown> forward = history_.redo()) {
    const QScopedValueRollback quiet(goingBack_, true);
    showState(*forward);
  }
}

void ClientArea::startState() { showState(history_.start()); }

void ClientArea::startTask(const optics::Experiment& experiment) {
  hidden_ = experiment.hidden();
  {
    // Afresh, in the task's own light and with nothing kept beside it.
    const QScopedValueRollback quiet(goingBack_, true);
    showState({experiment.positions(), experiment.light(), std::nullopt});
  }
  history_ = lesson::History<Shown>(shown());
}

void ClientArea::revealValues() {
  if (hidden_.empty()) return;
  hidden_ = {};
  enableControls();
  handle([this] {
    trace("revealValues");
    refreshAndRedraw();
  });
}

void ClientArea::enableControls() {
  for (ScrollBar* bar : bars_) {
    const bool hidden = hidden_.contains(bar->control());
    bar->setValueHidden(hidden);
    const bool greyed = (bar == slitWidthBar() && narrowSlits_) ||
                        (bar->control() == optics::Control::kWavelength && light_ != optics::Light::kMonochromatic);
    bar->setEnabled(!hidden && !greyed);
  }
  slitWidthOption_->setEnabled(!hidden_.contains(optics::Control::kSlitWidth));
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
  experiment_ = optics::Experiment(positions, light_);
  experiment_.setHidden(hidden_);
  experiment_.setReference(reference_);
}

render::Frame ClientArea::currentFrame() const { return render::frameOf(experiment_, QLocale(), &frame_); }

void ClientArea::setLight(optics::Light light) {
  light_ = light;
  enableControls();
  if (!painted_) {
    // The window starts in it: the state to go back to.
    refreshExperiment();
    history_ = lesson::History<Shown>(shown());
    return;
  }
  handle([this] {
    trace("onLightChanged");
    refreshAndRedraw();
  });
}

void ClientArea::setReference(std::optional<optics::Reference> reference) {
  reference_ = reference;
  if (!painted_) {
    refreshExperiment();
    history_ = lesson::History<Shown>(shown());
    return;
  }
  handle([this] {
    trace("onReferenceChanged");
    refreshAndRedraw();
  });
}

// The frame is made whole before anything is drawn: should the model fail,
// the area keeps showing the frame before, read-outs and pictures alike.
void ClientArea::refreshAndRedraw() {
  refreshExperiment();
  frame_ = currentFrame();
  programme_.redrawAfterChange(frame_);
}

void ClientArea::onSlitWidthOptionChanged() {
  trace("onSlitWidthOptionChanged");
  if (slitWidthOption_->selectedItem() == 0) {
    narrowSlits_ = false;
  } else if (slitWidthOption_->selectedItem() == 1) {
    // Greyed, it keeps its position for when the slits are adjustable again.
    narrowSlits_ = true;
  }
  enableControls();
  refreshAndRedraw();
}

}  // namespace window
