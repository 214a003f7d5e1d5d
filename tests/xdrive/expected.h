#pragma once
// What the main window's displays must show for given control positions,
// drawn by the program's own drawing library on an off-screen canvas. The
// only file of the driver that knows the drawing and model interfaces.

#include <QImage>
#include <QRect>
#include <QRgb>

namespace xdrive {

// Control positions as the user sets them.
struct Setting {
  int wavelengthRow = 1;  // 1..381, 380..760 nm
  int spacing = 20;       // 20..40, slit spacing in micrometres
  int distance = 170;     // 170..220, distance + 20 in centimetres
  int width = 10;         // 10..100, slit width in hundreds of nanometres
  bool narrowSlits = false;  // the option "a <<"
};

// The displays' places on the client area. The strip's bottom row lies under
// the figure, which is drawn after it.
inline const QRect kChartArea{8, 14, 361, 76};
inline const QRect kStripArea{8, 105, 361, 39};
inline const QRect kFigureArea{8, 144, 361, 264};
// One column of the strip: its middle is the bright centre of the pattern.
inline const QRect kStripCentre{8 + 180, 105, 1, 39};

struct Displays {
  QImage chart;
  QImage strip;
  QImage figure;
};

Displays expectedDisplays(const Setting& setting);

// The colour of the strip's centre column: the light's own colour, as the
// intensity there is full whatever the other parameters.
QRgb expectedStripCentre(const Setting& setting);

}  // namespace xdrive
