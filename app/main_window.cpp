#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <memory>

#include "app/accessibility.h"
#include "app/controls.h"
#include "app/errors.h"
#include "info/about_window.h"
#include "info/description_window.h"
#include "look/fonts.h"
#include "look/look.h"
#include "render/displays.h"
#include "render/figure.h"
#include "render/readouts.h"

Q_LOGGING_CATEGORY(lcDrawing, "lumora.drawing", QtInfoMsg)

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

// A fresh window for each showing, owned by the main window while it is
// modal and destroyed when it closes.
template <class Window>
void showModal(QWidget* owner) {
  Window window(owner);
  window.exec();  // the result is of no interest
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  app::installAccessibleInterfaces();
  setWindowTitle(QStringLiteral("Lumora (dwie szczeliny)"));

  client_ = new app::ClientArea(QSize(kClientWidth, kClientHeight), this);
  client_->setObjectName(QStringLiteral("clientArea"));
  client_->setFont(look::resolveFont(QStringLiteral("MS Sans Serif"), -11));
  setCentralWidget(client_);
  // The client surface starts as a window's does: its face colour as the
  // brush and its font.
  render::Canvas& canvas = client_->canvas();
  canvas.brush.color = look::kBtnFace;
  canvas.font = render::Font{QStringLiteral("MS Sans Serif"), -11, look::kWindowText};

  buildControls();
  buildMenu();
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  slitWidthBar_->setEnabled(true);
  narrowSlits_ = false;
  optics::makeSpectrum(spectrum_);  // the only time the table is filled
  experiment_ = optics::Experiment({wavelengthBar_->value(), spacingBar_->value(), distanceBar_->value(),
                                    slitWidthBar_->value(), narrowSlits_});

  // System menu, minimise and close; no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  look::centreOnScreen(this);
  wavelengthBar_->setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow() = default;

const QImage& MainWindow::clientImage() const { return client_->image(); }

void MainWindow::buildControls() {
  const QFont arial12 = look::resolveFont(QStringLiteral("Arial"), -12);
  QWidget* c = client_;

  wavelengthBar_ = new app::ScrollBar(c, optics::Control::kWavelength);
  wavelengthBar_->setObjectName(QStringLiteral("wavelengthBar"));
  wavelengthBar_->setGeometry(440, 181, 168, 17);
  makeLabel(c, "wavelengthSymbol", look::symbolText(QStringLiteral("l = ")),
            look::resolveFont(QStringLiteral("Symbol"), -12), {518, 202, 19, 15});
  spacingBar_ = new app::ScrollBar(c, optics::Control::kSpacing);
  spacingBar_->setObjectName(QStringLiteral("spacingBar"));
  spacingBar_->setGeometry(440, 226, 168, 17);
  distanceBar_ = new app::ScrollBar(c, optics::Control::kDistance);
  distanceBar_->setObjectName(QStringLiteral("distanceBar"));
  distanceBar_->setGeometry(440, 271, 168, 17);
  makeLabel(c, "spacingCaption", QStringLiteral("odległość szczelin d ="), arial12, {426, 246, 120, 15});
  makeLabel(c, "distanceCaption", QStringLiteral("odległość od ekranu L ="), arial12, {426, 291, 132, 15});

  slitWidthOption_ = new app::RadioGroup(QStringLiteral("Opcje"),
                                         {QStringLiteral("a  regulowane"), QStringLiteral("a <<")}, c);
  slitWidthOption_->setObjectName(QStringLiteral("slitWidthOption"));
  slitWidthOption_->setFont(arial12);
  slitWidthOption_->setGeometry(448, 24, 137, 73);
  slitWidthOption_->item(0)->setGeometry(8, 18, 125, 22);
  slitWidthOption_->item(1)->setGeometry(8, 44, 46, 22);
  slitWidthOption_->selectItem(0);

  makeLabel(c, "slitWidthCaption", QStringLiteral("szerrokość szczelin a ="), arial12, {426, 336, 126, 15});
  slitWidthBar_ = new app::ScrollBar(c, optics::Control::kSlitWidth);
  slitWidthBar_->setObjectName(QStringLiteral("slitWidthBar"));
  slitWidthBar_->setGeometry(440, 316, 168, 17);
  makeLabel(c, "wavelengthCaption", QStringLiteral("długość fali "), arial12, {450, 202, 66, 15});

  // The λ that completes the second option, "a << λ"; only a symbol, it
  // takes no focus.
  QLabel* narrowSymbol = makeLabel(c, "narrowSlitSymbol", look::symbolText(QStringLiteral("l")),
                                   look::resolveFont(QStringLiteral("Symbol"), -13), {502, 70, 17, 17});
  narrowSymbol->setFocusPolicy(Qt::NoFocus);
  narrowSymbol->raise();
  // A screen reader reads the option whole, symbol included.
  slitWidthOption_->item(1)->setAccessibleName(QStringLiteral("a << λ"));

  QWidget::setTabOrder(wavelengthBar_, spacingBar_);
  QWidget::setTabOrder(spacingBar_, distanceBar_);
  QWidget::setTabOrder(distanceBar_, slitWidthOption_->item(0));
  QWidget::setTabOrder(slitWidthOption_->item(0), slitWidthOption_->item(1));
  QWidget::setTabOrder(slitWidthOption_->item(1), slitWidthBar_);

  const auto on = [this](app::ScrollBar* bar, void (MainWindow::*handler)()) {
    connect(bar, &QScrollBar::valueChanged, this, [this, handler] { handle([this, handler] { (this->*handler)(); }); });
  };
  on(wavelengthBar_, &MainWindow::onWavelengthChanged);
  on(spacingBar_, &MainWindow::onSpacingChanged);
  on(distanceBar_, &MainWindow::onDistanceChanged);
  on(slitWidthBar_, &MainWindow::onSlitWidthChanged);
  connect(slitWidthOption_, &app::RadioGroup::selectionChanged, this,
          [this] { handle([this] { onSlitWidthOptionChanged(); }); });
}

void MainWindow::buildMenu() {
  QMenuBar* bar = menuBar();
  bar->setFont(QApplication::font());
  QAction* quitAction = bar->addAction(QStringLiteral("Koniec"));
  QMenu* help = bar->addMenu(QStringLiteral("Pomoc"));
  QAction* description = help->addAction(QStringLiteral("Opis programu"));
  QAction* about = help->addAction(QStringLiteral("O programie"));
  connect(quitAction, &QAction::triggered, this, [this] { app::guarded([this] { quit(); }); });
  connect(description, &QAction::triggered, this, [this] { app::guarded([this] { showDescription(); }); });
  connect(about, &QAction::triggered, this, [this] { app::guarded([this] { showAbout(); }); });
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (drawnOnce_ || event->spontaneous()) return;
  drawnOnce_ = true;
  handle([this] { drawEverything(); });
  // Ask for the keyboard at once; without a window manager to activate it,
  // the window would take keys but no widget would count as focused.
  activateWindow();
}

template <class Handler>
void MainWindow::handle(Handler&& handler) {
  const optics::Experiment before = experiment_;
  app::guarded(std::forward<Handler>(handler));
  for (const QRect& r : drawn_) client_->present(r);
  drawn_ = QRegion();
  app::announceChange(client_, before, experiment_);
}

void MainWindow::trace(std::string_view routine) {
  qCDebug(lcDrawing, "%.*s", static_cast<int>(routine.size()), routine.data());
  if (observer_) observer_(routine);
}

void MainWindow::setRoutineObserver(std::function<void(std::string_view)> observer) {
  observer_ = std::move(observer);
}

optics::SpectrumRow MainWindow::light() const { return spectrum_.row(experiment_.wavelengthRow()); }

void MainWindow::drawEverything() {
  trace("drawEverything");
  // drawScreen first: its refresh sets what the others read. The chart goes
  // after the axis so that it covers the top of the ticks.
  drawScreen();
  drawAxis();
  drawChart();
  drawApparatus();
  drawSpectrumScale();
  drawn_ += client_->rect();
}

void MainWindow::redrawAfterChange() {
  drawScreen();
  drawChart();
  drawApparatus();
}

void MainWindow::onWavelengthChanged() {
  trace("onWavelengthChanged");
  redrawAfterChange();
}

void MainWindow::onSpacingChanged() {
  trace("onSpacingChanged");
  redrawAfterChange();
}

void MainWindow::onDistanceChanged() {
  trace("onDistanceChanged");
  redrawAfterChange();
}

void MainWindow::onSlitWidthChanged() {
  trace("onSlitWidthChanged");
  redrawAfterChange();
}

void MainWindow::onSlitWidthOptionChanged() {
  trace("onSlitWidthOptionChanged");
  if (slitWidthOption_->selectedItem() == 0) {
    slitWidthBar_->setEnabled(true);
    narrowSlits_ = false;
  } else if (slitWidthOption_->selectedItem() == 1) {
    // Greyed, it keeps its position for when the slits are adjustable again.
    slitWidthBar_->setEnabled(false);
    narrowSlits_ = true;
  }
  redrawAfterChange();
}

void MainWindow::quit() {
  trace("quit");
  QCoreApplication::exit(1);
}

void MainWindow::showDescription() {
  trace("showDescription");
  showModal<info::DescriptionWindow>(this);
}

void MainWindow::showAbout() {
  trace("showAbout");
  showModal<info::AboutWindow>(this);
}

void MainWindow::drawScreen() {
  trace("drawScreen");
  experiment_ = optics::Experiment({wavelengthBar_->value(), spacingBar_->value(), distanceBar_->value(),
                                    slitWidthBar_->value(), narrowSlits_});
  render::Canvas& canvas = client_->canvas();
  render::drawReadouts(canvas, experiment_, QLocale());
  for (const render::Readout& r : render::readouts(experiment_, QLocale())) {
    drawn_ += QRect(QPoint(r.topLeft.x, r.topLeft.y), canvas.textExtent(r.text));
  }
  render::drawStrip(canvas, light(), experiment_.params());
  drawn_ += render::kStripArea;
}

void MainWindow::drawAxis() {
  trace("drawAxis");
  render::drawAxis(client_->canvas());
}

void MainWindow::drawChart() {
  trace("drawChart");
  render::drawChart(client_->canvas(), light(), experiment_.params());
  drawn_ += render::kChartArea;
}

void MainWindow::drawApparatus() {
  trace("drawApparatus");
  const optics::ControlPositions& p = experiment_.positions();
  render::drawApparatus(client_->canvas(), p.spacing, p.distance, light());
  drawn_ += render::kFigureArea;
}

void MainWindow::drawSpectrumScale() {
  trace("drawSpectrumScale");
  render::drawScale(client_->canvas(), spectrum_, client_->size());
}
