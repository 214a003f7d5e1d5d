#include "platform/arguments.h"

namespace platform {

// Bytes are copied undecoded, so an argument in any encoding survives intact.
QByteArrayList programArguments(int argc, char** argv) {
  QByteArrayList arguments;
  for (int i = 0; i < argc; ++i) arguments << QByteArray(argv[i]);
  return arguments;
}

}  // namespace platform
