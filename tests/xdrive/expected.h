#pragma once
// What the main window's displays must show for given control positions,
// drawn by the program's own drawing library on an off-screen canvas. The
// only file of the driver that knows the drawing and model interfaces.

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QRgb>

#include "render/layout.h"

namespace xdrive {

// Control positions as the user sets them.
struct Setting {
  int wavelengthRow = 1;     // 1..381, 380..760 nm
  int spacing = 20;          // 20..40, slit spacing in micrometres
  int distance = 170;        // 170..220, distance + 20 in centimetres
  int width = 10;            // 10..100, slit width in hundreds of nanometres
  bool narrowSlits = false;  // the option "a <<"
};

// The displays' places on the client area. The strip's bottom row lies under
// the figure, which is drawn after it: what shows of the strip stops above.
inline constexpr QRect kChartArea = render::kChartArea;
inline constexpr QRect kStripArea{render::kStripArea.topLeft(),
                                  QPoint(render::kStripArea.right(), render::kFigureArea.top() - 1)};
inline constexpr QRect kFigureArea = render::kFigureArea;
// One column of the strip: its middle is the bright centre of the pattern.
inline constexpr QRect kStripCentre{kStripArea.x() + render::kCentreColumn, kStripArea.y(), 1, kStripArea.height()};

struct Displays {
  QImage chart;
  QImage strip;
  QImage figure;
};

Displays expectedDisplays(const Setting& setting);

// The cells of the texts the displays hold at the setting, in client
// pixels: the Windows edition draws them with the system's own text
// rendering, which is compared outside them only.
QRegion expectedTextCells(const Setting& setting);

// The colour of the strip's centre column: the light's own colour, as the
// intensity there is full whatever the other parameters.
QRgb expectedStripCentre(const Setting& setting);

}  // namespace xdrive
