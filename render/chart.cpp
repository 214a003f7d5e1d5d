#include <array>

#include "look/fonts.h"
#include "render/displays.h"

namespace render {

void drawChart(Canvas& target, const optics::SpectrumRow& light, const optics::Params& params) {
  drawChart(target, light, screenProfile(params));
}

void drawChart(Canvas& target, const optics::SpectrumRow& light, const ScreenProfile& profile) {
  const ChartCurve curve{profile.chartRow, look::rgb(light.r, light.g, light.b)};
  drawChart(target, std::span(&curve, 1));
}

namespace {

// The curve over the columns kFirstCurveColumn to kLastCurveColumn.
void drawCurve(Canvas& c, const ChartCurve& curve) {
  constexpr int kFirst = kFirstCurveColumn;
  constexpr int kLast = kLastCurveColumn;
  const auto& rows = curve.rows;
  c.pen.color = curve.colour;
  c.pen.width = curve.width;
  for (int i = kFirst; i < kLast; ++i) {
    if (curve.dotted && (i - kFirst) / 2 % 2 != 0) continue;
    c.moveTo(i, rows[i]);
    // Each segment leaves its end point to the next; the last one paints it,
    // or the last column would stay empty where the curve runs flat.
    if (i + 1 < kLast) {
      c.lineTo(i + 1, rows[i + 1]);
    } else {
      c.lineToAndEnd(i + 1, rows[i + 1]);
    }
  }
}

}  // namespace

void drawChart(Canvas& target, std::span<const ChartCurve> curves) {
  Bitmap chart(kChartArea.width(), kChartArea.height(), target);
  Canvas& c = chart.canvas();
  c.brush.color = look::kBtnFace;
  c.rectangle(0, 0, kScreenColumns, 76);  // face grey in a black frame
  c.moveTo(1, 75);                        // baseline, on the frame's bottom edge
  c.lineTo(360, 75);
  c.pen.color = look::kBlack;
  c.moveTo(kCentreColumn, 76);  // centre line: the intensity axis
  c.lineTo(kCentreColumn, 0);
  c.moveTo(360, 0);
  c.lineTo(360, 75);

  for (const ChartCurve& curve : curves) drawCurve(c, curve);
  target.draw(kChartArea.x(), kChartArea.y(), chart);
}

QRect drawKeptLabel(Canvas& target, const QString& text, Color curve) {
  constexpr QRect kRoom = kKeptLabelArea;
  // In a bitmap of its own, so that the pen, brush and font the client
  // surface carries on to the next drawings stay as they are.
  Bitmap label(kRoom.width(), kRoom.height(), target);
  Canvas& c = label.canvas();
  c.brush.color = look::kBtnFace;
  c.fillRect(QRect(0, 0, kRoom.width(), kRoom.height()));
  if (!text.isEmpty()) {
    // A sample of the kept curve, dotted as it is: two pixels on, two off.
    constexpr int kSampleLength = 12;
    const int middle = kRoom.height() / 2;
    c.pen.color = curve;
    for (int x = 0; x < kSampleLength; x += 4) {
      c.moveTo(x, middle);
      c.lineTo(x + 2, middle);
    }
    c.font.name = look::kLabelFont.faceName();
    c.font.height = look::kLabelFont.height;
    c.font.color = look::kWindowText;
    c.textOut(kKeptLabelTextLeft - kRoom.left(), 1, text);
  }
  target.draw(kRoom.x(), kRoom.y(), label);
  return kRoom;
}

}  // namespace render
