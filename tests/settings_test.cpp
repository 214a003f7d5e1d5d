// What the program writes into its settings file: only its own key's line,
// everything else as it was; never more than it will read back; a file it
// cannot read moved aside once before a new one is made. Reading them is
// zoom_test's KeptZoom.
#include "program/settings.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {

struct Edit {
  const char* what;
  QByteArray before;
  const char* key;
  const char* value;
  QByteArray after;
};

const Edit kEdits[] = {
    {"a new file", "", "zoom", "2", "[General]\nzoom=2\n"},
    {"a value changed in place", "[General]\nlanguage=uk\nzoom=2\nreadings=off\n", "zoom", "3",
     "[General]\nlanguage=uk\nzoom=3\nreadings=off\n"},
    {"the same value: the same text", "[General]\n zoom = 2 \n", "zoom", "2", "[General]\nzoom=2\n"},
    {"a new key after the section's last entry, before the next section",
     "[General]\nzoom=2\n\n; the projector\n[Lesson]\ntopic=two slits\n", "readings", "off",
     "[General]\nzoom=2\nreadings=off\n\n; the projector\n[Lesson]\ntopic=two slits\n"},
    {"the same key in another section is not ours", "[Lesson]\nzoom=9\n[General]\nlanguage=en\n", "zoom", "2",
     "[Lesson]\nzoom=9\n[General]\nlanguage=en\nzoom=2\n"},
    {"lines before any section are [General]'s", "zoom=1\n; a note\n[Lesson]\nx=1\n", "zoom", "4",
     "zoom=4\n; a note\n[Lesson]\nx=1\n"},
    {"no [General]: it is made on top", "; a note\n[Lesson]\nx=1", "zoom", "fit",
     "[General]\nzoom=fit\n; a note\n[Lesson]\nx=1\n"},
    {"the line read is the last of two", "[General]\nzoom=1\nzoom=3\n", "zoom", "2", "[General]\nzoom=1\nzoom=2\n"},
    {"comments and garbage stay", "[General]\n;zoom=4\n#zoom=4\n=5\n\x01\xff\nzoom\n", "zoom", "2",
     "[General]\nzoom=2\n;zoom=4\n#zoom=4\n=5\n\x01\xff\nzoom\n"},
    {"an empty [General]", "[General]\n[Lesson]\nx=1\n", "language", "pl", "[General]\nlanguage=pl\n[Lesson]\nx=1\n"},
};

TEST(SettingsText, AnEditChangesOnlyItsKeysLine) {
  for (const Edit& e : kEdits) {
    SCOPED_TRACE(e.what);
    const QByteArray after = program::withValue(e.before, QString::fromLatin1(e.key), QString::fromLatin1(e.value));
    EXPECT_EQ(after.toStdString(), e.after.toStdString());
    // What the program reads of it: the new value, every other key as before.
    EXPECT_EQ(program::SettingsText::parse(after).value(QString::fromLatin1(e.key)), QString::fromLatin1(e.value));
  }
}

class KeptSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QDir(home.path()).mkpath(QStringLiteral("lumora"));
  }
  void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }
  QString file() const { return home.filePath(QStringLiteral("lumora/lumora.conf")); }
  QString backup() const { return file() + QStringLiteral(".bak"); }
  static void write(const QString& path, const QByteArray& contents) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contents);
  }
  static QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(cannot be read)");
  }

  QTemporaryDir home;
};

// What the program writes it reads back: a text that would grow past the
// limit is not written, and the file stays as it was.
TEST_F(KeptSettings, NeverLargerThanItReads) {
  const QByteArray head = "[General]\nnotes=";
  const QByteArray tail = "\n";
  // After "zoom=2\n" the text is exactly at the limit, then a byte over it.
  for (const qint64 extra : {0, 1}) {
    SCOPED_TRACE(extra);
    const qint64 size = program::kSettingsMaxBytes - qint64(sizeof "zoom=2\n" - 1) + extra;
    const QByteArray text = head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
    write(file(), text);
    program::keepZoom(look::ZoomChoice::whole(2));
    if (extra == 0) {
      EXPECT_EQ(read(file()).size(), program::kSettingsMaxBytes);
      EXPECT_EQ(program::keptZoom(), look::ZoomChoice::whole(2));
    } else {
      EXPECT_EQ(read(file()), text) << "not written";
      EXPECT_EQ(program::keptZoom(), look::ZoomChoice::whole(1));
    }
  }
}

// A file that cannot be read is moved aside once before the new one; with
// one moved aside before, nothing is written.
TEST_F(KeptSettings, WhatCannotBeReadIsMovedAsideOnce) {
  const QByteArray huge = "[General]\nzoom=3\n;" + QByteArray(program::kSettingsMaxBytes, 'y') + '\n';
  write(file(), huge);
  program::keepZoom(look::ZoomChoice::whole(2));
  EXPECT_EQ(read(backup()), huge);
  EXPECT_EQ(read(file()), QByteArray("[General]\nzoom=2\n"));
  write(file(), huge + "second");
  program::keepZoom(look::ZoomChoice::whole(4));
  EXPECT_EQ(read(backup()), huge) << "the first one moved aside stays";
  EXPECT_EQ(read(file()), huge + "second") << "the second is not replaced";
  EXPECT_EQ(QDir(home.filePath(QStringLiteral("lumora"))).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A write-only file, for a user without privileges (root reads it): its
// content is not lost to a file of one key but moved aside, and what comes
// in its place can be read.
TEST_F(KeptSettings, AWriteOnlyFileIsMovedAsideNotLost) {
  if (::geteuid() == 0 && ::chown(home.path().toLocal8Bit().constData(), 65534, 65534) != 0) {
    GTEST_SKIP() << "cannot give the folder to nobody";
  }
  const QByteArray text = "[General]\nlanguage=uk\n[Lesson]\ntopic=two slits\n";
  write(file(), text);
  ::chmod(QFile::encodeName(file()).constData(), 0200);
  const std::string folder = QFile::encodeName(home.filePath(QStringLiteral("lumora"))).toStdString();
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0) {
      if (::chown(folder.c_str(), 65534, 65534) != 0 ||
          ::chown(QFile::encodeName(file()).constData(), 65534, 65534) != 0 || ::setgroups(0, nullptr) != 0 ||
          ::setgid(65534) != 0 || ::setuid(65534) != 0) {
        _exit(3);
      }
    }
    program::keepZoom(look::ZoomChoice::whole(2));
    _exit(program::keptZoom() == look::ZoomChoice::whole(2) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_NE(WEXITSTATUS(status), 3) << "could not become nobody";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the new value is read back";
  ::chmod(QFile::encodeName(backup()).constData(), 0600);
  EXPECT_EQ(read(backup()), text);
  EXPECT_EQ(read(file()), QByteArray("[General]\nzoom=2\n"));
}

}  // namespace
