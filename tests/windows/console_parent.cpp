// Starts a program as cmd.exe starts one typed at its prompt: in a console
// of its own, and waits for it. Then prints, on the standard output it was
// given, the program's exit code and the lines the console shows.
//
//   console_parent [--no-handles] PROGRAM [ARGUMENT...]
//
// --no-handles: the program is given no standard handles at all, as a
// program of the Windows subsystem gets none from cmd.exe on Windows (wine
// hands it the console's).
//
// Exit code: the program's; 2 when it could not be started.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), length, nullptr, nullptr);
  return out;
}

void say(HANDLE out, const std::string& text) {
  DWORD written = 0;
  WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// The console's text, one line per row, trailing blanks cut, blank rows left out.
std::vector<std::wstring> consoleLines() {
  const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
  std::vector<std::wstring> lines;
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (console == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(console, &info)) return lines;
  for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
    std::wstring line(static_cast<size_t>(info.dwSize.X), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(console, line.data(), static_cast<DWORD>(line.size()), COORD{0, row}, &read);
    line.resize(read);
    while (!line.empty() && line.back() == L' ') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  CloseHandle(console);
  return lines;
}

}  // namespace

int main() {
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  const bool noHandles = count > 1 && std::wstring(argv[1]) == L"--no-handles";
  const int first = noHandles ? 2 : 1;
  if (argv == nullptr || count <= first) {
    say(out, "usage: console_parent [--no-handles] PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  // The command line after our own options, as the child's.
  std::wstring commandLine;
  for (int i = first; i < count; ++i) commandLine += (i > first ? L" \"" : L"\"") + std::wstring(argv[i]) + L"\"";
  // A console of our own, as a cmd window has.
  FreeConsole();
  if (!AllocConsole()) {
    say(out, "console_parent: no console (" + std::to_string(GetLastError()) + ")\n");
    return 2;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (noHandles) startup.dwFlags = STARTF_USESTDHANDLES;  // and every handle null
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    say(out, "console_parent: cannot start (" + std::to_string(GetLastError()) + ")\n");
    return 2;
  }
  WaitForSingleObject(process.hProcess, 60000);
  DWORD code = 2;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  say(out, "exit code " + std::to_string(code) + "\n");
  for (const std::wstring& line : consoleLines()) say(out, utf8(line) + "\n");
  return static_cast<int>(code);
}
