#pragma once
// The client areas the real-window tests hold a grab of the program against,
// drawn by the program's own drawing library, and the comparison of a grab
// taken on a screen of any scale with a picture at 1:1.

#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "optics/experiment.h"

namespace xdrive {

// The client image as the full paint leaves it for these positions, with
// the read-outs as the C locale writes them or, when given, these texts.
struct DrawnClient {
  QImage image;
  std::array<QRect, 4> readoutCells;  // where each read-out's text stands
};
DrawnClient drawnClient(const optics::ControlPositions& positions,
                        const std::optional<std::array<QString, 4>>& readouts = std::nullopt);

// The client area of a window's picture: its bottom 632 × 434 (times scale)
// pixels, under the menu bar; null when the picture is smaller.
QImage clientOf(const QImage& window, double scale);

// How a region of a client area grabbed at a scale compares with a 1:1
// client picture. At a whole-number scale every device pixel must be its
// logical pixel's colour; at any other the scaler's rounding decides, so a
// device pixel may match any of the logical pixels next to where it falls.
struct Comparison {
  long compared = 0;
  long differing = 0;
  std::string first;  // where the first difference lies, for the report
  bool matches() const { return compared > 0 && differing == 0; }
};
Comparison compareClient(const QImage& grabbed, const QImage& expected, double scale, const QRect& region,
                         const std::vector<QRect>& ignored = {});

}  // namespace xdrive
