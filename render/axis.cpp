#include "i18n/translation.h"
#include "render/displays.h"

namespace render {

void drawAxis(Canvas& c) {
  c.font.name = look::kCaptionFont.faceName();
  c.font.height = look::kCaptionFont.height;
  c.pen.color = look::kBlack;

  // The intensity axis's shaft and arrowhead; the chart's centre line, drawn
  // later over rows 14 and below, continues it.
  const int shaft = kChartArea.left() + kCentreColumn;
  c.moveTo(shaft, 24);
  c.lineTo(shaft, 8);
  c.brush.color = look::kBtnFace;
  c.polygon({{shaft - 2, 9}, {shaft + 2, 9}, {shaft, 1}});
  c.textOut(194, 1, i18n::translate("render", "Natężenie"));

  // Ticks every 3 cm (30 columns) from the strip's left edge, ending just
  // above the strip.
  for (int k = 0; k <= 12; ++k) {
    c.moveTo(kStripArea.left() + 30 * k, 85);
    c.lineTo(kStripArea.left() + 30 * k, kStripArea.top());
  }

  // Labels every 6 cm, centred by eye under their ticks; their opaque cells
  // cover the part of the tick under the text.
  c.brush.color = look::kBtnFace;
  static constexpr int kLeftEdges[7] = {-1, 59, 122, 185, 245, 302, 362};
  for (int k = 0; k <= 6; ++k) c.textOut(kLeftEdges[k], 90, QString::number(6 * k - 18));
  c.textOut(380, 90, i18n::translate("render", "[cm]"));
}

}  // namespace render
