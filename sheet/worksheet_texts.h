#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "optics/experiment.h"

// The words of a worksheet in the language spoken now, its numbers with the
// locale's decimal separator: what the pages of worksheet.cpp write.
namespace sheet::words {

QString title();
QString teachersTitle();
QString codeLine(const QString& code);
QString nameLabel();
QString dateLabel();
QString quantitiesHeading();
QString formulasHeading();
QString measurementsHeading();
QString questionsHeading();
QString answersHeading();

// "długość fali λ = 500 nm"; a hidden quantity's value is left for the
// pupil to fill in (empty), narrow slits say so.
QString quantityName(optics::Control control);
QString valueText(const optics::Experiment& experiment, optics::Control control, const QLocale& locale);

// The formulas pupils use, each with what it stands for: the spacing Δx =
// λL/d, the intensity with its two factors, the envelope's first zero.
QStringList formulas();

// The measurement table's headings: the fringes counted, their width, Δx,
// and the quantity to find from Δx (the first hidden of λ, d, L; λ when
// none is).
std::array<QString, 4> measurementHeadings(const optics::Experiment& experiment);

// Three short questions fitted to what is hidden, each with its answer for
// the teacher.
struct Question {
  QString text;
  QString answer;
};
std::vector<Question> questionsFor(const optics::Experiment& experiment, const QLocale& locale);

// The teacher's table: its headings (the code's only when codes are
// printed), the mark of a hidden value and what it means.
QStringList answerHeadings(bool withCodes);
QString hiddenMark();
QString hiddenLegend();
// A row of the teacher's table: the values, Δx and the envelope's zero.
QStringList answerRow(const optics::Experiment& experiment, const QLocale& locale);

}  // namespace sheet::words
