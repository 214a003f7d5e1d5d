/*
 * Reads a regular file of at most maxBytes into memory, and tells whether a path names a regular
 * file or nothing yet. Both entry points first make a full wide path and turn devices away by that
 * name, before anything is opened. Reading then checks the attributes, the opened handle's type
 * and its size, and hands back each refusal as a Failure.
 */
#include "platform/file_input.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "i18n/translation.h"
#include "platform/windows/system.h"

namespace platform {

namespace {

class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() {
    if (valid()) CloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return h_; }
  // CreateFileW fails with INVALID_HANDLE_VALUE, other Windows calls with null; neither may reach
  // CloseHandle.
  bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }

 private:
  HANDLE h_;
};

// The whole path of a UTF-8 name, or nothing when it cannot be one.
std::optional<std::wstring> wholePath(const QByteArray& path) {
  std::wstring name, full;
  if (path.isEmpty() || !windows::wideFromUtf8(path, name) || name.empty() ||
      windows::fullPath(name, full) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return full;
}

Failure notRegular() { return {i18n::translate("platform", "to nie jest zwykły plik")}; }

Failure tooLarge(qint64 maxBytes) {
  // Rounds up to whole KiB: a limit of 1024 bytes shows as 1, 1025 as 2.
  return {i18n::translate("platform", "plik jest większy niż %1 KiB").arg((maxBytes + 1023) / 1024)};
}

Failure failed(DWORD error) {
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
    return {i18n::translate("platform", "nie ma takiego pliku"), true};
  }
  return {windows::reason(error)};
}

}  // namespace

Result<QByteArray> readSmallFile(const QByteArray& path, qint64 maxBytes) {
  // NUL, CON, COM1 or a named pipe is never opened: a pipe nobody writes
  // would keep the reader waiting.
  const std::optional<std::wstring> full = wholePath(path);
  // A name that cannot be converted counts as missing, like a file that is not there.
  if (!full) return failed(ERROR_FILE_NOT_FOUND);
  if (windows::isDevice(*full)) return notRegular();
  const DWORD attributes = GetFileAttributesW(full->c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return failed(GetLastError());
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return notRegular();
  // Others may go on writing or replacing it while it is read.
  const Handle file(CreateFileW(full->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return failed(GetLastError());
  if (GetFileType(file.get()) != FILE_TYPE_DISK) return notRegular();
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size)) return failed(GetLastError());
  if (size.QuadPart > maxBytes) return tooLarge(maxBytes);
  // One byte beyond the limit, so that growth after the size check shows: with maxBytes 1024, got
  // reaching 1025 means too large.
  QByteArray bytes(static_cast<qsizetype>(maxBytes) + 1, Qt::Uninitialized);
  qsizetype got = 0;
  while (got < bytes.size()) {
    DWORD n = 0;
    // ReadFile counts in a DWORD, so a longer remainder is read in pieces of at most 16 MiB.
    const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(bytes.size() - got, 1 << 24));
    if (!ReadFile(file.get(), bytes.data() + got, chunk, &n, nullptr)) return failed(GetLastError());
    if (n == 0) break;
    got += n;
  }
  // Grown past the limit while read: as too large.
  if (got > maxBytes) return tooLarge(maxBytes);
  bytes.truncate(got);
  return bytes;
}

bool replacesWhole(const QByteArray& path) {
  const std::optional<std::wstring> full = wholePath(path);
  if (!full || windows::isDevice(*full)) return false;
  const DWORD attributes = GetFileAttributesW(full->c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    // Nothing there yet counts as replaceable; any other error, such as denied access, does not.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  }
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace platform
