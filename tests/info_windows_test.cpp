// What the two information windows share: size, frame, colour, place on the
// screen, focus, the keys that close them and the text that cannot be edited.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

#include "info/about_window.h"
#include "info/description_window.h"
#include "info/rich_text.h"
#include "tests/support/modal.h"

namespace {

using testing_support::execAndAct;
using testing_support::kStillOpen;

// A factory stands here instead of the window because Qt lets a widget be built only once the
// QApplication exists; the factory runs inside the tests. client is the exact size the window must
// have, and emptySpot counts from its top left corner: (420, 10) lies 12 pixels inside the right
// edge of a 432-pixel client.
struct Window {
  const char* name;
  std::function<std::unique_ptr<info::InfoWindow>(QWidget*)> make;
  QString caption;
  QSize client;
  QPoint emptySpot;  // a point of bare window background
};

// GoogleTest finds this by argument-dependent lookup; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const Window& w, std::ostream* os) { *os << w.name; }

QPushButton* okButtonOf(info::InfoWindow& d) { return d.findChild<QPushButton*>(QStringLiteral("okButton")); }

// The read-only text of each window: the description or the terms.
QAbstractScrollArea* textOf(info::InfoWindow& d) {
  if (auto* text = d.findChild<info::RichText*>(QStringLiteral("description"))) return text;
  return d.findChild<QPlainTextEdit*>(QStringLiteral("terms"));
}

// Looks the text up again by its concrete type, since QAbstractScrollArea, which textOf returns,
// has no toPlainText. Empty if neither text is found.
QString plainTextOf(info::InfoWindow& d) {
  if (auto* text = d.findChild<info::RichText*>(QStringLiteral("description"))) return text->toPlainText();
  if (auto* text = d.findChild<QPlainTextEdit*>(QStringLiteral("terms"))) return text->toPlainText();
  return {};
}

class InfoWindowTest : public ::testing::TestWithParam<Window> {
 protected:
  std::unique_ptr<info::InfoWindow> make() { return GetParam().make(&owner); }
  // Parent of the windows under test. The test bodies hold those in locals, which are gone before
  // this member is destroyed.
  QWidget owner;
};

TEST_P(InfoWindowTest, FixedSizeCloseBoxOnlyAndItsOwnGrey) {
  auto d = make();
  EXPECT_EQ(d->windowTitle(), GetParam().caption);
  EXPECT_EQ(d->size(), GetParam().client);
  EXPECT_EQ(d->minimumSize(), GetParam().client);
  EXPECT_EQ(d->maximumSize(), GetParam().client);
  const Qt::WindowFlags flags = d->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
  EXPECT_EQ(d->parentWidget(), &owner);

  // The grey is the window's own, whatever the desktop's palette says.
  QPalette desktop = QApplication::palette();
  desktop.setColor(QPalette::Window, Qt::darkGreen);
  QApplication::setPalette(desktop);
  // Built after the palette change, so that both its constructor and its painting meet the green.
  auto fresh = make();
  const QImage shot = fresh->grab().toImage();
  // The palette belongs to the whole application, so it is put back before the check can fail and
  // before another test runs.
  QApplication::setPalette(QPalette());
  EXPECT_EQ(QColor(shot.pixel(GetParam().emptySpot)), look::kBtnFace.toQColor());
}

// The small owner in the corner keeps the two placements apart: its centre is near (65, 45), and a
// 432-pixel window centred there would start at about x = -151. It is the whole frame that is
// centred, with odd remainders rounded down by the integer division.
TEST_P(InfoWindowTest, OpensCentredOnTheScreenNotOnItsOwner) {
  owner.setGeometry(5, 5, 120, 80);
  owner.show();
  auto d = make();
  d->show();
  const QRect screen = d->screen()->availableGeometry();
  const QRect frame = d->frameGeometry();
  EXPECT_EQ(frame.x(), screen.x() + (screen.width() - frame.width()) / 2);
  EXPECT_EQ(frame.y(), screen.y() + (screen.height() - frame.height()) / 2);
}

TEST_P(InfoWindowTest, FocusStartsOnTheDefaultOkButton) {
  auto d = make();
  QPushButton* ok = okButtonOf(*d);
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->isDefault());
  d->show();
  // Asks the window for its focus widget, not the application, which has none until the window
  // system activates the window.
  EXPECT_EQ(d->focusWidget(), ok);
}

struct KeyCase {
  const char* name;
  std::function<void(info::InfoWindow&)> act;
  int result;
};

// By default QDialog rejects on Escape and clicks its default button on Return whenever the
// focused child lets the key pass. The kStillOpen rows prove that neither happens here, while the
// close box still ends the dialog as rejected.
TEST_P(InfoWindowTest, EnterAndOkCloseWithOneEscapeAndEnterInTheTextDoNothing) {
  const KeyCase cases[] = {
      {"Return on the focus", [](info::InfoWindow& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Return); }, 1},
      {"keypad Enter to the window",
       [](info::InfoWindow& d) { QTest::keyClick(&d, Qt::Key_Enter, Qt::KeypadModifier); }, 1},
      {"OK clicked", [](info::InfoWindow& d) { QTest::mouseClick(okButtonOf(d), Qt::LeftButton); }, 1},
      {"Escape on the OK button", [](info::InfoWindow& d) { QTest::keyClick(okButtonOf(d), Qt::Key_Escape); },
       kStillOpen},
      {"Escape in the text",
       [](info::InfoWindow& d) {
         textOf(d)->setFocus();
         QTest::keyClick(textOf(d), Qt::Key_Escape);
       },
       kStillOpen},
      {"Return in the text",
       [](info::InfoWindow& d) {
         textOf(d)->setFocus();
         QTest::keyClick(textOf(d), Qt::Key_Return);
       },
       kStillOpen},
      {"close box", [](info::InfoWindow& d) { d.close(); }, QDialog::Rejected},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new window, so that a result or a moved focus does not carry over to the
    // next.
    auto d = make();
    info::InfoWindow& dialog = *d;
    EXPECT_EQ(execAndAct(dialog, [&] { c.act(dialog); }), c.result);
  }
}

TEST_P(InfoWindowTest, TypingIntoTheTextChangesNothing) {
  auto d = make();
  d->show();
  const QString before = plainTextOf(*d);
  QAbstractScrollArea* text = textOf(*d);
  text->setFocus();
  QTest::keyClicks(text, QStringLiteral("xyz "));
  // The Polish letter travels only as the event's text, with no key code, the way a composed
  // character can arrive.
  QTest::sendKeyEvent(QTest::Click, text, Qt::Key_unknown, QStringLiteral("ą"), Qt::NoModifier);
  for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab}) {
    QTest::keyClick(text, key);
  }
  QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(text, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(plainTextOf(*d), before);
}

// The last argument names the tests after the parameter, as in
// Windows/InfoWindowTest.TypingIntoTheTextChangesNothing/About; such names must be unique and hold
// no spaces, so the caption would not do.
INSTANTIATE_TEST_SUITE_P(
    Windows, InfoWindowTest,
    ::testing::Values(Window{"Description", [](QWidget* o) { return std::make_unique<info::DescriptionWindow>(o); },
                             QStringLiteral("Opis programu"), QSize(432, 329), QPoint(420, 10)},
                      Window{"About", [](QWidget* o) { return std::make_unique<info::AboutWindow>(o); },
                             QStringLiteral("O programie"), QSize(403, 327), QPoint(395, 20)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
