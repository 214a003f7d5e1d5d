#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "lesson/task.h"
#include "measuring/overlay.h"
#include "optics/experiment.h"
#include "platform/result.h"

class QImage;
class QPagedPaintDevice;

// The worksheet of the exercise, on A4 in the language spoken now: a page
// for each pupil and the teacher's pages with the answers.
//
// A pupil's page: the title, a line for the name and one for the date (and
// the task's code, for a class set); the chart with its axis and the strip,
// and the apparatus, as the window draws them, enlarged exactly from the
// pictures at level 6 (more than 300 dpi on the page), lossless, with the
// measuring tools over them where some are given; the quantities, a hidden
// one left blank to be found; the formulas Δx = λL/d and the intensity with
// its two factors; a table of measurements to fill in (the fringes counted,
// their width, Δx, the quantity found); three short questions fitted to what
// is hidden. The texts are text, in fonts the PDF embeds, so that they can
// be searched and copied.
//
// The teacher's pages: a table of every page's code (where codes are
// printed) with its true values, the hidden ones marked, the expected Δx
// and the envelope's first zero; for a single pupil's page the answers to
// its questions too.
namespace sheet {

// The resolution the PDF is painted at, in dots per inch: a printer that
// writes a PDF file is given it too, for the same pages.
inline constexpr int kPdfResolution = 1200;

struct Worksheet {
  // A pupil's page each, in order. A task's code is printed on its page and
  // in the teacher's table when it is not empty; a single worksheet has one
  // task without a code.
  std::vector<lesson::Task> tasks;
  // The measuring tools over every page's pictures, as the window has them
  // (their pointer's reading is left out); none by default.
  measuring::State tools;
};

// One experiment's worksheet, as "Arkusz ćwiczeń (PDF)…" and
// --export-worksheet make it: its page and the teacher's.
Worksheet worksheetOf(const optics::Experiment& experiment, const measuring::State& tools = {});

// How many pages it has: the pupils' pages, then the teacher's (at least
// one; a long class set's table runs over more).
int pageCount(const Worksheet& sheet);

// Paints pages first to last (from 1; last 0 for all) on a paged device
// already open for painting, the A4 page fitted into its page (scaled down
// and centred where its paper is smaller). False when no painter can be
// started on it.
bool paintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet, int first = 1, int last = 0);

// The PDF file's bytes, made in memory: A4 pages (first to last, as
// above), the fonts embedded, the pictures lossless. Nothing when it cannot
// be made, which worksheetFailure says in one line.
std::optional<QByteArray> worksheetPdf(const Worksheet& sheet, int first = 1, int last = 0);
QString worksheetFailure();
// Its title, as a PDF's properties and a print job name it.
QString worksheetTitle();

// A picture on one A4 page, fitted within its margins and centred, painted
// on a device open for painting (false when no painter can be started on
// it), or as a PDF made in memory.
bool paintPicture(QPagedPaintDevice& device, const QImage& picture);
std::optional<QByteArray> picturePdf(const QImage& picture);

// For the class set's command line and dialog: the PDF of a pupil's page
// per task, each with its code, and the teacher's pages listing every code
// with its values, made in memory and then written whole (or not at all)
// through platform::writeFile; "-" is standard output. A failure is one
// line naming the file.
platform::Outcome writeWorksheet(const QByteArray& path, const std::vector<lesson::Task>& tasks,
                                 const measuring::State& tools = {});

}  // namespace sheet
