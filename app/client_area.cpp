#include "app/client_area.h"

#include <QLabel>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>

#include "app/accessibility.h"
#include "app/controls.h"
#include "app/errors.h"
#include "look/fonts.h"
#include "render/layout.h"

namespace app {

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, const QFont& font,
                  const QRect& geometry) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(true);
  label->setGeometry(geometry);
  return label;
}

ScrollBar* makeBar(QWidget* parent, const char* name, optics::Control control, const QRect& geometry) {
  auto* bar = new ScrollBar(parent, control);
  bar->setObjectName(QLatin1String(name));
  bar->setGeometry(geometry);
  return bar;
}

}  // namespace

ClientArea::ClientArea(const optics::ControlPositions& start, QWidget* parent)
    : QWidget(parent), programme_(surface_.canvas()) {
  setObjectName(QStringLiteral("clientArea"));
  setFixedSize(render::kClientSize);
  setAttribute(Qt::WA_OpaquePaintEvent);
  programme_.setObserver([this](std::string_view step) { trace(step); });

  buildControls(start);
  slitWidthBar_->setEnabled(!start.narrowSlits);
  narrowSlits_ = start.narrowSlits;
  refreshExperiment();
}

ClientArea::~ClientArea() = default;

void ClientArea::buildControls(const optics::ControlPositions& start) {
  const QFont arial12 = look::resolveFont(QStringLiteral("Arial"), -12);

  wavelengthBar_ = makeBar(this, "wavelengthBar", optics::Control::kWavelength, render::kWavelengthBarArea);
  makeLabel(this, "wavelengthSymbol", look::symbolText(QStringLiteral("l = ")),
            look::resolveFont(QStringLiteral("Symbol"), -12), render::kWavelengthSymbolArea);
  spacingBar_ = makeBar(this, "spacingBar", optics::Control::kSpacing, render::kSpacingBarArea);
  distanceBar_ = makeBar(this, "distanceBar", optics::Control::kDistance, render::kDistanceBarArea);
  makeLabel(this, "spacingCaption", QStringLiteral("odległość szczelin d ="), arial12, render::kSpacingCaptionArea);
  makeLabel(this, "distanceCaption", QStringLiteral("odległość od ekranu L ="), arial12,
            render::kDistanceCaptionArea);

  slitWidthOption_ = new RadioGroup(QStringLiteral("Opcje"), {QStringLiteral("a  regulowane"), QStringLiteral("a <<")},
                                    this);
  slitWidthOption_->setObjectName(QStringLiteral("slitWidthOption"));
  slitWidthOption_->setFont(arial12);
  slitWidthOption_->setGeometry(render::kSlitWidthOptionArea);
  for (int i = 0; i < 2; ++i) slitWidthOption_->item(i)->setGeometry(render::kOptionItemAreas[i]);
  slitWidthOption_->selectItem(0);

  // The doubled r is the program's own caption, kept as it stands.
  makeLabel(this, "slitWidthCaption", QStringLiteral("szerrokość szczelin a ="), arial12,
            render::kSlitWidthCaptionArea);
  slitWidthBar_ = makeBar(this, "slitWidthBar", optics::Control::kSlitWidth, render::kSlitWidthBarArea);
  makeLabel(this, "wavelengthCaption", QStringLiteral("długość fali "), arial12, render::kWavelengthCaptionArea);

  // The λ that completes the second option, "a << λ"; only a symbol, it
  // takes no focus.
  QLabel* narrowSymbol = makeLabel(this, "narrowSlitSymbol", look::symbolText(QStringLiteral("l")),
                                   look::resolveFont(QStringLiteral("Symbol"), -13), render::kNarrowSlitSymbolArea);
  narrowSymbol->setFocusPolicy(Qt::NoFocus);
  narrowSymbol->raise();
  // A screen reader reads the option whole, symbol included.
  slitWidthOption_->item(1)->setAccessibleName(QStringLiteral("a << λ"));

  // The start positions, set before any handler listens.
  wavelengthBar_->setValue(start.wavelength);
  spacingBar_->setValue(start.spacing);
  distanceBar_->setValue(start.distance);
  slitWidthBar_->setValue(start.slitWidth);
  slitWidthOption_->selectItem(start.narrowSlits ? 1 : 0);

  QWidget::setTabOrder(wavelengthBar_, spacingBar_);
  QWidget::setTabOrder(spacingBar_, distanceBar_);
  QWidget::setTabOrder(distanceBar_, slitWidthOption_->item(0));
  QWidget::setTabOrder(slitWidthOption_->item(0), slitWidthOption_->item(1));
  QWidget::setTabOrder(slitWidthOption_->item(1), slitWidthBar_);

  // A bar's new position takes effect through the refresh.
  const auto on = [this](ScrollBar* bar, std::string_view handler) {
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
  picture.setDevicePixelRatio(1);
  render(&picture);
  return picture;
}

void ClientArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), surface_.image(), r);
  if (overlayPainter_) {
    painter.setTransform(presentation());
    overlayPainter_(painter);
  }
}

QPointF ClientArea::toClient(QPointF widgetPos) const { return presentation().inverted().map(widgetPos); }

void ClientArea::updateClient(const QRegion& clientRegion) { update(presentation().map(clientRegion)); }

template <class Handler>
void ClientArea::handle(Handler&& handler) {
  const optics::Experiment before = experiment_;
  guarded(std::forward<Handler>(handler));
  // Changes in quick succession reach the screen together, at the next
  // repaint.
  for (const QRect& r : programme_.changed()) update(r);
  announceChange(this, before, experiment_);
  if (experiment_ != before) emit experimentChanged();
}

void ClientArea::trace(std::string_view name) {
  if (observer_) observer_(name);
}

void ClientArea::refreshExperiment() {
  experiment_ = optics::Experiment({wavelengthBar_->value(), spacingBar_->value(), distanceBar_->value(),
                                    slitWidthBar_->value(), narrowSlits_});
}

void ClientArea::refreshAndRedraw() {
  refreshExperiment();
  programme_.redrawAfterChange(render::sceneOf(experiment_, QLocale()));
}

void ClientArea::onSlitWidthOptionChanged() {
  trace("onSlitWidthOptionChanged");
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
