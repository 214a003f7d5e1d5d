#include "render/data_files.h"

#include <QBuffer>
#include <QStringList>
#include <charconv>

#include "i18n/translation.h"
#include "render/displays.h"
#include "render/texts.h"

namespace render {

namespace {

QString hexColour(look::Color c) {
  return QStringLiteral("#%1%2%3")
      .arg(c.r, 2, 16, QLatin1Char('0'))
      .arg(c.g, 2, 16, QLatin1Char('0'))
      .arg(c.b, 2, 16, QLatin1Char('0'))
      .toUpper();
}

// The shortest text that reads back as the same double.
QByteArray exactly(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return QByteArray(text, static_cast<int>(end - text));
}

}  // namespace

std::optional<QByteArray> pngOf(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
  if (opaque.isNull() || !buffer.open(QIODevice::WriteOnly) || !opaque.save(&buffer, "PNG")) return std::nullopt;
  return bytes;
}

QString pngFailure() { return i18n::translate("render", "nie można utworzyć obrazu PNG: za mało pamięci."); }

QByteArray csvOf(const Frame& frame) {
  const ScreenProfile& profile = frame.profile;
  const QStringList headings{
      QString::fromStdString(optics::kScreenPosition.heading(unitTextOf(optics::kScreenPosition))),
      i18n::translate("render", "natężenie względne"), i18n::translate("render", "wiersz wykresu"),
      i18n::translate("render", "kolor paska")};
  QByteArray csv = headings.join(QLatin1Char(',')).toUtf8() + '\n';
  for (int x = -optics::kScreenHalfWidthMm; x <= optics::kScreenHalfWidthMm; ++x) {
    const int column = ScreenAxis::columnOfModelXMm(x);
    const double intensity = profile.intensity[column];
    csv += QByteArray::number(x) + ',' + exactly(intensity) + ',' + QByteArray::number(profile.chartRow[column]) + ',' +
           hexColour(stripColour(frame.light, intensity)).toLatin1() + '\n';
  }
  return csv;
}

QString suggestedFileName(const optics::Experiment& e, const QString& suffix) {
  const optics::ControlPositions& p = e.positions();
  // A hidden quantity is "x", the unknown, so that the name gives nothing
  // away.
  const auto part = [&e, &p](optics::Control c) {
    if (e.hidden().contains(c)) return QStringLiteral("x");
    return QString::fromStdString(optics::quantityOf(c).fileNameText(optics::positionOf(p, c)));
  };
  using optics::Control;
  // In Latin letters whatever the language, as the units are.
  const QString width = p.narrowSlits && !e.hidden().contains(Control::kSlitWidth) ? i18n::translate("render", "waskie")
                                                                                   : part(Control::kSlitWidth);
  return QStringLiteral("lumora-%1-%2-%3-%4.%5")
      .arg(part(Control::kWavelength), part(Control::kSpacing), part(Control::kDistance), width, suffix);
}

}  // namespace render
