/*
 * Takes the arguments as UTF-8 from the wide command line, since argv, in the ANSI code page, can
 * lose characters; argv serves only when the split fails.
 */
#include "platform/arguments.h"

#include <windows.h>

#include "platform/windows/system.h"

namespace platform {

QByteArrayList programArguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) {
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i) arguments << QByteArray(argv[i]);
    return arguments;
  }
  QByteArrayList arguments;
  for (int i = 0; i < count; ++i) arguments << windows::utf8FromWide(wide[i]);
  LocalFree(wide);
  return arguments;
}

}  // namespace platform
