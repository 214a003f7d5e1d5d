#pragma once

#include <QImage>

#include "render/frame.h"

namespace render {

// The window's client area as it shows a frame, drawn from the layout alone
// with no widget: the drawings, the read-outs, the controls and their
// captions, unfocused and untouched, at a zoom level (1 is the design's
// 632 × 434; at a larger level the drawings are enlarged exactly, each pixel
// a block, and their texts, the controls and the captions drawn at the
// level's size, as the window shows them there). What the pictures' menu
// copies and saves and the command line exports.
QImage clientPicture(const Frame& frame, double level = 1);

}  // namespace render
