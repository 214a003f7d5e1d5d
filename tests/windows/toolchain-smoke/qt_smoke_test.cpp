// QtTest built for the target, run on the offscreen platform: key events,
// signal spies and text drawn with a bundled font.
#include <QtTest>
#include <QtWidgets>

namespace {

QImage drawn(const QString& text, const QFont& font) {
  QImage image(48, 48, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignCenter, text);
  return image;
}

bool hasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

}  // namespace

class SmokeTest : public QObject {
  Q_OBJECT
  QFont font;

 private slots:
  // The offscreen platform on Windows knows no system fonts at all.
  void initTestCase() {
    const QString path = QCoreApplication::applicationDirPath() + "/fonts/LiberationSans-Regular.ttf";
    const int id = QFontDatabase::addApplicationFont(path);
    QVERIFY2(id >= 0, qPrintable(path));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QCOMPARE(families, QStringList{"Liberation Sans"});
    font = QFont(families.first(), 24);
  }

  // Without a usable font every glyph is the same box.
  void glyphsDiffer() {
    const QString letters[] = {"A", "B", "ż", "ó", "ł", "λ"};
    QList<QImage> images;
    for (const QString& letter : letters) {
      images.append(drawn(letter, font));
      QVERIFY2(hasInk(images.last()), qPrintable(letter));
    }
    for (qsizetype i = 0; i < images.size(); ++i)
      for (qsizetype j = i + 1; j < images.size(); ++j)
        QVERIFY2(images[i] != images[j], qPrintable(letters[i] + " = " + letters[j]));
  }

  void keyClicksType() {
    QLineEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTest::keyClicks(&edit, "d = 0,040 mm");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), "d = 0,040 m");
    // keyClicks knows ASCII and few other keys; other letters come as text.
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString("ż"), Qt::NoModifier);
    QCOMPARE(edit.text(), "d = 0,040 mż");
  }

  void spaceClicksButton() {
    QPushButton button("Start");
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::keyClick(&button, Qt::Key_Space);
    QCOMPARE(clicked.count(), 1);
  }
};

QTEST_MAIN(SmokeTest)
#include "qt_smoke_test.moc"
