#include "window/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>
#include <QWindow>
#include <cmath>

#include "a11y/accessibility.h"
#include "i18n/translation.h"
#include "info/about_window.h"
#include "info/description_window.h"
#include "info/shortcuts_window.h"
#include "lesson/task_list.h"
#include "measuring/tools.h"
#include "platform/centring.h"
#include "platform/file_output.h"
#include "platform/keyboard.h"
#include "render/data_files.h"
#include "render/layout.h"
#include "render/picture.h"
#include "sheet/pictures.h"
#include "window/answer_dialog.h"
#include "window/client_area.h"
#include "window/commands.h"
#include "window/error_box.h"
#include "window/modal.h"
#include "window/save_dialog.h"
#include "window/shortcut_list.h"
#include "window/task_dialog.h"
#include "window/values_dialog.h"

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

QString experimentFilter() { return i18n::translate("window", "Doświadczenie Lumora (*.lumora)"); }

// The pictures of the client area: chart, strip and figure.
bool onPicture(QPointF p) {
  const QPoint at(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
  return render::onPictures(at);
}

}  // namespace

MainWindow::MainWindow(const optics::ControlPositions& start, QWidget* parent) : QMainWindow(parent) {
  a11y::installAccessibleInterfaces();

  client_ = new ClientArea(start, this);
  client_->setObserver([this](std::string_view name) { trace(name); });
  setCentralWidget(client_);
  look::setZoomLevel(this, 1);
  commands_ = new Commands(*this);
  // Undo and redo follow what a change leaves to go back to.
  connect(client_, &ClientArea::experimentChanged, commands_, &Commands::update);
  menuBar()->setFont(QApplication::font());
  buildLanguageMenu();
  recent_ = new QMenu(this);
  recent_->setObjectName(QStringLiteral("recentMenu"));
  fillRecentMenu();
  commands_->fillMenuBar(*menuBar(), recent_, languages_);
  setAcceptDrops(true);
  retranslate();
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // System menu, minimise and close; no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  platform::centreOnScreen(this);
  client_->focusFirstControl();

  // The pictures take the focus when clicked, so that the measuring keys
  // reach them; they stay out of the Tab order of the controls.
  client_->installEventFilter(this);
  // Installed after the menu bar's own, so seen before it: Alt alone, which
  // the bar watches for on the window and, while it has the keyboard, on
  // itself.
  installEventFilter(this);
  menuBar()->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

const optics::Experiment& MainWindow::experiment() const { return client_->experiment(); }

const render::Frame& MainWindow::frame() const { return client_->frame(); }

const QImage& MainWindow::clientImage() const { return client_->image(); }

measuring::Tools& MainWindow::tools() const { return client_->tools(); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == this || watched == menuBar()) return menuBarEvent(event);
  if (watched == client_ && event->type() == QEvent::MouseButtonPress) {
    pressOnClient(*static_cast<QMouseEvent*>(event));
  } else if (watched == client_ && event->type() == QEvent::MouseButtonDblClick) {
    if (doubleClickOnClient(*static_cast<QMouseEvent*>(event))) return true;
  } else if (watched == client_ && event->type() == QEvent::ContextMenu) {
    if (contextMenuOnClient(*static_cast<QContextMenuEvent*>(event))) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// A read-out double-clicked opens the values dialog on its quantity.
bool MainWindow::doubleClickOnClient(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return false;
  const QPointF at = client_->toClient(event.position());
  for (const render::ControlPlace& place : render::kControlPlaces) {
    if (render::readoutRoom(place).contains(
            QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))))) {
      setValues(place.control);
      return true;
    }
  }
  return false;
}

void MainWindow::pressOnClient(const QMouseEvent& event) {
  // A right click opens the menu and leaves the keyboard where it was, to
  // be found there again when the menu or a dialog from it closes.
  if (event.button() == Qt::LeftButton && onPicture(client_->toClient(event.position()))) {
    client_->setFocus(Qt::MouseFocusReason);
  }
}

bool MainWindow::menuBarEvent(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && !openingMenuBar_ && !platform::altAloneOpensMenuBar()) {
    // Alt alone, which the bar would take as a call from the keyboard.
    const auto* key = static_cast<const QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta) && key->modifiers() == Qt::AltModifier) return true;
  }
  return false;
}

void MainWindow::openMenuBar() {
  // What Alt alone does: the bar takes the keyboard, its first item lit,
  // and gives it back when it is done. Told so as the bar hears it: Alt
  // pressed (Qt adds the key's own modifier to those before it), then let go.
  QKeyEvent alt(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
  {
    const QScopedValueRollback opening(openingMenuBar_, true);
    QCoreApplication::sendEvent(this, &alt);
  }
  QKeyEvent letGo(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
  QCoreApplication::sendEvent(this, &letGo);
}

void MainWindow::openPictureMenu() {
  showPictureMenu(
      client_->mapToGlobal(client_->toWidget(QPointF(render::kFigureArea.topLeft() + QPoint(20, 20))).toPoint()));
}

bool MainWindow::contextMenuOnClient(const QContextMenuEvent& event) {
  if (event.reason() == QContextMenuEvent::Keyboard) {
    openPictureMenu();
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
  commands_->fillPictureMenu(menu);
  menu.addSeparator();
  menu.addMenu(languages_);
  // A level that would not fit is greyed in the menu; its keys are refused
  // when pressed, as what fits is known only then.
  QAction* zoomIn = commands_->action(Command::kZoomIn);
  zoomIn->setEnabled(look::zoomedIn(zoomLevel(), fitting()).has_value());
  menu.exec(globalPosition);
  zoomIn->setEnabled(true);
}

void MainWindow::buildLanguageMenu() {
  // The languages, each by its own name, under a title any of them reads.
  languages_ = new QMenu(i18n::translate("window", "Język / Language"), this);
  languages_->setObjectName(QStringLiteral("languageMenu"));
  auto* exclusive = new QActionGroup(languages_);
  for (const i18n::LanguageEntry& entry : i18n::kLanguages) {
    QAction* item = languages_->addAction(QString::fromUtf16(entry.name));
    item->setCheckable(true);
    item->setChecked(entry.language == i18n::current().language);
    item->setData(static_cast<int>(entry.language));
    exclusive->addAction(item);
    onSignal(item, &QAction::triggered, this, [this, language = entry.language] {
      setLanguage(language);
      if (keepLanguage_) keepLanguage_(language);
    });
  }
}

void MainWindow::fillRecentMenu() {
  recent_->clear();
  recent_->setTitle(i18n::translate("window", "Ostatnie doświadczenia"));
  for (const QString& path : recentFiles_) {
    QAction* item = recent_->addAction(QDir::toNativeSeparators(path));
    onSignal(item, &QAction::triggered, this, [this, path] { openExperimentFile(platform::pathBytes(path)); });
  }
  recent_->setEnabled(!recentFiles_.isEmpty());
}

void MainWindow::setRecentFiles(const QStringList& paths) {
  recentFiles_ = paths.mid(0, kRecentFiles);
  fillRecentMenu();
}

void MainWindow::keepRecent(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  recentFiles_.removeAll(absolute);
  recentFiles_.prepend(absolute);
  recentFiles_ = recentFiles_.mid(0, kRecentFiles);
  fillRecentMenu();
  if (keepRecent_) keepRecent_(recentFiles_);
}

void MainWindow::setValues(std::optional<optics::Control> focus) {
  trace("setValues");
  i18n::useQtsTexts();
  ValuesDialog dialog(this, experiment(), focus);
  if (execModal(dialog, this) == QDialog::Accepted) client_->setPositions(dialog.positions());
}

lesson::ExperimentFile MainWindow::lessonState() const {
  const measuring::State& tools = this->tools().state();
  lesson::ExperimentFile file;
  file.positions = experiment().positions();
  file.hidden = experiment().hidden();
  file.tolerancePermille = tolerancePermille_;
  file.orders = tools.orders;
  file.readings = tools.readings;
  file.cursorMm = tools.cursorMm;
  file.zoom = windowedChoice_;
  file.light = experiment().light();
  file.reference = experiment().reference();
  return file;
}

void MainWindow::showLesson(const lesson::ExperimentFile& lesson) {
  tools().readKept(false);
  // An exercise, or a file opened during one, starts afresh; any other file
  // is one change, undone as any.
  if (!lesson.hidden.empty() || taskRunning()) {
    lesson::Task task;
    task.experiment = optics::Experiment(lesson.positions, lesson.light);
    task.experiment.setHidden(lesson.hidden);
    task.tolerancePermille = lesson.tolerancePermille;
    startTask(task);
  } else {
    client_->setExperiment(lesson.positions, lesson.light, lesson.reference);
  }
  tools().showOrders(lesson.orders);
  tools().showReadings(lesson.readings);
  tools().placeCursor(lesson.cursorMm);
  if (lesson.zoom != windowedChoice_) askZoom(lesson.zoom);
  commands_->update();
}

void MainWindow::openExperimentFile(const QByteArray& path) {
  trace("openExperiment");
  const platform::Result<lesson::ReadExperiment> read = lesson::readExperimentFile(path);
  if (!read) throw ShownError(read.reason());
  showLesson(read.value().experiment);
  keepRecent(QFile::decodeName(path));
  if (!read.value().unknownKeys.isEmpty()) {
    client_->showNote(i18n::translate("window", "Pominięte nieznane klucze: %1.")
                          .arg(read.value().unknownKeys.join(QStringLiteral(", "))),
                      kFullScreenNoteMs);
  }
}

void MainWindow::openedWith(const QString& path, const lesson::ExperimentFile& lesson) {
  // Before the first paint: the state the window starts in.
  client_->setLight(lesson.light);
  client_->setReference(lesson.reference);
  tools().showOrders(lesson.orders);
  tools().showReadings(lesson.readings);
  tools().placeCursor(lesson.cursorMm);
  keepRecent(path);
  commands_->update();
}

void MainWindow::openExperiment() {
  i18n::useQtsTexts();
  const std::optional<QString> path =
      openWithDialog(this, {i18n::translate("window", "Otwórz doświadczenie"), experimentFilter(),
                            QStringLiteral("lumora"), QString(), QStandardPaths::DocumentsLocation});
  if (path) openExperimentFile(platform::pathBytes(*path));
}

void MainWindow::saveExperiment() {
  i18n::useQtsTexts();
  const std::optional<QString> saved = saveWithDialog(
      this,
      {i18n::translate("window", "Zapisz doświadczenie"), experimentFilter(), QStringLiteral("lumora"),
       render::suggestedFileName(experiment(), QStringLiteral("lumora")), QStandardPaths::DocumentsLocation},
      lesson::experimentText(lessonState()));
  if (saved) keepRecent(*saved);
}

bool MainWindow::canUndo() const { return client_->canUndo(); }

bool MainWindow::canRedo() const { return client_->canRedo(); }

void MainWindow::undo() { client_->undo(); }

void MainWindow::redo() { client_->redo(); }

void MainWindow::startState() { client_->startState(); }

void MainWindow::chooseTask() {
  trace("chooseTask");
  i18n::useQtsTexts();
  TaskDialog dialog(this, experiment(), [this](const std::vector<lesson::Task>& tasks, ClassSetPaper paper) {
    saveClassSet(tasks, paper);
  });
  if (execModal(dialog, this) == QDialog::Accepted && dialog.task()) startTask(*dialog.task());
}

void MainWindow::startTask(const lesson::Task& task) {
  tolerancePermille_ = task.tolerancePermille;
  client_->startTask(task.experiment);
  commands_->update();
}

void MainWindow::checkAnswer() {
  if (!taskRunning()) return;
  trace("checkAnswer");
  i18n::useQtsTexts();
  lesson::Task task;
  task.experiment = experiment();
  task.tolerancePermille = tolerancePermille_;
  AnswerDialog dialog(this, task);
  execModal(dialog, this);
}

void MainWindow::revealValues() {
  client_->revealValues();
  commands_->update();
}

void MainWindow::saveClassSet(const std::vector<lesson::Task>& tasks, ClassSetPaper paper) {
  i18n::useQtsTexts();
  if (paper == ClassSetPaper::kWorksheets) {
    saveClassWorksheets(tasks);
    return;
  }
  saveWithDialog(
      this,
      {i18n::translate("window", "Zapisz zestaw kodów"), i18n::translate("window", "Tabela CSV (*.csv)"),
       QStringLiteral("csv"), i18n::translate("window", "zestaw-zadan.csv"), QStandardPaths::DocumentsLocation},
      lesson::taskListCsv(tasks));
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() == 1 && urls.first().isLocalFile()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() != 1 || !urls.first().isLocalFile()) return;
  event->acceptProposedAction();
  openExperimentFile(platform::pathBytes(urls.first().toLocalFile()));
}

void MainWindow::copyPicture() { QGuiApplication::clipboard()->setImage(render::clientPicture(frame())); }

void MainWindow::savePicture() {
  const std::optional<QByteArray> png = render::pngOf(
      sheet::pictureWithTools(frame(), zoomLevel(), sheet::toolsToKeep(tools().state(), frame(), QLocale())));
  if (!png) throw ShownError(render::pngFailure());
  saveWithDialog(
      this,
      {i18n::translate("window", "Zapisz obraz"), i18n::translate("window", "Obraz PNG (*.png)"), QStringLiteral("png"),
       render::suggestedFileName(experiment(), QStringLiteral("png")), QStandardPaths::PicturesLocation},
      *png);
}

void MainWindow::saveData() {
  saveWithDialog(
      this,
      {i18n::translate("window", "Zapisz dane"), i18n::translate("window", "Dane CSV (*.csv)"), QStringLiteral("csv"),
       render::suggestedFileName(experiment(), QStringLiteral("csv")), QStandardPaths::DocumentsLocation},
      render::csvOf(frame()));
}

void MainWindow::retranslate() {
  setWindowTitle(i18n::translate("window", "Lumora (dwie szczeliny)"));
  commands_->retranslate();
  languages_->setTitle(i18n::translate("window", "Język / Language"));
  fillRecentMenu();
}

void MainWindow::setLanguage(i18n::Language language) {
  trace("setLanguage");
  i18n::use({language, true});
  for (QAction* item : languages_->actions()) item->setChecked(item->data().toInt() == static_cast<int>(language));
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

void MainWindow::showKeys() {
  trace("showShortcuts");
  i18n::useQtsTexts();
  info::ShortcutsWindow window(this, shortcutSections());
  execModal(window, this);
}

void MainWindow::showReadings(bool shown) {
  tools().showReadings(shown);
  if (keepReadings_) keepReadings_(shown);
}

void MainWindow::setLight(optics::Light light) {
  trace("setLight");
  client_->setLight(light);
  commands_->update();
}

void MainWindow::keepReference() {
  trace("keepReference");
  client_->setReference(experiment().asReference());
  commands_->update();
}

void MainWindow::dropReference() {
  trace("dropReference");
  tools().readKept(false);
  client_->setReference(std::nullopt);
  commands_->update();
}

void MainWindow::setReadingsShown(bool shown) {
  tools().showReadings(shown);
  commands_->update();
}

double MainWindow::zoomLevel() const { return client_->zoomLevel(); }

void MainWindow::takeBack() {
  if (tools().takeAwayOne()) return;
  if (fullScreen_) setFullScreen(false);
}

look::Fits MainWindow::fitting() const {
  return [this](double level) { return fits(level); };
}

void MainWindow::zoomStep(int direction) {
  const double from = comingLevel();
  const std::optional<look::ZoomChoice> to =
      direction > 0 ? look::zoomedIn(from, fitting()) : look::zoomedOut(from, fitting());
  if (to) {
    askZoom(*to);
  } else if (direction > 0) {
    refuseZoomIn(from);
  }
}

void MainWindow::refuseZoomIn(double from) {
  const int next = static_cast<int>(std::floor(from)) + 1;
  QString text =
      next > look::kLargestZoom
          ? i18n::translate("window", "Powiększenie %1 to największe, jakie dają klawisze.").arg(look::kLargestZoom)
          : i18n::translate("window", "Powiększenie %1 nie mieści się na ekranie.").arg(next);
  // Where the screen holds more than the whole levels, the key that gives it.
  if (fittedLevel() > from) text += QLatin1Char('\n') + i18n::translate("window", "Ctrl+9 – dopasuj do ekranu.");
  client_->showNote(text, kFullScreenNoteMs);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || fullScreen_ || !windowState().testFlag(Qt::WindowMaximized)) {
    return;
  }
  // Maximised by the window manager: the window keeps its size, and says
  // what gives a larger one.
  QMetaObject::invokeMethod(this, &MainWindow::refuseMaximise, Qt::QueuedConnection);
}

void MainWindow::refuseMaximise() {
  if (fullScreen_ || !windowState().testFlag(Qt::WindowMaximized)) return;
  showNormal();
  client_->showNote(i18n::translate("window", "Okno ma stały rozmiar.\nCtrl+9 – dopasuj do ekranu."),
                    kFullScreenNoteMs);
}

void MainWindow::askZoom(look::ZoomChoice choice) {
  const bool applying = askedZoom_.has_value();
  askedZoom_ = choice;
  // The next key of the burst steps from here: "Pomniejsz" and the real
  // size must not stay greyed at 1 while a larger level waits.
  commands_->update();
  // After every input already waiting: the keys of a burst are gathered,
  // and the window is drawn once, at the last level asked.
  if (!applying) QMetaObject::invokeMethod(this, &MainWindow::applyAskedZoom, Qt::QueuedConnection);
}

void MainWindow::applyAskedZoom() {
  if (!askedZoom_) return;
  const look::ZoomChoice choice = *askedZoom_;
  askedZoom_.reset();
  zoomTo(choice);
}

double MainWindow::comingLevel() const { return askedZoom_ ? look::levelOf(*askedZoom_, fitting()) : zoomLevel(); }

double MainWindow::fittedLevel() const { return look::fittedLevel(fitting()); }

void MainWindow::zoomTo(look::ZoomChoice choice) {
  const double level = look::levelOf(choice, fitting());
  // A whole level the screen cannot hold is refused.
  if (const std::optional<int> whole = choice.wholeLevel(); whole && level != *whole) return;
  // Full screen's levels are its own: leaving it goes back to the level
  // before, which is the one kept.
  if (!fullScreen_) {
    const bool changed = choice != windowedChoice_;
    windowedChoice_ = choice;
    if (changed && keepZoom_) keepZoom_(choice);
  }
  setZoomLevel(level);
  commands_->update();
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
    needed = needed.grownBy(frame_);
  }
  return needed.width() <= area.width() && needed.height() <= area.height();
}

bool MainWindow::setZoomLevel(double level) {
  if (level == zoomLevel()) return true;
  if (!fits(level)) return false;
  // The style reads the level as it measures, so it comes first.
  look::setZoomLevel(this, level);
  client_->setZoomLevel(level);
  menuBar()->setFont(look::zoomedDefaultFont(level));
  for (QMenu* menu : findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) menu->setFont(look::zoomedDefaultFont(level));
  for (QAction* a : menuBar()->actions()) {
    if (a->menu() != nullptr) a->menu()->setFont(look::zoomedDefaultFont(level));
  }
  if (!fullScreen_) {
    // Sized now rather than at the next layout pass, so that it is centred
    // at its new size.
    layout()->activate();
    platform::centreNow(this);
  }
  commands_->update();
  return true;
}

void MainWindow::setFullScreen(bool on) {
  if (on == fullScreen_) return;
  fullScreen_ = on;
  if (on) {
    // Where the window stands, to stand there again after.
    cornerBefore_ = platform::frameCorner(this);
    screenBefore_ = screen();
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
    // The level before, measured with the frame the window had: the window
    // manager takes the frame away in full screen and gives it back only
    // after the window has left it.
    setZoomLevel(look::levelOf(windowedChoice_, fitting()));
    layout()->activate();
    if (cornerBefore_ && screen() == screenBefore_) {
      platform::placeNow(this, *cornerBefore_);
    } else {
      platform::centreNow(this);
    }
  }
  commands_->update();
}

void MainWindow::showAt(look::ZoomChoice choice, bool fullScreen) {
  windowedChoice_ = choice;
  setZoomLevel(look::levelOf(windowedChoice_, fitting()));
  show();
  if (!fullScreen) return;
  setFullScreen(true);
  // Never shown in a window, it is centred when it leaves full screen.
  cornerBefore_.reset();
}

bool MainWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
      learnFrame();
      break;
    default:
      break;
  }
  return handled;
}

void MainWindow::learnFrame() {
  if (fullScreen_ || windowHandle() == nullptr || (windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))) {
    return;
  }
  // A window manager passes through a frame of none as it takes the window
  // out of full screen: the frame counts once it is there.
  const std::optional<QMargins> known = platform::knownFrame(this);
  if (!known || known->isNull() || *known == frame_) return;
  frame_ = *known;
  // A level chosen before the frame was known (at the first show) may not
  // fit with it.
  if (askedZoom_) return;
  const double level = look::levelOf(windowedChoice_, fitting());
  if (level != zoomLevel()) setZoomLevel(level);
}

void MainWindow::watchScreen() {
  QWindow* handle = windowHandle();
  if (handle == nullptr || handle->property("lumoraWatched").toBool()) return;
  handle->setProperty("lumoraWatched", true);
  onSignal(handle, &QWindow::screenChanged, this, [this] {
    watchScreenSize();
    followScreen();
  });
  watchScreenSize();
}

void MainWindow::watchScreenSize() {
  disconnect(screenSize_);
  disconnect(screenArea_);
  if (QScreen* where = screen()) {
    screenSize_ = onSignal(where, &QScreen::geometryChanged, this, [this] { followScreen(); });
    screenArea_ = onSignal(where, &QScreen::availableGeometryChanged, this, [this] { followScreen(); });
  }
}

void MainWindow::followScreen() {
  menuBarHeights_.clear();
  if (fullScreen_) {
    setZoomLevel(fittedLevel());
    if (screen() != nullptr) setGeometry(screen()->geometry());
  } else {
    const double level = look::levelOf(windowedChoice_, fitting());
    if (level != zoomLevel()) {
      setZoomLevel(level);
    } else {
      platform::centreNow(this);
    }
  }
  commands_->update();
}

}  // namespace window
