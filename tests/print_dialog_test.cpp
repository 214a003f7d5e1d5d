// Printing from the real window on an X server: Ctrl+P brings up the
// system's print dialog, and what it prints to a PDF file is the worksheet
// the export writes, page for page; "Drukuj obraz…" prints the pictures.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "measuring/tools.h"
#include "platform/file_output.h"
#include "sheet/worksheet.h"
#include "tests/support/main_window_fixture.h"

namespace {

// What a poppler tool prints.
QByteArray tool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << ": " << process.readAllStandardError().constData();
    return {};
  }
  return process.readAllStandardOutput();
}

// Each page of a PDF as poppler draws it, coarsely.
std::vector<QImage> pagesOf(const QString& pdf, const QString& prefix) {
  tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), pdf, prefix});
  std::vector<QImage> pages;
  const QDir dir = QFileInfo(prefix).dir();
  for (const QString& name :
       dir.entryList({QFileInfo(prefix).fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name)) {
    pages.push_back(QImage(dir.filePath(name)));
  }
  return pages;
}

class Printing : public testing_support::MainWindowFixture {
 protected:
  // Runs open, which brings up the print dialog; once it is up, chooses
  // its "Print to File (PDF)", the file, the pages (none: all), and prints.
  // Whether the dialog came.
  bool printToFile(const std::function<void()>& open, const QString& file, std::pair<int, int> pages = {}) {
    bool came = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || came) return;
      came = true;
      EXPECT_EQ(dialog->objectName(), QStringLiteral("printDialog"));
      auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
      ASSERT_NE(printers, nullptr);
      // The file printer is the last of the list.
      printers->setCurrentIndex(printers->count() - 1);
      dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(file);
      if (pages.first > 0) {
        dialog->findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
        dialog->findChild<QSpinBox*>(QStringLiteral("from"))->setValue(pages.first);
        dialog->findChild<QSpinBox*>(QStringLiteral("to"))->setValue(pages.second);
      }
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      ASSERT_NE(buttons, nullptr);
      buttons->button(QDialogButtonBox::Ok)->click();
    });
    poll.start(10);
    open();
    QCoreApplication::processEvents();
    return came;
  }
  QTemporaryDir dir;
};

TEST_F(Printing, CtrlPPrintsTheWorksheetsPagesToAPdfFile) {
  wavelengthBar()->setValue(121);
  spacingBar()->setValue(30);
  window->tools().showOrders(true);
  const QString printed = dir.filePath(QStringLiteral("wydruk.pdf"));
  EXPECT_TRUE(printToFile([&] { QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier); }, printed));
  ASSERT_TRUE(QFileInfo::exists(printed)) << "Ctrl+P printed nothing";
  // The worksheet as --export-worksheet and "Arkusz ćwiczeń (PDF)…" make
  // it, the tools the window shows with it.
  const QString exported = dir.filePath(QStringLiteral("arkusz.pdf"));
  ASSERT_TRUE(sheet::writeWorksheet(platform::pathBytes(exported),
                                    sheet::worksheetOf(window->experiment(), window->tools().state()).tasks,
                                    window->tools().state()));
  const std::vector<QImage> printedPages = pagesOf(printed, dir.filePath(QStringLiteral("wydruk")));
  const std::vector<QImage> exportedPages = pagesOf(exported, dir.filePath(QStringLiteral("arkusz")));
  ASSERT_EQ(printedPages.size(), 2U);
  ASSERT_EQ(exportedPages.size(), printedPages.size());
  for (std::size_t i = 0; i < printedPages.size(); ++i) EXPECT_TRUE(printedPages[i] == exportedPages[i]) << i;
  EXPECT_EQ(tool(QStringLiteral("pdftotext"), {printed, QStringLiteral("-")}),
            tool(QStringLiteral("pdftotext"), {exported, QStringLiteral("-")}));
}

// The pages chosen in the dialog alone: the teacher's answers.
TEST_F(Printing, ThePagesChosenAlone) {
  const QString printed = dir.filePath(QStringLiteral("odpowiedzi.pdf"));
  EXPECT_TRUE(printToFile([&] { command(QStringLiteral("Drukuj…"))->trigger(); }, printed, {2, 2}));
  const QByteArray text = tool(QStringLiteral("pdftotext"), {printed, QStringLiteral("-")});
  EXPECT_TRUE(text.startsWith("Odpowiedzi dla nauczyciela")) << text.left(200).constData();
  EXPECT_EQ(pagesOf(printed, dir.filePath(QStringLiteral("odpowiedzi"))).size(), 1U);
}

// The pictures on one page, at the largest level, the tools with them.
TEST_F(Printing, ThePicturesOnOnePage) {
  window->tools().startCursor(-40);
  const QString printed = dir.filePath(QStringLiteral("obraz.pdf"));
  EXPECT_TRUE(printToFile([&] { command(QStringLiteral("Drukuj obraz…"))->trigger(); }, printed));
  const QByteArray images = tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), printed});
  // The client area at level 6, with the cursor over it, not as JPEG.
  EXPECT_TRUE(images.contains(" 3792  2604  rgb     3   8  image ")) << images.constData();
  EXPECT_EQ(pagesOf(printed, dir.filePath(QStringLiteral("obraz"))).size(), 1U);
}

// What a printer is given: the pages painted on it. At the PDF's
// resolution they are the PDF's pixel for pixel; at another the same texts
// and pictures (the glyphs' hinting may shift an edge by a fraction).
TEST_F(Printing, PaintedOnAPrinterThePagesAreTheSame) {
  optics::Experiment experiment({221, 25, 181, 63});
  experiment.setHidden({optics::Control::kSpacing});
  const sheet::Worksheet sheet = sheet::worksheetOf(experiment);
  const QString exported = dir.filePath(QStringLiteral("arkusz.pdf"));
  ASSERT_TRUE(platform::writeFile(platform::pathBytes(exported), sheet::worksheetPdf(sheet).value()));
  const std::vector<QImage> exportedPages = pagesOf(exported, dir.filePath(QStringLiteral("arkusz")));
  ASSERT_EQ(exportedPages.size(), 2U);
  for (const int resolution : {sheet::kPdfResolution, 600}) {
    SCOPED_TRACE(resolution);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString painted = dir.filePath(QStringLiteral("drukarka-%1.pdf").arg(resolution));
    printer.setOutputFileName(painted);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true);
    printer.setResolution(resolution);
    ASSERT_TRUE(sheet::paintWorksheet(printer, sheet));
    if (resolution == sheet::kPdfResolution) {
      const std::vector<QImage> paintedPages =
          pagesOf(painted, dir.filePath(QStringLiteral("drukarka-%1").arg(resolution)));
      ASSERT_EQ(paintedPages.size(), exportedPages.size());
      for (std::size_t i = 0; i < paintedPages.size(); ++i) EXPECT_TRUE(paintedPages[i] == exportedPages[i]) << i;
    }
    EXPECT_EQ(tool(QStringLiteral("pdftotext"), {painted, QStringLiteral("-")}),
              tool(QStringLiteral("pdftotext"), {exported, QStringLiteral("-")}));
    EXPECT_EQ(tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), painted}),
              tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), exported}));
  }
}

}  // namespace
