/*
 * Builds the main window around a ClientArea, which holds the experiment and its image, and adds
 * the menus, the information windows and the copying and saving of results. Mouse and context-menu
 * events of the client area pass through eventFilter, which opens the picture menu; the entry
 * chosen there leads to the clipboard or to saveWithDialog. The handlers of the menu bar and of
 * the picture menu's own entries run under guarded(), so an exception ends in a message and not in
 * Qt's event loop.
 */
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLayout>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QShowEvent>
#include <QStandardPaths>

#include "app/accessibility.h"
#include "app/application.h"
#include "app/client_area.h"
#include "app/command_line.h"
#include "app/errors.h"
#include "app/export.h"
#include "app/file_output.h"
#include "app/measuring.h"
#include "info/about_window.h"
#include "info/description_window.h"
#include "look/centring.h"
#include "render/layout.h"

// Messages from info level up are on by default, so the debug lines of trace() stay silent until a
// logging rule enables them.
Q_LOGGING_CATEGORY(lcDrawing, "lumora.drawing", QtInfoMsg)

namespace app {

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
  installAccessibleInterfaces();
  setWindowTitle(QStringLiteral("Lumora (dwie szczeliny)"));

  client_ = new ClientArea(start, this);
  // Routine names from the client area join the window's own in trace(), so one observer receives
  // both.
  client_->setObserver([this](std::string_view name) { trace(name); });
  setCentralWidget(client_);
  buildMenu();
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // System menu, minimise and close; no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  look::centreOnScreen(this);
  client_->focusFirstControl();

  // The pictures take the focus when clicked, so that the Menu key opens
  // their menu; they stay out of the Tab order of the controls.
  client_->installEventFilter(this);
  measuring_ = new Measuring(client_);
}

MainWindow::~MainWindow() = default;

const optics::Experiment& MainWindow::experiment() const { return client_->experiment(); }

const QImage& MainWindow::clientImage() const { return client_->image(); }

namespace {

// The pictures of the client area: chart, strip and figure.
bool onPicture(QPoint p) {
  return render::kChartArea.contains(p) || render::kStripArea.contains(p) || render::kFigureArea.contains(p);
}

}  // namespace

// Returning true stops an event here; what is not handled goes on to the base class. A mouse press
// on a picture only moves the focus and is still delivered to the client area.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_) {
    if (event->type() == QEvent::MouseButtonPress) {
      if (onPicture(static_cast<QMouseEvent*>(event)->position().toPoint())) client_->setFocus(Qt::MouseFocusReason);
    } else if (event->type() == QEvent::ContextMenu) {
      auto* menu = static_cast<QContextMenuEvent*>(event);
      // A request from the keyboard need not have the pointer over a picture, so the menu opens at
      // a fixed place, 20 pixels in from the figure's top left corner.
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
  useQtsPolishTexts();
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("pictureMenu"));
  const QAction* copy = menu.addAction(QStringLiteral("Kopiuj obraz"));
  const QAction* savePicture = menu.addAction(QStringLiteral("Zapisz obraz…"));
  const QAction* saveData = menu.addAction(QStringLiteral("Zapisz dane…"));
  menu.addSeparator();
  measuring_->addMenuItems(menu);
  // exec() blocks until the menu closes and returns the chosen action, or null when it is
  // dismissed. Null matches none of the three pointers below, and neither do the entries added by
  // measuring_, so nothing is done here for them.
  const QAction* chosen = menu.exec(globalPosition);
  guarded([&] {
    if (chosen == copy) {
      QGuiApplication::clipboard()->setImage(clientAreaPicture(experiment().positions()));
    } else if (chosen == savePicture) {
      // The bytes are complete before the dialog opens, so the file holds the experiment as it was
      // when the entry was chosen.
      saveWithDialog(QStringLiteral("Zapisz obraz"), QStringLiteral("Obraz PNG (*.png)"), QStringLiteral("png"),
                     pngOf(clientAreaPicture(experiment().positions())));
    } else if (chosen == saveData) {
      saveWithDialog(QStringLiteral("Zapisz dane"), QStringLiteral("Dane CSV (*.csv)"), QStringLiteral("csv"),
                     csvOf(experiment()));
    }
  });
}

void MainWindow::saveWithDialog(const QString& title, const QString& filter, const QString& suffix,
                                const QByteArray& bytes) {
  // The standard location may be empty or name a folder that does not exist; the home folder is
  // used then.
  const auto folder = [&] {
    const auto where = suffix == QLatin1String("png") ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation;
    const QString path = QStandardPaths::writableLocation(where);
    return !path.isEmpty() && QDir(path).exists() ? path : QDir::homePath();
  };
  QFileDialog dialog(this, title, QDir(folder()).filePath(suggestedFileName(experiment(), suffix)), filter);
  dialog.setObjectName(QStringLiteral("saveDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Completes a name typed without a suffix: with "png", "obraz" is saved as "obraz.png".
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // writeFile takes the path as bytes, so the name is converted to the encoding of the local file
  // system. An empty result means success; otherwise it holds the message to show.
  if (const std::optional<QString> error = writeFile(QFile::encodeName(dialog.selectedFiles().first()), bytes)) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), *error, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("saveError"));
    box.exec();
  }
}

void MainWindow::buildMenu() {
  QMenuBar* bar = menuBar();
  bar->setFont(QApplication::font());
  // This action sits directly on the bar, so a click triggers it without opening a menu.
  QAction* quitAction = bar->addAction(QStringLiteral("Koniec"));
  QMenu* help = bar->addMenu(QStringLiteral("Pomoc"));
  QAction* description = help->addAction(QStringLiteral("Opis programu"));
  QAction* about = help->addAction(QStringLiteral("O programie"));
  connect(quitAction, &QAction::triggered, this, [this] { guarded([this] { quit(); }); });
  connect(description, &QAction::triggered, this, [this] { guarded([this] { showDescription(); }); });
  connect(about, &QAction::triggered, this, [this] { guarded([this] { showAbout(); }); });
}

void MainWindow::showEvent(QShowEvent* event) {
  // Spontaneous events come from the window system, for instance when a minimised window is
  // restored. They are tested first, so paintFirstTime() is not even called for them.
  QMainWindow::showEvent(event);
  // The first show draws everything; shown again (restored) it draws nothing.
  if (event->spontaneous() || !client_->paintFirstTime()) return;
  // Ask for the keyboard at once; without a window manager to activate it,
  // the window would take keys but no widget would count as focused.
  activateWindow();
}

void MainWindow::trace(std::string_view routine) {
  // A string_view need not end in a zero, so its length is passed along with the pointer.
  qCDebug(lcDrawing, "%.*s", static_cast<int>(routine.size()), routine.data());
  if (observer_) observer_(routine);
}

void MainWindow::setRoutineObserver(std::function<void(std::string_view)> observer) {
  observer_ = std::move(observer);
}

void MainWindow::quit() {
  trace("quit");
  // Makes the event loop return kExitQuit, which tells this way out from closing the window. The
  // handler still runs to its end.
  QCoreApplication::exit(kExitQuit);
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

}  // namespace app
