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

// True for the face that shows Latin letters as Greek ones.
bool isSymbolFace(const QString& name);

// The Unicode text a "Symbol" run shows: a->α, b->β, l->λ, p->π, q->θ and the
// rest of the face's Latin-to-Greek layout; other characters are unchanged.
QString symbolText(const QString& text);

}  // namespace look
