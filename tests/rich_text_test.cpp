/*
 * Checks how a rich text edit stores, reports and draws character formats. The fixture's helpers
 * write a chosen set of attributes through the edit's selection format, and at() reads back what
 * one stored character has. With text selected, a write changes those characters; with none
 * selected, it sets the format the next inserted text takes, so the order of the format and
 * replaceSelection calls in each test matters. The last test renders the document to an image and
 * measures the ink of its letters to check heights and offsets in pixels.
 */
#include "info/rich_text.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <vector>

namespace {

using info::CharFormat;
using info::RichText;

const QString kTimes = QStringLiteral("Times New Roman");
const QString kSymbol = QStringLiteral("Symbol");

class RichTextTest : public ::testing::Test {
 protected:
  // The base size is given in pixels and read back in twips, at 15 twips a pixel: 13 becomes the
  // 195 that the tests expect of unformatted text.
  RichTextTest() { edit.setBaseFormat(kTimes, 13, look::kBlack); }

  // Writes the attributes of mask, with the values fill gives them.
  template <typename Fill>
  void set(unsigned mask, Fill fill) {
    // The mask goes in before fill runs, so fill need only supply values; attributes outside the
    // mask are to stay as they are in the edit.
    CharFormat f;
    f.fields = mask;
    fill(f);
    edit.setSelectionFormat(f);
  }
  // Height and offset are written together, so a call without an offset also puts the text back on
  // the baseline.
  void setHeight(int height, int offset = 0) {
    set(info::kHeightField | info::kOffsetField, [&](CharFormat& f) {
      f.heightTwips = height;
      f.offsetTwips = offset;
    });
  }
  void setFace(const QString& face) {
    set(info::kFaceField, [&](CharFormat& f) { f.face = face; });
  }
  // Positions lie between characters, so the selection covers characters from to to - 1: select(1,
  // 3) on "abcd" takes "b" and "c".
  void select(int from, int to) {
    QTextCursor c = edit.textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    edit.setTextCursor(c);
  }
  // The stored format of the character at pos.
  CharFormat at(int pos) {
    QTextCursor c(edit.document());
    // A cursor's charFormat is that of the character before it, hence the step past pos.
    c.setPosition(pos + 1);
    return edit.formatOf(c.charFormat());
  }

  // gtest builds a new fixture for each test, so no text or pending insertion format carries over
  // from one to the next.
  RichText edit;
};

TEST_F(RichTextTest, UnformattedTextHasTheControlsFont) {
  const CharFormat f = edit.selectionFormat();
  EXPECT_EQ(f.fields, info::kAllFields);
  EXPECT_EQ(f.face, kTimes);
  EXPECT_EQ(f.heightTwips, 195);  // 13 px of the 96-dpi design
  EXPECT_EQ(f.offsetTwips, 0);
  EXPECT_EQ(f.color, look::kBlack);
  EXPECT_EQ(f.styles, 0u);
}

TEST_F(RichTextTest, InsertionFormatSurvivesAnEmptySelectionThatStaysAndIsTakenByTheNextText) {
  edit.replaceSelection(QStringLiteral("I"));
  setHeight(140, -42);
  // Nothing is selected here already; the call must not discard the format waiting at the caret.
  edit.setSelectionLength(0);
  EXPECT_EQ(edit.selectionFormat().heightTwips, 140);
  edit.replaceSelection(QStringLiteral("0"));
  EXPECT_EQ(at(0).heightTwips, 195);
  EXPECT_EQ(at(1).heightTwips, 140);
  EXPECT_EQ(at(1).offsetTwips, -42);
  // With no new format the caret carries on in the format of the text before it.
  edit.replaceSelection(QStringLiteral("1"));
  EXPECT_EQ(at(2).heightTwips, 140);
}

TEST_F(RichTextTest, WritingOneAttributeLeavesTheOthers) {
  setFace(kSymbol);
  set(info::kColorField, [](CharFormat& f) { f.color = look::kBlue; });
  set(info::kStyleFields, [](CharFormat& f) { f.styles = info::kUnderline; });
  // The document is still empty, so all these writes gather in the insertion format, each under
  // its own mask.
  setHeight(140, 42);
  const CharFormat f = edit.selectionFormat();
  EXPECT_EQ(f.face, kSymbol);
  EXPECT_EQ(f.color, look::kBlue);
  EXPECT_EQ(f.styles, unsigned{info::kUnderline});
  EXPECT_EQ(f.heightTwips, 140);
  EXPECT_EQ(f.offsetTwips, 42);
}

TEST_F(RichTextTest, SelectionReportsOnlyTheAttributesUniformOverIt) {
  edit.replaceSelection(QStringLiteral("ab"));
  setFace(kSymbol);
  edit.replaceSelection(QStringLiteral("cd"));
  select(1, 3);  // "b" in Times, "γ" in Symbol
  const CharFormat f = edit.selectionFormat();
  EXPECT_EQ(f.fields & info::kFaceField, 0u);
  EXPECT_EQ(f.fields & info::kHeightField, unsigned{info::kHeightField});
  EXPECT_EQ(f.face, kTimes);  // the first selected character's
  EXPECT_EQ(f.heightTwips, 195);
}

TEST_F(RichTextTest, FormattingASelectionKeepsWhatEachRunHasOfTheRest) {
  edit.replaceSelection(QStringLiteral("ab"));
  setFace(kSymbol);
  setHeight(140, -42);
  edit.replaceSelection(QStringLiteral("cd"));
  select(1, 3);
  set(info::kColorField, [](CharFormat& f) { f.color = look::kBlue; });
  // The characters on either side of the selection stay black, which pins both of its ends.
  EXPECT_EQ(at(0).color, look::kBlack);
  EXPECT_EQ(at(1).color, look::kBlue);
  EXPECT_EQ(at(2).color, look::kBlue);
  EXPECT_EQ(at(3).color, look::kBlack);
  EXPECT_EQ(at(1).face, kTimes);
  EXPECT_EQ(at(1).heightTwips, 195);
  EXPECT_EQ(at(2).face, kSymbol);
  EXPECT_EQ(at(2).heightTwips, 140);
  EXPECT_EQ(at(2).offsetTwips, -42);
}

TEST_F(RichTextTest, SymbolFaceShowsItsLatinLettersAsGreek) {
  edit.replaceSelection(QStringLiteral("x "));
  setFace(kSymbol);
  edit.replaceSelection(QStringLiteral("b = p"));
  edit.appendParagraph(QStringLiteral("q/l"));
  // The mapping follows the face of each run: "x" was written in Times and stays Latin, while the
  // spaces, "=" and "/" have no Greek counterpart and pass through.
  EXPECT_EQ(edit.toPlainText(), QStringLiteral("x β = π\nθ/λ"));
}

TEST_F(RichTextTest, AddedLineIsANewParagraphInTheInsertionFormatInForce) {
  edit.replaceSelection(QStringLiteral("x"));
  setHeight(140, 42);
  edit.replaceSelection(QStringLiteral("2"));
  setHeight(200, 0);  // set at the caret, nothing written with it yet
  edit.appendParagraph(QStringLiteral("next"));
  ASSERT_EQ(edit.document()->blockCount(), 2);
  EXPECT_EQ(edit.document()->lastBlock().text(), QStringLiteral("next"));
  // The paragraph break takes position 2 in "x2", break, "next", so character 3 is the "n".
  EXPECT_EQ(at(3).heightTwips, 200);
  EXPECT_EQ(at(3).offsetTwips, 0);
  // characterCount includes the final paragraph's separator, so the last caret position is one
  // less: 8 - 1 = 7 here.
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
  // The threshold leaves out the pale edge pixels of antialiased glyphs, which would otherwise
  // blur the measured bounds.
  auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 110; };
  std::vector<Ink> letters;
  bool inLetter = false;
  for (int x = 0; x < image.width(); ++x) {
    bool any = false;
    for (int y = 0; y < image.height(); ++y) {
      if (dark(x, y)) {
        any = true;
        if (!inLetter) {
          // The box starts as a single pixel; left is final at once because columns are scanned
          // from left to right.
          letters.push_back({x, x, y, y});
          inLetter = true;
        }
        Ink& ink = letters.back();
        ink.right = x;
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
    // A column without dark ink ends the letter, so letters that touch would count as one.
    inLetter = any;
  }
  return letters;
}

// Each run is drawn at its height (twips / 15 pixels) and moved by its
// offset: here 84 twips, 5.6 px below and above the baseline.
TEST_F(RichTextTest, RunsAreDrawnAtTheirHeightAndOffset) {
  set(info::kHeightField, [](CharFormat& f) { f.heightTwips = 400; });  // large, for measurable ink
  edit.replaceSelection(QStringLiteral("I"));
  setHeight(280, -84);
  // The spaces keep a blank gap on both sides of the middle letter, so that lettersIn finds three.
  edit.replaceSelection(QStringLiteral(" I "));
  setHeight(280, 84);
  edit.replaceSelection(QStringLiteral("I"));

  QTextDocument* doc = edit.document();
  doc->setDocumentMargin(0);
  doc->setTextWidth(300);
  QImage image(300, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image's pixels are read.
    QPainter painter(&image);
    doc->drawContents(&painter);
  }
  const std::vector<Ink> letters = lettersIn(image);
  ASSERT_EQ(letters.size(), 3u);
  const Ink& normal = letters[0];
  const Ink& index = letters[1];
  const Ink& exponent = letters[2];

  const double shift = 84 / 15.0;
  // Rows grow downwards, so the lowered letter has the larger bottom row and the raised one the
  // smaller; the two differences are taken in opposite order to make both positive.
  EXPECT_NEAR(index.bottom - normal.bottom, shift, 1.0);
  EXPECT_NEAR(normal.bottom - exponent.bottom, shift, 1.0);
  // Top and bottom are both inked rows, hence the 1; the other runs should measure 280 / 400 = 0.7
  // of this height.
  const double normalHeight = normal.bottom - normal.top + 1;
  EXPECT_NEAR(index.bottom - index.top + 1, normalHeight * 0.7, 1.5);
  EXPECT_NEAR(exponent.bottom - exponent.top + 1, normalHeight * 0.7, 1.5);
  // A capital I of the Times face is about 0.66 em high; 400 twips are 26.7 px.
  EXPECT_NEAR(normalHeight, 400 / 15.0 * 0.66, 2.0);
}

}  // namespace
