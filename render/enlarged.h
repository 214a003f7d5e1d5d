#pragma once

#include <QImage>
#include <QRegion>

#include "render/canvas.h"

class QPainter;

// The client surface shown larger: at a whole level N every pixel of the
// 1:1 image becomes an N × N block, so the pictures stay exactly what the
// drawings painted, while every text that shows is drawn again at N times
// its size over its cell, so that it reads crisp rather than blocky.
namespace render {

// Paints the part area (client pixels) of the client surface at level
// with painter, whose coordinates are the client's times the level (on a
// scaled screen, times its scale on the device too). The pictures are the
// image's pixels as blocks; each text the recorder holds is painted again,
// where it shows, on its cell's background at level times its font's
// height, its top-left corner at its enlarged cell's.
void paintEnlarged(QPainter& painter, const QImage& client, const TextRecorder& texts, int level,
                   const QRegion& area);

}  // namespace render
