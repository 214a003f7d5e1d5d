#include "window/main_window.h"

#include <QAction>
#include <QActionGroup>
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
#include "i18n/translation.h"
#include "info/about_window.h"
#include "info/description_window.h"
#include "info/shortcuts_window.h"
#include "look/zoom.h"
#include "measuring/tools.h"
#include "platform/centring.h"
#include "platform/file_output.h"
#include "platform/places.h"
#include "render/data_files.h"
#include "render/layout.h"
#include "window/client_area.h"
#include "window/error_box.h"
#include "window/modal.h"
#include "window/shortcut_list.h"
#include "window/steady_header_icons.h"

Q_LOGGING_CATEGORY(lcDrawing, "lumora.drawing", QtInfoMsg)

namespace window {

namespace {

// A fresh window for each showing, owned by the main window while it is
// modal and destroyed when it closes.
template <class Window>
void showModal(QWidget* owner) {
  Window window(owner);
  execModal(window, owner);  // the result is of no interest
}

// How long entering full screen says how to leave it.
constexpr int kFullScreenNoteMs = 5000;

}  // namespace

MainWindow::MainWindow(const optics::ControlPositions& start, QWidget* parent) : QMainWindow(parent) {
  a11y::installAccessibleInterfaces();

  client_ = new ClientArea(start, this);
  client_->setObserver([this](std::string_view name) { trace(name); });
  setCentralWidget(client_);
  look::setZoomLevel(this, 1);
  buildMenu();
  buildZoomActions();
  retranslate();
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
  connect(measuring_->readingsAction(), &QAction::toggled, this, [this](bool shown) {
    if (keepReadings_ && !restoringReadings_) keepReadings_(shown);
  });
  // Right from the start: at 1 there is nothing to zoom out of.
  updateZoomActions();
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
  if (watched == client_ && event->type() == QEvent::MouseButtonPress) {
    pressOnClient(*static_cast<QMouseEvent*>(event));
  } else if (watched == client_ && event->type() == QEvent::ContextMenu) {
    if (contextMenuOnClient(*static_cast<QContextMenuEvent*>(event))) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::pressOnClient(const QMouseEvent& event) {
  if (onPicture(client_->toClient(event.position()))) client_->setFocus(Qt::MouseFocusReason);
}

bool MainWindow::contextMenuOnClient(const QContextMenuEvent& event) {
  if (event.reason() == QContextMenuEvent::Keyboard) {
    const QPointF at = client_->toWidget(QPointF(render::kFigureArea.topLeft() + QPoint(20, 20)));
    showPictureMenu(client_->mapToGlobal(at.toPoint()));
    return true;
  }
  if (!onPicture(client_->toClient(event.pos()))) return false;
  showPictureMenu(event.globalPos());
  return true;
}

void MainWindow::showPictureMenu(QPoint globalPosition) {
  i18n::useQtsTexts();
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("pictureMenu"));
  menu.setFont(look::zoomedDefaultFont(zoomLevel()));
  const QAction* copy = menu.addAction(i18n::translate("window", "Kopiuj obraz"));
  const QAction* savePicture = menu.addAction(i18n::translate("window", "Zapisz obraz…"));
  const QAction* saveData = menu.addAction(i18n::translate("window", "Zapisz dane…"));
  menu.addSeparator();
  measuring_->addMenuItems(menu);
  // Zoom and full screen, the window's own commands with their keys.
  menu.addSeparator();
  menu.addActions({zoomInAction_, zoomOutAction_, actualSizeAction_, fitAction_, fullScreenAction_});
  // The languages, each by its own name, under a title any of them reads.
  menu.addSeparator();
  QMenu* languages = menu.addMenu(i18n::translate("window", "Język / Language"));
  languages->setObjectName(QStringLiteral("languageMenu"));
  languages->setFont(menu.font());
  auto* exclusive = new QActionGroup(languages);
  for (const i18n::LanguageEntry& entry : i18n::kLanguages) {
    QAction* item = languages->addAction(QString::fromUtf16(entry.name));
    item->setCheckable(true);
    item->setChecked(entry.language == i18n::current().language);
    item->setData(static_cast<int>(entry.language));
    exclusive->addAction(item);
  }
  // A level that would not fit is greyed in the menu; its keys are refused
  // when pressed, as what fits is known only then.
  const int next = static_cast<int>(std::floor(zoomLevel())) + 1;
  zoomInAction_->setEnabled(next <= look::kLargestZoom && fits(next));
  const QAction* chosen = menu.exec(globalPosition);
  zoomInAction_->setEnabled(true);
  if (chosen != nullptr && chosen->actionGroup() == exclusive) {
    guarded([&] {
      const auto language = static_cast<i18n::Language>(chosen->data().toInt());
      setLanguage(language);
      if (keepLanguage_) keepLanguage_(language);
    });
    return;
  }
  runPictureCommand(chosen, copy, savePicture, saveData);
}

void MainWindow::runPictureCommand(const QAction* chosen, const QAction* copy, const QAction* savePicture,
                                   const QAction* saveData) {
  guarded([&] {
    if (chosen == copy) {
      QGuiApplication::clipboard()->setImage(clientAreaPicture(experiment().positions()));
    } else if (chosen == savePicture) {
      saveWithDialog(i18n::translate("window", "Zapisz obraz"), i18n::translate("window", "Obraz PNG (*.png)"),
                     QStringLiteral("png"), render::pngOf(clientAreaPicture(experiment().positions())));
    } else if (chosen == saveData) {
      saveWithDialog(i18n::translate("window", "Zapisz dane"), i18n::translate("window", "Dane CSV (*.csv)"),
                     QStringLiteral("csv"), render::csvOf(experiment()));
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
  dialog.setProxyModel(new SteadyHeaderIcons(&dialog));
  if (execModal(dialog, this) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  if (const platform::Outcome written = platform::writeFile(platform::pathBytes(dialog.selectedFiles().first()), bytes);
      !written) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), written.reason(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("saveError"));
    execModal(box, this);
  }
}

void MainWindow::buildMenu() {
  QMenuBar* bar = menuBar();
  bar->setFont(QApplication::font());
  quitAction_ = bar->addAction(QString());
  helpMenu_ = bar->addMenu(QString());
  descriptionAction_ = helpMenu_->addAction(QString());
  aboutAction_ = helpMenu_->addAction(QString());
  helpAction_ = helpMenu_->addAction(QString());
  helpAction_->setShortcut(QKeySequence(Qt::Key_F1));
  helpAction_->setShortcutVisibleInContextMenu(true);
  // On the window, so that F1 works wherever the focus is in it.
  addAction(helpAction_);
  connect(quitAction_, &QAction::triggered, this, [this] { guarded([this] { quit(); }); });
  connect(descriptionAction_, &QAction::triggered, this, [this] { guarded([this] { showDescription(); }); });
  connect(aboutAction_, &QAction::triggered, this, [this] { guarded([this] { showAbout(); }); });
  connect(helpAction_, &QAction::triggered, this, [this] { guarded([this] { showShortcuts(); }); });
}

void MainWindow::retranslate() {
  setWindowTitle(i18n::translate("window", "Lumora (dwie szczeliny)"));
  quitAction_->setText(i18n::translate("window", "Koniec"));
  helpMenu_->setTitle(i18n::translate("window", "Pomoc"));
  descriptionAction_->setText(i18n::translate("window", "Opis programu"));
  aboutAction_->setText(i18n::translate("window", "O programie"));
  helpAction_->setText(i18n::translate("window", "Skróty i pomiary"));
  zoomInAction_->setText(i18n::translate("window", "Powiększ"));
  zoomOutAction_->setText(i18n::translate("window", "Pomniejsz"));
  actualSizeAction_->setText(i18n::translate("window", "Rzeczywista wielkość"));
  fitAction_->setText(i18n::translate("window", "Dopasuj do ekranu"));
  fullScreenAction_->setText(i18n::translate("window", "Pełny ekran"));
}

void MainWindow::setLanguage(i18n::Language language) {
  trace("setLanguage");
  i18n::use({language, true});
  retranslate();
  client_->retranslate();
  // The bar's commands are new; its heights are measured again with them.
  menuBarHeights_ = {};
  a11y::announceLanguage(client_);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  watchScreen();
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
  i18n::useQtsTexts();
  showModal<info::DescriptionWindow>(this);
}

void MainWindow::showAbout() {
  trace("showAbout");
  i18n::useQtsTexts();
  showModal<info::AboutWindow>(this);
}

void MainWindow::showShortcuts() {
  trace("showShortcuts");
  i18n::useQtsTexts();
  info::ShortcutsWindow window(this, shortcutSections(*this, *measuring_));
  execModal(window, this);
}

QAction* MainWindow::makeAction(const QString& text, const QList<QKeySequence>& keys) {
  auto* action = new QAction(text, this);
  action->setShortcuts(keys);
  action->setShortcutVisibleInContextMenu(true);
  // On the window, so that the keys work wherever the focus is in it.
  addAction(action);
  return action;
}

void MainWindow::buildZoomActions() {
  const auto withKeypad = [](Qt::Key key) {
    return QList<QKeySequence>{QKeySequence(Qt::CTRL | key),
                               QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, key))};
  };
  zoomInAction_ =
      makeAction(QString(), {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                             QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))});
  zoomOutAction_ = makeAction(QString(), withKeypad(Qt::Key_Minus));
  actualSizeAction_ = makeAction(QString(), withKeypad(Qt::Key_0));
  fitAction_ = makeAction(QString(), withKeypad(Qt::Key_9));
  fitAction_->setCheckable(true);
  fullScreenAction_ = makeAction(QString(), {QKeySequence(Qt::Key_F11)});
  fullScreenAction_->setCheckable(true);
  connect(zoomInAction_, &QAction::triggered, this, [this] { zoomStep(+1); });
  connect(zoomOutAction_, &QAction::triggered, this, [this] { zoomStep(-1); });
  connect(actualSizeAction_, &QAction::triggered, this, [this] { askZoom(1); });
  connect(fitAction_, &QAction::triggered, this, [this] { askZoom(look::kFittedZoom); });
  connect(fullScreenAction_, &QAction::triggered, this, [this] { setFullScreen(!fullScreen_); });
  auto* escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escapeKey, &QShortcut::activated, this, &MainWindow::escape);
}

QList<QAction*> MainWindow::boundActions() const {
  QList<QAction*> bound;
  for (QAction* a : actions() + client_->actions()) {
    if (!a->shortcuts().isEmpty()) bound << a;
  }
  return bound;
}

double MainWindow::zoomLevel() const { return client_->zoomLevel(); }

// The one place that decides what Esc takes back: one thing, the innermost
// first. A measuring tool goes before full screen.
void MainWindow::escape() {
  if (measuring_->takeAwayOne()) return;
  if (fullScreen_) setFullScreen(false);
}

void MainWindow::zoomStep(int direction) {
  const double from = comingLevel();
  // From a fitted level, in goes to the next whole level, out to the one
  // below it; zooming out is never refused.
  const int next = direction > 0 ? static_cast<int>(std::floor(from)) + 1 : static_cast<int>(std::ceil(from)) - 1;
  if (next < look::kSmallestZoom || next > look::kLargestZoom) return;
  if (direction < 0) {
    askZoom(largestFitting(next));
  } else if (fits(next)) {
    askZoom(next);
  }
}

void MainWindow::askZoom(int choice) {
  const bool applying = askedZoom_.has_value();
  askedZoom_ = choice;
  // The next key of the burst steps from here: "Pomniejsz" and the real
  // size must not stay greyed at 1 while a larger level waits.
  updateZoomActions();
  // After every input already waiting: the keys of a burst are gathered,
  // and the window is drawn once, at the last level asked.
  if (!applying) QMetaObject::invokeMethod(this, &MainWindow::applyAskedZoom, Qt::QueuedConnection);
}

void MainWindow::applyAskedZoom() {
  if (!askedZoom_) return;
  const int choice = *askedZoom_;
  askedZoom_.reset();
  zoomTo(choice);
}

double MainWindow::comingLevel() const { return askedZoom_ ? levelFor(*askedZoom_) : zoomLevel(); }

double MainWindow::levelFor(int choice) const {
  if (choice == look::kFittedZoom) return fittedLevel();
  return fits(choice) ? choice : largestFitting(choice);
}

void MainWindow::zoomTo(int choice) {
  if (choice != look::kFittedZoom && (choice < look::kSmallestZoom || choice > look::kLargestZoom)) return;
  const double level = levelFor(choice);
  if (choice != look::kFittedZoom && level != choice) return;  // refused: it does not fit
  // Full screen's levels are its own: leaving it goes back to the level
  // before, which is the one kept.
  if (fullScreen_) {
    setZoomLevel(level);
    updateZoomActions();
    return;
  }
  const bool changed = choice != windowedChoice_;
  windowedChoice_ = choice;
  setZoomLevel(level);
  updateZoomActions();
  if (changed && keepZoom_) keepZoom_(choice);
}

int MainWindow::menuBarHeight(double level) const {
  if (level == zoomLevel()) return menuBar()->sizeHint().height();
  int& known = menuBarHeights_[level];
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

bool MainWindow::fits(double level) const {
  if (level <= 1) return true;
  if (level > look::kLargestFit) return false;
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

double MainWindow::fittedLevel() const {
  // The size grows with the level: halving the steps between one that fits
  // and one that does not finds the largest in a few measures.
  int low = 0;                                                                            // steps above 1 known to fit
  int high = static_cast<int>(std::lrint((look::kLargestFit - 1) / look::kFitStep)) + 1;  // known not to
  const auto level = [](int steps) { return 1 + steps * look::kFitStep; };
  if (fits(level(high - 1))) return level(high - 1);
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    (fits(level(middle)) ? low : high) = middle;
  }
  return level(low);
}

int MainWindow::largestFitting(int wanted) const {
  int level = std::clamp(wanted, look::kSmallestZoom, look::kLargestZoom);
  while (level > 1 && !fits(level)) --level;
  return level;
}

bool MainWindow::setZoomLevel(double level) {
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
    // The window takes the screen's size; the client area centres its
    // content in it.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    client_->setFilling(true);
    setZoomLevel(fittedLevel());
    // A window manager gives the window the screen; without one the window
    // takes it itself. Asked after full screen, a new size would take it
    // out of full screen again under some window managers, so the window
    // is laid out and sized first.
    layout()->activate();
    if (screen() != nullptr) setGeometry(screen()->geometry());
    showFullScreen();
    client_->showNote(i18n::translate("window", "Pełny ekran.\nEsc albo F11 – powrót do okna."), kFullScreenNoteMs);
  } else {
    client_->showNote(QString(), 0);
    client_->setFilling(false);
    showNormal();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setZoomLevel(levelFor(windowedChoice_));
    layout()->activate();
    platform::centreNow(this);
  }
  updateZoomActions();
}

void MainWindow::showAt(int level, bool fullScreen) {
  windowedChoice_ = level == look::kFittedZoom ? level : std::clamp(level, look::kSmallestZoom, look::kLargestZoom);
  setZoomLevel(levelFor(windowedChoice_));
  show();
  if (fullScreen) setFullScreen(true);
}

void MainWindow::setReadingsShown(bool shown) {
  // What was kept is not kept again.
  restoringReadings_ = true;
  measuring_->readingsAction()->setChecked(shown);
  restoringReadings_ = false;
}

void MainWindow::updateZoomActions() {
  if (zoomInAction_ == nullptr) return;
  const double level = comingLevel();
  zoomOutAction_->setEnabled(level > look::kSmallestZoom);
  actualSizeAction_->setEnabled(level != look::kSmallestZoom);
  fitAction_->setChecked(!fullScreen_ && windowedChoice_ == look::kFittedZoom);
  fullScreenAction_->setChecked(fullScreen_);
}

void MainWindow::watchScreen() {
  QWindow* handle = windowHandle();
  if (handle == nullptr || handle->property("lumoraWatched").toBool()) return;
  handle->setProperty("lumoraWatched", true);
  connect(handle, &QWindow::screenChanged, this, [this] {
    watchScreenSize();
    followScreen();
  });
  watchScreenSize();
}

void MainWindow::watchScreenSize() {
  disconnect(screenSize_);
  disconnect(screenArea_);
  if (QScreen* where = screen()) {
    screenSize_ = connect(where, &QScreen::geometryChanged, this, &MainWindow::followScreen);
    screenArea_ = connect(where, &QScreen::availableGeometryChanged, this, &MainWindow::followScreen);
  }
}

void MainWindow::followScreen() {
  menuBarHeights_.clear();
  if (fullScreen_) {
    setZoomLevel(fittedLevel());
    if (screen() != nullptr) setGeometry(screen()->geometry());
  } else {
    const double level = levelFor(windowedChoice_);
    if (level != zoomLevel()) {
      setZoomLevel(level);
    } else {
      platform::centreNow(this);
    }
  }
  updateZoomActions();
}

}  // namespace window
