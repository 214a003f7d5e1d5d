// The administrator's defaults for every user: read after the user's own
// settings, key by key, read as safely, and never written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include "look/zoom.h"
#include "platform/places.h"
#include "program/settings.h"
#include "tests/support/zoom_choice.h"

namespace {

using i18n::Language;
using look::ZoomChoice;

constexpr ZoomChoice kFit = ZoomChoice::fitted();
constexpr ZoomChoice whole(int level) { return ZoomChoice::whole(level); }

// A user's configuration folder and two folders of defaults, "lab" before
// "site" in XDG_CONFIG_DIRS; every message Qt would print caught.
class Defaults : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_DIRS",
            QFile::encodeName(root.filePath(QStringLiteral("lab")) + ':' + root.filePath(QStringLiteral("site"))));
    previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { messages() << message; });
    messages().clear();
  }
  void TearDown() override {
    qInstallMessageHandler(previous);
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CONFIG_DIRS");
    EXPECT_EQ(messages(), QStringList()) << "nothing is said";
  }
  static QStringList& messages() {
    static QStringList all;
    return all;
  }
  QString file(const QString& folder) const { return root.filePath(folder + QStringLiteral("/lumora/lumora.conf")); }
  // Nothing for an empty text; lines without a section go under [General].
  void write(const QString& folder, const QByteArray& lines) const {
    QFile::remove(file(folder));
    if (lines.isEmpty()) return;
    QDir().mkpath(QFileInfo(file(folder)).path());
    QFile f(file(folder));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lines.startsWith('[') ? lines : "[General]\n" + lines);
  }
  QByteArray contents(const QString& folder) const {
    QFile f(file(folder));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir root;
  QtMessageHandler previous = nullptr;
};

const QString kHome = QStringLiteral("home");
const QString kLab = QStringLiteral("lab");
const QString kSite = QStringLiteral("site");

TEST_F(Defaults, TheUsersValueThenTheFirstFoldersThenTheProgramsOwn) {
  struct Case {
    const char* what;
    QByteArray home, lab, site;
    ZoomChoice zoom;
    bool readings;
    std::optional<Language> language;
  };
  const QByteArray lab = "zoom=fit\nreadings=off\nlanguage=uk\n";
  const Case cases[] = {
      {"no file anywhere", "", "", "", whole(1), true, std::nullopt},
      {"the lab's defaults alone", "", lab, "", kFit, false, Language::kUkrainian},
      {"the user's choices win", "zoom=2\nreadings=on\nlanguage=en\n", lab, "", whole(2), true, Language::kEnglish},
      {"a user's key of one kind, the lab's for the others", "zoom=3\n", lab, "", whole(3), false,
       Language::kUkrainian},
      {"the user's garbled values give way to the lab's", "zoom=9\nreadings=maybe\nlanguage=de\n", lab, "", kFit, false,
       Language::kUkrainian},
      {"the first folder wins over the second", "", "zoom=2\n", "zoom=4\nlanguage=pl\n", whole(2), true,
       Language::kPolish},
      {"a garbled value in the first folder gives way to the second", "", "zoom=0\nlanguage=Ukrainian\n",
       "zoom=4\nlanguage=uk\n", whole(4), true, Language::kUkrainian},
      {"garbled everywhere: the program's own", "zoom=x\n", "zoom=\nreadings=\n", "zoom=2.5\nlanguage=\n", whole(1),
       true, std::nullopt},
      {"another section is not read", "", "[Lumora]\nzoom=3\nlanguage=en\n", "", whole(1), true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(kHome, c.home);
    write(kLab, c.lab);
    write(kSite, c.site);
    EXPECT_EQ(program::keptZoom(), c.zoom);
    EXPECT_EQ(program::keptReadingsShown(), c.readings);
    EXPECT_EQ(program::keptLanguage(), c.language);
  }
}

TEST_F(Defaults, WhereTheyAreLookedFor) {
  const QString name = QStringLiteral("/lumora/lumora.conf");
  struct Case {
    std::optional<const char*> folders;  // XDG_CONFIG_DIRS, unset when none
    QStringList paths;
  };
  const Case cases[] = {
      {std::nullopt, {"/etc/xdg" + name}},
      {"", {"/etc/xdg" + name}},
      {":", {"/etc/xdg" + name}},
      {"/srv/lab:/etc/xdg", {"/srv/lab" + name, "/etc/xdg" + name}},
      {"/srv/lab/::/opt/site", {"/srv/lab" + name, "/opt/site" + name}},
      // A relative folder would depend on where the program was started.
      {"xdg:/srv/lab:./etc", {"/srv/lab" + name}},
      {"xdg", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folders.value_or("(unset)"));
    if (c.folders) {
      qputenv("XDG_CONFIG_DIRS", *c.folders);
    } else {
      qunsetenv("XDG_CONFIG_DIRS");
    }
    EXPECT_EQ(platform::defaultsPaths(), c.paths);
  }
}

// What the user changes goes into the user's own file, and only that: the
// administrator's values are not copied into it, and the administrator's
// file keeps its bytes and its time.
TEST_F(Defaults, KeepingWritesTheUsersFileAlone) {
  const QByteArray lab = "[General]\nzoom=fit\nreadings=off\nlanguage=uk\n";
  write(kLab, lab);
  const QDateTime modified = QFileInfo(file(kLab)).lastModified();
  program::keepZoom(whole(2));
  program::keepLanguage(Language::kEnglish);
  EXPECT_EQ(contents(kHome), QByteArray("[General]\nzoom=2\nlanguage=en\n"));
  EXPECT_EQ(contents(kLab), lab);
  EXPECT_EQ(QFileInfo(file(kLab)).lastModified(), modified);
  EXPECT_EQ(program::keptZoom(), whole(2));
  EXPECT_EQ(program::keptLanguage(), Language::kEnglish);
  EXPECT_FALSE(program::keptReadingsShown()) << "the lab's, as the user chose none";
  // Choosing what the lab has set is still the user's own choice, kept.
  program::keepReadingsShown(false);
  EXPECT_EQ(contents(kHome), QByteArray("[General]\nzoom=2\nlanguage=en\nreadings=off\n"));
  EXPECT_EQ(contents(kLab), lab);
}

// A FIFO, a device node, a folder or a file too large where the lab's
// defaults belong: nothing blocks, nothing is read, nothing is said, and
// the next folder's defaults are read instead.
TEST_F(Defaults, WhatIsNoSmallRegularFileIsNotRead) {
  struct Case {
    const char* what;
    std::function<int(const QByteArray&)> make;
    ZoomChoice zoom;
  };
  QByteArray atTheLimit("[General]\nzoom=3\n;");
  atTheLimit += QByteArray(program::kSettingsMaxBytes - atTheLimit.size(), 'x');
  const auto regular = [](const QByteArray& bytes, qint64 size) {
    return [bytes, size](const QByteArray& f) {
      QFile big(QString::fromLocal8Bit(f));
      return big.open(QIODevice::WriteOnly) && big.write(bytes) == bytes.size() && big.resize(size) ? 0 : -1;
    };
  };
  const Case cases[] = {
      {"FIFO", [](const QByteArray& f) { return ::mkfifo(f.constData(), 0600); }, whole(4)},
      // The kernel's endless zeros under another name.
      {"device", [](const QByteArray& f) { return ::mknod(f.constData(), S_IFCHR | 0600, makedev(1, 5)); }, whole(4)},
      {"folder", [](const QByteArray& f) { return ::mkdir(f.constData(), 0700); }, whole(4)},
      {"100 MB", regular("[General]\nzoom=3\n", 100 << 20), whole(4)},
      {"a byte too large", regular(atTheLimit + 'x', atTheLimit.size() + 1), whole(4)},
      {"at the limit", regular(atTheLimit, atTheLimit.size()), whole(3)},
  };
  write(kSite, "zoom=4\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(root.filePath(kLab)).removeRecursively();
    QDir().mkpath(QFileInfo(file(kLab)).path());
    const QByteArray path = QFile::encodeName(file(kLab));
    if (c.make(path) != 0) {
      ADD_FAILURE() << "cannot make it: " << std::strerror(errno);
      continue;
    }
    EXPECT_EQ(program::keptZoom(), c.zoom);
  }
  // One the program may not read; as root every file can be read.
  if (geteuid() != 0) {
    write(kLab, "zoom=2\n");
    ASSERT_TRUE(QFile::setPermissions(file(kLab), QFileDevice::WriteOwner));
    EXPECT_EQ(program::keptZoom(), whole(4));
  }
}

}  // namespace
