#pragma once
// Checks of a picture of the client area shown at a zoom level against the
// 1:1 client surface: outside its texts every pixel is an exact block of
// the 1:1 pixel (N × N at a whole level, its nearest-neighbour block at a
// fitted one), and the texts are drawn anew rather than enlarged.

#include <QColor>
#include <QImage>
#include <QLocale>
#include <QRect>
#include <QRegion>
#include <QString>
#include <string>
#include <vector>

#include "look/zoom.h"
#include "render/canvas.h"
#include "render/layout.h"
#include "render/paint_programme.h"

namespace testing_support {

// The client surface after the full paint of an experiment, with the texts
// it shows.
struct PaintedSurface {
  render::ClientSurface surface;
  render::TextRecorder texts;
  render::PaintProgramme programme{surface.canvas()};

  explicit PaintedSurface(const optics::Experiment& experiment, const QLocale& locale = QLocale::c()) {
    surface.canvas().setTextRecorder(&texts);
    programme.paintAll(render::frameOf(experiment, locale));
  }
  const QImage& image() const { return surface.image(); }
};

// The places of the client area's widgets (bars, captions, λ labels, the
// option group, the note of full screen): they are not the surface's pixels.
inline std::vector<QRect> widgetAreas() {
  std::vector<QRect> areas{render::kWavelengthSymbolArea, render::kSlitWidthOptionArea, render::kNarrowSlitSymbolArea,
                           render::kNoteArea};
  for (const render::ControlPlace& control : render::kControlPlaces) {
    areas.push_back(control.bar);
    areas.push_back(control.captionArea);
  }
  return areas;
}

// The cells of the texts that show, in client pixels.
inline QRegion textCells(const render::TextRecorder& texts) {
  QRegion cells;
  for (const render::TextRun& run : texts.runs()) cells += run.cell;
  return cells;
}

// The pixels the texts that show actually cover, in client pixels.
inline QRegion shownTexts(const render::TextRecorder& texts) {
  QRegion shown;
  for (const render::TextRun& run : texts.runs()) shown += run.shown;
  return shown;
}

// The device pixels that a part of the client area (client pixels) fills at
// factor on a screen that Qt scales by a whole ratio: the part's place at
// factor, each of its pixels ratio × ratio.
inline QRect blockOf(const QRect& client, double factor, int ratio = 1) {
  const QRect r = look::zoomed(client, factor);
  return {r.topLeft() * ratio, r.size() * ratio};
}

// The first pixel of shown (the client area at factor) that is not the 1:1
// pixel it stands for, outside skipped (client pixels); empty when there is
// none. Also counts the pixels compared.
inline QString firstDifference(const QImage& shown, const QImage& oneToOne, double factor, const QRegion& skipped,
                               long* compared = nullptr, int ratio = 1) {
  long count = 0;
  for (int y = 0; y < oneToOne.height(); ++y) {
    for (int x = 0; x < oneToOne.width(); ++x) {
      if (skipped.contains(QPoint(x, y))) continue;
      const QRgb want = oneToOne.pixel(x, y);
      const QRect block = blockOf(QRect(x, y, 1, 1), factor, ratio);
      for (int sy = block.top(); sy <= block.bottom(); ++sy) {
        for (int sx = block.left(); sx <= block.right(); ++sx) {
          ++count;
          const QRgb got = shown.pixel(sx, sy);
          if (got != want) {
            return QStringLiteral("client (%1,%2), shown (%3,%4): %5, expected %6")
                .arg(x)
                .arg(y)
                .arg(sx)
                .arg(sy)
                .arg(QColor(got).name(), QColor(want).name());
          }
        }
      }
    }
  }
  if (compared != nullptr) *compared = count;
  return {};
}

// Whether the cell (client pixels) shows as factor × factor blocks of one
// colour each, as an enlarged 1:1 text would.
inline bool inBlocks(const QImage& shown, const QRect& cell, double factor, int ratio = 1) {
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) {
      const QRect block = blockOf(QRect(x, y, 1, 1), factor, ratio);
      const QRgb first = shown.pixel(block.topLeft());
      for (int sy = block.top(); sy <= block.bottom(); ++sy) {
        for (int sx = block.left(); sx <= block.right(); ++sx) {
          if (shown.pixel(sx, sy) != first) return false;
        }
      }
    }
  }
  return true;
}

// Pixels of the area that differ from the background colour.
inline int inkIn(const QImage& picture, const QRect& area, QRgb background) {
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ink += picture.pixel(x, y) != background ? 1 : 0;
  }
  return ink;
}

// What is wrong with the client area shown at level (shown) against the
// 1:1 surface painted with texts; none when it is right: the pictures in
// exact blocks over most of the area, every text drawn anew rather than
// enlarged. The widgets and the read-outs' rows (texts that change length)
// are not pictures. compared gets the device pixels compared. On a screen
// that Qt scales by a whole ratio each pixel at the level is ratio × ratio
// device pixels, and the texts are drawn at the device's resolution.
inline std::vector<std::string> enlargedFaults(const QImage& shown, const QImage& surface, double level,
                                               const render::TextRecorder& texts, long* compared = nullptr,
                                               int ratio = 1) {
  if (shown.size() != blockOf(surface.rect(), level, ratio).size()) {
    return {"the shown picture is not the surface's size times the level"};
  }
  QRegion skipped = textCells(texts);
  for (const QRect& r : widgetAreas()) skipped += r;
  for (const render::ControlPlace& control : render::kControlPlaces) {
    skipped += QRect(control.readout.x(), control.readout.y(), surface.width() - control.readout.x(), 16);
  }
  long count = 0;
  std::vector<std::string> faults;
  const QString difference = firstDifference(shown, surface, level, skipped, &count, ratio);
  if (!difference.isEmpty()) {
    faults.push_back("a picture's pixel is not its 1:1 pixel in a block: " + difference.toStdString());
  } else if (count <= 200000L * level * level * ratio * ratio) {
    faults.push_back("only " + std::to_string(count) + " device pixels compared: most of the area is pictures");
  }
  for (const render::TextRun& run : texts.runs()) {
    const QRect cell = run.shown.boundingRect() & QRect(QPoint(), surface.size());
    if (inBlocks(shown, cell, level, ratio)) {
      faults.push_back("the text \"" + run.text.toStdString() + "\" is an enlarged 1:1 text");
    } else if (ratio > 1 && !run.text.trimmed().isEmpty() && inBlocks(shown, blockOf(cell, level), ratio)) {
      faults.push_back("the text \"" + run.text.toStdString() +
                       "\" is drawn at the level and enlarged, not at the "
                       "device's resolution");
    }
  }
  if (compared != nullptr) *compared = count;
  return faults;
}

}  // namespace testing_support
