#pragma once

#include <QByteArray>
#include <QStandardPaths>
#include <QString>

class QWidget;

namespace window {

// A file the user is asked where to save, with what the dialog offers.
struct SaveRequest {
  QString title;                            // "Zapisz obraz", in the language spoken
  QString filter;                           // "Obraz PNG (*.png)"
  QString suffix;                           // "png", added where the name has none
  QString name;                             // the name offered
  QStandardPaths::StandardLocation folder;  // where the dialog opens, the home folder where it is missing
  QByteArray bytes;                         // what is written
};

// The save dialog, modal over owner; the bytes written whole through the
// platform's writer, or a message box saying why not. Cancelled, nothing.
void saveWithDialog(QWidget* owner, const SaveRequest& request);

}  // namespace window
