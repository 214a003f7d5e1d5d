// Pictures at print size: --export-level and --with-tools of the real
// program, held against the level-1 export enlarged exactly and against
// the drawing library's own pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "i18n/translation.h"
#include "lesson/experiment_file.h"
#include "measuring/overlay.h"
#include "platform/file_output.h"
#include "program/application.h"
#include "render/data_files.h"
#include "render/frame.h"
#include "render/layout.h"
#include "render/picture.h"
#include "sheet/pictures.h"
#include "tests/support/enlarged_check.h"

namespace {

const optics::ControlPositions kSetting{121, 30, 195, 40};  // 500 nm, 0.030 mm, 1.75 m, 4000 nm
constexpr double kCursorMm = 29;

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Ran {
  int exitCode = -1;
  QByteArray errors;
};

// The real program without a display, in Polish, so that both sides write
// numbers alike whatever the system's locale.
Ran lumora(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(LUMORA_EXECUTABLE),
                QStringList{QStringLiteral("--language"), QStringLiteral("pl")} + arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return {};
  return {process.exitCode(), process.readAllStandardError()};
}

// The experiment file of the setting with its cursor, and the options of
// an export of it.
QString lessonFile(const QTemporaryDir& dir) {
  lesson::ExperimentFile file;
  file.positions = kSetting;
  file.cursorMm = kCursorMm;
  const QString path = dir.filePath(QStringLiteral("lekcja.lumora"));
  EXPECT_TRUE(platform::writeFile(platform::pathBytes(path), lesson::experimentText(file)));
  return path;
}

// What a picture with the tools does not draw in blocks: their labels'
// texts and the orders' numbers, drawn at the level's size.
QRegion toolTexts(const measuring::Overlay& overlay) {
  QRegion texts;
  for (const measuring::Overlay::Label& label : overlay.labels) texts += label.box;
  if (overlay.ruler) texts += overlay.ruler->label.box;
  const int numbersTop = render::kChartArea.bottom() - 1 - 11;
  for (const measuring::Overlay::Mark& mark : overlay.maxima) texts += QRect(mark.x - 16, numbersTop, 33, 12);
  return texts;
}

// Every pixel of the 1:1 picture outside skipped shows in the enlarged one
// as a level × level block of its colour; the first that does not, and how
// many pixels were compared.
QString enlargedExactly(const QImage& enlarged, const QImage& one, int level, const QRegion& skipped, long* compared) {
  QRegion outside = skipped;
  for (const QRect& r : testing_support::widgetAreas()) outside += r;
  for (const render::ControlPlace& c : render::kControlPlaces) outside += render::readoutRoom(c);
  return testing_support::firstDifference(enlarged, one, level, outside, compared);
}

// The program's faces and style, as the real program sets them up.
class PrintSize : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { program::setUpApplication(*qApp); }
};

TEST_F(PrintSize, ALevelIsTheFirstLevelEnlargedExactlyOutsideTheTexts) {
  QTemporaryDir dir;
  const QString lesson = lessonFile(dir);
  const testing_support::PaintedSurface painted{optics::Experiment(kSetting)};
  const QRegion texts = testing_support::textCells(painted.texts);
  i18n::use({i18n::Language::kPolish, true});
  const render::Frame frame = render::frameOf(optics::Experiment(kSetting), QLocale());
  measuring::State state;
  state.orders = true;
  state.cursorMm = kCursorMm;
  const measuring::Overlay tools = sheet::toolsToKeep(state, frame, QLocale());
  for (const bool withTools : {false, true}) {
    SCOPED_TRACE(withTools ? "with the tools" : "without");
    QStringList options{lesson};
    if (withTools) options << QStringLiteral("--with-tools");
    std::map<int, QImage> pictures;
    for (const int level : {1, 4, 6}) {
      const QString png = dir.filePath(QStringLiteral("%1-%2.png").arg(level).arg(withTools));
      const Ran run = lumora(options + QStringList{QStringLiteral("--export-png"), png,
                                                   QStringLiteral("--export-level"), QString::number(level)});
      ASSERT_EQ(run.exitCode, 0) << run.errors.constData();
      pictures[level] = QImage(png).convertToFormat(QImage::Format_RGB32);
      EXPECT_EQ(pictures[level].size(), render::kClientSize * level);
    }
    // At 1 the picture is the drawing library's, the tools over it as the
    // overlay paints them.
    EXPECT_TRUE(pictures[1] == sheet::pictureWithTools(frame, 1, withTools ? tools : measuring::Overlay{}));
    EXPECT_EQ(pictures[1] == render::clientPicture(frame), !withTools) << "the tools show";
    for (const int level : {4, 6}) {
      long compared = 0;
      const QString difference = enlargedExactly(pictures[level], pictures[1], level,
                                                 texts + (withTools ? toolTexts(tools) : QRegion()), &compared);
      EXPECT_TRUE(difference.isEmpty()) << "at " << level << ": " << difference.toStdString();
      EXPECT_GT(compared, 150000L * level * level) << "most of the picture is compared";
      // The texts are drawn anew at the level's size, not enlarged.
      for (const render::TextRun& run : painted.texts.runs()) {
        if (run.text.trimmed().isEmpty()) continue;
        const QRect cell = run.shown.boundingRect() & QRect(QPoint(), render::kClientSize);
        EXPECT_FALSE(testing_support::inBlocks(pictures[level], cell, level)) << run.text.toStdString();
      }
    }
  }
  i18n::use({});
}

// Without the new options the export is what it always was; level 1 is no
// change either.
TEST_F(PrintSize, LevelOneIsThePictureAsBefore) {
  QTemporaryDir dir;
  const QString plain = dir.filePath(QStringLiteral("plain.png"));
  const QString one = dir.filePath(QStringLiteral("one.png"));
  const QStringList setting{QStringLiteral("--wavelength"), QStringLiteral("500"), QStringLiteral("--spacing"),
                            QStringLiteral("0.030")};
  ASSERT_EQ(lumora(setting + QStringList{QStringLiteral("--export-png"), plain}).exitCode, 0);
  ASSERT_EQ(lumora(setting + QStringList{QStringLiteral("--export-png"), one, QStringLiteral("--export-level"),
                                         QStringLiteral("1")})
                .exitCode,
            0);
  EXPECT_TRUE(readAll(plain) == readAll(one));
  i18n::use({i18n::Language::kPolish, true});
  EXPECT_TRUE(readAll(plain) ==
              render::pngOf(render::clientPicture(render::frameOf(optics::Experiment({121, 30}), QLocale()))).value());
  i18n::use({});
}

// A level the option does not allow, or the option without a picture to
// apply to: one line in the language asked for, exit code 2, no file.
TEST_F(PrintSize, AWrongLevelIsSaidOnceAndWritesNothing) {
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("x.png"));
  struct Case {
    QStringList arguments;
    const char* said;
  };
  const Case cases[] = {
      {{QStringLiteral("--export-png"), png, QStringLiteral("--export-level"), QStringLiteral("7")},
       "lumora: opcja „--export-level”: niedozwolona wartość „7”; dozwolone 1, 2, 3, 4, 5 albo 6\n"},
      {{QStringLiteral("--export-png"), png, QStringLiteral("--export-level"), QStringLiteral("2.5")},
       "lumora: opcja „--export-level”: niedozwolona wartość „2.5”; dozwolone 1, 2, 3, 4, 5 albo 6\n"},
      {{QStringLiteral("--export-csv"), png, QStringLiteral("--export-level"), QStringLiteral("2")},
       "lumora: opcja „--export-level” ma znaczenie tylko obok „--export-png”\n"},
      {{QStringLiteral("--export-csv"), png, QStringLiteral("--with-tools")},
       "lumora: opcja „--with-tools” ma znaczenie tylko obok „--export-png” albo „--export-worksheet”\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const Ran run = lumora(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(QString::fromUtf8(run.errors).startsWith(QString::fromUtf8(c.said))) << run.errors.constData();
    EXPECT_FALSE(QFile::exists(png));
  }
}

}  // namespace
