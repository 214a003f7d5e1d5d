// Reading the settings without blocking, and writing a file whole on
// Windows: names in Polish, the attributes a
// replaced file keeps, the reasons given in Polish, and a failure that
// leaves the old file and no temporary one. (A full disk needs a file system
// of its own: scripts/test-windows gives the program one.)
#include "platform/file_output.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "platform/file_input.h"
#include "tests/support/outcome.h"

namespace {

// No error, or the message, for the report.
std::string noError(const std::optional<QString>& error) { return error ? error->toStdString() : std::string("none"); }

std::wstring wide(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

DWORD attributesOf(const QString& path) { return GetFileAttributesW(wide(path).c_str()); }

// What a folder holds, hidden names too: a temporary file left behind shows.
QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

class WindowsFileOutput : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString path(const QString& name) const { return dir.filePath(name); }
  std::optional<QString> write(const QString& name, QByteArrayView content) {
    return errorOf(platform::writeFile(platform::pathBytes(name), content));
  }
  QTemporaryDir dir;
};

// A write the program does not finish because it is ended from outside (its
// console closed, the task manager): the temporary file goes with the
// process, and the old file stays whole. The child is this program, running
// the case below alone; the larger the content, the longer the write that
// is caught in the act.
TEST_F(WindowsFileOutput, AProgramEndedMidWriteLeavesNoTemporary) {
  if (qEnvironmentVariableIsSet("LUMORA_WRITE_AND_WAIT")) GTEST_SKIP() << "the child runs the case below";
  const QString target = path(QStringLiteral("old.png"));
  ASSERT_EQ(noError(write(target, "old contents")), "none");
  wchar_t self[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  for (const char* megabytes : {"256", "1024"}) {
    qputenv("LUMORA_WRITE_AND_WAIT", QDir::toNativeSeparators(target).toUtf8());
    qputenv("LUMORA_WRITE_MEGABYTES", megabytes);
    std::wstring command = L"child --gtest_filter=WindowsFileOutputChild.*";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    const bool started =
        CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child);
    qunsetenv("LUMORA_WRITE_AND_WAIT");
    ASSERT_TRUE(started) << "CreateProcess: " << GetLastError();
    // The temporary file stands beside the target once the write is under way.
    const auto writing = [&] { return entries(dir.path()).size() > 1; };
    bool caught = false;
    while (!(caught = writing()) && WaitForSingleObject(child.hProcess, 1) == WAIT_TIMEOUT) {
    }
    if (caught) TerminateProcess(child.hProcess, 1);
    WaitForSingleObject(child.hProcess, INFINITE);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    if (!caught) continue;  // done before it was seen: again, larger
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("old.png")});
    EXPECT_EQ(readAll(target), QByteArray("old contents"));
    return;
  }
  FAIL() << "every write ended before its temporary file was seen";
}

TEST(WindowsFileOutputChild, WritesWhatItIsAsked) {
  const QByteArray target = qgetenv("LUMORA_WRITE_AND_WAIT");
  if (target.isEmpty()) GTEST_SKIP() << "only as the child of AProgramEndedMidWriteLeavesNoTemporary";
  const QByteArray content(qEnvironmentVariableIntValue("LUMORA_WRITE_MEGABYTES") << 20, 'x');
  EXPECT_EQ(noError(errorOf(platform::writeFile(target, content))), "none");
}

// Polish letters in the folder and the file's name: created, replaced, read
// back under the same name by others.
TEST_F(WindowsFileOutput, PolishNamesAreWrittenAndReplaced) {
  const QString folder = path(QStringLiteral("Dokumenty/Ćwiczenia"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString file = folder + QStringLiteral("/źródło.png");
  EXPECT_EQ(noError(write(file, "first")), "none");
  EXPECT_EQ(readAll(file), QByteArray("first"));
  // The path as Windows spells it, with backslashes.
  EXPECT_EQ(noError(write(QDir::toNativeSeparators(file), "second, longer")), "none");
  EXPECT_EQ(readAll(file), QByteArray("second, longer"));
  EXPECT_EQ(entries(folder), QStringList{QStringLiteral("źródło.png")});
  // Letters beyond every ANSI code page too.
  const QString greek = folder + QStringLiteral("/λ = 500 nm, Δx ≈ 3 cm.csv");
  EXPECT_EQ(noError(write(greek, "x")), "none");
  EXPECT_EQ(readAll(greek), QByteArray("x"));
}

// A relative name is the current folder's, and the message names the file
// in full.
TEST_F(WindowsFileOutput, RelativeNamesAndTheirMessages) {
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  EXPECT_EQ(noError(errorOf(platform::writeFile("relative.csv", "data"))), "none");
  const std::optional<QString> error = errorOf(platform::writeFile("brak\\plik.csv", "data"));
  QDir::setCurrent(before);
  EXPECT_EQ(readAll(path(QStringLiteral("relative.csv"))), QByteArray("data"));
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, QStringLiteral("nie można zapisać pliku „%1”: nie ma takiego folderu.")
                        .arg(QDir::toNativeSeparators(path(QStringLiteral("brak/plik.csv")))));
}

TEST_F(WindowsFileOutput, ReplacedFilesKeepTheirAttributes) {
  const QString file = path(QStringLiteral("ukryty.csv"));
  ASSERT_EQ(noError(write(file, "old")), "none");
  const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  ASSERT_TRUE(SetFileAttributesW(wide(file).c_str(), kept | FILE_ATTRIBUTE_ARCHIVE));
  if ((attributesOf(file) & kept) != kept) {
    GTEST_SKIP() << "this file system keeps no such attributes (" << attributesOf(file) << ")";
  }
  EXPECT_EQ(noError(write(file, "new")), "none");
  EXPECT_EQ(readAll(file), QByteArray("new"));
  EXPECT_EQ(attributesOf(file) & kept, kept) << attributesOf(file);
}

// What cannot be written: one line that names the file and says why, the old
// file as it was, nothing left beside it.
TEST_F(WindowsFileOutput, FailuresSayWhyAndLeaveTheOldFile) {
  const QString old = path(QStringLiteral("stary.png"));
  ASSERT_EQ(noError(write(old, "old contents")), "none");
  const QString readOnly = path(QStringLiteral("tylko do odczytu.png"));
  ASSERT_EQ(noError(write(readOnly, "read-only contents")), "none");
  ASSERT_TRUE(SetFileAttributesW(wide(readOnly).c_str(), FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));

  struct Case {
    QString name;
    QString reason;
  };
  const Case cases[] = {
      {path(QStringLiteral("brak/x.png")), QStringLiteral("nie ma takiego folderu")},
      {old + QStringLiteral("/x.png"), QStringLiteral("nie ma takiego folderu")},
      {path(QStringLiteral("folder")), QStringLiteral("to jest folder")},
      {readOnly, QStringLiteral("plik jest tylko do odczytu")},
      {path(QStringLiteral("gwiazdka*.png")), QStringLiteral("nazwa zawiera znak niedozwolony w systemie Windows")},
      {QStringLiteral("Q:/nie/ma/dysku.png"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const std::optional<QString> error = write(c.name, QByteArray(64 * 1024, 'x'));
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(
        error->startsWith(QStringLiteral("nie można zapisać pliku „%1”: ").arg(QDir::toNativeSeparators(c.name))))
        << error->toStdString();
    if (!c.reason.isEmpty()) {
      EXPECT_TRUE(error->endsWith(c.reason + QLatin1Char('.'))) << error->toStdString();
    }
    EXPECT_FALSE(error->contains(QLatin1Char('\n')));
    EXPECT_EQ(readAll(old), QByteArray("old contents"));
    EXPECT_EQ(readAll(readOnly), QByteArray("read-only contents"));
    EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("folder"), QStringLiteral("stary.png"),
                                                QStringLiteral("tylko do odczytu.png")}));
  }
  SetFileAttributesW(wide(readOnly).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A file another program holds open without letting it be replaced (a
// spreadsheet holding the CSV, say) is named as such.
TEST_F(WindowsFileOutput, AFileHeldOpenIsSaidToBe) {
  const QString file = path(QStringLiteral("dane.csv"));
  ASSERT_EQ(noError(write(file, "old")), "none");
  const HANDLE held = CreateFileW(wide(file).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const std::optional<QString> error = write(file, "new");
  CloseHandle(held);
  ASSERT_TRUE(error.has_value());
  EXPECT_TRUE(error->endsWith(QStringLiteral(": plik jest otwarty w innym programie."))) << error->toStdString();
  EXPECT_EQ(readAll(file), QByteArray("old"));
  EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("dane.csv")});
}

// Past MAX_PATH (260 characters) a name still works.
TEST_F(WindowsFileOutput, LongNames) {
  QString folder = dir.path();
  while (folder.size() < 300) folder += QStringLiteral("/podfolder-o-długiej-nazwie");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString file = folder + QStringLiteral("/wynik.csv");
  ASSERT_GT(QDir::toNativeSeparators(file).size(), MAX_PATH);
  EXPECT_EQ(noError(write(file, "long")), "none");
  EXPECT_EQ(noError(write(file, "longer")), "none");
  EXPECT_EQ(readAll(file), QByteArray("longer"));
  EXPECT_EQ(entries(folder), QStringList{QStringLiteral("wynik.csv")});
}

// A device is written in place: NUL takes anything and no file appears.
TEST_F(WindowsFileOutput, DevicesAreWrittenInPlace) {
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  EXPECT_EQ(noError(errorOf(platform::writeFile("NUL", QByteArray(100000, 'x')))), "none");
  EXPECT_EQ(noError(errorOf(platform::writeFile("nul", "x"))), "none");
  QDir::setCurrent(before);
  EXPECT_TRUE(entries(dir.path()).isEmpty()) << entries(dir.path()).join(QLatin1Char(' ')).toStdString();
}

// A symbolic link stays a link; the file it leads to is replaced.
TEST_F(WindowsFileOutput, LinksStayAndTheirTargetIsReplaced) {
  const QString target = path(QStringLiteral("cel.csv"));
  const QString link = path(QStringLiteral("dowiązanie.csv"));
  ASSERT_EQ(noError(write(target, "old")), "none");
  if (!CreateSymbolicLinkW(wide(link).c_str(), wide(target).c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
    GTEST_SKIP() << "no symbolic links here (error " << GetLastError() << ")";
  }
  // Wine 8 says it made a link and makes none.
  if (attributesOf(link) == INVALID_FILE_ATTRIBUTES || !(attributesOf(link) & FILE_ATTRIBUTE_REPARSE_POINT)) {
    GTEST_SKIP() << "no symbolic link was made here";
  }
  EXPECT_EQ(noError(write(link, "new")), "none");
  EXPECT_EQ(readAll(target), QByteArray("new"));
  EXPECT_TRUE(attributesOf(link) & FILE_ATTRIBUTE_REPARSE_POINT) << attributesOf(link);
}

// The settings file is read only when it is a small regular file; a
// device or a folder is never opened, and a name in Polish is found.
TEST_F(WindowsFileOutput, SmallFilesAreReadAndNothingElse) {
  const QString settings = path(QStringLiteral("Ustawienia użytkownika/lumora.ini"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).path()));
  ASSERT_EQ(noError(write(settings, "[General]\nzoom=2\n")), "none");
  const QString large = path(QStringLiteral("duży.ini"));
  ASSERT_EQ(noError(write(large, QByteArray(101, 'x'))), "none");
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));

  struct Case {
    QByteArray path;
    std::optional<QByteArray> read;  // at most 100 bytes
    bool replacesWhole;
  };
  const Case cases[] = {
      {platform::pathBytes(settings), QByteArray("[General]\nzoom=2\n"), true},
      {platform::pathBytes(path(QStringLiteral("brak.ini"))), std::nullopt, true},
      {platform::pathBytes(path(QStringLiteral("brak/lumora.ini"))), std::nullopt, true},
      {platform::pathBytes(large), std::nullopt, true},
      {platform::pathBytes(QFileInfo(settings).path()), std::nullopt, false},
      {"NUL", std::nullopt, false},
      {"\\\\.\\pipe\\lumora-nobody", std::nullopt, false},
      {"", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(contentOf(platform::readSmallFile(c.path, 100)), c.read);
    EXPECT_EQ(platform::replacesWhole(c.path), c.replacesWhole);
  }
  QDir::setCurrent(before);
}

}  // namespace
