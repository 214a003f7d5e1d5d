#include "look/fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <cmath>

namespace look {

namespace {

struct Face {
  QStringList families;
  QFont::StyleHint hint;
  QFont::Weight weight;
};

Face faceFor(const QString& name) {
  const QString n = name.trimmed();
  if (n.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0 || isSymbolFace(n)) {
    return {{QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif")},
            QFont::Serif,
            QFont::Normal};
  }
  if (n.compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0) {
    return {{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}, QFont::SansSerif, QFont::Black};
  }
  // "Arial", "MS Sans Serif" and anything unknown.
  return {{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")},
          QFont::SansSerif,
          QFont::Normal};
}

// With none of the sans faces installed (a bare system, or a font
// configuration that lists no fonts) every text would come out as empty
// boxes. The program carries Liberation Sans for that case, so the text and
// its metrics stay what they are everywhere else; the other faces then fall
// back to it. A build that carries every face it draws with (Windows) uses
// them always, whatever the system has.
void ensureShippedFace() {
  [[maybe_unused]] static const bool registered = [] {
#ifndef LUMORA_SHIPS_EVERY_FACE
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : faceFor(QStringLiteral("Arial")).families) {
      if (installed.contains(family, Qt::CaseInsensitive)) return true;
    }
#endif
    bool added = true;
    for (const QFileInfo& font : QDir(QStringLiteral(":/lumora/fonts")).entryInfoList(QDir::Files, QDir::Name)) {
      QFile file(font.filePath());
      added = file.open(QIODevice::ReadOnly) && QFontDatabase::addApplicationFontFromData(file.readAll()) >= 0 && added;
    }
    return added;
  }();
}

QFont withPixelSize(const Face& face, int px) {
  ensureShippedFace();
  QFont f;
  f.setFamilies(face.families);
  f.setStyleHint(face.hint);
  f.setWeight(face.weight);
  f.setPixelSize(std::max(1, px));
  // Qt drops hinting whenever the screen is scaled (QT_SCALE_FACTOR), which
  // would change the glyphs drawn into the 1:1 client image; the drawings
  // stay the same pixels at every scale with a fixed choice, the one
  // Debian's font configuration makes by default.
  f.setHintingPreference(QFont::PreferVerticalHinting);
  return f;
}

}  // namespace

bool isSymbolFace(const QString& name) {
  return name.trimmed().compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QFont resolveFont(const QString& name, int height) {
  const Face face = faceFor(name);
  if (height <= 0) {
    return withPixelSize(face, height == 0 ? 11 : -height);
  }
  // A positive height asks for the whole cell; scale the em to fit it.
  const QFont probe = withPixelSize(face, height);
  const int cell = QFontMetrics(probe).height();
  const int px = cell > 0 ? static_cast<int>(std::lround(double(height) * height / cell)) : height;
  return withPixelSize(face, px);
}

QString symbolText(const QString& text) {
  // The face's layout of Greek letters on the Latin keys.
  static const char16_t kUpper[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
                                      u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
  static const char16_t kLower[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
                                      u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
  QString out = text;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z') {
      c = QChar(kLower[u - u'a']);
    } else if (u >= u'A' && u <= u'Z') {
      c = QChar(kUpper[u - u'A']);
    }
  }
  return out;
}

}  // namespace look
