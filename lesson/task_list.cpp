/*
 * Turns tasks into CSV text: a heading line, then one line for each task, every line ended by a
 * newline. Heading and rows walk the same control table in the same order, which keeps each value
 * under its own symbol, so a column added to one needs its match in the other.
 */
#include "lesson/task_list.h"

#include <QString>
#include <QStringList>

#include "i18n/translation.h"

namespace lesson {

namespace {

QString unitOf(const optics::Quantity& q) { return i18n::translate("optics", q.unit); }

QString heading() {
  QStringList cells{i18n::translate("lesson", "kod")};
  for (const optics::ControlEntry& c : optics::kControlTable) {
    cells << QStringLiteral("%1 [%2]").arg(QString::fromUtf8(c.quantity.symbol), unitOf(c.quantity));
  }
  cells << i18n::translate("lesson", "ukryte") << i18n::translate("lesson", "tolerancja [%]");
  return cells.join(QLatin1Char(','));
}

QString rowOf(const Task& task) {
  const optics::ControlPositions& p = task.experiment.positions();
  QStringList cells{QString::fromStdString(shownCode(task.code))};
  QStringList hidden;
  for (const optics::ControlEntry& c : optics::kControlTable) {
    const bool narrow = c.control == optics::Control::kSlitWidth && p.narrowSlits;
    cells << (narrow ? QStringLiteral("a << λ")
                     : QString::fromStdString(c.quantity.text(optics::positionOf(p, c.control))));
    if (task.experiment.hidden().contains(c.control)) hidden << QString::fromUtf8(c.quantity.symbol);
  }
  // Cells are joined unquoted, so none may hold a comma: the hidden symbols share one cell, parted
  // by blanks. A tolerance of 30 thousandths reads 3.0 per cent.
  cells << hidden.join(QLatin1Char(' ')) << QString::fromStdString(optics::fixedPoint(task.tolerancePermille, 1));
  return cells.join(QLatin1Char(','));
}

}  // namespace

QByteArray taskListCsv(const std::vector<Task>& tasks) {
  QString text = heading() + QLatin1Char('\n');
  for (const Task& task : tasks) text += rowOf(task) + QLatin1Char('\n');
  return text.toUtf8();
}

}  // namespace lesson
