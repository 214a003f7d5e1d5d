#include "platform/windows/system.h"

#include <QString>
#include <algorithm>
#include <mutex>

namespace platform::windows {

bool wideFromUtf8(QByteArrayView utf8, std::wstring& wide) {
  wide.clear();
  if (utf8.isEmpty()) return true;
  const int size = static_cast<int>(std::min<qsizetype>(utf8.size(), INT_MAX));
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  if (length <= 0 || size != utf8.size()) return false;
  wide.resize(static_cast<size_t>(length));
  return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length) == length;
}

QByteArray utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(std::min<size_t>(wide.size(), INT_MAX));
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  QByteArray utf8(length, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

DWORD fullPath(const std::wstring& name, std::wstring& full) {
  const DWORD size = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
  if (size == 0) return GetLastError();
  full.assign(size, L'\0');
  const DWORD length = GetFullPathNameW(name.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return length == 0 ? GetLastError() : ERROR_FILENAME_EXCED_RANGE;
  full.resize(length);
  if (full.size() >= MAX_PATH - 12) {
    if (full.rfind(L"\\\\", 0) != 0) {
      full.insert(0, L"\\\\?\\");  // C:\... as \\?\C:\...
    } else if (full.rfind(L"\\\\?\\", 0) != 0 && full.rfind(L"\\\\.\\", 0) != 0) {
      full.replace(0, 2, L"\\\\?\\UNC\\");  // \\server\share as \\?\UNC\server\share
    }
  }
  return ERROR_SUCCESS;
}

bool isDevice(const std::wstring& full) { return full.rfind(L"\\\\.\\", 0) == 0; }

namespace {

bool usable(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }

// The parent's console, attached once for both streams.
HANDLE parentConsole() {
  static std::once_flag once;
  static HANDLE console = nullptr;
  std::call_once(once, [] {
    // Refused when a console is attached already (wine attaches one).
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) return;
    const HANDLE h = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    if (usable(h)) console = h;
  });
  return console;
}

}  // namespace

HANDLE standardHandle(DWORD which) {
  // A handle that is no file, pipe or device of this process: none given,
  // or a console handle of the parent's that was never handed over.
  const HANDLE given = GetStdHandle(which);
  return usable(given) && GetFileType(given) != FILE_TYPE_UNKNOWN ? given : parentConsole();
}

DWORD writeAll(HANDLE handle, QByteArrayView utf8) {
  if (!usable(handle)) return ERROR_INVALID_HANDLE;
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) {
    std::wstring wide;
    if (!wideFromUtf8(utf8, wide)) wide = QString::fromUtf8(utf8).toStdWString();
    for (size_t done = 0; done < wide.size();) {
      DWORD written = 0;
      const DWORD chunk = static_cast<DWORD>(std::min<size_t>(wide.size() - done, 16384));
      if (!WriteConsoleW(handle, wide.data() + done, chunk, &written, nullptr)) return GetLastError();
      if (written == 0) return ERROR_WRITE_FAULT;
      done += written;
    }
    return ERROR_SUCCESS;
  }
  const char* next = utf8.data();
  qsizetype left = utf8.size();
  while (left > 0) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(left, 1 << 30));
    if (!WriteFile(handle, next, chunk, &written, nullptr)) return GetLastError();
    if (written == 0) return ERROR_DISK_FULL;
    next += written;
    left -= written;
  }
  return ERROR_SUCCESS;
}

}  // namespace platform::windows
