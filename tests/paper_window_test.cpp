// What the window puts on paper and into files, on a board of 2560 x 1440
// where it opens larger: "Zapisz obraz…" writes what the window shows, at
// its level with the tools; the series and the worksheet from the
// experiment's menu are the exports'.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "measuring/tools.h"
#include "platform/file_output.h"
#include "render/picture.h"
#include "sheet/pictures.h"
#include "sheet/series.h"
#include "sheet/worksheet.h"
#include "tests/support/main_window_fixture.h"

namespace {

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PaperWindow : public testing_support::MainWindowFixture {
 protected:
  // Runs the experiment menu's command, saving to path through the dialog;
  // whether the dialog came.
  bool saveThrough(const QString& caption, const QString& path) {
    return whileOpen<QFileDialog>([&] { command(caption)->trigger(); },
                                  [&](QFileDialog& dialog) {
                                    dialog.selectFile(path);
                                    QMetaObject::invokeMethod(&dialog, "accept");
                                  });
  }
  void zoomTo(look::ZoomChoice choice) {
    window->askZoom(choice);
    const double level = look::levelOf(choice, [this](double l) { return window->fits(l); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->zoomLevel() == level; }, 5000)) << level;
  }
  QTemporaryDir dir;
};

// The picture of the window as it shows: at its level, a fitted one too,
// with the cursor, a ruler and the marks of the orders; the pointer's
// reading, which follows the mouse, left out.
TEST_F(PaperWindow, SavePictureWritesWhatTheWindowShows) {
  wavelengthBar()->setValue(121);
  window->tools().showOrders(true);
  window->tools().startCursor(29);
  for (const look::ZoomChoice choice : {look::ZoomChoice::whole(2), look::ZoomChoice::fitted()}) {
    zoomTo(choice);
    const double level = window->zoomLevel();
    SCOPED_TRACE(level);
    const QString png = dir.filePath(QStringLiteral("obraz-%1.png").arg(level));
    ASSERT_TRUE(saveThrough(QStringLiteral("Zapisz obraz…"), png));
    const QImage saved = QImage(png).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(saved.size(), look::zoomed(QRect(QPoint(), render::kClientSize), level).size());
    const render::Frame& frame = window->frame();
    EXPECT_TRUE(saved ==
                sheet::pictureWithTools(frame, level, sheet::toolsToKeep(window->tools().state(), frame, QLocale())));
    EXPECT_FALSE(saved == render::clientPicture(frame, level)) << "the tools are in it";
  }
}

// The two series and the worksheet, each through the save dialog: the
// bytes of the exports, the worksheet's pages with the tools shown.
TEST_F(PaperWindow, SeriesAndWorksheetFromTheExperimentMenu) {
  spacingBar()->setValue(33);
  window->tools().showOrders(true);
  const struct {
    const char* caption;
    optics::Control swept;
  } series[] = {{"Zapisz serię pomiarów (zmienne L)…", optics::Control::kDistance},
                {"Zapisz serię pomiarów (zmienne d)…", optics::Control::kSpacing}};
  for (const auto& s : series) {
    const QString path = dir.filePath(QStringLiteral("seria-%1.csv").arg(static_cast<int>(s.swept)));
    ASSERT_TRUE(saveThrough(QString::fromUtf8(s.caption), path));
    EXPECT_EQ(readAll(path), sheet::seriesCsv(window->experiment(), s.swept)) << s.caption;
  }
  const QString pdf = dir.filePath(QStringLiteral("arkusz.pdf"));
  ASSERT_TRUE(saveThrough(QStringLiteral("Arkusz ćwiczeń (PDF)…"), pdf));
  const std::optional<QByteArray> expected =
      sheet::worksheetPdf(sheet::worksheetOf(window->experiment(), window->tools().state()));
  ASSERT_TRUE(expected);
  const QString exported = dir.filePath(QStringLiteral("eksport.pdf"));
  ASSERT_TRUE(platform::writeFile(platform::pathBytes(exported), *expected));
  // The same pages: the same text and the same pictures (the files differ
  // in their dates).
  for (const QString& listing : {QStringLiteral("pdftotext"), QStringLiteral("pdfimages")}) {
    const auto run = [&](const QString& file) {
      QProcess p;
      p.start(listing, listing == QStringLiteral("pdftotext") ? QStringList{file, QStringLiteral("-")}
                                                              : QStringList{QStringLiteral("-list"), file});
      EXPECT_TRUE(p.waitForFinished(60000));
      return p.readAllStandardOutput();
    };
    const QByteArray saved = run(pdf);
    EXPECT_FALSE(saved.isEmpty());
    EXPECT_EQ(saved, run(exported)) << listing.toStdString();
  }
}

}  // namespace
