/*
 * Carries text, names and output between the program's UTF-8 and the UTF-16 calls of Windows. A
 * name is widened by wideFromUtf8, made whole by fullPath and only then tested by isDevice, which
 * looks at nothing but the prefix. For output, standardHandle picks the handle and writeAll puts
 * the bytes through it. Failures travel as DWORD codes, which reason turns into words. The one
 * state kept between calls is the parent's console, opened once at first need.
 */
#include "platform/windows/system.h"

#include <QString>
#include <algorithm>
#include <mutex>

#include "i18n/translation.h"

namespace platform::windows {

// Asks for the length first, then converts into a buffer of that size. Empty input returns early
// because MultiByteToWideChar counts a zero length as an error.
bool wideFromUtf8(QByteArrayView utf8, std::wstring& wide) {
  wide.clear();
  if (utf8.isEmpty()) return true;
  const int size = static_cast<int>(std::min<qsizetype>(utf8.size(), INT_MAX));
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  // The API counts in int, so a text longer than INT_MAX is refused here rather than cut short.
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

// The first call returns the size with the closing null, the second the length without it:
// C:\a.txt gives 8 characters, so 9 and then 8.
DWORD fullPath(const std::wstring& name, std::wstring& full) {
  const DWORD size = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
  if (size == 0) return GetLastError();
  full.assign(size, L'\0');
  const DWORD length = GetFullPathNameW(name.c_str(), size, full.data(), nullptr);
  // A length not below size means the path grew between the two calls, as it can when the current
  // folder changes; the buffer then holds no usable path.
  if (length == 0 || length >= size) return length == 0 ? GetLastError() : ERROR_FILENAME_EXCED_RANGE;
  full.resize(length);
  // The limit is 260 - 12 = 248, the length at which CreateDirectoryW already refuses a plain
  // path, since it keeps room for an 8.3 file name.
  if (full.size() >= MAX_PATH - 12) {
    if (full.rfind(L"\\\\", 0) != 0) {
      full.insert(0, L"\\\\?\\");  // C:\... as \\?\C:\...
    } else if (full.rfind(L"\\\\?\\", 0) != 0 && full.rfind(L"\\\\.\\", 0) != 0) {
      full.replace(0, 2, L"\\\\?\\UNC\\");  // \\server\share as \\?\UNC\server\share
    }
  }
  return ERROR_SUCCESS;
}

// Expects the result of fullPath, which turns a bare NUL into \\.\NUL; the bare name itself would
// not match.
bool isDevice(const std::wstring& full) { return full.rfind(L"\\\\.\\", 0) == 0; }

namespace {

bool usable(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }

// The parent's console, attached once for both streams.
HANDLE parentConsole() {
  // A failed attempt counts as the one attempt too: console then stays null for the rest of the
  // run.
  static std::once_flag once;
  static HANDLE console = nullptr;
  std::call_once(once, [] {
    // Refused when a console is attached already (wine attaches one).
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) return;
    // CONOUT$ reaches the console even where the standard handles point elsewhere. Read access is
    // asked for because GetConsoleMode in writeAll needs it.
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
  // Succeeds for console handles only, which tells them from files and pipes.
  if (GetConsoleMode(handle, &mode)) {
    std::wstring wide;
    // Broken UTF-8 is still shown, with U+FFFD in place of the bad bytes.
    if (!wideFromUtf8(utf8, wide)) wide = QString::fromUtf8(utf8).toStdWString();
    for (size_t done = 0; done < wide.size();) {
      DWORD written = 0;
      // 40000 units go out as 16384, 16384 and 7232.
      const DWORD chunk = static_cast<DWORD>(std::min<size_t>(wide.size() - done, 16384));
      if (!WriteConsoleW(handle, wide.data() + done, chunk, &written, nullptr)) return GetLastError();
      // Without this, a write that succeeds but takes nothing would repeat forever.
      if (written == 0) return ERROR_WRITE_FAULT;
      done += written;
    }
    return ERROR_SUCCESS;
  }
  const char* next = utf8.data();
  qsizetype left = utf8.size();
  while (left > 0) {
    DWORD written = 0;
    // Keeps a 64-bit length within a DWORD; a short write is continued from where it stopped.
    const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(left, 1 << 30));
    if (!WriteFile(handle, next, chunk, &written, nullptr)) return GetLastError();
    if (written == 0) return ERROR_DISK_FULL;
    next += written;
    left -= written;
  }
  return ERROR_SUCCESS;
}

namespace {

// The system's, missing from MinGW's headers.
constexpr DWORD kVirusInfected = 225;
constexpr DWORD kVirusDeleted = 226;
constexpr DWORD kDiskQuotaExceeded = 1295;

}  // namespace

// Several codes share one wording where the user would be told the same.
QString reason(DWORD error) {
  switch (error) {
    case kFolderNotWritable:
      return i18n::translate("platform", "brak uprawnień do zapisu w folderze");
    case kReadOnly:
      return i18n::translate("platform", "plik jest tylko do odczytu");
    case kIsFolder:
      return i18n::translate("platform", "to jest folder");
    case kNotUtf8:
      return i18n::translate("platform", "nazwa nie jest poprawnym tekstem");
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
      return i18n::translate("platform", "nie ma takiego folderu");
    case ERROR_INVALID_DRIVE:
      return i18n::translate("platform", "nie ma takiego dysku");
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
      return i18n::translate("platform", "brak uprawnień");
    case ERROR_WRITE_PROTECT:
      return i18n::translate("platform", "nośnik jest chroniony przed zapisem");
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return i18n::translate("platform", "brak miejsca na dysku");
    case kDiskQuotaExceeded:
      return i18n::translate("platform", "przekroczony przydział miejsca na dysku");
    case ERROR_FILE_TOO_LARGE:
      return i18n::translate("platform", "plik byłby za duży");
    case ERROR_FILENAME_EXCED_RANGE:
      return i18n::translate("platform", "nazwa jest za długa");
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
      return i18n::translate("platform", "nazwa zawiera znak niedozwolony w systemie Windows");
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return i18n::translate("platform", "plik jest otwarty w innym programie");
    case ERROR_NOT_READY:
      return i18n::translate("platform", "urządzenie nie jest gotowe");
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return i18n::translate("platform", "nie ma takiego udziału sieciowego");
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_NETWORK_UNREACHABLE:
      return i18n::translate("platform", "połączenie sieciowe zostało przerwane");
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_GEN_FAILURE:
      return i18n::translate("platform", "błąd wejścia/wyjścia");
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
      return i18n::translate("platform", "odbiorca zamknął potok");
    // Also what writeAll returns when standardHandle found nowhere to write.
    case ERROR_INVALID_HANDLE:
      return i18n::translate("platform", "nie jest otwarte do zapisu");
    case kVirusInfected:
    case kVirusDeleted:
      return i18n::translate("platform", "program antywirusowy zablokował plik");
    default:
      // The number is kept in the text so that an unlisted error can still be looked up.
      return i18n::translate("platform", "błąd systemu Windows nr %1").arg(error);
  }
}

}  // namespace platform::windows
