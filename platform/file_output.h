#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// The one way the program writes a file: the exports on the command line,
// the pictures' menu in the window, the help on standard output.
namespace platform {

// Writes content to path, given as the bytes the system knows it by; "-" is
// standard output. On failure, one line for the user saying why, from the
// system's own error.
//
// - A regular file, a new name or a symbolic link to a regular file: the
//   file is replaced at once and whole through a temporary file in its
//   folder, which keeps the old file's permission bits and, where the
//   process may set them, its owner and group. A link stays a link and its
//   target is replaced. On any failure the old file stays as it was and no
//   temporary file remains.
// - A device, FIFO or socket that exists: opened and written in place.
// - A folder: an error.
std::optional<QString> writeFile(const QByteArray& path, QByteArrayView content);

}  // namespace platform
