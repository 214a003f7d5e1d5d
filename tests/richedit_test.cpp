/*
 * Exercises a rich edit control's character formatting, from the attributes written to the pixels
 * drawn. Tests insert text with replaceSelection and change formats through masked writes, which
 * go to the selected characters or, when nothing is selected, wait at the caret for the next text.
 * Results are read either from the edit, for the current selection, or from the document, one
 * character at a time. The drawing test paints the document into an image and compares the ink
 * bounds of three letters.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <vector>

#include "info/richedit.h"

namespace {

using info::CharFormat;
using info::RichEdit;

const QString kTimes = QStringLiteral("Times New Roman");
const QString kSymbol = QStringLiteral("Symbol");

class RichEditTest : public ::testing::Test {
 protected:
  // Of these values the tests read the height back in other units: 13 pixels at 15 twips each give
  // a yHeight of 195.
  RichEditTest() { edit.setBaseFormat(kTimes, 13, 238, render::kBlack); }

  // Writes the attributes of mask, with the values fill gives them.
  template <typename Fill>
  void set(unsigned mask, Fill fill) {
    CharFormat f;
    // dwMask names the attributes the write applies to. A value that fill sets without its bit in
    // the mask is not meant to take effect.
    f.dwMask = mask;
    fill(f);
    edit.setSelectionCharFormat(f);
  }
  // The offset is in the mask even when the caller leaves it out, so setHeight(200) would also
  // cancel an earlier raise or drop.
  void setHeight(int height, int offset = 0) {
    set(info::kAttrHeight | info::kAttrOffset, [&](CharFormat& f) {
      f.yHeight = height;
      f.yOffset = offset;
    });
  }
  // Face and charset travel as a pair, so a run never keeps the charset of its previous face.
  void setFace(const QString& face, int charset) {
    set(info::kAttrFace | info::kAttrCharset, [&](CharFormat& f) {
      f.face = face;
      f.charset = charset;
    });
  }
  void select(int from, int to) {
    QTextCursor c = edit.textCursor();
    // The first setPosition places the anchor too; KeepAnchor then moves the caret alone, leaving
    // the span between them selected.
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    edit.setTextCursor(c);
  }
  // The stored format of the character at pos.
  CharFormat at(int pos) {
    QTextCursor c(edit.document());
    // Qt reports the format of the character to the left of a cursor, so reading character 0 needs
    // position 1.
    c.setPosition(pos + 1);
    return edit.formatOf(c.charFormat());
  }

  // Each test gets its own fixture object and therefore an empty edit in the base format.
  RichEdit edit;
};

TEST_F(RichEditTest, UnformattedTextHasTheControlsFont) {
  const CharFormat f = edit.selectionCharFormat();
  EXPECT_EQ(f.dwMask, info::kAttrAll);
  EXPECT_EQ(f.face, kTimes);
  EXPECT_EQ(f.charset, 238);
  EXPECT_EQ(f.yHeight, 195);  // 13 px of the 96-dpi design
  EXPECT_EQ(f.yOffset, 0);
  EXPECT_EQ(f.color, render::kBlack);
  EXPECT_EQ(f.effects, 0u);
}

TEST_F(RichEditTest, InsertionFormatSurvivesAnEmptySelectionThatStaysAndIsTakenByTheNextText) {
  edit.replaceSelection(QStringLiteral("I"));
  setHeight(140, -42);
  // With the selection already empty, this must leave the pending height of 140 in place for the
  // "0" that follows.
  edit.setSelLength(0);
  EXPECT_EQ(edit.selectionCharFormat().yHeight, 140);
  edit.replaceSelection(QStringLiteral("0"));
  // The height was set after "I" was written, so it does not reach back to it.
  EXPECT_EQ(at(0).yHeight, 195);
  EXPECT_EQ(at(1).yHeight, 140);
  EXPECT_EQ(at(1).yOffset, -42);
  // With no new format the caret carries on in the format of the text before it.
  edit.replaceSelection(QStringLiteral("1"));
  EXPECT_EQ(at(2).yHeight, 140);
}

TEST_F(RichEditTest, WritingOneAttributeLeavesTheOthers) {
  setFace(kSymbol, 2);
  set(info::kAttrColor, [](CharFormat& f) { f.color = render::kBlue; });
  set(info::kAttrEffects, [](CharFormat& f) { f.effects = info::fsUnderline; });
  setHeight(140, 42);
  // No text has been inserted, so this reads the format held at the caret, where the four separate
  // writes must have added up.
  const CharFormat f = edit.selectionCharFormat();
  EXPECT_EQ(f.face, kSymbol);
  EXPECT_EQ(f.charset, 2);
  EXPECT_EQ(f.color, render::kBlue);
  EXPECT_EQ(f.effects, unsigned{info::fsUnderline});
  EXPECT_EQ(f.yHeight, 140);
  EXPECT_EQ(f.yOffset, 42);
}

TEST_F(RichEditTest, SelectionReportsOnlyTheAttributesUniformOverIt) {
  edit.replaceSelection(QStringLiteral("ab"));
  setFace(kSymbol, 2);
  edit.replaceSelection(QStringLiteral("cd"));
  select(1, 3);  // "b" in Times, "γ" in Symbol
  const CharFormat f = edit.selectionCharFormat();
  // The selection spans both faces, so neither face nor charset may be reported as uniform, though
  // the height, equal in both runs, still is.
  EXPECT_EQ(f.dwMask & (info::kAttrFace | info::kAttrCharset), 0u);
  EXPECT_EQ(f.dwMask & info::kAttrHeight, unsigned{info::kAttrHeight});
  EXPECT_EQ(f.face, kTimes);  // the first selected character's
  EXPECT_EQ(f.yHeight, 195);
}

TEST_F(RichEditTest, FormattingASelectionKeepsWhatEachRunHasOfTheRest) {
  edit.replaceSelection(QStringLiteral("ab"));
  setFace(kSymbol, 2);
  setHeight(140, -42);
  edit.replaceSelection(QStringLiteral("cd"));
  select(1, 3);
  set(info::kAttrColor, [](CharFormat& f) { f.color = render::kBlue; });
  EXPECT_EQ(at(0).color, render::kBlack);
  EXPECT_EQ(at(1).color, render::kBlue);
  EXPECT_EQ(at(2).color, render::kBlue);
  EXPECT_EQ(at(3).color, render::kBlack);
  // The colour write crosses the border between two runs and must not level their faces, heights
  // or offsets.
  EXPECT_EQ(at(1).face, kTimes);
  EXPECT_EQ(at(1).yHeight, 195);
  EXPECT_EQ(at(2).face, kSymbol);
  EXPECT_EQ(at(2).yHeight, 140);
  EXPECT_EQ(at(2).yOffset, -42);
}

TEST_F(RichEditTest, SymbolFaceShowsItsLatinLettersAsGreek) {
  edit.replaceSelection(QStringLiteral("x "));
  setFace(kSymbol, 2);
  edit.replaceSelection(QStringLiteral("b = p"));
  edit.addLine(QStringLiteral("q/l"));
  // Letters are translated run by run: "x" precedes the switch to Symbol and stays as typed, and
  // the added line inherits Symbol from the caret.
  EXPECT_EQ(edit.toPlainText(), QStringLiteral("x β = π\nθ/λ"));
}

TEST_F(RichEditTest, AddedLineIsANewParagraphInTheInsertionFormatInForce) {
  edit.replaceSelection(QStringLiteral("x"));
  setHeight(140, 42);
  edit.replaceSelection(QStringLiteral("2"));
  setHeight(200, 0);  // set at the caret, nothing written with it yet
  edit.addLine(QStringLiteral("next"));
  ASSERT_EQ(edit.document()->blockCount(), 2);
  EXPECT_EQ(edit.document()->lastBlock().text(), QStringLiteral("next"));
  // Character 2 is the paragraph break after "x2", so the added text begins at 3.
  EXPECT_EQ(at(3).yHeight, 200);
  EXPECT_EQ(at(3).yOffset, 0);
  // The document's count takes in a closing separator that the caret cannot pass: "x2", a break
  // and "next" make 7, plus 1, and the caret ends at 7.
  EXPECT_EQ(edit.textCursor().position(), edit.document()->characterCount() - 1);
  EXPECT_FALSE(edit.textCursor().hasSelection());
}

// The ink of one letter: its columns and its rows.
struct Ink {
  int left = -1;
  int right = -1;
  int top = -1;
  int bottom = -1;
};

// The letters of a one-line picture, left to right, as runs of columns
// holding dark ink.
std::vector<Ink> lettersIn(const QImage& image) {
  // Only fairly dark pixels count, so faint antialiasing does not widen a letter or join it to its
  // neighbour.
  auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 110; };
  std::vector<Ink> letters;
  bool inLetter = false;
  for (int x = 0; x < image.width(); ++x) {
    bool any = false;
    for (int y = 0; y < image.height(); ++y) {
      if (dark(x, y)) {
        any = true;
        if (!inLetter) {
          // The first dark pixel opens a letter as a one-pixel box, which later pixels stretch
          // right, up and down.
          letters.push_back({x, x, y, y});
          inLetter = true;
        }
        Ink& ink = letters.back();
        ink.right = x;
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
    // An empty column closes the current letter, and the next dark pixel then opens a new one.
    inLetter = any;
  }
  return letters;
}

// Each run is drawn at its height (twips / 15 pixels) and moved by its
// offset: here 84 twips, 5.6 px below and above the baseline.
TEST_F(RichEditTest, RunsAreDrawnAtTheirHeightAndOffset) {
  set(info::kAttrHeight, [](CharFormat& f) { f.yHeight = 400; });  // large, for measurable ink
  edit.replaceSelection(QStringLiteral("I"));
  setHeight(280, -84);
  // Without the spaces the capitals could run together and be measured as one letter.
  edit.replaceSelection(QStringLiteral(" I "));
  setHeight(280, 84);
  edit.replaceSelection(QStringLiteral("I"));

  QTextDocument* doc = edit.document();
  doc->setDocumentMargin(0);
  doc->setTextWidth(300);
  QImage image(300, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The painter must be finished with the image before lettersIn reads it, hence the block.
    QPainter painter(&image);
    doc->drawContents(&painter);
  }
  const std::vector<Ink> letters = lettersIn(image);
  ASSERT_EQ(letters.size(), 3u);
  const Ink& normal = letters[0];
  const Ink& index = letters[1];
  const Ink& exponent = letters[2];

  // At 15 twips a pixel this is 5.6; ink falls on whole rows, so the checks below allow one pixel
  // either way.
  const double shift = 84 / 15.0;
  EXPECT_NEAR(index.bottom - normal.bottom, shift, 1.0);
  EXPECT_NEAR(normal.bottom - exponent.bottom, shift, 1.0);
  // Both bounds are inclusive, so rows 10 to 27 would make a height of 18. The smaller runs are
  // 280 twips against 400, a ratio of 0.7.
  const double normalHeight = normal.bottom - normal.top + 1;
  EXPECT_NEAR(index.bottom - index.top + 1, normalHeight * 0.7, 1.5);
  EXPECT_NEAR(exponent.bottom - exponent.top + 1, normalHeight * 0.7, 1.5);
  // A capital I of the Times face is about 0.66 em high; 400 twips are 26.7 px.
  EXPECT_NEAR(normalHeight, 400 / 15.0 * 0.66, 2.0);
}

}  // namespace
