#pragma once

#include <QByteArrayList>

namespace platform {

// The program's arguments as bytes, its name first, for the command line's
// parser: on Linux argv as given; on Windows the UTF-16 command line split
// as Windows splits it (CommandLineToArgvW) and given in UTF-8, where argv
// would have lost every letter outside the ANSI code page.
QByteArrayList programArguments(int argc, char** argv);

}  // namespace platform
