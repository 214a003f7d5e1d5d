#pragma once

#include <QString>
#include <QTextEdit>

#include "render/color.h"

class QTextCharFormat;

namespace info {

// The font style set: one bit per effect.
enum FontStyle : unsigned {
  fsBold = 1u << 0,
  fsItalic = 1u << 1,
  fsUnderline = 1u << 2,
  fsStrikeOut = 1u << 3,
};
using FontStyles = unsigned;

// Attribute bits of dwMask. The four style bits coincide with the FontStyle
// bits, so a style set is also the mask of the effects it writes.
enum CharAttr : unsigned {
  kAttrBold = fsBold,
  kAttrItalic = fsItalic,
  kAttrUnderline = fsUnderline,
  kAttrStrikeOut = fsStrikeOut,
  kAttrHeight = 1u << 4,
  kAttrOffset = 1u << 5,
  kAttrColor = 1u << 6,
  kAttrCharset = 1u << 7,
  kAttrFace = 1u << 8,
};
inline constexpr unsigned kAttrEffects = kAttrBold | kAttrItalic | kAttrUnderline | kAttrStrikeOut;
inline constexpr unsigned kAttrAll =
    kAttrEffects | kAttrHeight | kAttrOffset | kAttrColor | kAttrCharset | kAttrFace;

inline constexpr int kTwipsPerPoint = 20;
inline constexpr int kFaceNameMax = 31;

// A character format as the rich-text control reads and writes it. Heights
// and offsets are in twips; a positive offset raises the text.
struct CharFormat {
  unsigned dwMask = 0;  // read: attributes uniform over the selection; write: attributes to set
  FontStyles effects = 0;
  int yHeight = 0;
  int yOffset = 0;
  render::Color color = render::kBlack;
  int charset = 0;
  QString face;

  friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

// A rich-text control: paragraphs of runs, each run with a face, character
// set, colour, style, height and baseline offset, and one insertion format
// at the caret that inserted text takes. Runs in the "Symbol" face show
// their Latin letters as Greek ones, so those are stored as Greek letters.
//
// The twip values are the truth; each run is drawn at twips / 15 pixels
// (the 96-dpi design) with its baseline moved by its offset.
class RichEdit : public QTextEdit {
 public:
  explicit RichEdit(QWidget* parent = nullptr);

  // The control's font: the format of text that was never formatted. The
  // height is in pixels of the 96-dpi design.
  void setBaseFormat(const QString& face, int heightPx, int charset, render::Color color);

  // The character format of the selection: for the empty caret, the
  // insertion format with every attribute in dwMask; otherwise the format of
  // the first selected character, with dwMask holding only the attributes
  // that are the same all over the selection.
  CharFormat selectionCharFormat() const;

  // Writes the attributes named in dwMask to the selection, or to the
  // insertion format when the selection is empty; the rest stay as they are.
  void setSelectionCharFormat(const CharFormat& format);

  // Resizes the selection from its start and scrolls the caret into view.
  // A caret that does not move keeps its insertion format.
  void setSelLength(int length);

  // Replaces the selection with text in the insertion format; the caret
  // ends after it.
  void replaceSelection(const QString& text);

  // Appends a paragraph holding text, in the insertion format in force,
  // and leaves the caret at its end.
  void addLine(const QString& text);

  // Every attribute of a stored run format (dwMask full).
  CharFormat formatOf(const QTextCharFormat& stored) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void store(QTextCharFormat& stored, const CharFormat& change) const;
  QString shownText(const QString& text, const QTextCharFormat& stored) const;

  CharFormat base_;
};

}  // namespace info
