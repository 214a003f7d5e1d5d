#include <array>

#include "render/displays.h"

namespace render {

void drawChart(Canvas& target, const optics::SpectrumRow& light, const optics::Params& params) {
  drawChart(target, light, screenProfile(params));
}

void drawChart(Canvas& target, const optics::SpectrumRow& light, const ScreenProfile& profile) {
  constexpr int kFirst = kFirstCurveColumn;
  constexpr int kLast = kLastCurveColumn;
  const auto& rows = profile.chartRow;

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

  c.pen.color = look::rgb(light.r, light.g, light.b);
  c.pen.width = 2;
  for (int i = kFirst; i < kLast; ++i) {
    c.moveTo(i, rows[i]);
    // Each segment leaves its end point to the next; the last one paints it,
    // or the last column would stay empty where the curve runs flat.
    if (i + 1 < kLast) {
      c.lineTo(i + 1, rows[i + 1]);
    } else {
      c.lineToAndEnd(i + 1, rows[i + 1]);
    }
  }
  target.draw(kChartArea.x(), kChartArea.y(), chart);
}

}  // namespace render
