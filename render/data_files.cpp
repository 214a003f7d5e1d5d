#include "render/data_files.h"

#include <QBuffer>
#include <QStringList>
#include <charconv>
#include <new>

#include "i18n/translation.h"
#include "render/description.h"
#include "render/displays.h"
#include "render/texts.h"

namespace render {

namespace {

QString hexColour(look::Color c) {
  // Zero padding keeps two digits for each component: 255, 0, 10 gives #FF000A.
  return QStringLiteral("#%1%2%3")
      .arg(c.r, 2, 16, QLatin1Char('0'))
      .arg(c.g, 2, 16, QLatin1Char('0'))
      .arg(c.b, 2, 16, QLatin1Char('0'))
      .toUpper();
}

// The shortest text that reads back as the same double.
QByteArray exactly(double value) {
  // The shortest form of a double needs at most 24 characters. to_chars writes no terminating
  // zero, so the length comes from its end pointer.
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

namespace {

// The columns of a pattern after x: the intensity (in white light the
// luminance, its heading naming the light), the chart row and the strip's
// colour (in white light its sRGB bytes).
QStringList headingsOf(const Pattern& p) {
  if (!p.white()) {
    return {i18n::translate("render", "natężenie względne"), i18n::translate("render", "wiersz wykresu"),
            i18n::translate("render", "kolor paska")};
  }
  const QString luminance = p.experiment.light() == optics::Light::kWhiteA
                                ? i18n::translate("render", "luminancja względna Y/Y₀ (światło żarówki A)")
                                : i18n::translate("render", "luminancja względna Y/Y₀ (światło białe D65)");
  return {luminance, i18n::translate("render", "wiersz wykresu"), QStringLiteral("sRGB R"), QStringLiteral("sRGB G"),
          QStringLiteral("sRGB B")};
}

QByteArray fieldsAt(const Pattern& p, int column) {
  const Color c = p.strip[column];
  QByteArray fields = exactly(p.profile.intensity[column]) + ',' + QByteArray::number(p.profile.chartRow[column]) + ',';
  if (!p.white()) return fields + hexColour(c).toLatin1();
  return fields + QByteArray::number(c.r) + ',' + QByteArray::number(c.g) + ',' + QByteArray::number(c.b);
}

// A heading with a comma in it, quoted as CSV quotes a field.
QString quoted(const QString& field) { return QLatin1Char('"') + field + QLatin1Char('"'); }

}  // namespace

QByteArray csvOf(const Frame& frame) {
  QStringList headings{QString::fromStdString(optics::kScreenPosition.heading(unitTextOf(optics::kScreenPosition)))};
  headings << headingsOf(frame);
  if (frame.kept) {
    // Written with '.' as every number of the file is.
    const QString kept = keptLabelText(*frame.experiment.reference(), QLocale::c(), frame.experiment.hidden());
    for (const QString& h : headingsOf(*frame.kept)) headings << quoted(QStringLiteral("%1: %2").arg(kept, h));
  }
  QByteArray csv = headings.join(QLatin1Char(',')).toUtf8() + '\n';
  for (int x = -optics::kScreenHalfWidthMm; x <= optics::kScreenHalfWidthMm; ++x) {
    const int column = ScreenAxis::columnOfModelXMm(x);
    csv += QByteArray::number(x) + ',' + fieldsAt(frame, column);
    if (frame.kept) csv += ',' + fieldsAt(*frame.kept, column);
    csv += '\n';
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
  // White light has no one wavelength: the light in its place.
  const QString light = e.light() == optics::Light::kWhiteD65 ? QStringLiteral("white")
                        : e.light() == optics::Light::kWhiteA ? QStringLiteral("bulb")
                                                              : part(Control::kWavelength);
  return QStringLiteral("lumora-%1-%2-%3-%4.%5")
      .arg(light, part(Control::kSpacing), part(Control::kDistance), width, suffix);
}

}  // namespace render
