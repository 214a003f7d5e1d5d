#include "info/richedit.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <vector>

#include "render/fonts.h"

namespace info {

namespace {

// The model's attributes live in their own properties of each run; the
// font, colour and baseline Qt draws with are derived from them.
enum Property {
  kEffectsProp = QTextFormat::UserProperty + 1,
  kHeightProp,
  kOffsetProp,
  kColorProp,
  kCharsetProp,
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
  unsigned d = (a.effects ^ b.effects) & kAttrEffects;
  if (a.yHeight != b.yHeight) d |= kAttrHeight;
  if (a.yOffset != b.yOffset) d |= kAttrOffset;
  if (a.color != b.color) d |= kAttrColor;
  if (a.charset != b.charset) d |= kAttrCharset;
  if (a.face != b.face) d |= kAttrFace;
  return d;
}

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

RichEdit::RichEdit(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(false);
  setUndoRedoEnabled(false);
  setBaseFormat(QStringLiteral("MS Sans Serif"), 11, 1, render::kWindowText);
}

void RichEdit::setBaseFormat(const QString& face, int heightPx, int charset, render::Color color) {
  base_ = CharFormat{kAttrAll, 0, static_cast<int>(heightPx * kTwipsPerPixel), 0, color, charset,
                     face.left(kFaceNameMax)};
  document()->setDefaultFont(render::resolveFont(face, -heightPx));
  QPalette pal = palette();
  pal.setColor(QPalette::Text, color.toQColor());
  setPalette(pal);
}

CharFormat RichEdit::formatOf(const QTextCharFormat& stored) const {
  CharFormat f = base_;
  f.dwMask = kAttrAll;
  if (stored.hasProperty(kEffectsProp)) f.effects = static_cast<FontStyles>(stored.intProperty(kEffectsProp));
  if (stored.hasProperty(kHeightProp)) f.yHeight = stored.intProperty(kHeightProp);
  if (stored.hasProperty(kOffsetProp)) f.yOffset = stored.intProperty(kOffsetProp);
  if (stored.hasProperty(kColorProp)) {
    const auto packed = static_cast<unsigned>(stored.intProperty(kColorProp));
    f.color = render::rgb(packed & 0xff, (packed >> 8) & 0xff, (packed >> 16) & 0xff);
  }
  if (stored.hasProperty(kCharsetProp)) f.charset = stored.intProperty(kCharsetProp);
  if (stored.hasProperty(kFaceProp)) f.face = stored.stringProperty(kFaceProp);
  return f;
}

void RichEdit::store(QTextCharFormat& stored, const CharFormat& change) const {
  CharFormat f = formatOf(stored);
  const unsigned m = change.dwMask;
  const unsigned styleBits = m & kAttrEffects;
  f.effects = (f.effects & ~styleBits) | (change.effects & styleBits);
  if (m & kAttrHeight) f.yHeight = change.yHeight;
  if (m & kAttrOffset) f.yOffset = change.yOffset;
  if (m & kAttrColor) f.color = change.color;
  if (m & kAttrCharset) f.charset = change.charset;
  if (m & kAttrFace) f.face = change.face.left(kFaceNameMax);

  stored.setProperty(kEffectsProp, static_cast<int>(f.effects));
  stored.setProperty(kHeightProp, f.yHeight);
  stored.setProperty(kOffsetProp, f.yOffset);
  stored.setProperty(kColorProp, static_cast<int>(f.color.packed()));
  stored.setProperty(kCharsetProp, f.charset);
  stored.setProperty(kFaceProp, f.face);

  // What Qt draws: the substitute face at twips / 15 pixels, moved by the
  // offset. Qt measures a baseline offset in percent of the run's
  // ascent + descent, so the twips are turned into that.
  QFont font = render::resolveFont(f.face, -1);
  font.setPointSizeF(std::max(1, f.yHeight) / double(kTwipsPerPoint) * 96.0 / layoutDpi());
  if (f.effects & fsBold) font.setWeight(QFont::Bold);
  font.setItalic(f.effects & fsItalic);
  font.setUnderline(f.effects & fsUnderline);
  font.setStrikeOut(f.effects & fsStrikeOut);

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
  stored.setBaselineOffset(cell > 0 ? 100.0 * (f.yOffset / kTwipsPerPixel) / cell : 0.0);
}

QString RichEdit::shownText(const QString& text, const QTextCharFormat& stored) const {
  return render::isSymbolFace(formatOf(stored).face) ? render::symbolText(text) : text;
}

CharFormat RichEdit::selectionCharFormat() const {
  const QTextCursor c = textCursor();
  if (!c.hasSelection()) {
    return formatOf(c.charFormat());
  }
  CharFormat result;
  bool first = true;
  forEachRunIn(document(), c.selectionStart(), c.selectionEnd(),
               [&](int, int, const QTextCharFormat& stored) {
                 const CharFormat f = formatOf(stored);
                 if (first) {
                   result = f;
                   first = false;
                 } else {
                   result.dwMask &= ~differences(result, f);
                 }
               });
  return first ? formatOf(c.charFormat()) : result;
}

void RichEdit::setSelectionCharFormat(const CharFormat& change) {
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
  forEachRunIn(document(), c.selectionStart(), c.selectionEnd(),
               [&](int from, int to, const QTextCharFormat& stored) {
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

void RichEdit::setSelLength(int length) {
  QTextCursor c = textCursor();
  const int start = c.selectionStart();
  const int last = document()->characterCount() - 1;
  c.setPosition(start);
  c.setPosition(std::clamp(start + length, 0, last), QTextCursor::KeepAnchor);
  setTextCursor(c);
  ensureCursorVisible();
}

void RichEdit::replaceSelection(const QString& text) {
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

void RichEdit::addLine(const QString& text) {
  QTextCursor c = textCursor();
  const QTextCharFormat format = c.charFormat();
  c.movePosition(QTextCursor::End);
  if (!document()->isEmpty()) {
    c.insertBlock(QTextBlockFormat(), format);
  }
  c.insertText(shownText(text, format), format);
  setTextCursor(c);
}

void RichEdit::keyPressEvent(QKeyEvent* event) {
  // The control keeps Enter for itself even when it cannot be edited, so
  // Enter in the text does not press the window's default button.
  if (isReadOnly() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    event->accept();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

}  // namespace info
