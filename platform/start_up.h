#pragma once

#include <QString>

// What the program makes sure of before it does anything else: that no file
// it opens can take the place of a closed standard stream, and that running
// out of threads or memory ends it with one line instead of stopping it for
// ever or aborting it.
namespace platform {

// Descriptors 0, 1 and 2 open. One that whoever started the program closed
// is taken by /dev/null, opened for reading only: the next file opened (the
// X connection, Qt's eventfd) would otherwise become standard error or
// output, Qt's warnings going into the X socket and an export into the
// eventfd; and a write there still fails as on the closed descriptor.
// Call first in main, before Qt or the settings open anything. Nothing to
// do on Windows, whose handles are not numbered this way.
void fillClosedStandardDescriptors();

// The window's pictures are megabytes each at a large level or full
// screen, made and freed as the level changes. glibc gives a buffer that
// large a mapping of its own, but once such a mapping is freed it raises the
// size from which it does so to the freed size, and the next pictures come
// from the heap instead, which keeps the holes they leave: over a long
// lesson the resident set crept by megabytes that nothing held. The size is
// fixed here, before the first picture, so every large buffer goes back to
// the system when freed; the smaller buffers of every change stay the
// heap's, which reuses them at once. Nothing to do on Windows.
void keepLargeBuffersApart();

// From now on the program ends at once, with one line on standard error and
// exitCode, when Qt cannot start a thread (the user's processes at their
// limit, no memory for the thread's stack), which Qt says only in a warning
// before it waits for ever for the work it gave the thread; and when
// std::bad_alloc escapes where nothing catches it (a thread of Qt's).
void endOnExhaustion(int exitCode);

// The same for a handler of Qt's messages that holds them back for a while
// (the display's checks): ends the program when message is Qt's word that a
// thread did not start.
void endIfThreadDidNotStart(const QString& message);

// The line for memory that ran out, in the language spoken.
QString lackOfMemoryText();

}  // namespace platform
