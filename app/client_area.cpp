/*
 * Builds the controls that set the experiment and shows the surface the drawings paint into, at
 * its own size or enlarged. A change of a control runs through handle: the experiment is read
 * again from the controls, the programme redraws, the changed parts are queued for repaint, and
 * then assistive technology and listeners are told. Layout is kept in unzoomed coordinates, which
 * level_ and origin_ turn into widget coordinates. The first full paint is separate and runs once.
 */
#include "app/client_area.h"

#include <QLabel>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "app/accessibility.h"
#include "app/controls.h"
#include "app/errors.h"
#include "look/color.h"
#include "look/fonts.h"
#include "look/zoom.h"
#include "render/enlarged.h"
#include "render/layout.h"

namespace app {

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Fills its own rectangle, so the surface painted beneath the label does not show through
  // between the letters.
  label->setAutoFillBackground(true);
  return label;
}

ScrollBar* makeBar(QWidget* parent, const char* name, optics::Control control) {
  auto* bar = new ScrollBar(parent, control);
  bar->setObjectName(QLatin1String(name));
  return bar;
}

}  // namespace

ClientArea::ClientArea(const optics::ControlPositions& start, QWidget* parent)
    : QWidget(parent), programme_(surface_.canvas()) {
  setObjectName(QStringLiteral("clientArea"));
  // Qt no longer clears the background before a paint, so paintEvent has to cover every pixel
  // asked for, the margin around the content included.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // What the drawings write, to be written again larger when zoomed.
  surface_.canvas().setTextRecorder(&texts_);
  // Drawing steps and handlers report through the same trace. It looks up the observer at each
  // call, so one set after construction still hears them.
  programme_.setObserver([this](std::string_view step) { trace(step); });

  buildControls(start);
  // The start option was selected before its handler was connected, so the handler's two effects
  // are applied here, ahead of the refresh that reads narrowSlits_.
  slitWidthBar_->setEnabled(!start.narrowSlits);
  narrowSlits_ = start.narrowSlits;
  refreshExperiment();
  // Gives the area its size and the controls their first geometry and fonts; buildControls only
  // recorded them.
  setZoomLevel(1);
}

ClientArea::~ClientArea() = default;

void ClientArea::buildControls(const optics::ControlPositions& start) {
  const QString arial = QStringLiteral("Arial");
  const QString symbol = QStringLiteral("Symbol");
  // Only records the widget with its unzoomed area; placeControls applies it at each zoom level. A
  // height of 0 leaves the widget's font alone.
  const auto place = [this](QWidget* widget, const QRect& area, const QString& face = {}, int height = 0) {
    placed_.push_back({widget, area, face, height});
  };

  wavelengthBar_ = makeBar(this, "wavelengthBar", optics::Control::kWavelength);
  place(wavelengthBar_, render::kWavelengthBarArea);
  place(makeLabel(this, "wavelengthSymbol", look::symbolText(QStringLiteral("l = "))), render::kWavelengthSymbolArea,
        symbol, -12);
  spacingBar_ = makeBar(this, "spacingBar", optics::Control::kSpacing);
  place(spacingBar_, render::kSpacingBarArea);
  distanceBar_ = makeBar(this, "distanceBar", optics::Control::kDistance);
  place(distanceBar_, render::kDistanceBarArea);
  place(makeLabel(this, "spacingCaption", QStringLiteral("odległość szczelin d =")), render::kSpacingCaptionArea,
        arial, -12);
  place(makeLabel(this, "distanceCaption", QStringLiteral("odległość od ekranu L =")), render::kDistanceCaptionArea,
        arial, -12);

  slitWidthOption_ = new RadioGroup(QStringLiteral("Opcje"), {QStringLiteral("a  regulowane"), QStringLiteral("a <<")},
                                    this);
  slitWidthOption_->setObjectName(QStringLiteral("slitWidthOption"));
  place(slitWidthOption_, render::kSlitWidthOptionArea, arial, -12);
  // The items take the group's font.
  for (int i = 0; i < 2; ++i) place(slitWidthOption_->item(i), render::kOptionItemAreas[i]);
  slitWidthOption_->selectItem(0);

  // The doubled r is the program's own caption, kept as it stands.
  place(makeLabel(this, "slitWidthCaption", QStringLiteral("szerrokość szczelin a =")), render::kSlitWidthCaptionArea,
        arial, -12);
  slitWidthBar_ = makeBar(this, "slitWidthBar", optics::Control::kSlitWidth);
  place(slitWidthBar_, render::kSlitWidthBarArea);
  place(makeLabel(this, "wavelengthCaption", QStringLiteral("długość fali ")), render::kWavelengthCaptionArea, arial,
        -12);

  // The λ that completes the second option, "a << λ"; only a symbol, it
  // takes no focus.
  QLabel* narrowSymbol = makeLabel(this, "narrowSlitSymbol", look::symbolText(QStringLiteral("l")));
  place(narrowSymbol, render::kNarrowSlitSymbolArea, symbol, -13);
  narrowSymbol->setFocusPolicy(Qt::NoFocus);
  // The symbol is a child of the area, not of the group, so it has to stand above the group to be
  // seen.
  narrowSymbol->raise();
  // A screen reader reads the option whole, symbol included.
  slitWidthOption_->item(1)->setAccessibleName(QStringLiteral("a << λ"));

  // The start positions, set before any handler listens.
  wavelengthBar_->setValue(start.wavelength);
  spacingBar_->setValue(start.spacing);
  distanceBar_->setValue(start.distance);
  slitWidthBar_->setValue(start.slitWidth);
  slitWidthOption_->selectItem(start.narrowSlits ? 1 : 0);

  // Each call puts its second widget right after its first, so the calls form one chain and must
  // run in this order.
  QWidget::setTabOrder(wavelengthBar_, spacingBar_);
  QWidget::setTabOrder(spacingBar_, distanceBar_);
  QWidget::setTabOrder(distanceBar_, slitWidthOption_->item(0));
  QWidget::setTabOrder(slitWidthOption_->item(0), slitWidthOption_->item(1));
  QWidget::setTabOrder(slitWidthOption_->item(1), slitWidthBar_);

  // A bar's new position takes effect through the refresh.
  const auto on = [this](ScrollBar* bar, std::string_view handler) {
    // The connection keeps the handler's name as a string_view, so the name must outlive it; the
    // literals passed below do.
    connect(bar, &QScrollBar::valueChanged, this, [this, handler] {
      handle([this, handler] {
        trace(handler);
        refreshAndRedraw();
      });
    });
  };
  on(wavelengthBar_, "onWavelengthChanged");
  on(spacingBar_, "onSpacingChanged");
  on(distanceBar_, "onDistanceChanged");
  on(slitWidthBar_, "onSlitWidthChanged");
  connect(slitWidthOption_, &RadioGroup::selectionChanged, this, [this] { handle([this] { onSlitWidthOptionChanged(); }); });
}

void ClientArea::focusFirstControl() { wavelengthBar_->setFocus(Qt::OtherFocusReason); }

bool ClientArea::paintFirstTime() {
  if (painted_) return false;
  // Set before the work, so a paint that fails half-way is not started again by the next call.
  painted_ = true;
  handle([this] {
    refreshExperiment();
    programme_.paintAll(render::sceneOf(experiment_, QLocale()));
  });
  return true;
}

// Renders the widget together with its child controls at the current size, so zoom and any margin
// are in the picture. The ratio of 1 makes one image pixel of each widget unit, whatever the
// screen's scale.
QImage ClientArea::picture() {
  paintFirstTime();
  QImage picture(size(), QImage::Format_RGB32);
  picture.setDevicePixelRatio(1);
  render(&picture);
  return picture;
}

QSize ClientArea::contentSize(int level) { return render::kClientSize * level; }

void ClientArea::setZoomLevel(int level) {
  level = std::clamp(level, look::kSmallestZoom, look::kLargestZoom);
  // The same level again (filling the screen or no longer) keeps the
  // enlarged pictures as they are.
  const bool sameLevel = level == level_ && enlarged_.factor() == deviceFactor();
  // The order matters from here: the content size needs the new level, the origin needs the new
  // size, and the controls need both.
  level_ = level;
  // While filling, the content's size is only a minimum, and the upper limit that setFixedSize
  // leaves behind has to be lifted.
  if (filling_) {
    setMinimumSize(contentSize(level_));
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    setFixedSize(contentSize(level_));
  }
  origin_ = centredOrigin();
  placeControls();
  if (!sameLevel) enlargeAll();
  update();
}

// Passes the current level again, which renews the size limits, the origin and the controls'
// places.
void ClientArea::setFilling(bool filling) {
  filling_ = filling;
  setZoomLevel(level_);
}

QPoint ClientArea::centredOrigin() const {
  if (!filling_) return {};
  const QSize content = contentSize(level_);
  // Half of the spare room goes before the content: 1001 wide around 800 gives 100. An area
  // smaller than the content gives 0, so the content starts at the corner and is never shifted out
  // of it.
  return {std::max(0, (width() - content.width()) / 2), std::max(0, (height() - content.height()) / 2)};
}

void ClientArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The controls move only if the origin did; growing by one pixel can leave it where it was.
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
    // Computed from the unzoomed area each time, so repeated zooming adds up no rounding.
    p.widget->setGeometry(look::zoomed(p.area, level_).translated(origin));
    if (p.height != 0) p.widget->setFont(look::zoomedFont(p.face, p.height, level_));
  }
}

QRect ClientArea::toWidget(const QRect& clientArea) const { return look::zoomed(clientArea, level_).translated(origin_); }

int ClientArea::deviceFactor() const {
  // At 1:1 a scaled screen shows the surface as Qt scales any picture.
  if (level_ == 1) return 1;
  // Pixels of the device per pixel of the surface. Level 2 on a screen scaled 1.5 gives 3, used as
  // it is; scaled 1.25 it gives 2.5, which is not whole, so the level 2 is used and the painter
  // scales the rest. The tolerance absorbs floating-point error.
  const double factor = level_ * devicePixelRatioF();
  const int whole = static_cast<int>(std::lround(factor));
  return std::abs(factor - whole) < 1e-9 ? whole : level_;
}

void ClientArea::enlargeAll() {
  // At level 1 the surface itself is painted, so no enlarged copy is kept.
  if (level_ == 1) {
    enlarged_.clear();
    return;
  }
  enlarged_.rebuild(surface_.image(), texts_, deviceFactor());
}

// Takes and returns unzoomed regions, and on the way brings the enlarged copy up to date, so it
// must run before the repaint that shows the change.
QRegion ClientArea::shownChange(const QRegion& changed) {
  if (level_ == 1) return changed;
  if (enlarged_.factor() != deviceFactor()) {
    // Taken to a screen of another scale.
    enlargeAll();
    // The whole copy was rebuilt, so the whole content is repainted, not just what the drawing
    // changed.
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
  // A repaint can come after a move to another screen with no drawing in between, so the factor is
  // checked here too.
  if (level_ > 1 && enlarged_.factor() != deviceFactor()) enlargeAll();
  if (level_ == 1) {
    // With the origin at (100, 0), the widget's point (110, 5) shows the surface's (10, 5).
    for (const QRect& r : shown) painter.drawImage(r.topLeft(), surface_.image(), r.translated(-origin_));
  } else {
    // Device pixels one for one, copied: the enlarged surface has the
    // device's scale, and its opaque pixels are the window's premultiplied
    // ones as they stand.
    const QImage& image = enlarged_.image();
    // Wraps the enlarged image's bytes without copying them, so it is valid only while that image
    // stays alive and unchanged.
    const QImage opaque(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                        QImage::Format_ARGB32_Premultiplied);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // From widget units to pixels of the enlarged image: factor 3 at level 2 gives 1.5, so a strip
    // 10 wide is read from 15 pixels.
    const double scale = double(enlarged_.factor()) / level_;
    for (const QRect& r : shown) {
      painter.drawImage(QRectF(r), opaque, QRectF(QPointF(r.topLeft() - origin_) * scale, QSizeF(r.size()) * scale));
    }
    // Source mode would make the overlay replace pixels instead of blending over them, so normal
    // blending is restored first.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  if (overlayPainter_) {
    // Keeps the overlay off the margin and inside the part being repainted.
    painter.setClipRegion(shown);
    painter.setTransform(presentation());
    overlayPainter_(painter);
  }
}

void ClientArea::updateClient(const QRegion& clientRegion) { update(presentation().map(clientRegion)); }

// The common path of the first paint and all control changes. The state before is copied first,
// because the handler overwrites experiment_ and the two are compared afterwards.
template <class Handler>
void ClientArea::handle(Handler&& handler) {
  const optics::Experiment before = experiment_;
  guarded(std::forward<Handler>(handler));
  // Changes in quick succession reach the screen together, at the next
  // repaint.
  for (const QRect& r : shownChange(programme_.changed())) update(toWidget(r));
  announceChange(this, before, experiment_);
  // The first paint reads the same controls again, so it normally emits nothing.
  if (experiment_ != before) emit experimentChanged();
}

void ClientArea::trace(std::string_view name) {
  // Calling an empty std::function throws, and having no observer is allowed.
  if (observer_) observer_(name);
}

void ClientArea::refreshExperiment() {
  // The slit option comes from narrowSlits_, not from the group, so its handler must set that
  // before refreshing. A greyed slit width bar is still read.
  experiment_ = optics::Experiment({wavelengthBar_->value(), spacingBar_->value(), distanceBar_->value(),
                                    slitWidthBar_->value(), narrowSlits_});
}

void ClientArea::refreshAndRedraw() {
  // Must come first: the scene below is made from experiment_.
  refreshExperiment();
  programme_.redrawAfterChange(render::sceneOf(experiment_, QLocale()));
}

void ClientArea::onSlitWidthOptionChanged() {
  trace("onSlitWidthOptionChanged");
  // With neither item selected the slit setting stays as it was, and the redraw still runs.
  if (slitWidthOption_->selectedItem() == 0) {
    slitWidthBar_->setEnabled(true);
    narrowSlits_ = false;
  } else if (slitWidthOption_->selectedItem() == 1) {
    // Greyed, it keeps its position for when the slits are adjustable again.
    slitWidthBar_->setEnabled(false);
    narrowSlits_ = true;
  }
  refreshAndRedraw();
}

}  // namespace app
