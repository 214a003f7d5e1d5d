/*
 * Checks how requested typefaces and heights become real fonts, and how text meant for the Symbol
 * face becomes Greek letters. The expected families are those installed on the test machine, so
 * other font packages can fail the first test without a code change.
 */
#include "look/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

namespace {

struct FaceCase {
  const char* name;
  const char* installed;  // what this machine's packages provide for it
  bool heavy;
};

TEST(Fonts, NamedFacesResolveToInstalledSubstitutes) {
  const FaceCase cases[] = {
      {"MS Sans Serif", "Liberation Sans", false},    {"Arial", "Liberation Sans", false},
      {"Times New Roman", "Liberation Serif", false}, {"Symbol", "Liberation Serif", false},
      {"Arial Black", "DejaVu Sans", true},           {"No Such Face", "Liberation Sans", false},
  };
  for (const auto& c : cases) {
    const QFont f = look::resolveFont(QString::fromUtf8(c.name), -12);
    // QFontInfo reports the font actually matched, whereas QFont would only repeat the request.
    EXPECT_EQ(QFontInfo(f).family(), QString::fromUtf8(c.installed)) << c.name;
    EXPECT_EQ(f.pixelSize(), 12) << c.name;
    EXPECT_EQ(QFontInfo(f).bold(), c.heavy) << c.name;
  }
}

TEST(Fonts, HeightSignConvention) {
  // Negative: the em in pixels. Positive: the whole cell.
  EXPECT_EQ(look::resolveFont(QStringLiteral("Arial"), -20).pixelSize(), 20);
  const QFont cell = look::resolveFont(QStringLiteral("Arial"), 14);
  // Font metrics are whole pixels, hence the tolerance of one. The em must come out below 14
  // because the cell height includes ascent and descent.
  EXPECT_NEAR(QFontMetrics(cell).height(), 14, 1);
  EXPECT_LT(cell.pixelSize(), 14);
}

TEST(Fonts, SymbolFaceShowsGreek) {
  EXPECT_TRUE(look::isSymbolFace(QStringLiteral("Symbol")));
  EXPECT_FALSE(look::isSymbolFace(QStringLiteral("Times New Roman")));
  // Only the letter is mapped; the spaces and the equals sign pass through unchanged.
  EXPECT_EQ(look::symbolText(QStringLiteral("l = ")), QStringLiteral("λ = "));
  EXPECT_EQ(look::symbolText(QStringLiteral("b = p")), QStringLiteral("β = π"));
  EXPECT_EQ(look::symbolText(QStringLiteral("q/l")), QStringLiteral("θ/λ"));
  EXPECT_EQ(look::symbolText(QStringLiteral("a/a")), QStringLiteral("α/α"));
  EXPECT_EQ(look::symbolText(QStringLiteral("DW")), QStringLiteral("ΔΩ"));
  // Whatever family the substitute resolves to, it has the Greek letters.
  const QFontMetrics m(look::resolveFont(QStringLiteral("Symbol"), -13));
  for (QChar g : QStringLiteral("αβλπθ")) EXPECT_TRUE(m.inFont(g)) << int(g.unicode());
}

}  // namespace
