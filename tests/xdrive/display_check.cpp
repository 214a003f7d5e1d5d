/*
 * Brings the running program to a given setting by clicks and keys, then holds its screen against
 * pictures computed for the same setting. The two halves share only the session and the setting,
 * so the controls must be driven there before the comparison means anything. The comparison grabs
 * three client areas and returns quietly on a match; otherwise it saves both sides as PNGs and
 * throws.
 */
#include "tests/xdrive/display_check.h"

#include <X11/keysym.h>

#include <array>
#include <cstdio>
#include <utility>

#include "tests/xdrive/window_check.h"

namespace xdrive {

void driveTo(Session& s, const Setting& setting) {
  settle(s);
  s.closeHelpWindows();
  s.log("drive to " + std::to_string(setting.wavelengthRow) + "/" + std::to_string(setting.spacing) + "/" +
        std::to_string(setting.distance) + "/" + std::to_string(setting.width) +
        (setting.narrowSlits ? " narrow" : ""));
  // Clicked whatever the setting asks, so every drive starts from the same option; the other one
  // is chosen last, and only for narrow slits.
  s.x.click(s.lumora.atClient(kOptionPlaces[0]));
  s.pace();
  // Steps right of the bar's left end, and the bar's whole span.
  const std::array<std::pair<int, int>, 4> targets{
      std::pair{setting.wavelengthRow - 1, 380}, std::pair{setting.spacing - 20, 20},
      std::pair{setting.distance - 170, 50}, std::pair{setting.width - 10, 90}};
  for (int bar = 0; bar < 4; ++bar) {
    const auto [steps, span] = targets[static_cast<size_t>(bar)];
    s.x.click(s.lumora.atClient(leftArrow(static_cast<Bar>(bar))));
    s.pace();
    // Keys go to whichever window has the focus, so the steps below would be lost without it.
    if (!s.waitForFocus(s.lumora.id())) {
      throw Finding("a click on the main window did not give it the keyboard focus");
    }
    // Row 381 is 380 steps of 380, so End alone reaches it; spacing 39 is 19 of 20, so Home and 19
    // presses of Right. Starting from an end makes the bar's earlier position irrelevant.
    if (steps == span) {
      s.x.key(XK_End);
    } else {
      s.x.key(XK_Home);
      for (int i = 0; i < steps; ++i) s.x.key(XK_Right);
    }
    s.pace();
  }
  if (setting.narrowSlits) {
    s.x.click(s.lumora.atClient(kOptionPlaces[1]));
    s.pace();
  }
  // Away from every control, so nothing shows a hover.
  s.x.moveTo(s.lumora.atClient({400, 425}));
  settle(s);
}

namespace {

// Whether the picture of the area shows what is expected, the text cells
// left out where skipped is not empty.
bool same(const QImage& actual, const QImage& expected, QPoint at, const QRegion& skipped) {
  if (skipped.isEmpty()) return actual == expected;
  // Checked first because the loops read both pictures by the expected one's size.
  if (actual.size() != expected.size()) return false;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      // The skipped region is in client pixels while x and y count from the area's corner, hence
      // the shift by its place.
      if (actual.pixel(x, y) != expected.pixel(x, y) && !skipped.contains(at + QPoint(x, y))) return false;
    }
  }
  return true;
}

}  // namespace

void compareDisplays(Session& s, const Setting& setting, const std::string& name) {
  const Displays expected = expectedDisplays(setting);
  // Whatever the last input left to draw is on the screen now; under wine,
  // once it has come there.
  s.pace();
  const QRegion skipped = s.underWine ? expectedTextCells(setting) : QRegion();
  Displays actual;
  const auto matches = [&] {
    actual = {s.lumora.grabClient(kChartArea), s.lumora.grabClient(kStripArea), s.lumora.grabClient(kFigureArea)};
    return same(actual.chart, expected.chart, kChartArea.topLeft(), skipped) &&
           same(actual.strip, expected.strip, kStripArea.topLeft(), skipped) &&
           same(actual.figure, expected.figure, kFigureArea.topLeft(), skipped);
  };
  // Each try grabs all three areas anew, so the report below shows the last try. Outside wine a
  // single grab decides.
  if (s.underWine ? waitFor(20000, matches, 50) : matches()) {
    std::printf("%s: strip, chart and figure match the model%s\n", name.c_str(),
                s.underWine ? " outside their texts" : "");
    std::fflush(stdout);
    return;
  }
  std::string report = name + ": the displays differ from the model;";
  const std::pair<const char*, std::pair<const QImage*, const QImage*>> parts[] = {
      {"chart", {&expected.chart, &actual.chart}},
      {"strip", {&expected.strip, &actual.strip}},
      {"figure", {&expected.figure, &actual.figure}}};
  for (const auto& [part, images] : parts) {
    const QImage& e = *images.first;
    const QImage& a = *images.second;
    // Counts text cells too, even where the match left them out. A null grab is not read and
    // counts 0.
    long differing = 0;
    for (int y = 0; y < e.height() && !a.isNull(); ++y) {
      for (int x = 0; x < e.width(); ++x) differing += e.pixel(x, y) != a.pixel(x, y);
    }
    report += std::string(" ") + part + ": " + std::to_string(differing) + " pixels differ (" +
              savePng(e, "xdrive-" + name + "-" + part + "-expected.png") + ", " +
              savePng(a, "xdrive-" + name + "-" + part + "-actual.png") + ")";
  }
  throw Finding(report);
}

}  // namespace xdrive
