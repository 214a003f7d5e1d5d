#include "sheet/worksheet.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <functional>

#include "i18n/translation.h"
#include "look/fonts.h"
#include "look/zoom.h"
#include "platform/file_output.h"
#include "render/frame.h"
#include "sheet/pictures.h"
#include "sheet/worksheet_texts.h"

namespace sheet {

namespace {

// The A4 page in millimetres and where its content stands.
constexpr double kPaperWidthMm = 210;
constexpr double kPaperHeightMm = 297;
constexpr double kLeftMm = 15;
constexpr double kRightMm = 195;
constexpr double kTopMm = 14;
constexpr double kBottomMm = 284;
constexpr double kWidthMm = kRightMm - kLeftMm;

// The pictures are drawn at this level and shown at more than 300 dpi:
// the chart and strip, 426 client pixels wide, across the page's 180 mm.
constexpr int kPictureLevel = 6;
constexpr double kApparatusWidthMm = 82;
static_assert(kChartAndStrip.width() * kPictureLevel / (kWidthMm / 25.4) >= 300);
static_assert(kApparatus.width() * kPictureLevel / (kApparatusWidthMm / 25.4) >= 300);

constexpr double kTitlePoints = 15;
constexpr double kHeadingPoints = 11.5;
constexpr double kTextPoints = 10;
constexpr double kSmallPoints = 9;
constexpr double kLineMm = 0.25;  // ruled lines and the tables' frames

// The teacher's table: its rows and how many stand on a page.
constexpr double kTeacherTableTopMm = kTopMm + 22;
constexpr double kTeacherHeadingRowMm = 9;
constexpr double kTeacherRowMm = 7;
constexpr double kLegendMm = 8;
constexpr int kTeacherRowsPerPage =
    static_cast<int>((kBottomMm - kLegendMm - kTeacherTableTopMm - kTeacherHeadingRowMm) / kTeacherRowMm);

int teacherPages(const Worksheet& sheet) {
  const int rows = static_cast<int>(sheet.tasks.size());
  return std::max(1, (rows + kTeacherRowsPerPage - 1) / kTeacherRowsPerPage);
}

// The A4 page on a device, in millimetres: fitted into the device's page
// and centred there.
class Paper {
 public:
  Paper(QPainter& painter, QSizeF page) : painter_(painter) {
    scale_ = std::min(page.width() / kPaperWidthMm, page.height() / kPaperHeightMm);
    origin_ = QPointF((page.width() - kPaperWidthMm * scale_) / 2, (page.height() - kPaperHeightMm * scale_) / 2);
  }

  QPointF at(double x, double y) const { return origin_ + QPointF(x, y) * scale_; }
  QRectF rect(double x, double y, double width, double height) const {
    return {at(x, y), QSizeF(width, height) * scale_};
  }
  // The text face of the program in points of the A4 page: in points of
  // the device, whatever its resolution, so that the texts lay out alike on
  // every device, scaled with the page where it is fitted.
  QFont font(double points, bool bold = false) const {
    QFont f = look::kCaptionFont.resolved();
    const double devicePixelsPerMm = painter_.device()->logicalDpiY() / 25.4;
    f.setPointSizeF(points * scale_ / devicePixelsPerMm);
    f.setBold(bold);
    return f;
  }
  // Text from (x, y) within width, wrapped at its words; its height.
  double text(double x, double y, double width, const QString& text, const QFont& font,
              int flags = Qt::AlignLeft | Qt::AlignTop) {
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    const QRectF box = rect(x, y, width, kPaperHeightMm);
    QRectF used;
    painter_.drawText(box, flags | Qt::TextWordWrap, text, &used);
    return used.height() / scale_;
  }
  // Text placed within a box as flags say, on one line where it fits.
  void textIn(double x, double y, double width, double height, const QString& text, const QFont& font, int flags) {
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.drawText(rect(x, y, width, height), flags | Qt::TextWordWrap, text);
  }
  double heightOf(double width, const QString& text, const QFont& font) {
    painter_.setFont(font);
    return painter_.boundingRect(rect(0, 0, width, kPaperHeightMm), Qt::TextWordWrap, text).height() / scale_;
  }
  double widthOf(const QString& text, const QFont& font) const {
    return QFontMetricsF(font, painter_.device()).horizontalAdvance(text) / scale_;
  }
  void line(double x1, double y1, double x2, double y2) {
    painter_.setPen(QPen(Qt::black, kLineMm * scale_));
    painter_.drawLine(at(x1, y1), at(x2, y2));
  }
  void frame(double x, double y, double width, double height) {
    painter_.setPen(QPen(Qt::black, kLineMm * scale_));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(rect(x, y, width, height));
  }
  void image(double x, double y, double width, const QImage& picture) {
    const double height = width * picture.height() / picture.width();
    painter_.drawImage(rect(x, y, width, height), picture);
  }

 private:
  QPainter& painter_;
  double scale_ = 1;
  QPointF origin_;
};

QString shownCode(const lesson::Task& task) {
  return task.code.empty() ? QString() : QString::fromStdString(lesson::shownCode(task.code));
}

// The title, and a class set's code at the top right above it; where the
// next line starts.
double paintTitle(Paper& paper, double y, const QString& title, const QString& code) {
  if (!code.isEmpty()) {
    paper.textIn(kLeftMm, y - 7, kWidthMm, 6, words::codeLine(code), paper.font(kHeadingPoints, true),
                 Qt::AlignRight | Qt::AlignBottom);
  }
  return y + paper.text(kLeftMm, y, kWidthMm, title, paper.font(kTitlePoints, true)) + 3;
}

// A label with a ruled line after it to write on, up to end; the height
// of the line it stands on.
double paintBlank(Paper& paper, double x, double y, double end, const QString& label) {
  const QFont font = paper.font(kTextPoints);
  const double height = paper.text(x, y, end - x, label, font);
  paper.line(x + paper.widthOf(label, font) + 1.5, y + height - 0.8, end, y + height - 0.8);
  return height;
}

double paintNameAndDate(Paper& paper, double y) {
  const double dateAt = kRightMm - 55;
  const double height = paintBlank(paper, kLeftMm, y, dateAt - 8, words::nameLabel());
  paintBlank(paper, dateAt, y, kRightMm, words::dateLabel());
  return y + height + 5;
}

// The quantities beside the apparatus, a hidden one with a line to fill in;
// the formulas under them. Where the column ends.
double paintQuantitiesAndFormulas(Paper& paper, double x, double y, const optics::Experiment& experiment,
                                  const QLocale& locale) {
  const double width = kRightMm - x;
  const QFont heading = paper.font(kHeadingPoints, true);
  const QFont text = paper.font(kTextPoints);
  y += paper.text(x, y, width, words::quantitiesHeading(), heading) + 1.5;
  for (const optics::ControlEntry& c : optics::kControlTable) {
    const QString label = words::quantityName(c.control) + QStringLiteral(" =");
    const QString value = words::valueText(experiment, c.control, locale);
    if (value.isEmpty()) {
      y += paintBlank(paper, x, y, x + paper.widthOf(label, text) + 30, label) + 1.8;
    } else {
      y += paper.text(x, y, width, label + QLatin1Char(' ') + value, text) + 1.8;
    }
  }
  y += 2.5;
  y += paper.text(x, y, width, words::formulasHeading(), heading) + 1.5;
  const QFont formula = paper.font(kSmallPoints + 0.5);
  for (const QString& line : words::formulas()) y += paper.text(x, y, width, line, formula) + 1.2;
  return y;
}

// The chart with its axis and the strip across the page, then the
// apparatus with the quantities and formulas beside it; where they end.
double paintPictures(Paper& paper, double y, const render::Frame& frame, const measuring::State& tools,
                     const QLocale& locale) {
  const QImage client = pictureWithTools(frame, kPictureLevel, toolsToKeep(tools, frame, locale));
  const QImage chart = client.copy(look::zoomed(kChartAndStrip, kPictureLevel));
  paper.image(kLeftMm, y, kWidthMm, chart);
  y += kWidthMm * chart.height() / chart.width() + 4;
  const QImage apparatus = client.copy(look::zoomed(kApparatus, kPictureLevel));
  paper.image(kLeftMm, y, kApparatusWidthMm, apparatus);
  const double pictureEnd = y + kApparatusWidthMm * apparatus.height() / apparatus.width();
  const double columnEnd =
      paintQuantitiesAndFormulas(paper, kLeftMm + kApparatusWidthMm + 6, y, frame.experiment, locale);
  return std::max(pictureEnd, columnEnd) + 4;
}

// The table of measurements to fill in: its headings and three empty rows.
double paintMeasurements(Paper& paper, double y, const optics::Experiment& experiment) {
  y += paper.text(kLeftMm, y, kWidthMm, words::measurementsHeading(), paper.font(kHeadingPoints, true)) + 1.5;
  constexpr double kColumns[] = {36, 44, 44, 56};
  constexpr int kRows = 3;
  constexpr double kRowMm = 7.5;
  constexpr double kPaddingMm = 1.5;
  const std::array<QString, 4> headings = words::measurementHeadings(experiment);
  const QFont font = paper.font(kSmallPoints, true);
  double headingHeight = 0;
  for (std::size_t i = 0; i < headings.size(); ++i)
    headingHeight = std::max(headingHeight, paper.heightOf(kColumns[i] - 2 * kPaddingMm, headings[i], font));
  headingHeight += 2 * kPaddingMm;
  double x = kLeftMm;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    paper.text(x + kPaddingMm, y + kPaddingMm, kColumns[i] - 2 * kPaddingMm, headings[i], font);
    paper.frame(x, y, kColumns[i], headingHeight + kRows * kRowMm);
    x += kColumns[i];
  }
  for (int row = 0; row <= kRows; ++row) {
    const double at = y + headingHeight + row * kRowMm;
    paper.line(kLeftMm, at, kRightMm, at);
  }
  return y + headingHeight + kRows * kRowMm + 4;
}

// The questions, numbered, each with two ruled lines for the answer, as far
// apart as the rest of the page allows (within reason).
void paintQuestions(Paper& paper, double y, const std::vector<words::Question>& questions) {
  y += paper.text(kLeftMm, y, kWidthMm, words::questionsHeading(), paper.font(kHeadingPoints, true)) + 1.5;
  const QFont text = paper.font(kTextPoints);
  constexpr double kNumberMm = 7;
  constexpr double kGapMm = 4;
  double texts = 0;
  for (const words::Question& q : questions) texts += paper.heightOf(kWidthMm - kNumberMm, q.text, text) + kGapMm;
  const double lines = 2.0 * static_cast<double>(questions.size());
  const double answerLineMm = std::clamp((kBottomMm - y - texts) / lines, 5.5, 9.0);
  for (std::size_t i = 0; i < questions.size(); ++i) {
    paper.text(kLeftMm, y, kNumberMm, QStringLiteral("%1.").arg(i + 1), text);
    y += paper.text(kLeftMm + kNumberMm, y, kWidthMm - kNumberMm, questions[i].text, text);
    for (int line = 1; line <= 2; ++line)
      paper.line(kLeftMm + kNumberMm, y + line * answerLineMm, kRightMm, y + line * answerLineMm);
    y += 2 * answerLineMm + kGapMm;
  }
}

void paintPupilPage(Paper& paper, const lesson::Task& task, const measuring::State& tools, const QLocale& locale) {
  double y = paintTitle(paper, kTopMm, words::title(), shownCode(task));
  y = paintNameAndDate(paper, y);
  y = paintPictures(paper, y, render::frameOf(task.experiment, locale), tools, locale);
  y = paintMeasurements(paper, y, task.experiment);
  paintQuestions(paper, y, words::questionsFor(task.experiment, locale));
}

// One row of the teacher's table, its cells spread over the width.
void paintRow(Paper& paper, double y, double height, const QStringList& cells, const QFont& font) {
  const double width = kWidthMm / cells.size();
  for (int i = 0; i < cells.size(); ++i)
    paper.textIn(kLeftMm + i * width + 1, y, width - 2, height, cells[i], font, Qt::AlignCenter);
  paper.line(kLeftMm, y + height, kRightMm, y + height);
}

// The answers to a single page's questions, under the table.
void paintAnswers(Paper& paper, double y, const optics::Experiment& experiment, const QLocale& locale) {
  y += paper.text(kLeftMm, y, kWidthMm, words::answersHeading(), paper.font(kHeadingPoints, true)) + 1.5;
  const QFont text = paper.font(kTextPoints);
  const std::vector<words::Question> questions = words::questionsFor(experiment, locale);
  for (std::size_t i = 0; i < questions.size(); ++i) {
    paper.text(kLeftMm, y, 7, QStringLiteral("%1.").arg(i + 1), text);
    y += paper.text(kLeftMm + 7, y, kWidthMm - 7, questions[i].answer, text) + 2.5;
  }
}

// The teacher's page that lists the tasks from first on: the title, the
// table's headings and its rows; the answers too for a single page.
void paintTeacherPage(Paper& paper, const Worksheet& sheet, std::size_t first, const QLocale& locale) {
  paintTitle(paper, kTopMm, words::teachersTitle(), QString());
  paper.text(kLeftMm, kTopMm + 9, kWidthMm, words::title(), paper.font(kTextPoints));
  const bool withCodes =
      std::any_of(sheet.tasks.begin(), sheet.tasks.end(), [](const lesson::Task& t) { return !t.code.empty(); });
  double y = kTeacherTableTopMm;
  paintRow(paper, y, kTeacherHeadingRowMm, words::answerHeadings(withCodes), paper.font(kSmallPoints, true));
  paper.line(kLeftMm, y, kRightMm, y);
  y += kTeacherHeadingRowMm;
  const QFont font = paper.font(kTextPoints);
  const std::size_t end = std::min(sheet.tasks.size(), first + kTeacherRowsPerPage);
  for (std::size_t i = first; i < end; ++i) {
    QStringList cells = words::answerRow(sheet.tasks[i].experiment, locale);
    if (withCodes) cells.prepend(shownCode(sheet.tasks[i]));
    paintRow(paper, y, kTeacherRowMm, cells, font);
    y += kTeacherRowMm;
  }
  const bool anyHidden = std::any_of(sheet.tasks.begin(), sheet.tasks.end(),
                                     [](const lesson::Task& t) { return !t.experiment.hidden().empty(); });
  if (anyHidden) paper.text(kLeftMm, y + 2, kWidthMm, words::hiddenLegend(), paper.font(kSmallPoints));
  if (sheet.tasks.size() == 1)
    paintAnswers(paper, y + (anyHidden ? kLegendMm : 0) + 4, sheet.tasks.front().experiment, locale);
}

// A PDF of A4 pages made in memory by paint.
std::optional<QByteArray> pdfOf(const QString& title, const std::function<bool(QPagedPaintDevice&)>& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
  {
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setResolution(kPdfResolution);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Lumora"));
    if (!paint(writer)) return std::nullopt;
  }
  if (bytes.isEmpty()) return std::nullopt;
  return bytes;
}

}  // namespace

Worksheet worksheetOf(const optics::Experiment& experiment, const measuring::State& tools) {
  return {{lesson::Task{std::string(), experiment}}, tools};
}

int pageCount(const Worksheet& sheet) { return static_cast<int>(sheet.tasks.size()) + teacherPages(sheet); }

bool paintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet, int first, int last) {
  if (last <= 0) last = pageCount(sheet);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::LosslessImageRendering);
  const QLocale locale;
  Paper paper(painter, QSizeF(device.width(), device.height()));
  int page = 0;
  bool painted = false;
  // Whether the next page is one asked for, on a fresh sheet of paper.
  const auto next = [&] {
    ++page;
    if (page < first || page > last) return false;
    if (painted) device.newPage();
    painted = true;
    return true;
  };
  for (const lesson::Task& task : sheet.tasks) {
    if (next()) paintPupilPage(paper, task, sheet.tools, locale);
  }
  for (int i = 0; i < teacherPages(sheet); ++i) {
    if (next()) paintTeacherPage(paper, sheet, static_cast<std::size_t>(i) * kTeacherRowsPerPage, locale);
  }
  return painter.end();
}

std::optional<QByteArray> worksheetPdf(const Worksheet& sheet, int first, int last) {
  return pdfOf(words::title(), [&](QPagedPaintDevice& device) { return paintWorksheet(device, sheet, first, last); });
}

bool paintPicture(QPagedPaintDevice& device, const QImage& picture) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHints(QPainter::Antialiasing | QPainter::LosslessImageRendering);
  const Paper paper(painter, QSizeF(device.width(), device.height()));
  QSizeF shown(kWidthMm, kWidthMm * picture.height() / picture.width());
  shown.scale(QSizeF(kWidthMm, kBottomMm - kTopMm), Qt::KeepAspectRatio);
  painter.drawImage(paper.rect((kPaperWidthMm - shown.width()) / 2, kTopMm, shown.width(), shown.height()), picture);
  return painter.end();
}

std::optional<QByteArray> picturePdf(const QImage& picture) {
  return pdfOf(words::title(), [&](QPagedPaintDevice& device) { return paintPicture(device, picture); });
}

QString worksheetTitle() { return words::title(); }

QString worksheetFailure() { return i18n::translate("sheet", "nie można utworzyć arkusza PDF: za mało pamięci."); }

platform::Outcome writeWorksheet(const QByteArray& path, const std::vector<lesson::Task>& tasks,
                                 const measuring::State& tools) {
  const std::optional<QByteArray> pdf = worksheetPdf({tasks, tools});
  if (!pdf) return platform::Failure{worksheetFailure()};
  return platform::writeFile(path, *pdf);
}

}  // namespace sheet
