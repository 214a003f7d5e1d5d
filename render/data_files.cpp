#include "render/data_files.h"

#include <QBuffer>
#include <QStringList>
#include <charconv>
#include <new>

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

QByteArray pngOf(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // A picture there was no memory for is null, and so is its copy: no file
  // of no bytes is written in its place.
  const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
  if (opaque.isNull() || !opaque.save(&buffer, "PNG")) throw std::bad_alloc();
  return bytes;
}

QByteArray csvOf(const optics::Experiment& experiment) {
  const optics::SpectrumRow light = optics::kSpectrum.row(experiment.wavelengthRow());
  const ScreenProfile profile = screenProfile(experiment.params());
  const QStringList headings{
      QString::fromStdString(optics::kScreenPosition.heading(unitTextOf(optics::kScreenPosition))),
      i18n::translate("render", "natężenie względne"), i18n::translate("render", "wiersz wykresu"),
      i18n::translate("render", "kolor paska")};
  QByteArray csv = headings.join(QLatin1Char(',')).toUtf8() + '\n';
  for (int x = -optics::kScreenHalfWidthMm; x <= optics::kScreenHalfWidthMm; ++x) {
    const int column = ScreenAxis::columnOfModelXMm(x);
    const double intensity = profile.intensity[column];
    csv += QByteArray::number(x) + ',' + exactly(intensity) + ',' + QByteArray::number(profile.chartRow[column]) + ',' +
           hexColour(stripColour(light, intensity)).toLatin1() + '\n';
  }
  return csv;
}

QString suggestedFileName(const optics::Experiment& e, const QString& suffix) {
  const optics::ControlPositions& p = e.positions();
  const auto part = [](const optics::Quantity& q, int position) {
    return QString::fromStdString(q.fileNameText(position));
  };
  // In Latin letters whatever the language, as the units are.
  const QString width = p.narrowSlits ? i18n::translate("render", "waskie") : part(optics::kSlitWidth, p.slitWidth);
  return QStringLiteral("lumora-%1-%2-%3-%4.%5")
      .arg(part(optics::kWavelength, p.wavelength), part(optics::kSpacing, p.spacing),
           part(optics::kDistance, p.distance), width, suffix);
}

}  // namespace render
