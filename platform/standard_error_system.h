#pragma once

#include <QByteArrayView>

// What the reporter asks of the system it runs on; one file per system
// answers.
namespace platform::detail {

// Writes the bytes to standard error whole, as far as it can be written.
void writeStandardError(QByteArrayView bytes);

}  // namespace platform::detail
