#include "app/export.h"

#include <QBuffer>
#include <charconv>

#include "app/main_window.h"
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
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return QByteArray(text, static_cast<int>(end - text));
}

}  // namespace

QImage clientAreaPicture(const optics::ControlPositions& positions) {
  MainWindow window(positions);
  return window.renderClientArea();
}

QByteArray pngOf(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "PNG");
  return bytes;
}

QByteArray csvOf(const optics::Experiment& experiment) {
  optics::Spectrum spectrum;
  optics::makeSpectrum(spectrum);
  const optics::SpectrumRow light = spectrum.row(experiment.wavelengthRow());
  const render::ScreenProfile profile = render::screenProfile(experiment.params());
  QByteArray csv = QStringLiteral("x [mm],natężenie względne,wiersz wykresu,kolor paska\n").toUtf8();
  for (int x = -render::kCentreColumn; x <= render::kCentreColumn; ++x) {
    const int column = render::kCentreColumn - x;
    const double intensity = profile.intensity[column];
    csv += QByteArray::number(x) + ',' + exactly(intensity) + ',' + QByteArray::number(profile.chartRow[column]) + ',' +
           hexColour(render::stripColour(light, intensity)).toLatin1() + '\n';
  }
  return csv;
}

QString suggestedFileName(const optics::Experiment& e, const QString& suffix) {
  const optics::ControlPositions& p = e.positions();
  const QString width = p.narrowSlits ? QStringLiteral("waskie")
                                      : QString::fromStdString(optics::kSlitWidth.text(p.slitWidth)) + QStringLiteral("nm");
  return QStringLiteral("lumora-%1nm-%2mm-%3m-%4.%5")
      .arg(QString::fromStdString(optics::kWavelength.text(p.wavelength)),
           QString::fromStdString(optics::kSpacing.text(p.spacing)),
           QString::fromStdString(optics::kDistance.text(p.distance)), width, suffix);
}

}  // namespace app
