#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

#include "render/frame.h"

// What the measuring tools read off the pictures, and how they write it
// beside the pictures and say it to a screen reader: the same numbers in
// both, with the locale's decimal separator.
namespace measuring {

// What the pictures show at a point of the screen: the column under x
// (render::ScreenAxis::columnOf), as the frame holds it.
struct PointReading {
  long mm = 0;               // the column's x
  double intensity = 0;      // I/I₀ there, or in white light Y/Y₀
  bool peak = false;         // the column is a maximum of the drawn curve (render/peaks.h)
  std::optional<int> order;  // the peak's order, when clear
  bool luminance = false;    // white light: the intensity is the relative luminance
  bool kept = false;         // read off the kept pattern
};
// What a pattern shows there, the live one of a frame or the kept one.
// Nothing but zeros off the screen's columns.
PointReading readPoint(const render::Pattern& pattern, double xMm, bool kept = false);

// The label beside the point, one line each: "x = 1,2 cm (12 mm)",
// "I/I₀ = 0,44" (in white light "Y/Y₀ = 0,44") and, at a maximum, "m = 1",
// or "maksimum" where its order is not clear; "odniesienie" last when read
// off the kept pattern.
QStringList pointLabel(const PointReading& reading, const QLocale& locale);
// As spoken: "x = 1,2 cm, natężenie 0,44" (in white light "luminancja
// 0,44"), and at a maximum ", jasny prążek rzędu 1" (", maksimum jasnego
// prążka" without an order); "odniesienie: " before it off the kept pattern.
QString spokenPoint(const PointReading& reading, const QLocale& locale);

// A ruler from one x to another: its length and how many fringe spacings
// λL/d it spans.
struct RulerReading {
  double lengthMm = 0;
  double spacings = 0;
};
// In white light the spacing is that of 550 nm.
RulerReading readRuler(const render::Pattern& pattern, double fromMm, double toMm);

// "Δx = 11,3 cm ≈ 3,0·λL/d": the length in cm with one decimal, the count
// of spacings with one.
QString rulerLabel(const RulerReading& reading, const QLocale& locale);
// "linijka: Δx = 11,3 cm, 3,0 odstępu prążków".
QString spokenRuler(const RulerReading& reading, const QLocale& locale);

// How an order's place is marked on the chart: by its order m, "2", "−1",
// "0", the m that the pointer's reading gives on the peak ("m = 2") and
// that pupils meet as the path difference mλ; short enough to stand apart
// at the closest fringes.
QString orderPlaceText(int order);

}  // namespace measuring
