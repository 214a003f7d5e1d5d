/*
 * Checks the about window's terms text and its address label, both found by object name. While the
 * label is clicked in the running window, a handler object stands in for the desktop on four URL
 * schemes, so an attempt to open such an address is counted instead of starting another program.
 */
#include "info/about_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QLabel>
#include <QObject>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>
#include <QUrl>

#include "tests/support/modal.h"

namespace {

// Records every address the program asks the desktop to open.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  // Qt calls the slot by its name, so open has to remain a slot taking one QUrl.
  UrlRecorder() {
    for (const char* scheme : {"http", "https", "file", "mailto"}) {
      QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
  }
  // The handlers are process-wide; taking them off keeps them out of later tests.
  ~UrlRecorder() override {
    for (const char* scheme : {"http", "https", "file", "mailto"}) {
      QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
  }
  int opened = 0;

 public slots:
  void open(const QUrl&) { ++opened; }
};

TEST(AboutWindow, DistributionTermsAreNineLinesEachEndingInALineBreak) {
  info::AboutWindow window(nullptr);
  auto* text = window.findChild<QPlainTextEdit*>(QStringLiteral("terms"));
  ASSERT_NE(text, nullptr);
  const QString terms = text->toPlainText();
  EXPECT_EQ(terms.count(QLatin1Char('\n')), 9);
  EXPECT_TRUE(terms.endsWith(QLatin1Char('\n')));
  EXPECT_TRUE(terms.section(QLatin1Char('\n'), 0, 0).contains(QStringLiteral("„Lumora II”")));
  // Nine breaks, one of them at the very end, split the text into ten parts; mid(0, 9) leaves out
  // the empty tenth.
  for (const QString& line : terms.split(QLatin1Char('\n')).mid(0, 9)) {
    EXPECT_FALSE(line.trimmed().isEmpty());
  }
}

TEST(AboutWindow, AddressLabelOpensNothingWhenClickedAndShowsItsHint) {
  UrlRecorder recorder;
  info::AboutWindow window(nullptr);
  auto* address = window.findChild<QLabel*>(QStringLiteral("address"));
  ASSERT_NE(address, nullptr);
  const QString text = address->text();
  EXPECT_TRUE(address->font().underline());
  EXPECT_EQ(address->toolTip(), QStringLiteral("Połącz się ze stroną internetową"));

  const int result = testing_support::execAndAct(window, [&] {
    QTest::mouseClick(address, Qt::LeftButton);
    QTest::mouseDClick(address, Qt::LeftButton);
    QTest::mouseMove(address);
    // Sent directly, the tooltip event needs no hover delay.
    QHelpEvent hint(QEvent::ToolTip, QPoint(5, 5), address->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(address, &hint);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Połącz się ze stroną internetową"));
  });
  EXPECT_EQ(result, testing_support::kStillOpen);
  EXPECT_EQ(recorder.opened, 0);
  EXPECT_EQ(address->text(), text);
}

}  // namespace

#include "about_window_test.moc"
