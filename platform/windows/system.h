#pragma once

#include <windows.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <string>
#include <string_view>

// What the Windows files of this room share: names as UTF-16, the program's
// text as UTF-8, and standard output and error.
namespace platform::windows {

// Errors of our own beside the system's, in the range Windows leaves to
// applications (bit 29 set).
inline constexpr DWORD kFolderNotWritable = 0x20000001;  // the folder refuses a new file
inline constexpr DWORD kReadOnly = 0x20000002;           // the file carries the read-only attribute
inline constexpr DWORD kIsFolder = 0x20000003;
inline constexpr DWORD kNotUtf8 = 0x20000004;

// A system error (or one of ours) as a few words for the user, in the
// language spoken.
QString reason(DWORD error);

// UTF-16 from the UTF-8 the program carries names in; false for bytes that
// are not UTF-8.
bool wideFromUtf8(QByteArrayView utf8, std::wstring& wide);
// UTF-8 of a UTF-16 name; a lone surrogate becomes U+FFFD.
QByteArray utf8FromWide(std::wstring_view wide);

// The whole path a name stands for, long names allowed: relative names
// against the current folder, "." and ".." resolved, and past MAX_PATH the
// \\?\ form that lifts the limit. ERROR_SUCCESS or the system's error.
DWORD fullPath(const std::wstring& name, std::wstring& full);
// Whether a whole path names a device (NUL, COM1, a named pipe).
bool isDevice(const std::wstring& full);

// STD_OUTPUT_HANDLE or STD_ERROR_HANDLE as the program can write to it, or
// null where there is nowhere to write. Started from a console window (cmd,
// PowerShell), a program of the Windows subsystem has no standard handles
// of its own: it then writes to its parent's console, so that
// `lumora.exe --help` prints there. From the Start menu there is none.
HANDLE standardHandle(DWORD which);

// Writes UTF-8 text whole: to a console as UTF-16, so that Polish letters
// show whatever its code page; to a file or a pipe as the bytes given.
// ERROR_SUCCESS or the error of the write that failed.
DWORD writeAll(HANDLE handle, QByteArrayView utf8);

}  // namespace platform::windows
