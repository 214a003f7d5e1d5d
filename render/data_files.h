#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "optics/experiment.h"
#include "render/frame.h"

// What the program hands out for a worksheet: the picture of the window and
// the intensity across the screen, the same bytes from the command line and
// from the window.
namespace render {

// The picture as a PNG file's bytes; nothing when it cannot be made (the
// memory for it is not there), which pngFailure says in one line.
std::optional<QByteArray> pngOf(const QImage& picture);
QString pngFailure();

// The intensity across the screen, one row per strip column from −180 mm to
// +180 mm: position, the relative intensity as the model gives it (every
// digit a double holds), the chart row and the strip's colour; a header
// row; '.' as the decimal separator; UTF-8. In white light the relative
// luminance Y/Y₀ (its heading naming the light), the chart row and the
// strip's sRGB R, G, B. With a kept pattern its columns follow the live
// one's, each heading naming the kept values (quoted, for their commas).
QByteArray csvOf(const Frame& frame);

// A file name that states the settings, e.g. lumora-500nm-0.030mm-1.75m-4000nm.png;
// in white light "white" or "bulb" stands for the wavelength.
QString suggestedFileName(const optics::Experiment& experiment, const QString& suffix);

}  // namespace render
