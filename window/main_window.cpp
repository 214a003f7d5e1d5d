#include "window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLayout>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardPaths>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "a11y/accessibility.h"
#include "info/about_window.h"
#include "info/description_window.h"
#include "look/zoom.h"
#include "measuring/tools.h"
#include "platform/centring.h"
#include "platform/file_output.h"
#include "platform/places.h"
#include "render/data_files.h"
#include "render/layout.h"
#include "window/client_area.h"
#include "window/error_box.h"
#include "window/qt_texts.h"

Q_LOGGING_CATEGORY(lcDrawing, "lumora.drawing", QtInfoMsg)

namespace window {

namespace {

// A fresh window for each showing, owned by the main window while it is
// modal and destroyed when it closes.
template <class Window>
void showModal(QWidget* owner) {
  Window window(owner);
  window.exec();  // the result is of no interest
}

}  // namespace

MainWindow::MainWindow(const optics::ControlPositions& start, QWidget* parent) : QMainWindow(parent) {
  a11y::installAccessibleInterfaces();
  setWindowTitle(QStringLiteral("Lumora (dwie szczeliny)"));

  client_ = new ClientArea(start, this);
  client_->setObserver([this](std::string_view name) { trace(name); });
  setCentralWidget(client_);
  look::setZoomLevel(this, 1);
  buildMenu();
  buildZoomActions();
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // System menu, minimise and close; no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  platform::centreOnScreen(this);
  client_->focusFirstControl();

  // The pictures take the focus when clicked, so that the Menu key opens
  // their menu; they stay out of the Tab order of the controls.
  client_->installEventFilter(this);
  measuring_ = &client_->tools();
}

MainWindow::~MainWindow() = default;

const optics::Experiment& MainWindow::experiment() const { return client_->experiment(); }

const QImage& MainWindow::clientImage() const { return client_->image(); }

namespace {

// The pictures of the client area: chart, strip and figure.
bool onPicture(QPointF p) {
  const QPoint at(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
  return render::onPictures(at);
}

}  // namespace

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_) {
    if (event->type() == QEvent::MouseButtonPress) {
      if (onPicture(client_->toClient(static_cast<QMouseEvent*>(event)->position()))) {
        client_->setFocus(Qt::MouseFocusReason);
      }
    } else if (event->type() == QEvent::ContextMenu) {
      auto* menu = static_cast<QContextMenuEvent*>(event);
      if (menu->reason() == QContextMenuEvent::Keyboard) {
        const QPointF at = client_->toWidget(QPointF(render::kFigureArea.topLeft() + QPoint(20, 20)));
        showPictureMenu(client_->mapToGlobal(at.toPoint()));
        return true;
      }
      if (onPicture(client_->toClient(menu->pos()))) {
        showPictureMenu(menu->globalPos());
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showPictureMenu(QPoint globalPosition) {
  useQtsPolishTexts();
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("pictureMenu"));
  menu.setFont(look::zoomedDefaultFont(zoomLevel()));
  const QAction* copy = menu.addAction(QStringLiteral("Kopiuj obraz"));
  const QAction* savePicture = menu.addAction(QStringLiteral("Zapisz obraz…"));
  const QAction* saveData = menu.addAction(QStringLiteral("Zapisz dane…"));
  menu.addSeparator();
  measuring_->addMenuItems(menu);
  // Zoom and full screen, the window's own commands with their keys.
  menu.addSeparator();
  menu.addActions({zoomInAction_, zoomOutAction_, actualSizeAction_, fullScreenAction_});
  // A level that would not fit is greyed in the menu; its keys are refused
  // when pressed, as what fits is known only then.
  zoomInAction_->setEnabled(zoomLevel() < look::kLargestZoom && fits(zoomLevel() + 1));
  const QAction* chosen = menu.exec(globalPosition);
  zoomInAction_->setEnabled(true);
  guarded([&] {
    if (chosen == copy) {
      QGuiApplication::clipboard()->setImage(clientAreaPicture(experiment().positions()));
    } else if (chosen == savePicture) {
      saveWithDialog(QStringLiteral("Zapisz obraz"), QStringLiteral("Obraz PNG (*.png)"), QStringLiteral("png"),
                     render::pngOf(clientAreaPicture(experiment().positions())));
    } else if (chosen == saveData) {
      saveWithDialog(QStringLiteral("Zapisz dane"), QStringLiteral("Dane CSV (*.csv)"), QStringLiteral("csv"),
                     render::csvOf(experiment()));
    }
  });
}

void MainWindow::saveWithDialog(const QString& title, const QString& filter, const QString& suffix,
                                const QByteArray& bytes) {
  const auto folder = [&] {
    const auto where =
        suffix == QLatin1String("png") ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation;
    const QString path = QStandardPaths::writableLocation(where);
    return !path.isEmpty() && QDir(path).exists() ? path : QDir::homePath();
  };
  QFileDialog dialog(this, title, QDir(folder()).filePath(render::suggestedFileName(experiment(), suffix)), filter);
  dialog.setObjectName(QStringLiteral("saveDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog, !platform::systemFileDialog());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  if (const std::optional<QString> error =
          platform::writeFile(platform::pathBytes(dialog.selectedFiles().first()), bytes)) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), *error, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("saveError"));
    box.exec();
  }
}

void MainWindow::buildMenu() {
  QMenuBar* bar = menuBar();
  bar->setFont(QApplication::font());
  QAction* quitAction = bar->addAction(QStringLiteral("Koniec"));
  QMenu* help = bar->addMenu(QStringLiteral("Pomoc"));
  helpMenu_ = help;
  QAction* description = help->addAction(QStringLiteral("Opis programu"));
  QAction* about = help->addAction(QStringLiteral("O programie"));
  connect(quitAction, &QAction::triggered, this, [this] { guarded([this] { quit(); }); });
  connect(description, &QAction::triggered, this, [this] { guarded([this] { showDescription(); }); });
  connect(about, &QAction::triggered, this, [this] { guarded([this] { showAbout(); }); });
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The first show draws everything; shown again (restored) it draws nothing.
  if (event->spontaneous() || !client_->paintFirstTime()) return;
  // Ask for the keyboard at once; without a window manager to activate it,
  // the window would take keys but no widget would count as focused.
  activateWindow();
}

void MainWindow::trace(std::string_view routine) {
  qCDebug(lcDrawing, "%.*s", static_cast<int>(routine.size()), routine.data());
  if (observer_) observer_(routine);
}

void MainWindow::setRoutineObserver(std::function<void(std::string_view)> observer) { observer_ = std::move(observer); }

void MainWindow::quit() {
  trace("quit");
  QCoreApplication::exit(kQuitExitCode);
}

void MainWindow::showDescription() {
  trace("showDescription");
  useQtsPolishTexts();
  showModal<info::DescriptionWindow>(this);
}

void MainWindow::showAbout() {
  trace("showAbout");
  useQtsPolishTexts();
  showModal<info::AboutWindow>(this);
}

void MainWindow::buildZoomActions() {
  const auto make = [this](const QString& text, const QList<QKeySequence>& keys, auto handler) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, handler);
    // On the window, so that the keys work wherever the focus is in it.
    addAction(action);
    return action;
  };
  zoomInAction_ = make(QStringLiteral("Powiększ"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                        QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))},
                       [this] { zoomTo(zoomLevel() + 1); });
  zoomOutAction_ = make(QStringLiteral("Pomniejsz"),
                        {QKeySequence(Qt::CTRL | Qt::Key_Minus),
                         QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))},
                        [this] { zoomTo(zoomLevel() - 1); });
  actualSizeAction_ = make(QStringLiteral("Rzeczywista wielkość"),
                           {QKeySequence(Qt::CTRL | Qt::Key_0),
                            QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_0))},
                           [this] { zoomTo(1); });
  fullScreenAction_ =
      make(QStringLiteral("Pełny ekran"), {QKeySequence(Qt::Key_F11)}, [this] { setFullScreen(!fullScreen_); });
  fullScreenAction_->setCheckable(true);
  auto* escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escapeKey, &QShortcut::activated, this, &MainWindow::escape);
}

int MainWindow::zoomLevel() const { return client_->zoomLevel(); }

// The one place that decides what Esc takes back: one thing, the innermost
// first. A measuring tool goes before full screen.
void MainWindow::escape() {
  if (measuring_->takeAwayOne()) return;
  if (fullScreen_) setFullScreen(false);
}

void MainWindow::zoomTo(int level) {
  if (level < look::kSmallestZoom || level > look::kLargestZoom || level == zoomLevel()) return;
  // Full screen's levels are its own: leaving it goes back to the level
  // before, which is the one kept.
  if (setZoomLevel(level) && keepZoom_ && !fullScreen_) keepZoom_(level);
}

int MainWindow::menuBarHeight(int level) const {
  if (level == zoomLevel()) return menuBar()->sizeHint().height();
  int& known = menuBarHeights_[static_cast<std::size_t>(level)];
  if (known == 0) {
    // The bar's height follows its font and the style's measures at the
    // level; a bar with the same commands tells it without touching ours.
    QMenuBar probe;
    look::setZoomLevel(&probe, level);
    probe.setFont(look::zoomedDefaultFont(level));
    for (QAction* a : menuBar()->actions()) probe.addAction(a->text());
    known = probe.sizeHint().height();
  }
  return known;
}

bool MainWindow::fits(int level) const {
  if (level <= 1) return true;
  if (level > look::kLargestZoom) return false;
  const QScreen* where = screen();
  if (where == nullptr) return false;
  QSize needed = ClientArea::contentSize(level) + QSize(0, menuBarHeight(level));
  QRect area = where->geometry();
  if (!fullScreen_) {
    area = where->availableGeometry();
    if (const QWindow* handle = windowHandle()) needed = needed.grownBy(handle->frameMargins());
  }
  return needed.width() <= area.width() && needed.height() <= area.height();
}

int MainWindow::largestFitting(int wanted) const {
  int level = std::clamp(wanted, look::kSmallestZoom, look::kLargestZoom);
  while (level > 1 && !fits(level)) --level;
  return level;
}

bool MainWindow::setZoomLevel(int level) {
  if (level == zoomLevel()) return true;
  if (!fits(level)) return false;
  // The style reads the level as it measures, so it comes first.
  look::setZoomLevel(this, level);
  client_->setZoomLevel(level);
  menuBar()->setFont(look::zoomedDefaultFont(level));
  helpMenu_->setFont(look::zoomedDefaultFont(level));
  if (!fullScreen_) {
    // Sized now rather than at the next layout pass, so that it is centred
    // at its new size.
    layout()->activate();
    platform::centreNow(this);
  }
  updateZoomActions();
  return true;
}

void MainWindow::setFullScreen(bool on) {
  if (on == fullScreen_) return;
  fullScreen_ = on;
  if (on) {
    windowedLevel_ = zoomLevel();
    // The window takes the screen's size; the client area centres its
    // content in it.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    client_->setFilling(true);
    setZoomLevel(largestFitting(look::kLargestZoom));
    // A window manager gives the window the screen; without one the window
    // takes it itself. Asked after full screen, a new size would take it
    // out of full screen again under some window managers, so the window
    // is laid out and sized first.
    layout()->activate();
    if (screen() != nullptr) setGeometry(screen()->geometry());
    showFullScreen();
  } else {
    client_->setFilling(false);
    showNormal();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setZoomLevel(largestFitting(windowedLevel_));
    layout()->activate();
    platform::centreNow(this);
  }
  updateZoomActions();
}

void MainWindow::showAt(int level, bool fullScreen) {
  setZoomLevel(largestFitting(level));
  show();
  if (fullScreen) setFullScreen(true);
}

void MainWindow::updateZoomActions() {
  if (zoomInAction_ == nullptr) return;
  const int level = zoomLevel();
  zoomOutAction_->setEnabled(level > look::kSmallestZoom);
  actualSizeAction_->setEnabled(level > look::kSmallestZoom);
  fullScreenAction_->setChecked(fullScreen_);
}

}  // namespace window
