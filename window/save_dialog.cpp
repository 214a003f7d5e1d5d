#include "window/save_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/file_output.h"
#include "platform/places.h"
#include "window/modal.h"

namespace window {

namespace {

QString startFolder(QStandardPaths::StandardLocation where) {
  const QString path = QStandardPaths::writableLocation(where);
  return !path.isEmpty() && QDir(path).exists() ? path : QDir::homePath();
}

}  // namespace

void saveWithDialog(QWidget* owner, const SaveRequest& request) {
  QFileDialog dialog(owner, request.title, QDir(startFolder(request.folder)).filePath(request.name), request.filter);
  dialog.setObjectName(QStringLiteral("saveDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog, !platform::systemFileDialog());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(request.suffix);
  if (execModal(dialog, owner) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const platform::Outcome written =
      platform::writeFile(platform::pathBytes(dialog.selectedFiles().first()), request.bytes);
  if (written) return;
  QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), written.reason(), QMessageBox::Ok, owner);
  box.setObjectName(QStringLiteral("saveError"));
  execModal(box, owner);
}

}  // namespace window
