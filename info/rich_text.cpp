#include "info/rich_text.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "look/fonts.h"
#include "look/zoom.h"

// A twip count times a double factor is exact in a significand of 64 bits
// or more (x87's extended, or quad precision as on arm64), so the script
// levels round the same products everywhere.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "script levels round the exact products of a twip count and a double factor");

namespace info {

namespace {

// The model's attributes live in their own properties of each run; the
// font, colour and baseline Qt draws with are derived from them.
enum Property {
  kStylesProp = QTextFormat::UserProperty + 1,
  kHeightProp,
  kOffsetProp,
  kColorProp,
  kFaceProp,
};

// One pixel of the 96-dpi design is 15 twips.
constexpr double kTwipsPerPixel = 15.0;

// The dpi the text engine lays out with (it follows the primary screen
// unless the application asks for 96).
double layoutDpi() {
  if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) {
    return 96.0;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? qRound(screen->logicalDotsPerInchY()) : 96.0;
  return dpi > 0 ? dpi : 96.0;
}

unsigned differences(const CharFormat& a, const CharFormat& b) {
  unsigned d = (a.styles ^ b.styles) & kStyleFields;
  if (a.heightTwips != b.heightTwips) d |= kHeightField;
  if (a.offsetTwips != b.offsetTwips) d |= kOffsetField;
  if (a.color != b.color) d |= kColorField;
  if (a.face != b.face) d |= kFaceField;
  return d;
}

// A whole number of twips from an extended-precision product, half to even.
int twips(long double value) { return static_cast<int>(std::nearbyint(value)); }

// Calls visit(position, length, format) for every run of the document that
// overlaps the characters start .. end - 1, clipped to them.
template <class Visit>
void forEachRunIn(const QTextDocument* document, int start, int end, Visit visit) {
  for (QTextBlock b = document->findBlock(start); b.isValid() && b.position() < end; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      const int from = std::max(start, fr.position());
      const int to = std::min(end, fr.position() + fr.length());
      if (from < to) visit(from, to, fr.charFormat());
    }
  }
}

}  // namespace

RichText::RichText(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(false);
  setUndoRedoEnabled(false);
  setBaseFormat(QStringLiteral("MS Sans Serif"), 11, look::kWindowText);
}

void RichText::setZoomLevel(double level) {
  document()->setDocumentMargin(document()->documentMargin() / level_ * level);
  level_ = level;
  setBaseFormat(base_.face, base_.heightTwips / static_cast<int>(kTwipsPerPixel), base_.color);
}

void RichText::setBaseFormat(const QString& face, int heightPx, look::Color color) {
  base_ = CharFormat{kAllFields, 0, static_cast<int>(heightPx * kTwipsPerPixel), 0, color, face.left(kFaceNameMax)};
  document()->setDefaultFont(look::resolveFont(face, -look::zoomedMeasure(heightPx, level_)));
  QPalette pal = palette();
  pal.setColor(QPalette::Text, color.toQColor());
  setPalette(pal);
}

CharFormat RichText::formatOf(const QTextCharFormat& stored) const {
  CharFormat f = base_;
  f.fields = kAllFields;
  if (stored.hasProperty(kStylesProp)) f.styles = static_cast<FontStyles>(stored.intProperty(kStylesProp));
  if (stored.hasProperty(kHeightProp)) f.heightTwips = stored.intProperty(kHeightProp);
  if (stored.hasProperty(kOffsetProp)) f.offsetTwips = stored.intProperty(kOffsetProp);
  if (stored.hasProperty(kColorProp)) {
    const auto packed = static_cast<unsigned>(stored.intProperty(kColorProp));
    f.color = look::rgb(packed & 0xff, (packed >> 8) & 0xff, (packed >> 16) & 0xff);
  }
  if (stored.hasProperty(kFaceProp)) f.face = stored.stringProperty(kFaceProp);
  return f;
}

void RichText::store(QTextCharFormat& stored, const CharFormat& change) const {
  CharFormat f = formatOf(stored);
  const unsigned m = change.fields;
  const unsigned styleBits = m & kStyleFields;
  f.styles = (f.styles & ~styleBits) | (change.styles & styleBits);
  if (m & kHeightField) f.heightTwips = change.heightTwips;
  if (m & kOffsetField) f.offsetTwips = change.offsetTwips;
  if (m & kColorField) f.color = change.color;
  if (m & kFaceField) f.face = change.face.left(kFaceNameMax);

  stored.setProperty(kStylesProp, static_cast<int>(f.styles));
  stored.setProperty(kHeightProp, f.heightTwips);
  stored.setProperty(kOffsetProp, f.offsetTwips);
  stored.setProperty(kColorProp, static_cast<int>(f.color.packed()));
  stored.setProperty(kFaceProp, f.face);

  // What Qt draws: the substitute face at twips / 15 pixels times the zoom
  // level, moved by the offset. Qt measures a baseline offset in percent of
  // the run's ascent + descent, so the twips are turned into that.
  QFont font = look::resolveFont(f.face, -1);
  font.setPointSizeF(std::max(1, f.heightTwips) / double(kTwipsPerPoint) * 96.0 / layoutDpi() * level_);
  if (f.styles & kBold) font.setWeight(QFont::Bold);
  font.setItalic(f.styles & kItalic);
  font.setUnderline(f.styles & kUnderline);
  font.setStrikeOut(f.styles & kStrikeOut);

  stored.setFontFamilies(font.families());
  stored.setFontStyleHint(font.styleHint());
  stored.setFontPointSize(font.pointSizeF());
  stored.setFontWeight(font.weight());
  stored.setFontItalic(font.italic());
  stored.setFontUnderline(font.underline());
  stored.setFontStrikeOut(font.strikeOut());
  stored.setForeground(f.color.toQColor());
  stored.setVerticalAlignment(QTextCharFormat::AlignNormal);
  const QFontMetricsF metrics(font);
  const double cell = metrics.ascent() + metrics.descent();
  stored.setBaselineOffset(cell > 0 ? 100.0 * (f.offsetTwips / kTwipsPerPixel * level_) / cell : 0.0);
}

QString RichText::shownText(const QString& text, const QTextCharFormat& stored) const {
  return look::isSymbolFace(formatOf(stored).face) ? look::symbolText(text) : text;
}

CharFormat RichText::selectionFormat() const {
  const QTextCursor c = textCursor();
  if (!c.hasSelection()) {
    return formatOf(c.charFormat());
  }
  CharFormat result;
  bool first = true;
  forEachRunIn(document(), c.selectionStart(), c.selectionEnd(), [&](int, int, const QTextCharFormat& stored) {
    const CharFormat f = formatOf(stored);
    if (first) {
      result = f;
      first = false;
    } else {
      result.fields &= ~differences(result, f);
    }
  });
  return first ? formatOf(c.charFormat()) : result;
}

void RichText::setSelectionFormat(const CharFormat& change) {
  QTextCursor c = textCursor();
  if (!c.hasSelection()) {
    QTextCharFormat insertion = c.charFormat();
    store(insertion, change);
    c.setCharFormat(insertion);
    setTextCursor(c);
    return;
  }
  // Each run keeps what the change does not name, so the runs are
  // rewritten one by one; collect them first, rewriting moves fragments.
  struct Piece {
    int from;
    int to;
    QTextCharFormat format;
  };
  std::vector<Piece> pieces;
  forEachRunIn(document(), c.selectionStart(), c.selectionEnd(), [&](int from, int to, const QTextCharFormat& stored) {
    pieces.push_back({from, to, stored});
  });
  QTextCursor w(document());
  w.beginEditBlock();
  for (Piece& p : pieces) {
    store(p.format, change);
    w.setPosition(p.from);
    w.setPosition(p.to, QTextCursor::KeepAnchor);
    w.setCharFormat(p.format);
  }
  w.endEditBlock();
}

void RichText::setSelectionLength(int length) {
  QTextCursor c = textCursor();
  const int start = c.selectionStart();
  const int last = document()->characterCount() - 1;
  c.setPosition(start);
  c.setPosition(std::clamp(start + length, 0, last), QTextCursor::KeepAnchor);
  setTextCursor(c);
  ensureCursorVisible();
}

void RichText::replaceSelection(const QString& text) {
  QTextCursor c = textCursor();
  QTextCharFormat format = c.charFormat();
  if (c.hasSelection()) {
    // The replacement takes the format of the first character it replaces.
    QTextCursor first(document());
    first.setPosition(c.selectionStart() + 1);
    format = first.charFormat();
  }
  c.insertText(shownText(text, format), format);
  setTextCursor(c);
}

void RichText::appendParagraph(const QString& text) {
  QTextCursor c = textCursor();
  const QTextCharFormat format = c.charFormat();
  c.movePosition(QTextCursor::End);
  if (!document()->isEmpty()) {
    c.insertBlock(QTextBlockFormat(), format);
  }
  c.insertText(shownText(text, format), format);
  setTextCursor(c);
}

void RichText::setScriptLevel(ScriptLevel level) {
  double heightFactor = 1 / 0.7;
  double offsetFactor = 0;
  if (level == ScriptLevel::Index) {
    heightFactor = 0.7;
    offsetFactor = -0.3;
  } else if (level == ScriptLevel::Exponent) {
    heightFactor = 0.7;
    offsetFactor = 0.3;
  }
  // Read the format in force with the fields it reports, and write it back
  // with the same fields, so that everything but height and offset stays.
  CharFormat format = selectionFormat();
  format.heightTwips = twips(static_cast<long double>(format.heightTwips) * heightFactor);
  format.offsetTwips = twips(static_cast<long double>(format.heightTwips) * offsetFactor);
  setSelectionFormat(format);
  setSelectionLength(0);
}

void RichText::setColorAndStyles(look::Color color, FontStyles styles) {
  CharFormat format;
  format.fields = kColorField;
  format.color = color;
  setSelectionFormat(format);
  format.fields = kStyleFields;
  format.styles = styles;
  setSelectionFormat(format);
}

void RichText::setFace(const QString& name, int sizePt) {
  CharFormat format;
  format.fields = kFaceField;
  format.face = name.left(kFaceNameMax);
  setSelectionFormat(format);
  format.fields = kHeightField;
  format.heightTwips = sizePt * kTwipsPerPoint;
  setSelectionFormat(format);
}

}  // namespace info
