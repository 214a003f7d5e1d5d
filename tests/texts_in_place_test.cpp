// Every text the client area shows stays within its place at 1 enlarged by
// the level, at every level 1 + k/8 up to 6, in each language, at the
// display scale of the run (QT_SCALE_FACTOR; one run per scale): each glyph
// drawn once, crisp, at the device's resolution, in the largest font up to
// the level's size in which it fits. The window's pixels are held against
// the text drawn here once, unclipped, at each candidate size.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "i18n/translation.h"
#include "info/about_window.h"
#include "info/description_window.h"
#include "info/shortcuts_window.h"
#include "look/fonts.h"
#include "look/zoom.h"
#include "render/canvas.h"
#include "render/layout.h"
#include "render/paint_programme.h"
#include "window/client_area.h"
#include "window/controls.h"
#include "window/shortcut_list.h"

namespace {

using i18n::Language;

constexpr QRgb kSentinel = 0xffff00ff;  // no text of the window is magenta

std::vector<double> levels() {
  std::vector<double> out;
  for (int k = 0; 1 + k * look::kFitStep <= look::kLargestFit; ++k) out.push_back(1 + k * look::kFitStep);
  return out;
}

double scale() { return qApp->devicePixelRatio(); }

// The ink of text drawn once with its baseline at the font's ascent below
// at, on magenta, with nothing clipped: where it falls on an image of size.
QImage drawnAlone(const QString& text, const QFont& font, QColor pen, QSize size, QPoint at, double ratio = 1) {
  QImage image(size, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(kSentinel);
  QPainter p(&image);
  p.setFont(font);
  p.setPen(pen);
  p.drawText(QPointF(at) / ratio + QPointF(0, QFontMetrics(font).ascent()), text);
  return image;
}

// The device pixels with ink that lie outside box.
int inkOutside(const QImage& image, const QRect& box) {
  int outside = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != kSentinel && !box.contains(x, y)) ++outside;
    }
  }
  return outside;
}

// What a text needs of its place in a font: its advance and its ink. The
// antialiased edge of a glyph may reach one device pixel before the text's
// origin at any size, as it does at 1; an underline may reach further.
bool fitsHere(const QString& text, const QFont& font, QSize place, double ratio, int bleed = 1) {
  constexpr int kMargin = 24;
  const QImage alone = drawnAlone(text, font, Qt::black, place + QSize(2 * kMargin, 2 * kMargin) * ratio,
                                  QPoint(kMargin, kMargin), ratio);
  const double advance = QFontMetricsF(font).horizontalAdvance(text) * ratio;
  return inkOutside(alone, QRect(QPoint(kMargin - bleed, kMargin - bleed), place + QSize(bleed, bleed))) == 0 &&
         advance <= place.width() + 0.5;
}

std::string utf8(const QString& s) { return s.toStdString(); }

// The same pixel of a text: glyphs too large for Qt's glyph cache are
// filled as outlines, whose edges shade a little apart from one place to
// another, in a few pixels of a text; a text drawn twice, stretched or in
// another size differs in whole strokes.
bool alike(QRgb a, QRgb b) {
  constexpr int kShades = 24;
  return std::abs(qRed(a) - qRed(b)) <= kShades && std::abs(qGreen(a) - qGreen(b)) <= kShades &&
         std::abs(qBlue(a) - qBlue(b)) <= kShades;
}

class TextsInPlace : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override { i18n::use({GetParam(), true}); }
  void TearDown() override { i18n::use({}); }
};

// The client area at a level, its texts drawn, at this run's scale.
struct Shown {
  explicit Shown(const optics::ControlPositions& positions) : area(positions) {
    area.paintFirstTime();
    texts.clear();
    // The runs the area drew, recorded again from the same frame.
    render::ClientSurface surface;
    surface.canvas().setTextRecorder(&texts);
    render::PaintProgramme(surface.canvas()).paintAll(area.frame());
  }
  window::ClientArea area;
  render::TextRecorder texts;
};

// The device pixels of the window over a part of the client area, from a
// logical corner that lands on a whole device pixel, so that device pixel d
// of the grab is device pixel d of the widget.
struct Grab {
  QImage image;
  QPoint device;  // the widget's device pixel at the grab's (0, 0)
};
Grab grab(QWidget& widget, const QRect& logical, double ratio) {
  int step = 1;
  while (std::abs(step * ratio - std::round(step * ratio)) > 1e-9) ++step;
  const QPoint corner((logical.left() / step) * step, (logical.top() / step) * step);
  const QRect from(corner, logical.bottomRight() + QPoint(step, step));
  QImage image((QSizeF(from.size()) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(kSentinel);
  // The surface alone: the widgets over it are texts of their own.
  widget.render(&image, QPoint(), QRegion(from), QWidget::DrawWindowBackground);
  image.setDevicePixelRatio(1);
  return {image, (QPointF(corner) * ratio).toPoint()};
}

// What is wrong with one text of the drawings as the window shows it at a
// level; nothing when it is right. On a screen of a whole scale each pixel
// at the level is scale × scale device pixels and the texts are drawn at
// the level's size on them; at any other scale the level times the scale is
// the factor.
std::optional<std::string> drawingTextFault(const Grab& g, const render::TextRun& run, double level) {
  const double s = scale();
  const int ratio = std::abs(s - std::round(s)) < 1e-9 ? static_cast<int>(std::lround(s)) : 1;
  const double factor = level * s / ratio;
  const QString text = look::isSymbolFace(run.font.name) ? look::symbolText(run.text) : run.text;
  const QRect logicalCell = look::zoomed(run.cell, factor);
  const QRect cell(logicalCell.topLeft() * ratio, logicalCell.size() * ratio);
  QRegion shown;
  for (const QRect& r : run.shown) {
    const QRect z = look::zoomed(r, factor);
    shown += QRect(z.topLeft() * ratio, z.size() * ratio);
  }
  shown &= QRect(g.device, g.image.size());
  const QFont zoomed = look::zoomedFont(run.font.name, run.font.height, factor);
  // The size it is drawn at: the one whose single drawing the window shows.
  for (int px = zoomed.pixelSize(); px >= std::max(1, zoomed.pixelSize() - 6); --px) {
    QFont exact = zoomed;
    exact.setPixelSize(px);
    QImage once(cell.size(), QImage::Format_RGB32);
    once.setDevicePixelRatio(ratio);
    once.fill(run.background.toQColor());
    {
      QPainter p(&once);
      p.setFont(exact);
      p.setPen(run.font.color.toQColor());
      p.drawText(0, QFontMetrics(exact).ascent(), text);
    }
    long compared = 0;
    long unlike = 0;
    for (const QRect& r : shown) {
      for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
          ++compared;
          unlike +=
              alike(g.image.pixel(x - g.device.x(), y - g.device.y()), once.pixel(x - cell.left(), y - cell.top())) ? 0
                                                                                                                    : 1;
        }
      }
    }
    if (unlike * 200 > compared) continue;
    if (!fitsHere(text, exact, cell.size(), ratio)) {
      return "drawn at " + std::to_string(px) + " px, which leaves its place";
    }
    QFont larger = exact;
    larger.setPixelSize(px + 1);
    if (px < zoomed.pixelSize() && fitsHere(text, larger, cell.size(), ratio)) {
      return "drawn at " + std::to_string(px) + " px where " + std::to_string(px + 1) + " fits";
    }
    return std::nullopt;
  }
  return "not one drawing of it at any size: doubled, blurred or stretched (the level's size " +
         std::to_string(zoomed.pixelSize()) + " px)";
}

// Every text of the drawings (axis numbers, the chart's caption, the
// read-outs, the figure's letters) at every level.
TEST_P(TextsInPlace, TheDrawingsTexts) {
  for (const optics::ControlPositions& positions :
       {optics::ControlPositions{}, optics::ControlPositions{381, 40, 220, 100}}) {
    Shown s(positions);
    for (const double level : levels()) {
      SCOPED_TRACE(level);
      s.area.setZoomLevel(level);
      for (const render::TextRun& run : s.texts.runs()) {
        if (run.text.trimmed().isEmpty()) continue;
        const QRect logical = s.area.toWidget(run.shown.boundingRect());
        const Grab g = grab(s.area, logical, scale());
        if (const auto fault = drawingTextFault(g, run, level)) {
          ADD_FAILURE() << "\"" << utf8(run.text) << "\" at " << level << " × " << scale() << ": " << *fault;
        }
      }
    }
  }
}

// The captions and the option group's texts are widgets' texts: each in
// the largest font up to the level's size whose ink stays in its place.
TEST_P(TextsInPlace, TheCaptionsAndTheOptions) {
  window::ClientArea area({});
  for (const double level : levels()) {
    SCOPED_TRACE(level);
    area.setZoomLevel(level);
    for (QLabel* label : area.findChildren<QLabel*>()) {
      if (label->objectName() == QLatin1String("note")) continue;
      const QFont font = label->font();
      const QSize place = label->size() * scale();
      EXPECT_TRUE(fitsHere(label->text(), font, place, scale()))
          << label->size().width() << "x" << label->size().height() << " "
          << utf8(label->objectName() + QLatin1Char(' ') + label->text()) << " at " << level << ": " << font.pixelSize()
          << " px leaves its place";
      QFont larger = font;
      larger.setPixelSize(font.pixelSize() + 1);
      const look::FontSpec spec = label->objectName() == QLatin1String("narrowSlitSymbol")   ? look::kOptionSymbolFont
                                  : label->objectName() == QLatin1String("wavelengthSymbol") ? look::kSymbolFont
                                                                                             : look::kCaptionFont;
      if (font.pixelSize() < look::zoomedFont(spec.faceName(), spec.height, level).pixelSize()) {
        EXPECT_FALSE(fitsHere(label->text(), larger, place, scale()))
            << utf8(label->text()) << " at " << level << ": " << font.pixelSize() << " px where one more fits";
      }
    }
    auto* group = area.findChild<window::RadioGroup*>(QStringLiteral("slitWidthOption"));
    ASSERT_NE(group, nullptr);
    const QFontMetricsF metrics(group->font());
    EXPECT_LE(2 * look::zoomedMeasure(8 + 2, level) + metrics.horizontalAdvance(group->title()), group->width())
        << utf8(group->title()) << " at " << level;
    // The second item, "a <<", is the same in every language, and as tight
    // as the design made it.
    EXPECT_LE(group->item(0)->sizeHint().width(), group->item(0)->width())
        << utf8(group->item(0)->text()) << " at " << level;
  }
}

// The information windows at the main window's level: each label's ink in
// its own place, within the window and clear of the other texts; the OK
// button's text within the button; the terms' nine lines each on one line,
// all within their box, which has no scroll bar. (The list of keys wraps
// wherever it must and scrolls: nothing of it can be cut off.)
TEST_P(TextsInPlace, TheInformationWindows) {
  QWidget owner;
  for (const double level : levels()) {
    SCOPED_TRACE(level);
    look::setZoomLevel(&owner, level);
    info::DescriptionWindow description(&owner);
    info::AboutWindow about(&owner);
    info::ShortcutsWindow keys(&owner, window::shortcutSections());
    for (QDialog* w : std::initializer_list<QDialog*>{&description, &about, &keys}) {
      // Shown, so that the texts' boxes lay their documents out at their
      // size, but never painted: at 6 × 2.5 a window is some 6500 device
      // pixels wide.
      w->setAttribute(Qt::WA_DontShowOnScreen);
      w->setUpdatesEnabled(false);
      w->show();
      QCoreApplication::processEvents();
      const std::string name = utf8(w->windowTitle());
      // The banner is a picture the texts stand beside, cut off by design.
      std::vector<QWidget*> texts;
      for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName() == QLatin1String("banner")) continue;
        if (qobject_cast<QLabel*>(child) != nullptr || qobject_cast<QPushButton*>(child) != nullptr ||
            qobject_cast<QAbstractScrollArea*>(child) != nullptr) {
          texts.push_back(child);
        }
      }
      for (QWidget* t : texts) {
        EXPECT_TRUE(w->rect().contains(t->geometry())) << name << ": " << utf8(t->objectName()) << " leaves the window";
        auto* label = qobject_cast<QLabel*>(t);
        if (label != nullptr && !label->text().isEmpty()) {
          // An underline starts up to a pixel of the design before the first
          // glyph (two device pixels at 1.75).
          const int bleed = label->font().underline() ? static_cast<int>(std::ceil(scale())) : 1;
          EXPECT_TRUE(fitsHere(label->text(), label->font(), label->size() * scale(), scale(), bleed))
              << name << ": " << utf8(label->text()) << " leaves its place";
        }
        for (QWidget* other : texts) {
          if (other != t) {
            EXPECT_FALSE(t->geometry().intersects(other->geometry()))
                << name << ": " << utf8(t->objectName()) << " over " << utf8(other->objectName());
          }
        }
      }
      auto* ok = w->findChild<QPushButton*>(QStringLiteral("okButton"));
      ASSERT_NE(ok, nullptr);
      EXPECT_LE(ok->fontMetrics().horizontalAdvance(ok->text()), ok->width() - 2 * look::zoomedMeasure(4, level))
          << name << ": \"" << utf8(ok->text()) << "\" leaves its button";
    }
    auto* terms = about.findChild<QPlainTextEdit*>(QStringLiteral("terms"));
    ASSERT_NE(terms, nullptr);
    const QTextDocument* document = terms->document();
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
      if (b.text().isEmpty()) continue;
      document->documentLayout()->blockBoundingRect(b);  // laid out when asked
      EXPECT_EQ(b.layout()->lineCount(), 1) << "\"" << utf8(b.text()) << "\" breaks";
    }
    const QRectF last = terms->document()->documentLayout()->blockBoundingRect(document->lastBlock().previous());
    EXPECT_LE(last.bottom(), terms->viewport()->height()) << "the terms' last line is cut off";
  }
}

INSTANTIATE_TEST_SUITE_P(Each, TextsInPlace,
                         ::testing::Values(Language::kPolish, Language::kEnglish, Language::kUkrainian),
                         [](const auto& info) { return std::string(i18n::entryOf(info.param).code); });

}  // namespace
