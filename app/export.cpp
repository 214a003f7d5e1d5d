/*
 * Turns an experiment into a picture, PNG bytes, CSV text and a suggested file name. The results
 * are returned in memory, and writing them is left to the caller. The picture comes from a fresh
 * ClientArea built from the control positions, so it does not depend on a window already on the
 * screen.
 */
#include "app/export.h"

#include <QBuffer>
#include <charconv>

#include "app/client_area.h"
#include "render/displays.h"

namespace app {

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
  // The longest shortest-form double takes 24 characters, as in -1.7976931348623157e+308. to_chars
  // adds no terminating zero, hence the explicit length.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return QByteArray(text, static_cast<int>(end - text));
}

}  // namespace

QImage clientAreaPicture(const optics::ControlPositions& positions) {
  ClientArea area(positions);
  return area.picture();
}

QByteArray pngOf(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // A buffer has no file suffix to tell the format from, so "PNG" must be named.
  picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "PNG");
  return bytes;
}

QByteArray csvOf(const optics::Experiment& experiment) {
  const optics::SpectrumRow light = optics::kSpectrum.row(experiment.wavelengthRow());
  const render::ScreenProfile profile = render::screenProfile(experiment.params());
  QByteArray csv = QByteArray::fromStdString(optics::kScreenPosition.heading()) +
                   QStringLiteral(",natężenie względne,wiersz wykresu,kolor paska\n").toUtf8();
  for (int x = -render::kCentreColumn; x <= render::kCentreColumn; ++x) {
    // Positions ascend while columns descend: x = -kCentreColumn reads column 2 * kCentreColumn,
    // and x = kCentreColumn reads column 0.
    const int column = render::kCentreColumn - x;
    const double intensity = profile.intensity[column];
    csv += QByteArray::number(x) + ',' + exactly(intensity) + ',' + QByteArray::number(profile.chartRow[column]) + ',' +
           hexColour(render::stripColour(light, intensity)).toLatin1() + '\n';
  }
  return csv;
}

QString suggestedFileName(const optics::Experiment& e, const QString& suffix) {
  const optics::ControlPositions& p = e.positions();
  const auto part = [](const optics::Quantity& q, int position) { return QString::fromStdString(q.fileNameText(position)); };
  // For narrow slits a fixed word replaces the width, whatever position that control holds.
  const QString width = p.narrowSlits ? QStringLiteral("waskie") : part(optics::kSlitWidth, p.slitWidth);
  return QStringLiteral("lumora-%1-%2-%3-%4.%5")
      .arg(part(optics::kWavelength, p.wavelength), part(optics::kSpacing, p.spacing),
           part(optics::kDistance, p.distance), width, suffix);
}

}  // namespace app
