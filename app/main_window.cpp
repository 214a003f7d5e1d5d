#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <memory>

#include "app/command_line.h"
#include "app/accessibility.h"
#include "app/application.h"
#include "app/controls.h"
#include "app/errors.h"
#include "app/export.h"
#include "app/file_output.h"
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

MainWindow::MainWindow(const optics::ControlPositions& start, QWidget* parent) : QMainWindow(parent) {
  app::installAccessibleInterfaces();
  setWindowTitle(QStringLiteral("Lumora (dwie szczeliny)"));

  client_ = new app::ClientArea(QSize(kClientWidth, kClientHeight), this);
  client_->setObjectName(QStringLiteral("clientArea"));
  setCentralWidget(client_);
  // The client surface starts as a window's does: its face colour as the
  // brush and its font.
  render::Canvas& canvas = client_->canvas();
  canvas.brush.color = look::kBtnFace;
  canvas.font = render::Font{QStringLiteral("MS Sans Serif"), -11, look::kWindowText};

  buildControls(start);
  buildMenu();
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  slitWidthBar_->setEnabled(!start.narrowSlits);
  narrowSlits_ = start.narrowSlits;
  optics::makeSpectrum(spectrum_);  // the only time the table is filled
  experiment_ = optics::Experiment({wavelengthBar_->value(), spacingBar_->value(), distanceBar_->value(),
                                    slitWidthBar_->value(), narrowSlits_});

  // System menu, minimise and close; no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  look::centreOnScreen(this);
  wavelengthBar_->setFocus(Qt::OtherFocusReason);

  // The pictures take the focus when clicked, so that the Menu key opens
  // their menu; they stay out of the Tab order of the controls.
  client_->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

const QImage& MainWindow::clientImage() const { return client_->image(); }

QImage MainWindow::renderClientArea() {
  if (!drawnOnce_) {
    drawnOnce_ = true;
    handle([this] { drawEverything(); });
  }
  QImage picture(client_->size(), QImage::Format_RGB32);
  picture.setDevicePixelRatio(1);
  client_->render(&picture);
  return picture;
}

namespace {

// The pictures of the client area: chart, strip and figure.
bool onPicture(QPoint p) {
  return render::kChartArea.contains(p) || render::kStripArea.contains(p) || render::kFigureArea.contains(p);
}

}  // namespace

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_) {
    if (event->type() == QEvent::MouseButtonPress) {
      if (onPicture(static_cast<QMouseEvent*>(event)->position().toPoint())) client_->setFocus(Qt::MouseFocusReason);
    } else if (event->type() == QEvent::ContextMenu) {
      auto* menu = static_cast<QContextMenuEvent*>(event);
      if (menu->reason() == QContextMenuEvent::Keyboard) {
        showPictureMenu(client_->mapToGlobal(render::kFigureArea.topLeft() + QPoint(20, 20)));
        return true;
      }
      if (onPicture(menu->pos())) {
        showPictureMenu(menu->globalPos());
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showPictureMenu(QPoint globalPosition) {
  app::useQtsPolishTexts();
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("pictureMenu"));
  const QAction* copy = menu.addAction(QStringLiteral("Kopiuj obraz"));
  const QAction* savePicture = menu.addAction(QStringLiteral("Zapisz obraz…"));
  const QAction* saveData = menu.addAction(QStringLiteral("Zapisz dane…"));
  const QAction* chosen = menu.exec(globalPosition);
  app::guarded([&] {
    if (chosen == copy) {
      QGuiApplication::clipboard()->setImage(app::clientAreaPicture(experiment_.positions()));
    } else if (chosen == savePicture) {
      saveWithDialog(QStringLiteral("Zapisz obraz"), QStringLiteral("Obraz PNG (*.png)"), QStringLiteral("png"),
                     app::pngOf(app::clientAreaPicture(experiment_.positions())));
    } else if (chosen == saveData) {
      saveWithDialog(QStringLiteral("Zapisz dane"), QStringLiteral("Dane CSV (*.csv)"), QStringLiteral("csv"),
                     app::csvOf(experiment_));
    }
  });
}

void MainWindow::saveWithDialog(const QString& title, const QString& filter, const QString& suffix,
                                const QByteArray& bytes) {
  const auto folder = [&] {
    const auto where = suffix == QLatin1String("png") ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation;
    const QString path = QStandardPaths::writableLocation(where);
    return !path.isEmpty() && QDir(path).exists() ? path : QDir::homePath();
  };
  QFileDialog dialog(this, title, QDir(folder()).filePath(app::suggestedFileName(experiment_, suffix)), filter);
  dialog.setObjectName(QStringLiteral("saveDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  if (const std::optional<QString> error = app::writeFile(QFile::encodeName(dialog.selectedFiles().first()), bytes)) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), *error, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("saveError"));
    box.exec();
  }
}

void MainWindow::buildControls(const optics::ControlPositions& start) {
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
  QCoreApplication::exit(app::kExitQuit);
}

void MainWindow::showDescription() {
  trace("showDescription");
  app::useQtsPolishTexts();
  showModal<info::DescriptionWindow>(this);
}

void MainWindow::showAbout() {
  trace("showAbout");
  app::useQtsPolishTexts();
  showModal<info::AboutWindow>(this);
}

void MainWindow::drawScreen() {
  trace("drawScreen");
  experiment_ = optics::Experiment({wavelengthBar_->value(), spacingBar_->value(), distanceBar_->value(),
                                    slitWidthBar_->value(), narrowSlits_});
  profile_ = render::screenProfile(experiment_.params());
  render::Canvas& canvas = client_->canvas();
  drawn_ += render::drawReadouts(canvas, experiment_, QLocale());
  render::drawStrip(canvas, light(), profile_);
  drawn_ += render::kStripArea;
}

void MainWindow::drawAxis() {
  trace("drawAxis");
  render::drawAxis(client_->canvas());
}

void MainWindow::drawChart() {
  trace("drawChart");
  render::drawChart(client_->canvas(), light(), profile_);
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
