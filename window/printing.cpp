#include "window/printing.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <functional>
#include <optional>

#include "i18n/translation.h"
#include "platform/file_output.h"
#include "platform/places.h"
#include "window/error_box.h"
#include "window/modal.h"

namespace window {

namespace {

// A4 portrait, the page's corner the painter's origin: the pages lay out
// their own margins.
void setUp(QPrinter& printer, const QString& name) {
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  printer.setFullPage(true);
  printer.setDocName(name);
}

// The system's dialog over the printer, its range of pages from 1 to
// pages; whether the user chose to print. No printer where the dialog needs
// one is said in a message box.
bool askPrinter(QWidget* owner, QPrinter& printer, int pages) {
  // With no printer at all the system's dialog would not come up.
  if (platform::printsOnlyToPrinters() && printer.outputFormat() != QPrinter::NativeFormat) {
    throw ShownError(i18n::translate("window",
                                     "Nie można drukować: w systemie nie ma żadnej drukarki. Arkusz ćwiczeń zapisuje "
                                     "do pliku PDF polecenie „Arkusz ćwiczeń (PDF)…”, obraz – „Zapisz obraz…”."));
  }
  i18n::useQtsTexts();
  QPrintDialog dialog(&printer, owner);
  dialog.setObjectName(QStringLiteral("printDialog"));
  dialog.setMinMax(1, pages);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                    QAbstractPrintDialog::PrintShowPageSize);
  return execModal(dialog, owner) == QDialog::Accepted;
}

// The pages the dialog chose, from 1 to pages.
std::pair<int, int> chosenPages(const QPrinter& printer, int pages) {
  if (printer.printRange() != QPrinter::PageRange || printer.fromPage() == 0) return {1, pages};
  return {printer.fromPage(), printer.toPage() == 0 ? pages : printer.toPage()};
}

QString printFailure() { return i18n::translate("window", "nie można drukować: drukarka nie przyjęła stron."); }

// Prints on what the dialog chose: a PDF file written whole, or the
// printer painted on.
void printOn(QPrinter& printer, const std::function<std::optional<QByteArray>()>& pdf,
             const std::function<bool(QPagedPaintDevice&)>& paint) {
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    const std::optional<QByteArray> bytes = pdf();
    if (!bytes) throw ShownError(sheet::worksheetFailure());
    const platform::Outcome written = platform::writeFile(platform::pathBytes(printer.outputFileName()), *bytes);
    if (!written) throw ShownError(written.reason());
    return;
  }
  if (!paint(printer)) throw ShownError(printFailure());
}

}  // namespace

void printWorksheet(QWidget* owner, const sheet::Worksheet& sheet, const QString& name) {
  QPrinter printer(QPrinter::HighResolution);
  setUp(printer, name);
  const int pages = sheet::pageCount(sheet);
  if (!askPrinter(owner, printer, pages)) return;
  const std::pair<int, int> chosen = chosenPages(printer, pages);
  const int first = chosen.first, last = chosen.second;
  printOn(
      printer, [&] { return sheet::worksheetPdf(sheet, first, last); },
      [&](QPagedPaintDevice& device) { return sheet::paintWorksheet(device, sheet, first, last); });
}

void printPicture(QWidget* owner, const QImage& picture, const QString& name) {
  QPrinter printer(QPrinter::HighResolution);
  setUp(printer, name);
  if (!askPrinter(owner, printer, 1)) return;
  printOn(
      printer, [&] { return sheet::picturePdf(picture); },
      [&](QPagedPaintDevice& device) { return sheet::paintPicture(device, picture); });
}

}  // namespace window
