#pragma once

#include <QByteArray>

#include "platform/result.h"

// Reading the program's own small files (its settings), never blocking: a
// FIFO, a device, a socket or a folder at the path is not opened at all, and
// a file larger than the caller will take is not read.
namespace platform {

// Paths are the bytes platform::pathBytes gives (UTF-8 on Windows).
//
// The whole content of the regular file at path (a symbolic link to one will
// do) when it holds at most maxBytes; otherwise why not, in a few words
// without the file's name: missing (Failure::missing), unreadable, not a
// regular file, too large, or grown past maxBytes while read.
Result<QByteArray> readSmallFile(const QByteArray& path, qint64 maxBytes);

// Whether writing path would replace a regular file (or make a new one): the
// path is missing or names a regular file, through links. A FIFO or a device
// there would be written in place, and a FIFO nobody reads blocks the
// writer.
bool replacesWhole(const QByteArray& path);

}  // namespace platform
