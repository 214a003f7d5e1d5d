#pragma once

#include <QFont>
#include <QString>

namespace look {

// The faces the program names do not all exist here. Each maps to installed
// families, first choice first (Liberation is metric-compatible with the
// Arial and Times New Roman faces; DejaVu is always there):
//   "MS Sans Serif", "Arial"  -> Liberation Sans, DejaVu Sans
//   "Arial Black"             -> DejaVu Sans, black weight
//   "Times New Roman"         -> Liberation Serif, DejaVu Serif
//   "Symbol"                  -> Liberation Serif, DejaVu Serif, with its
//                                Latin letters shown as Greek (symbolText)
// height follows the canvas convention: negative = character height (em) in
// pixels, positive = cell height in pixels.
QFont resolveFont(const QString& name, int height);

// A font of the design: a face as the program names it and its height as
// resolveFont takes it.
struct FontSpec {
  const char* face;
  int height;
  QString faceName() const { return QString::fromLatin1(face); }
  QFont resolved() const { return resolveFont(faceName(), height); }
};

// The fonts of the main window, each set in one place:
// - the window's own, which its drawing surface starts with;
inline constexpr FontSpec kWindowFont{"MS Sans Serif", -11};
// - the application's default, for menus and controls;
inline constexpr FontSpec kDefaultFont{"MS Sans Serif", -12};
// - the captions, the option group, the read-outs, the axis's labels and
//   the figure's letters;
inline constexpr FontSpec kCaptionFont{"Arial", -12};
// - the Greek letter of the wavelength's caption and of the second option;
inline constexpr FontSpec kSymbolFont{"Symbol", -12};
inline constexpr FontSpec kOptionSymbolFont{"Symbol", -13};
// - the measuring tools' labels and the orders' numbers.
inline constexpr FontSpec kLabelFont{"Arial", -11};
inline constexpr FontSpec kOrderFont{"Arial", -9};

// The Help windows' fonts, each window's design:
// - the windows' own: About, the description, the list of keys;
inline constexpr FontSpec kAboutWindowFont{"MS Sans Serif", -9};
inline constexpr FontSpec kDescriptionWindowFont{"MS Sans Serif", -11};
inline constexpr FontSpec kShortcutsWindowFont{"MS Sans Serif", -12};
// - the About window's OK button;
inline constexpr FontSpec kAboutButtonFont{"MS Sans Serif", -11};
// - the banner beside the picture: the series, the program's name (bold)
//   and the small print (Freeware, copyright, address);
inline constexpr FontSpec kSeriesFont{"Arial Black", -26};
inline constexpr FontSpec kProgramNameFont{"Arial", -20};
inline constexpr FontSpec kSmallPrintFont{"Arial", -11};
// - the About window's terms and the list of keys.
inline constexpr FontSpec kTermsFont{"Arial", -12};
inline constexpr FontSpec kShortcutsListFont{"Arial", -12};

// True for the face that shows Latin letters as Greek ones.
bool isSymbolFace(const QString& name);

// The Unicode text a "Symbol" run shows: a->α, b->β, l->λ, p->π, q->θ and the
// rest of the face's Latin-to-Greek layout; other characters are unchanged.
QString symbolText(const QString& text);

}  // namespace look
