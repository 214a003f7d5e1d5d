#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <span>

#include "look/fonts.h"

class QPainter;

// The program's controls as its style draws them, without any widget: a
// picture of the window made from its layout alone (an export, a copy)
// shows exactly what the widgets show. At a zoom level every measure the
// style takes is the level's, as for a widget of a zoomed window; places and
// fonts are given at the level already.
namespace look {

struct ScrollBarState {
  int minimum = 0;
  int maximum = 0;
  int value = 0;
  int singleStep = 1;
  int pageStep = 1;
  bool enabled = true;
  // Off for a bar whose quantity is hidden: no thumb tells its position.
  bool thumbShown = true;
};

// A horizontal scroll bar at place, unpressed, unhovered, unfocused.
void drawScrollBar(QPainter& painter, const QRect& place, const ScrollBarState& bar, double level);

// A label's text as it shows: its place filled with the face grey, the text
// at its top left in the window-text colour.
void drawLabel(QPainter& painter, const QRect& place, const QString& text, const QFont& font);

// A radio item, its indicator and its text, unfocused; greyed when not
// enabled.
void drawRadioItem(QPainter& painter, const QRect& place, const QString& text, bool checked, const QFont& font,
                   double level, bool enabled = true);

// The option group's font at level: the largest up to the level's size
// that keeps its title whole on its frame and each item's text whole beside
// its indicator, items[i] (in the group's coordinates at the level) showing
// texts[i].
QFont optionGroupFont(const FontSpec& spec, double level, const QRect& group, const QString& title,
                      std::span<const QRect> items, std::span<const QString> texts, double ratio = 1);

// The classic desktop group's frame at place: an etched frame whose top line
// runs through the middle of the title, the title on the face grey over it;
// its lines and gaps grow with the level. The option group's widget paints
// itself with it too.
void drawGroupFrame(QPainter& painter, const QRect& place, const QString& title, const QFont& font, double level);

}  // namespace look
