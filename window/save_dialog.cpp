/*
 * Asks for a file name in a file dialog and, when saving, puts the given bytes into the chosen
 * file. Both entry points go through run, which sets the dialog up from the request and the accept
 * mode and gives back one path or nothing. Saving goes on from there: it writes only after a name
 * was chosen, and shows a failed write in a message box before giving nothing back.
 */
#include "window/save_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/file_output.h"
#include "platform/places.h"
#include "window/modal.h"
#include "window/steady_header_icons.h"

namespace window {

namespace {

// The standard folder may be named by the system without having been created, so its existence is
// tested too.
QString startFolder(QStandardPaths::StandardLocation where) {
  const QString path = QStandardPaths::writableLocation(where);
  return !path.isEmpty() && QDir(path).exists() ? path : QDir::homePath();
}

// The dialog's choice, or nothing.
std::optional<QString> run(QWidget* owner, const FileRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner, request.title, QDir(startFolder(request.folder)).filePath(request.name), request.filter);
  dialog.setObjectName(mode == QFileDialog::AcceptSave ? QStringLiteral("saveDialog") : QStringLiteral("openDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog, !platform::systemFileDialog());
  dialog.setAcceptMode(mode);
  // Saving may name a file that does not exist yet; opening takes one that does.
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(request.suffix);
  // The header's picture as one icon, so that the pixmap cache does not
  // grow with every opening.
  dialog.setProxyModel(new SteadyHeaderIcons(&dialog));
  if (execModal(dialog, owner) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

}  // namespace

std::optional<QString> saveWithDialog(QWidget* owner, const FileRequest& request, const QByteArray& bytes) {
  std::optional<QString> chosen = run(owner, request, QFileDialog::AcceptSave);
  if (!chosen) return std::nullopt;
  const platform::Outcome written = platform::writeFile(platform::pathBytes(*chosen), bytes);
  if (written) return chosen;
  QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), written.reason(), QMessageBox::Ok, owner);
  box.setObjectName(QStringLiteral("saveError"));
  execModal(box, owner);
  return std::nullopt;
}

std::optional<QString> openWithDialog(QWidget* owner, const FileRequest& request) {
  return run(owner, request, QFileDialog::AcceptOpen);
}

}  // namespace window
