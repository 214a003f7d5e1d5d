// What the two information windows share: size, frame, colour, place on the
// screen, focus, the keys that close them and the text that cannot be edited.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

#include "info/unit2.h"
#include "info/unit3.h"
#include "tests/support/modal.h"

namespace {

using testing_support::execAndAct;
using testing_support::kStillOpen;

struct Window {
  const char* name;
  std::function<std::unique_ptr<info::InfoDialog>(QWidget*)> make;
  QString caption;
  QSize client;
  QPoint emptySpot;  // a point of bare window background
};

void PrintTo(const Window& w, std::ostream* os) { *os << w.name; }

QPushButton* okButtonOf(info::InfoDialog& d) { return d.findChild<QPushButton*>(QStringLiteral("OKButton")); }

// The read-only text of each window: RichEdit1 or Memo1.
QAbstractScrollArea* textOf(info::InfoDialog& d) {
  if (auto* form3 = dynamic_cast<Tform3*>(&d)) return form3->RichEdit1;
  if (auto* form2 = dynamic_cast<Tform2*>(&d)) return form2->Memo1;
  return nullptr;
}

QString plainTextOf(info::InfoDialog& d) {
  if (auto* form3 = dynamic_cast<Tform3*>(&d)) return form3->RichEdit1->toPlainText();
  if (auto* form2 = dynamic_cast<Tform2*>(&d)) return form2->Memo1->toPlainText();
  return {};
}

class InfoWindowTest : public ::testing::TestWithParam<Window> {
 protected:
  std::unique_ptr<info::InfoDialog> make() { return GetParam().make(&owner); }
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
  auto fresh = make();
  const QImage shot = fresh->grab().toImage();
  QApplication::setPalette(QPalette());
  EXPECT_EQ(QColor(shot.pixel(GetParam().emptySpot)), render::kBtnFace.toQColor());
}

TEST_P(InfoWindowTest, OpensCentredOnTheScreenNotOnItsOwner) {
  owner.setGeometry(5, 5, 120, 80);
  owner.show();
  auto d = make();
  d->show();
  const QRect screen = d->screen()->geometry();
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
  EXPECT_EQ(d->focusWidget(), ok);
}

struct KeyCase {
  const char* name;
  std::function<void(info::InfoDialog&)> act;
  int result;
};

TEST_P(InfoWindowTest, EnterAndOkCloseWithOneEscapeAndEnterInTheTextDoNothing) {
  const KeyCase cases[] = {
      {"Return on the focus", [](info::InfoDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Return); }, 1},
      {"keypad Enter to the window",
       [](info::InfoDialog& d) { QTest::keyClick(&d, Qt::Key_Enter, Qt::KeypadModifier); }, 1},
      {"OK clicked", [](info::InfoDialog& d) { QTest::mouseClick(okButtonOf(d), Qt::LeftButton); }, 1},
      {"Escape on the OK button", [](info::InfoDialog& d) { QTest::keyClick(okButtonOf(d), Qt::Key_Escape); },
       kStillOpen},
      {"Escape in the text",
       [](info::InfoDialog& d) {
         textOf(d)->setFocus();
         QTest::keyClick(textOf(d), Qt::Key_Escape);
       },
       kStillOpen},
      {"Return in the text",
       [](info::InfoDialog& d) {
         textOf(d)->setFocus();
         QTest::keyClick(textOf(d), Qt::Key_Return);
       },
       kStillOpen},
      {"close box", [](info::InfoDialog& d) { d.close(); }, QDialog::Rejected},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = make();
    info::InfoDialog& dialog = *d;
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
  QTest::sendKeyEvent(QTest::Click, text, Qt::Key_unknown, QStringLiteral("ą"), Qt::NoModifier);
  for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab}) {
    QTest::keyClick(text, key);
  }
  QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(text, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(plainTextOf(*d), before);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, InfoWindowTest,
    ::testing::Values(
        Window{"Description", [](QWidget* o) { return std::make_unique<Tform3>(o); },
               QStringLiteral("Opis programu"), QSize(432, 329), QPoint(420, 10)},
        Window{"About", [](QWidget* o) { return std::make_unique<Tform2>(o); }, QStringLiteral("O programie"),
               QSize(403, 327), QPoint(395, 20)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
