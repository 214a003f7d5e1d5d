#pragma once

#include <QColor>
#include <QRgb>
#include <cstdint>

namespace look {

// A 24-bit colour. Components are bytes; the packed form puts red in the
// lowest byte, then green, then blue.
struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  constexpr std::uint32_t packed() const {
    return std::uint32_t{r} | (std::uint32_t{g} << 8) | (std::uint32_t{b} << 16);
  }
  constexpr QRgb toQRgb() const { return qRgb(r, g, b); }
  QColor toQColor() const { return QColor(r, g, b); }
  static constexpr Color fromQRgb(QRgb v) {
    return {static_cast<std::uint8_t>(qRed(v)), static_cast<std::uint8_t>(qGreen(v)),
            static_cast<std::uint8_t>(qBlue(v))};
  }

  friend constexpr bool operator==(Color, Color) = default;
};

// Composes a colour from three components 0..255; the caller guarantees the
// range, as every drawing of the program does.
constexpr Color rgb(int r, int g, int b) {
  return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

// The named colours of the program. kBtnFace is the one grey of every
// face and ground; the application palette is derived from it too.
inline constexpr Color kBlack = rgb(0, 0, 0);
inline constexpr Color kWhite = rgb(255, 255, 255);
inline constexpr Color kBtnFace = rgb(240, 240, 240);
inline constexpr Color kBlue = rgb(0, 0, 255);
inline constexpr Color kRed = rgb(255, 0, 0);
inline constexpr Color kWindowText = rgb(0, 0, 0);
// The shadow line of an etched frame or a bevel; its light line is white.
inline constexpr Color kBtnShadow = rgb(160, 160, 160);

// White light's luminance curve on the chart, where white would not show,
// and the line between the live and the kept halves of the strip, seen
// against the white centre and the dark fringes alike.
inline constexpr Color kWhiteLightCurve = rgb(0, 0, 0);
inline constexpr Color kReferenceDivider = rgb(128, 128, 128);

// The measuring tools over the pictures: a label's ground and frame, the
// marks of the orders, and the dark bands' shade, black at this opacity.
inline constexpr Color kLabelGround = rgb(255, 255, 225);
inline constexpr Color kLabelFrame = rgb(80, 80, 80);
inline constexpr Color kMarkColour = rgb(40, 40, 40);
inline constexpr int kDarkBandOpacity = 64;

}  // namespace look
