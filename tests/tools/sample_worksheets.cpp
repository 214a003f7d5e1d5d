// Not a test: writes worksheets into the folder given, to be looked at
// (pdftoppm -r 100 -png) in each language: a plain one, one with the
// wavelength hidden and the measuring tools shown, and a class set of 30
// codes with the wavelength hidden.
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "i18n/translation.h"
#include "lesson/task.h"
#include "platform/file_output.h"
#include "program/application.h"
#include "sheet/worksheet.h"

namespace {

bool write(const QString& folder, const QString& name, const std::vector<lesson::Task>& tasks,
           const measuring::State& tools = {}) {
  const QString path = QDir(folder).filePath(name);
  const platform::Outcome written = sheet::writeWorksheet(platform::pathBytes(path), tasks, tools);
  std::printf("%s %s\n", written ? "wrote" : "FAILED", qPrintable(written ? path : written.reason()));
  return written.ok();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  program::setUpApplication(application);
  if (argc != 2) {
    std::fprintf(stderr, "usage: sample_worksheets FOLDER\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const optics::Experiment experiment({121, 30, 195, 40});
  optics::Experiment hidden = experiment;
  hidden.setHidden({optics::Control::kWavelength});
  measuring::State tools;
  tools.orders = true;
  tools.cursorMm = 29;
  bool ok = true;
  for (const i18n::LanguageEntry& language : i18n::kLanguages) {
    i18n::use({language.language, true});
    const QString code = QString::fromLatin1(language.code);
    ok &= write(folder, QStringLiteral("worksheet-%1.pdf").arg(code), {{{}, experiment}});
    ok &= write(folder, QStringLiteral("worksheet-hidden-%1.pdf").arg(code), {{{}, hidden}}, tools);
  }
  i18n::use({i18n::Language::kPolish, true});
  lesson::ClassSetRequest request;
  request.experiment = experiment;
  request.hidden = {optics::Control::kWavelength};
  request.seed = 35;
  const std::optional<std::vector<lesson::Task>> set = lesson::classSet(request);
  ok &= set && write(folder, QStringLiteral("class-set-pl.pdf"), *set);
  return ok ? 0 : 1;
}
