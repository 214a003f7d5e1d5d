// The main window's commands of what goes on paper: the series, the
// worksheet, printing.
#include <QLocale>
#include <QStandardPaths>

#include "i18n/translation.h"
#include "measuring/tools.h"
#include "render/data_files.h"
#include "sheet/pictures.h"
#include "sheet/series.h"
#include "sheet/worksheet.h"
#include "window/error_box.h"
#include "window/main_window.h"
#include "window/printing.h"
#include "window/save_dialog.h"

namespace window {

namespace {

// A print job, and the PDF file it may print to, named as the exports are,
// its suffix with it: Qt's dialog takes what follows the last dot for one.
QString jobName(const optics::Experiment& experiment) {
  return render::suggestedFileName(experiment, QStringLiteral("pdf"));
}

// A worksheet's PDF, made before the dialog so that nothing is asked for
// what cannot be written, saved where the user says.
void savePdf(QWidget* owner, const sheet::Worksheet& worksheet, const QString& title, const QString& name) {
  const std::optional<QByteArray> pdf = sheet::worksheetPdf(worksheet);
  if (!pdf) throw ShownError(sheet::worksheetFailure());
  saveWithDialog(owner,
                 {title, i18n::translate("window", "Dokument PDF (*.pdf)"), QStringLiteral("pdf"), name,
                  QStandardPaths::DocumentsLocation},
                 *pdf);
}

}  // namespace

void MainWindow::printPicture() {
  trace("printPicture");
  // At the largest level, sharp on paper, whatever the window's.
  const QImage picture = sheet::pictureWithTools(frame(), sheet::kLargestExportLevel,
                                                 sheet::toolsToKeep(tools().state(), frame(), QLocale()));
  window::printPicture(this, picture, jobName(experiment()));
}

void MainWindow::saveSeries(optics::Control swept) {
  trace("saveSeries");
  i18n::useQtsTexts();
  const QString name =
      render::suggestedFileName(experiment(), QStringLiteral("csv"))
          .replace(QStringLiteral(".csv"), QStringLiteral("-%1.csv").arg(QLatin1String(optics::entryOf(swept).option)));
  saveWithDialog(this,
                 {i18n::translate("window", "Zapisz serię pomiarów"), i18n::translate("window", "Dane CSV (*.csv)"),
                  QStringLiteral("csv"), name, QStandardPaths::DocumentsLocation},
                 sheet::seriesCsv(experiment(), swept));
}

void MainWindow::saveWorksheet() {
  trace("saveWorksheet");
  i18n::useQtsTexts();
  savePdf(this, sheet::worksheetOf(experiment(), tools().state()), i18n::translate("window", "Zapisz arkusz ćwiczeń"),
          render::suggestedFileName(experiment(), QStringLiteral("pdf")));
}

void MainWindow::saveClassWorksheets(const std::vector<lesson::Task>& tasks) {
  trace("saveClassWorksheets");
  savePdf(this, {tasks, {}}, i18n::translate("window", "Zapisz arkusze zestawu"),
          i18n::translate("window", "zestaw-zadan.pdf"));
}

void MainWindow::printWorksheet() {
  trace("printWorksheet");
  window::printWorksheet(this, sheet::worksheetOf(experiment(), tools().state()), jobName(experiment()));
}

}  // namespace window
