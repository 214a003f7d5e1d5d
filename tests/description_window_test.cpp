/*
 * Checks the rich-text control and the description window by reading formats back from the control
 * itself and comparing them with fixed tables. The script-level tests drive an info::RichText
 * directly, one step after another, with each step starting from the format the last one left. The
 * document tests open an info::DescriptionWindow, cut its text into runs with runsOf() and match
 * these against expectedDocument() and expectedFormat(). Reading runs moves the selection, so
 * checks on the caret have to come before it. Heights and offsets are in twips, twenty to the
 * point.
 */
#include "info/description_window.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <functional>
#include <optional>
#include <vector>

#include "info/rich_text.h"

namespace {

using info::CharFormat;

const QString kTimes = QStringLiteral("Times New Roman");
const QString kSymbol = QStringLiteral("Symbol");

using info::ScriptLevel;

// ---- script levels --------------------------------------------------------

struct LevelCase {
  // Also becomes the end of the test's name, so it must be unique within the suite and made of
  // letters and digits.
  const char* name;
  int startHeight;
  std::vector<ScriptLevel> levels;
  // Runs parallel to levels and is indexed with the same counter, so both must have the same
  // length.
  std::vector<std::pair<int, int>> after;  // height, offset after each level
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// LevelCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class ScriptLevelTest : public ::testing::TestWithParam<LevelCase> {};

// Each step is read back from the control's own format at the caret, and
// the next text written must take it.
TEST_P(ScriptLevelTest, ScalesTheHeightAtTheCaretAndSetsTheOffset) {
  const LevelCase& c = GetParam();
  info::RichText edit;
  // Start from a format other than the default so that keeping every other
  // field shows.
  edit.setFace(kSymbol, 10);
  edit.setColorAndStyles(look::kBlue, info::kUnderline);
  // The fields mask names what is to be applied. With height and offset alone in it, the Symbol
  // face, blue colour and underline set above must survive, which the checks in the loop confirm.
  CharFormat start;
  start.fields = info::kHeightField | info::kOffsetField;
  start.heightTwips = c.startHeight;
  edit.setSelectionFormat(start);

  // The format is not reset between steps, so the second level in a case works on the height and
  // offset produced by the first.
  for (std::size_t i = 0; i < c.levels.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "after level " << static_cast<int>(c.levels[i]) << ", step " << i);
    edit.setScriptLevel(c.levels[i]);
    const CharFormat now = edit.selectionFormat();
    EXPECT_EQ(now.heightTwips, c.after[i].first);
    EXPECT_EQ(now.offsetTwips, c.after[i].second);
    EXPECT_EQ(now.face, kSymbol);
    EXPECT_EQ(now.color, look::kBlue);
    EXPECT_EQ(now.styles, unsigned{info::kUnderline});
    EXPECT_FALSE(edit.textCursor().hasSelection());

    // The format read above applies to text still to be typed. Writing a letter shows whether it
    // really reaches the document.
    edit.write(QStringLiteral("x"));
    // A new cursor is made from the document because the control's own cursor may carry a pending
    // typing format. QTextCursor::charFormat gives the format of the character before the
    // position, which here is the "x" just written.
    QTextCursor probe(edit.document());
    probe.setPosition(edit.textCursor().position());
    const CharFormat written = edit.formatOf(probe.charFormat());
    EXPECT_EQ(written.heightTwips, c.after[i].first);
    EXPECT_EQ(written.offsetTwips, c.after[i].second);
  }
}

constexpr auto kIndex = ScriptLevel::Index;
constexpr auto kNormal = ScriptLevel::Normal;
constexpr auto kExponent = ScriptLevel::Exponent;

// The heights fit a factor of 0.7: 200 becomes 140, and 140 / 0.7 is 200 again. The offsets are
// about 0.3 of the reduced height: 42 for 140, and 40.8 rounded to 41 for 136. Starting from 195,
// 136.5 comes out as 136 and returns as 194.3, hence 194, so the way back is not exact. Normal
// divides even if nothing was reduced: 200 / 0.7 gives 286. It therefore belongs after one Index
// or Exponent, not on its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptLevelTest,
    ::testing::Values(LevelCase{"IndexAndBack", 200, {kIndex, kNormal}, {{140, -42}, {200, 0}}},
                      LevelCase{"ExponentAndBack", 200, {kExponent, kNormal}, {{140, 42}, {200, 0}}},
                      LevelCase{"BackWithoutReducingEnlarges", 200, {kNormal}, {{286, 0}}},
                      LevelCase{"IndexFrom195LosesATwip", 195, {kIndex, kNormal}, {{136, -41}, {194, 0}}},
                      LevelCase{"ExponentFrom195", 195, {kExponent}, {{136, 41}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the document -------------------------------------------------------

enum class Style { Normal, Blue, Symbol, Index, Exponent, Address };

// Without an exact text just the start and end are compared, and an empty start or end matches
// anything. A prose run with neither fixes the style and that the run is not empty, so its wording
// can change freely.
struct ExpectedRun {
  Style style;
  std::optional<QString> exact;  // the run's text, where it is fixed
  QString startsWith = {};
  QString endsWith = {};
};

ExpectedRun fixed(Style s, const char16_t* text) { return {s, QString::fromUtf16(text)}; }
ExpectedRun prose(Style s, QString starts = {}, QString ends = {}) { return {s, std::nullopt, starts, ends}; }

const std::vector<std::vector<ExpectedRun>>& expectedDocument() {
  using S = Style;
  // One inner list per paragraph. Neighbouring entries must differ in style, because runsOf()
  // joins neighbours of the same format and the counts would no longer agree. A formula is cut at
  // each change of face or level: the squared cosine of β is "cos" in Normal, "2" in Exponent and
  // "β" in Symbol.
  static const std::vector<std::vector<ExpectedRun>> doc = {
      {prose(S::Normal), prose(S::Blue, {}, " "), prose(S::Normal), fixed(S::Blue, u"dwoma szczelinami"),
       prose(S::Normal, ". ")},
      {prose(S::Normal, {}, ": I"), fixed(S::Index, u"int"), fixed(S::Normal, u" = I"), fixed(S::Index, u"0"),
       fixed(S::Normal, u"cos"), fixed(S::Exponent, u"2"), fixed(S::Symbol, u"β"), fixed(S::Normal, u", gdzie "),
       fixed(S::Symbol, u"β = π"), fixed(S::Normal, u"dsin"), fixed(S::Symbol, u"θ/λ"), prose(S::Normal, ", ", " "),
       fixed(S::Symbol, u"λ "), prose(S::Normal), fixed(S::Symbol, u"θ "), prose(S::Normal, {}, ". ")},
      {prose(S::Normal, {}, ": I"), fixed(S::Index, u"dyfr."), fixed(S::Normal, u" = I"), fixed(S::Index, u"0"),
       fixed(S::Normal, u"(sin"), fixed(S::Symbol, u"α/α"), fixed(S::Normal, u")"), fixed(S::Exponent, u"2"),
       fixed(S::Normal, u", gdzie "), fixed(S::Symbol, u"α = π"), fixed(S::Normal, u"asin"), fixed(S::Symbol, u"θ/λ"),
       prose(S::Normal, ", ", ". ")},
      {prose(S::Normal, {}, "I = I"), fixed(S::Index, u"0"), fixed(S::Normal, u"cos"), fixed(S::Exponent, u"2"),
       fixed(S::Symbol, u"β"), fixed(S::Normal, u"(sin"), fixed(S::Symbol, u"α/α"), fixed(S::Normal, u")"),
       fixed(S::Exponent, u"2")},
      {prose(S::Normal, {}, " "), prose(S::Blue, "iloczynem czynnika interferencyjnego i ", ". ")},
      {prose(S::Normal, {}, " "), fixed(S::Symbol, u"λ "), prose(S::Normal, {}, "w.")},
      {prose(S::Normal, {}, " "), prose(S::Address, "http"), fixed(S::Normal, u".")},
  };
  return doc;
}

struct Expected {
  QString face;
  look::Color color;
  unsigned effects;
  int height;
  int offset;
};

// Index and Exponent have the same numbers as the script-level cases that start from 200, so a
// change to that scaling has to be made in both places.
Expected expectedFormat(Style s) {
  switch (s) {
    case Style::Normal:
      return {kTimes, look::kBlack, 0, 200, 0};
    case Style::Blue:
      return {kTimes, look::kBlue, 0, 200, 0};
    case Style::Symbol:
      return {kSymbol, look::kBlack, 0, 200, 0};
    case Style::Index:
      return {kTimes, look::kBlack, 0, 140, -42};
    case Style::Exponent:
      return {kTimes, look::kBlack, 0, 140, 42};
    case Style::Address:
      return {kTimes, look::kBlue, info::kUnderline, 200, 0};
  }
  // Reached just for a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new style is left out.
  return {};
}

struct TextRun {
  QString text;
  CharFormat format;
  // Qt's own format of the first fragment in the run. Fragments joined to it later do not change
  // this field.
  QTextCharFormat drawn;
};

// The runs of each paragraph, read from the control by selecting each
// stretch of text; neighbours of the same format are one run.
std::vector<std::vector<TextRun>> runsOf(info::RichText& edit) {
  std::vector<std::vector<TextRun>> paragraphs;
  for (QTextBlock b = edit.document()->begin(); b.isValid(); b = b.next()) {
    std::vector<TextRun> runs;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      QTextCursor c = edit.textCursor();
      c.setPosition(fr.position());
      c.setPosition(fr.position() + fr.length(), QTextCursor::KeepAnchor);
      edit.setTextCursor(c);
      const CharFormat f = edit.selectionFormat();
      EXPECT_EQ(f.fields, info::kAllFields) << "a fragment of mixed formats";
      // Qt may split text more finely than CharFormat can tell apart, so fragments are compared by
      // CharFormat and joined when equal. This keeps the run count independent of how the text was
      // written in.
      if (!runs.empty() && runs.back().format == f) {
        runs.back().text += fr.text();
      } else {
        runs.push_back({fr.text(), f, fr.charFormat()});
      }
    }
    // A block without text still adds an empty list, so a stray blank line shows up as a wrong
    // paragraph count.
    paragraphs.push_back(runs);
  }
  return paragraphs;
}

// Found by object name, so the name "description" must stay in step with the window. The control
// is a child of the window, and the reference is valid only as long as the window exists.
info::RichText& textOf(QWidget& window) {
  auto* text = window.findChild<info::RichText*>(QStringLiteral("description"));
  EXPECT_NE(text, nullptr);
  return *text;
}

TEST(DescriptionDocument, SevenParagraphsOfTheRunsInOrder) {
  // The window is not shown here, so the document has to be complete once the constructor returns.
  info::DescriptionWindow window(nullptr);
  const auto paragraphs = runsOf(textOf(window));
  const auto& expected = expectedDocument();
  ASSERT_EQ(paragraphs.size(), expected.size());
  for (std::size_t p = 0; p < expected.size(); ++p) {
    SCOPED_TRACE(testing::Message() << "paragraph " << p + 1);
    // The counts are asserted before the indexing below, which would otherwise run past the
    // shorter list.
    ASSERT_EQ(paragraphs[p].size(), expected[p].size());
    for (std::size_t r = 0; r < expected[p].size(); ++r) {
      const TextRun& run = paragraphs[p][r];
      const ExpectedRun& want = expected[p][r];
      SCOPED_TRACE(testing::Message() << "run " << r + 1 << " \"" << run.text.toStdString() << "\"");
      EXPECT_FALSE(run.text.isEmpty());
      if (want.exact) {
        EXPECT_EQ(run.text, *want.exact);
      }
      EXPECT_TRUE(run.text.startsWith(want.startsWith));
      EXPECT_TRUE(run.text.endsWith(want.endsWith));
      const Expected e = expectedFormat(want.style);
      EXPECT_EQ(run.format.face, e.face);
      EXPECT_EQ(run.format.color, e.color);
      EXPECT_EQ(run.format.styles, e.effects);
      EXPECT_EQ(run.format.heightTwips, e.height);
      EXPECT_EQ(run.format.offsetTwips, e.offset);
      // What Qt draws follows the twips (the tests run at 96 dpi).
      EXPECT_DOUBLE_EQ(run.drawn.fontPointSize(), e.height / 20.0);
      EXPECT_EQ(run.drawn.fontUnderline(), e.effects == info::kUnderline);
      EXPECT_EQ(run.drawn.foreground().color(), e.color.toQColor());
      // Just the direction is compared, because Qt keeps the baseline offset as a percentage of
      // the font height and not in twips. Together the two lines also require exactly zero where
      // no offset is expected.
      EXPECT_EQ(run.drawn.baselineOffset() > 0, e.offset > 0);
      EXPECT_EQ(run.drawn.baselineOffset() < 0, e.offset < 0);
    }
  }
}

TEST(DescriptionDocument, GreekLettersAndPolishTextAreShownAsSuch) {
  info::DescriptionWindow window(nullptr);
  const QString text = textOf(window).toPlainText();
  // Plain text drops the levels, so indices and exponents appear as ordinary digits: the square is
  // the "2" in "cos2β".
  EXPECT_TRUE(text.contains(QStringLiteral("cos2β, gdzie β = πdsinθ/λ")));
  EXPECT_TRUE(text.contains(QStringLiteral("0(sinα/α)2, gdzie α = πasinθ/λ")));
  // The newline requires that the paragraph ends with the formula.
  EXPECT_TRUE(text.contains(QStringLiteral("I = I0cos2β(sinα/α)2\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("Natężenie światła")));
  // Nothing of the Symbol face is left as Latin letters.
  EXPECT_FALSE(text.contains(QStringLiteral("b = p")));
  // In the Symbol font's own encoding, b, p, q and l stand for β, π, θ and λ, so these strings
  // would appear if the letters had been stored undecoded.
  EXPECT_FALSE(text.contains(QStringLiteral("q/l")));
}

// ---- lifecycle -----------------------------------------------------------

TEST(DescriptionLifecycle, ASecondOpeningIsANewWindowWithTheSameDocument) {
  // The owner outlives both windows, while the first is destroyed at the end of the inner block.
  // Whatever reached the second would have to come through the owner or shared state.
  QWidget owner;
  QString firstHtml;
  std::vector<std::vector<TextRun>> firstRuns;
  {
    info::DescriptionWindow first(&owner);
    first.show();
    info::RichText& text = textOf(first);
    // The content is recorded before the selection and scroll position are changed, so the record
    // describes the window as it was opened.
    firstHtml = text.document()->toHtml();
    firstRuns = runsOf(text);
    // Leave a selection and a scroll position behind.
    QTextCursor c = text.textCursor();
    c.setPosition(5);
    c.setPosition(40, QTextCursor::KeepAnchor);
    text.setTextCursor(c);
    text.verticalScrollBar()->setValue(text.verticalScrollBar()->maximum());
  }
  info::DescriptionWindow second(&owner);
  second.show();
  info::RichText& text = textOf(second);
  EXPECT_EQ(text.document()->toHtml(), firstHtml);
  // The caret stands at the end of the text and the text shows from its top.
  const QTextCursor caret = text.textCursor();
  EXPECT_FALSE(caret.hasSelection());
  EXPECT_TRUE(caret.atEnd());
  // Moving the caret to the end would normally scroll the view along with it, so the window has to
  // bring the view back to the top without moving the caret.
  EXPECT_EQ(text.verticalScrollBar()->value(), 0);
  // Has to follow the caret and scroll checks, since reading the runs selects text and would spoil
  // both.
  const auto secondRuns = runsOf(text);
  ASSERT_EQ(secondRuns.size(), firstRuns.size());
  for (std::size_t p = 0; p < firstRuns.size(); ++p) {
    ASSERT_EQ(secondRuns[p].size(), firstRuns[p].size());
    for (std::size_t r = 0; r < firstRuns[p].size(); ++r) {
      EXPECT_EQ(secondRuns[p][r].text, firstRuns[p][r].text);
      EXPECT_EQ(secondRuns[p][r].format, firstRuns[p][r].format);
    }
  }
}

}  // namespace
