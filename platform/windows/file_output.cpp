#include "platform/file_output.h"

#include <windows.h>

#include <QDir>
#include <QString>
#include <random>
#include <string>

#include "i18n/translation.h"
#include "platform/printable.h"
#include "platform/windows/system.h"

namespace platform {

namespace {

using windows::kFolderNotWritable;
using windows::kIsFolder;
using windows::kNotUtf8;
using windows::kReadOnly;
using windows::reason;

class Handle {
 public:
  explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
  ~Handle() {
    if (valid()) CloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return h_; }
  bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  // Closes now, for the error a late write may bring.
  DWORD close() {
    const HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    return CloseHandle(h) ? ERROR_SUCCESS : GetLastError();
  }

 private:
  HANDLE h_;
};

DWORD writeHandle(HANDLE h, QByteArrayView content) {
  const char* next = content.data();
  qsizetype left = content.size();
  while (left > 0) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(left, 1 << 24));
    if (!WriteFile(h, next, chunk, &written, nullptr)) return GetLastError();
    if (written == 0) return ERROR_DISK_FULL;
    next += written;
    left -= written;
  }
  return ERROR_SUCCESS;
}

// A device (NUL, COM1, a named pipe) is written where it is. Its writes
// say whether it took the bytes; it has no file to keep whole, and NUL,
// for one, refuses to be flushed.
DWORD writeInPlace(const std::wstring& full, QByteArrayView content) {
  Handle device(CreateFileW(full.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!device.valid()) return GetLastError();
  const DWORD error = writeHandle(device.get(), content);
  const DWORD closed = device.close();
  return error != ERROR_SUCCESS ? error : closed;
}

// Makes a new file in the folder under a name nobody uses (a stale
// temporary of an earlier crash among them: it is passed over), open with
// the right to mark it for deletion.
HANDLE createTemporary(const std::wstring& folder, std::wstring& name) {
  static const wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = folder + L".lumora-";
    for (int i = 0; i < 8; ++i) name += kLetters[random() % (std::size(kLetters) - 1)];
    name += L".tmp";
    const HANDLE h =
        CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return h;
  }
  SetLastError(ERROR_FILE_EXISTS);
  return INVALID_HANDLE_VALUE;
}

// Whether another program holds the file open so that it cannot be
// replaced: Windows then refuses the move as it would a lack of rights.
bool heldOpen(const std::wstring& target) {
  const Handle probe(CreateFileW(target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return !probe.valid() && GetLastError() == ERROR_SHARING_VIOLATION;
}

// The attributes a replaced file keeps; read-only never comes here, and the
// others (compressed, encrypted, a reparse point) are not set this way.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_OFFLINE;

// Writes a new file beside target, flushes it and moves it over target.
// oldAttributes: the replaced file's, or INVALID_FILE_ATTRIBUTES for a new
// name.
DWORD replace(const std::wstring& target, DWORD oldAttributes, QByteArrayView content) {
  const size_t separator = target.find_last_of(L"\\/");
  if (separator == std::wstring::npos) return ERROR_INVALID_NAME;
  const std::wstring folder = target.substr(0, separator + 1);
  std::wstring temporary;
  Handle file(createTemporary(folder, temporary));
  if (!file.valid()) {
    const DWORD error = GetLastError();
    return error == ERROR_ACCESS_DENIED ? kFolderNotWritable : error;
  }
  // Marked for deletion while it is written: should the program end before
  // the move (its console closed, ended from outside, a crash), Windows
  // removes it with the last handle. The mark goes once it is whole.
  FILE_DISPOSITION_INFO disposition{TRUE};
  const bool marked = SetFileInformationByHandle(file.get(), FileDispositionInfo, &disposition, sizeof disposition);
  DWORD error = writeHandle(file.get(), content);
  if (error == ERROR_SUCCESS && !FlushFileBuffers(file.get())) error = GetLastError();
  disposition.DeleteFile = FALSE;
  if (error == ERROR_SUCCESS && marked &&
      !SetFileInformationByHandle(file.get(), FileDispositionInfo, &disposition, sizeof disposition)) {
    error = GetLastError();
  }
  const DWORD closed = file.close();
  if (error == ERROR_SUCCESS) error = closed;
  if (error == ERROR_SUCCESS && oldAttributes != INVALID_FILE_ATTRIBUTES && (oldAttributes & kKeptAttributes) != 0 &&
      !SetFileAttributesW(temporary.c_str(), oldAttributes & kKeptAttributes)) {
    error = GetLastError();
  }
  if (error == ERROR_SUCCESS &&
      !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = GetLastError();
    if (error == ERROR_ACCESS_DENIED && oldAttributes != INVALID_FILE_ATTRIBUTES && heldOpen(target)) {
      error = ERROR_SHARING_VIOLATION;
    }
  }
  if (error != ERROR_SUCCESS) DeleteFileW(temporary.c_str());
  return error;
}

// The file a symbolic link or junction leads to, in the \\?\ form.
DWORD finalPath(const std::wstring& full, std::wstring& target) {
  Handle h(CreateFileW(full.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!h.valid()) return GetLastError();
  const DWORD size = GetFinalPathNameByHandleW(h.get(), nullptr, 0, FILE_NAME_NORMALIZED);
  if (size == 0) return GetLastError();
  target.assign(size, L'\0');
  const DWORD length = GetFinalPathNameByHandleW(h.get(), target.data(), size, FILE_NAME_NORMALIZED);
  if (length == 0 || length >= size) return length == 0 ? GetLastError() : ERROR_FILENAME_EXCED_RANGE;
  target.resize(length);
  return ERROR_SUCCESS;
}

DWORD writeToPath(const QByteArray& path, QByteArrayView content) {
  std::wstring name;
  if (!windows::wideFromUtf8(path, name)) return kNotUtf8;
  if (name.empty()) return ERROR_PATH_NOT_FOUND;
  std::wstring full;
  if (const DWORD error = windows::fullPath(name, full); error != ERROR_SUCCESS) return error;
  if (windows::isDevice(full)) return writeInPlace(full, content);
  const DWORD attributes = GetFileAttributesW(full.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) return error;
    // A name ending in a separator names a folder, which is not there.
    if (name.back() == L'\\' || name.back() == L'/') return ERROR_PATH_NOT_FOUND;
    return replace(full, INVALID_FILE_ATTRIBUTES, content);
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return kIsFolder;
  // As on Linux: a file that may not be written is not replaced either.
  if (attributes & FILE_ATTRIBUTE_READONLY) return kReadOnly;
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    // The link stays; the file it leads to is replaced.
    std::wstring target;
    if (const DWORD error = finalPath(full, target); error != ERROR_SUCCESS) return error;
    const DWORD targetAttributes = GetFileAttributesW(target.c_str());
    if (targetAttributes == INVALID_FILE_ATTRIBUTES) return GetLastError();
    if (targetAttributes & FILE_ATTRIBUTE_DIRECTORY) return kIsFolder;
    if (targetAttributes & FILE_ATTRIBUTE_READONLY) return kReadOnly;
    return replace(target, targetAttributes, content);
  }
  return replace(full, attributes, content);
}

QString shownPath(const QByteArray& path) {
  std::wstring name, full;
  if (!windows::wideFromUtf8(path, name) || name.empty() || windows::fullPath(name, full) != ERROR_SUCCESS) {
    return printable(path);
  }
  if (full.rfind(L"\\\\?\\UNC\\", 0) == 0) {
    full.replace(0, 8, L"\\\\");
  } else if (full.rfind(L"\\\\?\\", 0) == 0) {
    full.erase(0, 4);
  }
  return printable(windows::utf8FromWide(full));
}

}  // namespace

Outcome writeFile(const QByteArray& path, QByteArrayView content) {
  if (path == "-") {
    const DWORD error = windows::writeAll(windows::standardHandle(STD_OUTPUT_HANDLE), content);
    if (error == ERROR_SUCCESS) return Done{};
    return Failure{i18n::translate("platform", "nie można pisać na standardowe wyjście: %1.").arg(reason(error))};
  }
  const DWORD error = writeToPath(path, content);
  if (error == ERROR_SUCCESS) return Done{};
  return Failure{i18n::translate("platform", "nie można zapisać pliku „%1”: %2.").arg(shownPath(path), reason(error))};
}

QByteArray pathBytes(const QString& path) { return QDir::toNativeSeparators(path).toUtf8(); }

}  // namespace platform
