#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "platform/result.h"

// The one way the program writes a file: the exports on the command line,
// the pictures' menu in the window, the help on standard output.
namespace platform {

// Writes content to path, given as the bytes the system knows it by (on
// Windows, UTF-8); "-" is standard output. On failure, one line for the
// user saying why, from the system's own error, naming the file.
//
// - A regular file, a new name or a symbolic link to a regular file: the
//   file is replaced at once and whole through a temporary file in its
//   folder, which keeps the old file's permission bits and, where the
//   process may set them, its owner and group. A link stays a link and its
//   target is replaced. On any failure the old file stays as it was and no
//   temporary file remains.
// - A device, FIFO or socket that exists: opened and written in place.
// - A folder: an error.
//
// On Windows the same holds with the system's own means: the temporary
// file is flushed and moved over the old one with write-through, which
// keeps its attributes; a read-only file is not replaced; a device (NUL,
// a named pipe) is written in place.
Outcome writeFile(const QByteArray& path, QByteArrayView content);

// The bytes writeFile takes for a name the toolkit gives (a file dialog's
// choice, a standard folder): the locale's encoding on Linux, UTF-8 of the
// UTF-16 name on Windows, where every name can be spelled.
QByteArray pathBytes(const QString& path);

}  // namespace platform
