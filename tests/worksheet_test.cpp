// The worksheet as a PDF: read back with poppler's tools as a teacher's
// viewer and printer would read it: its pictures lossless and sharp, its
// fonts embedded, its texts searchable in each language, a hidden quantity
// blank for the pupils and given to the teacher, a page for each code of a
// class set.
#include "sheet/worksheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <vector>

#include "i18n/translation.h"
#include "lesson/task.h"
#include "platform/file_output.h"
#include "program/application.h"
#include "tests/support/outcome.h"

namespace {

using optics::Control;

const optics::ControlPositions kSetting{121, 30, 195, 40};  // 500 nm, 0.030 mm, 1.75 m, 4000 nm

class Worksheet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { program::setUpApplication(*qApp); }
  void SetUp() override { i18n::use({i18n::Language::kPolish, true}); }
  void TearDown() override { i18n::use({}); }

  // The sheet's PDF in a file of the test's folder.
  QString pdfOf(const sheet::Worksheet& sheet, const QString& name = QStringLiteral("arkusz.pdf")) {
    const std::optional<QByteArray> pdf = sheet::worksheetPdf(sheet);
    EXPECT_TRUE(pdf.has_value());
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(platform::writeFile(platform::pathBytes(path), pdf.value_or(QByteArray())));
    return path;
  }
  QTemporaryDir dir_;
};

// What a poppler tool prints of a file.
QString tool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << ": " << process.readAllStandardError().constData();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a page (from 1), or of all, as pdftotext gives it back.
QString textOf(const QString& pdf, int page = 0) {
  QStringList arguments;
  if (page > 0)
    arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
  return tool(QStringLiteral("pdftotext"), arguments << pdf << QStringLiteral("-"));
}

int pagesOf(const QString& pdf) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
          .match(tool(QStringLiteral("pdfinfo"), {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The rows of a poppler table (pdfimages -list, pdffonts) under its rule.
std::vector<QStringList> tableRows(const QString& listing) {
  std::vector<QStringList> rows;
  bool body = false;
  for (const QString& line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    if (line.startsWith(QStringLiteral("---"))) {
      body = true;
    } else if (body) {
      rows.push_back(line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
  }
  return rows;
}

optics::Experiment hiding(optics::ControlSet hidden, const optics::ControlPositions& p = kSetting) {
  optics::Experiment e(p);
  e.setHidden(hidden);
  return e;
}

// Each picture drawn from the window's at print size: lossless (no JPEG),
// at 300 dpi or more, two on each pupil's page; every font embedded.
TEST_F(Worksheet, PicturesLosslessAtPrintSizeAndFontsEmbedded) {
  measuring::State tools;
  tools.orders = true;
  tools.cursorMm = 29;
  const QString pdf = pdfOf(sheet::worksheetOf(optics::Experiment(kSetting), tools));
  EXPECT_EQ(pagesOf(pdf), 2);
  const std::vector<QStringList> images = tableRows(tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}));
  ASSERT_EQ(images.size(), 2U);
  for (const QStringList& image : images) {
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    ASSERT_GE(image.size(), 14);
    EXPECT_EQ(image[0], QStringLiteral("1")) << "on the pupil's page";
    EXPECT_EQ(image[8], QStringLiteral("image")) << "Flate, not " << image[8].toStdString();
    EXPECT_GE(image[12].toInt(), 300);
    EXPECT_GE(image[13].toInt(), 300);
  }
  // The chart and strip at level 6, the apparatus too.
  EXPECT_EQ(images[0][3] + QLatin1Char('x') + images[0][4], QStringLiteral("2556x864"));
  EXPECT_EQ(images[1][3] + QLatin1Char('x') + images[1][4], QStringLiteral("2166x1584"));
  const std::vector<QStringList> fonts = tableRows(tool(QStringLiteral("pdffonts"), {pdf}));
  ASSERT_FALSE(fonts.empty());
  for (const QStringList& font : fonts) {
    // name type... encoding emb sub uni object ID: emb is the fifth from the end.
    ASSERT_GE(font.size(), 6);
    EXPECT_EQ(font[font.size() - 5], QStringLiteral("yes")) << font.join(QLatin1Char(' ')).toStdString();
  }
}

// The words of the page come back from the PDF in each language: the
// title, the lines to write on, the quantities, the formulas, the table.
TEST_F(Worksheet, TextsSearchableInEachLanguage) {
  const struct {
    i18n::Language language;
    std::vector<const char*> pupils;
    std::vector<const char*> teachers;
  } cases[] = {
      {i18n::Language::kPolish,
       {"Dyfrakcja światła na dwóch szczelinach – arkusz ćwiczeń",
        "Imię i nazwisko:", "Data:", "długość fali λ = 500 nm", "odległość szczelin d = 0,030 mm",
        "odległość od ekranu L = 1,75 m", "szerokość szczelin a = 4000 nm", "odstęp jasnych prążków: Δx = λ·L / d",
        "natężenie: I = I₀ · cos²β · (sin α / α)²", "β = π·d·x / (λ·L)", "α = π·a·x / (λ·L)", "liczba prążków n",
        "ich szerokość w [mm]", "Δx = w / n [mm]", "λ = Δx·d / L [nm]", "Pytania"},
       {"Odpowiedzi dla nauczyciela", "29,2", "218,8", "Δx = λ·L / d ≈ 29,2 mm."}},
      {i18n::Language::kEnglish,
       {"Diffraction of light on two slits – worksheet", "Name:", "Date:", "wavelength λ = 500 nm",
        "slit spacing d = 0.030 mm", "distance to the screen L = 1.75 m", "slit width a = 4000 nm",
        "spacing of the bright fringes: Δx = λ·L / d", "intensity: I = I₀ · cos²β · (sin α / α)²", "fringes counted n",
        "their width w [mm]", "Questions"},
       {"Answers for the teacher", "29.2", "Δx = λ·L / d ≈ 29.2 mm."}},
      {i18n::Language::kUkrainian,
       {"Дифракція світла на двох щілинах – робочий аркуш", "Ім’я та прізвище:", "Дата:", "довжина хвилі λ = 500 нм",
        "відстань між щілинами d = 0,030 мм", "відстань між світлими смугами: Δx = λ·L / d",
        "інтенсивність: I = I₀ · cos²β · (sin α / α)²", "кількість смуг n", "їхня ширина w [мм]", "Запитання"},
       {"Відповіді для вчителя", "29,2", "Δx = λ·L / d ≈ 29,2 мм."}},
  };
  for (const auto& c : cases) {
    i18n::use({c.language, true});
    const QString pdf = pdfOf(sheet::worksheetOf(optics::Experiment(kSetting)));
    // Lines wrapped on the page come back as lines: compare word by word.
    const auto words = [](QString text) { return text.simplified(); };
    const QString pupils = words(textOf(pdf, 1));
    for (const char* text : c.pupils) EXPECT_TRUE(pupils.contains(QString::fromUtf8(text))) << text;
    const QString teachers = words(textOf(pdf, 2));
    for (const char* text : c.teachers) EXPECT_TRUE(teachers.contains(QString::fromUtf8(text))) << text;
    // Every word within the page's margins, however long the language's.
    const QString boxes = tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    double lowest = 0;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("yMax=\"([0-9.]+)\"")).globalMatch(boxes)) {
      lowest = std::max(lowest, m.captured(1).toDouble());
    }
    EXPECT_GT(lowest, 0);
    EXPECT_LE(lowest * 25.4 / 72, 285.0) << "mm from the top of the page";
  }
}

// What is hidden is blank on the pupil's page, which asks for it; the
// teacher's page gives it, marked. Nothing hidden: the pupils compare.
TEST_F(Worksheet, QuestionsFittedToWhatIsHidden) {
  const struct {
    optics::ControlSet hidden;
    const char* givenAway;  // on the pupil's page never, on the teacher's always
    std::vector<const char*> asked;
    const char* answered;
  } cases[] = {
      {{Control::kWavelength}, "500", {"Oblicz długość fali λ = Δx·d / L", "λ = Δx·d / L [nm]"}, "λ = 500 nm."},
      {{Control::kSpacing}, "0,030", {"Oblicz odległość szczelin d = λ·L / Δx", "d = λ·L / Δx [mm]"}, "d = 0,030 mm."},
      {{Control::kDistance}, "1,75", {"L = Δx·d / λ", "L = Δx·d / λ [m]"}, "L = 1,75 m."},
      {{Control::kSlitWidth}, "4000", {"oblicz szerokość szczelin a = λ·L / x₁"}, "a = 4000 nm."},
      {{}, nullptr, {"porównaj z odstępem, który zmierzyłeś", "Jaki to daje błąd Δx"}, "staranny pomiar"},
  };
  for (const auto& c : cases) {
    const QString pdf = pdfOf(sheet::worksheetOf(hiding(c.hidden)));
    SCOPED_TRACE(c.answered);
    const QString pupils = textOf(pdf, 1).simplified();
    const QString teachers = textOf(pdf, 2).simplified();
    for (const char* text : c.asked) EXPECT_TRUE(pupils.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(teachers.contains(QString::fromUtf8(c.answered))) << c.answered;
    if (c.givenAway != nullptr) {
      EXPECT_FALSE(pupils.contains(QString::fromUtf8(c.givenAway))) << c.givenAway;
      EXPECT_TRUE(teachers.contains(QString::fromUtf8(c.givenAway) + QLatin1Char('*'))) << c.givenAway;
      EXPECT_TRUE(teachers.contains(QStringLiteral("* wielkość ukryta przed uczniami")));
    } else {
      EXPECT_FALSE(teachers.contains(QStringLiteral("ukryta")));
    }
  }
}

lesson::ClassSetRequest classOf(int count) {
  lesson::ClassSetRequest request;
  request.experiment = optics::Experiment(kSetting);
  request.hidden = {Control::kWavelength};
  request.seed = 35;
  request.count = count;
  return request;
}

QString shown(const lesson::Task& task) { return QString::fromStdString(lesson::shownCode(task.code)); }

// In white light the fringes are counted in the green of 550 nm, as the
// pictures count them: the page says so, the answers are worked out in it.
TEST_F(Worksheet, WhiteLightCountsInGreen) {
  optics::Experiment white(kSetting, optics::Light::kWhiteD65);
  const QString pdf = pdfOf(sheet::worksheetOf(white));
  EXPECT_TRUE(textOf(pdf, 1).simplified().contains(
      QStringLiteral("długość fali λ = światło białe; prążki liczone dla zieleni λ = 550 nm")));
  // 550 nm · 1.75 m / 0.030 mm = 32.1 mm.
  EXPECT_TRUE(textOf(pdf, 2).simplified().contains(QStringLiteral("Δx = λ·L / d ≈ 32,1 mm.")));
}

// A class set: a page for each pupil with the code as shown, its unknown
// blank, then the teacher's table of every code.
TEST_F(Worksheet, ClassSetPageForEachCode) {
  const std::optional<std::vector<lesson::Task>> tasks = lesson::classSet(classOf(3));
  ASSERT_TRUE(tasks);
  const sheet::Worksheet set{*tasks, {}};
  EXPECT_EQ(sheet::pageCount(set), 4);
  const QString pdf = pdfOf(set, QStringLiteral("klasa.pdf"));
  ASSERT_EQ(pagesOf(pdf), 4);
  const QString teachers = textOf(pdf, 4);
  for (int i = 0; i < 3; ++i) {
    const QString pupils = textOf(pdf, i + 1);
    EXPECT_TRUE(pupils.contains(QStringLiteral("Kod zadania: ") + shown((*tasks)[i]))) << i;
    EXPECT_FALSE(pupils.contains(QRegularExpression(QStringLiteral("długość fali λ = \\d"))))
        << "the wavelength is hidden";
    EXPECT_TRUE(teachers.contains(shown((*tasks)[i])));
    EXPECT_TRUE(teachers.contains(
        QString::number(optics::kWavelength.units((*tasks)[i].experiment.positions().wavelength)) + QLatin1Char('*')));
  }
}

// A long class set's table goes on over a second page; the pages asked
// for alone are made.
TEST_F(Worksheet, ALongClassSetsTableOverTwoPages) {
  const std::optional<std::vector<lesson::Task>> tasks = lesson::classSet(classOf(40));
  ASSERT_TRUE(tasks);
  const sheet::Worksheet set{*tasks, {}};
  ASSERT_EQ(sheet::pageCount(set), 42);
  const std::optional<QByteArray> teachers = sheet::worksheetPdf(set, 41, 42);
  ASSERT_TRUE(teachers);
  const QString pdf = dir_.filePath(QStringLiteral("nauczyciel.pdf"));
  ASSERT_TRUE(platform::writeFile(platform::pathBytes(pdf), *teachers));
  ASSERT_EQ(pagesOf(pdf), 2);
  const QString first = textOf(pdf, 1), second = textOf(pdf, 2);
  EXPECT_TRUE(first.contains(QStringLiteral("Odpowiedzi dla nauczyciela")));
  EXPECT_TRUE(second.contains(QStringLiteral("Odpowiedzi dla nauczyciela")));
  for (std::size_t i = 0; i < tasks->size(); ++i) {
    EXPECT_EQ(first.contains(shown((*tasks)[i])), i < 33) << i;
    EXPECT_EQ(second.contains(shown((*tasks)[i])), i >= 33) << i;
  }
}

// Written whole or not at all, as every file; the PDF whole.
TEST_F(Worksheet, WrittenWholeOrNotAtAll) {
  const QString missing = dir_.filePath(QStringLiteral("nie/ma/arkusz.pdf"));
  const std::optional<QString> error =
      errorOf(sheet::writeWorksheet(platform::pathBytes(missing), {lesson::Task{{}, optics::Experiment(kSetting)}}));
  ASSERT_TRUE(error);
  EXPECT_TRUE(error->startsWith(QStringLiteral("nie można zapisać pliku"))) << error->toStdString();
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());
  const QString path = dir_.filePath(QStringLiteral("arkusz.pdf"));
  ASSERT_TRUE(sheet::writeWorksheet(platform::pathBytes(path), {lesson::Task{{}, optics::Experiment(kSetting)}}));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
  EXPECT_EQ(pagesOf(path), 2);
}

}  // namespace
