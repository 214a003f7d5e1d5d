#pragma once

#include "render/frame.h"

class QWidget;

// How the main window meets assistive technology (a screen reader, switch
// access). Nothing here changes what is drawn.
namespace a11y {

// Installs, once per application, the accessible interfaces of the main
// window's own widgets:
// - each scroll bar is a slider named after its quantity whose value is the
//   quantity in physical units (setting it moves the bar to the nearest
//   position, as the keyboard would) and whose description is that value
//   with its unit;
// - a widget that is an ExperimentView (the client area) has, besides its
//   widgets, the picture (a graphic named "Obraz doświadczenia" described in
//   prose, or by what the measuring tools read while they are on it) and
//   the four read-outs (static texts carrying what is drawn beside each
//   caption).
// Every name and description is in the language spoken now.
void installAccessibleInterfaces();

// Tells assistive technology what a change altered, after it was drawn: the
// value and description of each bar that moved, the text of each read-out
// and the description of the picture where they changed between the frame
// shown before and the one shown now. Does nothing while nothing listens.
void announceChange(QWidget* area, const render::Frame& before, const render::Frame& after);

// Tells assistive technology that every name and description of the area
// changed, as they do when the program speaks another language: the bars',
// the read-outs' and the picture's.
void announceLanguage(QWidget* area);

// Tells assistive technology that the picture's description changed because
// the measuring tools read something else: while the keyboard's cursor or a
// ruler is on the picture, its description is what they read.
void announceMeasurement(QWidget* area);

}  // namespace a11y
