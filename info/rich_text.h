#pragma once

#include <QString>
#include <QTextEdit>

#include "look/color.h"

class QTextCharFormat;

namespace info {

// The style set of a run: one bit per effect.
enum FontStyle : unsigned {
  kBold = 1u << 0,
  kItalic = 1u << 1,
  kUnderline = 1u << 2,
  kStrikeOut = 1u << 3,
};
using FontStyles = unsigned;

// Which fields of a CharFormat are meant. The four style bits coincide with
// the FontStyle bits, so a style set is also the mask of the effects it sets.
enum CharField : unsigned {
  kBoldField = kBold,
  kItalicField = kItalic,
  kUnderlineField = kUnderline,
  kStrikeOutField = kStrikeOut,
  kHeightField = 1u << 4,
  kOffsetField = 1u << 5,
  kColorField = 1u << 6,
  kFaceField = 1u << 7,
};
inline constexpr unsigned kStyleFields = kBoldField | kItalicField | kUnderlineField | kStrikeOutField;
inline constexpr unsigned kAllFields = kStyleFields | kHeightField | kOffsetField | kColorField | kFaceField;

inline constexpr int kTwipsPerPoint = 20;
inline constexpr int kFaceNameMax = 31;

// A character format as the control reads and writes it. Heights and offsets
// are in twips (1/20 point); a positive offset raises the text.
struct CharFormat {
  unsigned fields = 0;  // read: uniform over the selection; write: the fields to set
  FontStyles styles = 0;
  int heightTwips = 0;
  int offsetTwips = 0;
  look::Color color = look::kBlack;
  QString face;

  friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

// Where text goes relative to the baseline.
enum class ScriptLevel { Index = -1, Normal = 0, Exponent = 1 };

// A rich-text control: paragraphs of runs, each run with a face, colour,
// style, height and baseline offset, and one insertion format at the caret
// that inserted text takes. Runs in the "Symbol" face show their Latin
// letters as Greek ones, so those are stored as Greek letters.
//
// The twip values are the truth; each run is drawn at twips / 15 pixels
// (the 96-dpi design) with its baseline moved by its offset.
class RichText : public QTextEdit {
 public:
  explicit RichText(QWidget* parent = nullptr);

  // The control's font: the format of text that was never formatted. The
  // height is in pixels of the 96-dpi design.
  void setBaseFormat(const QString& face, int heightPx, look::Color color);

  // Shows the text that many times larger: the pixels of the design and the
  // margin times the level, the twips as they are. Set before writing.
  void setZoomLevel(double level);

  // The character format of the selection: for the empty caret, the
  // insertion format with every field; otherwise the format of the first
  // selected character, with `fields` holding only the fields that are the
  // same all over the selection.
  CharFormat selectionFormat() const;

  // Writes the fields named in `fields` to the selection, or to the insertion
  // format when the selection is empty; the rest stay as they are.
  void setSelectionFormat(const CharFormat& format);

  // Resizes the selection from its start and scrolls the caret into view.
  // A caret that does not move keeps its insertion format.
  void setSelectionLength(int length);

  // Replaces the selection with text in the insertion format; the caret
  // ends after it.
  void replaceSelection(const QString& text);

  // Appends a paragraph holding text, in the insertion format in force,
  // and leaves the caret at its end.
  void appendParagraph(const QString& text);

  // Every field of a stored run format.
  CharFormat formatOf(const QTextCharFormat& stored) const;

  // Formatting by the words a writer uses, on the selection (the caret when
  // the text is being written):
  // Index: what follows is smaller and lowered; Exponent: smaller and raised;
  // Normal: back from either. Each step scales the height in force (by 0.7,
  // or by 1/0.7 for Normal) rather than restoring a remembered one, rounding
  // half to even in whole twips, and keeps every other field.
  void setScriptLevel(ScriptLevel level);
  // The colour, then every style effect on or off by membership in styles.
  void setColorAndStyles(look::Color color, FontStyles styles);
  // The face (at most kFaceNameMax characters are taken), then its size.
  void setFace(const QString& name, int sizePt);
  // Inserts the text at the caret in the insertion format.
  void write(const QString& text) { replaceSelection(text); }

 private:
  void store(QTextCharFormat& stored, const CharFormat& change) const;
  QString shownText(const QString& text, const QTextCharFormat& stored) const;

  CharFormat base_;
  double level_ = 1;
};

}  // namespace info
