#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/result.h"

// A platform call's outcome as the tests compare it: its reason on failure,
// nothing on success; a read's content, or nothing.
inline std::optional<QString> errorOf(const platform::Outcome& outcome) {
  return outcome ? std::nullopt : std::optional<QString>(outcome.reason());
}
inline std::optional<QByteArray> contentOf(const platform::Result<QByteArray>& read) {
  return read ? std::optional<QByteArray>(read.value()) : std::nullopt;
}
