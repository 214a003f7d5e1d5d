#pragma once

#include <QByteArray>
#include <QStandardPaths>
#include <QString>
#include <optional>

class QWidget;

namespace window {

// What a file dialog offers.
struct FileRequest {
  QString title;                            // "Zapisz obraz", in the language spoken
  QString filter;                           // "Obraz PNG (*.png)"
  QString suffix;                           // "png", added where a saved name has none
  QString name;                             // the name offered
  QStandardPaths::StandardLocation folder;  // where the dialog opens, the home folder where it is missing
};

// The save dialog, modal over owner; the bytes written whole through the
// platform's writer, or a message box saying why not. The name written to,
// or nothing (cancelled, or not written).
std::optional<QString> saveWithDialog(QWidget* owner, const FileRequest& request, const QByteArray& bytes);

// The open dialog, modal over owner: the file chosen, or nothing.
std::optional<QString> openWithDialog(QWidget* owner, const FileRequest& request);

}  // namespace window
